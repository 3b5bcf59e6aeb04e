/*
 * Shrinks a group of strokes in small tweened steps while the fruit being looked at, a grandchild
 * of the group, has its position outside a 2D box sized from the screen. Init builds that box,
 * Contains tests one world point against it, and SizeIntoThisBox walks strokes and fruits in
 * order, calling Init itself when no box is held yet. A completed run ends by switching this
 * component's own object off.
 */
#include "study/03WriteWord/CheckIfInBoxArea.h"

#include <string>
#include "study/03WriteWord/MatchChildren.h"

#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

void CheckIfInBoxArea::Describe(engine::FieldList<CheckIfInBoxArea>& f) {
  f.Field("target", &CheckIfInBoxArea::target).Field("designScale", &CheckIfInBoxArea::designScale);
}

void CheckIfInBoxArea::Init() {
  auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!box) box = gameObject()->AddComponent<engine::BoxCollider2D>();
  _boxCollider.Reset(box);
  engine::Vec2 screen = HZuvo::GetCurrentScreenSize();
  engine::Vec2 delta{0, 0};
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) delta = rect->SizeDelta();
  // At a height of 1000 and no size delta, top is 50: the box is 950 tall with its centre 25
  // lower, from −500 to 450, so only the upper edge moves in.
  float top = screen.y / 2000 * 100;
  box->size = {screen.x + delta.x, screen.y - top + delta.y};
  box->offset = {0, -top / 2};
}

bool CheckIfInBoxArea::Contains(engine::Vec3 world) const {
  engine::BoxCollider2D* box = _boxCollider.Get();
  return box && box->Bounds().Contains({world.x, world.y});
}

void CheckIfInBoxArea::StartCheck() {
  StartCoroutine(SizeIntoThisBox(target), "SizeIntoThisBox");
}

engine::Task CheckIfInBoxArea::SizeIntoThisBox(engine::Ref<engine::GameObject> group) {
  if (!group) co_return;
  if (!_boxCollider) Init();
  engine::GameObject* g = group.Get();
  g->SetLocalPosition({g->LocalPosition().x, g->LocalPosition().y, 0});
  _posZs.clear();
  std::vector<engine::Ref<engine::GameObject>> strokes;
  for (engine::GameObject* child : ChildrenOf(g)) {
    if (!child) continue;
    // Saved at the same index as the stroke in `strokes`; a null child is skipped before both
    // pushes, which keeps the two lists in step.
    _posZs.push_back(child->LocalPosition().z);
    engine::Vec3 p = child->LocalPosition();
    child->SetLocalPosition({p.x, p.y, 0});
    strokes.emplace_back(child);
  }
  const float start = g->LocalScale().x;
  const float floor = start * kFloorOfStart;
  const float by = kStep * designScale / 100;
  bool atFloor = false;
  for (auto& strokeRef : strokes) {
    engine::GameObject* stroke = strokeRef.Get();
    if (!stroke) continue;
    std::vector<engine::Ref<engine::GameObject>> fruits;
    for (engine::GameObject* fruit : ChildrenOf(stroke))
      if (fruit) fruits.emplace_back(fruit);
    for (auto& fruitRef : fruits) {
      for (int n = 0; n < kMaxStepsAFruit && !atFloor; ++n) {
        // Read again on each pass, like the group, since either may be destroyed during the
        // awaited tween.
        engine::GameObject* fruit = fruitRef.Get();
        g = group.Get();
        if (!fruit || !g || Contains(fruit->Position())) break;
        engine::Vec3 s = g->LocalScale();
        // From 80 with steps of 5 the floor is 20: twelve steps reach it, 0.001 absorbing
        // rounding, and a thirteenth to 15 is refused. That ends the shrinking for the remaining
        // fruits too.
        if (s.x - by < floor - 0.001f) {
          // Shrinking on would make the strokes vanish on a wide screen: keep them readable.
          engine::Log::Warning("[CheckIfInBoxArea] " + engine::ToUtf8(g->Name()) +
                               " stops at a quarter of its starting scale (" +
                               std::to_string(start) + ")");
          atFloor = true;
          break;
        }
        engine::Tween shrink =
            engine::TweenScale(g, engine::Vec3{s.x - by, s.y - by, s.z - by}, kStepSeconds);
        co_await shrink.WaitForCompletion();
      }
    }
  }
  g = group.Get();
  if (!g) co_return;
  size_t i = 0;
  for (auto& strokeRef : strokes) {
    if (engine::GameObject* stroke = strokeRef.Get(); stroke && i < _posZs.size()) {
      engine::Vec3 p = stroke->LocalPosition();
      stroke->SetLocalPosition({p.x, p.y, _posZs[i]});
    }
    // Counted for a destroyed stroke as well, so the later ones still get their own depth.
    ++i;
  }
  g->SetLocalPosition({g->LocalPosition().x, g->LocalPosition().y, -10});
  gameObject()->SetActive(false);
}

}  // namespace zuvo
