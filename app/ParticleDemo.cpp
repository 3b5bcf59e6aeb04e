/*
 * Update does two jobs keyed to the frame count: it copies the effect at spawnFrame, then reports
 * on the frames listed. The two meet in spawned_, and since the copying comes first, a report due
 * on spawnFrame already finds the copy.
 */
#include "app/ParticleDemo.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
// A null system reads as "gone", which also covers a copy that has no particle system to find.
std::string StateOf(const engine::ParticleSystem* ps, const std::string& name) {
  if (!ps) return name + " gone";
  return name + " " + std::to_string(ps->ParticleCount()) + " live, " +
         (ps->IsPlaying()  ? "playing"
          : ps->IsPaused() ? "paused"
                           : "stopped");
}
}  // namespace

void ParticleDemo::Describe(engine::FieldList<ParticleDemo>& f) {
  f.Field("effect", &ParticleDemo::effect);
  f.Field("spawnFrame", &ParticleDemo::spawnFrame);
  f.Field("reportFrames", &ParticleDemo::reportFrames);
  f.Field("loop", &ParticleDemo::loop);
}

void ParticleDemo::Update() {
  auto frame = engine::Engine::Current().Time().FrameCount();
  std::string at = "[ParticleDemo] frame " + std::to_string(frame) + ": ";
  if (frame == spawnFrame) {
    auto fx = engine::Engine::Current().Assets().Load<engine::Template>(effect);
    // A template that fails to load or has no root is logged and the run goes on; spawned_ stays
    // empty, so later reports say "not made".
    if (!fx || !fx->Root()) {
      engine::Log::Error(at + "no effect " + effect);
    } else {
      engine::GameObject* copy = engine::Instantiate(fx->Root(), gameObject());
      spawned_.Reset(copy);
      engine::Log::Info(at + engine::ToUtf8(copy->Name()) + " made");
    }
  }
  // Frames not listed end here; an empty list means no reports.
  if (std::find(reportFrames.begin(), reportFrames.end(), frame) == reportFrames.end()) return;
  std::string line;
  if (engine::GameObject* copy = spawned_.Get()) {
    std::string name = engine::ToUtf8(copy->Name());
    // Cuts the copy's suffix: "FX-星星爆炸(Clone)" becomes "FX-星星爆炸". A name without the suffix is
    // kept whole, as substr then runs to the end.
    line = StateOf(copy->GetComponentInChildren<engine::ParticleSystem>(true),
                   name.substr(0, name.find("(Clone)")));
  } else {
    line = effect + " not made";
  }
  if (engine::ParticleSystem* ps = loop.Get())
    line += "; " + StateOf(ps, engine::ToUtf8(ps->gameObject()->Name()));
  engine::Log::Info(at + line);
}

}  // namespace zuvo
