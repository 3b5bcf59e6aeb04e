#pragma once
// Turns sound files into clips of float PCM. WAV is read by SDL at the file's own rate and
// channel count (so a 22,050 Hz mono recording stays that); OGG and MP3 go through SDL2_mixer,
// which hands them over at the output format (44,100 Hz stereo) and needs an open mixer (the
// dummy driver serves when no output is open). Does not cache: Assets does.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

class AudioDecoder {
 public:
  // A clip from a file, or null with the reason in `error`.
  static std::shared_ptr<AudioClip> DecodeFile(const std::filesystem::path& file,
                                               std::string& error);
  // The same from bytes in memory; the format is told by its first bytes, not a name.
  static std::shared_ptr<AudioClip> DecodeBytes(std::string_view bytes, std::string& error);

 private:
  static std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string& error);
  static std::shared_ptr<AudioClip> DecodeWithMixer(std::string_view bytes, std::string& error);
};

}  // namespace engine
