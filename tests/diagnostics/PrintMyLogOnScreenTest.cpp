// The on-screen log console: its column (14 shown, 13 kept), warnings as empty places, the
// double tap that clears it, its colour per scene, the skip button off the study screen, and
// masked phone numbers.
#include "diagnostics/PrintMyLogOnScreen.h"

#include <string>

#include "core/HZuvoExtension.h"
#include "engine/core/Utf.h"
#include "engine/render/Display.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Text.h"
#include "tests/core/FacadeFixture.h"

using zuvo::PrintMyLogOnScreen;

namespace {

class ConsoleTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Null;  // the input phase runs, nothing is drawn
    engine::Display::Install(engine, o);
    // Input state is static and outlives a test, so it is reset here and in TearDown to keep a
    // half-finished tap from carrying over.
    engine::Input::Reset();
    Facade().PrintLogOnScreen();
    console = Dashboard().gameObject()->GetComponent<PrintMyLogOnScreen>();
    ASSERT_NE(console, nullptr);
    // The opening line has to be out before ClearLog, or it would land among the entries a test
    // counts. The clear leaves its own notice as the one entry.
    StepSeconds(0.05);  // the opening line
    console->ClearLog();
  }
  void TearDown() override {
    engine::Input::Reset();
    FacadeTest::TearDown();
  }
  // Counts occurrences in the shown column, not entries; the two differ, since the column holds
  // one line more than Entries.
  int Count(std::u16string_view part) const {
    int n = 0;
    for (size_t at = console->ShownText().find(part); at != std::u16string::npos;
         at = console->ShownText().find(part, at + 1))
      ++n;
    return n;
  }
  // Returns null when the object or its Text is missing, so callers assert on it before reading
  // the text or colour.
  engine::Text* Label(std::u16string_view name) const {
    engine::GameObject* g =
        engine::GameObject::FindInScenes(u"[LogConsole]/" + std::u16string(name));
    return g ? g->GetComponent<engine::Text>() : nullptr;
  }
  // A tap on the empty middle of the screen.
  void Tap() {
    // Injected input is taken up by a frame, so each tap gets its own Step and two calls make two
    // taps in successive frames.
    engine::Input::InjectTap({550, 300});
    Step();
  }
  PrintMyLogOnScreen* console = nullptr;
};

TEST_F(ConsoleTest, TwentyLinesShowTheNewestFourteenAndKeepThirteen) {
  for (int i = 1; i <= 20; ++i) engine::Log::Info("行" + std::to_string(i) + "。");
  EXPECT_EQ(console->Entries().size(), 13u);
  EXPECT_EQ(Count(u"]-行"), 14);
  EXPECT_EQ(console->ShownText().find(u"\n <size=25>[Log]-行20。</size>"), 0u) << "newest first";
  EXPECT_NE(console->ShownText().find(u"行7。"), std::u16string::npos);
  EXPECT_EQ(console->ShownText().find(u"行6。"), std::u16string::npos);

  engine::Log::Warning("警告");
  EXPECT_EQ(console->ShownText().find(u"警告"), std::u16string::npos);
  EXPECT_EQ(console->Entries().front(), u"") << "a warning takes an empty place";
  EXPECT_EQ(console->ShownText().find(u"行7。"), std::u16string::npos) << "and pushes one out";
  engine::Log::Error("坏了");
  EXPECT_NE(console->Entries().front().find(u"<color=#FF515A>"), std::u16string::npos);
  // The label is compared after a frame, whereas ShownText is already current when the log call
  // returns.
  Step();
  ASSERT_NE(Label(u"日志"), nullptr);
  EXPECT_EQ(Label(u"日志")->text, console->ShownText()) << "the widget shows the column";
}

TEST_F(ConsoleTest, ADoubleTapClearsAndASingleTapDoesNot) {
  engine::Log::Info("留着");
  Tap();
  // The half second sets this tap apart from the pair below, so that it cannot count as the first
  // half of their double tap.
  StepSeconds(0.5);
  EXPECT_EQ(Count(u"留着"), 1) << "one tap";
  Tap();
  Tap();
  StepSeconds(0.5);
  // The entry left is the clear's own notice, written after the column was emptied.
  ASSERT_EQ(console->Entries().size(), 1u);
  EXPECT_NE(console->ShownText().find(u"双击了清空日志。\n正在审核False"), std::u16string::npos);
  EXPECT_EQ(CountLogged("双击了清空日志"), 2) << "the set-up's clear, then this one: never twice";
}

TEST_F(ConsoleTest, WhiteOnTheStartScenesAndTheWordMap) {
  struct Row {
    const char16_t* scene;
    engine::Color color;
  };
  // The last row is the counter-case: a scene off the white list gets the dark colour, which a
  // console that was white everywhere would fail.
  const Row rows[] = {{u"00Agree", engine::Color::White()},
                      {u"00Load", engine::Color::White()},
                      {u"02二级菜单之字", engine::Color::White()},
                      {u"01首页面", zuvo::HZuvoExtension::Zuvo_ToColor(u"43423C")}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.scene));
    Dashboard().SetCurrentScene(row.scene);
    Step();
    ASSERT_NE(Label(u"日志"), nullptr);
    EXPECT_EQ(Label(u"日志")->color, row.color);
    EXPECT_EQ(Label(u"当前字")->color, row.color);
  }
}

TEST_F(ConsoleTest, SkipOffTheStudyScreenOnlyLogsAndPhonesAreMasked) {
  Dashboard().currentPlayingLink = u"GameZuCi";
  console->SkipCurrentLink();
  EXPECT_EQ(CountLogged("🔔 跳过当前"), 1);
  EXPECT_TRUE(Logged("GameZuCi</color>"));
  SetPref(u"手机号", u"13800138000");
  // The second number is not the stored preference, so masking must go by the shape of the number:
  // the first three and last four of 11 digits stay.
  engine::Log::Info("登录 13800138000 和 13912345678");
  EXPECT_NE(console->ShownText().find(u"登录 138****8000 和 139****5678"), std::u16string::npos);
  // The exception has to reach the caller; the console must not catch it.
  EXPECT_THROW(console->RaiseTestError(), std::runtime_error);
}

}  // namespace
