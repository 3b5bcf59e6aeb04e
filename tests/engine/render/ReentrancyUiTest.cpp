// The re-entrant calls of tests/engine/core/ReentrancyTest.cpp made from a click handler (a
// button's listener, run by the event system), and the UI's own lifetime faults.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/ToggleGroup.h"
#include "tests/engine/core/Reentry.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using reentry::Act;
using reentry::ThePlan;
using reentry::Violations;

namespace {

class ReentrancyUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    RegisterRenderTypes();
    ComponentType::Register<reentry::Counted>("ReentryCounted");
    ComponentType::Register<reentry::Actor>("ReentryActor");
  }
  // A fresh engine with a Null display on the reference screen.
  std::unique_ptr<Engine> MakeEngine() {
    auto e = std::make_unique<Engine>();
    Screen::Reset();
    Input::Reset();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    Display::Install(*e, o);
    return e;
  }
  void TearDown() override { Input::Reset(); }
};

TEST_F(ReentrancyUiTest, FromAClickHandler) {
  const Act acts[] = {Act::LoadNow,      Act::LoadAdditive,  Act::UnloadOwnScene,
                      Act::DestroySelf,  Act::DestroyParent, Act::DestroySibling,
                      Act::DestroyChild, Act::AddComponent,  Act::Instantiate};
  const char* names[] = {
      "LoadNow",    "LoadNow additive", "UnloadScene", "DestroyImmediate of self",
      "of parent",  "of sibling",       "of child",    "AddComponent",
      "Instantiate"};
  for (size_t i = 0; i < std::size(acts); ++i) {
    SCOPED_TRACE(names[i]);
    ThePlan() = {};
    ThePlan().site = reentry::Site::Click;
    ThePlan().act = acts[i];
    Violations().clear();
    auto e = MakeEngine();
    e->Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content");
    e->Scenes().RegisterScenesInContent();
    ASSERT_TRUE(e->Scenes().LoadNow(u"重入底"));
    ASSERT_TRUE(e->Scenes().LoadNow(u"重入甲", LoadSceneMode::Additive));
    // 父 becomes a canvas and 甲 a button in its middle.
    GameObject* root = GameObject::FindInScenes(u"父");
    ASSERT_NE(root, nullptr);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    GameObject* self = ThePlan().self.Get();
    ASSERT_NE(self, nullptr);
    auto* rt = self->AddComponent<RectTransform>();
    rt->SetSizeDelta({300, 300});
    self->AddComponent<Image>();
    auto* button = self->AddComponent<Button>();
    button->onClick.AddListener([] { reentry::DoAct(); });
    // A second listener after the first: the button may be gone, the call must still be safe.
    bool second = false;
    button->onClick.AddListener([&second] { second = true; });
    e->Step(1.0 / 60);
    Input::InjectTap({1104, 621});
    e->StepFrames(3);
    EXPECT_TRUE(ThePlan().acted);
    EXPECT_TRUE(second);
    if (GameObject* r = GameObject::FindInScenes(u"父")) Destroy(r);
    e->StepFrames(2);
    Display::Uninstall();
    e.reset();
    EXPECT_EQ(Violations(), std::vector<std::string>{});
  }
}

TEST_F(ReentrancyUiTest, AListenerThatThrowsAnIntIsLoggedAndTheOthersAndTheFrameGoOn) {
  auto e = MakeEngine();
  GameObject* canvas = GameObject::Create(u"Canvas");
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  GameObject* g = GameObject::Create(u"button", canvas);
  g->AddComponent<RectTransform>()->SetSizeDelta({300, 300});
  g->AddComponent<Image>();
  auto* button = g->AddComponent<Button>();
  int after = 0;
  button->onClick.AddListener([] { throw 42; });
  button->onClick.AddListener([&after] { ++after; });
  Log::ClearRecent();
  Input::InjectTap({1104, 621});
  EXPECT_NO_THROW(e->StepFrames(2));
  EXPECT_EQ(after, 1);
  auto lines = Log::Recent();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Exception: [UiEvent] listener threw: unknown exception"),
            lines.end());
  Display::Uninstall();
}

// A toggle and its group may go in either order, and a group on an inactive object never woke.
TEST_F(ReentrancyUiTest, TogglesAndTheirGroupGoInEitherOrder) {
  for (bool groupFirst : {true, false}) {
    SCOPED_TRACE(groupFirst ? "group first" : "toggle first");
    auto e = MakeEngine();
    GameObject* holder = GameObject::Create(u"groups");
    holder->SetActive(false);  // its group never runs Awake or OnDestroy
    auto* group = holder->AddComponent<ToggleGroup>();
    GameObject* canvas = GameObject::Create(u"Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* tg = GameObject::Create(u"toggle", canvas);
    tg->AddComponent<RectTransform>();
    auto* toggle = tg->AddComponent<Toggle>();
    toggle->isOn = true;
    toggle->SetGroup(group);
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{toggle}));
    DestroyImmediate(groupFirst ? holder : tg);
    e->Step(1.0 / 60);
    if (groupFirst) {
      toggle->SetIsOn(false);  // the group is gone: nothing keeps it on
      EXPECT_FALSE(toggle->IsOn());
      tg->SetActive(false);  // leaves a group that no longer exists
    } else {
      EXPECT_TRUE(group->Toggles().empty());
      EXPECT_FALSE(group->AnyTogglesOn());
      group->SetAllTogglesOff();
    }
    Display::Uninstall();
  }
}

}  // namespace
