/*
 * Turns tween settings read from content into running tweens and steers them afterwards. Make
 * checks the fields, calls BeforeMake, lets the subclass build the record in MakeTween, and has
 * Settle copy ease, loops, delay and flags into it; the handle is stored only once that has
 * worked. Two handles are in play: tween_ is the animation, and back_ is a helper that scrubs
 * tween_ towards zero for PlayBackwards, so a control that moves tween_ must stop back_ first.
 * TweenAnimation chooses the animated property by kind, while TweenPathAnimation tweens its own
 * progress and places its object from that.
 */
#include "engine/tween/TweenAnimation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenMaking.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShapes.h"

namespace engine {

namespace {

// Indexed by the enum's number, so the order must match TweenKind: "fade" is entry 7, as
// TweenKind::Fade is. A new kind needs its name at the same position.
constexpr const char* kKindNames[] = {
    "move",          "localMove",  "moveX",         "moveY",         "scale",     "rotate",
    "localRotate",   "fade",       "color",         "fillAmount",    "anchorPos", "size",
    "punchPosition", "punchScale", "punchRotation", "shakePosition", "shakeScale"};
constexpr const char* kLoopNames[] = {"restart", "yoyo", "incremental"};
constexpr const char* kPathNames[] = {"linear", "smooth"};

// Ignores case. The size test comes first because std::equal reads as many characters of `b` as
// `a` has; the unsigned char casts keep bytes above 127 from reaching std::tolower as negative
// values, which is undefined.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// On an unknown name `out` is left as it was, so a NamedField marked bad still holds its previous
// value.
template <class E, size_t N>
bool FindName(std::string_view name, const char* const (&names)[N], E& out) {
  for (size_t i = 0; i < N; ++i)
    if (SameName(name, names[i])) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

// A value outside the table gives the first name and does not read past the end.
template <class E, size_t N>
const char* NameIn(E value, const char* const (&names)[N]) {
  size_t i = static_cast<size_t>(value);
  return i < N ? names[i] : names[0];
}

std::string NameOfObject(const GameObject* g) {
  return g ? ToUtf8(g->Name()) : std::string("?");
}

// Component masks as TweenAccessor::Set takes them: bit i stands for component i, so 7 is x, y and
// z.
constexpr uint8_t kX = 1, kY = 2, kXYZ = 7;

// The first live component of `o` that is a T, as GetComponent<T> finds it, but each dynamic type
// is asked only once whether it is a T: a copied template asks about the same few types for every
// tween it makes, and a failed dynamic_cast walks the whole class tree.
template <class T>
T* FirstOf(const GameObject* o) {
  struct Known {
    const std::type_info* type;
    bool is;
  };
  // The table exists once per T and per thread, so it needs no lock. Once 32 types are known,
  // further ones still get a correct answer from dynamic_cast but are not remembered.
  constexpr int kKept = 32;
  thread_local Known known[kKept];
  thread_local int count = 0;
  for (const auto& c : o->Components()) {
    if (c->IsDestroyPending()) continue;
    const std::type_info* type = &typeid(*c);
    int i = 0;
    while (i < count && known[i].type != type) ++i;
    bool is;
    if (i < count) {
      is = known[i].is;
    } else {
      is = dynamic_cast<T*>(c.get()) != nullptr;
      if (count < kKept) known[count++] = {type, is};
    }
    // The answer belongs to the exact dynamic type, so a static_cast is enough here, even when the
    // answer came from the table.
    if (is) return static_cast<T*>(c.get());
  }
  return nullptr;
}

// A getter/setter tween of `component` (its accessor holds a Ref to it), end value in `end`.
template <class T, class Get, class Set>
TweenRecord& Accessed(TweenManager& m, Tween& out, T* component, Get get, Set set, const float* end,
                      uint8_t mask, float duration) {
  using Accessor = MemberAccessor<T, Get, Set>;
  // The number of components follows from what the getter returns: 1 for a float, 4 for a Color.
  // Callers pass four floats in `end` whatever the type.
  return MakeAccessed(m, out, std::make_unique<Accessor>(Ref<T>(component), get, set),
                      kTweenDims<typename Accessor::Value>, end, mask, duration);
}

}  // namespace

bool ParseName(std::string_view name, TweenKind& out) {
  return FindName(name, kKindNames, out);
}
bool ParseName(std::string_view name, LoopType& out) {
  return FindName(name, kLoopNames, out);
}
bool ParseName(std::string_view name, PathMode& out) {
  return FindName(name, kPathNames, out);
}
// Compares against EaseName and not a table here, so reading and writing an ease share one
// spelling.
bool ParseName(std::string_view name, Ease& out) {
  for (int i = 0; i < kEaseCount; ++i)
    if (SameName(name, EaseName(static_cast<Ease>(i)))) {
      out = static_cast<Ease>(i);
      return true;
    }
  return false;
}
const char* NameOf(TweenKind kind) {
  return NameIn(kind, kKindNames);
}
const char* NameOf(LoopType type) {
  return NameIn(type, kLoopNames);
}
const char* NameOf(PathMode mode) {
  return NameIn(mode, kPathNames);
}
const char* NameOf(Ease ease) {
  return EaseName(ease);
}

// ---- AuthoredTween ----

bool AuthoredTween::IsValid() const {
  return !ease.bad && !loopType.bad && Fields();
}

bool AuthoredTween::Make() {
  // Cleared first, so a failure below leaves an empty handle and not one to the old tween.
  tween_ = {};
  if (!IsValid()) return false;
  // Must come before MakeTween: the path builds points_ here, and its MakeTween refuses to run
  // with fewer than two.
  BeforeMake();
  Tween t;
  TweenRecord* r = MakeTween(TweenManager::Current(), t);
  if (!r) return false;
  Settle(*r, t);
  tween_ = std::move(t);
  return true;
}

// Straight into the record: a template copy may make dozens of these at once.
void AuthoredTween::Settle(TweenRecord& r, Tween& t) {
  r.ease = EaseFunctionOf(ease.value);
  r.easeA = r.easeB = 0;
  // Any negative count means endless and zero becomes one lap: -5 gives -1, 0 gives 1, 3 stays 3.
  r.loops = loops < 0 ? -1 : std::max(1, loops);
  r.loopType = loopType.value;
  r.delay = std::max(0.f, delay);
  r.autoKill = autoKill;
  r.unscaled = ignoreTimeScale;
  if (!id.empty()) r.Cold().id = ToUtf8(id);
  if (onComplete_) HookComplete(t);
}

// The tween holds a Ref and not `this`, so completing after the component is gone does nothing.
// onComplete_ is looked up when the tween completes, so a callback cleared in the meantime does
// not run.
void AuthoredTween::HookComplete(Tween& t) {
  Ref<AuthoredTween> self(this);
  t.OnComplete([self] {
    AuthoredTween* me = self.Get();
    if (!me || !me->onComplete_) return;
    auto callback = me->onComplete_;  // the callback may destroy this component
    callback();
  });
}

// With no active tween the callback is only stored, and Settle hooks it when the next one is made.
void AuthoredTween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  if (onComplete_ && tween_.IsActive()) HookComplete(tween_);
}

void AuthoredTween::Play() {
  // A backwards run still going would keep pulling tween_ towards its start while it plays.
  back_.Kill();
  if (tween_.IsActive())
    tween_.Play();
  else
    Make();
}

void AuthoredTween::PlayForward() {
  Play();
}

// tween_ is not reversed; back_ animates a time in seconds and SetBackPosition sends tween_ there.
// Stopped 0.8 s in, back_ goes from 0.8 to 0 in 0.8 s, so the way back takes as long as the way
// there.
void AuthoredTween::PlayBackwards() {
  back_.Kill();
  if (!tween_.IsActive()) return;
  float at = tween_.Elapsed();
  tween_.Goto(at, false);
  // Already at the start: there is no way back to run, and back_ would have a duration of zero.
  if (at <= 0) return;
  // back_ reads its starting value through BackPosition, so this has to be set before the tween is
  // made.
  backPosition_ = at;
  back_ = TweenProperty(Ref<AuthoredTween>(this), &AuthoredTween::BackPosition,
                        &AuthoredTween::SetBackPosition, 0.f, at)
              .SetEase(Ease::Linear)
              .SetClock(ignoreTimeScale ? TweenClock::Unscaled : TweenClock::Scaled);
}

void AuthoredTween::SetBackPosition(float seconds) {
  backPosition_ = seconds;
  tween_.Goto(std::max(0.f, seconds), false);
}

void AuthoredTween::Pause() {
  back_.Kill();
  tween_.Pause();
}

void AuthoredTween::TogglePause() {
  // During a backwards run the toggle belongs to back_; toggling tween_ would set the two against
  // each other. A paused back_ is still active, so the next toggle resumes it.
  if (back_.IsActive()) {
    back_.TogglePause();
    return;
  }
  tween_.TogglePause();
}

// Restarting a live tween does not read the fields again: Settle runs only in Make, so an edited
// ease or delay shows up after a Kill.
void AuthoredTween::Restart() {
  back_.Kill();
  if (tween_.IsActive())
    tween_.Restart(true);
  else
    Make();
}

void AuthoredTween::Rewind() {
  back_.Kill();
  tween_.Rewind();
}

void AuthoredTween::Complete() {
  back_.Kill();
  tween_.Complete();
}

void AuthoredTween::Kill() {
  back_.Kill();
  tween_.Kill();
  // Emptied so that Handle() shows no tween and the next Play or Restart makes a new one.
  tween_ = {};
}

bool AuthoredTween::IsPlaying() const {
  return tween_.IsPlaying() || back_.IsPlaying();
}

// A tween already made starts over; none yet (or killed) is made and plays.
void AuthoredTween::OnEnable() {
  // Without autoPlay, a tween that OnDisable paused stays paused until a control starts it.
  if (autoPlay) Restart();
}

// tween_ is only paused and keeps its place, but a backwards run is dropped and does not resume on
// enable.
void AuthoredTween::OnDisable() {
  back_.Kill();
  tween_.Pause();
}

void AuthoredTween::OnDestroy() {
  Kill();
}

// ---- TweenAnimation ----

// Instantiate runs the list again for every copy (twice: plain fields, then the target), so the
// field calls are inlined: a copy is then a row of member assignments, not 44 calls.
[[gnu::flatten]] void TweenAnimation::Describe(FieldList<TweenAnimation>& f) {
  f.Field("animationType", &TweenAnimation::animationType);
  f.Field("target", &TweenAnimation::target);
  f.Field("endValueFloat", &TweenAnimation::endValueFloat);
  f.Field("endValueV2", &TweenAnimation::endValueV2);
  f.Field("endValueV3", &TweenAnimation::endValueV3);
  f.Field("endValueColor", &TweenAnimation::endValueColor);
  f.Field("relative", &TweenAnimation::relative);
  f.Field("from", &TweenAnimation::from);
  f.Field("vibrato", &TweenAnimation::vibrato);
  f.Field("elasticity", &TweenAnimation::elasticity);
  f.Field("randomness", &TweenAnimation::randomness);
  DescribeCommon(f);
}

[[gnu::flatten]] void TweenPathAnimation::Describe(FieldList<TweenPathAnimation>& f) {
  f.Field("wayPoints", &TweenPathAnimation::wayPoints);
  f.Field("isLocal", &TweenPathAnimation::isLocal);
  f.Field("pathType", &TweenPathAnimation::pathType);
  f.Field("closed", &TweenPathAnimation::closed);
  f.Field("orientToPath", &TweenPathAnimation::orientToPath);
  f.Field("relative", &TweenPathAnimation::relative);
  DescribeCommon(f);
}

// The controls are inherited, so &T::Play is a pointer to an AuthoredTween member and T cannot be
// deduced from it; it is given explicitly to list them under the concrete type.
template <class T>
static void RegisterControls() {
  Methods::Register<T>("Play", &T::Play);
  Methods::Register<T>("PlayForward", &T::PlayForward);
  Methods::Register<T>("PlayBackwards", &T::PlayBackwards);
  Methods::Register<T>("Pause", &T::Pause);
  Methods::Register<T>("TogglePause", &T::TogglePause);
  Methods::Register<T>("Restart", &T::Restart);
  Methods::Register<T>("Rewind", &T::Rewind);
  Methods::Register<T>("Complete", &T::Complete);
  Methods::Register<T>("Kill", &T::Kill);
}

void TweenAnimation::Register() {
  ComponentType::Register<TweenAnimation>("TweenAnimation");
  ComponentType::Register<TweenPathAnimation>("TweenPathAnimation");
  RegisterControls<TweenAnimation>();
  RegisterControls<TweenPathAnimation>();
}

// A named target that has gone gives null; it does not fall back to this object, which would
// animate the wrong thing.
GameObject* TweenAnimation::TargetObject() const {
  if (target.named) return target.object.Get();
  return gameObject();
}

// Asked at every Make, so a target destroyed after loading also stops new tweens from being made.
bool TweenAnimation::Fields() const {
  return !animationType.bad && (!target.named || target.object.Get());
}

TweenRecord* TweenAnimation::MakeTween(TweenManager& m, Tween& out) {
  GameObject* o = TargetObject();
  if (!o) return nullptr;
  const float d = std::max(0.f, duration);
  const TweenKind kind = animationType.value;
  auto missing = [&](const char* needs) -> TweenRecord* {
    Log::Warning("[TweenAnimation] " + NameOfObject(gameObject()) + ": a '" + NameOf(kind) +
                 "' tween needs " + needs + " on '" + NameOfObject(o) + "'");
    return nullptr;
  };
  auto color = [](Graphic& g) { return g.color; };
  auto setColor = [](Graphic& g, engine::Color c) { g.color = c; };
  const Vec3 v3 = endValueV3;
  const float f = endValueFloat;
  // A relative turn is meant as given (-360: one full turn), not the short way to it.
  const bool shortest = !relative;
  TweenRecord* r = nullptr;
  bool shaped = false;  // punch and shake: no relative or from
  switch (kind) {
    case TweenKind::Move:
      r = MakeTransformLerp(m, out, o, TweenSink::Position, v3, kXYZ, d, "move");
      break;
    case TweenKind::LocalMove:
      r = MakeTransformLerp(m, out, o, TweenSink::LocalPosition, v3, kXYZ, d, "move");
      break;
    case TweenKind::MoveX:
      // Only x is in the mask; the zeros for y and z are fillers, not values to reach.
      r = MakeTransformLerp(m, out, o, TweenSink::Position, {f, 0, 0}, kX, d, "move");
      break;
    case TweenKind::MoveY:
      r = MakeTransformLerp(m, out, o, TweenSink::Position, {0, f, 0}, kY, d, "move");
      break;
    case TweenKind::Scale:
      r = MakeTransformLerp(m, out, o, TweenSink::LocalScale, v3, kXYZ, d, "scale");
      break;
    case TweenKind::Rotate:
    case TweenKind::LocalRotate:
      r = MakeTransformLerp(
          m, out, o, kind == TweenKind::Rotate ? TweenSink::WorldEuler : TweenSink::LocalEuler, v3,
          kXYZ, d, "rotate");
      if (r) r->shortestRotation = shortest;
      break;
    // Alpha only: red, green and blue stay whatever the target has.
    case TweenKind::Fade:
      // An object with both a CanvasGroup and a Graphic fades through the group, and the graphic's
      // own colour is untouched.
      if (auto* group = FirstOf<CanvasGroup>(o)) {
        const float end[4] = {f, 0, 0, 0};
        r = &Accessed(m, out, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, 1, d);
      } else if (auto* graphic = FirstOf<Graphic>(o)) {
        // Alpha is component 3 of a Color, hence the value in end[3] and mask 8 (1 << 3). Each
        // write takes red, green and blue from the current colour, so another change to them
        // survives the fade.
        const float end[4] = {f, 0, 0, f};
        r = &Accessed(m, out, graphic, color, setColor, end, 8, d);
      } else {
        return missing("an Image, a Text or a CanvasGroup");
      }
      break;
    case TweenKind::Color:
      if (auto* graphic = FirstOf<Graphic>(o)) {
        float end[4];
        ToFloats(endValueColor, end);
        // Mask 15 covers all four components, so Set writes the colour without calling the getter.
        r = &Accessed(m, out, graphic, color, setColor, end, 15, d);
      } else {
        return missing("an Image or a Text");
      }
      break;
    case TweenKind::FillAmount:
      if (auto* image = FirstOf<Image>(o)) {
        const float end[4] = {f, 0, 0, 0};
        r = &Accessed(
            m, out, image, [](Image& i) { return i.fillAmount; },
            [](Image& i, float v) { i.SetFillAmount(v); }, end, 1, d);
      } else {
        return missing("an Image");
      }
      break;
    case TweenKind::AnchorPos:
    case TweenKind::Size:
      if (auto* rect = FirstOf<RectTransform>(o)) {
        const float end[4] = {endValueV2.x, endValueV2.y, 0, 0};
        if (kind == TweenKind::AnchorPos)
          r = &Accessed(m, out, rect, &RectTransform::AnchoredPosition,
                        &RectTransform::SetAnchoredPosition, end, 3, d);
        else
          r = &Accessed(m, out, rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end,
                        3, d);
      } else {
        return missing("a RectTransform");
      }
      break;
    case TweenKind::PunchPosition:
      // The punch and shake helpers hand back a finished Tween and not a record, so the record is
      // looked up from `out` after the switch.
      out = TweenPunchPosition(o, v3, d, vibrato, elasticity);
      shaped = true;
      break;
    case TweenKind::PunchScale:
      out = TweenPunchScale(o, v3, d, vibrato, elasticity);
      shaped = true;
      break;
    case TweenKind::PunchRotation:
      out = TweenPunchRotation(o, v3, d, vibrato, elasticity);
      shaped = true;
      break;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeScale: {
      ShakeSettings s;
      s.strength = v3;
      s.vibrato = vibrato;
      s.randomness = randomness;
      out =
          kind == TweenKind::ShakePosition ? TweenShakePosition(o, d, s) : TweenShakeScale(o, d, s);
      shaped = true;
      break;
    }
  }
  // Returning here keeps `relative` and `from` off punches and shakes.
  if (shaped) return m.Find(out);
  if (!r) return nullptr;
  // Property tweens select by the animated object too (Kill(object), IsTweening(object)); their
  // accessor reaches the component through its own Ref.
  if (!r->object) r->life = o->Life();
  r->relative = relative;
  r->from = from;
  return r;
}

namespace {
template <class F>
int EachById(GameObject* root, std::u16string_view id, F act) {
  // An empty id matches nothing; otherwise it would act on every tween that was given no id.
  if (!root || id.empty()) return 0;
  int n = 0;
  for (TweenAnimation* a : root->GetComponentsInChildren<TweenAnimation>(true))
    if (a->id == id) {
      act(*a);
      // Counts matches, including a component with a bad field, on which the action had no effect.
      ++n;
    }
  return n;
}
}  // namespace

int TweenAnimation::PlayById(GameObject* root, std::u16string_view id) {
  return EachById(root, id, [](TweenAnimation& a) { a.Play(); });
}
int TweenAnimation::PauseById(GameObject* root, std::u16string_view id) {
  return EachById(root, id, [](TweenAnimation& a) { a.Pause(); });
}
int TweenAnimation::RestartById(GameObject* root, std::u16string_view id) {
  return EachById(root, id, [](TweenAnimation& a) { a.Restart(); });
}
int TweenAnimation::RewindById(GameObject* root, std::u16string_view id) {
  return EachById(root, id, [](TweenAnimation& a) { a.Rewind(); });
}
int TweenAnimation::KillById(GameObject* root, std::u16string_view id) {
  return EachById(root, id, [](TweenAnimation& a) { a.Kill(); });
}

// ---- TweenPathAnimation ----

bool TweenPathAnimation::Fields() const {
  return !pathType.bad;
}

// The start without the shift, since Place adds shift_ again: an object at x 5 with a shift of 2
// has its base at 3 and is placed at 3 + 2 = 5.
Vec3 TweenPathAnimation::Base() const {
  GameObject* g = gameObject();
  return (isLocal ? g->LocalPosition() : g->Position()) - shift_;
}

void TweenPathAnimation::BeforeMake() {
  // A path made again (after a kill) runs the same way as the first time.
  if (!points_.empty()) return;
  Vec3 start = Base();
  points_.push_back(start);
  for (Vec3 p : wayPoints) points_.push_back(relative ? start + p : p);
  // The size test keeps a closed path without way points at one point. With the start added twice
  // it would pass the two-point check in MakeTween and have no length.
  if (closed && points_.size() > 1) points_.push_back(start);
  // Place uses points_ and lengths_ together, so they must be rebuilt together.
  lengths_ = PathLengths(points_);
}

TweenRecord* TweenPathAnimation::MakeTween(TweenManager& m, Tween& out) {
  if (points_.size() < 2) {
    Log::Warning("[TweenPathAnimation] " + NameOfObject(gameObject()) +
                 ": a path needs at least one way point");
    // Without this, the lone start point would make BeforeMake return early next time, and way
    // points added since would be ignored.
    points_.clear();
    return nullptr;
  }
  // The accessor reads progress_ as the current value; left at 1 from an earlier run, the new
  // tween would go from 1 to 1.
  progress_ = 0;
  const float end[4] = {1, 0, 0, 0};
  TweenRecord& r = Accessed(m, out, this, &TweenPathAnimation::Progress,
                            &TweenPathAnimation::SetProgress, end, 1, std::max(0.f, duration));
  r.life = gameObject()->Life();
  return &r;
}

void TweenPathAnimation::SetProgress(float progress) {
  progress_ = progress;
  Place();
}

// Before the path exists only the difference is applied: going from a shift of 2 to 5 moves the
// object by 3, and Base() stays the same. Afterwards the place is worked out anew from progress_.
void TweenPathAnimation::SetShift(Vec3 shift) {
  Vec3 delta = shift - shift_;
  shift_ = shift;
  if (points_.size() < 2) {
    GameObject* g = gameObject();
    if (isLocal)
      g->SetLocalPosition(g->LocalPosition() + delta);
    else
      g->SetPosition(g->Position() + delta);
    return;
  }
  Place();
}

void TweenPathAnimation::Place() {
  if (points_.size() < 2) return;
  GameObject* g = gameObject();
  const bool smooth = pathType.value == PathMode::Smooth;
  // Incremental loops carry on from the end of the last lap.
  float lap = progress_ > 0 ? std::floor(progress_) : 0;
  // Progress 2.25 is lap 2 with t 0.25. Below zero the lap stays 0 and t is negative.
  float t = progress_ - lap;
  // A whole number counts as the end of the lap before: progress 1 becomes lap 0 with t 1. This
  // way orientToPath takes its direction from the path's end and not from its start.
  if (lap > 0 && t == 0) lap -= 1, t = 1;
  // Each finished lap adds the step from first to last point. On a straight path from x 0 to x 4,
  // progress 1.5 gives 2 + 4 = 6. On a closed path that step is zero.
  Vec3 at =
      PathAt(points_, lengths_, t, smooth) + (points_.back() - points_.front()) * lap + shift_;
  if (isLocal)
    g->SetLocalPosition(at);
  else
    g->SetPosition(at);
  if (orientToPath) {
    constexpr float kStep = 0.01f;
    // The direction comes from two samples around t, cut off at the ends; at t 0 they are 0 and
    // 0.01, so there is still a difference to measure.
    Vec3 ahead = PathAt(points_, lengths_, std::min(1.f, t + kStep), smooth) -
                 PathAt(points_, lengths_, std::max(0.f, t - kStep), smooth);
    // Samples that coincide in x and y have no direction; atan2 would return 0 and snap the object
    // round, so it keeps its angle.
    if (ahead.x * ahead.x + ahead.y * ahead.y > 1e-12f) {
      // The object's x axis is turned along the path: a direction of (0, 1) gives 90 degrees.
      float angle = std::atan2(ahead.y, ahead.x) * kRad2Deg;
      if (isLocal) {
        Vec3 e = g->LocalEulerAngles();
        g->SetLocalEulerAngles({e.x, e.y, angle});
      } else {
        g->SetRotationZ(angle);
      }
    }
  }
}

}  // namespace engine
