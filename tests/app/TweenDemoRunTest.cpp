// Runs the executable headless over the authored tween demo scene and looks at its frames: the
// yellow square turns blue on its way down, so yellow shrinks by the middle and is gone at the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

int YellowPixels(const fs::path& png) {
  std::string error;
  auto b = engine::Bitmap::Load(png, error);
  EXPECT_TRUE(b) << png << ": " << error;
  if (!b) return -1;
  int n = 0;
  for (int y = 0; y < b->Height(); ++y)
    for (int x = 0; x < b->Width(); ++x) {
      uint32_t p = b->Pixel(x, y);
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
      n += r > 200 && g > 170 && bl < 120;
    }
  return n;
}

TEST(TweenDemoRunTest, TheDemoSceneShowsItsTweensAtTheirMidAndEndPointsWithoutWarnings) {
  fs::path dir = fs::temp_directory_path() / ("zuvo-tweens-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  auto r = zuvotest::RunZuvo("--seed 1 --data " + (dir / "data").string() +
                             " --scene 测试场景-补间 --frames 160 --script " ZUVO_SOURCE_DIR
                             "/tests/fixtures/tween-demo.script --screenshot " +
                             (dir / "shots").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("[TweenDemo] 补间演示 made"), std::string::npos) << r.output;
  std::istringstream in(r.output);
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.find("Warning"), std::string::npos) << line;
    EXPECT_EQ(line.find("Error"), std::string::npos) << line;
  }
  int start = YellowPixels(dir / "shots" / "tween-00-start.png");
  int mid = YellowPixels(dir / "shots" / "tween-01-mid.png");
  int end = YellowPixels(dir / "shots" / "tween-02-end.png");
  EXPECT_GT(start, 1000);
  EXPECT_LT(mid, start);
  EXPECT_EQ(end, 0);
  fs::remove_all(dir / "data");
}

}  // namespace
