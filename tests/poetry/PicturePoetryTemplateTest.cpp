// The picture poem's template "02二级菜单之诗/赏古诗" over the app's content, on the screen's kind
// of canvas (a camera canvas matching the 1242 height) at the four checked screens: every name
// the page looks up resolves, the captions of 咏鹅 sit on the picture without meeting one another
// or the title, and the screen check finds nothing on the reading, the idea or after it.
#include <filesystem>
#include <string>

#include "data/DataPoetryLinesPos.h"
#include "data/Level.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prototype.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/Text.h"
#include "poetry/PicturePoetryMono.h"
#include "poetry/PoetryContent.h"
#include "services/MyImage.h"
#include "tests/core/FacadeFixture.h"
#include "tests/poetry/PackTemplateFixture.h"

using namespace zuvo;
namespace fs = std::filesystem;

namespace {

// Makes the pack's own template under a camera canvas, drives it frame by frame and measures where
// things land. Open stores the poem's title, builds the canvas and returns the holder, whose
// viewBg is the page; the tests then step the engine until the captions, the gift or the idea have
// shown. ExpectCaptionsApart compares world-space boxes from the base's Box and Meet, so it has to
// run after the captions are made. One test follows 咏鹅 through its voices, while another skips the
// voices to cover the titles of the places table.
class PicturePoetryTemplateTest : public zuvotest::PackTemplateTest {
 protected:
  // PackTemplateTest::SetUp calls this after the render and audio types. EngineCame does not
  // repeat it, so the tests that relaunch count on the registrations outliving one engine.
  void RegisterTypes() override {
    engine::Animator::Register();
    engine::ParticleSystem::Register();
    engine::ComponentType::Register<MyImage>("MyImage");
    PicturePoetryMono::Register();
  }

