/*
 * Runs whole engine frames with a display installed and checks the pictures that come out:
 * captured bitmaps, screenshot files and JPEG data in memory. A typical test points the assets at
 * the fixture content, installs a display, loads the fixture scene, steps the engine and then
 * compares pixels within a tolerance. The software mode supplies real pixels, while the null mode
 * covers drawing without any. The current display, the input state and the recent log are shared
 * across engines, so tests reset or uninstall them where a later step depends on it.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/input/InputScript.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(ZUVO_SOURCE_DIR) / "tests/fixtures/render";

class DisplayTest : public rendertest::RenderFixture {
 protected:
  // Sets up in the order the steps depend on: the asset root before scenes are looked up in the
  // content, and registration before loading by name. The returned pointer belongs to the display
  // system and must not be used after another Install or an Uninstall. EXPECT is used because
  // ASSERT cannot return from a function with a result.
  Display* StartFixture(DisplayMode mode, fs::path shots = {}, int every = 0) {
    engine.Assets().SetRoot(kFixture / "content");
    DisplayOptions o;
    o.mode = mode;
    o.width = 1104;
    o.height = 621;
    o.screenshotDir = std::move(shots);
    o.every = every;
    Display* d = Display::Install(engine, o);
    engine.Scenes().RegisterScenesInContent();
    EXPECT_TRUE(engine.Scenes().LoadNow(u"RenderFixture"));
    return d;
  }
  // Gives an empty folder of this process: the process id separates parallel runs, and old
  // contents are deleted so that a file found later was written by this test.
  fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
  }
};

// Pixels whose channels differ by more than `tolerance`.
int CountDifferent(const Bitmap& a, const Bitmap& b, int tolerance) {
  // Each pixel counts once, however many channels differ, because the loop leaves at the first
  // one. Shifts 0, 8 and 16 compare the three low bytes; the top byte is ignored. With a tolerance
  // of 8, channel values 100 and 108 match, while 100 and 109 do not. The size of a drives the
  // loops, so b must be at least as large.
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      uint32_t p = a.Pixel(x, y), q = b.Pixel(x, y);
      for (int s = 0; s < 24; s += 8)
        if (std::abs(int((p >> s) & 255) - int((q >> s) & 255)) > tolerance) {
          ++n;
          break;
        }
    }
  return n;
}

TEST_F(DisplayTest, FixtureCanvasMatchesTheGoldenImage) {
  Display* d = StartFixture(DisplayMode::Software);
  ASSERT_EQ(d->Mode(), DisplayMode::Software);
  engine.StepFrames(2);
  auto frame = d->Capture();
  ASSERT_TRUE(frame);
  fs::path golden = kFixture / "golden-canvas.png";
  // With the variable set, the picture is written as the new reference and the test is skipped, so
  // such a run compares nothing.
  if (std::getenv("ZUVO_UPDATE_GOLDEN")) {
    std::string error;
    ASSERT_TRUE(frame->SavePng(golden, error)) << error;
    GTEST_SKIP() << "wrote " << golden;
  }
  std::string error;
  auto want = Bitmap::Load(golden, error);
  ASSERT_TRUE(want) << error << " (ZUVO_UPDATE_GOLDEN=1 writes it)";
  ASSERT_EQ(want->Width(), frame->Width());
  ASSERT_EQ(want->Height(), frame->Height());
  int bad = CountDifferent(*frame, *want, 8);
  // Half a percent of the pixels may differ: 1104 * 621 / 200 gives 3427 in whole numbers. Beyond
  // that the picture of this run is saved, so it can be looked at beside the reference.
  if (bad > frame->Width() * frame->Height() / 200) {
    fs::path actual = fs::temp_directory_path() / "golden-canvas-actual.png";
    (void)frame->SavePng(actual, error);
    ADD_FAILURE() << bad << " pixels differ; this run's picture is " << actual;
  }
  // Readable: every label found a font with ink for every character.
  for (Scene* s : engine.World().LoadedScenes())
    for (GameObject* root : s->RootObjects())
      for (Text* t : root->GetComponentsInChildren<Text>()) {
        if (t->text.empty() || !t->IsActiveAndEnabled()) continue;
        SCOPED_TRACE(ToUtf8(t->gameObject()->Name()));
        ASSERT_TRUE(t->CurrentLabel());
        EXPECT_FALSE(t->CurrentLabel()->layout.missingGlyphs);
        for (const auto& g : t->CurrentLabel()->layout.glyphs) {
          // A space has no ink, so the width check would fail on it.
          if (g.ch == U' ') continue;
          EXPECT_TRUE(g.glyph && g.glyph->width > 0) << "blank glyph U+" << std::hex << int(g.ch);
        }
      }
}

TEST_F(DisplayTest, SoftwarePicturesAreTheSameEveryRun) {
  Display* d = StartFixture(DisplayMode::Software);
  engine.StepFrames(2);
  auto first = d->Capture();
  engine.StepFrames(3);
  auto second = d->Capture();
  ASSERT_TRUE(first && second);
  // Tolerance 0: the pictures after frames 2 and 5 must agree exactly in the compared channels.
  EXPECT_EQ(CountDifferent(*first, *second, 0), 0);
}

TEST_F(DisplayTest, ScriptedTapsChangeTheScreenAndScreenshotsAreWritten) {
  fs::path shots = TempDir("display-shots");
  StartFixture(DisplayMode::Software, shots, 10);
  std::string error;
  auto script = InputScript::Load(kFixture / "tap.script", error);
  ASSERT_TRUE(script) << error;
  Input::SetScript(script);
  // Allows at most 60 steps, one second of game time; the run must ask to quit within them, which
  // is checked next.
  for (int i = 0; i < 60 && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(engine.QuitRequested());
  GameObject* done = GameObject::FindInScenes(u"Canvas/完成");
  ASSERT_TRUE(done) << "the button's call showed the panel";
  EXPECT_TRUE(GameObject::FindInScenes(u"Canvas/开关")->GetComponent<Toggle>()->IsOn());
  EXPECT_EQ(GameObject::FindInScenes(u"Canvas/输入框")->GetComponent<InputField>()->text,
            u"你好月亮");
  // Screenshots are written off the main thread, so the display is taken down before the files are
  // looked for.
  Display::Uninstall();
  for (const char* name : {"1-start.png", "2-button-tapped.png", "3-toggle-on.png", "4-typed.png",
                           "frame-000010.png", "frame-000040.png"})
    EXPECT_TRUE(fs::exists(shots / name)) << name;
  auto shot = Bitmap::Load(shots / "4-typed.png", error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->Width(), 1104);
  fs::remove_all(shots);
}

// Asked-for screenshots are captured in the frame and written off the main thread: on the disk
// and counted from the next frame on; without a screenshot folder they go to requestedDir; a
// folder that cannot take them is reported, not lost.
TEST_F(DisplayTest, RequestedScreenshotsAreWrittenOffTheFrameIntoTheRequestedFolder) {
  const fs::path root = TempDir("display-requested");
  engine.Assets().SetRoot(kFixture / "content");
  DisplayOptions o;
  o.mode = DisplayMode::Software;
  // TempDir made only root, so the two folders below it have to be created by the display.
  o.requestedDir = root / "data" / "screenshots";
  Display* d = Display::Install(engine, o);
  engine.Scenes().RegisterScenesInContent();
  ASSERT_TRUE(engine.Scenes().LoadNow(u"RenderFixture"));
  engine.Step(1.0 / 60);
  d->RequestScreenshot("asked.png");
  // Without a name the file is called after its frame: this request is served in the second step,
  // hence frame-000002.png below.
  d->RequestScreenshot();
  // This step captures both pictures, and the one after it counts them as written: 0 here, 2
  // there.
  engine.Step(1.0 / 60);
  EXPECT_EQ(d->ScreenshotsWritten(), 0) << "the writes come back in the next frame";
  engine.Step(1.0 / 60);
  EXPECT_EQ(d->ScreenshotsWritten(), 2);
  std::string error;
  auto asked = Bitmap::Load(o.requestedDir / "asked.png", error);
  ASSERT_TRUE(asked) << error;
  EXPECT_EQ(asked->Width(), 1104);
  EXPECT_TRUE(fs::exists(o.requestedDir / "frame-000002.png"));
  EXPECT_FALSE(fs::exists("asked.png")) << "nothing in the working folder";

  // Empties the recent lines so that the search below can only find messages from the failing
  // request.
  Log::ClearRecent();
  // Folders inside a requested name are not created, so this write fails: the count stays at 2 and
  // the log must name the file.
  d->RequestScreenshot("no-such-folder/x.png");
  engine.StepFrames(2);
  EXPECT_EQ(d->ScreenshotsWritten(), 2);
  bool reported = false;
  for (const std::string& line : Log::Recent())
    reported = reported || (line.find("[Display]") != std::string::npos &&
                            line.find("x.png") != std::string::npos);
  EXPECT_TRUE(reported);
  Display::Uninstall();
  fs::remove_all(root);
}

TEST_F(DisplayTest, JpegScreenshotsAndTheNullBackend) {
  fs::path dir = TempDir("display-jpeg");
  Display* d = StartFixture(DisplayMode::Software);
  engine.Step(1.0 / 60);
  EXPECT_TRUE(d->SaveScreenshot(dir / "report.jpg", 60));
  EXPECT_GT(fs::file_size(dir / "report.jpg"), 1000u);
  EXPECT_FALSE(d->SaveScreenshot(dir / "missing-dir" / "x.png"));
  // Installs a second display on the same engine in place of the first, so d is not to be used
  // from here on.
  Display* n = StartFixture(DisplayMode::Null);
  engine.Step(1.0 / 60);
  EXPECT_EQ(n->Mode(), DisplayMode::Null);
  // Null mode has no pixels to hand out, so capturing and saving fail, yet the frame's draw list
  // is still filled.
  EXPECT_FALSE(n->Capture());
  EXPECT_FALSE(n->SaveScreenshot(dir / "none.png"));
  EXPECT_GT(n->LastFrame().Size(), 10u) << "the scene was drawn into the list";
  fs::remove_all(dir);
}

// A run that only looks at layout draws just the frames it saves or captures, and each of its
// pictures is the one drawing every frame takes (within 2 levels: the software backend draws a
// picture tinted alike frame after frame from a tinted copy, which rounds a little differently).
TEST_F(DisplayTest, DrawingOnlyWhatIsReadTakesTheSamePictures) {
  // What one run leaves for comparison. Drawn counts the frames the display handled, rasterized
  // those that were turned into pixels; midway stays null if the run ends before its capture.
  struct Run {
    int drawn = 0, rasterized = 0;
    std::shared_ptr<Bitmap> midway;
  };
  // Plays the same script on an engine of its own, so that the two runs differ only in the flag
  // and the folder. Input and the event system are shared by all engines and are reset first, or
  // the second run would begin with what the first left behind.
  auto runTaps = [&](bool onlyWhenRead, const fs::path& shots) {
    Run run;
    Input::Reset();
    EventSystem::Shared().Reset();
    auto e = std::make_unique<Engine>();
    e->Assets().SetRoot(kFixture / "content");
    DisplayOptions o;
    o.mode = DisplayMode::Software;
    o.screenshotDir = shots;
    o.every = 10;
    o.drawOnlyWhenRead = onlyWhenRead;
    Display* d = Display::Install(*e, o);
    e->Scenes().RegisterScenesInContent();
    EXPECT_TRUE(e->Scenes().LoadNow(u"RenderFixture"));
    std::string error;
    auto script = InputScript::Load(kFixture / "tap.script", error);
    EXPECT_TRUE(script) << error;
    Input::SetScript(script);
    for (int i = 0; i < 60 && !e->QuitRequested(); ++i) {
      e->Step(1.0 / 60);
      // The index starts at 0, so this is the 37th step, between the saved frames 30 and 40. In
      // the reading-only run the capture itself has to cause the drawing.
      if (i == 36) run.midway = d->Capture();  // between two saved frames
    }
    // The counters must be read before Uninstall, after which d is no longer usable.
    run.drawn = d->FramesDrawn();
    run.rasterized = d->FramesRasterized();
    Display::Uninstall();
    e.reset();
    return run;
  };
  const fs::path every = TempDir("display-every"), read = TempDir("display-read");
  const Run all = runTaps(false, every);
  const Run some = runTaps(true, read);
  EXPECT_EQ(all.rasterized, all.drawn);
  EXPECT_LT(some.rasterized, all.drawn / 3) << "the saved frames, the capture and the last one";
  ASSERT_TRUE(all.midway && some.midway);
  EXPECT_EQ(CountDifferent(*all.midway, *some.midway, 2), 0) << "a capture draws the frame now";
  int compared = 0;
  // The full run's folder gives the names, and each must also exist in the other folder. The count
  // checked afterwards keeps an empty folder from passing unnoticed.
  for (const auto& entry : fs::directory_iterator(every)) {
    std::string error;
    auto want = Bitmap::Load(entry.path(), error);
    auto got = Bitmap::Load(read / entry.path().filename(), error);
    ASSERT_TRUE(want && got) << entry.path().filename() << ": " << error;
    EXPECT_EQ(CountDifferent(*want, *got, 2), 0) << entry.path().filename();
    ++compared;
  }
  EXPECT_GE(compared, 8) << "the four asked for, the every-10th ones and the last";
  fs::remove_all(every);
  fs::remove_all(read);
}

// Adds nothing to Component; it only gives the test something to start a coroutine on.
class Host : public Component {};

// Waits for the end of the frame so that the capture sees it finished. The string is written
// through a reference and must therefore outlive the coroutine; the test's own step runs it to its
// end.
Task CaptureAtTheEndOfTheFrame(std::string& jpeg) {
  co_await EndOfFrame();
  jpeg = Display::Current()->CaptureJpeg(3, 60);
}

TEST_F(DisplayTest, InMemoryJpegOfTheFrameAtAThirdOfEachSide) {
  Display* d = StartFixture(DisplayMode::Software);
  engine.Step(1.0 / 60);
  std::string jpeg;
  GameObject::Create(u"host")->AddComponent<Host>()->StartCoroutine(
      CaptureAtTheEndOfTheFrame(jpeg));
  engine.Step(1.0 / 60);
  ASSERT_GT(jpeg.size(), 500u);
  EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG stream";
  // The closing 1 makes SDL_image free the reader. The reader does not copy the bytes, so jpeg has
  // to stay unchanged until decoding is done.
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(jpeg.data(), int(jpeg.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  auto picture = Bitmap::Adopt(decoded);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 1104 / 3);
  EXPECT_EQ(picture->Height(), 621 / 3);
  // Like the frame, shrunk: JPEG at quality 60 moves few pixels far.
  auto want = d->Capture()->Shrunk(3);
  ASSERT_EQ(want->Width(), picture->Width());
  // At 368 x 207 pixels this allows fewer than 1523 to differ by more than 40 in some channel.
  EXPECT_LT(CountDifferent(*picture, *want, 40), picture->Width() * picture->Height() / 50);

  Display* none = StartFixture(DisplayMode::Null);
  engine.Step(1.0 / 60);
  EXPECT_EQ(none->CaptureJpeg(), "") << "no pixels, no picture";
}

TEST_F(DisplayTest, ShrinkingAveragesEachBlock) {
  // Width 7 is no multiple of 2: shrinking gives 7 / 2 = 3 columns, and the seventh column falls
  // away.
  auto b = Bitmap::Create(7, 4);
  b->Fill(0xFF000000);
  b->SetPixel(0, 0, 0xFFFFFFFF);
  b->SetPixel(1, 1, 0xFFFFFFFF);  // the first 2x2 block: half white
  auto half = b->Shrunk(2);
  ASSERT_TRUE(half);
  EXPECT_EQ(half->Width(), 3);
  EXPECT_EQ(half->Height(), 2);
  // Two white and two black pixels average 510 / 4 = 127.5, rounded up to 128, which is 0x80.
  EXPECT_EQ(half->Pixel(0, 0), 0xFF808080u);
  EXPECT_EQ(half->Pixel(1, 0), 0xFF000000u);
  EXPECT_EQ(b->Shrunk(0), nullptr);
  EXPECT_EQ(b->Shrunk(100)->Width(), 1) << "never below one pixel";
}

}  // namespace

namespace {

// A display leaves no hook behind when it goes, and goes with its engine (whichever engine is
// current); the render registries are the engine's own.
TEST(DisplayLifetimeTest, ADisplayGoesWithItsEngineAndLeavesNoHooks) {
  Log::SetEchoToStdout(false);
  RegisterRenderTypes();
  auto first = std::make_unique<Engine>();
  // Goes into the first engine, the only one at this point.
  GameObject::Create(u"Canvas")->AddComponent<Canvas>();
  DisplayOptions o;
  o.mode = DisplayMode::Null;
  Display* d = Display::Install(*first, o);
  first->StepFrames(2);
  EXPECT_EQ(d->FramesDrawn(), 2);
  // The newest engine becomes the current one, so the list of canvases now answers for it and is
  // empty.
  auto second = std::make_unique<Engine>();
  EXPECT_TRUE(Canvas::AllEnabled().empty()) << "the first engine's canvas is not the second's";
  // Takes the display along, so d dangles from here on; the steps of the second engine then show
  // that no hook still refers to it.
  first.reset();  // not the current engine
  EXPECT_EQ(Display::Current(), nullptr);
  second->StepFrames(2);

  Display* again = Display::Install(*second, o);
  second->Step(1.0 / 60);
  // A new display counts from zero, independent of the frames its engine ran before.
  EXPECT_EQ(again->FramesDrawn(), 1);
  Display::Uninstall();
  second->StepFrames(2);  // its hooks went with it
  second.reset();
}

}  // namespace
