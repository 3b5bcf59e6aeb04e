/*
 * Answers the app's account requests on a loopback server, with configuration and accounts held in
 * memory for a test to set and read. A request is first checked against its path, then shaped by
 * the mode set for its action, and in the normal case passed to Reply, which reads and changes the
 * shared state. One mutex guards that state: public setters and getters take it, while the helpers
 * behind Answer rely on it being held. A client asks for a code, logs in with it, and sends the
 * returned token with the account's own actions. Refusals normally travel as HTTP 200 with
 * "status" set to "false".
 */
#include "tests/support/ActionServer.h"

#include <chrono>
#include <ctime>
#include <random>

namespace zuvotest {

namespace {

// Closing the connection after the reply makes the client open a new one for its next request.
LoopbackRoute Json(int status, const nlohmann::json& body) {
  return LoopbackRoute::Reply(status, body.dump())
      .Typed("application/json")
      .WithHeader("Connection", "close");
}

// These two are accepted on the priority path alone, and every other action on the plain path
// alone.
const char* const kPriorityActions[] = {"getSmsCode", "login"};

bool IsPriority(const std::string& action) {
  for (const char* a : kPriorityActions)
    if (action == a) return true;
  return false;
}

}  // namespace

ActionServer::ActionServer() {
  // The handlers keep a pointer to this object, so it must stay at its address for as long as the
  // server can call them.
  server_.Respond(kPath, [this](const RecordedRequest& r) { return Answer(r, false); });
  server_.Respond(kPriorityPath, [this](const RecordedRequest& r) { return Answer(r, true); });
}

void ActionServer::SetSmsCodeReplyText(const std::string& text) {
  std::lock_guard lock(mutex_);
  smsReplyText_ = text;
}

std::string ActionServer::BaseUrl() const {
  return server_.Url("");
}

void ActionServer::SetMode(const std::string& action, Mode mode, double seconds) {
  std::lock_guard lock(mutex_);
  // Replaces the whole entry, so setting Flaky again starts its sequence of failures from the
  // beginning. The seconds matter to Slow alone.
  modes_[action] = ModeState{mode, seconds, 0};
}

void ActionServer::SetConfig(const std::string& key, nlohmann::json value) {
  std::lock_guard lock(mutex_);
  config_[key] = std::move(value);
}

void ActionServer::RemoveConfig(const std::string& key) {
  std::lock_guard lock(mutex_);
  config_.erase(key);
}

void ActionServer::AddAccount(const std::string& phone, const std::string& token,
                              nlohmann::json record) {
  std::lock_guard lock(mutex_);
  AccountState& a = accounts_[phone];
  // Anything but a JSON object becomes an empty one. The phone is written afterwards, so the
  // record cannot disagree with its key. On an existing account the login count and pending code
  // stay as they were.
  a.record = record.is_object() ? std::move(record) : nlohmann::json::object();
  a.record["phone"] = phone;
  a.token = token;
}

void ActionServer::SetAccountField(const std::string& phone, const std::string& key,
                                   nlohmann::json value) {
  std::lock_guard lock(mutex_);
  // An unknown phone gets an account here, but no token, so it still cannot use the actions that
  // need a login.
  accounts_[phone].record[key] = std::move(value);
}

nlohmann::json ActionServer::Account(const std::string& phone) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(phone);
  return it == accounts_.end() ? nlohmann::json() : it->second.record;
}

std::string ActionServer::Token(const std::string& phone) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(phone);
  return it == accounts_.end() ? std::string() : it->second.token;
}

int ActionServer::LoginCount(const std::string& phone) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(phone);
  return it == accounts_.end() ? 0 : it->second.logins;
}

void ActionServer::SetDebugPhone(const std::string& phone, bool allowed) {
  std::lock_guard lock(mutex_);
  accounts_[phone].debug = allowed;
}

void ActionServer::SetNextCode(const std::string& phone, const std::string& code) {
  std::lock_guard lock(mutex_);
  // Serves a single getSmsCode request; the one after it draws a random code again.
  accounts_[phone].nextCode = code;
}

std::string ActionServer::Code(const std::string& phone) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(phone);
  return it == accounts_.end() ? std::string() : it->second.code;
}

void ActionServer::SetClock(std::function<int64_t()> now) {
  std::lock_guard lock(mutex_);
  // The function is called with the mutex held while a reply is built, so it must not wait for
  // another thread that uses this object.
  clock_ = std::move(now);
}

