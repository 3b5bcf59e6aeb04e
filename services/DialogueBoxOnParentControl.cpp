/*
 * Asks a question and runs the box's right action once it is answered correctly. Start() writes
 * the first question and wires the keypad; each key goes to Input(), whose tween ends by writing
 * the character and, when the answer is full, calling RightOrWrong(). A wrong answer brings a new
 * question or, at the limit, a refusal box. The expected answer is the name of the slot's object,
 * so the code that writes a question and the code that checks it must agree on those names.
 * Question type and number style have to be set before Start().
 */
#include "services/DialogueBoxOnParentControl.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "services/ApplicationQuit.h"
#include "services/BackEventManager.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "services/SendToBackground.h"

namespace zuvo {

namespace {
constexpr char16_t kMatchColour[] = u"00AFEC";

std::u16string Decimal(int value) {
  return engine::ToUtf16(std::to_string(value));
}

bool HasZero(int value) {
  return Decimal(value).find(u'0') != std::u16string::npos;
}

// Takes a copy because mktime rewrites its argument; -1 lets it work out daylight saving time
// itself.
std::time_t ToTime(std::tm t) {
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Pads but never cuts: 7 becomes 07, while 123 stays 123.
std::u16string TwoDigits(long value) {
  std::u16string out = Decimal(static_cast<int>(value));
  if (out.size() < 2) out.insert(out.begin(), u'0');
  return out;
}

void Colour(engine::Text* slot, const engine::Color& colour) {
  if (!slot) return;
  slot->color = colour;
  if (auto* image = slot->gameObject()->GetComponentInChildren<engine::Image>(true))
    image->color = colour;
}
}  // namespace

void DialogueBoxOnParentControl::Describe(engine::FieldList<DialogueBoxOnParentControl>& f) {
  f.Field("keyboards", &DialogueBoxOnParentControl::keyboards)
      .Field("texts", &DialogueBoxOnParentControl::texts)
      .Field("timer", &DialogueBoxOnParentControl::timer);
}

// Replaces each character by the word in its row of _keyAndValues. Only rows whose key is a single
// character can match, and a character without a row is copied unchanged.
std::u16string DialogueBoxOnParentControl::ToNumberWords(std::u16string_view digits) {
  std::u16string out;
  for (char16_t c : digits) {
    bool found = false;
    for (const auto& row : _keyAndValues) {
      if (row[0].size() == 1 && row[0][0] == c) {
        out += row[1];
        found = true;
        break;
      }
    }
    if (!found) out += c;
  }
  return out;
}

std::u16string DialogueBoxOnParentControl::RefusalText(bool numberChangeToWord, int totalCount) {
  if (numberChangeToWord) return std::u16string(kRefusalInWords);
  return u"测验题已错" + Decimal(totalCount) +
         u"次，系统判定：没有得到家长的许可。本次请求被驳回！";
}

DialogueBox* DialogueBoxOnParentControl::Box() const {
  return gameObject()->GetComponent<DialogueBox>();
}

void DialogueBoxOnParentControl::SetQuestionType(questionType type) {
  _choosedType = type;
  _typeSet = true;
}

// The action is stored in the DialogueBox, not here; IsRight() runs it later through
// InvokeRightCall(). Without a box it is dropped.
DialogueBoxOnParentControl* DialogueBoxOnParentControl::OnRight(std::function<void()> action) {
  if (DialogueBox* box = Box()) box->OnClickRight(std::move(action));
  return this;
}

DialogueBoxOnParentControl* DialogueBoxOnParentControl::OnCancel(std::function<void()> action) {
  if (DialogueBox* box = Box()) box->OnClickLeft(std::move(action));
  return this;
}

// Kept in this component because it does not belong to a single wrong answer: it runs only after
// the last permitted try, when the refusal box is confirmed.
DialogueBoxOnParentControl* DialogueBoxOnParentControl::OnWrong(std::function<void()> action) {
  _onWrong = std::move(action);
  return this;
}

DialogueBoxOnParentControl* DialogueBoxOnParentControl::NumberChangToWord(bool value) {
  _numberChangeToWord = value;
  return this;
}

// The number of wrong answers that brings the refusal; -1 allows any number.
void DialogueBoxOnParentControl::SetTotalCount(int count) {
  _totalCount = count;
}

void DialogueBoxOnParentControl::SetTimer(bool value) {
  _needTimer = value;
}

// The last slot's object name is the expected answer, and its text is what has been typed so far.
std::u16string DialogueBoxOnParentControl::Answer() const {
  engine::Text* slot = _lastSlot.Get();
  return slot ? slot->gameObject()->Name() : std::u16string();
}

std::u16string DialogueBoxOnParentControl::Typed() const {
  engine::Text* slot = _lastSlot.Get();
  return slot ? slot->text : std::u16string();
}

void DialogueBoxOnParentControl::Awake() {
  _lastBackgroundTime = ToTime(LocalClock::Now());
}

// Compares two clock readings instead of adding up frame times, so it does not depend on Update()
// running in between.
double DialogueBoxOnParentControl::SecondsSinceCreated() const {
  return std::difftime(ToTime(LocalClock::Now()), _lastBackgroundTime);
}

void DialogueBoxOnParentControl::Start() {
  // Only logged: the methods below check the slot for null and do nothing without it.
  if (texts.empty() || !texts.back().Get()) {
    engine::Log::Error("[DialogueBoxOnParentControl] the gate " +
                       engine::ToUtf8(gameObject()->Name()) + " has no answer slot");
  }
  if (!_typeSet) {
    engine::Log::Warning(
        "[DialogueBoxOnParentControl] no question type was set; asking a one-digit product");
    _typeSet = true;
  }
  if (_choosedType == questionType::twoDigitMultiplyOneDigit && !texts.empty()) {
    engine::Text* first = texts.front().Get();
    engine::GameObject* cell = first ? first->gameObject()->Parent() : nullptr;
    engine::GameObject* row = cell ? cell->Parent() : nullptr;
    if (auto* rect = row ? row->GetComponent<engine::RectTransform>() : nullptr)
      rect->SetSizeDelta({700, 160});
    if (auto* rect = cell ? cell->GetComponent<engine::RectTransform>() : nullptr)
      rect->SetSizeDelta({170, 100});
    // Shrinks every slot but the last, the answer. The slot's parent is scaled where there is one,
    // so that whatever else it holds shrinks too.
    for (size_t i = 0; i + 1 < texts.size(); ++i)
      if (engine::Text* slot = texts[i].Get()) {
        engine::GameObject* holder = slot->gameObject()->Parent();
        (holder ? holder : slot->gameObject())->SetLocalScale({0.9f, 0.9f, 0.9f});
      }
  }
  // Has to come before NextQuestion(), whose DestroyChoices() finds the old digits through
  // _lastSlot.
  if (!texts.empty()) _lastSlot = texts.back();
  NextQuestion();
  ConnectKeys();
  DashboardMono& dashboard = HZuvo::Me().Dashboard();
  if (auto* quit = HZuvoExtension::Zuvo_TryGetComponent<ApplicationQuit>(dashboard.gameObject()))
    quit->SetEnabled(true);
  // The study screen's own back entry would answer the key first: the gate's entry sends the
  // app to the background instead, while the gate is shown.
  HZuvo& facade = HZuvo::Me();
  if (facade.IsInStudyScene() || facade.IsInReviewScene()) {
    BackEventManager::Register(
        gameObject(), [] { SendToBackground::Of(HZuvo::Me().Dashboard()).MoveTaskToBack(); });
    _registeredBack = true;
  }
}

// Runs once, over the keys present at the start; label copies that Input() later puts on the pad
// get no listener. A child without a button or a text is skipped.
void DialogueBoxOnParentControl::ConnectKeys() {
  engine::GameObject* pad = keyboards.Get();
  if (!pad) return;
  engine::Ref<DialogueBoxOnParentControl> self(this);
  for (size_t i = 0; i < pad->ChildCount(); ++i) {
    engine::GameObject* key = pad->Child(i);
    auto* button = key->GetComponent<engine::Button>();
    auto* label = key->GetComponentInChildren<engine::Text>(true);
    if (!button || !label) continue;
    engine::Ref<engine::Text> labelRef(label);
    button->onClick.AddListener([self, labelRef] {
      if (DialogueBoxOnParentControl* gate = self.Get()) gate->Input(labelRef.Get());
    });
  }
}

// Also serves as the reset after a wrong answer: the Create methods empty the answer slots, and
// DestroyChoices() removes the digit copies left beside the last one.
void DialogueBoxOnParentControl::NextQuestion() {
  switch (_choosedType) {
    case questionType::matchWord:
      CreateWordMatch();
      break;
    case questionType::OneDigitmultiplyOperation:
      CreateOneDigitMutiply();
      break;
    case questionType::twoDigitMultiplyOneDigit:
      CreateTwoDigitMultiplyOneDigit();
      break;
  }
  DestroyChoices();
}

// Fills the slots in the order first, second, product. With three slots, 3 and 7 give the texts 3
// and 7 and an empty third slot named 21. The last slot never shows its value, and its name stays
// in digits even when the factors are written as words.
void DialogueBoxOnParentControl::WriteFactorSlots(int first, int second) {
  const int product = first * second;
  const int values[3] = {first, second, product};
  for (size_t i = 0; i < texts.size() && i < 3; ++i) {
    engine::Text* slot = texts[i].Get();
    if (!slot) continue;
    const bool last = i + 1 == texts.size();
    std::u16string digits = Decimal(values[i]);
    if (last) {
      slot->gameObject()->SetName(digits);
      slot->text.clear();
    } else {
      std::u16string shown = _numberChangeToWord ? ToNumberWords(digits) : digits;
      slot->gameObject()->SetName(shown);
      slot->text = shown;
    }
  }
  IDebug::Debug::Log(u"正确答案：" + HZuvoExtension::Zuvo_AddColor(product));
}

void DialogueBoxOnParentControl::CreateTwoDigitMultiplyOneDigit() {
  int a = 0, b = 0;
  // Both factors are drawn again while the product contains a zero: 25 * 4 = 100 is refused, 12 *
  // 3 = 36 is kept. Products stay between 20 and 891.
  do {
    a = HZuvoExtension::Zuvo_RandomOne(std::pair{10, 100});
    b = HZuvoExtension::Zuvo_RandomOne(std::pair{2, 10});
  } while (HasZero(a * b));
  WriteFactorSlots(a, b);
}

void DialogueBoxOnParentControl::CreateOneDigitMutiply() {
  auto draw = [] {
    return _poolNum[static_cast<size_t>(
        HZuvoExtension::Zuvo_RandomOne(std::pair{0, static_cast<int>(_poolNum.size())}))];
  };
  int a = 0, b = 0;
  do {
    b = draw();
    // A product below ten redraws only a, one containing a zero redraws both: 6 leads to a new a,
    // 20 to a new pair. Each number in _poolNum needs a partner that brings it to ten or more, or
    // the inner loop would not end.
    do {
      a = draw();
    } while (a * b < 10);
  } while (HasZero(a * b));
  // The smaller factor always comes first.
  WriteFactorSlots(std::min(a, b), std::max(a, b));
}

void DialogueBoxOnParentControl::CreateWordMatch() {
  std::vector<int> pool(_pool.begin(), _pool.end());
  const engine::Color colour = HZuvoExtension::Zuvo_ToColor(kMatchColour);
  std::u16string answer;
  for (size_t i = 0; i < texts.size() && !pool.empty(); ++i) {
    int at = HZuvoExtension::Zuvo_RandomOne(std::pair{0, static_cast<int>(pool.size())});
    int value = pool[static_cast<size_t>(at)];
    // Taking the value out of the pool keeps the same entry from being asked twice in one
    // question.
    pool.erase(pool.begin() + at);
    engine::Text* slot = texts[i].Get();
    if (!slot) continue;
    // Brings back the normal colour after a wrong digit turned the slot red.
    Colour(slot, colour);
    std::u16string digit = Decimal(value);
    // The parent's text shows the numeral in words, while the slot inside it waits for the
    // matching digit.
    if (engine::GameObject* holder = slot->gameObject()->Parent())
      if (auto* numeral = holder->GetComponent<engine::Text>())
        numeral->text = ToNumberWords(digit);
    slot->gameObject()->SetName(digit);
    slot->text.clear();
    answer += digit;
  }
  IDebug::Debug::Log(u"正确答案：" + HZuvoExtension::Zuvo_AddColor(answer));
}

void DialogueBoxOnParentControl::DestroyChoices() {
  engine::Text* slot = _lastSlot.Get();
  engine::GameObject* holder = slot ? slot->gameObject()->Parent() : nullptr;
  if (!holder) return;
  // Counts down so that child 0 is kept: with three children, 2 and then 1 are destroyed. The
  // later children are the key copies that Input() moved here.
  for (size_t i = holder->ChildCount(); i-- > 1;) engine::Destroy(holder->Child(i));
}

// Handles one key press. The character is written only when the key's tween ends, so the callbacks
// hold Refs and check that gate and slot still exist.
void DialogueBoxOnParentControl::Input(engine::Text* keyLabel) {
  engine::Text* last = _lastSlot.Get();
  if (!keyLabel || !last) return;
  engine::GameObject* key = keyLabel->gameObject()->Parent();
  if (!key) key = keyLabel->gameObject();
  engine::GameObject* pad = key->Parent();
  const std::u16string keyText = keyLabel->text;
  engine::Ref<DialogueBoxOnParentControl> self(this);

  if (_choosedType != questionType::matchWord) {
    // In digits no product is longer than three characters, so a slot that already holds three
    // ignores the key before any sound or copy is made.
    if (!_numberChangeToWord && last->text.size() > 2) return;
    HZuvo::Me().PlayClick(true);
    engine::GameObject* copy = engine::Instantiate(keyLabel->gameObject(), pad, true);
    engine::Ref<engine::GameObject> copyRef(copy);
    engine::TweenScale(copy, engine::Vec3{-0.3f, -0.3f, -0.3f}, kKeySeconds)
        .SetRelative()
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, copyRef, keyText] {
          DialogueBoxOnParentControl* gate = self.Get();
          if (!gate) return;
          engine::Text* slot = gate->_lastSlot.Get();
          if (!slot) return;
          // The copy stays on screen beside the slot as the visible trace of the key, until
          // DestroyChoices() removes it.
          if (engine::GameObject* c = copyRef.Get())
            c->SetParent(slot->gameObject()->Parent(), true);
          slot->text += keyText;
          // Judged as soon as the text is as long as the answer: for 21 the second key triggers
          // the check.
          if (slot->text.size() >= gate->Answer().size()) gate->RightOrWrong();
        });
    return;
  }

