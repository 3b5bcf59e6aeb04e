// The pinyin flow card on its real template over demo B's b, p, m, hand-stepped: lanes, taps
// in both stages, misses and the rewind, combos and the banner, the redo of what slipped
// through, the mistake book, the frame's page, one finish (never from game-over), a stop that
// cancels the rewind and the completion wait, and the button rows by count and screen aspect.
#include "pinyin/cards/PinyinFlowCard.h"

#include <gtest/gtest.h>

#include <functional>

#include "ExerciseCardTest.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/PinyinFlowView.h"

namespace zuvo::pinyin {
namespace {

constexpr std::u16string_view kTemplate = u"Prefabs/卡片：拼音节奏";
using Stage = PinyinFlowView::GameStage;

// Fixture that places the bubbles itself and advances time in steps, so hits and misses fall in
// known frames. Taps go through the real buttons' onClick. What follows is read from the view's
// counters and stage, the frame's page and celebration, the mistake book and completions.
class PinyinFlowCardTest : public testing::ExerciseCardTest {
 protected:
  // Demo B's content: b, p, m.
  PinyinFlowCardTest() {
    // The flow has to be set before Initialize, so that the resources are built from the b, p, m
    // lesson.
    resources->SetLessonFlow(Resource::LoadSO<LessonFlow>(u"SO/流程：卡片演示乙"));
    resources->Initialize();
    frame.celebration->SetActive(false);  // up only while celebrating
  }
  // Returns null when the card or its view is not there, so callers assert on the result. The
  // speed is set and the completion handler added before StartCard, which lays out the bubbles and
  // picks the first target without needing a step.
  PinyinFlowCard* Start() {
    card = Create<PinyinFlowCard>(kTemplate, Question(QuestionType::PinyinFlow));
    view = card ? card->view.Get() : nullptr;
    if (!view) return nullptr;
    view->scrollSpeed = 0;  // 1 unit a second: the test moves the bubbles
    card->OnCardCompleted.Add(
        [this](bool success, const CardCompletionData&) { completions.push_back(success); });
    card->StartCard();
    return card;
  }
  // An empty string means there is no target at this moment. The loops below take it as a sign to
  // step once more.
  std::u16string Target() const {
    FlowBubble* t = view->CurrentTarget();
    return t ? t->pinyin : u"";
  }
  float TargetX() const { return view->CurrentTarget()->rectTransform()->AnchoredPosition().x; }
  void Tap(const std::u16string& pinyin) {
    engine::Button* b = view->ButtonFor(pinyin);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(b) << testing::U8(pinyin);
    b->onClick.Invoke();
  }
  // The leftmost live bubble slips past the line in the next frame.
  void LetThrough() {
    FlowBubble* first = nullptr;
    // Entries whose bubble has been destroyed give null and are skipped. Among the rest the
    // smallest x wins, since bubbles travel to the left.
    for (const auto& b : view->ActiveBubbles())
      if (FlowBubble* f = b.Get();
          f && (!first || f->rectTransform()->AnchoredPosition().x <
                              first->rectTransform()->AnchoredPosition().x))
        first = f;
    ASSERT_TRUE(first);
    first->rectTransform()->SetAnchoredPosition({view->LineX() - 80, 0});
    // The first step notices the bubble beyond the line and counts the miss.
    Step();
    Step();  // the next target is chosen
  }
  // Hits the challenge's targets until it is done, then lets the banner and its wait run.
  void HitEverything() {
    // Both states have to be asked: while a bubble waits for its tap the game is not active, and a
    // loop on IsGameActive alone would end there.
    while (view->IsGameActive() || view->IsWaiting()) {
      Step();
      if (Target().empty()) continue;
      Tap(Target());
    }
    StepSeconds(1.0);  // the last knock-down
  }
  // Adds up wrongCount instead of counting records, because repeated mistakes can be gathered in
  // one record: a record with wrongCount 2 counts as two.
  int MistakesTagged(std::u16string_view tag) const {
    int n = 0;
    for (const auto& r : AppSave::Data()->mistakeRecords_zandor_20260604)
      if (r.lastCardType == tag) n += r.wrongCount;
    return n;
  }

