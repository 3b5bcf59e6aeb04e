// The sound-slash review built in code on a bare card object, hand-stepped over small pools:
// bubbles by pool size, right answers to the celebration, wrong taps with their records, retry
// labels and the failed result, a tap before the sound, a stop mid-shatter, the speaker without
// an icon, an empty pool, a missing sound, a card destroyed during its feedback.
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/render/ui/Image.h"
#include "pinyin/LessonContent.h"

namespace zuvo::pinyin {
namespace {

using Card = SoundSlashReviewCard_zandor_20260611;

class SoundSlashReviewCardTest : public testing::ExerciseCardTest {
 protected:
  // The review over `items` (lesson id `lessonId`), initialised; started unless told.
  Card* Make(std::vector<std::u16string> items, bool start = true,
             std::u16string lessonId = u"13") {
    auto content = std::make_shared<LessonContent>();
    content->lessonName = u"测试";
    for (const auto& text : items) {
      LearningItem item;
      item.content = text;
      content->primaryContent.push_back(item);
    }
    auto flow = std::make_shared<LessonFlow>();
    flow->lessonId = std::move(lessonId);
    flow->lessonContent = content;
    resources->SetLessonFlow(flow);
    resources->Initialize();
    frame.celebration->SetActive(false);  // up only while celebrating
    auto* object = testing::MakeUi(u"Review", canvas);
    testing::MakeUi(u"TemplateView", object);  // what the template brought: removed
    card = object->AddComponent<Card>();
    card->Initialize(Question(QuestionType::PinyinFlow), resources.Get());
    card->OnCardCompleted.Add(
        [this](bool success, const CardCompletionData&) { completions.push_back(success); });
    if (start) card->StartCard();
    return card;
  }
  // Into the round: the bubbles are up and the sound has played.
  void NextRound() { StepSeconds(0.5); }
  std::vector<std::u16string> Options() const {
    std::vector<std::u16string> out;
    for (const auto& b : card->ActiveBubbles())
      if (engine::GameObject* g = b.Get())
        out.push_back(g->Find(u"Label_zandor_20260611")->GetComponent<engine::Text>()->text);
    return out;
  }
  std::u16string Wrong() const {
    for (const auto& o : Options())
      if (o != card->CurrentTarget()) return o;
    return u"";
  }
  void AnswerRight() {
    card->TapOption(card->CurrentTarget());
    StepSeconds(1.0);  // jump and fade, then the next round at once
  }
  void AnswerWrong() {
    card->TapOption(Wrong());
    StepSeconds(1.0);  // the shatter, 0.04 s, the retry round
  }
  int SoundsOf(const std::string& name) const {
    int n = 0;
    for (const auto& c : host.calls)
      if (c.find("PlayOnSfxSource") != std::string::npos && c.find(name) != std::string::npos) ++n;
    return n;
  }
  std::u16string Status() const {
    engine::Text* t = card->StatusLabel();
    return t && t->gameObject()->ActiveSelf() ? t->text : u"";
  }

