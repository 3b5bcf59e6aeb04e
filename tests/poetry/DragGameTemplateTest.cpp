// The pick-and-drag game's template "02二级菜单之诗/摆一摆" over the app's content, on the poetry
// screen's kind of canvas at the four checked screens: each poem's page holds what the game looks
// up (spots with their numbered lines, tagged pictures, the exchange's particles, the animated
// picture's icon, animator and sound), nothing of it meets or leaves the screen, every spot takes
// its picture when dragged there by the pointer (its line reddened), and the screen check finds
// nothing.
#include <filesystem>
#include <string>

#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prototype.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "poetry/FlowLinePlaygroundOnDragAndDrop.h"
#include "poetry/PoetryComponents.h"
#include "services/MyImage.h"
#include "tests/core/FacadeFixture.h"
#include "tests/poetry/PackTemplateFixture.h"

using namespace zuvo;
namespace fs = std::filesystem;

namespace {

// Loads the real template under a screen-like canvas and plays it through injected pointer events.
// Open has to run before Drag or ScreenOf, because it is what brings the camera they convert
// positions with.
class DragGameTemplateTest : public zuvotest::PackTemplateTest {
 protected:
  void RegisterTypes() override {
    engine::Physics2D::RegisterComponents();
    engine::Animator::Register();
    engine::ParticleSystem::Register();
    engine::ComponentType::Register<MyImage>("MyImage");
    PoetryComponents::Register();
  }

  // The screen's camera and canvas with the link made under its holder for `title`.
  FlowLinePlaygroundOnPoetryElement* Open(const std::u16string& title) {
    // The title is stored before the template is instantiated, since the game chooses its page by
    // it; the test then expects the playing page to bear that name.
    HPrefs::Me().SetCurrentPoetryTitle_Click(title);
    engine::GameObject* canvasObject = ScreenCanvas(camera, true);
    auto* holder = engine::GameObject::Create(u"环节", canvasObject);
    auto* rect = holder->AddComponent<engine::RectTransform>();
    // Anchors from corner to corner with a zero size delta make the holder fill the canvas, so the
    // template is laid out against the full screen.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto link = Facade().MyLoad<engine::Template>(u"02二级菜单之诗/摆一摆", UserType::CurrentScene);
    EXPECT_TRUE(link);
    // A fatal assertion needs a function returning void, so a failed load is reported by the
    // EXPECT and passed on as null for the caller's ASSERT_TRUE.
    if (!link) return nullptr;
    engine::GameObject* made = engine::Instantiate(link->Root(), holder);
    // The layout is brought up to date before the game is handed back, so positions and boxes do
    // not wait for a frame.
    engine::Canvas::ForceUpdateCanvases();
    return made ? made->GetComponent<FlowLinePlaygroundOnPoetryElement>() : nullptr;
  }
  // Looks at direct children only and gives null when none has the name, so a holder nested deeper
  // counts as missing.
  static engine::GameObject* Under(engine::GameObject* page, const char16_t* holder) {
    for (size_t i = 0; i < page->ChildCount(); ++i)
      if (page->Child(i)->Name() == holder) return page->Child(i);
    return nullptr;
  }
  engine::Vec2 ScreenOf(engine::GameObject* o) const {
    engine::Vec3 s = camera->WorldToScreenPoint(o->Position());
    return {s.x, s.y};
  }
  void Drag(engine::GameObject* from, engine::GameObject* to) {
    // Both ends are fixed before the press. The target point therefore stays put even when the
    // picture moves or the spot is switched off on the way.
    const engine::Vec2 a = ScreenOf(from), b = ScreenOf(to);
    engine::Input::Inject(engine::InputEvent::Down(a));
    Step();
    // Each move gets a frame of its own. A drag over 600 pixels stops at 100, 200 and so on up to
    // 600, so the pointer is already on the target when it is released.
    for (int i = 1; i <= 6; ++i) {
      engine::Input::Inject(engine::InputEvent::Move(engine::Vec2::Lerp(a, b, i / 6.f)));
      Step();
    }
    engine::Input::Inject(engine::InputEvent::Up(b));
    Step(2);
  }

