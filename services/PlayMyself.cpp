/*
 * Plays sound through the AudioSource on the component's own object. Start looks the source up,
 * and both play methods look again while the reference is empty, so a call made before Start, or a
 * source added later, still works.
 */
#include "services/PlayMyself.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zuvo {

void PlayMyself::Describe(engine::FieldList<PlayMyself>& f) {
  f.Field("audioClips", &PlayMyself::audioClips);
}

void PlayMyself::Start() {
  _source.Reset(gameObject()->GetComponent<engine::AudioSource>());
}

void PlayMyself::Play() {
  if (!_source) _source.Reset(gameObject()->GetComponent<engine::AudioSource>());
  if (engine::AudioSource* s = _source.Get()) s->Play();
}

void PlayMyself::PlayIdx(int index) {
  if (!_source) _source.Reset(gameObject()->GetComponent<engine::AudioSource>());
  engine::AudioSource* s = _source.Get();
  // The index is tested as a signed int before the cast, so -1 is logged instead of turning into a
  // huge size_t. With three clips, 0 to 2 pass and 3 is refused.
  if (!s || index < 0 || index >= static_cast<int>(audioClips.size())) {
    engine::Log::Warning("[PlayMyself] no clip " + std::to_string(index) + " to play");
    return;
  }
  s->SetClip(audioClips[static_cast<size_t>(index)]);
  s->Play();
}

}  // namespace zuvo
