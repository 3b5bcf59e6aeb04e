/*
 * Toggles a dog between home and away, reading the direction from its present x scale instead of a
 * flag, with the home position saved in Start.
 */
#include "study/09XiaoFuXi/GameDogStopAnim.h"

#include "engine/render/ui/Canvas.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"

namespace zuvo {

void GameDogStopAnim::Describe(engine::FieldList<GameDogStopAnim>& f) {
  f.Field("dogMoveTime", &GameDogStopAnim::dogMoveTime).Field("dog", &GameDogStopAnim::dog);
}

void GameDogStopAnim::Register() {
  engine::ComponentType::Register<GameDogStopAnim>("GameDogStopAnim");
}

void GameDogStopAnim::Start() {
  if (engine::GameObject* d = dog.Get()) dogPos = d->LocalPosition();
}

void GameDogStopAnim::Click() {
  if (auto* tween = gameObject()->GetComponentInChildren<engine::TweenAnimation>(true)) {
    tween->TogglePause();
    return;
  }
  engine::GameObject* d = dog.Get();
  if (!d) return;
  auto* canvas = d->GetComponent<engine::Canvas>();
  // The scale is read in mid-tween too: a click while the dog is still shrinking, say at 40, sends
  // it away again, and only a click after it has reached 0 brings it back.
  if (d->LocalScale().x > 0) {
    const engine::Vec3 here = gameObject()->LocalPosition();
    engine::TweenLocalMove(d, {here.x, here.y - kBelow, here.z}, dogMoveTime).SetLink(d);
    engine::TweenScale(d, 0.0f, dogMoveTime).SetLink(d);
    if (canvas) canvas->SetSortingOrder(kAwayOrder);
  } else {
    engine::TweenLocalMove(d, dogPos, dogMoveTime).SetLink(d);
    engine::TweenScale(d, engine::Vec3{kShownScale, kShownScale, 0}, dogMoveTime).SetLink(d);
    if (canvas) canvas->SetSortingOrder(kHomeOrder);
  }
}

}  // namespace zuvo
