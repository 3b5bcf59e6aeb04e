// The daily review through the real executable: six launches from the boot over one data folder
// made from tests/fixtures/study/daily-data-prefs.sql, one a day (--now 2026-12-21 .. 26), each
// with daily-N.script: 一键开始, the mandatory notice, the count-in, the day's game, the child's
// box and 你's lesson on 03识字模块. Each launch turns the daily game on by one: the pumpkin lamps
// on days 1 and 6, the train on day 2, the glasses show on day 3, the bubbles on day 4, the
// gift boxes on day 5, each with one miss; before the sixth the plan turns 拼音 off.
// The six run again on a second folder: the same log, the same pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

using zuvotest::kStudyFixtures;

using zuvotest::ExpectInOrder;
using zuvotest::FileBytes;

struct Day {
  int n;                           // 1..6, the 20+n of December
  std::string game;                // the daily game of that launch ("每日复习的关卡名" after it)
  std::vector<std::string> steps;  // what the game logs, in order
};
// The pumpkin lamps' questions in order, each "还剩" the hat's count after it.
std::vector<std::string> Lamps(const std::vector<std::string>& lines) {
  std::vector<std::string> steps;
  for (const std::string& line : lines) steps.push_back("[FlowLinePumpkinLampMono] " + line);
  steps.push_back("[FlowLinePumpkinLampMono] 没有复习字了");
  return steps;
}
// The daily train's lines in order.
std::vector<std::string> Train(const std::vector<std::string>& lines) {
  std::vector<std::string> steps;
  for (const std::string& line : lines)
    steps.push_back("[FlowLineDrivingTrainOnOpenningReviewMono] " + line);
  return steps;
}
// The glasses show's lines in order, then its end.
std::vector<std::string> Glasses(const std::vector<std::string>& lines) {
  std::vector<std::string> steps;
  for (const std::string& line : lines)
    steps.push_back("[FlowLineAvatarWearingGlassesOnOpenningReviewMono] " + line);
  steps.push_back("[FlowLineAvatarWearingGlassesOnOpenningReviewMono] 没有复习字了");
  return steps;
}
// The gift boxes' questions and taps in order, then its end.
std::vector<std::string> Gifts(const std::vector<std::string>& lines) {
  std::vector<std::string> steps;
  for (const std::string& line : lines) steps.push_back("[FlowLineOpenGiftBoxMono] " + line);
  steps.push_back("复习完成！");
  return steps;
}
const std::vector<Day> kDays = {
    // 拼音 on: 天's pinyin first, part by part and whole, then the characters: the hat says 7.
    // A miss on t keeps the count and asks t again.
    {1, "南瓜灯",
     Lamps({"题目[t] 选项[", "一排停下[t]", "答错[j] 答案[t]", "答对[t]，还剩7", "题目[t]",
            "答对[t]，还剩6", "题目[i]", "答对[i]，还剩5", "题目[an]", "答对[an]，还剩4",
            "题目[tiān]", "答对[tiān]，还剩3", "题目[天]", "答对[天]，还剩2", "题目[地]",
            "答对[地]，还剩1", "题目[人]", "答对[人]，还剩0"})},
    // The train: 天 missed once comes again on an added carriage, the count still 3.
    {2, "小火车-开场复习轮换",
     Train({"题目[天] 选项[", "还剩3", "点击[他] 答案[天] 错", "答错，再问一次[天]",
            "点击[天] 答案[天] 对", "题目[天] 选项[", "还剩3，易错字第2次", "点击[天] 答案[天] 对",
            "题目[地] 选项[", "还剩2", "点击[地] 答案[地] 对", "题目[人] 选项[", "还剩1",
            "点击[人] 答案[人] 对", "开走", "结束"})},
    // The glasses show: 天 missed once (我), then right; back as "易错字第2次" with the count
    // still 3, right at the first try; then 地 and 人.
    {3, "换装眼镜-开场复习",
     Glasses({"复习字[天地人]", "题目[天] 选项[天我大]", "还剩3", "答错[我] 答案[天]",
              "答对[天] 答案[天]", "易错字第2次", "题目[天]", "还剩3", "答对[天] 答案[天]",
              "题目[地]", "还剩2", "答对[地] 答案[地]", "题目[人]", "还剩1", "答对[人] 答案[人]"})},
    // 天 missed once (我): asked again labelled, the count of those left unchanged.
    {4, "泡泡龙-开场复习",
     {"正在复习：天", "[泡泡龙] 题目[天] 选项[天我大]", "[泡泡龙] 判定[我] 错",
      "[泡泡龙] 判定[天] 对", "正在复习：天", "[泡泡龙] 易错字第2次[天] 还剩3",
      "[泡泡龙] 判定[天] 对", "正在复习：地", "[泡泡龙] 判定[地] 对", "正在复习：人",
      "[泡泡龙] 判定[人] 对", "复习完成！"}},
    // 天 missed once (我), asked again as "易错字第2次", then 地 and 人.
    {5, "开盲盒-开场复习",
     Gifts({"题目[天] 选项[", "答错[我] 答案[天]", "答对[天]", "题目[天]", "答对[天]", "题目[地]",
            "答对[地]", "题目[人]", "答对[人]"})},
    // 拼音 off: the characters only, the hat says 3.
    {6, "南瓜灯",
     Lamps({"题目[天] 选项[", "答对[天]，还剩2", "题目[地]", "答对[地]，还剩1", "题目[人]",
            "答对[人]，还剩0"})}};

class DailyReviewRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zuvo-daily-" + std::to_string(getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A data folder (with a shots folder beside it) made from the fixture.
  fs::path MakeFolder(const std::string& name) {
    const fs::path folder = dir / name;
    zuvotest::MakeDataFolder(folder, "study/daily-data-prefs.sql");
    return folder;
  }
  // One launch of day `n` over `folder`; before the sixth the parents' plan turns 拼音 off.
  zuvotest::ZuvoRun Launch(const fs::path& folder, int n) {
    if (n == 6) {
      const std::string off = "sqlite3 " + (folder / "data/prefs.db").string() +
                              " \"UPDATE prefs SET value = replace(value, '拼音=True', "
                              "'拼音=False') WHERE key = '环节配置'\"";
      EXPECT_EQ(std::system(off.c_str()), 0);
    }
    const std::string day = std::to_string(20 + n);
    return zuvotest::RunZuvo(
        "--seed 1 --renderer software --now 2026-12-" + day + "T09:00 --data '" +
        (folder / "data").string() + "' --script '" +
        (kStudyFixtures / "study" / ("daily-" + std::to_string(n) + ".script")).string() +
        "' --screenshot '" + (folder / "shots").string() + "' --frame-stats '" +
        (folder / ("F" + std::to_string(n) + ".csv")).string() + "'");
  }
  static std::string Stored(const fs::path& folder, const std::string& key) {
    return zuvotest::StoredPref(folder, key);
  }
  // The run wrote its frame statistics ("# cpu_ms p50 A p99 B max C", "# peak_rss_mb D"); the
  // goals (p99 < 8 ms, peak RSS < 250 MB) are measured in docs/performance.md, not here.
  static void ExpectFrameStats(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    double p99 = -1, rss = -1;
    while (std::getline(in, line)) {
      std::istringstream s(line);
      std::string hash, key, word;
      s >> hash >> key;
      if (key == "cpu_ms") s >> word >> word >> word >> p99;
      if (key == "peak_rss_mb") s >> rss;
    }
    EXPECT_GT(p99, 0) << file << ": engine CPU p99 (ms) written";
    EXPECT_GT(rss, 0) << file << ": peak RSS (MB) written";
  }
  fs::path dir;
};

TEST_F(DailyReviewRun, SixDaysFromTheBootTurnTheDailyGameAndRunTheSameTwice) {
  std::map<std::string, std::vector<std::string>> logs;
  for (const std::string side : {"first", "second"}) {
    const fs::path folder = MakeFolder(side);
    for (const Day& day : kDays) {
      SCOPED_TRACE(side + " folder, day " + std::to_string(day.n));
      const std::string date = "2026-12-" + std::to_string(20 + day.n);
      const std::string stamp = "[12-" + std::to_string(20 + day.n) + " 09:00:00] ";
      const zuvotest::ZuvoRun run = Launch(folder, day.n);
      ASSERT_EQ(run.exitCode, 0) << run.output;
      std::vector<std::string> steps = {"[App] local time pinned at " + date + " 09:00:00",
                                        "[SceneManager] loaded scene 00Agree", "01首页面 加载完成",
                                        "[HomePage] 一键开始: 你", "reviewWords: 天地人",
                                        "LoadSceneAsync: 03小猫场景", "Flow: DailyReview (你)"};
      steps.insert(steps.end(), day.steps.begin(), day.steps.end());
      steps.insert(steps.end(), {"Flow: PumpkinLamp_Finish (你)", "LoadSceneAsync: 03识字模块",
                                 "Flow: WhichLinkShouldBe_CurrentWordBegin (你)",
                                 "Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing (你)"});
      ExpectInOrder(run.output, steps);
      EXPECT_EQ(run.output.find("环节变了"), std::string::npos) << "the count-in showed the game";
      EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono]"), std::string::npos)
          << "every daily game is the real one";
      if (day.game == "南瓜灯") {
        EXPECT_EQ(run.output.find("跳过["), std::string::npos) << "every part has options";
      }
      if (day.n == 6) {
        EXPECT_EQ(run.output.find("题目[t]"), std::string::npos) << "no pinyin with 拼音 off";
      }
      EXPECT_EQ(Stored(folder, "每日复习的关卡名"), day.game);
      // The day of the command line is the day of the stored operation log.
      const std::string ops = Stored(folder, "本地OpList");
      EXPECT_NE(ops.find(stamp + "开始记忆曲线复习"), std::string::npos) << ops;
      EXPECT_NE(ops.find(stamp + "每日复习强制提示弹窗已展示"), std::string::npos) << ops;
      EXPECT_EQ(Stored(folder, "当前字"), "你");
      ExpectFrameStats(folder / ("F" + std::to_string(day.n) + ".csv"));
      logs[side].push_back(zuvotest::PinnedClockLog(run.output, folder));
    }
  }
  ASSERT_EQ(logs["first"].size(), logs["second"].size());
  for (size_t i = 0; i < logs["first"].size(); ++i)
    EXPECT_EQ(logs["first"][i], logs["second"][i]) << "day " << i + 1 << "'s log";
  // The scripts' own shots (d1-00-home ..), not the last frame's, the same in both.
  auto shots = [this](const std::string& side) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(dir / side / "shots")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("d", 0) == 0) found[name] = FileBytes(entry.path());
    }
    return found;
  };
  const auto first = shots("first"), second = shots("second");
  EXPECT_GE(first.size(), 6u * 7u) << "seven shots a day at least";
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    ASSERT_TRUE(second.count(name)) << name;
    EXPECT_TRUE(bytes == second.at(name)) << name << " differs";
  }
}

}  // namespace
