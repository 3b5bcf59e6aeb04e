/*
 * Checks how sprite keys turn into sprites, from picture files, their JSON side files and named
 * entries of a sheet, and what happens when one of these is missing or wrong. The fixture writes
 * real files into a temporary content root and points the engine's assets at it, so lookups go
 * through the same loading and caching as any other asset. Two tests leave sprite keys aside for
 * scene parsing and for saving and reading back screenshots.
 */
#include "engine/render/Sprite.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Prototype.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SpriteTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    root = fs::temp_directory_path() / ("sprite-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "ui");
    engine.Assets().SetRoot(root);
    // 40 x 20: left half red, right half blue.
    auto b = Bitmap::Create(40, 20);
    // The two colours let a test tell from one pixel which half of the picture a rectangle covers.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) b->SetPixel(x, y, x < 20 ? 0xFFFF0000 : 0xFF0000FF);
    std::string error;
    // A failed ASSERT in SetUp also keeps the test body from running, so no test works on a
    // half-written content root.
    ASSERT_TRUE(b->SavePng(root / "ui" / "atlas.png", error)) << error;
    ASSERT_TRUE(b->SavePng(root / "ui" / "panel.png", error)) << error;
    Write("ui/panel.sprite.json",
          R"({"pivot": [0, 1], "border": [4, 5, 6, 7], "pixelsPerUnit": 50})");
    // The sheet names no image, so its picture is the atlas.png beside it. The last two entries
    // are edge cases: "spill" reaches past the picture and the fourth has no name.
    Write("ui/atlas.sheet.json", R"({"sprites": [
        {"name": "red", "rect": [0, 0, 20, 20]},
        {"name": "blue", "rect": [20, 0, 20, 20], "pivot": [0.5, 0], "border": [1, 2, 3, 4]},
        {"name": "spill", "rect": [30, 10, 20, 20]},
        {"rect": [0, 0, 1, 1]}]})");
  }
  // The base fixture is torn down while the content files still exist; the directory goes last.
  void TearDown() override {
    RenderFixture::TearDown();
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next line can load it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  fs::path root;
};

TEST_F(SpriteTest, WholePictureWithItsSideFile) {
  auto s = Sprite::Find(engine.Assets(), "ui/panel");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PixelSize(), (Vec2{40, 20}));
  EXPECT_EQ(s->Pivot(), (Vec2{0, 1}));
  EXPECT_EQ(s->Border(), (Vec4{4, 5, 6, 7}));
  EXPECT_EQ(s->PixelsPerUnit(), 50);
  EXPECT_EQ(s->Key(), "ui/panel");
  EXPECT_EQ(s->TextureName(), "panel");
}

TEST_F(SpriteTest, NamedSpritesOfASheet) {
  auto red = Sprite::Find(engine.Assets(), "ui/atlas#red");
  auto blue = Sprite::Find(engine.Assets(), "ui/atlas#blue");
  ASSERT_TRUE(red && blue);
  // Compares pointers: both entries must share one bitmap, not hold equal copies.
  EXPECT_EQ(red->Texture(), blue->Texture()) << "one picture";
  EXPECT_EQ(blue->TextureRect(), (Rect{20, 0, 20, 20}));
  EXPECT_EQ(blue->Pivot(), (Vec2{0.5f, 0}));
  EXPECT_EQ(blue->Border(), (Vec4{1, 2, 3, 4})) << "left, bottom, right, top from the sheet";
  EXPECT_EQ(red->Border(), Vec4{}) << "none given";
  EXPECT_EQ(blue->TextureName(), "atlas");
  EXPECT_EQ(blue->Key(), "ui/atlas#blue");
  EXPECT_EQ(red->Texture()->Pixel(red->TextureRect().x + 1, 1), 0xFFFF0000u);
  auto spill = Sprite::Find(engine.Assets(), "ui/atlas#spill");
  ASSERT_TRUE(spill);
  // The entry asks for 20 x 20 at (30, 10) in a 40 x 20 picture: x ends at 50 and is cut to 40, y
  // ends at 30 and is cut to 20, leaving 10 x 10.
  EXPECT_EQ(spill->TextureRect(), (Rect{30, 10, 10, 10})) << "clipped to the picture";
  auto sheet = engine.Assets().Load<SpriteSheet>("ui/atlas");
  EXPECT_EQ(sheet->Sprites().size(), 3u) << "the entry without a name is skipped";
}

