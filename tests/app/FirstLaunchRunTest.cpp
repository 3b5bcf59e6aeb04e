// A first launch through the real executable on an empty data folder with
// tests/fixtures/s4a-boot.script: consent, the booklet (paged back and forth, two settings
// changed, 完成 on its first showing), splash, new home, the ink over to the classical
// home, its road dragged, the fade back and the parents' gate at the third switch; then a second
// launch on the same folder, which goes straight through the splash to the classical home. Reads
// the logs, the stored preferences and the screenshots.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

struct Rgb {
  double r = 0, g = 0, b = 0;
};
// Mean colour of a rectangle given in fractions of the picture.
Rgb Mean(const engine::Bitmap& b, double x0, double y0, double x1, double y1) {
  Rgb m;
  int n = 0;
  for (int y = int(y0 * b.Height()); y < int(y1 * b.Height()); ++y)
    for (int x = int(x0 * b.Width()); x < int(x1 * b.Width()); ++x) {
      const uint32_t p = b.Pixel(x, y);
      m.r += (p >> 16) & 0xFF;
      m.g += (p >> 8) & 0xFF;
      m.b += p & 0xFF;
      ++n;
    }
  if (n) m = {m.r / n, m.g / n, m.b / n};
  return m;
}
double Brightness(const Rgb& c) {
  return (c.r + c.g + c.b) / 3;
}

std::shared_ptr<engine::Bitmap> Shot(const fs::path& dir, const std::string& name) {
  std::string error;
  auto b = engine::Bitmap::Load(dir / (name + ".png"), error);
  EXPECT_TRUE(b) << name << ": " << error;
  return b;
}

// Position of `step` in `out` at or after `at`; npos when missing.
size_t Find(const std::string& out, const std::string& step, size_t at = 0) {
  return out.find(step, at);
}

// The log lines of the first launch, in this order; with `gateOnly` the road ends at the gate's
// question (its answer is checked by the caller).
void ExpectRoad(const std::string& out, bool gateOnly = false) {
  const char* road[] = {
      "加载00Agree",
      "第一次安装",
      "用户同意了隐私协议",
      "用户查看了课表",
      "第一次展示，家长做的改动不需要验证",
      "加载00load",
      "开始异步加载",
      "[HomePage] 首页初始化完成",
      "[HomePage] 切换到古典模式",
      "[古典模式] 首页初始化完成",
      "[古典模式] 切换回新版首页",
      "[HomePage] 首页初始化完成",
      "正确答案：",
      "家长验证通过",
      "[HomePage] 切换到古典模式",
      "[古典模式] 首页初始化完成",
  };
  size_t at = 0;
  for (const std::string step : road) {
    if (gateOnly && step == "家长验证通过") break;
    const size_t found = Find(out, step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
}

TEST(FirstLaunchRun, FirstLaunchToTheClassicalHomeAndASecondLaunchStraightThrough) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-s4a-boot-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  fs::create_directories(dir / "shots2");
  const std::string data = (dir / "data").string();
  zuvotest::ZuvoRun run = zuvotest::RunZuvo("--seed 1 --data " + data + " --script " +
                                            (kFixtures / "s4a-boot.script").string() +
                                            " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;

  ExpectRoad(out);
  EXPECT_EQ(out.find("开机视频播放出错"), std::string::npos);
  EXPECT_EQ(out.find("进入家长界面"), std::string::npos);

  // The home comes no earlier than the clip's 2 s after the preload (100 frames a second there).
  const size_t preload = Find(out, "开始异步加载");
  const std::string loaded = "01首页面 加载完成，用时 ";
  const size_t took = Find(out, loaded, preload);
  ASSERT_NE(took, std::string::npos) << out;
  EXPECT_GE(std::stod(out.substr(took + loaded.size(), 4)), 2.0)
      << "the scene load timer's seconds";

  {
    engine::Preferences store;
    ASSERT_TRUE(store.Open((dir / "data/prefs.db").string()));
    EXPECT_EQ(store.GetString("是否首次安装_bool"), "False");
    EXPECT_EQ(store.GetString("首页古典模式_bool"), "True");
    // The booklet's changes stand without the gate on its first showing.
    EXPECT_EQ(store.GetString("每节课学几个字"), "4");
    EXPECT_NE(store.GetString("环节配置").find("，组词=False，"), std::string::npos)
        << store.GetString("环节配置");
    EXPECT_EQ(store.GetString("孩子的识字情况").rfind("孩子的上学情况=幼儿园大班，", 0), 0u)
        << store.GetString("孩子的识字情况");
    EXPECT_EQ(store.GetString("阅后即焚"), "家长必读，");
    EXPECT_EQ(store.GetString("我所知道的最近一次提交时间", "<absent>"), "<absent>");
    // The drag passed lighthouses and a middle line; every event has its own line.
    const std::string ops = store.GetString("本地OpList");
    for (const char* entry : {"Main Menu: OnPointDownBg", "Main Menu: OnTriggerLighthouse",
                              "Main Menu: OnTriggerMiddleLine", "Main Menu: OnPointDropBg",
                              "Main Menu: CheckDialogueQueue_Finish"})
      EXPECT_NE(ops.find(entry), std::string::npos) << entry;
  }

  const fs::path shots = dir / "shots";
  for (const char* name : {"00-consent", "01-booklet", "01-booklet-plan", "01-booklet-changed",
                           "02-splash", "03-home", "04-ink", "05-classical", "06-dragged",
                           "07-gate", "08-classical-again"})
    EXPECT_TRUE(fs::exists(shots / (std::string(name) + ".png"))) << name;
  // The booklet opens on its settings page: white card, green 完成 at the bottom right; paged back
  // to the plan's page, and forward again.
  auto booklet = Shot(shots, "01-booklet");
  auto changed = Shot(shots, "01-booklet-changed");
  ASSERT_TRUE(booklet && changed);
  const Rgb done = Mean(*booklet, 0.7, 0.88, 0.9, 0.95);
  EXPECT_GT(done.g, done.r + 20) << "the green 完成";
  EXPECT_GT(Brightness(Mean(*booklet, 0.1, 0.4, 0.9, 0.5)), 200) << "the card's paper";
  auto splash = Shot(shots, "02-splash");
  auto homeShot = Shot(shots, "03-home");
  auto ink = Shot(shots, "04-ink");
  auto classical = Shot(shots, "05-classical");
  auto dragged = Shot(shots, "06-dragged");
  auto gate = Shot(shots, "07-gate");
  ASSERT_TRUE(splash && homeShot && ink && classical && dragged && gate);
  // The slogan's left part is red (#D43939) while its right part is not yet.
  const Rgb sloganLeft = Mean(*splash, 0.08, 0.84, 0.2, 0.9);
  EXPECT_GT(sloganLeft.r, sloganLeft.g + 8) << "the sweep's red";
  // The ink darkens the home; the classical road is bright again, and the drag moves it.
  EXPECT_LT(Brightness(Mean(*ink, 0.3, 0.3, 0.7, 0.7)),
            Brightness(Mean(*homeShot, 0.3, 0.3, 0.7, 0.7)) * 0.8);
  EXPECT_GT(Brightness(Mean(*classical, 0.3, 0.3, 0.7, 0.7)), 120);
  const Rgb before = Mean(*classical, 0.0, 0.3, 0.4, 0.7);
  const Rgb after = Mean(*dragged, 0.0, 0.3, 0.4, 0.7);
  EXPECT_GT(
      std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b),
      10)
      << "the road moved";
  EXPECT_GT(Brightness(Mean(*gate, 0.45, 0.7, 0.55, 0.75)), 200) << "the gate's paper";

  // A second launch on that folder: no consent, straight through the splash to the classical home.
  const fs::path script2 = dir / "second.script";
  {
    FILE* f = fopen(script2.c_str(), "w");
    ASSERT_TRUE(f);
    fputs("400 screenshot 00-classical\n410 quit\n", f);
    fclose(f);
  }
  zuvotest::ZuvoRun second =
      zuvotest::RunZuvo("--seed 1 --data " + data + " --script " + script2.string() +
                        " --screenshot " + (dir / "shots2").string());
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string& out2 = second.output;
  const size_t agree = Find(out2, "加载00Agree");
  ASSERT_NE(agree, std::string::npos) << out2;
  const size_t next = Find(out2, "加载00load", agree);
  ASSERT_NE(next, std::string::npos) << out2;
  EXPECT_EQ(out2.substr(agree, next - agree).find('\n', std::string("加载00Agree").size() + 1),
            std::string::npos)
      << "加载00load is the next line";
  EXPECT_EQ(out2.find("第一次安装"), std::string::npos);
  EXPECT_NE(Find(out2, "LoadSceneAsync: 01-首页面-古典模式", next), std::string::npos);
  EXPECT_NE(Find(out2, "[古典模式] 首页初始化完成", next), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "shots2/00-classical.png"));
  fs::remove_all(dir);
}

