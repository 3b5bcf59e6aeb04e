// Plays card demo B through the real executable: listen and assemble (b + ā answered ō, the
// retry, then ā and the merge; the authored mā), the pinyin flow with a rewind, its redo and
// one celebration, then the final review as the sound-slash review (lesson id 21) with one
// wrong tap, completing with success false; a screenshot per card and effect. A restart keeps
// what the mistake book learned; with the review switch stored as 0 the same lesson plays the
// final review card instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"
#include "tests/app/CourseRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";
const std::string kLesson = " --lesson \"SO/流程：卡片演示乙\"";
constexpr const char* kSwitchKey = "ZuvoPinYin.SoundSlashReview.Enabled.20260611";

using zuvotest::FreshDir;

nlohmann::json Stored(const fs::path& data) { return zuvotest::StoredCourseSave(data); }

int Entries(const nlohmann::json& save, const std::string& tag) {
  int n = 0;
  for (const auto& r : save.value("mistakeRecords_zandor_20260604", nlohmann::json::array()))
    n += r.value("lastCardType", "") == tag;
  return n;
}

TEST(PinyinFlowAndReviewRun, FlowWithRewindAndRedoThenTheSoundSlashReviewFailsOnOneWrongTap) {
  const fs::path dir = FreshDir("zuvo-pinyin-cards-b");
  const fs::path data = dir / "data";
  zuvotest::ZuvoRun run = zuvotest::RunZuvo("--seed 2 --data " + data.string() + kLesson +
                                            " --script " + (kFixtures / "cards-b.script").string() +
                                            " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  for (const char* line :
       {"[LessonController] [Flow] 卡片配置了'必须答对才能继续'",
        "[PinyinFlowView] 泡泡顺序: p,m,b", "[PinyinFlowView] 连续错过 2 次，回退到 m",
        "[PinyinFlowView] 泡泡顺序: p,m", "[SoundSlashReviewCard] 听音斩复习: lesson=21, 共 3 项",
        "[LessonController] 卡片完成: Question, 成功: True",
        "[LessonController] 卡片完成: Question, 成功: False", "课程完成! "})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  // One finish of the flow card: its redo's completion comes once, 31.4 s after its start.
  const std::string done = "[QuestionCard] 卡片完成: Question, 成功: True, 耗时: 31.4秒";
  const size_t first = out.find(done);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find(done, first + 1), std::string::npos) << out;
  EXPECT_EQ(out.find("卡片未在运行，无法完成"), std::string::npos) << out;
  EXPECT_EQ(out.find("Warning: [InputScript]"), std::string::npos) << out;
  for (const char* shot :
       {"01-assemble", "02-assemble-wrong", "03-assemble-merge", "04-assemble-merged",
        "05-assemble-asset", "06-flow", "07-rewind", "08-banner", "09-redo", "10-celebration",
        "11-slash", "12-shatter", "13-burst", "14-slash-celebration", "15-popup"})
    EXPECT_TRUE(fs::exists(dir / "shots" / (std::string(shot) + ".png"))) << shot;

  run = zuvotest::RunZuvo("--data " + data.string() + " --scene 00HomePage --frames 30");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json save = Stored(data);
  ASSERT_TRUE(save.is_object());
  EXPECT_GE(Entries(save, "PinyinFlowMiss"), 1) << save.dump(1);
  EXPECT_EQ(Entries(save, "ListenAssemble"), 1) << save.dump(1);
  EXPECT_GE(Entries(save, "SoundSlashReview"), 1) << save.dump(1);
  for (const auto& r : save["mistakeRecords_zandor_20260604"]) {
    if (r["lastCardType"] == "SoundSlashReview") {
      EXPECT_EQ(r["pinyin"], "b");
      EXPECT_EQ(r["lastWrongAnswer_zandor_20260610"], "p");
    }
    if (r["lastCardType"] == "ListenAssemble") {  // ō for bā: the final only
      EXPECT_EQ(r["pinyin"], "a");
      EXPECT_EQ(r["shengmu"], "");
      EXPECT_EQ(r["lastWrongAnswer_zandor_20260610"], "o");
    }
  }

  // The switch stored as 0: the same lesson's final review is the final review card.
  {
    engine::Preferences store;
    ASSERT_TRUE(store.Open((data / "prefs.db").string()));
    store.SetString(kSwitchKey, "0");
    store.Flush();
    store.Close();
  }
  const fs::path shots = dir / "shots-off";
  fs::create_directories(shots);
  const fs::path script = dir / "off.script";
  {
    // cards-b.script's listen-and-assemble part, then every option of the flow pressed in
    // turn until it is won (the stored records change its random order), then the review.
    std::ifstream in(kFixtures / "cards-b.script");
    std::ofstream outScript(script);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      if (std::stoi(line) > 900) break;
      outScript << line << "\n";
    }
    const std::string option =
        "@Canvas/CardContainer/卡片：拼音节奏(Clone)/View/BottomPanel/Option_";
    for (int frame = 1000; frame < 1300; frame += 12)
      for (const char* p : {"b", "p", "m"}) outScript << frame++ << " tap " << option << p << "\n";
    outScript << "1800 screenshot 01-final\n1810 quit\n";
  }
  run = zuvotest::RunZuvo("--seed 2 --data " + data.string() + kLesson + " --script " +
                          script.string() + " --screenshot " + shots.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("[LessonController] 启动卡片: FinalReview"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("[SoundSlashReviewCard]"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(shots / "01-final.png"));
  fs::remove_all(dir);
}

}  // namespace
