/*
 * Drives dialogue boxes through their life: slide in, button press, slide away, finish action,
 * delayed right action. Boxes are made through the facade, and time is stepped between presses to
 * look at the box at a known stage. A closing box destroys itself and its shield, so tests that
 * look afterwards hold engine references, which turn null, and not raw pointers. A right action
 * normally waits until the box has gone, while a left action runs inside the press.
 */
#include "core/DialogueBox.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/HPrefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/Graphic.h"
#include "tests/core/DialogFixture.h"
#include "engine/core/Prototype.h"

using namespace zuvo;
using engine::GameObject;

namespace {

class DialogueBoxTest : public zuvotest::DialogTest {
 protected:
  // A box with a right button only ("弹窗-小型-单文本按钮").
  DialogueBox* MakeBox() {
    DialogueBox* box = Facade().CreateBox_OneBtn_TextBtn(u"要继续吗？", u"继续");
    EXPECT_NE(box, nullptr);
    return box;
  }
  double Now() { return engine.Time().TimeSeconds(); }
  // Actions add their names here as they run, so one comparison checks both which ran and in what
  // order.
  std::vector<std::string> events;
};

TEST_F(DialogueBoxTest, TheBoxSlidesInWithItsShieldJustBehindIt) {
  DialogueBox* box = MakeBox();
  ASSERT_TRUE(box);
  GameObject* g = box->gameObject();
  EXPECT_FLOAT_EQ(g->LocalPosition().y, -DialogueBox::ScreenPixelHeight()) << "below the screen";
  GameObject* shield = box->Shield();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->Name(), HZuvo::kShieldName);
  EXPECT_EQ(shield->Parent(), g->Parent());
  // Siblings later in the order are drawn on top, so the shield covers the screen but not its box.
  EXPECT_EQ(shield->SiblingIndex() + 1, g->SiblingIndex()) << "the box last, the shield below it";
  EXPECT_FLOAT_EQ(shield->Position().z, g->Position().z - 1);
  StepSeconds(0.2);
  EXPECT_NEAR(g->LocalPosition().y, 0, 0.01) << "popped in";
}

TEST_F(DialogueBoxTest, ARightActionRunsAfterTheBoxHasGoneAndItsFinishHasRun) {
  DialogueBox* box = MakeBox();
  engine::Ref<GameObject> object(box->gameObject());
  engine::Ref<GameObject> shield(box->Shield());
  double pressedAt = 0, rightAt = 0;
  box->OnFinish([&] { events.push_back("finish"); });
  box->OnClickRight([&] {
    events.push_back("right");
    rightAt = Now();
  });
  StepSeconds(0.2);
  pressedAt = Now();
  PressRight(box);
  EXPECT_TRUE(box->IsHiding());
  // Both ways of catching a touch are switched off at once, the graphic and the collider, so the
  // screen below can be used during the slide away.
  auto* shieldImage = shield->GetComponent<engine::Graphic>();
  EXPECT_FALSE(shieldImage->raycastTarget) << "a hiding box's shield lets touches through";
  EXPECT_FALSE(shield->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_TRUE(events.empty());
  // Falls between the two events: at 0.18 s the finish has run and the box is gone, and by 0.28 s
  // the right action has run as well.
  StepSeconds(0.18);
  EXPECT_EQ(events, (std::vector<std::string>{"finish"}));
  EXPECT_FALSE(object.Get()) << "the box is destroyed once it has gone";
  EXPECT_FALSE(shield.Get()) << "and its shield with it";
  StepSeconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"finish", "right"}));
  EXPECT_NEAR(rightAt - pressedAt, DialogueBox::kRightDelaySeconds, 0.02);
}

TEST_F(DialogueBoxTest, ALeftActionRunsInThePressAfterTheHidingStarts) {
  DialogueBox* box = Facade().CreateBox_TwoButtonYesAtLeft(u"确定要清除吗？");
  ASSERT_TRUE(box);
  box->OnClickLeft([&] { events.push_back(box->IsHiding() ? "left while hiding" : "left"); });
  StepSeconds(0.2);
  PressLeft(box);
  // No step lies between the press and this check, so the action ran within the press, and its
  // text shows that hiding had already begun.
  EXPECT_EQ(events, (std::vector<std::string>{"left while hiding"}));
}

TEST_F(DialogueBoxTest, TwoRightActionsRunInTheOrderAdded) {
  DialogueBox* box = MakeBox();
  // OnClickRight returns the box for chaining and adds to the actions already there instead of
  // replacing them.
  box->OnClickRight([&] { events.push_back("first"); })->OnClickRight([&] {
    events.push_back("second");
  });
  StepSeconds(0.2);
  PressRight(box);
  StepSeconds(0.15);
  EXPECT_TRUE(events.empty());
  StepSeconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DialogueBoxTest, ARewrittenRightActionKeepsTheBoxOnScreen) {
  DialogueBox* box = MakeBox();
  engine::Ref<DialogueBox> ref(box);
  int runs = 0;
  // The second argument true makes the action take the place of the usual closing, so the box
  // stays until HideMyself() is called.
  box->OnClickRight([&] { ++runs; }, true);
  StepSeconds(0.2);
  PressRight(box);
  EXPECT_EQ(runs, 1) << "at once, not delayed";
  // Waits far longer than a slide away takes, to show that no closing was merely put off.
  StepSeconds(1);
  ASSERT_TRUE(ref.Get());
  EXPECT_FALSE(ref->IsHiding());
  EXPECT_TRUE(ref->gameObject()->ActiveInHierarchy());
  PressRight(ref.Get());
  EXPECT_EQ(runs, 2) << "a shown box takes presses";
  ref->HideMyself();
  StepSeconds(0.2);
  EXPECT_FALSE(ref.Get());
}

