/*
 * Gathers the fruits of finished strokes into arcs on the left and right of the view, layer inside
 * layer. AbsorbStroke is the way in: it fixes the geometry on first use, drops dead members, makes
 * each fruit inert and puts it into the first layer with room, then lays out the layers that
 * changed. Once every layer is full, a newcomer takes over a place in the outermost layer and the
 * fruit there flies out and is destroyed. A fruit's index in its layer decides its place, so the
 * order within _layers matters.
 */
#include "study/03WriteWord/XXLFruitRing_zandor_20260817.h"

#include <algorithm>
#include <cmath>
#include "study/03WriteWord/MatchChildren.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/03WriteWord/GameWritingXXLOnEveryFruitNew.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr char16_t kRingName[] = u"水果环";

// A fruit already marked for destruction counts as dead, though its pointer still works.
bool RingAlive(const engine::GameObject* g) {
  return g && !g->IsDestroyPending();
}
}  // namespace

// Finds the ring by its name among the root's children and adds the component if that child lacks
// it. ChildrenOf leaves out children about to be destroyed, so a ring on its way out is not reused
// and a new one is made.
XXLFruitRing_zandor_20260817* XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(
    engine::GameObject* root) {
  if (!root) return nullptr;
  for (engine::GameObject* child : ChildrenOf(root)) {
    if (!child || child->Name() != kRingName) continue;
    if (auto* ring = child->GetComponent<XXLFruitRing_zandor_20260817>()) return ring;
    return child->AddComponent<XXLFruitRing_zandor_20260817>();
  }
  engine::GameObject* holder = engine::GameObject::Create(kRingName);
  holder->SetParent(root, false);
  holder->SetLocalPosition({0, 0, 0});
  return holder->AddComponent<XXLFruitRing_zandor_20260817>();
}

int XXLFruitRing_zandor_20260817::MaxLayers_zandor_20260817() {
  return static_cast<int>(std::size(LAYER_CAPACITIES_20260817));
}

int XXLFruitRing_zandor_20260817::CapacityOfLayer_zandor_20260817(int layer) {
  // A layer out of range has capacity 0, which reads as "no room".
  if (layer < 0 || layer >= MaxLayers_zandor_20260817()) return 0;
  return LAYER_CAPACITIES_20260817[layer];
}

// The gap between two starts, cut so that the last fruit still lands within the total limit. If
// 0.8 s remained after one flight, five fruits would have four gaps of at most 0.2 s. If a single
// flight already takes the whole limit, the gap is 0 and they all start together.
float XXLFruitRing_zandor_20260817::StaggerForCount_zandor_20260818(int count) const {
  if (count < 2) return 0;
  float spread = std::max(STROKE_FLY_TOTAL_MAX_SEC_20260818 - FLY_IN_DURATION_20260817, 0.f) /
                 static_cast<float>(count - 1);
  return std::min(FLY_IN_STAGGER_20260817, spread);
}

void XXLFruitRing_zandor_20260817::SetCleanBaseWorldScale_zandor_20260818(float worldScale) {
  // The first positive value stays; later calls change nothing.
  if (worldScale > 0 && _cleanBaseWorldScale_zandor_20260818 <= 0)
    _cleanBaseWorldScale_zandor_20260818 = worldScale;
}

// Measured once and then kept, so a camera that moves or zooms later does not shift the ring.
void XXLFruitRing_zandor_20260817::EnsureGeometry(float referenceZ) {
  if (_geometryReady) return;
  _geometryReady = true;
  engine::Camera* cam = nullptr;
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (engine::GameObject* c = scene->myCamera.Get()) cam = c->GetComponent<engine::Camera>();
  if (!cam) cam = engine::Camera::Main();
  _cam.Reset(cam);
  _planeZ = referenceZ;
  // With no camera the ring centres on its own object with a fixed radius, and the arc span keeps
  // its initial value.
  if (!cam) {
    engine::Vec3 own = gameObject()->Position();
    _center = {own.x, own.y, referenceZ};
    _rOuter = 3;
    return;
  }
  engine::Vec3 at = cam->gameObject()->Position();
  _center = {at.x, at.y, referenceZ};
  // Our cameras are orthographic: the half height is the orthographic size.
  float halfHeight = cam->OrthographicSize();
  _rOuter = std::max(halfHeight * cam->Aspect() * RING_RADIUS_RATIO_20260818, 0.5f);
  // The arc's end lies radius * sin(span) above the centre, so the span is the arcsine of height
  // over radius: height 3 on radius 6 gives 0.5 and thus 30 degrees, if the maximum allows it. The
  // clamp keeps the arcsine defined when the height exceeds the radius.
  float ratio =
      std::clamp(std::max(halfHeight * ARC_VERTICAL_RATIO_20260818, 0.3f) / _rOuter, 0.f, 1.f);
  _arcHalfSpanDeg = std::min(std::asin(ratio) * 180 / kPi, ARC_HALF_SPAN_MAX_DEG_20260818);
}

