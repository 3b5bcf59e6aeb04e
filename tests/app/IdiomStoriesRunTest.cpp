// The idiom stories through the real executable: tests/fixtures/idiom/stories.script on the idiom
// scene over a fresh data folder (auto-play off). 乌鸦喝水 with 继续 at each pause and the wrong
// choice (only its narrator node plays), to its ending and the list; 亡羊补牢-1 to its chapter
// notice; 亡羊补牢-完 with 自动播放 switched on, untouched to its end; 守株待兔 left with the back
// key after the hare (no finish). The log lines in order, the stored auto-play setting, a picture
// of each step and the frame statistics (the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(IdiomStoriesRun, ChoicesNoticeAutoPlayAndTheBackKey) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-idiom-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --scene 03成语场景 --script '" +
      (zuvotest::kStudyFixtures / "idiom" / "stories.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {
      "[GameIdiomStandInList] 列表[凿壁借光|乌鸦喝水|守株待兔|画蛇添足|拔苗助长|刻舟求剑|井底之蛙|"
      "狐假虎威|亡羊补牢-1|亡羊补牢-完|伯乐相马-1|伯乐相马-2|伯乐相马-完]",
      "[GameIdiomStandInList] 播放[乌鸦喝水]",
      "[GameIdiomIdiomMono] 故事[乌鸦喝水] 完整 节点6",
      "[GameIdiomIdiomMono] 节点[1] MainLine 条件[] 播放",
      "[GameIdiomIdiomMono] 节点[2] Narrator 条件[] 播放",
      "[GameIdiomIdiomMono] 节点[3] Choices 条件[] 选择",
      "[GameIdiomIdiomMono] 选项[把石子放进瓶子里|飞走不喝了]",
      "[GameIdiomIdiomMono] 选择[飞走不喝了] 条件：选择2",
      "[GameIdiomIdiomMono] 节点[4] Narrator 条件[条件：选择1] 跳过",
      "[GameIdiomIdiomMono] 节点[5] Narrator 条件[条件：选择2] 播放",
      "[GameIdiomIdiomMono] 节点[6] MainLine 条件[] 播放",
      "[GameIdiomIdiomMono] 结束[乌鸦喝水]",
      "[GameIdiomStandInList] 读完[乌鸦喝水]",
      "[GameIdiomStandInList] 播放[亡羊补牢-1]",
      "[GameIdiomIdiomMono] 故事[亡羊补牢-1] 连载 节点3",
      "[GameIdiomIdiomMono] 节点[3] MainLine 条件[] 播放",
      "[GameIdiomIdiomMono] 预告 欲知后事如何，请听下回分解。",
      "[GameIdiomIdiomMono] 结束[亡羊补牢-1]",
      "[GameIdiomStandInList] 读完[亡羊补牢-1]",
      "[GameIdiomStandInList] 播放[亡羊补牢-完]",
      "changeValueTrue",
      "[GameIdiomIdiomMono] 节点[4] MainLine 条件[] 播放",
      "[GameIdiomIdiomMono] 结束[亡羊补牢-完]",
      "[GameIdiomStandInList] 读完[亡羊补牢-完]",
      "[GameIdiomStandInList] 播放[守株待兔]",
      "[GameIdiomIdiomMono] 效果[兔子]",
      "[GameIdiomStandInList] 返回[守株待兔]"};
  zuvotest::ExpectInOrder(run.output, steps);
  EXPECT_EQ(run.output.find("[GameIdiomIdiomMono] 节点[5] Narrator 条件[条件：选择1]"),
            std::string::npos);
  EXPECT_EQ(run.output.find("[GameIdiomIdiomMono] 节点[4] Narrator 条件[条件：选择1] 播放"),
            std::string::npos)
      << "the other choice's branch is skipped";
  EXPECT_EQ(run.output.find("结束[守株待兔]"), std::string::npos) << "the back key: no finish";
  EXPECT_EQ(run.output.find("[FlowLineGeneral] Flow:"), std::string::npos)
      << "no lesson starts on the idiom scene";
  EXPECT_EQ(zuvotest::StoredPref(dir, "成语自动播放_bool"), "True");
  for (const char* name : {"idiom-00-list", "idiom-01-cells", "idiom-01-continue",
                           "idiom-02-narrator", "idiom-03-choices", "idiom-04-list-again",
                           "idiom-05-bars", "idiom-06-notice", "idiom-07-hare", "idiom-08-back"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
