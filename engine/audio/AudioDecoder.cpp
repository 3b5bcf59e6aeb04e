#include "engine/audio/AudioDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudio.h"

namespace engine {

namespace {
constexpr size_t kMaxFileBytes = 256u << 20;  // longer than any clip the app has
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeFile(const std::filesystem::path& file,
                                                    std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open";
    return nullptr;
  }
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxFileBytes) {
    error = "file too large for a clip (" + std::to_string(size) + " bytes)";
    return nullptr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return DecodeBytes(ss.str(), error);
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeBytes(std::string_view bytes, std::string& error) {
  if (bytes.empty()) {
    error = "empty file";
    return nullptr;
  }
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
    return DecodeWav(bytes, error);
  // SDL reads a WAV without its RIFF header too; its chunks are held to the file the same way.
  if (bytes.substr(0, 4) == "WAVE") return DecodeWav(bytes, error);
  // The mixer's whole-file loaders (AIFF, VOC) allocate what a header declares: only the stream
  // formats of clips (Ogg Vorbis, MP3) go to it.
  bool ogg = bytes.substr(0, 4) == "OggS";
  bool mp3 = bytes.substr(0, 3) == "ID3" ||
             (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && (uint8_t(bytes[1]) & 0xE0) == 0xE0);
  if (!ogg && !mp3) {
    error = "not a WAV, Ogg Vorbis or MP3 file";
    return nullptr;
  }
  return DecodeWithMixer(bytes, error);
}

namespace {

uint32_t ReadLe32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
         uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}

void WriteLe32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
}

// SDL allocates what a chunk header declares before it reads: a chunk (or the RIFF header) that
// declares more than the file holds is cut to what is there, so a cut-off file still reads as far
// as it goes and a forged length never reaches the allocator.
std::string BoundedWavChunks(std::string_view bytes) {
  std::string s(bytes);
  size_t at = 4;  // a WAV without its RIFF header: chunks follow "WAVE"
  if (s.substr(0, 4) == "RIFF") {
    if (ReadLe32(s, 4) > s.size() - 8) WriteLe32(s, 4, uint32_t(s.size() - 8));
    at = 12;
  }
  while (at + 8 <= s.size()) {
    size_t avail = s.size() - (at + 8);
    size_t length = ReadLe32(s, at + 4);
    if (length > avail) {
      length = avail;
      WriteLe32(s, at + 4, uint32_t(length));
    }
    at += 8 + length + (length & 1);
  }
  return s;
}

}  // namespace

std::shared_ptr<AudioClip> AudioDecoder::DecodeWav(std::string_view original, std::string& error) {
  std::string bytes = BoundedWavChunks(original);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  bool loaded = SDL_LoadWAV_RW(rw, 0, &wavFormat, &buffer, &length) != nullptr;
  SDL_RWclose(rw);
  if (!loaded) {
    error = std::string("not a readable WAV: ") + SDL_GetError();
    return nullptr;
  }
  if (length == 0 || !buffer) {
    SDL_FreeWAV(buffer);
    error = "WAV holds no samples";
    return nullptr;
  }
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                AUDIO_F32SYS, wavFormat.channels, wavFormat.freq);
  if (built < 0) {
    error = std::string("unsupported WAV sample format: ") + SDL_GetError();
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  std::vector<Uint8> work(size_t(length) * std::max(1, cvt.len_mult));
  if (length > 0) std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  size_t outBytes = length;
  if (built == 1) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = std::string("cannot convert WAV samples: ") + SDL_GetError();
      return nullptr;
    }
    outBytes = size_t(cvt.len_cvt);
  }
  std::vector<float> samples(outBytes / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  // A torn last frame (a cut-off file) is dropped rather than refused.
  samples.resize(samples.size() - samples.size() % wavFormat.channels);
  auto clip = std::make_shared<AudioClip>();
  if (samples.empty() || !clip->Assign(std::move(samples), wavFormat.channels, wavFormat.freq)) {
    error = "WAV holds no usable samples (" + std::to_string(int(wavFormat.channels)) +
            " channels at " + std::to_string(wavFormat.freq) + " Hz)";
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeWithMixer(std::string_view bytes,
                                                         std::string& error) {
  if (!SdlAudio::EnsureDecoder(error)) {
    error = "no decoder for compressed audio: " + error;
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Closed here, not by the loader: SDL_mixer leaves the stream open on some failed reads.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) {
    error = std::string("cannot decode: ") + Mix_GetError();
    return nullptr;
  }
  std::vector<float> samples(chunk->alen / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
  Mix_FreeChunk(chunk);
  samples.resize(samples.size() - samples.size() % SdlAudio::kChannels);
  auto clip = std::make_shared<AudioClip>();
  if (samples.empty() ||
      !clip->Assign(std::move(samples), SdlAudio::kChannels, SdlAudio::kFrequency)) {
    error = "decoded to no samples";
    return nullptr;
  }
  return clip;
}

}  // namespace engine
