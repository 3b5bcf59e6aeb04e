/*
 * Checks when cached assets are let go, using the sweeper that sits on the state object. Tests
 * plant entries in two caches, dictMyLoad for single assets and dictMyLoadAll for groups, then
 * change the current character, link or scene and either step time or ask for a pass directly. The
 * sweeper's unload callback is swapped for one that records names, so the order of release can be
 * compared. An entry's owner name is worked out when it is planted, so planting must come before
 * the change.
 */
#include "core/GCMono.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Prototype.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class GCMonoTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    gc = Dashboard().gameObject()->GetComponent<GCMono>();
    ASSERT_NE(gc, nullptr) << "attached when the state object wakes";
    // The name is recorded before the throw, so a failing release still shows up in the released
    // list.
    gc->unload = [this](const std::shared_ptr<engine::Asset>& asset) {
      released.push_back(engine::ToUtf8(asset->Name()));
      if (asset->Name() == failing) throw std::runtime_error("still in use");
    };
  }
  std::shared_ptr<engine::Asset> Text(const char* path) {
    return engine.Assets().Load<engine::TextAsset>(path);
  }
  void CacheSingle(const char16_t* key, const char* path, UserType type) {
    // The type name is taken from the state at this moment. Set the current character or link
    // first, cache, and only then change it, or the entry will not look outdated.
    Dashboard().dictMyLoad[key] = {Facade().GetAssetTypeNameByEnum(type), type, Text(path), u""};
  }

  GCMono* gc = nullptr;
  std::vector<std::string> released;
  std::u16string failing;
};

TEST_F(GCMonoTest, SingleAssetsGoWithinTenSecondsOfTheirCharacterChanging) {
  SetPref(u"当前字", u"天");
  CacheSingle(u"texts/甲.TextAsset", "texts/甲", UserType::CurrentWord);
  StepSeconds(25);
  EXPECT_TRUE(released.empty()) << "kept while its character is current";
  SetPref(u"当前字", u"地");
  // SetPref writes to the store past HPrefs, so the character HPrefs holds has to be dropped
  // before the next sweep compares it.
  HPrefs::Me().EmptyCurrentWordAvailable();
  // Sweeps come every ten seconds: those at 10 and 20 s fell inside the first 25 s, and the one at
  // 30 s falls inside this step, which ends at 35.1 s.
  StepSeconds(10.1);
  EXPECT_EQ(released, (std::vector<std::string>{"甲"}));
  EXPECT_TRUE(Dashboard().dictMyLoad.empty());
}

TEST_F(GCMonoTest, TheFirstSweepComesTenSecondsAfterEnabling) {
  CacheSingle(u"texts/甲.TextAsset", "texts/甲", UserType::CurrentLink);
  Dashboard().currentPlayingLink = u"别的环节";
  StepSeconds(9.9);
  EXPECT_TRUE(released.empty());
  // 9.9 + 0.2 = 10.1 s, just past the first sweep.
  StepSeconds(0.2);
  EXPECT_EQ(released.size(), 1u);
}

TEST_F(GCMonoTest, WholeRunEntriesAreNeverReleased) {
  CacheSingle(u"texts/甲.TextAsset", "texts/甲", UserType::CurrentGame);
  Dashboard().dictMyLoadAll[u"texts.TextAsset"] = {
      u"$全局永久$", UserType::CurrentGame, {Text("texts/乙")}, u""};
  Facade().MyLoadScene(u"门厅");
  Step();
  Facade().MyLoadScene(u"书房");
  // Long enough for about three timed sweeps after two scene changes; the direct pass below adds
  // one more try.
  StepSeconds(30);
  Facade().BeginMyGCCollectForSingle();
  EXPECT_TRUE(released.empty());
  EXPECT_EQ(Dashboard().dictMyLoad.size(), 1u);
  EXPECT_EQ(Dashboard().dictMyLoadAll.size(), 1u);
}

TEST_F(GCMonoTest, SceneGroupsSurviveAReloadOfTheSameSceneAndGoWithAnother) {
  Facade().MyLoadScene(u"门厅");
  Step();
  // Planted after the frame has ended, so the group is named for the scene just entered.
  Dashboard().dictMyLoadAll[u"texts.TextAsset"] = {
      Facade().GetAssetTypeNameByEnum(UserType::CurrentScene),
      UserType::CurrentScene,
      {Text("texts/甲"), Text("texts/乙")},
      u""};
  Facade().MyLoadScene(u"门厅");
  Step();
  EXPECT_TRUE(released.empty());
  // No Step follows: the release must happen inside the load call itself, not at a later sweep.
  Facade().MyLoadScene(u"书房");
  EXPECT_EQ(released, (std::vector<std::string>{"乙", "甲"})) << "last asset first, at once";
}

TEST_F(GCMonoTest, AFailingSingleReleaseIsLoggedAndThePassGoesOn) {
  Dashboard().currentPlayingLink = u"旧";
  CacheSingle(u"a.TextAsset", "texts/甲", UserType::CurrentLink);
  CacheSingle(u"b.TextAsset", "texts/乙", UserType::CurrentLink);
  CacheSingle(u"c.TextAsset", "texts/丙", UserType::CurrentLink);
  Dashboard().currentPlayingLink = u"新";
  failing = u"乙";
  // Called directly, so no ten seconds have to pass. All three entries were cached under the old
  // link and are outdated together.
  gc->UnloadSingleAsset();
  EXPECT_EQ(released, (std::vector<std::string>{"丙", "乙", "甲"})) << "last entry first";
  EXPECT_TRUE(Dashboard().dictMyLoad.empty()) << "removed before its release: never retried";
  EXPECT_TRUE(Logged("删除乙没成功。\n"));
  EXPECT_TRUE(Logged("still in use"));
}

TEST_F(GCMonoTest, AFailingGroupReleaseLeavesTheRestOfThatGroup) {
  Dashboard().currentPlayingLink = u"旧";
  auto name = Facade().GetAssetTypeNameByEnum(UserType::CurrentLink);
  Dashboard().dictMyLoadAll[u"一组"] = {
      name, UserType::CurrentLink, {Text("texts/甲"), Text("texts/乙"), Text("texts/丙")}, u""};
  Dashboard().currentPlayingLink = u"新";
  failing = u"乙";
  Facade().BeginMyGCCollectForBundle();
  // The throw at 乙 ends the loop over this group. Its entry is gone from the dictionary all the
  // same, so a later pass does not come back for 甲.
  EXPECT_EQ(released, (std::vector<std::string>{"丙", "乙"})) << "甲 is left unreleased";
  EXPECT_TRUE(Dashboard().dictMyLoadAll.empty());
  // A group failure is logged under the group's key, where a single failure names the asset.
  EXPECT_TRUE(Logged("删除一组没成功。\n"));
}

TEST_F(GCMonoTest, MyUnloadReleasesFromTheEngineCacheButNotTemplates) {
  auto asset = Text("texts/甲");
  // Counted after the load, so the asset is included. The local pointer keeps the object alive;
  // what drops by one is the cache's entry.
  size_t cached = engine.Assets().CachedCount();
  Facade().MyUnload(asset);
  EXPECT_EQ(engine.Assets().CachedCount(), cached - 1);
  auto tpl = std::make_shared<engine::Template>();
  Facade().MyUnload(tpl);  // left to the unused-asset release
  Facade().MyUnload(nullptr);
}

}  // namespace
