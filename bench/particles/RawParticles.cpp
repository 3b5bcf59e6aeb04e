/*
 * Keeps the particles in a flat array and turns them into one indexed quad mesh. The constructor
 * sizes the vertex and index buffers once for the full set; Step ages, moves and compacts the
 * array, BuildVertices refills the vertices from it, and Draw submits just the live part. Attach
 * must succeed before Draw, which uses the renderer and texture stored there, while Step and
 * BuildVertices need neither.
 */
#include "RawParticles.h"

#include <algorithm>
#include <cmath>

#include "ParticleContent.h"

using namespace benchparticles;

RawParticles::RawParticles() {
  for (const Seed& s : Seeds())
    p_.push_back({s.x, s.y, s.vx, s.vy, s.size, s.rotation, s.spin, kLife, kLife, s.r / 255.f,
                  s.g / 255.f, s.b / 255.f, s.a / 255.f});
  vertices_.resize(p_.size() * 4);
  indices_.resize(p_.size() * 6);
  // Quad 1 gets indices 4, 5, 6, 4, 6, 7. They depend on the slot alone, so they stay valid when
  // Step moves particles down.
  for (size_t q = 0; q < p_.size(); ++q) {
    int b = int(q * 4);
    int* ix = &indices_[q * 6];
    ix[0] = b, ix[1] = b + 1, ix[2] = b + 2, ix[3] = b, ix[4] = b + 2, ix[5] = b + 3;
  }
}

bool RawParticles::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  auto px = DotPixels();
  texture_ =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDot, kDot);
  if (!texture_) return false;
  SDL_UpdateTexture(texture_, nullptr, px.data(), kDot * 4);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  return true;
}

RawParticles::~RawParticles() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void RawParticles::Step(float dt) {
  size_t w = 0;
  for (size_t i = 0; i < p_.size(); ++i) {
    P q = p_[i];
    q.remaining -= dt;
    // Expired particles are skipped and survivors slide down to w in their old order; the negated
    // test also drops a NaN lifetime.
    if (!(q.remaining > 0)) continue;
    q.vy -= kGravity * dt;
    q.x += q.vx * dt;
    q.y += q.vy * dt;
    q.rotation += q.spin * dt;
    p_[w++] = q;
  }
  p_.resize(w);
}

void RawParticles::BuildVertices() {
  const float cx = kWidth / 2.f, cy = kHeight / 2.f, k = kPixelsPerUnit;
  auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  SDL_Vertex* v = vertices_.data();
  for (const P& q : p_) {
    // Halfway through life t is 0.5, so the size factor is 1 + (0.5 - 1) * 0.5 = 0.75.
    float t = std::clamp(1 - q.remaining / q.life, 0.f, 1.f);
    float size = q.size * (1 + (kEndSize - 1) * t);
    SDL_Color c{byte(q.r * (1 + (kEndColor[0] - 1) * t)), byte(q.g * (1 + (kEndColor[1] - 1) * t)),
                byte(q.b * (1 + (kEndColor[2] - 1) * t)), byte(q.a * (1 + (kEndColor[3] - 1) * t))};
    float a = q.rotation * 0.017453292f, cs = std::cos(a), sn = std::sin(a);
    float h = 0.5f * size * k;
    float ex = h * cs, ey = h * sn;  // half of the x edge, on screen (y up)
    float fx = -h * sn, fy = h * cs;
    float x = cx + q.x * k, y = cy + q.y * k;
    // World y points up and screen y down, hence the flip: y = 1 becomes 621 + 100 = 721, drawn at
    // 1242 - 721 = 521.
    v[0] = {{x - ex - fx, kHeight - (y - ey - fy)}, c, {0, 1}};
    v[1] = {{x + ex - fx, kHeight - (y + ey - fy)}, c, {1, 1}};
    v[2] = {{x + ex + fx, kHeight - (y + ey + fy)}, c, {1, 0}};
    v[3] = {{x - ex + fx, kHeight - (y - ey + fy)}, c, {0, 0}};
    v += 4;
  }
}

void RawParticles::Draw() {
  BuildVertices();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 28, 35, 51, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(p_.size() * 4), indices_.data(),
                     int(p_.size() * 6));
}
