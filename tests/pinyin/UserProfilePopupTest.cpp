/*
 * Opens the learner's profile popup from its real template, with the local date held fixed, and
 * checks the texts, slider and grids it fills from the saved user data. A test prepares the data
 * through Finish, Wrong or Data() and then calls Open, which instantiates the prefab and steps
 * once before the labels are read. Data changed while the popup exists is brought in by RefreshUI
 * or by activating the popup again. The last test stands apart: it reads a StickerIndex from JSON
 * and checks its lookups by their results and log lines.
 */
#include "pinyin/UserProfilePopup.h"

#include <gtest/gtest.h>

#include <regex>

#include "HomeTestSupport.h"
#include "engine/core/Prototype.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ui/Slider.h"
#include "pinyin/CourseClock.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/Resource.h"
#include "pinyin/StickerIndex.h"

namespace zuvo::pinyin {
namespace {

using Book = MistakeBook_zandor_20260604;

// The profile template of the course, made under a canvas for a learner set up by the test.
class UserProfilePopupTest : public testing::HomeTest {
 protected:
  UserProfilePopupTest() {
    // Holds the course's date at 10 June 2026, which is what makes the join date expected below a
    // constant.
    CourseClock::SetLocalNowSource([] { return CourseClock::Make(2026, 6, 10, 8, 30, 0); });
  }
  // The time source is set through a static function, so without this reset it would stay in place
  // for tests that run later in the same process.
  ~UserProfilePopupTest() override { CourseClock::SetLocalNowSource(nullptr); }

