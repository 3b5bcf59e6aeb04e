#pragma once
// Which card template plays each kind of question. A data asset (SO/题库：...) referenced by the
// lesson flows; at run time only GetQuestionTypeDefinition is asked, for the template. Templates
// and icons are named by content path (empty: none).
#include <string>
#include <vector>

#include "pinyin/CardType.h"
#include "pinyin/Color.h"
#include "pinyin/CourseDataAsset.h"
#include "pinyin/ValidationResult.h"

namespace zuvo::pinyin {

class CourseJsonReader;

struct QuestionTypeDefinition {
  QuestionType type = QuestionType::ListenChoose;
  std::u16string displayName;
  std::u16string description;
  std::u16string questionPrefab;
  std::u16string icon;
  bool isActive = true;
  int estimatedSeconds = 30;
  Color editorColor{0, 0, 1, 1};

  void Read(CourseJsonReader& reader);
};

class QuestionBank : public CourseDataAsset {
 public:
  std::u16string bankName;
  std::u16string description;
  std::vector<QuestionTypeDefinition> questionTypes;
  QuestionType defaultQuestionType = QuestionType::ListenChoose;  // not read by the course

  // The first definition of that type, or null.
  const QuestionTypeDefinition* GetQuestionTypeDefinition(QuestionType type) const;
  std::vector<const QuestionTypeDefinition*> GetActiveQuestionTypes() const;
  // Defined, active and with a template.
  bool IsQuestionTypeAvailable(QuestionType type) const;
  std::u16string GetQuestionTypeDisplayName(QuestionType type) const;
  std::u16string GetQuestionTypeIcon(QuestionType type) const;
  Color GetQuestionTypeColor(QuestionType type) const;
  ValidationResult Validate() const;
  // Replaces the list by the six default definitions (templates and icons empty).
  void InitializeDefaultQuestionTypes();

  void Read(CourseJsonReader& reader) override;
};

}  // namespace zuvo::pinyin