int64_t ActionServer::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string ActionServer::NowText() const {
  std::time_t t = static_cast<std::time_t>(Now());
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  // Fields run from year to second, zero-padded to a fixed width, so comparing two such texts as
  // strings compares the times: "09:05:00" sorts before "10:00:00".
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::vector<std::string> ActionServer::Actions() const {
  std::vector<std::string> out;
  for (const RecordedRequest& r : server_.Requests()) out.push_back(r.Field("action"));
  return out;
}

std::vector<RecordedRequest> ActionServer::RequestsOf(const std::string& action) const {
  std::vector<RecordedRequest> out;
  for (RecordedRequest& r : server_.Requests())
    if (r.Field("action") == action) out.push_back(std::move(r));
  return out;
}

bool ActionServer::Authorised(const RecordedRequest& request, const std::string& phone) const {
  auto it = accounts_.find(phone);
  // An account that has never logged in has an empty token. Without this test a bare "Bearer "
  // header would match it.
  if (phone.empty() || it == accounts_.end() || it->second.token.empty()) return false;
  return request.Header("Authorization") == "Bearer " + it->second.token;
}

LoopbackRoute ActionServer::Answer(const RecordedRequest& request, bool priority) {
  const std::string action = request.Field("action");
  std::unique_lock lock(mutex_);
  ModeState& state = modes_[action];
  // Tested before the mode, so a request on the wrong path does not use up one of Flaky's
  // failures.
  if (IsPriority(action) != priority)
    return Json(200, {{"status", "false"}, {"errorCode", "wrong path"}});
  switch (state.mode) {
    case Mode::Normal:
      break;
    case Mode::Slow: {
      // The reply is built, and its changes to the account made, before the delay. The delay
      // belongs to the returned route, so the mutex is not held while the client waits.
      nlohmann::json body = Reply(action, request);
      return Json(200, body).Delayed(state.seconds);
    }
    case Mode::Timeout:
      // The state still changes: a login that times out at the client has already used up its code
      // and replaced the token.
      return Json(200, Reply(action, request)).Delayed(3600);
    case Mode::Http500:
      return LoopbackRoute::Reply(500,
                                  "<html><body><h1>500 Internal Server Error</h1></body></html>")
          .Typed("text/html")
          .WithHeader("Connection", "close");
    case Mode::Http500Json:
      return Json(500, Reply(action, request));
    case Mode::Malformed:
      // The body stops inside a string, so a client gets a success status with JSON that cannot be
      // parsed.
      return LoopbackRoute::Reply(200, "{\"status\":\"true\",\"slogan\":\"半截")
          .Typed("application/json")
          .WithHeader("Connection", "close");
    case Mode::WrongTypes:
      // "status" is right and the other values have types a client may not expect; "isDebugPhone",
      // for one, is a real boolean here and a string in the normal reply.
      return Json(200, {{"status", "true"},
                        {"stone", "7"},
                        {"slogan", nullptr},
                        {"commit_time", 20261229},
                        {"current_word", nlohmann::json::array({"地"})},
                        {"opListLength", 1.5},
                        {"isDebugPhone", true}});
    case Mode::Flaky: {
      // The first request is dropped, the second gets 503, and from the third on the replies are
      // normal. The two failures never reach Reply, so they leave the accounts untouched.
      const int n = state.flakyCount++;
      if (n == 0) return LoopbackRoute::Reply(200, "{\"status\":\"true\"}").Dropped();
      if (n == 1)
        return LoopbackRoute::Reply(503, "Service Unavailable").WithHeader("Connection", "close");
      break;
    }
  }
  return Json(200, Reply(action, request));
}

nlohmann::json ActionServer::Reply(const std::string& action, const RecordedRequest& request) {
  const std::string phone = request.Field("phone");
  const bool authorised = Authorised(request, phone);
  auto accountRecord = [&](nlohmann::json reply) {
    // Fields of the record replace fields of the same name already in the reply.
    for (const auto& [key, value] : accounts_[phone].record.items()) reply[key] = value;
    return reply;
  };
  auto refuse = [](const char* why) {
    return nlohmann::json{{"status", "false"}, {"errorCode", why}};
  };
  if (action == "getBasicConfig") {
    nlohmann::json reply = config_;
    // Overrides a configured "status", unlike getNewVersion below, which keeps one.
    reply["status"] = "true";
    if (authorised) reply = accountRecord(reply);
    return reply;
  }
  if (action == "getNewVersion") {
    // Anyone may ask: the configuration's version fields ("android_version", "update_content");
    // a configured "status" stands in for a refusal.
    nlohmann::json reply = config_;
    if (!reply.contains("status")) reply["status"] = "true";
    return reply;
  }
  if (action == "getSmsCode") {
    // Creates the account if there is none, so asking for a code is also how a new phone
    // registers.
    AccountState& a = accounts_[phone];
    if (!a.record.contains("phone")) a.record["phone"] = phone;
    if (!a.nextCode.empty()) {
      a.code = a.nextCode;
      a.nextCode.clear();
    } else {
      static std::mt19937 random{std::random_device{}()};
      // The remainder runs from 0 to 8999, so the code runs from 1000 to 9999 and has four digits.
      a.code = std::to_string(1000 + random() % 9000);
    }
    a.codeTime = Now();
    // A new code replaces the old one and brings a full set of tries.
    a.codeTries = 0;
    return {{"status", "true"}, {"errorCode", smsReplyText_}};
  }
  if (action == "login") {
    auto it = accounts_.find(phone);
    if (it == accounts_.end() || it->second.code.empty()) return refuse("请先获取验证码");
    AccountState& a = it->second;
    // A code exactly kCodeSeconds old is still accepted.
    if (Now() - a.codeTime > kCodeSeconds) {
      a.code.clear();
      return refuse("验证码已过期");
    }
    if (request.Field("code") != a.code) {
      // The last allowed wrong try still reports a wrong code, but clears it; the next attempt,
      // even with the right digits, is told to fetch a new one.
      if (++a.codeTries >= kCodeTries) a.code.clear();
      return refuse("验证码错误");
    }
    a.code.clear();  // once
    ++a.logins;
    a.record["login_times"] = std::to_string(a.logins);
    // The counter keeps tokens distinct within one second. Since the account holds a single token,
    // a new login shuts out whoever used the previous one.
    a.token = "token-" + std::to_string(++tokenCounter_) + "-" + std::to_string(Now());
    nlohmann::json reply = accountRecord({{"status", "true"}, {"errorCode", "登录成功"}});
    // Added to the reply and not to the record, so later replies do not repeat it.
    reply["token"] = a.token;
    return reply;
  }
  // Every other action is the account's own.
  if (!authorised) return refuse("未登录");
  AccountState& a = accounts_[phone];
  if (action == "getMyDataCurrentOnFocus") return accountRecord({{"status", "true"}});
  auto laterCommit = [&] {
    const std::string posted = request.Field("commit_time");
    const std::string now = NowText();
    // The later time wins: a client clock running ahead keeps its own time, and one running behind
    // gets the server's.
    return posted > now ? posted : now;
  };
  if (action == "uploadLocalInfoToPHP") {
    const std::string commit = laterCommit();
    a.record["current_word"] = request.Field("current_word");
    a.record["info_from_user"] = request.Field("info_from_user");
    a.record["commit_time"] = commit;
    return {{"status", "true"}, {"commit_time", commit}};
  }
  if (action == "uploadSkipWordsAndSoOnToPHP") {
    const std::string commit = laterCommit();
    a.record["focus_words"] = request.Field("focus_words");
    a.record["skip_words"] = request.Field("skip_words");
    a.record["commit_time"] = commit;
    return {{"status", "true"}, {"commit_time", commit}};
  }
  if (action == "finishOnceStudy") {
    std::string report = a.record.value("study_report", std::string());
    // The newest words go in front of the earlier report, and the commit time is left as it was.
    a.record["study_report"] = request.Field("learnedWords") + report;
    return {{"status", "true"}, {"commit_time", a.record.value("commit_time", NowText())}};
  }
  if (action == "sendOpListToPHP") return {{"status", "true"}};
  if (action == "destroyUser") {
    // This ends the life of the account that a refers to, so nothing after it may touch a.
    accounts_.erase(phone);
    return {{"status", "true"}};
  }
  if (action == "isDebugPhone")
    return {{"status", "true"}, {"isDebugPhone", a.debug ? "true" : "false"}};
  return refuse("unknown action");
}

}  // namespace zuvotest
