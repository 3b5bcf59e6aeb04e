#pragma once
// Plays clips on its object: one clip at a time set with SetClip (Play, Pause, seek, loop,
// scheduled start and end), plus any number of one-shots laid over it (PlayOneShot), all routed
// to one mixer group. The audio system mixes every enabled source once a frame in the Input phase
// (see AudioSystem), so state read in Update already reflects this frame's playback.
//
// Rules of the clip voice:
//   Play         from the held position (0 after Stop, the clip's end or SetClip; the paused
//                spot after Pause; the seek after SetTime); a source that is playing restarts at 0.
//   Pause        holds the clip and every one-shot; UnPause (or Play) goes on from there.
//   Stop         ends the clip and every one-shot and rewinds to 0.
//   SetClip      stops and rewinds, even for the clip already set.
//   end of clip  (not looping) stops and rewinds; IsPlaying is false from the frame whose time
//                reaches the end.
// IsPlaying is about the clip voice only (true while scheduled, false while paused); one-shots
// do not count. A source that is disabled or on an inactive object cannot play (logged) and is
// stopped when it becomes so. A missing clip makes Play a silent no-op.
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // Fields of scene and template files: "clip" (content path), "volume", "pitch", "loop",
  // "mute", "playOnAwake", "outputAudioMixerGroup" ({"mixer": path, "group": name}).
  static void Describe(FieldList<AudioSource>& f);

  // ---- settings ----
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // speed factor, clamped to 0.01..3 (logged when outside)
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }  // silent, but time runs on
  bool PlayOnAwake() const { return playOnAwake_; }
  // Plays the clip each time the source becomes enabled (true by default).
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
  // Null routes straight to the output.
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    output_ = std::move(group);
  }

  // ---- playback ----
  void Play();
  // Play from `seconds` into the clip (SetTime, then Play from there).
  void PlayFrom(double seconds);
  // Starts at `dspTime` of the audio clock (AudioSystem::DspTime); a time already past starts at
  // once.
  void PlayScheduled(double dspTime);
  // Stops the clip voice when the audio clock reaches `dspTime`. Applies to what is playing or
  // paused now; Play, PlayScheduled and Stop clear it. Ignored when nothing is playing.
  void SetScheduledEndTime(double dspTime);
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, at Volume() x volumeScale, through the same group.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Plays `clip` once on a new root object "One shot audio" at `position` (world), which is
  // destroyed when the clip has played (its length in real time, whatever the time scale).
  // Returns the source, or null without a clip or a running engine.
  static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position,
                                      float volume = 1.0f);

  bool IsPlaying() const { return clipActive_ && !paused_; }
  // Paused with a clip or one-shot held.
  bool IsPaused() const { return paused_ && (clipActive_ || !oneShots_.empty()); }
  int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Position in the clip, seconds (0 without a clip).
  float Time() const;
  double TimeSeconds() const;
  // Seeks; clamped to 0..length (a seek past the end is logged, and the clip then ends on the
  // next frame, or wraps when looping). Without a clip only 0 is accepted.
  void SetTime(double seconds);
  int TimeSamples() const;
  void SetTimeSamples(int frames);

  // ---- what it played ----
  // The last out.size() output values of `channel` (0 left, 1 right) this source produced (at
  // most 16,384). The source starts keeping them at the first call, so that call sees silence.
  void GetOutputData(std::span<float> out, int channel);
  // The spectrum of those samples: out.size() bins (64..8192, a power of two) read from
  // 2 x out.size() samples. Zeros (logged) for another size.
  void GetSpectrumData(std::span<float> out, int channel, FftWindow window);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  static constexpr int kHistoryFrames = 16384;

  bool CanPlay(const char* what);
  std::shared_ptr<AudioSystem> System();
  void StartClipVoice(int64_t startAt);
  // Mixes this source into `out` for output frames [clock, clock + frames); the audio system
  // calls it. `scratch` holds at least 2 x frames floats.
  void MixInto(float* out, int frames, int64_t clock, int outputRate, float* scratch);
  void Record(const float* block, int frames);
  double Step(const AudioClip& clip, int outputRate) const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  std::shared_ptr<AudioMixerGroup> output_;

  AudioVoice voice_;
  std::vector<AudioVoice> oneShots_;
  bool clipActive_ = false;  // the clip voice plays or is scheduled
  bool paused_ = false;
  std::weak_ptr<AudioSystem> system_;  // set while registered
  std::vector<float> history_;         // stereo ring of recent output, once asked for
  size_t historyWrite_ = 0;            // next frame to write
};

}  // namespace engine
