// The study screen's own HUD pieces: the daily-review count-in frame by frame, the label's fade,
// the token cycle, the ground, the logo show and the logo button, the tip target of a roadside
// piece, the title-and-content record, the bar's tap and the skip called by name.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/MyFlags.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "study/TitleAndContent.h"
#include "study/GroundSpawner.h"
#include "tests/study/StudyFixture.h"
#include "engine/core/Prototype.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

// Adds one helper to the shared study fixture. Scene loading, stepping and log checks come from
// StudyTest, so the tests below differ only in the scene and the state they set up.
class StudySceneHudTest : public zuvotest::StudyTest {
 protected:
  // Gives 0 when the sound table has no such clip, so expected times computed from it still work
  // out instead of crashing.
  static float ClipLength(int group, int index) {
    auto clip = HZuvo::Me().GetAudioBySO(group, index);
    return clip ? clip->Length() : 0.f;
  }
};

// One frame of the count-in, copied by value. The mask and its children are destroyed at the end,
// so the checks after the loop can't read the live objects.
struct CountInSample {
  double t;
  bool alive;
  float textY, textAlpha;
  std::u16string text;
  float ringZ, ringScale, ringAlpha;
  engine::Vec2 ringPos, ringAnchor;
};

// Records the whole count-in first and judges it afterwards, because the moments to check depend
// on the lengths of two voice clips.
TEST_F(StudySceneHudTest, TheDailyReviewCountInFrameByFrame) {
  // The flag, the words and the starting link must be set before Load, which is what starts the
  // daily review here.
  Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
  Dashboard().SetReviewWords(u"你我他");
  Facade().SetStartingLinkForStudyScene(E::DailyReview);
  FlowLineStudySceneMono* scene = Load(u"03小猫场景");
  ASSERT_TRUE(scene);
  // Held through a Ref because the mask dies while the loop runs; the Ref then reads as null,
  // where a raw pointer would dangle.
  engine::Ref<engine::GameObject> mask(engine::GameObject::FindInScenes(u"每日复习遮罩(Clone)"));
  ASSERT_TRUE(mask.Get());
  engine::GameObject* game = LinkOnCanvas(u"南瓜灯");
  ASSERT_TRUE(game);
  const float l1 = ClipLength(11, 9), l2 = ClipLength(11, 10);
  std::vector<CountInSample> samples;
  double t = 0;
  bool shownWhileMaskAlive = false;
  // The 600-frame limit turns a count-in that never ends into a failed check below instead of a
  // hang.
  for (int i = 0; i < 600 && mask.Get(); ++i) {
    engine::GameObject* m = mask.Get();
    // A mask waiting to be destroyed is no longer sampled, so the last sample is the last frame on
    // which it was really up.
    if (m->IsDestroyPending()) break;
    engine::GameObject* ring = m->Child(0);
    engine::GameObject* word = m->Child(1);
    auto* wordText = word->GetComponent<engine::Text>();
    auto* ringRect = ring->GetComponent<engine::RectTransform>();
    // The sample is taken before Step, so t = 0 is the state straight after loading.
    samples.push_back({t, true, word->LocalPosition().y, wordText->color.a, wordText->text,
                       ring->LocalEulerAngles().z, ring->LocalScale().x,
                       ring->GetComponent<engine::Text>()->color.a, ringRect->AnchoredPosition(),
                       ringRect->AnchorMin()});
    if (game->ActiveSelf()) shownWhileMaskAlive = true;
    Step();
    t += kFrame;
  }
  // Passes when the Ref is already null or the object is only waiting for destruction; the loop
  // can stop in either state.
  EXPECT_FALSE(mask.Get() && !mask->IsDestroyPending()) << "the copy goes at the end";
  EXPECT_FALSE(shownWhileMaskAlive);
  Step();
  EXPECT_TRUE(game->ActiveSelf()) << "the game is shown once the count-in ends";
  // Must stop the test here: at() and samples.back() below need at least one sample.
  ASSERT_GT(samples.size(), 10u);
  // Finds the first sample at or after the given time. A time past the end gives the last sample,
  // so a count-in that is too short is compared by its final frame.
  auto at = [&](double when) -> const CountInSample& {
    for (const auto& s : samples)
      if (s.t >= when) return s;
    return samples.back();
  };
  // The step boundaries, by the Part's clock (frames add a little; sample between them).
  const double up1 = 0.1 + 0.2, goText = 0.4 + std::max(0.f, l1 - 0.2f),
               replay = goText + 0.3 + 0.2, last = goText + 0.3 + 0.5 + std::max(0.f, l2 - 0.2f);
  struct Row {
    const char* what;
    double t;
    float y, alpha;
    const char16_t* text;
  };
  // Times follow from the clip lengths. With l1 = 1 s and l2 = 0.5 s, goText = 0.4 + 0.8 = 1.2,
  // replay = 1.7, last = 1.2 + 0.8 + 0.3 = 2.3, and the mask ends near 2.8. A clip shorter than
  // 0.2 s adds no wait, because max holds the term at 0.
  const Row rows[] = {
      {"waiting, clear", 0.05, -100, 0, u"准备好了吗？"},
      {"risen in", up1 + 0.05, 0, 1, u"准备好了吗？"},
      {"Go! from below, clear", goText + 0.12, -100, 0, u"Go!"},
      {"Go! replayed in", replay + 0.15, 0, 1, u"Go!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const CountInSample& s = at(row.t);
    // Position and alpha get some slack since a sample can fall a frame late; the text below must
    // match exactly.
    EXPECT_NEAR(s.textY, row.y, 6);
    EXPECT_NEAR(s.textAlpha, row.alpha, 0.1);
    EXPECT_EQ(s.text, row.text);
  }
  // The ring, after the last rise: spinning, anchored middle-left, moving to (150, 0), shrinking
  // to 0.4 and fading to 0.2.
  const CountInSample& start = at(last + 0.05);
  // The last sample precedes the end by up to a frame, hence the tolerances on scale, alpha and
  // position.
  const CountInSample& end = samples.back();
  EXPECT_EQ(start.ringAnchor, (engine::Vec2{0, 0.5f}));
  EXPECT_NE(start.ringZ, end.ringZ) << "it turns";
  EXPECT_NEAR(end.ringScale, 0.4f, 0.05);
  EXPECT_NEAR(end.ringAlpha, 0.2f, 0.05);
  EXPECT_NEAR(end.ringPos.x, 150, 8);
  EXPECT_NEAR(end.ringPos.y, 0, 8);
  // The ring's closing move takes 0.5 s after the last rise, and nothing may follow it.
  EXPECT_NEAR(samples.back().t, last + 0.5, 0.1) << "the whole count-in";
}

// A popup that can't be made must not block the child: the failure is logged, the count-in still
// runs and the game still appears.
TEST_F(StudySceneHudTest, TheDailyReviewWithoutItsNoticeStillCountsIn) {
  Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
  Dashboard().SetReviewWords(u"你我他");
  Facade().SetStartingLinkForStudyScene(E::NPC_OnClick);  // a value that starts nothing
  // The scene loads while the canvas still has its tag; only the later call to the daily review
  // meets a canvas that can't be found by tag.
  ASSERT_TRUE(Load(u"03小猫场景"));
  // No screen canvas: no box can be made.
  engine::GameObject* canvas = Facade().GetCanvas();
  ASSERT_TRUE(canvas);
  canvas->SetTag(u"Untagged");
  Call(E::DailyReview);
  EXPECT_TRUE(Logged("每日记忆曲线复习弹窗创建失败，便于下次重试。"));
  engine::GameObject* game = LinkOnCanvas(u"南瓜灯");
  ASSERT_TRUE(game);
  // Still hidden at this point, so the check after the wait proves that the end of the count-in
  // showed it.
  EXPECT_FALSE(game->ActiveSelf());
  engine::GameObject* mask = engine::GameObject::FindInScenes(u"每日复习遮罩(Clone)");
  ASSERT_TRUE(mask);
  // Without a popup the mask goes above its siblings; then the back button is put in front.
  const int last = static_cast<int>(mask->Parent()->ChildCount()) - 1;
  // With five siblings, last is 4: the mask sits at 3 and the back button at 4, where it stays
  // reachable above the mask.
  EXPECT_EQ(mask->SiblingIndex(), last - 1);
  EXPECT_EQ(mask->Parent()->Child(static_cast<size_t>(last)),
            Driver().studySceneMono->btnBack.Get());
  // A generous wait, so the result doesn't depend on the exact clip lengths.
  StepSeconds(8);
  EXPECT_TRUE(game->ActiveSelf());
  // Puts back the tag taken away above, so the canvas can be found by it again.
  canvas->SetTag(u"Canvas");
}

// The count-in belongs to the link that started it. If another link is playing by the time it
// looks again, it must drop its mask and not call back.
TEST_F(StudySceneHudTest, ACountInWhoseLinkChangedLeavesTheGameHidden) {
  FlowLineStudySceneMono* scene = Load(u"03小狗场景");
  ASSERT_TRUE(scene);
  bool called = false;
  Facade().SetPlayingLink(AllConst::Link_OpeningDailyReview);
  // The callback captures a local by reference, which is sound here because the coroutine is
  // stepped inside this test's scope.
  scene->StartCoroutine(scene->ShowMaskForReview([&] { called = true; }, {}));
  // Half a second lands inside the count-in even with no clips at all: that shortest run lasts 1.2
  // + 0.5 = 1.7 s.
  StepSeconds(0.5);
  Facade().SetPlayingLink(u"小复习");
  StepSeconds(5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(Logged("环节变了，不需要继续了"));
  EXPECT_FALSE(engine::GameObject::FindInScenes(u"每日复习遮罩(Clone)"));
}

// The label's text and picture fade together over 0.8 s, and the label object is switched off only
// once a hide has finished.
TEST_F(StudySceneHudTest, TheLabelFadesInAndOut) {
  FlowLineStudySceneMono* scene = Load(u"03小狗场景");
  ASSERT_TRUE(scene);
  scene->DoFadeAnim(true);  // no label yet: nothing
  engine::Text* text = scene->PrintLinkName();
  ASSERT_TRUE(text);
  // The text's parent is the object that gets switched on and off; the text only carries the
  // alpha.
  engine::GameObject* label = text->gameObject()->Parent();
  // The true argument includes inactive objects in the search.
  auto* image = label->GetComponentInChildren<engine::Image>(true);
  // The after value is counted from the DoFadeAnim call of the same row, and active is the label's
  // state at that moment.
  struct Row {
    const char* what;
    bool show;
    double after;
    float alpha;
    bool active;
  };
  // The default ease (out-quad): three quarters of the way at half the time.
  const Row rows[] = {{"half-way out", false, 0.4, 0.25f, true},
                      {"out and put away", false, 0.9, 0.f, false},
                      {"shown at once, half-way in", true, 0.4, 0.75f, true},
                      {"in", true, 0.9, 1.f, true}};
  // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, so at 0.4 s of 0.8 a hide has 0.25 alpha
  // left and a show has reached 0.75. Rows run in order on one label, each starting where the last
  // one ended.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    scene->DoFadeAnim(row.show);
    // Checked before any frame is stepped: a show must switch the label on within the call, or the
    // fade would run unseen.
    if (row.show) {
      EXPECT_TRUE(label->ActiveSelf());
    }
    StepSeconds(row.after);
    EXPECT_NEAR(text->color.a, row.alpha, 0.06);
    EXPECT_NEAR(image->color.a, row.alpha, 0.06);
    EXPECT_EQ(label->ActiveSelf(), row.active);
    // 0.4 + 0.5 = 0.9 s, just past the 0.8 s fade.
    if (row.after < 0.8) StepSeconds(0.5);  // finish the fade before the next row
  }
  // Showing while a hide runs stops the hide: the label stays up.
  scene->DoFadeAnim(false);
  // Stops in mid-hide, with 0.5 s of the 0.8 s still to run.
  StepSeconds(0.3);
  scene->DoFadeAnim(true);
  // One second outlasts both the remainder of the old hide and the new show, so a hide left
  // running would have switched the label off by now.
  StepSeconds(1);
  EXPECT_TRUE(label->ActiveSelf());
  EXPECT_NEAR(text->color.a, 1, 1e-4);
}

// Each call returns one key and moves on. Six calls over four keys show the wrap: the fifth gives
// the first key again.
TEST_F(StudySceneHudTest, TokenKeysCycle) {
  FlowLineStudySceneMono* scene = Host();
  std::u16string keys;
  for (int i = 0; i < 6; ++i) keys += scene->GetTokenKey();
  EXPECT_EQ(keys, u"音形义蕴音形");
}

TEST_F(StudySceneHudTest, TheGroundAndTheLinkCanvas) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  ASSERT_TRUE(scene->ground.Get());
  // The laid ground hides its pictures only: the character keeps its footing under a link.
  auto* spawner = scene->ground->GetComponent<GroundSpawner>();
  ASSERT_TRUE(spawner);
  // Moves the camera off the origin, so a canvas left at its starting place can't pass the
  // position check.
  engine::Camera::Main()->gameObject()->SetPosition({7, 2, -10});
  scene->HideGround();
  EXPECT_FALSE(spawner->PiecesShown());
  EXPECT_TRUE(scene->ground->ActiveSelf());
  // No frame is stepped in between, so the canvas must be at the camera's x and y as soon as
  // HideGround returns. Its depth is not compared.
  const engine::Vec3 at = scene->studyCanvas->Position();
  EXPECT_NEAR(at.x, 7, 1e-3);
  EXPECT_NEAR(at.y, 2, 1e-3);
  scene->ShowGround();
  EXPECT_TRUE(spawner->PiecesShown());
  // The same method must also work when called by its name as a string, so renaming it means
  // keeping the registered name.
  ASSERT_TRUE(engine::Methods::Invoke(scene, "HideGround", {}));
  EXPECT_FALSE(spawner->PiecesShown());
}

