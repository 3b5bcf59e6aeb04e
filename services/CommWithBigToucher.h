#pragma once
// Joins a piece (OnEverybody) and the screen's touch catcher: a press on the piece's hit shape or
// collider makes it the catcher's pick, and the catcher hands the drag and the release back here.
// Sliding a held finger onto the piece picks it too, unless the catcher holds a pick and the piece
// is exclusive.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class BigToucher;
class OnEverybody;

class CommWithBigToucher : public engine::Component, public engine::MouseHandler {
 public:
  static void Describe(engine::FieldList<CommWithBigToucher>&) {}

  void OnPickMe();
  void OnDragMe();
  void OnDropMe();
  // Fills the piece and the catcher where they are empty or gone (a destroyed catcher is
  // replaced by a new one).
  void EnsureRefs_zandor_20260904();
  // The screen's catcher "大触控板", made when there is none; null (logged) without a canvas.
  static BigToucher* CreateBigToucher();

  BigToucher* Toucher() const { return _toucher.Get(); }

  void OnMouseDown() override;
  void OnMouseEnter() override;

 protected:
  void Start() override { EnsureRefs_zandor_20260904(); }

 private:
  bool Ready();

  engine::Ref<BigToucher> _toucher;
  engine::Ref<OnEverybody> _everybody;
};

}  // namespace zuvo
