#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/SdlLibrary.h"

namespace engine {

namespace {
uint64_t NextBitmapId() {
  static uint64_t next = 1;
  return next++;
}
constexpr int kMaxSide = 16384;
}  // namespace

Bitmap::Bitmap(SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h), id_(NextBitmapId()) {}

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
  SDL_FillRect(s, nullptr, 0);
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

std::shared_ptr<Bitmap> Bitmap::Load(const std::filesystem::path& file, std::string& error) {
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
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                     static_cast<size_t>(y) * surface_->pitch);
}

const uint32_t* Bitmap::Row(int y) const {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                           static_cast<size_t>(y) * surface_->pitch);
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

bool Bitmap::SavePng(const std::filesystem::path& file, std::string& error) const {
  SdlLibrary::EnsureImage();
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    error = std::string("cannot write PNG ") + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool Bitmap::SaveJpeg(const std::filesystem::path& file, int quality, std::string& error) const {
  SdlLibrary::EnsureImage();
  // JPEG has no alpha: flatten onto opaque pixels in a 24-bit copy.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) {
    error = std::string("cannot convert for JPEG: ") + SDL_GetError();
    return false;
  }
  int rc = IMG_SaveJPG(rgb, file.string().c_str(), std::clamp(quality, 1, 100));
  SDL_FreeSurface(rgb);
  if (rc != 0) {
    error = std::string("cannot write JPEG ") + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
