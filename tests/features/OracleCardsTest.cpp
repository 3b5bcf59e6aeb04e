// The oracle-bone card page over its template and the app's thumbnails, in the features
// screen's own scene: the first frame (counter, cards, faces, the shuffled modern cards, the
// seeded order), stored pages, the reading type and its fallbacks, a tap (pair turned, chosen,
// framed, joined, read), a second tap (dissolved, presses ignored), another pair, the toggle and
// its tip, leaving (page and type stored, switches cleared, the canvas back in overlay); the
// card's flip and tap while it flips; the line cleared mid-growth.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/UIDissolve.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineOracleCardsMono.h"
#include "features/02Features/OracleRules.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

using zuvo::FlowLineOracleCardsMono;
using zuvo::OnEveryOracleCardMono;
namespace fs = std::filesystem;

// Drives the real page in the real scene: SetUp copies the card content, the feature folder and
// the scene file into the test's own root, and the helpers then reach the page through the scene's
// singleton and find cards by object name, which is the character followed by `_oracle` or
// `_modern`.
class OracleCardsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    const fs::path content = ZUVO_CONTENT_DIR;
    fs::create_directories(root / "02特色功能");
    fs::copy(content / "02特色功能", root / "02特色功能",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(root / "scenes");
    fs::copy_file(content / "scenes/02特色功能.json", root / "scenes/02特色功能.json",
                  fs::copy_options::overwrite_existing);
    // Both scenes, the home page that Leave() enters and the feature scene copied above, are in
    // the content root before the scenes are registered from it.
    WriteScene("01首页面");
    engine.Scenes().RegisterScenesInContent();
  }

  // The page after its first frame; `beforeStart` runs between its creation and that frame.
  FlowLineOracleCardsMono* Open(const std::function<void(FlowLineOracleCardsMono&)>& beforeStart = {}) {
    Facade().SetPlayingLink(u"甲骨文卡片");
    Facade().MyLoadScene(u"02特色功能");
    Step();
    FlowLineOracleCardsMono* page = Page();
    EXPECT_NE(page, nullptr);
    if (page && beforeStart) beforeStart(*page);
    Step();
    // Looks the page up again instead of returning the pointer from before the second step, so a
    // page that went away during that frame comes back as null and not as a stale pointer.
    return Page();
  }
  // Back on the home page: the page that was open has stored its screen and reading type.
  void Leave() {
    Enter(u"01首页面");
    Step();
  }
  static FlowLineOracleCardsMono* Page() {
    zuvo::FlowLineFeaturesSceneMono* screen = zuvo::FlowLineFeaturesScene::Instance().myMono.Get();
    // The cast gives null when the screen holds some other controller or none, so callers get
    // either the oracle page or nothing.
    return screen ? dynamic_cast<FlowLineOracleCardsMono*>(screen->oracleController.Get())
                  : nullptr;
  }
  // Returns null when no card has that name; empty handles are skipped.
  static OnEveryOracleCardMono* Card(FlowLineOracleCardsMono* page, std::u16string_view name) {
    for (const auto& ref : page->_allCards)
      if (ref && ref->gameObject()->Name() == name) return ref.Get();
    return nullptr;
  }
  static std::u16string Counter(FlowLineOracleCardsMono* page) {
    return page->screenInfo ? page->screenInfo->text : u"";
  }
  // The names of the active cards in the order of `_allCards`, each followed by a space. Two
  // screens with the same cards in another order give different strings, which is what the seed
  // check compares.
  static std::u16string Names(FlowLineOracleCardsMono* page) {
    std::u16string out;
    for (const auto& ref : page->_allCards)
      if (ref && ref->gameObject()->ActiveSelf()) out += ref->gameObject()->Name() + u" ";
    return out;
  }
  static int ActiveCards(FlowLineOracleCardsMono* page) {
    int n = 0;
    for (const auto& ref : page->_allCards) n += ref && ref->gameObject()->ActiveSelf();
    return n;
  }
  std::u16string OpLog() { return zuvo::HPrefs::Me().OplistForLocal(); }
  std::u16string CloudLog() { return zuvo::HPrefs::Me().OpListForCloud(); }
};

