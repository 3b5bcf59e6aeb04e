/*
 * Scenes are built from game objects and then checked in one of two ways. The sorting and alpha
 * tests build a DrawList directly and read its commands, telling objects apart by the red channel
 * of their tint. The pixel tests draw through a software display of 552 x 310 and probe single
 * pixels around its centre, (276, 155). That picture is taken at the first probe and kept, so a
 * test that changes the scene afterwards has to reset it before probing again.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RawImage.h"
#include "engine/render/ui/RectMask2D.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Colours that name what drew a command.
Color Named(int i) {
  // Ten steps of red per id leave room for ids 0 to 25; 26 would wrap, as 260 does not fit a byte.
  // Id 0 is plain black, used where the test sets its own colour.
  return Color::FromBytes(uint8_t(10 * i), 0, 0);
}
int NameOf(const DrawCommand& c) {
  return c.tint.r / 10;
}

class FrameRendererTest : public rendertest::RenderFixture {
 protected:
  // Ids come back in drawing order, so the last one lies on top. No display is needed, since only
  // the command list is read.
  std::vector<int> DrawnOrder() {
    DrawList list;
    FrameRenderer r;
    r.Build(list);
    std::vector<int> out;
    for (auto& c : list.Commands()) out.push_back(NameOf(c));
    return out;
  }
  // Position and size are in canvas units. No sprite is set, and the sorting tests rely on such an
  // image still giving one draw command.
  Image* MakeImage(std::u16string name, GameObject* parent, int id, Vec2 pos = {},
                   Vec2 size = {100, 100}) {
    auto* rt = MakeRect(std::move(name), parent, pos, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = Named(id);
    return img;
  }
  // The bitmap's content does not matter to the callers, which read only the order and tint of the
  // commands.
  SpriteRenderer* MakeSprite(int id, const char* layer, int order, float z = 0) {
    auto* g = GameObject::Create(u"sprite");
    g->SetPosition({0, 0, z});
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Create(Bitmap::Create(4, 4));
    s->color = Named(id);
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  // The camera stands at z -10, so a sprite with a larger z is farther away: z 5 is 15 units off,
  // z 0 only 10.
  Camera* MakeCamera() {
    auto* g = GameObject::Create(u"Main Camera");
    g->SetTag(u"MainCamera");
    g->SetPosition({0, 0, -10});
    return g->AddComponent<Camera>();
  }
};

// The layer outweighs the order: 2 comes first in Background despite its order 5, and 1 comes last
// in Popup with order 0. Within Default, order -1 (4) precedes order 2 (5 and 3).
TEST_F(FrameRendererTest, WorldSpritesSortByLayerOrderThenDistance) {
  MakeCamera();
  MakeSprite(1, "Popup", 0);
  MakeSprite(2, "Background", 5);
  MakeSprite(3, "Default", 2);
  MakeSprite(4, "Default", -1);
  MakeSprite(5, "Default", 2, 5);  // same layer and order as 3, but farther: drawn first
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{2, 4, 5, 3, 1}));
}

TEST_F(FrameRendererTest, CanvasDrawsInHierarchyOrderAboveTheWorld) {
  MakeCamera();
  GameObject* canvas = MakeCanvas();
  Image* back = MakeImage(u"back", canvas, 1);
  MakeImage(u"child of back", back->gameObject(), 2);
  MakeImage(u"front", canvas, 3);
  MakeSprite(9, "Popup", 100);
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{9, 1, 2, 3})) << "overlay above every sprite";
  // Moving an object among its siblings takes its children along, so 1 and 2 now both follow 3.
  back->gameObject()->SetAsLastSibling();
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{9, 3, 1, 2}));
}

TEST_F(FrameRendererTest, OverrideSortingAndCameraCanvases) {
  MakeCamera();
  GameObject* overlay = MakeCanvas(u"overlay");
  Image* popup = MakeImage(u"popup", overlay, 1);
  // Without its own sorting this image would precede its sibling "plain"; with order 10 it is
  // drawn after it.
  auto* nested = popup->gameObject()->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  MakeImage(u"plain", overlay, 2);

  GameObject* world = MakeCanvas(u"camera canvas");
  auto* wc = world->GetComponent<Canvas>();
  // A canvas in this mode sorts among the world sprites instead of above them: its order 3 puts
  // image 5 between sprites 7 (order 1) and 6 (order 4).
  wc->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  wc->sortingLayerName = "Default";
  wc->sortingOrder = 3;
  MakeImage(u"camera image", world, 5);
  MakeSprite(6, "Default", 4);  // above the camera canvas
  MakeSprite(7, "Default", 1);  // below it
  EXPECT_EQ(DrawnOrder(), (std::vector<int>{7, 5, 6, 2, 1}));
}

TEST_F(FrameRendererTest, CanvasGroupAlphaAndInactiveObjects) {
  GameObject* canvas = MakeCanvas();
  Image* a = MakeImage(u"a", canvas, 1);
  auto* group = a->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* child = MakeImage(u"child", a->gameObject(), 2);
  child->color.a = 0.5f;
  Image* hidden = MakeImage(u"hidden", canvas, 3);
  hidden->gameObject()->SetActive(false);
  DrawList list;
  FrameRenderer r;
  r.Build(list);
  ASSERT_EQ(list.Size(), 2u);
  // Group alpha multiplies into the object itself and its descendants: 0.5 x 255 rounds to 128,
  // and 0.5 x 0.5 x 255 = 63.75 rounds to 64.
  EXPECT_EQ(list.Commands()[0].tint.a, 128);
  EXPECT_EQ(list.Commands()[1].tint.a, 64);
  group->alpha = 0;
  // The same list is used again, so this also needs Build to replace the earlier commands rather
  // than add to them.
  r.Build(list);
  EXPECT_EQ(list.Size(), 0u) << "nothing drawn at alpha 0";
}

// Pixels drawn by the software renderer.
class SoftwarePixelsTest : public FrameRendererTest {
 protected:
  void SetUp() override {
    FrameRendererTest::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Software;
    o.width = 552;  // a quarter of the reference: canvas scale 0.25
    o.height = 310;
    display = Display::Install(engine, o);
    canvas = MakeCanvas();
  }
  // Pixels count from the top left with y down. The alpha byte is masked off, so expected values
  // are plain RGB.
  uint32_t At(int x, int y) {
    if (!frame) {
      display->RenderNow();
      frame = display->Capture();
    }
    return frame->Pixel(x, y) & 0xFFFFFF;
  }
  Display* display = nullptr;
  GameObject* canvas = nullptr;
  // Null means the scene has yet to be drawn for the next probe.
  std::shared_ptr<Bitmap> frame;
};

std::shared_ptr<Sprite> SolidSprite(int w, int h, uint32_t argb) {
  auto b = Bitmap::Create(w, h);
  b->Fill(argb);
  return Sprite::Create(b);
}

TEST_F(SoftwarePixelsTest, TintAndAlphaOverTheBackground) {
  auto* cam = MakeCamera();
  cam->backgroundColor = Color::Black();
  Image* img = MakeImage(u"img", canvas, 0, {0, 0}, {400, 400});  // 100 x 100 pixels
  img->sprite = SolidSprite(8, 8, 0xFFFFFFFF);
  img->color = Color(1, 0, 0, 0.5f);
  // The square covers 50 pixels each way from the centre, so (10, 10) below shows the background
  // alone. Half of 255 rounds to 128, or 0x80.
  EXPECT_EQ(At(276, 155), 0x800000u) << "half red over black";
  EXPECT_EQ(At(10, 10), 0x000000u);
}

TEST_F(SoftwarePixelsTest, FilledImages) {
  struct Row {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 filled, empty;  // offsets from the centre, in pixels (y up)
  };
  // Each probe lies well off the cut. A vertical third of 100 pixels reaches from +50 down to +17,
  // so 40 is in and -10 is out. Clockwise from the bottom, a quarter turn covers the lower left.
  // From the top, 0.3 is 108 degrees: (25, 25) lies at 45, (-25, 25) at 315. Radial 90 at half
  // sweeps 45 degrees from the left edge about the bottom-left corner: (-40, 0) lies at about 11,
  // (0, -40) at about 79.
  const Row rows[] = {
      {"horizontal half from the left",
       Image::FillMethod::Horizontal,
       0,
       true,
       0.5f,
       {-30, 0},
       {30, 0}},
      {"horizontal half from the right",
       Image::FillMethod::Horizontal,
       1,
       true,
       0.5f,
       {30, 0},
       {-30, 0}},
      {"vertical third from the top",
       Image::FillMethod::Vertical,
       1,
       true,
       0.33f,
       {0, 40},
       {0, -10}},
      {"radial 360 quarter, bottom, clockwise",
       Image::FillMethod::Radial360,
       0,
       true,
       0.25f,
       {-25, -25},
       {25, -25}},
      {"radial 360 quarter, bottom, counter-clockwise",
       Image::FillMethod::Radial360,
       0,
       false,
       0.25f,
       {25, -25},
       {-25, -25}},
      {"radial 360 at 0.3 from the top",
       Image::FillMethod::Radial360,
       2,
       true,
       0.3f,
       {25, 25},
       {-25, 25}},
      {"radial 90 from bottom-left",
       Image::FillMethod::Radial90,
       0,
       true,
       0.5f,
       {-40, 0},
       {0, -40}},
      {"radial 180 from the bottom",
       Image::FillMethod::Radial180,
       0,
       true,
       0.5f,
       {-30, 10},
       {30, 10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Image* img = MakeImage(u"fill", canvas, 0, {0, 0}, {400, 400});
    img->sprite = SolidSprite(8, 8, 0xFF00FF00);
    img->color = Color::White();
    img->type = Image::Type::Filled;
    img->fillMethod = row.method;
    img->fillOrigin = row.origin;
    img->fillClockwise = row.clockwise;
    img->fillAmount = row.amount;
    frame.reset();
    int cx = 276, cy = 155;
    // Row offsets have y up while screen rows grow downwards, hence the minus.
    EXPECT_EQ(At(cx + int(row.filled.x), cy - int(row.filled.y)), 0x00FF00u) << "filled side";
    EXPECT_NE(At(cx + int(row.empty.x), cy - int(row.empty.y)), 0x00FF00u) << "empty side";
    // The image must go before the next row, or its filled part could still show at that row's
    // empty probe.
    DestroyImmediate(img->gameObject());
  }
}

TEST_F(SoftwarePixelsTest, NineSliceKeepsCorners) {
  // 30 x 30: a 10-pixel red border around a blue centre.
  auto b = Bitmap::Create(30, 30);
  b->Fill(0xFFFF0000);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) b->SetPixel(x, y, 0xFF0000FF);
  // Stretched as a whole, the 10-pixel border would become about 33 pixels high here, and the
  // probe 5 pixels below the top edge would be red.
  Image* img = MakeImage(u"sliced", canvas, 0, {0, 0}, {800, 400});  // 200 x 100 pixels
  img->sprite = Sprite::Create(b, {}, {0.5f, 0.5f}, {10, 10, 10, 10});
  img->color = Color::White();
  img->type = Image::Type::Sliced;
  int left = 276 - 100, top = 155 - 50;
  // Borders are 10 canvas units: 2.5 pixels at this scale.
  EXPECT_EQ(At(left + 1, top + 1), 0xFF0000u) << "corner";
  EXPECT_EQ(At(left + 100, top + 50), 0x0000FFu) << "centre stretched";
  EXPECT_EQ(At(left + 100, top + 1), 0xFF0000u) << "top edge stays thin";
  EXPECT_EQ(At(left + 100, top + 5), 0x0000FFu) << "inside the top edge";
}

// A sheet's sprite is sliced within its own rectangle of the shared picture, by its own four
// borders: nothing of the neighbouring sprite shows, the wide sides stay wide.
TEST_F(SoftwarePixelsTest, NineSliceOfASheetSpriteUsesItsRectAndBorders) {
  // 60 x 30: a green neighbour on the left; the sprite on the right is red with borders of
  // 10 (left, right) and 5 (bottom, top) pixels around a blue centre.
  auto b = Bitmap::Create(60, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      int sx = x - 30;
      // For the neighbour's columns sx is negative and edge comes out true, but the x < 30 test
      // below is made first and paints them green.
      bool edge = sx < 10 || sx >= 20 || y < 5 || y >= 25;
      b->SetPixel(x, y, x < 30 ? 0xFF00FF00 : edge ? 0xFFFF0000 : 0xFF0000FF);
    }
  Image* img = MakeImage(u"sliced", canvas, 0, {0, 0}, {800, 400});  // 200 x 100 pixels
  img->sprite = Sprite::Create(b, {30, 0, 30, 30}, {0.5f, 0.5f}, {10, 5, 10, 5});
  img->color = Color::White();
  img->type = Image::Type::Sliced;
  img->pixelsPerUnitMultiplier = 0.25f;  // a sprite pixel is 4 canvas units: 1 screen pixel
  const int left = 276 - 100, top = 155 - 50;
  struct Probe {
    const char* name;
    int x, y;
    uint32_t want;
  };
  // The probes tell the two border sizes apart: at x 8 a border of 5 would already show blue, and
  // at y 7 a border of 10 would still show red.
  const Probe probes[] = {
      {"top-left corner", 1, 1, 0xFF0000},         {"left edge", 8, 50, 0xFF0000},
      {"inside the left edge", 12, 50, 0x0000FF},  {"top edge", 100, 3, 0xFF0000},
      {"inside the top edge", 100, 7, 0x0000FF},   {"right edge", 192, 50, 0xFF0000},
      {"bottom edge", 100, 97, 0xFF0000},          {"centre stretched", 100, 50, 0x0000FF},
      {"bottom-right corner", 198, 98, 0xFF0000},
  };
  for (const Probe& p : probes) EXPECT_EQ(At(left + p.x, top + p.y), p.want) << p.name;
}

TEST_F(SoftwarePixelsTest, RectMaskClipsChildren) {
  auto* cam = MakeCamera();
  cam->backgroundColor = Color::Black();
  auto* mask = MakeRect(u"mask", canvas, {0, 0}, {200, 200});  // 50 x 50 pixels
  mask->gameObject()->AddComponent<RectMask2D>();
  Image* big = MakeImage(u"big", mask->gameObject(), 0, {0, 0}, {800, 800});
  big->color = Color(0, 0, 1, 1);
  // The mask reaches 25 pixels from the centre and the image 100, so the probe at 40 is inside the
  // image and only the mask can hide it.
  EXPECT_EQ(At(276, 155), 0x0000FFu);
  EXPECT_EQ(At(276 + 40, 155), 0x000000u) << "outside the mask";
}

TEST_F(SoftwarePixelsTest, WorldLinesSpritesAndTextThroughTheCamera) {
  auto* cam = MakeCamera();
  cam->orthographicSize = 1.55f;  // 100 pixels per unit on this 310-pixel screen
  cam->backgroundColor = Color::Black();
  // Only world objects are drawn from here on; the canvas member is not used again in this test.
  DestroyImmediate(canvas);
  auto* line = GameObject::Create(u"line")->AddComponent<LineRenderer>();
  line->positions = {{-2, 0, 0}, {2, 0, 0}};
  line->SetWidth(0.1f);
  line->startColor = line->endColor = Color(1, 0, 0, 1);
  EXPECT_EQ(At(276 + 150, 155), 0xFF0000u) << "on the line";
  EXPECT_EQ(At(276 + 150, 155 + 10), 0x000000u) << "5 pixels wide each side";
  frame.reset();
  auto* s = GameObject::Create(u"sprite");
  s->SetPosition({1, 1, 0});
  auto* sr = s->AddComponent<SpriteRenderer>();
  sr->sprite = SolidSprite(50, 50, 0xFF00FF00);  // half a unit at 100 pixels per unit
  // World (1, 1) is 100 pixels right of the centre and 100 up. The sprite reaches 25 pixels each
  // way, so the probe 30 further right misses it.
  EXPECT_EQ(At(276 + 100, 155 - 100), 0x00FF00u);
  EXPECT_EQ(At(276 + 100 + 30, 155 - 100), 0x000000u);
  frame.reset();
  auto* t = GameObject::Create(u"text");
  t->SetPosition({-1.5f, -1, 0});
  auto* tm = t->AddComponent<TextMesh>();
  tm->text.assign(1, u'月');  // (assigning the literal trips a false g++ 12 warning)
  tm->characterSize = 0.5f;   // 10 label pixels are 0.5 units: a glyph about 50 pixels high
  tm->fontSize = 10;
  tm->color = Color(1, 1, 1, 1);
  // The value is not needed; the call draws the frame, after which the label is expected to exist.
  At(0, 0);
  ASSERT_TRUE(tm->CurrentLabel() && tm->CurrentLabel()->bitmap);
  int ink = 0;
  // Strokes may miss any single pixel, so the lit ones are counted in a 60 x 60 window around
  // world (-1.5, -1), which is pixel (126, 255). The line and the sprite lie outside it.
  for (int y = 155 + 100 - 30; y < 155 + 100 + 30; ++y)
    for (int x = 276 - 150 - 30; x < 276 - 150 + 30; ++x) ink += At(x, y) != 0;
  EXPECT_GT(ink, 100) << "the character is drawn around its position";
}

TEST_F(SoftwarePixelsTest, RawImageShowsItsUvRect) {
  auto b = Bitmap::Create(2, 1);
  b->SetPixel(0, 0, 0xFFFF0000);
  b->SetPixel(1, 0, 0xFF0000FF);
  auto* rt = MakeRect(u"raw", canvas, {0, 0}, {400, 400});
  auto* raw = rt->gameObject()->AddComponent<RawImage>();
  raw->texture = Texture2D::Create(b);
  raw->uvRect = {0.5f, 0, 0.5f, 1};  // the right half: blue only
  // Left of the centre the whole texture would show red, so blue on both sides proves that only
  // the right half is used.
  EXPECT_EQ(At(276 - 40, 155), 0x0000FFu);
  EXPECT_EQ(At(276 + 40, 155), 0x0000FFu);
}

}  // namespace
