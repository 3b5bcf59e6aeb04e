/*
 * Checks a lesson flow from its JSON text to its authoring rules. Reading comes first: a malformed
 * file yields no flow and a message with file and field, while an unknown field is just warned
 * about. IsValid and Validate then judge a flow that did load, so a file can read well and still
 * be reported as incomplete. The remaining tests cover the defaults, the outline, moving cards and
 * the time estimate, on objects built directly in memory.
 */
#include "pinyin/LessonFlow.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"
#include "pinyin/CourseContentCheck.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {
namespace {

// Looks for a part of a message, compared as UTF-8, so a test can pin the telling words without
// repeating the whole text.
bool AnyContains(const std::vector<ValidationMessage>& messages, const std::string& part) {
  for (const auto& m : messages) {
    if (testing::U8(m.message).find(part) != std::string::npos) return true;
  }
  return false;
}

const char* kGoodCard = R"({"type": "DisplayHint", "dataId": "hint"})";

// The text is pasted in unchanged, so a caller can pass several cards separated by commas or
// something that is not a card object at all.
std::string FlowWithCards(const std::string& cards) {
  return R"({"lessonId": "99", "displayName": "试验课", "cards": [)" + cards + "]}";
}

TEST(LessonFlowTest, BrokenFlowFilesNameTheFileAndTheField) {
  struct Row {
    const char* name;
    std::string text;
    std::string field;  // what the message must name after the file
  };
  // Field paths count from 0: the good card placed first makes the broken one cards[1]. The
  // trigger and content rows use an empty cards list, which is accepted when reading, so the
  // reader gets as far as the field under test.
  const Row rows[] = {
      {"missing lessonId", R"({"cards": []})", "lessonId: missing"},
      {"missing cards", R"({"lessonId": "99"})", "cards: missing"},
      {"card without type", FlowWithCards(std::string(kGoodCard) + R"(, {"dataId": "x"})"),
       "cards[1].type: missing"},
      {"unknown card type", FlowWithCards(R"({"type": "Quiz", "dataId": "x"})"),
       "cards[0].type: unknown card type \"Quiz\""},
      {"unknown question type",
       FlowWithCards(R"({"type": "Question", "questionType": "Sing", "dataId": "x"})"),
       "cards[0].questionType: unknown question type \"Sing\""},
      {"wrong value type", FlowWithCards(R"({"type": "Question", "contentIndex": "two"})"),
       "cards[0].contentIndex: expected an integer"},
      {"card that is no object", FlowWithCards(R"("hint")"), "cards[0]: expected an object"},
      {"trigger without target",
       R"({"lessonId": "99", "cards": [], "triggers": [{"name": "t", "threshold": 2}]})",
       "triggers[0].targetCard: missing"},
      {"unknown trigger kind",
       R"({"lessonId": "99", "cards": [], "triggers": [{"kind": "Luck", "targetCard": {"type": "DisplayReward"}}]})",
       "triggers[0].kind: unknown trigger kind \"Luck\""},
      {"inline content without items",
       R"({"lessonId": "99", "cards": [], "lessonContent": {"lessonName": "x"}})",
       "lessonContent.primaryContent: missing"},
      {"missing referenced content",
       R"({"lessonId": "99", "cards": [], "lessonContent": "SO/内容：没有"})",
       "lessonContent: no lesson content at SO/内容：没有"},
      {"not JSON", R"({"lessonId": "99", "cards": [)", "not valid JSON"},
      {"not an object", R"([1, 2])", "file: expected an object"},
  };
  testing::ScratchContent scratch("broken-flows");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row overwrites the same file, and the content scope is opened after the write and
    // closed at the end of the row, so a row is checked against its own text.
    scratch.Write("流程：坏", row.text);
    testing::ScopedCourseContent content(scratch.Root());
    ValidationResult result =
        CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：坏");
    // A failure here leaves the whole test, and the rows after it are not run.
    ASSERT_TRUE(result.HasErrors());
    // File name and field path must stand next to each other in one message; finding them in two
    // separate messages would not do.
    EXPECT_TRUE(AnyContains(result.errors, "流程：坏.json: " + row.field))
        << testing::U8(CourseContentCheck::Describe(result));
  }
}

TEST(LessonFlowTest, LoadingABrokenFlowGivesNoneAndALogLineNamingFileAndField) {
  testing::ScratchContent scratch("broken-load");
  scratch.Write("流程：坏", FlowWithCards(R"({"type": "Quiz", "dataId": "x"})"));
  testing::ScopedCourseContent content(scratch.Root());
  testing::LogCatcher log;
  // The caller gets just a null pointer, so the log line is the one place where the reason can be
  // found.
  EXPECT_EQ(Resource::LoadSO<LessonFlow>(u"SO/流程：坏"), nullptr);
  EXPECT_TRUE(log.Contains("流程：坏.json: cards[0].type: unknown card type \"Quiz\""));
}

