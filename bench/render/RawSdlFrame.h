#pragma once
// Baseline: the benchmark frame drawn with raw SDL calls on a given renderer, with the label
// textures made once up front (as a program caching its labels would), and one raw SDL_ttf
// rasterisation of a label for the text comparison.
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

class RawSdlFrame {
 public:
  explicit RawSdlFrame(SDL_Renderer* renderer);
  ~RawSdlFrame();
  bool Ok() const { return ok_; }
  void Draw();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* sprite_ = nullptr;
  std::vector<SDL_Texture*> labels_;
  std::vector<float> labelW_, labelH_;
  bool ok_ = false;
};

class RawTtfLabel {
 public:
  RawTtfLabel(const std::string& file, int face, int size);
  ~RawTtfLabel();
  bool Ok() const { return font_ != nullptr; }
  // Rasterises `utf8` with TTF_RenderUTF8_Blended; returns the surface width.
  int Render(const std::string& utf8);

 private:
  TTF_Font* font_ = nullptr;
};
