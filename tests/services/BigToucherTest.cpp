/*
 * Checks how touches reach game pieces through one shared catcher on the canvas. Each piece gets a
 * CommWithBigToucher that leads to the catcher, and the catcher turns press, move and release into
 * picks, drags and drops, which the pieces count. It lies beneath the other canvas elements, so it
 * gets a press only where none of them takes it. It also remembers the piece picked, which decides
 * who receives the drop.
 */
#include "services/BigToucher.h"

#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "services/CommWithBigToucher.h"
#include "tests/services/PieceFixture.h"

using namespace engine;
using zuvo::BigToucher;
using zuvo::CommWithBigToucher;
using zuvotest::CountingPiece;

namespace {

class BigToucherTest : public zuvotest::PieceTest {
 protected:
  int Catchers() const {
    int n = 0;
    canvas->Walk([&](GameObject& g) {
      // Objects waiting to be destroyed are still in the tree, so they are left out of the count.
      if (g.Name() == BigToucher::kName && !g.IsDestroyPending()) ++n;
      return true;
    });
    return n;
  }
};

TEST_F(BigToucherTest, PiecesShareOneCatcherAndANewOneReplacesADestroyedOne) {
  auto* a = MakePiece<CountingPiece>(u"甲", -2, 0);
  auto* b = MakePiece<CountingPiece>(u"乙", 2, 0);
  Step(2);
  EXPECT_EQ(Catchers(), 1);
  BigToucher* first = a->gameObject()->GetComponent<CommWithBigToucher>()->Toucher();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(b->gameObject()->GetComponent<CommWithBigToucher>()->Toucher(), first);
  EXPECT_EQ(canvas->Child(0), first->gameObject()) << "drawn beneath every other element";
  EXPECT_EQ(first->gameObject()->LocalScale().x, 1) << "shown once its image is clear";

  Facade().DestroyFromDict(BigToucher::kName);
  Step();
  EXPECT_EQ(Catchers(), 0);
  // There is no catcher when this press begins, yet both pieces end with one pick: a new catcher
  // appears and the press is not lost.
  Down(-2, 0);
  Up(-2, 0);
  Down(2, 0);
  Up(2, 0);
  EXPECT_EQ(Catchers(), 1);
  EXPECT_EQ(a->picks, 1);
  EXPECT_EQ(b->picks, 1);
}

TEST_F(BigToucherTest, APressOnAPieceFallsThroughToTheCatcherWhichDeliversTheDrag) {
  GameObject* g = GameObject::Create(u"图片块");
  g->SetPosition({0, 0, 0});
  auto* image = g->AddComponent<Image>();
  ASSERT_TRUE(image->raycastTarget);
  auto* shape = g->AddComponent<HitShape2D>();
  shape->shape = HitShape2D::Shape::Circle;
  auto* piece = g->AddComponent<CountingPiece>();
  // Adding the piece turned this off. An image that still took raycasts would keep the press from
  // the catcher beneath it.
  EXPECT_FALSE(image->raycastTarget);
  Step(2);
  Down(0, 0);
  Move(1, 0);
  Move(2, 0);
  Up(2, 0);
  EXPECT_EQ(piece->picks, 1);
  EXPECT_EQ(piece->drags, 2);
  EXPECT_EQ(piece->drops, 1);
}

TEST_F(BigToucherTest, SlidingOnKeepsTheExclusivePickAndHandsItToAnInclusivePiece) {
  auto* held = MakePiece<CountingPiece>(u"拿着的", -3, 0);
  auto* exclusive = MakePiece<CountingPiece>(u"独占的", 0, 0);
  auto* inclusive = MakePiece<CountingPiece>(u"可收集的", 3, 0);
  // Lets this piece take the pick over from one that is already held; the piece in the middle
  // keeps the default.
  inclusive->Inclusive();
  Step(2);
  Down(-3, 0);
  Move(-1.5f, 0);
  Move(0, 0);
  EXPECT_EQ(exclusive->picks, 0) << "an exclusive piece is not taken over";
  Move(1.5f, 0);
  Move(3, 0);
  EXPECT_EQ(inclusive->picks, 1);
  // The drop goes to the piece that holds the pick at release, so the one first pressed gets drags
  // but no drop.
  Up(3, 0);
  EXPECT_EQ(inclusive->drops, 1);
  EXPECT_EQ(held->drops, 0);
  EXPECT_EQ(exclusive->drops, 0);
  EXPECT_GT(held->drags, 0);
}

TEST_F(BigToucherTest, ReleaseAfterThePieceWasHiddenDropsNothingAndKeepsThePick) {
  auto* piece = MakePiece<CountingPiece>(u"块", 0, 0);
  Step(2);
  Down(0, 0);
  Move(1, 0);
  // Hidden between move and release, so the release finds a picked piece that is inactive.
  piece->gameObject()->SetActive(false);
  Up(1, 0);
  EXPECT_EQ(piece->drops, 0);
  // Used here to reach the catcher already on the canvas, whose pick is still set after the
  // release.
  BigToucher* toucher = CommWithBigToucher::CreateBigToucher();
  ASSERT_NE(toucher, nullptr);
  EXPECT_TRUE(toucher->currentPickedGO);
}

TEST_F(BigToucherTest, AButtonAboveTheCatcherTakesThePress) {
  auto* piece = MakePiece<CountingPiece>(u"块", 0, 0);
  Step(2);
  GameObject* b = GameObject::Create(u"按钮", canvas.Get());
  b->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
  b->AddComponent<Image>();
  int clicks = 0;
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The button now lies over the piece and above the catcher. The small move below stays on it, so
  // the release counts as a click and the catcher sees no drag.
  Step();
  Down(0, 0);
  Move(0.2f, 0);
  Up(0.2f, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(piece->drags, 0);
  EXPECT_EQ(piece->drops, 0);
}

TEST_F(BigToucherTest, WithoutACanvasThereIsNoCatcher) {
  // Destroyed at once and not at the frame's end, so the lookup below cannot still find the
  // canvas.
  DestroyImmediate(canvas.Get());
  Step();
  EXPECT_EQ(CommWithBigToucher::CreateBigToucher(), nullptr);
  EXPECT_TRUE(Logged("[CommWithBigToucher] no \"Canvas\""));
  auto* piece = MakePiece<CountingPiece>(u"块", 0, 0);
  Step(2);
  Down(0, 0);
  Up(0, 0);
  EXPECT_EQ(piece->picks, 0) << "no catcher: nothing happens, no crash";
}

}  // namespace
