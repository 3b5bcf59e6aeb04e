#pragma once
// Polled input state for the current frame, and the queue that feeds it. Events injected by
// tests and scripts, and those polled from the window, take effect in the next Input phase
// (Display calls BeginFrame), in the order given; then the event system routes pointer events
// to UI and world objects. "Down" and "Up" flags hold for the one frame in which they happened,
// so a press and release in the same frame show both.
//
// Without a display nothing calls BeginFrame: tests that use Input alone call it themselves.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/input/InputEvent.h"

namespace engine {

class Engine;
class InputScript;

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  Phase phase = Phase::Began;
  int tapCount = 1;
};

class Input {
 public:
  // Queues an event for the next Input phase.
  static void Inject(InputEvent event);
  // Convenience for tests: a press and a release at `p` in the next frame.
  static void InjectTap(Vec2 p, int pointerId = 0);
  // Plays `script`'s events at their frames (replacing any script before it); null stops it.
  static void SetScript(std::shared_ptr<InputScript> script);
  static InputScript* Script();

  // The frame's Input phase: clears last frame's flags, polls the window when asked, takes the
  // script's and the queued events, applies them in order, then routes them.
  static void BeginFrame(Engine& engine, bool pollWindow);
  // Forgets all state and queued events.
  static void Reset();

  // ---- pointer ----
  static Vec2 MousePosition();
  // Button 0 is the primary pointer (left button, first finger); 1 right, 2 middle.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static int TouchCount();
  static Touch GetTouch(int index);
  // Presses of the primary pointer in quick succession (2 for a double tap).
  static int TapCount();

  // ---- keys ----
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool AnyKeyDown();
  static bool AnyKey();
  // A raw axis from the held keys, -1, 0 or 1 (no smoothing): "Vertical" is Up/W against
  // Down/S, "Horizontal" Right/D against Left/A; both directions held, or another name, give 0.
  static float GetAxisRaw(std::u16string_view axis);
  // The back key (Escape on the desktop) went down this frame.
  static bool BackPressed() { return GetKeyDown(Key::Escape); }
  // Text committed this frame, and the input method's current composition.
  static const std::u16string& InputString();
  static const std::u16string& CompositionString();

  // Events applied this frame, in order (the event system reads them).
  static const std::vector<InputEvent>& FrameEvents();
  // Asks the window for text input (an input field took focus) or stops it.
  static void SetTextInputActive(bool active);
  static bool TextInputActive();
};

}  // namespace engine
