#pragma once
// Rasterised texts, so that a label is drawn from one bitmap and only laid out and rasterised
// again when something that shows changes (its text, font, size, style, wrapping width,
// alignment, line spacing, untagged colour or pixel scale). Labels with the same key share one
// bitmap, and so do labels of different keys whose glyphs land the same (the same glyphs of the
// same faces, colours and places relative to each other: a label whose scale moves through many
// values shows few distinct pictures, one per pixel size). A label nobody holds is dropped after
// some frames unused, and sooner, oldest first, while the pictures of the cached labels pass a
// byte budget (a text that changes every few frames, such as a scrolling log, would otherwise keep
// a full-sized picture of each version for those frames). A label pins the glyphs its layout points at, so the font caches' trimming
// never drops them while it lives. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/text/TextLayout.h"

namespace engine {

class Bitmap;

struct Label {
  std::shared_ptr<Bitmap> bitmap;  // null for a text that shows nothing
  float x = 0, y = 0;              // the bitmap's top-left from the rectangle's top-left, pixels
  TextLayoutResult layout;
  GlyphPins pins;  // the layout's glyphs, kept in their faces while the label lives
};

class LabelCache {
 public:
  struct Stats {
    uint64_t hits = 0;            // a label drawn without rasterising
    uint64_t misses = 0;          // a label laid out (and rasterised unless its picture was shared)
    uint64_t sharedPictures = 0;  // misses whose picture another label already had
  };

  static LabelCache& Shared();

  // The label for `text` under `settings`; `key` must say everything the picture depends on.
  std::shared_ptr<const Label> Get(const std::string& key, std::u16string_view text,
                                   const TextSettings& settings);
  // Counts a label reused by its owner without a lookup.
  void CountHit() { ++stats_.hits; }
  // Drops labels unused for `frames` frames that only the cache holds, and, while the cached
  // pictures' bytes pass the budget, the least recently used of those (the renderer calls it
  // every frame).
  void Trim(uint64_t frame, uint64_t frames = 600);
  // The bytes of cached pictures above which labels nobody holds are dropped at once.
  void SetByteBudget(size_t bytes) { budget_ = bytes; }
  static constexpr size_t kDefaultByteBudget = size_t(32) << 20;
  // The bytes of the cached labels' pictures (a shared picture counted for each label).
  size_t Bytes() const { return bytes_; }
  Stats GetStats() const { return stats_; }
  void ResetStats() { stats_ = {}; }
  size_t Size() const { return labels_.size(); }
  size_t PictureCount() const { return pictures_.size(); }
  void Clear() {
    labels_.clear();
    pictures_.clear();
    bytes_ = 0;
    overBudgetAt_ = 0;
  }

  // Lays out and rasterises without caching.
  static std::shared_ptr<Label> Rasterize(std::u16string_view text, const TextSettings& settings);

 private:
  struct Entry {
    std::shared_ptr<const Label> label;
    uint64_t lastUsed = 0;
    size_t bytes = 0;  // its picture's pixels
  };
  // Drops labels only the cache holds, least recently used first, till the bytes are in budget.
  void DropOverBudget();
  using Pictures = std::unordered_map<std::string, std::weak_ptr<Bitmap>>;
  // Rasterises unless `pictures` already holds the picture the layout makes (then shares it).
  static std::shared_ptr<Label> Make(std::u16string_view text, const TextSettings& settings,
                                     Pictures* pictures, bool& shared);
  std::unordered_map<std::string, Entry> labels_;
  // By what the picture shows (see Make); an entry lives while a label holds its bitmap.
  Pictures pictures_;
  Stats stats_;
  uint64_t frame_ = 0;
  size_t bytes_ = 0;
  size_t budget_ = kDefaultByteBudget;
  // The bytes left after the last drop over budget (labels held then could not go): no new drop
  // is tried until more come.
  size_t overBudgetAt_ = 0;
};

}  // namespace engine
