/*
 * Connects the wheel to the FlowLinePlayground controller: Start turns its four input callbacks
 * into OnCall steps, hands the game a reference to the wheel and notes where the stand rests.
 * ResetPos brings wheel and stand back to rest, so it relies on Start having stored that position.
 */
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJOnRudder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"
#include "features/02PlayGround/FlowLinePlayground.h"

namespace zuvo {

using GBJWheel = FlowLinePlaygroundGBJOnRudder;

void GBJWheel::Describe(engine::FieldList<GBJWheel>& f) {
  DescribeRudder(f);
  f.Field("_localPos", &GBJWheel::_localPos);
}

void GBJWheel::Register() {
  engine::ComponentType::Register<GBJWheel>("FlowLinePlaygroundGBJOnRudder");
}

void GBJWheel::Start() {
  OnRudderOnce::Start();
  // The step is captured by value, as the callbacks outlive this function; the controller is
  // fetched on each call.
  auto send = [](EnumScenePlayg step) {
    return [step] { FlowLinePlayground::Instance().OnCall(step); };
  };
  onPickMe = send(EnumScenePlayg::RudderDown);
  onDropMe = send(EnumScenePlayg::RudderUp);
  turnClockWise = send(EnumScenePlayg::TurnClockwise);
  turnAntiClockWise = send(EnumScenePlayg::TurnAntiClockwise);
  countDownSeconds = 0;
  if (FlowLinePlaygroundGBJMono* game = FlowLinePlayground::Instance().gBJ.Get())
    game->rudder = engine::Ref<GBJWheel>(this);
  if (engine::GameObject* stand = gameObject()->Parent()) _localPos = stand->LocalPosition();
}

void GBJWheel::ResetPos() {
  // Tweens on the wheel and on its stand are stopped before the values are set, or a running one
  // could move or turn them again after the reset.
  engine::TweenManager& tweens = engine::TweenManager::Current();
  tweens.Kill(engine::TweenId(gameObject()));
  if (engine::GameObject* stand = gameObject()->Parent()) {
    tweens.Kill(engine::TweenId(stand));
    stand->SetLocalPosition(_localPos);
  }
  gameObject()->SetRotationZ(0);
  if (auto* c = gameObject()->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(true);
  if (engine::GameObject* particles = circleParticals.Get()) particles->SetActive(true);
}

}  // namespace zuvo
