/*
 * Checks that the many spellings of a lesson's id lead to one lesson, and that everything built on
 * that mapping agrees with it. Ids and flows resolve to a zero-based index from 0 to 20, with -1
 * for no match, and to a canonical asset name. The later tests feed saved records through the same
 * mapping to get the completed count and the current lesson. Each test puts its course content in
 * place before the first lookup, because the lookups depend on it.
 */
#include "pinyin/FeatureShowcaseCarouselMono.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {
namespace {

using Ids = FeatureShowcaseCarouselMono;

TEST(FeatureShowcaseCarouselMonoTest, EveryFormOfALessonsIdMapsToTheSameLesson) {
  testing::ScopedCourseContent content;
  struct Row {
    const char* name;
    std::u16string id;
    // Zero-based, so lesson 3 is 2 and the last lesson, 21, is 20; -1 means that no lesson
    // matches.
    int index;
  };
  const Row rows[] = {
      {"plain number", u"3", 2},
      {"two digits", u"03", 2},
      {"day prefix", u"day_03", 2},
      {"asset name", u"流程：第三课时", 2},
      {"with folder", u"SO/流程：第三课时", 2},
      {"with course folder", u"ZuvoPinYin/SO/流程：第三课时", 2},
      {"clone suffix", u"流程：第三课时 (Clone)", 2},
      {"blanks around", u"  3 ", 2},
      {"first lesson", u"1", 0},
      {"last lesson", u"day_21", 20},
      {"lesson 13 by asset", u"流程：第十三课时", 12},
      {"day prefix needs two digits", u"day_3", -1},
      {"past the course", u"22", -1},
      {"zero", u"0", -1},
      {"empty", u"", -1},
      {"unknown", u"流程：第一百课时", -1},
  };
  // The trace puts the row's name into a failure message, since each row fails on the same line.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Ids::ResolveLessonIndexById_zandor_20260604(row.id), row.index);
  }
  EXPECT_EQ(Ids::ResolveCanonicalLessonId_zandor_20260609(u"day_03"), u"流程：第三课时");
  // An id that matches no lesson is still cleaned: the blanks, the folder and the clone suffix go,
  // and the bare name comes back instead of an empty string.
  EXPECT_EQ(Ids::ResolveCanonicalLessonId_zandor_20260609(u" SO/其他 (Clone) "), u"其他");
  EXPECT_EQ(Ids::ResolveLessonIdByIndex_zandor_20260604(0), u"流程：第一课时");
  EXPECT_EQ(Ids::ResolveLessonIdByIndex_zandor_20260604(21), u"");
}

TEST(FeatureShowcaseCarouselMonoTest, FlowsMatchByAssetNameThenByLessonId) {
  testing::ScopedCourseContent content;
  std::shared_ptr<LessonFlow> flow;
  std::u16string path;
  ASSERT_TRUE(Ids::TryLoadLessonFlowByIndex_zandor_20260619(12, flow, path));
  EXPECT_EQ(path, u"SO/流程：第十三课时");
  EXPECT_EQ(Ids::ResolveLessonIndexByFlow_zandor_20260609(flow.get()), 12);

  // Only the asset name is set here, so the match has to come from it once the clone suffix is
  // dropped.
  LessonFlow copy;
  copy.SetAssetName(u"流程：第十三课时 (Clone)");
  EXPECT_EQ(Ids::ResolveLessonIndexByFlow_zandor_20260609(&copy), 12);
  // With no asset name the lesson id decides: "13" gives index 12, and from there the canonical
  // name.
  LessonFlow byId;
  byId.lessonId = u"13";
  EXPECT_EQ(Ids::ResolveLessonIndexByFlow_zandor_20260609(&byId), 12);
  EXPECT_EQ(Ids::ResolveCanonicalLessonIdByFlow_zandor_20260609(&byId), u"流程：第十三课时");
  LessonFlow unknown;
  unknown.SetAssetName(u"试验课 (Clone)");
  EXPECT_EQ(Ids::ResolveLessonIndexByFlow_zandor_20260609(&unknown), -1);
  EXPECT_EQ(Ids::ResolveCanonicalLessonIdByFlow_zandor_20260609(&unknown), u"试验课");
  EXPECT_EQ(Ids::ResolveLessonIndexByFlow_zandor_20260609(nullptr), -1);
}

