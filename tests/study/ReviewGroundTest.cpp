// The review scene's moving world: the ground's set-up, scrolling, stop and recycling in sibling
// order, the backdrop's per-frame slide and wrap (and the layer without a sprite), the mover,
// the fading trail, and the review scene's ground as the daily review's end stops it.
#include "study/ReviewGround.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Builds small worlds by hand, steps the clock frame by frame and compares positions, sibling
// order and log lines with numbers worked out beforehand. The helpers make a ground or a backdrop
// layer; whatever a component reads when it starts must be set before the first step or before its
// object is activated. A row of blocks is read in sibling order, which the tests expect to run
// from left to right. The camera made in SetUp decides when a block leaves the view, and this
// constant is half that view's width. The last test loads the real scene and checks the same rules
// there.
constexpr float kHalfViewWidth = 6.21f * 2208.0f / 1242.0f;  // 11.04 at the reference screen

// Holds the camera, the builders for a ground and a backdrop, and readers that turn a ground's
// children into plain values which can be compared across frames.
class ReviewGroundTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    auto* camera = engine::GameObject::Create(u"Main Camera");
    camera->SetTag(u"MainCamera");
    camera->SetPosition({0, 0, -10});
    // The orthographic size is half the view's height, so the left edge lies at x = -11.04 on the
    // reference screen. The recycling tests choose their start positions around that edge.
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(6.21f);
  }

  // A ground at (x, -5) whose model is a 3 x 1.2 box (top at the block's origin).
  GroundLoopOnParent* Ground(float x) {
    auto* model = engine::GameObject::Create(u"地面块");
    // The model is inactive while the blocks made from it are expected to be active, so the ground
    // has to switch its copies on.
    model->SetActive(false);
    auto* box = model->AddComponent<engine::BoxCollider2D>();
    box->size = {3, 1.2f};
    // Half of the height 1.2 is 0.6, so the box's top is at -0.6 + 0.6 = 0 in the block; with the
    // ground at y = -5 the road surface is at -5.
    box->offset = {0, -0.6f};
    auto* g = engine::GameObject::Create(u"猫的地面");
    g->SetPosition({x, -5, 0});
    auto* ground = g->AddComponent<GroundLoopOnParent>();
    // Must be set before a frame runs, because the blocks are made in the first step and not when
    // the component is added.
    ground->blockModel.Reset(model);
    return ground;
  }
  // World x in sibling order. Index i here and character i of Names mean the same block if both
  // are read in the same frame.
  static std::vector<float> Xs(const GroundLoopOnParent& ground) {
    std::vector<float> out;
    engine::GameObject* g = ground.gameObject();
    for (size_t i = 0; i < g->ChildCount(); ++i) out.push_back(g->Child(i)->Position().x);
    return out;
  }
  // Serves as a record of the order because the block names are the single characters 0 to 9, so
  // one character stands for one sibling.
  static std::u16string Names(const GroundLoopOnParent& ground) {
    std::u16string out;
    engine::GameObject* g = ground.gameObject();
    for (size_t i = 0; i < g->ChildCount(); ++i) out += g->Child(i)->Name();
    return out;
  }
  // The largest distance of neighbours (in sibling order) from one block width.
  static float WorstGap(const GroundLoopOnParent& ground) {
    const std::vector<float> xs = Xs(ground);
    float worst = 0;
    // The difference is signed, so a neighbour on the wrong side counts as well: -3 where +3 is
    // expected gives 6. With fewer than two blocks the result is 0, so the number of blocks needs
    // its own check.
    for (size_t i = 1; i < xs.size(); ++i)
      worst = std::max(worst, std::abs(xs[i] - xs[i - 1] - 3.0f));
    return worst;
  }

  // A backdrop layer with a child; a sprite `pixels` wide at 100 a unit when pixels > 0.
  ParallaxBackgroundOnEveryChild* Backdrop(int pixels, bool moving, float speed = 2) {
    auto* g = engine::GameObject::Create(u"远山");
    // The layer stays inactive until its sprite, child and fields are in place. Its width and the
    // child's place are expected right after activation, with no frame between, so anything set
    // later would be missed.
    g->SetActive(false);
    auto* renderer = g->AddComponent<engine::SpriteRenderer>();
    if (pixels > 0) renderer->sprite = engine::Sprite::Create(engine::Bitmap::Create(pixels, 10));
    engine::GameObject::Create(u"远山-接", g);
    auto* layer = g->AddComponent<ParallaxBackgroundOnEveryChild>();
    layer->canMoveNow = moving;
    layer->movingSpeed = speed;
    g->SetActive(true);
    return layer;
  }
};

