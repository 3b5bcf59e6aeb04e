/*
 * Fills a clip's description when it is opened and converts clip references to and from JSON; no
 * frames are kept here.
 */
#include "engine/video/VideoClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/video/VideoHeader.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Open(const std::filesystem::path& file, std::string& error) {
  auto clip = std::make_shared<VideoClip>();
  clip->source_ = file;
  // The container's header first: no codec libraries on the thread that loads the scene.
  if (ReadVideoHeader(file, clip->info_)) return clip;
  // Reached only when the header reader gives up; the probe supplies the error text and replaces
  // info_ whole.
  VideoDecoder probe;
  if (!probe.Open(file, error, 1)) return nullptr;
  clip->info_ = probe.Info();
  return clip;
}

int64_t VideoClip::FrameCount() const {
  // Derived, not counted: 2.5 s at 30 frames per second gives 75.
  return info_.length > 0 ? std::llround(info_.length * info_.frameRate) : 0;
}

bool FieldTraits<std::shared_ptr<VideoClip>>::Read(const nlohmann::json& j,
                                                   std::shared_ptr<VideoClip>& out, RefContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  // A wrong type fails and leaves `out` untouched.
  if (!j.is_string()) return false;
  std::string key = j.get<std::string>();
  out = key.empty() ? nullptr : Engine::Current().Assets().Load<VideoClip>(key);
  return true;
}

nlohmann::json FieldTraits<std::shared_ptr<VideoClip>>::Write(const std::shared_ptr<VideoClip>& v) {
  // An empty reference becomes JSON null, which Read accepts back.
  return v ? nlohmann::json(v->Path()) : nlohmann::json();
}

}  // namespace engine
