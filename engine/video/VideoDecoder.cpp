/*
 * Opens a clip through libavformat, decodes its video stream and converts each picture into the
 * caller's bitmap. The libav functions are reached through a table of pointers that LoadLibav
 * fills once per process and Av hands out, so Open has to succeed in loading it before other
 * members use it. Next drives the decoding: it asks Receive for a finished frame, feeds packets
 * while there is none, and Receive passes the picture to Convert for pixels, time and index.
 * Rewind seeks back and resets the end-of-stream flags so that Next can run through the clip
 * again.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}
#include <dlfcn.h>
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

// libav is loaded the first time a clip is opened, not with the app: its libraries and theirs
// (every codec, container and network protocol FFmpeg was built with) take about 25 MB resident
// from the moment they are mapped, and most screens never play a video. Loaded once, kept.
enum LibavLibrary { kUtil, kScale, kCodec, kFormat, kLibavLibraries };

// Expanded twice: once to declare the pointers in Libav, once to look each one up in its library.
// A libav function called through Av() needs an entry here.
#define ZUVO_LIBAV_FUNCTIONS(X) \
  X(kUtil, av_log_set_level) \
  X(kUtil, av_log_set_callback) \
  X(kUtil, av_strerror) \
  X(kUtil, av_frame_alloc) \
  X(kUtil, av_frame_free) \
  X(kUtil, av_frame_unref) \
  X(kScale, sws_getCachedContext) \
  X(kScale, sws_getCoefficients) \
  X(kScale, sws_setColorspaceDetails) \
  X(kScale, sws_scale) \
  X(kScale, sws_freeContext) \
  X(kCodec, avcodec_alloc_context3) \
  X(kCodec, avcodec_parameters_to_context) \
  X(kCodec, avcodec_open2) \
  X(kCodec, avcodec_receive_frame) \
  X(kCodec, avcodec_send_packet) \
  X(kCodec, avcodec_flush_buffers) \
  X(kCodec, avcodec_free_context) \
  X(kCodec, av_packet_alloc) \
  X(kCodec, av_packet_free) \
  X(kCodec, av_packet_unref) \
  X(kFormat, avformat_open_input) \
  X(kFormat, avformat_find_stream_info) \
  X(kFormat, av_find_best_stream) \
  X(kFormat, av_read_frame) \
  X(kFormat, av_seek_frame) \
  X(kFormat, avformat_seek_file) \
  X(kFormat, avformat_close_input)

struct Libav {
// decltype takes the signature from libav's header without using the function, so calls are
// type-checked while the program needs no libav symbol at link time.
#define ZUVO_LIBAV_POINTER(lib, name) decltype(&::name) name = nullptr;
  ZUVO_LIBAV_FUNCTIONS(ZUVO_LIBAV_POINTER)
#undef ZUVO_LIBAV_POINTER
};

// These three are written only inside LoadLibav's call_once, so they can be read without a lock
// once that call has returned.
Libav libav;
bool libavLoaded = false;
std::string libavFailure;

// The functions, or null with the reason (a library or a function missing).
const Libav* LoadLibav(std::string& error) {
  static std::once_flag once;
  // A second thread arriving during the load blocks here until it is over. A failure counts as
  // done too: later calls report the stored reason and do not try again.
  std::call_once(once, [] {
    // In the order of LibavLibrary, which indexes both names and handles. The major version comes
    // from the headers compiled against, because the struct layouts used directly, such as
    // AVFrame's, belong to that version.
    const std::string names[kLibavLibraries] = {
        "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
        "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
        "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
        "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)};
    void* handles[kLibavLibraries] = {};
    for (int i = 0; i < kLibavLibraries; ++i) {
      // RTLD_NOW binds every symbol at load, so an incomplete library fails here with a reason
      // rather than at some later call.
      handles[i] = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handles[i]) {
        const char* why = dlerror();
        libavFailure = "cannot load " + names[i] + " (" + (why ? why : "?") + ")";
        return;
      }
    }
// The return inside the macro leaves the call_once lambda before libavLoaded is set, so a table
// filled only in part is not handed out by LoadLibav.
#define ZUVO_LIBAV_RESOLVE(lib, name)                                                  \
  libav.name = reinterpret_cast<decltype(libav.name)>(dlsym(handles[lib], #name));    \
  if (!libav.name) {                                                                  \
    libavFailure = std::string("no ") + #name + " in " + names[lib];                   \
    return;                                                                           \
  }
    ZUVO_LIBAV_FUNCTIONS(ZUVO_LIBAV_RESOLVE)
#undef ZUVO_LIBAV_RESOLVE
    libavLoaded = true;
  });
  if (!libavLoaded) error = libavFailure;
  return libavLoaded ? &libav : nullptr;
}

// The thread of LoadLibrariesAhead, joined at exit (a load is a few tens of milliseconds).
struct AheadLoad {
  std::once_flag once;
  std::thread thread;
  ~AheadLoad() {
    // Destroying a std::thread that is still joinable would terminate the process. It is not
    // joinable when no load was started.
    if (thread.joinable()) thread.join();
  }
};
// Declared after libavFailure so that it is destroyed first: the join is over before the string
// the loading thread may write goes away.
AheadLoad ahead;

// Only called on a path that has loaded them (a decoder with something open).
const Libav& Av() {
  return libav;
}

// libav's own messages (damaged data, mostly) go to the engine log without the context
// pointers libav would print, so two runs of a scene log the same lines.
void LogFromLibav(void*, int level, const char* format, va_list args) {
  // Lower levels are more severe. The level set with av_log_set_level is applied by libav's
  // default callback, not before a custom one, so the filter is needed here as well.
  if (level > AV_LOG_ERROR) return;
  char buf[512];
  std::vsnprintf(buf, sizeof buf, format, args);
  // vsnprintf cuts a message at 511 characters. Trailing line ends are removed next, and a message
  // made of nothing else is not logged.
  std::string text(buf);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!text.empty()) Log::Warning("[VideoDecoder] libav: " + text);
}

void InstallLibavLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Both settings are global to libav, hence once per process, and they go through the table, so
    // LoadLibav must have succeeded.
    Av().av_log_set_level(AV_LOG_ERROR);
    Av().av_log_set_callback(LogFromLibav);
  });
}

std::string AvError(int rc) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  Av().av_strerror(rc, buf, sizeof buf);
  return buf;
}

bool IsVideoContainer(const char* name) {
  // libavformat gives one demuxer a comma-separated list of names, such as "matroska,webm", so the
  // test looks for a part of the string.
  return name && (std::strstr(name, "matroska") || std::strstr(name, "webm") ||
                  std::strstr(name, "mov") || std::strstr(name, "mp4"));
}

// Each frame thread keeps a whole decoder context and its frames in flight (about 5 MB a thread
// at 720p): a clip that one core decodes with time to spare gets one thread, a heavier one a few.
int ThreadsFor(const AVStream* st) {
  AVRational rate = st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0 ? st->avg_frame_rate
                                                                             : st->r_frame_rate;
  double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
  // The cast comes first so that the product is computed in double and cannot overflow an int.
  // 1280x720 at 30 gives 27648000, exactly the limit and still one thread; 1920x1080 at 30 gives
  // 62208000 and gets up to four.
  double pixelsPerSecond = double(st->codecpar->width) * st->codecpar->height * fps;
  if (pixelsPerSecond <= VideoDecoder::kOneThreadPixelRate) return 1;
  // hardware_concurrency may return 0 when the count is unknown; that becomes one thread.
  return std::min(4, int(std::max(1u, std::thread::hardware_concurrency())));
}

}  // namespace

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() {
  Close();
}

// Works after an Open that stopped halfway and when nothing is open: each pointer is tested, so
// the libav table is not touched before it is loaded. The other free functions null the pointer
// they are given; sws_freeContext takes it by value, so sws_ is cleared by hand.
void VideoDecoder::Close() {
  if (sws_) Av().sws_freeContext(sws_);
  sws_ = nullptr;
  if (packet_) Av().av_packet_free(&packet_);
  if (frame_) Av().av_frame_free(&frame_);
  if (codec_) Av().avcodec_free_context(&codec_);
  if (format_) Av().avformat_close_input(&format_);
  stream_ = -1;
}

void VideoDecoder::LoadLibrariesAhead() {
  std::call_once(ahead.once, [] {
    ahead.thread = std::thread([] {
      std::string error;
      if (!LoadLibav(error)) Log::Warning("[VideoDecoder] " + error);
    });
  });
}

bool VideoDecoder::Open(const std::filesystem::path& file, std::string& error, int threads) {
  Close();
  std::error_code ec;
  // The error_code overload does not throw: a missing file and a directory both end here, before
  // the cost of loading the libraries.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no file " + file.string();
    return false;
  }
  if (!LoadLibav(error)) return false;
  InstallLibavLog();
  // On failure avformat_open_input frees the context and nulls format_, so there is nothing to
  // close.
  int rc = Av().avformat_open_input(&format_, file.string().c_str(), nullptr, nullptr);
  if (rc < 0) {
    error = "not a video file: " + file.filename().string() + " (" + AvError(rc) + ")";
    return false;
  }
  const char* container = format_->iformat ? format_->iformat->name : nullptr;
  if (!IsVideoContainer(container)) {
    error = "not a WebM or MP4 file: " + file.filename().string() + " (reads as " +
            (container ? container : "?") + ")";
    Close();
    return false;
  }
  if ((rc = Av().avformat_find_stream_info(format_, nullptr)) < 0) {
    error = "unreadable video " + file.filename().string() + " (" + AvError(rc) + ")";
    Close();
    return false;
  }
  const AVCodec* decoder = nullptr;
  stream_ = Av().av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream_ < 0 || !decoder) {
    error = "no video stream that can be decoded in " + file.filename().string();
    Close();
    return false;
  }
  AVStream* st = format_->streams[stream_];
  codec_ = Av().avcodec_alloc_context3(decoder);
  if (!codec_ || Av().avcodec_parameters_to_context(codec_, st->codecpar) < 0) {
    error = "cannot set up the decoder";
    Close();
    return false;
  }
  // Thread count and type have to be set before avcodec_open2, which starts the threads.
  codec_->thread_count = threads > 0 ? threads : ThreadsFor(st);
  codec_->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
  if ((rc = Av().avcodec_open2(codec_, decoder, nullptr)) < 0) {
    error = std::string("cannot open the ") + decoder->name + " decoder (" + AvError(rc) + ")";
    Close();
    return false;
  }
  frame_ = Av().av_frame_alloc();
  packet_ = Av().av_packet_alloc();
  if (!frame_ || !packet_ || codec_->width <= 0 || codec_->height <= 0 || codec_->width > 8192 ||
      codec_->height > 8192) {
    error = "unusable video size " + std::to_string(codec_->width) + "x" +
            std::to_string(codec_->height);
    Close();
    return false;
  }
  timeBase_ = av_q2d(st->time_base);
  // Timestamps need not begin at 0; Convert subtracts this so that the clip's time does.
  startPts_ = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
  info_ = {};
  info_.width = codec_->width;
  info_.height = codec_->height;
  AVRational rate = st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0 ? st->avg_frame_rate
                                                                             : st->r_frame_rate;
  info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
  // The stream's duration counts in its own time base, the container's in AV_TIME_BASE units, so
  // each needs its own conversion. With neither, length stays 0.
  if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
    info_.length = double(st->duration) * timeBase_;
  else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    info_.length = double(format_->duration) / AV_TIME_BASE;
  info_.codec = decoder->name;
  info_.container = container;
  info_.hasSound = Av().av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
  lastTime_ = -1;
  draining_ = false;
  drained_ = false;
  havePacket_ = false;
  skipped_ = 0;
  return true;
}

int VideoDecoder::Threads() const {
  return codec_ ? codec_->thread_count : 0;
}

bool VideoDecoder::Receive(VideoFrame& out) {
  // A negative result other than the end mostly means that the decoder wants more data; Next tells
  // the cases apart by drained_.
  int rc = Av().avcodec_receive_frame(codec_, frame_);
  if (rc == AVERROR_EOF) {
    drained_ = true;
    return false;
  }
  if (rc < 0) return false;
  Convert(out);
  Av().av_frame_unref(frame_);
  return true;
}

void VideoDecoder::Convert(VideoFrame& out) {
  int w = frame_->width, h = frame_->height;
  Bitmap& b = *out.bitmap;
  auto format = static_cast<AVPixelFormat>(frame_->format);
  SwsContext* before = sws_;
  // Returns the same context while sizes and format are unchanged, and otherwise replaces it, so a
  // stream that changes size midway is still scaled to the bitmap.
  sws_ = Av().sws_getCachedContext(sws_, w, h, format, b.Width(), b.Height(), AV_PIX_FMT_BGRA,
                              SWS_BILINEAR, nullptr, nullptr, nullptr);
  // BT.709 gets its own matrix and any other colour space libswscale's default. The JPEG range
  // uses all values from 0 to 255.
  int space = frame_->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
  int fullRange = frame_->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
  if (sws_ && (sws_ != before || space != swsSpace_ || fullRange != swsRange_)) {
    const int* coefficients = Av().sws_getCoefficients(space);
    // The 1 selects full-range output; brightness 0 with contrast and saturation of 1 << 16, which
    // is 1.0 in 16.16 fixed point, leaves the picture as it is.
    Av().sws_setColorspaceDetails(sws_, coefficients, fullRange, coefficients, 1, 0, 1 << 16, 1 << 16);
    swsSpace_ = space;
    swsRange_ = fullRange;
  }
  if (sws_) {
    // BGRA bytes are 0xAARRGGBB words on a little-endian machine: the bitmap format.
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(b.Row(0)), nullptr, nullptr, nullptr};
    // The pitch is in bytes and may be larger than four times the width.
    int stride[4] = {b.Surface()->pitch, 0, 0, 0};
    Av().sws_scale(sws_, frame_->data, frame_->linesize, 0, h, dst, stride);
  } else {
    // Without a scaler the frame comes out opaque black but keeps its time and index, so playback
    // timing holds.
    b.Fill(0xFF000000u);
  }
  double step = 1.0 / info_.frameRate;
  int64_t pts = frame_->best_effort_timestamp;
  // A frame without a timestamp follows the last one by one frame length: at 25 frames a second,
  // 0.40 s is followed by 0.44 s, which is index 11.
  double t = pts != AV_NOPTS_VALUE ? double(pts - startPts_) * timeBase_
                                   : (lastTime_ < 0 ? 0 : lastTime_ + step);
  if (lastTime_ >= 0 && t <= lastTime_) t = lastTime_ + step;  // never backwards
  lastTime_ = t;
  out.time = t;
  // Taken from the time, not counted, so a gap in the timestamps leaves a gap in the indices: 1.5
  // s at 30 is 45 however many frames came before.
  out.index = std::llround(t * info_.frameRate);
}

VideoDecoder::Result VideoDecoder::Next(VideoFrame& out, std::string& error) {
  if (!codec_ || !out.bitmap) {
    error = codec_ ? "no bitmap to decode into" : "no video open";
    return Result::Error;
  }
  int stalls = 0;
  for (;;) {
    // Finished frames are taken before more data is sent, since one packet may release several
    // frames or none.
    if (Receive(out)) return Result::Frame;
    if (drained_) return Result::End;
    if (!havePacket_) {
      // Everything was sent and the decoder gave neither a frame nor its end mark; stopping here
      // keeps the loop from running forever.
      if (draining_) return Result::End;
      // The end of the file, or a read error in a damaged one: what is buffered still comes out.
      if (Av().av_read_frame(format_, packet_) < 0) {
        // A null packet switches the decoder to draining: the frames it holds back for reordering
        // or in its threads come out through Receive.
        Av().avcodec_send_packet(codec_, nullptr);
        draining_ = true;
        continue;
      }
      if (packet_->stream_index != stream_) {
        Av().av_packet_unref(packet_);
        continue;
      }
      havePacket_ = true;
    }
    int rc = Av().avcodec_send_packet(codec_, packet_);
    // The packet stays in packet_ while Receive is tried again. A third refusal in a row falls
    // through, and the packet is dropped and counted as skipped.
    if (rc == AVERROR(EAGAIN) && ++stalls < 3) continue;  // take the waiting frames first
    stalls = 0;
    havePacket_ = false;
    Av().av_packet_unref(packet_);
    // A packet the decoder rejects is only counted, and decoding goes on with the next one.
    if (rc < 0) ++skipped_;
  }
}

bool VideoDecoder::Rewind() {
  if (!format_ || !codec_) return false;
  // Aims at the key frame at or before the start; if that fails, the second call asks for any
  // position not later than startPts_.
  if (Av().av_seek_frame(format_, stream_, startPts_, AVSEEK_FLAG_BACKWARD) < 0 &&
      Av().avformat_seek_file(format_, stream_, INT64_MIN, startPts_, startPts_, 0) < 0)
    return false;
  // Drops the old pass's reference frames and ends the drained state, without which the decoder
  // would go on reporting the end.
  Av().avcodec_flush_buffers(codec_);
  if (havePacket_) Av().av_packet_unref(packet_);
  havePacket_ = false;
  draining_ = false;
  drained_ = false;
  // With the old value Convert would push the new pass's times past the end of the last one.
  lastTime_ = -1;
  return true;
}

}  // namespace engine