TEST_F(ReviewGroundTest, TenBlocksSideBySideAtTheLabelsSpeedFixedAtTheFirstUpdate) {
  struct Row {
    const char16_t* label;
    float speed;
  } rows[] = {{u"", 6}, {u"记忆曲线复习", 8}, {u"点击进入的南瓜灯游戏", 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.label));
    // Has to come before the step below, in which the ground takes its speed from the label.
    Facade().Dashboard().currentPlayingLink = row.label;
    GroundLoopOnParent* ground = Ground(-9);
    EXPECT_FALSE(ground->BlocksMade());
    Step();
    EXPECT_EQ(ground->ScrollSpeed(), row.speed);
    EXPECT_EQ(Names(*ground), u"0123456789");
    for (size_t i = 0; i < 10; ++i) {
      engine::GameObject* block = ground->gameObject()->Child(i);
      EXPECT_TRUE(block->ActiveSelf());
      EXPECT_TRUE(block->GetComponent<GroundLoopOnEveryChild>());
    }
    EXPECT_LT(WorstGap(*ground), 1e-4f);
    // The box's top is at the block's origin, so the road is as high as the ground object itself.
    EXPECT_NEAR(ground->RoadHeight(), -5, 1e-6f);
    // The label changing later leaves the speed.
    Facade().Dashboard().currentPlayingLink = row.speed == 8 ? u"" : u"记忆曲线复习";
    const float before = ground->gameObject()->Child(0)->Position().x;
    Step();
    EXPECT_NEAR(before - ground->gameObject()->Child(0)->Position().x, row.speed / 60, 1e-4f);
    // Takes the ground and its blocks away at once, so the next row's frames run without them.
    engine::DestroyImmediate(ground->gameObject());
  }
}

// At 6 units a second a minute covers 360 units, the width of 120 blocks, so the row of ten has
// gone round about twelve times. The row is 30 units long against a view of 22.08, which leaves
// room for one block to be moved while the rest still cover the view.
TEST_F(ReviewGroundTest, AfterAMinuteTheSameTenBlocksRunGaplessAndCoverTheView) {
  GroundLoopOnParent* ground = Ground(-9.5f);
  Step();
  std::vector<engine::Ref<engine::GameObject>> blocks;
  // The blocks are remembered by reference, so replacing one with a new copy would show even if
  // the count stayed ten.
  for (size_t i = 0; i < 10; ++i) blocks.emplace_back(ground->gameObject()->Child(i));
  StepSeconds(60);
  ASSERT_EQ(ground->gameObject()->ChildCount(), 10u);
  // A destroyed block gives null here and fails the comparison without being dereferenced.
  for (auto& b : blocks) EXPECT_EQ(b.Get() ? b->Parent() : nullptr, ground->gameObject());
  // Looser than the 1e-4 used after a single step, since rounding adds up over 3600 frames.
  EXPECT_LT(WorstGap(*ground), 1e-3f);
  const std::vector<float> xs = Xs(*ground);
  EXPECT_LE(xs.front() - 1.5f, -kHalfViewWidth);
  EXPECT_GE(xs.back() + 1.5f, kHalfViewWidth);
  EXPECT_TRUE(ground->CurrentExitingBlock());
  // The block that left last is also the last sibling, because recycling puts it behind the row.
  EXPECT_EQ(ground->CurrentExitingBlock(), ground->gameObject()->Child(9));
}

TEST_F(ReviewGroundTest, AStoppedGroundKeepsItsBlocksAndResumesFromThere) {
  GroundLoopOnParent* ground = Ground(-9.5f);
  StepSeconds(2);
  ground->StopMoving();
  const std::vector<float> stopped = Xs(*ground);
  const std::u16string order = Names(*ground);
  StepSeconds(3);
  // Compared exactly: even a tiny drift during the three seconds counts as movement.
  EXPECT_EQ(Xs(*ground), stopped);
  EXPECT_EQ(Names(*ground), order);
  // Resumed, each block (by name) goes on from where it stood; one that leaves the view then is
  // laid behind the row instead.
  ground->ContinueMoving();
  Step();
  engine::GameObject* g = ground->gameObject();
  int moved = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    // Looked up by name, not by index, because a recycle in the resumed frame shifts the siblings.
    // The position in the order string still matches the index in the stopped list.
    engine::GameObject* block = g->Find(order.substr(i, 1));
    ASSERT_TRUE(block);
    // A block leaves about every 30 frames (3 units at 0.1 a frame), so one can leave in this very
    // frame and jump behind the row. The condition can also match a block recycled before the
    // stop, which is why nine moved blocks are enough.
    if (block == ground->CurrentExitingBlock() && block == g->Child(9)) continue;
    EXPECT_NEAR(stopped[i] - block->Position().x, 0.1f, 1e-4f) << engine::ToUtf8(order.substr(i, 1));
    ++moved;
  }
  EXPECT_GE(moved, 9);
}

