#pragma once
// Tweens set up in content files rather than in code. A TweenAnimation animates one property of
// its object (or of the object its "target" names); a TweenPathAnimation walks its object through
// way points. Both make their tween when first played (on enable with autoPlay, or on Play), again
// after a kill (Restart, Play), pause while disabled, restart on re-enable with autoPlay, and kill
// it when they go. The tween is bound to the animated object and to the component, so either one
// going ends it without a touch. A bad field (an unknown kind, ease or loop type, a target naming
// nothing) is logged by the loader and leaves the component inert.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenRecord;
class TweenManager;

enum class TweenKind : uint8_t {
  Move,
  LocalMove,
  MoveX,
  MoveY,
  Scale,
  Rotate,
  LocalRotate,
  Fade,
  Color,
  FillAmount,
  AnchorPos,
  Size,
  PunchPosition,
  PunchScale,
  PunchRotation,
  ShakePosition,
  ShakeScale,
};

// A field read by name ("moveX", "InOutQuad", "yoyo"); a name it does not know marks it bad.
template <class E>
struct NamedField {
  E value{};
  bool bad = false;
};

bool ParseName(std::string_view name, TweenKind& out);
bool ParseName(std::string_view name, Ease& out);
bool ParseName(std::string_view name, LoopType& out);
const char* NameOf(TweenKind kind);
const char* NameOf(Ease ease);
const char* NameOf(LoopType type);

template <class E>
struct FieldTraits<NamedField<E>> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, NamedField<E>& out, RefContext&) {
    out.bad = !j.is_string() || !ParseName(j.get_ref<const std::string&>(), out.value);
    return !out.bad;
  }
  static nlohmann::json Write(const NamedField<E>& v) { return NameOf(v.value); }
  static void Remap(NamedField<E>&, RefContext&) {}
};

// An optional object reference: unset means "this object"; set but naming nothing is a fault.
struct TweenTargetField {
  Ref<GameObject> object;
  bool named = false;
};

template <>
struct FieldTraits<TweenTargetField> {
  using Inner = FieldTraits<Ref<GameObject>>;
  static bool Read(const nlohmann::json& j, TweenTargetField& out, RefContext& ctx) {
    out.named = !j.is_null();
    if (!Inner::Read(j, out.object, ctx)) return false;
    if (out.named) {
      TweenTargetField* field = &out;
      ctx.pending.push_back([field, &ctx] {
        if (!field->object.Get())
          ctx.errors.push_back("field 'target' of a tween names no object of this file");
      });
    }
    return true;
  }
  static nlohmann::json Write(const TweenTargetField& v) { return Inner::Write(v.object); }
  static void Remap(TweenTargetField& v, RefContext& ctx) { Inner::Remap(v.object, ctx); }
  static void CopyRemapped(TweenTargetField& dst, const TweenTargetField& src) {
    dst.named = src.named;
    Inner::CopyRemapped(dst.object, src.object);
  }
};

// What both components share: timing, looping, the tween handle and the controls.
class AuthoredTween : public Component {
 public:
  float duration = 1;
  float delay = 0;
  NamedField<Ease> ease{Ease::OutQuad};
  int loops = 1;  // -1: for ever
  NamedField<LoopType> loopType{LoopType::Restart};
  bool autoPlay = true;
  bool autoKill = true;
  std::u16string id;  // tweens played together share it
  bool ignoreTimeScale = false;
  // Runs when the tween completes (after its last loop); may destroy this component.
  void OnComplete(std::function<void()> callback);

  // Makes the tween if there is none (or it was killed) and plays it forwards.
  void Play();
  void PlayForward();
  // Plays from where it is back to the start, then stays paused there.
  void PlayBackwards();
  void Pause();
  void TogglePause();
  // From the start again (with its delay); made anew after a kill.
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  // Jumps to the end (runs onComplete).
  void Complete();
  void Kill();
  bool IsPlaying() const;
  // The current tween (empty before the first play and after a kill).
  const Tween& Handle() const { return tween_; }
  // False after a bad field: the component then does nothing.
  bool IsValid() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual bool Fields() const { return true; }
  // The tween itself, made in `m` into `out`; null when there is nothing to animate (logged).
  virtual TweenRecord* MakeTween(TweenManager& m, Tween& out) = 0;
  // Called before a fresh tween is made (a path restarts from where it stands).
  virtual void BeforeMake() {}

