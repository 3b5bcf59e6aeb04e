// The feature showcase dialog over its template and pictures: the start card stored by the
// opener (clamped), the cards and their fade groups, card 4's user comment, a tap's one-card step
// the shorter way round, a rebuild, and the selection listener going with the dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "features/Showcase/FeatureShowcaseCardItemMono.h"
#include "features/Showcase/FeatureShowcaseCarouselMono.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

using zuvo::FeatureShowcaseCardItemMono;
using zuvo::FeatureShowcaseCarouselMono;

// Fixture for the showcase tests. Open stores the start card, makes the dialog and runs one frame;
// the Ref it returns, like the dialog member, turns false once its object is destroyed, and
// several tests rely on that to see a dialog go.
class ShowcaseDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    engine::ComponentType::Register<engine::CarouselScroller>("CarouselScroller");
    namespace fs = std::filesystem;
    fs::create_directories(root / "功能展示");
    // Overwriting is allowed because some of these files may already lie in the test's content
    // folder; without that option fs::copy would throw on the first file that exists.
    fs::copy(fs::path(ZUVO_CONTENT_DIR) / "功能展示", root / "功能展示",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // The dialog made by the facade after its opener stored `start`, one frame later.
  engine::Ref<FeatureShowcaseCarouselMono> Open(int start) {
    // The start card reaches the dialog through the dashboard and not as an argument, so it has to
    // be stored before the box is made.
    Facade().Dashboard().startIdxAtShowcaseCardsBox = start;
    zuvo::DialogueBox* box = Facade().CreateBox_FeatureShowcaseCards();
    if (!box) return {};
    dialog = engine::Ref<zuvo::DialogueBox>(box);
    Step();
    return engine::Ref<FeatureShowcaseCarouselMono>(
        box->gameObject()->GetComponentInChildren<FeatureShowcaseCarouselMono>());
  }
  // A press of card `i`'s button, then the carousel's step played out.
  void TapCard(FeatureShowcaseCarouselMono* host, int i) {
    // A fatal assertion returns from this helper only. It keeps the index within _allCards, but
    // the calling test still runs on after a failure here.
    ASSERT_LT(i, host->GetCardCount());
    host->_allCards[i]->GetComponent<engine::Button>()->Press();
    StepSeconds(0.5);
  }
  static int Centred(FeatureShowcaseCarouselMono* host) {
    // Read from the carousel itself, so that tests can compare it with the host's own
    // GetCurrentCardIndex and see that the two stay in step.
    return host->advancedScroller->SelectedIndex();
  }
  static engine::Text* CommentLabel(engine::GameObject* card) {
    // The comment label sits under the card's first child, which is inactive when there is no
    // comment to show. The search therefore has to include inactive objects, or the check for an
    // empty text would dereference null.
    return card->Child(0)->GetComponentInChildren<engine::Text>(true);
  }

  engine::Ref<zuvo::DialogueBox> dialog;
};

TEST_F(ShowcaseDialogTest, EightNamedCardsEachWithItsPictureAndFadeGroup) {
  // Start 3 is neither end of the row nor the 0 that defaultCenterIndex falls back to, so the
  // centre checks below cannot pass on a value that was left unset.
  engine::Ref<FeatureShowcaseCarouselMono> host = Open(3);
  ASSERT_TRUE(host);
  const char16_t* names[] = {u"勋章与证书", u"字库字表", u"拼音课",   u"写字练习",
                             u"家长评价",   u"小猫复习", u"联系我们", u"成语故事"};
  ASSERT_EQ(host->GetCardCount(), 8);
  engine::CarouselScroller* carousel = host->advancedScroller.Get();
  ASSERT_EQ(carousel->ElementCount(), 8) << "the template card is not one of them";
  ASSERT_EQ(carousel->elementGroups.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* card = host->_allCards[i].Get();
    EXPECT_EQ(card->Name(), u"FeatureCard_" + engine::ToUtf16(std::to_string(i)) + u"_" +
                                std::u16string(names[i]));
    EXPECT_TRUE(card->ActiveSelf());
    auto* item = card->GetComponent<FeatureShowcaseCardItemMono>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetCardIndex(), i);
    // Checked before the comparison below, since two null sprites would also be equal.
    ASSERT_TRUE(item->currentSprite);
    EXPECT_EQ(item->cardImage->sprite, item->currentSprite);
    // Fade group i must belong to card i: both lists are in card order, and a shifted list would
    // fade the wrong cards.
    EXPECT_EQ(carousel->elementGroups[i].Get(), card->GetComponent<engine::CanvasGroup>());
  }
  EXPECT_EQ(host->GetCurrentCardIndex(), 3);
  EXPECT_EQ(Centred(host.Get()), 3);
  EXPECT_EQ(host->GetCurrentCard(), host->_allCards[3].Get());
  EXPECT_FALSE(Logged("no asset at 功能展示")) << "every picture is in the pack";
}

