/*
 * Draws a red panel with a hole cut by a child mask and reads back single pixels to see where the
 * red is missing. The fixture swaps the null display for a software one, since the checks need a
 * real picture. The panel fills the canvas, and the hole is checked twice: as a rectangle in panel
 * units and as pixels in a captured frame.
 */
#include "services/CutoutMaskUI.h"

#include "engine/render/Bitmap.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Mask.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::CutoutMaskUI;

namespace {

class CutoutMaskUITest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Software;
    o.width = 1104;  // canvas units are two pixels here
    o.height = 621;
    // Installed after the base SetUp(), which puts a null display in place; the other order would
    // lose this one.
    display = Display::Install(engine, o);
    GameObject* canvas = GameObject::Create(u"Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create(u"暗幕", canvas);
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    cutout = panel->AddComponent<CutoutMaskUI>();
    cutout->color = Color(1, 0, 0, 1);
    hole = GameObject::Create(u"洞", panel);
    auto* holeRect = hole->AddComponent<RectTransform>();
    holeRect->SetSizeDelta({400, 200});
    holeRect->SetAnchoredPosition({200, 0});
    hole->AddComponent<Image>();
    // The mask's own image stays hidden, so it cannot colour the pixels inside the hole.
    hole->AddComponent<Mask>()->showMaskGraphic = false;
  }
  // Steps a frame before capturing, so the latest changes are drawn. Without a frame it gives 0,
  // which Red() does not take for red.
  uint32_t PixelAt(int x, int y) {
    Step();
    auto frame = display->Capture();
    return frame ? frame->Pixel(x, y) : 0;
  }
  static bool Red(uint32_t argb) { return (argb & 0x00FFFFFF) == 0x00FF0000; }

  Display* display = nullptr;
  CutoutMaskUI* cutout = nullptr;
  GameObject* hole = nullptr;
};

TEST_F(CutoutMaskUITest, DrawsEverywhereButInsideItsMasks) {
  ASSERT_EQ(cutout->Holes().size(), 1u);
  // The hole is 400 x 200 centred at (200, 0), so it runs from 0 to 400 across and from -100 to
  // 100 up.
  EXPECT_EQ(cutout->Holes()[0], Rect(0, -100, 400, 200)) << "in the panel's own units";
  // The hole covers pixels 552..752 across and 260..360 down.
  struct Row {
    const char* name;
    int x, y;
    bool red;
  } rows[] = {{"inside the hole", 650, 310, false},
              {"left of it", 500, 310, true},
              {"above it", 650, 200, true},
              {"below it", 650, 420, true},
              {"a far corner", 5, 5, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Red(PixelAt(row.x, row.y)), row.red);
  }
}

TEST_F(CutoutMaskUITest, WithoutAnActiveMaskItIsAPlainImage) {
  hole->SetActive(false);
  EXPECT_TRUE(cutout->Holes().empty());
  // The same pixel lies inside the hole in the test above; with the mask inactive it is red.
  EXPECT_TRUE(Red(PixelAt(650, 310)));
}

}  // namespace
