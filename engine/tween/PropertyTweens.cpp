#include "engine/tween/PropertyTweens.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

TweenRecord& Make(Tween& out, TweenShape shape, TweenSink sink, int dims, float duration) {
  TweenManager& m = TweenManager::Current();
  out = m.Make(shape, sink, dims, duration);
  return *m.Find(out);
}

// A getter/setter tween made while a component's hook, task or handler runs takes that component
// as its target: its accessors most likely reach into it, so the tween must die with it.
void BindToRunningComponent(Tween& t) {
  if (!Engine::HasCurrent()) return;
  if (Component* running = Engine::Current().World().RunningComponent()) t.SetTarget(running);
}

void WarnWithoutSetter(bool missing, const char* what) {
  if (missing)
    Log::Warning(std::string("[PropertyTweens] ") + what + " without a setter does nothing");
}

template <class V>
Tween Functions(std::function<V()> get, std::function<void(V)> set, V to, uint8_t mask,
                float duration, const char* what) {
  WarnWithoutSetter(!set, what);
  float end[4] = {0, 0, 0, 0};
  ToFloats<V>(to, end);
  Tween t = TweenAccessed(std::make_unique<FunctionAccessor<V>>(std::move(get), std::move(set)),
                          kTweenDims<V>, end, mask, duration);
  BindToRunningComponent(t);
  return t;
}

}  // namespace

Tween TweenAccessed(std::unique_ptr<TweenAccessor> accessor, int dims, const float* to,
                    uint8_t mask, float duration) {
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Lerp, TweenSink::Accessor, dims, duration);
  for (int i = 0; i < dims; ++i) r.end[i] = to[i];
  r.mask = mask;
  r.accessor = std::move(accessor);
  return t;
}

Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
  return Functions<float>(std::move(get), std::move(set), to, 1, duration, "a float tween");
}

Tween TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  return Functions<Vec2>(std::move(get), std::move(set), to, 3, duration, "a Vec2 tween");
}

Tween TweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  return Functions<Vec3>(std::move(get), std::move(set), to, 7, duration, "a Vec3 tween");
}

Tween TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration) {
  return Functions<Color>(std::move(get), std::move(set), to, 15, duration, "a colour tween");
}

Tween TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration) {
  return Functions<Color>(std::move(get), std::move(set), Color(0, 0, 0, alpha), 8, duration,
                          "a fade");
}

Tween TweenFade(std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
  return Functions<float>(std::move(get), std::move(set), to, 1, duration, "a fade");
}

Tween TweenText(std::function<std::u16string()> get, std::function<void(const std::u16string&)> set,
                std::u16string to, float duration, RichText richText) {
  WarnWithoutSetter(!set, "a text tween");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Typing, TweenSink::Text, 1, duration);
  TweenCold& c = r.Cold();
  c.getText = std::move(get);
  c.setText = std::move(set);
  c.textTo = std::move(to);
  c.richText = richText == RichText::On;
  BindToRunningComponent(t);
  return t;
}

Tween TweenCounter(float from, float to, float duration,
                   std::function<void(const std::u16string&)> set, int decimals) {
  WarnWithoutSetter(!set, "a counter");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Counter, TweenSink::Text, 1, duration);
  r.start[0] = from;
  r.end[0] = to;
  TweenCold& c = r.Cold();
  c.setText = std::move(set);
  c.decimals = decimals;
  BindToRunningComponent(t);
  return t;
}

Tween TweenAnchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration) {
  return Functions<Vec2>(std::move(get), std::move(set), to, 3, duration, "an anchored move");
}

Tween TweenAnchorPosX(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration) {
  return Functions<Vec2>(std::move(get), std::move(set), {to, 0}, 1, duration, "an anchored move");
}

Tween TweenAnchorPosY(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration) {
  return Functions<Vec2>(std::move(get), std::move(set), {0, to}, 2, duration, "an anchored move");
}

Tween TweenSizeDelta(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration) {
  return Functions<Vec2>(std::move(get), std::move(set), to, 3, duration, "a size tween");
}

}  // namespace engine
