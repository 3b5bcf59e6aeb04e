// The radical ring on its carrier scene 测试场景-偏旁魂环 (learned 天你: the game's character is
// 你, 单人旁 among three of its group): ring addressing, ring angles and the cut's rounding; the
// set-up; the five edge cases (a drag past the start, the last cut and back, the card on a ring,
// a wrong drop, picking another radical); the report only once the narration is silent; the
// members nothing sends (ReviewPreviousWords and the dormant routines); and the mended faults
// (the card follows the game's character, not HPrefs'; a group of two radicals, no character,
// a family past 286).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/TextMesh.h"
#include "services/CommWithBigToucher.h"
#include "study/05SoulLink/FlowLineSoulLink.h"
#include "study/05SoulLink/FlowLineSoulLinkMono.h"
#include "study/05SoulLink/GameSoulLinkParts.h"
#include "study/05SoulLink/SoulLinkRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using SoulGame = FlowLineSoulLinkMono;
using SoulPiece = GameSoulLinkOnEveryPianPang;

namespace {

// Fixture for the scene tests. Link registration follows the base set-up, and TearDown undoes the
// two in reverse order. The helpers drive a radical through its own methods (OnPickMe, ReCut,
// OnDropMe) instead of injected touches, so a cut takes effect within the call, while flights,
// triggers and reports need frames stepped afterwards.
class SoulLinkTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterSoulLink();
  }
  void TearDown() override {
    FlowLineSoulLink::Uninstall();
    StudyTest::TearDown();
  }
  // A radical table of the test's own, read in place of the pack's.
  void Table(const std::string& text) {
    // Call this before Start: the radicals are set up while the scene loads and its first frames
    // run, so a table adopted later would miss that set-up.
    auto asset = std::make_shared<engine::TextAsset>();
    asset->SetBytes(text);
    engine.Assets().Adopt<engine::TextAsset>("Table/偏旁：汉字集合", asset, {});
  }
  // The last character of `learned` becomes the game's character, so the default plays 你. Returns
  // null when no game is up after two frames; callers assert on it before use.
  SoulGame* Start(std::u16string_view learned = u"天你") {
    SetPref(u"本节课已学字", learned);
    EXPECT_TRUE(Load(u"测试场景-偏旁魂环"));
    Step(2);
    return Game();
  }
  // A game already marked for destruction counts as gone, so a finished link reads as null even
  // while its object still exists.
  static SoulGame* Game() {
    if (!FlowLineSoulLink::HasInstance()) return nullptr;
    SoulGame* g = FlowLineSoulLink::Instance().myMono.Get();
    return g && !g->gameObject()->IsDestroyPending() ? g : nullptr;
  }
  // The right radical is the one named like the target card. With right false this gives the first
  // of the others, and null if there is none.
  static SoulPiece* Piece(SoulGame* game, bool right) {
    for (SoulPiece* p : game->PianPangs())
      if ((p->gameObject()->Name() == game->targetStarWord->Name()) == right) return p;
    return nullptr;
  }
  // Puts the radical at share f of the way from its home to terminalPos and cuts as a drag does.
  static void DragTo(SoulGame* game, SoulPiece* piece, float f) {
    engine::GameObject* parent = piece->gameObject()->Parent();
    // Home is worked out from the stored start position, not from where the piece is now, so
    // successive drags don't add up. A share below 0 lands beyond home, on the side away from
    // terminalPos.
    const engine::Vec3 home = parent->TransformPoint(piece->_startLocalPos);
    const engine::Vec3 end = game->terminalPos->Position();
    piece->gameObject()->SetPosition(
        {home.x + (end.x - home.x) * f, home.y + (end.y - home.y) * f, 0});
    piece->ReCut();
  }
  static std::vector<engine::GameObject*> OnRing(SoulGame* game, int ring) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* r = game->Circle(ring);
    for (size_t i = 0; r && i < r->ChildCount(); ++i) out.push_back(r->Child(i));
    return out;
  }
  static int ActiveClones(SoulPiece* piece) {
    int n = 0;
    // A null entry counts as inactive. The target card isn't a clone, so with the whole family of
    // 你 out this gives one less than the family's size.
    for (auto& c : piece->allGOs) n += c && c->ActiveSelf();
    return n;
  }
  // Drops the radical on the ring centre: the trigger pass meets the two bodiless colliders.
  void DropOnCentre(SoulGame* game, SoulPiece* piece) {
    // The pick comes first, as in a real drag, and also starts the radical's voice. The frames at
    // the end are needed because the drop is noticed by the trigger pass, not by ReCut.
    piece->OnPickMe();
    piece->gameObject()->SetPosition(game->slCollider->gameObject()->Position());
    piece->ReCut();
    Step(3);
  }
  // Counts all finishes recorded so far, so a test can tell a single report from a repeated one.
  int Finishes() {
    const auto flows = Flows();
    return static_cast<int>(std::count(flows.begin(), flows.end(), "GameSoulLink_Finish"));
  }
};

