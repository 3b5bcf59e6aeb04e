// The parents' area through the real executable over a seeded data folder and the test's own
// ActionServer (code 2468), with tests/fixtures/s4b-parents.script: the avatar, the parents'
// gate, the progress tab, the minutes raised to 21, the login (a wrong code, then the right
// one), the daily record and the saved certificate; then a second launch on the same folder that
// shows what the first stored. Reads the logs, the server's record, the stored preferences, the
// screenshots and the certificate's picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"
#include "tests/support/ActionServer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPhone = "13800138000";
const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

class ParentsAreaRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zuvo-s4b-parents-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open((dir / "data/prefs.db").string()));
    prefs.SetString("是否首次安装_bool", "False");
    prefs.SetString("本机已学字", "2026.12.20=天地人，");
    prefs.SetString("云端旧的学习记录", "【1219】|日月水|1218：山石田|");
    prefs.SetString("上一次登录过的手机号", kPhone);
    prefs.Close();
    std::ofstream(dir / "data/settings.json") << "{\"server\": \"" << server.BaseUrl() << "\"}";
    server.SetNextCode(kPhone, "2468");
    // The account's older record on the server, which the login brings back.
    server.SetAccountField(kPhone, "study_report", "【1219】|日月水|1218：山石田|");
  }
  void TearDown() override { fs::remove_all(dir); }

  zuvotest::ZuvoRun Run(const fs::path& script, const std::string& shots) {
    fs::create_directories(dir / shots);
    return zuvotest::RunZuvo("--seed 1 --data " + (dir / "data").string() + " --script " +
                             script.string() + " --screenshot " + (dir / shots).string());
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  fs::path dir;
  zuvotest::ActionServer server;
};

TEST_F(ParentsAreaRun, GateMinutesLoginRecordAndCertificateThenASecondLaunchShowsThem) {
  const zuvotest::ZuvoRun run = Run(kFixtures / "s4b-parents.script", "shots");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  const std::vector<std::string> road = {
      "[HomePage] 首页初始化完成",
      "[HomePage] 用户点击头像，跳转家长界面",
      "家长验证通过",
      "LoadScene: 02家长界面",
      "护眼分钟: 20",
      "needOpenTabIdx: 1",
      "账号: 未登录",
      "登录成功，也要清空本地学习记录",
      "账号: 已登录",
      "[CertificateGenerator] saved 证书-",
  };
  size_t at = 0;
  for (const std::string& step : road) {
    const size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
  EXPECT_EQ(out.find(kPhone), std::string::npos) << "no log line holds the phone";
  EXPECT_EQ(out.find("2468"), std::string::npos) << "no log line holds the code";
  const std::string token = server.Token(kPhone);
  ASSERT_FALSE(token.empty()) << "the login handed out a token";
  EXPECT_EQ(out.find(token), std::string::npos) << "no log line holds the token";

  // What the server saw.
  EXPECT_EQ(server.RequestsOf("getNewVersion").size(), 1u);
  ASSERT_EQ(server.RequestsOf("getSmsCode").size(), 1u);
  const auto logins = server.RequestsOf("login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].Field("code"), "1111");
  EXPECT_EQ(logins[1].Field("code"), "2468");
  EXPECT_EQ(logins[1].Field("phone"), kPhone);
  EXPECT_EQ(server.RequestsOf("destroyUser").size(), 0u);
  EXPECT_EQ(server.LoginCount(kPhone), 1);

  {
    engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open((dir / "data/prefs.db").string()));
    EXPECT_EQ(prefs.GetString("想学习时长分钟_int"), "21");
    EXPECT_EQ(prefs.GetString("手机号"), kPhone);
  }

  const fs::path shots = dir / "shots";
  for (const char* name : {"00-home", "01-progress", "02-minutes", "03-wrong-code", "04-logged-in",
                           "05-record", "06-certificate", "07-saved"})
    EXPECT_TRUE(fs::exists(shots / (std::string(name) + ".png"))) << name;

  // The certificate's picture: the rectangle's size (1440 x 820 on the 2208 x 1242 canvas, drawn
  // at 1104 x 621), and not one colour.
  std::vector<fs::path> saved;
  if (fs::exists(dir / "data/证书"))
    for (const auto& e : fs::directory_iterator(dir / "data/证书")) saved.push_back(e.path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].extension(), ".png");
  std::string error;
  auto picture = engine::Bitmap::Load(saved[0], error);
  ASSERT_TRUE(picture) << error;
  EXPECT_NEAR(picture->Width(), 720, 1);
  EXPECT_NEAR(picture->Height(), 410, 1);
  bool twoColours = false;
  for (int y = 0; y < picture->Height() && !twoColours; y += 7)
    for (int x = 0; x < picture->Width(); x += 7)
      if (picture->Pixel(x, y) != picture->Pixel(0, 0)) {
        twoColours = true;
        break;
      }
  EXPECT_TRUE(twoColours);

  // A second launch on the folder shows the stored minutes and the logged-in view.
  const fs::path again = dir / "again.script";
  std::ofstream(again) << "300 tap @Canvas/头像\n"
                          "350 tap @Canvas/弹窗-家长控制/键盘/1\n"
                          "370 tap @Canvas/弹窗-家长控制/键盘/2\n"
                          "470 screenshot 00-progress\n"
                          "480 tap #账号\n"
                          "530 screenshot 01-account\n"
                          "540 quit\n";
  const zuvotest::ZuvoRun second = Run(again, "shots2");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const size_t minutes = second.output.find("护眼分钟: 21");
  ASSERT_NE(minutes, std::string::npos) << second.output;
  EXPECT_NE(second.output.find("账号: 已登录", minutes), std::string::npos) << second.output;
  EXPECT_TRUE(fs::exists(dir / "shots2/00-progress.png"));
  EXPECT_TRUE(fs::exists(dir / "shots2/01-account.png"));
  EXPECT_EQ(second.output.find(kPhone), std::string::npos);
}

}  // namespace
