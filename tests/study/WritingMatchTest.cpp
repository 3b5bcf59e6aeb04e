// The writing match: screens from WordGroup, the fruits on their strokes, the judge of a trace,
// the fruit ring, the box fit, and the fruit pictures of the pack.
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataGameXXL.h"
#include "data/DataWordBase.h"
#include "engine/core/Prototype.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "study/03WriteWord/CheckIfInBoxArea.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingXXLOnEveryFruitNew.h"
#include "study/03WriteWord/GameWritingXiaoXiaoLeMonoNew.h"
#include "study/03WriteWord/MatchChildren.h"
#include "study/03WriteWord/WritingRegistration.h"
#include "study/03WriteWord/XXLFruitRing_zandor_20260817.h"
#include "study/GameRegistry.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using engine::GameObject;
using engine::Vec3;

namespace {

// Bench for the writing match. Play builds the match from the app's template, and the tests drive
// it through the pick and drop calls on its fruits. Those calls stand in for the finger, so the
// results can be read from the match at once.
class WritingMatchTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    finishWritingMatches = false;
  }
  void TearDown() override {
    // The match is reached through a singleton, so it is taken down while the base fixture still
    // stands.
    FlowLineGameWriting::Uninstall();
    StudyTest::TearDown();
  }

  // Called by the tests that need it and left out of SetUp, because the ring has a rule of its own
  // for a scene without a camera.
  GameObject* MainCamera() {
    GameObject* cam = GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 6.21f;
    cam->SetPosition({0, 0, -10});
    return cam;
  }

  // The lesson's match of `word` on a link canvas at the camera, as the driver makes it.
  GameWritingXiaoXiaoLeMonoNew* Play(std::u16string_view word) {
    SetPref(u"当前字", word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    Host();
    MainCamera();
    GameObject* canvas = GameObject::Create(u"studyCanvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    auto t = engine.Assets().Load<engine::Template>("预制体-识字/写字-消消乐");
    EXPECT_TRUE(t);
    if (!t) return nullptr;
    // Held weakly over the first frame: a match that finds no layout removes itself in that step,
    // and Play then returns null. NoLayoutEndsTheMatch depends on this.
    engine::Ref<GameObject> link(engine::Instantiate(t->Root(), canvas));
    Step();
    GameObject* g = link.Get();
    return g ? g->GetComponent<GameWritingXiaoXiaoLeMonoNew>() : nullptr;
  }

  static GameWritingXXLOnEveryFruitNew* Piece(GameObject* fruit) {
    return fruit ? fruit->GetComponent<GameWritingXXLOnEveryFruitNew>() : nullptr;
  }
  // One trace: the finger goes down on the first fruit and slides over the rest.
  void Trace(const std::vector<GameObject*>& fruits) {
    // There is no drop between the picks, so the match sees one continuous trace whose first fruit
    // decides how it began. The list must not be empty, because the drop goes to its last fruit.
    for (GameObject* f : fruits) Piece(f)->OnPickMe();
    Piece(fruits.back())->OnDropMe();
  }
  static std::string SpriteOf(GameObject* fruit) {
    auto* r = fruit->GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->SpriteName() : "(none)";
  }
  // Whether the fruit's centre lies on an opaque pixel of its stroke's picture.
  static bool OnItsStroke(GameObject* fruit) {
    GameObject* stroke = fruit->Parent();
    auto* image = stroke->GetComponent<engine::Image>();
    auto* rect = stroke->GetComponent<engine::RectTransform>();
    if (!image || !image->sprite || !rect) return false;
    // The fruit's world position is brought into the stroke's space and turned into fractions of
    // its rectangle, with u to the right and v upwards.
    Vec3 local = stroke->InverseTransformPoint(fruit->Position());
    engine::Rect r = rect->LocalRect();
    float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    engine::Rect tr = image->sprite->TextureRect();
    int px = static_cast<int>(tr.x + u * tr.width);
    // Pixel rows are counted from the top while v runs upwards, hence 1 - v. With a picture 100
    // high, v = 0.25 reads row 75 below the top of the sprite's area.
    int py = static_cast<int>(tr.y + (1 - v) * tr.height);
    // The top byte of the pixel is its alpha; anything above 0 counts as part of the stroke.
    return (image->sprite->Texture()->Pixel(px, py) >> 24) > 0;
  }
};

TEST_F(WritingMatchTest, ScreensFromWordGroupDropEntriesThatMakeEmptyScreens) {
  // `want` lists the stroke count at which each screen ends, so {3, 6, 9} means strokes 1-3, 4-6
  // and 7-9. The last number equals the character's stroke count.
  struct Row {
    std::u16string_view group;
    int strokes;
    std::vector<int> want;
    bool logged;
  };
  // Blank entries between separators are skipped silently. An entry that adds no strokes to the
  // one before it (0 at the start, or 3 after 6), or that leaves none for the final screen (9 of
  // 9), is dropped and logged.
  const Row rows[] = {
      {u"", 9, {9}, false},           {u"3", 9, {3, 9}, false},
      {u"3、6", 9, {3, 6, 9}, false}, {u"、3、、6、", 9, {3, 6, 9}, false},
      {u"4", 4, {4}, true},           {u"0", 5, {5}, true},
      {u"6、3", 9, {6, 9}, true},     {u"3、9", 9, {3, 9}, true},
      {u"一", 9, {9}, false},         {u"3、6、8", 9, {9}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.group));
    messages.clear();
    EXPECT_EQ(GameWritingXiaoXiaoLeMonoNew::ScreensFromWordGroup(row.group, row.strokes), row.want);
    // Compared with the flag in both directions: a row that drops nothing for emptiness must also
    // stay silent.
    EXPECT_EQ(Logged("WordGroup"), row.logged);
  }
}

