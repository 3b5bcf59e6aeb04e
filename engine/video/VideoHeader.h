#pragma once
// What a WebM or MP4 file says about its video stream (size, frame rate, length, codec, whether
// it has sound), read from the container's own header without libav. A clip loads while its
// scene loads: the codec libraries take tens of milliseconds to load and a full probe several
// more, which a scene's first frame would wait for. The decoder still opens the file on its own
// thread when a player prepares, and reports there what the header could not know (damaged
// frames, a codec that does not decode).
//
// False when the file is not one this reader understands (another container, an odd layout, a
// codec it does not name): the caller then asks libav.
#include <filesystem>

#include "engine/video/VideoDecoder.h"

namespace engine {

bool ReadVideoHeader(const std::filesystem::path& file, VideoInfo& out);

}  // namespace engine