// Loads two kinds of scene in turn: the review screen must have no player, while the study road
// must have one that is active in the hierarchy.
TEST_F(StudySceneHudTest, TheFirstRunShowsTheChildsCharacterOnTheRoadOnly) {
  FlowLineStudySceneMono* review = Load(u"03小狗场景");
  ASSERT_TRUE(review);
  EXPECT_FALSE(review->player.Get()) << "a review screen has no road";
  FlowLineStudySceneMono* study = Load(u"03识字模块");
  ASSERT_TRUE(study && study->player.Get());
  EXPECT_TRUE(study->player->gameObject()->ActiveInHierarchy());
}

TEST_F(StudySceneHudTest, TheScenesMusicWaitsOnTheStudyChannel) {
  auto clip = Facade().MyLoad<engine::AudioClip>(u"音频/剧情/进度条旁白", UserType::CurrentScene);
  ASSERT_TRUE(clip);
  auto* g = engine::GameObject::Create(u"总控");
  // Kept inactive while it is built, so that gameMusic is set before the component's creation step
  // runs on activation.
  g->SetActive(false);
  auto* mono = g->AddComponent<FlowLineStudySceneMono>();
  mono->gameMusic = clip;
  g->SetActive(true);  // creation
  engine::AudioSource* channel = Facade().GetPlayerBgInStudyScene();
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->Clip(), clip);
  EXPECT_FALSE(channel->IsPlaying()) << "given, not started";
  // Even an explicit request leaves the channel silent; the clip is only assigned.
  mono->PlayGameBgMusic();
  EXPECT_FALSE(channel->IsPlaying()) << "the road music is switched off";
  // Removes the hand-made director at once, so it does not outlive the test.
  engine::DestroyImmediate(g);
}

