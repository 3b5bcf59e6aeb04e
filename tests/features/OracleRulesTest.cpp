// The oracle-bone card pages' rules: the themed table and its screens (the page's 75 and the
// playground's filled 87, its screens of fillers alone left out), titles and characters of a
// screen, the opening screen, turns and counter, the grid's inset, partner names, the line's
// path and growth, and the reading tip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "features/02Features/OracleRules.h"
#include "services/ToggleBesideMarker.h"

namespace zuvotest {
namespace {

namespace OR = zuvo::OracleRules;

TEST(OracleRulesTest, TheTableHolds285CharactersOnceEach) {
  std::set<char16_t> seen;
  size_t total = 0;
  const size_t sizes[] = {43, 23, 14, 10, 33, 29, 34, 99};
  for (size_t row = 0; row < 8; ++row) {
    const OR::Theme& t = OR::Themes()[row];
    EXPECT_EQ(t.characters.size(), sizes[row]) << row;
    EXPECT_NE(t.title.find(u'|'), std::u16string_view::npos);
    EXPECT_EQ(t.title.back(), u'：');
    for (char16_t c : t.characters) seen.insert(c);
    total += t.characters.size();
  }
  EXPECT_EQ(total, 285u);
  EXPECT_EQ(seen.size(), 285u) << "no character twice";
}

TEST(OracleRulesTest, ScreensPerThemeAndTheirParts) {
  const std::vector<std::u16string> screens = OR::Screens();
  ASSERT_EQ(screens.size(), 75u);
  const int perTheme[] = {11, 6, 4, 3, 9, 8, 9, 25};
  size_t at = 0;
  for (int row = 0; row < 8; ++row) {
    const std::u16string title(OR::Themes()[row].title);
    for (int k = 0; k < perTheme[row]; ++k, ++at)
      EXPECT_EQ(screens[at].rfind(title, 0), 0u) << row << " screen " << k;
  }
  EXPECT_EQ(screens[0], u"天与地|日月星辰：天日月星");
  EXPECT_EQ(OR::ScreenTitle(screens[0]), u"天与地|日月星辰");
  EXPECT_EQ(OR::ScreenCharacters(screens[10]), u"异平直") << "43 = 10 x 4 + 3";
  EXPECT_EQ(OR::ScreenTitle(u"无冒号"), u"无冒号");
  EXPECT_EQ(OR::ScreenCharacters(u"无冒号"), u"");
}

TEST(OracleRulesTest, TheFilledTableGives87ScreensOf12FillersAlone) {
  const auto filled = OR::FilledCharacters();
  for (const auto& row : filled) EXPECT_EQ(row.size() % 18, 0u);
  EXPECT_EQ(OR::Screens(filled, false).size(), 87u);
  const auto kept = OR::Screens(filled, true);
  EXPECT_EQ(kept.size(), 75u) << "87 less the 12 screens of fillers alone";
  // The mixed screens keep their "$" places: 牛及马's fourth holds 毛孚 and two.
  EXPECT_EQ(OR::ScreenCharacters(kept[20]), u"毛孚$$");
}

TEST(OracleRulesTest, OpeningTurnsAndCounter) {
  struct Row {
    int stored, count, opening;
  } rows[] = {{0, 75, 0}, {10, 75, 10}, {74, 75, 74}, {80, 75, 74}, {-3, 75, 0}, {5, 0, 0}};
  for (const Row& r : rows) EXPECT_EQ(OR::OpeningScreen(r.stored, r.count), r.opening) << r.stored;
  EXPECT_EQ(OR::Turn(0, -1, 75), 74);
  EXPECT_EQ(OR::Turn(74, 1, 75), 0);
  EXPECT_EQ(OR::Turn(3, 1, 75), 4);
  EXPECT_EQ(OR::Turn(0, 1, 0), 0);
  EXPECT_EQ(OR::Counter(0, 75), u"1 / 75");
  EXPECT_EQ(OR::Counter(74, 75), u"75 / 75");
}

TEST(OracleRulesTest, TheGridsBottomInsetByScreenShape) {
  const std::pair<float, int> rows[] = {{4.0f / 3, 0}, {1.55f, 0}, {16.0f / 9, 30},
                                        {1.95f, 15}, {2340.0f / 1080, 15}};
  for (auto [ratio, inset] : rows) EXPECT_EQ(OR::BottomInset(ratio), inset) << ratio;
}

TEST(OracleRulesTest, NamesOfCardsAndTheirPartners) {
  EXPECT_EQ(OR::PictureName(u"天"), u"天0001");
  EXPECT_EQ(OR::CharacterOf(u"天_oracle"), u"天");
  EXPECT_EQ(OR::CharacterOf(u"月_modern"), u"月");
  EXPECT_EQ(OR::PartnerName(u"天_oracle"), u"天_modern");
  EXPECT_EQ(OR::PartnerName(u"天_modern"), u"天_oracle");
  EXPECT_EQ(OR::PartnerName(u"天"), u"");
}

TEST(OracleRulesTest, TheLinesPathOnOneRowAndAcrossTwo) {
  using V = engine::Vec3;
  struct Row {
    engine::Vec2 a, b;
    std::array<V, 4> points;
  } rows[] = {
      // One row: a bracket that rises the offset above the cards.
      {{-2, 0}, {2, 0}, {V{-2, 0, -1}, V{-2, 0.5f, -1}, V{2, 0.5f, -1}, V{2, 0, -1}}},
      // Two rows: down half-way, across, down to the second card.
      {{-1, 2}, {3, -2}, {V{-1, 2, -1}, V{-1, 0, -1}, V{3, 0, -1}, V{3, -2, -1}}},
      // Close rows: at least the offset from the first card.
      {{0, 0}, {1, 0.4f}, {V{0, 0, -1}, V{0, 0.5f, -1}, V{1, 0.5f, -1}, V{1, 0.4f, -1}}},
  };
  for (const Row& r : rows) {
    const auto got = OR::LinePath(r.a, r.b, 0.5f);
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(got[i].x, r.points[i].x) << i;
      EXPECT_FLOAT_EQ(got[i].y, r.points[i].y) << i;
      EXPECT_FLOAT_EQ(got[i].z, -1) << i;
    }
  }
}

TEST(OracleRulesTest, TheLineGrowsEveryLegAtOnce) {
  const auto path = OR::LinePath({-2, 0}, {2, 0}, 0.5f);
  // At the start each leg is empty: point i stands on the leg's start P(i - 1).
  const auto start = OR::LineAt(path, 0);
  EXPECT_FLOAT_EQ(start[0].y, 0);
  for (int i = 1; i < 4; ++i) {
    EXPECT_FLOAT_EQ(start[size_t(i)].x, path[size_t(i - 1)].x) << i;
    EXPECT_FLOAT_EQ(start[size_t(i)].y, path[size_t(i - 1)].y) << i;
  }
  const auto half = OR::LineAt(path, 0.5f);
  EXPECT_FLOAT_EQ(half[0].y, 0);
  EXPECT_FLOAT_EQ(half[1].y, 0.25f);
  EXPECT_FLOAT_EQ(half[2].x, 0);
  EXPECT_FLOAT_EQ(half[3].y, 0.25f);
  const auto over = OR::LineAt(path, 3);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(over[i].x, path[i].x);
}

TEST(OracleRulesTest, TheReadingTip) {
  const std::pair<std::u16string, std::u16string> rows[] = {
      {u"字", u"点击字卡，读单字音频"}, {u"词", u"点击字卡，读组词音频"},
      {u"句", u"点击字卡，读句子音频"}, {u"拼音", u"点击字卡，拼音音频"}};
  for (const auto& [type, tip] : rows) EXPECT_EQ(OR::TipText(type), tip) << engine::ToUtf8(type);
  EXPECT_FLOAT_EQ(zuvo::TipStripWidth(u"点击字卡，读单字音频"), 725);
}

}  // namespace
}  // namespace zuvotest
