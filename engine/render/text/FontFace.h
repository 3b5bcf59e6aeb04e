#pragma once
// One font file opened at one pixel size (and bold or not), with its glyphs rasterised on first
// use and kept. A glyph is "missing" when the font has no outline for it and "blank" when it has
// one that draws nothing (WenQuanYi Micro Hei's caron vowels): both make the text fall back to
// the next font. White space is never blank. Glyphs are rasterised with FreeType directly (SDL_ttf
// only gives the face's line metrics): a glyph costs one outline load and one render, where
// SDL_ttf made and scanned a surface per glyph. The faces of one file share one FreeType face (a
// size object each) and one SDL_ttf font, kept while any of them is open: a label popping
// through new pixel sizes reads and parses the file once, not once a size. A face counts the
// memory it holds and when each glyph was last used, so that FontLibrary can drop cold glyphs
// and faces; a glyph pinned (by a label showing it, through GlyphPins) is never dropped, nor its
// face. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct FT_SizeRec_* FT_Size;

namespace engine {

class FontFace {
 public:
  struct Glyph {
    std::vector<uint8_t> alpha;  // width * height coverage, rows from the top
    int width = 0, height = 0;
    int left = 0;               // bitmap's left edge from the pen position
    int top = 0;                // bitmap's top row above the baseline
    int advance = 0;            // pen movement
    bool usable = false;        // provided and not blank
    uint64_t lastUse = 0;       // FontFace::Clock() at its last lookup
    mutable uint32_t pins = 0;  // holders that must keep it (see GlyphPins)
  };

  // Null with `error` when the file cannot be opened.
  static std::unique_ptr<FontFace> Open(const std::string& file, int faceIndex, int pixelSize,
                                        bool bold, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const Glyph& GetGlyph(char32_t c);
  bool CanDraw(char32_t c) { return GetGlyph(c).usable; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }  // negative: below the baseline
  int LineSkip() const { return lineSkip_; }
  int PixelSize() const { return pixelSize_; }
  bool Bold() const { return bold_; }
  const std::string& File() const { return path_; }
  size_t GlyphCount() const { return glyphs_.size(); }
  // Unique to this face in the process (never reused, unlike its address).
  uint64_t Serial() const { return serial_; }
  // Font files open now (each shared by its faces).
  static size_t OpenFileCount();

  // Memory this face holds: the face and each glyph with its bitmap.
  size_t Bytes() const { return bytes_; }
  // The clock at the last lookup of any of its glyphs.
  uint64_t LastUse() const { return lastUse_; }
  // Pinned glyphs (counted once a holder): a face with any must stay open.
  uint32_t Pins() const { return pins_; }
  void Pin(const Glyph& g) {
    ++g.pins;
    ++pins_;
  }
  void Unpin(const Glyph& g) {
    --g.pins;
    --pins_;
  }
  // Calls `f(lastUse, bytes)` for every glyph nobody pins.
  template <class F>
  void ForEachUnpinned(F&& f) const {
    for (const auto& [c, g] : glyphs_)
      if (!g.pins) f(g.lastUse, GlyphBytes(g));
  }
  // Drops the glyphs nobody pins that were last used before `tick`.
  void DropGlyphsBefore(uint64_t tick);
  // Ticks at every glyph lookup of any face.
  static uint64_t Clock() { return clock_; }
  // What every face of the process holds together.
  static size_t LiveBytes() { return liveBytes_; }

 private:
  struct SharedFile;
  // By file and face index; an entry lives while a face uses it.
  static std::map<std::pair<std::string, int>, std::weak_ptr<SharedFile>>& OpenFiles();
  FontFace();
  static size_t GlyphBytes(const Glyph& g);
  static inline uint64_t clock_ = 0;
  static inline size_t liveBytes_ = 0;
  size_t bytes_ = 0;
  uint64_t lastUse_ = 0;
  uint32_t pins_ = 0;
  Glyph* last_ = nullptr;  // the glyph of the last lookup
  char32_t lastChar_ = 0;
  std::shared_ptr<SharedFile> file_;
  FT_Size size_ = nullptr;  // this face's size on the shared FreeType face
  int loadFlags_ = 0;
  int emboldenX_ = 0;  // synthesised bold: widening in 26.6 pixels
  std::string path_;
  uint64_t serial_ = 0;
  int pixelSize_ = 0;
  bool bold_ = false;
  int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// Keeps glyphs from being dropped while something shows them (a label's layout points at its
// glyphs and faces). Copies pin again; the pins go with the holder.
class GlyphPins {
 public:
  GlyphPins() = default;
  GlyphPins(const GlyphPins& o) : pins_(o.pins_) {
    for (auto& [face, glyph] : pins_) face->Pin(*glyph);
  }
  GlyphPins(GlyphPins&& o) noexcept : pins_(std::move(o.pins_)) { o.pins_.clear(); }
  GlyphPins& operator=(GlyphPins o) noexcept {
    pins_.swap(o.pins_);
    return *this;
  }
  ~GlyphPins() { Release(); }
  void Add(FontFace* face, const FontFace::Glyph* glyph) {
    face->Pin(*glyph);
    pins_.emplace_back(face, glyph);
  }
  void Release() {
    for (auto& [face, glyph] : pins_) face->Unpin(*glyph);
    pins_.clear();
  }
  size_t Size() const { return pins_.size(); }

 private:
  std::vector<std::pair<FontFace*, const FontFace::Glyph*>> pins_;
};

}  // namespace engine
