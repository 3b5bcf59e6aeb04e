// Scene and template files: parsed, copied, instantiated into a scene for a frame, destroyed.
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prototype.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "fuzz/FuzzSupport.h"

// libFuzzer calls this once before the first input, so the types are registered and the Null
// display is in place on the engine that every later input steps.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Engine& e = fuzzsupport::TheEngine();
  engine::AudioSystem::RegisterComponents();
  engine::RegisterRenderTypes();
  engine::DisplayOptions o;
  o.mode = engine::DisplayMode::Null;
  engine::Display::Install(e, o);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& e = fuzzsupport::TheEngine();
  nlohmann::json json;
  std::string error;
  if (!engine::ParseJsonText(fuzzsupport::Bytes(data, size), json, error)) return 0;
  auto proto = engine::Prototype::Parse(json, "fuzz.json", error);
  if (!proto) return 0;
  for (auto& root : proto->Roots()) {
    auto copy = engine::CopyTree(*root, true);
    // Instantiate gets a raw pointer to the root, which proto keeps alive until the function
    // returns.
    engine::GameObject* live = engine::Instantiate(root.get());
    e.Step(1.0 / 60);
    if (live) engine::Destroy(live);
  }
  // One more frame runs after the last Destroy and before unused assets are unloaded.
  e.Step(1.0 / 60);
  e.Assets().UnloadUnused();
  return 0;
}
