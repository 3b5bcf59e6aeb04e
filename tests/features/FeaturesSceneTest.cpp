// The features screen "02特色功能" over a scene and page templates of the test's own: which page
// each playing link shows (and the library hand-over that overrides it), the back action by the
// playing link, the back key's entry, a call that arrives after the screen went, and the app's
// own scene file naming templates that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/IGameIdiom.h"
#include "core/ILeveledReadingPlayer.h"
#include "data/MyLastingFlags.h"
#include "engine/core/Prototype.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/FeaturesComponents.h"
#include "services/BackEventManager.h"
#include "tests/core/DialogFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

using zuvo::FlowLineFeaturesScene;
using zuvo::FlowLineFeaturesSceneMono;

// What the fakes were asked, in order.
std::vector<std::u16string>& FeaturesCalls() {
  // A function-local static, shared by the fakes and the tests because the engine creates the
  // fakes itself and they cannot be handed a list. SetUp and TearDown empty it.
  static std::vector<std::u16string> calls;
  return calls;
}

// Stands on the reading list page and records the one request the back action makes of it. Songs
// are swallowed, so a stray PlaySong leaves no trace.
class FeaturesFakeRhymes : public engine::Component, public zuvo::ILeveledReadingPlayer {
 public:
  static void Describe(engine::FieldList<FeaturesFakeRhymes>&) {}
  void PlaySong(std::u16string_view, std::u16string_view, bool) override {}
  void SwitchIntoListPage() override { FeaturesCalls().push_back(u"SwitchIntoListPage"); }
};

// Stands in for a story reader. It records that it was asked to leave, and Finish lets a test end
// the story at a moment of its choosing. Removing a listener has no effect, so an action stays
// until Finish runs it.
class FeaturesFakeReader : public engine::Component, public zuvo::IGameIdiom {
 public:
  static void Describe(engine::FieldList<FeaturesFakeReader>&) {}
  zuvo::ListenerId AddOnFinish(std::function<void()> action) override {
    finish_.push_back(std::move(action));
    return zuvo::ListenerId{};
  }
  void RemoveOnFinish(zuvo::ListenerId) override {}
  void Uninstall() override {
    FeaturesCalls().push_back(u"Uninstall");
    // Deferred destruction, so the object is still there for the rest of the step in which it is
    // asked to leave.
    engine::Destroy(gameObject());
  }
  void Finish() {
    // Taking the list out first keeps the loop valid if an action registers another one, and makes
    // each action run once.
    auto actions = std::move(finish_);
    for (auto& a : actions) a();
  }

 private:
  std::vector<std::function<void()>> finish_;
};

// The pages the test's scene knows. "古变今列表" and "预制体-分级阅读-儿歌" are absent, and rows below depend on
// that to get an empty screen.
constexpr const char* kFeaturesPages[] = {"预制体-字库字表", "甲骨文卡片", "成语列表", "学拼音",
                                          "预制体-词条", "预制体-分级阅读-列表"};

