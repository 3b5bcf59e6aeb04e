#pragma once
// Sound files decoded on a thread of their own before a screen plays them: a screen that plays a
// voice in its first frame (the study screen's character) spent 2-3 ms of that frame decoding
// and converting it. What is decoded is on offer to the clip load of the same file until the
// handle is dropped; a clip asked for before its decode is done is decoded where it is asked for.
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

class ClipsAhead {
 public:
  // Main thread (it opens the decoder's mixer first). Null when there is nothing to decode.
  // Dropping the handle waits for a decode still running.
  static std::shared_ptr<void> DecodeInBackground(std::vector<std::filesystem::path> files);
  // The clip decoded ahead from `file`, taken off offer; null when there is none.
  static std::shared_ptr<AudioClip> Take(const std::filesystem::path& file);
  // Clips on offer now (tests).
  static size_t OnOffer();
};

}  // namespace engine
