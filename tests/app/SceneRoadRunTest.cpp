// Walks the scene road through the real executable over a copy of tests/fixtures/c2-data (the
// checkpoint 天|GameZuCi, a five-minute eye-protection period) with tests/fixtures/c2-road.script:
// the quick start opens the study screen, which resumes 天 at its word-building game and
// finishes 天地人 through the placeholder links and the after-lesson review, the long report box
// opens the character table, the levelled reading follows and the back key goes home, the cord
// switches to the classical home and its button back, the third switch asks the parents and "00"
// is refused, and at 300 s the eye-protection gate covers the screen. Reads the log, the stored
// preferences and the screenshots.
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

const fs::path kRoadFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

// Mean brightness (0..255) of a rectangle given in fractions of the picture.
double Brightness(const engine::Bitmap& b, double x0, double y0, double x1, double y1) {
  double sum = 0;
  int n = 0;
  for (int y = int(y0 * b.Height()); y < int(y1 * b.Height()); ++y)
    for (int x = int(x0 * b.Width()); x < int(x1 * b.Width()); ++x) {
      uint32_t p = b.Pixel(x, y);
      sum += (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0;
      ++n;
    }
  return n ? sum / n : 0;
}

std::shared_ptr<engine::Bitmap> RoadShot(const fs::path& dir, const std::string& name) {
  std::string error;
  auto b = engine::Bitmap::Load(dir / (name + ".png"), error);
  EXPECT_TRUE(b) << name << ": " << error;
  return b;
}

TEST(SceneRoadRun, StudyResumesReportsGoesHomeAsksTheParentsAndLocksAtFiveMinutes) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-c2-road-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  fs::copy(kRoadFixtures / "c2-data", dir / "data", fs::copy_options::recursive);
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --scene 01首页面 --data " + (dir / "data").string() + " --script " +
      (kRoadFixtures / "c2-road.script").string() + " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;

  // The road, in order.
  std::vector<std::string> road = {
      "[HomePage] 一键开始: 天",
      "[HZuvo] LoadSceneAsync: 03识字模块",
      "断点续传:天 → GameZuCi",
      "[FlowLineGeneral] Flow: GameZuCi (天)",
      "[FlowLineGeneral] Flow: GameBbWhite (地)",
      "[FlowLineGeneral] Flow: GameBbWhite (人)",
      "[HZuvo] LoadSceneAsync: 03小猫场景",
      "[HZuvo] LoadSceneAsync: 03小狗场景",
      "[FlowLineGeneral] Flow: Mainline_ThreePartsOfLearnWords",
      "完成本节课学习SNOP",
      "[FlowLineGeneral] Flow: Mainline_LevelledReading",
      "[HZuvo] LoadSceneAsync: 01首页面",
      "[HomePage] 拉绳切换首页模式",
      "[HomePage] 切换到古典模式",
      "[HZuvo] LoadSceneAsync: 01-首页面-古典模式",
      "[古典模式] 切换回新版首页",
      "[HZuvo] LoadSceneAsync: 01首页面",
      "[HomePage] 拉绳切换首页模式",
      "正确答案：",
      "[DialogueBoxOnParentControl] 答错1次，请求被驳回",
      "时间到，该休息会儿了",
  };
  size_t at = 0;
  for (const std::string& step : road) {
    size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
  EXPECT_EQ(out.find("Flow: GameBbWhite (天)"), std::string::npos) << "天 resumed, not restarted";
  EXPECT_EQ(out.find("家长验证通过"), std::string::npos);

  // What the run stored.
  engine::Preferences store;
  ASSERT_TRUE(store.Open((dir / "data/prefs.db").string()));
  EXPECT_EQ(store.GetString("当前字"), "你");
  EXPECT_EQ(store.GetString("上节课刚刚学完的字"), "天地人");
  EXPECT_EQ(store.GetString("本节课已学字"), "");
  EXPECT_EQ(store.GetString("识字断点"), "人|CurrentWordExit");
  EXPECT_EQ(store.GetString("首页古典模式_bool"), "False")
      << "two switches: back to the normal home";
  const std::string ops = store.GetString("本地OpList");
  for (const char* entry : {"LoadSceneAsync: 03识字模块", "LoadSceneAsync: 01首页面",
                            "LoadSceneAsync: 01-首页面-古典模式"})
    EXPECT_NE(ops.find(entry), std::string::npos) << entry;
  store.Close();

  // The pictures: boxes light on their dark shields, the eye gate over two more shields.
  const fs::path shots = dir / "shots";
  for (const char* name : {"00-home", "01-report", "02-home-again", "03-classical", "04-gate",
                           "05-refused", "06-eye-gate"})
    EXPECT_TRUE(fs::exists(shots / (std::string(name) + ".png"))) << name;
  auto home = RoadShot(shots, "00-home");
  auto report = RoadShot(shots, "01-report");
  auto gate = RoadShot(shots, "04-gate");
  auto eye = RoadShot(shots, "06-eye-gate");
  ASSERT_TRUE(home && report && gate && eye);
  const double edgeHome = Brightness(*home, 0, 0, 0.08, 0.1);
  EXPECT_GT(Brightness(*report, 0.45, 0.45, 0.55, 0.5), 200) << "the report box";
  EXPECT_LT(Brightness(*report, 0, 0, 0.08, 0.1), edgeHome * 0.6) << "its shield dims the screen";
  EXPECT_GT(Brightness(*gate, 0.45, 0.7, 0.55, 0.75), 200) << "the gate's paper";
  EXPECT_LT(Brightness(*eye, 0, 0, 0.08, 0.1), Brightness(*gate, 0, 0, 0.08, 0.1) * 0.6)
      << "the eye gate's shield over the refusal's and the mode gate's";
  fs::remove_all(dir);
}

}  // namespace