TEST_F(WritingMatchTest, FruitsSitOnTheirStrokesNamedAndMarked) {
  for (std::u16string_view word : {u"天", u"我"}) {
    SCOPED_TRACE(engine::ToUtf8(word));
    GameWritingXiaoXiaoLeMonoNew* game = Play(word);
    ASSERT_TRUE(game);
    const auto& strokes = FlowLineGameWriting::Instance().DragableStrokeGOList;
    ASSERT_EQ(strokes.size(), HZuvo::Me().GetWordStrokes(word).size());
    for (size_t j = 0; j < strokes.size(); ++j) {
      // Fruits come back in writing order, so the front one carries "_start" and the back one
      // "_end". The stroke index is read back from the name itself, as in "0-0_start" for stroke
      // 0.
      std::vector<GameObject*> fruits = game->FruitsOfStroke(static_cast<int>(j));
      ASSERT_FALSE(fruits.empty());
      EXPECT_NE(fruits.front()->Name().find(u"_start"), std::u16string::npos);
      EXPECT_NE(fruits.back()->Name().find(u"_end"), std::u16string::npos);
      for (GameObject* f : fruits) {
        EXPECT_EQ(GameWritingXiaoXiaoLeMonoNew::StrokeIndexOfFruit(f->Name()), static_cast<int>(j));
        EXPECT_TRUE(OnItsStroke(f)) << engine::ToUtf8(f->Name());
      }
    }
    // Only the current stroke shows its start and end markers.
    for (size_t j = 0; j < 2; ++j) {
      std::vector<GameObject*> fruits = game->FruitsOfStroke(static_cast<int>(j));
      // Child 0 of an end fruit is its marker. It is active for stroke 0 and hidden for stroke 1,
      // which is not yet due.
      EXPECT_EQ(fruits.front()->Child(0)->ActiveSelf(), j == 0);
      EXPECT_EQ(fruits.back()->Child(0)->ActiveSelf(), j == 0);
    }
    // On the reference screen the character fits: its screen keeps the scale it was made at.
    StepSeconds(3);
    // The strokes' common parent is the screen, the object that the box fit would shrink if a
    // fruit lay outside the box.
    GameObject* screen = strokes[0].Get()->gameObject()->Parent();
    EXPECT_NEAR(screen->LossyScale().x, 1, 0.001f) << "shown as made";
    EXPECT_EQ(game->Screens(), (word == u"天" ? std::vector<int>{4} : std::vector<int>{4, 7}));
    // Takes the first word's match down before the next Play; the extra frame lets the removal
    // happen, after which the singleton's `xxl` reads null.
    FlowLineGameWriting::Uninstall();
    Step();
  }
  EXPECT_EQ(FlowLineGameWriting::Instance().xxl.Get(), nullptr);
}

