/*
 * Turns the script text into a list of steps sorted by frame, then plays that list back as input
 * events, one engine frame at a time. Parsing expands taps, key presses and drags into single
 * press, move and release steps, and attaches a log listener when a step waits for a log line.
 * EmitFrame then walks the list with one cursor: it converts reference pixels to screen pixels,
 * looks up objects and labels when their step comes, and appends events to the caller's list. A
 * wait stops the cursor and moves the later steps back through a shared frame shift. Only the log
 * lines are shared between threads, under their own mutex.
 */
#include "engine/render/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/text/RichText.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace engine {

namespace {

// Carriage returns count as blanks, so files with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Splits off the next word; `rest` keeps what follows it.
std::string_view Word(std::string_view& rest) {
  rest = Trim(rest);
  // At the end of the line find_first_of gives npos: the word is then the whole remainder and
  // `rest` becomes empty. A further call returns an empty word, which callers take as "nothing
  // left".
  size_t end = rest.find_first_of(" \t");
  std::string_view w = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return w;
}

bool Number(std::string_view w, double& out) {
  if (w.empty()) return false;
  // strtod needs a terminated string, which a view does not promise, hence the copy.
  std::string s(w);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be used up, so "12x" is refused. "inf" and "nan" do pass here; Frame and
  // Coordinate turn them away.
  return end && *end == '\0';
}

// Takes whole numbers from 0 to 1e12, in any notation strtod reads, so "1e3" is frame 1000. NaN
// fails the comparison with its floor, and the upper bound keeps the cast and later frame sums
// well inside int64_t. `out` is left alone on failure, which the defaults for drag frames and wait
// time-outs rely on.
bool Frame(std::string_view w, int64_t& out) {
  double d;
  if (!Number(w, d) || d < 0 || d != std::floor(d) || d > 1e12) return false;
  out = int64_t(d);
  return true;
}

// Coordinates and drags are bounded so that a script never asks for more than a long run.
constexpr double kMaxCoordinate = 1e6;
constexpr int64_t kMaxDragFrames = 36000;  // ten minutes at 60 frames a second
constexpr size_t kMaxScriptBytes = 16u << 20;
constexpr size_t kMaxSteps = 1u << 20;

bool Coordinate(std::string_view w, double& out) {
  return Number(w, out) && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

// An object by name or path from a root, inactive ones included (a wait may ask for either).
GameObject* FindAnyInScenes(std::u16string_view nameOrPath) {
  if (!Engine::HasCurrent()) return nullptr;
  const size_t slash = nameOrPath.find(u'/');
  GameObject* found = nullptr;
  for (Scene* scene : Engine::Current().World().LoadedScenes()) {
    for (GameObject* root : scene->RootObjects()) {
      if (slash != std::u16string_view::npos) {
        // With a path, the first segment must be the root's own name and the rest is searched
        // below it. Several roots may share a name, so a failed search goes on to the next root.
        if (root->Name() != nameOrPath.substr(0, slash)) continue;
        if (GameObject* g = root->Find(nameOrPath.substr(slash + 1))) return g;
        continue;
      }
      root->Walk([&](GameObject& g) {
        // The test of `found` keeps the first match, even if the visitor is called again after it.
        if (!found && g.Name() == nameOrPath) found = &g;
        return !found;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

}  // namespace

// Lines may be logged on any thread; the listener only appends, the main thread reads.
struct InputScript::LogSeen {
  // Bounds the memory used while no step or wait clears the lines; at the limit the oldest line is
  // dropped.
  static constexpr size_t kMaxLines = 4096;
  // The listener takes this mutex too, so nothing may be logged while it is held.
  std::mutex mutex;
  std::deque<std::string> lines;
};

InputScript::InputScript() = default;

InputScript::~InputScript() {
  // The id stays -1 unless Parse added a listener, so scripts without log waits have nothing to
  // remove.
  if (logListener_ >= 0) Log::RemoveListener(logListener_);
}

void InputScript::ForgetLog() {
  // Null in scripts without log waits, where there is nothing to forget.
  if (!logSeen_) return;
  std::lock_guard lock(logSeen_->mutex);
  logSeen_->lines.clear();
}

bool InputScript::WaitMet(const Step& s) {
  switch (s.wait) {
    case WaitKind::Log: {
      // The matched line and those before it are used up; later ones stay for the next wait.
      std::lock_guard lock(logSeen_->mutex);
      auto& lines = logSeen_->lines;
      for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->find(s.logText) == std::string::npos) continue;
        // With lines A, B, C and a wait for B, A and B are erased and C remains.
        lines.erase(lines.begin(), it + 1);
        return true;
      }
      return false;
    }
    case WaitKind::Object:
      return FindAnyInScenes(s.path) != nullptr;
    case WaitKind::Active: {
      Vec2 unused;
      // Only the result matters here; the point is looked up again by the step that uses it.
      if (s.byText) return ScreenPointOfText(s.path, unused);
      return GameObject::FindInScenes(s.path) != nullptr;  // active ones only
    }
  }
  return false;
}

std::shared_ptr<InputScript> InputScript::Load(const std::filesystem::path& file,
                                               std::string& error) {
  std::string text;
  if (!ReadFileBytes(file, text, error, kMaxScriptBytes)) return nullptr;
  return Parse(text, error, file.string());
}

std::shared_ptr<InputScript> InputScript::Parse(std::string_view text, std::string& error,
                                                const std::string& source) {
  auto script = std::make_shared<InputScript>();
  int lineNo = 0;
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first frame number.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    auto fail = [&](const std::string& why) {
      error = source + ":" + std::to_string(lineNo) + ": " + why;
      return nullptr;
    };
    // A '#' starts a comment, except in the argument of text and compose.
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') continue;
    if (script->steps_.size() > kMaxSteps)
      return fail("more than " + std::to_string(kMaxSteps) + " events");
    Step step;
    step.line = lineNo;
    if (!Frame(Word(rest), step.frame)) return fail("expected a frame number");
    std::string kind(Word(rest));
    // X Y, @path or #TEXT.
    auto end = [&](End& e) -> bool {
      std::string_view r = rest;
      std::string_view a = Word(r);
      if (a.size() > 1 && (a.front() == '@' || a.front() == '#')) {
        e.path = ToUtf16(a.substr(1));
        e.byText = a.front() == '#';
        rest = r;
        // An optional offset from the object's centre, in reference pixels: a point on an
        // object that sits lower or higher on a taller screen.
        std::string_view o = r;
        double dx, dy;
        // Both numbers must parse, or neither is consumed. In "drag @a @b 12" the single 12 is no
        // offset for @b and stays as the frame count; in "drag @a @b 80 -20 12" the pair is the
        // offset and 12 the count.
        if (Coordinate(Word(o), dx) && Coordinate(Word(o), dy)) {
          e.point = {float(dx), float(dy)};
          rest = o;
        }
        return true;
      }
      std::string_view b = Word(r);
      double x, y;
      if (!Coordinate(a, x) || !Coordinate(b, y)) return false;
      e.point = {float(x), float(y)};
      rest = r;
      return true;
    };
    auto point = [&](Step& s) -> bool {
      End e;
      if (!end(e)) return false;
      s.point = e.point;
      s.path = std::move(e.path);
      s.byText = e.byText;
      return true;
    };
    auto noMore = [&] {
      std::string_view r = Trim(rest);
      return r.empty() || r.front() == '#';
    };
    if (kind == "tap" || kind == "down" || kind == "move" || kind == "up") {
      if (!point(step) || !noMore()) return fail(kind + " needs X Y or @path");
      if (kind == "move") {
        step.kind = StepKind::Move;
      } else if (kind == "up") {
        step.kind = StepKind::Up;
      } else {
        step.kind = StepKind::Down;
      }
      script->steps_.push_back(step);
      if (kind == "tap") {
        // The release copies the press, path and offset included, and comes one frame later so
        // that the press is seen as held in between.
        Step up = step;
        up.kind = StepKind::Up;
        up.frame = step.frame + 1;
        script->steps_.push_back(up);
      }
    } else if (kind == "drag") {
      End from, to;
      if (!end(from) || !end(to)) return fail("drag needs two ends (X Y, @path or #TEXT) [FRAMES]");
      int64_t frames = 10;
      std::string_view f = Word(rest);
      if (!f.empty() && (!Frame(f, frames) || frames < 1 || frames > kMaxDragFrames))
        return fail("bad frame count (1 to " + std::to_string(kMaxDragFrames) + ")");
      if (!noMore()) return fail("unexpected text after drag");
      // Checked before any step of the drag is added, so a long drag cannot grow the list first.
      if (script->steps_.size() + size_t(frames) > kMaxSteps)
        return fail("more than " + std::to_string(kMaxSteps) + " events");
      Vec2 a = from.point, b = to.point;
      // Only a drag with a looked-up end gets an entry in drags_. Between two plain points the
      // positions are final here and `drag` stays -1.
      if (!from.path.empty() || !to.path.empty()) {
        step.drag = static_cast<int>(script->drags_.size());
        script->drags_.push_back({from, to});
      }
      step.kind = StepKind::Down;
      step.point = a;
      script->steps_.push_back(step);
      // "30 drag 100 600 900 600 12" presses at frame 30, moves at frames 31 to 42 and releases at
      // 43. Move 3 is a quarter of the way along, at x = 300. `along` is stored as well because a
      // looked-up drag has no usable points until its press.
      for (int64_t i = 1; i <= frames; ++i) {
        Step m = step;
        m.kind = StepKind::Move;
        m.frame = step.frame + i;
        m.along = float(i) / float(frames);
        m.point = Vec2::Lerp(a, b, m.along);
        script->steps_.push_back(m);
      }
      Step up = step;
      up.kind = StepKind::Up;
      up.frame = step.frame + frames + 1;
      up.along = 1;
      up.point = b;
      script->steps_.push_back(up);
    } else if (kind == "key" || kind == "keydown" || kind == "keyup") {
      std::string name(Word(rest));
      step.key = KeyFromName(name);
      if (step.key == Key::None || !noMore()) return fail("unknown key \"" + name + "\"");
      step.kind = kind == "keyup" ? StepKind::KeyUp : StepKind::KeyDown;
      script->steps_.push_back(step);
      if (kind == "key") {
        Step up = step;
        up.kind = StepKind::KeyUp;
        up.frame = step.frame + 1;
        script->steps_.push_back(up);
      }
    } else if (kind == "text" || kind == "compose") {
      std::string_view r = rest;
      // Removes just the one separator after the keyword, so further leading blanks belong to the
      // text. A '#' is kept too, as noMore is not asked.
      if (!r.empty() && (r.front() == ' ' || r.front() == '\t')) r.remove_prefix(1);
      while (!r.empty() && (r.back() == '\r')) r.remove_suffix(1);
      step.kind = kind == "text" ? StepKind::Text : StepKind::Compose;
      step.text = ToUtf16(r);
      // An empty compose is allowed, since it ends the composition.
      if (step.kind == StepKind::Text && step.text.empty()) return fail("text needs some text");
      script->steps_.push_back(step);
    } else if (kind == "screenshot") {
      step.kind = StepKind::Screenshot;
      step.name = std::string(Word(rest));
      // Refusing separators and ".." keeps the name from pointing into another directory.
      if (step.name.find('/') != std::string::npos || step.name.find('\\') != std::string::npos ||
          step.name == ".." || !noMore())
        return fail("a screenshot name is one plain word");
      script->steps_.push_back(step);
    } else if (kind == "wait") {
      step.kind = StepKind::Wait;
      std::string what(Word(rest));
      int64_t timeout = 0;
      // A number here is the time-out and the next word names the kind of wait. Any other word is
      // the kind itself, and the step keeps its default time-out.
      if (Frame(what, timeout)) {
        if (timeout < 1 || timeout > kMaxDragFrames * 10)
          return fail("bad wait time-out (1 to " + std::to_string(kMaxDragFrames * 10) + ")");
        step.timeout = timeout;
        what = std::string(Word(rest));
      }
      if (what == "log") {
        // Takes the rest of the line as it stands, so a '#' in it is matched and starts no
        // comment.
        std::string_view r = Trim(rest);
        if (r.empty()) return fail("wait log needs the text of a line");
        step.wait = WaitKind::Log;
        step.logText = std::string(r);
      } else if (what == "object" || what == "active") {
        std::string_view r = rest;
        std::string_view a = Word(r);
        rest = r;
        // An object wait takes only @path; an active wait takes #TEXT as well.
        if (a.size() < 2 || (a.front() != '@' && !(what == "active" && a.front() == '#')) ||
            !noMore())
          return fail("wait " + what + " needs @path" + (what == "active" ? " or #TEXT" : ""));
        step.wait = what == "object" ? WaitKind::Object : WaitKind::Active;
        step.path = ToUtf16(a.substr(1));
        step.byText = a.front() == '#';
      } else {
        return fail("wait needs log TEXT, object @path or active @path");
      }
      script->steps_.push_back(step);
    } else if (kind == "quit") {
      if (!noMore()) return fail("unexpected text after quit");
      step.kind = StepKind::Quit;
      script->steps_.push_back(step);
    } else {
      return fail("unknown event \"" + kind + "\"");
    }
  }
  // Lines may come in any order, and the releases added above can lie behind later lines. The sort
  // must be stable so that steps of one frame keep their order in the file. EmitFrame and
  // LastFrame both rely on it.
  std::stable_sort(script->steps_.begin(), script->steps_.end(),
                   [](const Step& a, const Step& b) { return a.frame < b.frame; });
  const bool waitsForLog = std::any_of(script->steps_.begin(), script->steps_.end(), [](auto& s) {
    return s.kind == StepKind::Wait && s.wait == WaitKind::Log;
  });
  // Done last, so a script that fails to parse leaves no listener behind. Lines logged before this
  // point are not seen.
  if (waitsForLog) {
    script->logSeen_ = std::make_shared<LogSeen>();
    // The listener holds a weak pointer, so a call that arrives while the script is being
    // destroyed finds either live lines or nothing.
    std::weak_ptr<LogSeen> seen = script->logSeen_;
    script->logListener_ = Log::AddListener([seen](const LogMessage& m) {
      auto s = seen.lock();
      if (!s) return;
      std::lock_guard lock(s->mutex);
      if (s->lines.size() >= LogSeen::kMaxLines) s->lines.pop_front();
      s->lines.push_back(m.text);
    });
  }
  return script;
}

int64_t InputScript::LastFrame() const {
  // The list is sorted, so its last step has the highest frame. An empty script ends at its start
  // frame.
  return steps_.empty() ? start_ : Due(steps_.back());
}

Vec2 InputScript::ReferenceToScreen(Vec2 r) {
  // One factor from the width serves both axes, so shapes keep their proportions and points keep
  // their scaled distance from the top edge on taller screens. At 1104 by 621 the factor is 0.5,
  // and reference point (1104, 621) becomes (552, 310.5).
  float s = float(Screen::Width()) / Screen::kReferenceWidth;
  return {r.x * s, Screen::Height() - r.y * s};
}

Vec2 InputScript::ReferenceOffset(Vec2 r) {
  float s = float(Screen::Width()) / Screen::kReferenceWidth;
  // An offset has no origin, so only the direction of y flips: at half size, (80, -20) becomes
  // (40, 10), right and up.
  return {r.x * s, -r.y * s};
}

bool InputScript::ScreenPointOf(std::u16string_view path, Vec2& screen) {
  GameObject* g = GameObject::FindInScenes(path);
  if (!g || !g->ActiveInHierarchy()) return false;
  // A rectangle below a canvas is placed by that canvas; everything else, a rectangle without one
  // included, goes through the main camera.
  if (auto* rt = g->GetComponent<RectTransform>()) {
    if (Canvas* canvas = g->GetComponentInParent<Canvas>()) {
      Vec3 c[4];
      rt->GetWorldCorners(c);
      // Corners 0 and 2 lie opposite each other, so their mean is the centre, even for a rotated
      // rectangle.
      screen = canvas->RootCanvas()->WorldToScreen((c[0] + c[2]) * 0.5f);
      return true;
    }
  }
  Camera* cam = Camera::Main();
  if (!cam) return false;
  Vec3 s = cam->WorldToScreenPoint(g->Position());
  screen = {s.x, s.y};
  return true;
}

bool InputScript::ScreenPointOfText(std::u16string_view text, Vec2& screen) {
  if (!Engine::HasCurrent()) return false;
  for (Scene* scene : Engine::Current().World().LoadedScenes()) {
    for (GameObject* root : scene->RootObjects()) {
      for (Text* label : root->GetComponentsInChildren<Text>()) {
        // The whole label must match, not a part of it.
        if (!label->IsActiveAndEnabled() || RichText::StripTags(label->text) != text) continue;
        auto* rt = label->GetComponent<RectTransform>();
        Canvas* canvas = label->gameObject()->GetComponentInParent<Canvas>();
        // A label that cannot be placed is passed over, and the search goes on to the next match.
        if (!rt || !canvas) continue;
        Vec3 c[4];
        rt->GetWorldCorners(c);
        screen = canvas->RootCanvas()->WorldToScreen((c[0] + c[2]) * 0.5f);
        return true;
      }
    }
  }
  return false;
}

bool InputScript::Resolve(const End& end, Vec2& screen) const {
  // Without a path `point` is a position; with one it is an offset from the object's centre.
  if (end.path.empty()) {
    screen = ReferenceToScreen(end.point);
    return true;
  }
  if (!(end.byText ? ScreenPointOfText(end.path, screen) : ScreenPointOf(end.path, screen)))
    return false;
  screen = screen + ReferenceOffset(end.point);
  return true;
}

void InputScript::EmitFrame(Engine& engine, int64_t engineFrame, std::vector<InputEvent>& out) {
  // A held wait keeps moving its own due frame to the next frame, so LastFrame stays ahead and
  // this cannot fire during a wait.
  if (quitWhenDone_ && engineFrame > LastFrame() && !engine.QuitRequested()) {
    Log::Info("[InputScript] script finished; stopping");
    engine.Quit();
  }
  // After a time-out no further step runs.
  if (failed_) return;
  // Steps already past are missed, except a wait, which holds everything after it.
  while (next_ < steps_.size() && Due(steps_[next_]) < engineFrame &&
         steps_[next_].kind != StepKind::Wait)
    ++next_;
  while (next_ < steps_.size() && Due(steps_[next_]) <= engineFrame) {
    const Step& s = steps_[next_];
    if (s.kind == StepKind::Wait) {
      // Set on the first look only, so `waited` is 0 then and grows with the engine frames.
      if (!Waiting()) waitStart_ = engineFrame;
      const int64_t waited = engineFrame - waitStart_;
      // Tested before the time-out, so a condition met on the very last frame still counts.
      if (WaitMet(s)) {
        // Later steps keep their distance from the wait, counted from now.
        shift_ = engineFrame - start_ - s.frame;
        waitStart_ = -1;
        ++next_;
        // A log wait has already used up its own lines and leaves later ones for the next wait;
        // other waits start the log anew.
        if (s.wait != WaitKind::Log) ForgetLog();
        Log::Info("[InputScript] line " + std::to_string(s.line) + ": waited " +
                  std::to_string(waited) + " frames");
        continue;
      }
      if (waited >= s.timeout) {
        // waitStart_ is left set, so Finished() stays false for a failed script.
        failed_ = true;
        Log::Error("[InputScript] line " + std::to_string(s.line) + ": timed out after " +
                   std::to_string(waited) + " frames waiting for " +
                   (s.wait == WaitKind::Log ? "a log line containing \"" + s.logText + "\""
                                            : std::string(s.wait == WaitKind::Object ? "object "
                                                                                     : "active ") +
                                                  (s.byText ? "#" : "@") + ToUtf8(s.path)) +
                   "; stopping");
        engine.Quit();
        return;
      }
      // Held: look again next frame.
      shift_ = engineFrame + 1 - start_ - s.frame;
      return;
    }
    ++next_;
    // Cleared before the event is handed out, so lines logged in response to it remain for a
    // following log wait.
    if (logSeen_) ForgetLog();
    Vec2 p = ReferenceToScreen(s.point);
    if (s.drag >= 0) {
      // Both ends are looked up once, at the press; the moves and the release follow them.
      Drag& d = drags_[s.drag];
      if (s.kind == StepKind::Down) {
        // `point` gives both ends their offsets inside Resolve. The results stay in the entry, so
        // an object that moves during the drag does not bend its path.
        d.found = Resolve(d.from, d.a) && Resolve(d.to, d.b);
        if (!d.found)
          Log::Warning("[InputScript] line " + std::to_string(s.line) +
                       ": an end of the drag is not on screen; drag skipped");
      }
      // Skips the moves and the release as well, so a drag without a press sends nothing. `found`
      // starts false, so the same holds when the press itself was missed.
      if (!d.found) continue;
      p = Vec2::Lerp(d.a, d.b, s.along);
    } else if (!s.path.empty() &&
               !(s.byText ? ScreenPointOfText(s.path, p) : ScreenPointOf(s.path, p))) {
      Log::Warning("[InputScript] line " + std::to_string(s.line) + ": no " +
                   (s.byText ? "label \"" : "object \"") + ToUtf8(s.path) +
                   "\" on screen; event skipped");
      continue;
    } else if (!s.path.empty()) {
      p = p + ReferenceOffset(s.point);
    }
    switch (s.kind) {
      case StepKind::Down:
        // The events use the defaults of InputEvent, pointer 0 and `touch` true, so a script acts
        // as the first finger.
        out.push_back(InputEvent::Down(p));
        break;
      case StepKind::Move:
        out.push_back(InputEvent::Move(p));
        break;
      case StepKind::Up:
        out.push_back(InputEvent::Up(p));
        break;
      case StepKind::KeyDown:
        out.push_back(InputEvent::KeyPress(s.key));
        break;
      case StepKind::KeyUp:
        out.push_back(InputEvent::KeyRelease(s.key));
        break;
      case StepKind::Text:
        out.push_back(InputEvent::Typed(s.text));
        break;
      case StepKind::Compose:
        out.push_back(InputEvent::Composing(s.text));
        break;
      case StepKind::Screenshot:
        if (Display* d = Display::Current())
          d->RequestScreenshot(s.name.empty() ? std::string() : s.name + ".png");
        else
          Log::Warning("[InputScript] screenshot without a display");
        break;
      case StepKind::Quit:
        // The loop goes on, so other steps due in this frame are still carried out.
        engine.Quit();
        break;
      case StepKind::Wait:  // handled above
        break;
    }
  }
}

}  // namespace engine
