// The app's server sync end to end: zuvo over a seeded data folder (phone, token, an older
// version, a lesson waiting in the outbox) against an ActionServer, and the same without a
// server.
#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"
#include "tests/app/ZuvoProcess.h"
#include "tests/support/ActionServer.h"

namespace {

constexpr const char* kPhone = "13800138000";
constexpr const char* kToken = "seeded-token-51c2";

class SyncRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuvo-sync-XXXXXX";
    dir = mkdtemp(pattern);
    shots = dir / "shots";
    engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open((dir / "prefs.db").string()));
    prefs.SetString("手机号", kPhone);
    prefs.SetString("登录令牌", kToken);
    prefs.SetString("本地存的最新版本号", "2026.01.01");
    prefs.SetString("是否首次安装_bool", "False");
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
    server.AddAccount(kPhone, kToken, {{"current_word", "地"}, {"stone", 7}});
    server.SetConfig("sendNowIfContains", "SNOP");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Args() const {
    return "--data " + dir.string() +
           " --scene 00Load --script " ZUVO_SOURCE_DIR "/tests/fixtures/sync.script --screenshot " +
           shots.string();
  }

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
  ASSERT_GE(requests.size(), 3u) << run.output;
  const zuvotest::RecordedRequest& config = requests[0];
  EXPECT_EQ(config.Field("action"), "getBasicConfig");
  std::vector<std::string> names;
  for (const auto& [name, value] : config.form) names.push_back(name);
  EXPECT_THAT(names, ::testing::ElementsAre("action", "version", "phone", "login_times",
                                            "commit_time", "equip_num", "equip_types"));
  EXPECT_EQ(config.Header("Authorization"), std::string("Bearer ") + kToken);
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
  EXPECT_EQ(server.Requests().size(), 0u);
  size_t count = 0;
  for (size_t at = run.output.find("no server set: offline"); at != std::string::npos;
       at = run.output.find("no server set: offline", at + 1))
    ++count;
  EXPECT_EQ(count, 1u);
  EXPECT_THAT(run.output, ::testing::HasSubstr("[HomePage] 首页初始化完成"));
}

}  // namespace
