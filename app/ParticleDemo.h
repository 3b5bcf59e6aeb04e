#pragma once
// The headless demo of particle effects: a component of the particle fixture scene that copies an
// effect template under its own object at `spawnFrame` and, at each of `reportFrames`, logs how
// many particles the copy and the scene's `loop` system have live and whether they play
// ("[ParticleDemo] frame 11: FX-星星爆炸 30 live, playing; 泉 12 live, playing"). Both happen in
// Update, so a report tells what the frames before it did. A scripted, seeded run
// (tests/fixtures/extras/ParticleFixture.script) saves the frames beside the log.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/particles/ParticleSystem.h"

namespace zuvo {

class ParticleDemo : public engine::Component {
 public:
  std::string effect;  // template path
  int spawnFrame = 10;
  std::vector<int> reportFrames;
  engine::Ref<engine::ParticleSystem> loop;

  static void Describe(engine::FieldList<ParticleDemo>& f);

 protected:
  void Update() override;

 private:
  engine::Ref<engine::GameObject> spawned_;
};

}  // namespace zuvo