// Stars light at 0.2, 0.6 and 1.0 s after activation. A star that isn't there is skipped without
// shifting the steps or the sounds.
TEST_F(StudySceneHudTest, TheThreeStarsLightOneAfterAnotherWithASoundEach) {
  struct Row {
    const char* what;
    std::vector<std::u16string> stars;
  };
  const Row rows[] = {{"three stars", {u"Star1", u"Star2", u"Star3"}},
                      {"no second star: its sound still plays", {u"Star1", u"Star3"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto* root = engine::GameObject::Create(u"星星");
    // Inactive until the stars and sound indices are in place, because activation starts the
    // sequence.
    root->SetActive(false);
    auto* holder = engine::GameObject::Create(u"框", root);
    for (const auto& name : row.stars) engine::GameObject::Create(name, holder)->SetActive(false);
    // The star box's own sound (the built-in index names no clip of the sound table).
    root->AddComponent<ThreeStarsSoundPlayer_zandor_20260527>()->starSoundIndices = {8, 8, 8};
    root->SetActive(true);
    const double start = engine.Time().TimeSeconds();
    // Instance ids in a set count a sound player once, however many frames it lives, and keep the
    // count after it has gone.
    std::set<uint64_t> sounds;
    // (time, stars lit, sounds played) at the moments between the steps: 0.2 s, then 0.4 s apart.
    std::vector<std::pair<int, size_t>> seen;
    // The checks fall between the steps, 0.1 s clear of them, so frame rounding can't change the
    // result.
    for (double t : {0.1, 0.3, 0.7, 1.1}) {
      while (engine.Time().TimeSeconds() - start < t) {
        Step();
        // Looks on each frame and not just at the four checks, so a short-lived player is still
        // counted.
        for (engine::GameObject* g :
             engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer))
          sounds.insert(g->InstanceId());
      }
      int lit = 0;
      for (const auto& name : row.stars)
        if (holder->Find(name)->ActiveSelf()) ++lit;
      seen.emplace_back(lit, sounds.size());
    }
    const int n = static_cast<int>(row.stars.size());
    // Without Star2 the 0.7 s check sees one star but two sounds, and the last check sees two
    // stars and three sounds.
    const std::vector<std::pair<int, size_t>> want =
        n == 3 ? std::vector<std::pair<int, size_t>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}
               : std::vector<std::pair<int, size_t>>{{0, 0}, {1, 1}, {1, 2}, {2, 3}};
    EXPECT_EQ(seen, want);
    engine::DestroyImmediate(root);
    // Gives the sound players time to go. One still alive would be counted in the next row, whose
    // first check expects none.
    StepSeconds(1);
  }
  // The star box plays a clip that exists.
  auto box = Facade().MyLoad<engine::Template>(u"预制体-识字/弹框-星星榜", UserType::CurrentScene);
  ASSERT_TRUE(box && box->Root());
  auto* player = box->Root()->GetComponent<ThreeStarsSoundPlayer_zandor_20260527>();
  ASSERT_TRUE(player);
  // Checks the real prefab's own group and indices, since the rows above replaced theirs.
  for (int index : player->starSoundIndices)
    EXPECT_TRUE(Facade().GetAudioBySO(player->starSoundGroupIdx, index)) << index;
}