TEST(SoulLinkRules, RingAddressing) {
  const std::vector<int> caps(SoulGame::kCapacities.begin(), SoulGame::kCapacities.end());
  struct Row {
    int place;
    std::u16string address;
    int ring;
  };
  // The rows sit on ring borders. Ring 0 holds 16 places, so place 16 is the first of ring 1; ring
  // 1 holds 24, so place 39 is its number 23 (39 - 16) and place 40 opens ring 2. Place 285 is the
  // last of all; anything outside 0 to 285 has an empty address and ring -1.
  const Row rows[] = {{0, u"000-000", 0},   {15, u"000-015", 0}, {16, u"001-000", 1},
                      {39, u"001-023", 1},  {40, u"002-000", 2}, {285, u"006-069", 6},
                      {286, u"", -1},       {-1, u"", -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.place);
    EXPECT_EQ(SoulGame::PlaceToAddress(row.place, caps), row.address);
    EXPECT_EQ(SoulGame::RingOf(row.place, caps), row.ring);
  }
}

TEST(SoulLinkRules, RingAnglesAndTheCutsRounding) {
  // The step is cut to whole degrees before it is multiplied: 360 / 7 gives 51, so the seventh
  // child stands at 6 * 51 = 306, not 308.6, and the gap that closes the ring is 54 degrees.
  const std::vector<std::pair<int, std::vector<float>>> angles = {
      {4, {0, 90, 180, 270}}, {7, {0, 51, 102, 153, 204, 255, 306}}};
  for (const auto& [n, want] : angles)
    for (int i = 0; i < n; ++i) EXPECT_EQ(SoulGame::RingAngle(i, n), want[static_cast<size_t>(i)]);
  // The index is share times count, rounded with ties to even. For four characters the last valid
  // index is 3, so 4 is already past the end. A share of -0.2 gives -0.8, which rounds to -1,
  // before the first.
  EXPECT_EQ(SoulGame::CutIndex(0.625f, 4), 2) << "2.5 to the even 2";
  EXPECT_EQ(SoulGame::CutIndex(0.875f, 4), 4) << "3.5 to the even 4: past the last, nothing";
  EXPECT_EQ(SoulGame::CutIndex(-0.2f, 4), -1);
}

TEST_F(SoulLinkTest, SetsUpTheCardTheArcAndTheRings) {
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->currentWord, u"你") << "outside the study scene: the newest learned character";
  ASSERT_TRUE(game->targetStarWord && game->slCollider && game->terminalPos && game->model);
  EXPECT_EQ(game->targetStarWord->Name(), u"单人旁");
  EXPECT_EQ(game->targetStarWord->GetComponent<engine::TextMesh>()->text, u"你");
  ASSERT_EQ(game->PianPangs().size(), 3u);
  ASSERT_TRUE(Piece(game, true));
  for (SoulPiece* p : game->PianPangs()) {
    EXPECT_TRUE(p->gameObject()->CompareTag(SoulGame::kPianPangTag));
    // One clone per character, the game's own included, though that one stays inactive because the
    // card takes its place.
    EXPECT_EQ(p->allGOs.size(), p->allWords.size());
    EXPECT_EQ(ActiveClones(p), 0);
    EXPECT_TRUE(p->gameObject()->Find(u"光圈")->ActiveSelf());
    EXPECT_GT(p->_totalDistance, 5.f);
  }
  EXPECT_FLOAT_EQ(game->PianPangParent()->Position().y, SoulGame::kArcY);
  EXPECT_FLOAT_EQ(game->PianPangParent()->Child(1)->LocalPosition().x, SoulGame::kArcMiddleX);
  ASSERT_EQ(game->allCircleParents.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(game->Circle(i)->Name(), u"第" + engine::ToUtf16(std::to_string(i + 1)) + u"圈");
    // Radii run from 1.7 for the innermost ring to 6.5 for the seventh.
    EXPECT_FLOAT_EQ(game->Circle(i)->GetComponent<GameSoulLinkOnEveryCircleParent>()->Radius,
                    1.7f + 0.8f * static_cast<float>(i));
  }
  const engine::Vec3 card = game->targetStarWord->Position();
  EXPECT_NEAR(game->CreateParent()->Position().x, card.x, 1e-4);
  EXPECT_NEAR(game->slCollider->gameObject()->Position().x, card.x, 1e-4);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 题目[").size(), 1u);
}

