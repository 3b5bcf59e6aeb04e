/*
 * Loads a lesson flow by path, looks up its index and leaves both with the lesson controller for
 * the lesson scene to pick up.
 */
#include "app/PinyinLessonLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/LessonController.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/Resource.h"

namespace zuvo {

bool PinyinLessonLauncher::Prepare(const std::string& path) {
  auto flow = pinyin::Resource::LoadSO<pinyin::LessonFlow>(engine::ToUtf16(path));
  // Returns before anything is pending, so App::Install leaves the start scene as it was.
  if (!flow) {
    engine::Log::Error("[PinyinLessonLauncher] no lesson flow at " + path);
    return false;
  }
  // An index of -1 is handed over like any other, not treated as failure.
  const int index =
      pinyin::FeatureShowcaseCarouselMono::ResolveLessonIndexByFlow_zandor_20260609(flow.get());
  pinyin::LessonController::PreparePendingLesson_zandor_20260619(index, flow);
  engine::Log::Info("[PinyinLessonLauncher] lesson " + path + " handed over (index " +
                    std::to_string(index) + ")");
  return true;
}

}  // namespace zuvo
