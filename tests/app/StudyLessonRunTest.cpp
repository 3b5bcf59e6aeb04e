// The study screen through the real executable: part one of a lesson (lesson-a.script) is killed
// with SIGKILL at 地's pinyin link, part two (lesson-b.script) resumes it there and walks the
// lesson, the after-lesson review, the report, the character table and the levelled reading back
// home; and the transition scene laid over the study screen with --add-scene. Reads the log, the
// stored preferences and the screenshots.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

// Plays zuvo as a child process and judges it by what it leaves behind: printed log, preference
// database and pictures. The fixture builds one data folder per test, and both halves of the
// lesson test use that same folder, so the second process finds what the killed one stored.
// RunUntil starts the process that has to die at a given log line, while RunZuvo runs the others
// to their own end. The logs are then scanned for steps in order and for lines that must be
// absent, and the database is read once the process is gone.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs zuvo headless and kills it (SIGKILL) as soon as a line holding `killAt` is printed.
// Returns what it printed up to then; `killed` tells whether the line came.
std::string RunUntil(const std::vector<std::string>& args, const std::string& killAt,
                     bool& killed) {
  // One pipe carries both output streams of the child, since stdout and stderr are duplicated onto
  // the same write end. The text therefore keeps the order in which the child wrote, and a killAt
  // line is found on either stream.
  int out[2];
  // This return comes before `killed` is written, so the caller has to set it to false beforehand.
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> all = {ZUVO_EXE, "--headless"};
  all.insert(all.end(), args.begin(), args.end());
  // The pointers refer into the strings of `all`, so they are taken after its last insert; growing
  // the vector later could move the strings and leave them dangling. posix_spawn needs the closing
  // null to find the end of the list.
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ZUVO_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up its copy of the write end. If it stayed open, read would never report end
  // of file after the child's death and the loop below would hang.
  close(out[1]);
  std::string text;
  killed = false;
  // posix_spawn returns an error number instead of setting a pid, so there is no child to read
  // from, kill or wait for here.
  if (spawned != 0) {
    close(out[0]);
    return text;
  }
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) {
    text.append(buf, static_cast<size_t>(n));
    // The whole text so far is searched, not just the new chunk, because a read may end in the
    // middle of a line: "Flow: GamePin" in one chunk and "Yin (地)" in the next still match. Once
    // `killed` is set the search stops and no second signal is sent.
    if (!killed && text.find(killAt) != std::string::npos) {
      // SIGKILL cannot be caught, so the program gets no chance to save on its way out. The loop
      // goes on reading until end of file, which drains what was already in the pipe; the text may
      // thus run a little past killAt.
      kill(pid, SIGKILL);
      killed = true;
    }
  }
  close(out[0]);
  int status = 0;
  // Waiting reaps the child and makes sure it is gone before the caller opens its database or
  // starts the next process on the same folder.
  waitpid(pid, &status, 0);
  return text;
}

using zuvotest::ExpectInOrder;

// Holds the one data folder of a test. SetUp fills it from the fixture and empties any earlier
// content first, so the tests of one process can share the same pid-based name, one after the
// other.
class StudyLessonRun : public ::testing::Test {
 protected:
  // If building the folder fails, the assertion inside MakeDataFolder marks SetUp as failed and
  // GoogleTest skips the test body; TearDown still runs.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zuvo-study-" + std::to_string(getpid()));
    zuvotest::MakeDataFolder(dir, "study/lesson-data-prefs.sql");
  }
  void TearDown() override { fs::remove_all(dir); }
  // Both parts of the lesson get the same data and screenshot folders and differ in the script
  // alone. That is what lets part two pick up the stored position and puts the a- and b- pictures
  // side by side.
  std::vector<std::string> Args(const std::string& script) {
    return {"--seed",       "1",
            "--data",       (dir / "data").string(),
            "--scene",      "01首页面",
            "--script",     (zuvotest::kStudyFixtures / "study" / script).string(),
            "--screenshot", (dir / "shots").string()};
  }
  std::string Stored(const std::string& key) { return zuvotest::StoredPref(dir, key); }
  fs::path dir;
};

