// The scoped asset cache: MyLoad, MyLoadAll and their owner scopes.
#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "engine/audio/AudioClip.h"
#include "core/GCMono.h"
#include "tests/core/ContentFixture.h"
#include "engine/core/Prototype.h"

using namespace zuvo;

namespace {

// Fixture for the scoped cache. It writes one text, a sprite and a template that share a path, and
// two empty scenes to move between. The tests then load under an owner scope, change character or
// scene or let time pass, and look in the two dictionaries to see which entries are left.
class HZuvoCacheTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("texts/问候.txt", "你好");
    Picture("pic/星");
    // Has the same path as the picture above, so one path can be loaded as two types.
    Write("pic/星.prefab.json", R"({"name": "星"})");
    Write("scenes/甲.json", R"({"objects": []})");
    Write("scenes/乙.json", R"({"objects": []})");
    // Comes after the scene files are written, since it registers the scenes found in the content.
    engine.Scenes().RegisterScenesInContent();
  }
  // A reference to the live dictionary, not a copy: it follows later loads and sweeps, and one
  // test plants an entry through it.
  StringMyLoadDict& Single() { return Dashboard().dictMyLoad; }
  StringMyLoadAllDict& Groups() { return Dashboard().dictMyLoadAll; }
  void EnterScene(const char16_t* name) {
    Facade().MyLoadScene(name);
    // One frame for the scene change to take place before the caller looks at the cache.
    Step();
  }
};

TEST_F(HZuvoCacheTest, OneEntryPerKeyAndOnePerTypeAtOnePath) {
  auto a = Facade().MyLoad<engine::Sprite>(u"pic/星", UserType::CurrentScene);
  auto b = Facade().MyLoad<engine::Sprite>(u"pic/星", UserType::CurrentScene);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "a hit returns the cached asset";
  EXPECT_EQ(Single().size(), 1u);
  auto tpl = Facade().MyLoad<engine::Template>(u"pic/星", UserType::CurrentScene);
  ASSERT_TRUE(tpl);
  EXPECT_EQ(Single().size(), 2u) << "a sprite and a template at one path are two entries";
  // The key is the path, a dot and a type name. A Template is filed under GameObject, not under
  // its own C++ name.
  EXPECT_TRUE(Single().contains(u"pic/星.Sprite"));
  EXPECT_TRUE(Single().contains(u"pic/星.GameObject"));
  const MyLoadEntry& e = Single().find(u"pic/星.Sprite")->second;
  EXPECT_EQ(e.userType, UserType::CurrentScene);
  // The entry stores the owner's name as it was at the request, next to the scope. A later sweep
  // can compare it with the current owner.
  EXPECT_EQ(e.userName, Facade().GetAssetTypeNameByEnum(UserType::CurrentScene));
  EXPECT_EQ(e.enteringTime, u"09:05:07");
}

TEST_F(HZuvoCacheTest, TextIsNeverCachedByMyLoadButIsByMyLoadAll) {
  auto text = Facade().MyLoad<engine::TextAsset>(u"texts/问候", UserType::CurrentGame);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), u"你好");
  // The load succeeded and still left no entry, so text is read again at each MyLoad. MyLoadAll
  // below does keep its list.
  EXPECT_TRUE(Single().empty());
  auto all = Facade().MyLoadAll<engine::TextAsset>(u"texts", UserType::CurrentGame);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(Groups().contains(u"texts.TextAsset"));
}

TEST_F(HZuvoCacheTest, AMissIsLoggedCachesNothingAndIsTriedAgain) {
  EXPECT_EQ(Facade().MyLoad<engine::AudioClip>(u"音频/没有", UserType::CurrentGame), nullptr);
  EXPECT_TRUE(Logged("字典和磁盘都没有："));
  EXPECT_TRUE(Logged("音频/没有.AudioClip"));
  EXPECT_TRUE(Single().empty());
  // The file appears after the first miss. The second request can find it only because the miss
  // left no null entry behind.
  Clip("音频/没有");
  EXPECT_NE(Facade().MyLoad<engine::AudioClip>(u"音频/没有", UserType::CurrentGame), nullptr)
      << "the next request loads again";
  EXPECT_EQ(Single().size(), 1u);
}

