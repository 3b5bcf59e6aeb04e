// The listen-and-assemble card on its real template: where its question comes from, the bank,
// placements and returns, readiness, right and wrong answers through the frame (or without
// one), the merge celebration, and a card destroyed while its feedback runs.
#include "pinyin/cards/ListenAssembleCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ExerciseCardTest.h"
#include "engine/render/ui/CanvasGroup.h"
#include "pinyin/cards/ListenAssembleView.h"
#include "pinyin/cards/TokenWidget.h"

namespace zuvo::pinyin {
namespace {

// Builds listen-and-assemble questions in code or JSON, puts them on the real template and plays
// them by tapping bank tokens and stepping the clock. Start subscribes to the completion and
// starts the card, Place taps a token and waits out its flight, and Row reads back what the answer
// row holds. Checks go through the frame's buttons, or straight to the card when the frame is gone
// or the button is no longer offered. Many expectations depend on elapsed time, so the lengths of
// the steps are part of what is tested.
constexpr std::u16string_view kTemplate = u"Prefabs/卡片：听音拼装";
using Outcome = ListenAssembleView::ListenAssembleCheckOutcome;

// The numbers in `correct` are indexes into `options`, and options left unnamed become
// distractors: {a, e, o} with {0} asks for a and offers e and o as wrong choices. Prompt playback
// is switched off. An empty shengmu with empty lists gives a definition with no usable inline
// question.
std::shared_ptr<CardDef> Assemble(std::u16string shengmu, std::vector<std::u16string> options,
                                  std::vector<int> correct, bool early = true) {
  auto def = std::make_shared<CardDef>();
  def->type = CardType::Question;
  def->questionType = QuestionType::ListenAssemble;
  def->dataId = u"assemble_test";
  ListenAssembleCardOptions o;
  o.shengmu = std::move(shengmu);
  o.optionTexts = std::move(options);
  o.correctSequence = std::move(correct);
  o.autoPlayPromptOnEnter = false;
  o.allowEarlyCheck = early;
  def->listenAssembleOptions = o;
  return def;
}

// The instanceId tells tokens apart when their texts are equal, so each token of a question needs
// its own. The text serves as both tokenId and displayText.
ListenAssembleQuestion::TokenDefinition Token(std::u16string id, std::u16string text) {
  ListenAssembleQuestion::TokenDefinition d;
  d.instanceId = std::move(id);
  d.tokenId = d.displayText = std::move(text);
  return d;
}

std::vector<std::u16string> Texts(
    const std::vector<ListenAssembleQuestion::TokenDefinition>& list) {
  std::vector<std::u16string> out;
  for (const auto& t : list) out.push_back(t.displayText);
  return out;
}

class ListenAssembleCardTest : public testing::ExerciseCardTest {
 protected:
  // The completion callback is added before StartCard so that no completion can be missed. It
  // captures the fixture, which therefore has to outlive the card.
  ListenAssembleCard* Start(std::shared_ptr<CardDef> def) {
    ListenAssembleCard* card = Create<ListenAssembleCard>(kTemplate, std::move(def));
    card->OnCardCompleted.Add([this](bool success, const CardCompletionData& data) {
      completions.push_back(success);
      const auto* own = data.AdditionalAs<CardCompletionData>();
      // The placed text travels in the completion's additional data; "(none)" marks a completion
      // that carried none, which keeps it distinct from an empty input.
      lastInput = own ? own->userInput : u"(none)";
    });
    card->StartCard();
    Step();
    return card;
  }
  static ListenAssembleView* View(ListenAssembleCard* card) { return card->assembleView.Get(); }
  // BankTokens still lists a token after it has moved to the answer row, so this finds placed
  // tokens too. With two tokens of the same text it returns the first, and a missing text is
  // reported as a failure before null is returned.
  static TokenWidget* Bank(ListenAssembleCard* card, std::u16string_view text) {
    for (TokenWidget* t : View(card)->BankTokens())
      if (View(card)->DefinitionOf(t)->displayText == text) return t;
    ADD_FAILURE() << "no token " << testing::U8(std::u16string(text));
    return nullptr;
  }
  // Taps the bank token reading `text` and lets the placement (and any return) finish.
  void Place(ListenAssembleCard* card, std::u16string_view text) {
    Bank(card, text)->Tap();
    StepSeconds(0.7);
  }
  // Passing true includes the locked initial, so a question with shengmu b reads {b} before
  // anything is placed and {b, a} after a.
  static std::vector<std::u16string> Row(ListenAssembleCard* card) {
    std::vector<std::u16string> out;
    for (TokenWidget* t : View(card)->GetAnswerTokens(true)) out.push_back(t->DisplayedText());
    return out;
  }
  // Without the frame's view there are no buttons to press, so a test that calls this checks
  // through OnCheckButtonClicked. The step lets the destruction take effect before a card is
  // started.
  void NoFrame() {
    engine::Destroy(frame.view->gameObject());
    Step();
  }

