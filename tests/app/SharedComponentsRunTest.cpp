// Runs the executable headless over the shared-components fixtures (tests/fixtures/shared) and
// reads what they log and save: a piece snapped onto its slot, a wheel turned once round, the
// narration's lines on time and coloured, the recorder with a voice, without a device and without
// the permission, a card flipping, a toast, and three galleries that repeat exactly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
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

// Each test plays one or more fixture scenes through the real executable and judges them from
// outside, by the log and by the saved pictures. RunFixture does the running and hands back the
// output and the picture folder; small helpers then filter log lines or count pixels inside a
// colour window. Pixel counts are compared with generous limits where something should be visible
// and with exact zero where it should be gone. The runs share no state but the temporary
// directory, where the tag keeps them apart.
const fs::path kContent = ZUVO_SOURCE_DIR "/tests/fixtures/shared";

// The pictures are only named by folder here and are read later, so that folder has to outlast the
// call that made it.
struct FixtureRun {
  fs::path shots;
  std::string output;
};

// The scene name also picks the script: 拖拽 is played with 拖拽.script from the same folder. The tag
// has to differ between runs whose pictures are needed together, because the folder is emptied
// first and a second run with the same tag would delete the first one's shots.
FixtureRun RunFixture(const std::string& scene, const std::string& tag,
                      const std::string& extra = {}) {
  FixtureRun r;
  fs::path dir =
      fs::temp_directory_path() / ("zuvo-shared-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  r.shots = dir / "shots";
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --content " + kContent.string() + " --data " + (dir / "data").string() +
      " --scene " + scene + " --script " + (kContent / (scene + ".script")).string() +
      " --screenshot " + r.shots.string() + " " + extra);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  r.output = run.output;
  return r;
}

// Keeps the lines that contain the tag and cuts off whatever stands before it, so a prefix in the
// log does not disturb comparisons of whole lines.
std::vector<std::string> Lines(const std::string& output, const std::string& tag) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find(tag) != std::string::npos) out.push_back(line.substr(line.find(tag)));
  return out;
}

