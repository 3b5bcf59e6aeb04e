#include "engine/render/text/FontFace.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/render/SdlLibrary.h"

namespace engine {

namespace {
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000 || c == 0x2002 || c == 0x2003 ||
         c == 0x2009 || c == 0x200B || c == 0x202F;
}
}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex, int pixelSize,
                                         bool bold, std::string& error) {
  SdlLibrary::EnsureTtf();
  pixelSize = std::clamp(pixelSize, 1, 1000);
  TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
  if (!f) {
    error = "cannot open font " + file + ": " + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  face->font_ = f;
  face->file_ = file;
  face->pixelSize_ = pixelSize;
  face->bold_ = bold;
  // Layout places glyph by glyph, so the font's own kerning is not applied anywhere.
  TTF_SetFontKerning(f, 0);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  face->ascent_ = TTF_FontAscent(f);
  face->descent_ = TTF_FontDescent(f);
  face->lineSkip_ = TTF_FontLineSkip(f);
  return face;
}

FontFace::~FontFace() {
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

const FontFace::Glyph& FontFace::GetGlyph(char32_t c) {
  auto [it, added] = glyphs_.try_emplace(c);
  Glyph& g = it->second;
  if (!added) return g;
  if (c > 0x10FFFF || !TTF_GlyphIsProvided32(font_, Uint32(c))) return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, Uint32(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  g.advance = advance;
  if (IsSpace(c)) {
    g.usable = true;
    return g;
  }
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, Uint32(c), SDL_Color{255, 255, 255, 255});
  if (!s) return g;
  // The pen origin sits at x = max(0, -minx) and the baseline at row `ascent` of the surface.
  int originX = std::max(0, -minx);
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  auto alphaAt = [s](int x, int y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        size_t(y) * s->pitch);
    return Uint8(row[x] >> 24);
  };
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    g.left = x0 - originX;
    g.top = ascent_ - y0;
    g.alpha.resize(size_t(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) g.alpha[size_t(y) * g.width + x] = alphaAt(x0 + x, y0 + y);
    g.usable = true;
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return g;
}

}  // namespace engine