  // Three numerals to match: the first empty slot takes the digit.
  engine::Ref<engine::Text> target;
  for (const auto& slotRef : texts)
    if (engine::Text* slot = slotRef.Get(); slot && slot->text.empty()) {
      target = slotRef;
      break;
    }
  if (!target.Get()) return;
  HZuvo::Me().PlayClick(true);
  engine::GameObject* copy = engine::Instantiate(keyLabel->gameObject(), pad, true);
  engine::Ref<engine::GameObject> copyRef(copy);
  engine::TweenScale(copy, engine::Vec3{-0.4f, -0.4f, -0.4f}, kKeySeconds)
      .SetRelative()
      .SetEase(engine::Ease::InOutQuad);
  engine::TweenLocalMove(copy, key->LocalPosition(), kKeySeconds)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([self, copyRef, target, keyText] {
        // Here the copy is only an animation. It is destroyed before the other checks, so it goes
        // even when the gate is already gone.
        if (engine::GameObject* c = copyRef.Get()) engine::Destroy(c);
        DialogueBoxOnParentControl* gate = self.Get();
        engine::Text* slot = target.Get();
        if (!gate || !slot) return;
        slot->text = keyText;
        // A wrong digit turns red at once, but the verdict waits until the last slot is filled.
        if (keyText != slot->gameObject()->Name())
          Colour(slot, engine::Color::FromBytes(255, 0, 0));
        if (!gate->texts.empty() && gate->texts.back().Get() == slot) gate->RightOrWrong();
      });
}

