/*
 * Keeps an ordered lesson list that can be edited, counted, checked and read from JSON. Edits
 * check the index first, and a successful one refreshes the timestamp, while a refused one changes
 * nothing. Indexes are zero-based in the calls, but Validate shows positions counted from 1.
 * Validate only reports: it neither repairs entries nor blocks an edit.
 */
#include "pinyin/CourseMap.h"

#include <algorithm>
#include <map>

#include "pinyin/CourseJsonReader.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

std::u16string LessonEntry::GetDisplayName() const {
  if (!visibleName.empty()) return visibleName;
  if (!lessonRef.empty()) return lessonRef;
  return u"未设置课程";
}

bool LessonEntry::IsValid(std::u16string& errorMessage) const {
  if (lessonRef.empty()) {
    errorMessage = u"lessonRef不能为空";
    return false;
  }
  errorMessage.clear();
  return true;
}

// The check keeps an empty course at 0 instead of dividing by zero; 3 reviews among 12 lessons
// give 0.25.
float CourseStatistics::ReviewRatio() const {
  return totalLessons <= 0 ? 0.f : static_cast<float>(reviewLessons) / totalLessons;
}

float CourseStatistics::NewLessonRatio() const {
  return totalLessons <= 0 ? 0.f : static_cast<float>(newLessons) / totalLessons;
}

int CourseMap::GetNewLessonCount() const {
  return static_cast<int>(std::count_if(lessons.begin(), lessons.end(),
                                        [](const LessonEntry& e) { return !e.isReview; }));
}

// Taken as the remainder, so new and review lessons always add up to the total.
int CourseMap::GetReviewLessonCount() const {
  return GetLessonCount() - GetNewLessonCount();
}

CourseStatistics CourseMap::GetStatistics() const {
  CourseStatistics stats;
  stats.totalLessons = GetLessonCount();
  stats.newLessons = GetNewLessonCount();
  stats.reviewLessons = GetReviewLessonCount();
  stats.uniqueLessonRefs = static_cast<int>(GetUniqueLessonRefs().size());
  return stats;
}

// An index outside the list, such as the default -1 or the current count, appends; one inside it
// inserts before the entry now there.
void CourseMap::AddLesson(const LessonEntry& lesson, int index) {
  if (index < 0 || index >= GetLessonCount()) {
    lessons.push_back(lesson);
  } else {
    lessons.insert(lessons.begin() + index, lesson);
  }
  UpdateTimestamp();
}

bool CourseMap::RemoveLesson(int index) {
  if (index < 0 || index >= GetLessonCount()) return false;
  lessons.erase(lessons.begin() + index);
  UpdateTimestamp();
  return true;
}

// `to` is a position in the list as it stands before the move, and the entry lands in front of
// what is there.
bool CourseMap::MoveLesson(int from, int to) {
  const int n = GetLessonCount();
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return false;
  LessonEntry entry = lessons[from];
  lessons.erase(lessons.begin() + from);
  // Removing the entry shifts later ones down by one. In [A, B, C], moving 0 to 2 leaves [B, C],
  // `to` becomes 1, and the result is [B, A, C].
  if (to > from) --to;
  lessons.insert(lessons.begin() + to, entry);
  UpdateTimestamp();
  return true;
}

bool CourseMap::MarkAsReview(int index, bool isReview) {
  if (index < 0 || index >= GetLessonCount()) return false;
  lessons[index].isReview = isReview;
  UpdateTimestamp();
  return true;
}

bool CourseMap::DuplicateLesson(int index) {
  if (index < 0 || index >= GetLessonCount()) return false;
  LessonEntry copy = lessons[index].Clone();
  copy.isReview = true;
  // Built from the shown name, so an entry without visibleName uses its lessonRef, and duplicating
  // a duplicate adds the suffix a second time.
  copy.visibleName = lessons[index].GetDisplayName() + u" (复习)";
  lessons.insert(lessons.begin() + index + 1, copy);
  UpdateTimestamp();
  return true;
}

