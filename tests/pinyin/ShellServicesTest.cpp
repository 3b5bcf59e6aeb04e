// The course shell's small services: the scene transition, the screen fit of a UI root, the
// percent rectangle and the course audio.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "LessonTestSupport.h"
#include "engine/core/Prototype.h"
#include "engine/core/Scene.h"
#include "pinyin/AppSave.h"
#include "pinyin/Audio.h"
#include "pinyin/PercentRect.h"
#include "pinyin/SceneTransition.h"
#include "pinyin/UIRootAdapter.h"

namespace zuvo::pinyin {
namespace {

namespace fs = std::filesystem;

// A host whose asynchronous loads are the engine's own.
class LoadingHost : public testing::RecordingPinYinHost {
 public:
  // The base call is made for its record, which the tests count as "LoadSceneAsync A", and its
  // result is dropped. With sceneLoadsAsync off the caller gets a null operation, as from a host
  // that cannot load scenes.
  engine::AsyncOperationPtr LoadSceneAsync(std::u16string_view name) override {
    RecordingPinYinHost::LoadSceneAsync(name);
    return sceneLoadsAsync ? engine::Engine::Current().Scenes().LoadSceneAsync(name) : nullptr;
  }
};

// Writes two tiny scenes, A and B, registers them and notes the name of each scene that finishes
// loading. The tests start a transition, step frames, and compare that list with the state of the
// overlay.
class SceneTransitionTest : public testing::LessonTest {
 protected:
  SceneTransitionTest() : scratch("transition") {
    fs::create_directories(scratch.Root() / "scenes");
    for (const char* name : {"A", "B"}) {
      // For A the text becomes {"objects": [{"name": "in A"}]}. The stream is a temporary, so the
      // file is closed before the scene is registered.
      std::ofstream(scratch.Root() / "scenes" / (std::string(name) + ".json"))
          << R"({"objects": [{"name": "in )" << name << R"("}]})";
      engine.Scenes().RegisterScene(engine::ToUtf16(name));
    }
    engine.Assets().SetRoot(scratch.Root());
    engine.Scenes().AddLoadedListener(
        [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.Name()); });
  }
  testing::ScratchContent scratch;
  LoadingHost loadingHost;
  // Declared after loadingHost because members are destroyed in reverse order: the bridge stops
  // using the host before the host itself goes.
  ZuvoPinYinHostBridge_zandor_20260608::ScopedHost useLoading{&loadingHost};
  std::vector<std::u16string> loaded;
};

TEST_F(SceneTransitionTest, CoversLoadsAndUncoversInTheNewScene) {
  SceneTransition* t = SceneTransition::Instance();
  t->LoadScene(u"A");
  EXPECT_TRUE(t->OverlayShown());
  StepSeconds(0.25);
  // Half covered after a quarter of a second, which fits a fade of about half a second with the
  // default fadeDuration.
  EXPECT_NEAR(t->CoverAlpha(), 0.5f, 0.05f);
  StepSeconds(1.5);
  EXPECT_EQ(loaded, (std::vector<std::u16string>{u"A"}));
  EXPECT_FALSE(t->IsTransitioning());
  EXPECT_FALSE(t->OverlayShown());
  EXPECT_EQ(SceneTransition::Instance(), t);  // kept across the load
}

TEST_F(SceneTransitionTest, ANoFadeTransitionCoversAtOnce) {
  SceneTransition* t = SceneTransition::Instance();
  t->fadeDuration = 0;
  t->LoadScene(u"A");
  // Checked before any frame is stepped: a zero duration must neither divide by zero nor wait a
  // frame to cover the screen.
  EXPECT_FLOAT_EQ(t->CoverAlpha(), 1);
  Step(4);
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_FALSE(t->OverlayShown());
}

TEST_F(SceneTransitionTest, ASecondTransitionAbandonsTheFirst) {
  SceneTransition* t = SceneTransition::Instance();
  t->LoadScene(u"A");
  // The frame A's load begins, held back: the second transition comes now.
  for (int i = 0; i < 120 && loadingHost.Count("LoadSceneAsync A") == 0; ++i) Step();
  // The wait is bounded at 120 frames, so a load that never starts fails here instead of hanging
  // the test. Count must be exactly 1: A's load was requested, but its scene has not yet been
  // reported.
  ASSERT_EQ(loadingHost.Count("LoadSceneAsync A"), 1);
  t->LoadScene(u"B");
  EXPECT_TRUE(log.Contains(
      "[SceneTransition] 上次场景过渡未正常结束（_isTransitioning=true），强制重置后重试加载: B"));
  // Ten times more frames than needed for a late arrival of A to show up. The list must hold B
  // alone, so A's load may not complete even though it was requested first.
  Step(600);
  EXPECT_EQ(loaded, (std::vector<std::u16string>{u"B"}));
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"B");
}

