#pragma once
// One sound being played: a clip, a read position in the clip's frames, and the window of the
// audio clock (output frames) in which it may sound. An AudioSource owns one voice for its clip
// and one per one-shot; the audio system mixes them. The voice adds itself into an interleaved
// stereo block: a plain multiply-add when the clip runs at the output rate and pitch 1, linear
// interpolation otherwise. Mono clips go to both channels; of more than two channels the first
// two are used. Plain data, main thread only.
#include <cstdint>
#include <limits>
#include <memory>

namespace engine {

class AudioClip;

struct AudioVoice {
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  std::shared_ptr<AudioClip> clip;
  double position = 0;     // in clip frames
  float gain = 1;          // the voice's own factor (a one-shot's volume scale)
  int64_t startAt = 0;     // audio-clock frame at which it starts (scheduled play)
  int64_t endAt = kNever;  // audio-clock frame at which it stops (scheduled end)

  // Adds output frames [clock, clock + frames) into `out` (2 floats a frame) at `gain` (times the
  // voice's own) and moves on; with gain 0 it only moves on. `step` is clip frames per output
  // frame (clip rate / output rate x pitch). Returns false once the voice has finished: the clip
  // ran out (not looping) or the scheduled end was reached. A finished looping voice never happens.
  bool Mix(float* out, int frames, int64_t clock, double step, float gain, bool loop);

 private:
  // Returns false when the clip ran out.
  bool MixSpan(float* out, int frames, double step, float gain, bool loop);
  bool Skip(int frames, double step, bool loop);
};

}  // namespace engine
