/*
 * Gathers a lesson's learning items for the code that builds questions from them, and fills the
 * asset from course JSON. Read loads both item lists; the getters then hand out pointers into
 * those vectors, not copies, so a second Read, which clears them, ends the life of pointers given
 * out before. Type lookups and distractors go through GetAllContent and so draw on review items
 * too, while validity and question ids look at primary items alone.
 */
#include "pinyin/LessonContent.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"

namespace zuvo::pinyin {

std::vector<const LearningItem*> LessonContent::GetAllContent() const {
  std::vector<const LearningItem*> all;
  all.reserve(primaryContent.size() + reviewContent.size());
  for (const auto& item : primaryContent) all.push_back(&item);
  for (const auto& item : reviewContent) all.push_back(&item);
  return all;
}

std::vector<const LearningItem*> LessonContent::GetPrimaryContent() const {
  std::vector<const LearningItem*> primary;
  for (const auto& item : primaryContent) {
    if (item.isPrimary) primary.push_back(&item);
  }
  return primary;
}

std::vector<const LearningItem*> LessonContent::GetContentByType(ContentType type) const {
  std::vector<const LearningItem*> found;
  for (const auto* item : GetAllContent()) {
    if (item->type == type) found.push_back(item);
  }
  return found;
}

std::vector<std::u16string> LessonContent::GenerateSimpleDistractors(const LearningItem* target,
                                                                     int count) const {
  std::vector<std::u16string> texts;
  if (!target) return texts;
  for (const auto* item : GetAllContent()) {
    if (item == target || item->type != target->type) continue;
    if (item->content == target->content) continue;
    // Equal texts are kept once, so a text found in several items is no likelier to be drawn.
    if (std::find(texts.begin(), texts.end(), item->content) == texts.end()) {
      texts.push_back(item->content);
    }
  }
  const int n = static_cast<int>(texts.size());
  // Shuffles the whole list, then cuts it: with five texts and a count of 3, the first three after
  // the swaps remain. With fewer texts than asked for, the whole list comes back, and a negative
  // count gives an empty one.
  for (int i = 0; i < n; ++i) {
    int j = engine::Random::Range(i, n);
    std::swap(texts[i], texts[j]);
  }
  if (count < 0) count = 0;
  if (count < n) texts.resize(count);
  return texts;
}

std::u16string LessonContent::GenerateQuestionDataId(const LearningItem* item,
                                                     QuestionType questionType) const {
  int index = -1;
  // Matches by address, so a copy of a primary item gets -1 just like a review item or null.
  for (size_t i = 0; i < primaryContent.size(); ++i) {
    if (&primaryContent[i] == item) index = static_cast<int>(i);
  }
  std::u16string tail = engine::ToUtf16(std::to_string(index)) + u"_" +
                        engine::ToUtf16(QuestionTypeName(questionType));
  if (lessonId.empty()) return u"question_" + tail;
  return lessonId + u"_q_" + tail;
}

bool LessonContent::IsValid() const {
  if (lessonName.empty() || primaryContent.empty()) return false;
  std::u16string error;
  for (const auto& item : primaryContent) {
    if (!item.IsValid(error)) return false;
  }
  return true;
}

void LessonContent::Read(CourseJsonReader& r) {
  using Need = CourseJsonReader::Need;
  r.Text("lessonId", lessonId);
  r.Text("lessonName", lessonName, Need::Required);
  r.Text("description", description);
  r.Int("minQuestionsPerItem", minQuestionsPerItem);
  // Both lists start empty so that a repeated Read replaces the items instead of appending.
  primaryContent.clear();
  reviewContent.clear();
  r.Objects(
      "primaryContent",
      [this](CourseJsonReader& item, int) { primaryContent.emplace_back().Read(item); },
      Need::Required);
  r.Objects("reviewContent",
            [this](CourseJsonReader& item, int) { reviewContent.emplace_back().Read(item); });
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
