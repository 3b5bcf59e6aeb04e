/*
 * Connects a piece's press, drag and release with the shared touch catcher. A press or a finger
 * sliding in leads to OnPickMe(), which stores this piece in the catcher; the catcher then calls
 * OnDragMe() and OnDropMe() back. Each of these passes through Ready(), which looks up missing
 * references again and drops the event if either is still missing.
 */
#include "services/CommWithBigToucher.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/PropertyTweens.h"
#include "services/BigToucher.h"
#include "services/OnEverybody.h"

namespace zuvo {

void CommWithBigToucher::EnsureRefs_zandor_20260904() {
  if (!_everybody) _everybody.Reset(gameObject()->GetComponent<OnEverybody>());
  if (!_toucher) _toucher.Reset(CreateBigToucher());
}

bool CommWithBigToucher::Ready() {
  EnsureRefs_zandor_20260904();
  return _toucher && _everybody;
}

BigToucher* CommWithBigToucher::CreateBigToucher() {
  engine::Ref<engine::GameObject> found = HZuvo::Me().FindActiveGOInDict(BigToucher::kName);
  // An object waiting to be destroyed can still be found in the dictionary; reusing it would leave
  // the piece with a catcher that is about to vanish.
  if (engine::GameObject* g = found.Get(); g && !g->IsDestroyPending())
    if (auto* toucher = g->GetComponent<BigToucher>()) return toucher;
  if (!HZuvo::Me().GetCanvas()) {
    // Without a canvas the catcher would sit nowhere and take no touch.
    engine::Log::Error("[CommWithBigToucher] no \"Canvas\" on this screen: no touch catcher");
    return nullptr;
  }
  engine::GameObject* g = engine::GameObject::Create(std::u16string(BigToucher::kName));
  auto* image = g->AddComponent<engine::Image>();
  auto* toucher = g->AddComponent<BigToucher>();
  // Never shown for a frame as an opaque rectangle.
  g->SetLocalScale({0, 0, 0});
  // The fade to alpha 0 has no length, and the scale returns to 1 only in its completion, when the
  // image is already transparent.
  engine::Ref<engine::GameObject> life(g);
  engine::Ref<engine::Image> imageRef(image);
  engine::TweenFade(
      imageRef, [](engine::Image& i) { return i.color; },
      [](engine::Image& i, engine::Color c) { i.color = c; }, 0.f, 0.f)
      .OnComplete([life] {
        if (engine::GameObject* o = life.Get()) o->SetLocalScale({1, 1, 1});
      });
  return toucher;
}

void CommWithBigToucher::OnPickMe() {
  if (!Ready()) return;
  _toucher->currentPickedGO.Reset(this);
  _everybody->OnPickMe();
}

void CommWithBigToucher::OnDragMe() {
  if (!Ready()) return;
  _everybody->OnDragMe();
}

void CommWithBigToucher::OnDropMe() {
  if (!Ready()) return;
  _everybody->OnDropMe();
}

void CommWithBigToucher::OnMouseDown() {
  OnPickMe();
}

void CommWithBigToucher::OnMouseEnter() {
  // A finger put down on the piece enters it too: the press picks it, once.
  if (!engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0)) return;
  if (!Ready()) return;
  // An exclusive piece leaves the current pick alone; any other piece replaces it.
  if (_toucher->currentPickedGO && _everybody->isExclusive) return;
  OnPickMe();
}

}  // namespace zuvo