// Angles run clockwise from twelve o'clock, hence sine for x and cosine for y: 90 is right of the
// centre, 270 left.
engine::Vec3 XXLFruitRing_zandor_20260817::ClockAngleToWorld_zandor_20260817(float clockDeg,
                                                                             float radius) const {
  float rad = clockDeg * kPi / 180;
  return {_center.x + radius * std::sin(rad), _center.y + radius * std::cos(rad), _planeZ};
}

// Each layer lies one spacing further in, but not closer to the centre than one spacing. With an
// outer radius of 5 and a ratio of 0.2 the radii would be 5, 4, 3, 2, 1, and 1 again for any
// further layer.
float XXLFruitRing_zandor_20260817::RadiusOfLayer_zandor_20260817(int layer) const {
  return std::max(_rOuter - _rOuter * LAYER_SPACING_RATIO_20260818 * static_cast<float>(layer),
                  _rOuter * LAYER_SPACING_RATIO_20260818);
}

void XXLFruitRing_zandor_20260817::SpreadAcrossArc_zandor_20260817(float start, float end, int k,
                                                                   std::vector<float>& out) {
  if (k <= 0) return;
  // A single fruit goes to the middle; this also keeps the division by k - 1 below from being by
  // zero.
  if (k == 1) {
    out.push_back((start + end) / 2);
    return;
  }
  for (int i = 0; i < k; ++i)
    out.push_back(start + (end - start) * static_cast<float>(i) / static_cast<float>(k - 1));
}

// Places alternate right and left, and the right side gets the extra one when n is odd. For n = 5
// and a half span of 30 the angles are 60, 240, 90, 300, 120. The i-th place belongs to the
// layer's i-th member.
std::vector<engine::Vec3> XXLFruitRing_zandor_20260817::LayoutOfLayer_zandor_20260817(int layer,
                                                                                      int n) const {
  std::vector<engine::Vec3> places;
  if (n <= 0) return places;
  float r = RadiusOfLayer_zandor_20260817(layer);
  int rightCount = (n + 1) / 2;
  std::vector<float> right, left;
  SpreadAcrossArc_zandor_20260817(90 - _arcHalfSpanDeg, 90 + _arcHalfSpanDeg, rightCount, right);
  SpreadAcrossArc_zandor_20260817(270 - _arcHalfSpanDeg, 270 + _arcHalfSpanDeg, n - rightCount,
                                  left);
  size_t ri = 0, li = 0;
  for (int i = 0; i < n; ++i) {
    bool takeRight = (i % 2 == 0 && ri < right.size()) || li >= left.size();
    float angle = takeRight ? right[ri++] : left[li++];
    places.push_back(ClockAngleToWorld_zandor_20260817(angle, r));
  }
  return places;
}

// Divides the ring's own scale out, so fruits reach the same world size whatever the ring's
// parents do: base 1, factor 0.5 and ring scale 2 would give a local 0.25. Without a base size, or
// with a ring scale near zero, the fruit's present local scale is reduced instead.
engine::Vec3 XXLFruitRing_zandor_20260817::RingTargetLocalScale_zandor_20260818(
    engine::GameObject* fruit) const {
  float ringScale = gameObject()->LossyScale().x;
  if (_cleanBaseWorldScale_zandor_20260818 > 0 && std::fabs(ringScale) > 0.000001f) {
    float s =
        _cleanBaseWorldScale_zandor_20260818 * FRUIT_SCALE_IN_RING_20260817 / std::fabs(ringScale);
    return {s, s, s};
  }
  return fruit->LocalScale() * FRUIT_SCALE_IN_RING_20260817;
}

// Emptied layers stay in the list, because a layer's index selects its capacity and radius.
void XXLFruitRing_zandor_20260817::PruneDeadMembers_zandor_20260817() {
  for (auto& layer : _layers)
    std::erase_if(layer,
                  [](const engine::Ref<engine::GameObject>& m) { return !RingAlive(m.Get()); });
}