TEST(LessonFlowTest, UnknownFieldsAreWarnedWithTheirFileButLoad) {
  testing::ScratchContent scratch("typo");
  // The key differs from dataId in the case of its last letter. Names are matched exactly, so the
  // value is dropped and dataId stays empty.
  scratch.Write("流程：错字", FlowWithCards(R"({"type": "DisplayHint", "dataID": "hint"})"));
  testing::ScopedCourseContent content(scratch.Root());
  testing::LogCatcher log;
  auto flow = Resource::LoadSO<LessonFlow>(u"SO/流程：错字");
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(log.Contains("流程：错字.json: cards[0].dataID: unknown field, ignored"));
  // The authoring rules then notice the card has no id.
  EXPECT_TRUE(AnyContains(flow->Validate().errors, "卡片 1: dataId 不能为空"));
}

TEST(LessonFlowTest, ReadsEveryFieldOfACard) {
  nlohmann::json json = nlohmann::json::parse(R"({
    "lessonId": "99", "cards": [{
      "type": "Question", "questionType": "ListenAssemble", "dataId": "a1", "title": "t",
      "content": "c", "autoGenerateFromContent": false, "contentIndex": 2, "customContent": "x",
      "labels": ["l"], "unselectedButtonText": "u", "requireSuccessToAdvance": true,
      "notes": "n", "isSlot": true, "slotSpec": "s",
      "listenAssembleOptions": {"shengmu": "b", "optionTexts": ["ā", "ō"], "correctSequence": [0],
                                "shuffleCandidates": false}}]})");
  LessonFlow flow;
  std::string error;
  // ReadJson is called directly on parsed JSON, so no file or content folder is involved and the
  // reason for a failure comes back in error.
  ASSERT_TRUE(flow.ReadJson(json, error)) << error;
  ASSERT_EQ(flow.cards.size(), 1u);
  const CardDef& card = *flow.cards[0];
  EXPECT_EQ(card.questionType, QuestionType::ListenAssemble);
  EXPECT_EQ(card.contentIndex, 2);
  EXPECT_TRUE(card.requireSuccessToAdvance);
  ASSERT_TRUE(card.listenAssembleOptions);
  EXPECT_EQ(card.listenAssembleOptions->shengmu, u"b");
  EXPECT_FALSE(card.listenAssembleOptions->shuffleCandidates);
  // This key is absent from the JSON above, so the default of true has to survive the reading of
  // its neighbours.
  EXPECT_TRUE(card.listenAssembleOptions->allowEarlyCheck);
  // Two option texts and the sequence [0], which points at the first of them, are enough for an
  // inline setup.
  EXPECT_TRUE(card.HasInlineListenAssembleConfig());
  EXPECT_FALSE(flow.createdAt.empty());  // stamped on load when the file has none
}

