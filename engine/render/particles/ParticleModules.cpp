/*
 * Evaluates the random ranges and life curves of particle settings, and converts the setting
 * modules to and from JSON. Each module's Read makes a ModuleReader on the stack, asks it for
 * every setting by key, and lets its destructor report the keys nobody asked for. Bad settings add
 * a line to the context's errors and don't stop the reading, so a module's Read fails only when
 * its JSON is not an object. Write produces the same keys, with enum names taken from tables that
 * both directions share. A new setting therefore needs a line in both Read and Write.
 */
#include "engine/render/particles/ParticleModules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace engine {

float MinMaxFloat::Draw() const {
  if (IsConstant()) return min;
  // Between keeps its arguments in the order given, so the ends are sorted here: a range of 3 to 1
  // is drawn as 1 to 3.
  return Random::Range(std::min(min, max), std::max(min, max));
}

Color MinMaxColor::Draw() const {
  if (IsConstant()) return min;
  // One random number serves the whole colour; a separate one per channel would give mixtures that
  // are not between the two. The ends need no sorting, as Lerp works in either direction.
  return Color::Lerp(min, max, Random::Range(0.f, 1.f));
}

// Needs keys sorted by life, which ReadKeys ensures for JSON; code that edits the keys directly
// must keep them so. Before the first key and after the last the value is held, not extended.
float ParticleCurve::Evaluate(float t) const {
  // With no keys the result is 1, which leaves the start size it multiplies unchanged.
  if (keys.empty()) return 1;
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  // Finds the first key later than t. The two returns above leave only t strictly between the
  // first and last keys, so this key exists and has one before it.
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float v, const auto& k) { return v < k.first; });
  const auto& [t1, v1] = *it;
  const auto& [t0, v0] = *(it - 1);
  // With keys (0, 1) and (0.5, 3), t = 0.25 gives 1 + 2 * 0.25 / 0.5 = 2. Where two inner keys
  // share a life, the curve jumps there, and at that exact life the later key's value counts.
  return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
}

// Works as ParticleCurve::Evaluate does, with the same need for sorted keys; white is the neutral
// factor when there are none.
Color ParticleGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float v, const auto& k) { return v < k.first; });
  const auto& [t1, c1] = *it;
  const auto& [t0, c0] = *(it - 1);
  return t1 > t0 ? Color::Lerp(c0, c1, (t - t0) / (t1 - t0)) : c1;
}

namespace {

// Reads the keys of one module object, noting bad values and keys it does not know.
class ModuleReader {
 public:
  // The JSON must be an object, since the destructor calls key() on its iterators and that throws
  // for other kinds. The reader keeps references, so the JSON and the context must outlive it.
  ModuleReader(const nlohmann::json& j, RefContext& ctx, const char* module)
      : j_(j), ctx_(ctx), module_(module) {}
  // Runs when the calling Read returns, after all settings have been asked for. A setting that
  // Read forgets to ask for is thus reported as unknown.
  ~ModuleReader() {
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!known_.count(it.key())) Bad(it.key(), "is not a setting of this module");
  }

  // Calls read only if the key is present, so an absent key leaves its setting alone. The callback
  // returns false for a value it refuses, and must then leave its target as it was, because the
  // message says the value was skipped.
  template <class F>
  void Key(const char* key, F&& read) {
    // Noted before the lookup, so that a key with a bad value is reported once and not again as
    // unknown.
    known_.insert(key);
    auto it = j_.find(key);
    if (it != j_.end() && !read(*it)) Bad(key, "has a bad value " + it->dump());
  }
  void Float(const char* key, float& out) {
    Key(key, [&](const nlohmann::json& v) {
      // Tested after narrowing to float, so a number that becomes infinite there is refused as
      // well.
      if (!v.is_number() || !std::isfinite(v.get<float>())) return false;
      out = v.get<float>();
      return true;
    });
  }
  void Int(const char* key, int& out) {
    Key(key, [&](const nlohmann::json& v) {
      // The JSON type decides: 3 is accepted, while 3.0 is a floating-point number and is refused.
      if (!v.is_number_integer()) return false;
      out = v.get<int>();
      return true;
    });
  }
  void Bool(const char* key, bool& out) {
    Key(key, [&](const nlohmann::json& v) {
      if (!v.is_boolean()) return false;
      out = v.get<bool>();
      return true;
    });
  }
  template <class T>
  void Value(const char* key, T& out) {
    Key(key, [&](const nlohmann::json& v) { return FieldTraits<T>::Read(v, out, ctx_); });
  }
  // Names must match exactly, including case; an unknown name or a value that isn't a string
  // leaves out unchanged.
  template <class E>
  void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    Key(key, [&](const nlohmann::json& v) {
      if (!v.is_string()) return false;
      for (auto& [name, value] : names)
        if (v.get<std::string>() == name) {
          out = value;
          return true;
        }
      return false;
    });
  }

 private:
  // Gives, for example: particle module "main": "loop" has a bad value 3; skipped.
  void Bad(const std::string& key, const std::string& why) {
    ctx_.errors.push_back(std::string("particle module \"") + module_ + "\": \"" + key + "\" " +
                          why + "; skipped");
  }
  const nlohmann::json& j_;
  RefContext& ctx_;
  const char* module_;
  // Every key asked for, whether the JSON had it or not.
  std::set<std::string> known_;
};