  engine::Camera* camera = nullptr;
};

// Four screens by two poems give eight rounds, each of them checking the layout first and then
// playing the page to its end.
TEST_F(DragGameTemplateTest, EachPoemsPageAtTheFourScreens) {
  const struct { int w, h; } screens[] = {{1104, 621}, {2208, 1242}, {2340, 1080}, {2048, 1536}};
  bool first = true;
  for (const auto& screen : screens) {
    for (const std::u16string title : {u"咏鹅", u"山村咏怀"}) {
      const std::string size = std::to_string(screen.w) + "x" + std::to_string(screen.h);
      SCOPED_TRACE(size + " " + engine::ToUtf8(title));
      // Rounds after the first start from a relaunch, so no page, camera or dragged picture
      // carries over from the round before.
      if (!first) Relaunch();
      first = false;
      engine::Display* display = CheckedDisplay(screen.w, screen.h);
      // The log is emptied in each round because the counts at the end, such as three right
      // placements, are meant for one page.
      messages.clear();
      FlowLinePlaygroundOnPoetryElement* game = Open(title);
      ASSERT_TRUE(game);
      StepSeconds(1);
      ASSERT_TRUE(game->currentPlayingPage);
      engine::GameObject* page = game->currentPlayingPage->gameObject();
      EXPECT_EQ(page->Name(), title);
      EXPECT_TRUE(game->changeToJin && game->playSprite && game->pauseSprite && game->zuvoLogo);
      EXPECT_TRUE(game->zuvoLogo->ActiveSelf());
      engine::GameObject* spots = Under(page, u"位");
      engine::GameObject* pictures = Under(page, u"图");
      engine::GameObject* exchange = Under(page, u"置换");
      ASSERT_TRUE(spots && pictures && exchange);
      ASSERT_TRUE(exchange->GetComponent<OnExchangeArea>());
      EXPECT_TRUE(exchange->GetComponent<OnExchangeArea>()->Particles());
      ASSERT_EQ(spots->ChildCount(), 3u);
      // There is one more picture than there are spots, so at least one picture is left without a
      // spot of its own.
      ASSERT_EQ(pictures->ChildCount(), 4u);
      int animated = 0;
      for (size_t i = 0; i < pictures->ChildCount(); ++i) {
        engine::GameObject* p = pictures->Child(i);
        SCOPED_TRACE(engine::ToUtf8(p->Name()));
        EXPECT_EQ(p->Tag(), u"OracleWord");
        auto* element = p->GetComponent<OnPoetryBgElement>();
        ASSERT_TRUE(element);
        // A picture may have no line. Where it has one, the line object's name must be a positive
        // number, because the recording is found by it, and the line's text must contain the
        // picture's character.
        if (element->currentLine) {
          EXPECT_GT(HZuvoExtension::Zuvo_ToInt_Maybe_0(element->currentLine->Name()), 0);
          EXPECT_NE(element->currentLine->GetComponent<engine::Text>()->text.find(p->Name()),
                    std::u16string::npos);
        }
        // Only the animated picture carries a pointImg; the count after the loop requires exactly
        // one on each page.
        if (element->pointImg) {
          ++animated;
          EXPECT_TRUE(element->AnimatorOf() && element->AudioOf() && element->AudioOf()->Clip());
          EXPECT_TRUE(element->AudioOf()->IsPlaying());
        }
        for (auto* image : p->GetComponentsInChildren<engine::Image>(true))
          if (image->sprite) {
            EXPECT_GT(image->sprite->PixelSize().x, 0);
          }
        EXPECT_FALSE(Meet(p, exchange));
        for (size_t j = 0; j < spots->ChildCount(); ++j) EXPECT_FALSE(Meet(p, spots->Child(j)));
        // Starting at i + 1 compares each pair of pictures once: 3 + 2 + 1 = 6 pairs for four
        // pictures.
        for (size_t j = i + 1; j < pictures->ChildCount(); ++j)
          EXPECT_FALSE(Meet(p, pictures->Child(j)));
        auto [c0, c1] = Box(p);
        auto [s0, s1] = Box(game->gameObject());
        EXPECT_TRUE(c0.x >= s0.x && c1.x <= s1.x && c0.y >= s0.y && c1.y <= s1.y) << "on screen";
      }
      EXPECT_EQ(animated, 1);
      // The shot is only requested here; the step after it gives the display a frame to draw. Poem
      // and size are in the name, so the eight rounds do not overwrite each other's pictures.
      display->RequestScreenshot("drag-game-" + engine::ToUtf8(title) + "-" + size + ".png");
      Step();
      // A picture dropped on another character's spot goes back to where it lay.
      {
        engine::GameObject* picture = pictures->Child(0);
        engine::GameObject* other = nullptr;
        // No break here: the last spot whose name differs from the picture's is the one used.
        for (size_t j = 0; j < spots->ChildCount(); ++j)
          if (spots->Child(j)->Name() != picture->Name()) other = spots->Child(j);
        ASSERT_TRUE(other);
        const engine::Vec3 before = picture->Position();
        Drag(picture, other);
        EXPECT_TRUE(other->ActiveSelf());
        EXPECT_NEAR(picture->Position().x, before.x, 1e-3);
        EXPECT_NEAR(picture->Position().y, before.y, 1e-3);
      }
      // Every spot takes its picture.
      std::vector<engine::Ref<engine::GameObject>> shown;
      // The spots are gathered before the first drag, so the loop does not depend on what placing
      // a picture does to the page's children.
      for (size_t j = 0; j < spots->ChildCount(); ++j) shown.emplace_back(spots->Child(j));
      for (const auto& spotRef : shown) {
        engine::GameObject* spot = spotRef.Get();
        SCOPED_TRACE(engine::ToUtf8(spot->Name()));
        engine::GameObject* picture = nullptr;
        for (size_t i = 0; i < pictures->ChildCount(); ++i)
          if (pictures->Child(i)->Name() == spot->Name()) picture = pictures->Child(i);
        ASSERT_TRUE(picture);
        auto* area = spot->GetComponent<DetectingTriggerArea>();
        ASSERT_TRUE(area && area->currentPoetryLine);
        EXPECT_GT(HZuvoExtension::Zuvo_ToInt_Maybe_0(area->currentPoetryLine->gameObject()->Name()),
                  0);
        Drag(picture, spot);
        EXPECT_FALSE(spot->ActiveSelf()) << "taken";
        // The character is expected inside colour tags, so the line's text itself changes, not the
        // colour of the whole Text.
        EXPECT_NE(area->currentPoetryLine->text.find(u"<color=red>" + spot->Name() + u"</color>"),
                  std::u16string::npos);
      }
      display->RequestScreenshot("drag-game-done-" + engine::ToUtf8(title) + "-" + size + ".png");
      Step();
      display->FlushScreenshots();
      // One message for each of the three spots; the wrong drop earlier must not have logged one.
      EXPECT_EQ(CountLogged("放对了"), 3);
      EXPECT_EQ(CountLogged("[Animator]"), 0);
      EXPECT_EQ(CountLogged("未找到"), 0);
      KeepShots();
    }
  }
  EXPECT_EQ(Findings(), "");
}

}  // namespace
