// The classical home's glyphs, animation spots, content panel with its read-along, four parts and
// floating lights, over the app's own scene and data asset, on a hand-stepped clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/HZuvo.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Toggle.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"
#include "home/HomeComponents.h"
#include "home/ReadAlongText.h"
#include "home/StartSceneOnOracleWord.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "services/HEvent.h"
#include "tests/core/DialogFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

// The trailing slash matters, because Road appends its argument directly: "甲骨文/人" becomes
// "Canvas/路/Viewport/Content/甲骨文/人".
constexpr std::u16string_view kContent = u"Canvas/路/Viewport/Content/";
// Open writes this flag on each call, false included, so a test that opens the page twice does not
// carry the first visit's value into the second.
constexpr std::u16string_view kFirstVisit = u"本次打开App，第一次进入首页面";

// Fixture that runs the real page from a copy of the app's content. A test calls Open, looks
// objects up by their path in the loaded scenes, and then drives the page in one of three ways:
// through toggles, through steps sent to FlowLineStartScene, or by moving the road. Time passes
// only through Step and StepSeconds, so a check placed before one of them sees the state left by
// the call just made.
class ClassicalDecorationsTest : public DialogTest {
 protected:
  // The order counts. The base set-up comes first because root and engine are used below it, the
  // component types are registered before a scene that names them can load, and the scenes are
  // registered last, once their files are in place.
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::HomeComponents::Register();
    engine::Animator::Register();
    engine::Physics2D::RegisterComponents();
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* folder : {"首页面", "scenes"}) {
      fs::create_directories(root / folder);
      // Copying with overwrite_existing replaces a file that is already under root; without it
      // fs::copy reports an existing file as an error and throws.
      fs::copy(content / folder, root / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    engine.Scenes().RegisterScenesInContent();
  }
  // Returns null when the canvas or its component is absent, so tests assert the result before
  // using it. The flag has to be set before the load, since the page's Init runs within the three
  // steps.
  zuvo::FlowLineStartSceneMono* Open(bool firstVisit = false) {
    Facade().SetFlagIntoDict(kFirstVisit, firstVisit);
    Facade().MyLoadScene(u"01-首页面-古典模式");
    Step(3);  // loaded, created, the queue's end: Init
    return Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
  }
  // Null means either that no object has this path or that the object lacks the component; the
  // caller cannot tell which.
  template <class T>
  static T* Find(std::u16string_view path) {
    engine::GameObject* g = engine::GameObject::FindInScenes(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
  static engine::GameObject* Road(std::u16string_view path) {
    return engine::GameObject::FindInScenes(std::u16string(kContent) + std::u16string(path));
  }
  // Flips the toggle instead of setting it on, so that tapping the same title twice gives two
  // changes of value. A failed assertion leaves only this helper, and the test itself goes on.
  static void TapTitle(std::u16string_view title) {
    auto* toggle = Find<engine::Toggle>(std::u16string(kContent) + u"横向标题/" +
                                        std::u16string(title) + u"/光");
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(!toggle->isOn);
  }
  static std::u16string PanelText(zuvo::FlowLineStartSceneMono* page) {
    return page->ContentPanel()->GetComponentInChildren<engine::Text>(true)->text;
  }
  // Parts are numbered from 0 to 3; Line(2) looks up "Canvas/四部分/部分2/实线". The object is looked up
  // afresh on each call, which lets the same call work after the scene is opened again.
  static engine::Image* Line(int part) {
    engine::GameObject* g = engine::GameObject::FindInScenes(
        u"Canvas/四部分/部分" + engine::ToUtf16(std::to_string(part)) + u"/实线");
    return g ? g->GetComponent<engine::Image>() : nullptr;
  }
};

TEST_F(ClassicalDecorationsTest, TitlesOpenAndCloseThePanelAndATitleWithoutClipsOnlyShowsText) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->ContentPanel(), nullptr);
  EXPECT_EQ(page->ContentPanel()->Name(), u"万物皆可点");
  EXPECT_FALSE(page->IsContentShowing()) << "made hidden";
  TapTitle(u"日");
  EXPECT_TRUE(page->IsContentShowing());
  EXPECT_NE(PanelText(page).find(u"太阳的样子"), std::u16string::npos);
  TapTitle(u"日");
  EXPECT_FALSE(page->IsContentShowing()) << "the same title twice closes it";
  // Reopens the panel, so that the next title arrives while it is showing and is expected to close
  // it instead of replacing the text.
  TapTitle(u"日");
  TapTitle(u"人");
  EXPECT_FALSE(page->IsContentShowing()) << "another title while it shows closes it";
  TapTitle(u"甲骨文");
  // A second is time enough for a narration to begin and for the text to be recoloured. The exact
  // comparison that follows would fail on any colour tag.
  StepSeconds(1);
  EXPECT_EQ(PanelText(page), u"甲骨文\n刻在龟甲和兽骨上的字\n\n三千多年前，人们用它记事。");
  EXPECT_FALSE(Facade().GetPlayerSubtitle()->IsPlaying()) << "no clips, no narration";
}

