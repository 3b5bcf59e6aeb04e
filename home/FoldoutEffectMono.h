#pragma once
// A panel that unfolds to show a column of child toggles: its own toggle (on the same object)
// opens it to `_endHeight` and closes it to the height it had when it started, each fold easing
// toward the target over `_elasticSpeed` seconds. Closing also switches off the child toggle
// clicked last, so whatever that toggle opened closes with the panel. A click on a child toggle
// plays the click sound (on a touch release only), becomes `currentClickToggle` and runs
// `callOnClickChild`; opening runs `callOnClickParent`.
//
// Lifecycle: the folded height and the toggle wiring are taken once, at Start. A fold is a task
// on this component (a new fold stops the one running); it stops with the component. The width
// never changes. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Toggle.h"

namespace zuvo {

class FoldoutEffectMono : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> container;
  std::vector<engine::Ref<engine::GameObject>> childNodes;
  engine::Ref<engine::Toggle> currentClickToggle;
  std::function<void()> callOnClickParent;
  std::function<void()> callOnClickChild;
  float _startHeight = 0;
  float _endHeight = 600;
  float _elasticSpeed = 0.5f;

  static void Describe(engine::FieldList<FoldoutEffectMono>& f);
  static void Register();

  // Opens (to _endHeight) or closes (to the folded height), as a task.
  void FoldInOrOut(bool open);
  bool Folding() const { return fold_.IsRunning(); }

 protected:
  void Start() override;

 private:
  engine::Task Fold(float target);
  void OnOwnToggle(bool on);
  void OnChildToggle(engine::Toggle* toggle, bool on);

  engine::TaskHandle fold_;
};

}  // namespace zuvo