TEST_F(WritingMatchTest, TheJudgeNeedsTheStartFruitAndHalfTheStroke) {
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  StepSeconds(1);  // the first hint plays out
  std::vector<GameObject*> first = game->FruitsOfStroke(0);
  ASSERT_GE(first.size(), 3u);
  // Half the fruits rounded up: the smallest number that writes the stroke.
  const size_t need = (first.size() + 1) / 2;  // 5 -> 3, 4 -> 2

  // Begun off the start fruit: fails whatever it covers; the markers come back, the hint plays.
  Trace({first.begin() + 1, first.end()});
  EXPECT_EQ(game->CurrentStroke(), 0);
  EXPECT_TRUE(first.front()->Child(0)->ActiveSelf());
  EXPECT_TRUE(game->HintPlaying());
  // Lets the hint that followed the failed trace finish before the next trace begins.
  StepSeconds(1);

  // From the start, one fruit short of half: fails.
  if (need > 1) {
    // Begun correctly but one short; with five fruits this covers two where three are needed.
    Trace({first.begin(), first.begin() + static_cast<long>(need - 1)});
    EXPECT_EQ(game->CurrentStroke(), 0);
  }
  // A fruit twice counts once and plays one note.
  Piece(first[0])->OnPickMe();
  // Read after the first pick, so the second pick of the same fruit must leave the number as it
  // is.
  int notes = game->NotesPlayed();
  Piece(first[0])->OnPickMe();
  EXPECT_EQ(game->NotesPlayed(), notes);
  EXPECT_EQ(game->OpenEyesCount(), 1);
  // The number at the end of the sprite name is the fruit's expression: 4 at rest, 5 when covered
  // by the trace, 6 for a fruit of a stroke that is not due.
  EXPECT_NE(SpriteOf(first[0]).find("-5"), std::string::npos) << SpriteOf(first[0]);
  // Continues the same trace from the second fruit, as the start fruit was picked above. The drop
  // falls on fruit number `need`, which is exactly enough.
  for (size_t k = 1; k < need; ++k) Piece(first[k])->OnPickMe();
  Piece(first[need - 1])->OnDropMe();
  EXPECT_EQ(game->CurrentStroke(), 1) << "half the fruits from the start write the stroke";
  // Fruits of a written stroke are marked with a '*' in their names.
  for (GameObject* f : first) EXPECT_NE(f->Name().find(u'*'), std::u16string::npos);
}

TEST_F(WritingMatchTest, HalfTheFruitsRoundedUpWriteAStroke) {
  struct Row {
    std::u16string_view word;
    size_t fruits, need;
  };
  for (const Row& row : {Row{u"天", 5, 3}, Row{u"我", 4, 2}}) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    GameWritingXiaoXiaoLeMonoNew* game = Play(row.word);
    ASSERT_TRUE(game);
    StepSeconds(1);
    // The whole first stroke is traced so that the second becomes current, since that is the one
    // with the fruit counts listed above.
    Trace(game->FruitsOfStroke(0));
    ASSERT_EQ(game->CurrentStroke(), 1);
    std::vector<GameObject*> f = game->FruitsOfStroke(1);
    ASSERT_EQ(f.size(), row.fruits);
    // One below the limit: two of five for 天, one of four for 我. The current stroke must stay at
    // 1.
    Trace({f.begin(), f.begin() + static_cast<long>(row.need - 1)});
    EXPECT_EQ(game->CurrentStroke(), 1) << row.need - 1 << " of " << row.fruits << " fail";
    StepSeconds(1);
    Trace({f.begin(), f.begin() + static_cast<long>(row.need)});
    EXPECT_EQ(game->CurrentStroke(), 2) << row.need << " of " << row.fruits << " write it";
    FlowLineGameWriting::Uninstall();
    Step();
  }
}