TEST_F(ClassicalDecorationsTest, TheReadAlongStartsAtLineThreeAndFollowsTheClips) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  const auto [content, folder] = page->GetContentAndPathByHorizontalTitle(u"日");
  EXPECT_EQ(folder, u"首页面/朗读/日");
  const auto lines = zuvo::ReadAlongText::Lines(content);
  ASSERT_EQ(lines.size(), 5u);
  TapTitle(u"日");
  Step();
  // The range ends before its second number: start to start + 1 marks a single character.
  EXPECT_EQ(PanelText(page),
            zuvo::ReadAlongText::Marked(content, lines[3].start, lines[3].start + 1, u"60E4F1"))
      << "lines 0 to 2 in the text's colour, the first character of line 3 white";
  engine::AudioSource* narration = Facade().GetPlayerSubtitle();
  ASSERT_TRUE(narration->IsPlaying());
  // A line takes its clip's length plus its final mark's share.
  auto lineSeconds = [&](size_t line, float clip) {
    // Adds up the waits of the line's steps, so the test moves the clock by the same schedule that
    // the read-along uses for a clip of this length.
    float sum = 0;
    for (const auto& step : zuvo::ReadAlongText::StepsOfLine(content, lines[line], clip))
      sum += step.wait;
    return sum;
  };
  StepSeconds(lineSeconds(3, narration->Clip()->Length()) + 0.05);
  EXPECT_NE(PanelText(page).find(u"<color=#FFFFFF>圆圆的太阳挂天上，\n中</color>"),
            std::u16string::npos)
      << "clip 2 reads line 4";
  StepSeconds(lineSeconds(4, narration->Clip()->Length()) + 0.05);
  EXPECT_NE(PanelText(page).find(u"中间一点闪金光。</color>"), std::u16string::npos);
  // Pressing the road hides the panel and silences it.
  TapTitle(u"日");
  // The tap before this one closed the panel that was still open; this one opens it again, so the
  // road press has something to hide.
  TapTitle(u"日");
  Step();
  zuvo::FlowLineStartScene::Instance().OnCall(zuvo::EnumSceneOne::OnPointDownBg);
  EXPECT_FALSE(page->IsContentShowing());
  EXPECT_FALSE(narration->IsPlaying());
}

