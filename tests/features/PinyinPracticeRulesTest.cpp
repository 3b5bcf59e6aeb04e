// The blending practice's rules: equations from the facade's split of real syllables, their cells
// on the equation row, the option table of a part, the tone-free match, the start, the moves
// between characters, the pauses and the tip's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "engine/core/Utf.h"
#include "features/02PlayGround/06PinYin/PinyinPracticeRules.h"
#include "features/02PlayGround/06PinYin/PinyinTableRules.h"
#include "services/ToggleBesideMarker.h"
#include "tests/core/FacadeFixture.h"

namespace zuvotest {
namespace {

namespace PR = zuvo::PinyinTableRules;
using PyTexts = std::vector<std::u16string>;

// The option test hands these three tables to the chooser and expects the very same one back, so
// each row is compared with a whole table and not with a copy typed here.
constexpr std::u16string_view kPyRulesInitials = PR::_shengMu;
constexpr std::u16string_view kPyRulesFinals = PR::_yunMu;
constexpr std::u16string_view kPyRulesWhole = PR::_zhengTi;

// Adds nothing to the base; it gives the suite its own name and the Facade that splits the
// syllables.
class PinyinPracticeRulesTest : public FacadeTest {};

TEST_F(PinyinPracticeRulesTest, EquationsAndTheirCells) {
  struct Row {
    const char16_t* character;
    const char16_t* syllable;
    PyTexts elements;
    // Signs and the whole syllable after "=" start out filled, so only the parts a child has to
    // find are false. In 雨 the single element is both part and whole, and it starts blank.
    std::vector<bool> filled;
    PyTexts answers;
    int firstColumn;
    // The mark at the end of a name carries the state: "?" is a blank, "$" one of the two closing
    // cells, and signs have none.
    PyTexts names;  // the cells' names while every part is blank
    PyTexts texts;  // and what they show
    PyTexts done;   // the finished row
  };
  const Row rows[] = {
      {u"天",
       u"tiān",
       {u"t", u"+", u"i", u"+", u"ān", u"=", u"tiān"},
       {false, true, false, true, false, true, true},
       {u"t", u"i", u"ān"},
       1,
       {u"t?", u"+", u"i?", u"+", u"ān?", u"=", u"tiān$", u"天$"},
       {u"?", u"+", u"?", u"+", u"?", u"=", u"tiān", u"天"},
       {u"t", u"+", u"i", u"+", u"ān", u"=", u"tiān", u"天"}},
      {u"地",
       u"dì",
       {u"d", u"+", u"ì", u"=", u"dì"},
       {false, true, false, true, true},
       {u"d", u"ì"},
       1,
       {u"d?", u"+", u"ì?", u"=", u"dì$", u"地$"},
       {u"?", u"+", u"?", u"=", u"dì", u"地"},
       {u"d", u"+", u"ì", u"=", u"dì", u"地"}},
      {u"雨",
       u"yǔ",
       {u"yǔ"},
       {false},
       {u"yǔ"},
       2,
       {u"yǔ?", u"=", u"yǔ$", u"雨$"},
       {u"?", u"=", u"yǔ", u"雨"},
       {u"yǔ", u"=", u"yǔ", u"雨"}},
      {u"学",
       u"xué",
       {u"x", u"+", u"üé", u"=", u"xué"},
       {false, true, false, true, true},
       {u"x", u"üé"},
       1,
       {u"x?", u"+", u"üé?", u"=", u"xué$", u"学$"},
       {u"?", u"+", u"?", u"=", u"xué", u"学"},
       {u"x", u"+", u"üé", u"=", u"xué", u"学"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.character));
    // The parts come from the facade's real split, so a change there shows up here too, such as
    // xué giving ü after x.
    PR::Equation e = PR::BuildEquation(Facade().SplitPinyinToYinJie(row.syllable), row.syllable);
    EXPECT_EQ(e.elements, row.elements);
    EXPECT_EQ(e.filled, row.filled);
    EXPECT_EQ(e.answers, row.answers);
    EXPECT_EQ(e.FirstUnfilled(), 0);
    EXPECT_EQ(PR::EquationFirstColumn(e), row.firstColumn);
    // The key is the column added to 45: a row that starts in column 1 begins at 46, the shorter
    // row of 雨 in column 2 at 47.
    EXPECT_EQ(PR::EquationCellKey(e, 0), 45 + row.firstColumn);
    auto cells = PR::EquationCells(e, row.character);
    ASSERT_EQ(cells.size(), row.names.size());
    EXPECT_EQ(PR::EquationCellCount(e), static_cast<int>(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cells[i].name, row.names[i]);
      EXPECT_EQ(cells[i].text, row.texts[i]);
      EXPECT_EQ(cells[i].blank, row.texts[i] == u"?");
      // Besides the blanks, the last two cells can be tapped, the syllable and the character. For
      // 天 with eight cells these are 6 and 7.
      EXPECT_EQ(cells[i].tappable, cells[i].blank || i + 2 >= cells.size());
      EXPECT_EQ(cells[i].opaque, row.texts[i] != u"+" && row.texts[i] != u"=");
    }
    // Filled part by part: a filled part shows its text; when none is left the row is final.
    for (size_t k = 0; k < e.answers.size(); ++k) {
      // The blanks have to come up in the order of the answers. For 天 they are at 0, 2 and 4,
      // since the signs between them count as filled.
      const int at = e.FirstUnfilled();
      ASSERT_GE(at, 0);
      EXPECT_EQ(e.elements[static_cast<size_t>(at)], e.answers[k]);
      e.filled[static_cast<size_t>(at)] = true;
      // The last part is left out because filling it turns the row into its final form, which is
      // compared as a whole below.
      if (!e.Complete()) {
        EXPECT_EQ(PR::EquationCells(e, row.character)[static_cast<size_t>(at)].name, e.answers[k]);
      }
    }
    EXPECT_TRUE(e.Complete());
    PyTexts done;
    // Once complete, no cell can be tapped and the names lose their marks, the two closing cells
    // included.
    for (const auto& c : PR::EquationCells(e, row.character)) {
      EXPECT_FALSE(c.tappable);
      done.push_back(c.name);
    }
    EXPECT_EQ(done, row.done);
  }
  // A character without a split gives an empty equation and no cells, not even one for the
  // character itself.
  EXPECT_TRUE(PR::BuildEquation({}, u"").Empty());
  EXPECT_TRUE(PR::EquationCells(PR::BuildEquation({}, u""), u"天").empty());
  // Three parts and the character fill the row from column 1; a longer row still starts there.
  EXPECT_EQ(PR::EquationFirstColumn(PR::BuildEquation({u"zh", u"u", u"āng"}, u"zhuāng")), 1);
}

TEST_F(PinyinPracticeRulesTest, OptionTableAndKind) {
  struct Row {
    const char16_t* part;
    const char16_t* toneFree;
    std::u16string_view table;
    std::u16string_view kind;
    // Tells a final found in its table from a part found in none, which gets the same finals table
    // and kind.
    bool fallback;
  };
  const Row rows[] = {
      {u"t", u"t", kPyRulesInitials, PR::kKindShengMu, false},
      {u"zh", u"zh", kPyRulesInitials, PR::kKindShengMu, false},
      {u"i", u"i", kPyRulesFinals, PR::kKindYunMu, false},
      {u"ān", u"an", kPyRulesFinals, PR::kKindYunMu, false},
      {u"āng", u"ang", kPyRulesFinals, PR::kKindYunMu, false},
      {u"üé", u"üe", kPyRulesFinals, PR::kKindYunMu, false},
      {u"ri", u"ri", kPyRulesWhole, PR::kKindZhengTi, false},
      {u"yǔ", u"yu", kPyRulesWhole, PR::kKindZhengTi, false},
      {u"v", u"v", kPyRulesFinals, PR::kKindYunMu, true},  // in no table
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.part));
    // Only the tone goes: üé becomes üe and keeps its dots. The chooser is given this form, as the
    // tables are searched without tones.
    EXPECT_EQ(PR::ToneFreeForm(row.part), row.toneFree);
    const PR::OptionTable t =
        PR::ChooseOptionTable(row.toneFree, kPyRulesInitials, kPyRulesFinals, kPyRulesWhole);
    EXPECT_EQ(t.table, row.table);
    EXPECT_EQ(t.kind, row.kind);
    EXPECT_EQ(t.fallback, row.fallback);
  }
  EXPECT_EQ(PR::FallbackWarning(u"ue"), u"无法确定 'ue' 的类别，默认使用韵母选项");
  EXPECT_EQ(PR::NoPinyinWarning(u"龙"), u"无法获取字 '龙' 的拼音");
}

