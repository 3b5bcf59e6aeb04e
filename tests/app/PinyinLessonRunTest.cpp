// Plays pinyin lesson 01 through the real executable from the course home, over a fresh data
// folder, and reads what it logged and stored: the reward the streak trigger inserted, the result
// card's statistics, the lesson record in the save document. Then runs again on the same folder:
// a lesson left mid-way changes no record, an all-right replay raises the stars and the count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"
#include "tests/app/CourseRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures/pinyin";

zuvotest::ZuvoRun Play(const fs::path& data, const std::string& script, const fs::path& shots) {
  fs::create_directories(shots);
  return zuvotest::RunZuvo("--seed 1 --data " + data.string() + " --scene 00HomePage --script " +
                           (kFixtures / script).string() + " --screenshot " + shots.string());
}

using zuvotest::StoredCourseText;

nlohmann::json Stored(const fs::path& data) { return zuvotest::StoredCourseSave(data); }

TEST(PinyinLessonRun, LessonOneFromTheHomeIsPlayedScoredAndKept) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-pinyin-lesson-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path data = dir / "data";

  zuvotest::ZuvoRun run = Play(data, "lesson01.script", dir / "shots");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  EXPECT_NE(out.find("[Carousel] 开始课时: selectedIndex=0, id=流程：第一课时"), std::string::npos)
      << out;
  // The choice of a answered wrong is played again before the lesson goes on.
  EXPECT_NE(out.find("[Flow] 卡片配置了'必须答对才能继续'"), std::string::npos) << out;
  EXPECT_NE(out.find("[QuestionCard] 正确匹配: e, 总计: 3"), std::string::npos) << out;
  EXPECT_NE(out.find("[LessonController] 触发器插入卡片: DisplayReward"), std::string::npos) << out;
  EXPECT_NE(out.find("已完成：11/11 张卡片"), std::string::npos) << out;
  EXPECT_NE(out.find("课程完成! 耗时: "), std::string::npos) << out;
  EXPECT_NE(out.find("完成卡片: 11"), std::string::npos) << out;
  EXPECT_GT(out.rfind("loaded scene 00HomePage"), out.rfind("loaded scene 01Lesson")) << out;
  for (const char* shot :
       {"00-home", "01-guide", "02-hint-a", "03-choose-a", "04-choose-a-wrong", "05-choose-a-again",
        "06-hint-o", "07-choose-o", "08-hint-e", "09-choose-e", "10-reward", "11-match", "12-drag",
        "13-result", "14-popup", "15-home"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(shot) + ".png"))) << shot;

  // The save document: indented JSON under the course's key, one record of lesson 01.
  const std::string text = StoredCourseText(data);
  EXPECT_NE(text.find("\n  \"lessonRecords\""), std::string::npos) << text;
  nlohmann::json first = Stored(data);
  ASSERT_TRUE(first.is_object()) << text;
  ASSERT_EQ(first["lessonRecords"].size(), 1u) << text;
  const nlohmann::json record = first["lessonRecords"][0];
  EXPECT_EQ(record["lessonId"], "流程：第一课时");  // lesson 0's canonical id
  EXPECT_EQ(record["stars"], 2);                    // 5 of 6 answers right
  EXPECT_GT(record["bestTime"].get<double>(), 0);
  EXPECT_EQ(record["completionCount"], 1);
  EXPECT_EQ(first["totalStarsEarned"], 2);
  EXPECT_EQ(first["totalLessonsCompleted"], 1);
  // Back home, lesson 01's stamp dropped in: its impact is not owed any more.
  EXPECT_NE(out.find("[Carousel] 已学印章落下: index=0"), std::string::npos) << out;
  EXPECT_EQ(first["pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609"], -1);

  // Leaving a lesson mid-way keeps every record as it was.
  run = Play(data, "lesson01-exit.script", dir / "exit");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("[LessonController] 用户点击退出按钮"), std::string::npos)
      << run.output;
  nlohmann::json afterExit = Stored(data);
  EXPECT_EQ(afterExit["lessonRecords"], first["lessonRecords"]);
  EXPECT_EQ(afterExit["totalStarsEarned"], 2);

  // An all-right replay: the better stars, one more completion, the shorter time; not a first
  // completion, so no stamp is owed.
  run = Play(data, "lesson01-right.script", dir / "right");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json second = Stored(data);
  ASSERT_EQ(second["lessonRecords"].size(), 1u);
  const nlohmann::json again = second["lessonRecords"][0];
  EXPECT_EQ(again["stars"], 3);
  EXPECT_EQ(again["completionCount"], 2);
  EXPECT_LT(again["bestTime"].get<double>(), record["bestTime"].get<double>());
  EXPECT_GT(again["bestTime"].get<double>(), 0);
  EXPECT_EQ(second["totalStarsEarned"], 3);
  EXPECT_EQ(second["totalLessonsCompleted"], 1);
  EXPECT_EQ(second["pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609"], -1);
  EXPECT_EQ(run.output.find("[Carousel] 已学印章落下"), std::string::npos) << run.output;
  fs::remove_all(dir);
}

TEST(PinyinLessonRun, WithNoLessonTheCloseAndTheBackKeyLeadToTheCourseHome) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-pinyin-no-lesson-" + std::to_string(getpid()));
  fs::remove_all(dir);
  for (const char* script : {"no-lesson.script", "no-lesson-back.script"}) {
    SCOPED_TRACE(script);
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --data " + (dir / "data").string() + " --scene 01Lesson --script " +
        (kFixtures / script).string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("LessonFlow 未配置"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("loaded scene 00HomePage"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("moved to the background"), std::string::npos)
        << "back is the lesson's, not the app's";
  }
  fs::remove_all(dir);
}

}  // namespace
