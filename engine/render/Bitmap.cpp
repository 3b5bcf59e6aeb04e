#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <jpeglib.h>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SdlLibrary.h"

namespace engine {

namespace {
// Atomic: a video's frames are made on its decode thread.
uint64_t NextBitmapId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
constexpr int kMaxSide = 16384;
}  // namespace

TextureSlot::TextureSlot(int width, int height)
    : width_(width), height_(height), id_(NextBitmapId()) {}

Bitmap::Bitmap(SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h), id_(NextBitmapId()) {}

Bitmap::Bitmap(int width, int height, std::filesystem::path file)
    : pending_(std::move(file)),
      hasPixels_(false),
      width_(width),
      height_(height),
      id_(NextBitmapId()) {}

Bitmap::~Bitmap() {
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error("[Bitmap] refused size " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::Error(std::string("[Bitmap] cannot allocate: ") + SDL_GetError());
    return nullptr;
  }
  // Transparent already: SDL zeroes a new surface's pixels (zeroing them again cost a 1280 x 720
  // video frame about a millisecond).
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Bitmap>(new Bitmap(s));
}

std::shared_ptr<Bitmap> Bitmap::Adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) {
      Log::Error(std::string("[Bitmap] cannot convert: ") + SDL_GetError());
      return nullptr;
    }
    surface = converted;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Bitmap>(new Bitmap(surface));
}

namespace {
// The size in a PNG's header (the signature, then IHDR's width and height); false for anything
// else, which is then decoded at once and refused the usual way when it is no picture.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  unsigned char h[24];
  const bool read = std::fread(h, 1, sizeof h, f) == sizeof h;
  std::fclose(f);
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!read || !std::equal(std::begin(kSignature), std::end(kSignature), h) ||
      std::memcmp(h + 12, "IHDR", 4) != 0)
    return false;
  auto be32 = [](const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
  };
  const uint32_t w = be32(h + 16), hh = be32(h + 20);
  if (w == 0 || hh == 0 || w > uint32_t(kMaxSide) || hh > uint32_t(kMaxSide)) return false;
  width = int(w);
  height = int(hh);
  return true;
}

// The bitmaps Load gave, by file (lexically normal), while they live.
struct LoadedBitmap {
  std::weak_ptr<Bitmap> bitmap;
  std::filesystem::file_time_type written;  // the file's time when it was loaded
};
struct LoadedBitmaps {
  std::mutex mutex;
  std::unordered_map<std::string, LoadedBitmap> byFile;
  size_t sinceSweep = 0;
};
LoadedBitmaps& Loaded() {
  static LoadedBitmaps loaded;
  return loaded;
}
void Remember(const std::string& key, const std::shared_ptr<Bitmap>& bitmap,
              std::filesystem::file_time_type written) {
  LoadedBitmaps& loaded = Loaded();
  std::lock_guard lock(loaded.mutex);
  // Dead entries go now and then: the map stays about the size of what lives.
  if (++loaded.sinceSweep >= 256) {
    loaded.sinceSweep = 0;
    std::erase_if(loaded.byFile, [](const auto& e) { return e.second.bitmap.expired(); });
  }
  loaded.byFile[key] = {bitmap, written};
}

// The live bitmap an earlier Load gave for the file, unless the file was written since.
std::shared_ptr<Bitmap> Live(const std::string& key, std::filesystem::file_time_type written) {
  LoadedBitmaps& loaded = Loaded();
  std::lock_guard lock(loaded.mutex);
  auto it = loaded.byFile.find(key);
  if (it == loaded.byFile.end() || it->second.written != written) return nullptr;
  return it->second.bitmap.lock();
}
}  // namespace

bool Bitmap::InUse(const std::filesystem::path& file) {
  LoadedBitmaps& loaded = Loaded();
  std::lock_guard lock(loaded.mutex);
  auto it = loaded.byFile.find(file.lexically_normal().string());
  if (it == loaded.byFile.end()) return false;
  std::shared_ptr<Bitmap> bitmap = it->second.bitmap.lock();
  return bitmap && bitmap->HasPixels();
}

