/*
 * Runs a state machine with one layer and writes the current state's clip onto the objects it
 * animates. Each Update moves time_ on, notes the events passed, takes at most one transition,
 * poses the objects and last of all fires the events. Update, Play and the parameter calls go
 * through Ready, which resets everything when the public controller field was given another
 * controller. state_ is -1 until Update or Play enters a state, and bindings are looked up once
 * per clip and kept until Reset.
 */
#include "engine/render/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/anim/AnimationClip.h"
#include "engine/render/anim/AnimatorSystem.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

namespace {

using PType = AnimatorController::ParameterType;
constexpr int kMaxPassesPerStep = 1000;  // a looping event fires at most this often in one step

std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// "x", "r" and "0" pick the first component of a vector or colour, and so on.
int ElementOf(std::string_view suffix) {
  static const char* names[4][3] = {
      {"x", "r", "0"}, {"y", "g", "1"}, {"z", "b", "2"}, {"w", "a", "3"}};
  for (int i = 0; i < 4; ++i)
    for (const char* n : names[i])
      if (suffix == n) return i;
  return -1;
}

// Whether the exit time `e` lies within the step from n0 to n1 (normalised, counting passes). A
// looping state with e < 1 reaches it once in every pass; otherwise it is reached once and stays
// reached. `fresh`: the state began at n0, so n0 itself counts.
bool ExitReached(double e, double n0, double n1, bool fresh, bool looping) {
  if (n1 < n0) return false;  // playing backwards: exit times wait
  // Outside a loop, or for an exit time of 1 or more, the test stays true once passed, so a
  // transition whose conditions come true later can still be taken.
  if (!looping || e >= 1) return n1 >= e;
  double a = n0 - e, b = n1 - e;
  if (b < 0) return false;
  // A whole number lies between a and b when the exit time was crossed. For e = 0.75, a step from
  // 1.6 to 1.8 gives 0.85 and 1.05 and counts; one from 1.8 to 1.9 gives 1.05 and 1.15 and does
  // not.
  return std::floor(b) > std::floor(a) || (fresh && a == std::floor(a));
}

}  // namespace

Animator::~Animator() {
  // system_ is a weak link, so an animator that outlives the system has nothing to remove itself
  // from.
  if (auto s = system_.lock()) s->Remove(this);
}

void Animator::Describe(FieldList<Animator>& f) {
  f.Field("controller", &Animator::controller);
  f.Field("speed", &Animator::speed);
  f.Field("updateMode", &Animator::updateMode);
  f.Field("logStateChanges", &Animator::logStateChanges);
}

void Animator::Register() {
  ComponentType::Register<Animator>("Animator");
  using Text = void (Animator::*)(const std::u16string&);
  // These names are overloaded; the cast picks the form taking one text, which matches the
  // registered argument type.
  Methods::Register<Animator, const std::u16string&>("SetTrigger",
                                                     static_cast<Text>(&Animator::SetTrigger));
  Methods::Register<Animator, const std::u16string&>("ResetTrigger",
                                                     static_cast<Text>(&Animator::ResetTrigger));
  Methods::Register<Animator, const std::u16string&>("Play", static_cast<Text>(&Animator::Play));
}

void Animator::OnEnable() {
  auto system = AnimatorSystem::Of(Engine::Current());
  system->Add(this);
  system_ = system;
}

void Animator::OnDisable() {
  if (auto s = system_.lock()) s->Remove(this);
}

// ---------------------------------------------------------------------------------------------
// Misuse and set-up

std::string Animator::Who() const {
  return gameObject() ? ToUtf8(gameObject()->Name()) : std::string("?");
}

void Animator::Warn(const std::string& key, const std::string& text) const {
  // The key names the kind of misuse, so a call repeated every frame logs once. Reset does not
  // empty warned_, so the same key stays quiet after a change of controller as well.
  if (warned_.insert(key).second) Log::Warning("[Animator] " + Who() + ": " + text);
}