std::vector<std::u16string> CourseMap::GetAllLessonRefs() const {
  std::vector<std::u16string> refs;
  for (const auto& e : lessons) {
    if (!e.lessonRef.empty()) refs.push_back(e.lessonRef);
  }
  return refs;
}

// Keeps the order of first appearance: [a, b, a] gives [a, b].
std::vector<std::u16string> CourseMap::GetUniqueLessonRefs() const {
  std::vector<std::u16string> refs;
  for (const auto& ref : GetAllLessonRefs()) {
    if (std::find(refs.begin(), refs.end(), ref) == refs.end()) refs.push_back(ref);
  }
  return refs;
}

void CourseMap::UpdateTimestamp() {
  lastModified = LocalTimestamp();
  // Filled once; later edits move only lastModified.
  if (createdAt.empty()) createdAt = lastModified;
}

// An empty lesson list ends the check early, since the statistics messages would say nothing
// useful about it.
ValidationResult CourseMap::Validate() const {
  ValidationResult result;
  if (courseId.empty()) result.AddError(u"courseId不能为空");
  if (displayName.empty()) result.AddWarning(u"displayName为空，建议设置课程名称");
  if (lessons.empty()) {
    result.AddWarning(u"课程没有包含任何课时");
    return result;
  }
  // The map sorts by ref, so the order of first appearance is kept separately and the repeat
  // messages follow the course.
  std::vector<std::u16string> order;
  std::map<std::u16string, std::vector<int>> positions;
  for (size_t i = 0; i < lessons.size(); ++i) {
    std::u16string message;
    const std::u16string number = text::Number(static_cast<long long>(i) + 1);
    if (!lessons[i].IsValid(message)) {
      result.AddError(u"课程 " + number + u": " + message);
      // An entry without a ref is left out of the repeat search, though the statistics below still
      // count it.
      continue;
    }
    auto& list = positions[lessons[i].lessonRef];
    if (list.empty()) order.push_back(lessons[i].lessonRef);
    list.push_back(static_cast<int>(i));
  }
  for (const auto& ref : order) {
    const auto& list = positions[ref];
    if (list.size() < 2) continue;
    std::vector<std::u16string> shown;
    for (int p : list) shown.push_back(text::Number(p + 1));
    result.AddInfo(u"课程 '" + ref + u"' 在位置 " + text::Join(shown, u", ") +
                   u" 重复出现（这可能是复习课的正常情况）");
  }
  CourseStatistics stats = GetStatistics();
  if (stats.newLessons == 0) result.AddWarning(u"课程中没有新课，只有复习课");
  if (stats.reviewLessons == 0) result.AddInfo(u"课程中没有复习课，建议添加适当的复习环节");
  return result;
}

void CourseMap::Read(CourseJsonReader& r) {
  r.Text("courseId", courseId, CourseJsonReader::Need::Required);
  r.Text("displayName", displayName);
  r.Text("description", description);
  // Objects appends, so entries from an earlier read have to go first.
  lessons.clear();
  r.Objects("lessons", [this](CourseJsonReader& e, int) {
    auto& entry = lessons.emplace_back();
    // Not required here: an entry without a lessonRef still loads, and Validate is what reports
    // it.
    e.Text("lessonRef", entry.lessonRef);
    e.Bool("isReview", entry.isReview);
    e.Text("visibleName", entry.visibleName);
    e.Text("notes", entry.notes);
    e.WarnUnknownKeys();
  });
  r.Text("createdAt", createdAt);
  r.Text("lastModified", lastModified);
  r.Int("version", version);
  r.WarnUnknownKeys();
}

void CourseMap::AfterRead() {
  // Without a stored createdAt both stamps are set at load, replacing a lastModified read from the
  // file.
  if (createdAt.empty()) UpdateTimestamp();
}

}  // namespace zuvo::pinyin
