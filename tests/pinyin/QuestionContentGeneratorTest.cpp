/*
 * Runs the question generator on small lessons built in memory and checks the questions that come
 * back. Item, Content and Question build the input, Texts and Show read the options, and
 * ExpectSound holds the rules shared by several tests. Options come from the lesson first and are
 * filled up with made-up pinyin when it has too few different texts. Random draws go through the
 * shared engine::Random, which tests seed just before generating so that a failure can be
 * repeated. The last test takes its lessons from the course content instead.
 */
#include "pinyin/QuestionContentGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PinyinTestSupport.h"
#include "engine/core/Random.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/PinyinSyllables.h"

namespace zuvo::pinyin {
namespace {

LearningItem Item(std::u16string content, ContentType type = ContentType::Pinyin) {
  LearningItem item;
  item.type = type;
  item.content = std::move(content);
  return item;
}

// Builds a lesson whose items all have one type. Callers hand the generator a raw pointer from
// get(), so they must keep the returned shared_ptr until the question is made.
std::shared_ptr<LessonContent> Content(const std::vector<std::u16string>& primary,
                                       const std::vector<std::u16string>& review = {},
                                       ContentType type = ContentType::Pinyin) {
  auto content = std::make_shared<LessonContent>();
  content->lessonName = u"试验";
  for (const auto& p : primary) content->primaryContent.push_back(Item(p, type));
  for (const auto& r : review) content->reviewContent.push_back(Item(r, type));
  return content;
}

// Makes a question card that is filled from the lesson. contentIndex selects the primary item to
// ask for, and -1 leaves the choice to the generator.
CardDef Question(QuestionType type, int contentIndex) {
  CardDef card;
  card.type = CardType::Question;
  card.questionType = type;
  card.dataId = u"q";
  card.autoGenerateFromContent = true;
  card.contentIndex = contentIndex;
  return card;
}

// Keeps the order of the options, which lets tests look at positions as well as members.
std::vector<std::u16string> Texts(const QuestionModel& q) {
  std::vector<std::u16string> texts;
  for (const auto& o : q.options) texts.push_back(o.text);
  return texts;
}

std::string Show(const std::vector<std::u16string>& texts) {
  std::string s;
  for (const auto& t : texts) s += testing::U8(t) + " ";
  return s;
}

// The checks every generated question must pass.
void ExpectSound(const QuestionModel& q, size_t options, bool pinyin) {
  auto texts = Texts(q);
  SCOPED_TRACE(Show(texts));
  EXPECT_EQ(texts.size(), options);
  // The answer must appear exactly once: a count of 0 could not be answered, and 2 would show the
  // right choice twice.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), q.correctAnswer), 1);
  // A set drops repeats, so equal sizes prove that all option texts differ.
  EXPECT_EQ(std::set<std::u16string>(texts.begin(), texts.end()).size(), texts.size());
  if (pinyin) {
    for (const auto& t : texts) EXPECT_TRUE(PinyinSyllables::IsPinyin(t)) << testing::U8(t);
  }
}

TEST(QuestionContentGeneratorTest, ListenChooseHoldsTheAnswerAmongDistinctRealPinyin) {
  struct Row {
    const char* name;
    std::vector<std::u16string> primary;
    std::vector<std::u16string> review;
    int target;
  };
  // The lessons with a single item leave three of the four options to be made up. Rows with
  // repeated texts check that repeats do not fill places: a, a, o with a, o in review offers only
  // two different texts, so two more are needed.
  const std::vector<Row> rows = {
      {"letter a alone", {u"a"}, {}, 0},
      {"letter z alone (no look-alike)", {u"z"}, {}, 0},
      {"letter zh alone", {u"zh"}, {}, 0},
      {"letter ü alone", {u"ü"}, {}, 0},
      {"final ong alone", {u"ong"}, {}, 0},
      {"toned vowel alone", {u"ā"}, {}, 0},
      {"syllable ba alone", {u"ba"}, {}, 0},
      {"ba with bo, which is also its look-alike", {u"ba", u"bo"}, {}, 0},
      {"syllable zi alone", {u"zi"}, {}, 0},
      {"syllable yu alone", {u"yu"}, {}, 0},
      {"toned syllable nǚ alone", {u"nǚ"}, {}, 0},
      {"toned syllable zhuāng alone", {u"zhuāng"}, {}, 0},
      {"three letters", {u"a", u"o", u"e"}, {}, 1},
      {"items sharing a text", {u"a", u"a", u"o"}, {u"a", u"o"}, 0},
      {"review repeats the target", {u"b"}, {u"b", u"p"}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto content = Content(row.primary, row.review);
    // Eight seeds give each row different draws and orders, so a repeated or missing option is
    // less likely to hide behind one lucky order.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      engine::Random::Seed(seed);
      auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
          Question(QuestionType::ListenChoose, row.target), nullptr, content.get(), nullptr);
      ASSERT_TRUE(q);
      EXPECT_EQ(q->correctAnswer, content->primaryContent[row.target].content);
      ExpectSound(*q, 4, true);
    }
  }
}

TEST(QuestionContentGeneratorTest, LessonItemsComeBeforeMadeUpOnes) {
  // Three items fill three of the four places, so exactly one option has to be made up.
  auto content = Content({u"a", u"o", u"e"});
  engine::Random::Seed(3);
  auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::ListenChoose, 0), nullptr, content.get(), nullptr);
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->HasOption(u"o"));
  EXPECT_TRUE(q->HasOption(u"e"));
  // The made-up fourth is the nearest vowel not in the lesson.
  EXPECT_TRUE(q->HasOption(u"i"));
}