void DialogueBoxOnParentControl::RightOrWrong() {
  if (_choosedType == questionType::matchWord) {
    for (const auto& slotRef : texts) {
      engine::Text* slot = slotRef.Get();
      if (slot && slot->text != slot->gameObject()->Name()) {
        IsWrong();
        return;
      }
    }
    IsRight();
    return;
  }
  const std::u16string typed = Typed();
  const std::u16string answer = Answer();
  // A text of another length is not yet an answer, so it counts neither as right nor as wrong.
  if (typed.size() != answer.size()) return;
  if (typed == answer) {
    IsRight();
  } else {
    IsWrong();
  }
}

void DialogueBoxOnParentControl::IsRight() {
  IDebug::Debug::Log(u"[DialogueBoxOnParentControl] 家长验证通过");
  HZuvo& facade = HZuvo::Me();
  facade.PlayOnce(facade.GetAudioBySO(0, 4), nullptr, 0.3f);
  if (DialogueBox* box = Box()) box->InvokeRightCall();
}

void DialogueBoxOnParentControl::IsWrong() {
  ++_errorCount;
  // With a total of 3, the first and second mistakes shake the box and ask again, and the third
  // brings the refusal.
  if (_totalCount == -1 || _errorCount < _totalCount) {
    engine::ShakeSettings shake;
    shake.strength = {50, 50, 50};
    shake.vibrato = 25;
    shake.randomness = 45;
    shake.snapping = false;
    shake.fadeOut = true;
    engine::Ref<DialogueBoxOnParentControl> self(this);
    engine::TweenShakePosition(gameObject(), kShakeSeconds, shake)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
          // The new question waits for the end of the shake, so the wrong answer stays visible
          // until then.
          if (DialogueBoxOnParentControl* gate = self.Get()) gate->NextQuestion();
        });
    return;
  }
  IDebug::Debug::Log(u"[DialogueBoxOnParentControl] 答错" +
                     engine::ToUtf16(std::to_string(_errorCount)) + u"次，请求被驳回");
  DialogueBox* refusal = HZuvo::Me().CreateBox_OneButton(
      RefusalText(_numberChangeToWord, _totalCount), engine::TextAnchor::MiddleCenter, 80, false);
  if (!refusal) return;
  engine::Ref<engine::GameObject> gate(gameObject());
  // onWrong is copied into the callback because the gate, which owns _onWrong, is destroyed just
  // before it is called.
  refusal->OnClickRight([gate, onWrong = _onWrong] {
    if (engine::GameObject* g = gate.Get()) engine::Destroy(g);
    if (onWrong) onWrong();
  });
}

