#pragma once
// ActionServer: the app's server on the loopback fixture, for tests of the server actions, the
// sync and the screens that use them. It answers the twelve actions on their paths
// ("/api/sendaction"; getSmsCode and login on "/api/sendaction-priority") with JSON replies and
// keeps accounts by phone.
//
// Accounts: getSmsCode keeps a 4-digit code (one a test set beforehand with SetNextCode, else a
// random one), readable by Code(), and answers "验证码已发送" (never the digits). login checks
// it (used once, at most 5 tries, 300 s on the injectable clock), counts logins and answers the
// account's record with a fresh token. An account's data go only to requests with its token as
// a bearer header: without it getBasicConfig answers the configuration alone and the other
// account actions answer status "false". getNewVersion answers the configuration to anyone. uploadLocalInfoToPHP answers the later of the posted
// commit time and now.
//
// Modes per action: Normal; Slow (replies after N s); Timeout (never within a client's time-out);
// Http500 (an HTML error page); Http500Json (a success record with status 500); Malformed (cut
// JSON); WrongTypes (status "true" with mistyped fields); Flaky (the connection dropped, then a
// 503, then normal). Every request is recorded by the loopback fixture (fields in order, headers).
//
// Thread-safe: the handlers run on the server's thread.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackServer.h"

namespace zuvotest {

class ActionServer {
 public:
  enum class Mode { Normal, Slow, Timeout, Http500, Http500Json, Malformed, WrongTypes, Flaky };

  static constexpr const char* kPath = "/api/sendaction";
  static constexpr const char* kPriorityPath = "/api/sendaction-priority";
  static constexpr int kCodeSeconds = 300;
  static constexpr int kCodeTries = 5;

  ActionServer();
  ActionServer(const ActionServer&) = delete;
  ActionServer& operator=(const ActionServer&) = delete;

  // "http://127.0.0.1:PORT": the app's setting "server".
  std::string BaseUrl() const;
  LoopbackServer& Loopback() { return server_; }

  void SetMode(const std::string& action, Mode mode, double seconds = 0);
  // A field of every getBasicConfig reply ("slogan", "forceUpdateVersion", "stone" ...).
  void SetConfig(const std::string& key, nlohmann::json value);
  void RemoveConfig(const std::string& key);

  // An account with its token; `record` holds the fields its replies carry (current_word,
  // stone, info_from_user, commit_time, focus_words, skip_words, study_report, login_times ...).
  void AddAccount(const std::string& phone, const std::string& token,
                  nlohmann::json record = nlohmann::json::object());
  void SetAccountField(const std::string& phone, const std::string& key, nlohmann::json value);
  // The account's record as stored (null when there is none).
  nlohmann::json Account(const std::string& phone) const;
  std::string Token(const std::string& phone) const;
  int LoginCount(const std::string& phone) const;
  // Whether the account may open the log console (isDebugPhone).
  void SetDebugPhone(const std::string& phone, bool allowed);

  // The code of the next getSmsCode for the phone, and the code now kept for it ("" when none).
  void SetNextCode(const std::string& phone, const std::string& code);
  std::string Code(const std::string& phone) const;
  // The errorCode text of getSmsCode replies ("验证码已发送" by default); a test of a client that
  // must not read digits out of it may put the code there.
  void SetSmsCodeReplyText(const std::string& text);
  // Seconds since the epoch; the system clock by default.
  void SetClock(std::function<int64_t()> now);

  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  // The "action" field of each request, in arrival order.
  std::vector<std::string> Actions() const;
  std::vector<RecordedRequest> RequestsOf(const std::string& action) const;
  // Waits (wall time) until `count` requests arrived.
  bool WaitForRequests(size_t count, double seconds) const {
    return server_.WaitForRequests(count, seconds);
  }

 private:
  struct AccountState {
    nlohmann::json record = nlohmann::json::object();
    std::string token;
    std::string code;
    std::string nextCode;
    int64_t codeTime = 0;
    int codeTries = 0;
    int logins = 0;
    bool debug = false;
  };
  struct ModeState {
    Mode mode = Mode::Normal;
    double seconds = 0;
    int flakyCount = 0;
  };

  LoopbackRoute Answer(const RecordedRequest& request, bool priority);
  // The normal reply of an action (under the lock).
  nlohmann::json Reply(const std::string& action, const RecordedRequest& request);
  bool Authorised(const RecordedRequest& request, const std::string& phone) const;
  std::string NowText() const;
  int64_t Now() const;

  mutable std::mutex mutex_;
  std::map<std::string, ModeState> modes_;
  nlohmann::json config_ = nlohmann::json::object();
  std::map<std::string, AccountState> accounts_;
  std::function<int64_t()> clock_;
  uint64_t tokenCounter_ = 0;
  std::string smsReplyText_ = "验证码已发送";
  LoopbackServer server_;  // last: it stops (joining its thread) before the state goes
};

}  // namespace zuvotest