// Runs the features screen over a scene and templates written into the test's own content folder.
// Tests enter with EnterWith, which sets the state the screen reads on entry, and then look at the
// screen component, the log and the recorded calls.
class FeaturesSceneTest : public DialogTest {
 protected:
  void SetUp() override {
    // Comes first, because Write, the facade and the engine used below belong to the base fixture.
    DialogTest::SetUp();
    zuvo::FeaturesComponents::Register();
    // The JSON below names components by these strings, so the types must be registered before a
    // template or scene is read.
    engine::ComponentType::Register<FeaturesFakeRhymes>("FeaturesFakeRhymes");
    engine::ComponentType::Register<FeaturesFakeReader>("FeaturesFakeReader");
    FeaturesCalls().clear();
    std::string paths;
    for (const char* page : kFeaturesPages) {
      const std::string name = page;
      // Only this page gets the fake list, so a recorded "SwitchIntoListPage" shows that the back
      // action reached the page on display.
      const std::string component =
          name == "预制体-分级阅读-列表" ? R"(, {"type": "FeaturesFakeRhymes"})" : "";
      Write("页面/" + name + ".prefab.json",
            R"({"name": ")" + name + R"(", "layer": 5, "components": [{"type": "RectTransform"})" +
                component + "]}");
      // Builds the quoted, comma-separated array body for featurePrefabs; the first entry takes no
      // leading comma.
      paths += std::string(paths.empty() ? "" : ", ") + "\"页面/" + name + "\"";
    }
    // The numbers are ids within the scene: canvas refers to the child "页面" (2), under which pages
    // are put, and btnBack to the Button component (4) rather than to its object.
    Write("scenes/02特色功能.json", R"({"objects": [{"name": "Canvas", "tag": "Canvas",
      "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "CanvasScaler"}, {"type": "FlowLineFeaturesSceneMono", "featurePrefabs": [)" +
                                           paths + R"(], "canvas": {"ref": 2},
      "btnBack": {"ref": 4}}],
      "children": [{"name": "页面", "id": 2, "layer": 5, "components": [{"type": "RectTransform"}]},
                   {"name": "返回", "layer": 5, "components": [{"type": "RectTransform"},
                    {"type": "Image"}, {"type": "Button", "id": 4}]}]}]})");
    // Scenes that leaving the screen may load. They have to exist, or a test could not tell where
    // the child ended up.
    for (const char* scene : {"01首页面", "01-首页面-古典模式", "02二级菜单之字"}) WriteScene(scene);
  }
  void TearDown() override {
    FeaturesCalls().clear();
    DialogTest::TearDown();
  }

  // The screen entered with `link` (and the library's hand-over flag as given).
  FlowLineFeaturesSceneMono* EnterWith(std::u16string_view link, bool handOver = false) {
    // The flag and the link go in before the load, since the screen chooses its page from them as
    // it comes up. Writing the flag on each entry also keeps a value from an earlier visit out of
    // this one.
    Facade().SetFlagIntoDict(zuvo::MyLastingFlags::NeedClickWholeViewBtn, handOver);
    Facade().SetPlayingLink(link);
    Facade().MyLoadScene(u"02特色功能");
    // The load takes effect during a step; before it, Screen() would still give the previous
    // state.
    Step();
    return Screen();
  }
  // Null when no features screen is loaded, so callers test the result before using it.
  static FlowLineFeaturesSceneMono* Screen() { return FlowLineFeaturesScene::Instance().myMono.Get(); }
  // The page's name, or empty when the screen shows none.
  static std::u16string PageName() {
    FlowLineFeaturesSceneMono* mono = Screen();
    return mono && mono->currentGame ? mono->currentGame->Name() : std::u16string();
  }
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
  // Counts the entries under the screen's id, so doubled registrations show up as 2.
  static int BackEntries() {
    const auto ids = zuvo::BackEventManager::Ids();
    return static_cast<int>(std::count(ids.begin(), ids.end(), FlowLineFeaturesSceneMono::kBackId));
  }
};

