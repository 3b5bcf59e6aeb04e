/*
 * Turns a tile into a loose card over its first two updates, then passes touches on to the
 * controller. The card joins allWords in the first update, and Explosion copies that list after
 * 0.5 seconds, so the set-up must stay at the very start.
 */
#include "study/07FeiHuaLing/FlowLineGameFHLOnWord.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"

namespace zuvo {

void FlowLineGameFHLOnWord::Update() {
  if (_frames >= 2) return;
  ++_frames;
  FlowLineGameFeiHuaLingMono* mono = FlowLineGameFeiHuaLing::Instance().myMono.Get();
  if (_frames == 1) {
    auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    // Cards landing on one another push apart and then settle instead of drifting off.
    body->SetDrag(kDrag);
    // Pushes between cards may move them but must not tilt their letters.
    body->SetFreezeRotation(true);
    if (mono) mono->AddCard(body);
    return;
  }
  if (mono) gameObject()->SetParent(mono->gameObject(), true);
}

void FlowLineGameFHLOnWord::OnPickMe() {
  FlowLineGameFeiHuaLing& game = FlowLineGameFeiHuaLing::Instance();
  // Set before the call: OnPick, OnDrag and OnDrop learn from choosedCard which card is meant.
  if (FlowLineGameFeiHuaLingMono* mono = game.myMono.Get()) mono->choosedCard.Reset(gameObject());
  game.OnCall(EnumFHL::OnPickMe);
}

void FlowLineGameFHLOnWord::OnDragMe() { FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::OnDragMe); }

void FlowLineGameFHLOnWord::OnDropMe() { FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::OnDropMe); }

}  // namespace zuvo
