// The app's server sync end to end: zuvo over a seeded data folder (phone, token, an older
// version, a lesson waiting in the outbox) against an ActionServer, and the same without a
// server.
#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"
#include "tests/app/ZuvoProcess.h"
#include "tests/support/ActionServer.h"
#include "tests/support/LoopbackServer.h"

namespace {

// Each test drives the real executable over a throwaway data folder and judges it from outside.
// The fixture seeds the preferences store, closes it and readies an ActionServer; the test then
// runs the program with Args(), adding the server's address when it wants a sync. Afterwards it
// reads the run's output, the requests the server recorded, and the folder or the reopened store.
// The folder and the server's address are what ties fixture and run together, so seeding must be
// complete before RunZuvo.
constexpr const char* kPhone = "13800138000";
constexpr const char* kToken = "seeded-token-51c2";

class SyncRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array, not a pointer to a
    // literal.
    char pattern[] = "/tmp/zuvo-sync-XXXXXX";
    dir = mkdtemp(pattern);
    shots = dir / "shots";
    engine::Preferences prefs;
    // A fatal failure here makes gtest skip the test body, yet TearDown still removes the folder.
    ASSERT_TRUE(prefs.Open((dir / "prefs.db").string()));
    prefs.SetString("手机号", kPhone);
    prefs.SetString("登录令牌", kToken);
    prefs.SetString("本地存的最新版本号", "2026.01.01");
    prefs.SetString("是否首次安装_bool", "False");
    // The pairs are built with explicit json::array calls because nlohmann turns a plain braced
    // list of string-first pairs into an object. As arrays, the fields keep their order.
    nlohmann::json lesson = {
        {"id", 1},
        {"action", "finishOnceStudy"},
        {"phone", kPhone},
        {"fields", nlohmann::json::array({nlohmann::json::array({"action", "finishOnceStudy"}),
                                          nlohmann::json::array({"phone", kPhone}),
                                          nlohmann::json::array({"learnedWords", "1228：天|"})})},
        {"token", kToken},
        {"created", static_cast<int64_t>(std::time(nullptr))},
        {"bad", 0}};
    prefs.SetString("待重发的上传", nlohmann::json::array({lesson}).dump());
    prefs.Close();
    // Neither value is seeded in the store above, so finding 地 and 7 there after a run shows that
    // the reply was stored.
    server.AddAccount(kPhone, kToken, {{"current_word", "地"}, {"stone", 7}});
    server.SetConfig("sendNowIfContains", "SNOP");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Leaves out --server on purpose: a test that wants the sync puts it in front, and the offline
  // test passes this string alone.
  std::string Args() const {
    return "--data " + dir.string() +
           " --scene 00Load --script " ZUVO_SOURCE_DIR "/tests/fixtures/sync.script --screenshot " +
           shots.string();
  }

  // shots lies inside dir, so TearDown removes both. gtest builds a new fixture for each test, so
  // one test's recorded requests never shift another's indices.
  std::filesystem::path dir, shots;
  zuvotest::ActionServer server;
};

TEST_F(SyncRunTest, TheSplashSyncsRetriesAndUploadsThenHomeShowsTheServersValues) {
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo("--server " + server.BaseUrl() + " " + Args());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"同步基本配置(GetBasicConfig)...", "change online time: ", "From PHP：",
                           "update", "[HomePage] 首页初始化完成"})
    EXPECT_THAT(run.output, ::testing::HasSubstr(line));
  EXPECT_EQ(run.output.find(kPhone), std::string::npos) << "the phone is never logged";
  EXPECT_EQ(run.output.find(kToken), std::string::npos) << "the token is never logged";
  const auto requests = server.Requests();
  // Fatal because requests[0] to requests[2] are read below; more than three requests are allowed.
  ASSERT_GE(requests.size(), 3u) << run.output;
  const zuvotest::RecordedRequest& config = requests[0];
  EXPECT_EQ(config.Field("action"), "getBasicConfig");
  std::vector<std::string> names;
  for (const auto& [name, value] : config.form) names.push_back(name);
  // ElementsAre checks order as well as names, so an added, missing or reordered field fails.
  EXPECT_THAT(names, ::testing::ElementsAre("action", "version", "phone", "login_times",
                                            "commit_time", "equip_num", "equip_types"));
  EXPECT_EQ(config.Header("Authorization"), std::string("Bearer ") + kToken);
  // The lesson seeded in the outbox must go after the config request and before the operation
  // list.
  EXPECT_EQ(requests[1].Field("action"), "finishOnceStudy");
  EXPECT_EQ(requests[1].Field("learnedWords"), "1228：天|");
  EXPECT_EQ(requests[2].Field("action"), "sendOpListToPHP");
  EXPECT_THAT(requests[2].Field("op_list"), ::testing::ContainsRegex("打开App.*SNOP"));
  EXPECT_TRUE(std::filesystem::exists(shots / "home.png"));
  // The home shows what the run stored: the server's character and diamonds.
  engine::Preferences prefs;
  ASSERT_TRUE(prefs.Open((dir / "prefs.db").string()));
  EXPECT_EQ(prefs.GetString("当前字"), "地");
  EXPECT_EQ(prefs.GetString("钻石数_int"), "7");
  EXPECT_EQ(prefs.GetString("待重发的上传"), "") << "the lesson went";
}