TEST_F(ClassicalDecorationsTest, GlyphsComeAliveWhenSeenAndAClickableOnePausesOffScreen) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  engine::GameObject* sunObject = Road(u"甲骨文/日_enable_clickable");
  ASSERT_NE(sunObject, nullptr) << "on screen at set-up: named clickable";
  auto* sun = sunObject->GetComponent<zuvo::StartSceneOnOracleWord>();
  auto* man = Road(u"甲骨文/人")->GetComponent<zuvo::StartSceneOnOracleWord>();
  ASSERT_TRUE(sun && man);
  // The clone's name carries its state: it ends in "_enable" while the animation plays and loses
  // that ending on pause, so a lookup by name also checks the state.
  EXPECT_NE(sunObject->Find(u"日2(Clone)_enable"), nullptr) << "its animation, playing";
  EXPECT_TRUE(sun->IsPlaying());
  // A lambda and not a stored pointer, because pausing and resuming swap the sprite.
  auto icon = [&] { return sunObject->Child(0)->GetComponent<engine::Image>()->sprite; };
  EXPECT_TRUE(sunObject->Child(0)->ActiveSelf());
  EXPECT_EQ(icon(), page->playSprite);
  EXPECT_FALSE(man->HasBeenInCamera()) << "off screen";

  // The road moves: the sun leaves the screen and pauses, the man comes and plays.
  auto* content = page->ContentInScrollView.Get();
  // Only x changes; the road keeps its height. The visibility check is then called by hand, so the
  // glyphs react without a step of the clock.
  content->SetAnchoredPosition({-2400, content->AnchoredPosition().y});
  page->CheckOracleVisibility();
  EXPECT_FALSE(sun->IsPlaying());
  EXPECT_EQ(icon(), page->pauseSprite);
  EXPECT_EQ(sunObject->Find(u"日2(Clone)")->Name().find(u"_enable"), std::u16string::npos);
  EXPECT_TRUE(man->IsPlaying());
  EXPECT_NE(Road(u"甲骨文/人")->Find(u"人2(Clone)_enable"), nullptr);
  content->SetAnchoredPosition({0, content->AnchoredPosition().y});
  page->CheckOracleVisibility();
  EXPECT_TRUE(sun->IsPlaying()) << "back on screen";
  EXPECT_TRUE(man->IsPlaying()) << "a plain glyph keeps playing";

  zuvo::HEvent::Me().Trigger(zuvo::MiniAudioPlayerMono::kClickEvent);
  EXPECT_FALSE(sun->IsPlaying()) << "the mini player was tapped";
  sun->OnBecameInvisible();
  engine::GameObject* player =
      engine::GameObject::Create(u"播放器", engine::GameObject::FindWithTag(u"Canvas"));
  player->SetTag(std::u16string(zuvo::MiniAudioPlayerMono::kTag));
  sun->OnBecameVisible();
  EXPECT_FALSE(sun->IsPlaying()) << "stays paused while a mini player exists";
  EXPECT_EQ(icon(), page->pauseSprite);

  // Taps on a plain glyph only show its modern character, which fades after the release.
  engine::PointerEventData e;
  man->OnPointerDown(e);
  EXPECT_TRUE(man->IsPlaying());
  auto* modern = Road(u"甲骨文/今字")->GetComponent<engine::Text>();
  EXPECT_EQ(modern->text, u"人");
  EXPECT_FLOAT_EQ(modern->color.a, 1);
  // Both objects are children of 甲骨文, so their local positions can be compared: with the glyph at
  // x 600 the modern character stands at 450.
  EXPECT_FLOAT_EQ(modern->gameObject()->LocalPosition().x,
                  man->gameObject()->LocalPosition().x - 150);
  man->OnPointerUp(e);
  // The fade is bracketed, not timed exactly: still visible one second after the release, fully
  // gone at 2.1 seconds.
  StepSeconds(1);
  EXPECT_GT(modern->color.a, 0.2f);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(modern->color.a, 0);
}

TEST_F(ClassicalDecorationsTest, SpotsMakeTheirAnimationOnceAndGlyphParticlesAreKept) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  zuvo::FlowLineStartScene& flow = zuvo::FlowLineStartScene::Instance();
  struct Row {
    const char16_t* spot;
    // Whether the spot still has its collider after its animation has been made.
    bool keepsTrigger;
  };
  for (const Row& row : {Row{u"鱼", false}, Row{u"风车", true}}) {
    SCOPED_TRACE(engine::ToUtf8(row.spot));
    engine::GameObject* spot = Road(u"动画点/" + std::u16string(row.spot));
    ASSERT_NE(spot, nullptr);
    // Set by hand in place of the radar. The enter and exit steps act on this spot, so it must be
    // assigned before OnCall.
    page->currentTriggerAnim = spot;
    flow.OnCall(zuvo::EnumSceneOne::OnTriggerEnterAnim);
    Step();
    ASSERT_EQ(spot->ChildCount(), 1u);
    EXPECT_TRUE(spot->Child(0)->ActiveSelf());
    EXPECT_EQ(spot->GetComponent<engine::Collider2D>() != nullptr, row.keepsTrigger);
    flow.OnCall(zuvo::EnumSceneOne::OnTriggerExitAnim);
    EXPECT_FALSE(spot->Child(0)->ActiveSelf());
    // Leaving only hides the animation. Entering again must show the same child, so the count
    // stays at one.
    flow.OnCall(zuvo::EnumSceneOne::OnTriggerEnterAnim);
    EXPECT_EQ(spot->ChildCount(), 1u);
    EXPECT_TRUE(spot->Child(0)->ActiveSelf());
  }
  engine::GameObject* glyphs = Road(u"甲骨文");
  const size_t before = glyphs->ChildCount();
  page->currentTriggerOracle = Road(u"甲骨文/人");
  flow.OnCall(zuvo::EnumSceneOne::OnTriggerEnterOracle);
  // The repeated call is the point of the test: a second meeting must not add a second effect.
  flow.OnCall(zuvo::EnumSceneOne::OnTriggerEnterOracle);
  EXPECT_EQ(glyphs->ChildCount(), before + 1) << "one dust effect beside the plain glyph";
  EXPECT_NE(glyphs->Find(u"甲骨文粒子(Clone)"), nullptr);
}

TEST_F(ClassicalDecorationsTest, TheDetectorsMeetGlyphsAndSpotsAsTheRoadMoves) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  auto* content = page->ContentInScrollView.Get();
  // Bring a point of the road to the screen's centre, where both detectors stand.
  auto centre = [&](float roadX) {
    // Moving the road left brings a point further right to the centre: roadX 1104 gives x 0, and
    // roadX 2000 gives -896.
    content->SetAnchoredPosition({1104 - roadX, content->AnchoredPosition().y});
    Step(2);
  };
  engine::GameObject* fish = Road(u"动画点/鱼");
  ASSERT_NE(fish, nullptr);
  centre(fish->GetComponent<engine::RectTransform>()->AnchoredPosition().x);
  EXPECT_EQ(page->currentTriggerAnim.Get(), fish);
  ASSERT_EQ(fish->ChildCount(), 1u) << "the radar made the fish";
  engine::GameObject* man = Road(u"甲骨文/人");
  // The man's position is relative to his parent, so the parent's offset is added to get a road
  // position: 300 inside a parent at 500 is 800. The fish needed no such sum.
  centre(man->LocalPosition().x + Road(u"甲骨文")->LocalPosition().x);
  EXPECT_EQ(page->currentTriggerOracle.Get(), man);
  EXPECT_NE(Road(u"甲骨文")->Find(u"甲骨文粒子(Clone)"), nullptr)
      << "the lighthouse detector met it";
}

TEST_F(ClassicalDecorationsTest, FourPartsDrawOverASecondOnTheFirstVisitAndAtOnceLater) {
  Open(true);
  ASSERT_NE(Line(0), nullptr);
  // At 0.5 seconds the first line is under way and the third has not begun. At 1.5 the first is
  // full and the other three are drawing together; at 2.1 they are full. The loose bounds fix this
  // order and leave the curve free.
  StepSeconds(0.5);
  EXPECT_GT(Line(0)->fillAmount, 0.3f);
  EXPECT_LT(Line(0)->fillAmount, 0.95f);
  EXPECT_FLOAT_EQ(Line(2)->fillAmount, 0);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(Line(0)->fillAmount, 1);
  for (int i = 1; i < 4; ++i) {
    EXPECT_GT(Line(i)->fillAmount, 0.3f) << i;
    EXPECT_LT(Line(i)->fillAmount, 0.95f) << i;
  }
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Line(3)->fillAmount, 1);
  auto* group = Find<engine::CanvasGroup>(u"Canvas/四部分");
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.7f);

  // Opening again with the flag off leaves only Open's own three steps for drawing, so the lines
  // must already be full.
  Open(false);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Line(i)->fillAmount, 1) << i;
  EXPECT_FLOAT_EQ(Find<engine::CanvasGroup>(u"Canvas/四部分")->Alpha(), 0.7f);
}

TEST_F(ClassicalDecorationsTest, FloatingLightsTakeEveryStartPositionOnce) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  // Taken before the lights are made, so the later count is compared with the list as it stood at
  // the start.
  const auto starts = page->targetPos;
  ASSERT_EQ(starts.size(), 8u);
  // Allows 2.5 seconds for each of the eight positions and a little over, 20.1 seconds in all.
  StepSeconds(8 * 2.5 + 0.1);
  engine::GameObject* parent = Road(u"光点父物体");
  std::vector<engine::GameObject*> lights;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (parent->Child(i)->Name() == u"光点(Clone)") lights.push_back(parent->Child(i));
  EXPECT_EQ(lights.size(), starts.size());
  for (engine::GameObject* light : lights) {
    EXPECT_TRUE(light->ActiveSelf());
    const float z = light->LocalEulerAngles().z;
    // The turn must be a whole number of degrees from 0 to 49: 17 passes, 17.5 and 50 do not.
    EXPECT_TRUE(z >= 0 && z <= 49 && z == std::floor(z)) << z;
  }
  ASSERT_NE(parent->Find(u"光点"), nullptr);
  EXPECT_FALSE(parent->Find(u"光点")->ActiveSelf()) << "the template stays hidden";
}

}  // namespace
}  // namespace zuvotest
