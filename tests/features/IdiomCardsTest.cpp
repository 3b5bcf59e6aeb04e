// The idiom story cards: the learned-story record kept by the page's static helpers (tokens,
// the store, the operation log) and the test of a story's content that guards the mark; the
// list data's queries; the page on the features screen over its real template and thumbnails
// with a stand-in reader: cards and parts, the initial card, tabs and marker, one-card steps,
// playing, finishing (stamp new and again, no stamp picture, a story without content), the back
// key, no thumbnails, an empty tab, and the drag hot zone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "core/IGameIdiom.h"
#include "data/HPrefs.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "features/02Features/FlowLineIdiomCardOnEveryItem.h"
#include "features/02Features/IdiomDataManager.h"
#include "features/02Features/ScrollDragForwarder_zandor_20260818.h"
#include "tests/core/ContentFixture.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

using zuvo::FlowLineIdiomCardCarouselMono;
using IdiomPage = FlowLineIdiomCardCarouselMono;

class IdiomLearnedRecordTest : public ContentTest {};

// A story's parts share one record: the suffix after the dash is cut, so "-2" marks the story and
// "-完" then finds it marked. Marking returns true only when something was added; an empty name
// adds nothing, and surrounding spaces are trimmed.
TEST_F(IdiomLearnedRecordTest, MarkingAppendsOneTokenPerBaseNameAndLogsItOnce) {
  EXPECT_TRUE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u"伯乐相马-2"));
  EXPECT_FALSE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u"伯乐相马-完"));
  EXPECT_FALSE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u""));
  EXPECT_TRUE(IdiomPage::MarkIdiomStoryLearned_zandor_20260610(u" 乌鸦喝水 "));
  // Tokens are joined without a separator, each with its own two bars. Looking for a whole token
  // therefore cannot hit a name that is merely part of a longer one.
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马||乌鸦喝水|");
  EXPECT_TRUE(IdiomPage::IsIdiomStoryLearned_zandor_20260610(u"伯乐相马-1"));
  EXPECT_FALSE(IdiomPage::IsIdiomStoryLearned_zandor_20260610(u"守株待兔"));
  const std::u16string ops = zuvo::HPrefs::Me().OplistForLocal();
  // Counts the log lines by searching on from one past each hit. The three calls for this story
  // may leave one line in all.
  size_t n = 0;
  for (size_t at = ops.find(u"成语故事已学戳[伯乐相马]"); at != std::u16string::npos;
       at = ops.find(u"成语故事已学戳[伯乐相马]", at + 1))
    ++n;
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(IdiomPage::BuildLearnedIdiomToken_zandor_20260610(u"伯乐相马-2"), u"|伯乐相马|");
  EXPECT_EQ(IdiomPage::NormalizeIdiomStoryName_zandor_20260610(u"伯乐相马-完"), u"伯乐相马");
}

TEST_F(IdiomLearnedRecordTest, AStoryWithoutContentIsNotMarkedWhenItEnds) {
  // Content is looked up for the exact part: "-2" exists and "-9" does not. A file with an empty
  // allData is enough to count as content.
  Write("成语SO/伯乐相马-2.json", R"({"type": "DataIdiom", "allData": []})");
  EXPECT_TRUE(IdiomPage::IdiomStoryContentExists(u"伯乐相马-2"));
  EXPECT_FALSE(IdiomPage::IdiomStoryContentExists(u"伯乐相马-9"));
  EXPECT_FALSE(IdiomPage::IdiomStoryContentExists(u""));
  // The first argument is the part that was read and whose content is checked, the second the
  // story to mark. The last call shows the difference: only "伯乐相马-2" has a file, and "伯乐相马" is
  // stored.
  EXPECT_FALSE(IdiomPage::MarkIdiomStoryLearnedWhenRead(u"画蛇添足", u"画蛇添足"));
  EXPECT_TRUE(Logged("[Idiom] 没有故事内容，不记已学：画蛇添足"));
  EXPECT_EQ(Pref(u"已学成语故事"), u"");
  EXPECT_TRUE(IdiomPage::MarkIdiomStoryLearnedWhenRead(u"伯乐相马-2", u"伯乐相马"));
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马|");
}