// Four characters make eight cards: indexes 0 to 3 hold the ancient ones in the order of the
// title, 4 to 7 the modern ones in shuffled order. The front of a card is its picture and the back
// its character, so the ancient cards start with IsFront() true and the modern ones with it false.
TEST_F(OracleCardsTest, TheFirstScreenShowsFourAncientCardsAndFourShuffledModernOnes) {
  // Seeded before the page opens, because the modern cards are shuffled while it opens.
  engine::Random::Seed(7);
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"古变今列表");
  EXPECT_EQ(page->_allWhiteWords.size(), 75u);
  ASSERT_EQ(page->_allCards.size(), 8u);
  EXPECT_EQ(Counter(page), u"1 / 75");
  EXPECT_EQ(page->showTitle->text, u"天与地|日月星辰");
  StepSeconds(0.5);
  const std::u16string chars = u"天日月星";
  for (int i = 0; i < 8; ++i) {
    OnEveryOracleCardMono* card = page->_allCards[size_t(i)].Get();
    ASSERT_TRUE(card);
    const std::u16string name = card->gameObject()->Name();
    SCOPED_TRACE(engine::ToUtf8(name));
    if (i < 4) {
      EXPECT_EQ(name, std::u16string(1, chars[size_t(i)]) + u"_oracle") << "ancient in order";
      EXPECT_TRUE(card->IsFront());
      auto* image = card->cardFront->Child(0)->GetComponent<engine::Image>();
      ASSERT_TRUE(image && image->sprite);
      // One UTF-16 unit is the whole character here, so `天_oracle` must show the sprite `天0001`.
      EXPECT_EQ(image->sprite->SpriteName(), engine::ToUtf8(name.substr(0, 1)) + "0001");
    } else {
      EXPECT_TRUE(name.ends_with(u"_modern"));
      EXPECT_FALSE(card->IsFront()) << "the character up";
      ASSERT_TRUE(card->linkCard);
      // The shuffle must not break the pairs: a modern card links to the ancient card of the same
      // character, wherever it lies, and that card links back to it.
      EXPECT_EQ(card->linkCard->gameObject()->Name(), name.substr(0, 1) + u"_oracle");
      EXPECT_EQ(card->linkCard->linkCard.Get(), card);
    }
  }
  // The same seed, the same order.
  const std::u16string first = Names(page);
  // The first opening has already drawn from the generator, so it is seeded again before the
  // second one.
  engine::Random::Seed(7);
  page = Open();
  EXPECT_EQ(Names(page), first);
}

// The stored number counts from 0 and the counter from 1: 10 opens as 11 / 75. Values outside the
// range are clamped, so 80 opens the last page, 75 / 75, and -4 the first. Six cards mean a piece
// of three characters.
TEST_F(OracleCardsTest, TheStoredPageOpensClampedAndTheTurnsWrap) {
  struct Row {
    int stored;
    std::u16string counter;
    int cards;
  } rows[] = {{0, u"1 / 75", 8}, {10, u"11 / 75", 6}, {80, u"75 / 75", 6}, {-4, u"1 / 75", 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    // Leaving comes before the preference is set, because a page that closes stores its own page
    // number and would overwrite the row's value.
    Leave();
    zuvo::HPrefs::Me().SetOracleCardsPageNum(r.stored);
    FlowLineOracleCardsMono* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Counter(page), r.counter);
    EXPECT_EQ(ActiveCards(page), r.cards) << "a piece of n shows 2 n cards";
  }
  // The last row left the first page open, so one turn forward gives 2, two turns back go through
  // 1 and wrap to 75, and one more forward wraps to 1.
  FlowLineOracleCardsMono* page = Page();
  page->OnClickBtnNext();
  EXPECT_EQ(Counter(page), u"2 / 75");
  page->OnClickBtnPrevious();
  page->OnClickBtnPrevious();
  EXPECT_EQ(Counter(page), u"75 / 75");
  page->OnClickBtnNext();
  EXPECT_EQ(Counter(page), u"1 / 75");
}