bool Animator::Ready(std::string_view what) const {
  if (!controller) {
    Warn("controller", "no controller; " + std::string(what) + " ignored");
    return false;
  }
  // Only the pointer is compared: a newly assigned controller is noticed at the next call, but one
  // edited in place is not and needs Rebind. The const_cast lets const getters such as GetFloat
  // reset first, so they do not read values laid out for the old controller.
  if (controller.get() != boundController_) const_cast<Animator*>(this)->Reset();
  return true;
}

// Forgets all that belongs to the old controller, including events not yet fired. The next Update
// then enters the default state from its start.
void Animator::Reset() {
  boundController_ = controller.get();
  floats_.clear();
  flags_.clear();
  if (controller)
    for (const auto& p : controller->Parameters()) {
      // Both arrays get an entry for every parameter, whatever its type, so one parameter index
      // fits either. Triggers start cleared.
      floats_.push_back(p.defaultFloat);
      flags_.push_back(p.type == PType::Bool && p.defaultBool ? 1 : 0);
    }
  state_ = -1;
  time_ = 0;
  fresh_ = false;
  bindings_.clear();
  lastPosed_ = nullptr;
  pending_.clear();
}

void Animator::Rebind() {
  Reset();
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  controller = std::move(c);
  Reset();
}

// Gives the parameter's index, or -1 after a warning when there is no controller, no such name or
// another type. Setters then do nothing and getters return false or 0.
int Animator::Parameter(std::string_view name, AnimatorController::ParameterType type) const {
  if (!Ready("parameter " + std::string(name))) return -1;
  int i = controller->FindParameter(name);
  if (i < 0) {
    Warn("parameter:" + std::string(name), "no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  // Indexed by the enum's value, so the names must stay in the order of ParameterType.
  static const char* typeNames[] = {"float", "bool", "trigger"};
  PType actual = controller->Parameters()[i].type;
  if (actual != type) {
    Warn("type:" + std::string(name), "parameter \"" + std::string(name) + "\" is a " +
                                          typeNames[int(actual)] + ", not a " +
                                          typeNames[int(type)]);
    return -1;
  }
  return i;
}

// ---------------------------------------------------------------------------------------------
// Parameters

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, PType::Trigger); i >= 0) flags_[i] = 1;
}
void Animator::SetTrigger(const std::u16string& name) {
  // The temporary string lives until the call ends, so the view stays valid throughout it.
  SetTrigger(std::string_view(ToUtf8(name)));
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, PType::Trigger); i >= 0) flags_[i] = 0;
}
void Animator::ResetTrigger(const std::u16string& name) {
  ResetTrigger(std::string_view(ToUtf8(name)));
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, PType::Bool); i >= 0) flags_[i] = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, PType::Bool);
  return i >= 0 && flags_[i] != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  int i = Parameter(name, PType::Float);
  if (i < 0) return;
  // The old value is kept. NaN would make both Greater and Less fail, and as a speed parameter it
  // would make the rate non-finite.
  if (!std::isfinite(value)) {
    Warn("float:" + std::string(name),
         "SetFloat(\"" + std::string(name) + "\", " + Number(value) + ") is not finite; ignored");
    return;
  }
  floats_[i] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, PType::Float);
  return i >= 0 ? floats_[i] : 0.f;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller && controller->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------------------------------------
// States

float Animator::StateLength(int state) const {
  // A state without a clip counts as length 0, which PeriodOf turns into a period of one second.
  auto clip = controller ? controller->ClipOf(state) : nullptr;
  return clip ? clip->Length() : 0.f;
}

// Seconds of one pass: the clip's length, or 1 for a state of length 0 (so its normalised time
// counts seconds and its exit times still come).
static double PeriodOf(float length) {
  return length > 0 ? length : 1.0;
}

float Animator::StateSpeed(int state) const {
  const auto& s = controller->States()[state];
  // The state's own speed is multiplied by its parameter, if it has one: 1.5 with a parameter at 2
  // gives 3. Update multiplies the animator's speed on top.
  float v = s.speed;
  if (s.speedParameter >= 0 && s.speedParameter < int(floats_.size()))
    v *= floats_[s.speedParameter];
  return v;
}

void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  // time_ is in seconds, so 0.5 in a clip of 2 seconds starts at 1. fresh_ tells the next Update
  // that this very moment has not been handled yet, so an event or exit time exactly here still
  // counts.
  time_ = normalizedTime * PeriodOf(StateLength(state));
  fresh_ = true;
}

