/*
 * Builds tweens over values reached through callbacks. The typed functions for floats, vectors and
 * colours differ only in end value, component mask and label; they pass through one template that
 * wraps the getter and setter in an accessor and hands it to the common maker. Text and counter
 * tweens skip the accessor and store their callbacks in the record's cold part. Both routes finish
 * by binding the new tween to the running component or noting where it was made.
 */
#include "engine/tween/PropertyTweens.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenMaking.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Gives back two views of one new tween: the handle in `out` for the caller, and the record to
// fill in here.
TweenRecord& Make(Tween& out, TweenShape shape, TweenSink sink, int dims, float duration) {
  return TweenManager::Current().Make(shape, sink, dims, duration, out);
}

// A getter/setter tween made while a component's hook, task or handler runs takes that component
// as its target: its accessors most likely reach into it, so the tween must die with it.
// Made elsewhere, the place is kept: the manager logs it once if the tween starts unbound.
void BindToRunningComponent(Tween& t, const Where& where) {
  if (Engine::HasCurrent())
    if (Component* running = Engine::Current().World().RunningComponent()) {
      t.SetTarget(running);
      return;
    }
  // Reached only when no component is running. The place goes into the cold part, and nothing is
  // noted if the handle finds no record.
  if (TweenRecord* r = TweenManager::Current().Find(t)) {
    r->Cold().madeFile = where.file_name();
    r->Cold().madeLine = static_cast<int>(where.line());
  }
}

// It only warns: the tween is still made and returned, so callers can chain on it and its duration
// still counts.
void WarnWithoutSetter(bool missing, const char* what) {
  if (missing)
    Log::Warning(std::string("[PropertyTweens] ") + what + " without a setter does nothing");
}

// The mask has one bit per component, the lowest for the first: 1 is x, 2 is y, 3 both, 7 a Vec3,
// 15 a whole colour and 8 alpha alone.
template <class V>
Tween Functions(std::function<V()> get, std::function<void(V)> set, V to, uint8_t mask,
                float duration, const char* what, const Where& where) {
  // Test the setter before the moves below, as a moved-from std::function is in an unspecified
  // state.
  WarnWithoutSetter(!set, what);
  // Four floats hold the widest value, a Color; narrower types leave the rest at 0.
  float end[4] = {0, 0, 0, 0};
  ToFloats<V>(to, end);
  Tween t = TweenAccessed(std::make_unique<FunctionAccessor<V>>(std::move(get), std::move(set)),
                          kTweenDims<V>, end, mask, duration);
  BindToRunningComponent(t, where);
  return t;
}

}  // namespace

TweenRecord& MakeAccessed(TweenManager& m, Tween& out, std::unique_ptr<TweenAccessor> accessor,
                          int dims, const float* to, uint8_t mask, float duration) {
  TweenRecord& r = m.Make(TweenShape::Lerp, TweenSink::Accessor, dims, duration, out);
  // The count comes from the record, so `to` must point to at least r.dims floats. They are
  // copied, so the caller's array may be a local.
  for (int i = 0; i < r.dims; ++i) r.end[i] = to[i];
  r.mask = mask;
  // From here the record owns the accessor, and with it the callbacks and whatever they captured.
  r.accessor = std::move(accessor);
  return r;
}

Tween TweenAccessed(std::unique_ptr<TweenAccessor> accessor, int dims, const float* to,
                    uint8_t mask, float duration) {
  Tween t;
  MakeAccessed(TweenManager::Current(), t, std::move(accessor), dims, to, mask, duration);
  return t;
}

Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration, Where where) {
  return Functions<float>(std::move(get), std::move(set), to, 1, duration, "a float tween", where);
}

Tween TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
                Where where) {
  return Functions<Vec2>(std::move(get), std::move(set), to, 3, duration, "a Vec2 tween", where);
}

Tween TweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
                Where where) {
  return Functions<Vec3>(std::move(get), std::move(set), to, 7, duration, "a Vec3 tween", where);
}

Tween TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration, Where where) {
  return Functions<Color>(std::move(get), std::move(set), to, 15, duration,
                          "a colour tween", where);
}

Tween TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration, Where where) {
  // The black is only filler: mask 8 selects the fourth component, so the three zeros are never
  // targets.
  return Functions<Color>(std::move(get), std::move(set), Color(0, 0, 0, alpha), 8, duration,
                          "a fade", where);
}

Tween TweenFade(std::function<float()> get, std::function<void(float)> set, float to,
                float duration, Where where) {
  return Functions<float>(std::move(get), std::move(set), to, 1, duration, "a fade", where);
}

// A text does not fit the record's float slots, so the callbacks and the final text go to the cold
// part. Only a missing setter is warned about, since an empty getter is allowed.
Tween TweenText(std::function<std::u16string()> get, std::function<void(const std::u16string&)> set,
                std::u16string to, float duration, RichText richText, Where where) {
  WarnWithoutSetter(!set, "a text tween");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Typing, TweenSink::Text, 1, duration);
  TweenCold& c = r.Cold();
  c.getText = std::move(get);
  c.setText = std::move(set);
  c.textTo = std::move(to);
  c.richText = richText == RichText::On;
  BindToRunningComponent(t, where);
  return t;
}

Tween TweenCounter(float from, float to, float duration,
                   std::function<void(const std::u16string&)> set, int decimals, Where where) {
  WarnWithoutSetter(!set, "a counter");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Counter, TweenSink::Text, 1, duration);
  // A counter has no getter to supply a starting value, so `from` is stored right away.
  r.start[0] = from;
  r.end[0] = to;
  TweenCold& c = r.Cold();
  c.setText = std::move(set);
  c.decimals = decimals;
  BindToRunningComponent(t, where);
  return t;
}

Tween TweenAnchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration, Where where) {
  return Functions<Vec2>(std::move(get), std::move(set), to, 3, duration,
                          "an anchored move", where);
}

Tween TweenAnchorPosX(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration, Where where) {
  // The 0 for y is a placeholder. Moving to x = 40 stores {40, 0} with mask 1, so y is not driven
  // towards 0, and a separate tween can move y at the same time.
  return Functions<Vec2>(std::move(get), std::move(set), {to, 0}, 1, duration,
                          "an anchored move", where);
}

Tween TweenAnchorPosY(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration, Where where) {
  // Mask 2 selects y, so here the x of 0 is the placeholder.
  return Functions<Vec2>(std::move(get), std::move(set), {0, to}, 2, duration,
                          "an anchored move", where);
}

Tween TweenSizeDelta(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration, Where where) {
  return Functions<Vec2>(std::move(get), std::move(set), to, 3, duration, "a size tween", where);
}

}  // namespace engine
