// Runs the executable headless and seeded over the particle and animator fixtures (scenes in
// tests/fixtures/extras), twice each: what the runs log and the frames they save must match, and
// both must show what the fixtures are for: a star burst gone by frame 120 beside a fountain that
// keeps playing; a tap on 开心 switching the character from Idle to Kaixin, with another pose.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

struct FixtureRun {
  std::string output;
  fs::path shots;
};

FixtureRun RunFixture(const std::string& scene, const std::string& tag) {
  fs::path dir = fs::temp_directory_path() / ("zuvo-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/extras";
  auto r = zuvotest::RunZuvo("--seed 1 --content " + content.string() + " --data " +
                             (dir / "data").string() + " --scene " + scene +
                             " --frames 240 --script " + (content / (scene + ".script")).string() +
                             " --screenshot " + (dir / "shots").string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Lines naming this run's folders differ between runs by design.
  std::istringstream in(r.output);
  std::string line, kept;
  while (std::getline(in, line))
    if (line.find(dir.string()) == std::string::npos) kept += line + "\n";
  return {kept, dir / "shots"};
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The two runs log the same and save the same pictures.
void ExpectSameRuns(const FixtureRun& a, const FixtureRun& b,
                    const std::vector<std::string>& shots) {
  EXPECT_EQ(a.output, b.output);
  for (const auto& name : shots) {
    SCOPED_TRACE(name);
    std::string pa = Bytes(a.shots / (name + ".png")), pb = Bytes(b.shots / (name + ".png"));
    ASSERT_FALSE(pa.empty());
    EXPECT_TRUE(pa == pb) << "the pictures differ";
  }
}

std::shared_ptr<engine::Bitmap> Load(const fs::path& png) {
  std::string error;
  auto b = engine::Bitmap::Load(png, error);
  EXPECT_TRUE(b) << png << ": " << error;
  return b;
}

// Pixels in columns [x0, x1) that `match` accepts (r, g, b).
int Count(const engine::Bitmap& b, int x0, int x1,
          const std::function<bool(int, int, int)>& match) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = x0; x < x1 && x < b.Width(); ++x) {
      uint32_t p = b.Pixel(x, y);
      n += match((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  return n;
}

bool Star(int r, int g, int b) {
  return r > 200 && g > 170 && b > 90;
}
bool Fountain(int r, int g, int b) {
  return b > 150 && b > r + 40;
}

TEST(ParticleAnimatorRun, TheStarBurstIsGoneByFrame120AndTheFountainPlaysOn) {
  FixtureRun a = RunFixture("ParticleFixture", "particles-a");
  FixtureRun b = RunFixture("ParticleFixture", "particles-b");
  ExpectSameRuns(a, b, {"00-before", "01-burst", "02-falling", "03-gone", "04-end"});
  const std::string& out = a.output;
  EXPECT_NE(out.find("[ParticleDemo] frame 12: FX-星星爆炸 30 live, playing; 泉"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("[ParticleDemo] frame 120: FX-星星爆炸 0 live, stopped; 泉"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("泉 0 live"), std::string::npos) << out;

  // The burst on the right half of the 1104-pixel frame, the fountain on the left.
  auto before = Load(a.shots / "00-before.png"), burst = Load(a.shots / "02-falling.png");
  auto gone = Load(a.shots / "03-gone.png"), end = Load(a.shots / "04-end.png");
  ASSERT_TRUE(before && burst && gone && end);
  EXPECT_EQ(Count(*before, 552, 1104, Star), 0);
  EXPECT_GT(Count(*burst, 552, 1104, Star), 200);
  EXPECT_EQ(Count(*gone, 552, 1104, Star), 0);
  EXPECT_GT(Count(*gone, 0, 552, Fountain), 200);
  EXPECT_GT(Count(*end, 0, 552, Fountain), 200);
  fs::remove_all(a.shots.parent_path());
  fs::remove_all(b.shots.parent_path());
}

TEST(ParticleAnimatorRun, TappingKaixinSwitchesTheCharacterFromIdleWithAnotherPose) {
  FixtureRun a = RunFixture("AnimatorFixture", "animator-a");
  FixtureRun b = RunFixture("AnimatorFixture", "animator-b");
  ExpectSameRuns(a, b, {"00-idle", "01-kaixin", "02-idle-again", "03-cuole", "04-end"});
  const std::string& out = a.output;
  const std::vector<std::string> changes = {"Idle -> Kaixin", "Kaixin -> Idle", "Idle -> Cuole",
                                            "Cuole -> Idle"};
  size_t at = 0;
  for (const auto& c : changes) {
    size_t next = out.find("[Animator] 角色: " + c, at);
    ASSERT_NE(next, std::string::npos) << c << " (in order)\n" << out;
    at = next + 1;
  }
  EXPECT_EQ(out.find("Warning"), std::string::npos) << out;

  // Where the character stands (the left half) the poses differ; Idle comes back.
  auto idle = Load(a.shots / "00-idle.png"), happy = Load(a.shots / "01-kaixin.png");
  auto sad = Load(a.shots / "03-cuole.png");
  ASSERT_TRUE(idle && happy && sad);
  auto differing = [&](const engine::Bitmap& x, const engine::Bitmap& y) {
    int n = 0;
    for (int row = 0; row < x.Height(); ++row)
      for (int col = 0; col < 552; ++col) n += x.Pixel(col, row) != y.Pixel(col, row);
    return n;
  };
  EXPECT_GT(differing(*idle, *happy), 2000);
  EXPECT_GT(differing(*idle, *sad), 2000);
  fs::remove_all(a.shots.parent_path());
  fs::remove_all(b.shots.parent_path());
}

}  // namespace
