#pragma once
// Sound data in memory: float PCM in -1..1, interleaved by channel, at the clip's own rate.
// Clips come from content files (AssetTraits<AudioClip>: WAV, OGG, MP3, by path without extension)
// or from code (Create: recordings, generated tones). A clip does not play itself; an AudioSource
// plays it. Content clips are shared through the asset cache, so treat them as read-only; a clip
// made with Create belongs to its maker, which may write into it (the microphone does, frame by
// frame). Main thread only: the mixer reads clips on the main thread.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // A silent clip of `frames` samples per channel, or null (logged) for a size out of range
  // (frames 1..1 hour, channels 1..8, frequency 1000..192000 Hz).
  static std::shared_ptr<AudioClip> Create(std::u16string name, int frames, int channels,
                                           int frequency);
  // A clip holding `samples` (interleaved); null (logged) when they do not fill whole frames.
  static std::shared_ptr<AudioClip> FromSamples(std::u16string name, std::vector<float> samples,
                                                int channels, int frequency);

  // The name given in code, else the file's name (hides Asset::Name, which knows only files).
  std::u16string Name() const;
  void SetName(std::u16string name) { name_ = std::move(name); }

  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // Samples per channel (frames).
  int Samples() const { return frames_; }
  float Length() const { return static_cast<float>(LengthSeconds()); }
  double LengthSeconds() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }

  // Interleaved samples, Samples() * Channels() values.
  const std::vector<float>& Data() const { return data_; }
  size_t MemoryBytes() const override { return data_.size() * sizeof(float); }
  std::vector<float>& MutableData() { return data_; }

  // Copies out.size() interleaved values starting at frame `offsetSamples`; a read past the end
  // continues from the start of the clip (as often as needed). False (logged) for a negative
  // offset or an empty clip.
  bool GetData(std::span<float> out, int offsetSamples) const;
  // Writes in.size() interleaved values from frame `offsetSamples`, wrapping like GetData.
  bool SetData(std::span<const float> in, int offsetSamples);

  // Replaces the content; decoders use it. False when the sizes do not fit.
  bool Assign(std::vector<float> samples, int channels, int frequency);

 private:
  std::u16string name_;
  std::vector<float> data_;
  int frames_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
};

template <>
struct AssetTraits<AudioClip> {
  static std::vector<std::string> Extensions() { return {".wav", ".ogg", ".mp3"}; }
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
};

// A clip field in scene and template files: its content path ("音频/拼音表/hua1"), or null.
// Clips made in code have no path and are written as null.
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<AudioClip>& v);
  static void Remap(std::shared_ptr<AudioClip>&, RefContext&) {}
};

}  // namespace engine
