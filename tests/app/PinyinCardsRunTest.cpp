// Plays the card demo lesson through the real executable with `--lesson` and a scripted
// microphone (`--mic`): every exercise card answered wrong once and then right, a screenshot per
// card and per wrong state; what the mistake book kept is read back from the data folder's store
// after a second run on it. Runs without a microphone or with the permission refused fail the
// read-aloud card at once and record nothing for it.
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

const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";
const std::string kLesson = " --lesson \"SO/流程：卡片演示甲\"";

using zuvotest::FreshDir;

nlohmann::json Stored(const fs::path& data) { return zuvotest::StoredCourseSave(data); }

// The mistake book's entry for `pinyin`, or null.
nlohmann::json Mistake(const nlohmann::json& save, const std::string& pinyin) {
  for (const auto& r : save.value("mistakeRecords_zandor_20260604", nlohmann::json::array()))
    if (r.value("pinyin", "") == pinyin) return r;
  return nullptr;
}

TEST(PinyinCardsRun, EveryCardPlaysWrongThenRightAndItsMistakesAreKept) {
  const fs::path dir = FreshDir("zuvo-pinyin-cards");
  const fs::path data = dir / "data";
  fs::copy(kFixtures / "pinyin" / "cards-data", data, fs::copy_options::recursive);
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --data " + data.string() + kLesson + " --mic silence," +
      (kFixtures / "audio" / "a1.wav").string() + " --script " +
      (kFixtures / "cards-a.script").string() + " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  for (const char* line :
       {"[Flow] 卡片配置了'必须答对才能继续'", "[LessonController] 触发器插入卡片: ListenRepeat",
        "[ScriptedMicrophone] recording 1: silence", "🔄 发音需要改进", "🎉 发音正确！",
        "[QuestionCard] 配对失败，总尝试次数: 1", "[QuestionCard] 错误匹配: e, 总计: 1",
        "[RunnerCollectView] 游戏开始", "[QuestionCard] 碰到错误拼音: ",
        "[LessonController] 启动卡片: FinalReview", "课程完成! ", "完成卡片: 7"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  EXPECT_EQ(out.find("Warning: [InputScript]"), std::string::npos) << out;
  for (const char* shot :
       {"01-choose", "02-choose-wrong", "03-repeat", "05-repeat-wrong", "06-repeat-right",
        "07-match", "08-match-wrong", "09-pairs", "10-pairs-wrong", "11-drag", "12-drag-wrong",
        "13-runner", "14-final", "15-final-wrong", "16-final-ong", "17-celebration"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(shot) + ".png"))) << shot;

  // A restart on the same folder, then the store: each card's wrong answer under its tag.
  run = zuvotest::RunZuvo("--data " + data.string() + " --scene 00HomePage --frames 30");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json save = Stored(data);
  ASSERT_TRUE(save.is_object());
  struct Row {
    const char* pinyin;
    int wrongCount;
    const char* lastCardType;
    const char* lastWrongAnswer;
  };
  const Row rows[] = {
      {"a", 2, "ListenRepeat", ""},  // the choice of a (answered e), then the silent reading
      {"o", 2, "DragMatch", "e"},    // sound o matched with e; e dropped while o was asked
      {"e", 1, "MatchPairs", "o"},   // picture e joined with o
      {"ing", 1, "FinalReview", "o"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pinyin);
    const nlohmann::json r = Mistake(save, row.pinyin);
    ASSERT_TRUE(r.is_object()) << save.dump(1);
    EXPECT_EQ(r["wrongCount"], row.wrongCount);
    EXPECT_EQ(r["lastCardType"], row.lastCardType);
    EXPECT_EQ(r["lastWrongAnswer_zandor_20260610"], row.lastWrongAnswer);
    EXPECT_EQ(r["lastLessonId"], "流程：卡片演示甲");
  }
  int runnerEntries = 0;
  for (const auto& r : save["mistakeRecords_zandor_20260604"])
    runnerEntries += r["lastCardType"] == "RunnerCollect";
  EXPECT_GE(runnerEntries, 1) << save.dump(1);
  // The last unit answered: the place goes back to the start for the next review.
  EXPECT_EQ(save["finalReviewIndex"], 0);
  ASSERT_EQ(save["lessonRecords"].size(), 1u);
  EXPECT_EQ(save["lessonRecords"][0]["lessonId"], "流程：卡片演示甲");
  fs::remove_all(dir);
}

TEST(PinyinCardsRun, WithoutAMicrophoneOrItsPermissionTheReadAloudCardFailsCleanly) {
  struct Row {
    const char* name;
    const char* flags;
    const char* line;
  };
  const Row rows[] = {
      {"no device", " --mic none", "[ListenRepeatView] 未找到麦克风设备"},
      {"refused", " --mic-permission denied", "[ListenRepeatView] 麦克风权限被拒绝"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path dir = FreshDir("zuvo-pinyin-nomic");
    const fs::path data = dir / "data";
    zuvotest::ZuvoRun run =
        zuvotest::RunZuvo("--seed 1 --data " + data.string() + kLesson + row.flags + " --script " +
                          (kFixtures / "cards-a-nomic.script").string() + " --screenshot " +
                          (dir / "shots").string());
    const std::string& out = run.output;
    ASSERT_EQ(run.exitCode, 0) << out;
    EXPECT_NE(out.find(row.line), std::string::npos) << out;
    EXPECT_NE(out.find("[LessonController] 卡片完成: ListenRepeat, 成功: False"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("[ListenRepeatView] 开始检测发音"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir / "shots" / "02-match.png"));
    const nlohmann::json save = Stored(data);
    ASSERT_TRUE(save.is_object());
    EXPECT_TRUE(Mistake(save, "a").is_null()) << save.dump(1);
    fs::remove_all(dir);
  }
}

}  // namespace