TEST_F(HZuvoCacheTest, MyLoadAllOfNothingIsEmptyAndCachesNothing) {
  // The folder exists but holds a text and no clip, while the next line names a folder that does
  // not exist. Both end as an empty list.
  EXPECT_TRUE(Facade().MyLoadAll<engine::AudioClip>(u"texts", UserType::CurrentGame).empty());
  EXPECT_TRUE(Facade().MyLoadAll<engine::Sprite>(u"没有的文件夹", UserType::CurrentGame).empty());
  EXPECT_TRUE(Groups().empty());
  // The level asset is not written in this fixture and adds misses of its own. They are taken out
  // through the lines that name it, two for each miss: two such lines give 2 / 2 + 2 = 3.
  EXPECT_EQ(CountLogged("字典和磁盘都没有："), CountLogged("SO/所有关卡") / 2 + 2);
  EXPECT_TRUE(Logged("texts.AudioClip") && Logged("没有的文件夹.Sprite"));
}

TEST_F(HZuvoCacheTest, AReleasedAssetIsAMissAndLoadedAgainWhileItsHolderKeepsItsCopy) {
  Clip("音频/叮");
  auto first = Facade().MyLoad<engine::AudioClip>(u"音频/叮", UserType::CurrentGame);
  ASSERT_TRUE(first);
  // Releasing marks the asset and leaves its data alone, so a holder can go on using it while the
  // cache stops handing it out.
  Facade().MyUnload(first);
  EXPECT_TRUE(first->IsReleased());
  EXPECT_GT(first->Samples(), 0) << "the holder's asset is still whole";
  auto again = Facade().MyLoad<engine::AudioClip>(u"音频/叮", UserType::CurrentGame);
  ASSERT_TRUE(again);
  EXPECT_NE(again, first) << "not the released copy";
  EXPECT_FALSE(again->IsReleased());
  // The fresh copy takes the place of the released one under the same key.
  EXPECT_EQ(Single().size(), 1u);
}

TEST_F(HZuvoCacheTest, ACharacterEntryGoesInTheFirstSweepAfterTheCharacterChanges) {
  SetCurrentWord(u"天");
  Clip("音频/天");
  ASSERT_TRUE(Facade().MyLoad<engine::AudioClip>(u"音频/天", UserType::CurrentWord));
  // Long enough for several sweeps to pass, which shows that an entry survives them while its
  // owner is current.
  StepSeconds(15);
  EXPECT_TRUE(Single().contains(u"音频/天.AudioClip")) << "kept while 天 is current";
  SetCurrentWord(u"地");
  EXPECT_TRUE(Single().contains(u"音频/天.AudioClip")) << "until the next sweep";
  // The change of character removes nothing by itself; 5.1 s is enough for the next sweep to come
  // round.
  StepSeconds(5.1);
  EXPECT_FALSE(Single().contains(u"音频/天.AudioClip"));
}