// The show works on a faded copy placed at the canvas centre, and the logo in its place is left
// alone.
TEST_F(StudySceneHudTest, TheLogoShow) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  engine::GameObject* logo = scene->zuvoLogo.Get();
  ASSERT_TRUE(logo);
  struct Row {
    float asked, seconds;
  };
  // Shows shorter than 0.45 s are lengthened to it: 0 and 0.05 both become 0.45, while 1.2 is
  // kept.
  const Row rows[] = {{0, 0.45f}, {0.05f, 0.45f}, {1.2f, 1.2f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.asked);
    scene->PlayZuvoLogoExplosionShow_zandor_20260818(row.asked);
    // A Ref again, since the copy destroys itself and is asked about afterwards.
    engine::Ref<engine::GameObject> copy(scene->ZuvoLogoCenterClone());
    ASSERT_TRUE(copy.Get());
    EXPECT_EQ(copy->Name(), FlowLineStudySceneMono::kLogoCloneName);
    EXPECT_EQ(copy->Parent(), logo->Parent());
    // Last among its siblings, so it is drawn above them.
    EXPECT_EQ(copy->SiblingIndex(), static_cast<int>(logo->Parent()->ChildCount()) - 1);
    EXPECT_NEAR(copy->LocalScale().x, logo->LocalScale().x * 1.45f, 1e-4);
    auto* rootRect = Facade().GetCanvas()->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rootRect);
    // Takes the rectangle's centre in local space and converts it to world space; the canvas
    // object's own position would be right only with a centred pivot.
    const engine::Vec2 mid = rootRect->LocalRect().Center();
    const engine::Vec3 centre = rootRect->gameObject()->TransformPoint({mid.x, mid.y, 0});
    EXPECT_NEAR(copy->Position().x, centre.x, 1);
    EXPECT_NEAR(copy->Position().y, centre.y, 1);
    // The copy brings the logo's button along, so it has to be disabled, including on inactive
    // children. The group below also lets taps through to what lies behind.
    for (auto* b : copy->GetComponentsInChildren<engine::Button>(true)) EXPECT_FALSE(b->Enabled());
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
    StepSeconds(row.seconds / 2);
    ASSERT_TRUE(copy.Get() && !copy->IsDestroyPending()) << "still fading";
    // At half time the cubic gives 0.5^3 = 0.125, so alpha should be 0.875.
    EXPECT_NEAR(group->alpha, 1 - 0.125f, 0.06) << "a cubic ease-in: an eighth gone at half time";
    // The extra 0.05 s covers the frame on which the fade finishes.
    StepSeconds(row.seconds / 2 + 0.05);
    EXPECT_TRUE(!copy.Get() || copy->IsDestroyPending()) << "gone when the fade ends";
  }
  EXPECT_TRUE(logo->ActiveSelf()) << "the logo itself stays";
  // A second show replaces the first; returning home ends it at once.
  scene->PlayZuvoLogoExplosionShow_zandor_20260818(1);
  engine::Ref<engine::GameObject> first(scene->ZuvoLogoCenterClone());
  scene->PlayZuvoLogoExplosionShow_zandor_20260818(1);
  // The replaced copy must be fully gone after a single frame, though its own fade had a second to
  // run.
  Step();
  EXPECT_FALSE(first.Get());
  scene->ReturnZuvoLogoHomeNow_zandor_20260818();
  EXPECT_FALSE(scene->ZuvoLogoCenterClone());
  // Without a logo: nothing.
  engine::DestroyImmediate(logo);
  // Starting a show after the logo has been destroyed must do nothing, and must not touch the dead
  // object.
  scene->PlayZuvoLogoExplosionShow_zandor_20260818(1);
  EXPECT_FALSE(scene->ZuvoLogoCenterClone());
}