  Card* card = nullptr;
  std::vector<bool> completions;
};

TEST_F(SoundSlashReviewCardTest, PoolsOfOneToFourGiveThatManyBubblesInARow) {
  struct Row {
    std::vector<std::u16string> pool;
    std::vector<float> xs;
  } rows[] = {{{u"b"}, {0.5f}},
              {{u"b", u"p"}, {0.365f, 0.635f}},
              {{u"b", u"p", u"m"}, {0.23f, 0.5f, 0.77f}},
              {{u"b", u"p", u"m", u"f", u"d"}, {0.1625f, 0.3875f, 0.6125f, 0.8375f}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.xs.size());
    Make(row.pool);
    NextRound();
    ASSERT_EQ(card->ActiveBubbles().size(), row.xs.size());
    for (size_t i = 0; i < row.xs.size(); ++i) {
      engine::GameObject* g = card->ActiveBubbles()[i].Get();
      EXPECT_NEAR(g->GetComponent<engine::RectTransform>()->AnchorMin().x, row.xs[i], 1e-4);
      EXPECT_EQ(g->GetComponent<engine::Image>()->color, Card::BUBBLE_COLORS_20260611()[i]);
    }
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(SoundSlashReviewCardTest, AllRightCelebratesAndCompletesWithSuccess) {
  Make({u"b", u"p", u"m"});
  Step();
  EXPECT_EQ(card->gameObject()->Find(u"TemplateView"), nullptr);  // the template's own view

  EXPECT_FALSE(Showing(ButtonState::Unselected));
  EXPECT_EQ(frame.page->text, u"0/3");
  for (const std::u16string expected : {u"b", u"p", u"m"}) {
    NextRound();
    EXPECT_EQ(card->CurrentTarget(), expected);  // asked in pool order
    EXPECT_EQ(SoundsOf(engine::ToUtf8(expected) + "0"), 1);
    AnswerRight();
  }
  EXPECT_EQ(frame.page->text, u"3/3");
  EXPECT_TRUE(frame.celebration->ActiveInHierarchy());
  StepSeconds(3.1);
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_EQ(MistakeCount(), 0u);
}

TEST_F(SoundSlashReviewCardTest, WrongTapsAreRecordedAndRetriedUntilRightThenTheReviewFails) {
  Make({u"b", u"p", u"m"});
  NextRound();
  ASSERT_EQ(card->CurrentTarget(), u"b");
  for (int attempt = 2; attempt <= 4; ++attempt) {
    SCOPED_TRACE(attempt);
    card->TapOption(Wrong());
    EXPECT_EQ(Status(), u"再试一次");
    EXPECT_EQ(frame.page->text, u"0/3");  // a wrong tap does not move the page
    StepSeconds(1.0);
    EXPECT_EQ(card->CurrentTarget(), u"b");
    EXPECT_EQ(Status(), u"易错题：第 " + engine::ToUtf16(std::to_string(attempt)) + u" 次");
  }
  ASSERT_TRUE(Mistake(u"b"));
  EXPECT_EQ(Mistake(u"b")->wrongCount, 3);
  EXPECT_EQ(Mistake(u"b")->lastCardType, u"SoundSlashReview");
  AnswerRight();
  EXPECT_EQ(Status(), u"");
  AnswerRight();
  AnswerRight();
  EXPECT_TRUE(completions.empty());  // every item answered before the end
  StepSeconds(3.1);
  EXPECT_EQ(completions, std::vector<bool>{false});
  EXPECT_EQ(card->WrongCount(), 3);
}

TEST_F(SoundSlashReviewCardTest, ATapBeforeTheSoundSilencesTheRoundAndASecondTapIsIgnored) {
  Make({u"b", u"p"});
  StepSeconds(0.26);  // the round has begun, its sound is 0.18 s away
  ASSERT_FALSE(card->ActiveBubbles().empty());
  ASSERT_TRUE(card->AudioPromptPending());
  card->TapOption(u"b");
  card->TapOption(u"p");  // the round is locked
  EXPECT_EQ(card->CompletedCount(), 1);
  EXPECT_EQ(card->WrongCount(), 0);
  StepSeconds(0.5);
  EXPECT_EQ(SoundsOf("b0"), 0);
}

TEST_F(SoundSlashReviewCardTest, AStopMidShatterClearsBubblesAndEffects) {
  Make({u"b", u"p", u"m"});
  NextRound();
  card->TapOption(Wrong());
  StepSeconds(0.1);  // shards flying
  EXPECT_GT(card->TransientEffectCount(), 0u);
  card->Speaker()->SetLocalScale({0.88f, 0.88f, 1});
  card->StopCard();
  EXPECT_EQ(card->TransientEffectCount(), 0u);
  EXPECT_TRUE(card->ActiveBubbles().empty());
  EXPECT_EQ(card->Speaker()->LocalScale(), engine::Vec3::One());
  StepSeconds(2);
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(card->ActiveBubbles().empty());
}

TEST_F(SoundSlashReviewCardTest, TheSpeakerShowsItsIconOrTheWordListen) {
  Make({u"b"});
  engine::GameObject* visual = card->Speaker()->Find(u"SpeakerVisual_zandor_20260622");
  ASSERT_TRUE(visual);
  EXPECT_EQ(visual->Find(u"SpeakerText_zandor_20260611")->GetComponent<engine::Text>()->text,
            u"听");
  EXPECT_FALSE(visual->Find(u"SpeakerIcon_zandor_20260615"));
  auto* object = testing::MakeUi(u"Review2", canvas);
  auto* other = object->AddComponent<Card>();
  other->SetSpeakerIcon_zandor_20260615(std::make_shared<engine::Sprite>());
  other->Initialize(Question(QuestionType::PinyinFlow), resources.Get());
  engine::GameObject* v2 = other->Speaker()->Find(u"SpeakerVisual_zandor_20260622");
  EXPECT_TRUE(v2->Find(u"SpeakerIcon_zandor_20260615"));
  EXPECT_FALSE(v2->Find(u"SpeakerText_zandor_20260611"));
}

TEST_F(SoundSlashReviewCardTest, EmptyContentFallsBackAndAnEmptyPoolCompletesAtOnce) {
  Make({}, false, u"013");
  EXPECT_EQ(card->ContentPool(), Card::FALLBACK_LESSON_13_20260611());
  Make({}, false, u"21");
  EXPECT_EQ(card->ContentPool().size(), 47u);
  // No resources at all: the fallback of lesson 13; a pool emptied by hand completes at once.
  auto* object = testing::MakeUi(u"Bare", canvas);
  auto* bare = object->AddComponent<Card>();
  bare->Initialize(Question(QuestionType::PinyinFlow), nullptr);
  EXPECT_EQ(bare->ContentPool().size(), 23u);
  std::vector<bool> done;
  bare->OnCardCompleted.Add(
      [&](bool success, const CardCompletionData&) { done.push_back(success); });
  bare->SetContentPool({u" ", u""});
  bare->StartCard();
  EXPECT_EQ(done, std::vector<bool>{true});
}

TEST_F(SoundSlashReviewCardTest, AMissingSoundIsReportedOnceAndTheRoundPlaysOn) {
  Make({u"zz", u"b"});
  NextRound();
  ASSERT_EQ(card->CurrentTarget(), u"zz");
  card->TapOption(u"b");  // wrong: the same item comes back
  StepSeconds(1.0);
  int reports = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("音频缺失: zz") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
  AnswerRight();
  EXPECT_EQ(card->CurrentTarget(), u"b");
}

TEST_F(SoundSlashReviewCardTest, ACardDestroyedDuringItsFeedbackDoesNothingMore) {
  struct Row {
    const char* name;
    bool right;
  } rows[] = {{"jump", true}, {"shatter", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    completions.clear();
    Make({u"b"});
    NextRound();
    if (row.right) {
      card->TapOption(u"b");
      StepSeconds(1.0);
      ASSERT_TRUE(frame.celebration->ActiveInHierarchy());
    } else {
      Make({u"b", u"p"});
      NextRound();
      card->TapOption(Wrong());
      StepSeconds(0.1);
    }
    engine::Destroy(card->gameObject());
    StepSeconds(4);
    EXPECT_TRUE(completions.empty());
  }
}

}  // namespace
}  // namespace zuvo::pinyin
