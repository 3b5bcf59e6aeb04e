// The study screen as a child sees it, at the four screen sizes the app is laid out for: links on
// the world link canvas are on screen after StartLink, fresh and resumed; the link title is drawn
// above the background; the blackboards' countdown and the word entry sit on their layers; no
// two texts or buttons overlap and none is off-screen; no internal names are shown; the bar's
// refresh made at the end of the dog review is not killed with that link.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "study/09XiaoFuXi/DogButton.h"
#include "study/09XiaoFuXi/Game_dog.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Box& o) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 0.5f &&
           std::min(y1, o.y1) - std::max(y0, o.y0) > 0.5f;
  }
  bool Inside(int w, int h) const {
    return x0 >= -0.5f && y0 >= -0.5f && x1 <= w + 0.5f && y1 <= h + 0.5f;
  }
  float CentreX() const { return (x0 + x1) / 2; }
  float CentreY() const { return (y0 + y1) / 2; }
};

std::string Describe(const Box& b) {
  return "(" + std::to_string(int(b.x0)) + "," + std::to_string(int(b.y0)) + ")-(" +
         std::to_string(int(b.x1)) + "," + std::to_string(int(b.y1)) + ")";
}

// The object's rectangle in screen pixels (bottom-left origin), through its root canvas.
Box ScreenBox(engine::GameObject* g) {
  auto* rt = g->GetComponent<engine::RectTransform>();
  auto* canvas = g->GetComponentInParent<engine::Canvas>(true);
  if (!rt || !canvas) return {};
  engine::Vec3 c[4];
  rt->GetWorldCorners(c);
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& p : c) {
    const engine::Vec2 s = canvas->RootCanvas()->WorldToScreen(p);
    b.x0 = std::min(b.x0, s.x);
    b.y0 = std::min(b.y0, s.y);
    b.x1 = std::max(b.x1, s.x);
    b.y1 = std::max(b.y1, s.y);
  }
  return b;
}

std::string PathOf(const engine::GameObject* g) {
  std::string out;
  for (; g; g = g->Parent()) out = engine::ToUtf8(g->Name()) + (out.empty() ? "" : "/" + out);
  return out;
}

// Within a few levels per channel: a panel's face is shaded, so its tint is not exact.
bool NearColour(uint32_t pixel, uint32_t rgb, int levels = 6) {
  for (int shift : {0, 8, 16}) {
    const int a = int((pixel >> shift) & 0xFF), b = int((rgb >> shift) & 0xFF);
    if (std::abs(a - b) > levels) return false;
  }
  return true;
}

bool IsAncestor(const engine::GameObject* a, const engine::GameObject* b) {
  for (const engine::GameObject* p = b->Parent(); p; p = p->Parent())
    if (p == a) return true;
  return false;
}

struct Control {
  engine::GameObject* object;
  Box box;
};

// What a child reads or touches: active buttons, and active texts with something to show that
// are not a button's own caption.
std::vector<Control> VisibleControls() {
  std::vector<Control> out;
  for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
    for (engine::GameObject* root : s->RootObjects())
      root->Walk([&](engine::GameObject& g) {
        if (!g.ActiveInHierarchy() || g.IsDestroyPending()) return false;
        if (auto* b = g.GetComponent<engine::Button>(); b && b->Enabled()) {
          out.push_back({&g, ScreenBox(&g)});
          return false;
        }
        if (auto* t = g.GetComponent<engine::Text>();
            t && t->Enabled() && !t->text.empty() && t->color.a > 0.01f)
          out.push_back({&g, ScreenBox(&g)});
        return true;
      });
  return out;
}

