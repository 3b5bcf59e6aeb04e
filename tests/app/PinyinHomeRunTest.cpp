// The course home through the real executable, entered from the main app's home over a seeded
// save and mistake book: the header, the stamp that drops in once, eight swipes, the learner
// profile's weak points, the way back and a second entry. Then what the run stored: only the
// fields a visit may change moved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ZuvoPinYinAppHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"
#include "pinyin/AppSave.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

using zuvo::pinyin::AppSave;
using Book = zuvo::pinyin::MistakeBook_zandor_20260604;

const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures/pinyin";

// Writes the learner of the run into the data folder's store, the way the course itself does:
// lessons 01 to 04 done (3, 2, 3 and 1 stars), the stamp of lesson 04 pending, and wrong answers
// to zhā (5), bà (2) and yú (3).
void Seed(const fs::path& data) {
  engine::Preferences store;
  ASSERT_TRUE(store.Open((data / "prefs.db").string()));
  engine::Preferences::SetApp(&store);
  {
    auto engine = std::make_unique<engine::Engine>();
    engine->Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine->World().SetActiveScene(engine->World().CreateScene(u"01首页面"));
    auto host = std::make_unique<zuvo::ZuvoPinYinAppHost>(*engine, engine::ToUtf16(data.string()));
    host->Install();
    zuvo::pinyin::UserData* d = AppSave::Data();
    ASSERT_NE(d, nullptr);
    const char16_t* ids[] = {u"流程：第一课时", u"流程：第二课时", u"流程：第三课时",
                             u"流程：第四课时"};
    const int stars[] = {3, 2, 3, 1};
    for (int i = 0; i < 4; ++i) d->lessonRecords.push_back({ids[i], stars[i], 90.0f + i, 1});
    d->totalStarsEarned = 9;
    d->totalLessonsCompleted = 4;
    d->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = 3;
    for (int i = 0; i < 5; ++i) Book::Record(u"zhā", u"ListenChoose");
    for (int i = 0; i < 2; ++i) Book::Record(u"bà", u"ListenChoose");
    for (int i = 0; i < 3; ++i) Book::Record(u"yú", u"ListenChoose");
    ASSERT_TRUE(AppSave::Instance()->Save());
    host.reset();
    engine.reset();
  }
  store.Close();
  engine::Preferences::SetApp(nullptr);
}

struct Stored {
  std::string text;
  nlohmann::json save;
  std::string returnScene;
  std::string localOpList;
};