bool Has(const std::string& output, const std::string& part) {
  return output.find(part) != std::string::npos;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares the files byte by byte, walking over the first run's pictures. The minimum of two at
// the end keeps an empty folder from passing as a perfect match.
void ExpectSamePictures(const FixtureRun& a, const FixtureRun& b) {
  int count = 0;
  for (auto& entry : fs::directory_iterator(a.shots)) {
    fs::path other = b.shots / entry.path().filename();
    ASSERT_TRUE(fs::exists(other)) << other;
    // Written as a plain truth test so that a mismatch does not print two whole PNG files into the
    // log.
    EXPECT_TRUE(Bytes(entry.path()) == Bytes(other)) << entry.path().filename();
    ++count;
  }
  EXPECT_GE(count, 2);
}

std::shared_ptr<engine::Bitmap> Load(const fs::path& png) {
  std::string error;
  auto b = engine::Bitmap::Load(png, error);
  EXPECT_TRUE(b) << png << ": " << error;
  return b;
}

// Pixels in rows y0..y1 that `match` accepts (r, g, b).
template <class F>
int Count(const engine::Bitmap& b, int y0, int y1, F match) {
  int n = 0;
  // The row range excludes y1 and is cut off at the picture's height, so a band reaching past the
  // bottom is allowed.
  for (int y = y0; y < y1 && y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      uint32_t p = b.Pixel(x, y);
      n += match((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  return n;
}
// The narration's colour FF4639.
bool Lit(uint32_t r, uint32_t g, uint32_t b) {
  // FF4639 is 255, 70, 57 and lies well inside these limits; the room around it takes in pixels
  // blended at the edges of the glyphs.
  return r > 220 && g < 110 && b < 100;
}

// The whole list is compared, not just searched, so one more line, such as a second piece being
// picked up on the way, fails the test.
TEST(SharedComponentsRun, ADraggedPieceSnapsAndSlidingOverAnExclusiveOneKeepsThePick) {
  FixtureRun run = RunFixture("拖拽", "drag", "--frames 120");
  EXPECT_EQ(Lines(run.output, "[DragPieceDemo]"),
            (std::vector<std::string>{"[DragPieceDemo] 拿起 甲", "[DragPieceDemo] 吸附 甲 → 槽"}))
      << run.output;
}

TEST(SharedComponentsRun, OneTurnRoundTheWheelStepsThenItDrainsTurnsHomeAndLeaves) {
  FixtureRun run = RunFixture("船舵", "wheel", "--frames 300");
  std::vector<std::string> demo = Lines(run.output, "[SharedComponentsDemo]");
  // Fifteen steps and the closing line. It is an ASSERT because the checks below read indices up
  // to 15.
  ASSERT_EQ(demo.size(), 16u) << run.output;
  EXPECT_EQ(demo[0], "[SharedComponentsDemo] 顺时针第1步");
  EXPECT_EQ(demo[14], "[SharedComponentsDemo] 顺时针第15步");
  EXPECT_EQ(demo[15], "[SharedComponentsDemo] 船舵结束");
  EXPECT_TRUE(Has(run.output, "开始自转"));
  // The ring drains under the wheel, and the wheel has left the screen at the end.
  auto draining = Load(run.shots / "船舵-01-draining.png");
  auto gone = Load(run.shots / "船舵-02-gone.png");
  ASSERT_TRUE(draining && gone);
  // The two colour windows cannot overlap, as the ring needs red above 240 and the wheel red below
  // 160, so no pixel is counted for both.
  auto ring = [](uint32_t r, uint32_t g, uint32_t b) {
    return r > 240 && g > 100 && g < 125 && b < 80;
  };
  auto wheel = [](uint32_t r, uint32_t g, uint32_t b) {
    return r > 120 && r < 160 && g > 95 && g < 125 && b < 115;
  };
  EXPECT_GT(Count(*draining, 480, 600, ring), 100);
  EXPECT_GT(Count(*draining, 0, 480, wheel), 1000);
  EXPECT_EQ(Count(*gone, 0, 480, wheel), 0);
}

TEST(SharedComponentsRun, NarrationLinesSwitchOnTimeAndColourTheirCharacters) {
  // The lines start at 0, 2.86, 5.51 and 7.92 s of the clip (静夜思.txt).
  const double starts[] = {0, 2.86, 5.51, 7.92};
  for (const char* scene : {"歌词", "歌词-单行"}) {
    SCOPED_TRACE(scene);
    FixtureRun run = RunFixture(
        scene, std::string("lyrics-") + (std::string_view(scene) == "歌词" ? "block" : "row"),
        "--frames 660");
    // The tag includes 第, which narrows the log to the line switches and leaves out the
    // component's other messages.
    std::vector<std::string> lines = Lines(run.output, "[AudioFollowLyrics] 第");
    ASSERT_EQ(lines.size(), 4u) << run.output;
    for (size_t i = 0; i < 4; ++i) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(lines[i], m, std::regex(" ([0-9.]+)s "))) << lines[i];
      // The tolerance is one frame of 1/60 s plus 6 ms, about 0.0227 s. For the second line this
      // accepts times from about 2.837 to 2.883.
      EXPECT_NEAR(std::stod(m[1]), starts[i], 1.0 / 60 + 0.006) << lines[i];
    }
    EXPECT_TRUE(Has(run.output, "[SharedComponentsDemo] 朗读完成"));
  }
  // A separate run with its own tag, used for its pictures alone.
  FixtureRun block = RunFixture("歌词", "lyrics-shots", "--frames 660");
  auto first = Load(block.shots / "歌词-01-first.png");
  auto second = Load(block.shots / "歌词-02-second.png");
  ASSERT_TRUE(first && second);
  // Line 1 (rows 125..165) is being coloured at 1 s; line 2 (225..265) only after its start.
  EXPECT_GT(Count(*first, 125, 165, Lit), 50);
  // Exactly zero, because a single pixel in that colour would mean the second line had started too
  // early.
  EXPECT_EQ(Count(*first, 225, 265, Lit), 0);
  EXPECT_GT(Count(*second, 225, 265, Lit), 50);

  // The broken timing has to be reported and still must not stop the narration from reaching its
  // end.
  FixtureRun bad = RunFixture("歌词-坏", "lyrics-bad", "--frames 660");
  EXPECT_TRUE(Has(bad.output, "[LyricTiming] line 2 has no readable timing")) << bad.output;
  EXPECT_TRUE(Has(bad.output, "[SharedComponentsDemo] 朗读完成")) << "the malformed copy finishes";
}

TEST(SharedComponentsRun, TheRecorderAsksThenRecordsAndPlaysBack) {
  FixtureRun run =
      RunFixture("录音", "rec", "--frames 500 --mic " + (kContent / "跟读.wav").string());
  std::vector<std::string> rec = Lines(run.output, "[EnhancedVoiceRecorder]");
  std::vector<std::string> want = {"首次请求Android麦克风权限",
                                   "开始录音 - 名称: 明",
                                   "录音已开始",
                                   "录音已停止",
                                   "平均音量: ",
                                   "很好！",
                                   "重播录音",
                                   "播放结束"};
  // Moves on to the next expected text only when the current one has been found, so other lines
  // may lie in between but the order must hold. The index reaches the size of the list only if
  // every text came in turn. The average volume is matched by its label, which leaves the measured
  // value open.
  size_t at = 0;
  for (const std::string& line : rec)
    if (at < want.size() && line.find(want[at]) != std::string::npos) ++at;
  EXPECT_EQ(at, want.size()) << run.output;
  // The voice marker stands above its resting place (the sprite's centre at row 310).
  auto shot = Load(run.shots / "录音-01-raised.png");
  ASSERT_TRUE(shot);
  // Finds the marker's average row from its green pixels. Rows are counted from the top, so a
  // smaller average means a higher marker: below 290 puts it more than 20 rows above its rest at
  // 310. Asking for over 100 pixels first also rules out a division by zero.
  long sum = 0, n = 0;
  for (int y = 0; y < 450; ++y)  // above the buttons
    for (int x = 500; x < 600; ++x) {
      uint32_t p = shot->Pixel(x, y);
      if (((p >> 16) & 0xFF) < 120 && ((p >> 8) & 0xFF) > 170 && (p & 0xFF) < 120) sum += y, ++n;
    }
  ASSERT_GT(n, 100);
  EXPECT_LT(sum / n, 290);

  FixtureRun none = RunFixture("录音", "rec-none", "--frames 500 --mic none");
  EXPECT_TRUE(Has(none.output, "录音启动失败")) << none.output;
  EXPECT_TRUE(Has(none.output, "[SharedComponentsDemo] 提示：话筒没有打开"));
  FixtureRun denied = RunFixture("录音", "rec-denied", "--frames 500 --mic-permission denied");
  EXPECT_TRUE(Has(denied.output, "请在应用设置中开启麦克风权限")) << denied.output;
  EXPECT_TRUE(Has(denied.output, "已打开应用设置页"));
  // With the permission refused, the absence of this line shows that no recording was started
  // behind the message.
  EXPECT_FALSE(Has(denied.output, "录音已开始"));
}

TEST(SharedComponentsRun, ACardFlipsThroughEdgeOnAndAToastComesAndGoes) {
  FixtureRun card = RunFixture("翻牌", "card", "--frames 90");
  auto green = [](uint32_t r, uint32_t g, uint32_t b) {
    return r > 90 && r < 115 && g > 175 && g < 195 && b < 120;
  };
  auto orange = [](uint32_t r, uint32_t g, uint32_t b) {
    return r > 240 && g > 100 && g < 125 && b < 80;
  };
  auto front = Load(card.shots / "翻牌-00-front.png");
  auto edge = Load(card.shots / "翻牌-01-edge.png");
  auto back = Load(card.shots / "翻牌-02-back.png");
  ASSERT_TRUE(front && edge && back);
  EXPECT_GT(Count(*front, 0, 621, green), 10000);
  // Both sides are added together, since a card seen edge-on should show next to nothing of
  // either; face-on, one side alone gives more than 10000 pixels.
  EXPECT_LT(Count(*edge, 0, 621, green) + Count(*edge, 0, 621, orange), 2000) << "edge-on at 0.2 s";
  EXPECT_GT(Count(*back, 0, 621, orange), 10000) << "the back at 0.4 s";
  EXPECT_TRUE(Has(card.output, "[SharedComponentsDemo] 卡片背面"));

  FixtureRun toast = RunFixture("提示", "toast", "--frames 250");
  auto shown = Load(toast.shots / "提示-01-shown.png");
  auto gone = Load(toast.shots / "提示-02-gone.png");
  ASSERT_TRUE(shown && gone);
  auto dark = [](uint32_t r, uint32_t g, uint32_t b) { return r < 90 && g < 90 && b < 90; };
  EXPECT_GT(Count(*shown, 400, 621, dark), 1000) << "shown at 1 s";
  // Counted over the full picture, unlike the check before it, so the fixture scene itself must
  // stay free of dark pixels.
  EXPECT_EQ(Count(*gone, 0, 621, dark), 0) << "gone at 4 s";
}

TEST(SharedComponentsRun, TheGalleriesRepeatExactly) {
  for (const char* scene : {"文字", "动效", "特效"}) {
    SCOPED_TRACE(scene);
    // Turns the Chinese scene name into at most five digits for the folder name. The value only
    // needs to be the same within this loop pass, not from one build to another.
    std::string tag = std::to_string(std::hash<std::string>{}(scene) % 100000);
    // The endings -a and -b give the two runs separate folders, so the first run's pictures are
    // still there when they are compared.
    FixtureRun a = RunFixture(scene, "gallery-" + tag + "-a", "--frames 180");
    FixtureRun b = RunFixture(scene, "gallery-" + tag + "-b", "--frames 180");
    ExpectSamePictures(a, b);
    EXPECT_FALSE(Has(a.output, "Error:")) << a.output;
  }
}

}  // namespace
