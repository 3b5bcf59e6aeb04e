/*
 * Holds interleaved samples and keeps their count, channels and rate consistent. Create and
 * FromSamples both fill a clip through Assign, which checks the sizes and then sets the data and
 * its description together. GetData and SetData copy in and out of that buffer, treating it as a
 * ring of whole frames. The traits at the end connect clips to the asset cache and to JSON fields,
 * where a clip is stored as its path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/ClipsAhead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace engine {

namespace {
bool SizesValid(int64_t frames, int channels, int frequency) {
  // The upper limit is one hour: 158,760,000 frames at 44100 Hz. At the highest rate it is
  // 691,200,000, so a valid count fits the int in frames_.
  return channels >= 1 && channels <= 8 && frequency >= 1000 && frequency <= 192000 &&
         frames >= 1 && frames <= int64_t(frequency) * 3600;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::u16string name, int frames, int channels,
                                             int frequency) {
  // Checked before the buffer is made, since a negative count turned into size_t would ask for an
  // enormous one.
  if (!SizesValid(frames, channels, frequency)) {
    Log::Error("[AudioClip] cannot make clip " + ToUtf8(name) + " of " + std::to_string(frames) +
               " frames, " + std::to_string(channels) + " channels at " +
               std::to_string(frequency) + " Hz");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->Assign(std::vector<float>(size_t(frames) * channels, 0.0f), channels, frequency);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::u16string name, std::vector<float> samples,
                                                  int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  if (!clip->Assign(std::move(samples), channels, frequency)) {
    // Uses the clip's name because `name` has been moved from by now.
    Log::Error("[AudioClip] samples of " + ToUtf8(clip->name_) +
               " do not make whole frames of a valid clip");
    return nullptr;
  }
  return clip;
}

std::u16string AudioClip::Name() const {
  return name_.empty() ? Asset::Name() : name_;
}

bool AudioClip::Assign(std::vector<float> samples, int channels, int frequency) {
  // The channel test comes first because the remainder would otherwise divide by zero. Seven
  // values for two channels leave half a frame and are refused.
  if (channels < 1 || samples.size() % size_t(channels) != 0) return false;
  int64_t frames = int64_t(samples.size() / size_t(channels));
  // An empty vector counts as 0 frames and is refused here. The members are assigned only after
  // this test, so a failed call leaves the clip as it was.
  if (!SizesValid(frames, channels, frequency)) return false;
  data_ = std::move(samples);
  channels_ = channels;
  frequency_ = frequency;
  frames_ = static_cast<int>(frames);
  return true;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0 || data_.empty()) {
    Log::Error("[AudioClip] GetData of " + ToUtf8(Name()) + " at frame " +
               std::to_string(offsetSamples) + (data_.empty() ? ": clip is empty" : ""));
    return false;
  }
  size_t total = data_.size();
  // The offset counts frames, pos counts values. In a clip of 4 stereo frames, offset 5 wraps to
  // frame 1, so pos is 2; a read of 10 values then takes 6 up to the end and 4 from the start.
  size_t pos = (size_t(offsetSamples) % size_t(frames_)) * size_t(channels_);
  size_t done = 0;
  while (done < out.size()) {
    size_t n = std::min(out.size() - done, total - pos);
    std::copy_n(data_.begin() + pos, n, out.begin() + done);
    done += n;
    pos = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
  if (offsetSamples < 0 || data_.empty()) {
    Log::Error("[AudioClip] SetData of " + ToUtf8(Name()) + " at frame " +
               std::to_string(offsetSamples) + (data_.empty() ? ": clip is empty" : ""));
    return false;
  }
  size_t total = data_.size();
  size_t pos = (size_t(offsetSamples) % size_t(frames_)) * size_t(channels_);
  size_t done = 0;
  // Input longer than the clip goes round again and overwrites what this call wrote first: 6
  // values into 4 mono frames from 0 leave the last two in frames 0 and 1.
  while (done < in.size()) {
    size_t n = std::min(in.size() - done, total - pos);
    std::copy_n(in.begin() + done, n, data_.begin() + pos);
    done += n;
    pos = 0;
  }
  return true;
}

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::Load(const std::filesystem::path& file,
                                                        std::string& error) {
  // A clip that Take hands over is returned as it is; otherwise the file is decoded during this
  // call.
  if (auto ahead = ClipsAhead::Take(file)) return ahead;
  return AudioDecoder::DecodeFile(file, error);
}

bool FieldTraits<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& j,
                                                   std::shared_ptr<AudioClip>& out,
                                                   RefContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  // Any JSON other than null or a string is refused, and `out` keeps its value.
  if (!j.is_string()) return false;
  // A missing clip is logged by the asset loader and leaves the field empty; the rest of the file
  // still loads.
  out = Engine::Current().Assets().Load<AudioClip>(std::string_view(j.get<std::string>()));
  return true;
}

nlohmann::json FieldTraits<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& v) {
  // An empty field and a clip without a path are both written as null, so both read back as an
  // empty field.
  if (!v || v->Path().empty()) return nullptr;
  return v->Path();
}

}  // namespace engine
