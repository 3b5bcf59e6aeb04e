// The pick-and-drag poem game on a small world-unit stage (camera 100 px a unit, no canvas): picks
// by the injected pointer, drops near a line and elsewhere, spots right and wrong (the drag ends
// while the finger is still down), the animated picture picked twice, the exchange spot's glow and
// the exchange with and without a text on the picture, and the page controller's lookups. Then the
// picture-poem browser on a test scene.
#include <string>
#include <vector>

#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "poetry/FlowLinePlaygroundOnDragAndDrop.h"
#include "poetry/FlowLinePlaygroundOnPoetryBgMono.h"
#include "poetry/PoetryComponents.h"
#include "services/MyImage.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

// Builds the game by hand from bare objects instead of the app's template, so each test decides
// which pictures, spots and lines exist and where. Stage must run first: the other helpers hang
// their objects on the page it makes and convert positions through its camera. Pointer helpers
// take world units and advance the frames themselves.
class DragGameTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::Physics2D::RegisterComponents();
    engine::Animator::Register();
    engine::ParticleSystem::Register();
    engine::ComponentType::Register<MyImage>("MyImage");
    PoetryComponents::Register();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = 1000;
    o.height = 1000;
    engine::Display::Install(engine, o);
    // The punctuated lines matter for the numbering of the recordings: the first line holds three
    // segments and the others one each, so there are 3 + 1 + 1 + 1 = 6. With the title as 00,
    // "曲项向天歌。" is number 4.
    Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
      ["咏鹅", {"title": "咏鹅", "type": "poetry", "dynasty": "唐", "author": "骆宾王",
        "separateLines_WithPuncs": ["鹅，鹅，鹅，", "曲项向天歌。", "白毛浮绿水，", "红掌拨清波。"]}]]})");
    for (const char* n : {"00", "01", "02", "03", "04", "05", "06"}) Clip(std::string("音频/咏鹅/") + n);
    // The content is written before the relaunch so that the relaunched app finds it. Afterwards
    // the display is installed again here, while the audio is seen to by EngineCame.
    Relaunch();
    engine::Display::Install(engine, o);
    // Messages from starting up are dropped, so the tests' log checks see only what the game says.
    messages.clear();
  }
  void TearDown() override {
    // The display goes before the base fixture takes its own things down, in the reverse order of
    // SetUp.
    engine::Display::Uninstall();
    ContentTest::TearDown();
  }
  void EngineCame() override {
    ContentTest::EngineCame();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }

  // The stage: camera at the origin (half-height 5), the controller with the page "咏鹅" and
  // the modern-character text; pictures, spots and the exchange are added by the tests.
  void Stage(const std::u16string& title = u"咏鹅") {
    // The stored title is what the controller matches against its pages. The page below is named
    // "咏鹅" whatever the argument, so another title stages a poem without a page.
    HPrefs::Me().SetCurrentPoetryTitle_Click(title);
    auto* cameraObject = engine::GameObject::Create(u"Main Camera");
    cameraObject->SetTag(u"MainCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    // A half-height of 5 shows 10 units on 1000 pixels, so a unit is 100 pixels: the origin is at
    // the screen's middle and x = 3 lies 300 pixels to its right.
    camera->SetOrthographicSize(5);
    root = engine::GameObject::Create(u"摆一摆");
    // The root stays inactive while the page, the text, the logo and the sprites are wired in, so
    // the controller first becomes active with all its references set.
    root->SetActive(false);
    auto* controller = root->AddComponent<FlowLinePlaygroundOnPoetryElement>();
    page = engine::GameObject::Create(u"咏鹅", root);
    // The page starts hidden, so that a test finding it active knows the game opened it.
    page->SetActive(false);
    engine::GameObject* plate = engine::GameObject::Create(u"标题", page);
    engine::GameObject::Create(u"标题字", plate)->AddComponent<engine::Text>();
    auto* pageMono = page->AddComponent<OnPlayingPageMono>();
    pageMono->titleGO.Reset(plate);
    controller->viewBg.emplace_back(pageMono);
    modern = engine::GameObject::Create(u"今字", root)->AddComponent<engine::Text>();
    controller->changeToJin.Reset(modern);
    logo = engine::GameObject::Create(u"标志", root);
    logo->SetActive(false);
    controller->zuvoLogo.Reset(logo);
    // The two sprites are empty and differ only by identity, which is enough for the icon checks,
    // as these compare pointers.
    play = std::make_shared<engine::Sprite>();
    pause = std::make_shared<engine::Sprite>();
    controller->playSprite = play;
    controller->pauseSprite = pause;
    root->SetActive(true);
    game = controller;
  }
  engine::Text* Line(const char16_t* clip, const char16_t* text, engine::Vec3 at) {
    // The object's name is the number of the line's recording: a line named "4" is read by clip
    // "04".
    auto* o = engine::GameObject::Create(clip, page);
    o->SetPosition(at);
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    return t;
  }
  OnPoetryBgElement* Picture(const char16_t* word, engine::Vec3 at, engine::GameObject* line = nullptr,
                             bool withText = false) {
    auto* o = engine::GameObject::Create(word, page);
    o->SetActive(false);
    o->SetTag(u"OracleWord");
    o->SetPosition(at);
    // The box reaches half a unit to each side, so a press at (3.2, 0.1) still picks a picture
    // lying at (3, 0).
    o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    if (withText) engine::GameObject::Create(u"字", o)->AddComponent<engine::Text>()->text = word;
    auto* p = o->AddComponent<OnPoetryBgElement>();
    // The line is optional; a picture without one has nothing to be dropped near.
    p->currentLine.Reset(line);
    o->SetActive(true);
    return p;
  }
  DetectingTriggerArea* Spot(const char16_t* word, engine::Vec3 at, engine::Text* line) {
    auto* o = engine::GameObject::Create(word, page);
    o->SetPosition(at);
    // The collider is not made a trigger here. The spot component is expected to do that itself,
    // which the spot test asserts after a step.
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
    auto* s = o->AddComponent<DetectingTriggerArea>();
    s->currentPoetryLine.Reset(line);
    return s;
  }
  OnExchangeArea* Exchange(engine::Vec3 at) {
    auto* o = engine::GameObject::Create(u"置换", page);
    o->SetActive(false);
    o->SetPosition(at);
    auto* glow = engine::GameObject::Create(u"光", o)->AddComponent<engine::ParticleSystem>();
    // A rate of 5 is the resting glow, the value the particles must return to when no picture is
    // in range.
    glow->emission.rateOverTime = 5;
    auto* e = o->AddComponent<OnExchangeArea>();
    o->SetActive(true);
    return e;
  }

  engine::Vec2 ScreenOf(engine::Vec2 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // Each of the three pointer helpers injects one event and runs one frame, so the game never
  // receives two of them in the same frame.
  void Down(engine::Vec2 w) { engine::Input::Inject(engine::InputEvent::Down(ScreenOf(w))); Step(); }
  void Move(engine::Vec2 w) { engine::Input::Inject(engine::InputEvent::Move(ScreenOf(w))); Step(); }
  void Up(engine::Vec2 w) { engine::Input::Inject(engine::InputEvent::Up(ScreenOf(w))); Step(); }
  // Press at `from`, move to `to` in a few steps, release there unless `release` is false.
  void Drag(engine::Vec2 from, engine::Vec2 to, bool release = true) {
    Down(from);
    // Four moves at quarter distances. From (3, 0) to (-1, -2) the pointer passes (2, -0.5), (1,
    // -1) and (0, -1.5) before it arrives.
    for (int i = 1; i <= 4; ++i)
      Move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    // Without the release the finger is still down on return, and the caller has to send the Up
    // itself before pressing again.
    if (release) Up(to);
    Step(2);
  }
  // Gives the clip's name only while it is sounding; a missing source, a missing clip and a
  // finished sound all give an empty name.
  std::u16string Playing() const {
    engine::AudioSource* s = game->audioSource.Get();
    return s && s->Clip() && s->IsPlaying() ? s->Clip()->Name() : u"";
  }
  static engine::Vec2 At(engine::GameObject* o) { return {o->Position().x, o->Position().y}; }

  engine::Camera* camera = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* page = nullptr;
  engine::GameObject* logo = nullptr;
  engine::Text* modern = nullptr;
  FlowLinePlaygroundOnPoetryElement* game = nullptr;
  std::shared_ptr<engine::Sprite> play, pause;
};

TEST_F(DragGameTest, OpeningShowsThePoemsPageAndItsTitle) {
  Stage();
  StepSeconds(1);
  EXPECT_TRUE(page->ActiveSelf());
  EXPECT_TRUE(logo->ActiveSelf());
  EXPECT_EQ(FlowLinePlaygroundOnDragAndDrop::Instance().myMono.Get(), game);
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"摆一摆");
  // The plate is the page's first child because Stage creates it before anything else is put on
  // the page.
  engine::GameObject* plate = page->Child(0);
  // The heading joins title and dynasty with an ideographic space and lets the author follow
  // directly.
  EXPECT_EQ(plate->GetComponentInChildren<engine::Text>(true)->text, u"咏鹅\u3000唐骆宾王");
  EXPECT_NEAR(plate->LocalPosition().y, -160, 1e-3);
  EXPECT_NEAR(page->LocalPosition().z, -10, 1e-6);
}