TEST_F(FeaturesSceneTest, ThePlayingLinkChoosesThePageAndAPendingHandOverOpensTheLibrary) {
  struct Row {
    bool handOver;
    const char16_t* link;
    const char16_t* page;  // "" for an empty screen
    const char* logged;
  };
  // The first three rows give the same page for a different link, for another and for none: a
  // pending hand-over outranks the link. The fifth names a link without a template, which leaves
  // the screen empty and logs the name.
  const Row rows[] = {
      {true, u"字库字表", u"预制体-字库字表(Clone)", "[Features] 页面：预制体-字库字表"},
      {true, u"甲骨文卡片", u"预制体-字库字表(Clone)", "[Features] 页面：预制体-字库字表"},
      {true, u"", u"预制体-字库字表(Clone)", "[Features] 页面：预制体-字库字表"},
      {false, u"甲骨文卡片", u"甲骨文卡片(Clone)", "[Features] 页面：甲骨文卡片"},
      {false, u"古变今列表", u"", "[Features] 没有页面模板：古变今列表"},
      {false, u"", u"", "[Features] 没有页面模板："},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.link) + (row.handOver ? " with the hand-over" : ""));
    // Several rows expect the same line, so the log is emptied or an earlier row's message would
    // satisfy a later one.
    messages.clear();
    ASSERT_NE(EnterWith(row.link, row.handOver), nullptr);
    EXPECT_EQ(PageName(), row.page);
    EXPECT_TRUE(Logged(row.logged));
    // The flag is spent on entry. Left set, it would send the next visit to the library as well.
    EXPECT_FALSE(Facade().GetFlagFromDict(zuvo::MyLastingFlags::NeedClickWholeViewBtn));
    // The link is rewritten to the library's, so that code which later goes by the link agrees
    // with the page on display.
    if (row.handOver) EXPECT_EQ(Facade().GetPlayingLinkName(), u"预制体-字库字表");
    // Pages hang under the object the scene's canvas field refers to.
    if (*row.page) EXPECT_EQ(Screen()->currentGame->Parent()->Name(), u"页面");
  }
}

TEST_F(FeaturesSceneTest, BackClosesTheSubStateOrLeadsHomeByThePlayingLink) {
  // Gone is a story whose object was destroyed before back was pressed, while the link still says
  // that a story is open.
  enum class Reader { None, Live, Gone };
  struct Row {
    const char16_t* entry;  // the link the screen is entered with
    const char16_t* link;   // the link when back is pressed
    Reader reader;
    bool button;            // the on-screen button, else the back key
    const char16_t* scene;  // where the child is afterwards
    const char16_t* linkAfter;
    const char16_t* calls;  // what the page or reader was asked
  };
  // Three outcomes. An open story returns to its list and restores the list's link; the rhyme link
  // over the list page asks that page to switch; the remaining rows load the home scene and clear
  // the link. The fourth row has the rhyme link but no page to ask, so it goes home too.
  const Row rows[] = {
      {u"成语列表", u"成语故事", Reader::Live, false, u"02特色功能", u"成语列表", u"Uninstall"},
      {u"成语列表", u"成语故事", Reader::Gone, true, u"02特色功能", u"成语列表", u""},
      {u"预制体-分级阅读-列表", u"预制体-分级阅读-儿歌", Reader::None, false, u"02特色功能",
       u"预制体-分级阅读-儿歌", u"SwitchIntoListPage"},
      {u"预制体-分级阅读-儿歌", u"预制体-分级阅读-儿歌", Reader::None, false, u"01首页面", u"", u""},
      {u"甲骨文卡片", u"古变今列表", Reader::None, true, u"01首页面", u"", u""},
      {u"学拼音", u"学拼音", Reader::None, false, u"01首页面", u"", u""},
      {u"预制体-字库字表", u"预制体-字库字表", Reader::None, true, u"01首页面", u"", u""},
      {u"预制体-词条", u"预制体-词条", Reader::None, false, u"01首页面", u"", u""},
      {u"", u"", Reader::None, false, u"01首页面", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.entry) + " / " + engine::ToUtf8(row.link));
    FlowLineFeaturesSceneMono* mono = EnterWith(row.entry);
    ASSERT_NE(mono, nullptr);
    // Drops what entering may have recorded, so the counts below belong to the back action.
    FeaturesCalls().clear();
    // Held before back is pressed, to check later that this same list object shows again and was
    // not built anew.
    engine::Ref<engine::GameObject> list = mono->currentGame;
    if (row.reader != Reader::None) {
      // A story opened over the list, as the idiom list pages open one.
      engine::GameObject* story = engine::GameObject::Create(u"成语故事页");
      story->SetParent(mono->canvas.Get());
      story->AddComponent<FeaturesFakeReader>();
      mono->idiomPlayingPage = engine::Ref<engine::GameObject>(story);
      if (list) list->SetActive(false);
      // The screen keeps its reference to the destroyed object, so back must close the story state
      // without calling Uninstall on it.
      if (row.reader == Reader::Gone) engine::DestroyImmediate(story);
    }
    // Set after entering: the page was chosen by the entry link, while back goes by the link of
    // this moment.
    Facade().SetPlayingLink(row.link);
    if (row.button) {
      // The on-screen button gets extra time before the common wait, so its press has played out
      // when the scene is checked.
      mono->btnBack->Press();
      StepSeconds(0.3);
    } else {
      Back();
    }
    StepSeconds(0.3);
    EXPECT_EQ(Active(), row.scene);
    EXPECT_EQ(Facade().GetPlayingLinkName(), row.linkAfter);
    const std::u16string calls = FeaturesCalls().empty() ? u"" : FeaturesCalls().front();
    EXPECT_EQ(calls, row.calls);
    // Together with the first entry this shows that the one expected request was made once.
    EXPECT_LE(FeaturesCalls().size(), 1u);
    if (row.reader != Reader::None) {
      ASSERT_TRUE(list);
      EXPECT_TRUE(list->ActiveSelf()) << "the list shows again";
      EXPECT_FALSE(Screen()->idiomPlayingPage);
    }
  }
}

