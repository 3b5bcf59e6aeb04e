#pragma once
// Input events at given frames, from a small text file, so that a screen can be driven without
// anyone at it (`zuvo --script FILE`) and tests can drive it the same way. One event a line:
//   FRAME KIND ARGUMENTS            # a comment; blank lines are skipped
//   10 tap 1104 621                 press at frame 10, release at frame 11
//   12 tap @Canvas/Panel/按钮       the same at the centre of the object at that path
//   12 down @船舵 80 -20             80 reference pixels right of that centre and 20 above
//   13 tap #继续                    the same at the centre of the first active label reading
//                                   继续 (rich-text tags stripped; one word)
//   20 down 500 300                 press (also: move X Y, up X Y)
//   30 drag 100 600 900 600 12      press, 12 frames of moves to the end point, release
//   31 drag #a #? 12                either end may be @path or #TEXT instead of X Y; both are
//                                   looked up when the press comes and held for the moves
//   40 key Escape                   key press and release (Escape is the back key)
//   41 keydown A / 42 keyup A
//   45 text 你好                    committed text (the rest of the line)
//   46 compose ni                   input-method composition in progress (empty ends it)
//   50 screenshot NAME              save this frame after it is drawn (NAME.png; default frame-N)
//   60 quit                         ask the engine to stop
//   70 wait log Flow: GamePinYin    hold the script until a log line contains the rest of the
//                                   line (logged since the step before the wait, or later; a
//                                   line a wait matched is used up, later ones stay)
//   70 wait active @Canvas/完成     ... until the object at that path is active (also:
//                                   `wait object @path`, which only needs it to exist, and
//                                   `wait active #继续`, an active label with that text)
//   70 wait 600 log 完成            a time-out in frames (default 3600); on a time-out the
//                                   run fails: an error line, the engine stops, Failed() is true
// Frames written after a wait count from the frame the wait ended: a step written k frames
// after the wait runs k frames after the wait was met, so a longer clip or tween before it
// shifts nothing.
// Coordinates are pixels of the 2208 by 1242 reference frame with the origin at the top-left,
// as read off a screenshot of that size; they scale with the screen's width. Frames count from
// the script's start frame (0 when attached before the first frame, i.e. engine frame numbers).
// Object paths and label texts are looked up when their frame comes (a name, or a path from a
// root); a missing object is logged and its event skipped (a whole drag when an end is missing).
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
  enum class StepKind { Down, Move, Up, KeyDown, KeyUp, Text, Compose, Screenshot, Quit, Wait };
  enum class WaitKind { Log, Object, Active };
  static constexpr int64_t kDefaultWaitFrames = 3600;
  struct Step {
    int64_t frame = 0;
    StepKind kind = StepKind::Down;
    Vec2 point;           // reference pixels, top-left origin (an offset with a path)
    std::u16string path;  // object path (or label text) instead of a point
    bool byText = false;  // `path` is the text of a label
    int drag = -1;        // a drag with a looked-up end: its index in drags_
    float along = 0;      // where on that drag (0 press, 1 release)
    Key key = Key::None;
    std::u16string text;
    std::string name;  // screenshot name
    int line = 0;
    WaitKind wait = WaitKind::Log;
    int64_t timeout = kDefaultWaitFrames;
    std::string logText;  // a log wait's text (UTF-8, as log lines are)
  };

  InputScript();
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  // Null with `error` (naming the line) for a malformed script or an unreadable file.
  static std::shared_ptr<InputScript> Load(const std::filesystem::path& file, std::string& error);
  static std::shared_ptr<InputScript> Parse(std::string_view text, std::string& error,
                                            const std::string& source = "script");

  void SetStartFrame(int64_t frame) { start_ = frame; }
  // Asks the engine to stop on the frame after the last step (a headless run ends with its
  // script).
  void SetQuitWhenDone(bool quit) { quitWhenDone_ = quit; }
  int64_t StartFrame() const { return start_; }
  // Engine frame of the last step (moved on by the waits so far; a pending wait is never done).
  int64_t LastFrame() const;
  bool Finished(int64_t engineFrame) const { return !Waiting() && engineFrame > LastFrame(); }
  // A wait timed out: the run did not go as the script says.
  bool Failed() const { return failed_; }
  const std::vector<Step>& Steps() const { return steps_; }

  // Appends the events due at `engineFrame` and carries out its screenshot and quit steps.
  void EmitFrame(Engine& engine, int64_t engineFrame, std::vector<InputEvent>& out);

  // Reference pixels (top-left origin) to screen pixels (bottom-left origin).
  static Vec2 ReferenceToScreen(Vec2 reference);
  // An offset in reference pixels (down positive) as screen pixels.
  static Vec2 ReferenceOffset(Vec2 reference);
  // Where an object at `path` is on screen: its rectangle's centre, or its position seen
  // through the main camera. False when there is no such active object.
  static bool ScreenPointOf(std::u16string_view path, Vec2& screen);
  // The centre of the first active label (scene order, depth-first) whose text without rich-text
  // tags is `text`. False when there is none.
  static bool ScreenPointOfText(std::u16string_view text, Vec2& screen);

 private:
  // One end of a drag: a point, or an object path or label text to look up.
  struct End {
    Vec2 point;
    std::u16string path;
    bool byText = false;
  };
  struct Drag {
    End from, to;
    bool found = false;  // looked up at the press
    Vec2 a, b;           // screen pixels
  };
  bool Resolve(const End& end, Vec2& screen) const;
  int64_t Due(const Step& s) const { return start_ + s.frame + shift_; }
  bool Waiting() const { return waitStart_ >= 0; }
  // True once the wait at next_ is met.
  bool WaitMet(const Step& s);
  void ForgetLog();
  struct LogSeen;

  std::vector<Step> steps_;
  std::vector<Drag> drags_;
  size_t next_ = 0;
  int64_t start_ = 0;
  bool quitWhenDone_ = false;
  int64_t shift_ = 0;       // frames the waits so far have added
  int64_t waitStart_ = -1;  // engine frame the pending wait began, -1 when none
  bool failed_ = false;
  std::shared_ptr<LogSeen> logSeen_;  // lines logged since the last step, for log waits
  int logListener_ = -1;
};

}  // namespace engine