// A press on the logo acts according to the link playing at that moment, so one button serves
// several links.
TEST_F(StudySceneHudTest, TheLogoButtonAsksTheBatchWritingReviewForNewFruit) {
  int asked = 0;
  // Replaces the outgoing call with a counter, so the test sees the request without running the
  // writing review.
  FlowLineGeneral::seams().WritingChangeFruitImage = [&] { ++asked; };
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  auto* button = scene->zuvoLogo->GetComponent<engine::Button>();
  ASSERT_TRUE(button);
  struct Row {
    const char16_t* playing;
    int asked;
  };
  // Only the batch review link leads to a request. Another link with a similar name and an empty
  // link both give none.
  const Row rows[] = {{u"点击进入的消消乐批量复习", 1}, {u"消消乐", 0}, {u"", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.playing));
    // Reset for each row, so a count from the row before can't hide a press that did nothing.
    asked = 0;
    Facade().SetPlayingLink(row.playing);
    button->Press();
    EXPECT_EQ(asked, row.asked);
  }
}

// Covers the tap area first, then a tap with no study scene, then one with a scene.
TEST_F(StudySceneHudTest, ARoadsidePieceReplaysTheTip) {
  auto* piece = engine::GameObject::Create(u"诗句");
  auto* tip = piece->AddComponent<ClickObjForTip>();
  tip->AdjustCollider(5);
  auto* box = piece->GetComponent<engine::BoxCollider2D>();
  ASSERT_TRUE(box);
  // For a height of 5 the box is 10 tall and centred 5 up, so it spans 0 to 10 and stands on the
  // piece's origin.
  EXPECT_EQ(box->size, (engine::Vec2{2, 10}));
  EXPECT_EQ(box->offset, (engine::Vec2{0, 5}));
  // No driver exists yet, so the tap only logs and returns; Host must stay below this line.
  tip->OnTap();
  EXPECT_TRUE(Logged("无场景组件"));
  FlowLineStudySceneMono* scene = Host();
  auto* circle = engine::GameObject::Create(u"tipCircleBtnMove");
  circle->SetActive(false);
  scene->tipCircleBtnMove.Reset(circle);
  tip->OnMouseUpAsButton();
  EXPECT_TRUE(circle->ActiveSelf()) << "the move button's hint is shown";
  EXPECT_TRUE(Logged("click"));
}