class StudyScreenLayoutTest : public zuvotest::StudyTest {
 protected:
  void UseScreen(int w, int h, engine::DisplayMode mode = engine::DisplayMode::Null) {
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = mode;
    o.width = w;
    o.height = h;
    display = engine::Display::Install(engine, o);
    width = w;
    height = h;
  }
  // Overlapping pairs and off-screen controls, described.
  std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    const std::vector<Control> all = VisibleControls();
    for (size_t i = 0; i < all.size(); ++i) {
      if (!all[i].box.Inside(width, height))
        faults.push_back("off-screen " + PathOf(all[i].object) + " " + Describe(all[i].box));
      for (size_t j = i + 1; j < all.size(); ++j) {
        if (IsAncestor(all[i].object, all[j].object) || IsAncestor(all[j].object, all[i].object))
          continue;
        if (all[i].box.Overlaps(all[j].box))
          faults.push_back(PathOf(all[i].object) + " " + Describe(all[i].box) + " over " +
                           PathOf(all[j].object) + " " + Describe(all[j].box));
      }
    }
    return faults;
  }
  // Texts that are internal names: scene names and template names.
  static std::vector<std::string> InternalNamesShown() {
    std::vector<std::string> out;
    for (const Control& c : VisibleControls())
      if (auto* t = c.object->GetComponent<engine::Text>()) {
        const std::u16string& s = t->text;
        if (s.starts_with(u"03") || s.starts_with(u"黑板-") || s.starts_with(u"写字-") ||
            s.starts_with(u"预制体-") || s.find(u"正在玩") != std::u16string::npos)
          out.push_back(PathOf(c.object) + ": " + engine::ToUtf8(s));
      }
    return out;
  }
  engine::GameObject* LivePanel() {
    FlowLinePlaceholderMono* m = FlowLinePlaceholder::Instance().myMono.Get();
    return m && !m->gameObject()->IsDestroyPending() ? m->gameObject()->Find(u"面板") : nullptr;
  }
  // Where a placeholder's panel belongs: its authored place on a canvas that fills the screen
  // (40 canvas units below the middle), whatever canvas the link was made on.
  void ExpectPanelInPlace(const std::string& what) {
    engine::GameObject* panel = LivePanel();
    ASSERT_TRUE(panel) << what;
    const Box b = ScreenBox(panel);
    const float unit = height / 1242.f;
    EXPECT_TRUE(b.Inside(width, height)) << what << " " << Describe(b);
    EXPECT_NEAR(b.CentreX(), width / 2.f, 1) << what;
    EXPECT_NEAR(b.CentreY(), height / 2.f - 40 * unit, 1) << what;
    EXPECT_NEAR(b.x1 - b.x0, 1300 * unit, 1) << what;
  }
  // The live word game's object, or null.
  engine::GameObject* LiveWordGame() {
    if (!FlowLineGameZuCi::HasInstance()) return nullptr;
    FlowLineGameZuCiMono* m = FlowLineGameZuCi::Instance().myMono.Get();
    return m && !m->gameObject()->IsDestroyPending() ? m->gameObject() : nullptr;
  }
  DialogueBox* StarBox() {
    engine::GameObject* g = engine::GameObject::FindInScenes(u"弹框-星星榜");
    return g ? g->GetComponent<DialogueBox>() : nullptr;
  }

  engine::Display* display = nullptr;
  int width = engine::Screen::kReferenceWidth;
  int height = engine::Screen::kReferenceHeight;
};

struct Size {
  int w, h;
};
const Size kSizes[] = {{1104, 621}, {1280, 720}, {2340, 1080}, {2048, 1536}};

