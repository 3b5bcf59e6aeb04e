// Runs the executable headless over the button fixture with a script that taps the button twice
// inside one press animation, and reads what it logs and what it saved: one click at the release,
// the press animation in the frames that follow, and the action once, after the animation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

// Frames of the demo's lines "[ButtonPressDemo] frame N: <what>".
std::vector<int> FramesOf(const std::string& output, const std::string& what) {
  std::regex line(R"(\[ButtonPressDemo\] frame (\d+): )" + what);
  std::vector<int> frames;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
       it != std::sregex_iterator(); ++it)
    frames.push_back(std::stoi((*it)[1]));
  return frames;
}

std::vector<std::pair<int, float>> Scales(const std::string& output) {
  std::regex line(R"(\[ButtonPressDemo\] frame (\d+): button scale ([0-9.]+))");
  std::vector<std::pair<int, float>> out;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
       it != std::sregex_iterator(); ++it)
    out.emplace_back(std::stoi((*it)[1]), std::stof((*it)[2]));
  return out;
}

// How wide the button (its orange, #FFB020) is on row y of a screenshot, in pixels.
int ButtonWidth(const fs::path& png, int y) {
  std::string error;
  auto bitmap = engine::Bitmap::Load(png, error);
  if (!bitmap) {
    ADD_FAILURE() << png << ": " << error;
    return -1;
  }
  int first = -1, last = -1;
  for (int x = 0; x < bitmap->Width(); ++x) {
    uint32_t p = bitmap->Pixel(x, y);
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (std::abs(r - 0xFF) < 12 && std::abs(g - 0xB0) < 12 && std::abs(b - 0x20) < 12) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

TEST(ButtonPressRun, ADoubleTapClicksOnceAnimatesAndActsOnce) {
  fs::path dir = fs::temp_directory_path() / ("zuvo-button-press-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/buttons";
  zuvotest::ZuvoRun run =
      zuvotest::RunZuvo("--content " + content.string() + " --data " + (dir / "data").string() +
                        " --scene 按钮演示 --script " + (content / "press.script").string() +
                        " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  ASSERT_EQ(FramesOf(out, "button wired").size(), 1u) << out;

  // The click plays once, at the first release (frame 11); the second tap is part of the press.
  std::vector<int> clicks = FramesOf(out, "click sound on the sound channel");
  ASSERT_EQ(clicks, (std::vector<int>{11})) << out;
  // The action runs once, when the 0.08 s animation has ended (five frames of 1/60 s).
  std::vector<int> actions = FramesOf(out, R"(action ran \((\d+)\))");
  ASSERT_EQ(actions.size(), 1u) << out;
  EXPECT_EQ(actions[0], clicks[0] + 4) << out;
  EXPECT_NE(out.find("action ran (1)"), std::string::npos);

  // In between the button shrinks to 0.8 and grows back.
  auto scales = Scales(out);
  ASSERT_GE(scales.size(), 3u) << out;
  float smallest = 1;
  for (auto& [frame, scale] : scales) {
    EXPECT_GE(frame, clicks[0]);
    EXPECT_LT(frame, actions[0]);
    smallest = std::min(smallest, scale);
  }
  EXPECT_NEAR(smallest, 0.8f, 0.01f);

  // The screenshots show it: 300 pixels wide at rest (600 units on a half-size screen), 240 at
  // the bottom of the animation, at rest again after it.
  const char* shots[] = {"00-idle",   "01-released", "02-pressed", "03-pressed",
                         "04-rising", "05-rising",   "06-back",    "07-after"};
  for (const char* name : shots)
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  const int row = 265;  // above the label, inside the button at either size
  EXPECT_NEAR(ButtonWidth(dir / "shots" / "00-idle.png", row), 300, 2);
  EXPECT_NEAR(ButtonWidth(dir / "shots" / "02-pressed.png", row), 240, 3);
  EXPECT_LT(ButtonWidth(dir / "shots" / "04-rising.png", row), 300);
  EXPECT_NEAR(ButtonWidth(dir / "shots" / "07-after.png", row), 300, 2);
  fs::remove_all(dir);
}

}  // namespace