// ---- the list data ----

class IdiomListDataTest : public ContentTest {
 protected:
  zuvo::IdiomDataManager* Manager(const std::string& text) {
    Write("Table/列表.txt", text);
    auto* g = engine::GameObject::Create(u"列表");
    auto* data = g->AddComponent<zuvo::IdiomDataManager>();
    // Set after the component is added, which works because the list is read at the first query.
    // The path carries no ".txt".
    data->idiomTextAsset = u"Table/列表";
    return data;
  }
};

TEST_F(IdiomListDataTest, TheFourQueriesLoadTheListOnce) {
  // Mixes both kinds of line ending on purpose: a carriage return left on a name or a heading
  // would break the comparisons below. Headings in brackets name the group of the lines that
  // follow and are not stories themselves.
  zuvo::IdiomDataManager* data =
      Manager("【A】\r\n凿壁借光\n伯乐相马-1\r\n伯乐相马-完\n【B】\r\n守株待兔\n");
  EXPECT_EQ(data->GetAllIdioms(),
            (std::vector<std::u16string>{u"凿壁借光", u"伯乐相马-1", u"伯乐相马-完", u"守株待兔"}));
  EXPECT_EQ(data->GetIdiomsByGroup(u"A").size(), 3u);
  EXPECT_EQ(data->GetIdiomsByGroup(u"B").size(), 1u);
  EXPECT_TRUE(data->GetIdiomsByGroup(u"C").empty());
  EXPECT_EQ(data->GetFirstIdiomByGroup(u"A"), u"凿壁借光");
  // An unknown group gives no value rather than an empty name, so callers can tell it from a
  // story.
  EXPECT_EQ(data->GetFirstIdiomByGroup(u"C"), std::nullopt);
  EXPECT_EQ(data->GetGroupNameByIdiom(u"伯乐相马"), u"A") << "a base name finds its first part";
  EXPECT_EQ(data->GetGroupNameByIdiom(u"画蛇添足"), std::nullopt);
  // Asked after eight queries; reading the text again would have added to these four.
  EXPECT_EQ(data->idioms.size(), 4u) << "read once";
}

TEST_F(IdiomListDataTest, AMissingTextGivesAnEmptyListAndALogLine) {
  auto* g = engine::GameObject::Create(u"列表");
  auto* data = g->AddComponent<zuvo::IdiomDataManager>();
  // A path without a file. The queries have to answer with nothing, and the log names the path
  // that failed.
  data->idiomTextAsset = u"Table/没有";
  EXPECT_TRUE(data->GetAllIdioms().empty());
  EXPECT_EQ(data->GetFirstIdiomByGroup(u"A"), std::nullopt);
  EXPECT_TRUE(Logged("[Idiom] 成语列表读不出：Table/没有"));
}

// ---- the page ----

class IdiomFakeReader : public engine::Component, public zuvo::IGameIdiom {
 public:
  static void Describe(engine::FieldList<IdiomFakeReader>&) {}
  zuvo::ListenerId AddOnFinish(std::function<void()> action) override {
    finish_.push_back(std::move(action));
    // The id is the listener's position counted from 1. RemoveOnFinish ignores it, so the id has
    // no effect here.
    return zuvo::ListenerId(finish_.size());
  }
  void RemoveOnFinish(zuvo::ListenerId) override {}
  // Deferred, so the object exists until the step ends. That is why the fixture's Reader() leaves
  // out objects that are about to go.
  void Uninstall() override { engine::Destroy(gameObject()); }
  void Finish() {
    // The actions close the story and with it this reader, so they run from a local list that does
    // not depend on the member.
    auto actions = std::move(finish_);
    finish_.clear();
    for (auto& a : actions) a();
  }

 private:
  std::vector<std::function<void()>> finish_;
};

