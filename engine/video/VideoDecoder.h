#pragma once
// Reads the video stream of a WebM (VP8/VP9) or MP4 (H.264) file with libavformat and
// libavcodec and turns each frame into ARGB8888 pixels (the engine's bitmap format) with
// libswscale. Other containers are refused, so a picture or a sound file given a video's name
// fails to open instead of playing as a one-frame "video". Data errors in the middle of a file
// (a truncated or damaged clip) end the stream after the last frame that decoded: Next then
// reports End, never a hang. One thread at a time; the decode thread of a player owns one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

// A decoded frame, in a bitmap that its owner lends to the decoder: the decoder writes its pixels
// (scaled to the bitmap's size should the stream's size change), never its other state, so a
// bitmap made on the main thread can be filled on a decode thread while no one else uses it.
struct VideoFrame {
  std::shared_ptr<Bitmap> bitmap;
  double time = 0;    // seconds from the clip's start
  int64_t index = 0;  // time × frame rate, rounded
  int lap = 0;        // which pass of a looping clip it belongs to
};

struct VideoInfo {
  int width = 0;
  int height = 0;
  double frameRate = 0;   // frames per second (30 when the file does not say)
  double length = 0;      // seconds; 0 when the file does not say
  std::string codec;      // "vp9", "h264", ...
  std::string container;  // libavformat's name of the demuxer
  bool hasSound = false;
};

class VideoDecoder {
 public:
  enum class Result { Frame, End, Error };

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Loads the codec libraries on a thread of their own, once, so that the first clip opened (a
  // probe in the frame that loads its scene) does not wait for them; an Open meanwhile waits for
  // that load to finish. For runs that are about to play a clip; others never load them.
  static void LoadLibrariesAhead();

  // Opens `file` and its video decoder; false with `error` when it is missing, not a WebM or
  // MP4 file, or holds no video stream that can be decoded. `threads` decoder threads (0: one
  // for a clip of up to kOneThreadPixelRate pixels a second, a few for a heavier one).
  static constexpr double kOneThreadPixelRate = 1280.0 * 720 * 30;
  bool Open(const std::filesystem::path& file, std::string& error, int threads = 0);
  const VideoInfo& Info() const { return info_; }
  // Decoder threads of the open stream (0 when none is open).
  int Threads() const;

  // The next frame into `out`'s bitmap (Error without one). End after the last frame, and after
  // the last good frame of a damaged file; Error only for a decoder that cannot go on at all.
  Result Next(VideoFrame& out, std::string& error);
  // Back to the first frame; false when the file cannot seek.
  bool Rewind();
  // Frames that failed to decode and were skipped.
  int SkippedPackets() const { return skipped_; }

 private:
  void Close();
  bool Receive(VideoFrame& out);
  void Convert(VideoFrame& out);

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  int stream_ = -1;
  double timeBase_ = 0;
  int64_t startPts_ = 0;
  double lastTime_ = -1;
  bool havePacket_ = false;  // a packet the decoder could not take yet
  bool draining_ = false;    // the end of the data was sent
  bool drained_ = false;     // and every frame came out
  int swsSpace_ = -1;
  int swsRange_ = -1;
  int skipped_ = 0;
  VideoInfo info_;
};

}  // namespace engine
