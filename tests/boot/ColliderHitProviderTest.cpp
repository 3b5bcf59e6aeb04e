// The executable's collider provider: colliders take pointer presses as world hit shapes do, on
// overlay canvases in screen pixels; a dialog's shield (a box collider over the whole canvas,
// nearer the camera) takes the press before the pieces behind it.
#include "boot/ColliderHitProvider.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Image.h"
#include "tests/engine/render/Recorder.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using rendertest::Events;
using rendertest::Only;
using rendertest::Recorder;

namespace {

class ColliderHitProviderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    Display::Install(engine, o);
    zuvo::ColliderHitProvider::Install();
    Events().clear();
    auto* cam = GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 6.21f;  // 100 pixels a unit
  }
  void TearDown() override {
    zuvo::ColliderHitProvider::Uninstall();
    RenderFixture::TearDown();
  }
  // Screen pixels of a point given from the screen's centre.
  static Vec2 At(Vec2 fromCentre) { return {1104 + fromCentre.x, 621 + fromCentre.y}; }
  void Tap(Vec2 fromCentre) {
    Input::InjectTap(At(fromCentre));
    engine.Step(1.0 / 60);
  }
  static void Listen(GameObject* g, const char* label) {
    g->AddComponent<Recorder>()->label = label;
  }
};

TEST_F(ColliderHitProviderTest, WorldCollidersTakeThePress) {
  GameObject* door = GameObject::Create(u"door");
  door->SetPosition({2, 0, 0});
  door->AddComponent<BoxCollider2D>()->isTrigger = true;
  Listen(door, "door");
  GameObject* enemy = GameObject::Create(u"enemy");
  enemy->SetPosition({-3, 1, 0});
  enemy->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  enemy->AddComponent<CircleCollider2D>();
  Listen(enemy, "enemy");
  GameObject* hidden = GameObject::Create(u"hidden");
  hidden->SetLayer(kIgnoreRaycastLayer);
  hidden->SetPosition({5, 0, 0});
  hidden->AddComponent<BoxCollider2D>();
  Listen(hidden, "hidden");
  Tap({200, 0});
  Tap({-300, 100});
  Tap({500, 0});
  Tap({0, 0});
  EXPECT_EQ(Only("MouseDown"), (std::vector<std::string>{"door.MouseDown", "enemy.MouseDown"}));
  EXPECT_EQ(Only("MouseUpAsButton").size(), 2u);
}

TEST_F(ColliderHitProviderTest, OverlayCanvasCollidersAreHitInScreenPixelsAndTheShieldComesFirst) {
  GameObject* canvas = MakeCanvas();
  auto* card = MakeRect(u"card", canvas, {300, 0}, {120, 120});
  card->gameObject()->AddComponent<BoxCollider2D>()->size = {120, 120};
  Listen(card->gameObject(), "card");
  Tap({300, 40});
  Tap({500, 0});
  EXPECT_EQ(Only("MouseDown"), (std::vector<std::string>{"card.MouseDown"}));

  // A dialog's shield: black at 150/255 over the whole canvas, a box collider of the root
  // canvas's size, 50 nearer the camera.
  Events().clear();
  auto* shield = MakeRect(u"shield屏蔽挡板", canvas, {0, 0}, {800, 800});
  shield->SetAnchorMin({0, 0});
  shield->SetAnchorMax({1, 1});
  shield->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 150 / 255.f);
  shield->gameObject()->SetLocalPosition({0, 0, -50});
  shield->gameObject()->AddComponent<BoxCollider2D>()->size = {2208, 1242};
  Listen(shield->gameObject(), "shield");
  Tap({300, 40});
  EXPECT_EQ(Only("MouseDown"), (std::vector<std::string>{"shield.MouseDown"}))
      << "the shield takes it; the card behind gets nothing";
  DestroyImmediate(shield->gameObject());
  Events().clear();
  Tap({300, 40});
  EXPECT_EQ(Only("MouseDown"), (std::vector<std::string>{"card.MouseDown"}));
}

}  // namespace
