/*
 * Builds course maps in memory and checks how they edit, count and validate their lessons. Entry
 * makes a lesson, the tests add, duplicate or move such entries, and Has looks for a message by
 * its exact text in one severity list of the validation result. No content files or engine are
 * needed.
 */
#include "pinyin/CourseMap.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

bool Has(const std::vector<ValidationMessage>& messages, const std::u16string& text) {
  for (const auto& m : messages) {
    if (m.message == text) return true;
  }
  return false;
}

LessonEntry Entry(std::u16string ref, bool review = false, std::u16string name = u"") {
  LessonEntry entry;
  entry.lessonRef = std::move(ref);
  entry.isReview = review;
  entry.visibleName = std::move(name);
  return entry;
}

TEST(CourseMapTest, EntriesNamesAndDuplicates) {
  LessonEntry named = Entry(u"流程：第一课时", false, u"第一课");
  LessonEntry bare = Entry(u"流程：第二课时");
  LessonEntry none;
  EXPECT_EQ(bare.GetDisplayName(), u"流程：第二课时");
  EXPECT_EQ(none.GetDisplayName(), u"未设置课程");

  CourseMap map;
  map.courseId = u"pinyin";
  map.displayName = u"拼音课";
  map.AddLesson(named);
  map.AddLesson(bare);
  // The copy goes in right after the original, so the order becomes named, copy, bare. The copy is
  // marked as a review and gets a suffix on its name.
  ASSERT_TRUE(map.DuplicateLesson(0));
  ASSERT_EQ(map.GetLessonCount(), 3);
  EXPECT_EQ(map.lessons[1].visibleName, u"第一课 (复习)");
  EXPECT_TRUE(map.lessons[1].isReview);
  EXPECT_FALSE(map.createdAt.empty());

  auto stats = map.GetStatistics();
  EXPECT_EQ(stats.totalLessons, 3);
  EXPECT_EQ(stats.reviewLessons, 1);
  // Three lessons share two references, as the duplicate keeps that of its original. One review in
  // three gives the ratio 1/3.
  EXPECT_EQ(stats.uniqueLessonRefs, 2);
  EXPECT_FLOAT_EQ(stats.ReviewRatio(), 1.f / 3.f);
  // With no lessons the ratio is 0 and not the result of dividing by zero.
  EXPECT_FLOAT_EQ(CourseStatistics{}.ReviewRatio(), 0.f);

  auto result = map.Validate();
  EXPECT_FALSE(result.HasErrors());
  EXPECT_TRUE(
      Has(result.infos, u"课程 '流程：第一课时' 在位置 1, 2 重复出现（这可能是复习课的正常情况）"));
}

TEST(CourseMapTest, ValidationOfOneSidedMaps) {
  CourseMap reviews;
  reviews.lessons = {Entry(u"A", true), Entry(u"B", true)};
  auto result = reviews.Validate();
  EXPECT_TRUE(Has(result.errors, u"courseId不能为空"));
  EXPECT_TRUE(Has(result.warnings, u"课程中没有新课，只有复习课"));

  CourseMap fresh;
  fresh.courseId = u"c";
  fresh.lessons = {Entry(u"A"), Entry(u"")};
  result = fresh.Validate();
  EXPECT_TRUE(Has(result.errors, u"课程 2: lessonRef不能为空"));
  EXPECT_TRUE(Has(result.infos, u"课程中没有复习课，建议添加适当的复习环节"));

  EXPECT_TRUE(Has(CourseMap{}.Validate().warnings, u"课程没有包含任何课时"));

  CourseMap five;
  for (const char16_t* ref : {u"0", u"1", u"2", u"3", u"4"}) five.AddLesson(Entry(ref));
  // The target counts positions before the entry is taken out: moving "0" from 0 to 3 puts it
  // before "3", which is index 2 afterwards. Moving an entry onto itself, or removing index 5 of
  // five, returns false.
  ASSERT_TRUE(five.MoveLesson(0, 3));
  EXPECT_EQ(five.lessons[2].lessonRef, u"0");
  EXPECT_FALSE(five.MoveLesson(2, 2));
  EXPECT_FALSE(five.RemoveLesson(5));
}

}  // namespace
}  // namespace zuvo::pinyin
