/*
 * Builds small canvases and checks which layout faults ScreenCheck reports: overlapping texts,
 * covered labels and controls off the screen. The fixture installs a display in Null mode, and its
 * helpers add labels, pictures and buttons in drawing order, which matters because a later sibling
 * is drawn over an earlier one. Findings steps the engine before running the check, so layout and
 * drawing have happened by then. The last test swaps in a display of its own that writes findings
 * to a file, to tell a control standing still from one in motion.
 */
#include "engine/render/ScreenCheck.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectMask2D.h"
#include "engine/render/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// One screen (a canvas over 2208 by 1242 units at 1104 by 621 pixels) per case.
class ScreenCheckTest : public rendertest::RenderFixture {
 public:
  using RenderFixture::MakeRect;

  void SetUp() override {
    RenderFixture::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    Display::Install(engine, o)->Renderer().RecordSpans(true);
    canvas = MakeCanvas();
  }
  Text* Label(std::u16string name, GameObject* parent, Vec2 pos, std::u16string text = u"苹果苹果") {
    // The default text, four characters at size 80, is about 320 units wide and fits this 400 unit
    // box; a shorter text covers less of it.
    auto* t = MakeRect(std::move(name), parent, pos, {400, 120})->gameObject()->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = 80;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
  }
  Image* Picture(std::u16string name, GameObject* parent, Vec2 pos, Vec2 size, float alpha = 1) {
    auto* image = MakeRect(std::move(name), parent, pos, size)->gameObject()->AddComponent<Image>();
    image->color = Color(0.2f, 0.4f, 0.6f, alpha);
    image->raycastTarget = false;
    return image;
  }
  GameObject* Press(std::u16string name, GameObject* parent, Vec2 pos, Vec2 size = {300, 150}) {
    Image* face = Picture(std::move(name), parent, pos, size);
    // Picture switches raycasts off so that plain decoration does not act as a target; a button's
    // face needs them back on.
    face->raycastTarget = true;
    face->gameObject()->AddComponent<Button>();
    return face->gameObject();
  }
  std::vector<std::string> Findings() {
    // Anything built or moved just before must go through frames first, as the check reads what
    // the display has drawn.
    engine.StepFrames(2);
    std::vector<std::string> lines;
    for (const ScreenFinding& f : ScreenCheck::RunOnDisplay())
      lines.push_back(ScreenCheck::Describe(f));
    return lines;
  }
  GameObject* canvas = nullptr;
};

