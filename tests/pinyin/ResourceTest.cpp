/*
 * Checks how course assets are looked up by path: both spellings of a path reach one object, a
 * failed lookup gives null, and a lesson flow arrives with its content and question bank attached.
 * ScopedCourseContent is set up before each group of loads and outlives them.
 */
#include "pinyin/Resource.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/LessonFlow.h"

namespace zuvo::pinyin {
namespace {

TEST(ResourceTest, CoursePathsGetTheCourseFolderOnce) {
  EXPECT_EQ(Resource::Prefixed(u"SO/总课程"), u"ZuvoPinYin/SO/总课程");
  EXPECT_EQ(Resource::Prefixed(u"ZuvoPinYin/SO/总课程"), u"ZuvoPinYin/SO/总课程");
  testing::ScopedCourseContent content;
  // EXPECT_EQ on a and b compares pointers, so both spellings must give the same object, not equal
  // copies.
  auto a = Resource::LoadSO<CourseSyllabus>(u"SO/总课程");
  auto b = Resource::LoadSO<CourseSyllabus>(u"ZuvoPinYin/SO/总课程");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->resourcePaths.size(), 21u);
  // Schedule numbers are texts counted from one: "13" is the row at index 12.
  EXPECT_EQ(a->FindScheduleRow(u"13"), &a->schedule[12]);
  EXPECT_EQ(a->FindScheduleRow(u"7"), &a->schedule[6]);
}

TEST(ResourceTest, MissingAssetIsNoneWithAWarning) {
  testing::ScopedCourseContent content;
  // The catcher must exist before the load, or the warning would go unheard.
  testing::LogCatcher log;
  EXPECT_EQ(Resource::LoadSO<LessonFlow>(u"SO/流程：第二十二课时"), nullptr);  // no such lesson
  EXPECT_TRUE(log.Contains(u"[Resource] 无法找到资源: ZuvoPinYin/SO/流程：第二十二课时"));
  EXPECT_EQ(Resource::LoadSO<LessonFlow>(u""), nullptr);
  EXPECT_EQ(Resource::LoadSO<LessonFlow>(u"../../etc/passwd"), nullptr);
}

TEST(ResourceTest, FlowsAreLinkedToTheirContentOnLoad) {
  testing::ScopedCourseContent content;
  auto flow = Resource::LoadSO<LessonFlow>(u"SO/流程：第一课时");
  ASSERT_TRUE(flow);
  ASSERT_TRUE(flow->lessonContent);
  EXPECT_EQ(flow->lessonContent->lessonName, u"单韵母 a o e");
  ASSERT_TRUE(flow->questionBank);
  EXPECT_NE(flow->questionBank->GetQuestionTypeDefinition(QuestionType::PinyinFlow), nullptr);
  // The shared content asset is the one the loader hands out by its own path.
  EXPECT_EQ(flow->lessonContent, Resource::LoadSO<LessonContent>(u"SO/内容：第一课时"));
}

}  // namespace
}  // namespace zuvo::pinyin