// Eight stories with thumbnails, one group each of two.
constexpr const char* kIdiomEight =
    "【寓言故事】\n凿壁借光\n乌鸦喝水\n【成长故事】\n程门立雪\n三顾茅庐\n【童话故事】\n闻鸡起舞\n"
    "熟能生巧\n不耻下问\n曾子杀猪\n";

// Runs the card page on the app's own scene, list data, grouping and thumbnails, with the reader
// prefab replaced by a fake that ends on demand. Tests adjust preferences or files first, call
// Open, and then work through the helpers, which read the page it stored.
class IdiomCardsPageTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Fills the root first; the files copied and written below are laid over it.
    PrepareLibraryContent(root);
    engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
    engine::ComponentType::Register<IdiomFakeReader>("IdiomFakeReader");
    namespace fs = std::filesystem;
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* file :
         {"scenes/02特色功能.json", "SO/成语故事列表.json", "Table/成语卡片分组.txt",
          "成语图/已学戳.png", "成语图/已学戳.sprite.json"}) {
      fs::create_directories((root / file).parent_path());
      fs::copy_file(content / file, root / file, fs::copy_options::overwrite_existing);
    }
    // Written at the path of the reader's template, so the page's normal way of playing a story
    // creates the fake.
    Write("预制体-识字/成语故事.prefab.json", R"({"name": "成语故事", "layer": 5, "components": [
      {"type": "RectTransform"}, {"type": "IdiomFakeReader"}]})");
    // Stories with content. "画蛇添足" is left out, and the tests on stories without content depend on
    // that.
    for (const char* story :
         {"伯乐相马-1", "伯乐相马-2", "伯乐相马-完", "乌鸦喝水", "守株待兔", "凿壁借光"})
      Write(std::string("成语SO/") + story + ".json", R"({"type": "DataIdiom", "allData": []})");
    WriteScene("01首页面");
  }
  // Kept apart from SetUp so that one test can open the page without pictures.
  void CopyThumbnails() {
    namespace fs = std::filesystem;
    fs::create_directories(root / "成语缩略图");
    fs::copy(fs::path(ZUVO_CONTENT_DIR) / "成语缩略图", root / "成语缩略图",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // The features screen on the link 成语列表, one frame after the page came (its first frame).
  IdiomPage* Open(bool thumbnails = true) {
    if (thumbnails) CopyThumbnails();
    engine.Scenes().RegisterScenesInContent();
    Facade().SetPlayingLink(u"成语列表");
    Facade().MyLoadScene(u"02特色功能");
    // One step for the scene and its page to arrive, one for the page's own first frame, after
    // which the start card is in place.
    Step(2);
    zuvo::FlowLineFeaturesSceneMono* screen = zuvo::FlowLineFeaturesScene::Instance().myMono.Get();
    if (!screen || !screen->currentGame) return nullptr;
    page = engine::Ref<IdiomPage>(screen->currentGame->GetComponent<IdiomPage>());
    return page.Get();
  }
  // The index is the card's place in list order and must lie below CardCount(); it is not checked.
  zuvo::FlowLineIdiomCardOnEveryItem* Item(int i) {
    return page->_allCards[size_t(i)]->GetComponent<zuvo::FlowLineIdiomCardOnEveryItem>();
  }
  void TapCard(int i) {
    page->_allCards[size_t(i)]->GetComponent<engine::Button>()->Press();
    // Covers the glide to the next card, so the centre can be read right after the call.
    StepSeconds(0.6);
  }
  engine::GameObject* Tab(std::u16string_view name) {
    // Tabs are found by object name, which is also the name of the group they stand for. Gives
    // null for a name that no tab has.
    for (const auto& t : page->threeTabs)
      if (t->Name() == name) return t.Get();
    return nullptr;
  }
  IdiomFakeReader* Reader() {
    zuvo::FlowLineFeaturesSceneMono* screen = zuvo::FlowLineFeaturesScene::Instance().myMono.Get();
    engine::GameObject* g = screen ? screen->idiomPlayingPage.Get() : nullptr;
    // A reader on its way out still exists until the end of the step; counting it as present would
    // make a closed story look open.
    return g && !g->IsDestroyPending() ? g->GetComponent<IdiomFakeReader>() : nullptr;
  }
  int OpLines(std::u16string_view text) const {
    const std::u16string ops = zuvo::HPrefs::Me().OplistForLocal();
    int n = 0;
    for (size_t at = ops.find(text); at != std::u16string::npos; at = ops.find(text, at + 1)) ++n;
    return n;
  }
  // Plays the centred card with the bottom button and finishes the reader.
  void PlayAndFinish() {
    page->OnClickBtnPlayOnBottom();
    Step();
    // A fatal assertion leaves only this helper, not the test that called it; it keeps Finish from
    // being called on a null reader.
    ASSERT_TRUE(Reader());
    // Runs the page's finish action at once; the step after it lets the reader go and the page
    // come back.
    Reader()->Finish();
    Step();
  }

  // Set by Open. A reference that turns null with its object, so a second Open in one test does
  // not leave the old page behind.
  engine::Ref<IdiomPage> page;
};

TEST_F(IdiomCardsPageTest, OneCardPerBaseNameWithItsPartsTitleAndSubtitle) {
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->CardCount(), 4) << "守株待兔 亡羊补牢 伯乐相马 乌鸦喝水";
  EXPECT_EQ(p->advancedScroller->ElementCount(), 4) << "the template card is not one of them";
  EXPECT_EQ(p->advancedScroller->elementGroups.size(), 4u);
  // A card bears the name of the first of its story's parts: "伯乐相马-1", "-2" and "-完" make one
  // card. The picture and the stamp go by the base name instead.
  const char16_t* titles[] = {u"守株待兔", u"亡羊补牢-1", u"伯乐相马-1", u"乌鸦喝水"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p->_allCards[size_t(i)]->Name(), titles[i]);
  zuvo::FlowLineIdiomCardOnEveryItem* horse = Item(2);
  EXPECT_EQ(horse->_titleTxt->text, u"伯乐相马-1");
  EXPECT_EQ(horse->_subtitleTxt->text, Facade().GetIdiomSubtitleByName(u"伯乐相马-1"));
  EXPECT_FALSE(horse->_subtitleTxt->text.empty());
  EXPECT_EQ(horse->_image->sprite->SpriteName(), "伯乐相马");
  EXPECT_EQ(horse->_idiomNameForLearnedStamp_zandor_20260610, u"伯乐相马");
  const char16_t* parts[] = {u"伯乐相马-1", u"伯乐相马-2", u"伯乐相马-完"};
  for (size_t k = 0; k < horse->_sequelButtons.size(); ++k) {
    engine::GameObject* b = horse->_sequelButtons[k]->gameObject();
    // The card has more part buttons than this story has parts; the surplus ones are hidden, not
    // removed.
    EXPECT_EQ(b->ActiveSelf(), k < 3) << k;
    if (k < 3) EXPECT_EQ(b->Name(), parts[k]);
  }
  // The object carries the full part name, which says what to play, while the label shows just the
  // suffix.
  EXPECT_EQ(horse->_sequelButtons[2]->gameObject()->GetComponentInChildren<engine::Text>()->text,
            u"完");
  for (const auto& b : Item(0)->_sequelButtons) EXPECT_FALSE(b->gameObject()->ActiveSelf());
  EXPECT_FALSE(Item(0)->LearnedStamp()) << "nothing learned: no stamp made";
}

