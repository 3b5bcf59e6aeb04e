#pragma once
// One letter tile of the drag-match game: it follows the pointer while dragged (drawn on top,
// letting the pointer reach what lies under it), and on release either glides back to where the
// drag began (dropped away from the slot) or hands itself to the view (dropped on the slot).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace zuvo::pinyin {

class DragMatchView;

class DraggableOption : public engine::Component,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
 public:
  std::u16string value;

  static void Describe(engine::FieldList<DraggableOption>&) {}

  void Initialize(std::u16string item, DragMatchView* view);
  DragMatchView* View() const { return view.Get(); }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Ref<DragMatchView> view;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Vec2 originalPosition;
};

}  // namespace zuvo::pinyin