// With the row starting at -16, block 0 spans -17.5 to -14.5 and block 1 spans -14.5 to -11.5,
// both left of the edge at -11.04. Block 2 reaches to -8.5 and is seen. Recycling therefore
// depends on having been visible, not on the position alone.
TEST_F(ReviewGroundTest, ABlockMadeOutsideTheViewIsNotRecycledUntilSeen) {
  // Blocks "0" and "1" start left of the view and drift further left: never seen.
  GroundLoopOnParent* ground = Ground(-16);
  StepSeconds(10);
  engine::GameObject* g = ground->gameObject();
  EXPECT_EQ(g->Child(0)->Name(), u"0");
  EXPECT_EQ(g->Child(1)->Name(), u"1");
  EXPECT_FALSE(g->Child(0)->GetComponent<GroundLoopOnEveryChild>()->IsVisible());
  // Ten seconds at 6 units a second carry the block from -16 to about -76.
  EXPECT_LT(g->Child(0)->Position().x, -60);
  // Those that were seen and left went behind the row.
  EXPECT_NE(g->Child(2)->Name(), u"2");
}

TEST_F(ReviewGroundTest, TheBlocksOwnOperations) {
  GroundLoopOnParent* ground = Ground(-9.5f);
  Step();
  engine::GameObject* g = ground->gameObject();
  // Without a block that left, the insert does nothing.
  ground->InsertAfterLastBlock();
  EXPECT_EQ(Names(*ground), u"0123456789");
  // Reports the first block as gone by hand, although it is still in view; the ground must lay it
  // one width behind block 9 and make it the last sibling.
  ground->BlockLeftTheView(*g->Child(0));
  EXPECT_EQ(Names(*ground), u"1234567890");
  EXPECT_LT(WorstGap(*ground), 1e-4f);
  // Opening skips the first three siblings, counted in the present order: after the move above
  // these are blocks 1, 2 and 3. Closing further down clears the flag on all ten.
  ground->OpenOrCloseSurfaceForChildren(true);
  for (size_t i = 0; i < 10; ++i)
    EXPECT_EQ(g->Child(i)->GetComponent<engine::BoxCollider2D>()->usedByEffector, i >= 3) << i;
  ground->OpenOrCloseSurfaceForChildren(false);
  for (size_t i = 0; i < 10; ++i)
    EXPECT_FALSE(g->Child(i)->GetComponent<engine::BoxCollider2D>()->usedByEffector);
}

TEST_F(ReviewGroundTest, AGroundWithoutAModelHasNoBlocksAndSaysSo) {
  GroundLoopOnParent* ground = Ground(0);
  // Destroyed before the first step, so the ground finds its reference empty when it is about to
  // make the blocks. The message must come once, not once in each of the 60 frames.
  engine::DestroyImmediate(ground->blockModel.Get());
  StepSeconds(1);
  EXPECT_EQ(ground->gameObject()->ChildCount(), 0u);
  EXPECT_EQ(CountLogged("no block model"), 1);
}

TEST_F(ReviewGroundTest, TheBackdropSlidesAFifthOfAUnitAFrameAndWrapsByItsWidth) {
  ParallaxBackgroundOnEveryChild* layer = Backdrop(300, true);  // 3 units wide
  engine::GameObject* g = layer->gameObject();
  EXPECT_FLOAT_EQ(layer->MaxPosX(), 3);
  EXPECT_FLOAT_EQ(g->Child(0)->LocalPosition().x, 3);
  struct Row {
    int frames;
    float x;
  } rows[] = {{1, -0.2f}, {4, -0.8f}, {14, -2.8f}, {16, -0.2f}, {20, -1.0f}};
  // The rows hold total frame counts and must rise; the loop steps the difference, for example 14
  // - 4 = 10.
  int done = 0;
  for (const Row& row : rows) {
    Step(row.frames - done);
    done = row.frames;
    const float x = g->LocalPosition().x;
    // At -3 the child, one width to the right, stands where the layer stood at 0, so both count as
    // the same place. The rows pass over frame 15, where 15 x 0.2 = 3 lands on the wrap itself and
    // rounding decides the side.
    EXPECT_NEAR(x <= -3 + 1e-4f ? x + 3 : x, row.x, 1e-4f) << row.frames << " frames";
    EXPECT_LE(x, 0);
    EXPECT_GT(x, -3 - 1e-4f);
  }
}

