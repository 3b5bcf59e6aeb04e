/*
 * Connects the input system's handler interfaces to a list of entries that can be filled from a
 * file or from code. Each handler override hands its event and its own kind to Run, which invokes
 * the callbacks of the entries with that kind. The FieldTraits specialization at the end gives the
 * field system a way to read, write and remap an entry, which Describe needs for the list of
 * triggers.
 */
#pragma once
// Runs callbacks for pointer and selection events on its object, per event kind, in the order
// the entries were added; several entries may name the same kind. File form:
//   "triggers": [{"eventID": 2, "callback": [persistent calls]}]
// with the kinds numbered as EventType.
#include <functional>
#include <vector>

#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler,
                     public SubmitHandler,
                     public CancelHandler {
 public:
  // The numbers are part of the file form, so a new kind belongs at the end: inserting one earlier
  // would make saved entries answer to a different event. The range check in Read names the last
  // kind and has to move with it.
  enum class EventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    // Holds number 11, which keeps InitializePotentialDrag at 12 and the kinds after it in their
    // places.
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel
  };
  // One kind with its own callback, which may hold several listeners.
  struct Entry {
    EventType eventID = EventType::PointerDown;
    UiEvent<PointerEventData&> callback;
  };

  // The order matters: entries of the same kind run from front to back.
  std::vector<Entry> triggers;

  static void Describe(FieldList<EventTrigger>& f);
  // Appends a new entry for `type` with one listener.
  void AddListener(EventType type, std::function<void(PointerEventData&)> fn);

  // The override and the kind it passes must match, since Run selects by that value alone.
  void OnPointerEnter(PointerEventData& e) override { Run(EventType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Run(EventType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Run(EventType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Run(EventType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Run(EventType::Scroll, e); }
  void OnSelect(PointerEventData& e) override { Run(EventType::Select, e); }
  void OnDeselect(PointerEventData& e) override { Run(EventType::Deselect, e); }
  void OnUpdateSelected(PointerEventData& e) override { Run(EventType::UpdateSelected, e); }
  void OnSubmit(PointerEventData& e) override { Run(EventType::Submit, e); }
  void OnCancel(PointerEventData& e) override { Run(EventType::Cancel, e); }

 private:
  // Does nothing when no entry has the given kind.
  void Run(EventType type, PointerEventData& e);
};

// Must be declared before code that uses the traits for Entry, or the general template would be
// chosen instead.
template <>
struct FieldTraits<EventTrigger::Entry> {
  // Returns false for a missing, non-integer or out-of-range eventID, and otherwise passes on the
  // callback's own result.
  static bool Read(const nlohmann::json& j, EventTrigger::Entry& out, RefContext& ctx);
  static nlohmann::json Write(const EventTrigger::Entry& v);
  // Only the callback is remapped; the kind is a plain number.
  static void Remap(EventTrigger::Entry& v, RefContext& ctx);
};

}  // namespace engine