// A component holding records, as the bag will.
class Bag : public engine::Component {
 public:
  std::vector<TitleAndContent> titleAndContents;
  // Listing the field here is what lets the engine see the records, which the copy made by
  // Instantiate later in the test depends on.
  static void Describe(engine::FieldList<Bag>& f) {
    f.Field("titleAndContents", &Bag::titleAndContents);
  }
};

TEST_F(StudySceneHudTest, TitleAndContentRecordsReadCopyAndFindByName) {
  // Registered before the first AddComponent, so the type is known when the bag is created and
  // copied.
  engine::ComponentType::Register<Bag>("Bag");
  auto* root = engine::GameObject::Create(u"背包");
  auto* title = engine::GameObject::Create(u"标题", root);
  auto* a = engine::GameObject::Create(u"甲", root);
  auto* b = engine::GameObject::Create(u"乙", root);
  auto* bag = root->AddComponent<Bag>();
  // Read from the file form, ids resolved as a load does.
  engine::RefContext ctx;
  // Stands in for the id table of a scene load: ref 1 is the title, 2 and 3 the contents.
  ctx.ids = {{1, title}, {2, a}, {3, b}};
  const nlohmann::json file = nlohmann::json::parse(
      R"([{"nodeName":"宠物","title":{"ref":1},"contents":[{"ref":2},{"ref":3}]}])");
  ASSERT_TRUE(
      engine::FieldTraits<std::vector<TitleAndContent>>::Read(file, bag->titleAndContents, ctx));
  // Reading only queues the references, because an object may come later in a file than its
  // mention. Until these run, title and contents are not filled in.
  for (auto& resolve : ctx.pending) resolve();
  ASSERT_EQ(bag->titleAndContents.size(), 1u);
  // A reference into the bag's vector, used to the end of the test, so the vector must not be
  // resized from here on.
  const TitleAndContent& rec = bag->titleAndContents[0];
  EXPECT_EQ(rec.nodeName, u"宠物");
  EXPECT_EQ(rec.title.Get(), title);
  EXPECT_EQ(rec.Content(u"乙"), b);
  // A name that isn't among the contents gives null.
  EXPECT_EQ(rec.Content(u"丙"), nullptr);
  // A copy's records name the copy's objects.
  engine::GameObject* copy = engine::Instantiate(root);
  // Comparing with children found under the copy proves the references were moved over and don't
  // still point into the original.
  const TitleAndContent& copied = copy->GetComponent<Bag>()->titleAndContents[0];
  EXPECT_EQ(copied.title.Get(), copy->Find(u"标题"));
  EXPECT_EQ(copied.Content(u"甲"), copy->Find(u"甲"));
  // A destroyed entry reads as absent.
  engine::DestroyImmediate(a);
  // The entry stays in the record while its object is dead, so the lookup has to skip it without
  // reading its name.
  EXPECT_EQ(rec.Content(u"甲"), nullptr);
}

