/*
 * Notices movement by comparing the object's world matrix with the one stored in the frame before.
 * Enabling, moving and touching all reach the animator through one cached lookup. Awake stores the
 * first placement, so the first Update does not take the starting place for a move.
 */
#include "study/04PinYin/FlowLineGamePinYinOnHoneybee.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/anim/Animator.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"

namespace zuvo {

engine::Animator* FlowLineGamePinYinOnHoneybee::AnimatorOf() {
  // Searches again whenever the reference is empty, so an animator that was replaced or added
  // later is still found.
  if (!_animator) _animator.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
  return _animator.Get();
}

bool FlowLineGamePinYinOnHoneybee::Animating() const {
  // Reads only the cache, so the answer is false until AnimatorOf has found an animator.
  const engine::Animator* a = _animator.Get();
  return a && a->Enabled();
}

void FlowLineGamePinYinOnHoneybee::Awake() {
  AnimatorOf();
  lastPlacement_ = gameObject()->LocalToWorld();
  placed_ = true;
}

void FlowLineGamePinYinOnHoneybee::OnEnable() {
  if (engine::Animator* a = AnimatorOf()) a->SetEnabled(true);
}

void FlowLineGamePinYinOnHoneybee::Update() {
  const engine::Mat4 now = gameObject()->LocalToWorld();
  // The comparison is exact and in world space, so moving, turning or scaling a parent counts as a
  // move too.
  if (placed_ && std::equal(std::begin(now.m), std::end(now.m), std::begin(lastPlacement_.m)))
    return;
  lastPlacement_ = now;
  placed_ = true;
  if (engine::Animator* a = AnimatorOf()) a->SetEnabled(true);
}

void FlowLineGamePinYinOnHoneybee::OnTouch() {
  HZuvo::Me().PlayClick(true);
  if (FlowLineGamePinYin::HasInstance())
    if (FlowLineGamePinYinOnMono* game = FlowLineGamePinYin::Instance().myMono.Get())
      game->TipForRightOne();
  if (engine::Animator* a = AnimatorOf()) a->SetEnabled(!a->Enabled());
}

}  // namespace zuvo
