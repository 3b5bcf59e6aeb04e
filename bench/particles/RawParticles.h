#pragma once
// Baseline: the benchmark's particles as a plain array, stepped the same way (gravity, motion,
// turn, age) and drawn as one SDL_RenderGeometry call of textured, tinted quads with the same
// colour and size over life, through the same camera.
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

class RawParticles {
 public:
  RawParticles();
  // A texture of the dot on `renderer`; false when it cannot be made.
  bool Attach(SDL_Renderer* renderer);
  ~RawParticles();
  void Step(float dt);
  // Fills the vertex array (the CPU share of a frame).
  void BuildVertices();
  // Clears the target and draws the particles.
  void Draw();
  size_t Count() const { return p_.size(); }

 private:
  struct P {
    float x, y, vx, vy, size, rotation, spin, life, remaining;
    float r, g, b, a;
  };
  std::vector<P> p_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};
