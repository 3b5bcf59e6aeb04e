// Pictures a scene (or its load's caller) names are decoded on the loader's thread and taken by
// the build that reads them; what nobody takes is freed after the scene's Start pass.
#include "engine/render/PicturesAhead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/SamePixels.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using rendertest::SamePixels;

TEST(PicturesAheadTest, EveryWayAFieldNamesAPictureIsDecodedOnceAndTakenOnce) {
  Log::SetEchoToStdout(false);
  const fs::path root = ZUVO_CONTENT_DIR;
  // A plain picture, a sheet's sprite, two keys of the pack that share one sheet, a missing
  // name of the pack (its neutral frame's sheet), and strings that name no picture.
  auto doc = nlohmann::json::parse(R"({
    "objects": [{"name": "首页面/头像-未登录", "sprite": "首页面/头像-未登录"},
                {"list": ["角色/角色#Idle-0", "图片/猫@128", "图片/cat@128", "图片/没有这个@128"]},
                {"other": ["no/such", "../scenes/00Agree", "", 3, true, null]}]
  })");
  ASSERT_EQ(PicturesAhead::OnOffer(), 0u);
  auto token = PicturesAhead::Decode(doc, root);
  ASSERT_TRUE(token);
  const fs::path plain = root / "首页面/头像-未登录.png";
  const fs::path animals = root / "图片/128/动物.png";
  const fs::path frame = root / "图片/128/通用.png";
  const fs::path sheet = root / "角色/角色.png";
  EXPECT_EQ(PicturesAhead::OnOffer(), 4u);

  std::string error;
  auto fresh = Bitmap::Decode(plain, error);
  ASSERT_TRUE(fresh) << error;
  auto taken = Bitmap::Load(root / "首页面/./头像-未登录.png", error);
  ASSERT_TRUE(taken) << error;
  EXPECT_TRUE(SamePixels(*taken, *fresh));
  EXPECT_EQ(PicturesAhead::OnOffer(), 3u);
  EXPECT_FALSE(PicturesAhead::Take(plain)) << "taken once";
  for (const auto& file : {animals, frame, sheet}) EXPECT_TRUE(PicturesAhead::Take(file)) << file;
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);

  // What nobody took goes with the token; what a live bitmap has read is not decoded again.
  auto again = PicturesAhead::Decode(doc, root);
  EXPECT_EQ(PicturesAhead::OnOffer(), 3u) << "the plain picture is in use";
  again.reset();
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
  taken.reset();
  again = PicturesAhead::Decode(doc, root);
  EXPECT_EQ(PicturesAhead::OnOffer(), 4u);
  again.reset();
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
}

// A template the scene's code loads by path is named in "aheadTemplates"; a broken entry is
// skipped, not fatal.
TEST(PicturesAheadTest, TemplatesASceneNamesAheadHaveTheirPicturesDecoded) {
  Log::SetEchoToStdout(false);
  const fs::path root = ZUVO_CONTENT_DIR;
  auto doc = nlohmann::json::parse(R"({
    "objects": [],
    "aheadTemplates": ["跨场景的资源/预制体-角色贴纸墙", "没有/这个模板", "../outside", 7]
  })");
  auto token = PicturesAhead::Decode(doc, root);
  EXPECT_TRUE(PicturesAhead::Take(root / "图片/128/动物.png")) << "the wall's pet pictures";
  token.reset();
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
  // Without the list the same scene decodes nothing.
  doc.erase("aheadTemplates");
  token = PicturesAhead::Decode(doc, root);
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
}

