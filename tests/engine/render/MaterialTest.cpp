/*
 * Checks materials by their values and by the pixels they produce on sprites and lines. A renderer
 * can use a shared material, where a change shows for all its users, or ask for a copy of its own.
 * Pixels are read at world positions over black; once a picture has been read, the tests call
 * Redraw after a change before reading again.
 */
#include "engine/render/Material.h"

#include <unistd.h>

#include <fstream>

#include "engine/render/LineRenderer.h"
#include "tests/engine/render/WorldPixels.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class MaterialTest : public rendertest::WorldPixels {};

TEST_F(MaterialTest, ARenderersOwnCopyLeavesTheOthersAlone) {
  auto shared = Material::Create();
  shared->SetFloat("Strength", 1);
  SpriteRenderer* parts[3];
  for (int i = 0; i < 3; ++i) {
    // The parts are 50 pixels wide and stand one unit apart, so they do not overlap and each read
    // position sees just one.
    parts[i] = MakeSprite(u"part", {-1.f + i, 0}, 50, 50, 0xFFFFFFFF);
    parts[i]->SetSharedMaterial(shared);
  }
  // As an enemy does it: each part its own copy, then one copy fades.
  Material* own[3];
  // The first call replaces the shared material with a copy that belongs to this renderer; later
  // calls return the same copy.
  for (int i = 0; i < 3; ++i) own[i] = parts[i]->GetMaterial();
  EXPECT_NE(own[0], shared.get());
  EXPECT_NE(own[0], own[1]);
  EXPECT_EQ(parts[0]->GetMaterial(), own[0]) << "made once";
  own[1]->SetFloat("Strength", 0.5f);
  EXPECT_EQ(At({-1, 0}), 0xFFFFFFu);
  EXPECT_EQ(At({0, 0}), 0x808080u) << "half strength: half alpha over black";
  EXPECT_EQ(At({1, 0}), 0xFFFFFFu);
  EXPECT_FLOAT_EQ(shared->GetFloat("Strength"), 1);

  // A change to a shared material shows wherever it is used.
  shared->color = Color(1, 0, 0, 1);
  // Setting the shared material puts it in place of the renderer's own copy. The middle part is
  // left out, so it keeps its white at half strength.
  parts[2]->SetSharedMaterial(shared);
  parts[0]->SetSharedMaterial(shared);
  Redraw();
  EXPECT_EQ(At({-1, 0}), 0xFF0000u);
  EXPECT_EQ(At({1, 0}), 0xFF0000u);
  EXPECT_EQ(At({0, 0}), 0x808080u);
  EXPECT_NE(parts[0]->GetMaterial(), shared.get()) << "asking again makes a new copy";
}

TEST_F(MaterialTest, NamedValuesAndTheDefaultShader) {
  auto m = Material::Create();
  EXPECT_EQ(m->Shader(), "Sprites/Default");
  EXPECT_FALSE(m->HasFloat("Strength"));
  EXPECT_FLOAT_EQ(m->GetFloat("Strength"), 0) << "absent floats read 0";
  // A missing Strength reads as 0 but counts as 1 in the tint, so a new material draws at full
  // strength.
  EXPECT_EQ(m->Tint(), Color::White()) << "but do not fade";
  m->SetColor("_Color", Color(1, 1, 0, 0.5f));
  m->SetColor("_EdgeColor", Color(0, 1, 0, 1));
  m->SetFloat("Strength", 0.5f);
  // Strength multiplies only the alpha: 0.5 * 0.5 = 0.25. The edge colour set above has no part in
  // it.
  EXPECT_EQ(m->Tint(), Color(1, 1, 0, 0.25f));
  EXPECT_EQ(m->GetColor("_EdgeColor"), Color(0, 1, 0, 1));
  m->SetTextureOffset("_MainTex", {0.25f, 0});
  EXPECT_EQ(m->mainTextureOffset, (Vec2{0.25f, 0}));
  auto copy = m->Clone();
  copy->SetFloat("Strength", 1);
  EXPECT_FLOAT_EQ(m->GetFloat("Strength"), 0.5f);
}

TEST_F(MaterialTest, TheTextureOffsetScrollsThePictureRepeating) {
  // Left half red, right half blue; shifted by a quarter, the picture starts a quarter in.
  auto b = Bitmap::Create(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) b->SetPixel(x, y, x < 50 ? 0xFFFF0000 : 0xFF0000FF);
  auto* s = MakeSprite(u"water", {0, 0}, 4, 4, 0xFFFFFFFF);
  s->sprite = Sprite::Create(b);
  EXPECT_EQ(At({-0.3f, 0}), 0xFF0000u);
  // The sprite spans -0.5 to 0.5, so the picture is read at x + 0.5 + 0.25. At -0.1 that is 0.65,
  // in the blue half; at 0.4 it is 1.15, which wraps to 0.15, in the red half.
  s->GetMaterial()->SetTextureOffset("_MainTex", {0.25f, 0});
  Redraw();
  EXPECT_EQ(At({-0.4f, 0}), 0xFF0000u) << "the red's right quarter";
  EXPECT_EQ(At({-0.1f, 0}), 0x0000FFu) << "the blue has moved left";
  EXPECT_EQ(At({0.4f, 0}), 0xFF0000u) << "and the red's left quarter wrapped round";
  s->GetMaterial()->SetTextureOffset("_MainTex", {1.25f, 3});
  Redraw();
  EXPECT_EQ(At({-0.1f, 0}), 0x0000FFu) << "whole turns make no difference";
}

TEST_F(MaterialTest, LinesAndLoadedMaterials) {
  // The process id keeps test runs at the same time out of each other's directory.
  fs::path root = fs::temp_directory_path() / ("material-test-" + std::to_string(::getpid()));
  fs::create_directories(root);
  engine.Assets().SetRoot(root);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(root / "fade.mat.json")
      << R"({"shader": "Sprites/Default", "color": "#00FF00", "floats": {"Strength": 0.5}})";
  std::ofstream(root / "bad.mat.json") << R"({"floats": {"Strength": "lots"}})";
  auto fade = engine.Assets().Load<Material>("fade");
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->Tint(), Color(0, 1, 0, 0.5f));
  // A value of the wrong type makes the whole load fail; no material with a default in its place
  // comes back.
  EXPECT_FALSE(engine.Assets().Load<Material>("bad")) << "logged, no material";

  auto* g = GameObject::Create(u"line");
  auto* line = g->AddComponent<LineRenderer>();
  line->positions = {{-1, 0, 0}, {1, 0, 0}};
  line->SetWidth(0.5f);
  line->SetSharedMaterial(fade);
  // Full green at alpha 0.5 over black is 127.5, rounded to 0x80.
  EXPECT_EQ(At({0, 0}), 0x008000u) << "green at half alpha";
  fs::remove_all(root);
}

}  // namespace
