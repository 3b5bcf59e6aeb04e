// The transition scene: its lines and font size, flames, and one report when the narration's
// time has passed; without a clip it ends at once.
#include "study/LoadingTransitionSceneMono.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "tests/study/StudyFixture.h"
#include "engine/audio/AudioClip.h"

using namespace zuvo;

namespace {

class LoadingTransitionSceneMonoTest : public zuvotest::StudyTest {};

TEST_F(LoadingTransitionSceneMonoTest, LinesFlamesAndOneReport) {
  Load(u"03识字模块");
  Facade().MyLoadSceneAddictive(u"03进度条");
  Step();
  auto clip = Facade().MyLoad<engine::AudioClip>(u"音频/剧情/进度条旁白", UserType::CurrentScene);
  ASSERT_TRUE(clip);
  StepSeconds(4.2);
  EXPECT_TRUE(Logged("[LoadingTransitionSceneMono] 火苗"));
  engine::GameObject* area = engine::GameObject::FindInScenes(u"文字区");
  ASSERT_TRUE(area);
  EXPECT_TRUE(area->Find(u"第1行"));
  StepSeconds(clip->Length());
  EXPECT_EQ(CountLogged("Flow: NPC_FinishPlayingVideo"), 1);
  StepSeconds(1);
  EXPECT_EQ(CountLogged("Flow: NPC_FinishPlayingVideo"), 1);
  EXPECT_FALSE(engine::GameObject::FindInScenes(u"总控-进度条")) << "unloaded itself";
}

TEST_F(LoadingTransitionSceneMonoTest, TheTextKeepsPaceWithTheNarrationTheNewestLineFirst) {
  Load(u"03识字模块");
  Facade().MyLoadSceneAddictive(u"03进度条");
  Step();
  auto clip = Facade().MyLoad<engine::AudioClip>(u"音频/剧情/进度条旁白", UserType::CurrentScene);
  ASSERT_TRUE(clip);
  // Just before the narration ends, while the scene is still up.
  StepSeconds(0.5 + clip->Length() * 0.97);
  engine::GameObject* area = engine::GameObject::FindInScenes(u"文字区");
  ASSERT_TRUE(area);
  for (const char16_t* line : {u"第1行", u"第2行", u"第3行"}) EXPECT_TRUE(area->Find(line));
  EXPECT_EQ(area->Child(0)->Name(), area->Find(u"第4行") ? u"第4行" : u"第3行");
  EXPECT_EQ(area->Find(u"第1行")->ChildCount(), 16u);
}

TEST_F(LoadingTransitionSceneMonoTest, FontSizeByScreenHeight) {
  EXPECT_EQ(LoadingTransitionSceneMono::FontSizeFor(1242), 58);
  EXPECT_EQ(LoadingTransitionSceneMono::FontSizeFor(1080), 50);
  // The rule gives pixels; the story's canvas scales with the screen, so in its units the
  // characters keep their size: 29 pixels at 621 are 58 units, not 29.
  EXPECT_EQ(LoadingTransitionSceneMono::FontSizeFor(621), 29);
  struct Row {
    float height, scale;
    int units;
  };
  for (const Row& r : {Row{621, 0.5f, 58}, Row{1080, 1080 / 1242.f, 58}, Row{1536, 1536 / 1242.f, 58},
                       Row{621, 1, 29}, Row{621, 0, 29}})
    EXPECT_EQ(LoadingTransitionSceneMono::CanvasFontSizeFor(r.height, r.scale), r.units)
        << r.height << " " << r.scale;
}

TEST_F(LoadingTransitionSceneMonoTest, OnASmallScreenTheStoryCharactersKeepTheirSizeAndSpacing) {
  engine::Display::Uninstall();
  engine::DisplayOptions o;
  o.mode = engine::DisplayMode::Null;
  o.width = 1104;
  o.height = 621;
  engine::Display::Install(engine, o);
  Load(u"03识字模块");
  Facade().MyLoadSceneAddictive(u"03进度条");
  StepSeconds(4);
  engine::GameObject* area = engine::GameObject::FindInScenes(u"文字区");
  engine::GameObject* line = area ? area->Find(u"第1行") : nullptr;
  ASSERT_TRUE(line);
  ASSERT_GE(line->ChildCount(), 2u);
  auto* first = line->Child(0)->GetComponent<engine::Text>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->fontSize, 58);
  // Side by side at their own width, not spread over the line.
  auto* a = line->Child(0)->GetComponent<engine::RectTransform>();
  auto* b = line->Child(1)->GetComponent<engine::RectTransform>();
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(b->AnchoredPosition().x - a->AnchoredPosition().x, a->SizeDelta().x, 1);
}

TEST_F(LoadingTransitionSceneMonoTest, WithoutANarrationClipItEndsAtOnce) {
  Load(u"03识字模块");
  auto* g = engine::GameObject::Create(u"过渡");
  g->AddComponent<engine::AudioSource>();
  g->AddComponent<LoadingTransitionSceneMono>();
  StepSeconds(0.6);
  EXPECT_TRUE(Logged("无旁白音频"));
  EXPECT_EQ(CountLogged("Flow: NPC_FinishPlayingVideo"), 1);
}

}  // namespace
