#pragma once
// The word entry "00字入场": the new character large on the road, its sound, and the letters
// fading. When the child's character walks by itself (flag "字入场需要等待用户点击") the entry
// shows its tap prompt (its first child, a button) and waits for a tap instead of the sound;
// the lesson's first link then waits for the first road door the character walks into.
//
// Lifecycle: Awake registers with FlowLineNewWordEnter and runs InitGame; the fade is linked to
// the object, the 1.2 s closing call runs on this component, so the driver's sweep ends both.
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class FlowLineNewWordEnterMono : public engine::Component {
 public:
  engine::Ref<engine::Text> word;

  static void Describe(engine::FieldList<FlowLineNewWordEnterMono>& f) {
    f.Field("word", &FlowLineNewWordEnterMono::word);
  }
  static void Register();

  void InitGame();
  void FadeInText();
  void FinishIt();
  // The tap on the entry while it waits: the character walks by itself.
  void OnTap();
  // The walk began another way (a tap on a road door): the letters fade as after a tap.
  void StopWaiting();
  bool IsWaitingForTap() const { return waiting_; }

 protected:
  void Awake() override;

 private:
  bool waiting_ = false;
};

}  // namespace zuvo