// A name in a scene's list that is no template would silently decode nothing.
TEST(PicturesAheadTest, EveryTemplateAScenesListNamesIsThere) {
  const fs::path root = ZUVO_CONTENT_DIR;
  int named = 0;
  for (const auto& entry : fs::directory_iterator(root / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    auto scene = nlohmann::json::parse(in, nullptr, false);
    if (!scene.is_object() || !scene.contains("aheadTemplates")) continue;
    for (const auto& name : scene["aheadTemplates"]) {
      SCOPED_TRACE(entry.path().filename().string());
      ASSERT_TRUE(name.is_string());
      EXPECT_TRUE(fs::is_regular_file(root / (name.get<std::string>() + ".prefab.json")))
          << name.get<std::string>();
      ++named;
    }
  }
  EXPECT_GE(named, 8) << "the study screen names the road's pieces";
}

// The load's caller names what the scene's code will read as it starts: a template, or a data
// asset (the current word's) whose strings name templates and pictures; what is no asset, or lies
// outside the root, is passed over.
TEST(PicturesAheadTest, AssetsTheCallerNamesHaveTheirPicturesDecoded) {
  Log::SetEchoToStdout(false);
  const fs::path root = fs::temp_directory_path() / ("ahead-assets-" + std::to_string(::getpid()));
  fs::create_directories(root / "字");
  std::string error;
  for (const char* name : {"字/道具", "字/笔画", "墙", "字/图集"}) {
    auto b = Bitmap::Create(4, 4);
    ASSERT_TRUE(b->SavePng(root / (std::string(name) + ".png"), error)) << error;
  }
  std::ofstream(root / "字/天.json") << R"({"PropAnim": "字/道具模板", "Strokes": "字/笔画"})";
  std::ofstream(root / "字/道具模板.prefab.json")
      << R"({"name": "道具", "components": [{"type": "SpriteRenderer", "sprite": "字/道具"}]})";
  std::ofstream(root / "墙模板.prefab.json")
      << R"({"name": "墙", "components": [{"type": "SpriteRenderer", "sprite": "墙"}]})";
  const auto doc = nlohmann::json::parse(R"({"objects": []})");
  {
    auto token =
        PicturesAhead::Decode(doc, root, {"字/天", "墙模板", "字/图集", "没有/这个", "../字/天"});
    EXPECT_EQ(PicturesAhead::OnOffer(), 4u);
    for (const char* name : {"字/道具", "字/笔画", "墙", "字/图集"})
      EXPECT_TRUE(PicturesAhead::Take(root / (std::string(name) + ".png"))) << name;
  }
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
  // The same on a thread of its own, for a page a tap will build: on offer while the handle is
  // held, gone with it.
  auto handle = PicturesAhead::DecodeInBackground(root, {"字/天"});
  for (int i = 0; i < 1000 && PicturesAhead::OnOffer() < 2; ++i) usleep(10000);
  EXPECT_EQ(PicturesAhead::OnOffer(), 2u);
  handle.reset();
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
  // Dropped at once, it waits for its decode and leaves nothing behind.
  PicturesAhead::DecodeInBackground(root, {"字/天", "墙模板"}).reset();
  EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
  // A picture loaded before it was decoded ahead takes the decoded one where it is first used.
  auto early = Bitmap::Load(root / "墙.png", error);
  ASSERT_TRUE(early && !early->HasPixels()) << error;
  {
    auto token = PicturesAhead::Decode(doc, root, {"墙模板"});
    EXPECT_EQ(PicturesAhead::OnOffer(), 1u);
    EXPECT_EQ(early->Pixel(0, 0), 0u);
    EXPECT_EQ(PicturesAhead::OnOffer(), 0u) << "taken at the first use";
    // Read now, it is not decoded ahead again while it lives.
    auto again = PicturesAhead::Decode(doc, root, {"墙模板"});
    EXPECT_EQ(PicturesAhead::OnOffer(), 0u);
  }
  early.reset();
  EXPECT_EQ(PicturesAhead::Decode(doc, root, {"墙模板"}) ? PicturesAhead::OnOffer() : 0u, 1u);
  fs::remove_all(root);
}

TEST(PicturesAheadTest, APackKeyReadsTheSheetItsSpriteComesFrom) {
  Log::SetEchoToStdout(false);
  Assets assets;
  assets.SetRoot(ZUVO_CONTENT_DIR);
  auto table = assets.Load<PictureTable>(Pictures::kTable);
  ASSERT_TRUE(table);
  EXPECT_EQ(Pictures::SpriteKeyOf(*table, "图片/猫@128"), Pictures::SpriteKey(assets, "猫", 128));
  EXPECT_EQ(Pictures::SpriteKeyOf(*table, "图片/猫"), Pictures::SpriteKey(assets, "猫"));
  EXPECT_EQ(Pictures::SpriteKeyOf(*table, "图片/没有这个"),
            "图片/" + std::to_string(table->Sizes().back()) + "/" + table->Fallback());
  EXPECT_EQ(Pictures::SpriteKeyOf(*table, "猫"), "");
}

// An async load: the build takes the scene's pictures from the loader, before activation.
TEST(PicturesAheadTest, AnAsyncLoadsBuildTakesItsPicturesFromTheLoader) {
  Log::SetEchoToStdout(false);
  RegisterRenderTypes();
  const fs::path root =
      fs::temp_directory_path() / ("pictures-ahead-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  std::string error;
  for (const char* name : {"used", "unused"}) {
    auto b = Bitmap::Create(8, 8);
    ASSERT_TRUE(b->SavePng(root / (std::string(name) + ".png"), error)) << error;
  }
  std::ofstream(root / "scenes/画.json") << R"({"objects": [{"name": "画", "components": [
      {"type": "SpriteRenderer", "sprite": "used"}]}, {"name": "unused"}]})";
  {
    Engine engine;
    engine.Assets().SetRoot(root);
    engine.Scenes().RegisterScenesInContent();
    auto op = engine.Scenes().LoadSceneAsync(u"画");
    ASSERT_TRUE(op);
    op->SetAllowSceneActivation(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(PicturesAhead::OnOffer(), 1u) << "the build took its picture; the other waits";
    op->SetAllowSceneActivation(true);
    engine.Step(1.0 / 60);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(PicturesAhead::OnOffer(), 1u) << "kept for the scene's Start pass";
    engine.Step(1.0 / 60);
    EXPECT_EQ(PicturesAhead::OnOffer(), 0u) << "the rest goes after it";
    auto* g = GameObject::FindInScenes(u"画");
    ASSERT_TRUE(g);
    auto* r = g->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_EQ(r->sprite->Texture()->Width(), 8);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine
