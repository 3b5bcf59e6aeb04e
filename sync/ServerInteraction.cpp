/*
 * Sends the app's requests to the server, applies the replies and keeps unconfirmed uploads for
 * later. On the usual path a method fills phone_ and a field list headed by the action, stores an
 * upload with WriteAhead and calls Send, which works on a heap copy of the object. Read checks the
 * reply, a handler applies it, and Settle keeps or drops the outbox entry by the outcome. An
 * accepted configuration reply or a login starts RetryOutbox, which sends waiting entries one by
 * one. g_retrying and g_inFlight keep a retry from repeating what is already out.
 */
#include "sync/ServerInteraction.h"

#include <memory>
#include <set>
#include <vector>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"

namespace zuvo {

namespace {

// These strings do more than name the request: the outbox stores them with each entry, HandlerOf
// picks the reply's handler by them, and Waiting looks uploads up by them. If one is changed,
// entries already on disk under the old text fall through to DealNotRead.
constexpr std::u16string_view kGetBasicConfig = u"getBasicConfig";
constexpr std::u16string_view kGetMyData = u"getMyDataCurrentOnFocus";
constexpr std::u16string_view kUploadLocalInfo = u"uploadLocalInfoToPHP";
constexpr std::u16string_view kUploadSkipWords = u"uploadSkipWordsAndSoOnToPHP";
constexpr std::u16string_view kFinishOnceStudy = u"finishOnceStudy";
constexpr std::u16string_view kSendOpList = u"sendOpListToPHP";
constexpr std::u16string_view kDestroyUser = u"destroyUser";
constexpr std::u16string_view kIsDebugPhone = u"isDebugPhone";
constexpr std::u16string_view kParseFailure = u"返回数据解析异常";

// True from the call of RetryOutbox until its task's frame is destroyed, so that two runs never
// walk the outbox at once.
bool g_retrying = false;
// Outbox entries whose request is out now: a retry leaves them alone.
std::set<int64_t> g_inFlight;

void Log(std::string_view action, std::string_view what) {
  IDebug::Debug::Log("[ServerInteraction] " + std::string(action) + " " + std::string(what));
}

// Entries of a list the server sends (phones, versions): split at commas (either width),
// semicolons, bars and white space.
std::vector<std::u16string> ListEntries(std::u16string_view list) {
  std::vector<std::u16string> out;
  std::u16string current;
  // Skips empty pieces, so neighbouring separators add nothing: "a1, b2;;c3" gives a1, b2 and c3.
  auto flush = [&] {
    if (!current.empty()) out.push_back(current);
    current.clear();
  };
  for (char16_t c : list) {
    if (c == u',' || c == u'，' || c == u';' || c == u'；' || c == u'|' || c == u' ' ||
        c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000') {
      flush();
    } else {
      current.push_back(c);
    }
  }
  flush();
  return out;
}

// Runs a step of a handler; an exception is recorded and logged and ends only that step.
template <typename F>
bool Guard(std::u16string_view record, F&& step) {
  // Callers use the result to decide whether later steps still run. What the step had changed
  // before it threw stays changed.
  try {
    step();
    return true;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    HZuvo::Me().RecordException(error, record);
    std::string what = "unknown error";
    // Rethrown only to reach what(): catch (...) gives no access to the exception object, and one
    // not derived from std::exception keeps the text "unknown error".
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    IDebug::Debug::LogError(std::u16string(kParseFailure) + engine::ToUtf16(what));
    return false;
  }
}

// A finished answer for the seams that must return a task although their work is done during the
// call.
engine::Task Finished() {
  co_return;
}

// Settles an operation-log upload once: confirmed when accepted, failed otherwise, and failed
// also when the request goes away unanswered (stopped or released).
struct OpListSettle {
  // An own copy, since the view given to SendOpListToPHP need not outlive that call.
  std::u16string list;
  bool settled = false;
  void Settle(bool accepted) {
    if (settled) return;
    // Set before the facade is called, so that neither a nested call nor the destructor can settle
    // a second time.
    settled = true;
    if (accepted) {
      HZuvo::Me().ConfirmOpListSent(list);
    } else {
      HZuvo::Me().OpListSendFailed();
    }
  }
  ~OpListSettle() { Settle(false); }
};

}  // namespace

// The mark lasts as long as the last shared_ptr to it, held by the request's copy of
// ServerInteraction. It therefore falls once the callback is released, with or without a reply,
// and the entry can be retried.
ServerInteraction::InFlight::InFlight(int64_t entry) : id(entry) {
  g_inFlight.insert(id);
}

ServerInteraction::InFlight::~InFlight() {
  g_inFlight.erase(id);
}

// An empty info does not by itself mean failure: Accepted without info is a reply for an account
// that is no longer stored, where the outbox entry may go but nothing is applied.
struct ServerInteraction::Reading {
  std::optional<PHPReturnInfo> info;  // an accepted reply for the stored account
  Outcome outcome = Outcome::NoAnswer;
};

// ---- requests --------------------------------------------------------------------------------

std::string ServerInteraction::TokenFor(std::u16string_view phone) {
  HPrefs& prefs = HPrefs::Me();
  // The stored token belongs to the stored account only. For another phone, such as that of a
  // deletion retried after logout, the result is empty, so one account's token is never sent with
  // another's request.
  if (phone.empty() || prefs.UserPhoneNumber() != phone) return {};
  return engine::ToUtf8(prefs.LoginToken());
}

void ServerInteraction::WriteAhead(const PHPFields& fields) {
  ServerOutbox::Entry entry;
  // The first field must be the action: HandlerOf later picks the reply's handler by this value.
  entry.action = fields.empty() ? std::u16string() : fields.front().second;
  entry.phone = phone_;
  entry.fields = fields;
  // Must happen before Send, which copies outboxId_ into the object that settles the entry.
  outboxId_ = ServerOutbox::Add(std::move(entry));
}

void ServerInteraction::Send(PHPFields fields, Handler handler) {
  // The caller may be a temporary, as in InstallSeams, that is gone before the reply comes; the
  // callback keeps this copy alive instead.
  auto self = std::make_shared<ServerInteraction>(*this);
  self->action_ = fields.empty() ? std::u16string() : fields.front().second;
  self->fields_ = fields;
  self->token_ = TokenFor(self->phone_);
  // Marked before the request starts, so a retry running meanwhile does not send the same entry a
  // second time.
  if (self->outboxId_) self->inFlight_ = std::make_shared<InFlight>(*self->outboxId_);
  HZuvo& facade = HZuvo::Me();
  HZuvo::PHPCallback callback;
  if (handler) {
    callback = [self, handler](std::u16string originData, std::u16string networkTip) {
      const Outcome outcome = ((*self).*handler)(std::move(originData), std::move(networkTip));
      // Settled only after the handler has run. If no reply reaches the callback, the entry stays
      // in the outbox for a later retry.
      if (self->outboxId_) Settle(*self->outboxId_, outcome);
    };
  }
  facade.StartLastingCoroutine(
      facade.PHP_SendAction(std::move(fields), std::move(callback), self->token_),
      "ServerInteraction." + engine::ToUtf8(self->action_));
}

void ServerInteraction::Settle(int64_t id, Outcome outcome) {
  // Accepted and Refused are both final, as the server has read the upload and given its verdict.
  // A bad answer settles nothing, so it is only noted with the entry, and no answer leaves the
  // entry as it was.
  switch (outcome) {
    case Outcome::Accepted:
      ServerOutbox::Remove(id);
      break;
    case Outcome::Refused:
      ServerOutbox::Remove(id, "refused by the server");
      break;
    case Outcome::BadAnswer:
      ServerOutbox::NoteBadAnswer(id);
      break;
    case Outcome::NoAnswer:
      break;  // waits for the next accepted configuration reply (or the next launch)
  }
}

void ServerInteraction::GetBasicConfig() {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  IDebug::Debug::Log(u"同步基本配置(GetBasicConfig)...");
  // No login is required: with an empty phone here and none stored when the reply comes, Read
  // still finds the two equal and the configuration can be applied. Nothing is written ahead,
  // since the request carries no local change that could be lost.
  phone_ = prefs.UserPhoneNumber();
  Send({{std::u16string(AllConst::KEY_ACTION), std::u16string(kGetBasicConfig)},
        {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
        {std::u16string(AllConst::KEY_PHONE), phone_},
        {std::u16string(AllConst::KEY_LOGIN_TIMES), prefs.LoginTimes()},
        {std::u16string(AllConst::KEY_COMMIT_TIME), prefs.RecentCommitTimeKnownByMe()},
        {std::u16string(AllConst::KEY_EQUIP_NUM), facade.GetDeviceUID_Equip_Num()},
        {std::u16string(AllConst::KEY_EQUIP_TYPES), facade.GetDeviceModel_Equip_Types()}},
       &ServerInteraction::DealGetBasicConfigAction);
}

void ServerInteraction::GetMyDataCurrentOnFocus() {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  phone_ = prefs.UserPhoneNumber();
  if (HZuvoExtension::Zuvo_IsNull(phone_)) {
    IDebug::Debug::Log(u"用户手机号为空，不发送请求");
    return;
  }
  IDebug::Debug::Log(u"后台切回前台，下载数据");
  facade.SetFlagIntoDict(MyFlags::IsDataFromGetMyData, true);
  Send({{std::u16string(AllConst::KEY_ACTION), std::u16string(kGetMyData)},
        {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
        {std::u16string(AllConst::KEY_PHONE), phone_},
        {std::u16string(AllConst::KEY_LOGIN_TIMES), prefs.LoginTimes()}},
       &ServerInteraction::DealGetMyData);
}

void ServerInteraction::SendToPHP_OnChangeCurrentWord() {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  if (facade.GetFlagFromDict(MyFlags::IsDataFromPHP)) {
    // Good for one call, whichever way the comparison below goes. Say the server's character A was
    // adopted: the call for A ends here, and the next one, for B, finds the flag down and uploads.
    facade.SetFlagIntoDict(MyFlags::IsDataFromPHP, false);
    // Only the very character taken from the server is not sent back; a flag left over from
    // no-trace mode must not swallow a real change.
    if (prefs.CurrentWord() == facade.WordAdoptedFromPHP()) {
      IDebug::Debug::Log(u"当前字是从PHP端返回的数据，不重新上传");
      return;
    }
  }
  // Tested after the flag, so that a call without a login still uses the flag up.
  if (!facade.IsLogin()) return;
  IDebug::Debug::Log(u"上传：当前字、打怪积分、课表");
  phone_ = prefs.UserPhoneNumber();
  PHPFields fields = {
      {std::u16string(AllConst::KEY_ACTION), std::u16string(kUploadLocalInfo)},
      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
      {std::u16string(AllConst::KEY_PHONE), phone_},
      {std::u16string(AllConst::KEY_CURRENT_WORD), prefs.CurrentWord()},
      {std::u16string(AllConst::KEY_JUST_LEARNED_WORD), facade.Dashboard().justLearnedWord},
      {std::u16string(AllConst::KEY_INFO_FROM_USER), facade.InfoFromUserAssemble()},
      {std::u16string(AllConst::KEY_COMMIT_TIME), prefs.RecentCommitTimeKnownByMe()}};
  // Flushed with the new character it reports, before the request leaves.
  WriteAhead(fields);
  Send(std::move(fields), &ServerInteraction::DealUploadLocalInfoToPHP);
}

void ServerInteraction::OnChangeSkipWordsAndFocusWords(std::u16string_view focusWords,
                                                       std::u16string_view skipWords) {
  HZuvo& facade = HZuvo::Me();
  if (!facade.IsLogin()) return;
  HPrefs& prefs = HPrefs::Me();
  phone_ = prefs.UserPhoneNumber();
  PHPFields fields = {{std::u16string(AllConst::KEY_ACTION), std::u16string(kUploadSkipWords)},
                      {std::u16string(AllConst::KEY_PHONE), phone_},
                      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
                      {std::u16string(AllConst::KEY_FOCUS_WORDS), std::u16string(focusWords)},
                      {std::u16string(AllConst::KEY_SKIP_WORDS), std::u16string(skipWords)},
                      {std::u16string(AllConst::KEY_COMMIT_TIME), prefs.RecentCommitTimeKnownByMe()}};
  // Flushed with the lists the caller just stored, before anything else happens.
  WriteAhead(fields);
  facade.AddOpListIntoCloud(u"修改了跳字和重点字");
  Send(std::move(fields), &ServerInteraction::DealReturnData);
}

void ServerInteraction::OnFinishOnceStudy(std::u16string_view studyReportContent,
                                          std::u16string_view sendingContent,
                                          std::u16string_view summary,
                                          std::u16string_view accuracyRate) {
  HZuvo& facade = HZuvo::Me();
  if (!facade.IsLogin()) return;
  HPrefs& prefs = HPrefs::Me();
  phone_ = prefs.UserPhoneNumber();
  // summary fills KEY_LEARNED_WORDS while sendingContent fills KEY_LEARNED_WORDS_COMPLETE; both
  // are plain strings, so swapping them would compile unnoticed.
  PHPFields fields = {
      {std::u16string(AllConst::KEY_ACTION), std::u16string(kFinishOnceStudy)},
      {std::u16string(AllConst::KEY_PHONE), phone_},
      {std::u16string(AllConst::KEY_EQUIP_NUM), facade.GetDeviceUID_Equip_Num()},
      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
      {std::u16string(AllConst::KEY_COMMIT_TIME), prefs.RecentCommitTimeKnownByMe()},
      {std::u16string(AllConst::KEY_STUDY_REPORT_COMPLETE), std::u16string(studyReportContent)},
      {std::u16string(AllConst::KEY_STUDY_TIME), facade.GetTotalStudyMinutes()},
      {std::u16string(AllConst::KEY_ACCURACY_RATE), std::u16string(accuracyRate)},
      {std::u16string(AllConst::KEY_LEARNED_WORDS_COMPLETE), std::u16string(sendingContent)},
      {std::u16string(AllConst::KEY_LEARNED_WORDS), std::u16string(summary)}};
  // The report is on disk, in the flush that also holds the emptied lesson, before the request
  // leaves; it goes from there only when the server confirms it.
  WriteAhead(fields);
  IDebug::Debug::Log(u"开始发送本轮学习报告，并携带learned_words参数");
  facade.SendErrorToMonitor(u"FinishOnceStudy");
  Send(std::move(fields), &ServerInteraction::DealFinishOnceStudy);
}

// True means that the request was started, not that the list arrived; the facade learns the result
// later through OpListSettle. False means that nobody is logged in and nothing was sent, and then
// neither ConfirmOpListSent nor OpListSendFailed is called.
bool ServerInteraction::SendOpListToPHP(std::u16string_view opList) {
  HZuvo& facade = HZuvo::Me();
  if (!facade.IsLogin()) return false;
  HPrefs& prefs = HPrefs::Me();
  phone_ = prefs.UserPhoneNumber();
  PHPFields fields = {
      {std::u16string(AllConst::KEY_ACTION), std::u16string(kSendOpList)},
      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
      {std::u16string(AllConst::KET_OP_LIST), std::u16string(opList)},
      {std::u16string(AllConst::KEY_PHONE), phone_},
      {std::u16string(AllConst::KEY_EQUIP_NUM), facade.GetDeviceUID_Equip_Num()},
      {std::u16string(AllConst::KEY_EQUIP_TYPES), facade.GetDeviceModel_Equip_Types()}};
  // Send is bypassed here because the outcome has to reach this object instead of an outbox entry.
  auto settle = std::make_shared<OpListSettle>();
  settle->list.assign(opList);
  auto self = std::make_shared<ServerInteraction>(*this);
  self->action_ = std::u16string(kSendOpList);
  HZuvo::PHPCallback callback = [self, settle](std::u16string originData,
                                               std::u16string networkTip) {
    settle->Settle(self->DealNotRead(std::move(originData), std::move(networkTip)) ==
                   Outcome::Accepted);
  };
  facade.StartLastingCoroutine(
      facade.PHP_SendAction(std::move(fields), std::move(callback), TokenFor(phone_)),
      "ServerInteraction.sendOpListToPHP");
  return true;
}

// There is no login test, and the entry is exempt from the account filter in RetryOutboxTask, so a
// deletion that got no answer can be sent again even when its phone is no longer the stored one.
void ServerInteraction::SendDeleteAccountInfoToPHP() {
  HZuvo& facade = HZuvo::Me();
  phone_ = HPrefs::Me().UserPhoneNumber();
  PHPFields fields = {{std::u16string(AllConst::KEY_ACTION), std::u16string(kDestroyUser)},
                      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
                      {std::u16string(AllConst::KEY_PHONE), phone_}};
  WriteAhead(fields);
  Send(std::move(fields), &ServerInteraction::DealNotRead);
}

// Awaits the request instead of launching it, so whoever awaits this task resumes after the
// request has ended and a reply, if one came, has been handled. The outcome is dropped and there
// is no outbox entry, so a lost question is not repeated from here.
engine::Task ServerInteraction::IsDebugPhone() {
  HZuvo& facade = HZuvo::Me();
  auto self = std::make_shared<ServerInteraction>(*this);
  self->phone_ = HPrefs::Me().UserPhoneNumber();
  self->action_ = std::u16string(kIsDebugPhone);
  PHPFields fields = {{std::u16string(AllConst::KEY_ACTION), std::u16string(kIsDebugPhone)},
                      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()},
                      {std::u16string(AllConst::KEY_PHONE), self->phone_}};
  HZuvo::PHPCallback callback = [self](std::u16string originData, std::u16string networkTip) {
    self->DealIsDebugPhoneAction(std::move(originData), std::move(networkTip));
  };
  engine::Task send =
      facade.PHP_SendAction(std::move(fields), std::move(callback), TokenFor(self->phone_));
  co_await send;
}

// ---- reading replies -------------------------------------------------------------------------

ServerInteraction::Reading ServerInteraction::Read(const std::u16string& originData,
                                                   const std::u16string& networkTip) const {
  const std::string action = engine::ToUtf8(action_);
  // The checks go from transport to text, status and account, and info is filled only at the very
  // end. A handler that tests info first therefore applies nothing from a reply that failed one of
  // them.
  Reading r;
  if (originData.empty()) {
    // The transport logged the failure (or the run's offline line) already.
    if (networkTip == HZuvo::kTipNetworkOk) {
      Log(action, "failed: reply is empty");
      r.outcome = Outcome::BadAnswer;
    } else {
      // An HTTP status in the tip means that a server was reached, so "HTTP/1.1 500" counts as
      // BadAnswer. Other tips count as NoAnswer, which leaves the entry untouched and also ends a
      // retry run.
      r.outcome = networkTip.starts_with(u"HTTP/") ? Outcome::BadAnswer : Outcome::NoAnswer;
    }
    return r;
  }
  PHPReturnInfo::Parsed parsed = PHPReturnInfo::Parse(originData);
  if (!parsed.info) {
    Log(action, "failed: " + engine::ToUtf8(kParseFailure) + " (" + parsed.Describe() + ")");
    r.outcome = Outcome::BadAnswer;
    return r;
  }
  if (!parsed.info->Accepted()) {
    r.outcome = Outcome::Refused;
    return r;
  }
  // Read at reply time, not at request time: the user may have logged out or changed the account
  // in between.
  const std::u16string stored = HPrefs::Me().UserPhoneNumber();
  if (!HZuvoExtension::Zuvo_IsNull(parsed.info->phone) && parsed.info->phone != phone_) {
    Log(action, "reply names another account: ignored");
    r.outcome = Outcome::BadAnswer;
    return r;
  }
  // The server has taken the request, so the outcome is Accepted even if the account has changed;
  // only applying the data is held back. Otherwise an upload that had arrived would be sent again.
  r.outcome = Outcome::Accepted;
  if (stored != phone_) {
    Log(action, "reply for an account no longer stored: not applied");
    return r;
  }
  r.info = std::move(parsed.info);
  return r;
}

ServerInteraction::Outcome ServerInteraction::DealNotRead(std::u16string originData,
                                                          std::u16string networkTip) {
  return Read(originData, networkTip).outcome;
}

ServerInteraction::Outcome ServerInteraction::CommitTimeReply(const std::u16string& originData,
                                                              const std::u16string& networkTip,
                                                              bool clearJustLearned) {
  Reading r = Read(originData, networkTip);
  if (!r.info) return r.outcome;
  // The outcome is returned even if this step throws: the server has the data, and a local failure
  // must not cause another upload.
  Guard(u"提交时间解析异常", [&] {
    HPrefs& prefs = HPrefs::Me();
    const std::u16string& echo = r.info->commit_time;
    // Only a later time: a late echo must not move the commit time back.
    if (!HZuvoExtension::Zuvo_IsNull(echo) &&
        HZuvoExtension::Zuvo_ToDateTime(echo) >
            HZuvoExtension::Zuvo_ToDateTime(prefs.RecentCommitTimeKnownByMe()))
      prefs.SetRecentCommitTimeKnownByMe(echo);
    if (clearJustLearned) HZuvo::Me().Dashboard().justLearnedWord.clear();
  });
  return r.outcome;
}

ServerInteraction::Outcome ServerInteraction::DealUploadLocalInfoToPHP(std::u16string originData,
                                                                       std::u16string networkTip) {
  // Clears justLearnedWord, because SendToPHP_OnChangeCurrentWord sends it with this upload.
  return CommitTimeReply(originData, networkTip, true);
}

ServerInteraction::Outcome ServerInteraction::DealReturnData(std::u16string originData,
                                                             std::u16string networkTip) {
  // The skip and focus lists travel without justLearnedWord, so it is kept for the upload that
  // carries it. The same goes for the study report below.
  return CommitTimeReply(originData, networkTip, false);
}

ServerInteraction::Outcome ServerInteraction::DealFinishOnceStudy(std::u16string originData,
                                                                  std::u16string networkTip) {
  return CommitTimeReply(originData, networkTip, false);
}

ServerInteraction::Outcome ServerInteraction::DealIsDebugPhoneAction(std::u16string originData,
                                                                     std::u16string networkTip) {
  const std::string action = engine::ToUtf8(action_);
  // Read serves only the empty reply here. It withholds info from a refused one, while the
  // permission below is taken even then.
  if (originData.empty()) return Read(originData, networkTip).outcome;
  PHPReturnInfo::Parsed parsed = PHPReturnInfo::Parse(originData);
  if (!parsed.info) {
    Log(action, "failed: " + engine::ToUtf8(kParseFailure) + " (" + parsed.Describe() + ")");
    return Outcome::BadAnswer;
  }
  if (HPrefs::Me().UserPhoneNumber() != phone_) {
    Log(action, "reply for an account no longer stored: not applied");
    return Outcome::Accepted;
  }
  // The permission's own answer counts, whatever the status.
  if (!HZuvoExtension::Zuvo_IsNull(parsed.info->isDebugPhone)) {
    // Only ASCII letters are lowered, so "True" and "TRUE" both match, and another text such as
    // "1" turns the permission off. A null field leaves it as it was.
    std::u16string lower = parsed.info->isDebugPhone;
    for (char16_t& c : lower)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    HZuvo::Me().Dashboard().isDebugPhone = lower == u"true";
  }
  return parsed.info->Accepted() ? Outcome::Accepted : Outcome::Refused;
}

ServerInteraction::Outcome ServerInteraction::DealGetMyData(std::u16string originData,
                                                            std::u16string networkTip) {
  Reading r = Read(originData, networkTip);
  if (!r.info) return r.outcome;
  try {
    HZuvo& facade = HZuvo::Me();
    HPrefs& prefs = HPrefs::Me();
    const std::u16string cloud = r.info->current_word;
    const std::u16string old = prefs.CurrentWord();
    if (HZuvoExtension::Zuvo_IsNull(cloud) || cloud == old) return r.outcome;
    // A waiting upload means that the device holds a change the server has not confirmed; taking
    // the server's character now would undo it.
    if (ServerOutbox::Waiting(kUploadLocalInfo, phone_)) {
      IDebug::Debug::Log(
          "[ServerInteraction] kept the device's current character: its upload "
          "is waiting");
      return r.outcome;
    }
    IDebug::Debug::Log(u"From PHP：" + cloud);
    // This may leave the stored character as it was, so it is read back before a scene is touched.
    facade.CheckAndCorrectCurrenWordFromPHP(cloud);
    if (prefs.CurrentWord() != cloud) return r.outcome;  // not a character of the course
    // The scene at the time of the reply decides (the study scene may have closed meanwhile).
    if (facade.IsInStudyScene()) {
      IDebug::Debug::Log(u"在识字场景，当前字不同于云端，需要校正");
      // The study scene goes on until the button is pressed and is loaded again only then, with
      // the new character.
      DialogueBox* box = facade.CreateBox_OneButton(
          u"您的本地进度被云端更新，当前字从" + HZuvoExtension::Zuvo_AddColor(old, u"red", true) +
              u"改为" + HZuvoExtension::Zuvo_AddColor(cloud, u"red", true),
          engine::TextAnchor::MiddleCenter, 80, false);
      if (box) box->OnClickRight([] { HZuvo::Me().LoadScene_StudyWord_03(); });
    } else if (facade.Dashboard().currentScene() == AllConst::Scene_ParentsInterface_02) {
      IDebug::Debug::Log(u"在家长界面，已回填currentWord，保留当前场景不跳首页");
    } else {
      IDebug::Debug::Log(u"其它场景的，都选择重新加载首页面");
      facade.LoadScene_StartingPage_01();
    }
  } catch (const std::exception& e) {
    HZuvo::Me().SendErrorToMonitor(u"后台切回前台下载数据异常", engine::ToUtf16(e.what()));
  } catch (...) {
    HZuvo::Me().SendErrorToMonitor(u"后台切回前台下载数据异常", u"unknown error");
  }
  return r.outcome;
}

ServerInteraction::Outcome ServerInteraction::DealGetBasicConfigAction(std::u16string originData,
                                                                       std::u16string networkTip) {
  Reading r = Read(originData, networkTip);
  if (!r.info) return r.outcome;
  // Must come before the retry, because RetryOutboxTask ends with SendOpListIfDue, which is to
  // work with the trigger words stored here. The accepted reply also shows that the server can be
  // reached, which makes this a good moment to re-send.
  ApplyBasicConfig(*r.info);
  RetryOutbox();
  return r.outcome;
}

void ServerInteraction::ApplyBasicConfig(const PHPReturnInfo& info) {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  // The configuration step below runs whatever became of this one. The account data is applied
  // only if this step succeeded, and the version notice only if the account data went in as well.
  // A step that throws does not take back the settings it had already stored.
  const bool settings = Guard(u"getBasicConfig数据解析异常", [&] {
    if (!HZuvoExtension::Zuvo_IsNull(info.forceUpdateVersion)) {
      // Versions compare part by part and are stored dotted; an unreadable one forces nothing.
      if (!HZuvo::IsReadableVersion(info.forceUpdateVersion)) {
        IDebug::Debug::Log(
            "[ServerInteraction] getBasicConfig: forceUpdateVersion does not read "
            "as a version; skipped");
      } else if (HZuvo::CompareVersionsByComponent(facade.GetLocalVersionOfZuvo(),
                                                   info.forceUpdateVersion) < 0) {
        // Reached only when the local version is lower. Compared by parts, 1.10.0 is above 1.9.0,
        // though as plain text it would sort below. When this line is not reached, a minimum
        // stored earlier stays in force.
        prefs.SetMinVersionForForceUpdate(info.forceUpdateVersion);
      }
    }
    std::u16string slogan = info.slogan;
    if (facade.IsInHuaWeiReviewing()) {
      // The search starts from the front after each removal, since erasing two characters can join
      // their neighbours into a new match.
      for (size_t at = slogan.find(u"华为"); at != std::u16string::npos; at = slogan.find(u"华为"))
        slogan.erase(at, 2);
    }
    prefs.SetSlogan(slogan);
    if (!HZuvoExtension::Zuvo_IsNull(info.backtracePhoneCommands)) {
      const std::vector<std::u16string> phones = ListEntries(info.backtracePhoneCommands);
      // Logs the number of entries, not the phones themselves.
      IDebug::Debug::Log("[ServerInteraction] backtracePhoneCommands: " +
                         std::to_string(phones.size()) + " entries");
      const std::u16string phone = prefs.UserPhoneNumber();
      if (!HZuvoExtension::Zuvo_IsNull(phone)) {
        for (const auto& entry : phones) {
          if (entry == phone) {
            facade.Dashboard().ReportDeviceDetails();
            break;
          }
        }
      }
    }
    prefs.SetIsSpecialXXLDevices(info.isSpecialXXL);
    // A negative value leaves the stored setting alone, while 0 is a real value and is taken. The
    // same holds for stone below.
    if (info.opListLength >= 0) prefs.SetOpListMaxLength(info.opListLength);
    AllConst::SEND_NOW_IF_CONTAINS = info.sendNowIfContains;
    if (info.stone >= 0) prefs.SetDiamonds(info.stone);
    const std::u16string today = LocalClock::NowText(u"yyyyMMdd");
    if (prefs.CheckInDate() != today) prefs.SetCheckInDate(today);
  });
  Guard(u"getBasicConfig配置解析异常", [&] { ApplyConfigurationStep(info); });
  if (!settings) return;
  if (!Guard(u"getBasicConfig数据解析异常", [&] { facade.DealMyDataOnRestartAndLogin(info); }))
    return;
  Guard(u"getBasicConfig数据解析异常", [&] { SaveNewVersionInfo(info); });
}

void ServerInteraction::ApplyConfigurationStep(const PHPReturnInfo& info) {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  DashboardMono& dashboard = facade.Dashboard();
  // Assigned in both cases, so a reply without the field clears an earlier value, unlike the two
  // texts below, which then keep theirs.
  dashboard.InReviewingVersion =
      HZuvoExtension::Zuvo_IsNull(info.versionsInReviewing) ? u"" : info.versionsInReviewing;
  if (!HZuvoExtension::Zuvo_IsNull(info.sayWhenContactUs)) {
    IDebug::Debug::Log(u"sayWhenContactUs : " + info.sayWhenContactUs);
    prefs.SetSayWhenContactUs(info.sayWhenContactUs);
  }
  if (!HZuvoExtension::Zuvo_IsNull(info.sayHowUserComment)) {
    IDebug::Debug::Log(u"sayHowUserComment : " + info.sayHowUserComment);
    prefs.SetsayHowUserComment(info.sayHowUserComment);
  }
  if (HZuvoExtension::Zuvo_IsNull(info.alphaMaskBanner) ||
      !facade.GetFlagFromDict(MyFlags::ConfigGameButtonsByPHP))
    return;
  // Lowered before the text is checked, so a malformed value uses the flag up too, and later
  // replies leave the buttons alone until it is raised again.
  facade.SetFlagIntoDict(MyFlags::ConfigGameButtonsByPHP, false);
  const size_t point = info.alphaMaskBanner.find(u'.');
  // Three characters are needed after the point. In "0.123" the point is at 1 and the size is 5,
  // so index 4 gives the digit 3; "0.12" has size 4, which is less than 1 + 4, and changes
  // nothing.
  if (point == std::u16string::npos || info.alphaMaskBanner.size() < point + 4) return;
  const char16_t digit = info.alphaMaskBanner[point + 3];
  if (digit < u'0' || digit > u'9') {
    IDebug::Debug::Log(
        "[ServerInteraction] getBasicConfig: alphaMaskBanner has no digit in "
        "its third place; road controls unchanged");
    return;
  }
  const int d = digit - u'0';
  IDebug::Debug::Log(u"获取后台游戏元素配置: " + std::u16string(1, digit));
  switch (d) {
    // 0 only takes the move button away; the other three settings keep their stored values.
    case 0:
      prefs.SetShowBtnMove(false);
      break;
    case 1:
    case 2:
    case 3:
    case 4:
      // The levels build on each other: 3 gives move, jump and attack without monsters, and 4 adds
      // the monsters. Digits from 5 to 9 change nothing.
      prefs.SetShowBtnMove(true);
      prefs.SetShowBtnJump(d >= 2);
      prefs.SetShowBtnAttack(d >= 3);
      prefs.SetShowMonster(d >= 4);
      break;
    default:
      break;
  }
}

void ServerInteraction::SaveNewVersionInfo(const PHPReturnInfo& returnInfo) {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  std::u16string pick;
  if (facade.isAndroid()) {
    pick = facade.GetVersionForAndroidAndPc(returnInfo);
  } else if (facade.isIOS_or_DoAsIOS()) {
    pick = returnInfo.ios_version;
  }
  if (HZuvoExtension::Zuvo_IsNull(pick)) return;
  IDebug::Debug::Log(u"后台传入的版本号：" + pick);
  if (!HZuvo::IsReadableVersion(pick)) return;  // an unreadable version announces nothing
  const std::u16string local = facade.GetLocalVersionOfZuvo();
  if (HZuvo::CompareVersionsByComponent(local, pick) >= 0) return;
  IDebug::Debug::Log(u"Ready:要提示升级：本地：" + local);
  const std::u16string last = prefs.LastNotifiedVersionKey();
  // Only an exact repeat of the last notice is held back: after one for 2.1, another 2.1 stays
  // silent and 2.2 is announced.
  if (pick == last) {
    IDebug::Debug::Log(u"Cancle:已经提示过升级了，上一次提示的是：" + last);
    return;
  }
  IDebug::Debug::Log(u"Go:之前没提示过升级，上一次提示的是：" + last);
  prefs.SetLastNotifiedVersionKey(pick);
  facade.SetFlagIntoDict(MyFlags::HasNewVersion, true);
  AllConst::newestVersion = pick;
  AllConst::updateContent = returnInfo.update_content;
}

// ---- the outbox ------------------------------------------------------------------------------

ServerInteraction::Handler ServerInteraction::HandlerOf(std::u16string_view action) {
  // A re-sent entry must be read just as on its first sending. An action without a line here, such
  // as the account deletion, gets DealNotRead, which yields an outcome but applies nothing, so a
  // new upload whose reply has effects needs its own line.
  if (action == kUploadLocalInfo) return &ServerInteraction::DealUploadLocalInfoToPHP;
  if (action == kUploadSkipWords) return &ServerInteraction::DealReturnData;
  if (action == kFinishOnceStudy) return &ServerInteraction::DealFinishOnceStudy;
  return &ServerInteraction::DealNotRead;
}

void ServerInteraction::RetryOutbox() {
  if (g_retrying) return;
  // Raised here and not in the task, so that a second call is turned away even before the task has
  // run.
  g_retrying = true;
  HZuvo::Me().StartLastingCoroutine(RetryOutboxTask(), "ServerInteraction.RetryOutbox");
}

engine::Task ServerInteraction::RetryOutboxTask() {
  // Clears the running mark however the task ends (a stop destroys the frame).
  struct Running {
    ~Running() { g_retrying = false; }
  } running;
  // Each entry gets at most one attempt in a run. Without this set, an entry kept after a bad
  // answer would be picked again and again and the loop would not end.
  std::set<int64_t> tried;
  for (;;) {
    std::optional<ServerOutbox::Entry> next;
    // The stored phone and the entries are read afresh in each round, because during a wait the
    // account may change and entries may be added or settled.
    const std::u16string stored = HPrefs::Me().UserPhoneNumber();
    for (ServerOutbox::Entry& e : ServerOutbox::Entries()) {
      if (tried.count(e.id) || g_inFlight.count(e.id)) continue;
      // Uploads of another account are passed over and stay in the outbox. A deletion goes out
      // regardless, since its phone may no longer be stored.
      if (e.action != kDestroyUser && (e.phone.empty() || e.phone != stored)) continue;
      next = std::move(e);
      break;
    }
    if (!next) break;
    tried.insert(next->id);
    auto self = std::make_shared<ServerInteraction>();
    self->action_ = next->action;
    self->phone_ = next->phone;
    self->fields_ = next->fields;
    self->token_ = TokenFor(next->phone);  // the account's token now, never a stored one
    self->outboxId_ = next->id;
    self->inFlight_ = std::make_shared<InFlight>(next->id);
    // Starts as NoAnswer, so a request that ends without calling back counts as a lost network
    // below and stops the run. It is shared because the callback writes it.
    auto outcome = std::make_shared<Outcome>(Outcome::NoAnswer);
    const Handler handler = HandlerOf(next->action);
    // The callback and the task are named: a temporary inside a co_await expression is not
    // safe with g++ 12 (it may be destroyed twice).
    HZuvo::PHPCallback callback = [self, handler, outcome](std::u16string originData,
                                                           std::u16string networkTip) {
      *outcome = ((*self).*handler)(std::move(originData), std::move(networkTip));
    };
    // The fields go as they were first built: a re-sent lesson keeps its own commit time.
    engine::Task send = HZuvo::Me().PHP_SendAction(next->fields, std::move(callback), self->token_);
    co_await send;
    Settle(next->id, *outcome);
    if (*outcome == Outcome::NoAnswer) break;  // the network is gone: the rest waits too
  }
  if (!tried.empty())
    IDebug::Debug::Log("[ServerOutbox] retry done: " + std::to_string(tried.size()) + " sent, " +
                       std::to_string(ServerOutbox::Count()) + " waiting");
  // Trigger words of this reply are known now: entries written before it are tested again.
  HZuvo::Me().SendOpListIfDue();
}

// Moves and deletes nothing. Each entry carries its phone, and RetryOutboxTask passes over its
// uploads until that phone is the stored one again.
void ServerInteraction::KeepAccountOverLogout(std::u16string_view phone) {
  const size_t waiting = ServerOutbox::CountFor(phone);
  if (waiting == 0) return;
  IDebug::Debug::Log("[ServerOutbox] " + std::to_string(waiting) +
                     " uploads wait for the account's next login");
}

void ServerInteraction::AfterLogin() {
  // Taken from the prefs, so the new phone must be stored before this is called; while it is
  // empty, nothing is dropped or sent.
  const std::u16string phone = HPrefs::Me().UserPhoneNumber();
  if (phone.empty()) return;
  ServerOutbox::DropOtherAccounts(phone);
  RetryOutbox();
}

// ---- wiring ----------------------------------------------------------------------------------

void ServerInteraction::InstallSeams() {
  // A short-lived object is enough for these calls, because the request methods give the callback
  // a shared copy of it.
  HZuvo::seams().SendOpListToPHP = [](std::u16string_view list) {
    return ServerInteraction().SendOpListToPHP(list);
  };
  // Both uploads are written to the outbox at the call, not when a task first runs: the local
  // change they report must not reach the disk without them.
  HZuvo::seams().UploadLocalInfoToPHP = []() -> engine::Task {
    ServerInteraction().SendToPHP_OnChangeCurrentWord();
    return Finished();
  };
  HZuvo::seams().OnFinishOnceStudy = [](std::u16string studyReport, std::u16string learnedWords,
                                        std::u16string summary,
                                        std::u16string accuracy) -> engine::Task {
    ServerInteraction().OnFinishOnceStudy(studyReport, learnedWords, summary, accuracy);
    return Finished();
  };
  // The start-up hooks that the consent, splash and home pages call.
  HZuvo::seams().DoWhenFirstInstall = [] { HZuvo::Me().DoWhenFirstInstall(); };
  HZuvo::seams().DoWhenFirstEnter00Load = [] { HZuvo::Me().DoWhenFirstEnter00Load(); };
  HZuvo::seams().DoWhenFirstOpenAppThisDay = [] { HZuvo::Me().DoWhenFirstOpenAppThisDay(); };
  HZuvo::seams().IsFromNewUpdate = [] { return HZuvo::Me().IsFromNewUpdate(); };
  HZuvo::seams().DoWhenFirstOpenAppAfterUpdate = [] {
    HZuvo::Me().DoWhenFirstOpenAppAfterUpdate();
  };
  HZuvo::seams().DoWhenFirstOpenAppThisTime = [] { HZuvo::Me().DoWhenFirstOpenAppThisTime(); };
  HZuvo::seams().AskPHPCanOpenDebugNow = [] {
    HZuvo& facade = HZuvo::Me();
    facade.StartLastingCoroutine(facade.AskPHPCanOpenDebugNow(), "HZuvo.AskPHPCanOpenDebugNow");
  };
  DashboardMono::seams().GetBasicConfig = [] { ServerInteraction().GetBasicConfig(); };
  DashboardMono::seams().GetMyDataCurrentOnFocus = [] {
    ServerInteraction().GetMyDataCurrentOnFocus();
  };
}

}  // namespace zuvo