TEST_F(DragGameTest, NoPageForThePoemWarnsAndAClipPastTheListPlaysNothing) {
  Stage(u"春晓");
  Step();
  EXPECT_TRUE(Logged("[Poetry] 摆一摆环节未找到对应诗词页面: 春晓"));
  EXPECT_FALSE(page->ActiveSelf());
  // The stage's only page is reached by its own name here, although the stored title still names a
  // poem without one.
  game->OnClickCard(u"咏鹅");
  EXPECT_TRUE(page->ActiveSelf());
  EXPECT_GT(game->PlayPoetryLine(4), 0.f);
  EXPECT_EQ(Playing(), u"04");
  EXPECT_EQ(game->poetryClips.size(), 7u) << "title and six segments, no dynasty or author";
  // The seven clips have the numbers 0 to 6, so 7 is the first one past the end. It and a negative
  // number must give zero rather than reach outside the list.
  EXPECT_EQ(game->PlayPoetryLine(7), 0.f);
  EXPECT_EQ(game->PlayPoetryLine(-1), 0.f);
}

TEST_F(DragGameTest, ADropNearItsOwnLineBouncesAndReadsIt) {
  const struct {
    const char* name;
    engine::Vec2 drop;
    bool read;
  } cases[] = {{"within 2 units of its line", {-1.5f, 2.5f}, true},
               {"elsewhere", {1.5f, -2.5f}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage();
    Step();
    engine::Text* line = Line(u"4", u"曲项向天歌。", {-3, 3, 0});
    OnPoetryBgElement* sky = Picture(u"天", {3, 0, 0}, line->gameObject());
    // The stored list is reset before each drag, so the entry looked for below can only come from
    // this case.
    SetPref(u"本地OpList", u"");
    Drag({3, 0}, c.drop);
    EXPECT_FALSE(sky->IsPressed());
    EXPECT_NEAR(At(sky->gameObject()).x, c.drop.x, 1e-3) << "stays where it was dropped";
    EXPECT_EQ(Playing(), c.read ? u"04" : u"");
    EXPECT_EQ(Pref(u"本地OpList").find(u"开始摆一摆:天") != std::u16string::npos, c.read);
    // The scale is sampled while the bounce is still running, just after the drop; 0.3 seconds
    // later it must be back at 1.
    if (c.read) EXPECT_NE(line->gameObject()->LocalScale().x, 1.f) << "bouncing";
    StepSeconds(0.3);
    EXPECT_NEAR(line->gameObject()->LocalScale().x, 1, 1e-4);
    // Stage makes a new camera and controller each round, so the old ones are removed at once;
    // otherwise two cameras would bear the MainCamera tag.
    engine::DestroyImmediate(root);
    engine::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(DragGameTest, ThePickedPictureShowsItsModernCharacterBesideIt) {
  Stage();
  Step();
  OnPoetryBgElement* sky = Picture(u"天", {3, 0, 0});
  // The press is deliberately off centre by (0.2, 0.1). With the pointer at (2, 1) the picture
  // must then be at (1.8, 0.9) and not jump under the finger.
  Down({3.2f, 0.1f});
  Move({2, 1});
  EXPECT_TRUE(sky->IsPressed());
  EXPECT_EQ(game->draggingOne.Get(), sky);
  EXPECT_EQ(modern->gameObject()->Parent(), sky->gameObject());
  EXPECT_EQ(modern->text, u"天");
  EXPECT_NEAR(modern->gameObject()->LocalPosition().x, -(1 + 10), 1e-4);
  EXPECT_NEAR(At(sky->gameObject()).x, 1.8f, 1e-3) << "the grab offset is kept";
  EXPECT_NEAR(At(sky->gameObject()).y, 0.9f, 1e-3);
  Up({2, 1});
  // The modern character is lent to the picked picture as its child. On release it has to return
  // to the root, emptied, ready for the next pick.
  EXPECT_EQ(modern->gameObject()->Parent(), root);
  EXPECT_EQ(modern->text, u"");
  EXPECT_FALSE(game->draggingOne);
}

TEST_F(DragGameTest, ASpotEndsTheDragWhileTheFingerIsDown) {
  const struct {
    const char* name;
    const char16_t* picture;
    const char16_t* spot;
    const char16_t* line;
    const char16_t* reddened;  // null: the picture goes back
  } cases[] = {
      {"the right character snaps and reddens its line", u"天", u"天", u"曲项向天歌。",
       u"曲项向<color=red>天</color>歌。"},
      {"every occurrence turns red", u"鹅", u"鹅", u"鹅，鹅，鹅，",
       u"<color=red>鹅</color>，<color=red>鹅</color>，<color=red>鹅</color>，"},
      {"a wrong spot sends the picture back", u"水", u"天", u"曲项向天歌。", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage();
    Step();
    engine::Text* line = Line(u"4", c.line, {-3, 3, 0});
    // The line is given to the spot and not to the picture, so the reddening and the reading must
    // find it through the spot.
    DetectingTriggerArea* spot = Spot(c.spot, {-1, -2, 0}, line);
    OnPoetryBgElement* picture = Picture(c.picture, {3, 0, 0});
    // A frame passes before the trigger flag is checked, which gives the spot component time to
    // set it.
    Step();
    ASSERT_TRUE(spot->GetComponent<engine::CircleCollider2D>()->isTrigger);
    // Contact comes only with the last move. At (0, -1.5) the box's nearest corner is 0.5 from the
    // spot's centre, outside its radius of 0.4; at (-1, -2) they coincide.
    Drag({3, 0}, {-1, -2}, false);
    EXPECT_FALSE(picture->IsPressed()) << "the finger is still down";
    EXPECT_FALSE(FlowLinePlaygroundOnDragAndDrop::Instance().draggedPicture);
    if (c.reddened) {
      EXPECT_FALSE(spot->gameObject()->ActiveSelf());
      EXPECT_NEAR(At(picture->gameObject()).x, -1, 1e-4);
      EXPECT_NEAR(At(picture->gameObject()).y, -2, 1e-4);
      // A placed picture loses its collider, so it cannot be picked up again or set off another
      // spot.
      EXPECT_FALSE(picture->Collider()->Enabled());
      EXPECT_EQ(line->text, c.reddened);
      EXPECT_EQ(Playing(), u"04");
    } else {
      EXPECT_TRUE(spot->gameObject()->ActiveSelf());
      // Compared exactly: the picture goes back to the position kept from before the drag, with no
      // rounding from the moves.
      EXPECT_EQ(At(picture->gameObject()).x, 3);
      EXPECT_EQ(At(picture->gameObject()).y, 0);
      EXPECT_EQ(line->text, c.line);
    }
    // The late release ends the gesture the spot had already cut short, so the next case begins
    // with the finger up.
    Up({-1, -2});
    engine::DestroyImmediate(root);
    engine::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(DragGameTest, PickingTheAnimatedPictureTwicePausesThenResumes) {
  Stage();
  Step();
  OnPoetryBgElement* goose = Picture(u"鹅", {3, 0, 0});
  engine::GameObject* icon = engine::GameObject::Create(u"播放", goose->gameObject());
  auto* image = icon->AddComponent<engine::Image>();
  image->sprite = play;
  goose->pointImg.Reset(image);
  engine::GameObject* drawing = engine::GameObject::Create(u"画", goose->gameObject());
  auto* animator = drawing->AddComponent<engine::Animator>();
  auto* sound = drawing->AddComponent<engine::AudioSource>();
  Clip("音频/鹅叫", true);
  sound->SetClip(Facade().MyLoad<engine::AudioClip>(u"音频/鹅叫", UserType::CurrentScene));
  sound->SetLoop(true);
  sound->Play();
  Step(2);
  const struct {
    bool animating;
    std::shared_ptr<engine::Sprite> icon;
  } picks[] = {{false, pause}, {true, play}};
  // Both picks act on the same picture, so their order counts: the first finds it running and
  // stops drawing and sound, the second starts them again. The icon shows the pause sprite while
  // stopped and the play sprite while running.
  for (const auto& p : picks) {
    // Press and release fall on the same point without a move, so the pick alone must do the
    // switching.
    Down({3, 0});
    Up({3, 0});
    EXPECT_EQ(animator->Enabled(), p.animating);
    EXPECT_EQ(sound->IsPlaying(), p.animating);
    EXPECT_EQ(image->sprite, p.icon);
  }
}

TEST_F(DragGameTest, TheExchangeSpotGlowsWithTheDistanceAndLetsGoWhenLeft) {
  Stage();
  Step();
  OnExchangeArea* exchange = Exchange({-3, 0, 0});
  Picture(u"天", {3, 0, 0});
  Down({3, 0});
  const struct {
    float x;
    float rate;
  } steps[] = {{-1.02f, 101}, {-2.0f, 150}, {-2.1f, 155}, {0, 5}};
  // The exchange lies at x = -3, so the steps are 1.98, 1, 0.9 and 3 units away. The expected
  // rates in range follow 200 - 50 × distance: 1.98 gives 101, 1 gives 150 and 0.9 gives 155. At 3
  // units the resting 5 is back.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.x);
    Move({s.x, 0});
    EXPECT_NEAR(exchange->Particles()->emission.rateOverTime, s.rate, 0.5f);
  }
  EXPECT_FALSE(exchange->InRange());
  // The picture goes back in to 1 unit away, where it glows but is not yet exchanged, so that the
  // release can be tested inside the range.
  Move({-2, 0});
  EXPECT_TRUE(exchange->InRange());
  Up({-2, 0});
  Step();
  EXPECT_FALSE(exchange->InRange()) << "a drop inside the range lets the glow go down too";
  EXPECT_EQ(exchange->Particles()->emission.rateOverTime, 5);
}

TEST_F(DragGameTest, TheExchangeCopiesThePictureToThePagesCentre) {
  const struct {
    const char* name;
    bool withText;
    float scale;  // the copy's
  } cases[] = {{"a picture with a text comes back at scale 1", true, 1},
               {"a textless picture is copied too, its scale kept", false, 0.9f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage();
    Step();
    Exchange({-3, 0, 0});
    // Held by a Ref because the exchange destroys the picture: the Ref then reads as empty, where
    // a plain pointer would dangle.
    engine::Ref<OnPoetryBgElement> white(Picture(u"白", {3, 0, 0}, nullptr, c.withText));
    messages.clear();
    // The stops are 4.6, 3.2, 1.8 and 0.4 units from the exchange. The last is close enough to
    // start it, and the frames that follow with the finger still down must not start it again.
    Drag({3, 0}, {-2.6f, 0}, false);
    EXPECT_EQ(CountLogged("置换开始"), 1) << "once a picture";
    EXPECT_FALSE(game->draggingOne);
    StepSeconds(0.35);
    EXPECT_FALSE(white) << "the picture went";
    engine::GameObject* copy = nullptr;
    for (size_t i = 0; i < page->ChildCount(); ++i)
      if (page->Child(i)->Name() == u"白" && !page->Child(i)->IsDestroyPending()) copy = page->Child(i);
    ASSERT_TRUE(copy) << "its copy is on the page";
    auto* element = copy->GetComponent<OnPoetryBgElement>();
    ASSERT_TRUE(element);
    // The collider is off during the jump and on again after landing, so the copy cannot be picked
    // or meet the exchange on its way.
    EXPECT_FALSE(element->Collider()->Enabled()) << "off while it jumps";
    EXPECT_NEAR(copy->LocalScale().x, c.scale, 1e-3);
    Up({-2.6f, 0});
    StepSeconds(0.6);
    EXPECT_NEAR(copy->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(copy->LocalPosition().y, 0, 1e-4);
    EXPECT_TRUE(element->Collider()->Enabled()) << "on once it landed";
    EXPECT_FALSE(FlowLinePlaygroundOnDragAndDrop::Instance().draggedPicture);
    // The copy can be picked again.
    Down({0, 0});
    EXPECT_TRUE(element->IsPressed());
    Up({0, 0});
    engine::DestroyImmediate(root);
    engine::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(DragGameTest, TheControllerOutlivesTheTemplate) {
  Stage();
  Step();
  // Destroy takes effect with the frame, hence the step before the singleton is looked at.
  engine::Destroy(root);
  Step();
  auto& singleton = FlowLinePlaygroundOnDragAndDrop::Instance();
  EXPECT_FALSE(singleton.myMono);
  // The singleton outlives the page it served. A call that arrives late must find the empty
  // reference and log it instead of using the destroyed object.
  singleton.OnCall(EnumSceneDragAndDrop::OnChangingCenter);
  EXPECT_TRUE(Logged("摆一摆: 无页面组件"));
}

// ---- the picture-poem browser ----------------------------------------------------------------

TEST_F(DragGameTest, TheBrowserPagesThroughThePoemsWithLinePositions) {
  std::string dict;
  // Makes 23 poems, "诗00" to "诗22", the number padded to two digits. Poem i has one mark with x =
  // i, so a mark shown later tells which poem it came from.
  for (int i = 0; i < 23; ++i)
    dict += std::string(i ? ", " : "") + "[\"诗" + (i < 10 ? "0" : "") + std::to_string(i) +
            "\", [[" + std::to_string(i) + ", 0, 0]]]";
  Write("SO/诗句浮现位置.json", R"({"type": "DataPoetryLinesPos", "marksDict": [)" + dict + "]}");
  Relaunch();
  // SetUp's square display is replaced by a wide one, on which the grid is expected to hold 4
  // columns and 5 rows.
  engine::Display::Uninstall();
  engine::DisplayOptions o;
  o.mode = engine::DisplayMode::Null;
  o.width = 2208;
  o.height = 1242;
  engine::Display::Install(engine, o);
  auto ui = [](const char16_t* name, engine::GameObject* parent) {
    auto* o = engine::GameObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>();
    return o;
  };
  engine::GameObject* scene = ui(u"赏古诗列表", nullptr);
  // As with the stage, the scene is switched on only when the browser has its card template,
  // buttons and label.
  scene->SetActive(false);
  auto* browser = scene->AddComponent<FlowLinePlaygroundOnPoetryBgMono>();
  engine::GameObject* picture = ui(u"画", scene);
  // The picture starts hidden; choosing a card has to show it.
  picture->SetActive(false);
  browser->viewBg.Reset(picture->AddComponent<MyImage>());
  browser->grid.Reset(ui(u"格", scene));
  engine::GameObject* card = ui(u"卡", scene);
  card->AddComponent<engine::Image>();
  card->AddComponent<engine::Button>();
  ui(u"字", card)->AddComponent<engine::Text>();
  browser->cardTemplate.Reset(card);
  browser->btnPrevious.Reset(ui(u"上一页", scene)->AddComponent<engine::Button>());
  browser->btnNext.Reset(ui(u"下一页", scene)->AddComponent<engine::Button>());
  browser->pageLabel.Reset(ui(u"页码", scene)->AddComponent<engine::Text>());
  scene->SetActive(true);
  Step();
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"赏古诗列表");
  auto cards = browser->Cards();
  ASSERT_EQ(cards.size(), 20u) << "4 columns, 5 rows";
  // With 20 cards to a page, 23 poems need 2 pages.
  EXPECT_EQ(browser->PageCount(), 2);
  EXPECT_TRUE(browser->btnNext->gameObject()->ActiveSelf());
  EXPECT_EQ(browser->pageLabel->text, u"1 / 2");
  EXPECT_EQ(cards[0]->Name(), u"诗00");
  browser->btnPrevious->Press();
  EXPECT_EQ(browser->pageLabel->text, u"2 / 2") << "before the first page comes the last";
  int shown = 0;
  for (auto* c : cards) shown += c->ActiveSelf() ? 1 : 0;
  // The second page has 23 - 20 = 3 poems, so the other 17 cards are hidden. The cards are reused
  // from page to page, which is why the list fetched once still serves.
  EXPECT_EQ(shown, 3);
  // Card 2 of the second page is poem 20 + 2 = 22.
  EXPECT_EQ(cards[2]->GetComponentInChildren<engine::Text>(true)->text, u"诗22");
  browser->btnNext->Press();
  EXPECT_EQ(browser->pageLabel->text, u"1 / 2") << "after the last comes the first";
  // Back on the first page, card 5 stands for "诗05": the picture takes that name and its single
  // mark has x = 5.
  cards[5]->GetComponent<engine::Button>()->Press();
  auto* image = browser->viewBg.Get();
  EXPECT_TRUE(picture->ActiveSelf());
  EXPECT_EQ(picture->Name(), u"诗05");
  ASSERT_EQ(image->marks.size(), 1u);
  EXPECT_EQ(image->marks[0].x, 5);
  EXPECT_EQ(cards[5]->GetComponent<engine::Image>()->color, engine::Color::FromBytes(0xFF, 0xD1, 0x8B));
  // Only the chosen card is tinted; a neighbour must still be white.
  EXPECT_EQ(cards[4]->GetComponent<engine::Image>()->color, engine::Color::White());
}

}  // namespace
