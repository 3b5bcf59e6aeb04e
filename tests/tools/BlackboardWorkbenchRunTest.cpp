// The blackboard workbench end to end: zuvo-tools over a copy C of the pack lays out 天's board
// (tests/fixtures/tools/bb-tian.script: the prop dragged, a part copy moved, then duplicated, the
// cloud's end moved, saved), and 天.json on C changes in just those placements; the app's white
// blackboard over C (tests/fixtures/study/bb-white.script) then shows the prop at its new place.
// 地's red board (bb-di.script) shows the red word and saves nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace blackboard_workbench_run {

namespace fs = std::filesystem;

const fs::path kRunFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

void ExpectInOrder(const std::string& out, const std::vector<std::string>& steps) {
  size_t at = 0;
  for (const std::string& step : steps) {
    const size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Pixels of the prop's sun (orange) in a box of `r` pixels around (x, y).
int SunPixels(const engine::Bitmap& shot, int x, int y, int r) {
  int n = 0;
  for (int py = y - r; py < y + r; ++py)
    for (int px = x - r; px < x + r; ++px) {
      const uint32_t argb = shot.Pixel(px, py);
      const int red = (argb >> 16) & 0xff, green = (argb >> 8) & 0xff, blue = argb & 0xff;
      n += red > 200 && green > 120 && green < 210 && blue < 110;
    }
  return n;
}

class BlackboardWorkbenchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zuvo-bb-workbench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    content = dir / "C";
    fs::copy(ZUVO_CONTENT_DIR, content, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  zuvotest::ZuvoRun Workbench(const std::string& character, const std::string& script,
                              const std::string& shots) {
    fs::create_directories(dir / shots);
    return zuvotest::RunCommand(
        std::string(ZUVO_TOOLS_EXE) + " workbench blackboard --headless --seed 1 --data '" +
        (dir / "data").string() + "' --content '" + content.string() + "' --char " + character +
        " --script '" + (kRunFixtures / "tools" / script).string() + "' --screenshot '" +
        (dir / shots).string() + "' --frame-stats '" + (dir / (shots + ".csv")).string() +
        "' 2>&1");
  }

  fs::path dir, content;
};

TEST_F(BlackboardWorkbenchRun, TheLaidOutBoardIsWhatTheWhiteBlackboardShows) {
  const auto run = Workbench("天", "bb-tian.script", "tian");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectInOrder(run.output, {
                                "[Workbench] 移动：黑板/天 → ",
                                "道具动画位置改变赋值成功",
                                "[Workbench] 移动：黑板/天2-1 → ",
                                "字动画开始位置改变赋值成功",
                                "[Workbench] 选中：黑板/天2-1 (1)",
                                "字动画拆分成功：3份",
                                "[Workbench] 移动：黑板/天-云-2 → ",
                                "已写入 00字典/t/天/天.json",
                            });
  EXPECT_EQ(run.output.find("未保存"), std::string::npos) << run.output;
  for (const char* shot : {"bb-01-prop", "bb-02-prop-dragged", "bb-05-part-duplicated",
                           "bb-07-cloud-moved"})
    EXPECT_TRUE(fs::exists(dir / "tian" / (std::string(shot) + ".png"))) << shot;

  // Only the placements the script changed differ from the pack's file.
  nlohmann::json pack = ReadJson(fs::path(ZUVO_CONTENT_DIR) / "00字典/t/天/天.json");
  nlohmann::json laid = ReadJson(content / "00字典/t/天/天.json");
  const nlohmann::json prop = laid["popAniEndPos"]["LocalPosition"];
  EXPECT_NEAR(prop[0].get<double>(), -4.5, 0.05);
  EXPECT_NEAR(prop[1].get<double>(), -1.5, 0.05);
  ASSERT_EQ(laid["WordAnim"].size(), 3u);
  EXPECT_EQ(laid["WordAnim"][2]["Name"], nlohmann::json::array({"一"}));
  EXPECT_NE(laid["WordAnim"][0]["wordAniBeginPos"], pack["WordAnim"][0]["wordAniBeginPos"]);
  EXPECT_EQ(laid["WordAnim"][1], pack["WordAnim"][1]);
  EXPECT_NEAR(laid["SceneAin"][0]["sceneAniEndPos"]["LocalPosition"][0].get<double>(), -4, 0.05);
  EXPECT_EQ(laid["SceneAin"][1], pack["SceneAin"][1]);
  for (const char* key : {"popAniEndPos", "WordAnim", "SceneAin"}) {
    laid.erase(key);
    pack.erase(key);
  }
  EXPECT_EQ(laid, pack);

  // The app's white blackboard over C: the sun of the prop at its new place, none at the old.
  const std::string db = (dir / "data/prefs.db").string();
  const std::string make =
      "rm -f '" + db + "' && sqlite3 '" + db + "' < '" +
      (kRunFixtures / "study/lesson-data-prefs.sql").string() + "' && sqlite3 '" + db +
      "' \"UPDATE prefs SET value = replace(replace(value, '照着写=True', '照着写=False'), "
      "'消消乐=True', '消消乐=False') WHERE key = '环节配置'\"";
  ASSERT_EQ(std::system(make.c_str()), 0);
  fs::create_directories(dir / "white");
  const auto white = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --content '" + content.string() +
      "' --scene 01首页面 --script '" + (kRunFixtures / "study/bb-white.script").string() +
      "' --screenshot '" + (dir / "white").string() + "'");
  ASSERT_EQ(white.exitCode, 0) << white.output;
  std::string error;
  auto shot = engine::Bitmap::Load(dir / "white" / "w-05-word-animations.png", error);
  ASSERT_TRUE(shot) << error;
  // The board's camera: 50 pixels a unit of the 1104 x 621 shot, its middle the board's origin.
  auto at = [&](double x, double y, int& px, int& py) {
    const double unit = shot->Height() / 12.42;
    px = int(std::lround(shot->Width() / 2.0 + x * unit));
    py = int(std::lround(shot->Height() / 2.0 - y * unit));
  };
  int nx = 0, ny = 0, ox = 0, oy = 0;
  at(prop[0].get<double>(), prop[1].get<double>(), nx, ny);
  at(-5.5, 0.6, ox, oy);
  EXPECT_GT(SunPixels(*shot, nx, ny, 30), 1000);
  EXPECT_EQ(SunPixels(*shot, ox, oy, 20), 0);
}

TEST_F(BlackboardWorkbenchRun, ARedCharacterShowsItsRedWordAndSavesNothing) {
  const auto run = Workbench("地", "bb-di.script", "di");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectInOrder(run.output, {"[Workbench] CreatBeginWordAni", "字动画为空", "[Workbench] GetGameBG",
                             "未保存：00字典/d/地/地.json"});
  EXPECT_TRUE(fs::exists(dir / "di" / "di-00-red-board.png"));
  EXPECT_EQ(ReadJson(content / "00字典/d/地/地.json"),
            ReadJson(fs::path(ZUVO_CONTENT_DIR) / "00字典/d/地/地.json"));
}

}  // namespace blackboard_workbench_run