TEST_F(DialogueBoxTest, ASecondPressDuringTheSlideAwayRunsNothing) {
  struct Row {
    const char* name;
    bool right;
  };
  for (const Row& row : {Row{"right", true}, Row{"left", false}}) {
    SCOPED_TRACE(row.name);
    DialogueBox* box = Facade().CreateBox_TwoButtonYesAtLeft(u"切换吗？");
    ASSERT_TRUE(box);
    int runs = 0;
    if (row.right) {
      box->OnClickRight([&] { ++runs; });
    } else {
      box->OnClickLeft([&] { ++runs; });
    }
    StepSeconds(0.2);
    row.right ? PressRight(box) : PressLeft(box);
    // Two frames keep the box inside its slide away, so it still exists for the second press and
    // the pointer is still good.
    Step(2);
    row.right ? PressRight(box) : PressLeft(box);
    // Long enough for a delayed right action, so a second run would have shown up in the count.
    StepSeconds(0.5);
    EXPECT_EQ(runs, 1) << "one press, one action";
  }
}

TEST_F(DialogueBoxTest, UnloadingTheScreenRunsTheFinishOnce) {
  WriteScene("甲");
  WriteScene("乙");
  Enter(u"甲");
  DialogueBox* box = MakeBox();
  int finishes = 0;
  box->OnFinish([&] { ++finishes; });
  Step();
  // The box is still open when the scene changes, so its finish comes from the unloading and not
  // from a press.
  Enter(u"乙");
  EXPECT_EQ(finishes, 1);
  Step(5);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(CountOnCanvas(HZuvo::kShieldName), 0);
}

TEST_F(DialogueBoxTest, AFailingFinishIsLoggedAndTheBoxStillGoes) {
  DialogueBox* box = MakeBox();
  engine::Ref<GameObject> object(box->gameObject());
  int noted = 0;
  // The hook is handed the action that threw, and counting its calls shows that the failure is
  // reported once.
  DialogueBox::seams().NoteFinishFailure = [&](const std::function<void()>& action) {
    EXPECT_TRUE(action);
    ++noted;
  };
  box->OnFinish([] { throw std::runtime_error("坏了"); });
  StepSeconds(0.2);
  PressRight(box);
  StepSeconds(0.3);
  EXPECT_FALSE(object.Get());
  EXPECT_EQ(CountOnCanvas(HZuvo::kShieldName), 0);
  EXPECT_EQ(noted, 1);
  // The local log entry carries the exception's type in brackets, so the kind of failure can be
  // read from it.
  EXPECT_NE(HPrefs::Me().OplistForLocal().find(u"弹框收尾回调异常[runtime_error]"),
            std::u16string::npos)
      << engine::ToUtf8(HPrefs::Me().OplistForLocal());
  EXPECT_TRUE(Logged("finish action of"));
}

TEST_F(DialogueBoxTest, ABoxPlacedInTheScreenShowsWhenActivatedAndIsUsedOnce) {
  auto proto = engine.Assets().Load<engine::Template>(u"02弹框/弹窗-小型-单文本按钮");
  ASSERT_TRUE(proto);
  // Placed in a screen that is hidden: the box has not woken yet.
  GameObject* holder = GameObject::Create(u"同意页", canvas.Get());
  holder->SetActive(false);
  // Made under an inactive parent, the copy does not wake, so no shield appears until the holder
  // is activated.
  GameObject* placed = engine::Instantiate(proto->Root(), holder);
  engine::Ref<GameObject> ref(placed);
  EXPECT_EQ(CountOnCanvas(HZuvo::kShieldName), 0);
  holder->SetActive(true);
  auto* box = placed->GetComponent<DialogueBox>();
  ASSERT_TRUE(box->Shield()) << "shown when activated";
  int finishes = 0;
  box->OnFinish([&] { ++finishes; });
  // Closing this way has no slide: the finish runs within the call, and the object is gone after
  // one step.
  placed->SetActive(false);
  EXPECT_EQ(finishes, 1) << "deactivating closes it";
  Step();
  EXPECT_FALSE(ref.Get()) << "and it is gone for good";
}

TEST_F(DialogueBoxTest, TheCloseBoxSettlesFiftyNineUnitsBelowTheCentre) {
  DialogueBox* box = Facade().CreateBox_OneButtonWithBtnClose(u"说明文字");
  ASSERT_TRUE(box);
  // This box is given 0.5 s to settle, where a plain one is at its resting place of 0 after 0.2 s.
  StepSeconds(0.5);
  EXPECT_NEAR(box->gameObject()->LocalPosition().y, -59, 0.01);
}

TEST_F(DialogueBoxTest, InvokeRightCallActsAsAPressWithoutTheClick) {
  DialogueBox* box = MakeBox();
  box->OnClickRight([&] { events.push_back("right"); });
  StepSeconds(0.2);
  // Without a rewritten action the call takes the usual path: the box starts hiding and the action
  // follows later.
  box->InvokeRightCall();
  EXPECT_TRUE(box->IsHiding());
  StepSeconds(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"right"}));
}

}  // namespace
