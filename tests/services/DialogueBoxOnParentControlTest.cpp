/*
 * Plays the parent gate, a box that asks a sum or a numeral match and lets the user through on a
 * right answer. Open() makes a gate and steps once so that its first question exists; Key() and
 * Type() then press its on-screen keys. In the multiplication questions slots 0 and 1 show the
 * factors and slot 2 takes the answer, whose expected digits are held in the name of slot 2's
 * object. The tests therefore set a known answer by renaming that object. Results arrive through
 * the OnRight and OnWrong callbacks, after the box has had time to close.
 */
#include "services/DialogueBoxOnParentControl.h"

#include <ctime>
#include <string>

#include "util/LocalClock.h"
#include "engine/core/Random.h"
#include "services/ApplicationQuit.h"
#include "services/BackEventManager.h"
#include "services/SendToBackground.h"
#include "tests/core/DialogFixture.h"

using namespace zuvo;
using engine::GameObject;
using Type = DialogueBoxOnParentControl::questionType;

namespace {

class ParentGateTest : public zuvotest::DialogTest {
 protected:
  // A totalCount of 1 refuses at the first wrong answer, and -1 allows any number of them.
  DialogueBoxOnParentControl* Open(Type type, int totalCount = 1, bool words = false,
                                   bool cancel = true) {
    auto* gate = Facade().CreateBox_ParentControl(u"请家长回答", cancel, totalCount, words, type);
    EXPECT_NE(gate, nullptr);
    Step();  // the gate starts: its first question
    return gate;
  }
  // at() throws on a missing slot, so a gate with too few texts fails the test instead of reading
  // past the list.
  static engine::Text* Slot(DialogueBoxOnParentControl* gate, size_t i) {
    return gate->texts.at(i).Get();
  }
  // The key labelled `digit` pressed, and its 0.1 s animation played.
  void Key(DialogueBoxOnParentControl* gate, char16_t digit) {
    // Each key object is named after its digit, so the lookup works by name.
    GameObject* key = gate->keyboards->Find(std::u16string(1, digit));
    ASSERT_NE(key, nullptr);
    key->GetComponent<engine::Button>()->Press();
    StepSeconds(0.12);
  }
  void Type(DialogueBoxOnParentControl* gate, std::u16string_view digits) {
    for (char16_t d : digits) Key(gate, d);
  }
  // Works on plain digits alone: std::stoi throws on empty text and on number words.
  static int Number(std::u16string_view digits) { return std::stoi(engine::ToUtf8(digits)); }
  // The one-button box of a refusal, when it is shown.
  DialogueBox* Refusal() {
    // Looks on the canvas by the box's name, so a refusal left over from an earlier step would be
    // found as well.
    GameObject* box = canvas->Find(u"弹窗-小型-单按钮");
    return box ? box->GetComponent<DialogueBox>() : nullptr;
  }
};

TEST_F(ParentGateTest, AThousandSeededOneDigitProductsKeepTheirRules) {
  // A fixed seed repeats the same run of questions, so a failing pair can be reproduced.
  engine::Random::Seed(1);
  auto* gate = Open(Type::OneDigitmultiplyOperation);
  for (int i = 0; i < 1000; ++i) {
    // Each call replaces the question on the same gate, so one box serves all thousand rounds.
    gate->CreateOneDigitMutiply();
    int a = Number(Slot(gate, 0)->text), b = Number(Slot(gate, 1)->text);
    const std::u16string product = gate->Answer();
    ASSERT_TRUE(a != 1 && a != 5 && b != 1 && b != 5) << a << " x " << b;
    ASSERT_LE(a, b) << "the smaller factor first";
    ASSERT_EQ(a * b, Number(product));
    ASSERT_GE(a * b, 10);
    // Among one-digit factors a product ends in 0 only with a 5, as in 4 x 5 = 20, so ruling out 5
    // gives this too. Other tests rely on it when they type "00" as a sure mistake.
    ASSERT_EQ(product.find(u'0'), std::u16string::npos) << a * b;
    ASSERT_TRUE(Slot(gate, 2)->text.empty()) << "the answer slot waits for the keys";
  }
}

TEST_F(ParentGateTest, TwoDigitProductsNeverHoldTheDigitZero) {
  engine::Random::Seed(7);
  auto* gate = Open(Type::twoDigitMultiplyOneDigit);
  for (int i = 0; i < 1000; ++i) {
    gate->CreateTwoDigitMultiplyOneDigit();
    int a = Number(Slot(gate, 0)->text), b = Number(Slot(gate, 1)->text);
    ASSERT_TRUE(a >= 10 && a <= 99 && b >= 2 && b <= 9) << a << " x " << b;
    // Here the zero can also fall in the middle: 12 x 9 = 108 must not be asked, while 47 x 3 =
    // 141 may be.
    ASSERT_EQ(gate->Answer().find(u'0'), std::u16string::npos) << a * b;
    ASSERT_EQ(Number(gate->Answer()), a * b);
  }
}

TEST_F(ParentGateTest, NumberWordsShowTheFactorsAndTheAnswerIsTypedInDigits) {
  // Digits are turned into words one by one, with no word for ten between them.
  EXPECT_EQ(DialogueBoxOnParentControl::ToNumberWords(u"47"), u"肆柒");
  EXPECT_EQ(DialogueBoxOnParentControl::ToNumberWords(u"3"), u"叁");
  engine::Random::Seed(3);
  auto* gate = Open(Type::twoDigitMultiplyOneDigit, 1, true);
  for (size_t i = 0; i < 2; ++i) {
    engine::Text* slot = Slot(gate, i);
    EXPECT_EQ(slot->gameObject()->Name(), slot->text);
    EXPECT_EQ(slot->text.find_first_of(u"0123456789"), std::u16string::npos) << "words only";
  }
  // 47 x 3, as the slots would show it: typed as 141.
  Slot(gate, 0)->text = u"肆柒";
  Slot(gate, 1)->text = u"叁";
  // The name is what the typed digits are compared with; changing the two factor texts alone would
  // leave the old answer in force.
  Slot(gate, 2)->gameObject()->SetName(u"141");
  int rights = 0;
  gate->OnRight([&] { ++rights; });
  Type(gate, u"141");
  // The callback is not checked right after the last key, since the box first has to close.
  StepSeconds(0.3);
  EXPECT_EQ(rights, 1);
  EXPECT_TRUE(Logged("家长验证通过"));
}

TEST_F(ParentGateTest, OneAllowedErrorRefusesAtTheFirstWrongAnswer) {
  struct Row {
    const char* name;
    bool words;
    const char16_t* text;
  } rows[] = {
      {"number words", true, u"测验题没答对，系统判定：没有得到家长的许可。本次请求被驳回！"},
      {"digits", false, u"测验题已错1次，系统判定：没有得到家长的许可。本次请求被驳回！"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DialogueBoxOnParentControl::RefusalText(row.words, 1), row.text);
    auto* gate = Open(Type::OneDigitmultiplyOperation, 1, row.words);
    // The reference turns null once the object is destroyed, so it can be asked after the gate has
    // gone, when the raw pointer must not be used.
    engine::Ref<GameObject> gateObject(gate->gameObject());
    int rights = 0, wrongs = 0;
    gate->OnRight([&] { ++rights; })->OnWrong([&] { ++wrongs; });
    // Two keys are enough to be judged, because these products have two digits.
    Type(gate, u"00");  // no product has a 0
    DialogueBox* refusal = Refusal();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->content->text, row.text);
    EXPECT_EQ(refusal->content->fontSize, 80);
    EXPECT_TRUE(gateObject.Get()) << "the gate stays until the refusal is read";
    // Lets the refusal slide in before its button is pressed.
    StepSeconds(0.2);
    PressRight(refusal);
    StepSeconds(0.3);
    EXPECT_FALSE(gateObject.Get());
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(rights, 0);
    // Gives the old boxes time to go before the next row looks for a refusal by name.
    StepSeconds(0.3);
  }
}

