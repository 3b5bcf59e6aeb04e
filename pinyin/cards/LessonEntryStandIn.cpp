/*
 * Turns a button press into a lesson start: the flow is loaded and handed over as pending, and
 * only then is the scene requested, through the transition if there is one and directly otherwise.
 * Both refusals come before the handover, so they leave an earlier pending lesson as it was.
 */
#include "pinyin/cards/LessonEntryStandIn.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/LessonController.h"
#include "pinyin/SceneTransition.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

void LessonEntryStandIn::Describe(engine::FieldList<LessonEntryStandIn>& f) {
  f.Field("lessonIndex", &LessonEntryStandIn::lessonIndex);
}

void LessonEntryStandIn::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    // The listener holds a reference it can test, not a bare pointer, so a press after the
    // component is gone does nothing.
    engine::Ref<LessonEntryStandIn> self(this);
    button->onClick.AddListener([self] {
      if (auto* entry = self.Get()) entry->EnterLesson();
    });
  }
}

bool LessonEntryStandIn::EnterLesson() {
  SceneTransition* transition = SceneTransition::Instance();
  // Tested first, so a second tap during a running transition cannot replace the pending lesson.
  if (transition && transition->IsTransitioning()) return false;
  std::shared_ptr<LessonFlow> flow;
  std::u16string path;
  if (!FeatureShowcaseCarouselMono::TryLoadLessonFlowByIndex_zandor_20260619(lessonIndex, flow,
                                                                             path) ||
      !flow) {
    engine::Log::Warning("[LessonEntryStandIn] lesson " + std::to_string(lessonIndex) +
                         " has no flow (" + engine::ToUtf8(path) + "): not entered");
    return false;
  }
  engine::Log::Info("[LessonEntryStandIn] entering lesson " + std::to_string(lessonIndex) + " (" +
                    engine::ToUtf8(flow->AssetName()) + ")");
  // Must precede both ways of loading, so that the lesson is already set when the scene starts.
  LessonController::PreparePendingLesson_zandor_20260619(lessonIndex, flow);
  if (!transition) {
    ZuvoPinYinHostBridge_zandor_20260608::LoadScene_zandor_20260608(kLessonScene);
    return true;
  }
  transition->LoadScene(kLessonScene, [] {
    ZuvoPinYinHostBridge_zandor_20260608::LoadScene_zandor_20260608(kLessonScene);
  });
  return true;
}

}  // namespace zuvo::pinyin
