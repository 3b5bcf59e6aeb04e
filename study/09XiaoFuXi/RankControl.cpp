/*
 * Moves one object between its start and `endpos` by tween or by pointer, and reads its progress
 * back from the position alone, so the display stays right whichever of the two moved it. Start
 * records the start position and the full distance before the first tween; Update divides by that
 * distance each frame. A press kills the tween and the waiting task, a release queues a new
 * return, and the return task ends in the one report.
 */
#include "study/09XiaoFuXi/RankControl.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/Utf.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RawImage.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

namespace {

float RankDistance(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void RankControl::Describe(engine::FieldList<RankControl>& f) {
  f.Field("endpos", &RankControl::endpos)
      .Field("mask", &RankControl::mask)
      .Field("speed", &RankControl::speed);
}

void RankControl::Register() {
  engine::ComponentType::Register<RankControl>("RankControl");
}

void RankControl::Start() {
  initPos = gameObject()->LocalPosition();
  totalDistance = RankDistance(initPos, endpos);
  engine::TweenLocalMove(gameObject(), endpos, speed)
      .SetEase(engine::Ease::Linear)
      .SetId(engine::TweenId(engine::ToUtf8(kMove)))
      .SetLink(this);
  StartTakeBack(kFirstWait);
  if (engine::GameObject* canvas = HZuvo::Me().GetCanvas()) {
    CanvasRoot.Reset(canvas->GetComponent<engine::Canvas>());
    m_RectTransform.Reset(canvas->GetComponent<engine::RectTransform>());
  }
  image.Reset(gameObject()->GetComponentInChildren<engine::RawImage>(true));
}

float RankControl::Fill() const {
  // Start and end at the same point would mean dividing by 0, so that case counts as fully out.
  if (totalDistance <= 0) return 1;
  // With the start at x 0 and the end at 760, standing at 190 leaves 570, so the fill is 1 - 0.75
  // = 0.25.
  return 1 - RankDistance(gameObject()->LocalPosition(), endpos) / totalDistance;
}

void RankControl::Update() {
  const float fill = Fill();
  if (engine::Image* m = mask.Get()) m->SetFillAmount(fill);
  if (engine::RawImage* raw = image.Get()) raw->uvRect = engine::Rect{-fill, 0, 1, 1};
  if (_held) {
    if (engine::Input::GetMouseButton(0))
      Follow(engine::Input::MousePosition());
    else
      _held = false;
  }
}

void RankControl::Follow(engine::Vec2 screen) {
  engine::RectTransform* canvas = m_RectTransform.Get();
  engine::Vec2 local{};
  if (!canvas || !canvas->ScreenPointToLocal(screen, local)) return;
  // Clamps to the range from initPos.x to endpos.x, taking the end to lie right of the start: for
  // 0 and 760, a pointer at 900 gives 760 and one at -50 gives 0.
  const float x = local.x >= endpos.x ? endpos.x : std::max(local.x, initPos.x);
  const engine::Vec3 p = gameObject()->LocalPosition();
  gameObject()->SetLocalPosition({x, p.y, p.z});
}

void RankControl::KillMove() {
  // The way out and the way back share this id, so one kill stops whichever is running.
  engine::TweenManager::Current().Kill(engine::TweenId(engine::ToUtf8(kMove)));
  if (_takeBack.IsRunning()) StopCoroutine(_takeBack);
}

void RankControl::OnPointerDown(engine::PointerEventData&) {
  KillMove();
  _held = true;
}

void RankControl::OnPointerUp(engine::PointerEventData&) {
  _held = false;
  KillMove();
  StartTakeBack(kWaitAfterRelease);
}

void RankControl::StartTakeBack(float wait) {
  _takeBack = StartCoroutine(TakeBack(wait), "RankControl.TakeBack");
}

engine::Task RankControl::TakeBack(float wait) {
  co_await engine::Seconds(wait);
  engine::TweenLocalMove(gameObject(), initPos, speed)
      .SetEase(engine::Ease::Linear)
      .SetId(engine::TweenId(engine::ToUtf8(kMove)))
      .SetLink(this);
  // Waits as long as the tween lasts. A press in this time stops the task, so the report waits for
  // a later return.
  co_await engine::Seconds(speed);
  if (_reported) co_return;
  _reported = true;
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::Mainline_AfterXFX);
  if (engine::GameObject* parent = gameObject()->Parent()) engine::Destroy(parent);
}

}  // namespace zuvo
