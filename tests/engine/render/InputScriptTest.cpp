/*
 * Checks the parsing of input scripts, their play-back as pointer, key and text events, and the
 * input state that can be polled afterwards. A script is parsed once and then asked frame by frame
 * for its events, either directly through EmitFrame or by the engine after Input::SetScript. The
 * direct way lets a test look at single events and choose the frame numbers itself; the other way
 * shows that the events reach real buttons. Targets may be coordinates, object paths or label
 * texts.
 */
#include "engine/render/input/InputScript.h"

#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class InputScriptTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 1104;  // half the reference: script pixels scale by 0.5
    o.height = 621;
    Display::Install(engine, o);
  }
};

TEST_F(InputScriptTest, MalformedLinesAreRefusedWithTheirLine) {
  struct Row {
    const char* name;
    const char* text;
    const char* wantInError;
  };
  const Row rows[] = {
      {"no frame", "tap 1 2", ":1:"},
      {"negative frame", "-3 tap 1 2", "frame"},
      {"unknown event", "\n\n5 wiggle 1 2", ":3: unknown event"},
      {"missing coordinate", "5 tap 100", "X Y"},
      {"trailing text", "5 tap 1 2 3", "X Y"},
      {"unknown key", "5 key Hyper", "unknown key"},
      {"drag without end", "5 drag 1 2 3", "drag needs"},
      {"screenshot path", "5 screenshot ../x", "one plain word"},
      {"empty text", "5 text", "needs some text"},
      {"huge drag frame count", "5 drag 1 2 3 4 100000000000", "bad frame count"},
      {"coordinate out of range", "5 tap 1e300 2", "X Y"},
      {"wait for nothing", "5 wait", "wait needs"},
      {"wait log without text", "5 wait log  ", "text of a line"},
      {"wait object by text", "5 wait object #继续", "@path"},
      {"wait with a zero time-out", "5 wait 0 log x", "time-out"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(row.text, error, "s"));
    EXPECT_NE(error.find(row.wantInError), std::string::npos) << error;
  }
  std::string error;
  // A file that cannot be read fails in the same way as bad text: no script, and an error that
  // says something.
  EXPECT_FALSE(InputScript::Load("/nonexistent/file.script", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(InputScriptTest, EventsComeAtTheirFramesInScreenPixels) {
  std::string error;
  auto script = InputScript::Parse(
      "# a comment\n"
      "3 tap 200 100   # top-left region\n"
      "5 drag 0 0 100 0 2\n"
      "9 key Escape\n"
      "10 text 你好 # not a comment\n",
      error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->LastFrame(), 10);
  // A tap takes two frames, 3 and 4. The drag over 2 frames takes four: press at 5, moves at 6 and
  // 7, release at 8. Twelve slots leave room after the last line, at 10.
  std::vector<std::vector<InputEvent>> frames(12);
  for (int64_t f = 0; f < 12; ++f) script->EmitFrame(engine, f, frames[f]);
  ASSERT_EQ(frames[3].size(), 1u);
  EXPECT_EQ(frames[3][0].kind, InputEventKind::PointerDown);
  // Script coordinates count from the top left in reference pixels: 200 100 halves to 100 50, and
  // y turns into 621 - 50.
  EXPECT_EQ(frames[3][0].position, (Vec2{100, 621 - 50})) << "halved, y from the bottom";
  EXPECT_EQ(frames[4][0].kind, InputEventKind::PointerUp);
  EXPECT_EQ(frames[5][0].kind, InputEventKind::PointerDown);
  // Halfway along the drag is 50 in script pixels, 25 on this screen; the second move reaches the
  // end, 100 halved to 50.
  EXPECT_EQ(frames[6][0].position.x, 25);
  EXPECT_EQ(frames[7][0].position.x, 50);
  EXPECT_EQ(frames[8][0].kind, InputEventKind::PointerUp);
  EXPECT_EQ(frames[9][0].key, Key::Escape);
  // The key pressed at frame 9 is released at 10, ahead of the text written for that frame.
  EXPECT_EQ(frames[10][0].kind, InputEventKind::KeyUp);
  // In a text line the # belongs to the text, while after the tap above it began a comment.
  EXPECT_EQ(frames[10][1].text, u"你好 # not a comment");
}

// Runs the script through the engine. A path that finds no object gives no click and does not stop
// the run, so the later lines still play.
TEST_F(InputScriptTest, TapsAnObjectByPathAndQuits) {
  GameObject* canvas = MakeCanvas();
  auto* rt = MakeRect(u"按钮", canvas, {300, -200}, {200, 100});
  rt->gameObject()->AddComponent<Image>();
  int clicks = 0;
  rt->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  std::string error;
  // An offset from the centre, in reference pixels: 20 -10 is still on the button, 1000 0 is not.
  auto script = InputScript::Parse(
      "2 tap @Canvas/按钮\n3 tap @Canvas/没有\n4 tap @Canvas/按钮 20 -10\n"
      "5 tap @Canvas/按钮 1000 0\n6 quit\n",
      error);
  ASSERT_TRUE(script) << error;
  // The script's frame numbers count from here, as the engine may already have run some frames.
  script->SetStartFrame(engine.Time().FrameCount());
  Input::SetScript(script);
  // Eight steps are a bound, so a script that never quits fails the checks below instead of
  // hanging.
  for (int i = 0; i < 8 && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60);
  // The button is 200 x 100, so its edges lie 100 and 50 from its centre. The plain tap and the
  // one offset by 20 -10 hit it; the offset of 1000 misses.
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(engine.Time().FrameCount(), script->LastFrame());
  EXPECT_TRUE(script->Finished(script->LastFrame() + 1));
}

// A wait holds the script until its condition holds; later lines keep their distance from it.
TEST_F(InputScriptTest, WaitsHoldLaterStepsUntilALogLineOrAnObject) {
  struct Row {
    const char* name;
    const char* script;
    int madeAt;         // engine frame the object "后来" is made (inactive when activeAt > 0)
    int activeAt;       // engine frame it becomes active; the log line is logged then too
    int64_t wantTapAt;  // frame of the tap written 2 frames after the wait; -1: never
  };
  // The time-out row comes last: it stops the engine.
  const Row rows[] = {
      {"log line after the wait began", "1 tap 10 10\n3 wait log 开始了\n5 tap 20 20\n", -1, 9,
       11},
      {"log line already there", "3 wait log 开始了\n5 tap 20 20\n", -1, 1, 5},
      {"object made later", "3 wait object @后来\n5 tap 20 20\n", 12, -1, 14},
      {"inactive object does not count as active", "3 wait active @后来\n5 tap 20 20\n", 6, 12,
       14},
      {"time-out fails the run", "3 wait 4 log 永远不来\n5 tap 20 20\n", -1, -1, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    auto script = InputScript::Parse(row.script, error);
    ASSERT_TRUE(script) << error;
    int64_t tapAt = -1;
    GameObject* made = nullptr;
    // The loop plays the engine's part without stepping it: f is the frame the script is told.
    // Forty frames are enough for the rows that succeed, the latest of which taps at 14.
    for (int64_t f = 0; f < 40 && !script->Failed() && !script->Finished(f); ++f) {
      if (f == row.madeAt) made = GameObject::Create(u"后来");
      // Made active when the row names no later frame for it, as in "object made later"; otherwise
      // it stays inactive until activeAt.
      if (f == row.madeAt) made->SetActive(row.activeAt < 0);
      // Logging and activating come before EmitFrame, so the wait can be met in this same frame: a
      // line logged at 9 gives a tap at 9 + 2 = 11.
      if (f == row.activeAt) {
        Log::Info("[Test] 开始了");
        if (made) made->SetActive(true);
      }
      std::vector<InputEvent> out;
      script->EmitFrame(engine, f, out);
      // Script x 20 arrives as 10 on the half-size screen. The first row's early tap at 10 arrives
      // as 5 and is not mistaken for the awaited one.
      for (const InputEvent& e : out)
        if (e.kind == InputEventKind::PointerDown && e.position.x == 10) tapAt = f;
    }
    EXPECT_EQ(tapAt, row.wantTapAt);
    // Only the row that never taps may fail; the others must get through their wait.
    EXPECT_EQ(script->Failed(), row.wantTapAt < 0);
    // Removed so that a later row's wait cannot find this row's object under the same name.
    if (made) DestroyImmediate(made);
  }
  EXPECT_TRUE(engine.QuitRequested()) << "a time-out stops the run";

  // Two lines logged in one frame meet two waits in a row: a match uses up only its own line.
  std::string error;
  auto script = InputScript::Parse("1 wait log 甲\n1 wait log 乙\n2 tap 20 20\n", error);
  ASSERT_TRUE(script) << error;
  Log::Info("[Test] 甲");
  Log::Info("[Test] 乙");
  std::vector<InputEvent> out;
  // Both waits are met at frame 1, the press comes at 2 and the release at 3. The events gather in
  // one list over all four frames. Had the first match used up both lines, the second wait would
  // still hold and the list would be empty.
  for (int64_t f = 0; f < 4; ++f) script->EmitFrame(engine, f, out);
  EXPECT_FALSE(script->Failed());
  EXPECT_EQ(out.size(), 2u) << "the tap's press and release";
}

// Follows one press through its life. "Down" and "up" answers hold for a single frame, held
// answers last until the release, and a touch is still reported, as Ended, in the frame of its
// release.
TEST_F(InputScriptTest, PolledStateFollowsTheEvents) {
  Input::Inject(InputEvent::Down({10, 10}));
  Input::Inject(InputEvent::KeyPress(Key::Escape));
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Began);
  EXPECT_TRUE(Input::BackPressed());
  EXPECT_TRUE(Input::AnyKeyDown());
  Input::Inject(InputEvent::Move({30, 10}));
  engine.Step(1.0 / 60);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::BackPressed());
  // No release has been injected, so the key is still held, although BackPressed was true only in
  // the frame of the press.
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 0}));
  Input::Inject(InputEvent::Up({30, 10}));
  Input::Inject(InputEvent::KeyRelease(Key::Escape));
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_EQ(Input::GetTouch(0).phase, Touch::Phase::Ended);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Input::TouchCount(), 0);
  // A quick second tap counts as a double tap.
  Input::InjectTap({30, 10});
  engine.Step(0.1);
  EXPECT_EQ(Input::TapCount(), 2);
  // A whole second without a tap breaks the series, so the next tap counts from one again.
  engine.Step(1);
  Input::InjectTap({30, 10});
  engine.Step(0.1);
  EXPECT_EQ(Input::TapCount(), 1);
}

}  // namespace

