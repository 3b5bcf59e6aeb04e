// The dog review through the real executable: tests/fixtures/review/dog.script on the dog screen
// over a data folder from lesson-data-prefs.sql with 本节课已学字 天地人. The intro, part one (a
// wrong tap, then 天, 地, 人, a dish each), the banner, part two (a wrong option, then the three),
// the dog eating and running off, the report and the driver's end of practice; a picture of each
// step. The frame statistics are written (the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(StudyDogReviewRun, BothPartsAMissEachTheDogEatsAndThePracticeEnds) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-dog-review-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "study/lesson-data-prefs.sql",
                           "INSERT INTO prefs (key, value) VALUES ('本节课已学字', '天地人');");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data '" + (dir / "data").string() + "' --scene 03小狗场景 --script '" +
      (zuvotest::kStudyFixtures / "review" / "dog.script").string() + "' --screenshot '" +
      (dir / "shots").string() + "' --frame-stats '" + (dir / "F.csv").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> steps = {"Flow: GameXiaoFuXi (天)",
                                          "[Game_dog] 开始 听音辨字",
                                          "[Game_dog] 听音辨字 题目[天] 选项[",
                                          "] 答案[天] 错",
                                          "[Game_dog] 点击[天] 答案[天] 对",
                                          "[Game_dog] 上菜 1",
                                          "[Game_dog] 听音辨字 题目[地] 选项[",
                                          "[Game_dog] 点击[地] 答案[地] 对",
                                          "[Game_dog] 听音辨字 题目[人] 选项[",
                                          "[Game_dog] 点击[人] 答案[人] 对",
                                          "[Game_dog] 上菜 3",
                                          "[Game_dog] 开始 认字辨音",
                                          "[Game_dog] 认字辨音 题目[天] 选项[",
                                          "] 答案[天] 错",
                                          "[Game_dog] 点击[天] 答案[天] 对",
                                          "[Game_dog] 认字辨音 题目[地] 选项[",
                                          "[Game_dog] 点击[地] 答案[地] 对",
                                          "[Game_dog] 认字辨音 题目[人] 选项[",
                                          "[Game_dog] 点击[人] 答案[人] 对",
                                          "[Game_dog] 小狗吃饭",
                                          "[Game_dog] 小狗跑走",
                                          "Flow: GameXiaoFuXi_Finish",
                                          "Flow: Mainline_AfteCurrentRoundStudy"};
  zuvotest::ExpectInOrder(run.output, steps);
  EXPECT_EQ(run.output.find("[FlowLinePlaceholderMono] 小狗复习"), std::string::npos)
      << "the dog review is the real game";
  // One miss a part, each tapped character stored as error-prone, in order.
  EXPECT_TRUE(zuvotest::StoredPref(dir, "易错字").ends_with("我中"))
      << zuvotest::StoredPref(dir, "易错字");
  for (const char* name :
       {"dog-00-intro", "dog-01-question", "dog-02-miss", "dog-03-dish", "dog-04-banner",
        "dog-05-part-two", "dog-06-miss-two", "dog-07-eating", "dog-08-after"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(name) + ".png"))) << name;
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