// A stored type that has a toggle is used as it is. 拼音 is not accepted and falls back to 句, or to
// 字 when the 句 toggle is gone too; a fallback is written to the operation log and also back into
// the preference, so the bad value does not stay there.
TEST_F(OracleCardsTest, TheReadingTypeComesFromThePreferenceWithItsFallbacks) {
  struct Row {
    std::u16string stored;
    const char* dropToggle;
    std::u16string type;
    std::u16string opLine;
  } rows[] = {
      {u"词", nullptr, u"词", u""},
      {u"拼音", nullptr, u"句", u"甲骨文卡片朗读类型已兜底: 拼音->句"},
      {u"拼音", "句", u"字", u"甲骨文卡片朗读类型已兜底: 拼音->字"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.stored));
    Leave();
    zuvo::HPrefs::Me().SetReadingAudioTypeInOracleCardsPage(r.stored);
    // The toggle is removed after the page exists but before its first frame, so the page already
    // finds it missing when it settles the reading type.
    FlowLineOracleCardsMono* page = Open([&](FlowLineOracleCardsMono& p) {
      if (!r.dropToggle) return;
      engine::GameObject* holder = p.highlightToggle->Parent();
      for (size_t i = 0; i < holder->ChildCount(); ++i)
        if (holder->Child(i)->Name() == engine::ToUtf16(r.dropToggle))
          engine::DestroyImmediate(holder->Child(i));
    });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_readingType, r.type);
    EXPECT_EQ(zuvo::HPrefs::Me().ReadingAudioTypeInOracleCardsPage(), r.type);
    if (!r.opLine.empty()) EXPECT_NE(OpLog().find(r.opLine), std::u16string::npos);
    // The marker is a sibling of the toggles, so their local x positions can be compared directly:
    // the marker must stand on the chosen toggle.
    engine::GameObject* marker = page->highlightToggle.Get();
    for (size_t i = 0; i < marker->Parent()->ChildCount(); ++i) {
      engine::GameObject* t = marker->Parent()->Child(i);
      if (t->Name() != r.type) continue;
      EXPECT_TRUE(t->GetComponent<engine::Toggle>()->isOn);
      EXPECT_FLOAT_EQ(marker->LocalPosition().x, t->LocalPosition().x);
    }
  }
}

// Without the marker, or without any toggle beside it, the page reports to the cloud log and
// leaves the reading type empty. The page stays usable: a tap still turns the card and only the
// reading is left out. The two rows expect different lines, so the report of one cannot satisfy
// the other.
TEST_F(OracleCardsTest, MissingTogglesAreReportedAndTapsReadNothing) {
  struct Row {
    bool dropMarker;
    std::u16string cloudLine;
  } rows[] = {{true, u"甲骨文卡片朗读类型初始化失败: highlightToggle为空"},
              {false, u"甲骨文卡片朗读类型初始化失败: 找不到Toggle, prefs=拼音"}};
  for (const Row& r : rows) {
    Leave();
    zuvo::HPrefs::Me().SetReadingAudioTypeInOracleCardsPage(u"拼音");
    FlowLineOracleCardsMono* page = Open([&](FlowLineOracleCardsMono& p) {
      if (r.dropMarker) {
        // Only the page's handle is emptied; the object itself stays in the scene.
        p.highlightToggle = {};
        return;
      }
      engine::GameObject* holder = p.highlightToggle->Parent();
      // Goes from the last child down, so that removing one does not shift the indexes still to be
      // visited. The marker is spared, which makes the toggles the only thing missing.
      for (size_t i = holder->ChildCount(); i-- > 0;)
        if (holder->Child(i) != p.highlightToggle.Get()) engine::DestroyImmediate(holder->Child(i));
    });
    ASSERT_NE(page, nullptr);
    EXPECT_NE(CloudLog().find(r.cloudLine), std::u16string::npos) << engine::ToUtf8(CloudLog());
    EXPECT_EQ(page->_readingType, u"");
    // Drops the messages logged while the page opened, so the checks below see only what the tap
    // logs.
    messages.clear();
    Card(page, u"天_oracle")->OnMouseDown();
    StepSeconds(0.5);
    EXPECT_FALSE(Logged("[Oracle] 点读")) << "no reading type, no reading";
    EXPECT_TRUE(Logged("[Oracle] 翻开：天"));
  }
}