  UserProfilePopup* Open() {
    auto prefab = Resource::LoadSO<engine::Template>(u"02弹框/弹框-个人数据");
    // ASSERT_TRUE needs a function returning void, so a template that fails to load is reported
    // here and the caller gets null.
    EXPECT_TRUE(prefab);
    if (!prefab) return nullptr;
    engine::GameObject* popup = engine::Instantiate(prefab->Root(), testing::MakeCanvas());
    Step();
    return popup->GetComponent<UserProfilePopup>();
  }
  // The texts of a grid's items, in order.
  static std::vector<std::u16string> Items(UserProfilePopup* p, std::u16string_view grid) {
    std::vector<std::u16string> out;
    engine::GameObject* g = nullptr;
    // Testing !g first keeps the first object of that name, even if the walk calls back again
    // after a match.
    p->gameObject()->Walk([&](engine::GameObject& o) {
      if (!g && o.Name() == grid) g = &o;
      return !g;
    });
    // A missing grid gives one item rather than none, so the checks for an empty grid cannot pass
    // just because the grid was not found.
    if (!g) return {u"no grid"};
    for (const auto& child : g->Children()) {
      // Items may be read right after RefreshUI with no step between, so children waiting to be
      // destroyed are skipped and do not count as shown.
      if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
      out.push_back(child->GetComponentInChildren<engine::Text>(true)->text);
    }
    return out;
  }
  // One wrong answer charges both halves of the syllable: five times zhā gives zh 5 and a 5.
  static void Wrong(std::u16string_view syllable, int times) {
    for (int i = 0; i < times; ++i) Book::Record(syllable, u"ListenChoose");
  }
};

TEST_F(UserProfilePopupTest, ANewLearner) {
  UserProfilePopup* p = Open();
  ASSERT_TRUE(p);
  EXPECT_EQ(TextOf(p->userNameText), u"Zuvo学员");
  // The id differs between learners, so its shape is checked instead: regex_match must cover the
  // whole text, a # and eight lowercase hex digits. The text is turned into UTF-8 because
  // std::regex works on char.
  EXPECT_TRUE(std::regex_match(engine::ToUtf8(TextOf(p->userIdText)), std::regex("#[0-9a-f]{8}")))
      << engine::ToUtf8(TextOf(p->userIdText));
  EXPECT_EQ(TextOf(p->joinDateText), u"入学日期：2026-06-10");
  EXPECT_EQ(TextOf(p->streakText), u"1");
  EXPECT_EQ(TextOf(p->activeDaysText), u"1");
  EXPECT_EQ(TextOf(p->learningTimeText), u"1m");
  EXPECT_EQ(TextOf(p->levelNameText), u"拼音萌新");
  EXPECT_EQ(TextOf(p->levelTextMain), u"0");
  EXPECT_EQ(TextOf(p->levelTextSecondary), u"Lv.0");
  EXPECT_EQ(TextOf(p->levelProgressText), u"0/21");
  EXPECT_FLOAT_EQ(p->levelProgressSlider->Value(), 0);
  EXPECT_TRUE(Items(p, u"声母grid").empty());
  EXPECT_TRUE(Items(p, u"韵母grid").empty());
}

TEST_F(UserProfilePopupTest, DurationsInDaysHoursAndMinutes) {
  struct Row {
    const char* name;
    double seconds;
    std::u16string text;
  };
  // Units above the first non-zero one are dropped, those below it are kept even at zero: 11100 s
  // gives 3h 5m, 2592000 s gives 30d 0h 0m. Less than a minute still shows 1m. 25 days are
  // 2160000000 ms, more than the 2147483647 a signed 32-bit integer holds.
  const Row rows[] = {
      {"nothing yet", 0, u"1m"},
      {"59 seconds", 59, u"1m"},
      {"3 hours 5 minutes", 3 * 3600 + 5 * 60, u"3h 5m"},
      {"1 day 2 hours 3 minutes", 86400 + 2 * 3600 + 3 * 60, u"1d 2h 3m"},
      {"25 days, past 32-bit milliseconds", 25 * 86400, u"25d 0h 0m"},
      {"30 days", 30 * 86400, u"30d 0h 0m"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(UserProfilePopup::FormatDuration(row.seconds), row.text);
  }
  // 2592000 is below 2^24, so a float holds it exactly and no minute is lost on the way to the
  // text.
  Data().totalLearningSeconds = 30 * 86400.0f;
  EXPECT_EQ(TextOf(Open()->learningTimeText), u"30d 0h 0m");
}

TEST_F(UserProfilePopupTest, LevelTitleAndTheRecount) {
  Finish(4);
  // Set after Finish, so the right total can come only from the popup counting the finished
  // lessons again.
  Data().totalLessonsCompleted = 0;  // stale
  UserProfilePopup* p = Open();
  EXPECT_EQ(TextOf(p->levelNameText), u"声母小学徒");
  EXPECT_EQ(TextOf(p->levelTextSecondary), u"Lv.4");
  EXPECT_EQ(TextOf(p->levelProgressText), u"4/21");
  // The slider holds the number of lessons itself, not a fraction of 21.
  EXPECT_FLOAT_EQ(p->levelProgressSlider->Value(), 4);
  EXPECT_EQ(Data().totalLessonsCompleted, 4);
  // The recount must reach the stored JSON as well as the data in memory. The searched text
  // includes the blank the writer puts after the colon.
  EXPECT_NE(host.userDataJson.find(u"\"totalLessonsCompleted\": 4"), std::u16string::npos);
  // Without a syllabus, or with nothing finished, the beginner's title.
  EXPECT_EQ(UserProfilePopup::LevelTitle(nullptr, 3), u"拼音萌新");
  EXPECT_EQ(UserProfilePopup::LevelTitle(nullptr, -1), u"拼音萌新");
}

TEST_F(UserProfilePopupTest, WeakPointsInTableOrder) {
  // Recorded in the order zh, b, y, and by count zh, y, b. The expected row b, zh, y matches
  // neither, so only the table's order can produce it.
  Wrong(u"zhā", 5);
  Wrong(u"bà", 2);
  Wrong(u"yú", 3);
  UserProfilePopup* p = Open();
  EXPECT_EQ(Items(p, u"声母grid"), (std::vector<std::u16string>{u"b 2次", u"zh 5次", u"y 3次"}))
      << "table order, not by count";
  // The tone does not matter to the final: zhā and bà both charge a, 5 + 2 = 7.
  EXPECT_EQ(Items(p, u"韵母grid"), (std::vector<std::u16string>{u"a 7次", u"ü 3次"}))
      << "yú charges the final ü";
}

TEST_F(UserProfilePopupTest, UnlistedEmptyAndUnchargedWeakPoints) {
  // A reference into the saved data, so the push_back further down changes the list that the popup
  // reads.
  auto& points = Data().pinyinWeakPointRecords_zandor_20260610;
  auto point = [](std::u16string kind, std::u16string value, int count) {
    PinyinWeakPointRecord_zandor_20260610 r;
    r.kind = std::move(kind);
    r.value = std::move(value);
    r.wrongCount = count;
    // Both counts are set alike, so a point made with 0 is uncharged by either of them.
    r.activeDebt = count;
    return r;
  };
  points = {point(u"shengmu", u"zz", 9), point(u"shengmu", u"m", 1), point(u"shengmu", u"", 8),
            point(u"shengmu", u"p", 0),  point(u"yunmu", u"ong", 2), point(u"yunmu", u"a", 1)};
  Data().pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610 = true;
  UserProfilePopup* p = Open();
  EXPECT_EQ(Items(p, u"声母grid"), (std::vector<std::u16string>{u"m 1次", u"zz 9次"}))
      << "unlisted after the table; no value or no charge: not shown";
  EXPECT_EQ(Items(p, u"韵母grid"), (std::vector<std::u16string>{u"a 1次", u"ong 2次"}));
  // Too long for its item: one line, cut with an ellipsis.
  points.push_back(point(u"yunmu", u"iangiangiangiangiangiang", 3));
  // The popup is already open, so the added point needs an explicit refresh.
  p->RefreshUI();
  const auto finals = Items(p, u"韵母grid");
  ASSERT_EQ(finals.size(), 3u);
  // The ellipsis is a single UTF-16 unit, so comparing the last char16_t is enough.
  EXPECT_EQ(finals[2].back(), u'…') << engine::ToUtf8(finals[2]);
  EXPECT_EQ(finals[2].rfind(u"iang", 0), 0u);
}

TEST_F(UserProfilePopupTest, AtMostFifteenOfTheHeaviestPerGrid) {
  // Sixteen initials, charged 1 to 16 times: the lightest (b, once) stays out.
  const char16_t* initials[] = {u"bā", u"pā", u"mā", u"fā",  u"dā",  u"tā",  u"nā", u"lā",
                                u"gā", u"kā", u"hā", u"zhā", u"chā", u"shā", u"zā", u"cā"};
  for (int i = 0; i < 16; ++i) Wrong(initials[i], i + 1);
  const auto items = Items(Open(), u"声母grid");
  // Weight decides which fifteen are shown, the table decides their order: p with 2 comes first
  // and c with 16 last.
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(items.front(), u"p 2次");
  EXPECT_EQ(items.back(), u"c 16次") << "still table order";
}

TEST_F(UserProfilePopupTest, ClosingAnimatesOutAndShowingRefreshes) {
  UserProfilePopup* p = Open();
  p->ClosePopup();
  StepSeconds(0.1);
  // Closing takes between 0.1 and 0.3 s and ends in deactivation, not destruction, so p can still
  // be used and shown again below.
  EXPECT_TRUE(p->gameObject()->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(p->gameObject()->ActiveSelf());
  Finish(2);
  p->gameObject()->SetActive(true);
  // Read with no step after SetActive: the refresh and the start of the entry animation both
  // happen during activation.
  EXPECT_EQ(TextOf(p->levelProgressText), u"2/21");
  EXPECT_FLOAT_EQ(p->mainPanel->gameObject()->LocalScale().x, 0) << "the entry animation starts";
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(p->mainPanel->gameObject()->LocalScale().x, 1);
}

TEST_F(UserProfilePopupTest, StickerLookupsTrimTheAskedLetterOnly) {
  StickerIndex index;
  std::string error;
  ASSERT_TRUE(index.ReadJson(nlohmann::json::parse(R"({"entries": [
      {"letter": "b", "sticker": ""}, {"letter": " a", "sticker": ""},
      {"letter": "b", "sticker": ""}]})"),
                             error))
      << error;
  // A duplicate letter is only warned about; ReadJson still succeeds.
  EXPECT_TRUE(log.Contains("StickerIndex Warning: Duplicate letter entry found for 'b'."));
  auto sticker =
      engine::Sprite::Create(engine::Bitmap::Create(4, 4), {}, {0.5f, 0.5f}, {}, 100, "b0");
  // Only the first of the two b entries gets the sprite, so finding it shows that the lookup
  // answers with the first entry.
  index.entries[0].sticker = sticker;
  struct Row {
    const char* name;
    std::u16string letter;
    bool found;
  };
  const Row rows[] = {{"the bare letter", u"b", true},
                      {"blanks around the asked letter", u"  b ", true},
                      {"an entry's own blank is kept", u"a", false},
                      {"nor found with the blank", u" a", false},
                      {"empty", u"", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(index.GetSticker(row.letter) == sticker, row.found);
  }
  EXPECT_TRUE(log.Contains(
      "StickerIndex Lookup: Request for '  b ' (trimmed to 'b'), found sticker 'b0'."));
  EXPECT_TRUE(log.Contains("StickerIndex Lookup: Sticker for 'a' (trimmed to 'a') not found."));
  EXPECT_TRUE(log.Contains("GetSticker was called with an empty or null letter."));
}

}  // namespace
}  // namespace zuvo::pinyin
