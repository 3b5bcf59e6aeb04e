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

// RunFixture launches the program with a fixed seed in a temporary folder of its own and hands
// back the output and the picture folder. Each test calls it twice with different tags, compares
// the two runs, and then checks the first run's log lines and chosen pixels. Load decodes a saved
// picture for VideoFrameIn and ColourAt, which turn pixels into a frame number or a colour. The
// folders are needed until the last pixel check, so each test removes them at its end.
const fs::path kContent = ZUVO_SOURCE_DIR "/tests/fixtures/extras";

// `shots` is a subfolder of the run's folder, so the tests delete `shots.parent_path()` to remove
// the data folder too.
struct FixtureRun {
  fs::path shots;
  std::string output;  // the run's folder replaced by "RUN"
};

// The tag keeps two runs of one scene apart, and the process id keeps test processes running at
// the same time apart.
FixtureRun RunFixture(const std::string& scene, const std::string& tag) {
  FixtureRun r;
  fs::path dir =
      fs::temp_directory_path() / ("zuvo-" + scene + "-" + tag + "-" + std::to_string(getpid()));
  // Leftovers under a reused process id would mix old pictures and stored data into this run.
  // Removing a folder that does not exist is no error.
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  r.shots = dir / "shots";
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --content " + kContent.string() + " --data " + (dir / "data").string() +
      " --scene " + scene + " --frames 240 --script " + (kContent / (scene + ".script")).string() +
      " --screenshot " + r.shots.string());
  // ASSERT_EQ needs a void function, so a failed run is recorded here and the caller still goes on
  // with its output.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The two runs' folders differ by tag, so a logged path would make equal outputs look different.
  r.output = std::regex_replace(run.output, std::regex(dir.string()), "RUN");
  return r;
}

// Keeps, in order, the lines that contain the tag anywhere, without their line ends.
std::vector<std::string> Lines(const std::string& output, const std::string& tag) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find(tag) != std::string::npos) out.push_back(line);
  return out;
}

// A file that cannot be opened gives an empty string, so ExpectSamePictures checks that the other
// file exists first.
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
    // EXPECT_TRUE over `==` keeps the raw picture bytes out of the failure message, where
    // EXPECT_EQ would print them.
    EXPECT_TRUE(Bytes(entry.path()) == Bytes(other)) << entry.path().filename();
    ++count;
  }
  // An empty folder would pass the loop without comparing anything; at least four pictures are
  // required.
  EXPECT_GT(count, 3);
}

// May return null after recording the failure, so callers test the pointer before reading pixels.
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
    // Samples the middle of each block: in a picture 1104 wide, bit 0 is read at x = 0 + 55 and
    // bit 9 at 993 + 55 = 1048.
    uint32_t p = b->Pixel(bit * b->Width() / 10 + b->Width() / 20, b->Height() / 16);
    // A block counts as 1 when its red is above 128, the leftmost being the lowest bit. Frame 60
    // is 4 + 8 + 16 + 32, so blocks 2 to 5 are lit.
    if (((p >> 16) & 0xFF) > 128) n |= 1 << bit;
  }
  return n;
}

TEST(ExtrasRun, VideoFixtureIsPreparedShowsItsFramesAndEndsOnTheComputedFrame) {
  FixtureRun first = RunFixture("VideoFixture", "a");
  FixtureRun second = RunFixture("VideoFixture", "b");
  std::vector<std::string> demo = Lines(first.output, "[VideoDemo]");
  // 3.000 s at 60 fps is 180 frames, numbered 0 to 179. Frame 0 shows on run frame 1, so the end
  // falls on 1 + 180 = 181.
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
  // A fatal check, because the next lines dereference the pointer.
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Pixel(1020, 570) & 0xFFFFFF, 0xD43939u);
  EXPECT_NE(held->Pixel(300, 400) & 0xFFFFFF, 0xE8A040u);
  fs::remove_all(first.shots.parent_path());
  fs::remove_all(second.shots.parent_path());
}

