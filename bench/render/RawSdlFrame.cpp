/*
 * Draws a frame of sprites and labels with direct SDL calls, and separately rasterises single
 * labels with SDL_ttf. The frame's constructor uploads the sprite and the label textures, so
 * drawing has no text to rasterise. The renderer is borrowed and must outlive the frame, since the
 * textures belong to it.
 */
#include "RawSdlFrame.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "BenchContent.h"

using namespace benchrender;

RawSdlFrame::RawSdlFrame(SDL_Renderer* renderer) : renderer_(renderer) {
  auto px = SpritePixels();
  sprite_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              kSpriteSize, kSpriteSize);
  if (!sprite_) return;
  // The pitch is in bytes: 64 pixels of 4 bytes make 256 a row.
  SDL_UpdateTexture(sprite_, nullptr, px.data(), kSpriteSize * 4);
  SDL_SetTextureBlendMode(sprite_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sprite_, SDL_ScaleModeLinear);
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* font = TTF_OpenFontIndex("/usr/share/fonts/truetype/arphic/ukai.ttc", kFontSize, 0);
  if (!font) return;
  for (const auto& l : LabelSpots()) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, l.text.c_str(), SDL_Color{40, 40, 40, 255});
    if (!s) continue;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    labels_.push_back(t);
    labelW_.push_back(float(s->w));
    labelH_.push_back(float(s->h));
    SDL_FreeSurface(s);
  }
  TTF_CloseFont(font);
  // Reached only with both a sprite texture and a font; either one missing leaves Ok() false.
  ok_ = true;
}

RawSdlFrame::~RawSdlFrame() {
  for (auto* t : labels_) SDL_DestroyTexture(t);
  if (sprite_) SDL_DestroyTexture(sprite_);
}

void RawSdlFrame::Draw() {
  static const auto spots = SpriteSpots();
  static const auto labels = LabelSpots();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 32, 40, 48, 255);
  SDL_RenderClear(renderer_);
  for (const auto& s : spots) {
    // Colour and alpha are state of the one shared texture, so they are set anew before each copy;
    // with r = 128, the white sprite's red becomes 128 before blending.
    SDL_SetTextureColorMod(sprite_, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(sprite_, s.a);
    SDL_Rect src{0, 0, kSpriteSize, kSpriteSize};
    SDL_FRect dst{s.x, s.y, float(kSpriteSize), float(kSpriteSize)};
    SDL_RenderCopyF(renderer_, sprite_, &src, &dst);
  }
  for (size_t i = 0; i < labels_.size(); ++i) {
    SDL_SetTextureColorMod(labels_[i], 255, 255, 255);
    SDL_SetTextureAlphaMod(labels_[i], 255);
    SDL_FRect dst{labels[i].x, labels[i].y, labelW_[i], labelH_[i]};
    SDL_RenderCopyF(renderer_, labels_[i], nullptr, &dst);
  }
  // SDL may batch the copies; this hands them to the backend without presenting.
  SDL_RenderFlush(renderer_);
}

RawTtfLabel::RawTtfLabel(const std::string& file, int face, int size) {
  if (!TTF_WasInit()) TTF_Init();
  font_ = TTF_OpenFontIndex(file.c_str(), size, face);
}

RawTtfLabel::~RawTtfLabel() {
  if (font_) TTF_CloseFont(font_);
}

int RawTtfLabel::Render(const std::string& utf8) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  int w = s ? s->w : 0;
  // SDL_FreeSurface accepts null, so a failed rendering just returns 0.
  SDL_FreeSurface(s);
  return w;
}