TEST_F(ShowcaseDialogTest, TheStoredStartIsClampedToTheCards) {
  struct Row {
    const char* name;
    int stored, centred;
  };
  const Row rows[] = {{"the medals wall", 0, 0},
                      {"the contact page", 6, 6},
                      {"beyond the last card", 12, 7},
                      {"negative", -3, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Ref<FeatureShowcaseCarouselMono> host = Open(row.stored);
    ASSERT_TRUE(host);
    // Only the dialog's own value is clamped. With eight cards a stored 12 becomes 7 and -3
    // becomes 0, while the dashboard still holds 12 or -3 afterwards.
    EXPECT_EQ(host->defaultCenterIndex, row.centred);
    EXPECT_EQ(host->GetCurrentCardIndex(), row.centred);
    EXPECT_EQ(Centred(host.Get()), row.centred);
    EXPECT_EQ(Facade().Dashboard().startIdxAtShowcaseCardsBox, row.stored)
        << "the stored start stays for the next opening";
    // The dialog goes before the next row opens its own, so that two never stand on the canvas
    // together and the Ref in the fixture is not overwritten while its box lives.
    engine::DestroyImmediate(dialog->gameObject());
    Step();
  }
}

TEST_F(ShowcaseDialogTest, CardFourShowsTheUserCommentOnlyWhenItIsNotBlank) {
  struct Row {
    const char* name;
    std::u16string stored;
    bool shown;
  };
  const Row rows[] = {{"none stored", u"", false},
                      {"blank", u"  \n ", false},
                      {"a comment", u"孩子每天都想学", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Stored before Open, because the card takes the comment while the dialog is being built.
    zuvo::HPrefs::Me().SetsayHowUserComment(row.stored);
    engine::Ref<FeatureShowcaseCarouselMono> host = Open(4);
    ASSERT_TRUE(host);
    engine::GameObject* card = host->_allCards[4].Get();
    auto* item = card->GetComponent<FeatureShowcaseCardItemMono>();
    EXPECT_EQ(card->Child(0)->ActiveSelf(), row.shown);
    EXPECT_EQ(CommentLabel(card)->text, row.shown ? row.stored : u"");
    // A blank comment is kept exactly as stored, spaces and line break included; just the text
    // that was shown is cleared from the item.
    EXPECT_EQ(item->_commentFromPHP, row.shown ? u"" : row.stored) << "emptied once shown";
    EXPECT_EQ(item->cardImage->sprite, item->currentSprite) << "the picture in every case";
    for (int other : {3, 5})
      EXPECT_FALSE(host->_allCards[other]->Child(0)->ActiveSelf()) << "only card 4";
    engine::DestroyImmediate(dialog->gameObject());
    Step();
  }
}

TEST_F(ShowcaseDialogTest, ATapStepsOneCardTheShorterWayRoundBackwardOnATie) {
  struct Row {
    const char* name;
    int tapped, centred;
  };
  // Distances are counted round the ring of eight from card 0. Card 3 is 3 forward against 5 back,
  // so the carousel moves on to 1; card 5 is 3 back, so it moves to 7. A tap moves one step
  // towards the card and does not travel all the way to it.
  const Row rows[] = {{"card 3: forward", 3, 1},
                      {"card 4, as far both ways: backward", 4, 7},
                      {"card 5: backward", 5, 7},
                      {"card 1: forward", 1, 1},
                      {"the centred card: nothing", 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Ref<FeatureShowcaseCarouselMono> host = Open(0);
    ASSERT_TRUE(host);
    TapCard(host.Get(), row.tapped);
    EXPECT_EQ(Centred(host.Get()), row.centred);
    EXPECT_EQ(host->GetCurrentCardIndex(), row.centred) << "follows the carousel";
    engine::DestroyImmediate(dialog->gameObject());
    Step();
  }
}

TEST_F(ShowcaseDialogTest, TheStepRule) {
  using S = FeatureShowcaseCarouselMono::Step;
  struct Row {
    int n, centre, tapped;
    S step;
  };
  // The ring closes at both ends: from 7 to 0 is one step forward, from 0 to 7 one step back. With
  // two cards the other one is equally far both ways, so the tie rule gives Backward, and with no
  // cards there is no step at all.
  const Row rows[] = {{8, 0, 3, S::Forward},  {8, 0, 4, S::Backward}, {8, 0, 5, S::Backward},
                      {8, 7, 0, S::Forward},  {8, 0, 7, S::Backward}, {8, 2, 2, S::None},
                      {2, 0, 1, S::Backward}, {0, 0, 1, S::None}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.n) + ": " + std::to_string(r.centre) + " -> " +
                 std::to_string(r.tapped));
    EXPECT_EQ(FeatureShowcaseCarouselMono::StepTowards(r.n, r.centre, r.tapped), r.step);
  }
}

TEST_F(ShowcaseDialogTest, ARebuildDestroysTheEarlierCardsAndFadeGroups) {
  engine::Ref<FeatureShowcaseCarouselMono> host = Open(2);
  ASSERT_TRUE(host);
  // A copy of the handles, taken because Initialize refills _allCards; the old cards could not be
  // checked through the host afterwards.
  std::vector<engine::Ref<engine::GameObject>> earlier = host->_allCards;
  host->Initialize(5);
  Step();
  for (const auto& card : earlier) EXPECT_FALSE(card) << "destroyed";
  ASSERT_EQ(host->GetCardCount(), 8);
  engine::CarouselScroller* carousel = host->advancedScroller.Get();
  EXPECT_EQ(carousel->ElementCount(), 8);
  // Eight and not sixteen: the rebuild has to replace the fade groups, not append to them.
  ASSERT_EQ(carousel->elementGroups.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(carousel->elementGroups[i].Get(),
              host->_allCards[i]->GetComponent<engine::CanvasGroup>());
  EXPECT_EQ(host->GetCurrentCardIndex(), 5);
  EXPECT_EQ(Centred(host.Get()), 5);
}

TEST_F(ShowcaseDialogTest, WithoutPicturesThereIsNoCardAndNoCentre) {
  engine::Ref<FeatureShowcaseCarouselMono> host = Open(3);
  ASSERT_TRUE(host);
  // The cards are first built with pictures and then rebuilt without, so the values below must be
  // reset from 3 and not merely start out empty.
  host->featureCardSprites.clear();
  host->Initialize(3);
  Step();
  EXPECT_EQ(host->GetCardCount(), 0);
  EXPECT_EQ(host->GetCurrentCardIndex(), -1);
  EXPECT_EQ(host->GetCurrentCard(), nullptr);
  EXPECT_EQ(host->defaultCenterIndex, 0);
}

TEST_F(ShowcaseDialogTest, StopsListeningWhenDestroyed) {
  engine::Ref<FeatureShowcaseCarouselMono> host = Open(0);
  ASSERT_TRUE(host);
  // Held separately because the host is about to be destroyed and the carousel can no longer be
  // reached through it.
  engine::Ref<engine::CarouselScroller> carousel = host->advancedScroller;
  EXPECT_EQ(carousel->onSelectionChanged.ListenerCount(), 1);
  // Rebuilding must not subscribe a second time. It also centres card 1, which is why the Next
  // call further down ends on 2.
  host->Initialize(1);
  EXPECT_EQ(carousel->onSelectionChanged.ListenerCount(), 1) << "one listener after a rebuild";
  // Destroys the component alone, not its game object, so the carousel lives on and its listener
  // count can still be read.
  engine::DestroyImmediate(host.Get());
  Step();
  ASSERT_TRUE(carousel);
  EXPECT_EQ(carousel->onSelectionChanged.ListenerCount(), 0);
  carousel->Next();
  StepSeconds(0.5);
  EXPECT_EQ(carousel->SelectedIndex(), 2) << "the carousel goes on alone";
}

TEST_F(ShowcaseDialogTest, TheCloseButtonTakesTheDialogAway) {
  engine::Ref<FeatureShowcaseCarouselMono> host = Open(6);
  ASSERT_TRUE(host);
  PressLeft(dialog.Get());
  // Closing takes some time, so the dialog is looked for only after half a second; the host goes
  // with it.
  StepSeconds(0.5);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(host);
  EXPECT_EQ(CountOnCanvas(u"弹框-功能展示区"), 0);
}

}  // namespace
}  // namespace zuvotest
