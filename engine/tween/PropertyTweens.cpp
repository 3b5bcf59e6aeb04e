#include "engine/tween/PropertyTweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

TweenRecord& Make(Tween& out, TweenShape shape, TweenSink sink, int dims, float duration) {
  TweenManager& m = TweenManager::Current();
  out = m.Make(shape, sink, dims, duration);
  return *m.Find(out);
}

void Target(TweenRecord& r, const float* to, int dims, uint8_t mask) {
  for (int i = 0; i < dims; ++i) r.end[i] = to[i];
  r.mask = mask;
}

void WarnWithoutSetter(bool missing, const char* what) {
  if (missing)
    Log::Warning(std::string("[PropertyTweens] ") + what + " without a setter does nothing");
}

Tween Vec2Tween(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, uint8_t mask,
                float duration) {
  WarnWithoutSetter(!set, "a Vec2 tween");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Lerp, TweenSink::Vec2, 2, duration);
  const float v[2] = {to.x, to.y};
  Target(r, v, 2, mask);
  r.Cold().getVec2 = std::move(get);
  r.cold->setVec2 = std::move(set);
  return t;
}

}  // namespace

Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
  WarnWithoutSetter(!set, "a float tween");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Lerp, TweenSink::Float, 1, duration);
  Target(r, &to, 1, 1);
  r.Cold().getFloat = std::move(get);
  r.cold->setFloat = std::move(set);
  return t;
}

Tween TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  return Vec2Tween(std::move(get), std::move(set), to, 3, duration);
}

Tween TweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  WarnWithoutSetter(!set, "a Vec3 tween");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Lerp, TweenSink::Vec3, 3, duration);
  const float v[3] = {to.x, to.y, to.z};
  Target(r, v, 3, 7);
  r.Cold().getVec3 = std::move(get);
  r.cold->setVec3 = std::move(set);
  return t;
}

Tween TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration) {
  WarnWithoutSetter(!set, "a colour tween");
  Tween t;
  TweenRecord& r = Make(t, TweenShape::Lerp, TweenSink::Color, 4, duration);
  const float v[4] = {to.r, to.g, to.b, to.a};
  Target(r, v, 4, 15);
  r.Cold().getColor = std::move(get);
  r.cold->setColor = std::move(set);
  return t;
}

Tween TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration) {
  Tween t = TweenColor(std::move(get), std::move(set), Color(0, 0, 0, alpha), duration);
  if (TweenRecord* r = TweenManager::Current().Find(t)) r->mask = 8;
  return t;
}

Tween TweenFade(std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
  return TweenFloat(std::move(get), std::move(set), to, duration);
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
  return t;
}

Tween TweenAnchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration) {
  return Vec2Tween(std::move(get), std::move(set), to, 3, duration);
}

Tween TweenAnchorPosX(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration) {
  return Vec2Tween(std::move(get), std::move(set), {to, 0}, 1, duration);
}

Tween TweenAnchorPosY(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration) {
  return Vec2Tween(std::move(get), std::move(set), {0, to}, 2, duration);
}

Tween TweenSizeDelta(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration) {
  return Vec2Tween(std::move(get), std::move(set), to, 3, duration);
}

}  // namespace engine