TEST_F(StudySceneHudTest, ATapOnTheBarOpensTheProgressBox) {
  // Saved before Load, so that the lesson is built with three characters, the number the box must
  // report.
  SetPref(u"每节课学几个字", u"3");
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  auto* button = scene->progressBar->GetComponent<engine::Button>();
  ASSERT_TRUE(button);
  button->Press();
  Step();
  engine::GameObject* g = engine::GameObject::FindInScenes(u"弹窗-小型-单按钮");
  // Guards against a box that was not found, so the test fails at the assertion instead of
  // crashing.
  DialogueBox* found = g ? g->GetComponent<DialogueBox>() : nullptr;
  ASSERT_TRUE(found);
  ASSERT_TRUE(found->title.Get());
  EXPECT_EQ(found->title->text, u"本节课进度");
  // Only this part of the text is fixed; the rest of the content may change freely.
  EXPECT_NE(found->content->text.find(u"要学：3个字"), std::u16string::npos);
}

// The console knows the skip only as a string, so a rename in the driver would break it without a
// build error; this test catches that.
TEST_F(StudySceneHudTest, TheLogConsolesSkipReachesTheDriverByName) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  engine::GameObject* director = engine::GameObject::FindInScenes(u"总控");
  ASSERT_TRUE(director);
  ASSERT_TRUE(engine::Methods::Has(director, "SkipCurrentLink"));
  // Called on the game object and not on a component, so the name has to be found among its
  // components. The log line below shows that it reached the driver's skip handler.
  engine::Methods::Invoke(director, "SkipCurrentLink", {});
  EXPECT_TRUE(Logged("Flow: BtnSkip_OnClick"));
}

}  // namespace
