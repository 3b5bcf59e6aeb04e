/*
 * Collects one frame's input and keeps the state that the queries read. BeginFrame clears the
 * per-frame flags, gathers events from the window, the script and the injected queue in that
 * order, applies them to the single static State and hands the same list to the event system.
 * Right and middle mouse buttons take a shorter path: PollWindow writes them straight into the
 * state and makes no event.
 */
#include "engine/render/input/Input.h"

#include <SDL2/SDL.h>

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Screen.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/InputScript.h"

namespace engine {

namespace {

constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapDistance = 40;  // pixels
constexpr size_t kKeys = size_t(Key::Count);

// `last` is the position at the start of the frame, from which the delta is taken. `ended` keeps a
// lifted touch readable for the frame of its release; the next BeginFrame erases it.
struct TouchState {
  Touch touch;
  Vec2 last;
  bool ended = false;
};

// `down`, `up`, `keysDown`, `keysUp`, `anyDown` and `typed` last one frame. `button`, `keys`,
// `mouse` and `composition` hold until an event changes them.
struct State {
  std::vector<InputEvent> queue;
  std::vector<InputEvent> frame;
  std::shared_ptr<InputScript> script;
  Vec2 mouse;
  std::array<bool, 3> button{}, down{}, up{};
  std::vector<TouchState> touches;
  std::array<bool, kKeys> keys{}, keysDown{}, keysUp{};
  bool anyDown = false;
  std::u16string typed, composition;
  int tapCount = 0;
  // Far in the past, so that the first press cannot pass for a quick second tap.
  double lastPressTime = -1e9;
  Vec2 lastPressPos;
  bool textInput = false;
};

State& S() {
  static State s;
  return s;
}

// Window coordinates (top-left origin, window points) to screen pixels (bottom-left origin).
Vec2 FromWindow(Uint32 windowId, float x, float y) {
  SDL_Window* w = SDL_GetWindowFromID(windowId);
  // The scale stays 1 when the window or its renderer is not found or a size is zero.
  float sx = 1, sy = 1;
  if (w) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (SDL_Renderer* r = SDL_GetRenderer(w)) SDL_GetRendererOutputSize(r, &ow, &oh);
    if (ww > 0 && ow > 0) sx = float(ow) / ww;
    if (wh > 0 && oh > 0) sy = float(oh) / wh;
  }
  // With an 800x600 window, a 1600x1200 renderer output and a screen height of 1200, the window
  // point (100, 50) becomes (200, 1100).
  return {x * sx, Screen::Height() - y * sy};
}

void PollWindow(Engine& engine, std::vector<InputEvent>& out) {
  // Without SDL video there is nothing to poll; scripted and injected events still work.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        break;
      case SDL_MOUSEMOTION: {
        InputEvent e = InputEvent::Move(FromWindow(ev.motion.windowID, ev.motion.x, ev.motion.y));
        // SDL makes mouse events from touches and marks them with this id. Fingers arrive this
        // way, as the switch has no case for SDL's finger events.
        e.touch = ev.motion.which == SDL_TOUCH_MOUSEID;
        out.push_back(e);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        Vec2 p = FromWindow(ev.button.windowID, ev.button.x, ev.button.y);
        bool isDown = ev.type == SDL_MOUSEBUTTONDOWN;
        if (ev.button.button == SDL_BUTTON_LEFT) {
          InputEvent e = isDown ? InputEvent::Down(p) : InputEvent::Up(p);
          e.touch = ev.button.which == SDL_TOUCH_MOUSEID;
          out.push_back(e);
        } else {
          int b = ev.button.button == SDL_BUTTON_RIGHT    ? 1
                  : ev.button.button == SDL_BUTTON_MIDDLE ? 2
                                                          : -1;
          // Buttons other than left, right and middle gave -1 and are dropped. Because the flags
          // are written during polling, BeginFrame has to clear them before it polls.
          if (b > 0) {
            S().button[b] = isDown;
            (isDown ? S().down : S().up)[b] = true;
          }
        }
        break;
      }
      case SDL_MOUSEWHEEL: {
        InputEvent e;
        e.kind = InputEventKind::Scroll;
        // This is the position from before this frame's moves, since they are applied only after
        // polling.
        e.position = S().mouse;
        e.scroll = {ev.wheel.preciseX, ev.wheel.preciseY};
        e.touch = false;
        out.push_back(e);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k = KeyFromSdl(ev.key.keysym.sym);
        if (k == Key::None) break;
        if (ev.type == SDL_KEYDOWN) {
          InputEvent e = InputEvent::KeyPress(k);
          // Held keys repeat for editing; the key state only changes on the first.
          if (ev.key.repeat) e.text = u"repeat";
          out.push_back(e);
        } else {
          out.push_back(InputEvent::KeyRelease(k));
        }
        break;
      }
      case SDL_TEXTINPUT:
        out.push_back(InputEvent::Typed(ToUtf16(ev.text.text)));
        break;
      case SDL_TEXTEDITING:
        out.push_back(InputEvent::Composing(ToUtf16(ev.edit.text)));
        break;
      default:
        break;
    }
  }
}