TEST_F(WritingMatchTest, ALaterStrokesFruitsShowSixAndNeitherCountNorSpoil) {
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  StepSeconds(1);
  std::vector<GameObject*> first = game->FruitsOfStroke(0);
  std::vector<GameObject*> second = game->FruitsOfStroke(1);
  // Begun on the second stroke: its fruits turn to 6, the run over the first fails.
  Piece(second[0])->OnPickMe();
  EXPECT_NE(SpriteOf(second[0]).find("-6"), std::string::npos);
  // The whole first stroke is covered here, and the trace still fails: how it started is settled
  // by its first fruit and is not repaired by what follows.
  for (GameObject* f : first) Piece(f)->OnPickMe();
  EXPECT_FALSE(game->TraceStartedRight());
  Piece(first.back())->OnDropMe();
  EXPECT_EQ(game->CurrentStroke(), 0);
  EXPECT_NE(SpriteOf(second[0]).find("-4"), std::string::npos) << "resting again";
  StepSeconds(1);
  // Begun right, a stroke of another fruit passed on the way: still written.
  Piece(first[0])->OnPickMe();
  Piece(second[1])->OnPickMe();
  for (size_t k = 1; k < first.size(); ++k) Piece(first[k])->OnPickMe();
  // second[1], passed on the way, is missing from this number, so the count equals the first
  // stroke's fruits alone.
  EXPECT_EQ(game->OpenEyesCount(), static_cast<int>(first.size()));
  Piece(first.back())->OnDropMe();
  EXPECT_EQ(game->CurrentStroke(), 1);
}

TEST_F(WritingMatchTest, ARelaxedDeviceStartsOnAnyFruitAndLogsOnce) {
  const std::u16string model = HZuvo::Me().GetDeviceModel_Equip_Types();
  if (model.empty()) GTEST_SKIP() << "no device model on this desktop";
  // This device's own model is entered as a special one, which puts the match under the relaxed
  // rule whatever machine runs the test.
  HPrefs::Me().SetIsSpecialXXLDevices(model);
  // The "already logged" mark is static and outlives a match, so it is reset; a relaxed start
  // earlier in the same process would otherwise suppress the entry looked for below.
  GameWritingXiaoXiaoLeMonoNew::ResetXxlLooseLogged_zandor_20260429();
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  StepSeconds(1);
  std::vector<GameObject*> first = game->FruitsOfStroke(0);
  Trace({first.begin() + 1, first.end()});
  EXPECT_EQ(game->CurrentStroke(), 1);
  std::vector<GameObject*> second = game->FruitsOfStroke(1);
  // A second relaxed start in the same run, to give the log a chance to repeat itself. The search
  // from at + 1 must find no further entry.
  Trace({second.begin() + 1, second.end()});
  const std::u16string cloud = HPrefs::Me().OpListForCloud();
  size_t at = cloud.find(u"消消乐放宽");
  ASSERT_NE(at, std::u16string::npos);
  EXPECT_EQ(cloud.find(u"消消乐放宽", at + 1), std::u16string::npos) << "once a run";
}

