#pragma once
// The tap target of the character's foot label (the rank title under its feet): its box follows
// the label's sliced background, and a tap goes to the study scene component's
// OnClickPlayerFootText (the score dialog while the child steers). Without a study screen up the
// tap is logged and dropped.
//
// Lifecycle: the box is the label's own (added when missing) and is sized every late frame.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class PlayerFootTextTap : public engine::Component, public engine::MouseHandler {
 public:
  static void Describe(engine::FieldList<PlayerFootTextTap>&) {}
  static void Register();

  void OnTap();
  void OnMouseUpAsButton() override { OnTap(); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void FitBox();
};

}  // namespace zuvo
