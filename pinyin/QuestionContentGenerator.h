#pragma once
// Builds the question of a question card from the lesson's content: one correct answer, the
// other items of the lesson as distractors, and made-up options when the lesson has too few.
// Made-up options are always real pinyin a child could meet (another tone, a look-alike or
// sound-alike letter, a neighbouring syllable), never invented spellings; an item that is not
// pinyin (a character, a word) gets none. Every question holds its correct answer, its options
// are distinct, and it gets the full number of options wherever the lesson and pinyin allow.
// Random choices use the engine's shared random source. One instance for the run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pinyin/CardDef.h"
#include "pinyin/LessonContent.h"
#include "pinyin/QuestionBank.h"
#include "pinyin/QuestionModel.h"

namespace zuvo::pinyin {

class LessonResourceManager;

class QuestionContentGenerator {
 public:
  static constexpr int kMaxOptions = 4;

  static QuestionContentGenerator& Instance();

  // The question of one Question card; none (logged) for another card type or missing content.
  // Without autoGenerateFromContent the placeholder question. The bank is not read.
  std::optional<QuestionModel> GenerateQuestionModel(const CardDef& cardDef,
                                                     LessonResourceManager* resourceManager,
                                                     const LessonContent* lessonContent,
                                                     const QuestionBank* questionBank);
  // `questionCount` items of the lesson with their sounds; the first drawn is the one asked.
  std::optional<QuestionModel> GenerateListenMatchQuestion(const CardDef* cardDef,
                                                           LessonResourceManager* resourceManager,
                                                           const LessonContent* lessonContent,
                                                           int questionCount);
  std::vector<QuestionModel> GenerateQuestionModels(
      const std::vector<std::shared_ptr<CardDef>>& cardDefs, LessonResourceManager* resourceManager,
      const LessonContent* lessonContent, const QuestionBank* questionBank);

  void SetDefaultQuestionBank(std::shared_ptr<const QuestionBank> bank) {
    defaultQuestionBank_ = std::move(bank);
  }
  void SetDefaultLessonContent(std::shared_ptr<const LessonContent> content) {
    defaultLessonContent_ = std::move(content);
  }

  // Made-up options for `target` in the order they are offered, none equal to it.
  static std::vector<std::u16string> FallbackCandidates(const std::u16string& target);
  // The first fallback not in `used`; empty when pinyin offers no other.
  static std::u16string GenerateFallbackOption(const std::u16string& target,
                                               const std::vector<std::u16string>& used);
  // The letter a child confuses by its shape (b and p, a and o); 0 for letters without one.
  static char16_t GetSimilarCharacter(char16_t c);

 private:
  QuestionModel BuildForItem(const LearningItem& item, QuestionType type,
                             LessonResourceManager* resourceManager, const LessonContent& content);
  void ListenChooseOptions(QuestionModel& q, const LearningItem& item,
                           const LessonContent& content);
  void ListenMatchOptions(QuestionModel& q, const LessonContent& content);
  void MatchPairsOptions(QuestionModel& q, LessonResourceManager* resourceManager,
                         const LessonContent& content);

  std::shared_ptr<const QuestionBank> defaultQuestionBank_;
  std::shared_ptr<const LessonContent> defaultLessonContent_;
};

}  // namespace zuvo::pinyin