  // The screen's camera and canvas, and the link made under it for `title`.
  PicturePoetryMono* Open(const std::u16string& title) {
    // Stored before the template is made: the title reaches the page through this preference, as
    // Open hands it to nothing else.
    HPrefs::Me().SetCurrentPoetryTitle_Click(title);
    engine::Camera* camera = nullptr;
    engine::GameObject* canvasObject = ScreenCanvas(camera, false);
    auto link = Facade().MyLoad<engine::Template>(u"02二级菜单之诗/赏古诗", UserType::CurrentScene);
    // EXPECT_TRUE records the failure but lets the function run on, so null is returned by hand
    // and the callers stop at their own ASSERT_TRUE.
    EXPECT_TRUE(link);
    if (!link) return nullptr;
    engine::GameObject* made = engine::Instantiate(link->Root(), canvasObject);
    return made ? made->GetComponent<PicturePoetryMono>() : nullptr;
  }
  // Text of `o`'s first text below it.
  static std::u16string TextOf(engine::GameObject* o) {
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : u"?";
  }
  // The captions meet neither each other nor the title plate, logo or gift, and lie on the part
  // of the picture that the screen shows.
  static void ExpectCaptionsApart(PicturePoetryMono* holder, PoetryContent* page) {
    auto captions = page->Captions();
    auto [p0, p1] = Box(page->image->gameObject());
    // The holder's box stands for the visible screen. A caption must lie in the overlap of both
    // boxes, hence the larger lower bound and the smaller upper one below: with a picture from -12
    // to 12 and a screen from -11 to 11, x must stay within -11 and 11.
    auto [s0, s1] = Box(holder->gameObject());
    for (size_t i = 0; i < captions.size(); ++i) {
      SCOPED_TRACE(engine::ToUtf8(captions[i]->Name()));
      EXPECT_FALSE(Meet(captions[i], page->titleGO.Get()));
      EXPECT_FALSE(Meet(captions[i], page->logoGO.Get()));
      EXPECT_FALSE(Meet(captions[i], page->pendingGift->gameObject()));
      // Starting at i + 1 takes each pair once, six for four captions. Meet compares strictly, so
      // boxes that merely share an edge pass.
      for (size_t j = i + 1; j < captions.size(); ++j) EXPECT_FALSE(Meet(captions[i], captions[j]));
      auto [c0, c1] = Box(captions[i]);
      EXPECT_GE(c0.x, std::max(p0.x, s0.x));
      EXPECT_LE(c1.x, std::min(p1.x, s1.x));
      EXPECT_GE(c0.y, std::max(p0.y, s0.y));
      EXPECT_LE(c1.y, std::min(p1.y, s1.y));
    }
  }
};

TEST_F(PicturePoetryTemplateTest, TheLinkTemplateHoldsWhatThePageLooksUp) {
  PicturePoetryMono* holder = Open(u"咏鹅");
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->gameObject()->Name().starts_with(u"赏古诗"));
  PoetryContent* page = holder->viewBg.Get();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->gameObject()->ActiveSelf()) << "the page waits for its holder";
  EXPECT_TRUE(page->titleGO && page->logoGO && page->image && page->startParticles && page->poeT);
  EXPECT_TRUE(page->titleGO->GetComponentInChildren<engine::Text>(true));
  EXPECT_TRUE(page->poeT->GetComponentInChildren<engine::Text>(true));
  EXPECT_FALSE(page->poeT->ActiveSelf());
  ASSERT_TRUE(page->pendingGift);
  EXPECT_FALSE(page->pendingGift->gameObject()->ActiveSelf());
  EXPECT_TRUE(page->startParticles->GetComponent<engine::ParticleSystem>());
  engine::GameObject* model = page->subtitleModel.Get();
  ASSERT_TRUE(model);
  EXPECT_FALSE(model->ActiveSelf());
  EXPECT_TRUE(model->GetComponent<engine::Button>());
  auto* animator = model->GetComponent<engine::Animator>();
  ASSERT_TRUE(animator);
  EXPECT_FALSE(animator->Enabled());
  ASSERT_GE(model->ChildCount(), 1u);
  EXPECT_TRUE(model->Child(0)->GetComponent<engine::Image>());
  ASSERT_TRUE(model->Child(0)->GetComponent<engine::Shadow>());
  EXPECT_FALSE(model->Child(0)->GetComponent<engine::Shadow>()->Enabled());
  EXPECT_TRUE(model->GetComponentInChildren<engine::Text>(true));
  // The checks above see the template before a frame has run; these steps let the holder open the
  // page and name it after the poem.
  Step(2);
  EXPECT_TRUE(page->gameObject()->ActiveSelf());
  EXPECT_EQ(page->gameObject()->Name(), u"咏鹅");
  EXPECT_EQ(page->PoetryAudios().size(), 9u) << "title, dynasty, author and six segments";
  for (const auto& clip : page->PoetryAudios()) EXPECT_TRUE(clip);
  EXPECT_EQ(CountLogged("Missing audio clip"), 0);
  EXPECT_EQ(CountLogged("[Animator]"), 0);
}

