#pragma once
// The transition scene "03进度条", laid over the open screen: the narrator's clip plays while the
// story text is written out character by character in step with it, dust drifts, and flames
// light one after another along a path in two phases. When the narration's time has passed the
// scene unloads itself and reports NPC_FinishPlayingVideo (64) to the lesson driver, once.
//
// Lifecycle: Start begins the first phase as a task on this component; the finish is a delayed
// call on it too, so unloading the scene ends everything. Without a clip it logs and finishes at
// once. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/AllConst.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
}

namespace zuvo {

class DataPrefabs;

class LoadingTransitionSceneMono : public engine::Component {
 public:
  static constexpr int basicFontSize = 58;
  static constexpr std::u16string_view kSceneName = AllConst::Scene_Transition_ChinaMap_03;
  static constexpr std::u16string_view _showText =
      u"五千年的风和雨，从未熄灭这团火。\n保卫火种的任务，就交给你了好吗？\n波莫是如来神掌，学完会"
      u"很厉害哦。\n";

  engine::Ref<engine::GameObject> showContentObj;

  static void Describe(engine::FieldList<LoadingTransitionSceneMono>& f) {
    f.Field("showContentObj", &LoadingTransitionSceneMono::showContentObj);
  }

  engine::Task ShowFlameFirstPhase();
  void ShowFlameSecondPahse();
  engine::Task ShowFlameWithInterval(std::vector<engine::Ref<engine::GameObject>> points,
                                     float interval);
  engine::Task ShowTextWithAudio(float clipLength);
  void WhenIsFinished();
  // Font size in screen pixels for a screen this many pixels high.
  static int FontSizeFor(float screenHeight);
  // That size in the units of a canvas drawn `scaleFactor` screen pixels per unit (the story
  // text's canvas scales with the screen already: at 621 pixels 29 pixels are 58 units).
  static int CanvasFontSizeFor(float screenHeight, float scaleFactor);
  bool Finished() const { return finished_; }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::AudioSource> _audioSource;
  std::shared_ptr<DataPrefabs> _loadSceneGO;
  std::function<void()> _action;
  engine::Ref<engine::GameObject> _flamePosGO;
  bool finished_ = false;
};

}  // namespace zuvo
