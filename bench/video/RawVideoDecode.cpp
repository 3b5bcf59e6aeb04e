/*
 * Plays a video file on the calling thread, one picture for each call of Frame. The constructor
 * opens the file, decoder and texture in turn and sets ok_ only at the end; Frame refuses to work
 * without it. Decode feeds packets until a picture comes out, and Frame converts that into
 * pixels_, uploads it and draws it without presenting.
 */
#include "RawVideoDecode.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <SDL2/SDL.h>

#include <algorithm>
#include <thread>

namespace benchvideo {

RawVideoDecode::RawVideoDecode(const std::string& file, SDL_Renderer* renderer)
    : renderer_(renderer) {
  if (avformat_open_input(&format_, file.c_str(), nullptr, nullptr) < 0 ||
      avformat_find_stream_info(format_, nullptr) < 0) {
    error_ = "cannot open " + file;
    return;
  }
  const AVCodec* decoder = nullptr;
  stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream_ < 0 || !decoder) {
    error_ = "no video stream";
    return;
  }
  codec_ = avcodec_alloc_context3(decoder);
  avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar);
  // hardware_concurrency may return 0 when the count is unknown, hence the inner max: 0 gives one
  // thread, 16 cores give four. Both thread settings must be in place before avcodec_open2.
  codec_->thread_count = std::min(4, int(std::max(1u, std::thread::hardware_concurrency())));
  codec_->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
  if (avcodec_open2(codec_, decoder, nullptr) < 0) {
    error_ = "cannot open the decoder";
    return;
  }
  width_ = codec_->width;
  height_ = codec_->height;
  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  pixels_.resize(size_t(width_) * height_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                               width_, height_);
  ok_ = texture_ != nullptr;
  if (!ok_) {
    error_ = SDL_GetError();
    return;
  }
  // Drawn as the engine draws an opaque picture: filtered, not blended.
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

// Also runs after a constructor that returned early: the libav calls accept null pointers, and the
// texture is checked. The renderer is borrowed and must outlive this object.
RawVideoDecode::~RawVideoDecode() {
  if (texture_) SDL_DestroyTexture(texture_);
  sws_freeContext(sws_);
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

bool RawVideoDecode::Decode() {
  // The bound makes a file that never yields a picture end in false instead of looping for ever.
  for (int attempts = 0; attempts < 100000; ++attempts) {
    int rc = avcodec_receive_frame(codec_, frame_);
    if (rc == 0) return true;
    if (rc == AVERROR_EOF) {
      // Round again from the start.
      av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
      // A drained decoder takes no new packets until it is flushed.
      avcodec_flush_buffers(codec_);
      continue;
    }
    if (av_read_frame(format_, packet_) < 0) {
      // A null packet starts draining: the decoder hands out the pictures it still holds, then
      // reports the end.
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
  return false;
}

bool RawVideoDecode::Frame() {
  if (!ok_ || !Decode()) return false;
  // Reuses the context while size and format stay the same. BGRA bytes match ARGB8888 on a
  // little-endian machine.
  sws_ = sws_getCachedContext(sws_, frame_->width, frame_->height,
                              static_cast<AVPixelFormat>(frame_->format), width_, height_,
                              AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(pixels_.data()), nullptr, nullptr, nullptr};
  int stride[4] = {width_ * 4, 0, 0, 0};
  sws_scale(sws_, frame_->data, frame_->linesize, 0, frame_->height, dst, stride);
  // Released only now, because sws_scale reads the frame's buffers.
  av_frame_unref(frame_);
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), width_ * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  return true;
}

}  // namespace benchvideo