TEST_F(WritingMatchTest, AFruitUnderANearerColliderIsNotPicked) {
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  GameObject* start = game->FruitsOfStroke(0).front();
  // Something of the road's at the place does not cover it; a piece of the match does.
  GameObject* road = GameObject::Create(u"路面");
  road->AddComponent<engine::BoxCollider2D>()->size = {50, 50};
  road->SetPosition({start->Position().x, start->Position().y, -50});
  GameObject* cover = GameObject::Create(u"盖子", game->gameObject());
  // Created under the match's own object, which is what makes it count as a cover; the road's much
  // larger box has no such parent.
  cover->AddComponent<engine::BoxCollider2D>()->size = {5, 5};
  Vec3 at = start->Position();
  // One unit closer to the camera, which looks from z = -10, so the cover lies in front of the
  // fruit.
  cover->SetPosition({at.x, at.y, at.z - 1});
  Step();
  // First the road's collider alone. The frames after each change let the colliders settle before
  // a pick is tried.
  cover->SetActive(false);
  Step();
  Piece(start)->OnPickMe();
  EXPECT_TRUE(game->clickedFruit) << "the road's collider is no cover";
  // Emptied by hand so that the next check shows what the next pick did and not a leftover from
  // this one.
  game->clickedFruit.Reset();
  Piece(start)->OnDropMe();
  cover->SetActive(true);
  Step();
  Piece(start)->OnPickMe();
  EXPECT_FALSE(game->clickedFruit);
  // Removal is deferred, so a frame has to pass before the fruit can be picked again.
  engine::Destroy(cover);
  Step();
  Piece(start)->OnPickMe();
  EXPECT_TRUE(game->clickedFruit);
}

TEST_F(WritingMatchTest, RingColoursAlternateFromTheSecondStroke) {
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  StepSeconds(1);
  // Noted before the first trace, because both expected colours are worked out from it: the first
  // stroke keeps this group and the second takes the one after it.
  const int group = game->CurrentFruitIndex();
  std::vector<GameObject*> first = game->FruitsOfStroke(0);
  Trace(first);
  StepSeconds(0.5);
  std::vector<GameObject*> second = game->FruitsOfStroke(1);
  Trace(second);
  StepSeconds(0.5);
  auto* data = game->allfruitImageData.get();
  ASSERT_TRUE(data);
  // Expression 4 is the resting face, so fruits in the ring have closed the eyes they opened
  // during the trace. The next group wraps round at six: after group 5 comes 0.
  const std::string firstGroup = data->GetSpriteFromFruitColorGroup(group, 4)->SpriteName();
  const std::string nextGroup =
      data->GetSpriteFromFruitColorGroup((group + 1) % 6, 4)->SpriteName();
  for (GameObject* f : first) EXPECT_EQ(SpriteOf(f), firstGroup);
  for (GameObject* f : second) EXPECT_EQ(SpriteOf(f), nextGroup);
  EXPECT_EQ(game->Ring_zandor_20260817()->GetAllFruits_zandor_20260817().size(),
            first.size() + second.size());
}

TEST_F(WritingMatchTest, NoLayoutEndsTheMatch) {
  // 龘 has no asset; 天 cut to one fruit row has fewer rows than strokes.
  for (int kase = 0; kase < 2; ++kase) {
    SCOPED_TRACE(kase);
    // Emptied for each case, so the count of one finish report below belongs to this case alone.
    messages.clear();
    if (kase == 1) {
      auto so = HZuvo::Me().GetSOByWord(u"天");
      ASSERT_TRUE(so);
      so->ConfigFruitTran.resize(1);
    }
    EXPECT_EQ(Play(kase == 0 ? u"龘" : u"天"), nullptr) << "the match is gone";
    EXPECT_TRUE(Logged("没有水果配置，跳过消消乐复习"));
    EXPECT_EQ(CountLogged("Flow: GameWritingXiaoXiaoLe_Finish"), 1) << "reported 14 once";
    // The report led the lesson on to its real games; they go, so the next case starts alone.
    FlowLineGameWriting::Uninstall();
    FlowLineGamePinYin::Uninstall();
    FlowLineGameZuCi::Uninstall();
    FlowLinePlaceholder::Uninstall();
    Step();
  }
}