void Apply(const InputEvent& e, double now) {
  State& s = S();
  switch (e.kind) {
    case InputEventKind::PointerDown:
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp: {
      // Pointer 0 doubles as the mouse with its left button, whether it is a finger or a real
      // mouse.
      if (e.pointerId == 0) {
        s.mouse = e.position;
        if (e.kind == InputEventKind::PointerDown) {
          s.button[0] = true;
          s.down[0] = true;
          // Time and distance count from the press before, not from the first. Presses at 1.0 and
          // 1.2 seconds, 30 pixels apart, give a tap count of 2; a third one 50 pixels further on
          // starts again at 1.
          bool quick = now - s.lastPressTime <= kMultiTapSeconds &&
                       Vec2::Distance(e.position, s.lastPressPos) <= kMultiTapDistance;
          s.tapCount = quick ? s.tapCount + 1 : 1;
          s.lastPressTime = now;
          s.lastPressPos = e.position;
        } else if (e.kind == InputEventKind::PointerUp) {
          s.button[0] = false;
          s.up[0] = true;
        }
      }
      if (!e.touch) break;
      // Ended touches are passed over, so a finger that lifts and presses again within one frame
      // gets a second entry with the same id. A move or release without a live touch changes no
      // touch.
      TouchState* t = nullptr;
      for (auto& ts : s.touches)
        if (ts.touch.fingerId == e.pointerId && !ts.ended) t = &ts;
      if (e.kind == InputEventKind::PointerDown) {
        if (!t) t = &s.touches.emplace_back();
        t->touch.fingerId = e.pointerId;
        t->touch.position = t->last = e.position;
        t->touch.phase = Touch::Phase::Began;
        t->touch.tapCount = e.pointerId == 0 ? s.tapCount : 1;
      } else if (t) {
        t->touch.position = e.position;
        if (e.kind == InputEventKind::PointerUp) {
          t->touch.phase = Touch::Phase::Ended;
          t->ended = true;
        } else if (t->touch.phase != Touch::Phase::Began) {
          // A touch that began this frame stays Began even if it also moved, so code that looks
          // once a frame does not miss the start.
          t->touch.phase = Touch::Phase::Moved;
        }
      }
      break;
    }
    case InputEventKind::KeyDown:
      if (e.key == Key::None || e.text == u"repeat") break;
      // Must come before `keys` is set, as it tells a new press from a key already held.
      if (!s.keys[size_t(e.key)]) s.keysDown[size_t(e.key)] = true;
      s.keys[size_t(e.key)] = true;
      s.anyDown = true;
      break;
    case InputEventKind::KeyUp:
      if (e.key == Key::None) break;
      s.keys[size_t(e.key)] = false;
      // A key pressed and released within one frame sets both keysDown and keysUp, while GetKey
      // reads false.
      s.keysUp[size_t(e.key)] = true;
      break;
    case InputEventKind::Text:
      s.typed += e.text;
      // Committed text takes the place of the composition.
      s.composition.clear();
      break;
    case InputEventKind::Composition:
      s.composition = e.text;
      break;
    case InputEventKind::Scroll:
      break;
  }
}

}  // namespace

// The event waits for the next BeginFrame. One injected by a handler during dispatch is therefore
// not seen in the current frame.
void Input::Inject(InputEvent event) {
  S().queue.push_back(std::move(event));
}

// Both halves land in the same frame, so for pointer 0 the down and up flags are set while
// GetMouseButton reads false afterwards.
void Input::InjectTap(Vec2 p, int pointerId) {
  Inject(InputEvent::Down(p, pointerId));
  Inject(InputEvent::Up(p, pointerId));
}

void Input::SetScript(std::shared_ptr<InputScript> script) {
  S().script = std::move(script);
}
InputScript* Input::Script() {
  return S().script.get();
}

