#pragma once
// The baseline of the video benchmark: libav and SDL called directly, with the decoder settings
// the engine's decoder uses (frame and slice threads, up to four; BGRA through libswscale), one
// frame at a time on the calling thread: read, decode, convert, SDL_UpdateTexture, draw it (over
// the whole target, filtered and unblended, as the engine draws an opaque picture).
// Rewinds at the end of the file so that it can run for as many frames as asked.
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SDL_Renderer;
struct SDL_Texture;

namespace benchvideo {

class RawVideoDecode {
 public:
  RawVideoDecode(const std::string& file, SDL_Renderer* renderer);
  ~RawVideoDecode();
  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }
  // Decodes the next frame, uploads it and draws it over the whole target.
  bool Frame();
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool Decode();
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<uint32_t> pixels_;
  int stream_ = -1;
  int width_ = 0;
  int height_ = 0;
  bool ok_ = false;
  std::string error_;
};

}  // namespace benchvideo