TEST_F(SoulLinkTest, ADragPastTheStartChangesNothing) {
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  SoulPiece* right = Piece(game, true);
  right->OnPickMe();
  // -0.4 * 4 = -1.6 rounds to -2, a negative index, so the cut must leave both the string and the
  // rings as they were.
  DragTo(game, right, -0.4f);
  EXPECT_EQ(right->rightSideWords, right->allWords);
  EXPECT_TRUE(OnRing(game, 0).empty());
}

TEST_F(SoulLinkTest, TheLastCutPutsAllOnTheRingsTheCardForItsOwnCharacterAndBackLastFirst) {
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  SoulPiece* right = Piece(game, true);
  // Later checks index clones and ring children by this order: 0 is 你, 1 is 他, 2 is 们, 3 is 休.
  ASSERT_EQ(right->allWords, u"你他们休");
  right->OnPickMe();
  // 0.75 * 4 = 3, the last index, which sends out the whole family, 休 included. The remaining
  // string changes inside ReCut and is read at once; the ring is read after some frames.
  DragTo(game, right, 0.75f);
  EXPECT_EQ(right->rightSideWords, u"");
  Step(10);
  const auto ring = OnRing(game, 0);
  ASSERT_EQ(ring.size(), 4u);
  // The game's character is the card (HPrefs' current character is 天 here): no clone of 你.
  EXPECT_EQ(ring[0], game->targetStarWord.Get());
  EXPECT_FALSE(right->allGOs[0]->ActiveSelf());
  EXPECT_EQ(ActiveClones(right), 3);
  EXPECT_EQ(ring[1]->Name(), u"他");
  EXPECT_NEAR(ring[2]->LocalPosition().x, -1.7f, 1e-3) << "child 2 of 4 at 180 degrees";
  // Share 0 gives index 0, so every character is called back. The card's return is checked only
  // after 0.6 s.
  DragTo(game, right, 0);
  StepSeconds(0.6);
  EXPECT_EQ(right->rightSideWords, right->allWords);
  EXPECT_TRUE(OnRing(game, 0).empty());
  EXPECT_EQ(game->targetStarWord->Parent(), game->gameObject()) << "the card came home";
  engine::GameObject* g = right->gameObject();
  const size_t n = g->ChildCount();
  ASSERT_GE(n, 3u);
  // Returning clones are appended as last children, so the final three show the order of return. 你
  // is missing from them because the card went out in its stead.
  EXPECT_EQ(g->Child(n - 3)->Name() + g->Child(n - 2)->Name() + g->Child(n - 1)->Name(),
            u"休们他")
      << "returned from the last to the first";
  EXPECT_EQ(ActiveClones(right), 0);
}

