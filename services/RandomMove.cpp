/*
 * Sends the object along a straight line at a random offset after a delay, then swaps it for a
 * copy. The copy's own Start draws a new offset, so the movement goes on from one object to the
 * next.
 */
#include "services/RandomMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

void RandomMove::Describe(engine::FieldList<RandomMove>& f) {
  f.Field("isFollowX", &RandomMove::isFollowX)
      .Field("rangeValueStart", &RandomMove::rangeValueStart)
      .Field("rangeValueEnd", &RandomMove::rangeValueEnd)
      .Field("duration", &RandomMove::duration);
}

void RandomMove::Start() {
  float r = engine::Random::Range(rangeValueStart, rangeValueEnd);
  // With isFollowX, r is the height and x runs from 15 to -15; otherwise r is x and y runs from -3
  // to 17.
  engine::Vec3 from = isFollowX ? engine::Vec3{15, r, 0} : engine::Vec3{r, -3, 0};
  engine::Vec3 to = isFollowX ? engine::Vec3{-15, r, 0} : engine::Vec3{r, 17, 0};
  gameObject()->SetLocalPosition(from);
  // The callback holds a Ref, so a tween that completes after this component is gone does nothing.
  engine::Ref<RandomMove> me(this);
  engine::TweenLocalMove(gameObject(), to, duration)
      .SetDelay(isFollowX ? 3.f : 12.f)
      .OnComplete([me] {
        if (RandomMove* m = me.Get()) m->Replace();
      });
}

void RandomMove::Replace() {
  engine::GameObject* g = gameObject();
  // The copy is made first because g is its template and supplies the parent and name.
  engine::GameObject* copy = engine::Instantiate(g, g->Parent());
  copy->SetName(g->Name());
  engine::Destroy(g);
}

}  // namespace zuvo