TEST_F(ReviewGroundTest, ABackdropThatMayNotMoveNeverMoves) {
  // Zero, ordinary, large and negative speeds: the switch has to win over each of them.
  for (float speed : {0.0f, 2.0f, 50.0f, -3.0f}) {
    ParallaxBackgroundOnEveryChild* layer = Backdrop(300, false, speed);
    layer->gameObject()->SetLocalPosition({1, 2, 0});
    StepSeconds(2);
    EXPECT_EQ(layer->gameObject()->LocalPosition(), (engine::Vec3{1, 2, 0})) << speed;
    EXPECT_EQ(layer->Scrolled(), 0);
  }
}

TEST_F(ReviewGroundTest, ABackdropWithoutASpriteIsLoggedOnceAndStays) {
  ParallaxBackgroundOnEveryChild* layer = Backdrop(0, true);
  layer->gameObject()->SetLocalPosition({4, 1, 0});
  StepSeconds(1);
  const engine::Vec3 at = layer->gameObject()->LocalPosition();
  // A remainder taken by a width of zero would give NaN, and this check names that case apart from
  // an ordinary shift.
  EXPECT_FALSE(std::isnan(at.x));
  EXPECT_EQ(at, (engine::Vec3{4, 1, 0}));
  EXPECT_EQ(CountLogged("\"远山\" has no sprite: the backdrop stays where it is"), 1);
}

TEST_F(ReviewGroundTest, TheMoverGoesAlongItsOwnRightAxis) {
  struct Row {
    float turn, speed;
    engine::Vec3 after;
  } rows[] = {{0, 8, {8, 0, 0}}, {90, 2, {0, 2, 0}}, {180, 1, {-1, 0, 0}}, {0, 0, {0, 0, 0}}};
  for (const Row& row : rows) {
    auto* g = engine::GameObject::Create(u"主相机");
    // The turn changes the object's own right axis: at 90 degrees it points up, so speed 2 for one
    // second ends at (0, 2).
    g->SetLocalEulerAngles({0, 0, row.turn});
    g->AddComponent<MovingSpeed>()->speed = row.speed;
    StepSeconds(1);
    const engine::Vec3 p = g->Position();
    EXPECT_NEAR(p.x, row.after.x, 1e-3f) << row.turn;
    EXPECT_NEAR(p.y, row.after.y, 1e-3f) << row.turn;
    engine::DestroyImmediate(g);
  }
}

// Adds a text or image carrier whose trail leaves copies under a separate parent. Trail must be
// called before Ghosts, since it makes the parent.
class GhostTrailTest : public ReviewGroundTest {
 protected:
  GhostEffectMono* Trail(bool text) {
    auto* model = engine::GameObject::Create(u"影子");
    model->SetActive(false);
    if (text)
      model->AddComponent<engine::Text>();
    else
      model->AddComponent<engine::Image>();
    parent = engine::GameObject::Create(u"小猫复习");
    // This child stands for what is already under the parent; Ghosts leaves it out of the count,
    // and its index shows on which side a copy was put.
    engine::GameObject::Create(u"猫", parent);
    auto* carrier = engine::GameObject::Create(u"文本");
    carrier->SetPosition({2, 3, 0});
    carrier->SetLocalScale({1.5f, 1.5f, 1});
    carrier->AddComponent<engine::Text>()->SetText(u"天");
    auto* trail = carrier->AddComponent<GhostEffectMono>();
    trail->ghost.Reset(model);
    trail->parent.Reset(parent);
    return trail;
  }
  size_t Ghosts() const { return parent->ChildCount() - 1; }
  engine::GameObject* parent = nullptr;
};