TEST_F(HZuvoCacheTest, AHitMovesTheEntryToTheScopeOfItsLatestRequest) {
  EnterScene(u"甲");
  Picture("组/一");
  Picture("组/二");
  // Whole-run, then hit for the scene: gone with the scene.
  ASSERT_EQ(Facade().MyLoadAll<engine::Sprite>(u"组", UserType::CurrentGame).size(), 2u);
  // The second request finds the list in the cache, yet it rewrites the owner from the whole run
  // to scene 甲.
  ASSERT_EQ(Facade().MyLoadAll<engine::Sprite>(u"组", UserType::CurrentScene).size(), 2u);
  // Scene, then hit for the whole run: never goes.
  ASSERT_EQ(Facade().MyLoadAll<engine::TextAsset>(u"texts", UserType::CurrentScene).size(), 1u);
  ASSERT_EQ(Facade().MyLoadAll<engine::TextAsset>(u"texts", UserType::CurrentGame).size(), 1u);
  EnterScene(u"乙");
  // Groups are swept as part of the scene change, with no waiting time here. Singles are not, as
  // the next test shows.
  EXPECT_FALSE(Groups().contains(u"组.Sprite")) << "swept at the scene change";
  EXPECT_TRUE(Groups().contains(u"texts.TextAsset"));
  EnterScene(u"甲");
  EXPECT_TRUE(Groups().contains(u"texts.TextAsset"));
}

TEST_F(HZuvoCacheTest, ASceneSingleGoesWithinTenSecondsOfLeavingIt) {
  EnterScene(u"甲");
  ASSERT_TRUE(Facade().MyLoad<engine::Sprite>(u"pic/星", UserType::CurrentScene));
  EnterScene(u"乙");
  EXPECT_TRUE(Single().contains(u"pic/星.Sprite")) << "singles wait for their sweep";
  // Ten seconds is the longest a single may outlive its scene.
  StepSeconds(10);
  EXPECT_FALSE(Single().contains(u"pic/星.Sprite"));
}

TEST_F(HZuvoCacheTest, ADataAssetLoadsAsTheTypeItsFileNames) {
  Write("00字典/t/天/天.json", R"({"type": "DataWordWhiteAndRed", "wordType": 0})");
  Write("00字典/y/一/一.json", R"({"type": "DataWordYellow", "wordType": 2})");
  // Asked for as the base type, the record is still created as the type its file names, and the
  // key uses the type asked for.
  auto base = Facade().MyLoad<DataWordBase>(u"00字典/t/天/天", UserType::CurrentWord);
  ASSERT_TRUE(base);
  EXPECT_NE(std::dynamic_pointer_cast<DataWordWhiteAndRed>(base), nullptr);
  EXPECT_TRUE(Single().contains(u"00字典/t/天/天.DataWordBase"));
  // Another requested type means another key, so this is a separate lookup and not a hit on the
  // entry above.
  EXPECT_NE(Facade().MyLoad<DataWordWhiteAndRed>(u"00字典/t/天/天", UserType::CurrentWord),
            nullptr);
  EXPECT_NE(Facade().MyLoad<DataWordBase>(u"00字典/y/一/一", UserType::CurrentWord), nullptr);
  EXPECT_EQ(Facade().MyLoad<DataWordWhiteAndRed>(u"00字典/y/一/一", UserType::CurrentWord), nullptr)
      << "a yellow-blackboard record is no white-and-red one";
}

TEST_F(HZuvoCacheTest, AnEntryOfAnotherTypeUnderTheKeyGivesNullAndStays) {
  Clip("音频/叮");
  // Plants an audio clip under a sprite's key to get a hit whose type does not fit.
  Single()[u"pic/星.Sprite"] = {u"$全局永久$", UserType::CurrentGame,
                                engine.Assets().Load<engine::AudioClip>("音频/叮"), u""};
  // A sprite does exist at this path, so the null shows that the entry counts as a hit: it is
  // neither replaced nor loaded again from disk.
  EXPECT_EQ(Facade().MyLoad<engine::Sprite>(u"pic/星", UserType::CurrentGame), nullptr);
  EXPECT_TRUE(Single().contains(u"pic/星.Sprite"));
}

TEST_F(HZuvoCacheTest, MyLoadSyncIsAlwaysNull) {
  // MyLoad finds a sprite at this same path, so the null belongs to MyLoadSync and not to the
  // content.
  EXPECT_EQ(Facade().MyLoadSync<engine::Sprite>(u"pic/星", UserType::CurrentGame), nullptr);
}

}  // namespace
