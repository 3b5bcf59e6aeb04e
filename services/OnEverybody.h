#pragma once
// The base of every draggable piece. A screen's piece derives from it and overrides the three
// operations; its touches arrive through the screen's one touch catcher (BigToucher) by way of the
// CommWithBigToucher on the same object, which enabling the piece adds when it is missing.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class OnEverybody : public engine::Component {
 public:
  // An exclusive piece cannot be taken over by sliding the finger onto it while another piece
  // is picked.
  bool isExclusive = true;

  static void Describe(engine::FieldList<OnEverybody>& f);
  template <class T>
  static void DescribeEverybody(engine::FieldList<T>& f) {
    f.Field("isExclusive", static_cast<bool T::*>(&OnEverybody::isExclusive));
  }

  virtual void OnPickMe() {}
  virtual void OnDragMe() {}
  virtual void OnDropMe() {}
  // Collectable by one continuous swipe over several pieces.
  void Inclusive() { isExclusive = false; }

 protected:
  void OnEnable() override;
};

}  // namespace zuvo
