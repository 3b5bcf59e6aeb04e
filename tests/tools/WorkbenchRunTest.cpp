// The word workbench end to end on a copy of the pack: zuvo-tools booted as zuvo is, driven by
// its scripts (tests/fixtures/tools/word-*.script). A dry run's diff touches only 天.json's
// placements; the same run written changes the file so and it loads; the review walk shows each
// character and changes nothing; quitting after an apply without 保存 names the file unwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/DataWordBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/app/ZuvoProcess.h"

namespace {

namespace fs = std::filesystem;

// Relative to the content root: the tests join it to the copied folder, and also look for it as it
// stands in diff headers and log lines.
const char* const kWorkbenchRunTian = "00字典/t/天/天.json";

// Read as binary, so comparisons are byte for byte. A file that cannot be opened reads as an empty
// string, so a test expecting an empty file must check that it exists.
std::string WorkbenchRunRead(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int WorkbenchRunCount(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class WorkbenchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once apart. Whatever an earlier process with
    // the same id left is removed before the copy.
    dir = fs::temp_directory_path() / ("zuvo-workbench-run-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "shots");
    content = dir / "content";
    // The whole pack is copied because runs without --dry-run write into it. ZUVO_CONTENT_DIR
    // itself stays as the original to compare with.
    fs::copy(ZUVO_CONTENT_DIR, content, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  zuvotest::ZuvoRun Workbench(const std::string& script, const std::string& more) {
    // The offscreen video and dummy audio drivers let the tool run without a display or sound
    // device. Standard error is joined to the output, so log lines can be found on either stream.
    return zuvotest::RunCommand(
        std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + ZUVO_TOOLS_EXE +
        " workbench word --headless --seed 1 --data " + (dir / "data").string() + " --content " +
        content.string() + " --char 天 --script " + ZUVO_SOURCE_DIR "/tests/fixtures/tools/" +
        script + " --screenshot " + (dir / "shots").string() + " " + more + " 2>&1");
  }

  fs::path dir, content;
};

TEST_F(WorkbenchRun, TheDryRunDiffTouchesOnly天AndTheWrittenFileLoadsWithTheMovedStroke) {
  const std::string pack = WorkbenchRunRead(content / kWorkbenchRunTian);
  const fs::path diff = dir / "tian.diff";
  auto run = Workbench("word-tian.script", "--dry-run --diff " + diff.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string d = WorkbenchRunRead(diff);
  EXPECT_EQ(WorkbenchRunCount(d, "+++ b/"), 1) << d;
  // The same count as for any header above: together they show that the diff has one file and that
  // it is this one.
  EXPECT_EQ(WorkbenchRunCount(d, std::string("+++ b/") + kWorkbenchRunTian), 1) << d;
  EXPECT_NE(d.find("+ \"GOSOForStroke\""), std::string::npos) << d;
  // One stroke placement out and in (the third stroke's), and one fruit's (the first stroke's
  // third).
  EXPECT_EQ(WorkbenchRunCount(d, "\n-  {\"LocalPosition\""), 1) << d;
  EXPECT_EQ(WorkbenchRunCount(d, "\n+  {\"LocalPosition\""), 1) << d;
  // The indent tells the two kinds apart: two spaces after the sign for a stroke's placement, four
  // for a fruit's. The line feed in front ties the match to the start of a line.
  EXPECT_EQ(WorkbenchRunCount(d, "\n-    {\"LocalPosition\""), 1) << d;
  EXPECT_EQ(WorkbenchRunCount(d, "\n+    {\"LocalPosition\""), 1) << d;
  EXPECT_NE(d.find("+ \"GOSOForStroke\": [\"00水果笔画库/横\",\"00水果笔画库/横\""),
            std::string::npos)
      << d;
  EXPECT_EQ(WorkbenchRunRead(content / kWorkbenchRunTian), pack);

  // The same script now writes for real. The dry run left the copy untouched, so both runs start
  // from the same bytes.
  run = Workbench("word-tian.script", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(std::string("已写入 ") + kWorkbenchRunTian), std::string::npos)
      << run.output;
  engine::Log::SetEchoToStdout(false);
  // Each load has an engine of its own, so the two content roots cannot share a cached asset under
  // the same name.
  auto load = [](const fs::path& root) {
    engine::Engine engine;
    engine.Assets().SetRoot(root);
    return engine.Assets().Load<zuvo::DataWordBase>("00字典/t/天/天");
  };
  auto written = load(content);
  auto original = load(ZUVO_CONTENT_DIR);
  ASSERT_TRUE(written && original);
  ASSERT_EQ(written->ConfigStrokeTran.size(), original->ConfigStrokeTran.size());
  // The comparison itself is compared with i != 2: the third stroke must differ, and the others
  // must be equal. A move that had no effect fails as surely as one too many. The fruit loop below
  // does the same for row 0, entry 2.
  for (size_t i = 0; i < written->ConfigStrokeTran.size(); ++i)
    EXPECT_EQ(
        written->ConfigStrokeTran[i].LocalPosition == original->ConfigStrokeTran[i].LocalPosition,
        i != 2)
        << i;
  ASSERT_EQ(written->ConfigFruitTran.size(), original->ConfigFruitTran.size());
  for (size_t i = 0; i < written->ConfigFruitTran.size(); ++i)
    for (size_t n = 0; n < written->ConfigFruitTran[i].fruitConfigTrans.size(); ++n)
      EXPECT_EQ(written->ConfigFruitTran[i].fruitConfigTrans[n].LocalPosition ==
                    original->ConfigFruitTran[i].fruitConfigTrans[n].LocalPosition,
                !(i == 0 && n == 2))
          << i << " " << n;
  for (const char* shot : {"word-tian-strokes.png", "word-tian-fruits.png", "word-tian-check.png"})
    EXPECT_TRUE(fs::exists(dir / "shots" / shot)) << shot;
}

TEST_F(WorkbenchRun, TheWalkShowsEachCharacterAndChangesNothing) {
  const fs::path diff = dir / "walk.diff";
  auto run = Workbench("word-walk.script", "--walk 天地人 --dry-run --diff " + diff.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"当前第 0 个", "当前第 1 个", "当前第 2 个"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
  for (const char* shot : {"word-walk-0.png", "word-walk-1.png", "word-walk-2.png"})
    EXPECT_TRUE(fs::exists(dir / "shots" / shot)) << shot;
  // Checked before the read, since a missing file would also read as empty and pass.
  EXPECT_TRUE(fs::exists(diff));
  EXPECT_EQ(WorkbenchRunRead(diff), "");
}

// This run has no --dry-run, so writing is allowed. The unchanged bytes show that an apply alone
// does not reach the disk, and leaving it unsaved still exits with 0.
TEST_F(WorkbenchRun, QuittingWithAnUnsavedApplyNamesTheFileAndWritesNothing) {
  const std::string pack = WorkbenchRunRead(content / kWorkbenchRunTian);
  auto run = Workbench("word-unsaved.script", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(std::string("未保存：") + kWorkbenchRunTian), std::string::npos)
      << run.output;
  EXPECT_EQ(WorkbenchRunRead(content / kWorkbenchRunTian), pack);
}

}  // namespace
