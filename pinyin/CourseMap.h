#pragma once
// An authoring asset: the course as an ordered list of lesson entries, new or review, with
// statistics and validation. Nothing in the running course loads one.
#include <string>
#include <vector>

#include "pinyin/CourseDataAsset.h"
#include "pinyin/ValidationResult.h"

namespace zuvo::pinyin {

struct LessonEntry {
  std::u16string lessonRef;
  bool isReview = false;
  std::u16string visibleName;
  std::u16string notes;

  // visibleName, else lessonRef, else "未设置课程".
  std::u16string GetDisplayName() const;
  std::u16string GetTypeLabel() const { return isReview ? u"复习" : u"新课"; }
  bool IsValid(std::u16string& errorMessage) const;
  LessonEntry Clone() const { return *this; }
};

struct CourseStatistics {
  int totalLessons = 0;
  int newLessons = 0;
  int reviewLessons = 0;
  int uniqueLessonRefs = 0;
  float ReviewRatio() const;
  float NewLessonRatio() const;
};

class CourseMap : public CourseDataAsset {
 public:
  std::u16string courseId;
  std::u16string displayName;
  std::u16string description;
  std::vector<LessonEntry> lessons;
  std::u16string createdAt;
  std::u16string lastModified;
  int version = 1;

  int GetLessonCount() const { return static_cast<int>(lessons.size()); }
  int GetNewLessonCount() const;
  int GetReviewLessonCount() const;
  CourseStatistics GetStatistics() const;
  void AddLesson(const LessonEntry& lesson, int index = -1);
  bool RemoveLesson(int index);
  bool MoveLesson(int fromIndex, int toIndex);
  bool MarkAsReview(int index, bool isReview);
  // Inserts a review copy named "<name> (复习)" right after the entry.
  bool DuplicateLesson(int index);
  std::vector<std::u16string> GetAllLessonRefs() const;
  std::vector<std::u16string> GetUniqueLessonRefs() const;
  void UpdateTimestamp();
  ValidationResult Validate() const;

  void Read(CourseJsonReader& reader) override;

 protected:
  void AfterRead() override;
};

}  // namespace zuvo::pinyin
