// Runs the executable headless over the video and rendering-extras fixtures, twice each with the
// same seed, and reads what they log and save: the same lines and the same pictures both times,
// and what each scene is there to show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kContent = ZUVO_SOURCE_DIR "/tests/fixtures/extras";

struct FixtureRun {
  fs::path shots;
  std::string output;  // the run's folder replaced by "RUN"
};

FixtureRun RunFixture(const std::string& scene, const std::string& tag) {
  FixtureRun r;
  fs::path dir =
      fs::temp_directory_path() / ("zuvo-" + scene + "-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  r.shots = dir / "shots";
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --content " + kContent.string() + " --data " + (dir / "data").string() +
      " --scene " + scene + " --frames 240 --script " + (kContent / (scene + ".script")).string() +
      " --screenshot " + r.shots.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  r.output = std::regex_replace(run.output, std::regex(dir.string()), "RUN");
  return r;
}

std::vector<std::string> Lines(const std::string& output, const std::string& tag) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find(tag) != std::string::npos) out.push_back(line);
  return out;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both runs saved the same files with the same bytes.
void ExpectSamePictures(const FixtureRun& a, const FixtureRun& b) {
  int count = 0;
  for (auto& entry : fs::directory_iterator(a.shots)) {
    fs::path other = b.shots / entry.path().filename();
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(Bytes(entry.path()) == Bytes(other)) << entry.path().filename();
    ++count;
  }
  EXPECT_GT(count, 3);
}

std::shared_ptr<engine::Bitmap> Load(const fs::path& png) {
  std::string error;
  auto b = engine::Bitmap::Load(png, error);
  EXPECT_TRUE(b) << png << ": " << error;
  return b;
}

// The clip's frame number, read off the ten blocks along the top of the covered screen.
int VideoFrameIn(const fs::path& png) {
  auto b = Load(png);
  if (!b) return -1;
  int n = 0;
  for (int bit = 0; bit < 10; ++bit) {
    uint32_t p = b->Pixel(bit * b->Width() / 10 + b->Width() / 20, b->Height() / 16);
    if (((p >> 16) & 0xFF) > 128) n |= 1 << bit;
  }
  return n;
}

TEST(ExtrasRun, VideoFixtureIsPreparedShowsItsFramesAndEndsOnTheComputedFrame) {
  FixtureRun first = RunFixture("VideoFixture", "a");
  FixtureRun second = RunFixture("VideoFixture", "b");
  std::vector<std::string> demo = Lines(first.output, "[VideoDemo]");
  EXPECT_EQ(demo, (std::vector<std::string>{
                      "[VideoDemo] frame 1: preparing",
                      "[VideoDemo] frame 1: prepared (1280x720, 60 fps, 3.000 s)",
                      "[VideoDemo] frame 1: first frame 0 shown",
                      "[VideoDemo] frame 181: end (frame 179 held, time 3.000 s)",
                  }))
      << first.output;
  EXPECT_EQ(first.output, second.output);
  ExpectSamePictures(first, second);

  struct Shot {
    const char* name;
    int frame;
  };
  const Shot shots[] = {{"VideoFixture-01-first", 0},
                        {"VideoFixture-02-frame60", 60},
                        {"VideoFixture-03-frame120", 120},
                        {"VideoFixture-04-last", 179},
                        {"VideoFixture-05-held", 179}};
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(VideoFrameIn(first.shots / (std::string(s.name) + ".png")), s.frame);
  }
  // The cover went with the first frame; the corner badge of the canvas stays above the video.
  auto held = Load(first.shots / "VideoFixture-05-held.png");
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Pixel(1020, 570) & 0xFFFFFF, 0xD43939u);
  EXPECT_NE(held->Pixel(300, 400) & 0xFFFFFF, 0xE8A040u);
  fs::remove_all(first.shots.parent_path());
  fs::remove_all(second.shots.parent_path());
}

}  // namespace