TEST(FeatureShowcaseCarouselMonoTest, LessonWithoutAFlowFileDoesNotLoad) {
  testing::ScopedCourseContent content;
  std::shared_ptr<LessonFlow> flow;
  std::u16string path;
  EXPECT_FALSE(Ids::TryLoadLessonFlowByIndex_zandor_20260619(-1, flow, path));
  EXPECT_EQ(path, u"");
  // Valid indexes end at 20, so 21 is the first one past the course.
  EXPECT_FALSE(Ids::TryLoadLessonFlowByIndex_zandor_20260619(21, flow, path));
}

TEST(FeatureShowcaseCarouselMonoTest, MissingSyllabusFallsBackToTheFixedNames) {
  testing::ScratchContent scratch("no-syllabus");
  testing::ScopedCourseContent content(scratch.Root());
  // Has to exist before the first lookup, which is the call expected to log the warning.
  testing::LogCatcher log;
  EXPECT_EQ(Ids::ResolveLessonIdByIndex_zandor_20260604(20), u"流程：第二十一课时");
  EXPECT_TRUE(log.Contains("无法加载固定课程大纲，已按课时序号生成路径缓存: SO/总课程"));
  EXPECT_EQ(Ids::CachedResourcePaths().size(), 21u);
}

TEST(FeatureShowcaseCarouselMonoTest, RecordsCountOncePerLesson) {
  testing::ScopedCourseContent content;
  UserData data;
  data.lessonRecords = {
      {u"流程：第一课时", 3, 60, 1},   {u"01", 2, 70, 2},  // an older id of the same lesson
      {u"day_02", 1, 80, 1},           {u"3", 0, 0, 0},    // never finished
      {u"流程：第九十课时", 3, 10, 1},                     // no such lesson
  };
  // Five records give 2: the first two are both lesson 1, "day_02" is lesson 2, the unfinished "3"
  // does not count and the last matches no lesson.
  EXPECT_EQ(Ids::CountCompletedLessons_zandor_20260608(&data), 2);
  EXPECT_TRUE(Ids::IsLessonLearnedByIndex_zandor_20260608(&data, 1));
  EXPECT_FALSE(Ids::IsLessonLearnedByIndex_zandor_20260608(&data, 2));
  EXPECT_EQ(Ids::ResolveHighestCompletedLessonIndex_zandor_20260609(&data), 1);
  // The current lesson is the one after the highest completed: 1 + 1 = 2.
  EXPECT_EQ(Ids::ResolveCurrentProgressLessonIndex_zandor_20260608(&data), 2);
  EXPECT_EQ(Ids::CountCompletedLessons_zandor_20260608(nullptr), 0);
}

TEST(FeatureShowcaseCarouselMonoTest, CurrentLessonStopsAtTheLast) {
  testing::ScopedCourseContent content;
  UserData data;
  EXPECT_EQ(Ids::ResolveCurrentProgressLessonIndex_zandor_20260608(&data), 0);
  // Ids "1" to "20" finish indexes 0 to 19, which makes 20 the current lesson.
  for (int i = 1; i <= 20; ++i) data.lessonRecords.push_back({text::Number(i), 3, 50, 1});
  EXPECT_EQ(Ids::ResolveCurrentProgressLessonIndex_zandor_20260608(&data), 20);
  data.lessonRecords.push_back({u"21", 3, 50, 1});
  // One past the highest would be 21, so the index is held at 20 while the count still reaches 21.
  EXPECT_EQ(Ids::ResolveCurrentProgressLessonIndex_zandor_20260608(&data), 20);
  EXPECT_EQ(Ids::CountCompletedLessons_zandor_20260608(&data), 21);
}

}  // namespace
}  // namespace zuvo::pinyin
