#pragma once
// A fold-out strip of cards that widens sideways: the fold toggle on this object opens the strip
// `container` to its open width and closes it to the width it had at set-up, and the animation on
// this object's first child (its arrow) plays forward on opening and backwards on closing. The
// open width is the closed width plus every card's width and the row's spacing (0 on a wide
// phone, 30 on a tablet, 15 otherwise; written into the horizontal layout of the container or,
// when the container only clips, of the row inside it). Each
// frame of a fold the width moves toward the target by the share of the fold's time gone by
// (`_elasticSpeed` seconds in all), so every frame takes a growing share of what is left.
//
// The cards are `childNodes`, each with a toggle: a change of one plays the click sound (on a
// touch release only), makes it `currentClickToggle` and runs `callOnClickChild`. Opening runs
// `callOnClickParent` at once; closing by the fold toggle turns the current card off.
//
// Lifecycle: SetUp runs once (at Start, or earlier when the menu on this object calls it); a fold
// is a task on this component (a new fold stops the running one) and ends with it. Main thread
// only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/TweenAnimation.h"

namespace zuvo {

class FoldoutWideningEffectMono : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> container;
  std::vector<engine::Ref<engine::GameObject>> childNodes;
  engine::Ref<engine::Toggle> currentClickToggle;
  std::function<void()> callOnClickParent;
  std::function<void()> callOnClickChild;
  float _startWidth = 0;
  float _endWidth = 0;
  float _elasticSpeed = 0.5f;
  engine::Ref<engine::TweenAnimation> _childTweener;

  static void Describe(engine::FieldList<FoldoutWideningEffectMono>& f);
  static void Register();

  // The row's spacing for this screen: wide phone 0, tablet 30, otherwise 15.
  static float SpacingForScreen();

  // Widths, arrow and toggle wiring, once.
  void SetUp();
  // The arrow forward (open) or backwards (close) and the widening toward that width.
  void FoldInOrOut(bool open);
  bool Folding() const { return fold_.IsRunning(); }
  // The fold toggle on this object (null without one).
  engine::Toggle* FoldToggle() const;

 protected:
  void Start() override { SetUp(); }

 private:
  engine::Task DoSizeContainer(bool open);
  void OnCardToggle(engine::Toggle* toggle);

  engine::TaskHandle fold_;
  bool setUp_ = false;
};

}  // namespace zuvo
