#pragma once
// The settings of a ParticleSystem, one record per module as the template file has them (see
// docs/particles.md), and how each is read from and written to JSON. Plain values: code reads and
// writes them on a live system (`ps->main.startColor = MinMaxColor::Constant(c)`) and the next
// step or emission uses them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

// One constant (min == max) or a value drawn between two for each particle (engine::Random).
struct MinMaxFloat {
  float min = 0;
  float max = 0;
  static MinMaxFloat Constant(float v) { return {v, v}; }
  static MinMaxFloat Between(float a, float b) { return {a, b}; }
  bool IsConstant() const { return min == max; }
  // Draws only when random, so constant settings take nothing from the random sequence.
  float Draw() const;
  bool operator==(const MinMaxFloat&) const = default;
};

// One colour, or one drawn between two (a random point on the line between them).
struct MinMaxColor {
  Color min = Color::White();
  Color max = Color::White();
  static MinMaxColor Constant(Color c) { return {c, c}; }
  static MinMaxColor Between(Color a, Color b) { return {a, b}; }
  bool IsConstant() const { return min == max; }
  Color Draw() const;
};

// A value over a particle's life (0 at birth, 1 at death): linear between keys.
struct ParticleCurve {
  std::vector<std::pair<float, float>> keys;  // (life, value), sorted
  float Evaluate(float t) const;
};
struct ParticleGradient {
  std::vector<std::pair<float, Color>> keys;  // (life, colour), sorted
  Color Evaluate(float t) const;
};

enum class SimulationSpace { Local, World };
enum class ShapeType { Circle, Cone, Box, Edge };
// Which particles are drawn on top.
enum class ParticleSortMode { YoungestInFront, OldestInFront };

struct MainModule {
  float duration = 5;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  MinMaxFloat startLifetime = MinMaxFloat::Constant(5);
  MinMaxFloat startSpeed = MinMaxFloat::Constant(5);
  MinMaxFloat startSize = MinMaxFloat::Constant(1);
  MinMaxFloat startRotation;  // degrees, counter-clockwise
  MinMaxColor startColor;
  float gravityModifier = 0;  // times 9.81 units/s² down the world's y axis
  float simulationSpeed = 1;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  MinMaxFloat count = MinMaxFloat::Constant(30);
  int cycles = 1;
  float interval = 0.01f;
};

struct EmissionModule {
  bool enabled = true;
  float rateOverTime = 0;  // particles a second; 0 by default, so a bare system emits nothing
  std::vector<ParticleBurst> bursts;
};

// Where particles are born and which way they go, in the system's own space (2D).
struct ShapeModule {
  bool enabled = true;
  ShapeType shapeType = ShapeType::Cone;
  float radius = 1;           // circle radius, half the cone's or the edge's width
  float radiusThickness = 1;  // circle: 0 the rim only, 1 the whole disc
  float arc = 360;            // circle: degrees from +x, counter-clockwise
  float angle = 25;           // cone: half-angle of the spread about +y, degrees
  Vec2 boxSize{1, 1};
  Vec2 position;
  float rotation = 0;  // degrees
  bool randomDirection = false;
};

struct ColorOverLifetimeModule {
  bool enabled = false;
  ParticleGradient color;  // multiplies the start colour
};

struct SizeOverLifetimeModule {
  bool enabled = false;
  ParticleCurve size;  // multiplies the start size
};

struct RotationOverLifetimeModule {
  bool enabled = false;
  MinMaxFloat angularVelocity;  // degrees a second
};

struct ParticleRendererModule {
  std::shared_ptr<Sprite> sprite;  // none: a soft round dot
  ParticleSortMode sortMode = ParticleSortMode::YoungestInFront;
};

// JSON forms (docs/particles.md). A module object may leave keys out (they keep their value); an
// unknown key or a bad value is reported (the file's warnings) and skipped, the rest is kept.
#define ZUVO_PARTICLE_MODULE_TRAITS(T)                                  \
  template <>                                                           \
  struct FieldTraits<T> {                                               \
    static bool Read(const nlohmann::json& j, T& out, RefContext& ctx); \
    static nlohmann::json Write(const T& v);                            \
    static void Remap(T&, RefContext&) {}                               \
  };
ZUVO_PARTICLE_MODULE_TRAITS(MinMaxFloat)
ZUVO_PARTICLE_MODULE_TRAITS(MinMaxColor)
ZUVO_PARTICLE_MODULE_TRAITS(MainModule)
ZUVO_PARTICLE_MODULE_TRAITS(EmissionModule)
ZUVO_PARTICLE_MODULE_TRAITS(ShapeModule)
ZUVO_PARTICLE_MODULE_TRAITS(ColorOverLifetimeModule)
ZUVO_PARTICLE_MODULE_TRAITS(SizeOverLifetimeModule)
ZUVO_PARTICLE_MODULE_TRAITS(RotationOverLifetimeModule)
ZUVO_PARTICLE_MODULE_TRAITS(ParticleRendererModule)
#undef ZUVO_PARTICLE_MODULE_TRAITS

}  // namespace engine
