#pragma once
// The interfaces a component implements to receive input. Pointer handlers receive UI events
// from the event system (the object under the pointer or its nearest ancestor that handles the
// event); mouse handlers receive the messages of world objects with a hit shape, independently
// of the UI: a press on a world piece reaches it even where a UI element above takes the drag.
// Handlers run in the Input phase, only on components that are enabled and active.
namespace engine {

class PointerEventData;

#define ENGINE_HANDLER(Name, Method)                      \
  class Name {                                            \
   public:                                                \
    virtual ~Name() = default;                            \
    virtual void Method(PointerEventData& eventData) = 0; \
  };

ENGINE_HANDLER(PointerEnterHandler, OnPointerEnter)
ENGINE_HANDLER(PointerExitHandler, OnPointerExit)
ENGINE_HANDLER(PointerDownHandler, OnPointerDown)
ENGINE_HANDLER(PointerUpHandler, OnPointerUp)
ENGINE_HANDLER(PointerClickHandler, OnPointerClick)
ENGINE_HANDLER(InitializePotentialDragHandler, OnInitializePotentialDrag)
ENGINE_HANDLER(BeginDragHandler, OnBeginDrag)
ENGINE_HANDLER(DragHandler, OnDrag)
ENGINE_HANDLER(EndDragHandler, OnEndDrag)
ENGINE_HANDLER(DropHandler, OnDrop)
ENGINE_HANDLER(ScrollHandler, OnScroll)
// Selection: the selected object gets UpdateSelected once a frame, Submit on Return and Cancel on
// Escape.
ENGINE_HANDLER(SelectHandler, OnSelect)
ENGINE_HANDLER(DeselectHandler, OnDeselect)
ENGINE_HANDLER(UpdateSelectedHandler, OnUpdateSelected)
ENGINE_HANDLER(SubmitHandler, OnSubmit)
ENGINE_HANDLER(CancelHandler, OnCancel)

#undef ENGINE_HANDLER

// World-object messages for the primary pointer (see HitShape2D).
class MouseHandler {
 public:
  virtual ~MouseHandler() = default;
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}  // every frame while over
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}        // every frame while held after a press on it
  virtual void OnMouseUp() {}          // on release, to the object pressed, wherever the pointer is
  virtual void OnMouseUpAsButton() {}  // on release over the object pressed
};

}  // namespace engine