  std::vector<bool> completions;
  std::u16string lastInput;
};

TEST_F(ListenAssembleCardTest, TheQuestionComesFromOverrideThenInlineOptionsThenTheDataId) {
  auto recipe = std::make_shared<ListenAssembleQuestion>();
  recipe->questionId = u"listenassemble_recipe_test";
  recipe->correctSequence = {Token(u"c1", u"e")};
  auto fixed = std::make_shared<ListenAssembleQuestion>();
  fixed->questionId = u"fixed";
  fixed->correctSequence = {Token(u"c1", u"o")};
  resources->SetListenAssembleQuestions({recipe});
  struct Row {
    const char* name;
    bool withOverride, withInline;
    std::u16string expectedId, expectedAnswer;
  };
  // Each row removes the strongest remaining source. The three sources answer o, a and e, so the
  // answer alone shows which one was used; the id cannot, since the inline question takes its id
  // from dataId and shares it with the recipe.
  const Row rows[] = {
      {"override wins", true, true, u"fixed", u"o"},
      {"inline, id from dataId", false, true, u"listenassemble_recipe_test", u"a"},
      {"dataId lookup", false, false, u"listenassemble_recipe_test", u"e"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto def = row.withInline ? Assemble(u"b", {u"a", u"o"}, {0}) : Assemble(u"", {}, {});
    def->dataId = u"listenassemble_recipe_test";
    // The card is created without a definition because the override has to be in place when
    // Initialize resolves the question.
    ListenAssembleCard* card = Create<ListenAssembleCard>(kTemplate, nullptr);
    if (row.withOverride) card->questionOverride = fixed;
    card->Initialize(def, resources.Get());
    ASSERT_TRUE(card->ResolvedQuestion());
    EXPECT_EQ(card->ResolvedQuestion()->questionId, row.expectedId);
    EXPECT_EQ(Texts(card->ResolvedQuestion()->correctSequence),
              std::vector<std::u16string>{row.expectedAnswer});
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(ListenAssembleCardTest, InlineOptionsAreTrimmedAndIndexesThatNameNoTextAreWarned) {
  struct Row {
    const char* name;
    std::vector<std::u16string> options;
    std::vector<int> correct;
    std::vector<std::u16string> answer, wrong;
    const char* warning;
  };
  // In the first row " a " is trimmed to a, the blank is dropped and o is left as the distractor.
  // In the second, index 2 gives e while 5 only causes a warning, leaving a and o. In the third,
  // index 1 points at the blank text, so no answer remains and no question is made.
  const Row rows[] = {
      {"blank ends and an empty text", {u" a ", u"", u"o"}, {0}, {u"a"}, {u"o"}, nullptr},
      {"index past the texts", {u"a", u"o", u"e"}, {2, 5}, {u"e"}, {u"a", u"o"}, "正确顺序索引 5"},
      {"no index names a text", {u"a", u""}, {1}, {}, {}, "正确顺序为空或无有效候选项"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto def = Assemble(u"b", row.options, row.correct);
    auto q = ListenAssembleCard::CreateInlineQuestionFromDefinition(def.get());
    if (row.warning) {
      EXPECT_TRUE(log.Contains(row.warning));
    }
    if (row.answer.empty()) {
      EXPECT_FALSE(q);
      continue;
    }
    ASSERT_TRUE(q);
    EXPECT_EQ(Texts(q->correctSequence), row.answer);
    EXPECT_EQ(Texts(q->distractors), row.wrong);
    EXPECT_EQ(q->questionId, u"assemble_test");
    EXPECT_EQ(q->displayName, row.answer.front());
    EXPECT_EQ(q->transcript, row.answer.front());
    EXPECT_EQ(q->shengmu, u"b");
  }
}

TEST_F(ListenAssembleCardTest, EmptyOrRepeatedIdsAreMendedOnLoadSoASameTextDistractorIsWrong) {
  testing::ScratchContent scratch("assemble-ids");
  // The answer and the first distractor have no instanceId and the same text, while the other two
  // distractors share the id x. That covers both an empty and a repeated id in a single load.
  scratch.Write("q", R"({"questionId": "listenassemble_recipe_q", "shengmu": "b",
      "correctSequence": [{"displayText": "a"}],
      "distractors": [{"displayText": "a"}, {"instanceId": "x", "displayText": "o"},
                      {"instanceId": "x", "displayText": "e"}]})");
  // A separate asset store rooted at the scratch folder reads the file, so the course's own
  // content is not involved.
  engine::Assets store;
  store.SetRoot(scratch.Root());
  std::shared_ptr<ListenAssembleQuestion> q = store.Load<ListenAssembleQuestion>("ZuvoPinYin/SO/q");
  ASSERT_TRUE(q);
  EXPECT_FALSE(q->correctSequence[0].instanceId.empty());
  EXPECT_FALSE(q->distractors[0].instanceId.empty());
  EXPECT_NE(q->correctSequence[0].instanceId, q->distractors[0].instanceId);
  EXPECT_NE(q->distractors[1].instanceId, q->distractors[2].instanceId);
  // Only the start of the new id, x_, is checked; what follows the underscore is left open.
  EXPECT_TRUE(log.Contains("检测到重复的 instanceId，已自动调整: x -> x_"));

  ListenAssembleCard* card = Create<ListenAssembleCard>(kTemplate, nullptr);
  ASSERT_TRUE(card);
  card->questionOverride = q;
  card->Initialize(Assemble(u"", {}, {}), resources.Get());
  card->StartCard();
  Step();
  // Both bank tokens read "a"; the distractor is the second.
  std::vector<TokenWidget*> as;
  for (TokenWidget* t : View(card)->BankTokens())
    if (t->DisplayedText() == u"a") as.push_back(t);
  ASSERT_EQ(as.size(), 2u);
  // The question has one answer slot, so tapping the second token sends the first one back and
  // each pass evaluates just the token tapped. Both read a, yet only the one whose instanceId
  // matches the answer may count as Correct; comparing texts would accept both.
  for (TokenWidget* t : as) {
    SCOPED_TRACE(testing::U8(View(card)->DefinitionOf(t)->instanceId));
    t->Tap();
    StepSeconds(0.7);
    std::vector<int> wrong;
    const bool isCorrectToken =
        View(card)->DefinitionOf(t)->instanceId == q->correctSequence[0].instanceId;
    EXPECT_EQ(View(card)->EvaluateCurrentAssembly(wrong),
              isCorrectToken ? Outcome::Correct : Outcome::Partial);
  }
}

TEST_F(ListenAssembleCardTest, TheBankIsSortedBySoundNameAndCentred24Apart) {
  ListenAssembleCard* card = Start(Assemble(u"b", {u"o", u"a", u"e"}, {1}));
  // The initial sits in the answer row from the start and is locked, so it is not among the bank
  // tokens the player chooses from.
  EXPECT_EQ(Row(card), std::vector<std::u16string>{u"b"});
  EXPECT_TRUE(View(card)->GetAnswerTokens(true).front()->IsLocked());
  std::vector<std::u16string> texts;
  std::vector<float> xs;
  for (TokenWidget* t : View(card)->BankTokens()) {
    texts.push_back(t->DisplayedText());
    xs.push_back(t->RectTransform()->AnchoredPosition().x);
  }
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"a", u"e", u"o"}));
  const float w = View(card)->BankTokens()[0]->RectTransform()->SizeDelta().x;
  // Neighbouring centres lie one token width plus the 24 gap apart. With w = 100 the three
  // positions are -124, 0 and 124. Equal widths are assumed, as w is taken from the first token
  // only.
  EXPECT_FLOAT_EQ(xs[0], -(w + 24));
  EXPECT_FLOAT_EQ(xs[1], 0);
  EXPECT_FLOAT_EQ(xs[2], w + 24);
  EXPECT_TRUE(Showing(ButtonState::Unselected));
}

TEST_F(ListenAssembleCardTest, ASecondPlacementSendsTheFirstBackAndATapOnThePlacedOneReturnsIt) {
  ListenAssembleCard* card = Start(Assemble(u"b", {u"a", u"e", u"o"}, {0}));
  // The home position has to be read before the first tap, because it is compared with where e
  // lands after being sent back.
  const engine::Vec2 home = Bank(card, u"e")->RectTransform()->AnchoredPosition();
  // A second tap while the token flies is dropped, not queued.
  Bank(card, u"e")->Tap();
  Step();
  Bank(card, u"e")->Tap();
  // The tap on o also arrives while e is in flight and is dropped as well, so the row ends as b, e
  // and not b, o.
  Bank(card, u"o")->Tap();
  StepSeconds(0.7);
  EXPECT_EQ(Row(card), (std::vector<std::u16string>{u"b", u"e"}));
  EXPECT_TRUE(Showing(ButtonState::Selected));
  Place(card, u"a");
  EXPECT_EQ(Row(card), (std::vector<std::u16string>{u"b", u"a"}));
  TokenWidget* e = Bank(card, u"e");
  // Being back means more than standing in the right place: the token must again be a child of the
  // options container.
  EXPECT_EQ(e->gameObject()->Parent(), View(card)->optionsContainer->gameObject());
  EXPECT_NEAR(e->RectTransform()->AnchoredPosition().x, home.x, 0.5f);
  // The token a is in the answer row by now, so this same tap takes it out and the check button
  // goes back to Unselected.
  Place(card, u"a");
  EXPECT_EQ(Row(card), std::vector<std::u16string>{u"b"});
  EXPECT_TRUE(Showing(ButtonState::Unselected));
}

TEST_F(ListenAssembleCardTest, EarlyCheckDecidesWhetherOneOfTwoTokensMayBeChecked) {
  for (bool early : {true, false}) {
    SCOPED_TRACE(early ? "allowEarlyCheck on" : "off");
    // The answer needs a and i, and only a is placed. Readiness and the frame's button must both
    // follow allowEarlyCheck, so a half-filled row can be checked in the first pass and not in the
    // second.
    ListenAssembleCard* card = Start(Assemble(u"", {u"a", u"i"}, {0, 1}, early));
    Place(card, u"a");
    EXPECT_EQ(View(card)->IsReadyToCheck(), early);
    EXPECT_EQ(Showing(ButtonState::Selected), early);
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(ListenAssembleCardTest, AWrongFinalIsRecordedAgainstTheFinalAndRetryCompletesFalse) {
  ListenAssembleCard* card = Start(Assemble(u"b", {u"a", u"e", u"o"}, {0}));
  Place(card, u"o");
  Press(ButtonState::Selected);
  Step();
  ASSERT_TRUE(Showing(ButtonState::Incorrect));
  ASSERT_EQ(MistakeCount(), 1u);
  // The mistake is filed under the final a alone: the question's initial b appears neither in the
  // key nor in shengmu, and the wrong answer is kept as o rather than bo.
  const auto* r = Mistake(u"a");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lastCardType, u"ListenAssemble");
  EXPECT_EQ(r->lastWrongAnswer_zandor_20260610, u"o");
  EXPECT_EQ(r->yunmu, u"a");
  EXPECT_TRUE(r->shengmu.empty());
  EXPECT_TRUE(frame.hint->ActiveSelf());
  EXPECT_NE(testing::U8(frame.hintText->text).find("正确答案: "), std::string::npos);
  // The answer stands between markup tags in the hint, so the search is for >a<; a bare a could
  // match letters inside a tag.
  EXPECT_NE(testing::U8(frame.hintText->text).find(">a<"), std::string::npos)
      << testing::U8(frame.hintText->text);
  // A second check is refused; the tokens no longer move.
  card->OnCheckButtonClicked();
  Bank(card, u"a")->Tap();
  StepSeconds(0.7);
  EXPECT_EQ(Row(card), (std::vector<std::u16string>{u"b", u"o"}));
  EXPECT_EQ(MistakeCount(), 1u);
  Press(ButtonState::Incorrect);
  EXPECT_EQ(completions, std::vector<bool>{false});
  EXPECT_EQ(lastInput, u"o");
}

TEST_F(ListenAssembleCardTest, ARightFinalShowsCorrectAtOnceHopsThenMergesTheSyllable) {
  ListenAssembleCard* card = Start(Assemble(u"b", {u"a", u"e", u"o"}, {0}));
  Place(card, u"a");
  // These pointers are kept so that the same two tokens can be followed through the hop and, at
  // the end, checked for being hidden.
  auto row = View(card)->GetAnswerTokens(true);
  ASSERT_EQ(row.size(), 2u);
  Press(ButtonState::Selected);
  Step();
  EXPECT_TRUE(Showing(ButtonState::Correct));
  EXPECT_EQ(MistakeCount(), 0u);
  // The initial hops at once, the final 0.07 s later.
  StepSeconds(0.04);
  EXPECT_NE(row[0]->gameObject()->LocalScale().x, 1.0f);
  EXPECT_EQ(row[1]->gameObject()->LocalScale().x, 1.0f);
  StepSeconds(0.1);
  EXPECT_NE(row[1]->gameObject()->LocalScale().x, 1.0f);
  // The merge starts 0.62 s after the check.
  StepSeconds(0.42);
  EXPECT_FALSE(View(card)->MergedToken());
  StepSeconds(0.1);
  TokenWidget* merged = View(card)->MergedToken();
  ASSERT_TRUE(merged);
  StepSeconds(1.2);
  // The token is fetched again after the wait rather than relying on the earlier pointer.
  merged = View(card)->MergedToken();
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->DisplayedText(), u"ba");
  EXPECT_TRUE(merged->IsLocked());
  // Geometry: both tokens w wide, side by side 24 apart in a row R wide.
  const float w = row[0]->RectTransform()->SizeDelta().x;
  const float rowWidth = View(card)->answersContainer->Size().x;
  // For w = 200 and a row 1000 wide, least is 270, the pair gives 424 * 0.78 = 330.72 and the cap
  // is 780, so geometry is 330.72 and 286 is raised to it. For w = 100 geometry is 240 and the
  // result stays 286. The std::max in each upper bound keeps it from falling below the lower one,
  // which std::clamp requires.
  const float least = std::max(w * 1.35f, 240.0f);
  const float geometry =
      std::clamp(std::max((2 * w + 24) * 0.78f, least), least, std::max(least, rowWidth * 0.78f));
  const float expected = std::clamp(286.0f, geometry, std::max(geometry, 0.78f * rowWidth));
  EXPECT_FLOAT_EQ(merged->RectTransform()->SizeDelta().x, expected);
  EXPECT_NEAR(merged->RectTransform()->AnchoredPosition().x, 0, 0.01);
  EXPECT_EQ(merged->gameObject()->LocalScale().x, 1.0f);
  // The two original tokens still exist after the merge and are only made transparent, so their
  // CanvasGroup can be read here.
  for (TokenWidget* t : row)
    EXPECT_EQ(t->gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
  // With a frame present the end of the celebration completes nothing; the press on Correct does.
  EXPECT_TRUE(completions.empty());
  Press(ButtonState::Correct);
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_EQ(lastInput, u"a");
}

TEST_F(ListenAssembleCardTest, WithoutAFrameTheCardCompletesItselfAfterTheCelebration) {
  struct Row {
    const char* name;
    std::u16string shengmu;
    std::u16string answer;
    double notYet, done;  // seconds after the check
    bool merges;
  };
  // Each pair of times brackets the expected end: 0.62 + 0.94 + 0.06 = 1.62 s lies between 1.5 and
  // 1.75, and 0.6 s between 0.5 and 0.75. A change to the celebration's timing has to be carried
  // over here.
  const Row rows[] = {
      {"initial and final merge: 0.62 + 0.94 + 0.06 s", u"b", u"ā", 1.5, 1.75, true},
      {"no initial: one hop, 0.6 s", u"", u"wǔ", 0.5, 0.75, false},
  };
  NoFrame();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    completions.clear();
    ListenAssembleCard* card = Start(Assemble(row.shengmu, {row.answer, u"o"}, {0}));
    Place(card, row.answer);
    card->OnCheckButtonClicked();
    StepSeconds(row.notYet);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(View(card)->MergedToken() != nullptr, row.merges);
    // Only the remainder is stepped, 0.25 s in both rows, so that `done` stays measured from the
    // check.
    StepSeconds(row.done - row.notYet);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(lastInput, row.answer);
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(ListenAssembleCardTest, ACardDestroyedDuringItsCelebrationIsNeverReachedAgain) {
  ListenAssembleCard* card = Start(Assemble(u"b", {u"a", u"o"}, {0}));
  Place(card, u"a");
  Press(ButtonState::Selected);
  StepSeconds(0.8);  // in the middle of the merge
  ASSERT_TRUE(View(card)->MergedToken());
  engine::Destroy(card->gameObject());
  Step();
  // The 2 s run well past the 1.62 s the celebration would have taken, so any callback still
  // pending would have fired by now.
  StepSeconds(2);
  // The frame outlives the card and still shows Correct, so the button can be pressed with no card
  // behind it; no completion may follow.
  Press(ButtonState::Correct);
  Step();
  EXPECT_TRUE(completions.empty());
}

TEST_F(ListenAssembleCardTest, WithoutAQuestionTheCardStaysInert) {
  // There is no override, no inline option and no question registered under the dataId, so all
  // three sources come up empty. Start still runs the whole usual sequence on the card.
  ListenAssembleCard* card = Start(Assemble(u"", {}, {}));
  EXPECT_TRUE(log.Contains("[QuestionCard] 无法找到听音拼装题目资源。"));
  EXPECT_TRUE(View(card)->BankTokens().empty());
  EXPECT_TRUE(Showing(ButtonState::Unselected));
  card->OnCheckButtonClicked();
  StepSeconds(1);
  EXPECT_TRUE(completions.empty());
}

TEST_F(ListenAssembleCardTest, TheResourcesFindQuestionsByExactIdTheLaterOneWinning) {
  auto first = std::make_shared<ListenAssembleQuestion>();
  first->questionId = u"q";
  auto second = std::make_shared<ListenAssembleQuestion>();
  second->questionId = u"q";
  // The null entry in the middle must be skipped, and the two entries with id q count as one
  // question, the later replacing the earlier.
  resources->SetListenAssembleQuestions({first, nullptr, second});
  std::shared_ptr<const ListenAssembleQuestion> found;
  EXPECT_FALSE(resources->TryGetListenAssembleQuestion(u"", found));
  // The count is still 0 after the lookup with an empty id and becomes 1 after the lookup of q, so
  // the statistics depend on a real lookup having been made.
  EXPECT_NE(testing::U8(resources->GetResourceStats()).find("- 听音拼装题: 0\n"),
            std::string::npos);
  EXPECT_TRUE(resources->TryGetListenAssembleQuestion(u"q", found));
  EXPECT_EQ(found, second);
  // Ids are matched with case: q is found and Q is not.
  EXPECT_FALSE(resources->TryGetListenAssembleQuestion(u"Q", found));
  EXPECT_NE(testing::U8(resources->GetResourceStats()).find("- 听音拼装题: 1\n"),
            std::string::npos);
}

TEST_F(ListenAssembleCardTest, TheLessonScenesAuthoredQuestionsLoad) {
  auto* manager =
      engine::GameObject::Create(u"Authored", canvas)->AddComponent<LessonResourceManager>();
  // A second manager is used so that the fixture's stays as it is. The paths are set before
  // Initialize, and the count of 2 is read only after both lookups.
  manager->listenAssembleQuestions = {u"SO/听音拼装/listenassemble_recipe_ma1",
                                      u"SO/听音拼装/listenassemble_recipe_wu3"};
  manager->Initialize();
  std::shared_ptr<const ListenAssembleQuestion> ma, wu;
  ASSERT_TRUE(manager->TryGetListenAssembleQuestion(u"listenassemble_recipe_ma1", ma));
  ASSERT_TRUE(manager->TryGetListenAssembleQuestion(u"listenassemble_recipe_wu3", wu));
  EXPECT_EQ(ma->shengmu, u"m");
  EXPECT_TRUE(wu->shengmu.empty());
  EXPECT_EQ(Texts(wu->correctSequence), std::vector<std::u16string>{u"wǔ"});
  EXPECT_NE(testing::U8(manager->GetResourceStats()).find("- 听音拼装题: 2\n"), std::string::npos);
}

}  // namespace
}  // namespace zuvo::pinyin