std::string Animator::CurrentStateName() const {
  if (!controller) return {};
  // Before the first step, or when another controller was assigned and not yet bound, state_ does
  // not apply, so the default state answers. This reads without resetting anything.
  int s = state_ >= 0 && controller.get() == boundController_ ? state_ : controller->DefaultState();
  return controller->States()[s].name;
}

std::string Animator::DefaultStateName() const {
  return controller ? controller->States()[controller->DefaultState()].name : std::string();
}

float Animator::NormalizedTime() const {
  if (!controller || state_ < 0 || controller.get() != boundController_) return 0;
  // time_ is not wrapped, so this grows past 1: 2.5 means halfway through the third pass of a
  // loop.
  return float(time_ / PeriodOf(StateLength(state_)));
}

float Animator::CurrentStateLength() const {
  if (!controller) return 0;
  int s = state_ >= 0 && controller.get() == boundController_ ? state_ : controller->DefaultState();
  return StateLength(s);
}

std::string Animator::CurrentClipName() const {
  if (!controller) return {};
  int s = state_ >= 0 && controller.get() == boundController_ ? state_ : controller->DefaultState();
  auto clip = controller->ClipOf(s);
  return clip ? clip->ClipName() : std::string();
}

// Enters the state at once, but the objects take its pose only at the next Update. Without a time,
// asking for the state already playing changes nothing; with one, even 0, it starts again from
// there.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  if (!Ready("Play")) return;
  if (layer != 0 && layer != -1) {
    Warn("layer:" + std::to_string(layer),
         "no layer " + std::to_string(layer) + " (there is one, layer 0); Play ignored");
    return;
  }
  int current = state_ >= 0 ? state_ : controller->DefaultState();
  // An empty name means the current state, or the default one before anything has played.
  int s = state.empty() ? current : controller->FindState(state);
  if (s < 0) {
    Warn("state:" + std::string(state), "no state \"" + std::string(state) + "\"");
    return;
  }
  float n = 0;
  if (!normalizedTime) {
    if (s == state_) return;  // already playing: it keeps its time
  } else if (!std::isfinite(*normalizedTime)) {
    // Callers divide by a state's length to get the time; a state of length 0 makes it NaN or
    // infinite, which would poison the pose.
    Warn("time:play", "Play(\"" + controller->States()[s].name + "\", " + Number(*normalizedTime) +
                          "): the time is not finite; 0 used");
  } else {
    n = *normalizedTime;
  }
  int from = state_ >= 0 ? state_ : -1;
  Enter(s, n);
  if (logStateChanges && from != s)
    Log::Info("[Animator] " + Who() + ": " +
              (from >= 0 ? controller->States()[from].name : std::string("(start)")) + " -> " +
              controller->States()[s].name);
}

void Animator::Play(const std::u16string& state) {
  Play(std::string_view(ToUtf8(state)));
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
  using Mode = AnimatorController::ConditionMode;
  switch (c.mode) {
    case Mode::If:
      // If and IfNot read the flags shared by bools and triggers, Greater and Less the floats.
      // Both comparisons are strict, so a value equal to the threshold meets neither.
      return flags_[c.parameter] != 0;
    case Mode::IfNot:
      return flags_[c.parameter] == 0;
    case Mode::Greater:
      return floats_[c.parameter] > c.threshold;
    case Mode::Less:
      return floats_[c.parameter] < c.threshold;
  }
  return false;
}

int Animator::FindTransition(double n0, double n1, bool fresh) const {
  const auto& all = controller->Transitions();
  auto clip = controller->ClipOf(state_);
  bool looping = clip && clip->Loop();
  // The first pass looks at transitions from any state, the second at those from the current one,
  // so the former win wherever they stand in the list. Within a pass the first that fits is taken.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < all.size(); ++i) {
      const auto& t = all[i];
      if (pass == 0 ? t.from != AnimatorController::kAnyState : t.from != state_) continue;
      // Without this, a bool that stays true would send the state back to its own start at every
      // step.
      if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitReached(t.exitTime, n0, n1, fresh, looping)) continue;
      bool all_hold = true;
      for (const auto& c : t.conditions)
        if (!Holds(c)) {
          all_hold = false;
          break;
        }
      if (all_hold) return int(i);
    }
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// The step