TEST_F(SpriteTest, CachedBytesCountEachPictureOnce) {
  auto red = Sprite::Find(engine.Assets(), "ui/atlas#red");
  auto blue = Sprite::Find(engine.Assets(), "ui/atlas#blue");
  ASSERT_TRUE(red && blue);
  // Two sprites are loaded, but 40 x 20 pixels at 4 bytes are counted once, 3200 bytes; the
  // panel's own picture then doubles that to 6400.
  EXPECT_EQ(engine.Assets().CachedBytes(), 40u * 20 * 4) << "the sheet's one picture";
  auto panel = Sprite::Find(engine.Assets(), "ui/panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(engine.Assets().CachedBytes(), 2u * 40 * 20 * 4);
}

// The rows break the lookup at different stages: the file, the sheet entry, the JSON, the sheet's
// picture, the decoding and the path. Each must end in an empty sprite; an exception escaping from
// the parser would fail the test too.
TEST_F(SpriteTest, MissingAndBrokenInputsGiveNoSprite) {
  struct Row {
    const char* name;
    const char* key;
  };
  Write("ui/broken.sheet.json", "{not json");
  Write("ui/noimage.sheet.json", R"({"image": "nothing.png", "sprites": []})");
  Write("ui/fake.png", "this is not a PNG");
  const Row rows[] = {{"no file", "ui/none"},
                      {"no such sprite", "ui/atlas#green"},
                      {"malformed sheet", "ui/broken#red"},
                      {"sheet without its picture", "ui/noimage#red"},
                      {"not a picture", "ui/fake"},
                      {"outside the content", "../etc/passwd"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(Sprite::Find(engine.Assets(), row.key));
  }
}

TEST_F(SpriteTest, ASheetPictureOutsideTheContentIsRefusedAndLogged) {
  fs::path outside = root.string() + "-outside";
  fs::create_directories(outside);
  std::string error;
  ASSERT_TRUE(Bitmap::Create(4, 4)->SavePng(outside / "secret.png", error)) << error;
  // The link's own path lies inside the content root and only its target is outside, so comparing
  // the text of the path would not catch it.
  fs::create_symlink(outside / "secret.png", root / "ui" / "linked.png");
  Write("ui/up.sheet.json", R"({"image": "../../secret.png", "sprites": []})");
  Write("ui/abs.sheet.json",
        R"({"image": ")" + (outside / "secret.png").string() + R"(", "sprites": []})");
  Write("ui/link.sheet.json", R"({"image": "linked.png", "sprites": []})");
  Write("ui/num.sheet.json", R"({"image": 7, "sprites": []})");
  std::vector<std::string> lines;
  // The listener writes into a local vector by reference, so it has to be removed before that
  // vector goes out of scope.
  int id = Log::AddListener([&](const LogMessage& m) { lines.push_back(m.text); });
  for (const char* name : {"up", "abs", "link", "num"}) {
    SCOPED_TRACE(name);
    lines.clear();
    EXPECT_FALSE(engine.Assets().Load<SpriteSheet>(std::string("ui/") + name));
    // One refusal must log exactly one line, and that line has to name both the sheet file and the
    // field, so that whoever wrote the sheet can find it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string(name) + ".sheet.json"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("field \"image\""), std::string::npos) << lines[0];
  }
  Log::RemoveListener(id);
  fs::remove_all(outside);
}

TEST_F(SpriteTest, SceneFilesNameSpritesByKey) {
  nlohmann::json j = {
      {"name", "pic"},
      {"components",
       {{{"type", "RectTransform"}}, {{"type", "Image"}, {"sprite", "ui/atlas#blue"}}}}};
  std::string error;
  auto proto = Prototype::Parse(j, "test", error);
  ASSERT_TRUE(proto) << error;
  auto* img = proto->Root()->GetComponent<Image>();
  ASSERT_TRUE(img);
  ASSERT_TRUE(img->sprite);
  EXPECT_EQ(img->sprite->SpriteName(), "blue");
  // Read for its fields, the file decodes none of its pictures (a word's data names a dozen
  // templates); the picture is read where it is first used.
  const Bitmap* picture = img->sprite->Texture();
  // The order of these four checks matters: the width is known without decoding, while the first
  // Pixel call decodes the picture and turns HasPixels true.
  EXPECT_FALSE(picture->HasPixels());
  EXPECT_EQ(picture->Width(), 40);
  EXPECT_EQ(picture->Pixel(25, 5), 0xFF0000FFu);
  EXPECT_TRUE(picture->HasPixels());
  const auto* type = ComponentType::Find("Image");
  for (auto& f : type->Fields()) {
    if (f.name == "sprite") {
      // Writing the field gives back the key it was read from, so a scene can be saved and loaded
      // again.
      EXPECT_EQ(f.write(*img), "ui/atlas#blue");
    }
  }
}

TEST_F(SpriteTest, ScreenshotFilesReadBack) {
  auto b = Bitmap::Create(16, 8);
  b->Fill(0xFF336699);
  std::string error;
  ASSERT_TRUE(b->SavePng(root / "shot.png", error)) << error;
  ASSERT_TRUE(b->SaveJpeg(root / "shot.jpg", 90, error)) << error;
  auto png = Bitmap::Load(root / "shot.png", error);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Pixel(3, 3), 0xFF336699u);
  auto jpg = Bitmap::Load(root / "shot.jpg", error);
  ASSERT_TRUE(jpg);
  uint32_t p = jpg->Pixel(3, 3);
  // JPEG is lossy, so red (bits 16 to 23) and blue (the low byte) may be off by up to 4, while the
  // PNG above must match exactly.
  EXPECT_NEAR(int((p >> 16) & 255), 0x33, 4);
  EXPECT_NEAR(int(p & 255), 0x99, 4);
  // Saving does not create missing directories; it returns false and fills in the error text.
  EXPECT_FALSE(b->SavePng(root / "no-such-dir" / "x.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
