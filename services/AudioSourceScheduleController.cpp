/*
 * Plays part of a clip by seeking its own source, starting it and letting a coroutine stop it when
 * the stretch has passed. Play feeds the serialized fields to PlayAudio, and PlayAudio and
 * StopAudio share one coroutine handle, so at most one stop is pending.
 */
#include "services/AudioSourceScheduleController.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zuvo {

void AudioSourceScheduleController::Describe(engine::FieldList<AudioSourceScheduleController>& f) {
  f.Field("clipByInspector", &AudioSourceScheduleController::clipByInspector)
      .Field("_startTime", &AudioSourceScheduleController::_startTime)
      .Field("_endTime", &AudioSourceScheduleController::_endTime);
}

void AudioSourceScheduleController::Awake() {
  // Its own source, beside any other on the object.
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(HZuvo::Me().GetMixerSubtitle());
  audioSource.Reset(source);
}

void AudioSourceScheduleController::PlayAudio(std::shared_ptr<engine::AudioClip> clip, float start,
                                              float end) {
  if (!clip) {
    engine::Log::Error("[AudioSourceScheduleController] AudioClip is null!");
    return;
  }
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  // Cancels the pending StopLater too; otherwise the earlier stretch's timer would cut the new one
  // short.
  StopAudio();
  source->SetClip(clip);
  float length = clip->Length();
  startTime = std::clamp(start, 0.f, length);
  // The start is clamped first because it is the lower bound here. On a 10 s clip, 3 to 20 becomes
  // 3 to 10 and stops after 7 s; 6 to 4 becomes 6 to 6, an empty stretch.
  endTime = end < 0 ? length : std::clamp(end, startTime, length);
  source->SetTime(startTime);
  source->Play();
  playbackCoroutine = StartCoroutine(StopLater(std::max(0.f, endTime - startTime)), "StopLater");
}

engine::Task AudioSourceScheduleController::StopLater(float seconds) {
  co_await engine::Seconds(seconds);
  // The source is looked up again after the wait, as it may have been destroyed meanwhile.
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

void AudioSourceScheduleController::StopAudio() {
  if (playbackCoroutine.IsRunning()) StopCoroutine(playbackCoroutine);
  playbackCoroutine = {};
  if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

void AudioSourceScheduleController::Play() {
  PlayAudio(clipByInspector, _startTime, _endTime);
}

}  // namespace zuvo