void Animator::Update(float deltaTime) {
  if (!Ready("Update")) return;
  if (!std::isfinite(deltaTime) || deltaTime < 0) {
    Warn("time:update", "Update(" + Number(deltaTime) + "): not a finite time step; 0 used");
    deltaTime = 0;
  }
  if (state_ < 0) Enter(controller->DefaultState(), 0);
  // A negative product plays the state backwards.
  double rate = double(speed) * StateSpeed(state_);
  if (!std::isfinite(rate)) {
    Warn("speed", "the speed is not finite; the animator holds");
    rate = 0;
  }
  auto clip = controller->ClipOf(state_);
  double period = PeriodOf(StateLength(state_));
  double t0 = time_, t1 = t0 + deltaTime * rate;
  // Played backwards, a state that does not loop stops at its start. A loop may go below 0, and
  // ApplyPose wraps it.
  if (t1 < 0 && !(clip && clip->Loop())) t1 = 0;
  time_ = t1;
  // Copied and cleared before the transition is looked for, because Enter sets fresh_ again for
  // the state it enters.
  bool fresh = fresh_;
  fresh_ = false;
  // Done before the transition so that events passed in the old state's last step still fire.
  // Backward steps note none.
  if (clip && t1 >= t0) NoteEvents(clip, t0, t1, fresh);

  int taken = FindTransition(t0 / period, t1 / period, fresh);
  if (taken >= 0) {
    const auto& t = controller->Transitions()[taken];
    // Only the triggers among this transition's conditions are used up; others stay set until a
    // transition uses them or ResetTrigger is called.
    for (const auto& c : t.conditions)
      if (controller->Parameters()[c.parameter].type == PType::Trigger) flags_[c.parameter] = 0;
    int from = state_;
    // The new state starts at its offset; the part of the step left after the exit time is not
    // carried over.
    Enter(t.to, t.offset);
    if (logStateChanges)
      Log::Info("[Animator] " + Who() + ": " + controller->States()[from].name + " -> " +
                controller->States()[t.to].name);
  }
  // Posing after the transition shows the new state within this same step.
  ApplyPose();
  // Comes last because a called method may destroy this animator, so no member may be used after
  // it.
  FireEvents();
}

void Animator::NoteEvents(const std::shared_ptr<AnimationClip>& clip, double t0, double t1,
                          bool fresh) {
  const auto& events = clip->events;
  if (events.empty()) return;
  double len = clip->Length();
  for (size_t i = 0; i < events.size(); ++i) {
    // An event past a given length is pulled back to the end: at 1.5 in a clip of length 1 it
    // fires at 1.
    double e = std::clamp(double(events[i].time), 0.0, len);
    if (len <= 0 || !clip->Loop()) {
      // The step leaves out t0 and includes t1, so an event on the border of two steps fires once.
      // A fresh state includes t0 too, and a clip of length 0 fires all its events once on entry.
      if ((t0 < e && e <= t1) || (fresh && e == t0) || (len <= 0 && fresh))
        pending_.push_back({e, clip, i});
      continue;
    }
    // Every pass k of the loop puts the event at e + k * len.
    double k = std::ceil((t0 - e) / len);
    // With len 2 and e 0.5, a step from 2.3 to 4.6 starts at k = 1 and notes 2.5 and 4.5. Keeping
    // k at 0 or more means passes before time 0 fire nothing.
    if (k < 0) k = 0;
    // An event exactly at t0 belonged to the step before, unless the state is fresh.
    if (e + k * len == t0 && !fresh) k += 1;
    for (int n = 0; e + k * len <= t1 && n < kMaxPassesPerStep; ++n, k += 1)
      pending_.push_back({e + k * len, clip, i});
  }
}