// Assets loaded for the current link are held in the name of that link. The list's asset is loaded
// under one link and the story's under another, so closing the story has to release exactly one of
// them.
TEST_F(FeaturesSceneTest, ClosingAStoryReleasesWhatOnlyTheStoryHeld) {
  for (const char* name : {"列表", "故事"})
    Write(std::string("测试/") + name + ".prefab.json",
          std::string(R"({"name": ")") + name + R"(", "components": []})");
  FlowLineFeaturesSceneMono* mono = EnterWith(u"成语列表");
  ASSERT_NE(mono, nullptr);
  // Weak pointers, because a shared one held by the test would keep the asset alive and hide a
  // missing release.
  std::weak_ptr<engine::Template> listText =
      Facade().MyLoad<engine::Template>(u"测试/列表", zuvo::UserType::CurrentLink);
  Facade().SetPlayingLink(u"成语故事");
  std::weak_ptr<engine::Template> storyText =
      Facade().MyLoad<engine::Template>(u"测试/故事", zuvo::UserType::CurrentLink);
  // The loads' own results are already dropped here, so being alive means that the loader holds
  // them.
  ASSERT_FALSE(listText.expired());
  ASSERT_FALSE(storyText.expired());
  Back();
  // Two steps leave time for the link change and the release that follows it.
  Step();
  Step();
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  EXPECT_TRUE(storyText.expired()) << "the story's asset goes with the story";
  EXPECT_FALSE(listText.expired()) << "the list's own assets stay while the list shows";
}

TEST_F(FeaturesSceneTest, AnOracleCardTapWithoutAnOraclePageIsLoggedAndDropped) {
  // The test's page "甲骨文卡片" carries no oracle page component.
  EnterWith(u"甲骨文卡片");
  ASSERT_TRUE(Screen());
  EXPECT_FALSE(Screen()->oracleController);
  // Sent straight to the controller, as if a card had been tapped, to reach the case where the
  // screen exists but its oracle page does not.
  FlowLineFeaturesScene::Instance().OnCall(zuvo::EnumSceneFeatures::OnClickOracleCard);
  EXPECT_TRUE(Logged("[Features] 没有甲骨文卡片页面，忽略点击"));
  EXPECT_EQ(Active(), u"02特色功能");
}

TEST_F(FeaturesSceneTest, TheBackEntryLivesAsLongAsTheScreen) {
  EnterWith(u"甲骨文卡片");
  EXPECT_EQ(BackEntries(), 1);
  // A second visit replaces the first's entry rather than adding one.
  EnterWith(u"学拼音");
  // The screen is entered again while the first is still up, so the order in which the old one
  // leaves and the new one registers must not end in two entries or in none.
  EXPECT_EQ(BackEntries(), 1);
  Facade().MyLoadScene(u"01首页面");
  Step();
  EXPECT_EQ(BackEntries(), 0);
  // The controller outlives the scene and must let go of the screen, or later calls would reach a
  // screen that is gone.
  EXPECT_FALSE(FlowLineFeaturesScene::Instance().myMono);
}

// The controller is reachable at any time, so a late finish arrives as a back action with no
// screen behind it. The link still says "成语故事", which would otherwise lead to closing a story.
TEST_F(FeaturesSceneTest, AStorysFinishAfterTheScreenWentIsDropped) {
  FlowLineFeaturesSceneMono* mono = EnterWith(u"成语列表");
  ASSERT_NE(mono, nullptr);
  // The reader lives on the state object, so it outlives the screen; its finish ends the story
  // through the controller, as the idiom list pages wire it.
  auto* reader = Dashboard().gameObject()->AddComponent<FeaturesFakeReader>();
  engine::Ref<FeaturesFakeReader> held(reader);
  reader->AddOnFinish(
      [] { FlowLineFeaturesScene::Instance().OnCall(zuvo::EnumSceneFeatures::OnClickBtnBack); });
  Facade().SetPlayingLink(u"成语故事");
  Facade().MyLoadScene(u"02二级菜单之字");
  Step();
  ASSERT_EQ(Active(), u"02二级菜单之字");
  messages.clear();
  // Shows that the scene change left the reader alive; without this the call below would prove
  // nothing.
  ASSERT_TRUE(held);
  held->Finish();
  // Long enough for a delayed scene load to show itself before the scene is checked.
  StepSeconds(0.5);
  EXPECT_TRUE(Logged("[Features] 无场景组件"));
  EXPECT_EQ(Active(), u"02二级菜单之字") << "no home load from a screen that is gone";
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语故事");
  EXPECT_TRUE(FeaturesCalls().empty());
}

TEST_F(FeaturesSceneTest, TheAppsSceneNamesTemplatesThatExistUnderTheirOwnNames) {
  const fs::path content = ZUVO_CONTENT_DIR;
  // Replaces the scene that SetUp wrote, so this test runs on the app's real one.
  fs::copy_file(content / "scenes" / "02特色功能.json", root / "scenes" / "02特色功能.json",
                fs::copy_options::overwrite_existing);
  fs::create_directories(root / "02特色功能");
  fs::copy(content / "02特色功能", root / "02特色功能",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // After the copies, so that the registered scenes are the app's.
  engine.Scenes().RegisterScenesInContent();
  // An empty link brings up the screen without a page, which is enough to ask it for template
  // paths.
  FlowLineFeaturesSceneMono* mono = EnterWith(u"");
  ASSERT_NE(mono, nullptr);
  EXPECT_TRUE(mono->canvas);
  ASSERT_TRUE(mono->btnBack);
  EXPECT_TRUE(mono->btnBack->gameObject()->ActiveInHierarchy());
  for (const char16_t* page : {u"预制体-字库字表", u"预制体-分级阅读-列表", u"成语列表-全部",
                               u"甲骨文卡片", u"学拼音"}) {
    SCOPED_TRACE(engine::ToUtf8(page));
    // The path comes from the scene's own list. An entry whose file is missing fails at the load,
    // and a file whose root has another name fails at the last check.
    const std::u16string path = mono->TemplateFor(page);
    ASSERT_FALSE(path.empty());
    auto made = Facade().MyLoad<engine::Template>(path, zuvo::UserType::CurrentScene);
    ASSERT_TRUE(made && made->Root());
    EXPECT_EQ(made->Root()->Name(), page);
  }
}

}  // namespace
}  // namespace zuvotest