// The same script in a real window (SDL's OpenGL renderer on a virtual X server): frames follow
// the wall clock there, and the run still reaches every page in order with its screenshots. With
// wall-clock frames the particles draw a different count of random numbers, so the gate's seeded
// question (and whether the script's fixed answer is right) can differ from the headless run:
// the gate must be asked and answered, and the mode must follow the answer.
TEST(FirstLaunchRun, TheSameFirstLaunchInAWindowUnderXvfb) {
  if (!zuvotest::HasXvfbRun()) GTEST_SKIP() << "no xvfb-run on this machine";
#ifdef ZUVO_SANITIZED
  GTEST_SKIP() << "the window's driver stack (X11, Mesa) leaks at exit under LeakSanitizer";
#endif
  const fs::path dir = fs::temp_directory_path() / ("zuvo-s4a-window-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  zuvotest::ZuvoRun run = zuvotest::RunZuvoInXvfb(
      "--seed 1 --data " + (dir / "data").string() + " --script " +
      (kFixtures / "s4a-boot.script").string() + " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  ASSERT_NE(out.find("[Display] window: window"), std::string::npos) << out;
  const bool passed = out.find("[DialogueBoxOnParentControl] 家长验证通过") != std::string::npos;
  ExpectRoad(out, !passed);
  EXPECT_EQ(out.find("开机视频播放出错"), std::string::npos);
  {
    engine::Preferences store;
    ASSERT_TRUE(store.Open((dir / "data/prefs.db").string()));
    EXPECT_EQ(store.GetString("是否首次安装_bool"), "False");
    EXPECT_TRUE(passed || out.find("[DialogueBoxOnParentControl] 答错") != std::string::npos)
        << "the gate was answered";
    EXPECT_EQ(store.GetString("首页古典模式_bool"), passed ? "True" : "False");
  }
  for (const char* name :
       {"00-consent", "02-splash", "03-home", "05-classical", "07-gate", "08-classical-again"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  fs::remove_all(dir);
}

}  // namespace
