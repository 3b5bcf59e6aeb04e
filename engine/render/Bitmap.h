#pragma once
// CPU-side pixels in an SDL surface: 32-bit ARGB8888 with straight (not premultiplied) alpha.
// Sprites, rasterised labels and screenshots are bitmaps. A backend uploads a bitmap to a texture
// the first time it draws it and again after Touch() bumps its version; it never writes to it.
// Main thread only, but one may be made on another thread and handed over (a video's frames are
// made by their decode thread).
//
// A PNG loaded with Load is read whole only where its pixels are first used (a draw, Row,
// Surface): its size comes from its header. A template or a data asset read for its fields names
// pictures that are never drawn, and decoding them all where the asset was read made the frames
// that read one the slowest of a lesson.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

struct SDL_Surface;

namespace engine {

// One texture for bitmaps of one size that are drawn one at a time in one place (the frames a
// video player rotates through): a backend keeps a single texture for the slot and uploads over
// it whichever of them is drawn, instead of making a texture for each. The texture goes when the
// slot and every bitmap in it are gone.
class TextureSlot {
 public:
  TextureSlot(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint64_t Id() const { return id_; }  // from the bitmaps' ids: never equal to one of them

 private:
  int width_;
  int height_;
  uint64_t id_;
};

class Bitmap : public std::enable_shared_from_this<Bitmap> {
 public:
  // A transparent bitmap; null (logged) for a non-positive or huge size.
  static std::shared_ptr<Bitmap> Create(int width, int height);
  // Takes ownership of `surface`, converting it to ARGB8888 when it is in another format.
  static std::shared_ptr<Bitmap> Adopt(SDL_Surface* surface);
  // PNG or JPEG through SDL2_image; null with `error` when the file is missing or unreadable.
  // A PNG with a sound header is decoded on first use (the pictures decoded ahead are asked then
  // too); one whose pixels turn out unreadable then is logged and stays transparent. While a
  // bitmap Load gave lives, a Load of the same file (not written since) gives that bitmap.
  static std::shared_ptr<Bitmap> Load(const std::filesystem::path& file, std::string& error);
  // True while a bitmap Load gave for `file` is alive and has its pixels: a decode ahead of the
  // same file would only hold a second copy. Any thread.
  static bool InUse(const std::filesystem::path& file);
  // Load without asking the pictures decoded ahead (PicturesAhead): any thread.
  static std::shared_ptr<Bitmap> Decode(const std::filesystem::path& file, std::string& error);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t* Row(int y);
  const uint32_t* Row(int y) const;
  // 0xAARRGGBB; 0 outside the bitmap.
  uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint32_t argb);
  void Fill(uint32_t argb);
  SDL_Surface* Surface() const { return Decoded(); }
  // False while a loaded PNG's pixels have not been read yet.
  bool HasPixels() const { return hasPixels_.load(std::memory_order_acquire); }

  // Identity for texture caches; the version changes with every Touch().
  uint64_t Id() const { return id_; }
  uint32_t Version() const { return version_; }
  void Touch() { ++version_; }
  // A promise that every pixel is opaque (a video frame): drawn at full alpha, it needs no
  // blending, which a software renderer is much faster without.
  bool Opaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }
  // Drawn through `slot`'s texture; refused (logged) when the sizes differ. Null: a texture of
  // its own.
  void SetTextureSlot(std::shared_ptr<const TextureSlot> slot);
  const std::shared_ptr<const TextureSlot>& Slot() const { return slot_; }

  // Each side divided by `divisor` (integer division, at least 1 pixel), each pixel the average of
  // its block; null for a divisor below 1.
  std::shared_ptr<Bitmap> Shrunk(int divisor) const;
  // A copy of the rectangle at (x, y) (pixels from the top-left) of `width` by `height`, cut to
  // the bitmap; null when nothing of it lies inside.
  std::shared_ptr<Bitmap> Cropped(int x, int y, int width, int height) const;
  // JPEG bytes (RGB, 8 bits a channel, quality 1..100) in memory; empty with `error` on failure.
  std::string EncodeJpeg(int quality, std::string& error) const;

  // PNG bytes in memory; empty with `error` on failure.
  std::string EncodePng(std::string& error) const;

  // Encoded in memory, then written whole or not at all (WriteFileAtomically, mode 0600): on a
  // failure the file keeps what it held before, or stays absent.
  [[nodiscard]] bool SavePng(const std::filesystem::path& file, std::string& error) const;
  // quality 1..100 (clamped).
  [[nodiscard]] bool SaveJpeg(const std::filesystem::path& file, int quality,
                              std::string& error) const;

 private:
  explicit Bitmap(SDL_Surface* surface);
  Bitmap(int width, int height, std::filesystem::path file);
  SDL_Surface* Decoded() const {
    if (!pending_.empty()) std::call_once(decodeOnce_, [this] { DecodePending(); });
    return surface_;
  }
  void DecodePending() const;
  mutable SDL_Surface* surface_ = nullptr;
  // The PNG read on first use; empty for a bitmap that has its pixels from the start.
  const std::filesystem::path pending_;
  mutable std::once_flag decodeOnce_;
  mutable std::atomic<bool> hasPixels_{true};
  int width_ = 0;
  int height_ = 0;
  uint64_t id_ = 0;
  uint32_t version_ = 1;
  bool opaque_ = false;
  std::shared_ptr<const TextureSlot> slot_;
};

}  // namespace engine