TEST_F(ParentGateTest, UnlimitedErrorsShakeAndAskAgain) {
  engine::Random::Seed(11);
  auto* gate = Open(Type::OneDigitmultiplyOperation, -1);
  int wrongs = 0;
  gate->OnWrong([&] { ++wrongs; });
  for (int attempt = 1; attempt <= 3; ++attempt) {
    Type(gate, u"00");
    // The error is counted as soon as the second key is judged, before the shake has played.
    EXPECT_EQ(gate->ErrorCount(), attempt);
    StepSeconds(0.5);  // the shake, then a new question
    EXPECT_TRUE(gate->Typed().empty());
    EXPECT_EQ(gate->Answer().find(u'0'), std::u16string::npos);
  }
  EXPECT_EQ(Refusal(), nullptr);
  // OnWrong belongs to the final refusal, not to each mistake, so three errors without a limit
  // leave it uncalled.
  EXPECT_EQ(wrongs, 0);
}

TEST_F(ParentGateTest, AFourthDigitIsIgnoredWithoutNumberWords) {
  auto* gate = Open(Type::twoDigitMultiplyOneDigit);
  // With a four-digit answer the third key does not complete it, so the gate is still taking keys
  // when the fourth arrives.
  Slot(gate, 2)->gameObject()->SetName(u"1234");  // longer than any typed answer may be
  Type(gate, u"1234");
  EXPECT_EQ(gate->Typed(), u"123");
  auto* words = Open(Type::twoDigitMultiplyOneDigit, 1, true);
  // Five digits, so that four typed ones are still short of an answer and are not judged and
  // cleared.
  Slot(words, 2)->gameObject()->SetName(u"12345");
  Type(words, u"1234");
  EXPECT_EQ(words->Typed(), u"1234") << "number words lift the limit";
}

