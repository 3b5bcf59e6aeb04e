/*
 * Carries out the calls made by name from animation events: voices, footsteps and animator
 * triggers. Voices take two routes: PlayOnSpeaker replaces whatever the character's own speaker is
 * playing, while the NewAudioPlayer methods and the footsteps go through HZuvo. Triggers go to the
 * animator held in anim, at once or after a short delay.
 */
#include "study/AnimationTrigger.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/Player.h"

namespace zuvo {

void AnimationTrigger::Describe(engine::FieldList<AnimationTrigger>& f) {
  f.Field("anim", &AnimationTrigger::anim)
      .Field("EffectAudioSpeaker", &AnimationTrigger::EffectAudioSpeaker);
}

void AnimationTrigger::Register() {
  using A = AnimationTrigger;
  engine::ComponentType::Register<A>("AnimationTrigger");
  engine::Methods::Register<A>("SetAnimationTrigger", &A::SetAnimationTrigger);
  engine::Methods::Register<A>("SetVoiceSO_12", &A::SetVoiceSO_12);
  engine::Methods::Register<A>("SetVoiceSO_0", &A::SetVoiceSO_0);
  engine::Methods::Register<A>("SetVoiceSO_1", &A::SetVoiceSO_1);
  engine::Methods::Register<A>("SetVoiceSo_NewAudioPlayer_12", &A::SetVoiceSo_NewAudioPlayer_12);
  engine::Methods::Register<A>("SetVoiceSo_NewAudioPlayer_1", &A::SetVoiceSo_NewAudioPlayer_1);
  engine::Methods::Register<A>("RandomClickTrigger", &A::RandomClickTrigger);
  engine::Methods::Register<A>("PlayFeetSound", &A::PlayFeetSound);
}

void AnimationTrigger::OnEnable() {
  // The speaker lookup happens on the first enable only; a speaker set in the content is kept.
  if (_enabledOnce) return;
  _enabledOnce = true;
  if (!EffectAudioSpeaker.Get())
    EffectAudioSpeaker.Reset(gameObject()->GetComponent<engine::AudioSource>());
}

void AnimationTrigger::SetAnimationTrigger(const std::u16string& triggerName) {
  if (engine::Animator* a = anim.Get()) a->SetTrigger(triggerName);
}

void AnimationTrigger::PlayOnSpeaker(int group, int number) {
  engine::AudioSource* s = EffectAudioSpeaker.Get();
  if (!s) return;
  // Stopping comes before the clip lookup, so a missing clip leaves the speaker silent and the old
  // voice does not run on.
  s->Stop();
  auto clip = HZuvo::Me().GetAudioBySO(group, number);
  if (!clip) return;
  s->SetClip(std::move(clip));
  s->Play();
}

void AnimationTrigger::SetVoiceSO_12(int number) {
  PlayOnSpeaker(12, number);
}
void AnimationTrigger::SetVoiceSO_0(int number) {
  PlayOnSpeaker(0, number);
}

// Starts the voice, then dips the speaker's volume to 0.5 over 0.3 s and brings it back to 1 over
// another 0.3 s, about 0.6 s in all. The dip runs even when no clip was found, because
// PlayOnSpeaker does not report that.
void AnimationTrigger::SetVoiceSO_1(int number) {
  PlayOnSpeaker(1, number);
  engine::AudioSource* s = EffectAudioSpeaker.Get();
  if (!s) return;
  engine::Ref<engine::AudioSource> speaker(s);
  // A second call during a dip would otherwise leave two fades writing the same volume. The new
  // fade starts from the volume reached so far, and the way back always ends at 1, whatever the
  // volume was before.
  engine::TweenManager::Current().Kill(engine::TweenId(s));
  engine::TweenFade(speaker, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume,
                    kDipVolume, kDipSeconds)
      .OnComplete([speaker] {
        // The speaker may be gone by the time the first fade ends, so the Ref is tested again
        // before the second one starts.
        if (speaker.Get())
          engine::TweenFade(speaker, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume,
                            1.f, kDipSeconds);
      });
}

void AnimationTrigger::SetVoiceSo_NewAudioPlayer_12(int number) {
  HZuvo::Me().PlayAudioBySO(12, number, nullptr, 1);
}
void AnimationTrigger::SetVoiceSo_NewAudioPlayer_1(int number) {
  HZuvo::Me().PlayAudioBySO(1, number, nullptr, 1);
}

// The jump starts at once when a Player is present; the animator trigger follows 0.05 to 0.1 s
// later.
void AnimationTrigger::RandomClickTrigger(const std::u16string& triggerName) {
  if (auto* p = gameObject()->GetComponent<Player>()) p->SetJump();
  // The delayed task gets its own copies of the Ref and the name, since the caller's string may no
  // longer exist when it runs.
  engine::Ref<engine::Animator> animator = anim;
  HZuvoExtension::MyInvoke(
      this,
      [animator, triggerName] {
        if (engine::Animator* a = animator.Get()) a->SetTrigger(triggerName);
      },
      engine::Random::Range(kMinTriggerDelay, kMaxTriggerDelay));
}

// On false, group and item are left untouched, so the result must be tested before they are used.
bool AnimationTrigger::FeetSound(int which, int& group, int& item) {
  switch (which) {
    case 1:
      group = 0, item = 30;
      return true;
    case 2:
      group = 0, item = 31;
      return true;
    case 3:
      group = 12, item = 7;
      return true;
    case 4:
      group = 12, item = 16;
      return true;
    default:
      return false;
  }
}

void AnimationTrigger::PlayFeetSound(int which) {
  int group = 0, item = 0;
  if (!FeetSound(which, group, item)) return;
  HZuvo::Me().PlayAudioBySO(group, item, gameObject(), kFeetVolume);
}

}  // namespace zuvo