void Input::BeginFrame(Engine& engine, bool pollWindow) {
  State& s = S();
  s.down = s.up = {};
  s.keysDown = s.keysUp = {};
  s.anyDown = false;
  s.typed.clear();
  std::erase_if(s.touches, [](const TouchState& t) { return t.ended; });
  for (auto& t : s.touches) {
    t.last = t.touch.position;
    t.touch.phase = Touch::Phase::Stationary;
  }
  s.frame.clear();
  if (pollWindow) PollWindow(engine, s.frame);
  if (s.script) s.script->EmitFrame(engine, engine.Time().FrameCount(), s.frame);
  s.frame.insert(s.frame.end(), s.queue.begin(), s.queue.end());
  s.queue.clear();
  double now = engine.Time().UnscaledTimeSeconds();
  // The whole frame is applied before dispatch, so the handler of the first event already sees the
  // state left by the last one.
  for (const auto& e : s.frame) Apply(e, now);
  for (auto& t : s.touches) {
    // A touch that began this frame reports no movement, even if it has moved since its press.
    t.touch.deltaPosition =
        t.touch.phase == Touch::Phase::Began ? Vec2{} : t.touch.position - t.last;
    if (t.touch.phase == Touch::Phase::Stationary && t.touch.position != t.last)
      t.touch.phase = Touch::Phase::Moved;
  }
  EventSystem::Shared().Process(s.frame, engine);
}

// Also drops the script and the queued events. The event system keeps its pointers and selection,
// which EventSystem::Reset clears.
void Input::Reset() {
  S() = State{};
}

Vec2 Input::MousePosition() {
  return S().mouse;
}

// 0 is left, 1 right and 2 middle; other numbers give false.
bool Input::GetMouseButtonDown(int b) {
  return b >= 0 && b < 3 && S().down[b];
}
bool Input::GetMouseButton(int b) {
  return b >= 0 && b < 3 && S().button[b];
}
bool Input::GetMouseButtonUp(int b) {
  return b >= 0 && b < 3 && S().up[b];
}

int Input::TouchCount() {
  return int(S().touches.size());
}

// The index is a place in the list, not a finger id, and the same index may mean another touch
// once an ended one is erased.
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= int(t.size())) {
    Log::Warning("[Input] touch index " + std::to_string(index) + " out of range");
    return {};
  }
  return t[index].touch;
}

// Keeps its value after the release, until the next press of pointer 0 or a Reset.
int Input::TapCount() {
  return S().tapCount;
}

bool Input::GetKeyDown(Key k) {
  return k != Key::None && k < Key::Count && S().keysDown[size_t(k)];
}
float Input::GetAxisRaw(std::u16string_view axis) {
  Key plus[2], minus[2];
  if (axis == u"Vertical") {
    plus[0] = Key::Up, plus[1] = Key::W, minus[0] = Key::Down, minus[1] = Key::S;
  } else if (axis == u"Horizontal") {
    plus[0] = Key::Right, plus[1] = Key::D, minus[0] = Key::Left, minus[1] = Key::A;
  } else {
    return 0;
  }
  const bool up = GetKey(plus[0]) || GetKey(plus[1]);
  const bool down = GetKey(minus[0]) || GetKey(minus[1]);
  // Opposite directions held together cancel out to 0, the same as neither held.
  return up == down ? 0.0f : (up ? 1.0f : -1.0f);
}

bool Input::GetKey(Key k) {
  return k != Key::None && k < Key::Count && S().keys[size_t(k)];
}
bool Input::GetKeyUp(Key k) {
  return k != Key::None && k < Key::Count && S().keysUp[size_t(k)];
}
// Covers keys, without their repeats, and the left button or first finger, but not the right and
// middle buttons.
bool Input::AnyKeyDown() {
  return S().anyDown || S().down[0];
}

bool Input::AnyKey() {
  for (bool k : S().keys)
    if (k) return true;
  return S().button[0];
}

const std::u16string& Input::InputString() {
  return S().typed;
}
const std::u16string& Input::CompositionString() {
  return S().composition;
}
// Holds this frame's list; BeginFrame refills the same vector, so copy what must outlast the
// frame.
const std::vector<InputEvent>& Input::FrameEvents() {
  return S().frame;
}

void Input::SetTextInputActive(bool active) {
  // Stored before the SDL check, so TextInputActive reports the request even when no window is up.
  S().textInput = active;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool Input::TextInputActive() {
  return S().textInput;
}

}  // namespace engine