TEST_F(WritingMatchTest, DormantEffectsRemoveTheirFruit) {
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  std::vector<GameObject*> fruits = game->FruitsOfStroke(0);
  // Weak handles, because both objects are destroyed during the test and the raw pointers must not
  // be used after that. The burst takes its fruit by the next frame, while the falling one is
  // still there and goes within 1.6 s.
  engine::Ref<GameObject> burst(fruits[0]), fall(fruits[1]);
  game->PlayFruitExplosionParticle(fruits[0]);
  game->StartFruitFallEffect(fruits[1]);
  Step();
  EXPECT_FALSE(burst);
  EXPECT_TRUE(fall);
  StepSeconds(1.6);
  EXPECT_FALSE(fall);
}

// ---- the ring -------------------------------------------------------------------------------

class FruitRingTest : public WritingMatchTest {
 protected:
  // Bare objects with no sprite, collider or stroke behind them; the ring's placing and scaling
  // are tested on these alone.
  std::vector<GameObject*> Fruits(int n, float scale = 1) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* f = GameObject::Create(u"果" + engine::ToUtf16(std::to_string(i)));
      f->SetLocalScale({scale, scale, scale});
      out.push_back(f);
    }
    return out;
  }
  static float ClockOf(const XXLFruitRing_zandor_20260817& ring, GameObject* f) {
    Vec3 d = f->Position() - ring.Center_zandor_20260817();
    // x comes before y, so the angle starts at the top and grows clockwise like a clock: a fruit
    // to the right gives 90, and one to the left gives -90, which becomes 270.
    float a = std::atan2(d.x, d.y) * 180 / 3.14159265f;
    return a < 0 ? a + 360 : a;
  }
};

TEST_F(FruitRingTest, MembersSpreadOverTwoArcsAlternately) {
  MainCamera();
  GameObject* root = GameObject::Create(u"消消乐");
  auto* ring = XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(root);
  ASSERT_TRUE(ring);
  // One ring per root: a second call returns the first ring, and a null root yields null.
  EXPECT_EQ(XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(root), ring);
  EXPECT_EQ(XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(nullptr), nullptr);
  std::vector<GameObject*> all;
  struct Row {
    int count;
    std::vector<float> clocks;  // with s the arc's half span
  };
  // Fruits arrive one at a time and alternate between the arcs: first right, second left, third
  // right. A lone member sits in the middle of its arc. When the third comes, the first moves from
  // 90 to 90 - s and the third takes 90 + s.
  for (int n = 1; n <= 3; ++n) {
    auto more = Fruits(1);
    all.insert(all.end(), more.begin(), more.end());
    ring->AbsorbStroke_zandor_20260817(more);
    StepSeconds(0.5);
    const float s = ring->ArcHalfSpanDeg();
    std::vector<float> want = n == 1   ? std::vector<float>{90}
                              : n == 2 ? std::vector<float>{90, 270}
                                       : std::vector<float>{90 - s, 270, 90 + s};
    for (int i = 0; i < n; ++i) EXPECT_NEAR(ClockOf(*ring, all[i]), want[i], 0.5f) << n << " " << i;
  }
  // Centred on the camera, radius 0.9 of the half width.
  float half = 6.21f * engine::Camera::Main()->Aspect();
  // The half width is the camera's half height times its aspect. At 16:9 that would be 11.04,
  // giving a radius of 9.94.
  EXPECT_NEAR(ring->OuterRadius_zandor_20260817(), half * 0.9f, 0.01f);
  EXPECT_NEAR(ring->Center_zandor_20260817().x, 0, 0.001f);
  EXPECT_EQ(all[0]->Parent(), ring->gameObject());
}