void Animator::FireEvents() {
  if (pending_.empty()) return;
  std::vector<PendingEvent> due;
  // Taking the list out first means a method that steps this animator again neither fires these
  // events twice nor changes the vector being walked.
  due.swap(pending_);
  // Events were gathered one by one over all their passes, so they must be put in time order;
  // equal times keep the clip's order.
  std::stable_sort(due.begin(), due.end(),
                   [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
  // A method may destroy this object, switch its controller or step it again.
  Ref<Animator> self(this);
  Ref<GameObject> owner(gameObject());
  for (const auto& pe : due) {
    if (!self || !owner || owner->IsDestroyPending()) break;
    // The pending event shares ownership of its clip, so the event and its argument stay valid
    // even if a method switches the controller.
    const auto& ev = pe.clip->events[pe.index];
    CallArguments args;
    args.value = ev.argument.is_null() ? nullptr : &ev.argument;
    Methods::Invoke(owner.Get(), ev.function, args);
  }
}

// ---------------------------------------------------------------------------------------------
// Binding and posing

std::vector<Animator::Binding>& Animator::BindingsFor(const AnimationClip& clip) {
  // Failed lookups are kept as well, so an object added later at a missing path is not found until
  // Reset empties the list.
  for (auto& [c, b] : bindings_)
    if (c == &clip) return b;
  std::vector<Binding> out;
  auto bind = [&](const AnimationClip::Target& t, bool sprite) {
    Binding b;
    std::string what =
        "clip " + clip.ClipName() + " animates \"" + t.path + "\" " + t.component + "." + t.field;
    auto missing = [&](const std::string& why) {
      Warn("bind:" + clip.ClipName() + "|" + t.path + "|" + t.component + "|" + t.field,
           what + ": " + why + "; skipped");
    };
    GameObject* go = t.path.empty() ? gameObject() : gameObject()->Find(ToUtf16(t.path));
    if (!go) {
      missing("no object at that path");
      return b;
    }
    std::string_view field = t.field, suffix;
    // "color.a" becomes field "color" and element 3; a name without a dot leaves the element at
    // -1, meaning the whole value.
    if (auto dot = field.find('.'); dot != std::string_view::npos) {
      suffix = field.substr(dot + 1);
      field = field.substr(0, dot);
    }
    int element = suffix.empty() ? -1 : ElementOf(suffix);
    if (!suffix.empty() && element < 0) {
      missing("unknown component \"" + std::string(suffix) + "\"");
      return b;
    }
    if (t.component == "Transform" || t.component == "GameObject") {
      using K = Binding::Kind;
      K kind = K::Missing;
      if (t.component == "GameObject" && field == "active" && !sprite) kind = K::Active;
      // The element must be x, y or z here: SetElement would write any other index to z.
      if (t.component == "Transform" && element >= 0 && element < 3 && !sprite) {
        if (field == "localPosition") kind = K::Position;
        if (field == "localEulerAngles") kind = K::Euler;
        if (field == "localScale") kind = K::Scale;
      }
      if (kind == K::Missing) {
        missing("not an animatable value");
        return b;
      }
      b.kind = kind;
      b.element = element;
      b.object.Reset(go);
      return b;
    }
    Component* comp = go->GetComponentByTypeName(t.component);
    if (!comp) {
      missing("no such component there");
      return b;
    }
    b.object.Reset(go);
    b.component.Reset(comp);
    // Handled before the described fields so that ApplyPose goes through SetEnabled instead of
    // writing a value.
    if (field == "enabled" && !sprite) {
      b.kind = Binding::Kind::Enabled;
      return b;
    }
    for (const auto& f : comp->Type()->Fields())
      if (f.name == field) b.field = &f;
    if (!b.field) {
      missing("no described field of that name");
      return b;
    }
    b.kind = sprite ? Binding::Kind::Sprite : Binding::Kind::Field;
    b.element = element;
    return b;
  };
  // There is one binding for each track, float tracks first and then sprites, even where binding
  // failed. ApplyPose finds the track by this position, so the order must not change.
  for (const auto& tr : clip.floatTracks) out.push_back(bind(tr.target, false));
  for (const auto& tr : clip.spriteTracks) out.push_back(bind(tr.target, true));
  bindings_.emplace_back(&clip, std::move(out));
  return bindings_.back().second;
}

namespace {

void SetElement(Vec3& v, int i, float value) {
  (i == 0 ? v.x : i == 1 ? v.y : v.z) = value;
}

void WriteField(Component& c, const FieldInfo& f, int element, float value) {
  // Going through JSON lets one routine write any described field type. To set one element, the
  // whole value is read, changed and written back: [1, 1, 1, 1] with element 3 at 0.25 becomes [1,
  // 1, 1, 0.25].
  nlohmann::json j = f.write(c);
  if (element >= 0) {
    // A value that is not an array, or is too short, is left as it is.
    if (!j.is_array() || element >= int(j.size())) return;
    j[element] = value;
  } else if (j.is_boolean()) {
    j = value > 0.5f;
  } else if (j.is_number_integer()) {
    // Rounded to keep the JSON number an integer, as the field wrote it; 2.6 becomes 3.
    j = std::lround(value);
  } else {
    j = value;
  }
  RefContext ctx;
  f.read(c, j, ctx);
  // Written past the setters: rectangles below look their parents up afresh.
  if (dynamic_cast<RectTransform*>(&c)) RectTransform::FieldsWritten();
}

}  // namespace

void Animator::ApplyPose() {
  auto clip = controller->ClipOf(state_);
  // A state without a clip leaves the objects in the pose they last had.
  if (!clip) return;
  auto& binds = BindingsFor(*clip);
  if (clip.get() != lastPosed_) {
    // Another clip may have changed the sprites since this one last showed a frame.
    for (auto& b : binds) b.shownFrame = -1;
    lastPosed_ = clip.get();
  }
  double len = clip->Length();
  double t = time_;
  if (len <= 0) {
    t = 0;
  } else if (clip->Loop()) {
    // fmod keeps the sign, so -0.5 in a clip of 2 seconds needs the length added to become 1.5. A
    // time of exactly 2 wraps to 0, while a clip that does not loop stays on its last moment.
    t = std::fmod(t, len);
    if (t < 0) t += len;
  } else {
    t = std::clamp(t, 0.0, len);
  }
  float ct = float(t);
  using K = Binding::Kind;
  size_t nFloat = clip->floatTracks.size();
  for (size_t i = 0; i < binds.size(); ++i) {
    Binding& b = binds[i];
    if (b.kind == K::Missing) continue;
    GameObject* go = b.object.Get();
    // The object may have been destroyed since it was bound; its tracks are then passed over.
    if (!go) continue;
    if (i >= nFloat) {
      const auto& track = clip->spriteTracks[i - nFloat];
      int frame = track.FrameAt(ct);
      Component* comp = b.component.Get();
      // The sprite is read from its key only when the frame changes, and before the first key the
      // object keeps the sprite it has. A sprite set by other code therefore stays until the next
      // frame change.
      if (frame < 0 || frame == b.shownFrame || !comp) continue;
      b.shownFrame = frame;
      RefContext ctx;
      b.field->read(*comp, nlohmann::json(track.keys[frame]), ctx);
      continue;
    }
    float v = clip->floatTracks[i].curve.Evaluate(ct);
    switch (b.kind) {
      case K::Position: {
        // Reading the position first changes one axis and keeps the other two as other tracks or
        // code left them.
        Vec3 p = go->LocalPosition();
        SetElement(p, b.element, v);
        go->SetLocalPosition(p);
        break;
      }
      case K::Euler: {
        Vec3 e = go->LocalEulerAngles();
        SetElement(e, b.element, v);
        go->SetLocalEulerAngles(e);
        break;
      }
      case K::Scale: {
        Vec3 s = go->LocalScale();
        SetElement(s, b.element, v);
        go->SetLocalScale(s);
        break;
      }
      case K::Active:
        // Called only on a change, not at every step. A curve from 0 to 1 switches on just after
        // its halfway point, as 0.5 itself still counts as off.
        if (go->ActiveSelf() != (v > 0.5f)) go->SetActive(v > 0.5f);
        break;
      case K::Enabled:
        if (Component* c = b.component.Get(); c && c->Enabled() != (v > 0.5f))
          c->SetEnabled(v > 0.5f);
        break;
      case K::Field:
        if (Component* c = b.component.Get()) WriteField(*c, *b.field, b.element, v);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
