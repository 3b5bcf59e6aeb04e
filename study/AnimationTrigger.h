#pragma once
// The receiver of the road character's animation events (on the character's root, beside its
// Animator and Player): voices on the character's own speaker or on a shared effect player,
// footsteps, and animator triggers, one at once and one after a short random delay.
//
// Effect group g, item i, is the system sound table's clip (HZuvo::GetAudioBySO); a missing one
// plays nothing. The speaker is taken from the same object when the component is first enabled
// if none is set. Delays are tasks on this component; tweens are tied to the speaker. Main
// thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace zuvo {

class AnimationTrigger : public engine::Component {
 public:
  // The footsteps' volume.
  static constexpr float kFeetVolume = 0.5f;
  // RandomClickTrigger's delay range.
  static constexpr float kMinTriggerDelay = 0.05f;
  static constexpr float kMaxTriggerDelay = 0.1f;
  // SetVoiceSO_1's dip of the speaker.
  static constexpr float kDipVolume = 0.5f;
  static constexpr float kDipSeconds = 0.3f;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::AudioSource> EffectAudioSpeaker;

  static void Describe(engine::FieldList<AnimationTrigger>& f);
  static void Register();

  void SetAnimationTrigger(const std::u16string& triggerName);
  void SetVoiceSO_12(int number);
  void SetVoiceSO_0(int number);
  void SetVoiceSO_1(int number);
  void SetVoiceSo_NewAudioPlayer_12(int number);
  void SetVoiceSo_NewAudioPlayer_1(int number);
  void RandomClickTrigger(const std::u16string& triggerName);
  // 1 and 2: group 0 items 30 and 31; 3 and 4: group 12 items 7 and 16; any other: nothing.
  void PlayFeetSound(int which);

  // The (group, item) PlayFeetSound plays for `which`, or false.
  static bool FeetSound(int which, int& group, int& item);

 protected:
  void OnEnable() override;

 private:
  void PlayOnSpeaker(int group, int number);
  bool _enabledOnce = false;
};

}  // namespace zuvo