// The fruit's own object stays active, so it can still be seen and moved; its children, colliders
// and match component are switched off.
void XXLFruitRing_zandor_20260817::MakeFruitInertInRing_zandor_20260818(engine::GameObject* fruit) {
  for (engine::GameObject* child : ChildrenOf(fruit))
    if (child) child->SetActive(false);
  for (auto* collider : fruit->GetComponentsInChildren<engine::Collider2D>(true)) {
    collider->isTrigger = false;
    collider->SetEnabled(false);
  }
  for (auto* piece : fruit->GetComponentsInChildren<GameWritingXXLOnEveryFruitNew>(true))
    piece->SetEnabled(false);
}

// Outer layers fill first, so a place freed there is used before an inner one. The call may append
// an empty layer, which the caller is expected to fill; -1 means that all layers are full.
int XXLFruitRing_zandor_20260817::FirstLayerWithRoom_zandor_20260817() {
  for (size_t i = 0; i < _layers.size(); ++i)
    if (static_cast<int>(_layers[i].size()) < CapacityOfLayer_zandor_20260817(static_cast<int>(i)))
      return static_cast<int>(i);
  if (static_cast<int>(_layers.size()) < MaxLayers_zandor_20260817()) {
    _layers.emplace_back();
    return static_cast<int>(_layers.size()) - 1;
  }
  return -1;
}

void XXLFruitRing_zandor_20260817::AbsorbStroke_zandor_20260817(
    const std::vector<engine::GameObject*>& fruits) {
  if (fruits.empty()) return;
  // The depth comes from the first living fruit, with the ring's own as fallback. It matters on
  // the first call only, as EnsureGeometry then keeps it.
  float refZ = gameObject()->Position().z;
  for (engine::GameObject* f : fruits)
    if (RingAlive(f)) {
      refZ = f->Position().z;
      break;
    }
  EnsureGeometry(refZ);
  PruneDeadMembers_zandor_20260817();
  float stagger = StaggerForCount_zandor_20260818(static_cast<int>(fruits.size()));
  std::vector<std::vector<engine::GameObject*>> newcomers(
      static_cast<size_t>(MaxLayers_zandor_20260817()));
  int k = 0;
  for (engine::GameObject* fruit : fruits) {
    if (!RingAlive(fruit)) continue;
    float delay = stagger * static_cast<float>(k++);
    // Tweens still running on the fruit would compete with the flight started here.
    engine::TweenManager::Current().Kill(engine::TweenId(fruit));
    // The fruit becomes the ring's child before its target scale is worked out, since that scale
    // is relative to the ring.
    fruit->SetParent(gameObject(), true);
    MakeFruitInertInRing_zandor_20260818(fruit);
    int layer = FirstLayerWithRoom_zandor_20260817();
    if (layer < 0) {
      ReplaceOldestInPlace_zandor_20260818(fruit, delay);
      continue;
    }
    _layers[static_cast<size_t>(layer)].emplace_back(fruit);
    newcomers[static_cast<size_t>(layer)].push_back(fruit);
    engine::TweenScale(fruit, RingTargetLocalScale_zandor_20260818(fruit), FLY_IN_DURATION_20260817)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad);
  }
  // Laid out only after all fruits have their layer, because places depend on the final count: a
  // layer growing from 4 to 6 is arranged once, for 6.
  for (size_t layer = 0; layer < newcomers.size(); ++layer)
    if (!newcomers[layer].empty())
      RelayoutLayer_zandor_20260817(static_cast<int>(layer), newcomers[layer]);
}

void XXLFruitRing_zandor_20260817::RelayoutLayer_zandor_20260817(
    int layer, const std::vector<engine::GameObject*>& newcomers) {
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return;
  auto& members = _layers[static_cast<size_t>(layer)];
  std::vector<engine::Vec3> places =
      LayoutOfLayer_zandor_20260817(layer, static_cast<int>(members.size()));
  float stagger = StaggerForCount_zandor_20260818(static_cast<int>(newcomers.size()));
  for (size_t i = 0; i < members.size(); ++i) {
    engine::GameObject* m = members[i].Get();
    if (!RingAlive(m)) continue;
    // A newcomer's position in the list sets its delay, the third one waiting two gaps; members
    // already there slide to their new places at once.
    auto rank = std::find(newcomers.begin(), newcomers.end(), m);
    if (rank != newcomers.end()) {
      engine::TweenMove(m, places[i], FLY_IN_DURATION_20260817)
          .SetDelay(stagger * static_cast<float>(rank - newcomers.begin()))
          .SetEase(engine::Ease::OutBack);
    } else {
      engine::TweenMove(m, places[i], RESHUFFLE_DURATION_20260817).SetEase(engine::Ease::InOutQuad);
    }
  }
}

