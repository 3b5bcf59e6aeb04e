// The Image's path fill: a pixel shows when its place along the polyline is within fillAmount of
// the path's length, from either end; places are found once per sprite and path.
#include <algorithm>

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// An "L" stroke 60 x 60: a bar along the top (rows 0-9) and one down the right (columns 50-59).
std::shared_ptr<Sprite> LStroke() {
  auto b = Bitmap::Create(60, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (y < 10 || x >= 50) b->SetPixel(x, y, 0xFFFFFFFF);
  return Sprite::Create(b);
}

class ImagePathFillTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    Display::Install(engine, o);
    canvas = MakeCanvas();
    image = MakeRect(u"stroke", canvas, {0, 0}, {60, 60})->gameObject()->AddComponent<Image>();
    image->sprite = LStroke();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Path;
    // Along the top bar's middle to the right column's middle, then down it (y up, 0..1).
    image->SetFillPath({{0, 55.f / 60}, {55.f / 60, 55.f / 60}, {55.f / 60, 0}});
  }
  const Bitmap* Drawn() {
    Display::Current()->RenderNow();
    const auto& commands = Display::Current()->LastFrame().Commands();
    return commands.empty() ? nullptr : commands.back().bitmap;
  }
  GameObject* canvas = nullptr;
  Image* image = nullptr;
};

TEST_F(ImagePathFillTest, PixelsShowByTheirPlaceAlongThePath) {
  // The path is 55 + 55 = 110 px long; the bar's end (x 55) is half-way.
  struct Row {
    const char* name;
    int origin;
    float amount;
    int x, y;
    bool shows;
  } rows[] = {
      {"start of the bar, a fifth in", 0, 0.2f, 5, 5, true},
      {"the bar's far end not yet", 0, 0.2f, 45, 5, false},
      {"the column's top past half", 0, 0.6f, 55, 12, true},
      {"the column's foot not at half", 0, 0.5f, 55, 58, false},
      {"the bar nearly whole at 0.45, where a horizontal cut stops at x 27", 0, 0.45f, 45, 5, true},
      {"from the end: the column's foot first", 1, 0.2f, 55, 58, true},
      {"from the end: the bar's start last", 1, 0.9f, 2, 5, false},
      {"all of it at 1", 0, 1.f, 2, 5, true},
      {"a transparent pixel never", 0, 1.f, 20, 30, false},
      {"nothing at 0", 0, 0.f, 5, 5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    image->fillOrigin = row.origin;
    image->SetFillAmount(row.amount);
    EXPECT_EQ(image->PathFillShows(row.x, row.y), row.shows);
  }
}

TEST_F(ImagePathFillTest, TheDrawnPictureFollowsTheAmountWithoutFindingPlacesAgain) {
  image->SetFillAmount(0.25f);
  const Bitmap* first = Drawn();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first, image->sprite->Texture()) << "a picture of its own, cut along the path";
  EXPECT_NE(first->Pixel(5, 5) >> 24, 0u);
  EXPECT_EQ(first->Pixel(55, 40) >> 24, 0u);
  uint32_t version = first->Version();
  image->SetFillAmount(0.9f);
  const Bitmap* second = Drawn();
  EXPECT_EQ(second, first) << "the same picture, touched";
  EXPECT_GT(second->Version(), version);
  EXPECT_NE(second->Pixel(55, 40) >> 24, 0u);
  // Back down: the pixels that crossed are cleared again.
  image->SetFillAmount(0.25f);
  EXPECT_EQ(Drawn()->Pixel(55, 40) >> 24, 0u);
  // A new path is measured again: straight down the column only.
  image->SetFillPath({{55.f / 60, 1}, {55.f / 60, 0}});
  image->SetFillAmount(0.5f);
  EXPECT_TRUE(image->PathFillShows(55, 20));
  EXPECT_FALSE(image->PathFillShows(55, 50));
}

TEST_F(ImagePathFillTest, APathOfOnePointFillsHorizontallyAndSaysSo) {
  Log::ClearRecent();
  image->SetFillPath({{0, 0}});
  image->SetFillAmount(0.5f);
  const Bitmap* b = Drawn();
  EXPECT_EQ(b, image->sprite->Texture()) << "a horizontal cut of the sprite itself";
  auto recent = Log::Recent();
  EXPECT_TRUE(std::any_of(recent.begin(), recent.end(), [](const std::string& l) {
    return l.find("path fill without a path") != std::string::npos;
  }));
  EXPECT_FALSE(image->PathFillShows(5, 5));
}

}  // namespace