TEST_F(SyncRunTest, WithoutAServerNothingIsSentAndHomeIsReached) {
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(Args());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The fixture's server exists here too, but the run never gets its address.
  EXPECT_EQ(server.Requests().size(), 0u);
  size_t count = 0;
  // Searching again from at + 1 steps past the match just found, so each notice counts once.
  for (size_t at = run.output.find("no server set: offline"); at != std::string::npos;
       at = run.output.find("no server set: offline", at + 1))
    ++count;
  EXPECT_EQ(count, 1u);
  EXPECT_THAT(run.output, ::testing::HasSubstr("[HomePage] 首页初始化完成"));
}

// The data folder holds the phone and the token: it and everything in it are the owner's alone,
// also what an earlier version left open; and the token reaches no log line, report or details
// document, even of a device report that names every stored value.
TEST_F(SyncRunTest, TheDataFolderIsPrivateAndTheTokenLeavesNoTrace) {
  namespace fs = std::filesystem;
  // mkdtemp creates the folder as 0700; it is opened up here so that the run has something to
  // tighten.
  fs::permissions(dir, fs::perms(0755));
  fs::permissions(dir / "prefs.db", fs::perms(0644));
  fs::create_directories(dir / "old");
  std::ofstream(dir / "old/left.txt") << "x";
  fs::permissions(dir / "old", fs::perms(0755));
  fs::permissions(dir / "old/left.txt", fs::perms(0644));
  {
    engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open((dir / "prefs.db").string()));
    prefs.SetString("报告显示手机号", "True");
    prefs.Close();
  }
  zuvotest::LoopbackServer relays;
  for (const char* path : {"/bot/sendMessage", "/bot/sendDocument"})
    relays.Route(path, zuvotest::LoopbackRoute::Reply(200, "{\"ok\":true}"));
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the run starts.
  std::ofstream(dir / "settings.json")
      << nlohmann::json{{"report_message_url", relays.Url("/bot/sendMessage")},
                        {"report_document_url", relays.Url("/bot/sendDocument")},
                        {"report_chat_id", "-100200300"}}
             .dump();
  server.SetConfig("backtracePhoneCommands", kPhone);  // this device sends its device report
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo("--server " + server.BaseUrl() + " " + Args());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Fatal, since the searches for the token would prove little if no device report had begun.
  ASSERT_THAT(run.output, ::testing::HasSubstr("开始主动上报设备详情"));
  EXPECT_EQ(run.output.find(kToken), std::string::npos) << "no log line holds the token";

  // symlink_status does not follow links, so an entry is judged by its own mode and not its
  // target's.
  auto mode = [](const fs::path& p) {
    return static_cast<unsigned>(fs::symlink_status(p).permissions() & fs::perms::all);
  };
  EXPECT_EQ(mode(dir), 0700u);
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.path().parent_path() == shots || e.path() == shots) continue;  // the test's own
    SCOPED_TRACE(e.path().string());
    if (e.is_directory()) {
      EXPECT_EQ(mode(e.path()), 0700u);
      continue;
    }
    ++files;
    // Only group and other bits count: 0644 & 077 leaves 044 and fails, 0600 leaves 0 and passes.
    EXPECT_EQ(mode(e.path()) & 077u, 0u) << "open to others";
    const std::string name = e.path().filename().string();
    // Skips just the content search; the mode of these files has already been checked.
    if (name.starts_with("prefs.db")) continue;  // the store keeps the token itself
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(kToken), std::string::npos) << "a file holds the token";
  }
  // Keeps the walk from passing on nothing: prefs.db, settings.json and old/left.txt already make
  // three.
  EXPECT_GE(files, 3u);
  ASSERT_TRUE(relays.WaitForRequests(1, 5));
  bool document = false;
  for (const auto& r : relays.Requests()) document = document || r.path == "/bot/sendDocument";
  EXPECT_TRUE(document) << "the device report's details document went";
  for (const auto& r : relays.Requests()) {
    EXPECT_EQ(r.body.find(kToken), std::string::npos) << r.path;
    for (const auto& part : r.parts) EXPECT_EQ(part.bytes.find(kToken), std::string::npos);
  }
}

// A server's 2 MB slogan is refused, naming the key; one that an earlier version stored goes at
// the splash, so later splashes sweep no megabytes.
TEST_F(SyncRunTest, AHugeSloganIsRefusedAndOneStoredBeforeIsDropped) {
  {
    engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open((dir / "prefs.db").string()));
    // 2 * 1024 * 1024 is 2,097,152 bytes, 512 times the 4096 limit.
    prefs.SetString("口号", std::string(2 * 1024 * 1024, 'a'));
    prefs.Close();
  }
  server.SetConfig("slogan", std::string(2 * 1024 * 1024, 'b'));
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo("--server " + server.BaseUrl() + " " + Args());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, ::testing::HasSubstr("stored slogan is longer than 4096 bytes: dropped"));
  EXPECT_THAT(run.output,
              ::testing::HasSubstr("getBasicConfig failed: 返回数据解析异常 (key \"slogan\" is "
                                   "longer than 4096 bytes)"));
  EXPECT_THAT(run.output, ::testing::HasSubstr("[HomePage] 首页初始化完成"));
  engine::Preferences prefs;
  ASSERT_TRUE(prefs.Open((dir / "prefs.db").string()));
  // Empty means that neither the stored run of 'a' nor the server's run of 'b' remained.
  EXPECT_EQ(prefs.GetString("口号"), "");
}

}  // namespace