  template <class T>
  static void DescribeCommon(FieldList<T>& f) {
    f.Field("duration", static_cast<float T::*>(&T::duration));
    f.Field("delay", static_cast<float T::*>(&T::delay));
    f.Field("ease", static_cast<NamedField<Ease> T::*>(&T::ease));
    f.Field("loops", static_cast<int T::*>(&T::loops));
    f.Field("loopType", static_cast<NamedField<LoopType> T::*>(&T::loopType));
    f.Field("autoPlay", static_cast<bool T::*>(&T::autoPlay));
    f.Field("autoKill", static_cast<bool T::*>(&T::autoKill));
    f.Field("id", static_cast<std::u16string T::*>(&T::id));
    f.Field("ignoreTimeScale", static_cast<bool T::*>(&T::ignoreTimeScale));
  }

 private:
  // A fresh tween in place of a killed one (or none); it plays from the next tween step.
  bool Make();
  void Settle(TweenRecord& r, Tween& t);
  float BackPosition() const { return backPosition_; }
  void SetBackPosition(float seconds);

  void HookComplete(Tween& t);

  std::function<void()> onComplete_;
  Tween tween_;
  Tween back_;  // drives tween_ back to its start (PlayBackwards)
  float backPosition_ = 0;
};

class TweenAnimation : public AuthoredTween {
 public:
  static void Describe(FieldList<TweenAnimation>& f);
  static void Register();

  NamedField<TweenKind> animationType{TweenKind::Move};
  TweenTargetField target;
  float endValueFloat = 0;
  Vec2 endValueV2{0, 0};
  Vec3 endValueV3{0, 0, 0};
  engine::Color endValueColor = engine::Color::White();
  bool relative = false;
  bool from = false;  // starts at the end value and goes to the current one
  // Punch and shake.
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 90;

  // The object animated: the target, or this one.
  GameObject* TargetObject() const;

  // Every TweenAnimation below `root` (inactive included) whose id is `id`; each returns how
  // many it acted on.
  static int PlayById(GameObject* root, std::u16string_view id);
  static int PauseById(GameObject* root, std::u16string_view id);
  static int RestartById(GameObject* root, std::u16string_view id);
  static int RewindById(GameObject* root, std::u16string_view id);
  static int KillById(GameObject* root, std::u16string_view id);

 protected:
  bool Fields() const override;
  TweenRecord* MakeTween(TweenManager& m, Tween& out) override;
};

enum class PathMode : uint8_t {
  Linear,  // straight between the points
  Smooth,  // a curve through every point
};

class TweenPathAnimation : public AuthoredTween {
 public:
  static void Describe(FieldList<TweenPathAnimation>& f);

  // The path runs from where the object stands through these points.
  std::vector<Vec3> wayPoints;
  bool isLocal = true;  // points in the parent's space; false: world points
  NamedField<PathMode> pathType{PathMode::Linear};
  bool closed = false;        // back to the start at the end
  bool orientToPath = false;  // turns (about z) to face the way it goes
  bool relative = false;      // points are offsets from the start

  // An offset added to the whole path: moving it moves the object however far along it is.
  Vec3 Shift() const { return shift_; }
  void SetShift(Vec3 shift);
  // 0..1 along the path (beyond 1 after incremental loops).
  float Progress() const { return progress_; }
  void SetProgress(float progress);

 protected:
  bool Fields() const override;
  TweenRecord* MakeTween(TweenManager& m, Tween& out) override;
  void BeforeMake() override;

 private:
  void Place();
  Vec3 Base() const;

  std::vector<Vec3> points_;  // the start, then the way points (and the start when closed)
  std::vector<float> lengths_;
  float progress_ = 0;
  Vec3 shift_{0, 0, 0};
  bool placed_ = false;  // points_ hold the path of the current tween
};

bool ParseName(std::string_view name, PathMode& out);
const char* NameOf(PathMode mode);

}  // namespace engine
