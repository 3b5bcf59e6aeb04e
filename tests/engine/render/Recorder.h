/*
 * Gives tests one shared, ordered log of input events. Each handler of a Recorder appends its
 * label and the event's name to the list behind Events(), so the order in which several objects
 * were called can be read in one place, and Only() filters that list by ending. Nothing here
 * empties the list: a test that wants just its own events clears it through the returned
 * reference.
 */
#pragma once
// A component that notes every pointer and mouse event it receives as "label.Event".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/input/PointerEventData.h"

namespace rendertest {

// Being inline, the function gives all source files that include it the same vector.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> e;
  return e;
}

class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler,
                 public engine::MouseHandler {
 public:
  std::string label = "r";
  void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(engine::PointerEventData& e) override {
    Note("Drag");
    lastDrag = e.position;
  }
  void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(engine::PointerEventData&) override { Note("Drop"); }
  void OnMouseDown() override { Note("MouseDown"); }
  void OnMouseUp() override { Note("MouseUp"); }
  void OnMouseUpAsButton() override { Note("MouseUpAsButton"); }
  void OnMouseEnter() override { Note("MouseEnter"); }
  void OnMouseExit() override { Note("MouseExit"); }
  // Written by OnDrag alone; begin and end events leave it as it was.
  engine::Vec2 lastDrag;

 private:
  void Note(const char* what) { Events().push_back(label + "." + what); }
};

// Only the events of one kind, in order.
inline std::vector<std::string> Only(const std::string& suffix) {
  std::vector<std::string> out;
  // The match is on the text's end: "Drag" also picks "r.BeginDrag", ".Drag" does not. The size
  // test keeps the subtraction from wrapping on short entries.
  for (auto& e : Events())
    if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e);
  return out;
}

}  // namespace rendertest
