// Runs the executable headless and seeded over the radical and reading demo (测试场景-儿歌) and the
// opening story (测试场景-开场白) with the scripts of tests/fixtures/c4, and reads their logs and
// pictures: 你's radical, group, picture, narration and playlist, the rhyme of 天地人 read through
// on the read-along page (the title's character grown at 1 s, the second line's at 3 s); the story
// typed, 天 at the centre, the finish; the skipped story finishing 0.18 s after its mask closed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

struct SceneRun {
  std::string output;
  fs::path shots;
};

// The tag keeps the folders of the three tests apart within one process. Deleting the folder first
// means that the run finds no data stored by an earlier one.
SceneRun RunScene(const std::string& scene, const std::string& script, const std::string& tag) {
  fs::path dir = fs::temp_directory_path() / ("zuvo-c4-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  auto r = zuvotest::RunZuvo("--seed 1 --data " + (dir / "data").string() + " --scene " + scene +
                             " --script " + ZUVO_SOURCE_DIR "/tests/fixtures/c4/" + script +
                             " --screenshot " + (dir / "shots").string());
  // Recorded without stopping, as the function returns a value; the caller still goes on to check
  // the log.
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return {r.output, dir / "shots"};
}

// Returns null after recording the failure, so callers must assert the pointer before they
// dereference it.
std::shared_ptr<engine::Bitmap> Load(const fs::path& png) {
  std::string error;
  auto b = engine::Bitmap::Load(png, error);
  EXPECT_TRUE(b) << png << ": " << error;
  return b;
}

// Counts the pixels that match inside a rectangle given as fractions of the picture, the whole
// picture by default. Start edges are included and end edges are not: 0.25 to 0.75 of a width of
// 800 covers columns 200 to 599. The result is an absolute number, so the limits in the tests hold
// only for the size at which the pictures are written.
int Count(const engine::Bitmap& b, const std::function<bool(int, int, int)>& match, float x0 = 0,
          float y0 = 0, float x1 = 1, float y1 = 1) {
  int n = 0;
  for (int y = int(y0 * b.Height()); y < int(y1 * b.Height()); ++y)
    for (int x = int(x0 * b.Width()); x < int(x1 * b.Width()); ++x) {
      // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF204060 gives 32, 64 and 96.
      // The top byte is ignored.
      uint32_t p = b.Pixel(x, y);
      n += match((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  return n;
}

// Gives the time of the first matching log line, or -1 if there is none, which the callers' lower
// limits turn into a failure. The text becomes part of a regular expression, so characters such as
// brackets or dots in it would not be taken literally.
double SecondsOf(const std::string& out, const std::string& what) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("\\[StoryDemo\\] " + what + " at ([0-9.]+) s")))
    return -1;
  return std::stod(m[1]);
}

