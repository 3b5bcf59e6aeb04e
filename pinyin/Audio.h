#pragma once
// The course's short sounds: the host's click, correct and wrong sounds, and the clips of the
// course's sound table (Audio/MainAudioConfig), all played through the host bridge, and none while
// the learner has sound effects off in the save document (read at every play).
//
// One service per loaded scene: Instance() is the registered one, else the first in the loaded
// scenes, else a new scene object "Audio". It is not kept across scene loads; once its scene is
// gone Instance() makes a new one (the registration is a Ref, so nothing dangles). A second copy
// destroys its own object when it wakes. Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "pinyin/AudioConfig.h"
#include "pinyin/SoundType.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class Audio : public engine::Component {
 public:
  static Audio* Instance();
  static void AutoInitialize() { (void)Instance(); }

  // The named sound. Host sounds: UI_Wrong at volume x 0.5, UI_Correct at 0.5 for volume >= 1
  // (else at volume), UI_Click at volume. Others come from the table, silently skipped when
  // missing.
  void PlaySound(SoundType type, float volume);
  // Clip clipIndex of group groupIndex of the table; "[Audio] AudioConfig is missing!" without one.
  void PlaySound(int groupIndex, int clipIndex, float volume);
  void PlaySFX(std::shared_ptr<engine::AudioClip> clip, float volume);
  void SetConfig(std::shared_ptr<const AudioConfig> config) { _config = std::move(config); }
  const std::shared_ptr<const AudioConfig>& Config() const { return _config; }

  // True without a save document or with sound effects on.
  static bool CanPlaySfx_zandor_20260608();
  // The three host sounds; false for any other type.
  static bool TryPlayHostCommonSound_zandor_20260608(SoundType type, float volume);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Ref<Audio> _instance;
  std::shared_ptr<const AudioConfig> _config;
};

}  // namespace zuvo::pinyin