// The reverse of ModuleReader::Enum, using the same tables. A value with no entry gives an empty
// string, so a new enumerator needs its entry.
template <class E>
std::string NameOf(E value, std::initializer_list<std::pair<const char*, E>> names) {
  for (auto& [name, v] : names)
    if (v == value) return name;
  return {};
}

const std::initializer_list<std::pair<const char*, SimulationSpace>> kSpaces = {
    {"local", SimulationSpace::Local}, {"world", SimulationSpace::World}};
const std::initializer_list<std::pair<const char*, ShapeType>> kShapes = {
    {"circle", ShapeType::Circle},
    {"cone", ShapeType::Cone},
    {"box", ShapeType::Box},
    {"edge", ShapeType::Edge}};
const std::initializer_list<std::pair<const char*, ParticleSortMode>> kSortModes = {
    {"youngestInFront", ParticleSortMode::YoungestInFront},
    {"oldestInFront", ParticleSortMode::OldestInFront}};

// [[life, value], ...] with life in 0..1; sorted on reading.
template <class V, class ReadValue>
bool ReadKeys(const nlohmann::json& j, std::vector<std::pair<float, V>>& out, ReadValue read) {
  // An empty list counts as a bad value, so the keys already set stay in place.
  if (!j.is_array() || j.empty()) return false;
  // Collected apart from out: one bad entry refuses the whole list and leaves the old keys
  // untouched.
  std::vector<std::pair<float, V>> keys;
  for (const auto& k : j) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return false;
    float t = k[0].get<float>();
    V v{};
    if (!std::isfinite(t) || t < 0 || t > 1 || !read(k[1], v)) return false;
    keys.emplace_back(t, v);
  }
  // A stable sort keeps keys with equal lives in file order, which decides the two sides of a
  // jump.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  out = std::move(keys);
  return true;
}

nlohmann::json Obj() {
  return nlohmann::json::object();
}

}  // namespace

// ---- MinMaxFloat: a number, [min, max] or {"min": a, "max": b} ----

bool FieldTraits<MinMaxFloat>::Read(const nlohmann::json& j, MinMaxFloat& out, RefContext&) {
  // Sets f only on success. The results go to a and b first, so out changes only once a whole form
  // has been accepted.
  auto num = [](const nlohmann::json& v, float& f) {
    if (!v.is_number() || !std::isfinite(v.get<float>())) return false;
    f = v.get<float>();
    return true;
  };
  float a = 0, b = 0;
  if (num(j, a)) {
    out = MinMaxFloat::Constant(a);
    return true;
  }
  if (j.is_array() && j.size() == 2 && num(j[0], a) && num(j[1], b)) {
    out = MinMaxFloat::Between(a, b);
    return true;
  }
  // The contains checks must come first, because [] on a const JSON object requires the key to
  // exist.
  if (j.is_object() && j.contains("min") && j.contains("max") && num(j["min"], a) &&
      num(j["max"], b)) {
    out = MinMaxFloat::Between(a, b);
    return true;
  }
  return false;
}

// Uses the shortest form: 2 to 2 is written as 2, and 1 to 3 as [1, 3], even if it was read from
// an object.
nlohmann::json FieldTraits<MinMaxFloat>::Write(const MinMaxFloat& v) {
  if (v.IsConstant()) return v.min;
  return nlohmann::json::array({v.min, v.max});
}

// ---- MinMaxColor: a colour or {"min": colour, "max": colour} ----

bool FieldTraits<MinMaxColor>::Read(const nlohmann::json& j, MinMaxColor& out, RefContext& ctx) {
  Color a, b;
  // An object is always taken as a min and max pair; anything else goes to the reader of a single
  // colour.
  if (j.is_object()) {
    if (!j.contains("min") || !j.contains("max") || !FieldTraits<Color>::Read(j["min"], a, ctx) ||
        !FieldTraits<Color>::Read(j["max"], b, ctx))
      return false;
    out = MinMaxColor::Between(a, b);
    return true;
  }
  if (!FieldTraits<Color>::Read(j, a, ctx)) return false;
  out = MinMaxColor::Constant(a);
  return true;
}

