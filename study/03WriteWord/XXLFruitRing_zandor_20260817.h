#pragma once
// The ring of written fruits in the writing match: the fruits of each written stroke leave it,
// shrink to 60 % of their clean size and settle on two arcs near the screen's left and right
// edges, centred on the camera, handed out alternately right and left. It holds at most 48; a
// further fruit takes the oldest place in turn (0, 1, 2, ...) and the old one flies outward and
// vanishes. The writing match bursts and clears it at the end of every screen.
//
// Lives on "水果环" under the writing-match root and dies with it; all motion is tweens on the
// fruits, which die with them. Members are held by Ref. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace zuvo {

class XXLFruitRing_zandor_20260817 : public engine::Component {
 public:
  static constexpr float RING_RADIUS_RATIO_20260818 = 0.9f;
  static constexpr float ARC_VERTICAL_RATIO_20260818 = 0.62f;
  static constexpr float ARC_HALF_SPAN_MAX_DEG_20260818 = 60;
  static constexpr float LAYER_SPACING_RATIO_20260818 = 0.055f;
  static constexpr int LAYER_CAPACITIES_20260817[] = {48};
  static constexpr float FRUIT_SCALE_IN_RING_20260817 = 0.6f;
  static constexpr float FLY_IN_DURATION_20260817 = 0.3f;
  static constexpr float FLY_IN_STAGGER_20260817 = 0;
  static constexpr float STROKE_FLY_TOTAL_MAX_SEC_20260818 = 0.55f;
  static constexpr float REPLACE_MOVE_DURATION_20260818 = 0.22f;
  static constexpr float RESHUFFLE_DURATION_20260817 = 0.28f;
  static constexpr float DISCARD_OVERSHOOT_RATIO_20260817 = 1.35f;

  static void Describe(engine::FieldList<XXLFruitRing_zandor_20260817>&) {}

  // The ring on the root's child "水果环" (made when missing); null for no root.
  static XXLFruitRing_zandor_20260817* GetOrCreate_zandor_20260817(engine::GameObject* root);

  // Takes a written stroke's fruits in.
  void AbsorbStroke_zandor_20260817(const std::vector<engine::GameObject*>& fruits);
  // The live members, layer by layer in place order.
  std::vector<engine::GameObject*> GetAllFruits_zandor_20260817() const;
  // Kills every live member's tweens and destroys it; the ring starts empty again.
  void ClearRing_zandor_20260817();
  // Stores the clean (not enlarged) world scale of a fruit: the first positive offer counts.
  void SetCleanBaseWorldScale_zandor_20260818(float worldScale);
  float FlyInDuration_zandor_20260818() const { return FLY_IN_DURATION_20260817; }
  float StaggerForCount_zandor_20260818(int count) const;
  static int MaxLayers_zandor_20260817();
  static int CapacityOfLayer_zandor_20260817(int layer);

  engine::Vec3 Center_zandor_20260817() const { return _center; }
  float OuterRadius_zandor_20260817() const { return _rOuter; }
  float ArcHalfSpanDeg() const { return _arcHalfSpanDeg; }
  engine::Vec3 ClockAngleToWorld_zandor_20260817(float clockDeg, float radius) const;
  float RadiusOfLayer_zandor_20260817(int layer) const;
  // The places of a layer of n members, in place order.
  std::vector<engine::Vec3> LayoutOfLayer_zandor_20260817(int layer, int n) const;

 private:
  void EnsureGeometry(float referenceZ);
  engine::Vec3 RingTargetLocalScale_zandor_20260818(engine::GameObject* fruit) const;
  static void SpreadAcrossArc_zandor_20260817(float start, float end, int k,
                                              std::vector<float>& out);
  void PruneDeadMembers_zandor_20260817();
  static void MakeFruitInertInRing_zandor_20260818(engine::GameObject* fruit);
  int FirstLayerWithRoom_zandor_20260817();
  void ReplaceOldestInPlace_zandor_20260818(engine::GameObject* newcomer, float delay);
  void RelayoutLayer_zandor_20260817(int layer, const std::vector<engine::GameObject*>& newcomers);
  void FlyAwayAndDiscard_zandor_20260817(engine::GameObject* fruit, float delay);

  float _cleanBaseWorldScale_zandor_20260818 = 0;
  engine::Ref<engine::Camera> _cam;
  engine::Vec3 _center;
  float _rOuter = 3;
  float _arcHalfSpanDeg = 60;
  float _planeZ = 0;
  bool _geometryReady = false;
  std::vector<std::vector<engine::Ref<engine::GameObject>>> _layers;
  int _nextEvictSlot_zandor_20260818 = 0;
};

}  // namespace zuvo