TEST(QuestionContentGeneratorTest, EveryLetterOfTheCourseGetsAFullQuestion) {
  // Every unit is used as a lesson item and asked once by its index, with its own seed.
  auto content = Content(PinyinSyllables::Units());
  for (int i = 0; i < static_cast<int>(content->primaryContent.size()); ++i) {
    SCOPED_TRACE(testing::U8(content->primaryContent[i].content));
    engine::Random::Seed(i + 1);
    auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
        Question(QuestionType::ListenChoose, i), nullptr, content.get(), nullptr);
    ASSERT_TRUE(q);
    ExpectSound(*q, 4, true);
    // A lesson this large never needs made-up options.
    for (const auto& text : Texts(*q)) EXPECT_TRUE(PinyinSyllables::IsUnit(text));
  }
}

TEST(QuestionContentGeneratorTest, MadeUpOptionsAreAlwaysRealPinyin) {
  std::vector<std::u16string> targets = PinyinSyllables::Units();
  for (const auto& s : PinyinSyllables::Syllables()) {
    targets.push_back(s);
    // Adds the toned form of each syllable, since a target with a mark needs valid candidates too:
    // hao is also tried as hǎo.
    targets.push_back(PinyinSyllables::ApplyTone(s, 3));
  }
  for (const auto& target : targets) {
    auto candidates = QuestionContentGenerator::FallbackCandidates(target);
    // Three is what a lesson with one item needs to reach four options beside the answer.
    EXPECT_GE(candidates.size(), 3u) << testing::U8(target);
    for (const auto& c : candidates) {
      EXPECT_NE(c, target);
      EXPECT_TRUE(PinyinSyllables::IsPinyin(c)) << testing::U8(target) << " -> " << testing::U8(c);
    }
  }
}

TEST(QuestionContentGeneratorTest, ItemsThatAreNotPinyinGetNoMadeUpOptions) {
  // A character that is not pinyin gets no invented neighbours, so this lesson yields a question
  // with the answer as its only option.
  auto alone = Content({u"鹅"}, {}, ContentType::Character);
  auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::ListenChoose, 0), nullptr, alone.get(), nullptr);
  ASSERT_TRUE(q);
  EXPECT_EQ(Texts(*q), (std::vector<std::u16string>{u"鹅"}));

  // With four characters in the lesson there is enough to choose from, and the question is full
  // again. The pinyin check is off because the options are characters.
  auto four = Content({u"鹅", u"啊", u"哦", u"衣"}, {}, ContentType::Character);
  q = QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::ListenChoose, 0), nullptr, four.get(), nullptr);
  ASSERT_TRUE(q);
  ExpectSound(*q, 4, false);
}