Stored Read(const fs::path& data) {
  engine::Preferences store;
  EXPECT_TRUE(store.Open((data / "prefs.db").string()));
  Stored s;
  s.text = store.GetString("拼音课用户数据JSON");
  s.save = nlohmann::json::parse(s.text, nullptr, false);
  s.returnScene = store.GetString("PinYinReturnScene_zandor_20260603");
  s.localOpList = store.GetString("本地OpList");
  store.Close();
  return s;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The last line at or before `before` that contains `part` ("" when none).
std::string LastLine(const std::string& text, const std::string& part, size_t before) {
  size_t at = text.rfind(part, before);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

TEST(PinyinHomeRun, TheCourseHomeFromTheMainAppOverASeededSave) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-pinyin-home-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path data = dir / "data", shots = dir / "shots";
  fs::create_directories(data);
  fs::create_directories(shots);
  Seed(data);
  const Stored before = Read(data);
  ASSERT_TRUE(before.save.is_object());

  zuvotest::ZuvoRun run =
      zuvotest::RunZuvo("--seed 1 --data " + data.string() + " --scene 01首页面 --script " +
                        (kFixtures / "home.script").string() + " --screenshot " + shots.string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;

  // 拼音课: the course home with the header of four finished lessons; card 4 centred with the
  // play button; card 3's stamp drops in, once in the whole run.
  const size_t home = out.find("[SceneManager] loaded scene 00HomePage");
  ASSERT_NE(home, std::string::npos) << out;
  EXPECT_NE(out.find("[HomePage] 初始化轮播器至索引: 4", home), std::string::npos) << out;
  EXPECT_NE(out.find("[HomePage] 头部: Lv.4, 星星 9, 进度 4/21", home), std::string::npos) << out;
  EXPECT_NE(out.find("[Carousel] 居中卡片: 4, 当前课时: 4, 播放按钮: 显示", home),
            std::string::npos)
      << out;
  EXPECT_EQ(Count(out, "[Carousel] 已学印章落下: index=3"), 1u) << out;
  EXPECT_EQ(Count(out, "[Carousel] 已学印章落下"), 1u) << out;

  // Eight swipes: card 12 centred, the play button hidden (the last refresh before the profile).
  const size_t profile = out.find("[UserProfilePopup] 刷新");
  ASSERT_NE(profile, std::string::npos) << out;
  EXPECT_EQ(LastLine(out, "[Carousel] 居中卡片", profile),
            "[Carousel] 居中卡片: 12, 当前课时: 4, 播放按钮: 隐藏")
      << out;

  // The profile: name, title, progress, weak initials and finals in table order.
  EXPECT_NE(out.find("[UserProfilePopup] 刷新: Zuvo学员, 声母小学徒, 4/21; "
                     "声母grid: b 2次, zh 5次, y 3次; 韵母grid: a 7次, ü 3次"),
            std::string::npos)
      << out;

  // 返回波莫识字: the main app's home; 拼音课 again: the current lesson, not card 12.
  const size_t back = out.find("[SceneManager] loaded scene 01首页面", profile);
  ASSERT_NE(back, std::string::npos) << out;
  const size_t again = out.find("[SceneManager] loaded scene 00HomePage", back);
  ASSERT_NE(again, std::string::npos) << out;
  EXPECT_NE(out.find("[HomePage] 初始化轮播器至索引: 4", again), std::string::npos) << out;
  EXPECT_EQ(out.find("[HomePage] 初始化轮播器至索引: 12"), std::string::npos) << out;
  for (const char* shot : {"00-main-home", "01-course-home", "02-card-12", "03-profile",
                           "04-profile-closed", "05-main-home-again", "06-course-home-again"})
    EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
  EXPECT_NE(fs::file_size(shots / "01-course-home.png"), fs::file_size(shots / "02-card-12.png"));

  // What the run stored: the way back as the engine preference, the scene loads in the local
  // operation log, and in the save document only what a visit may change.
  const Stored after = Read(data);
  EXPECT_EQ(after.returnScene, "01首页面");
  EXPECT_NE(after.localOpList.find("LoadScene: 00HomePage"), std::string::npos);
  ASSERT_TRUE(after.save.is_object());
  EXPECT_NE(after.text.find("\n  \"lessonRecords\": [\n"), std::string::npos) << "indented";
  EXPECT_EQ(before.save["pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609"], 3);
  EXPECT_EQ(after.save["pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609"], -1);
  EXPECT_EQ(after.save["totalLessonsCompleted"], 4);
  // Two visits of the home: about 8.5 s and 1.7 s of course time; the main app's home (about
  // 1.8 s in all) does not count.
  const double learned = after.save["totalLearningSeconds"].get<double>() -
                         before.save["totalLearningSeconds"].get<double>();
  EXPECT_GT(learned, 9.5);
  EXPECT_LT(learned, 10.8);
  nlohmann::json a = after.save, b = before.save;
  for (const char* key :
       {"pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609", "totalLessonsCompleted",
        "totalLearningSeconds", "lastLoginDate", "totalActiveDays", "currentStreak", "maxStreak"}) {
    a.erase(key);
    b.erase(key);
  }
  EXPECT_EQ(a, b) << "the run changed more than a visit may";
  // The document keeps its keys.
  std::vector<std::string> keysBefore, keysAfter;
  for (auto& [k, v] : before.save.items()) keysBefore.push_back(k);
  for (auto& [k, v] : after.save.items()) keysAfter.push_back(k);
  EXPECT_EQ(keysAfter, keysBefore);
  fs::remove_all(dir);
}

}  // namespace
