#pragma once
// A 2D particle effect drawn in world space (a Renderer2D): emits by rate and bursts within a
// cycle of `main.duration` seconds, from a shape, and moves, turns, tints and sizes its particles
// over their life. Settings are the public module records (ParticleModules.h; the template file
// form is in docs/particles.md); code may change them at any time and the next step uses them.
//
// When it runs: it steps in its own LateUpdate by the frame's time (scaled, or unscaled with
// `main.useUnscaledTime`) times `main.simulationSpeed`. A step first ages and moves the live
// particles (dead ones go), then emits what the cycle's rate and bursts are due, at age 0. A
// burst at time 0 comes in the first step after Play. A looping cycle starts over at its end;
// an unlooped one stops emitting, and the system stops playing once its last particle dies.
// Random start values and shapes draw from engine::Random, so a seeded run repeats exactly;
// constant values draw nothing.
//
// Space: with simulationSpace Local particles live in the object's space, so they move, turn and
// scale with it (a template scaled by 104 under a canvas draws 104 times bigger and farther);
// with World they are placed in the world when born and ignore later moves of the object and its
// parents (their size and speed take the object's scale at birth). Gravity points down the
// world's y axis, in the simulation space's units.
//
// Play, Pause, Stop and Clear act on the particle systems below too (withChildren). Stop ends
// emission and leaves the live particles to finish; Clear removes live particles and leaves the
// playing state alone. On activation it plays when `main.playOnAwake`; on deactivation it stops
// and clears. A system made in code with no settings emits nothing (rate 0, no bursts).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/particles/ParticleModules.h"

namespace engine {

class ParticleSystem : public Renderer2D {
 public:
  // A live particle as GetParticles hands it out and SetParticles takes it back. Position and
  // velocity are in the simulation space.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float startSize = 1;
    float rotation = 0;         // degrees, counter-clockwise
    float angularVelocity = 0;  // degrees a second
    Color startColor;
    float startLifetime = 1;
    float remainingLifetime = 1;
  };
  // Emit() with some start values given: each one that is set replaces what the modules would
  // draw. The position replaces the shape's point unless applyShapeToPosition adds them.
  struct EmitParams {
    std::optional<Vec2> position;
    std::optional<Vec2> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
    std::optional<float> rotation;
    std::optional<float> angularVelocity;
    bool applyShapeToPosition = false;
  };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  RotationOverLifetimeModule rotationOverLifetime;
  ParticleRendererModule renderer;

  static void Describe(FieldList<ParticleSystem>& f);
  // Registers the component type "ParticleSystem" and its methods for scene events (Play, Pause,
  // Stop and Clear with a withChildren flag, Emit with a count).
  static void Register();

  // ---- playing ----
  // From stopped: a new cycle at time 0. From paused: resumes. Playing: nothing.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  bool IsEmitting() const { return playing_ && !paused_ && !cycleDone_; }
  // Live particles here (and below, withChildren), or still playing.
  bool IsAlive(bool withChildren = true) const;
  // Seconds into the current cycle.
  float CycleTime() const { return float(cycleTime_); }

  // ---- particles ----
  int ParticleCount() const { return int(particles_.size()); }
  // Emits `count` particles now from the modules (capped by main.maxParticles), playing or not.
  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  // Copies the live particles into `out` (resized to their number); returns the number.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles by the first `count` of `in` (all with -1), capped by
  // main.maxParticles. Those with no life left go at the next step.
  void SetParticles(const std::vector<Particle>& in, int count = -1);

  // One step of `deltaTime` seconds (before main.simulationSpeed); LateUpdate calls it.
  void Advance(float deltaTime);
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Restart();
  void EmitDue(double from, double to);
  void EmitOne(const EmitParams* params);
  void Move(float dt);
  template <class F>
  void ForEach(bool withChildren, F&& f);

  std::vector<Particle> particles_;
  std::vector<DrawVertex> vertices_;  // Paint's scratch, kept between frames
  std::vector<int> indices_;
  double cycleTime_ = 0;
  double rateCarry_ = 0;    // fraction of a particle the rate owes
  bool cycleFresh_ = true;  // the cycle's time 0 is still to be emitted
  bool cycleDone_ = false;  // unlooped cycle over: no more emission
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
