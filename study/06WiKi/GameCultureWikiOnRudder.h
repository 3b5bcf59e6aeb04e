#pragma once
// The culture wiki's ship's wheel: the shared wheel, set up when first updated to drive the
// wiki's steps (pick, drop, a step either way), a 0.1 s release countdown and one loop of the
// 27 preview cards; its stand stands on the road's ground.
#include "services/OnRudderOnce.h"

namespace zuvo {

class GameCultureWikiOnRudder : public OnRudderOnce {
 public:
  static void Describe(engine::FieldList<GameCultureWikiOnRudder>& f);
  static void Register();
  // The ground's height: the road's spawn height, else the child's character, else the stand's.
  float GetGroundY_zandor_20260821() const;

 protected:
  void Start() override;
};

}  // namespace zuvo
