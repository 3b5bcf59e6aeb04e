/*
 * Keeps one volume stage in decibels, turns it into the linear factor used for mixing, and maps a
 * group to and from its JSON reference. A group owns its parent but knows its mixer only weakly,
 * since the mixer owns the groups and a strong pointer back would keep both alive forever. Both
 * volume setters end in SetVolumeDb, which enforces the range.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::u16string name, std::shared_ptr<AudioMixerGroup> parent,
                                 std::weak_ptr<const AudioMixer> mixer)
    : name_(std::move(name)), parent_(std::move(parent)), mixer_(std::move(mixer)) {}

std::string AudioMixerGroup::MixerPath() const {
  auto mixer = mixer_.lock();
  return mixer ? mixer->Path() : std::string();
}

std::u16string AudioMixerGroup::PathName() const {
  return parent_ ? parent_->PathName() + u"/" + name_ : name_;
}

void AudioMixerGroup::SetVolumeDb(float db) {
  // Written as a negated range so that NaN, which fails every comparison, is caught too; it
  // becomes 0 dB.
  if (!(db >= kSilentDb && db <= 20.0f)) {
    Log::Warning("[AudioMixerGroup] volume " + std::to_string(db) + " dB of " + ToUtf8(name_) +
                 " is outside -80..20 dB; clamped");
    db = std::isnan(db) ? 0.0f : std::clamp(db, kSilentDb, 20.0f);
  }
  volumeDb_ = db;
}

float AudioMixerGroup::Volume() const {
  return DbToLinear(volumeDb_);
}
void AudioMixerGroup::SetVolume(float linear) {
  SetVolumeDb(LinearToDb(linear));
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = Volume();
  // Two nested groups at -6 dB give about 0.5 * 0.5 = 0.25; one silent ancestor makes the result
  // 0.
  for (const AudioMixerGroup* g = parent_.get(); g; g = g->parent_.get()) gain *= g->Volume();
  return gain;
}

float AudioMixerGroup::DbToLinear(float db) {
  // True silence at the floor, where the formula would still give 0.0001.
  if (db <= kSilentDb) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::LinearToDb(float linear) {
  if (!(linear > 0.0f)) return kSilentDb;
  return std::max(kSilentDb, 20.0f * std::log10(linear));
}

bool FieldTraits<std::shared_ptr<AudioMixerGroup>>::Read(const nlohmann::json& j,
                                                         std::shared_ptr<AudioMixerGroup>& out,
                                                         RefContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_object() || !j.contains("mixer") || !j.contains("group") || !j["mixer"].is_string() ||
      !j["group"].is_string())
    return false;
  std::string group = j["group"].get<std::string>();
  auto mixer =
      Engine::Current().Assets().Load<AudioMixer>(std::string_view(j["mixer"].get<std::string>()));
  // A group the mixer lacks leaves the field null and is noted in ctx.errors, yet the read
  // succeeds; false is kept for JSON of the wrong shape.
  out = mixer ? mixer->FindGroup(ToUtf16(group)) : nullptr;
  if (mixer && !out) ctx.errors.push_back("mixer " + mixer->Path() + " has no group " + group);
  return true;
}

nlohmann::json FieldTraits<std::shared_ptr<AudioMixerGroup>>::Write(
    const std::shared_ptr<AudioMixerGroup>& v) {
  if (!v || v->MixerPath().empty()) return nullptr;
  return {{"mixer", v->MixerPath()}, {"group", ToUtf8(v->Name())}};
}

}  // namespace engine
