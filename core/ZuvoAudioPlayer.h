#pragma once
// The handle narration calls return: the narration channel and the length of the clip set on
// it, which callers wait for. AudioManager owns the one handle and binds it again when it
// re-creates the channel, so every copy of the handle follows the live channel.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace zuvo {

class ZuvoAudioPlayer {
 public:
  engine::Ref<engine::AudioSource> player;

  // Seconds of the clip set on the channel; 0 without a channel or clip.
  float clipLength() const;
};

}  // namespace zuvo