std::shared_ptr<Bitmap> Bitmap::Load(const std::filesystem::path& file, std::string& error) {
  // A picture another asset loaded and still draws is shared, with its texture: a sheet dropped
  // from the asset cache while its sprites are on screen is read again by the next screen, and
  // two sheets may name one picture. Loaded pictures are never written to.
  const std::string key = file.lexically_normal().string();
  std::error_code ec;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, ec);
  if (!ec)
    if (std::shared_ptr<Bitmap> live = Live(key, written)) return live;
  std::shared_ptr<Bitmap> bitmap = PicturesAhead::Take(file);
  int width = 0, height = 0;
  if (!bitmap && std::filesystem::is_regular_file(file, ec) && PngSize(file, width, height))
    bitmap = std::shared_ptr<Bitmap>(new Bitmap(width, height, file));
  if (!bitmap) bitmap = Decode(file, error);
  if (bitmap) Remember(key, bitmap, written);
  return bitmap;
}

void Bitmap::DecodePending() const {
  // Decoded ahead since it was loaded (a page's pictures decoded in the background)?
  std::shared_ptr<Bitmap> read = PicturesAhead::Take(pending_);
  std::string error;
  if (!read) read = Decode(pending_, error);
  if (read && read->width_ == width_ && read->height_ == height_ && read->surface_) {
    surface_ = read->surface_;
    read->surface_ = nullptr;
    hasPixels_.store(true, std::memory_order_release);
    // A decode ahead that finished while this one ran would hold a second copy.
    PicturesAhead::Take(pending_);
    return;
  }
  if (read) error = "its pixels are not the size its header gave";
  Log::Error("[Bitmap] " + error + " (" + pending_.string() + "): drawn transparent");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
  hasPixels_.store(true, std::memory_order_release);
}

std::shared_ptr<Bitmap> Bitmap::Decode(const std::filesystem::path& file, std::string& error) {
  SdlLibrary::EnsureImage();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no file " + file.string();
    return nullptr;
  }
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) {
    error = std::string("cannot read image ") + file.string() + ": " + IMG_GetError();
    return nullptr;
  }
  if (s->w > kMaxSide || s->h > kMaxSide) {
    SDL_FreeSurface(s);
    error = "image too large: " + file.string();
    return nullptr;
  }
  auto b = Adopt(s);
  if (!b) error = "cannot convert image " + file.string();
  return b;
}

uint32_t* Bitmap::Row(int y) {
  SDL_Surface* s = Decoded();
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                     static_cast<size_t>(y) * s->pitch);
}

const uint32_t* Bitmap::Row(int y) const {
  const SDL_Surface* s = Decoded();
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                           static_cast<size_t>(y) * s->pitch);
}

uint32_t Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return Row(y)[x];
}

void Bitmap::SetPixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = argb;
}

void Bitmap::Fill(uint32_t argb) {
  for (int y = 0; y < height_; ++y) std::fill_n(Row(y), width_, argb);
}

void Bitmap::SetTextureSlot(std::shared_ptr<const TextureSlot> slot) {
  if (slot && (slot->Width() != width_ || slot->Height() != height_)) {
    Log::Error("[Bitmap] a " + std::to_string(width_) + "x" + std::to_string(height_) +
               " bitmap cannot use a texture slot of " + std::to_string(slot->Width()) + "x" +
               std::to_string(slot->Height()));
    return;
  }
  slot_ = std::move(slot);
}

namespace {
// An SDL stream that appends what it is given to a string: the picture is made in memory, so a
// full disk can only fail the one checked write of the whole file.
Sint64 GrowSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 GrowSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only "where am I" is needed by the encoder.
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return GrowSize(rw);
  return SDL_SetError("in-memory PNG stream cannot seek");
}
size_t GrowRead(SDL_RWops*, void*, size_t, size_t) {
  SDL_SetError("in-memory PNG stream cannot read");
  return 0;
}
size_t GrowWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}
int GrowClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}
}  // namespace

