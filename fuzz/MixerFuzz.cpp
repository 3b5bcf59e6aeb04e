// Mixer files (NAME.mixer.json).
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json json;
  std::string error;
  if (!engine::ParseJsonText(fuzzsupport::Bytes(data, size), json, error)) return 0;
  auto mixer = engine::AudioMixer::FromJson(json, error);
  if (!mixer) return 0;
  // The group name is fixed, so the fuzzed mixer decides how many groups match; with none, the
  // loop body does not run.
  for (auto& g : mixer->FindMatchingGroups(u"Master")) (void)g->PathName();
  return 0;
}
