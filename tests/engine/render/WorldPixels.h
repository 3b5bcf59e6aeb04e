#pragma once
// World rendering on the software display: a 400 x 400 frame whose main camera shows 4 x 4
// world units (100 pixels a unit, world (0, 0) at the centre) over black, and sprites of plain
// colours, for tests that read the pixels drawn.
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {

class WorldPixels : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Software;
    o.width = 400;
    o.height = 400;
    display = engine::Display::Install(engine, o);
    auto* cam = engine::GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = engine::Color::Black();
  }
  // A plain sprite `w` x `h` pixels of the picture, 100 pixels a unit, centred on its object.
  static std::shared_ptr<engine::Sprite> Solid(int w, int h, uint32_t argb) {
    auto b = engine::Bitmap::Create(w, h);
    b->Fill(argb);
    return engine::Sprite::Create(b);
  }
  engine::SpriteRenderer* MakeSprite(std::u16string name, engine::Vec2 at, int w, int h,
                                     uint32_t argb, engine::GameObject* parent = nullptr) {
    auto* g = engine::GameObject::Create(std::move(name), parent);
    g->SetPosition({at.x, at.y, 0});
    auto* s = g->AddComponent<engine::SpriteRenderer>();
    s->sprite = Solid(w, h, argb);
    return s;
  }
  // The pixel at world point `p` in a frame drawn now (0xRRGGBB).
  uint32_t At(engine::Vec2 p) {
    if (!frame) {
      display->RenderNow();
      frame = display->Capture();
    }
    int x = int(200 + p.x * 100), y = int(200 - p.y * 100);
    return frame->Pixel(x, y) & 0xFFFFFF;
  }
  void Redraw() { frame.reset(); }

  engine::Display* display = nullptr;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Bitmap> frame;
};

}  // namespace rendertest
