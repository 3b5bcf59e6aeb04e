/*
 * Plays one main clip voice plus overlapping one-shots and adds them to an output block. The
 * control methods only change state (clipActive_, paused_, the voices); sound is produced when
 * MixInto runs and advances the voices. Starting anything requires an enabled source and a live
 * audio system, which CanPlay checks. Reading the output back is opt-in: the first GetOutputData
 * call allocates a history ring, and MixInto feeds it from then on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace engine {

AudioSource::~AudioSource() {
  // The system may be gone before the source; the weak pointer then gives null and there is
  // nothing to unregister from.
  if (auto system = system_.lock()) system->Unregister(this);
}

void AudioSource::Describe(FieldList<AudioSource>& f) {
  f.Field("clip", &AudioSource::clip_);
  f.Field("volume", &AudioSource::volume_);
  f.Field("pitch", &AudioSource::pitch_);
  f.Field("loop", &AudioSource::loop_);
  f.Field("mute", &AudioSource::mute_);
  f.Field("playOnAwake", &AudioSource::playOnAwake_);
  f.Field("outputAudioMixerGroup", &AudioSource::output_);
}

void AudioSource::OnEnable() {
  AudioSystem& system = AudioSystem::Current();
  system.Register(this);
  // After registration, because CanPlay refuses to start while system_ is expired.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto system = system_.lock()) system->Unregister(this);
}

std::shared_ptr<AudioSystem> AudioSource::System() {
  return system_.lock();
}

bool AudioSource::CanPlay(const char* what) {
  if (IsActiveAndEnabled() && !system_.expired()) return true;
  std::string name = gameObject() ? ToUtf8(gameObject()->Name()) : std::string("?");
  Log::Warning(std::string("[AudioSource] ") + what + " on " + name +
               ": the source is disabled or its object inactive");
  return false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  // Kept equal to clip_ so that a SetTime made before Play survives: Play rewinds when the two
  // differ.
  voice_.clip = clip_;
  voice_.position = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (!(pitch >= 0.01f && pitch <= 3.0f)) {
    Log::Warning("[AudioSource] pitch " + std::to_string(pitch) + " is outside 0.01..3; clamped");
    pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.01f, 3.0f);
  }
  pitch_ = pitch;
}

// Leaves the position to the callers, which each decide whether to rewind. The end time is
// cleared, so SetScheduledEndTime has to come after the call that starts the clip.
void AudioSource::StartClipVoice(int64_t startAt) {
  voice_.clip = clip_;
  voice_.gain = 1.0f;
  voice_.startAt = startAt;
  voice_.endAt = AudioVoice::kNever;
  clipActive_ = true;
  paused_ = false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play")) return;
  // A source that is already playing starts over; otherwise the position is kept, so an earlier
  // seek takes effect.
  if (IsPlaying() || voice_.clip != clip_) voice_.position = 0;
  StartClipVoice(0);
}

void AudioSource::PlayFrom(double seconds) {
  if (!clip_ || !CanPlay("PlayFrom")) return;
  clipActive_ = false;  // so Play keeps the seek instead of restarting
  SetTime(seconds);
  StartClipVoice(0);
}

void AudioSource::PlayScheduled(double dspTime) {
  if (!clip_ || !CanPlay("PlayScheduled")) return;
  if (IsPlaying()) voice_.position = 0;
  // System() is not null here: CanPlay has just checked it.
  StartClipVoice(System()->SecondsToFrames(dspTime));
}

void AudioSource::SetScheduledEndTime(double dspTime) {
  if (!clipActive_) return;
  auto system = System();
  if (!system) return;
  voice_.endAt = system->SecondsToFrames(dspTime);
}

// Ends the one-shots as well as the clip and rewinds, so the next Play begins at the start.
void AudioSource::Stop() {
  clipActive_ = false;
  paused_ = false;
  voice_.position = 0;
  voice_.endAt = AudioVoice::kNever;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // An idle source is not marked paused, because PlayOneShot does not clear the flag and its sound
  // would then wait for an UnPause.
  if (clipActive_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("[AudioSource] PlayOneShot without a clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  AudioVoice v;
  v.clip = std::move(clip);
  // No upper limit: a scale above 1 is kept. NaN becomes silence.
  v.gain = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  oneShots_.push_back(std::move(v));
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position,
                                          float volume) {
  if (!clip) {
    Log::Warning("[AudioSource] PlayClipAtPoint without a clip");
    return nullptr;
  }
  if (!Engine::HasCurrent()) return nullptr;
  auto* object = GameObject::Create(u"One shot audio");
  object->SetPosition(position);
  auto* source = object->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetVolume(volume);
  // Read now, as `clip` is moved away below.
  const double length = clip->LengthSeconds();
  source->SetClip(std::move(clip));
  source->Play();
  // Destroy counts scaled time; the sound plays on real time.
  const float scale = Engine::Current().Time().TimeScale();
  // A 2 s clip at time scale 0.5 gets a delay of 1 s of scaled time, which takes 2 real seconds.
  // The scale is sampled once, at the start.
  Destroy(object, length * std::max(scale, 0.01f));
  return source;
}

double AudioSource::TimeSeconds() const {
  if (!clip_) return 0.0;
  // The position counts frames of the clip at the clip's own rate, not output frames.
  return voice_.position / clip_->Frequency();
}

float AudioSource::Time() const {
  return static_cast<float>(TimeSeconds());
}

void AudioSource::SetTime(double seconds) {
  if (!clip_) {
    if (seconds != 0.0) Log::Warning("[AudioSource] SetTime without a clip");
    return;
  }
  // The negated test also sends NaN to 0.
  if (!(seconds >= 0.0)) {
    Log::Warning("[AudioSource] time " + std::to_string(seconds) + " s is negative; using 0");
    seconds = 0.0;
  }
  double length = clip_->LengthSeconds();
  if (seconds > length) {
    Log::Warning("[AudioSource] time " + std::to_string(seconds) + " s is past the end of " +
                 ToUtf8(clip_->Name()) + " (" + std::to_string(length) + " s)");
    seconds = length;
  }
  // 1.5 s at 22,050 Hz is frame 33,075. The cap in frames covers rounding in the product near the
  // end of the clip.
  voice_.position = std::min(seconds * clip_->Frequency(), double(clip_->Samples()));
}

int AudioSource::TimeSamples() const {
  return static_cast<int>(voice_.position);
}

void AudioSource::SetTimeSamples(int frames) {
  if (!clip_) return;
  SetTime(double(std::max(0, frames)) / clip_->Frequency());
}

// How many clip frames to advance per output frame: a 22,050 Hz clip on a 44,100 Hz output gives
// 0.5 at pitch 1 and 0.75 at pitch 1.5. The pitch is clamped again because Describe exposes the
// member itself, which bypasses SetPitch.
double AudioSource::Step(const AudioClip& clip, int outputRate) const {
  float pitch = std::isnan(pitch_) ? 1.0f : std::clamp(pitch_, 0.01f, 3.0f);
  if (pitch == 1.0f && clip.Frequency() == outputRate) return 1.0;
  return double(clip.Frequency()) / outputRate * pitch;
}

// Adds this source's share to `out`, interleaved stereo. `scratch` must hold 2 * frames floats,
// and is used only once a history exists.
void AudioSource::MixInto(float* out, int frames, int64_t clock, int outputRate, float* scratch) {
  if (paused_ || (!clipActive_ && oneShots_.empty())) {
    // Silence is recorded too, so a reader does not keep seeing the last sound of a stopped or
    // paused source.
    if (!history_.empty()) Record(nullptr, frames);
    return;
  }
  // Muting sets the gain to 0 but does not skip Mix, so a muted voice can still run to its end.
  float gain = mute_ ? 0.0f : std::clamp(std::isnan(volume_) ? 0.0f : volume_, 0.0f, 1.0f);
  if (output_) gain *= output_->EffectiveGain();
  // A source whose output is read back mixes apart first, so its own share can be kept.
  float* target = out;
  if (!history_.empty()) {
    std::fill(scratch, scratch + 2 * frames, 0.0f);
    target = scratch;
  }
  if (clipActive_) {
    // False means the voice has finished; it is rewound so that the next Play starts from the
    // beginning.
    if (!voice_.Mix(target, frames, clock, Step(*voice_.clip, outputRate), gain, loop_)) {
      clipActive_ = false;
      voice_.position = 0;
      voice_.endAt = AudioVoice::kNever;
    }
  }
  for (auto& v : oneShots_) {
    // One-shots follow the source's pitch, volume and group but do not loop. A finished one is
    // marked by dropping its clip and erased after the loop.
    if (!v.Mix(target, frames, clock, Step(*v.clip, outputRate), gain, false)) v.clip.reset();
  }
  std::erase_if(oneShots_, [](const AudioVoice& v) { return !v.clip; });
  if (target != out) {
    for (int i = 0; i < 2 * frames; ++i) out[i] += scratch[i];
    Record(scratch, frames);
  }
}

// historyWrite_ is the next slot to fill, which is also the oldest frame in the ring. A null block
// stands for silence.
void AudioSource::Record(const float* block, int frames) {
  for (int f = 0; f < frames; ++f) {
    history_[2 * historyWrite_] = block ? block[2 * f] : 0.0f;
    history_[2 * historyWrite_ + 1] = block ? block[2 * f + 1] : 0.0f;
    if (++historyWrite_ == size_t(kHistoryFrames)) historyWrite_ = 0;
  }
}

void AudioSource::GetOutputData(std::span<float> out, int channel) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (channel < 0 || channel > 1 || out.size() > size_t(kHistoryFrames)) {
    Log::Warning("[AudioSource] GetOutputData of channel " + std::to_string(channel) + " for " +
                 std::to_string(out.size()) + " values: channel 0 or 1, at most 16384 values");
    return;
  }
  // The first call returns zeros and only starts the recording; later calls see what has been
  // mixed since.
  if (history_.empty()) {
    history_.assign(size_t(kHistoryFrames) * 2, 0.0f);
    historyWrite_ = 0;
    return;
  }
  // Oldest first: the newest value ends the span.
  size_t start = (historyWrite_ + kHistoryFrames - out.size()) % kHistoryFrames;
  // With 16384 history frames, historyWrite_ at 100 and 256 values wanted, start is 16228: 156
  // frames up to the end of the ring, then 100 from its beginning.
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = history_[2 * ((start + i) % kHistoryFrames) + size_t(channel)];
}

void AudioSource::GetSpectrumData(std::span<float> out, int channel, FftWindow window) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (!AudioSpectrum::ValidBinCount(out.size())) {
    Log::Warning("[AudioSource] GetSpectrumData needs 64..8192 bins, a power of two; got " +
                 std::to_string(out.size()));
    return;
  }
  // Two samples per bin, so the largest request, 8192 bins, needs exactly the 16384 values
  // GetOutputData allows. A bad channel is logged there and leaves silence to analyse.
  std::vector<float> samples(out.size() * 2);
  GetOutputData(samples, channel);
  AudioSpectrum::Compute(samples, out, window);
}

}  // namespace engine