TEST_F(ScreenCheckTest, FindsOverlapsHiddenLabelsAndControlsOffTheScreenOnly) {
  struct Case {
    const char* what;
    // Builders reach the helpers through a reference to the fixture, which is why those members
    // are public and not protected.
    std::function<void(ScreenCheckTest&)> build;
    std::vector<std::string> starts;  // each finding's beginning, in order
  };
  const Case cases[] = {
      {"two labels apart", [](ScreenCheckTest& t) {
         t.Label(u"左", t.canvas, {-500, 0});
         t.Label(u"右", t.canvas, {500, 0});
       }, {}},
      {"two labels on top of each other", [](ScreenCheckTest& t) {
         t.Label(u"甲", t.canvas, {0, 0});
         // Of two overlapping labels the later one is named in the finding.
         t.Label(u"乙", t.canvas, {100, 30});
       }, {"overlap Canvas/乙 ["}},
      {"a label on its own button", [](ScreenCheckTest& t) {
         t.Label(u"字", t.Press(u"按钮", t.canvas, {0, 0}, {500, 200}), {0, 0});
       }, {}},
      {"a label wholly inside a button beside it", [](ScreenCheckTest& t) {
         t.Press(u"按钮", t.canvas, {0, 0}, {500, 200});
         // Sibling of the button, not its child: the pass rests on lying wholly within the face.
         // The next label, centred on the button's right half and beyond, crosses its edge and is
         // reported.
         t.Label(u"字", t.canvas, {0, 0}, u"好");
       }, {}},
      {"a label across another button", [](ScreenCheckTest& t) {
         t.Press(u"按钮", t.canvas, {0, 0});
         t.Label(u"字", t.canvas, {200, 0});
       }, {"overlap Canvas/字 ["}},
      {"a label under a later opaque picture", [](ScreenCheckTest& t) {
         t.Label(u"标题", t.canvas, {0, 0});
         t.Picture(u"星", t.canvas, {60, 0}, {120, 120});
       }, {"covered Canvas/标题 ["}},
      {"a label under a later see-through picture", [](ScreenCheckTest& t) {
         t.Label(u"标题", t.canvas, {0, 0});
         t.Picture(u"星", t.canvas, {60, 0}, {120, 120}, 0.5f);
       }, {}},
      {"a label on its panel's picture", [](ScreenCheckTest& t) {
         t.Label(u"标题", t.Picture(u"面板", t.canvas, {0, 0}, {600, 300})->gameObject(), {0, 0});
       }, {}},
      {"a label under a full-screen background drawn after it", [](ScreenCheckTest& t) {
         t.Label(u"标题", t.canvas, {0, 0});
         // Same outcome as the small star above: an opaque picture with nothing of its own on it,
         // drawn later, counts as covering the label.
         t.Picture(u"背景", t.canvas, {0, 0}, {2208, 1242});
       }, {"covered Canvas/标题 ["}},
      {"a dialog over a dimmed page", [](ScreenCheckTest& t) {
         t.Label(u"页", t.canvas, {0, 0});
         t.Picture(u"暗", t.canvas, {0, 0}, {2208, 1242}, 0.6f);
         // This panel hides the page's label as completely as the background does in the case
         // before, but it carries a label itself, and no finding is expected.
         GameObject* dialog = t.Picture(u"弹窗", t.canvas, {0, 0}, {900, 500})->gameObject();
         t.Label(u"问", dialog, {50, 20});
       }, {}},
      {"a button off the screen", [](ScreenCheckTest& t) {
         // Partly off is enough: the face spans x -1350 to -1050 against a screen edge at -1104,
         // and y -675 to -525 against -621.
         t.Press(u"完成", t.canvas, {-1200, -600});
       }, {"off-screen Canvas/完成 [", }},
      {"a button touching the edge", [](ScreenCheckTest& t) {
         // Spans x -1080 to -880 and y 445 to 595, so it stays within the limits of -1104 and 621.
         t.Press(u"返回", t.canvas, {-980, 520}, {200, 150});
       }, {}},
      {"a masked-out label and button", [](ScreenCheckTest& t) {
         t.Label(u"外", t.canvas, {600, 0});
         GameObject* window = t.MakeRect(u"窗", t.canvas, {0, 0}, {300, 300})->gameObject();
         window->AddComponent<RectMask2D>();
         // Placed exactly where the unmasked label lies, so it would be an overlap if the mask
         // were ignored. The button after it would likewise be off the screen, at x -1450 to
         // -1150.
         t.Label(u"藏", window, {600, 0});
         t.Press(u"藏键", window, {-1300, 0});
       }, {}},
      {"a dialog without a dimmer over a page's label and button", [](ScreenCheckTest& t) {
         t.Label(u"页字", t.canvas, {0, 0});
         t.Press(u"页键", t.canvas, {0, -200});
         GameObject* dialog = t.Picture(u"弹窗", t.canvas, {0, -100}, {900, 600})->gameObject();
         t.Label(u"问", dialog, {0, 0});
         t.Press(u"好", dialog, {0, -200});
       }, {}},
      {"a burst's stars over a label", [](ScreenCheckTest& t) {
         t.Label(u"字", t.canvas, {0, 0});
         // Same kind of placement as the overlapping labels, yet a text made of stars is expected
         // to pass.
         t.Label(u"星", t.canvas, {20, 0}, u"★★");
       }, {}},
      {"an invisible label", [](ScreenCheckTest& t) {
         t.Label(u"甲", t.canvas, {0, 0});
         t.Label(u"乙", t.canvas, {100, 30})->color.a = 0;
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GameObject*> old;
    // Pointers are gathered first, so that the list of children is not being walked while its
    // entries are destroyed.
    for (auto& child : canvas->Children()) old.push_back(child.get());
    for (GameObject* g : old) DestroyImmediate(g);
    engine.StepFrames(1);
    c.build(*this);
    const std::vector<std::string> found = Findings();
    std::string all;
    for (const std::string& line : found) all += line + "\n";
    // Stops the test on a wrong count, which keeps the indexing of c.starts below within range.
    ASSERT_EQ(found.size(), c.starts.size()) << all;
    for (size_t i = 0; i < found.size(); ++i)
      EXPECT_EQ(found[i].rfind(c.starts[i], 0), 0u) << all;
  }
}

// A finding names both objects and both rectangles in pixels.
TEST_F(ScreenCheckTest, AFindingNamesBothObjectsAndTheirRectangles) {
  // Units halve into pixels and y turns downwards: the top edge is 310.5 + 350 - 37.5 = 623, just
  // under the 621 pixel screen, and the left edge is 552 - 75 = 477.
  Press(u"完成", canvas, {0, -700}, {300, 150});
  const std::vector<ScreenFinding> found = (engine.StepFrames(2), ScreenCheck::RunOnDisplay());
  ASSERT_EQ(found.size(), 1u);
  // 300 by 150 units at half a pixel each, its centre 350 px below the middle: wholly below.
  EXPECT_EQ(ScreenCheck::Describe(found[0]),
            "off-screen Canvas/完成 [477,623,150,75] screen [0,0,1104,621]");
}

}  // namespace

// The file a display writes: a control half below the screen is off it only if it stays there;
// one rising into place (a dialog's entrance) is not written.
TEST_F(ScreenCheckTest, TheDisplayWritesAControlOffTheScreenOnlyWhenItStandsStill) {
  namespace fs = std::filesystem;
  // SetUp has already installed a display without these options, so it has to go before another
  // takes its place.
  Display::Uninstall();
  // The process id keeps test processes running side by side out of each other's directory;
  // leftovers under a reused id are cleared next.
  const fs::path dir = fs::temp_directory_path() / ("zuvo-screen-check-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  DisplayOptions o;
  o.mode = DisplayMode::Null;
  o.screenshotDir = dir;
  o.every = 1;
  o.screenCheckFile = dir / "check.txt";
  Display::Install(engine, o);
  canvas = MakeCanvas();
  Press(u"停着", canvas, {-500, -600});
  auto* rising = Press(u"升起", canvas, {500, -600})->GetComponent<RectTransform>();
  for (int i = 0; i < 6; ++i) {
    // The bottom edge climbs from -675 through -645 to -615, so the button is past the screen's
    // edge at -621 in the first two frames alone, both while it is moving.
    rising->SetAnchoredPosition({500, -600.f + 30 * i});
    engine.StepFrames(1);
  }
  Display::Current()->FlushScreenshots();
  std::ifstream in(o.screenCheckFile);
  int still = 0, moving = 0;
  for (std::string line; std::getline(in, line);) {
    still += line.find("off-screen Canvas/停着") != std::string::npos;
    // Looks for the name in any kind of finding, not just off-screen ones. If the file could not
    // be opened the loop would not run, and the lower bound on still would fail.
    moving += line.find("Canvas/升起") != std::string::npos;
  }
  EXPECT_GE(still, 4) << "a control standing half off the screen, each checked frame";
  EXPECT_EQ(moving, 0) << "a control on its way up is not misplaced";
  // The display is taken down before its output directory is deleted.
  Display::Uninstall();
  fs::remove_all(dir);
}