// A press on one card acts on both cards of its pair. The choice is made inside the press itself,
// while the flips, the frames and the line need further frames.
TEST_F(OracleCardsTest, ATapTurnsThePairJoinsItAndReadsASecondTapDissolvesIt) {
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  StepSeconds(0.3);
  OnEveryOracleCardMono* ancient = Card(page, u"天_oracle");
  OnEveryOracleCardMono* modern = Card(page, u"天_modern");
  ASSERT_TRUE(ancient && modern);
  messages.clear();
  ancient->OnMouseDown();
  EXPECT_EQ(page->chosenCard.Get(), ancient);
  EXPECT_TRUE(ancient->isChosen && modern->isChosen);
  engine::LineRenderer* line = page->lineDrawer->lineRenderer.Get();
  ASSERT_TRUE(line);
  Step(3);
  // The line has all four points from early in its growth, so the count alone does not show that
  // it is complete; the comparison with the full path further down does.
  EXPECT_EQ(line->PositionCount(), 4) << "growing";
  StepSeconds(0.6);
  EXPECT_FALSE(ancient->IsFront()) << "the ancient card shows its character";
  EXPECT_TRUE(modern->IsFront()) << "the modern card shows its picture";
  EXPECT_TRUE(ancient->highlightFrame->ActiveSelf() && modern->highlightFrame->ActiveSelf());
  EXPECT_EQ(CountLogged("[Oracle] 点读：天 句"), 2) << "once per card; the second replaces the first";
  const engine::Vec3 a = ancient->gameObject()->Position(), b = modern->gameObject()->Position();
  // The expected points come from the same rule function, fed with the cards' current positions,
  // so the test follows the layout and holds no fixed coordinates.
  const auto path = zuvo::OracleRules::LinePath({a.x, a.y}, {b.x, b.y}, 0.5f);
  ASSERT_EQ(line->PositionCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(line->GetPosition(i).x, path[size_t(i)].x) << i;
    EXPECT_FLOAT_EQ(line->GetPosition(i).y, path[size_t(i)].y) << i;
  }
  EXPECT_EQ(line->sortingOrder, 9);
  EXPECT_FLOAT_EQ(line->startWidth, 0.1f);

  // The second tap, on either card of the pair, dissolves both.
  modern->OnMouseDown();
  // Checked before any further frame: the hidden flags, the cleared line and the dropped frame
  // take effect within the press, and only the dissolve itself needs time to reach a factor of 1.
  EXPECT_TRUE(ancient->_hasHidden && modern->_hasHidden);
  EXPECT_EQ(line->PositionCount(), 0);
  EXPECT_FALSE(ancient->highlightFrame->ActiveSelf());
  StepSeconds(1.0);
  for (auto* d : ancient->gameObject()->GetComponentsInChildren<engine::UIDissolve>(true))
    EXPECT_FLOAT_EQ(d->effectFactor, 1);
  // The choice is emptied by hand so that a press which still had an effect would show up as a new
  // choice.
  page->chosenCard = {};
  ancient->OnMouseDown();
  EXPECT_FALSE(page->chosenCard) << "a dissolved card ignores presses";
  // A new screen brings them back.
  page->OnClickBtnNext();
  // One page on and one back lands on the same piece, whose cards must be shown undissolved again.
  page->OnClickBtnPrevious();
  for (const auto& ref : page->_allCards) {
    EXPECT_FALSE(ref->_hasHidden);
    for (auto* d : ref->gameObject()->GetComponentsInChildren<engine::UIDissolve>(true))
      EXPECT_FLOAT_EQ(d->effectFactor, 0);
  }
}

// Pressing either half chooses the whole pair, here through the modern card of 月. The earlier pair
// loses its choice and its frames within that press, but is not turned back.
TEST_F(OracleCardsTest, AnotherPairDropsTheOldPairsFramesButKeepsItsFaces) {
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  StepSeconds(0.3);
  OnEveryOracleCardMono* sun = Card(page, u"日_oracle");
  OnEveryOracleCardMono* sunModern = Card(page, u"日_modern");
  sun->OnMouseDown();
  StepSeconds(0.8);
  ASSERT_FALSE(sun->IsFront());
  Card(page, u"月_modern")->OnMouseDown();
  EXPECT_FALSE(sun->isChosen || sunModern->isChosen);
  EXPECT_FALSE(sun->highlightFrame->ActiveSelf() || sunModern->highlightFrame->ActiveSelf());
  StepSeconds(0.8);
  EXPECT_FALSE(sun->IsFront()) << "the old pair keeps the faces it has";
  EXPECT_TRUE(Card(page, u"月_oracle")->isChosen);
  EXPECT_FALSE(Card(page, u"月_oracle")->IsFront());
}