TEST_F(IdiomCardsPageTest, TheSavedTitleChoosesTheFirstCardElseTheDefaultIsStored) {
  struct Row {
    const char16_t* saved;
    int start;
    const char16_t* stored;
    const char16_t* marker;
  };
  // The saved title is a base name and is matched to the card that holds its parts. "画蛇添足" has no
  // card, so the page starts at 0 and stores the default "凿壁借光", although that is not among these
  // four cards either.
  const Row rows[] = {{u"伯乐相马", 2, u"伯乐相马", u"成长故事"},
                      {u"画蛇添足", 0, u"凿壁借光", u"寓言故事"},
                      {u"", 0, u"凿壁借光", u"寓言故事"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.saved));
    SetPref(u"看成语标题", r.saved);
    IdiomPage* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->StartIndex(), r.start);
    EXPECT_EQ(p->CentredIndex(), r.start);
    EXPECT_EQ(Pref(u"看成语标题"), r.stored);
    EXPECT_EQ(p->tabHighlight->Name(), r.marker) << "the marker under the start card's group";
    // Read without further steps: on opening, the marker is placed and does not glide.
    EXPECT_FLOAT_EQ(p->tabHighlight->Position().x, Tab(r.marker)->Position().x) << "at once";
  }
}

TEST_F(IdiomCardsPageTest, ATabBringsItsFirstStoryAndTheMarkerGlidesUnderIt) {
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  Tab(u"成长故事")->GetComponent<engine::Button>()->Press();
  // The title is stored when the tab is pressed, not when the card arrives, and as a base name
  // though the card is "伯乐相马-1".
  EXPECT_EQ(Pref(u"看成语标题"), u"伯乐相马");
  // The marker takes the new tab's name at once while its position is still moving, so the name
  // tells the target and not the place.
  EXPECT_EQ(p->tabHighlight->Name(), u"成长故事");
  EXPECT_TRUE(engine::TweenManager::Current().IsTweening(engine::TweenId(p->tabHighlight.Get())));
  StepSeconds(0.6);
  EXPECT_EQ(p->CentredIndex(), 2);
  EXPECT_FLOAT_EQ(p->tabHighlight->Position().x, Tab(u"成长故事")->Position().x);
  EXPECT_TRUE(Logged("[Idiom] 居中：伯乐相马-1"));
}