TEST_F(StudyScreenLayoutTest, LinksAfterStartLinkAreOnScreenAndTheScreensKeepApart) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    UseScreen(size.w, size.h);
    Driver().ClearData();
    SetPref(u"本节课已学字", u"");
    SetPref(u"识字断点", u"");
    FlowLineStudySceneMono* scene = Load(u"03识字模块");
    ASSERT_TRUE(scene);
    auto* linkCanvas = scene->studyCanvas->GetComponent<engine::Canvas>();
    EXPECT_TRUE(linkCanvas && linkCanvas->IsRootCanvas() &&
                linkCanvas->EffectiveMode() == engine::Canvas::RenderMode::WorldSpace)
        << "the link canvas is a root world canvas";
    int startLinks = 0, onLinkCanvas = 0, checked = 0;
    scene->StartLink.Add([&] { ++startLinks; });
    for (int i = 0; i < 3000 && !StarBox(); ++i) {
      if (!LiveGame().empty()) {
        // The poem puzzle's rows: on screen and apart a frame in. The culture wiki's title is
        // still rising from below the screen then (its own tests place it). Both are passed.
        const std::string game = engine::ToUtf8(LiveGame());
        Step();
        for (const std::string& n : InternalNamesShown()) ADD_FAILURE() << "internal name " << n;
        if (LivePoemPuzzle()) {
          for (const std::string& f : LayoutFaults()) ADD_FAILURE() << game << ": " << f;
          if (LivePoemPuzzle()->gameObject()->Parent() == scene->studyCanvas.Get()) ++onLinkCanvas;
          ++checked;
        }
        FinishGame();
        continue;
      }
      if (LivePlaceholder().empty()) {
        Step();
        // A game link: what it shows is on screen and apart, then it is passed.
        if (LiveWordGame()) {
          Step();
          for (const std::string& f : LayoutFaults()) ADD_FAILURE() << "03组词: " << f;
          for (const std::string& n : InternalNamesShown()) ADD_FAILURE() << "internal name " << n;
          if (LiveWordGame()->Parent() == scene->studyCanvas.Get()) ++onLinkCanvas;
          ++checked;
          FinishLiveGame();
        }
        continue;
      }
      const std::string name = engine::ToUtf8(LivePlaceholder());
      SCOPED_TRACE(name);
      Step();
      if (!LiveBlackboard().empty()) {
        // A real board has no panel: its own tests place it.
        for (const std::string& n : InternalNamesShown()) ADD_FAILURE() << "internal name " << n;
        FinishPlaceholder();
        continue;
      }
      ExpectPanelInPlace(name);
      EXPECT_GT(startLinks, 0);
      if (LivePanel()->Parent()->Parent() == scene->studyCanvas.Get()) ++onLinkCanvas;
      for (const std::string& f : LayoutFaults()) ADD_FAILURE() << f;
      for (const std::string& n : InternalNamesShown()) ADD_FAILURE() << "internal name " << n;
      ++checked;
      FinishPlaceholder();
    }
    // The boards place themselves and the pinyin is played through: the word game, the culture
    // wiki and the poem puzzle are left.
    EXPECT_GE(checked, 2) << "the character's links up to its star box";
    EXPECT_GE(onLinkCanvas, 2) << "links made on the link canvas";

    // A resumed lesson starts on the link canvas without a StartLink of its own.
    SetPref(u"识字断点", u"天|GameZuCi");
    Facade().Dashboard().startingLinkInStudyScene = E::WhichLinkShouldBe_CurrentWordBegin;
    scene = Load(u"03识字模块");
    ASSERT_TRUE(scene);
    Step();
    engine::GameObject* game = LiveWordGame();
    ASSERT_TRUE(game) << "resumed at the word game";
    EXPECT_EQ(game->Parent(), scene->studyCanvas.Get());
    for (const std::string& f : LayoutFaults()) ADD_FAILURE() << "resumed: " << f;
    FinishLiveGame();
  }
}

TEST_F(StudyScreenLayoutTest, AWindowThatChangesSizeKeepsTheLinksInPlace) {
  UseScreen(1104, 621);
  ASSERT_TRUE(Load(u"03识字模块"));
  for (int i = 0; i < 300 && LivePlaceholder() != u"黑板-白字黑板"; ++i) Step();
  FinishPlaceholder();
  // The copy writing plays by itself and reports, the match is ended, the pinyin is played
  // through; the word game and the culture wiki are passed, and the poem puzzle comes up on the
  // link canvas.
  for (int i = 0; i < 1500 && !LiveWordGame(); ++i) Step();
  ASSERT_TRUE(FinishLiveGame());
  for (int i = 0; i < 300 && LiveGame().empty(); ++i) Step();
  ASSERT_EQ(LiveGame(), u"05百科");
  FinishGame();
  for (int i = 0; i < 300 && !LivePoemPuzzle(); ++i) Step();
  ASSERT_TRUE(LivePoemPuzzle());
  ASSERT_EQ(LivePoemPuzzle()->gameObject()->Parent(), Driver().studySceneMono->studyCanvas.Get())
      << "a link on the link canvas";
  for (const Size& size : {Size{2048, 1536}, Size{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    static_cast<engine::NullBackend&>(display->Backend()).Resize(size.w, size.h);
    width = size.w;
    height = size.h;
    Step();
    Step();
    for (const std::string& f : LayoutFaults()) ADD_FAILURE() << "after the resize: " << f;
  }
}

TEST_F(StudyScreenLayoutTest, TheStarCardOnTheLinkCanvasFliesToWhereTheBarIsOnTheScreen) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    UseScreen(size.w, size.h);
    FlowLineStudySceneMono* scene = Load(u"03识字模块");
    ASSERT_TRUE(scene);
    engine::GameObject* bar = scene->progressBar.Get();
    ASSERT_TRUE(bar);
    auto* card = engine::GameObject::Create(u"卡片", scene->studyCanvas.Get());
    card->AddComponent<engine::RectTransform>()->SetSizeDelta({10, 10});
    card->SetPosition(FlowLineGeneral::PointOver(bar, card));
    const Box c = ScreenBox(card), b = ScreenBox(bar);
    EXPECT_NEAR(c.CentreX(), b.CentreX(), 1);
    EXPECT_NEAR(c.CentreY(), b.CentreY(), 1);
  }
}