// Derives both paths from the letter, so a test can work out the expected sound from an option's
// text: a gives Audio/拼音表/a.
LetterResourceCollection Sounds(const std::vector<std::u16string>& letters) {
  LetterResourceCollection collection;
  for (const auto& l : letters) {
    LetterResourceSet set;
    set.letter = l;
    set.audioClip = u"Audio/拼音表/" + l;
    set.sticker = u"Sprites/" + l;
    collection.letterResources.push_back(set);
  }
  return collection;
}

TEST(QuestionContentGeneratorTest, ListenMatchKeepsItsAnswerWhenTheFirstItemHasNoSound) {
  auto content = Content({u"a", u"o", u"e"});
  LessonResourceManager resources;  // no letter sounds at all
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    engine::Random::Seed(seed);
    auto q = QuestionContentGenerator::Instance().GenerateListenMatchQuestion(nullptr, &resources,
                                                                              content.get(), 3);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->dataId, u"listen_and_match");
    ASSERT_EQ(q->options.size(), 3u);
    // The answer is tied to the first option. Missing sounds must not drop that item or move the
    // answer to another one; they only leave the clip empty.
    EXPECT_EQ(q->correctAnswer, q->options[0].text);
    EXPECT_TRUE(q->audioClip.empty());
  }
}

TEST(QuestionContentGeneratorTest, ListenMatchDrawsDistinctItemsWithTheirSounds) {
  auto content = Content({u"a", u"a", u"o"}, {u"e"});
  // The resource manager gets the lesson through a flow and the sounds through a collection, and
  // both are set before Initialize is called.
  auto flow = std::make_shared<LessonFlow>();
  flow->lessonContent = content;
  LessonResourceManager resources;
  resources.SetLessonFlow(flow);
  resources.SetLetterResourceCollection(
      std::make_shared<LetterResourceCollection>(Sounds({u"a", u"o", u"e"})));
  resources.Initialize();
  engine::Random::Seed(7);
  auto q = QuestionContentGenerator::Instance().GenerateListenMatchQuestion(nullptr, &resources,
                                                                            content.get(), 3);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->options.size(), 2u);  // a and o: the repeated a counts once, review items never
  // The question plays the sound of its own answer, whichever item was drawn, and the next check
  // ties each option to its own sound in the same way.
  EXPECT_EQ(q->audioClip, u"Audio/拼音表/" + q->correctAnswer);
  for (const auto& o : q->options) EXPECT_EQ(o.audioClip, u"Audio/拼音表/" + o.text);

  // Asking for zero items still returns a question, just one without options, so callers cannot
  // take a non-null result to mean there is something to choose.
  auto none = QuestionContentGenerator::Instance().GenerateListenMatchQuestion(nullptr, &resources,
                                                                               content.get(), 0);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->options.empty());
}

TEST(QuestionContentGeneratorTest, ListenMatchOptionsOfACard) {
  // The lesson has two different texts, b and p, so a sound question with four options needs two
  // from outside it.
  auto content = Content({u"b", u"b", u"p"});
  engine::Random::Seed(11);
  auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::ListenMatch, 0), nullptr, content.get(), nullptr);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->options.front().text, u"b");  // not shuffled: the asked item first
  ExpectSound(*q, 4, true);
}

TEST(QuestionContentGeneratorTest, MatchPairsKeepsTheCorrectPairWithoutItsSticker) {
  auto content = Content({u"a", u"o", u"e", u"i"});
  auto flow = std::make_shared<LessonFlow>();
  flow->lessonContent = content;
  LessonResourceManager resources;
  resources.SetLessonFlow(flow);
  // Only o and e have stickers. Of the four items, a is the asked one and i is an ordinary option,
  // which shows that the two cases are treated differently.
  resources.SetLetterResourceCollection(
      std::make_shared<LetterResourceCollection>(Sounds({u"o", u"e"})));
  resources.Initialize();
  engine::Random::Seed(5);
  auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::MatchPairs, 0), &resources, content.get(), nullptr);
  ASSERT_TRUE(q);
  // a has no sticker but stays; i has none and is left out.
  EXPECT_EQ(Texts(*q).size(), 3u);
  EXPECT_EQ(q->options[0].text, u"a");
  EXPECT_TRUE(q->options[0].sprite.empty());
  EXPECT_FALSE(q->HasOption(u"i"));
}

