/*
 * Checks how a canvas fits the screen, where it lies in the world and how its pictures are drawn.
 * The scaler turns the screen size into a scale factor and a canvas size, and children are laid
 * out in those canvas units. UpdateRoot applies a change of screen or mode, so the tests call it
 * before they read positions. The last test goes further and renders frames on a Null display to
 * look at the draw commands.
 */
#include "engine/render/ui/Canvas.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class CanvasTest : public rendertest::RenderFixture {};

TEST_F(CanvasTest, ScalesWithTheScreen) {
  struct Row {
    const char* name;
    int width, height;
    // 0 fits the reference width of 2208, 1 the reference height of 1242. For 2732 x 2048 that is
    // a scale of 1.237 or 1.649.
    float match;
    float wantScale;
    // Canvas units, the screen size divided by the scale: 1280 / 2208 is 0.58, and 960 / 0.58
    // gives 1656.
    Vec2 wantSize;
  };
  const Row rows[] = {
      {"reference screen", 2208, 1242, 0, 1, {2208, 1242}},
      {"1920 x 1080", 1920, 1080, 0, 1920.f / 2208, {2208, 1242}},
      {"iPad-like 2732 x 2048, match width",
       2732,
       2048,
       0,
       2732.f / 2208,
       {2208, 2048 * 2208.f / 2732}},
      {"iPad-like, match height", 2732, 2048, 1, 2048.f / 1242, {2732 * 1242.f / 2048, 1242}},
      {"1280 x 960, match width", 1280, 960, 0, 1280.f / 2208, {2208, 1656}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Screen::SetSize(row.width, row.height);
    GameObject* g = MakeCanvas();
    g->GetComponent<CanvasScaler>()->matchWidthOrHeight = row.match;
    auto* canvas = g->GetComponent<Canvas>();
    canvas->UpdateRoot();
    EXPECT_NEAR(canvas->ScaleFactor(), row.wantScale, 1e-4);
    Vec2 size = g->GetComponent<RectTransform>()->Size();
    EXPECT_NEAR(size.x, row.wantSize.x, 0.05);
    EXPECT_NEAR(size.y, row.wantSize.y, 0.05);
    // A full-screen child covers the screen exactly.
    auto* full = MakeRect(u"full", g, {0, 0}, {0, 0});
    // With the anchors on opposite corners and a size of zero, the child takes exactly its
    // parent's rectangle.
    full->SetAnchorMin({0, 0});
    full->SetAnchorMax({1, 1});
    Vec3 c[4];
    full->GetWorldCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right, in pixels for an overlay canvas.
    EXPECT_NEAR(c[0].x, 0, 0.01);
    EXPECT_NEAR(c[0].y, 0, 0.01);
    EXPECT_NEAR(c[2].x, row.width, 0.05);
    EXPECT_NEAR(c[2].y, row.height, 0.05);
    // Each row builds its own canvas, so the old one goes before the screen changes size.
    DestroyImmediate(g);
  }
}

TEST_F(CanvasTest, CameraCanvasLiesInFrontOfTheCamera) {
  auto* camObj = GameObject::Create(u"Main Camera");
  camObj->SetTag(u"MainCamera");
  camObj->SetPosition({3, 1, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 6.21f;  // 1242 / 200: two pixels per... 100 pixels per unit
  GameObject* g = MakeCanvas();
  auto* canvas = g->GetComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  // The plane lies 10 in front of the camera at z = -10, hence z = 0 below.
  canvas->planeDistance = 10;
  canvas->UpdateRoot();
  EXPECT_NEAR(g->Position().x, 3, 1e-4);
  EXPECT_NEAR(g->Position().z, 0, 1e-4);
  // A child 100 canvas units right of centre is 1 world unit right of the camera.
  auto* child = MakeRect(u"child", g, {100, 0}, {10, 10});
  EXPECT_NEAR(child->gameObject()->Position().x, 4, 1e-3);
  Vec3 world;
  ASSERT_TRUE(canvas->ScreenToWorld({1104 + 100, 621}, world));
  EXPECT_NEAR(world.x, 4, 1e-3);
  EXPECT_NEAR(canvas->WorldToScreen(child->gameObject()->Position()).x, 1204, 1e-2);
  EXPECT_TRUE(child->ContainsScreenPoint({1204, 621}));
}

TEST_F(CanvasTest, CameraModeWithoutACameraActsAsOverlay) {
  GameObject* g = MakeCanvas();
  auto* canvas = g->GetComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  EXPECT_EQ(canvas->EffectiveMode(), Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->UpdateRoot();
  // The overlay's centre is half the screen width of 2208, in pixels.
  EXPECT_NEAR(g->Position().x, 1104, 1e-3);
}

}  // namespace

// A picture turned half round is upright on the screen (mirrored both ways) and drawn as a
// quad; sin(180°) in floats is not 0, which made it a mesh (the software renderer's slow
// triangle fill). A quarter turn stays a mesh: a quad has no turn.
TEST_F(CanvasTest, APictureTurnedHalfRoundIsDrawnAsAQuad) {
  DisplayOptions o;
  // The Null display still records a frame's draw commands, which is all this test reads.
  o.mode = DisplayMode::Null;
  Display::Install(engine, o);
  GameObject* canvas = MakeCanvas();
  auto* image = MakeRect(u"panel", canvas, {0, 0}, {300, 200})->gameObject()->AddComponent<Image>();
  auto picture = Bitmap::Create(4, 4);
  picture->Fill(0xFF808080u);
  image->sprite = Sprite::Create(picture);
  const struct {
    float degrees;
    DrawCommand::Kind kind;
  } rows[] = {{180, DrawCommand::Kind::Quad},   {-180, DrawCommand::Kind::Quad},
              {-540, DrawCommand::Kind::Quad},  {360, DrawCommand::Kind::Quad},
              {90, DrawCommand::Kind::Mesh},    {30, DrawCommand::Kind::Mesh},
              {180.5f, DrawCommand::Kind::Mesh}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.degrees);
    image->gameObject()->SetLocalEulerAngles({0, 0, row.degrees});
    Display::Current()->RenderNow();
    const auto& commands = Display::Current()->LastFrame().Commands();
    ASSERT_FALSE(commands.empty());
    // The picture is the last thing drawn, so its command is the last one. The row of 180.5 keeps
    // the tolerance around a half turn narrow.
    EXPECT_EQ(commands.back().kind, row.kind);
  }
}