TEST(LessonFlowTest, CardDefinitionRules) {
  struct Row {
    const char* name;
    CardType type;
    QuestionType question;
    std::u16string dataId;
    bool autoGenerate;
    std::vector<std::u16string> optionTexts;
    std::vector<int> sequence;
    std::u16string message;  // empty: valid
  };
  // Generation from content excuses a missing id for a question but not for a hint, which gets a
  // shorter message. An assemble question needs either a recipe id or usable options: with two
  // texts the valid indexes are 0 and 1, so {0, 2} fails. The last row shows that a sequence may
  // leave options unused.
  const Row rows[] = {
      {"question generated from content",
       CardType::Question,
       QuestionType::ListenChoose,
       u"",
       true,
       {},
       {},
       u""},
      {"hint generated without id",
       CardType::DisplayHint,
       QuestionType::ListenChoose,
       u"",
       true,
       {},
       {},
       u"dataId 不能为空"},
      {"no id, no generation",
       CardType::Question,
       QuestionType::ListenChoose,
       u"",
       false,
       {},
       {},
       u"dataId 不能为空（除非启用自动生成）"},
      {"assemble recipe",
       CardType::Question,
       QuestionType::ListenAssemble,
       u"listenassemble_recipe_ba",
       false,
       {},
       {},
       u""},
      {"assemble without options",
       CardType::Question,
       QuestionType::ListenAssemble,
       u"ba",
       false,
       {},
       {},
       u"听音拼装题需配置候选选项及正确顺序"},
      {"assemble index past the texts",
       CardType::Question,
       QuestionType::ListenAssemble,
       u"ba",
       false,
       {u"ā", u"ō"},
       {0, 2},
       u"听音拼装题需配置候选选项及正确顺序"},
      {"assemble blank text",
       CardType::Question,
       QuestionType::ListenAssemble,
       u"ba",
       false,
       {u"ā", u"  "},
       {1},
       u"听音拼装题需配置候选选项及正确顺序"},
      {"assemble inline",
       CardType::Question,
       QuestionType::ListenAssemble,
       u"ba",
       false,
       {u"ā", u"ō"},
       {0},
       u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CardDef card;
    card.type = row.type;
    card.questionType = row.question;
    card.dataId = row.dataId;
    card.autoGenerateFromContent = row.autoGenerate;
    // A new CardDef already owns an options object, so the lists can be filled in without creating
    // one.
    card.listenAssembleOptions->optionTexts = row.optionTexts;
    card.listenAssembleOptions->correctSequence = row.sequence;
    // The starting text proves that IsValid also writes on success: a valid card must come back
    // with an empty message, not with this one.
    std::u16string message = u"unchanged";
    EXPECT_EQ(card.IsValid(message), row.message.empty());
    EXPECT_EQ(testing::U8(message), testing::U8(row.message));
  }
}

TEST(LessonFlowTest, NewTriggerDefaults) {
  TriggerDef trigger;
  EXPECT_EQ(trigger.name, u"新触发器");
  EXPECT_TRUE(trigger.enabled);
  EXPECT_EQ(trigger.threshold, 3);
  EXPECT_EQ(trigger.kind, TriggerKind::StreakTrigger);
  EXPECT_EQ(trigger.placement, TriggerPlacement::AfterCurrent);
  EXPECT_EQ(trigger.repeatPolicy, TriggerRepeatPolicy::Once);
  ASSERT_TRUE(trigger.targetCard);
  EXPECT_EQ(trigger.targetCard->type, CardType::DisplayReward);
  std::u16string message;
  // A new trigger is not ready for use, because its target card has no id yet. The card's own
  // message is passed on behind a prefix that names the target.
  EXPECT_FALSE(trigger.IsValid(message));
  EXPECT_EQ(message, u"目标卡片无效: dataId 不能为空（除非启用自动生成）");
}

std::shared_ptr<CardDef> Card(CardType type, std::u16string id,
                              QuestionType q = QuestionType::ListenChoose) {
  auto card = std::make_shared<CardDef>();
  card->type = type;
  card->dataId = std::move(id);
  card->questionType = q;
  return card;
}

TEST(LessonFlowTest, ValidationAndOutline) {
  LessonFlow flow;
  flow.cards = {Card(CardType::Question, u"q1"), Card(CardType::Question, u"q1"),
                Card(CardType::DisplayReward, u"r1"), Card(CardType::DisplayReward, u"r2")};
  auto trigger = std::make_shared<TriggerDef>();
  trigger->name = u"t";
  trigger->threshold = 5;
  // The id is filled in so that the target card does not add an error of its own to the result.
  trigger->targetCard->dataId = u"reward";
  flow.triggers.push_back(trigger);
  ValidationResult result = flow.Validate();
  EXPECT_TRUE(AnyContains(result.errors, "lessonId不能为空"));
  EXPECT_TRUE(AnyContains(result.warnings, "displayName为空"));
  // Repeats are reported on the later card: the second q1 is card 2, and the second of two
  // neighbouring rewards is card 4.
  EXPECT_TRUE(AnyContains(result.warnings, "卡片 2: dataId 'q1' 重复使用"));
  EXPECT_TRUE(AnyContains(result.warnings, "卡片 4: 连续的奖励卡可能影响体验"));
  // A streak of 5 cannot be reached by answering 2 questions. This is reported as an info, not as
  // an error.
  EXPECT_TRUE(AnyContains(result.infos, "触发器 't' 的阈值(5)大于题目数量(2)，可能永远不会触发"));
  // Neighbouring cards with the same label are merged into one entry with a count, and the
  // question type is part of the label.
  EXPECT_EQ(testing::U8(flow.GenerateFlowOutline()), "[题目-听音选字] × 2 → [奖励] × 2");

  LessonFlow empty;
  EXPECT_EQ(empty.GenerateFlowOutline(), u"空流程");
  EXPECT_TRUE(AnyContains(empty.Validate().warnings, "课时没有卡片内容"));
}

TEST(LessonFlowTest, MoveCardAndEstimates) {
  LessonFlow flow;
  // The ids are the starting positions, so each move can be read off the resulting order.
  for (int i = 0; i < 5; ++i) flow.AddCard(Card(CardType::DisplayHint, text::Number(i)));
  // The target is a position in the list before the card is taken out. Moving 0 in front of 3
  // gives 1 2 0 3 4, so the card ends at index 2.
  ASSERT_TRUE(flow.MoveCard(0, 3));
  EXPECT_EQ(flow.cards[2]->dataId, u"0");
  // Moving towards the front needs no such shift: 1 2 0 3 4 becomes 3 1 2 0 4.
  ASSERT_TRUE(flow.MoveCard(3, 0));
  EXPECT_EQ(flow.cards[0]->dataId, u"3");
  // A move onto itself counts as no move, and 5 is refused because it equals the number of cards.
  EXPECT_FALSE(flow.MoveCard(1, 1));
  EXPECT_FALSE(flow.MoveCard(0, 5));

  LessonFlow timed;
  timed.cards = {Card(CardType::Question, u"f", QuestionType::PinyinFlow),
                 Card(CardType::DisplayReward, u"r")};
  // The estimate is stored in the flow, not returned, so it is read from estimatedMinutes
  // afterwards.
  timed.UpdateEstimatedMinutes();
  EXPECT_EQ(timed.estimatedMinutes, 2);
}

}  // namespace
}  // namespace zuvo::pinyin