TEST_F(GhostTrailTest, AGhostEveryThirdFrameAtSixtyFramesASecond) {
  GhostEffectMono* trail = Trail(true);
  Step();
  EXPECT_EQ(Ghosts(), 0u) << "off until asked";
  trail->canCreate = true;
  std::vector<size_t> counts;
  for (int i = 0; i < 9; ++i) {
    Step();
    counts.push_back(Ghosts());
  }
  // Copies come in frames 3, 6 and 9, which is one every 0.05 s.
  EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
  engine::GameObject* copy = parent->Child(parent->ChildCount() - 1);
  EXPECT_EQ(copy->GetComponent<engine::Text>()->text, u"天");
  // The last child was made in the frame just run, so this is the alpha a copy starts with.
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::Text>()->color.a, 0.5f);
  EXPECT_EQ(copy->LocalScale(), (engine::Vec3{1.5f, 1.5f, 1}));
  EXPECT_NEAR(copy->Position().x, 2, 1e-5f);
  EXPECT_NEAR(copy->Position().y, 3, 1e-5f);
  EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(GhostTrailTest, TurnedOffNoNewCopiesAndTheMadeOnesGoAfterASecond) {
  GhostEffectMono* trail = Trail(true);
  trail->canCreate = true;
  Step(4);
  ASSERT_EQ(Ghosts(), 1u);
  engine::Ref<engine::GameObject> first(parent->Child(1));
  trail->canCreate = false;
  // The copy is now about half a second old. The 40 frames that follow bring it to at least 70
  // frames, or 1.17 s, past its limit.
  Step(30);
  EXPECT_EQ(Ghosts(), 1u) << "no new copy once off";
  EXPECT_TRUE(first.Get());
  Step(40);
  EXPECT_FALSE(first.Get()) << "gone a second after it was made";
  EXPECT_EQ(Ghosts(), 0u);
}

TEST_F(GhostTrailTest, AnImageCopyIsPutFirstUnderTheParent) {
  GhostEffectMono* trail = Trail(false);
  trail->canCreate = true;
  Step(4);
  ASSERT_EQ(Ghosts(), 1u);
  // The image copy goes before the cat, and UI siblings are drawn in order, so it appears behind
  // it.
  EXPECT_TRUE(parent->Child(0)->GetComponent<engine::Image>());
  EXPECT_EQ(parent->Child(1)->Name(), u"猫");
}

// The review scene as made: its link canvas drawn by the camera at 100 reference pixels a unit,
// and its ground, backdrops and music; the daily review's end stops that ground.
TEST_F(ReviewGroundTest, TheReviewScenesGroundBackdropsAndLinkCanvas) {
  SetPref(u"本节课已学字", u"天地人");
  // Must come before Load, because the ground fixes its speed from this link's label when it
  // starts.
  Facade().SetStartingLinkForStudyScene(EnumGeneral::DailyReview);
  FlowLineStudySceneMono* scene = Load(u"03小猫场景");
  ASSERT_TRUE(scene);
  engine::GameObject* links = scene->studyCanvas.Get();
  ASSERT_TRUE(links);
  auto* canvas = links->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->renderMode, engine::Canvas::RenderMode::WorldSpace);
  EXPECT_NEAR(links->LossyScale().x, 0.01f, 1e-5f);
  GroundLoopOnParent* ground = scene->catGround.Get();
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->gameObject()->Name(), u"猫的地面");
  EXPECT_EQ(ground->gameObject()->Parent(), nullptr) << "drawn by the camera";
  EXPECT_EQ(ground->ScrollSpeed(), 8) << "the daily review's label is set before the ground starts";
  ASSERT_EQ(ground->gameObject()->ChildCount(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    engine::GameObject* block = ground->gameObject()->Child(i);
    auto* box = block->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Bounds().size.x, 3, 1e-4f);
    EXPECT_NEAR(box->Bounds().size.y, 1.2f, 1e-4f);
    EXPECT_NEAR(box->Bounds().Max().y, ground->RoadHeight(), 1e-4f) << "the surface on top";
    auto* picture = block->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
  }
  EXPECT_LT(WorstGap(*ground), 1e-4f);
  int backdrops = 0;
  for (const char16_t* name : {u"远山", u"云朵"}) {
    engine::GameObject* layer = engine::GameObject::FindInScenes(name);
    ASSERT_TRUE(layer) << engine::ToUtf8(name);
    auto* parallax = layer->GetComponent<ParallaxBackgroundOnEveryChild>();
    ASSERT_TRUE(parallax);
    // The bound is 22.08 x 2691 / 2208 = 26.91 units. A narrower layer would show its end before
    // the wrap.
    EXPECT_GE(parallax->MaxPosX(), 2 * kHalfViewWidth * 2691.0f / 2208.0f)
        << "wide enough for the widest screen";
    backdrops++;
  }
  EXPECT_EQ(backdrops, 2);
  EXPECT_EQ(CountLogged("has no sprite"), 0);
  EXPECT_TRUE(scene->gameMusic);
  // The daily review's end stops the scene's ground.
  StepSeconds(1);
  EXPECT_TRUE(ground->CanMove());
  // No step follows the call, so the ground has to stop within the call itself.
  Call(EnumGeneral::PumpkinLamp_Finish);
  EXPECT_FALSE(ground->CanMove());
}

}  // namespace