TEST_F(IdiomCardsPageTest, ATabWithoutStoriesGoesToTheFirstCard) {
  // Two groups only, so the third tab has nothing behind it. Starting on card 1 makes the move to
  // card 0 visible.
  Write("Table/成语卡片分组.txt",
        "【寓言故事】\n守株待兔\n【成长故事】\n伯乐相马-1\n伯乐相马-完\n");
  SetPref(u"看成语标题", u"伯乐相马");
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->CentredIndex(), 1);
  Tab(u"童话故事")->GetComponent<engine::Button>()->Press();
  StepSeconds(0.6);
  EXPECT_EQ(p->CentredIndex(), 0);
  EXPECT_EQ(Pref(u"看成语标题"), u"伯乐相马") << "no first story to store";
  // The marker follows the group of the card that is centred, not the tab that was pressed.
  EXPECT_EQ(p->tabHighlight->Name(), u"寓言故事") << "the first card's group";
}

TEST_F(IdiomCardsPageTest, ATapStepsOneCardTheShorterWayRoundAndTheCentrePlays) {
  Write("Table/成语卡片分组.txt", kIdiomEight);
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->CardCount(), 8);
  struct Row {
    int tapped;
    int centredAfter;  // from card 0
  };
  // The carousel is a ring of eight. From 0, card 6 is six steps ahead but two back, so the move
  // goes back to 7. Card 4 is four away on both sides and the tie also goes back. Card 2 is nearer
  // ahead, which gives 1.
  const Row rows[] = {{6, 7}, {4, 7}, {2, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tapped);
    // Returns to the same starting card, since the row before has moved the centre.
    p->advancedScroller->ScrollToIndex(0, 0);
    Step();
    ASSERT_EQ(p->CentredIndex(), 0);
    TapCard(r.tapped);
    EXPECT_EQ(p->CentredIndex(), r.centredAfter) << "one step, however far";
    EXPECT_FALSE(Reader());
  }
  // A tap means two things, depending on place: on a side card it scrolls, on the centred one it
  // plays.
  p->advancedScroller->ScrollToIndex(0, 0);
  Step();
  TapCard(0);
  ASSERT_TRUE(Reader()) << "the centred card plays";
  EXPECT_EQ(Reader()->gameObject()->Name(), u"凿壁借光");
}

