// The review switch: the stored preference (missing, 0, non-zero, not a number), the lesson id's
// normal form, and which cards of lessons 13 and 21 it takes.
#include "pinyin/cards/SoundSlashReviewSwitch_zandor_20260611.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Preferences.h"
#include "pinyin/CardDef.h"
#include "pinyin/LessonFlow.h"

namespace zuvo::pinyin {
namespace {

using Switch = SoundSlashReviewSwitch_zandor_20260611;

// Installs a private preference store as the application's for the length of one test. GoogleTest
// builds a new fixture for each test, so stored values do not carry over.
class SoundSlashReviewSwitchTest : public ::testing::Test {
 protected:
  SoundSlashReviewSwitchTest() { engine::Preferences::SetApp(&prefs); }
  // The destructor body runs before the members are destroyed, so the global pointer is cleared
  // while prefs still exists.
  ~SoundSlashReviewSwitchTest() override { engine::Preferences::SetApp(nullptr); }
  // The question type is set on every kind of card, so a final review built with the default
  // carries ListenChoose.
  static CardDef Def(CardType type, QuestionType question = QuestionType::ListenChoose) {
    CardDef def;
    def.type = type;
    def.questionType = question;
    return def;
  }
  engine::Preferences prefs;
};

TEST_F(SoundSlashReviewSwitchTest, TheStoredValueTurnsTheReviewOnOrOff) {
  struct Row {
    const char* name;
    // nullopt means the key is absent, which is a different case from a stored empty string. Both
    // leave the review on, and of the values here only "0" turns it off.
    std::optional<std::string> stored;
    bool enabled;
  } rows[] = {{"none", std::nullopt, true},
              {"0", "0", false},
              {"5", "5", true},
              {"-1", "-1", true},
              {"abc: not an integer", "abc", true},
              {"empty", "", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the previous row's value; otherwise a row that stores nothing would read the one
    // before it.
    prefs.DeleteAll();
    if (row.stored) prefs.SetString(Switch::PREF_KEY_20260611, *row.stored);
    EXPECT_EQ(Switch::IsEnabled_zandor_20260611(), row.enabled);
  }
  // Checks the setter both through the raw stored text and through the getter, so the two must
  // agree on the format.
  Switch::SetEnabledForDebug_zandor_20260611(false);
  EXPECT_EQ(prefs.GetString(Switch::PREF_KEY_20260611), "0");
  EXPECT_FALSE(Switch::IsEnabled_zandor_20260611());
  Switch::SetEnabledForDebug_zandor_20260611(true);
  EXPECT_EQ(prefs.GetString(Switch::PREF_KEY_20260611), "1");
}

TEST_F(SoundSlashReviewSwitchTest, LessonIdsAreTrimmedAndLoseLeadingZerosOnly) {
  struct Row {
    const char* name;
    // Zeros go only from the front, after trimming: 0210 keeps its inner zero, and 000 loses
    // everything and becomes empty. An id starting with another character, such as day_13, stays
    // whole.
    std::u16string id, normal;
  } rows[] = {{"padded", u" 013 ", u"13"},
              {"0013", u"0013", u"13"},
              {"000", u"000", u""},
              {"empty", u"", u""},
              {"day_13", u"day_13", u"day_13"},
              {"inner zero", u"0210", u"210"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Switch::NormalizeLessonId_zandor_20260611(row.id), row.normal);
  }
}

TEST_F(SoundSlashReviewSwitchTest, OnlyLesson13sPinyinFlowAndLesson21sFinalReviewAreTaken) {
  const CardDef flowQuestion = Def(CardType::Question, QuestionType::PinyinFlow);
  const CardDef chooseQuestion = Def(CardType::Question, QuestionType::ListenChoose);
  const CardDef finalReview = Def(CardType::FinalReview);
  // Shares the PinyinFlow question type with the accepted card, so its rejection shows that the
  // card type is checked as well.
  const CardDef hint = Def(CardType::DisplayHint, QuestionType::PinyinFlow);
  // Lesson and card must match as a pair: 13 goes with the pinyin flow question and 21 with the
  // final review, and swapping them is refused. Ids are compared in normal form, so 0013 counts as
  // 13, while 000 becomes empty and matches neither.
  struct Row {
    const char* name;
    std::u16string lessonId;
    const CardDef* card;
    bool taken;
  } rows[] = {{"13 pinyin flow", u"13", &flowQuestion, true},
              {" 013 pinyin flow", u" 013 ", &flowQuestion, true},
              {"0013 pinyin flow", u"0013", &flowQuestion, true},
              {"13 listen-choose", u"13", &chooseQuestion, false},
              {"13 final review", u"13", &finalReview, false},
              {"13 hint", u"13", &hint, false},
              {"21 final review", u"21", &finalReview, true},
              {"21 pinyin flow", u"21", &flowQuestion, false},
              {"000", u"000", &flowQuestion, false},
              {"day_13", u"day_13", &flowQuestion, false},
              {"no lesson id", u"", &finalReview, false},
              {"12 final review", u"12", &finalReview, false},
              {"no card", u"13", nullptr, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto flow = std::make_shared<LessonFlow>();
    flow->lessonId = row.lessonId;
    EXPECT_EQ(Switch::ShouldUseForCard_zandor_20260611(flow.get(), row.card), row.taken);
  }
  EXPECT_FALSE(Switch::ShouldUseForCard_zandor_20260611(nullptr, &finalReview));
  // The rows above ran with no stored preference, so the switch was on. Lesson 21 with its final
  // review was accepted there, which leaves the stored "0" as the reason for the refusal here.
  prefs.SetString(Switch::PREF_KEY_20260611, "0");
  auto flow = std::make_shared<LessonFlow>();
  flow->lessonId = u"21";
  EXPECT_FALSE(Switch::ShouldUseForCard_zandor_20260611(flow.get(), &finalReview));
}

}  // namespace
}  // namespace zuvo::pinyin