TEST_F(SoulLinkTest, AWrongDropFliesHomeItsCharactersReturningAndItDisappears) {
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  SoulPiece* wrong = Piece(game, false);
  ASSERT_TRUE(wrong);
  // Keeps hold of the dropped object through its flight home, to show that it ends up hidden, not
  // destroyed.
  engine::Ref<engine::GameObject> held(wrong->gameObject());
  wrong->OnPickMe();
  // 0.6 * 2 = 1.2 rounds to 1 and 0.6 * 3 = 1.8 rounds to 2: the last index for either size, so
  // the test doesn't depend on which wrong radical was drawn.
  DragTo(game, wrong, 0.6f);  // the last cut of a family of two or three
  Step();
  EXPECT_FALSE(OnRing(game, 0).empty());
  DropOnCentre(game, wrong);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 答错[").size(), 1u);
  EXPECT_TRUE(held->CompareTag(u"消消乐-白笔画"));
  EXPECT_FALSE(held->GetComponent<CommWithBigToucher>()) << "no longer draggable";
  StepSeconds(1.3);
  EXPECT_FALSE(held->ActiveSelf());
  EXPECT_TRUE(OnRing(game, 0).empty()) << "its characters came back on the way";
  EXPECT_EQ(wrong->rightSideWords, wrong->allWords);
  EXPECT_EQ(game->slCollider->speed, 0);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 回到原处[").size(), 1u);
  engine::Ref<engine::GameObject> catcher = Facade().FindActiveGOInDict(u"大触控板");
  EXPECT_TRUE(catcher && !catcher->IsDestroyPending()) << "a touch catcher for the next press";
  int draggable = 0;
  // A radical counts only while active and still tagged; the wrong one has lost both, which leaves
  // two of the three.
  for (SoulPiece* p : game->PianPangs())
    draggable += p->gameObject()->ActiveSelf() && p->gameObject()->CompareTag(SoulGame::kPianPangTag);
  EXPECT_EQ(draggable, 2);
  EXPECT_EQ(Finishes(), 0);
}

TEST_F(SoulLinkTest, PickingAnotherHidesThePreviousAndRestoresThePickedOnesRemaining) {
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  SoulPiece* right = Piece(game, true);
  SoulPiece* wrong = Piece(game, false);
  right->OnPickMe();
  DragTo(game, right, 0.5f);  // index 2: 你 and 他 out
  EXPECT_EQ(right->rightSideWords, u"们休");
  // Let go away from the ring centre, the radical is neither right nor wrong, and its characters
  // stay on the ring.
  right->OnDropMe();
  ASSERT_TRUE(right->allGOs[1]->ActiveSelf());
  wrong->OnPickMe();
  // Picking another radical stores what the previous one had out in remainingWords and takes those
  // clones back. Picking the first again puts them on the ring and empties the string.
  EXPECT_EQ(right->remainingWords, u"你他");
  EXPECT_FALSE(right->allGOs[1]->ActiveSelf());
  EXPECT_EQ(right->allGOs[1]->Parent(), right->gameObject());
  EXPECT_EQ(right->gameObject()->Child(0)->Name(), u"休") << "each made the first child in turn";
  right->OnPickMe();
  EXPECT_EQ(right->remainingWords, u"");
  EXPECT_TRUE(right->allGOs[1]->ActiveSelf());
  EXPECT_EQ(right->allGOs[1]->Parent(), game->Circle(0));
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 拿起[").size(), 3u);
}

TEST_F(SoulLinkTest, TheRightDropReportsOnlyOnceTheNarrationIsSilent) {
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  SoulPiece* right = Piece(game, true);
  DropOnCentre(game, right);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 答对[").size(), 1u);
  engine::AudioSource* narration = Facade().GetPlayerSubtitle();
  ASSERT_TRUE(narration && narration->IsPlaying()) << "the radical's voice from the pick";
  EXPECT_FALSE(game->PianPangParent()->ActiveSelf()) << "the other two hidden";
  int frames = 0;
  // The frame limit keeps a voice that never stops from hanging the test. The finish count is
  // checked before each step, so a report in the very frame the voice ends is allowed.
  while (narration->IsPlaying() && frames < 600) {
    EXPECT_EQ(Finishes(), 0);
    Step();
    ++frames;
  }
  Step(2);
  EXPECT_EQ(Finishes(), 1);
  EXPECT_FALSE(Game());
  // One more second would show a second report, which must not come.
  StepSeconds(1);
  EXPECT_EQ(Finishes(), 1) << "once";
}

TEST_F(SoulLinkTest, SkipSendsTheFinish) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"偏旁魂环");
  Driver().SkipIntoNextLink();
  Step();
  EXPECT_EQ(Finishes(), 1);
  EXPECT_FALSE(Game());
}

TEST_F(SoulLinkTest, ReviewPreviousWordsAndTheRoutinesNothingCalls) {
  SoulGame* game = Start(u"天你他");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->currentWord, u"他");
  FlowLineSoulLink::Instance().OnCall(EnumSLink::ReviewPreviousWords);
  EXPECT_EQ(game->currentWord, u"你") << "the next earlier learned character";
  // The same game object goes on with new radicals for 你, so pieces are looked up only after this
  // wait. The log now holds the title for 他 as well, hence back() below.
  StepSeconds(0.2);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 题目[").back(), u"你");
  ASSERT_EQ(game->PianPangs().size(), 3u);
  EXPECT_EQ(game->FindRightPianPang()->Name(), u"单人旁");
  SoulPiece* right = Piece(game, true);
  right->OnPickMe();
  // 休 is the last of four characters, at place 3 and so on ring 0. 天 isn't in this family, which
  // gives -1.
  EXPECT_EQ(game->RingOfLastCharacter(u"休"), 0);
  EXPECT_EQ(game->RingOfLastCharacter(u"天"), -1);
  DragTo(game, right, 0.75f);
  Step(5);
  game->HideCircleIntoRecycle(0);
  EXPECT_TRUE(OnRing(game, 0).empty());
  // The four are the card and three clones: the card is moved along with everything else on the
  // ring.
  EXPECT_EQ(game->recyleParent->ChildCount(), 4u);
  FlowLineSoulLink::Instance().OnCall(EnumSLink::CallAgent);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 魂环代").size(), 1u);
  EXPECT_EQ(Finishes(), 0);
}

TEST_F(SoulLinkTest, AGroupOfTwoRadicalsDrawsTwo) {
  // The number before the dash is the group. 提土旁 belongs to group 2 and must not be drawn to make
  // up a third radical.
  Table("1-1：单人旁：你他们休\n1-2：双人旁：很往\n2-1：提土旁：地场城\n");
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  ASSERT_EQ(game->PianPangs().size(), 2u);
  ASSERT_TRUE(Piece(game, true));
  EXPECT_TRUE(Piece(game, false));
  DropOnCentre(game, Piece(game, true));
  // Long enough for the voice to end, since the report waits for it.
  StepSeconds(3);
  EXPECT_EQ(Finishes(), 1) << "the right one ends it";
}

TEST_F(SoulLinkTest, NoCharacterWithARadicalEndsTheLink) {
  // The result isn't asserted: with nothing to play the link ends itself, so there may be no game
  // to return.
  SoulGame* game = Start(u"");
  (void)game;
  StepSeconds(0.2);
  EXPECT_EQ(Finishes(), 1);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 没有可玩的字或偏旁[").size(), 1u);
}

TEST_F(SoulLinkTest, AFamilyPast286KeepsTheRestOnTheRadical) {
  // 你 goes first so that the card takes place 0; the loop skips it so that it appears only once
  // among the 300.
  std::u16string family = u"你";
  for (char16_t c = 0x4E00; family.size() < 300; ++c)
    if (c != u'你') family.push_back(c);
  Table("1-1：单人旁：" + engine::ToUtf8(family) + "\n1-2：双人旁：很往\n1-3：人字头：会个全\n");
  SoulGame* game = Start();
  ASSERT_TRUE(game);
  SoulPiece* right = Piece(game, true);
  ASSERT_EQ(right->allWords.size(), 300u);
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 偏旁[单人旁]有").size(), 1u);
  right->OnPickMe();
  // (298.8 / 300) * 300 rounds to 299, the last index, so the whole family is sent out at once.
  DragTo(game, right, (299.f - 0.2f) / 300.f);
  EXPECT_EQ(ActiveClones(right), 285) << "286 places: the card and 285 clones";
  EXPECT_FALSE(right->allGOs[286]->ActiveSelf());
  EXPECT_EQ(right->allGOs[299]->Parent(), right->gameObject());
  // Places 0 to 285 are filled, so characters 286 to 299 find none: 14 of them, one log line each,
  // and their clones stay inactive under the radical.
  EXPECT_EQ(LoggedAfter("[FlowLineSoulLinkMono] 字[").size(), 14u);
}

}  // namespace
