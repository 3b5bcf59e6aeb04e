/*
 * Presses a lesson entry and follows the handover: the entry stores the lesson in
 * LessonController's static pending fields and starts the shared SceneTransition, and the scene
 * load then shows up in the host's call record. The accepted, the refused and the directly loaded
 * case are covered.
 */
#include "pinyin/cards/LessonEntryStandIn.h"

#include <gtest/gtest.h>

#include "LessonTestSupport.h"
#include "pinyin/LessonController.h"
#include "pinyin/SceneTransition.h"

namespace zuvo::pinyin {
namespace {

class LessonEntryStandInTest : public testing::LessonTest {
 protected:
  // The pending lesson is static and outlives a test, so without this a later check for an index
  // of -1 could see an old lesson.
  ~LessonEntryStandInTest() override { LessonController::ClearPendingLesson_zandor_20260619(); }
  LessonEntryStandIn* Entry(int index) {
    auto* g = testing::MakeUi(u"0", testing::MakeCanvas());
    // Kept inactive until lessonIndex is set, so activation finds the final index and the button
    // in place.
    g->SetActive(false);
    button = g->AddComponent<engine::Button>();
    auto* entry = g->AddComponent<LessonEntryStandIn>();
    entry->lessonIndex = index;
    g->SetActive(true);
    return entry;
  }
  testing::ScopedCourseContent content;
  engine::Button* button = nullptr;
};

TEST_F(LessonEntryStandInTest, ATapHandsTheLessonOverAndStartsTheTransition) {
  Entry(3);
  button->Press();
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, 3);
  ASSERT_TRUE(LessonController::PendingLessonFlow);
  // Indexes count from 0, so index 3 is the fourth lesson.
  EXPECT_EQ(LessonController::PendingLessonFlow->AssetName(), u"流程：第四课时");
  EXPECT_TRUE(SceneTransition::Instance()->IsTransitioning());
  button->Press();  // while the transition runs: nothing more
  StepSeconds(0.6);
  EXPECT_EQ(host.Count("LoadSceneAsync 01Lesson"), 1);
}

TEST_F(LessonEntryStandInTest, ALessonWithoutAFlowIsRefused) {
  EXPECT_FALSE(Entry(21)->EnterLesson());
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, -1);
  EXPECT_TRUE(log.Contains("[LessonEntryStandIn] lesson 21 has no flow"));
}

TEST_F(LessonEntryStandInTest, WithoutAnAsynchronousLoadTheSceneIsLoadedDirectly) {
  host.sceneLoadsAsync = false;
  Entry(0)->EnterLesson();
  StepSeconds(0.6);
  EXPECT_EQ(host.Count("LoadScene 01Lesson"), 1);
}

}  // namespace
}  // namespace zuvo::pinyin
