/*
 * Drives LessonUIView as a learner would, through button presses and the passing of time, and
 * checks the objects and texts that result. Each test builds its frame under the fixture's canvas,
 * puts the view in a state with a callback, then presses or steps. Sounds are seen through the
 * recording host and warnings through the log catcher. The static seams stand in for the question
 * views that the wrong-answer hint consults, so a test that sets them has to clear them again.
 */
#include "pinyin/LessonUIView.h"

#include <gtest/gtest.h>

#include "LessonTestSupport.h"
#include "engine/render/Display.h"
#include "pinyin/AppSave.h"

namespace zuvo::pinyin {
namespace {

class LessonUIViewTest : public testing::LessonTest {
 protected:
  // Counts the click sound in the host's record. The total keeps growing over a test, so callers
  // compare the values before and after a press.
  int Clicks() const { return host.Count("PlayOnSfxSource 2/4"); }
  // Initialised after the base constructor has registered the component types, which MakeCanvas
  // needs.
  engine::GameObject* canvas = testing::MakeCanvas();
};

TEST_F(LessonUIViewTest, ANewFrameShowsPageOneOfOneAndNoButton) {
  testing::Frame f = testing::MakeFrame(canvas);
  EXPECT_EQ(f.page->text, u"<color=#22C2FF>1</color>/1");
  EXPECT_EQ(f.view->CurrentState(), ButtonState::Disabled);
  for (ButtonState s : {ButtonState::NormalNext, ButtonState::Unselected, ButtonState::Selected,
                        ButtonState::Incorrect, ButtonState::Correct})
    EXPECT_FALSE(f.Shown(s)->ActiveSelf()) << ButtonStateName(s);
  EXPECT_FALSE(f.exitDialog->ActiveSelf());
}

TEST_F(LessonUIViewTest, PressesByState) {
  testing::Frame f = testing::MakeFrame(canvas);
  (void)AppSave::Data();
  struct Row {
    const char* name;
    ButtonState state;
    bool runs, sounds, staysVisible;
  } rows[] = {{"unselected", ButtonState::Unselected, false, false, true},
              {"check", ButtonState::Selected, true, true, true},
              {"correct", ButtonState::Correct, true, true, true},
              {"next", ButtonState::NormalNext, true, true, true},
              {"incorrect", ButtonState::Incorrect, true, true, false}};
  // One frame serves all the rows, so each SetButtonState also replaces the state and callback
  // left by the row before.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    int calls = 0;
    bool hiddenFirst = false;
    f.view->SetButtonState(row.state, [&] {
      ++calls;
      // Read inside the callback to catch the order: the wrong-answer button must already be
      // hidden when its callback runs, not merely afterwards. The other running states keep their
      // button visible.
      hiddenFirst = !f.Shown(row.state)->ActiveSelf();
    });
    const int clicks = Clicks();
    f.view->OnUnifiedButtonClick();
    EXPECT_EQ(calls, row.runs ? 1 : 0);
    EXPECT_EQ(Clicks() - clicks, row.sounds ? 1 : 0);
    EXPECT_EQ(f.Shown(row.state)->ActiveSelf(), row.staysVisible);
    if (row.state == ButtonState::Incorrect) EXPECT_TRUE(hiddenFirst);
  }
}

TEST_F(LessonUIViewTest, AStateWithoutAnEntryHidesThePreviousAndShowsNothing) {
  // Only NormalNext gets an object here, so the slot for Selected is null and must not be
  // dereferenced. The missing entry is confirmed by the warning instead.
  testing::Frame f = testing::MakeFrame(canvas, true, {ButtonState::NormalNext});
  f.view->ShowContinueState([] {});
  ASSERT_TRUE(f.Shown(ButtonState::NormalNext)->ActiveSelf());
  f.view->ShowCheckState([] {});
  EXPECT_FALSE(f.Shown(ButtonState::NormalNext)->ActiveSelf());
  EXPECT_TRUE(log.Contains("[LessonUIView] 按钮状态 Selected 未在buttonConfigs中配置"));
}

TEST_F(LessonUIViewTest, TheWrongAnswerHint) {
  testing::Frame f = testing::MakeFrame(canvas);
  // The answer is wrapped in size and font tags before it is put into the hint, and the same
  // wrapped text is expected after either lead-in.
  const std::u16string answer = u"<size=110><font=\"Mulish_Pinyin_Fixed_SDF\">ā</font></size>";
  f.view->ShowIncorrectState([] {}, u"ā");
  EXPECT_TRUE(f.hint->ActiveSelf());
  EXPECT_EQ(f.hintText->text, u"正确答案: " + answer);
  // With an empty answer argument the view asks this seam instead, and the text gains a first line
  // saying the answer was wrong.
  LessonUIView::seams().ListenChooseCorrectAnswer = [] {
    return std::optional<std::u16string>(u"ā");
  };
  f.view->ShowIncorrectState([] {}, u"");
  EXPECT_EQ(f.hintText->text, u"做错了\n正确答案: " + answer);
  // Emptied before the next seam is set, so that the read-aloud case is not answered by the
  // listen-and-choose one. That case shows encouragement without an answer.
  LessonUIView::seams() = {};
  LessonUIView::seams().ReadAloudViewPresent = [] { return true; };
  f.view->ShowIncorrectState([] {}, u"");
  EXPECT_EQ(f.hintText->text, u"好像不对哦\n下次继续努力");
  LessonUIView::seams() = {};
  // With no answer given and no seam to supply one, the hint that was visible a moment ago has to
  // be hidden.
  f.view->ShowIncorrectState([] {}, u"");
  EXPECT_FALSE(f.hint->ActiveSelf());
}

TEST_F(LessonUIViewTest, CelebrationCallsBackAtOnceWithoutAPanelAndAfterThreeRealSeconds) {
  testing::Frame bare = testing::MakeFrame(canvas, false);
  int calls = 0;
  bare.view->ShowCelebration([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  testing::Frame f = testing::MakeFrame(canvas);
  f.view->ShowCelebration([&] { ++calls; });
  EXPECT_TRUE(f.celebration->ActiveSelf());
  // A time scale of zero stops scaled time, so only a wait in real time can finish. The steps add
  // up to 2.9 and then 3.1 seconds, one on each side of the three-second limit.
  engine.Time().SetTimeScale(0);
  StepSeconds(2.9);
  EXPECT_EQ(calls, 1);
  StepSeconds(0.2);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(f.celebration->ActiveSelf());
}

TEST_F(LessonUIViewTest, ExitPanelButtonsAreFittedToTheBottomButton) {
  engine::Display::Install(engine, {engine::DisplayMode::Null, true, 1000, 600});
  struct Row {
    const char* name;
    float parentWidth;
    float width, x;
  } rows[] = {{"wide", 1000, 300, 186}, {"narrow", 600, 144, 108}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing::Frame f = testing::MakeFrame(canvas);
    // Set before the close button is pressed, because the fitting happens when the panel opens.
    f.confirm->gameObject()->Parent()->GetComponent<engine::RectTransform>()->SetSizeDelta(
        {row.parentWidth, 300});
    f.view->ShowContinueState([] {});
    Step(30);  // the button's pop has settled
    bool exited = false;
    f.view->SetCloseButtonCallback([&] { exited = true; });
    f.close->Press();
    ASSERT_TRUE(f.exitDialog->ActiveSelf());
    for (engine::Button* b : {f.confirm, f.cancel}) {
      auto* r = b->GetComponent<engine::RectTransform>();
      EXPECT_NEAR(r->Size().x, row.width, 0.01f);
      EXPECT_NEAR(r->Size().y, 100, 0.01f);
      EXPECT_GE(r->AnchoredPosition().y, 74 - 0.01f);
    }
    EXPECT_NEAR(f.confirm->GetComponent<engine::RectTransform>()->AnchoredPosition().x, -row.x,
                0.01f);
    EXPECT_NEAR(f.cancel->GetComponent<engine::RectTransform>()->AnchoredPosition().x, row.x,
                0.01f);
    // Cancelling only hides the panel and must not run the exit callback. The panel is then opened
    // a second time to show that confirming does run it.
    f.cancel->Press();
    EXPECT_FALSE(f.exitDialog->ActiveSelf());
    EXPECT_FALSE(exited);
    f.close->Press();
    f.confirm->Press();
    EXPECT_TRUE(exited);
  }
  engine::Display::Uninstall();
}

}  // namespace
}  // namespace zuvo::pinyin
