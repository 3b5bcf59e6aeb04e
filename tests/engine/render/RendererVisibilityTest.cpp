// When a renderer's object hears that it came into a camera's sight and left it: against the
// camera's rectangle (edges touching count), for a sprite's picture and a renderer without one,
// on disable, deactivation and destroy, and inside a screen-space overlay canvas.
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererVisibility.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Writes what it hears: "+" came into sight, "-" left it.
class Watcher : public Component, public VisibilityHandler {
 public:
  std::string heard;
  // When set, the object destroys itself from inside its own hook, so the code that calls the
  // hooks has to cope with a listener on its way out.
  bool destroyOnSight = false;

  void OnBecameVisible() override {
    heard += "+";
    if (destroyOnSight) Destroy(gameObject());
  }
  void OnBecameInvisible() override { heard += "-"; }
};

// Puts one orthographic camera at z -10 looking at the origin and steps whole frames, because the
// hooks are heard as part of a frame. The tests read the result in two ways: IsVisible() on the
// renderer, and the string of signs gathered by the watcher beside it.
class RendererVisibilityTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ComponentType::Register<Watcher>("VisibilityWatcher");
    auto* cam = GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(5);  // sees y -5..5, x about -8.9..8.9 on the reference screen
  }
  // A 1 x 1 world-unit sprite (100 pixels at 100 per unit) at `p`, or none.
  GameObject* Piece(Vec3 p, bool withSprite = true) {
    // A second call overwrites watcher and renderer, so both point at the newest piece; a test
    // that needs an earlier one must keep its own pointer.
    auto* g = GameObject::Create(u"片");
    g->SetPosition(p);
    watcher = g->AddComponent<Watcher>();
    renderer = g->AddComponent<SpriteRenderer>();
    // Without a sprite the renderer has no extent of its own, and its object's position is what
    // gets judged.
    if (withSprite) renderer->sprite = Sprite::Create(Bitmap::Create(100, 100));
    return g;
  }
  void Frame() { engine.Step(1.0 / 60); }
  Camera* camera = nullptr;
  Watcher* watcher = nullptr;
  SpriteRenderer* renderer = nullptr;
};

TEST_F(RendererVisibilityTest, InSightByTheCameraRectangleEdgesIncluded) {
  // With the 2208 by 1242 screen this is 5 * 1.778, about 8.89. A sprite centred at 9.89 starts at
  // 9.39 and is out of sight. Vertically the limit is 5: a sprite at 5.4 reaches down to 4.9, at
  // 5.5 it ends exactly on 5.0 and still counts, at 5.6 it stops at 5.1.
  const float right = 5 * camera->Aspect();
  struct Row {
    const char* name;
    Vec3 at;
    bool sprite;
    bool seen;
  } rows[] = {
      {"centre", {0, 0, 0}, true, true},
      {"picture overlaps the top edge", {0, 5.4f, 0}, true, true},
      {"picture touches the top edge", {0, 5.5f, 0}, true, true},
      {"picture just above", {0, 5.6f, 0}, true, false},
      {"beyond the right edge", {right + 1, 0, 0}, true, false},
      {"no sprite: the point inside", {right - 0.1f, 0, 0}, false, true},
      {"no sprite: the point outside", {0, -5.2f, 0}, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* g = Piece(row.at, row.sprite);
    Frame();
    EXPECT_EQ(renderer->IsVisible(), row.seen);
    EXPECT_EQ(watcher->heard, row.seen ? "+" : "");
    // Removed at once rather than at the end of a frame, so the next row starts with nothing but
    // its own piece in the scene.
    DestroyImmediate(g);
  }
}

TEST_F(RendererVisibilityTest, ComingAndGoingIsHeardOnceEachTime) {
  GameObject* g = Piece({0, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(watcher->heard, "+") << "once, not every frame";
  g->SetPosition({0, 20, 0});
  Frame();
  g->SetPosition({0, 0, 0});
  Frame();
  // The piece stays at the origin while the view now spans about x 31 to 49, so a moving camera
  // must produce the same "-" as a moving object.
  camera->gameObject()->SetPosition({40, 0, -10});  // the camera moves away
  Frame();
  EXPECT_EQ(watcher->heard, "+-+-");
}

TEST_F(RendererVisibilityTest, DisablingOrDeactivatingAVisibleRendererMakesItInvisible) {
  GameObject* g = Piece({0, 0, 0});
  Frame();
  renderer->SetEnabled(false);
  // Asked before another frame runs: the flag drops immediately, while the "-" is looked for after
  // the next frame.
  EXPECT_FALSE(renderer->IsVisible()) << "at once";
  Frame();
  EXPECT_EQ(watcher->heard, "+-") << "the other components still hear it";
  renderer->SetEnabled(true);
  Frame();
  g->SetActive(false);
  Frame();
  // The "-" is missing here, so the string gains a second "+" in a row once the object is active
  // again; signs need not alternate.
  EXPECT_EQ(watcher->heard, "+-+") << "an inactive object hears nothing";
  g->SetActive(true);
  Frame();
  EXPECT_EQ(watcher->heard, "+-++");
  // The watcher goes with its object, so its string is not read after this; the two frames just
  // have to run through.
  Destroy(g);
  Frame();
  Frame();  // nothing is told to a destroyed object
}

TEST_F(RendererVisibilityTest, AHookThatDestroysItsObjectStopsTheTellingSafely) {
  Piece({0, 0, 0});
  watcher->destroyOnSight = true;
  // A Ref turns false once its target is destroyed, which the raw renderer pointer could not show.
  Ref<SpriteRenderer> r(renderer);
  Frame();
  Frame();
  EXPECT_FALSE(r) << "gone at the end of the frame";
}

TEST_F(RendererVisibilityTest, InAnOverlayCanvasTheScreenIsTheView) {
  GameObject* canvas = MakeCanvas();
  RectTransform* inside = MakeRect(u"里", canvas, {0, 0}, {100, 100});
  // The canvas ends 1104 units right of its middle, and this element spans 2950 to 3050, well past
  // it.
  RectTransform* outside = MakeRect(u"外", canvas, {3000, 0}, {100, 100});
  Watcher* in = inside->gameObject()->AddComponent<Watcher>();
  Watcher* out = outside->gameObject()->AddComponent<Watcher>();
  inside->gameObject()->AddComponent<SpriteRenderer>();
  outside->gameObject()->AddComponent<SpriteRenderer>();
  Canvas::ForceUpdateCanvases();
  Frame();
  EXPECT_EQ(in->heard, "+") << "the screen's middle in pixels, far outside the camera";
  EXPECT_EQ(out->heard, "");
}

}  // namespace