TEST_F(PinyinPracticeRulesTest, ToneFreeMatch) {
  struct Row {
    const char16_t* a;
    const char16_t* b;
    bool same;
  };
  // The dots of ü count as part of the letter: ǖ matches ü, but ǜ does not match a plain u. The
  // script letter ɑ is a different character from a, and an does not match ang although it begins
  // it.
  const Row rows[] = {
      {u"ang", u"āng", true}, {u"üé", u"üe", true}, {u"ǖ", u"ü", true},  {u"ǜ", u"u", false},
      {u"ì", u"i", true},     {u"ō", u"o", true},   {u"ù", u"u", true},  {u"t", u"t", true},
      {u"t", u"d", false},    {u"ɑ", u"a", false},  {u"an", u"ang", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.a) + " " + engine::ToUtf8(row.b));
    EXPECT_EQ(PR::IsSamePinyinWithoutTone(row.a, row.b), row.same);
  }
  // Works on a longer text as well, here two syllables, and leaves the space between them alone.
  EXPECT_EQ(PR::WithoutToneMarks(u"zhuāng xǐ"), u"zhuang xi");
}

TEST_F(PinyinPracticeRulesTest, StartIsTheLaterOfCurrentAndStored) {
  struct Row {
    const char16_t* current;
    const char16_t* stored;
    int index;
    const char16_t* word;
  };
  // Positions refer to 天地人星日, counted from 0. For 地 and 星 the stored 3 beats the current 1; when a
  // stored character is missing from the list, the current one stays.
  const Row rows[] = {
      {u"地", u"", 1, u"地"},      // nothing stored
      {u"地", u"星", 3, u"星"},    // stored after: it wins
      {u"星", u"地", 3, u"星"},    // stored before: ignored
      {u"地", u"地", 1, u"地"},    // the same
      {u"龙", u"", 0, u"龙"},      // absent: position 0, the character kept
      {u"龙", u"日", 4, u"日"},    // absent, stored after 0
      {u"天", u"龙", 0, u"天"},    // stored not in the list
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.current) + "/" + engine::ToUtf8(row.stored));
    const PR::StartPoint s = PR::PracticeStart(u"天地人星日", row.current, row.stored);
    EXPECT_EQ(s.index, row.index);
    EXPECT_EQ(s.word, row.word);
  }
}

