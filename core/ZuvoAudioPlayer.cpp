/*
 * Measures the clip anew on each call, so no length goes stale.
 */
#include "core/ZuvoAudioPlayer.h"

namespace zuvo {

float ZuvoAudioPlayer::clipLength() const {
  const engine::AudioSource* s = player.Get();
  return s && s->Clip() ? s->Clip()->Length() : 0.0f;
}

}  // namespace zuvo
