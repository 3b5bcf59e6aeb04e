/*
 * Steers live particles towards one fixed point by rewriting their velocities each frame. Start
 * settles the particle system and the target; Update copies the particles out, turns them and
 * writes them back.
 */
#include "study/PartCollecter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace zuvo {

void PartCollecter::Describe(engine::FieldList<PartCollecter>& f) {
  f.Field("particleSystem", &PartCollecter::particleSystem).Field("target", &PartCollecter::target);
}

void PartCollecter::Register() {
  engine::ComponentType::Register<PartCollecter>("PartCollecter");
}

void PartCollecter::Start() {
  if (!particleSystem.Get()) particleSystem.Reset(GetComponent<engine::ParticleSystem>());
  if (engine::ParticleSystem* ps = particleSystem.Get())
    particles.reserve(static_cast<size_t>(std::max(0, ps->main.maxParticles)));
  // Replaces any authored target; without a main camera the authored one stays.
  if (engine::Camera* camera = engine::Camera::Main())
    target = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
}

void PartCollecter::Update() {
  engine::ParticleSystem* ps = particleSystem.Get();
  if (!ps) return;
  const int count = ps->GetParticles(particles);
  if (count == 0) return;
  // Particles live in the system's space; the target is a world point.
  engine::Vec3 goal = target;
  if (ps->main.simulationSpace == engine::SimulationSpace::Local)
    goal = ps->gameObject()->InverseTransformPoint(target);
  // The upper end of the start speed range serves for all particles, whatever speed each began
  // with.
  const float speed = ps->main.startSpeed.max;
  for (int i = 0; i < count; ++i) {
    engine::ParticleSystem::Particle& p = particles[i];
    const float dx = goal.x - p.position.x;
    const float dy = goal.y - p.position.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // An offset of (3, 4) has length 5, so speed 10 gives (6, 8). A particle exactly on the goal
    // stops, which avoids dividing by zero.
    p.velocity =
        length > 0 ? engine::Vec2{dx / length * speed, dy / length * speed} : engine::Vec2{0, 0};
  }
  ps->SetParticles(particles, count);
}

}  // namespace zuvo
