#pragma once
// Fonts by name. The content's font table "fonts/fonts.json" maps each name to a font file (the
// first of "files" that exists; relative paths are under the content root) and a face index, with
// an optional "boldFiles" for a real bold (otherwise bold is synthesised), a "default" name for
// texts without a font or with an unknown one, and a "fallback" order: a character the chosen
// font cannot draw is drawn with the first font of that order that can. A font may carry its own
// "fallback" order, which wins over the table's for its texts (a Heiti text falls back to a sans
// face for the caron vowels that WenQuanYi Micro Hei draws blank). A "preferred" list
// [{"font": NAME, "ranges": ["0020-007E", ...]}] names fonts that draw the code points of their
// ranges (hexadecimal, inclusive) first, whatever font a text asks for: Latin letters and pinyin
// come from a font where l, 1 and I look apart, while Chinese stays in the text's own font.
// Without a table the
// built-in one maps the app's three names to the Debian fonts:
//   "Mulish_Pinyin_Fixed_SDF" DejaVu Sans, "FangZheng_Kaiti_SDF" AR PL UKai (face 0),
//   "FangZheng_Heiti_SDF" WenQuanYi Micro Hei.
// Faces are opened once per name, pixel size and boldness. What the faces hold together (their
// glyph bitmaps) is bounded: past the limit, the glyphs and faces used least recently are dropped,
// except those a label pins. Dropping happens only when a layout starts (TextLayout calls
// TrimCaches), so a layout's glyph pointers are good until the next layout; a label keeps its
// own glyphs pinned. Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/text/FontFace.h"

namespace engine {

class FontLibrary {
 public:
  static FontLibrary& Shared();

  // Reads the table under `contentRoot` (the built-in one when there is none or it is broken,
  // logged). Closes faces opened before, unless the table is the one in use.
  void Configure(const std::filesystem::path& contentRoot);
  // Parses a table; false with `error` for a malformed one (the current table stays). Open
  // faces are closed when the table differs from the one in use.
  bool LoadTable(const nlohmann::json& table, const std::filesystem::path& base,
                 std::string& error);
  void UseBuiltInTable();

  bool Has(std::string_view name) const { return fonts_.count(std::string(name)) > 0; }
  const std::string& DefaultFont() const { return default_; }
  std::vector<std::string> Names() const;
  const std::vector<std::string>& Fallback() const { return fallback_; }
  // The font the table prefers for `c`; empty when none.
  std::string_view PreferredFor(char32_t c) const;

  // The face of `name` (an unknown name means the default font); null when no file opens.
  FontFace* Face(std::string_view name, int pixelSize, bool bold);
  // The face that draws `c`: that of `name` when it can, else the first of the fallback order
  // that can; null when none can.
  FontFace* FaceFor(char32_t c, std::string_view name, int pixelSize, bool bold);
  size_t OpenFaceCount() const { return faces_.size(); }
  // Closes every open face (their glyphs go with them; a face with pinned glyphs goes once they
  // are let go); the table stays.
  void CloseFaces();

  // The bound on what the faces hold, in bytes (32 MiB unless set).
  void SetCacheLimit(size_t bytes);
  size_t CacheLimit() const { return limit_; }
  // What the faces hold now: the open ones and the closed ones still pinned.
  size_t CacheBytes() const;
  // Drops cold glyphs and faces when over the limit (cheap when not). Glyph pointers of earlier
  // layouts that no label pins are not to be used after it.
  void TrimCaches() {
    if (FontFace::LiveBytes() > trimAt_) Evict();
  }

 private:
  struct Entry {
    std::string file;
    std::string boldFile;
    int face = 0;
    std::vector<std::string> fallback;  // this font's own order; empty: the table's
    bool operator==(const Entry&) const = default;
  };
  void EnsureConfigured();
  const std::string& Resolve(std::string_view name);

  std::map<std::string, Entry, std::less<>> fonts_;
  std::vector<std::string> fallback_;
  struct Preferred {
    std::string font;
    char32_t first = 0, last = 0;
    bool operator==(const Preferred&) const = default;
  };
  std::vector<Preferred> preferred_;  // in table order; the first range holding a code point wins
  std::string default_;
  // Faces by font name, pixel size and boldness; looked up without making a key string.
  struct FaceKey {
    std::string name;
    int pixelSize = 0;
    bool bold = false;
  };
  struct FaceKeyView {
    std::string_view name;
    int pixelSize = 0;
    bool bold = false;
  };
  struct FaceKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.pixelSize != b.pixelSize) return a.pixelSize < b.pixelSize;
      if (a.bold != b.bold) return a.bold < b.bold;
      return std::string_view(a.name) < std::string_view(b.name);
    }
  };
  std::map<FaceKey, std::unique_ptr<FontFace>, FaceKeyLess> faces_;
  // Closed while pinned: freed once nothing pins them.
  std::vector<std::unique_ptr<FontFace>> retired_;
  // The last few lookups of Face by the name asked for (a layout asks once a character);
  // forgotten whenever faces close.
  struct Recent {
    std::string name;
    int pixelSize = 0;
    bool bold = false;
    FontFace* face = nullptr;
  };
  Recent recent_[4];
  unsigned nextRecent_ = 0;
  void ForgetRecent() {
    for (auto& r : recent_) r.face = nullptr;
  }
  void Evict();
  size_t limit_ = size_t(32) << 20;
  size_t trimAt_ = size_t(32) << 20;            // the live bytes at which the next trim looks
  std::set<std::string, std::less<>> failed_;   // files that did not open (logged once)
  std::set<std::string, std::less<>> unknown_;  // names warned about
  bool configured_ = false;
};

}  // namespace engine