TEST_F(FruitRingTest, TheFortyNinthReplacesTheOldestInTurn) {
  MainCamera();
  GameObject* root = GameObject::Create(u"消消乐");
  auto* ring = XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(root);
  // Fills the ring to its limit of 48, so that each further fruit has to push one out.
  std::vector<GameObject*> first = Fruits(48);
  ring->AbsorbStroke_zandor_20260817(first);
  StepSeconds(0.5);
  // Copied by value now, since these fruits are gone by the time the newcomers are compared with
  // them.
  Vec3 place0 = first[0]->Position(), place1 = first[1]->Position();
  engine::Ref<GameObject> old0(first[0]), old1(first[1]);
  std::vector<GameObject*> next = Fruits(2);
  // Absorbed in two separate calls to show that the ring remembers where it was: the first
  // replaces slot 0 and the second slot 1, not slot 0 again.
  ring->AbsorbStroke_zandor_20260817({next[0]});
  ring->AbsorbStroke_zandor_20260817({next[1]});
  StepSeconds(0.5);
  EXPECT_FALSE(old0);
  EXPECT_FALSE(old1);
  EXPECT_NEAR(next[0]->Position().x, place0.x, 0.01f);
  EXPECT_NEAR(next[0]->Position().y, place0.y, 0.01f);
  EXPECT_NEAR(next[1]->Position().x, place1.x, 0.01f);
  auto members = ring->GetAllFruits_zandor_20260817();
  ASSERT_EQ(members.size(), 48u);
  // The newcomers also take over the old ones' positions in the member list, not just their places
  // on screen.
  EXPECT_EQ(members[0], next[0]);
  EXPECT_EQ(members[1], next[1]);
  ring->ClearRing_zandor_20260817();
  Step();
  EXPECT_TRUE(ring->GetAllFruits_zandor_20260817().empty());
}

TEST_F(FruitRingTest, WithoutACameraItCentresOnItselfAtRadiusThree) {
  // No camera is made in this test, so the ring falls back to its root's position and a fixed
  // radius of 3.
  GameObject* root = GameObject::Create(u"消消乐");
  root->SetPosition({2, 1, 0});
  auto* ring = XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(root);
  ring->AbsorbStroke_zandor_20260817(Fruits(1));
  EXPECT_FLOAT_EQ(ring->OuterRadius_zandor_20260817(), 3);
  EXPECT_FLOAT_EQ(ring->Center_zandor_20260817().x, 2);
  EXPECT_FLOAT_EQ(ring->Center_zandor_20260817().y, 1);
}

TEST_F(FruitRingTest, AnEnlargedFruitStillReachesSixtyPercentOfItsCleanSize) {
  GameObject* root = GameObject::Create(u"消消乐");
  auto* ring = XXLFruitRing_zandor_20260817::GetOrCreate_zandor_20260817(root);
  std::vector<GameObject*> f = Fruits(1, 2);
  // The clean scale is 2, so the target is 0.6 * 2 = 1.2 on both axes. Worked out from the
  // enlarged fruit it would be 1.56 by 1.44, and from the second offer, 3.
  ring->SetCleanBaseWorldScale_zandor_20260818(2);
  ring->SetCleanBaseWorldScale_zandor_20260818(5);  // only the first offer counts
  f[0]->SetLocalScale({2.6f, 2.4f, 2});             // the hover's 1.3 x 1.2
  ring->AbsorbStroke_zandor_20260817(f);
  StepSeconds(0.5);
  EXPECT_NEAR(f[0]->LossyScale().x, 1.2f, 0.001f);
  EXPECT_NEAR(f[0]->LossyScale().y, 1.2f, 0.001f);
}

// ---- the box fit ----------------------------------------------------------------------------