TEST_F(StudyScreenLayoutTest, TheLinkTitleIsDrawnAboveTheBackgroundAndTheLinksOnTheirLayers) {
  UseScreen(1104, 621, engine::DisplayMode::Software);
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  // The word entry: a world canvas of its own on the scene-animation layer.
  FlowLineNewWordEnterMono* entry = FlowLineNewWordEnter::Instance().myMono.Get();
  ASSERT_TRUE(entry);
  auto* entryCanvas = entry->GetComponent<engine::Canvas>();
  ASSERT_TRUE(entryCanvas);
  EXPECT_EQ(entryCanvas->sortingLayerName, "场景动画");
  EXPECT_EQ(entryCanvas->sortingOrder, 2);
  EXPECT_EQ(entryCanvas->EffectiveMode(), engine::Canvas::RenderMode::WorldSpace);
  for (int i = 0; i < 300 && LivePlaceholder() != u"黑板-白字黑板"; ++i) Step();
  ASSERT_EQ(LivePlaceholder(), u"黑板-白字黑板");
  Step();
  engine::GameObject* countdown = engine::GameObject::FindInScenes(u"黑板倒计时");
  ASSERT_TRUE(countdown);
  auto* countdownCanvas = countdown->GetComponent<engine::Canvas>();
  EXPECT_EQ(countdownCanvas->sortingLayerName, "puzzle");
  EXPECT_TRUE(countdownCanvas->overrideSorting);
  // The label is made first child of the main canvas.
  ASSERT_TRUE(Facade().GetCanvas() && Facade().GetCanvas()->ChildCount() > 0);
  engine::GameObject* label = Facade().GetCanvas()->Child(0);
  // The white board's wheel may have made the touch catcher (it draws nothing) first.
  if (label->Name() == u"大触控板" && Facade().GetCanvas()->ChildCount() > 1)
    label = Facade().GetCanvas()->Child(1);
  ASSERT_EQ(label->Name(), FlowLineStudySceneMono::LinkTitle(u"白字黑板"));
  EXPECT_EQ(label->Parent(), Facade().GetCanvas());
  EXPECT_EQ(label->GetComponent<engine::Canvas>()->sortingLayerName, "古变今");
  // 退出 shows once the board's subtitle pass has ended.
  ASSERT_TRUE(countdown->Find(u"退出"));
  countdown->Find(u"退出")->SetActive(true);

  display->RenderNow();
  std::shared_ptr<engine::Bitmap> frame = display->Capture();
  ASSERT_TRUE(frame);
  // Inside the label, left of its centred title: the label's white ground, not the background.
  const Box b = ScreenBox(label);
  const int x = int(b.x0 + 12), y = height - int(b.CentreY());
  EXPECT_EQ(frame->Pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << "at " << x << "," << y;
  // The countdown's 退出 over its board, on screen: its grey ground beside its caption.
  engine::GameObject* leave = countdown->Find(u"退出");
  ASSERT_TRUE(leave);
  const Box lb = ScreenBox(leave);
  EXPECT_TRUE(lb.Inside(width, height)) << Describe(lb);
  // Past the rounded face's corner and shadow; the face is shaded a little towards its foot.
  const uint32_t ground = frame->Pixel(int(lb.x0 + 16), height - int(lb.CentreY()));
  EXPECT_TRUE(NearColour(ground, 0x90A4AEu, 12)) << std::hex << ground;

  // A dialog made later covers the label: where its panel meets the label's lower edge, the
  // panel's paper shows.
  ASSERT_TRUE(Facade().CreateBox_AfterReviewCongras(1));
  for (int i = 0; i < 90; ++i) Step();
  display->RenderNow();
  frame = display->Capture();
  const int underY = height - int(b.y0 + 6);
  EXPECT_TRUE(NearColour(frame->Pixel(x, underY), 0xFFFDF5u))
      << std::hex << frame->Pixel(x, underY) << " at " << std::dec << x << "," << underY;
}

TEST_F(StudyScreenLayoutTest, TheDogReviewBarReachesItsEndValueAfterTheLastAnswerAndHidesAt55) {
  UseScreen(1104, 621);
  SetPref(u"每节课学几个字", u"3");
  SetPref(u"环节配置",
          u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，拼音="
          u"True，组词=False，文化百科=False，飞花令=True，小猫游戏=True，小复习=True，");
  SetPref(u"本节课已学字", u"天地人");
  FlowLineStudySceneMono* scene = Load(u"03小狗场景");
  ASSERT_TRUE(scene);
  Step();
  ASSERT_EQ(LivePlaceholder(), u"小复习");
  ProgressBarOnStudyScene* bar = scene->ProgressBar();
  ASSERT_TRUE(bar);
  // Both parts answered right (the buttons' collider presses are the executable's, so the taps
  // are their handlers; tests/fixtures/review/dog.script presses them for real); the end show
  // then runs the driver's 59, 54 and 55.
  Game_dog::Instance->QuestionShow();
  for (int i = 0; i < 60; ++i) Step();
  for (int q = 0; q < 6 && Game_dog::Exists(); ++q) {
    Game_dog* game = Game_dog::Instance.Get();
    ASSERT_TRUE(game->panelQuestion->ActiveSelf());
    DogButton* right = nullptr;
    for (const auto& b : game->btnAnswerDog)
      if (b && b->gameObject()->ActiveInHierarchy() && b->gameObject()->Name() == game->rightAnswer)
        right = b.Get();
    ASSERT_TRUE(right) << q;
    right->ClickOne();
    const std::u16string asked = game->rightAnswer;
    const bool second = game->isSecondGame;
    // To the next question (past the banner between the parts).
    for (int i = 0; i < 400 && Game_dog::Exists() && game->rightAnswer == asked &&
                    game->isSecondGame == second;
         ++i)
      Step();
    for (int i = 0; i < 200 && Game_dog::Exists() && !game->panelQuestion->ActiveSelf(); ++i) Step();
  }
  EXPECT_EQ(CountLogged("[Game_dog] 点击[人] 答案[人] 对"), 2);
  for (int i = 0; i < 400; ++i) Step();
  EXPECT_TRUE(Logged("[ProgressBarOnStudyScene] 9/12")) << "the end of the lesson";
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"本轮学习结束时");
  auto* slider = bar->GetComponent<engine::Slider>();
  ASSERT_TRUE(slider);
  EXPECT_NEAR(slider->Value(), 9.f / 12, 1e-4);
  EXPECT_FALSE(bar->gameObject()->ActiveSelf()) << "hidden when its tween completes";
  for (const std::string& f : LayoutFaults())
    if (f.find("弹窗-课后练习结束") == std::string::npos) ADD_FAILURE() << f;
}

TEST_F(StudyScreenLayoutTest, TheReviewCongratulationsKeepItsStarsOffItsWords) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    UseScreen(size.w, size.h);
    FlowLineStudySceneMono* scene = Load(u"03小猫场景");
    ASSERT_TRUE(scene);
    DialogueBox* box = Facade().CreateBox_AfterReviewCongras(3);
    ASSERT_TRUE(box);
    for (int i = 0; i < 90; ++i) Step();
    engine::GameObject* stars = box->gameObject()->Find(u"星星");
    ASSERT_TRUE(stars);
    std::vector<Box> words;
    for (const Control& c : VisibleControls())
      if (IsAncestor(box->gameObject(), c.object)) words.push_back(c.box);
    ASSERT_GE(words.size(), 3u) << "title, message and button";
    for (const auto& star : stars->Children()) {
      const Box s = ScreenBox(star.get());
      for (const Box& w : words) EXPECT_FALSE(s.Overlaps(w)) << Describe(s) << " " << Describe(w);
    }
  }
}

}  // namespace