TEST_F(PicturePoetryTemplateTest, ThePageAtTheFourScreens) {
  const struct {
    int w, h;
    // Fitting shrinks the page: 2048 / 1536 = 1.333 is 0.75 of 2208 / 1242 = 1.778. The wider 2340
    // x 1080 stays at 1, so spare width does not enlarge it.
    float scale;  // the page's, fitted into the screen's width
  } screens[] = {{1104, 621, 1}, {2208, 1242, 1}, {2340, 1080, 1}, {2048, 1536, 0.75f}};
  bool first = true;
  for (const auto& screen : screens) {
    const std::string size = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    SCOPED_TRACE(size);
    if (!first) Relaunch();
    first = false;
    // Installed after Relaunch because the display is attached to the current engine, and before
    // Open so that the template is laid out at this size.
    engine::Display* display = CheckedDisplay(screen.w, screen.h);
    PicturePoetryMono* holder = Open(u"咏鹅");
    ASSERT_TRUE(holder);
    engine::Ref<PoetryContent> page(holder->viewBg.Get());
    Step();
    // Title, dynasty, author and the six segments, as long as their voices take.
    for (int half = 0; half < 60 && page && !page->pendingGift->gameObject()->ActiveSelf(); ++half)
      StepSeconds(0.5);
    // The wait ends with the gift, with the page gone, or after 60 x 0.5 = 30 s. This line catches
    // a lost page; the check of the gift further down catches the timeout.
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->gameObject()->LocalScale().x, screen.scale, 1e-3);
    EXPECT_TRUE(page->image->sprite && page->image->Enabled()) << "咏鹅's picture";
    auto captions = page->Captions();
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(TextOf(captions[0]), u"鹅，鹅，鹅，");
    ExpectCaptionsApart(holder, page.Get());
    EXPECT_TRUE(page->pendingGift->gameObject()->ActiveSelf());
    display->RequestScreenshot("picture-poem-" + size + ".png");
    Step();
    page->pendingGift->Press();
    StepSeconds(0.2);
    EXPECT_GT(page->startParticles->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0);
    display->RequestScreenshot("picture-poem-burst-" + size + ".png");
    // The burst is looked at 0.2 s after the press, before the idea; at 0.2 + 1.3 = 1.5 s the
    // idea's panel has to be up.
    StepSeconds(1.3);
    EXPECT_TRUE(page->poeT->ActiveSelf());
    display->RequestScreenshot("picture-poem-idea-" + size + ".png");
    Step();
    for (int half = 0; half < 60 && page && page->poeT->ActiveSelf(); ++half) StepSeconds(0.5);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->poeT->ActiveSelf()) << "the idea has been read";
    display->RequestScreenshot("picture-poem-after-" + size + ".png");
    Step();
    // Flushed before the file is looked for and copied. KeepShots runs inside the loop, so the
    // sizes already done are kept when a later one stops the test.
    display->FlushScreenshots();
    EXPECT_TRUE(fs::exists(shots / ("picture-poem-" + size + ".png")));
    KeepShots();
  }
  EXPECT_EQ(Findings(), "");
}

// Every poem with places has its picture, and its captions keep apart at the four screens (read
// at once, without the clips).
TEST_F(PicturePoetryTemplateTest, EveryPlacedPoemAtTheFourScreens) {
  // The titles are copied because Relaunch below brings a fresh facade, and references into the
  // old one's marksDict would not outlive it.
  std::vector<std::u16string> titles;
  for (const auto& [title, marks] : Facade().DataOfPoetryLinesPos()->marksDict)
    titles.push_back(title);
  // Guards against an empty or shortened table, with which the loops below would pass without
  // checking much.
  ASSERT_GE(titles.size(), 8u);
  const struct { int w, h; } screens[] = {{1104, 621}, {2208, 1242}, {2340, 1080}, {2048, 1536}};
  for (const auto& screen : screens) {
    Relaunch();
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;
    o.width = screen.w;
    o.height = screen.h;
    engine::Display::Install(engine, o);
    for (const std::u16string& title : titles) {
      SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h) + " " +
                   engine::ToUtf8(title));
      PicturePoetryMono* holder = Open(title);
      ASSERT_TRUE(holder && holder->viewBg);
      // Set while the page is still closed, so that it already holds when the first step opens the
      // page; half a second is then enough for all captions.
      holder->viewBg->debugShowAll = true;
      engine::Ref<PoetryContent> page(holder->viewBg.Get());
      StepSeconds(0.5);
      ASSERT_TRUE(page);
      const Level* level = Facade().GetLevelByTitle(title);
      ASSERT_TRUE(level);
      EXPECT_EQ(page->image->marks.size(), level->separateLines_WithPuncs.size());
      EXPECT_TRUE(page->image->sprite && page->image->Enabled());
      EXPECT_EQ(page->Captions().size(), level->separateLines_WithPuncs.size());
      ExpectCaptionsApart(holder, page.Get());
      // The holder's parent is the canvas, so the holder and page go with it. The camera is a
      // separate root and is found by name. Both must be gone at once, since the next title's Open
      // makes new ones without a frame in between.
      engine::DestroyImmediate(holder->gameObject()->Parent());
      engine::DestroyImmediate(engine::GameObject::FindInScenes(u"Main Camera"));
    }
  }
}

}  // namespace
