#pragma once
// Keys the app reads. On the desktop the Android back key is Escape. Names (for scripts and logs)
// are the enumerator names: "Escape", "Return", "A", "Digit1", "F5".
#include <string>
#include <string_view>

namespace engine {

enum class Key {
  None,
  Escape,
  Return,
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// Key::None for an unknown name (matched without regard to case).
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);
// From an SDL keycode (SDL_Keycode); Key::None for keys the app does not use.
Key KeyFromSdl(int sdlKeycode);

}  // namespace engine
