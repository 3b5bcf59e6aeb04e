#pragma once
// A screen for draggable pieces: the device fixture plus a canvas tagged "Canvas" and an
// orthographic main camera (10 units high), with pointer helpers in world units.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "services/OnEverybody.h"
#include "tests/services/DeviceFixture.h"

namespace zuvotest {

// A piece that counts what reaches it.
class CountingPiece : public zuvo::OnEverybody {
 public:
  int picks = 0, drags = 0, drops = 0;
  void OnPickMe() override { ++picks; }
  void OnDragMe() override { ++drags; }
  void OnDropMe() override { ++drops; }
};

class PieceTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    canvas = engine::GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* cam = engine::GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
  }

  // A world object with a circle hit shape of `radius` at (x, y).
  template <class T>
  T* MakePiece(const char16_t* name, float x, float y, float radius = 0.5f,
               engine::GameObject* parent = nullptr) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    g->SetPosition({x, y, 0});
    auto* shape = g->AddComponent<engine::HitShape2D>();
    shape->shape = engine::HitShape2D::Shape::Circle;
    shape->radius = radius;
    return g->AddComponent<T>();
  }

  engine::Vec2 Screen(float x, float y) const {
    engine::Vec3 s = camera->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }
  void Down(float x, float y) {
    engine::Input::Inject(engine::InputEvent::Down(Screen(x, y)));
    Step();
  }
  void Move(float x, float y) {
    engine::Input::Inject(engine::InputEvent::Move(Screen(x, y)));
    Step();
  }
  void Up(float x, float y) {
    engine::Input::Inject(engine::InputEvent::Up(Screen(x, y)));
    Step();
  }

  engine::Ref<engine::GameObject> canvas;
  engine::Camera* camera = nullptr;
};

}  // namespace zuvotest
