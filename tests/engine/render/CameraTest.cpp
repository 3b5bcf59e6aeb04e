/*
 * Checks how an orthographic camera maps between world, viewport and screen, and which camera
 * counts as the main one. The size is half the visible height, and the screen's shape decides the
 * width.
 */
#include "engine/render/Camera.h"

#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class CameraTest : public rendertest::RenderFixture {
 protected:
  Camera* MakeCamera(Vec3 at, float size, std::u16string tag = u"MainCamera") {
    auto* g = GameObject::Create(u"Main Camera");
    g->SetTag(tag);
    g->SetPosition(at);
    auto* c = g->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
};

TEST_F(CameraTest, ConversionsRoundTrip) {
  Screen::SetSize(2208, 1242);
  Camera* cam = MakeCamera({1, 2, -10}, 6.21f);
  Vec3 v = cam->WorldToViewportPoint({1, 2, 0});
  EXPECT_NEAR(v.x, 0.5, 1e-5);
  EXPECT_NEAR(v.y, 0.5, 1e-5);
  EXPECT_NEAR(v.z, 10, 1e-5) << "distance in front of the camera";
  Vec3 s = cam->WorldToScreenPoint({2, 2, 0});
  EXPECT_NEAR(s.x, 1104 + 100, 1e-2) << "1242 pixels over 12.42 units";
  Vec3 back = cam->ScreenToWorldPoint({s.x, s.y, 10});
  EXPECT_NEAR(back.x, 2, 1e-4);
  EXPECT_NEAR(back.z, 0, 1e-4);
  // Viewport (0, 0) is the bottom left: 11.04 left of and 6.21 below the camera.
  Vec3 corner = cam->ViewportToWorldPoint({0, 0, 0});
  EXPECT_NEAR(corner.x, 1 - 6.21f * 2208 / 1242, 1e-3);
  EXPECT_NEAR(corner.y, 2 - 6.21f, 1e-4);
}

TEST_F(CameraTest, MainCameraIsTheTaggedOne) {
  Camera* other = MakeCamera({}, 5, u"Untagged");
  EXPECT_EQ(Camera::Main(), other) << "the only one";
  Camera* main = MakeCamera({}, 5);
  EXPECT_EQ(Camera::Main(), main);
  // A disabled camera is passed over although it has the tag, so the untagged one serves again.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), other);
}

TEST_F(CameraTest, WiderScreenShowsMoreWorld) {
  Camera* cam = MakeCamera({}, 5);
  Screen::SetSize(2048, 1536);
  // The height stays at 10 units. Half the width is 5 * 4 / 3 = 6.67.
  EXPECT_NEAR(cam->ViewportToWorldPoint({1, 0.5f, 0}).x, 5 * 2048.f / 1536, 1e-4);
}

}  // namespace
