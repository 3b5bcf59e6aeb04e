// The pinyin keyboard and the word game of 天 through the real executable
// (tests/fixtures/study/pinyin-words.script over a data folder from pinyin-words-prefs.sql: of
// the plan's links only 拼音 and 组词 on). Runs twice over fresh folders: the steps are logged in
// order, no link is a placeholder, and both runs log and draw the same.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kWordsFixtures = ZUVO_SOURCE_DIR "/tests/fixtures/study";

// Each Start plays the script in a folder of its own, and a test compares two such runs through
// Steady for the log and Bytes for the pictures. The folders outlive a failed test, because
// TearDown deletes them only when no check failed.
class PinyinWordsRun : public ::testing::Test {
 protected:
  // The folder travels with the result because Steady must know which path to blank out and the
  // pictures are read from its shots folder.
  struct Run {
    zuvotest::ZuvoRun result;
    fs::path dir;
  };
  void TearDown() override {
    if (!HasFailure())
      for (const fs::path& d : dirs) fs::remove_all(d);
  }
  // The folder name ends in the number of folders made so far, read before the new one is added:
  // the first call in a test gets "-0", the second "-1", so two runs of one process never share
  // data.
  Run Start() {
    fs::path dir = fs::temp_directory_path() / ("zuvo-pinyin-words-" + std::to_string(getpid()) +
                                                "-" + std::to_string(dirs.size()));
    // Recorded before the checks and the run, so TearDown also knows a folder whose setup went
    // wrong.
    dirs.push_back(dir);
    // A failed test leaves its folder behind, and a later process may get the same process id.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shots");
    const std::string make = "sqlite3 " + (dir / "data/prefs.db").string() + " < " +
                             (kWordsFixtures / "pinyin-words-prefs.sql").string() + " > /dev/null";
    // A failed sqlite3 is recorded but does not stop the run: ASSERT needs a function returning
    // void, and Start returns a Run. The exit code is left to the caller for the same reason.
    EXPECT_EQ(std::system(make.c_str()), 0);
    return {zuvotest::RunZuvo(
                "--seed 1 --data '" + (dir / "data").string() + "' --scene 01首页面 --script '" +
                (kWordsFixtures / "pinyin-words.script").string() + "' --screenshot '" +
                (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'"),
            dir};
  }
  // The log without what differs between two runs: clock stamps, load times, folders, frame
  // statistics.
  static std::string Steady(const std::string& out, const fs::path& dir) {
    // "[12:34:56] Flow" becomes "Flow".
    std::string s = std::regex_replace(out, std::regex(R"(\[\d\d:\d\d:\d\d\] )"), "");
    s = std::regex_replace(s, std::regex(R"(用时 [0-9.]+ 秒)"), "");
    // The match stops before the newline, so the emptied line still counts: both runs must log the
    // same number of these lines.
    s = std::regex_replace(s, std::regex(R"(\[FrameStats\][^\n]*)"), "");
    s = std::regex_replace(s, std::regex(R"(MemoryWatcher\][^\n]*)"), "");
    // The search restarts from the beginning after each replacement and ends because "DIR" cannot
    // contain the path. Without this step the "-0" and "-1" folders would make the logs differ.
    for (size_t at; (at = s.find(dir.string())) != std::string::npos;)
      s.replace(at, dir.string().size(), "DIR");
    return s;
  }
  // A file that cannot be opened yields an empty string, so two missing pictures would compare
  // equal; callers check that both exist first.
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The search resumes behind the previous match, so a step listed twice, like the two wrong
  // presses of [b], needs two separate log entries. Other lines may lie between steps. A missing
  // step ends this helper only; the test goes on.
  static void InOrder(const std::string& out, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const std::string& step : steps) {
      const size_t found = out.find(step, at);
      ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
      at = found + step.size();
    }
  }
  // In order of creation; the size numbers the next folder.
  std::vector<fs::path> dirs;
};

TEST_F(PinyinWordsRun, TheKeyboardThenTheWordsOfTianTwiceAlike) {
  const Run a = Start();
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  InOrder(a.result.output, {"Flow: GamePinYin (天)",
                            "[FlowLineGamePinYinOnMono] 找[t]",
                            "[FlowLineGamePinYinOnMono] 按错了[b]",
                            "[FlowLineGamePinYinOnMono] 按错了[b]",
                            "[FlowLineGamePinYinOnMono] 按对了[t]",
                            "[FlowLineGamePinYinOnMono] 蛋裂开了[t]",
                            "[FlowLineGamePinYinOnMono] 找[i]",
                            "[FlowLineGamePinYinOnMono] 按对了[i]",
                            "[FlowLineGamePinYinOnMono] 找[ān]",
                            "[FlowLineGamePinYinOnMono] 按对了[an]",
                            "[FlowLineGamePinYinOnMono] 四声[ān]",
                            "[FlowLineGamePinYinOnMono] 四声[àn]",
                            "[FlowLineGamePinYinOnMono] 拼读[声母 + 介母 + 韵母 = 三拼法拼读]",
                            "[FlowLineGamePinYinOnMono] 点击继续 (tiān)",
                            "Flow: GamePinYin_Finish (天)",
                            "Flow: GameZuCi (天)",
                            "[FlowLineGameZuCiMono] 选错[中]",
                            "[FlowLineGameZuCiMono] 填入空格[天]，还剩1个",
                            "[FlowLineGameZuCiMono] 填入空格[天]，还剩0个",
                            "Flow: GameZuCi_Finish (天)",
                            "Flow: GameSoulLink (天)"});
  EXPECT_EQ(a.result.output.find("[FlowLinePlaceholderMono]"), std::string::npos)
      << "no link is a placeholder";
  const Run b = Start();
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  // Compares whole logs, so an extra, missing or reordered line fails even where InOrder would
  // accept it.
  EXPECT_EQ(Steady(a.result.output, a.dir), Steady(b.result.output, b.dir));
  for (const char* shot : {"pw-01-keyboard", "pw-02-blank", "pw-03-shield", "pw-04-cracked",
                           "pw-05-finals", "pw-06-tones", "pw-07-ending", "pw-08-continue",
                           "pw-09-words", "pw-10-wrong", "pw-11-wrong-back", "pw-12-one-slot",
                           "pw-13-both-slots", "pw-14-sparkle", "pw-20-star-box"}) {
    const fs::path pa = a.dir / "shots" / (std::string(shot) + ".png");
    const fs::path pb = b.dir / "shots" / (std::string(shot) + ".png");
    // Stops at the first missing picture, while a difference in content is only recorded, so the
    // remaining pictures are still compared.
    ASSERT_TRUE(fs::exists(pa) && fs::exists(pb)) << shot;
    EXPECT_EQ(Bytes(pa), Bytes(pb)) << shot << " differs between the runs";
  }
}

}  // namespace