TEST_F(ParentGateTest, MatchingNumeralsTurnAWrongDigitRedAndJudgeAfterTheThird) {
  engine::Random::Seed(5);
  auto* gate = Open(Type::matchWord, -1);
  std::u16string answer;
  for (size_t i = 0; i < 3; ++i) {
    engine::Text* slot = Slot(gate, i);
    answer += slot->gameObject()->Name();
    auto* numeral = slot->gameObject()->Parent()->GetComponent<engine::Text>();
    // In this question the slot's object is named after the digit wanted, and its parent shows the
    // same digit as a word.
    EXPECT_EQ(numeral->text, DialogueBoxOnParentControl::ToNumberWords(slot->gameObject()->Name()));
  }
  // Picks a digit that is surely wrong: 9, or 8 when the first wanted digit is itself 9.
  char16_t wrong = answer[0] == u'9' ? u'8' : u'9';
  Key(gate, wrong);
  EXPECT_EQ(Slot(gate, 0)->text, std::u16string(1, wrong));
  EXPECT_EQ(Slot(gate, 0)->color, engine::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(gate->ErrorCount(), 0) << "no judgement before the third slot";
  // The other two are right, so the single wrong digit is what makes the error.
  Key(gate, answer[1]);
  Key(gate, answer[2]);
  EXPECT_EQ(gate->ErrorCount(), 1);
}

TEST_F(ParentGateTest, TheCountdownOpensTheGateEightHoursAfterItWasMade) {
  std::tm now = zuvotest::FixedNow();
  // The clock reads the local variable by reference, so each change to it below moves the gate's
  // time at the next step.
  LocalClock::Set([&] { return now; });
  auto* gate = Open(Type::OneDigitmultiplyOperation, -1);
  gate->SetTimer(true);
  int rights = 0;
  gate->OnRight([&] { ++rights; });
  now.tm_sec += 1;
  Step();
  EXPECT_EQ(gate->timer->text, u"07:59:59");
  // After the first second, 7 h 59 min more leave 59 s of the eight hours; the last 59 s then
  // bring the countdown to zero.
  now.tm_hour += 7;
  now.tm_min += 59;
  Step();
  EXPECT_EQ(gate->timer->text, u"00:00:59");
  now.tm_sec += 59;
  Step();
  EXPECT_FALSE(gate->NeedTimer());
  EXPECT_TRUE(gate->Box()->IsHiding()) << "opened as by a right answer";
  StepSeconds(0.3);
  EXPECT_EQ(rights, 1);
}

TEST_F(ParentGateTest, InTheStudyScreenTheGateOwnsTheBackKeyUntilItCloses) {
  WriteScene("03识字模块");
  Enter(u"03识字模块");
  // Stands for the study screen's own entry. Its empty action lets the test tell it from the
  // gate's, which sends the app to the background.
  BackEventManager::Register(u"学习场景", [] {});
  auto* gate = Open(Type::OneDigitmultiplyOperation);
  engine::Ref<GameObject> gateObject(gate->gameObject());
  auto* quit = Dashboard().gameObject()->GetComponent<ApplicationQuit>();
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->Enabled()) << "enabled while the gate is shown";
  EXPECT_EQ(BackEventManager::Count(), 2);
  Back();
  EXPECT_EQ(SentToBackground(), 1) << "the top entry is the gate's";
  PressLeft(gate->Box());  // cancel
  StepSeconds(0.3);
  ASSERT_FALSE(gateObject.Get());
  EXPECT_EQ(BackEventManager::Ids(), (std::vector<std::u16string>{u"学习场景"}));
  EXPECT_FALSE(quit->Enabled()) << "the study screen keeps the back key again";
  // This press reaches the empty action, so the count stays at 1.
  Back();
  EXPECT_EQ(SentToBackground(), 1);
  // The entries are kept behind static calls, so the one registered here is removed by hand.
  BackEventManager::Clear();
}

TEST_F(ParentGateTest, OutsideTheStudyScreensTheGateOnlyEnablesTheBackKey) {
  WriteScene("01首页面");
  Enter(u"01首页面");
  Open(Type::OneDigitmultiplyOperation);
  EXPECT_EQ(BackEventManager::Count(), 0);
  // No entry is registered here, so the press is handled through the enabled quit component.
  Back();
  EXPECT_EQ(SentToBackground(), 1);
}

TEST_F(ParentGateTest, TheCancelButtonShowsOnlyWhenAsked) {
  auto* with = Open(Type::OneDigitmultiplyOperation, 1, false, true);
  auto* without = Open(Type::OneDigitmultiplyOperation, 1, false, false);
  EXPECT_TRUE(with->Box()->btnLeft->gameObject()->ActiveSelf());
  EXPECT_FALSE(without->Box()->btnLeft->gameObject()->ActiveSelf());
}

}  // namespace