nlohmann::json FieldTraits<MinMaxColor>::Write(const MinMaxColor& v) {
  if (v.IsConstant()) return FieldTraits<Color>::Write(v.min);
  // nlohmann::json turns a braced list into an object when each element is a pair that starts with
  // a string, as here and in the shorter Write methods below.
  return {{"min", FieldTraits<Color>::Write(v.min)}, {"max", FieldTraits<Color>::Write(v.max)}};
}

// ---- modules ----

bool FieldTraits<MainModule>::Read(const nlohmann::json& j, MainModule& m, RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "main");
  r.Float("duration", m.duration);
  r.Bool("loop", m.loop);
  r.Bool("playOnAwake", m.playOnAwake);
  r.Value("startLifetime", m.startLifetime);
  r.Value("startSpeed", m.startSpeed);
  r.Value("startSize", m.startSize);
  r.Value("startRotation", m.startRotation);
  r.Value("startColor", m.startColor);
  r.Float("gravityModifier", m.gravityModifier);
  r.Float("simulationSpeed", m.simulationSpeed);
  r.Int("maxParticles", m.maxParticles);
  r.Enum("simulationSpace", m.simulationSpace, kSpaces);
  r.Bool("useUnscaledTime", m.useUnscaledTime);
  return true;
}

nlohmann::json FieldTraits<MainModule>::Write(const MainModule& m) {
  nlohmann::json j = Obj();
  j["duration"] = m.duration;
  j["loop"] = m.loop;
  j["playOnAwake"] = m.playOnAwake;
  j["startLifetime"] = FieldTraits<MinMaxFloat>::Write(m.startLifetime);
  j["startSpeed"] = FieldTraits<MinMaxFloat>::Write(m.startSpeed);
  j["startSize"] = FieldTraits<MinMaxFloat>::Write(m.startSize);
  j["startRotation"] = FieldTraits<MinMaxFloat>::Write(m.startRotation);
  j["startColor"] = FieldTraits<MinMaxColor>::Write(m.startColor);
  j["gravityModifier"] = m.gravityModifier;
  j["simulationSpeed"] = m.simulationSpeed;
  j["maxParticles"] = m.maxParticles;
  j["simulationSpace"] = NameOf(m.simulationSpace, kSpaces);
  j["useUnscaledTime"] = m.useUnscaledTime;
  return j;
}

bool FieldTraits<EmissionModule>::Read(const nlohmann::json& j, EmissionModule& m,
                                       RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "emission");
  r.Bool("enabled", m.enabled);
  r.Float("rateOverTime", m.rateOverTime);
  // The list replaces the old bursts as a whole, and an empty array clears them. One entry that
  // isn't an object refuses the list, while a bad setting inside an entry is only reported.
  r.Key("bursts", [&](const nlohmann::json& v) {
    if (!v.is_array()) return false;
    std::vector<ParticleBurst> bursts;
    for (const auto& bj : v) {
      if (!bj.is_object()) return false;
      // Starts from the defaults, so {"time": 1, "cycles": 3} gives a burst with a count of 30 and
      // an interval of 0.01.
      ParticleBurst b;
      // Made anew for each entry, so its destructor reports that entry's unknown keys at the end
      // of the pass.
      ModuleReader br(bj, ctx, "emission.bursts");
      br.Float("time", b.time);
      br.Value("count", b.count);
      br.Int("cycles", b.cycles);
      br.Float("interval", b.interval);
      bursts.push_back(b);
    }
    m.bursts = std::move(bursts);
    return true;
  });
  return true;
}

nlohmann::json FieldTraits<EmissionModule>::Write(const EmissionModule& m) {
  nlohmann::json j = Obj();
  j["enabled"] = m.enabled;
  j["rateOverTime"] = m.rateOverTime;
  nlohmann::json bursts = nlohmann::json::array();
  for (const auto& b : m.bursts)
    bursts.push_back({{"time", b.time},
                      {"count", FieldTraits<MinMaxFloat>::Write(b.count)},
                      {"cycles", b.cycles},
                      {"interval", b.interval}});
  j["bursts"] = bursts;
  return j;
}

