#pragma once
// The headless demo of a wired button: a component of the button fixture scene that wires its
// button with HZuvoExtension::Zuvo_AddListener and then reports, frame by frame, what a press
// does: the click on the sound channel, the button's scale while the press animation runs, and
// each run of the action. A scripted run (tests/fixtures/buttons/press.script) taps the button
// twice inside one animation and saves the frames, so the log and the screenshots show one
// click, the animation and one action.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/ui/Button.h"

namespace zuvo {

class ButtonPressDemo : public engine::Component {
 public:
  engine::Ref<engine::Button> target;

  static void Describe(engine::FieldList<ButtonPressDemo>& f);

  int ActionRuns() const { return runs_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  int runs_ = 0;
  int lastOneShots_ = 0;
};

}  // namespace zuvo
