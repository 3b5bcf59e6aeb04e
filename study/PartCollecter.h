#pragma once
// A particle effect whose particles stream to the middle of the screen: every frame each live
// particle heads for the point under the middle of the main camera's view (taken when the effect
// starts) at the system's start speed.
//
// Lifecycle: Start sizes the particle buffer and takes the target; the buffer is reused every
// frame. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/particles/ParticleSystem.h"

namespace zuvo {

class PartCollecter : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particleSystem;
  engine::Vec3 target{};

  static void Describe(engine::FieldList<PartCollecter>& f);
  static void Register();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::ParticleSystem::Particle> particles;
};

}  // namespace zuvo
