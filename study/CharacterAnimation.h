#pragma once
// Base of an animated companion the child's character drives (the pet): what it is doing, as one
// of seven acts, set through the one operation a kind of companion fills in (SetAnimation).
// When first enabled it finds the animator among its children and, when one exists, sleeps.
//
// Lifecycle: the animator is held by Ref and found again when it has gone. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace zuvo {

class CharacterAnimation : public engine::Component {
 public:
  enum class Acting { Eat = 0, Eat2 = 1, Idle = 2, Jump = 3, Sleep = 4, Walk = 5, Idle2 = 6 };

  bool IsDead = false;

  // A kind of companion lists these first in its own Describe: CharacterAnimation::Describe(f).
  template <class T>
  static void Describe(engine::FieldList<T>& f) {
    f.Field("IsDead", static_cast<bool T::*>(&CharacterAnimation::IsDead));
  }

  // The animator among its children (itself included), or null.
  engine::Animator* Animator() const { return _animator.Get(); }
  Acting GetActing() const { return _acting; }
  void SetActing(Acting acting) { _acting = acting; }

  // What the companion shows for `acting`; the kind of companion decides how.
  virtual void SetAnimation(Acting acting) = 0;

  void Eat() { SetAnimation(Acting::Eat); }
  void Eat2() { SetAnimation(Acting::Eat2); }
  void Idle() { SetAnimation(Acting::Idle); }
  void Jump() { SetAnimation(Acting::Jump); }
  void Sleep() { SetAnimation(Acting::Sleep); }
  void Walk() { SetAnimation(Acting::Walk); }
  void Idle2() { SetAnimation(Acting::Idle2); }
  // An animation event at the end of a one-off act: back to idle.
  void PlayAnimationComplete() { SetAnimation(Acting::Idle); }

 protected:
  void OnEnable() override;
  // Looks the animator up again (a rebuilt child); true when there is one.
  bool FindAnimator();

  engine::Ref<engine::Animator> _animator;
  Acting _acting = Acting::Idle;

 private:
  bool _firstEnable = true;
};

}  // namespace zuvo