TEST_F(StudyLessonRun, ALessonKilledAtItsLinkResumesThereAndRunsToTheEnd) {
  bool killed = false;
  // The character in brackets matters: 天 passes through the same link earlier, and "Flow:
  // GamePinYin (天)" must not trigger the kill.
  const std::string a = RunUntil(Args("lesson-a.script"), "Flow: GamePinYin (地)", killed);
  ASSERT_TRUE(killed) << a;
  // The steps are a subsequence: other lines may stand between them, but each search starts behind
  // the previous match. A missing step ends the helper alone, so the checks below still run. The
  // bar moves by two for a finished character, here to 2/12 after 天.
  ExpectInOrder(a,
                {"[HomePage] 一键开始: 天", "LoadSceneAsync: 03识字模块",
                 "Flow: WhichLinkShouldBe_CurrentWordBegin (天)",
                 "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (天)",
                 "Flow: GameBbWhite (天)", "Flow: GameWritingZhaoZheXie (天)",
                 "[FlowLineGameWriting] 笔画：横", "[FlowLineGameWriting] 笔画：捺",
                 "Flow: GameWritingZhaoZheXie_Finish (天)", "Flow: GameWritingXiaoXiaoLe (天)",
                 "[FlowLineGameWriting] 倒计时：重写？", "Flow: GameWritingXiaoXiaoLe_Finish (天)",
                 "Flow: GamePinYin (天)",
                 "[FlowLineGamePinYinOnMono] 按对了[t]", "[FlowLineGamePinYinOnMono] 按对了[i]",
                 "[FlowLineGamePinYinOnMono] 按对了[an]",
                 "[FlowLineGamePinYinOnMono] 点击继续 (tiān)",
                 "Flow: GamePinYin_Finish (天)", "Flow: GameZuCi (天)",
                 "Flow: GameZuCi_Finish (天)", "Flow: GameWiKiCulture (天)",
                 "Flow: GameWiKiCulture_Finish (天)", "Flow: GameFeiHuaLing (天)",
                 "Flow: CurrentWordFinish (天)", "[ProgressBarOnStudyScene] 2/12 \"天\"",
                 "Flow: CurrentWordExit (天)", "Flow: GameBbWhite (地)",
                 "Flow: GameWritingZhaoZheXie_Finish (地)", "[FlowLineGameWriting] 笔画：竖弯钩",
                 "Flow: GameWritingXiaoXiaoLe_Finish (地)", "Flow: GamePinYin (地)"});
  EXPECT_EQ(a.find("[FlowLinePlaceholderMono] 写字-"), std::string::npos)
      << "the writing links are real, not placeholders";
  // The boards are played, not their placeholders: 天's wheel, 地's red board and yellow quiz.
  ExpectInOrder(a, {"Flow: GameBbWhite_Finish (天)", "Flow: GameBbRed (地)",
                    "Flow: GameBbRed_Finish (地)", "Flow: GameBbYellow (地)",
                    "Flow: GameBbYellow_Finish (地)", "Flow: GamePinYin (地)"});
  EXPECT_EQ(a.find("[FlowLinePlaceholderMono] 黑板"), std::string::npos) << a;
  EXPECT_EQ(a.find("[FlowLinePlaceholderMono] 03组词"), std::string::npos) << "组词 is off";
  EXPECT_EQ(a.find("[FlowLinePlaceholderMono] 03拼音"), std::string::npos) << "拼音 is played";
  EXPECT_EQ(a.find("[FlowLinePlaceholderMono] 05百科"), std::string::npos) << "文化百科 is off";
  // The absence means something because the log reaches 地's pinyin, well past the point where an
  // entry would have been shown.
  EXPECT_EQ(a.find("Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (地)"),
            std::string::npos)
      << "地 starts at its blackboard";
  // Read after the kill, so the position must have reached the database during play and not at an
  // orderly exit. It joins character and link with a bar.
  EXPECT_EQ(Stored("识字断点"), "地|GamePinYin");
  // 地 is missing from the list because it was cut off before its CurrentWordFinish.
  EXPECT_EQ(Stored("本节课已学字"), "天");

  // RunZuvo takes one string where RunUntil takes a list, so the lambda quotes every argument and
  // joins them: '--seed' '1' '--data' and so on. The folder is not rebuilt in between; the resume
  // depends on it.
  const zuvotest::ZuvoRun b = zuvotest::RunZuvo([&] {
    std::string s;
    for (const std::string& arg : Args("lesson-b.script")) s += "'" + arg + "' ";
    return s;
  }());
  ASSERT_EQ(b.exitCode, 0) << b.output;
  // The bar picks up at 2/12 with 天 and goes to 4/12 and 6/12 as 地 and 人 finish, then to 9/12
  // after the dog's review. From 人's exit on, the flow lines carry 你, the next character. The
  // writing review covers 人, 天 and 地, hence three starts with a finish each; a fourth start
  // follows, and the next listed step is already the challenge. Not every question is listed,
  // since gaps are allowed.
  ExpectInOrder(b.output, {"断点续传:地 → GamePinYin",
                           "Flow: GamePinYin (地)",
                           "[ProgressBarOnStudyScene] 2/12 \"天\"",
                           "[FlowLineGamePinYinOnMono] 按对了[i]",
                           "Flow: GamePinYin_Finish (地)",
                           "Flow: CurrentWordFinish (地)",
                           "[ProgressBarOnStudyScene] 4/12 \"天, 地\"",
                           "Flow: GameBbWhite (人)",
                           "Flow: GameWritingZhaoZheXie_Finish (人)",
                           "Flow: GameWritingXiaoXiaoLe_Finish (人)",
                           "[FlowLineGamePinYinOnMono] 按对了[en]",
                           "Flow: GamePinYin_Finish (人)",
                           "Flow: CurrentWordFinish (人)",
                           "[ProgressBarOnStudyScene] 6/12 \"天, 地, 人\"",
                           "Flow: CurrentWordExit (人)",
                           "Flow: CurrentWordExit_Finish (你)",
                           "LoadSceneAsync: 03小猫场景",
                           "Flow: GameCat (你)",
                           "[FlowLineGameCatMono] 接到卡片 天",
                           "[FlowLineGameCatMono] 诗句 咏鹅",
                           "[FlowLineGameCatMono] 小猫复习接住 天 1/3",
                           "[FlowLineGameCatMono] 小猫复习接住 地 2/3",
                           "[FlowLineGameCatMono] 小猫复习接住 人 3/3",
                           "Flow: GameCat_Finish",
                           "Flow: Mainline_DrivingTrain",
                           "[FlowLineDrivingTrainMono] 题目[天]",
                           "[FlowLineDrivingTrainMono] 点击[天] 答案[天] 对",
                           "[FlowLineDrivingTrainMono] 题目[地]",
                           "[FlowLineDrivingTrainMono] 题目[人]",
                           "[FlowLineDrivingTrainMono] 开走",
                           "Flow: Mainline_DrivingTrain_Finish",
                           "Flow: StarBox_One",
                           "Flow: Mainline_BubbleShooter",
                           "[泡泡龙] 判定[天] 对",
                           "[泡泡龙] 判定[地] 对",
                           "[泡泡龙] 判定[人] 对",
                           "Flow: Mainline_BubbleShooter_Finish",
                           "Flow: Mainline_AvatarWearingGlasses",
                           "[FlowLineAvatarWearingGlassesMono] 答对[天] 答案[天]",
                           "[FlowLineAvatarWearingGlassesMono] 答对[地] 答案[地]",
                           "[FlowLineAvatarWearingGlassesMono] 答对[人] 答案[人]",
                           "Flow: Mainline_AvatarWearingGlasses_Finish",
                           "Flow: Mainline_GiftBox",
                           "[FlowLineOpenGiftBoxMono] 答对[天]",
                           "[FlowLineOpenGiftBoxMono] 答对[地]",
                           "[FlowLineOpenGiftBoxMono] 答对[人]",
                           "Flow: Mainline_GiftBox_Finish",
                           "Flow: Mainline_GameRecogInReview",
                           "写字消消乐复习的字：人天地",
                           "Flow: MainLine_GameWritingXXL",
                           "Flow: GameWritingXiaoXiaoLe_Finish",
                           "Flow: MainLine_GameWritingXXL",
                           "Flow: GameWritingXiaoXiaoLe_Finish",
                           "Flow: MainLine_GameWritingXXL",
                           "Flow: GameWritingXiaoXiaoLe_Finish",
                           "Flow: MainLine_GameWritingXXL",
                           "Flow: MainLine_ChallengeTogether",
                           "[FlowLineChallengeTogetherMono] 答对[天] 左 比分[1:0]",
                           "[FlowLineChallengeTogetherMono] 答对[人] 左 比分[3:0]",
                           "[FlowLineChallengeTogetherMono] 结束 比分[3:0] 孩子领先",
                           "Flow: MainLine_ChallengeTogether_Finish",
                           "Flow: StarBox_Three",
                           "Flow: Mainline_AfterThreePartsInReview",
                           "LoadSceneAsync: 03小狗场景",
                           "Flow: GameXiaoFuXi (你)",
                           "[ProgressBarOnStudyScene] 6/12",
                           "[Game_dog] 听音辨字 题目[天]",
                           "[Game_dog] 认字辨音 题目[人]",
                           "[Game_dog] 小狗吃饭",
                           "[ProgressBarOnStudyScene] 9/12",
                           "Flow: Mainline_AfteCurrentRoundStudy",
                           "Flow: Mainline_ThreePartsOfLearnWords",
                           "完成本节课学习SNOP",
                           "[WordTable] 1 / 1：天地人 《识字课》一年级（上）",
                           "[WordTable] 退出，继续分级阅读",
                           "Flow: Mainline_LevelledReading",
                           "[PlaygroundLevelledReadingMono] 天地人",
                           "[ReadingPage] 儿歌 天地人：5 行",
                           "[ReadingPage] 点读 天 字",
                           "LoadSceneAsync: 01首页面"});
  EXPECT_EQ(b.output.find("[FlowLinePlaceholderMono] 写字"), std::string::npos)
      << "the writing links and the writing review are real, not placeholders";
  // Each name is appended to the placeholder's log prefix, so a failure tells which game fell back
  // to its placeholder.
  for (const char* game :
       {"小火车", "泡泡龙", "动物眼镜秀", "惊喜开盲盒", "听音辨字", "切水果", "挑战赛", "小狗复习",
        "预制体-词条"})
    EXPECT_EQ(b.output.find(std::string("[FlowLinePlaceholderMono] ") + game), std::string::npos)
        << game << " is the real game";
  // A new scan from the start of the log, which lets these steps overlap with those of the long
  // list above.
  ExpectInOrder(b.output, {"Flow: GameBbWhite (人)", "走了", "Flow: GameBbWhite_Finish (人)"});
  EXPECT_EQ(b.output.find("[FlowLinePlaceholderMono] 黑板"), std::string::npos) << b.output;
  EXPECT_EQ(b.output.find("[FlowLinePlaceholderMono] 字退场 (字退场, 你)"), std::string::npos)
      << "人, the lesson's last, has no word exit";
  // The equals sign and the bar enclose the value, so exactly these three characters in this order
  // must be stored; 天地 or 天地人你 would not match.
  EXPECT_NE(Stored("本机已学字").find("=天地人｜"), std::string::npos) << Stored("本机已学字");
  EXPECT_EQ(Stored("当前字"), "你");
  // This key held 天 after the kill; with the lesson complete it has to read empty again.
  EXPECT_EQ(Stored("本节课已学字"), "");
  // The a- pictures come from the killed process, so they must have been on disk before the signal
  // came.
  for (const char* name :
       {"a-00-home", "a-01-word-entry", "a-03-star-box", "a-05-bar", "b-01-resumed", "b-09-report",
        "b-10-table", "b-11-reading", "b-12-home"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
}

TEST_F(StudyLessonRun, TheTransitionSceneAddedOverTheStudyScreenReportsItsEnd) {
  // No script drives this run; the frame count ends it. The 1100 frames have to be enough for the
  // transition to play out, or the closing flow line would be missing.
  const zuvotest::ZuvoRun run =
      zuvotest::RunZuvo("--seed 1 --data " + (dir / "data").string() +
                        " --scene 03识字模块 --add-scene 03进度条 --frames 1100");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Three of the flame's points stand for the whole way, 0 at the start, 5 on the way and 11 last,
  // and the end of the scene must be reported after them.
  ExpectInOrder(run.output,
                {"LoadSceneAddictive: 03进度条", "[LoadingTransitionSceneMono] 火苗 点0",
                 "[LoadingTransitionSceneMono] 火苗 点5", "[LoadingTransitionSceneMono] 火苗 点11",
                 "Flow: NPC_FinishPlayingVideo"});
}

}  // namespace