std::string Bitmap::EncodePng(std::string& error) const {
  SdlLibrary::EnsureImage();
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = std::string("cannot encode PNG: ") + SDL_GetError();
    return {};
  }
  rw->size = GrowSize;
  rw->seek = GrowSeek;
  rw->read = GrowRead;
  rw->write = GrowWrite;
  rw->close = GrowClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(Decoded(), rw, 1) != 0 || bytes.empty()) {
    error = std::string("cannot encode PNG: ") + IMG_GetError();
    return {};
  }
  return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file, std::string& error) const {
  std::string bytes = EncodePng(error);
  if (bytes.empty()) return false;
  return WriteFileAtomically(file, bytes, error);
}

bool Bitmap::SaveJpeg(const std::filesystem::path& file, int quality, std::string& error) const {
  std::string bytes = EncodeJpeg(quality, error);
  if (bytes.empty()) return false;
  return WriteFileAtomically(file, bytes, error);
}

std::shared_ptr<Bitmap> Bitmap::Cropped(int x, int y, int width, int height) const {
  // 64-bit sums: a rectangle far outside must not wrap into the bitmap.
  const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  const int64_t x1 = std::min<int64_t>(int64_t(x) + width, width_);
  const int64_t y1 = std::min<int64_t>(int64_t(y) + height, height_);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  auto out = Create(int(x1 - x0), int(y1 - y0));
  if (!out) return nullptr;
  for (int64_t row = y0; row < y1; ++row)
    std::copy_n(Row(int(row)) + x0, x1 - x0, out->Row(int(row - y0)));
  out->SetOpaque(opaque_);
  return out;
}

std::shared_ptr<Bitmap> Bitmap::Shrunk(int divisor) const {
  if (divisor < 1) return nullptr;
  const int w = std::max(1, width_ / divisor), h = std::max(1, height_ / divisor);
  auto out = Create(w, h);
  if (!out) return nullptr;
  const int bw = std::min(divisor, width_), bh = std::min(divisor, height_);
  const uint32_t count = static_cast<uint32_t>(bw * bh);
  for (int y = 0; y < h; ++y) {
    uint32_t* dst = out->Row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < bh; ++dy) {
        const uint32_t* src = Row(y * divisor + dy) + x * divisor;
        for (int dx = 0; dx < bw; ++dx) {
          uint32_t p = src[dx];
          sum[0] += p >> 24;
          sum[1] += (p >> 16) & 255;
          sum[2] += (p >> 8) & 255;
          sum[3] += p & 255;
        }
      }
      dst[x] = (sum[0] + count / 2) / count << 24 | (sum[1] + count / 2) / count << 16 |
               (sum[2] + count / 2) / count << 8 | (sum[3] + count / 2) / count;
    }
  }
  return out;
}

namespace {
// libjpeg reports a fatal error by calling error_exit, which must not return: jump back out.
struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr cinfo) {
  auto* error = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, error->message);
  std::longjmp(error->back, 1);
}

// No C++ object with a destructor lives in this function: a longjmp out of libjpeg skips them.
bool EncodeRows(const Bitmap& bitmap, int quality, unsigned char* row, unsigned char** out,
                unsigned long* size, JpegError& error) {
  jpeg_compress_struct cinfo;
  cinfo.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = &OnJpegError;
  if (setjmp(error.back)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, size);
  cinfo.image_width = static_cast<JDIMENSION>(bitmap.Width());
  cinfo.image_height = static_cast<JDIMENSION>(bitmap.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t* src = bitmap.Row(static_cast<int>(cinfo.next_scanline));
    for (int x = 0; x < bitmap.Width(); ++x) {
      row[3 * x] = static_cast<unsigned char>(src[x] >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(src[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(src[x]);
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}
}  // namespace

std::string Bitmap::EncodeJpeg(int quality, std::string& error) const {
  std::vector<unsigned char> row(static_cast<size_t>(width_) * 3);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  JpegError jpegError{};
  bool ok = EncodeRows(*this, std::clamp(quality, 1, 100), row.data(), &buffer, &size, jpegError);
  std::string bytes;
  if (ok && buffer) bytes.assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);  // libjpeg's memory destination allocates with malloc
  if (!ok) error = std::string("cannot encode JPEG: ") + jpegError.message;
  return bytes;
}

}  // namespace engine