  PinyinFlowCard* card = nullptr;
  PinyinFlowView* view = nullptr;
  std::vector<bool> completions;
};

TEST_F(PinyinFlowCardTest, TheChallengeLaysOutLanesButtonsAndTheFramesPage) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(card->ContentList(), (std::vector<std::u16string>{u"b", u"p", u"m"}));
  EXPECT_EQ(view->CurrentStage(), Stage::Stage2_Challenge);
  // The lanes lie 175 apart, at 140, -35 and -210. They do not follow the content order b, p, m: m
  // takes the middle lane.
  EXPECT_FLOAT_EQ(view->LaneY(u"b"), 140);
  EXPECT_FLOAT_EQ(view->LaneY(u"m"), -35);
  EXPECT_FLOAT_EQ(view->LaneY(u"p"), -210);
  EXPECT_EQ(view->PinyinButtons().size(), 3u);
  EXPECT_FALSE(Showing(ButtonState::Unselected));
  EXPECT_EQ(frame.page->text, u"0/3");
  // The first bubble starts at x 0, the next ones 500 apart, each in its lane.
  ASSERT_EQ(view->ActiveBubbles().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    FlowBubble* b = view->ActiveBubbles()[i].Get();
    EXPECT_FLOAT_EQ(b->rectTransform()->AnchoredPosition().x, 500.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(b->rectTransform()->AnchoredPosition().y, view->LaneY(b->pinyin));
    EXPECT_EQ(b->gameObject()->GetComponent<engine::Image>()->color,
              PinyinFlowView::FLOW_BUBBLE_GRAY_20260618);
  }
  // A far tap in the challenge still hits; the button lights up; the page counts it.
  const std::u16string first = Target();
  // The distance matters: in the challenge a bubble more than 500 from the line can be hit,
  // whereas the redo ignores a tap at 400.
  EXPECT_GT(TargetX() - view->LineX(), 500);
  Tap(first);
  EXPECT_EQ(view->Phase2CompletedNotes(), 1);
  EXPECT_TRUE(view->IsLit(first));
  EXPECT_EQ(frame.page->text, u"1/3");
  EXPECT_EQ(view->ButtonFor(first)->GetComponent<engine::Image>()->color, engine::Color::White());
}

TEST_F(PinyinFlowCardTest, ThePinyinsClipsAreDecodedWhenTheCardIsLaidOut) {
  engine::Assets& assets = Resource::Instance().Assets();
  ASSERT_TRUE(Start());
  // Each hit plays its pinyin's clip: what it asks for is already decoded, so loading it again
  // adds nothing, and the one the card holds is what a fresh load hands out.
  const size_t ready = assets.CachedCount();
  for (const std::u16string& pinyin : card->ContentList()) {
    SCOPED_TRACE(testing::U8(pinyin));
    const std::u16string path = resources->GetAudioClip(pinyin);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(cards::LoadClip(path));
    EXPECT_EQ(assets.CachedCount(), ready);
  }
  // And a hit still plays one.
  int plays = 0;
  view->OnPlayAudio.Add([&](const std::u16string&) { ++plays; });
  Tap(Target());
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(engine::GameObject::FindInScenes(u"One shot audio"));
}

TEST_F(PinyinFlowCardTest, TheTargetIsTheNearestBubbleBeforeTheLineWhateverTheFrameBrought) {
  // The rule asked afresh of every live bubble's rectangle.
  auto fresh = [this]() -> FlowBubble* {
    FlowBubble* best = nullptr;
    float bestD = 0;
    for (const auto& b : view->ActiveBubbles())
      if (FlowBubble* f = b.Get(); f && f->rectTransform()) {
        const float d = f->rectTransform()->AnchoredPosition().x - view->LineX();
        // The comparison is strict, so of two bubbles at the same distance the earlier one in the
        // list stays.
        if (d > PinyinFlowView::kTargetWindow && (!best || d < bestD)) best = f, bestD = d;
      }
    return best;
  };
  // Looks the bubble up when a row runs, because each row starts a new card with bubbles of its
  // own.
  auto bubble = [this](size_t i) { return view->ActiveBubbles()[i].Get(); };
  struct Row {
    const char* name;
    std::function<void()> before;
  };
  // Each row disturbs the order in another way: by anchored position, by the object's transform,
  // by pushing a bubble past the line or by destroying one. A target remembered from an earlier
  // frame would be wrong after some of them.
  const Row rows[] = {
      {"a plain scroll", [] {}},
      {"the nearest moved behind another",
       [&] { bubble(0)->rectTransform()->SetAnchoredPosition({900, 0}); }},
      {"a far one moved in front", [&] { bubble(2)->rectTransform()->SetAnchoredPosition({-150, 0}); }},
      {"one moved by its transform", [&] { bubble(1)->gameObject()->SetLocalPosition({-400, 5, 0}); }},
      {"a miss while scrolling", [&] { bubble(0)->rectTransform()->SetAnchoredPosition({-700, 0}); }},
      {"one destroyed", [&] { engine::DestroyImmediate(bubble(1)->gameObject()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Start());
    // Replaces the zero speed from Start, so the bubbles also move by themselves between the
    // comparisons.
    view->scrollSpeed = 300;
    Step();
    ASSERT_EQ(view->ActiveBubbles().size(), 3u);
    row.before();
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      // Once play has stopped there is no running choice of target to compare.
      if (!view->IsGameActive()) break;
      EXPECT_EQ(view->CurrentTarget(), fresh()) << "frame " << frame;
    }
    // The card is stopped, destroyed and stepped away, so the next row starts with only its own
    // bubbles.
    card->StopCard();
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(PinyinFlowCardTest, TwoMissesInARowRewindOntoTheMissedBubbleWhichWaitsForItsTap) {
  ASSERT_TRUE(Start());
  LetThrough();
  EXPECT_EQ(view->Phase2MissCount(), 1);
  EXPECT_EQ(view->ShownStatusLabel()->text, u"MISS 1/2");
  // A hit between two misses starts the count again.
  Tap(Target());
  // The misses must follow one another to cause a rewind. With one miss, a hit and two more
  // misses, only the last two count together.
  EXPECT_EQ(view->Phase2MissCount(), 0);
  LetThrough();
  LetThrough();
  // The rewind starts with the second miss, and play stays halted until the missed bubble has been
  // tapped.
  EXPECT_FALSE(view->IsGameActive());
  EXPECT_TRUE(view->IsRewinding());
  StepSeconds(1.6);
  EXPECT_FALSE(view->IsRewinding());
  EXPECT_TRUE(view->IsWaiting());
  FlowBubble* waiting = view->CurrentTarget();
  ASSERT_TRUE(waiting);
  EXPECT_TRUE(waiting->hasBeenMissed);
  // The bubble rests with its edge just right of the line: 5 of gap plus half of a 110 wide bubble
  // enlarged 1.3 times, 5 + 71.5 = 76.5.
  EXPECT_FLOAT_EQ(TargetX(), view->LineX() + 76.5f);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(TargetX(), view->LineX() + 76.5f);  // nothing moves
  const int done = view->Phase2CompletedNotes();
  // Chooses a pinyin that differs from the target: p when the target is b, otherwise b.
  const std::u16string other = Target() == u"b" ? u"p" : u"b";
  Tap(other);  // wrong: only its feedback
  EXPECT_TRUE(view->IsWaiting());
  EXPECT_EQ(view->Phase2CompletedNotes(), done);
  Tap(Target());
  // The tap does two things: it counts the note that was missed and sets the game going again.
  EXPECT_EQ(view->Phase2CompletedNotes(), done + 1);  // the waiting bubble counts
  EXPECT_TRUE(view->IsGameActive());
  EXPECT_FALSE(view->IsWaiting());
}

TEST_F(PinyinFlowCardTest, AStopCancelsTheRewindAndTheCompletionWait) {
  struct Row {
    const char* name;
    bool duringRewind;
  } rows[] = {{"rewind", true}, {"completion wait", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Start());
    if (row.duringRewind) {
      LetThrough();
      LetThrough();
      ASSERT_TRUE(view->IsRewinding());
    } else {
      // Hits the notes only until the count is full. HitEverything is not used, so that the card
      // is caught inside the wait before it reports completion.
      while (view->Phase2CompletedNotes() < view->Phase2TotalNotes()) {
        Step();
        if (!Target().empty()) Tap(Target());
      }
      StepSeconds(1.0);
      ASSERT_TRUE(view->IsCompleting());
    }
    int events = 0;
    // The handlers are added once the state has been reached, so the sounds of earlier hits are
    // not counted. They refer to a local of this loop body, and the card is destroyed before that
    // local ends.
    view->OnAllCompleted.Add([&] { ++events; });
    view->OnPlayAudio.Add([&](const std::u16string&) { ++events; });
    card->StopCard();
    // Five seconds are longer than either the rewind or the completion wait, so a coroutine or
    // timer that survived the stop would show itself.
    StepSeconds(5);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(view->IsWaiting());
    EXPECT_EQ(view->EffectCount(), 0u);
    EXPECT_TRUE(completions.empty());
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(PinyinFlowCardTest, APerfectChallengeFinishesOnceWithoutARedo) {
  ASSERT_TRUE(Start());
  int gameOvers = 0;
  view->OnGameOver.Add([&](int missed) {
    ++gameOvers;
    EXPECT_EQ(missed, 0);
  });
  HitEverything();
  EXPECT_EQ(view->ShownStatusLabel()->text, u"完美通关！");
  // The perfect message appears first; the game-over event and the celebration follow within 2.6
  // seconds.
  StepSeconds(2.6);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(card->State(), PinyinFlowCard::GameState::Finished);
  EXPECT_EQ(view->CurrentStage(), Stage::Stage2_Challenge);  // no redo laid out
  EXPECT_TRUE(frame.celebration->ActiveInHierarchy());
  // Raising the celebration does not complete the card. The completion is reported only after the
  // celebration's own wait, about three seconds later.
  EXPECT_TRUE(completions.empty());
  StepSeconds(3.1);
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_EQ(MistakeCount(), 0u);
}

TEST_F(PinyinFlowCardTest, WhatSlippedThroughIsPlayedAgainThenTheCardFinishesOnce) {
  ASSERT_TRUE(Start());
  LetThrough();
  const std::u16string wrongTarget = Target();
  // Always another pinyin than the target: m for b, and b for p or m.
  const std::u16string wrong = wrongTarget == u"b" ? u"m" : u"b";
  Tap(wrong);  // a wrong tap: recorded, not played again
  EXPECT_EQ(MistakesTagged(u"PinyinFlowWrongTap"), 1);
  EXPECT_EQ(MistakesTagged(u"PinyinFlowMiss"), 1);
  // The two mistakes are treated differently: both reach the mistake book, but only the bubble
  // that slipped through enters the list for the redo.
  EXPECT_EQ(card->MistakeList().size(), 1u);
  const std::u16string slipped = card->MistakeList().front();
  HitEverything();
  // One miss is enough to replace the perfect message with the plain one.
  EXPECT_EQ(view->ShownStatusLabel()->text, u"挑战完成！");
  StepSeconds(2.6);
  // The redo: the waiting stage over the slipped pinyin only, one button; no celebration yet.
  EXPECT_EQ(card->State(), PinyinFlowCard::GameState::Redo);
  EXPECT_EQ(view->CurrentStage(), Stage::Stage1_Learning);
  EXPECT_EQ(view->PinyinContent(), std::vector<std::u16string>{slipped});
  EXPECT_EQ(view->PinyinButtons().size(), 1u);
  EXPECT_FALSE(frame.celebration->ActiveInHierarchy());
  EXPECT_TRUE(view->IsWaiting());
  EXPECT_EQ(frame.page->text, u"0/1");
  // Nothing is recorded in the redo; a tap far from the line is ignored unless waiting.
  view->OnButtonClick(slipped == u"b" ? u"p" : u"b");  // a wrong pinyin while it waits
  EXPECT_EQ(MistakesTagged(u"PinyinFlowWrongTap"), 1);
  // Moving the waiting bubble 400 away ends the wait, which brings back the case in which distance
  // matters. The right pinyin tapped from there does not count.
  view->CurrentTarget()->rectTransform()->SetAnchoredPosition({view->LineX() + 400, 0});
  Step();
  EXPECT_FALSE(view->IsWaiting());
  Tap(slipped);
  EXPECT_EQ(view->CompletedCount(), 0);
  // At 80 the bubble is just short of its resting place at 76.5, so a single step brings it there
  // and the wait begins.
  view->CurrentTarget()->rectTransform()->SetAnchoredPosition({view->LineX() + 80, 0});
  Step();
  EXPECT_TRUE(view->IsWaiting());  // stopped at the line
  // Half the enlarged bubble plus the gap: 110 * 1.3 * 0.5 = 71.5, and 5 more make 76.5, the same
  // place where a rewind leaves its bubble.
  EXPECT_FLOAT_EQ(TargetX(), view->LineX() + 5 + 110 * 1.3f * 0.5f);
  Tap(slipped);
  EXPECT_EQ(frame.page->text, u"1/1");
  StepSeconds(1.0);
  EXPECT_TRUE(frame.celebration->ActiveInHierarchy());
  StepSeconds(3.1);
  EXPECT_EQ(completions, std::vector<bool>{true});
  // Both counts are as they were before the redo, so practising the slipped pinyin has not charged
  // the pupil twice.
  EXPECT_EQ(MistakesTagged(u"PinyinFlowMiss"), 1);
  EXPECT_EQ(MistakesTagged(u"PinyinFlowWrongTap"), 1);
  EXPECT_TRUE(log.Contains("挑战结束"));
}

// Uses a list of six instead of the lesson's content, because b, p, m make only three notes and
// could never reach a combo of five.
TEST_F(PinyinFlowCardTest, FiveHitsInARowBringThePraise) {
  card = Create<PinyinFlowCard>(kTemplate, nullptr);
  // The test data has to be in place before Initialize reads it, so Start is not used and Create
  // is given no question.
  card->useTestData = true;
  card->testPinyins = {u"a", u"o", u"e", u"i", u"u", u"ü"};
  card->Initialize(Question(QuestionType::PinyinFlow), nullptr);
  view = card->view.Get();
  card->StartCard();
  for (int i = 0; i < 5; ++i) {
    Step();
    Tap(Target());
  }
  EXPECT_EQ(view->Phase2ComboCount(), 5);
  const auto& phrases = PinyinFlowView::rewardPhrases();
  // The praise is picked from a list, so whichever of its phrases is shown will do.
  EXPECT_NE(std::find(phrases.begin(), phrases.end(), view->ShownStatusLabel()->text),
            phrases.end());
}

TEST_F(PinyinFlowCardTest, ADestroyedCardIgnoresItsCelebrationAndItsView) {
  ASSERT_TRUE(Start());
  HitEverything();
  StepSeconds(2.6);  // the celebration is up
  ASSERT_TRUE(frame.celebration->ActiveInHierarchy());
  engine::Destroy(card->gameObject());
  // Runs past the end of the celebration, about 3.1 seconds, when a living card would report its
  // completion.
  StepSeconds(3.5);
  EXPECT_TRUE(completions.empty());
}

TEST_F(PinyinFlowCardTest, ButtonRowsFollowTheCountAndTheScreenAspect) {
  struct Row {
    int count;
    // An odd count gives the extra button to the top row: 21 becomes 11 and 10. Fifteen stays in
    // one row although fourteen is split, so the expected rows are not a plain limit on the count.
    int top, bottom;  // bottom 0: one row
  } rows[] = {{13, 13, 0}, {14, 7, 7}, {15, 15, 0}, {20, 10, 10}, {21, 11, 10}};
  card = Create<PinyinFlowCard>(kTemplate, nullptr);
  // Only the view is under test, so the card is never initialized. The argument true also finds a
  // view on an inactive object.
  view = card->gameObject()->GetComponentInChildren<PinyinFlowView>(true);
  ASSERT_TRUE(view);
  engine::RectTransform* panel = view->bottomPanel.Get();
  // The position before any layout is remembered, and each raise below is measured from it. A
  // raise added on top of an earlier one would therefore be noticed.
  const engine::Vec2 rest = panel->AnchoredPosition();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.count);
    std::vector<std::u16string> pinyins;
    // The names p0, p1 and so on are distinct, since the buttons are looked up by pinyin and equal
    // names would share an entry.
    for (int i = 0; i < row.count; ++i)
      pinyins.push_back(u"p" + engine::ToUtf16(std::to_string(i)));
    // The same view is laid out again for each row, so the buttons and row objects of the previous
    // count have to disappear.
    view->Initialize(pinyins, Stage::Stage1_Learning);
    Step();
    engine::GameObject* top = panel->gameObject()->Find(u"TopRow");
    engine::GameObject* bottom = panel->gameObject()->Find(u"BottomRow");
    if (row.bottom == 0) {
      EXPECT_FALSE(top);
      // In one row the buttons are direct children of the panel; in two they sit inside TopRow and
      // BottomRow.
      EXPECT_EQ(static_cast<int>(panel->gameObject()->ChildCount()), row.count);
      // A single row must also undo the raise left by two rows, as when 15 follows 14.
      EXPECT_EQ(panel->AnchoredPosition().y, rest.y);
    } else {
      ASSERT_TRUE(top && bottom);
      EXPECT_EQ(static_cast<int>(top->ChildCount()), row.top);
      EXPECT_EQ(static_cast<int>(bottom->ChildCount()), row.bottom);
      EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, rest.y + 70);  // 2208 x 1242: aspect 1.78
      EXPECT_FLOAT_EQ(panel->GetComponent<engine::VerticalLayoutGroup>()->spacing, 50);
    }
    for (const auto& [pinyin, button] : view->PinyinButtons()) {
      auto* shadow = button ? button->GetComponent<engine::Shadow>() : nullptr;
      ASSERT_TRUE(shadow) << engine::ToUtf8(pinyin);
      EXPECT_TRUE(shadow->IsActiveAndEnabled());
      EXPECT_EQ(shadow->effectColor, (engine::Color{0, 0, 0, 0.35f}));
      EXPECT_EQ(shadow->effectDistance, (engine::Vec2{0, -6}));
    }
  }
  struct Aspect {
    int w, h;
    float spacing, raise;
  } aspects[] = {{1600, 1000, 80, 150}, {2400, 1080, 40, 120}, {2000, 1000, 50, 70}};
  std::vector<std::u16string> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back(u"q" + engine::ToUtf16(std::to_string(i)));
  for (const auto& a : aspects) {
    SCOPED_TRACE(a.w);
    // The size is set before Initialize, because the layout takes the aspect of the screen at that
    // moment.
    engine::Screen::SetSize(a.w, a.h);
    view->Initialize(twenty, Stage::Stage1_Learning);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::VerticalLayoutGroup>()->spacing, a.spacing);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, rest.y + a.raise);  // never raised twice
  }
}

TEST_F(PinyinFlowCardTest, LabelSizesAndShufflesKeepTheItems) {
  struct Row {
    std::u16string text;
    // The size shrinks with the length of the text: one letter 104, two 88, three 74. An empty
    // text gets the size of a single letter.
    int size;
  } rows[] = {{u"a", 104}, {u"ü", 104}, {u"zh", 88}, {u"ang", 74}, {u"", 104}};
  for (const auto& row : rows) EXPECT_EQ(PinyinFlowView::FontSizeFor(row.text), row.size);
  // The list has repeated items, so a shuffle that drops or doubles one while separating equals
  // would be noticed. It is sorted so that the shuffled copy can be sorted and compared directly.
  const std::vector<std::u16string> items{u"a", u"a", u"e", u"e", u"i", u"o"};  // sorted
  for (int seed = 1; seed <= 10; ++seed) {
    // Fixed seeds give ten orders that are the same in each run, so a failure can be repeated from
    // the printed seed.
    engine::Random::Seed(seed);
    std::vector<std::u16string> list = items;
    PinyinFlowView::ShuffleNoConsecutive(list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, items) << seed;  // the same items, only reordered
  }
}

TEST_F(PinyinFlowCardTest, WithoutContentTheTestListAndThenTheVowelsArePlayed) {
  struct Row {
    const char* name;
    std::vector<std::u16string> testList, played;
  } rows[] = {{"test list", {u"b", u"p"}, {u"b", u"p"}},
              {"nothing", {}, {u"a", u"o", u"e", u"i", u"u", u"ü"}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The card has neither question nor resources, and useTestData is left alone. This shows the
    // order of the fallbacks: the test list first, and the six vowels when that is empty too.
    auto* c = Create<PinyinFlowCard>(kTemplate, nullptr);
    c->testPinyins = row.testList;
    c->Initialize(Question(QuestionType::PinyinFlow), nullptr);
    EXPECT_EQ(c->ContentList(), row.played);
    EXPECT_FALSE(c->TryDevSkipLearningPhase_zandor_20260610());
  }
}

}  // namespace
}  // namespace zuvo::pinyin
