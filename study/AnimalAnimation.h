#pragma once
// The road pet's animation: the seven acts as the states of the pets' one animator controller
// ("eat", "eat4boar", "idle", "jump", "sleep", "walk", "idle2"), and a tap on the pet: it walks,
// a sheep bleats and a chicken clucks (sound group 14, indices 0 and 1; by the pet object's name),
// then `onClick` runs (bound with the content).
//
// Lifecycle: the base finds the animator among the children when first enabled and the pet
// sleeps. Nothing is held across frames but the animator's Ref. Main thread only.
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/UiEvent.h"
#include "study/CharacterAnimation.h"

namespace zuvo {

class AnimalAnimation : public CharacterAnimation, public engine::MouseHandler {
 public:
  static constexpr int kSoundGroup = 14;
  static constexpr int kSheepSound = 0;
  static constexpr int kChickenSound = 1;

  engine::UiEvent<> onClick;

  static void Describe(engine::FieldList<AnimalAnimation>& f);
  static void Register();

  // The animator state of an act.
  static std::string_view StateOf(Acting acting);

  void SetAnimation(Acting acting) override;
  // A tap on the pet (the mouse message; tests call it directly).
  void OnTap();
  void OnMouseUpAsButton() override { OnTap(); }
};

}  // namespace zuvo