// Reads the settings of every shape whatever shapeType is, and Write stores them all too, so a
// radius isn't lost while the shape is a box.
bool FieldTraits<ShapeModule>::Read(const nlohmann::json& j, ShapeModule& m, RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "shape");
  r.Bool("enabled", m.enabled);
  r.Enum("shapeType", m.shapeType, kShapes);
  r.Float("radius", m.radius);
  r.Float("radiusThickness", m.radiusThickness);
  r.Float("arc", m.arc);
  r.Float("angle", m.angle);
  r.Value("boxSize", m.boxSize);
  r.Value("position", m.position);
  r.Float("rotation", m.rotation);
  r.Bool("randomDirection", m.randomDirection);
  return true;
}

nlohmann::json FieldTraits<ShapeModule>::Write(const ShapeModule& m) {
  nlohmann::json j = Obj();
  j["enabled"] = m.enabled;
  j["shapeType"] = NameOf(m.shapeType, kShapes);
  j["radius"] = m.radius;
  j["radiusThickness"] = m.radiusThickness;
  j["arc"] = m.arc;
  j["angle"] = m.angle;
  j["boxSize"] = FieldTraits<Vec2>::Write(m.boxSize);
  j["position"] = FieldTraits<Vec2>::Write(m.position);
  j["rotation"] = m.rotation;
  j["randomDirection"] = m.randomDirection;
  return j;
}

bool FieldTraits<ColorOverLifetimeModule>::Read(const nlohmann::json& j, ColorOverLifetimeModule& m,
                                                RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "colorOverLifetime");
  r.Bool("enabled", m.enabled);
  r.Key("color", [&](const nlohmann::json& v) {
    // ReadKeys assigns to m.color.keys only on success, so a refused gradient leaves the current
    // one in use.
    return ReadKeys(v, m.color.keys, [&](const nlohmann::json& c, Color& out) {
      return FieldTraits<Color>::Read(c, out, ctx);
    });
  });
  return true;
}

nlohmann::json FieldTraits<ColorOverLifetimeModule>::Write(const ColorOverLifetimeModule& m) {
  nlohmann::json keys = nlohmann::json::array();
  for (const auto& [t, c] : m.color.keys)
    keys.push_back(nlohmann::json::array({t, FieldTraits<Color>::Write(c)}));
  return {{"enabled", m.enabled}, {"color", keys}};
}

bool FieldTraits<SizeOverLifetimeModule>::Read(const nlohmann::json& j, SizeOverLifetimeModule& m,
                                               RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "sizeOverLifetime");
  r.Bool("enabled", m.enabled);
  r.Key("size", [&](const nlohmann::json& v) {
    return ReadKeys(v, m.size.keys, [](const nlohmann::json& s, float& out) {
      // The same test as in ModuleReader::Float, repeated because the value sits inside a key pair
      // and not under a key of its own.
      if (!s.is_number() || !std::isfinite(s.get<float>())) return false;
      out = s.get<float>();
      return true;
    });
  });
  return true;
}

nlohmann::json FieldTraits<SizeOverLifetimeModule>::Write(const SizeOverLifetimeModule& m) {
  nlohmann::json keys = nlohmann::json::array();
  for (const auto& [t, s] : m.size.keys) keys.push_back(nlohmann::json::array({t, s}));
  return {{"enabled", m.enabled}, {"size", keys}};
}

bool FieldTraits<RotationOverLifetimeModule>::Read(const nlohmann::json& j,
                                                   RotationOverLifetimeModule& m, RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "rotationOverLifetime");
  r.Bool("enabled", m.enabled);
  r.Value("angularVelocity", m.angularVelocity);
  return true;
}

nlohmann::json FieldTraits<RotationOverLifetimeModule>::Write(const RotationOverLifetimeModule& m) {
  return {{"enabled", m.enabled},
          {"angularVelocity", FieldTraits<MinMaxFloat>::Write(m.angularVelocity)}};
}

// The sprite goes through the field reader for shared sprites, which gets the context; a failure
// there is reported like other bad values, and sortMode is still read.
bool FieldTraits<ParticleRendererModule>::Read(const nlohmann::json& j, ParticleRendererModule& m,
                                               RefContext& ctx) {
  if (!j.is_object()) return false;
  ModuleReader r(j, ctx, "renderer");
  r.Value("sprite", m.sprite);
  r.Enum("sortMode", m.sortMode, kSortModes);
  return true;
}

nlohmann::json FieldTraits<ParticleRendererModule>::Write(const ParticleRendererModule& m) {
  return {{"sprite", FieldTraits<std::shared_ptr<Sprite>>::Write(m.sprite)},
          {"sortMode", NameOf(m.sortMode, kSortModes)}};
}

}  // namespace engine