// With the timer on, the gate opens by itself once kOpensAfterSeconds have passed since Awake(),
// by the same path as a correct answer.
void DialogueBoxOnParentControl::Update() {
  if (!_needTimer) return;
  double remaining = kOpensAfterSeconds - SecondsSinceCreated();
  if (remaining <= 0) {
    // Cleared first, so that the next frame does not call IsRight() again.
    _needTimer = false;
    IsRight();
    return;
  }
  if (engine::Text* label = timer.Get()) {
    // Fractions are cut off: 3725.9 seconds left reads 01:02:05.
    long s = static_cast<long>(remaining);
    label->text = TwoDigits(s / 3600) + u":" + TwoDigits((s / 60) % 60) + u":" + TwoDigits(s % 60);
  }
}

void DialogueBoxOnParentControl::OnDestroy() {
  // Relies on the flag set in Start() rather than on the current scene, which may have changed
  // since.
  if (_registeredBack) BackEventManager::Unregister(gameObject());
  HZuvo& facade = HZuvo::Me();
  // When the dashboard is done there is no quit handler left to reach, so this test must come
  // before Dashboard() is used.
  if (facade.IsDashboardDone()) return;
  if (facade.IsInStudyScene() || facade.IsInReviewScene())
    if (auto* quit = facade.Dashboard().gameObject()->GetComponent<ApplicationQuit>())
      quit->SetEnabled(false);
}

}  // namespace zuvo
