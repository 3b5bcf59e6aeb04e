#pragma once
// One group of an audio mixer: a named volume stage that sources are routed to ("配音", "音效").
// A group's gain is its own volume times its parent's, up to the mixer's master group. Volumes are
// kept in decibels, as mixers show them; -80 dB and below is silence. Groups are shared
// (shared_ptr): a source keeps its group, and the group its parent, after the mixer asset is
// unloaded. Main thread only.
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  static constexpr float kSilentDb = -80.0f;

  AudioMixerGroup(std::u16string name, std::shared_ptr<AudioMixerGroup> parent,
                  std::weak_ptr<const AudioMixer> mixer = {});

  const std::u16string& Name() const { return name_; }
  // Names from the master group down, joined by "/" ("Master/配音").
  std::u16string PathName() const;
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }
  // Content path of the mixer asset that holds it ("" for mixers made in code, or once the mixer
  // is gone).
  std::string MixerPath() const;

  float VolumeDb() const { return volumeDb_; }
  // Clamped to -80..20 dB (logged when out of range).
  void SetVolumeDb(float db);
  // Linear gain of this group alone (0..10); SetVolume takes the same scale.
  float Volume() const;
  void SetVolume(float linear);
  // This group's gain times every ancestor's: what a source routed here is multiplied by.
  float EffectiveGain() const;

  static float DbToLinear(float db);
  static float LinearToDb(float linear);

 private:
  std::u16string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  std::weak_ptr<const AudioMixer> mixer_;
  float volumeDb_ = 0.0f;
};

// An output-group field in scene and template files: {"mixer": "音量放大器", "group": "音效"}, or
// null for the direct output.
template <>
struct FieldTraits<std::shared_ptr<AudioMixerGroup>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<AudioMixerGroup>& out, RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<AudioMixerGroup>& v);
  static void Remap(std::shared_ptr<AudioMixerGroup>&, RefContext&) {}
};

}  // namespace engine
