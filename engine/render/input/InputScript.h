#pragma once
// Input events at given frames, from a small text file, so that a screen can be driven without
// anyone at it (`zuvo --script FILE`) and tests can drive it the same way. One event a line:
//   FRAME KIND ARGUMENTS            # a comment; blank lines are skipped
//   10 tap 1104 621                 press at frame 10, release at frame 11
//   12 tap @Canvas/Panel/按钮       the same at the centre of the object at that path
//   20 down 500 300                 press (also: move X Y, up X Y)
//   30 drag 100 600 900 600 12      press, 12 frames of moves to the end point, release
//   40 key Escape                   key press and release (Escape is the back key)
//   41 keydown A / 42 keyup A
//   45 text 你好                    committed text (the rest of the line)
//   46 compose ni                   input-method composition in progress (empty ends it)
//   50 screenshot NAME              save this frame after it is drawn (NAME.png; default frame-N)
//   60 quit                         ask the engine to stop
// Coordinates are pixels of the 2208 by 1242 reference frame with the origin at the top-left,
// as read off a screenshot of that size; they scale with the screen's width. Frames count from
// the script's start frame (0 when attached before the first frame, i.e. engine frame numbers).
// Object paths are looked up when their frame comes (a name, or a path from a root); a missing
// object is logged and its event skipped.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/input/InputEvent.h"

namespace engine {

class Engine;

class InputScript {
 public:
  enum class StepKind { Down, Move, Up, KeyDown, KeyUp, Text, Compose, Screenshot, Quit };
  struct Step {
    int64_t frame = 0;
    StepKind kind = StepKind::Down;
    Vec2 point;           // reference pixels, top-left origin
    std::u16string path;  // object path instead of a point
    Key key = Key::None;
    std::u16string text;
    std::string name;  // screenshot name
    int line = 0;
  };

  // Null with `error` (naming the line) for a malformed script or an unreadable file.
  static std::shared_ptr<InputScript> Load(const std::filesystem::path& file, std::string& error);
  static std::shared_ptr<InputScript> Parse(std::string_view text, std::string& error,
                                            const std::string& source = "script");

  void SetStartFrame(int64_t frame) { start_ = frame; }
  // Asks the engine to stop on the frame after the last step (a headless run ends with its
  // script).
  void SetQuitWhenDone(bool quit) { quitWhenDone_ = quit; }
  int64_t StartFrame() const { return start_; }
  // Engine frame of the last step.
  int64_t LastFrame() const;
  bool Finished(int64_t engineFrame) const { return engineFrame > LastFrame(); }
  const std::vector<Step>& Steps() const { return steps_; }

  // Appends the events due at `engineFrame` and carries out its screenshot and quit steps.
  void EmitFrame(Engine& engine, int64_t engineFrame, std::vector<InputEvent>& out);

  // Reference pixels (top-left origin) to screen pixels (bottom-left origin).
  static Vec2 ReferenceToScreen(Vec2 reference);
  // Where an object at `path` is on screen: its rectangle's centre, or its position seen
  // through the main camera. False when there is no such active object.
  static bool ScreenPointOf(std::u16string_view path, Vec2& screen);

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;
  int64_t start_ = 0;
  bool quitWhenDone_ = false;
};

}  // namespace engine