// Forward runs round, from 2 of 3 back to 0, but backward stops at the first character with an
// empty optional. The -1 for an empty list is no position, so a caller must check it before
// indexing.
TEST_F(PinyinPracticeRulesTest, MovesPausesAndTip) {
  EXPECT_EQ(PR::NextWordIndex(0, 3), 1);
  EXPECT_EQ(PR::NextWordIndex(2, 3), 0) << "the first after the last";
  EXPECT_EQ(PR::NextWordIndex(0, 0), -1) << "no modulo of an empty list";
  EXPECT_EQ(PR::PreviousWordIndex(0), std::nullopt);
  EXPECT_EQ(PR::PreviousWordIndex(2), 1);
  struct Row {
    int parts;
    float pause;
  };
  // The rows fit 0.8 seconds for each part and 0.8 more: two parts give 3 x 0.8 = 2.4. The
  // tolerance allows for float rounding.
  for (const Row row : {Row{1, 1.6f}, Row{2, 2.4f}, Row{3, 3.2f}})
    EXPECT_NEAR(PR::PauseBeforeNextWord(row.parts), row.pause, 1e-5f) << row.parts;
  EXPECT_FLOAT_EQ(TipStripWidth(PR::kFirstWordTip), 1145.0f);
}

}  // namespace
}  // namespace zuvotest