void XXLFruitRing_zandor_20260817::ReplaceOldestInPlace_zandor_20260818(
    engine::GameObject* newcomer, float delay) {
  if (_layers.empty() || _layers[0].empty()) return;
  auto& layer = _layers[0];
  int size = static_cast<int>(layer.size());
  // Takes the places of the outermost layer in turn. With four members and slot 3, p is 3 and the
  // next slot 0. The remainder also brings a slot back into range when the layer has shrunk since.
  int p = (size + _nextEvictSlot_zandor_20260818 % size) % size;
  _nextEvictSlot_zandor_20260818 = (p + 1) % size;
  engine::GameObject* old = layer[static_cast<size_t>(p)].Get();
  if (!RingAlive(old)) old = nullptr;
  engine::Vec3 target =
      old ? old->Position() : LayoutOfLayer_zandor_20260817(0, size)[static_cast<size_t>(p)];
  target.z = _planeZ;
  // From here on the old fruit is no member any more, so ClearRing will not find it; its own exit
  // flight destroys it.
  layer[static_cast<size_t>(p)].Reset(newcomer);
  engine::TweenMove(newcomer, target, REPLACE_MOVE_DURATION_20260818)
      .SetDelay(delay)
      .SetEase(engine::Ease::OutQuad);
  engine::TweenScale(newcomer, RingTargetLocalScale_zandor_20260818(newcomer),
                     REPLACE_MOVE_DURATION_20260818)
      .SetDelay(delay)
      .SetEase(engine::Ease::OutQuad);
  if (old) {
    // Finishes whatever the old fruit was still doing before the exit flight takes over.
    engine::TweenManager::Current().Complete(engine::TweenId(old));
    FlyAwayAndDiscard_zandor_20260817(old, delay);
  }
}

void XXLFruitRing_zandor_20260817::FlyAwayAndDiscard_zandor_20260817(engine::GameObject* fruit,
                                                                     float delay) {
  engine::Vec3 offset = fruit->Position() - _center;
  engine::Vec2 d{offset.x, offset.y};
  float sq = d.x * d.x + d.y * d.y;
  // Too close to the centre there is no usable direction, and dividing by the length would fail;
  // the fruit then leaves to the right.
  if (sq < 0.0001f) {
    d = {1, 0};
  } else {
    float len = std::sqrt(sq);
    d = {d.x / len, d.y / len};
  }
  float reach = _rOuter * DISCARD_OVERSHOOT_RATIO_20260817;
  engine::Vec3 out{_center.x + d.x * reach, _center.y + d.y * reach, _planeZ};
  engine::Ref<engine::GameObject> life(fruit);
  engine::Sequence seq = engine::Sequence::Create();
  // The same delay as the newcomer's, so the old fruit leaves as its replacement sets off.
  seq.AppendInterval(delay);
  seq.Append(
      engine::TweenMove(fruit, out, REPLACE_MOVE_DURATION_20260818).SetEase(engine::Ease::InQuad));
  seq.Join(
      engine::TweenScale(fruit, 0.f, REPLACE_MOVE_DURATION_20260818).SetEase(engine::Ease::InQuad));
  seq.SetTarget(fruit);
  // The Ref covers a fruit that was destroyed by someone else during the flight.
  seq.OnComplete([life] {
    if (engine::GameObject* g = life.Get()) engine::Destroy(g);
  });
}

std::vector<engine::GameObject*> XXLFruitRing_zandor_20260817::GetAllFruits_zandor_20260817()
    const {
  std::vector<engine::GameObject*> all;
  for (const auto& layer : _layers)
    for (const auto& m : layer)
      if (engine::GameObject* g = m.Get(); RingAlive(g)) all.push_back(g);
  return all;
}

// Stops each fruit's tweens before destroying it and starts the replacement turn again at slot 0.
// The geometry and the base scale are kept for the next strokes.
void XXLFruitRing_zandor_20260817::ClearRing_zandor_20260817() {
  for (engine::GameObject* g : GetAllFruits_zandor_20260817()) {
    engine::TweenManager::Current().Kill(engine::TweenId(g));
    engine::Destroy(g);
  }
  _layers.clear();
  _nextEvictSlot_zandor_20260818 = 0;
}

}  // namespace zuvo