TEST(QuestionContentGeneratorTest, PlaceholderAndRefusals) {
  // The catcher is created before the generator runs because it collects only what is logged
  // during its life.
  testing::LogCatcher log;
  auto content = Content({u"a"});
  CardDef fixed = Question(QuestionType::ListenChoose, 0);
  // With generation switched off the lesson is not consulted: its only item is a, yet the result
  // is the fixed placeholder answer with the options e and i.
  fixed.autoGenerateFromContent = false;
  auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(fixed, nullptr, content.get(),
                                                                      nullptr);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->correctAnswer, u"默认答案");
  EXPECT_EQ(Texts(*q), (std::vector<std::u16string>{u"默认答案", u"e", u"i"}));

  CardDef hint;
  hint.type = CardType::DisplayHint;
  // A refusal is a null result plus a log line naming the reason. The three cases are a card of
  // another type, no lesson at all, and a lesson without primary items.
  EXPECT_FALSE(QuestionContentGenerator::Instance().GenerateQuestionModel(hint, nullptr,
                                                                          content.get(), nullptr));
  EXPECT_TRUE(log.Contains("CardDef类型不是Question: DisplayHint"));
  EXPECT_FALSE(QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::ListenChoose, 0), nullptr, nullptr, nullptr));
  EXPECT_TRUE(log.Contains("LessonContent为空，无法自动生成题目"));
  auto empty = Content({});
  EXPECT_FALSE(QuestionContentGenerator::Instance().GenerateQuestionModel(
      Question(QuestionType::ListenChoose, 0), nullptr, empty.get(), nullptr));
  EXPECT_TRUE(log.Contains("课程内容中没有主要学习项"));
}

TEST(QuestionContentGeneratorTest, ContentIndexOutsideTheItemsPicksAtRandom) {
  auto content = Content({u"a", u"o", u"e"});
  std::set<std::u16string> asked;
  // One seed shows only one choice, so the answers of thirty seeds are collected, and all three
  // items must turn up among them. The seeds are fixed, so the outcome does not vary between runs.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
        Question(QuestionType::ListenChoose, -1), nullptr, content.get(), nullptr);
    asked.insert(q->correctAnswer);
  }
  EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
}  // namespace zuvo::pinyin

namespace zuvo::pinyin {
namespace {

TEST(QuestionContentGeneratorTest, QuestionsOfTheAuthoredLessons) {
  // Points the course loader at the content folder and takes it away again when destroyed, so it
  // has to live through the loading below.
  testing::ScopedCourseContent scoped;
  struct Row {
    const char* name;
    const char16_t* flow;
    const char16_t* dataId;
    std::u16string answer;  // empty: any primary item
  };
  const Row rows[] = {
      {"lesson 1, a", u"SO/流程：第一课时", u"day01_choose_a", u"a"},
      {"lesson 1, e", u"SO/流程：第一课时", u"day01_choose_e", u"e"},
      {"lesson 13, b", u"SO/流程：第十三课时", u"day13_choose_b", u"b"},
      {"lesson 13, zh", u"SO/流程：第十三课时", u"day13_choose_zh", u"zh"},
      {"lesson 21, random", u"SO/流程：第二十一课时", u"day21_warmup_1", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto flow = Resource::LoadSO<LessonFlow>(row.flow);
    ASSERT_TRUE(flow);
    // The card is looked up by its id rather than its position, so reordering the cards of a
    // lesson does not break the row. An id that is not found leaves null and stops the test before
    // the card is used.
    const CardDef* card = nullptr;
    for (const auto& c : flow->cards) {
      if (c->dataId == row.dataId) card = c.get();
    }
    ASSERT_TRUE(card);
    engine::Random::Seed(17);
    auto q = QuestionContentGenerator::Instance().GenerateQuestionModel(
        *card, nullptr, flow->lessonContent.get(), flow->questionBank.get());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->dataId, row.dataId);
    // The random card has no fixed answer, so its row leaves this empty and relies on ExpectSound
    // to check that the answer is among the options.
    if (!row.answer.empty()) {
      EXPECT_EQ(q->correctAnswer, row.answer);
    }
    ExpectSound(*q, 4, true);
  }
}

}  // namespace
}  // namespace zuvo::pinyin
