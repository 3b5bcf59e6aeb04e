#pragma once
// One input event as the frame's Input phase sees it, whether it came from the window, a test or
// a script. Positions are screen pixels from the bottom-left corner. Pointer 0 is the mouse or
// the first finger; further fingers have ids 1, 2, ...
#include <string>

#include "engine/core/Math.h"
#include "engine/render/input/Key.h"

namespace engine {

enum class InputEventKind {
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  Text,         // committed text (typed characters, an input method's result)
  Composition,  // an input method's text being composed; empty when composition ends
  Scroll,
};

struct InputEvent {
  InputEventKind kind = InputEventKind::PointerMove;
  int pointerId = 0;
  Vec2 position;
  bool touch = true;  // a finger (counted in TouchCount) rather than the mouse
  Key key = Key::None;
  std::u16string text;
  Vec2 scroll;

  static InputEvent Pointer(InputEventKind kind, Vec2 p, int id) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    e.pointerId = id;
    return e;
  }
  static InputEvent Down(Vec2 p, int id = 0) { return Pointer(InputEventKind::PointerDown, p, id); }
  static InputEvent Move(Vec2 p, int id = 0) { return Pointer(InputEventKind::PointerMove, p, id); }
  static InputEvent Up(Vec2 p, int id = 0) { return Pointer(InputEventKind::PointerUp, p, id); }
  static InputEvent KeyPress(Key k) {
    InputEvent e;
    e.kind = InputEventKind::KeyDown;
    e.key = k;
    return e;
  }
  static InputEvent KeyRelease(Key k) {
    InputEvent e;
    e.kind = InputEventKind::KeyUp;
    e.key = k;
    return e;
  }
  static InputEvent Typed(std::u16string t) {
    InputEvent e;
    e.kind = InputEventKind::Text;
    e.text = std::move(t);
    return e;
  }
  static InputEvent Composing(std::u16string t) {
    InputEvent e;
    e.kind = InputEventKind::Composition;
    e.text = std::move(t);
    return e;
  }
};

}  // namespace engine
