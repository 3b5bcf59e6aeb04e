// Layout, colour and screen helpers against the 2208 x 1242 reference.
#include "core/HZuvo.h"
#include "util/LocalClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/services/DeviceFixture.h"

using namespace zuvo;

namespace {

// Screen size is static state shared between tests, so this fixture puts it back after each one.
// The helpers build the smallest scene the layout functions need: a tagged camera, and option
// objects with a size, position and scale.
class HZuvoScreenTest : public zuvotest::DeviceTest {
 protected:
  void TearDown() override {
    // Without the reset, a size such as 0 x 0 would carry over into the next test, and several
    // tests here start from the default screen.
    engine::Screen::Reset();
    DeviceTest::TearDown();
  }
  engine::Camera* MakeCamera(float size) {
    engine::GameObject* go = engine::GameObject::Create(u"Main Camera");
    // The functions under test take no camera argument and have to find one themselves; the tag
    // marks this one as the main camera.
    go->SetTag(u"MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(size);
    return camera;
  }
  // The position is relative to the parent, so world results also contain the parent's offset. The
  // scale applies to width and height, while depth stays at 1.
  static engine::GameObject* Option(engine::GameObject* parent, engine::Vec3 local,
                                    engine::Vec2 size, float scale = 1) {
    engine::GameObject* go = engine::GameObject::Create(u"选项", parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    go->SetLocalPosition(local);
    go->SetLocalScale({scale, scale, 1});
    return go;
  }
};

// Both borders belong to the outer classes: 1.55 still counts as a pad and 1.95 already as a wide
// phone, with the normal phone between them. A 0 x 0 screen falls back to the reference ratio,
// 2208 / 1242 = 1.778.
TEST_F(HZuvoScreenTest, ScreenClassesAtTheirBorders) {
  struct Row {
    int width, height;
    float ratio;
    bool pad, normal, wide;
  };
  const Row rows[] = {
      {2208, 1242, 1.778f, false, true, false}, {2048, 1536, 1.333f, true, false, false},
      {2340, 1080, 2.167f, false, false, true}, {1550, 1000, 1.55f, true, false, false},
      {1950, 1000, 1.95f, false, false, true},  {0, 0, 1.778f, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    engine::Screen::SetSize(row.width, row.height);
    float r = Facade().GetRatioOfWidthAndHeight();
    EXPECT_NEAR(r, row.ratio, 0.001f) << "kept per screen size: a resize is seen";
    EXPECT_EQ(Facade().IsPad(), row.pad);
    EXPECT_EQ(Facade().IsNormalPhone(), row.normal);
    EXPECT_EQ(Facade().IsWidePhone(), row.wide);
  }
  // The same size is asked about by ratio here: 1.5 passes, 1.4 does not.
  engine::Screen::SetSize(1500, 1000);
  EXPECT_TRUE(Facade().IsNewiPadmini_Deprecated());
  engine::Screen::SetSize(1400, 1000);
  EXPECT_FALSE(Facade().IsNewiPadmini_Deprecated());
}

// The width is held at 2208 and the height follows the screen's shape: 1280 x 960 gives 2208 * 960
// / 1280 = 1656. The pixel count itself does not matter, so 1920 x 1080 yields the reference
// height.
TEST_F(HZuvoScreenTest, ScreenSizeInReferenceUnits) {
  engine::Screen::SetSize(1920, 1080);
  EXPECT_NEAR(HZuvo::GetCurrentScreenSize().y, 1242, 0.01f);
  engine::Screen::SetSize(1280, 960);
  EXPECT_NEAR(HZuvo::GetCurrentScreenSize().y, 1656, 0.01f);
  EXPECT_EQ(HZuvo::GetCurrentScreenSize().x, 2208);
  engine::Screen::SetSize(0, 0);
  EXPECT_NEAR(HZuvo::GetCurrentScreenSize().y, 1242, 0.01f) << "no size: the reference";
  EXPECT_EQ(HZuvo::GetCurrentScreenResolution().x, 2208);
}

// The factor is the reference ratio over the current one: 1.778 / 1.333 = 1.333 for 2048 x 1536,
// which turns 5 into about 6.67. Each call has to start from the remembered 5 and not from the
// camera's present size, or repeated calls would keep growing it.
TEST_F(HZuvoScreenTest, CameraSizeScalesFromTheAuthoredSizeOnce) {
  engine::Camera* camera = MakeCamera(5);
  Facade().SetCameraSizeByScreenWidthAndHeight();
  EXPECT_NEAR(camera->OrthographicSize(), 5, 0.001f) << "the reference screen keeps it";
  engine::Screen::SetSize(2048, 1536);
  Facade().SetCameraSizeByScreenWidthAndHeight();
  EXPECT_NEAR(camera->OrthographicSize(), 5 * 1.3333f, 0.01f);
  Facade().SetCameraSizeByScreenWidthAndHeight();
  EXPECT_NEAR(camera->OrthographicSize(), 5 * 1.3333f, 0.01f) << "a second call does not compound";
  engine::Screen::SetSize(0, 0);
  Facade().SetCameraSizeByScreenWidthAndHeight();
  EXPECT_NEAR(camera->OrthographicSize(), 5, 0.001f) << "no size: no division by zero";
}

// The result is a pair, area first and centre second. With no options it falls back to fixed
// values instead of failing.
TEST_F(HZuvoScreenTest, AreaOfOptions) {
  engine::GameObject* parent = engine::GameObject::Create(u"父");
  parent->SetLocalPosition({100, 0, 0});
  EXPECT_EQ(HZuvo::PositionAndArea({}).first.x, 100);
  EXPECT_EQ(HZuvo::PositionAndArea({}).second.y, 10);
  // Scale counts towards the area: 200 x 80 at 0.5 covers 100 x 40. The centre's x of 100 comes
  // wholly from the parent.
  engine::GameObject* one = Option(parent, {0, 50, 0}, {200, 80}, 0.5f);
  auto [area, centre] = HZuvo::PositionAndArea({one});
  EXPECT_FLOAT_EQ(area.x, 100);
  EXPECT_FLOAT_EQ(area.y, 40);
  EXPECT_FLOAT_EQ(centre.x, 100) << "world position";
  EXPECT_FLOAT_EQ(centre.y, 50);
  engine::GameObject* two = Option(parent, {300, 50, 0}, {200, 80});
  engine::GameObject* three = Option(parent, {0, 50, 0}, {200, 80});
  // The options stand at world x 400 and 100, so the centre is 250 and the span 300 plus one width
  // of 200. The right-hand one is passed first, so the result must not rely on left-to-right
  // order.
  auto pair = HZuvo::PositionAndArea({two, three});
  EXPECT_FLOAT_EQ(pair.first.x, 500) << "one width plus 300";
  EXPECT_FLOAT_EQ(pair.second.x, 250);
}

TEST_F(HZuvoScreenTest, TaggedObjectsInSiblingOrderAndLayers) {
  engine::GameObject* parent = engine::GameObject::Create(u"父");
  engine::GameObject* a = engine::GameObject::Create(u"甲", parent);
  engine::GameObject* b = engine::GameObject::Create(u"乙", parent);
  a->SetTag(u"卡");
  b->SetTag(u"卡");
  // Moving the second object to the front makes sibling order differ from creation order, so a
  // search returning creation order would fail.
  b->SetSiblingIndex(0);
  auto found = HZuvo::FindObjectsWithTagInOrder(u"卡");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], b);
  // The renderer sits two levels below the object passed in, on an inactive child, so the layer
  // must reach deeper descendants as well as direct children.
  engine::GameObject* hidden = engine::GameObject::Create(u"隐", a);
  auto* renderer = hidden->AddComponent<engine::SpriteRenderer>();
  hidden->SetActive(false);
  HZuvo::SetLayerForAniGO(parent, u"场景动画");
  EXPECT_EQ(renderer->sortingLayerName, "场景动画") << "inactive ones too";
}

TEST_F(HZuvoScreenTest, ColoursBackgroundsAndTheBlackboardSet) {
  engine::Color c = HZuvo::GetColorByBg();
  // Channels are stored from 0 to 1, so they are scaled to 255 and compared to within half a step.
  EXPECT_NEAR(c.r * 255, 239, 0.5f);
  EXPECT_NEAR(c.b * 255, 124, 0.5f);
  EXPECT_EQ(HZuvo::GetWordFrameColor().r, 0);
  struct Row {
    int hour, minute;
    HZuvo::BackgroundType want;
  };
  // Each pair of rows straddles a change of background: day starts at 6:00, night at 18:00 and
  // midnight at 21:00, and midnight lasts through 5:59.
  const Row rows[] = {
      {5, 59, HZuvo::BackgroundType::Midnight}, {6, 0, HZuvo::BackgroundType::Daytime},
      {17, 59, HZuvo::BackgroundType::Daytime}, {18, 0, HZuvo::BackgroundType::Night},
      {20, 59, HZuvo::BackgroundType::Night},   {21, 0, HZuvo::BackgroundType::Midnight}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.hour) + ":" + std::to_string(row.minute));
    // The row is captured by copy, because the installed clock outlives the loop iteration.
    LocalClock::Set([row] {
      std::tm t = zuvotest::FixedNow();
      t.tm_hour = row.hour;
      t.tm_min = row.minute;
      return t;
    });
    EXPECT_EQ(HZuvo::GetCurrentBackground(), row.want);
  }
  // An empty string also asks for the blackboard background, alongside the listed characters,
  // punctuation and pinyin letters.
  for (const char16_t* yes : {u"日", u"是", u"车", u"：", u"。", u"r", u"ì", u""})
    EXPECT_TRUE(HZuvo::MustHaveBbBg(yes)) << engine::ToUtf8(yes);
  EXPECT_FALSE(HZuvo::MustHaveBbBg(u"大"));
  SetPref(u"当前字", u"日");
  HPrefs::Me().EmptyCurrentWordAvailable();
  // The overload without an argument judges the current character, here 日.
  EXPECT_TRUE(Facade().MustHaveBbBg());
}

// The centre follows the camera in x and y, but z comes back as 0 and not as the camera's -10.
TEST_F(HZuvoScreenTest, ScreenCentreIsTheCamerasViewportCentre) {
  engine::Camera* camera = MakeCamera(5);
  camera->gameObject()->SetLocalPosition({3, 4, -10});
  engine::Vec3 p = HZuvo::GetScreenCenterPos();
  EXPECT_NEAR(p.x, 3, 0.001f);
  EXPECT_NEAR(p.y, 4, 0.001f);
  EXPECT_EQ(p.z, 0);
}

}  // namespace
