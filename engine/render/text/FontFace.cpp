#include "engine/render/text/FontFace.h"

#include <SDL2/SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/render/SdlLibrary.h"

namespace engine {

// One file's FreeType face (on a FreeType library of its own) and SDL_ttf font, shared by the
// faces of every size made from it.
struct FontFace::SharedFile {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  TTF_Font* ttf = nullptr;
  ~SharedFile() {
    if (ttf) TTF_CloseFont(ttf);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {
// What a face holds beside its glyphs: the object, its FreeType size, its map (an estimate).
constexpr size_t kFaceBytes = 4096;

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000 || c == 0x2002 || c == 0x2003 ||
         c == 0x2009 || c == 0x200B || c == 0x202F;
}
}  // namespace

std::map<std::pair<std::string, int>, std::weak_ptr<FontFace::SharedFile>>& FontFace::OpenFiles() {
  static std::map<std::pair<std::string, int>, std::weak_ptr<SharedFile>> files;
  return files;
}

size_t FontFace::OpenFileCount() {
  auto& files = OpenFiles();
  std::erase_if(files, [](const auto& e) { return e.second.expired(); });
  return files.size();
}

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex, int pixelSize,
                                         bool bold, std::string& error) {
  SdlLibrary::EnsureTtf();
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto& files = OpenFiles();
  std::shared_ptr<SharedFile> shared = files[{file, faceIndex}].lock();
  if (!shared) {
    shared = std::make_shared<SharedFile>();
    shared->ttf = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
    if (!shared->ttf) {
      error = "cannot open font " + file + ": " + TTF_GetError();
      return nullptr;
    }
    if (FT_Init_FreeType(&shared->library) != 0) {
      shared->library = nullptr;
      error = "cannot start FreeType for " + file;
      return nullptr;
    }
    if (FT_New_Face(shared->library, file.c_str(), faceIndex, &shared->face) != 0) {
      shared->face = nullptr;
      error = "cannot open font " + file + " with FreeType";
      return nullptr;
    }
    files[{file, faceIndex}] = shared;
  }
  // SDL_ttf's line metrics are what every layout so far was made with: keep them (setting the
  // size computes them as opening the font at that size does).
  if (TTF_SetFontSize(shared->ttf, pixelSize) != 0) {
    error = "cannot size font " + file + ": " + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  face->ascent_ = TTF_FontAscent(shared->ttf);
  face->descent_ = TTF_FontDescent(shared->ttf);
  face->lineSkip_ = TTF_FontLineSkip(shared->ttf);
  static std::atomic<uint64_t> serials{0};
  face->serial_ = ++serials;
  face->path_ = file;
  face->pixelSize_ = pixelSize;
  face->bold_ = bold;
  if (FT_New_Size(shared->face, &face->size_) != 0 || FT_Activate_Size(face->size_) != 0 ||
      FT_Set_Char_Size(shared->face, 0, FT_F26Dot6(pixelSize) * 64, 72, 72) != 0) {
    error = "cannot open font " + file + " with FreeType";
    return nullptr;
  }
  face->file_ = std::move(shared);
  // Unhinted, as the app's signed-distance-field fonts were: at label sizes hinting only
  // snaps stems, and the auto-hinter doubles a Chinese glyph's cost.
  face->loadFlags_ = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  if (bold) face->emboldenX_ = std::max(1, pixelSize / 10) * 64;
  return face;
}

FontFace::FontFace() : bytes_(kFaceBytes) {
  liveBytes_ += bytes_;
}

FontFace::~FontFace() {
  liveBytes_ -= bytes_;
  // The size goes with the shared face when this was its last user; before that, by itself.
  if (size_ && file_) FT_Done_Size(size_);
}

size_t FontFace::GlyphBytes(const Glyph& g) {
  // The map's node and bucket beside the glyph and its bitmap.
  return sizeof(std::pair<const char32_t, Glyph>) + 3 * sizeof(void*) + g.alpha.capacity();
}

void FontFace::DropGlyphsBefore(uint64_t tick) {
  last_ = nullptr;
  for (auto it = glyphs_.begin(); it != glyphs_.end();) {
    if (!it->second.pins && it->second.lastUse < tick) {
      const size_t b = GlyphBytes(it->second);
      bytes_ -= b;
      liveBytes_ -= b;
      it = glyphs_.erase(it);
    } else {
      ++it;
    }
  }
}

const FontFace::Glyph& FontFace::GetGlyph(char32_t c) {
  // A layout asks for each character twice (can this face draw it, then its glyph).
  if (last_ && lastChar_ == c) {
    last_->lastUse = lastUse_ = ++clock_;
    return *last_;
  }
  auto [it, added] = glyphs_.try_emplace(c);
  Glyph& g = it->second;
  g.lastUse = lastUse_ = ++clock_;
  last_ = &g;
  lastChar_ = c;
  if (!added) return g;
  // Counted once made, whichever way it returns (its bitmap is all it holds beyond itself).
  struct Count {
    FontFace* face;
    const Glyph& g;
    ~Count() {
      const size_t b = GlyphBytes(g);
      face->bytes_ += b;
      liveBytes_ += b;
    }
  } count{this, g};
  if (c > 0x10FFFF) return g;
  FT_Face face = file_->face;
  FT_UInt index = FT_Get_Char_Index(face, FT_ULong(c));
  if (index == 0 || FT_Activate_Size(size_) != 0 || FT_Load_Glyph(face, index, loadFlags_) != 0)
    return g;
  FT_GlyphSlot slot = face->glyph;
  FT_Pos advance = slot->advance.x;
  if (emboldenX_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline_EmboldenXY(&slot->outline, emboldenX_, 0);
    advance += emboldenX_;
  }
  g.advance = int((advance + 32) >> 6);
  if (IsSpace(c)) {
    g.usable = true;
    return g;
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
  const FT_Bitmap& b = slot->bitmap;
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return g;
  auto row = [&b](int y) {
    return b.pitch >= 0 ? b.buffer + size_t(y) * b.pitch
                        : b.buffer + size_t(int(b.rows) - 1 - y) * size_t(-b.pitch);
  };
  // The bitmap is the outline's control box; trim what draws nothing (a blank glyph is all).
  const int w = int(b.width), h = int(b.rows);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    // Only a row's blank ends are read: the box is nearly tight already.
    const uint8_t* r = row(y);
    int first = 0;
    while (first < w && !r[first]) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (!r[last]) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    y0 = std::min(y0, y), y1 = y;
  }
  if (x1 < 0) return g;
  g.width = x1 - x0 + 1;
  g.height = y1 - y0 + 1;
  g.left = slot->bitmap_left + x0;
  g.top = slot->bitmap_top - y0;
  g.alpha.resize(size_t(g.width) * g.height);
  for (int y = 0; y < g.height; ++y)
    std::copy_n(row(y0 + y) + x0, g.width, g.alpha.data() + size_t(y) * g.width);
  g.usable = true;
  return g;
}

}  // namespace engine
