#pragma once
// The parents' gate: a small quiz a young child cannot solve, on the template "弹窗-家长控制"
// beside its DialogueBox. The facade opens it (HZuvo::CreateBox_ParentControl) and sets the
// question type, the allowed wrong answers and the number words; callers add the actions for a
// right answer (OnRight: 0.2 s after the gate has gone), a cancel and a final refusal.
//
// Questions: a two-digit by one-digit product, a one-digit product (factors from 2,3,4,6,7,8,9,
// product at least 10), or three numerals to match with digits; no product has the digit 0. The
// expected value of each slot is its object's name, the typed value its text. With number words
// the factors show as financial numerals (47 is 肆柒) and the three-digit input limit is lifted.
// A wrong answer below the limit shakes the gate and asks a new question; at the limit the
// request is refused with a one-button box whose button destroys the gate and runs OnWrong.
// With the timer on the gate opens by itself 8 hours (device clock, LocalClock) after it was
// made, and shows the time left as "hh:mm:ss".
//
// Lifecycle: Awake notes the creation time; Start sizes the slots, asks the first question,
// connects the keys and enables the back-key-to-background component (in the study and review
// screens the gate also registers its own back entry, which sends the app to the background);
// Update runs the countdown; OnDestroy removes the back entry and, in the study and review
// screens, disables the back-key component again. Main thread only.
#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/ParentControlQuestion.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class DialogueBox;

class DialogueBoxOnParentControl : public engine::Component {
 public:
  using questionType = zuvo::questionType;

  static constexpr double kOpensAfterSeconds = 8 * 3600;
  static constexpr float kKeySeconds = 0.1f;
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr std::array<std::array<std::u16string_view, 2>, 10> _keyAndValues = {{
      {u"0", u"零"},
      {u"1", u"壹"},
      {u"2", u"贰"},
      {u"3", u"叁"},
      {u"4", u"肆"},
      {u"5", u"伍"},
      {u"6", u"陆"},
      {u"7", u"柒"},
      {u"8", u"捌"},
      {u"9", u"玖"},
  }};
  static constexpr std::array<int, 7> _poolNum = {2, 3, 4, 6, 7, 8, 9};
  static constexpr std::array<int, 9> _pool = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr std::u16string_view kRefusalInWords =
      u"测验题没答对，系统判定：没有得到家长的许可。本次请求被驳回！";

  // Set on the template: the keypad (each child a key: a button with a text label below it),
  // the three slots left to right, the countdown label.
  engine::Ref<engine::GameObject> keyboards;
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::Text> timer;

  static void Describe(engine::FieldList<DialogueBoxOnParentControl>& f);

  void SetQuestionType(questionType type);
  DialogueBoxOnParentControl* OnRight(std::function<void()> action);
  DialogueBoxOnParentControl* OnCancel(std::function<void()> action);
  DialogueBoxOnParentControl* OnWrong(std::function<void()> action);
  DialogueBoxOnParentControl* NumberChangToWord(bool value);
  void SetTotalCount(int count);
  void SetTimer(bool value);

  // The steps of a question (public for the keypad and tests).
  void Input(engine::Text* keyLabel);
  void RightOrWrong();
  void IsRight();
  void IsWrong();
  void DestroyChoices();
  void CreateTwoDigitMultiplyOneDigit();
  void CreateOneDigitMutiply();
  void CreateWordMatch();

  // The digits written as financial numerals ("47" -> "肆柒").
  static std::u16string ToNumberWords(std::u16string_view digits);
  // The refusal text for `totalCount` wrong answers.
  static std::u16string RefusalText(bool numberChangeToWord, int totalCount);

  questionType choosedType() const { return _choosedType; }
  int ErrorCount() const { return _errorCount; }
  int TotalCount() const { return _totalCount; }
  bool NumberWords() const { return _numberChangeToWord; }
  bool NeedTimer() const { return _needTimer; }
  // The expected answer (the last slot's name) and what has been typed.
  std::u16string Answer() const;
  std::u16string Typed() const;
  DialogueBox* Box() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void NextQuestion();
  void WriteFactorSlots(int first, int second);
  void ConnectKeys();
  double SecondsSinceCreated() const;

  questionType _choosedType = questionType::OneDigitmultiplyOperation;
  bool _typeSet = false;
  bool _numberChangeToWord = false;
  int _totalCount = 1;
  int _errorCount = 0;
  std::function<void()> _onWrong;
  bool _needTimer = false;
  std::time_t _lastBackgroundTime = 0;
  engine::Ref<engine::Text> _lastSlot;
  bool _registeredBack = false;
};

}  // namespace zuvo