TEST(ReadingStoryRun, RadicalsAndTheLessonsRhyme) {
  SceneRun run = RunScene("测试场景-儿歌", "reading.script", "reading");
  const std::string& out = run.output;
  // Each line is looked for in the whole log, so this checks presence and not order.
  for (const char* line :
       {"[ReadingDemo] 你's radical: 单人旁",
        "[ReadingDemo] 你's group: 单人旁、双人旁、人字头、行字旁",
        "[ReadingDemo] 你's sprite: 图集/偏旁部首#1-1",
        "[ReadingDemo] 你's narration (单人旁+尔): "
        "你：你们，你好/左边的单人旁，表示跟人有关；右边的部分，表示读音。",
        "[ReadingDemo] 你's playlist: 前缀：左边@单人旁@后缀：右边",
        "[ReadingDemo] 你's clips: 4 of 4", "[ReadingDemo] badge: picture 单人旁",
        "本次要匹配的字是", "[PlaygroundLevelledReadingMono] 天地人 点击: 页码 001",
        "[ReadingDemo] lesson 天地人 ends with the rhyme 天地人, page 001",
        "[ReadingDemo] read-along page: 分级阅读 天地人, 5 lines",
        "[ReadingDemo] 1 s into the reading: line 0", "[ReadingDemo] 3 s into the reading: line 1"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  EXPECT_EQ(out.find("字典和磁盘都没有"), std::string::npos) << "every asset there\n" << out;

  auto badge = Load(run.shots / "00-badge.png");
  auto early = Load(run.shots / "01-reading-1s.png");
  auto late = Load(run.shots / "02-reading-3s.png");
  ASSERT_TRUE(badge && early && late);
  // The badge: the radical's cream picture on its green plate, top left.
  auto cream = [](int r, int g, int b) { return r > 220 && g > 200 && b > 160 && b < 230; };
  auto green = [](int r, int g, int b) { return r < 70 && g > 80 && g < 110 && b < 90; };
  EXPECT_GT(Count(*badge, green, 0, 0, 0.15f, 0.3f), 2000);
  EXPECT_GT(Count(*badge, cream, 0.02f, 0.03f, 0.13f, 0.2f), 150);
  // The characters on the page; the one being read grows: in the title at 1 s, in the second
  // line at 3 s.
  auto dark = [](int r, int g, int b) { return r < 80 && g < 80 && b < 80; };
  // About 1,060 dark pixels at this size with the read-along page's characters; none without.
  EXPECT_GT(Count(*late, dark, 0.3f, 0.25f, 0.7f, 0.8f), 900) << "the rhyme's characters";
  // Both sides measure the same band of the page in two pictures, so growth shows as more dark
  // pixels without a fixed count. The title's band must be darker at 1 s, the second line's band
  // at 3 s.
  EXPECT_GT(Count(*early, dark, 0.3f, 0.29f, 0.7f, 0.37f),
            Count(*late, dark, 0.3f, 0.29f, 0.7f, 0.37f));
  EXPECT_GT(Count(*late, dark, 0.3f, 0.39f, 0.7f, 0.47f),
            Count(*early, dark, 0.3f, 0.39f, 0.7f, 0.47f));
  // Uses the region and colour that gave over 2000 pixels with the badge on screen, so zero means
  // that no part of the plate is left.
  EXPECT_EQ(Count(*late, green, 0, 0, 0.15f, 0.3f), 0) << "the radical's badge has gone";
}

TEST(ReadingStoryRun, TheOpeningStory) {
  SceneRun run = RunScene("测试场景-开场白", "story.script", "story");
  const std::string& out = run.output;
  EXPECT_NE(out.find("[StoryDemo] story starts with 天 current"), std::string::npos) << out;
  // A line never logged as typed gives -1 and fails here too.
  for (const char* line : {"第1行", "第2行", "第3行", "第4行"})
    EXPECT_GE(SecondsOf(out, std::string("line ") + line + " typed"), 1.0) << line << "\n" << out;
  EXPECT_LT(SecondsOf(out, "line 第1行 typed"), SecondsOf(out, "line 第2行 typed"));
  double centred = SecondsOf(out, "天 at the centre, size 300");
  double closed = SecondsOf(out, "mask closed");
  double finish = SecondsOf(out, "finish");
  ASSERT_GT(centred, 9.0) << "after the typing\n" << out;
  EXPECT_GT(SecondsOf(out, "mask open"), centred);
  // If both lines were missing the difference would be 0, which is outside 0.13 to 0.23 and still
  // fails.
  EXPECT_NEAR(finish - closed, 0.18, 0.05);

  auto typing = Load(run.shots / "00-typing.png");
  auto closeUp = Load(run.shots / "01-close-up.png");
  ASSERT_TRUE(typing && closeUp);
  auto light = [](int r, int g, int b) { return r > 220 && g > 210 && b > 195; };
  EXPECT_GT(Count(*typing, light, 0.55f, 0.15f, 0.9f, 0.85f), 500) << "typed columns on the right";
  EXPECT_LT(Count(*typing, light, 0.1f, 0.35f, 0.45f, 0.75f), 200) << "nothing yet in the middle";
  // Gold needs blue below 110 and light needs it above 195, so the frame and the character inside
  // it can never be counted for each other.
  auto gold = [](int r, int g, int b) { return r > 220 && g > 170 && g < 215 && b < 110; };
  EXPECT_GT(Count(*closeUp, gold, 0.3f, 0.3f, 0.7f, 0.7f), 1500) << "the close-up's frame";
  EXPECT_GT(Count(*closeUp, light, 0.4f, 0.35f, 0.6f, 0.65f), 800) << "天 inside it";
}

TEST(ReadingStoryRun, TheSkippedStory) {
  SceneRun run = RunScene("测试场景-开场白", "story-skip.script", "skip");
  const std::string& out = run.output;
  double centred = SecondsOf(out, "天 at the centre, size 300");
  double open = SecondsOf(out, "mask open");
  double closed = SecondsOf(out, "mask closed");
  double finish = SecondsOf(out, "finish");
  // Also stops the test when the line is missing, since the intervals below are measured from this
  // time.
  ASSERT_GT(centred, 2.0) << out;
  EXPECT_LT(centred, 2.3) << "at once after the tap at 2 s";
  // Each wait is measured from the step before it, so a late start does not add up: centred at 2.1
  // s puts the mask open near 3.1, closed near 3.8 and the finish near 3.98.
  EXPECT_NEAR(open - centred, 1.0, 0.1) << "the mask opens over 1 s";
  EXPECT_NEAR(closed - open, 0.7, 0.1) << "and closes over the next 0.7 s";
  EXPECT_NEAR(finish - closed, 0.18, 0.05);
  EXPECT_EQ(out.find("line 第2行 typed"), std::string::npos) << "typing stopped";
  double shine = SecondsOf(out, "shine on the close-up");
  // The mask counts as open at the end of its 1 s opening, so the touch must fall in the second
  // before that. A missing shine gives -1 and fails here.
  EXPECT_GT(shine, open - 1.0) << "the touch while the mask is open shines";
  EXPECT_LT(shine, open);
  size_t first = out.find("shine on the close-up");
  // Searching from one character past the first match finds only a second shine.
  EXPECT_EQ(out.find("shine on the close-up", first + 1), std::string::npos)
      << "the touch while it closes does not";
  auto closeUp = Load(run.shots / "00-close-up.png");
  ASSERT_TRUE(closeUp);
  auto light = [](int r, int g, int b) { return r > 220 && g > 210 && b > 195; };
  // The right side held over 500 such pixels while the story was being typed; the next check shows
  // that the character in the centre stays.
  EXPECT_LT(Count(*closeUp, light, 0.6f, 0.15f, 0.9f, 0.85f), 100) << "the lines are gone";
  EXPECT_GT(Count(*closeUp, light, 0.4f, 0.35f, 0.6f, 0.65f), 800);
}

}  // namespace