TEST_F(OracleCardsTest, AToggleSetsTheTypeMovesTheMarkerAndSlidesTheTipIn) {
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  engine::GameObject* holder = page->highlightToggle->Parent();
  engine::Toggle* zi = nullptr;
  for (size_t i = 0; i < holder->ChildCount(); ++i)
    if (holder->Child(i)->Name() == u"字") zi = holder->Child(i)->GetComponent<engine::Toggle>();
  ASSERT_TRUE(zi);
  // Switching the toggle on is enough to set and store the type; no frame has to pass.
  zi->SetIsOn(true);
  EXPECT_EQ(page->_readingType, u"字");
  EXPECT_EQ(zuvo::HPrefs::Me().ReadingAudioTypeInOracleCardsPage(), u"字");
  engine::RectTransform* tip = page->showTip.Get();
  EXPECT_EQ(tip->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
            u"点击字卡，读单字音频");
  EXPECT_FLOAT_EQ(tip->SizeDelta().x, 725);
  // The tip starts one full width to the left, at -725 for a width of 725, and slides until its x
  // is 0.
  EXPECT_FLOAT_EQ(tip->AnchoredPosition().x, -725);
  StepSeconds(1.4);
  EXPECT_NEAR(tip->AnchoredPosition().x, 0, 0.01);
  EXPECT_NEAR(page->highlightToggle->LocalPosition().x, zi->gameObject()->LocalPosition().x, 0.01);
  messages.clear();
  Card(page, u"天_oracle")->OnMouseDown();
  StepSeconds(0.5);
  // One line for each card of the pair, now with the new type.
  EXPECT_EQ(CountLogged("[Oracle] 点读：天 字"), 2);
}

// Two turns forward from the first page store 2, counted from 0, and the page opened afterwards
// shows 3 / 75. No type was chosen in this test, so 句 is what gets stored.
TEST_F(OracleCardsTest, LeavingStoresThePageAndTypeAndPutsTheCanvasBack) {
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  engine::Canvas* canvas = engine::GameObject::FindWithTag(u"Canvas")->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera)
      << "the line draws over the cards";
  page->OnClickBtnNext();
  page->OnClickBtnNext();
  // Both switches are turned on first, so finding them off afterwards shows that leaving cleared
  // them.
  Dashboard().canPlayAudio = Dashboard().canPlayAnim = true;
  // Goes out through the scene's own back call and not through Leave(), so that the back button's
  // path is what gets tested.
  zuvo::FlowLineFeaturesScene::Instance().OnCall(zuvo::EnumSceneFeatures::OnClickBtnBack);
  Step(2);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"01首页面");
  EXPECT_EQ(Pref(u"甲骨文的页码_int"), u"2");
  EXPECT_EQ(Pref(u"甲骨文的点读音频类型"), u"句");
  EXPECT_FALSE(Dashboard().canPlayAudio || Dashboard().canPlayAnim);
  page = Open();
  EXPECT_EQ(Counter(page), u"3 / 75");
}

TEST_F(OracleCardsTest, ACardTappedWhileItFlipsRunsItsCallbackAtOnce) {
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  StepSeconds(0.3);
  OnEveryOracleCardMono* card = Card(page, u"星_oracle");
  // Set by hand to pose as a flip in progress. The card must then refuse to turn but still run the
  // callback within a frame, so that whatever waits for the callback is not held up.
  card->_isActive = true;  // a flip under way
  int called = 0;
  card->OnClickCard([&called] { ++called; });
  Step();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(card->IsFront()) << "the busy card's flip request is ignored";
  EXPECT_TRUE(card->highlightFrame->ActiveSelf());
  // A flip finishes even when the card's own tasks stop.
  card->_isActive = false;
  card->OnClickCard({});
  Step();
  // The step before lets the flip begin; the pause then stops the card's tasks. The card still
  // ends on its back, while its frame is off.
  card->PauseClickAnim();
  StepSeconds(0.5);
  EXPECT_FALSE(card->IsFront());
  EXPECT_FALSE(card->highlightFrame->ActiveSelf());
}

// Growth keeps running over several frames, so clearing the points is not enough: the growth must
// stop too, or a later frame would put points back. The wait of a second after ClearLine() gives
// it the time to do so.
TEST_F(OracleCardsTest, ClearingTheLineMidGrowthLeavesNoPoints) {
  FlowLineOracleCardsMono* page = Open();
  ASSERT_NE(page, nullptr);
  zuvo::LineDrawer* drawer = page->lineDrawer.Get();
  drawer->DrawLineBetweenCards(page->_allCards[0]->gameObject(), page->_allCards[5]->gameObject());
  Step(5);
  // Shows that the line really was under way, since a count of 0 at the end would otherwise prove
  // nothing.
  ASSERT_EQ(drawer->lineRenderer->PositionCount(), 4);
  drawer->ClearLine();
  StepSeconds(1);
  EXPECT_EQ(drawer->lineRenderer->PositionCount(), 0);
}

}  // namespace
}  // namespace zuvotest
