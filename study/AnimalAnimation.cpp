/*
 * Turns a pet's acts into animator states and answers taps. An act reaches the animator through
 * SetAnimation, which records it and plays the state named by StateOf. The acts are also
 * registered by name, so content can call them without code.
 */
#include "study/AnimalAnimation.h"

#include <string>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void AnimalAnimation::Describe(engine::FieldList<AnimalAnimation>& f) {
  CharacterAnimation::Describe(f);
  f.Field("onClick", &AnimalAnimation::onClick);
}

void AnimalAnimation::Register() {
  using A = AnimalAnimation;
  engine::ComponentType::Register<A>("AnimalAnimation");
  engine::Methods::Register<A>("Eat", &A::Eat);
  engine::Methods::Register<A>("Eat2", &A::Eat2);
  engine::Methods::Register<A>("Idle", &A::Idle);
  engine::Methods::Register<A>("Jump", &A::Jump);
  engine::Methods::Register<A>("Sleep", &A::Sleep);
  engine::Methods::Register<A>("Walk", &A::Walk);
  engine::Methods::Register<A>("Idle2", &A::Idle2);
  engine::Methods::Register<A>("PlayAnimationComplete", &A::PlayAnimationComplete);
}

std::string_view AnimalAnimation::StateOf(Acting acting) {
  switch (acting) {
    case Acting::Eat:
      return "eat";
    case Acting::Eat2:
      return "eat4boar";
    case Acting::Idle:
      return "idle";
    case Acting::Jump:
      return "jump";
    case Acting::Sleep:
      return "sleep";
    case Acting::Walk:
      return "walk";
    case Acting::Idle2:
      return "idle2";
  }
  // Reached only by a value outside the enum, which then plays as idle.
  return "idle";
}

void AnimalAnimation::SetAnimation(Acting acting) {
  // FindAnimator must succeed before _animator is used below. A dead pet returns here too, so
  // neither its recorded act nor its pose changes.
  if (!FindAnimator() || IsDead) return;
  SetActing(acting);
  _animator->Play(StateOf(acting));
}

void AnimalAnimation::OnTap() {
  Walk();
  const std::u16string& name = gameObject()->Name();
  // The match is by substring and case-sensitive, so "Sheep2" bleats as well. A name holding both
  // words bleats, and one with neither stays silent.
  if (name.find(u"Sheep") != std::u16string::npos)
    HZuvo::Me().PlayAudioBySO(kSoundGroup, kSheepSound, gameObject(), 1);
  else if (name.find(u"Chicken") != std::u16string::npos)
    HZuvo::Me().PlayAudioBySO(kSoundGroup, kChickenSound, gameObject(), 1);
  onClick.Invoke();
}

}  // namespace zuvo
