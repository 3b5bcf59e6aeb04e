#pragma once
// ServerInteraction: the requests of the app's server actions and the handlers of their replies.
// Each request is made on a fresh instance; the request method copies it, with the phone the
// request is for, into the transport's callback, so the handler knows which account asked.
//
// Every handler reads the reply strictly (PHPReturnInfo) before it changes anything, applies an
// accepted reply only while the request's phone is still the stored one, and ignores a reply
// that names another phone. Nothing here logs a field value that could hold a phone, a code or
// a token: lists of phones are logged by count.
//
// Uploads (lesson report, current character, lists, account deletion) are written to
// ServerOutbox before their request leaves and leave it only when accepted (or refused, or after
// 5 bad answers); what got no answer is sent again, oldest first, after each accepted
// configuration reply and after a login of its account; the cloud operation log is then tested
// again against the trigger words that reply brought. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/PHPReturnInfo.h"
#include "sync/ServerOutbox.h"
#include "engine/core/Task.h"

namespace zuvo {

class ServerInteraction {
 public:
  // How a reply ended, for the outbox: accepted; a parsed refusal; a bad answer (an error page, a
  // body that does not read, a reply naming another account); no answer (network, time-out,
  // offline).
  enum class Outcome { Accepted, Refused, BadAnswer, NoAnswer };

  ServerInteraction() = default;

  // ---- requests ----
  void GetBasicConfig();
  void GetMyDataCurrentOnFocus();
  void SendToPHP_OnChangeCurrentWord();
  void OnChangeSkipWordsAndFocusWords(std::u16string_view focusWords,
                                      std::u16string_view skipWords);
  void OnFinishOnceStudy(std::u16string_view studyReportContent, std::u16string_view sendingContent,
                         std::u16string_view summary, std::u16string_view accuracyRate);
  // True when a request went out; it then confirms the list or reports the failure to the
  // facade's operation log (also when it is stopped or released before an answer).
  bool SendOpListToPHP(std::u16string_view opList);
  void SendDeleteAccountInfoToPHP();
  // Ends when the reply has been handled.
  engine::Task IsDebugPhone();

  // ---- reply handlers (originData, networkTip as the transport hands them) ----
  Outcome DealGetBasicConfigAction(std::u16string originData, std::u16string networkTip);
  Outcome DealGetMyData(std::u16string originData, std::u16string networkTip);
  Outcome DealUploadLocalInfoToPHP(std::u16string originData, std::u16string networkTip);
  Outcome DealReturnData(std::u16string originData, std::u16string networkTip);
  Outcome DealFinishOnceStudy(std::u16string originData, std::u16string networkTip);
  Outcome DealIsDebugPhoneAction(std::u16string originData, std::u16string networkTip);
  // The reply of an action whose reply is not read: only its outcome.
  Outcome DealNotRead(std::u16string originData, std::u16string networkTip);

  // The optional-update notice of a configuration reply.
  static void SaveNewVersionInfo(const PHPReturnInfo& returnInfo);

  // ---- the outbox ----
  // Sends the waiting uploads again, one at a time, oldest first, each only while its phone is
  // stored (destroyUser always); stops at the first that gets no answer. Then the cloud
  // operation log is tested again. A second call while one runs does nothing.
  static void RetryOutbox();
  // Logout: the phone's waiting uploads stay for its next login (logged by count).
  static void KeepAccountOverLogout(std::u16string_view phone);
  // After an accepted login: the other accounts' waiting uploads are dropped, the stored
  // account's are sent.
  static void AfterLogin();

  // The facade's and the state object's seams: the operation-log upload, the lesson summary,
  // the current-character upload, the start-up hooks and the debug permission, the
  // configuration and the on-focus requests.
  static void InstallSeams();

  // The account the request was built for, its action.
  const std::u16string& RequestPhone() const { return phone_; }
  void SetRequestPhone(std::u16string_view phone) { phone_.assign(phone); }
  const std::u16string& Action() const { return action_; }

 private:
  struct Reading;
  using Handler = Outcome (ServerInteraction::*)(std::u16string, std::u16string);

  // Reads a reply: logs failures with the action and their kind; an accepted record only while
  // the request's account is the stored one.
  Reading Read(const std::u16string& originData, const std::u16string& networkTip) const;
  // Marks an outbox entry as being sent now (the retry leaves it alone) for the life of the
  // request's copy.
  struct InFlight {
    explicit InFlight(int64_t entry);
    ~InFlight();
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    int64_t id;
  };

  // Stores the upload in the outbox (flushed with whatever the caller changed before) and
  // remembers its entry for the reply.
  void WriteAhead(const PHPFields& fields);
  // Builds and sends: the fields (first "action"), the handler; the reply settles the entry of
  // WriteAhead.
  void Send(PHPFields fields, Handler handler);
  // An entry's reply: accepted or refused ends it, a bad answer counts, no answer keeps it.
  static void Settle(int64_t id, Outcome outcome);
  static Handler HandlerOf(std::u16string_view action);
  static engine::Task RetryOutboxTask();
  // The stored token when the phone is the stored account's.
  static std::string TokenFor(std::u16string_view phone);
  Outcome CommitTimeReply(const std::u16string& originData, const std::u16string& networkTip,
                          bool clearJustLearned);
  void ApplyBasicConfig(const PHPReturnInfo& info);
  void ApplyConfigurationStep(const PHPReturnInfo& info);

  std::u16string action_;
  std::u16string phone_;
  PHPFields fields_;
  std::string token_;
  std::optional<int64_t> outboxId_;  // the upload's outbox entry
  std::shared_ptr<InFlight> inFlight_;
};

}  // namespace zuvo
