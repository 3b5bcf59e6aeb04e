/*
 * Moves one tile with the pointer and decides on release who takes it from there. Initialize must
 * run before a drag, since the handlers work on the references it stores and do nothing useful
 * without the rectangle. On the slot the view judges the drop and moves the tile; elsewhere the
 * tile glides home by itself.
 */
#include "pinyin/cards/DraggableOption.h"

#include "engine/core/GameObject.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/DragMatchView.h"

namespace zuvo::pinyin {

void DraggableOption::Initialize(std::u16string item, DragMatchView* owner) {
  value = std::move(item);
  view = owner;
  rectTransform = GetComponent<engine::RectTransform>();
  canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
  canvasGroup = cards::GroupOf(gameObject());
}

void DraggableOption::OnBeginDrag(engine::PointerEventData&) {
  engine::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  // Used as home only when the view is gone by the time of release.
  originalPosition = rect->AnchoredPosition();
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
  engine::TweenScale(gameObject(), 1.15f, 0.1f);
  gameObject()->SetAsLastSibling();
}

void DraggableOption::OnDrag(engine::PointerEventData& e) {
  engine::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  engine::Canvas* c = canvas.Get();
  const float scale = c ? c->RootCanvas()->ScaleFactor() : 1.0f;
  // The pointer moves in screen pixels, the tile in canvas units: at scale 2 a 10 pixel move
  // shifts it by 5. A scale of 0 or less counts as 1, which avoids dividing by zero.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + e.delta * (1.0f / (scale > 0 ? scale : 1)));
}

void DraggableOption::OnEndDrag(engine::PointerEventData&) {
  // Restored before any early return, otherwise the tile could not be picked up again.
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = true;
  engine::TweenScale(gameObject(), 1.0f, 0.1f);
  engine::RectTransform* rect = rectTransform.Get();
  DragMatchView* owner = view.Get();
  if (!rect) return;
  if (owner && owner->IsInTargetSlot(rect)) {
    owner->OnOptionDropped(value, gameObject());
    return;
  }
  // Home is the view's place for the tile: a tile caught mid-glide would else settle there.
  const engine::Vec2 home = owner ? owner->HomeOf(gameObject()) : originalPosition;
  cards::TweenAnchoredPosition(rect, home, 0.3f).SetEase(engine::Ease::OutBack);
}

}  // namespace zuvo::pinyin
