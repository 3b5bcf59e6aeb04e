/*
 * Finds the companion's animator and puts it to sleep the first time the component is enabled;
 * later enables leave the current act alone.
 */
#include "study/CharacterAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/anim/Animator.h"

namespace zuvo {

bool CharacterAnimation::FindAnimator() {
  if (!_animator.Get()) _animator.Reset(gameObject()->GetComponentInChildren<engine::Animator>());
  return _animator.Get() != nullptr;
}

void CharacterAnimation::OnEnable() {
  if (!_firstEnable) return;
  _firstEnable = false;
  if (FindAnimator()) SetAnimation(Acting::Sleep);
}

}  // namespace zuvo
