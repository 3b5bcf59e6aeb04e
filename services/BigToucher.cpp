/*
 * Passes drag and release on to the piece held in currentPickedGO, which the pieces set themselves
 * when they are picked. Awake() must find a canvas to sit on.
 */
#include "services/BigToucher.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/RectTransform.h"
#include "services/CommWithBigToucher.h"

namespace zuvo {

void BigToucher::Awake() {
  engine::GameObject* g = gameObject();
  // Registered before the canvas check, under the name CommWithBigToucher::CreateBigToucher()
  // looks up before it makes another catcher.
  HZuvo::Me().AddActiveGOIntoDict(g->Name(), g);
  engine::GameObject* canvas = HZuvo::Me().GetCanvas();
  if (!canvas) {
    engine::Log::Error("[BigToucher] no \"Canvas\": the catcher takes no touch");
    return;
  }
  g->SetParent(canvas, false);
  g->SetAsFirstSibling();
  auto* rect = g->GetComponent<engine::RectTransform>();
  if (!rect) rect = g->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(HZuvo::GetCurrentScreenSize());
}

void BigToucher::OnDrag(engine::PointerEventData&) {
  if (CommWithBigToucher* picked = currentPickedGO.Get()) picked->OnDragMe();
}

void BigToucher::OnPointerUp(engine::PointerEventData&) {
  CommWithBigToucher* picked = currentPickedGO.Get();
  if (!picked || !picked->gameObject()->ActiveInHierarchy()) return;
  picked->OnDropMe();
  // Cleared after the drop, so later drags reach no piece until the next pick.
  currentPickedGO.Reset();
}

}  // namespace zuvo
