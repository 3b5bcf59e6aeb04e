/*
 * Answers a touch by looking through the puzzle's loose cards, which it reaches through the
 * controller's live component. Each card is first brought back to rest, then those named like the
 * touched object pulse. Without a live puzzle only the click sounds.
 */
#include "study/07FeiHuaLing/FlowLineGameFHLOnFrame.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"

namespace zuvo {

void FlowLineGameFHLOnFrame::Awake() {
  auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
  box->size = {120, 120};
  box->isTrigger = true;
}

void FlowLineGameFHLOnFrame::OnMouseDown() {
  HZuvo::Me().PlayClick(true);
  FlowLineGameFeiHuaLingMono* mono = FlowLineGameFeiHuaLing::Instance().myMono.Get();
  if (!mono) return;
  const std::vector<engine::Ref<engine::Rigidbody2D>> cards = mono->allWords;
  for (const auto& r : cards) {
    engine::Rigidbody2D* body = r.Get();
    if (!body) continue;
    engine::GameObject* card = body->gameObject();
    // Ends what still runs under the card's id; a pulse cut off halfway would otherwise keep
    // changing the scale reset below.
    engine::TweenManager::Current().Kill(engine::TweenId(card));
    card->SetLocalScale({1, 1, 1});
    if (card->Name() != gameObject()->Name()) continue;
    // Two yoyo loops go from 1 to 1.2 and back, so the card ends at its resting size.
    engine::TweenScale(card, 1.2f, 0.3f).SetEase(engine::Ease::InOutQuart).SetLoops(2, engine::LoopType::Yoyo);
    if (FlowLineGameFeiHuaLingMono::OutsideCameraView(card)) {
      engine::Log::Info(card->Name() + u"出了边界，重新调整到屏幕中心");
      card->SetPosition({0, 0, 0});
    }
  }
}

}  // namespace zuvo