TEST_F(SceneTransitionTest, WithoutALoadOperationTheOverlayGoesAndTheActionRuns) {
  // Must be set before the load request, since the host reads the flag when it is asked for the
  // operation.
  loadingHost.sceneLoadsAsync = false;
  int fallbacks = 0;
  SceneTransition* t = SceneTransition::Instance();
  t->LoadScene(u"A", [&] { ++fallbacks; });
  StepSeconds(0.6);
  EXPECT_TRUE(log.Contains("[SceneTransition] 主工程场景加载入口返回空操作: A"));
  // The fallback runs exactly once, and the transition ends as if done, so a later LoadScene does
  // not find it still in progress.
  EXPECT_EQ(fallbacks, 1);
  EXPECT_FALSE(t->OverlayShown());
  EXPECT_FALSE(t->IsTransitioning());
}

class ScreenFitTest : public testing::LessonTest {};

TEST_F(ScreenFitTest, TheRootIsFittedToTheReferenceHeightOnWideScreens) {
  // Worked through for the phone: 2400 / 1080 * 1668 gives a width of about 3706.7, and 1080 /
  // 1668 gives a scale of about 0.647. The canvas-aware mode divides that by the canvas scale
  // factor of 2, about 0.324, while the legacy mode leaves it. The 4:3 tablet keeps the root's own
  // 800 and scale 1.
  struct Row {
    const char* name;
    int w, h;
    UIRootAdapter::ScaleMode_zandor_20260619 mode;
    float width, scale;
  } rows[] = {
      {"phone", 2400, 1080, UIRootAdapter::ScaleMode_zandor_20260619::CanvasScalerAware,
       2400.0f / 1080 * 1668, 1080.0f / 1668 / 2},
      {"phone, legacy", 2400, 1080, UIRootAdapter::ScaleMode_zandor_20260619::LegacyPhysicalHeight,
       2400.0f / 1080 * 1668, 1080.0f / 1668},
      {"tablet", 2048, 1536, UIRootAdapter::ScaleMode_zandor_20260619::CanvasScalerAware, 800, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Screen::SetSize(row.w, row.h);
    auto* canvas = testing::MakeCanvas();
    canvas->GetComponent<engine::CanvasScaler>()->scaleFactor = 2;
    auto* root = testing::MakeUi(u"Root", canvas, {800, 600});
    // The component is added while the object is inactive, so its mode is already set when
    // activation lets it run.
    root->SetActive(false);
    root->AddComponent<UIRootAdapter>()->scaleMode_zandor_20260619 = row.mode;
    root->SetActive(true);
    auto* rect = root->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->Size().x, row.width, 0.05f);
    EXPECT_NEAR(root->LocalScale().x, row.scale, 1e-5f);
    // A screen without a height yet changes nothing (no scale from a division by zero).
    const engine::Vec3 before = root->LocalScale();
    root->GetComponent<UIRootAdapter>()->ApplyFor(static_cast<float>(row.w), 0);
    EXPECT_EQ(root->LocalScale().x, before.x);
    EXPECT_TRUE(std::isfinite(root->LocalScale().y));
    // Removes the canvas with its root at once, so the next row starts with a fresh pair.
    engine::DestroyImmediate(canvas);
  }
}

