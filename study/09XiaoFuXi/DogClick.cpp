/*
 * Tells its targets apart by the name of the object it sits on, so one class serves all the touch
 * spots, and an object with another name ignores both events.
 */
#include "study/09XiaoFuXi/DogClick.h"

#include "engine/core/GameObject.h"
#include "engine/render/anim/Animator.h"
#include "study/09XiaoFuXi/Game_dog.h"

namespace zuvo {

void DogClick::Register() {
  engine::ComponentType::Register<DogClick>("DogClick");
}

void DogClick::OnMouseDown() {
  if (gameObject()->Name() != kSun) return;
  if (auto* a = gameObject()->GetComponentInChildren<engine::Animator>(true))
    a->SetEnabled(!a->Enabled());
}

void DogClick::OnPointerDown(engine::PointerEventData&) {
  const std::u16string& name = gameObject()->Name();
  if (name != Game_dog::PLATE && name != Game_dog::APERTURE) return;
  if (Game_dog* game = Game_dog::Instance.Get()) game->QuestionShow();
}

}  // namespace zuvo