TEST_F(IdiomCardsPageTest, PartButtonsPlayTheirPartOnlyOnTheCentredCard) {
  SetPref(u"看成语标题", u"伯乐相马");
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  Item(1)->_sequelButtons[1]->Press();  // 亡羊补牢-完, not centred
  Step();
  EXPECT_FALSE(Reader());
  // The second button of the centred card. The reader's object takes the name of the part,
  // "伯乐相马-2", while the stored title stays the base name.
  Item(2)->_sequelButtons[1]->Press();
  Step();
  ASSERT_TRUE(Reader());
  EXPECT_EQ(Reader()->gameObject()->Name(), u"伯乐相马-2");
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语故事");
  EXPECT_FALSE(p->gameObject()->ActiveSelf()) << "hidden under the reader";
  EXPECT_EQ(Pref(u"看成语标题"), u"伯乐相马");
}

TEST_F(IdiomCardsPageTest, AFinishedStoryIsStampedOnceWithTheAnimationOnlyWhenNew) {
  SetPref(u"看成语标题", u"伯乐相马");
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  PlayAndFinish();
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马|");
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  EXPECT_TRUE(p->gameObject()->ActiveSelf()) << "the page is back";
  EXPECT_FALSE(Reader());
  // Made when first needed: no stamp exists on a card whose story has not been learned.
  engine::GameObject* stamp = Item(2)->LearnedStamp();
  ASSERT_TRUE(stamp);
  EXPECT_TRUE(stamp->ActiveSelf());
  EXPECT_EQ(stamp->SiblingIndex(), int(Item(2)->gameObject()->ChildCount()) - 1) << "on top";
  // Checked right after the finish, while the entrance is still running; the values below are
  // where it comes to rest.
  EXPECT_TRUE(engine::TweenManager::Current().IsTweening(engine::TweenId(stamp))) << "animated";
  StepSeconds(0.5);
  EXPECT_NEAR(stamp->LocalScale().x, 0.73f, 1e-4);
  EXPECT_NEAR(stamp->LocalEulerAngles().z, 0.f, 1e-3);
  EXPECT_FLOAT_EQ(stamp->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
  EXPECT_EQ(stamp->GetComponent<engine::Image>()->sprite->TextureName(),
            Item(2)->_learnedStampSprite_zandor_20260610->TextureName());
  EXPECT_EQ(OpLines(u"成语故事已学戳[伯乐相马]"), 1);
  // Again: shown at once, no second line.
  PlayAndFinish();
  EXPECT_FALSE(engine::TweenManager::Current().IsTweening(engine::TweenId(stamp)));
  EXPECT_NEAR(stamp->LocalScale().x, 0.73f, 1e-4);
  EXPECT_EQ(OpLines(u"成语故事已学戳[伯乐相马]"), 1);
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马|");
}

TEST_F(IdiomCardsPageTest, WithoutAStampPictureTheStampIsTheTextYiXue) {
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  zuvo::FlowLineIdiomCardOnEveryItem* item = Item(0);
  // Cleared before the stamp is first made, so that building it has to take the way without a
  // picture.
  item->_learnedStampSprite_zandor_20260610.reset();
  item->SetLearnedStampVisual(true, false);
  engine::GameObject* stamp = item->LearnedStamp();
  ASSERT_TRUE(stamp);
  // The empty image is made transparent, as without a sprite it would draw a plain rectangle
  // behind the text.
  EXPECT_FLOAT_EQ(stamp->GetComponent<engine::Image>()->color.a, 0.f);
  engine::GameObject* fallback = stamp->Find(u"FallbackText_zandor_20260610");
  ASSERT_TRUE(fallback);
  auto* text = fallback->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, u"已学");
  EXPECT_EQ(text->font, item->_titleTxt->font);
  EXPECT_FLOAT_EQ(text->fontSize, 50.f);
  // The text lies over the card and would otherwise catch the taps meant for it.
  EXPECT_FALSE(text->raycastTarget);
  item->SetLearnedStampVisual(false, false);
  // Hiding keeps the object, ready to be shown again.
  EXPECT_FALSE(stamp->ActiveSelf());
}