// "#TEXT" is the first active label reading TEXT with its rich-text tags stripped: inactive
// labels and other texts are passed over; a drag's ends resolve the same way.
TEST_F(InputScriptTest, TapsAndDragsLabelsByTheirText) {
  GameObject* canvas = MakeCanvas();
  auto* hidden = MakeRect(u"旧", canvas, {-300, 200}, {200, 100});
  hidden->gameObject()->AddComponent<Text>()->SetText(u"继续");
  hidden->gameObject()->SetActive(false);
  auto* rt = MakeRect(u"按钮", canvas, {300, -200}, {200, 100});
  rt->gameObject()->AddComponent<Image>();
  int clicks = 0;
  rt->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  MakeRect(u"Label", rt->gameObject(), {0, 0}, {200, 100})
      ->gameObject()
      ->AddComponent<Text>()
      ->SetText(u"<b>继续</b>");
  MakeRect(u"甲", canvas, {-400, 0}, {50, 50})->gameObject()->AddComponent<Text>()->SetText(u"a");
  std::string error;
  // The inactive label also reads 继续; a tap sent to its place would miss the button. The active
  // label fills the button, so a tap on it clicks the button.
  auto script = InputScript::Parse("2 tap #继续\n3 tap #没有\n5 quit\n", error);
  ASSERT_TRUE(script) << error;
  script->SetStartFrame(engine.Time().FrameCount());
  Input::SetScript(script);
  for (int i = 0; i < 8 && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);

  // The same drag is written by text and by path, and both must give equal events. It covers
  // frames 1 to 4 (press, two moves, release), so frames 0 to 4 take in all of it and an empty one
  // before.
  auto byText = InputScript::Parse("1 drag #a #继续 2\n", error);
  auto byPath = InputScript::Parse("1 drag @Canvas/甲 @Canvas/按钮/Label 2\n", error);
  ASSERT_TRUE(byText && byPath) << error;
  for (int64_t f = 0; f < 5; ++f) {
    std::vector<InputEvent> a, b;
    byText->EmitFrame(engine, f, a);
    byPath->EmitFrame(engine, f, b);
    ASSERT_EQ(a.size(), b.size()) << f;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].kind, b[i].kind);
      EXPECT_EQ(a[i].position, b[i].position) << f;
    }
  }
}

TEST_F(InputScriptTest, TheRawVerticalAxisFollowsTheHeldKeys) {
  struct Row {
    const char* name;
    std::vector<Key> held;
    float vertical, horizontal;
  };
  // Letter and arrow keys feed the same axis, and opposite keys cancel: W gives 1, Down gives -1,
  // together 0.
  const Row rows[] = {{"none", {}, 0, 0},           {"up", {Key::Up}, 1, 0},
                      {"s", {Key::S}, -1, 0},       {"up and down", {Key::W, Key::Down}, 0, 0},
                      {"left", {Key::Left}, 0, -1}, {"d", {Key::D}, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Input is shared state, so keys held for the row before would otherwise still count.
    Input::Reset();
    for (Key k : row.held) Input::Inject(InputEvent::KeyPress(k));
    engine.Step(1.0 / 60);
    EXPECT_EQ(Input::GetAxisRaw(u"Vertical"), row.vertical);
    EXPECT_EQ(Input::GetAxisRaw(u"Horizontal"), row.horizontal);
    // An axis name other than the two above reads 0 here, whatever is held.
    EXPECT_EQ(Input::GetAxisRaw(u"Jump"), 0);
  }
  Input::Reset();
}