// The colour (0xRRGGBB) at a pixel of a saved frame.
uint32_t ColourAt(const FixtureRun& run, const std::string& shot, int x, int y) {
  auto b = Load(run.shots / (shot + ".png"));
  // The fallback has bits above the low 24 set, so it can never equal a masked colour and a
  // missing picture fails its probe.
  return b ? b->Pixel(x, y) & 0xFFFFFF : 0xDEADBEEF;
}

TEST(ExtrasRun, ExtrasFixtureShowsEachExtraAndTheCarouselAnswersTheScript) {
  FixtureRun first = RunFixture("ExtrasFixture", "a");
  FixtureRun second = RunFixture("ExtrasFixture", "b");
  EXPECT_EQ(first.output, second.output);
  ExpectSamePictures(first, second);
  std::vector<std::string> demo = Lines(first.output, "[ExtrasDemo]");
  // The dissolve starts on frame 30 and takes 60 frames: (50 - 30) / 60 = 0.333, (70 - 30) / 60 =
  // 0.667, and 1.000 on frame 90. Only the second enemy strength falls, from 1 on frame 60 to 0 on
  // frame 120.
  EXPECT_EQ(demo, (std::vector<std::string>{
                      "[ExtrasDemo] frame 1: started",
                      "[ExtrasDemo] frame 20: shine plays",
                      "[ExtrasDemo] frame 30: dissolve plays",
                      "[ExtrasDemo] frame 50: dissolve at 0.333",
                      "[ExtrasDemo] frame 60: character sorting group Default -> 古变今",
                      "[ExtrasDemo] frame 60: enemy strengths 1.000 1.000 1.000",
                      "[ExtrasDemo] frame 70: dissolve at 0.667",
                      "[ExtrasDemo] frame 90: enemy strengths 1.000 0.500 1.000",
                      "[ExtrasDemo] frame 90: dissolve at 1.000",
                      "[ExtrasDemo] frame 91: dissolve done at 1.000",
                      "[ExtrasDemo] frame 102: carousel drag began",
                      "[ExtrasDemo] frame 109: carousel selected card 3",
                      "[ExtrasDemo] frame 113: carousel drag ended",
                      "[ExtrasDemo] frame 120: enemy strengths 1.000 0.000 1.000",
                      "[ExtrasDemo] frame 154: carousel selected card 4",
                  }))
      << first.output;

  // 1104 x 621 frames, 50 pixels a world unit about the middle; the canvas at half scale.
  const uint32_t background = 0x1E2A36, tree = 0x3CA050;
  struct Probe {
    const char* name;
    const char* shot;
    int x, y;
    uint32_t colour;
  };
  // Some pixels are probed in two pictures, so that the change of colour proves the change: (202,
  // 170) shows the tree first and the arm after the sorting group switches, and (427, 430) shows
  // card 3, then card 4.
  const Probe probes[] = {
      {"the tree over the arm while the group is on Default", "ExtrasFixture-01-behind", 202, 170,
       tree},
      {"and over the body", "ExtrasFixture-01-behind", 187, 220, tree},
      {"the arm over the tree on 古变今", "ExtrasFixture-02-infront", 202, 170, 0xF08C28},
      {"the body over it", "ExtrasFixture-02-infront", 187, 220, 0xD43939},
      {"the bar shows outside the door's mask", "ExtrasFixture-02-infront", 322, 215, 0xC060C0},
      {"and not inside it", "ExtrasFixture-02-infront", 447, 215, 0x2E4A5E},
      {"the faded enemy part is gone, its copies' others stay", "ExtrasFixture-06-next", 952, 185,
       background},
      {"the first part keeps its own copy", "ExtrasFixture-06-next", 897, 185, 0xE0E0E0},
      {"the card has dissolved", "ExtrasFixture-03-faded", 912, 500, background},
      {"card 3 in the middle after the snap", "ExtrasFixture-05-snapped", 427, 430, 0x8CD85A},
      {"card 4 after the arrow", "ExtrasFixture-06-next", 427, 430, 0x5AD8B4},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(ColourAt(first, p.shot, p.x, p.y), p.colour);
  }
  fs::remove_all(first.shots.parent_path());
  fs::remove_all(second.shots.parent_path());
}

}  // namespace