TEST_F(IdiomCardsPageTest, AStoryWithoutContentEndsWithoutAStampAndThePageComesBack) {
  // The first card is a story for which SetUp writes no content. The fake reader still opens and
  // finishes, so only the mark may be missing.
  Write("Table/成语卡片分组.txt", "【寓言故事】\n画蛇添足\n守株待兔\n");
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->_allCards[0]->Name(), u"画蛇添足");
  PlayAndFinish();
  EXPECT_TRUE(Logged("[Idiom] 没有故事内容，不记已学：画蛇添足"));
  EXPECT_EQ(Pref(u"已学成语故事"), u"");
  EXPECT_FALSE(Item(0)->LearnedStamp());
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  EXPECT_TRUE(p->gameObject()->ActiveSelf());
}

TEST_F(IdiomCardsPageTest, TheBackKeyMidStoryLeavesWithoutAStamp) {
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  p->OnClickBtnPlayOnBottom();
  Step();
  ASSERT_TRUE(Reader());
  // Back ends the story without the reader's finish action, and marking hangs on that action. The
  // press closes the story alone: the features scene stays loaded.
  Back();
  Step();
  EXPECT_FALSE(Reader());
  EXPECT_TRUE(p->gameObject()->ActiveSelf());
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  EXPECT_EQ(Pref(u"已学成语故事"), u"");
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"02特色功能");
}

TEST_F(IdiomCardsPageTest, WithoutThumbnailsThereAreNoCardsAndTheTabsDoNothing) {
  // A story without a thumbnail gets no card, so the page comes up with none; -1 stands for no
  // centred card. Tabs and the play button have to cope with that instead of indexing an empty
  // list.
  IdiomPage* p = Open(false);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->CardCount(), 0);
  EXPECT_EQ(p->CentredIndex(), -1);
  Tab(u"成长故事")->GetComponent<engine::Button>()->Press();
  p->OnClickBtnPlayOnBottom();
  StepSeconds(0.3);
  EXPECT_FALSE(Reader());
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
}

TEST_F(IdiomCardsPageTest, TheDragHotZoneSitsFirstUnderTheCarouselAndForwardsToIt) {
  IdiomPage* p = Open();
  ASSERT_TRUE(p);
  engine::GameObject* strip = p->advancedScroller->gameObject();
  // The first child lies beneath its later siblings, so the cards above it still receive their own
  // taps and the zone takes what falls between them.
  engine::GameObject* zone = strip->Child(0);
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->Name(), u"拖拽热区_zandor_20260818");
  auto* rect = zone->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->AnchorMax().y, 0.5f);
  // The top edge is the anchor at half the height plus an offset of half the height. For a strip
  // 400 high that is 200 + 200, its full height.
  EXPECT_FLOAT_EQ(rect->OffsetMax().y,
                  strip->GetComponent<engine::RectTransform>()->Size().y * 0.5f);
  // Without this the zone would get no pointer events and have nothing to pass on.
  EXPECT_TRUE(zone->GetComponent<engine::Image>()->raycastTarget);
  EXPECT_EQ(zone->GetComponent<zuvo::ScrollDragForwarder_zandor_20260818>()->target.Get(),
            p->advancedScroller.Get());
  // Guards against a second zone being added if the set-up runs more than once.
  int zones = 0;
  for (size_t i = 0; i < strip->ChildCount(); ++i)
    if (strip->Child(i)->Name() == u"拖拽热区_zandor_20260818") ++zones;
  EXPECT_EQ(zones, 1);
}

}  // namespace
}  // namespace zuvotest
