#pragma once
// Plays a stretch of a clip, from `start` to `end` seconds (negative end: to the clip's end), on
// its own audio source routed to the narration group "配音". The narration's replay uses it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class AudioSourceScheduleController : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> clipByInspector;
  float _startTime = 0;
  float _endTime = -1;
  float startTime = 0;
  float endTime = 0;

  static void Describe(engine::FieldList<AudioSourceScheduleController>& f);

  void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float start, float end);
  void StopAudio();
  void Play();
  engine::AudioSource* Source() const { return audioSource.Get(); }

 protected:
  void Awake() override;

 private:
  engine::Task StopLater(float seconds);

  engine::Ref<engine::AudioSource> audioSource;
  engine::TaskHandle playbackCoroutine;
};

}  // namespace zuvo