// Fractions given the wrong way round (0.8 to 0.2) are swapped into 0.2 to 0.8, and a ratio of 0
// is raised to 0.0001 so that the fitter never works with zero.
TEST_F(ScreenFitTest, PercentRectOrdersItsFractionsAndKeepsARatio) {
  auto* parent = testing::MakeUi(u"Parent", testing::MakeCanvas(), {1000, 500});
  auto* g = testing::MakeUi(u"Box", parent);
  g->SetActive(false);
  auto* p = g->AddComponent<PercentRect>();
  p->anchorXMin = 0.8f;
  p->anchorXMax = 0.2f;
  p->aspectRatio = 0;
  g->SetActive(true);
  auto* rect = g->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.2f);
  EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.8f);
  ASSERT_TRUE(p->Fitter());
  EXPECT_FLOAT_EQ(p->Fitter()->aspectRatio, 0.0001f);
  p->aspectMode = PercentRect::AspectMode::None;
  p->ApplyNow();
  // A frame passes between ApplyNow and the check, which gives a deferred removal of the fitter
  // time to happen.
  Step();
  EXPECT_EQ(g->GetComponent<engine::AspectRatioFitter>(), nullptr);
}

TEST_F(ScreenFitTest, CoursePathsLoadWithOrWithoutTheCourseFolder) {
  testing::ScopedCourseContent content;
  auto a = Resource::LoadSO<engine::Template>(u"02弹框/弹窗-课后练习结束");
  ASSERT_TRUE(a);
  EXPECT_EQ(Resource::LoadSO<engine::Template>(u"ZuvoPinYin/02弹框/弹窗-课后练习结束"), a);
}

class CourseAudioTest : public testing::LessonTest {
 protected:
  // The course content is in place before a test asks for the Audio instance, whose Config() the
  // volume test needs.
  CourseAudioTest() { content = std::make_unique<testing::ScopedCourseContent>(); }
  std::unique_ptr<testing::ScopedCourseContent> content;
};

TEST_F(CourseAudioTest, HostSoundsAtTheirVolumesAndNothingWithEffectsOff) {
  Audio* audio = Audio::Instance();
  ASSERT_TRUE(audio && audio->Config());
  // The last number of each call is the volume the host receives. 1 arrives as 0.5 but 0.1 stays
  // 0.1, so the volume is capped at 0.5, not halved. The right-answer sound goes out as a system
  // sound, the other two through the effects source.
  struct Row {
    const char* name;
    SoundType type;
    float volume;
    std::string call;
  } rows[] = {{"correct", SoundType::UI_Correct, 1, "PlaySystemSound 14/6 0.5"},
              {"quiet correct", SoundType::UI_Correct, 0.1f, "PlaySystemSound 14/6 0.1"},
              {"wrong", SoundType::UI_Wrong, 1, "PlayOnSfxSource 0/5 0.5"},
              {"click", SoundType::UI_Click, 1, "PlayOnSfxSource 2/4 0.5"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.calls.clear();
    audio->PlaySound(row.type, row.volume);
    EXPECT_TRUE(host.Called(row.call)) << ::testing::PrintToString(host.calls);
  }
  host.calls.clear();
  audio->PlaySound(SoundType::ListenChooseView_Click, 1);  // no entry in the table
  EXPECT_EQ(host.Count("PlayOnSfxSource"), 0);
  audio->PlaySound(0, 5, 1);
  EXPECT_TRUE(log.Contains("[AudioConfig] Clip index out of range in Group 0 (通用音效): 5"));
  audio->PlaySound(0, 1, 1);
  // Counts since the last clear, so it covers three requests: the type without an entry and the
  // clip index out of range added nothing, and the valid index 1 added one.
  EXPECT_EQ(host.Count("PlayOnSfxSource"), 1);

  // Switched off after the service was made and had played, so the setting has to be looked up at
  // play time. All three ways in are tried: by type, by group and index, and by clip.
  AppSave::Data()->isSFXOn = false;
  host.calls.clear();
  audio->PlaySound(SoundType::UI_Correct, 1);
  audio->PlaySound(0, 1, 1);
  audio->PlaySFX(audio->Config()->GetClip(0, 0), 1);
  EXPECT_EQ(host.Count("PlayOnSfxSource") + host.Count("PlaySystemSound"), 0);
}

TEST_F(CourseAudioTest, TheServiceOfAGoneSceneIsMadeAgain) {
  Audio* first = Audio::Instance();
  engine::Destroy(first->gameObject());
  Step();
  Audio* second = Audio::Instance();
  // The two pointers are not compared with each other, because a new object may get the address of
  // the old one. A live name and no pending destruction are checked instead.
  ASSERT_TRUE(second);
  EXPECT_NE(second->gameObject()->Name(), u"");
  EXPECT_FALSE(second->IsDestroyPending());
}

}  // namespace
}  // namespace zuvo::pinyin
