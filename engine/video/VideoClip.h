#pragma once
// A video clip by path without extension ("video/开机", a .webm or .mp4 file). Loading reads
// what it is (size, frame rate, length, codec) from the container's header, asking libav only
// for a layout that reader does not know; a player decodes it on its own thread when it prepares. A file that is no WebM or MP4 video (a picture
// given a video's name, say) does not load: Assets logs why and the field stays empty, which a
// player reports as its error. Sound tracks are not played.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class VideoClip : public Asset {
 public:
  // Reads `file`; null with `error` when it is missing or not a video that can be decoded.
  static std::shared_ptr<VideoClip> Open(const std::filesystem::path& file, std::string& error);

  const std::filesystem::path& Source() const { return source_; }
  int Width() const { return info_.width; }
  int Height() const { return info_.height; }
  double FrameRate() const { return info_.frameRate; }
  // Seconds; 0 when the file does not say (the clip then ends with its last frame).
  double Length() const { return info_.length; }
  // Frames the length holds at the frame rate.
  int64_t FrameCount() const;
  const std::string& Codec() const { return info_.codec; }
  bool HasSound() const { return info_.hasSound; }

 private:
  std::filesystem::path source_;
  VideoInfo info_;
};

template <>
struct AssetTraits<VideoClip> {
  static std::vector<std::string> Extensions() { return {".webm", ".mp4"}; }
  static std::shared_ptr<VideoClip> Load(const std::filesystem::path& file, std::string& error) {
    return VideoClip::Open(file, error);
  }
};

// Scene files hold a clip as its content path; null or "" is none.
template <>
struct FieldTraits<std::shared_ptr<VideoClip>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<VideoClip>& out, RefContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<VideoClip>& v);
  static void Remap(std::shared_ptr<VideoClip>&, RefContext&) {}
};

}  // namespace engine