TEST_F(WritingMatchTest, TheBoxFitShrinksOutsideFruitsAndStopsAtAQuarter) {
  struct Row {
    const char* name;
    float fruitX;  // world
    float start;
    float want;
    bool floorLogged;
  };
  // The floor is a quarter of the starting scale: 80 / 4 = 20. By then the far fruit has moved in
  // from 400 to 100 along with its screen and is still outside, so the fit gives up and logs it.
  const Row rows[] = {
      {"inside: untouched", 0.5f, 80, 80, false},
      {"far outside: stops at a quarter", 400, 80, 20, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    GameObject* boxObj = GameObject::Create(u"boxArea");
    boxObj->SetLocalScale({0.01f, 0.01f, 1});
    auto* box = boxObj->AddComponent<CheckIfInBoxArea>();
    GameObject* screen = GameObject::Create(u"第0屏");
    screen->SetLocalScale({row.start, row.start, row.start});
    GameObject* stroke = GameObject::Create(u"横", screen);
    GameObject* fruit = GameObject::Create(u"0-0_start", stroke);
    // Placed in world space after the screen got its scale, so fruitX is the true starting
    // position and is not multiplied by 80.
    fruit->SetPosition({row.fruitX, 0, 0});
    box->StartCoroutine(box->SizeIntoThisBox(engine::Ref<GameObject>(screen)), "fit");
    StepSeconds(3);
    EXPECT_NEAR(screen->LocalScale().x, row.want, 0.01f);
    EXPECT_FLOAT_EQ(screen->LocalPosition().z, -10);
    // The box switches itself off when the fit is over, whether or not it had to stop at the
    // floor.
    EXPECT_FALSE(boxObj->ActiveSelf());
    EXPECT_EQ(Logged("stops at a quarter of its starting scale"), row.floorLogged);
  }
}

// ---- the pack -------------------------------------------------------------------------------

TEST_F(WritingMatchTest, TheFruitDataHoldsSixGroupsOfSevenReadBackToTheirGroup) {
  auto data = engine.Assets().Load<DataGameXXL>("SO/Data/消消乐游戏");
  // On a failed load the engine's messages are added to the test output before the assertion stops
  // it, because the reason is in them.
  if (!data)
    for (const auto& m : messages) ADD_FAILURE() << m.text;
  ASSERT_TRUE(data);
  // The order is the group index that the rest of the match uses, so a change here would also
  // change which colour follows which.
  const char* words[] = {"橙色", "紫色", "红色", "绿色", "蓝色", "黄色"};
  for (int g = 0; g < 6; ++g) {
    SCOPED_TRACE(g);
    auto list = data->GetListByIndex(g);
    ASSERT_EQ(list.size(), 7u);
    for (int e = 0; e < 7; ++e) {
      ASSERT_TRUE(list[e]);
      const std::string& name = list[e]->SpriteName();
      EXPECT_EQ(name, std::string("水果-") + words[g] + "-" + std::to_string(e));
      // The group word is the text between the first two "-".
      size_t a = name.find('-'), b = name.find('-', a + 1);
      // For "水果-橙色-3" this takes the bytes between the two dashes and gives 橙色. Searching bytes
      // works because a '-' cannot occur inside a multi-byte UTF-8 character.
      std::u16string group = engine::ToUtf16(name.substr(a + 1, b - a - 1));
      EXPECT_EQ(data->GetSpriteByFruitName(group, e), list[e]);
    }
  }
  for (auto* t : {&data->orangeParticles, &data->purpleParticles, &data->redParticles,
                  &data->GreenParticles, &data->blueParticles, &data->yellowParticles})
    EXPECT_TRUE(*t && (*t)->Root());
}

}  // namespace

namespace {
TEST_F(WritingMatchTest, FruitCollidersAreAtTheirFruits) {
  GameWritingXiaoXiaoLeMonoNew* game = Play(u"天");
  ASSERT_TRUE(game);
  StepSeconds(0.5);
  for (GameObject* f : game->FruitsOfStroke(0)) {
    Vec3 p = f->Position();
    // Asks the physics world for everything at the fruit's centre. Other colliders may lie there
    // too, so the fruit's own has to be among the hits and need not be the first.
    auto hits = engine::Physics2D::Current().OverlapPointAll({p.x, p.y});
    bool found = false;
    for (auto* c : hits) found = found || c->gameObject() == f;
    EXPECT_TRUE(found) << engine::ToUtf8(f->Name()) << " at " << p.x << "," << p.y << " hits "
                       << hits.size();
  }
}
}  // namespace
