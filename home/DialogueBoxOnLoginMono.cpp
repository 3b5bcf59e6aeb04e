/*
 * Runs a login form with its own on-screen keypad and passes the phone number and code on to
 * FlowLineParentsLogin. The shared state is currentNum: FocusOnNumField sets it, and the key
 * handlers, Update and the caret task read it, so keys type nothing until a field has the focus.
 * OnEnable wires the controls once. Messages pass through ShowThenHideTextInfo, which stores the
 * text and resets a timer; Update then types it out frame by frame.
 */
#include "home/DialogueBoxOnLoginMono.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/HPrefs.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Shadow.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "home/FlowLineParentsLogin.h"

namespace zuvo {

namespace {

// Positions passed to Note::Sibling for a field's placeholder, entered text and caret. The objects
// in the scene have to keep this order.
constexpr int kPlaceholder = 0;
constexpr int kEntered = 1;
constexpr int kCaret = 2;

engine::Shadow* ShadowOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::Shadow>() : nullptr;
}

// The first `count` characters of `s` (a surrogate pair is one character).
std::u16string FirstCharacters(std::u16string_view s, size_t count) {
  size_t i = 0;
  // Steps over whole characters, so a cut never splits a surrogate pair: for one BMP letter
  // followed by one pair, a count of 2 ends at unit 3. A count past the end returns the whole
  // text, and a lone surrogate counts as one character.
  for (size_t n = 0; n < count && i < s.size(); ++n) {
    const bool pair = s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
                      s[i + 1] <= 0xDFFF;
    i += pair ? 2 : 1;
  }
  return std::u16string(s.substr(0, i));
}

// On well-formed text this counts the same characters as FirstCharacters steps over, so asking
// that function for this many returns the complete message.
size_t CharacterCount(std::u16string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i, ++n)
    if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size()) ++i;
  return n;
}

// The last character of `s` removed (a whole surrogate pair).
void RemoveLastCharacter(std::u16string& s) {
  if (s.empty()) return;
  // The size test comes first, so the unit before the last is read only when there is one.
  const bool pair = s.size() >= 2 && s.back() >= 0xDC00 && s.back() <= 0xDFFF &&
                    s[s.size() - 2] >= 0xD800 && s[s.size() - 2] <= 0xDBFF;
  s.resize(s.size() - (pair ? 2 : 1));
}

}  // namespace

void DialogueBoxOnLoginMono::Describe(engine::FieldList<DialogueBoxOnLoginMono>& f) {
  f.Field("phoneNum", &DialogueBoxOnLoginMono::phoneNum)
      .Field("codeNum", &DialogueBoxOnLoginMono::codeNum)
      .Field("myKeyboard", &DialogueBoxOnLoginMono::myKeyboard)
      .Field("btnLoginConfirm", &DialogueBoxOnLoginMono::btnLoginConfirm)
      .Field("btnClearPhoneNum", &DialogueBoxOnLoginMono::btnClearPhoneNum)
      .Field("permanentTipText", &DialogueBoxOnLoginMono::permanentTipText)
      .Field("aggreePrivacy", &DialogueBoxOnLoginMono::aggreePrivacy);
}

void DialogueBoxOnLoginMono::Register() {
  using M = DialogueBoxOnLoginMono;
  engine::ComponentType::Register<M>("DialogueBoxOnLoginMono");
  engine::Methods::Register<M>("FocusOnNumField", &M::FocusOnNumField);
  engine::Methods::Register<M>("OnClickKeyboard", &M::OnClickKeyboard);
  engine::Methods::Register<M>("OnClickBtnDelete", &M::OnClickBtnDelete);
  engine::Methods::Register<M>("OnClickGetSMSCode", &M::OnClickGetSMSCode);
  engine::Methods::Register<M>("OnClickConfirmLogin", &M::OnClickConfirmLogin);
  engine::Methods::Register<M>("OnClickUserAgreement", &M::OnClickUserAgreement);
  engine::Methods::Register<M>("OnClickUserPrivacy", &M::OnClickUserPrivacy);
}

// Null when the field, its text object or the Text component is missing. PhoneText and CodeText
// turn that into an empty string, and the key handlers ignore the press.
engine::Text* DialogueBoxOnLoginMono::FieldText(const Note* field) {
  engine::GameObject* g = field ? field->Sibling(kEntered) : nullptr;
  return g ? g->GetComponent<engine::Text>() : nullptr;
}

std::u16string DialogueBoxOnLoginMono::PhoneText() const {
  engine::Text* t = FieldText(phoneNum.Get());
  return t ? t->text : std::u16string();
}

std::u16string DialogueBoxOnLoginMono::CodeText() const {
  engine::Text* t = FieldText(codeNum.Get());
  return t ? t->text : std::u16string();
}

bool DialogueBoxOnLoginMono::Consented() const {
  MyToggle* t = aggreePrivacy.Get();
  // A missing toggle counts as no consent, so login stays blocked.
  return t && t->IsOn();
}

void DialogueBoxOnLoginMono::OnEnable() {
  // Listeners are added on the first enabling only; a second set would type each digit twice.
  if (_wired) return;
  _wired = true;
  FlowLineParentsLogin::Instance().loginBox.Reset(this);
  engine::Ref<DialogueBoxOnLoginMono> self(this);
  if (engine::Button* clear = btnClearPhoneNum.Get()) {
    clear->onClick.AddListener([self] {
      DialogueBoxOnLoginMono* box = self.Get();
      if (!box) return;
      if (engine::Text* t = FieldText(box->phoneNum.Get())) t->text.clear();
      // Clearing also moves the focus to the phone field, so the next digits land there even if
      // the code field was active.
      if (Note* phone = box->phoneNum.Get()) box->FocusOnNumField(phone->gameObject());
    });
  }
  if (engine::GameObject* pad = myKeyboard.Get()) {
    for (const auto& child : pad->Children()) {
      engine::GameObject* key = child.get();
      if (!key) continue;
      auto* button = key->GetComponent<engine::Button>();
      if (!button) continue;
      engine::Ref<engine::GameObject> keyRef(key);
      // Keys are recognised by object name: 删除 deletes, and a single character from 0 to 9 types
      // itself, since OnClickKeyboard appends the name. Children with another name, or without a
      // Button, get no listener here.
      if (key->Name() == u"删除") {
        button->onClick.AddListener([self] {
          if (DialogueBoxOnLoginMono* box = self.Get()) box->OnClickBtnDelete();
        });
      } else if (key->Name().size() == 1 && key->Name()[0] >= u'0' && key->Name()[0] <= u'9') {
        button->onClick.AddListener([self, keyRef] {
          if (DialogueBoxOnLoginMono* box = self.Get()) box->OnClickKeyboard(keyRef.Get());
        });
      }
    }
  }
  const std::u16string previous = HPrefs::Me().PreviousPhoneNumber();
  if (!HZuvoExtension::Zuvo_IsNull(previous)) {
    if (engine::Text* t = FieldText(phoneNum.Get())) t->text = previous;
    // The placeholder is hidden here because Update looks after the focused field only, and
    // filling in the stored number does not focus one.
    if (Note* phone = phoneNum.Get())
      if (engine::GameObject* placeholder = phone->Sibling(kPlaceholder))
        placeholder->SetActive(false);
  }
  if (MyToggle* consent = aggreePrivacy.Get()) {
    consent->onValueChanged.AddListener([self](bool on) {
      if (DialogueBoxOnLoginMono* box = self.Get()) box->OnPrivacyPolicyToggleChanged(on);
    });
  }
}

void DialogueBoxOnLoginMono::Update() {
  if (Note* field = currentNum.Get()) {
    engine::GameObject* placeholder = field->Sibling(kPlaceholder);
    engine::Text* text = FieldText(field);
    if (placeholder && text) {
      // The active state is compared first, so the placeholder is switched only when the text
      // turns empty or stops being empty, not on every frame.
      if (!text->text.empty() && placeholder->ActiveSelf()) {
        placeholder->SetActive(false);
      } else if (HZuvoExtension::Zuvo_IsNull(text->text) && !placeholder->ActiveSelf()) {
        if (auto* rect = text->gameObject()->GetComponent<engine::RectTransform>())
          rect->SetSizeDelta({0, rect->SizeDelta().y});
        placeholder->SetActive(true);
      }
    }
  }
  // A negative _typed means that nothing is being typed. Otherwise it holds the seconds since the
  // message was set.
  if (_typed >= 0) {
    _typed += engine::Engine::Current().Time().DeltaTime();
    const size_t total = CharacterCount(_message);
    size_t shown = total;
    // The share of characters follows the share of time, rounded down: 10 characters at half of
    // kTypeSeconds show 5. Once the time is up, shown stays at total, so rounding cannot drop the
    // last character. An empty message finishes on its first frame.
    if (_typed < kTypeSeconds) shown = static_cast<size_t>(float(total) * _typed / kTypeSeconds);
    if (engine::Text* line = permanentTipText.Get()) line->text = FirstCharacters(_message, shown);
    if (shown >= total) _typed = -1;
  }
}

void DialogueBoxOnLoginMono::SetFieldShadow(const Note* field, bool on) {
  if (!field) return;
  if (engine::Shadow* s = ShadowOf(field->gameObject())) s->SetEnabled(on);
}

void DialogueBoxOnLoginMono::SetCaretShown(const Note* field, bool shown) {
  if (engine::GameObject* caret = field ? field->Sibling(kCaret) : nullptr) caret->SetActive(shown);
}

void DialogueBoxOnLoginMono::FocusOnNumField(engine::GameObject* fieldObject) {
  Note* field = fieldObject ? fieldObject->GetComponent<Note>() : nullptr;
  // An object without a Note changes nothing: the earlier field keeps its focus and caret.
  if (!field) return;
  IDebug::Debug::Log(u"聚焦到当前输入框");
  if (engine::GameObject* pad = myKeyboard.Get()) {
    auto& tweens = engine::TweenManager::Current();
    if (pad->ActiveSelf()) {
      // A shake cut short could leave the pad tilted, so the old tween is stopped and the rotation
      // zeroed before the new shake starts.
      tweens.Kill(engine::TweenId(pad));
      pad->SetLocalEulerAngles({0, 0, 0});
      engine::ShakeSettings shake;
      shake.strength = {0, 0, 20};
      shake.vibrato = 30;
      shake.randomness = 90;
      shake.fadeOut = true;
      engine::TweenShakeRotation(pad, kPadShakeSeconds, shake);
    } else if (auto* rect = pad->GetComponent<engine::RectTransform>()) {
      pad->SetActive(true);
      engine::Ref<engine::RectTransform> r(rect);
      // The slide ends at y = 0 and reaches the rectangle through a Ref, since the tween runs on
      // after this call. Setting the pad as its target is what lets the Kill above find it on a
      // later focus.
      engine::TweenAnchorPosY([r] { return r ? r->AnchoredPosition() : engine::Vec2{}; },
                              [r](engine::Vec2 v) {
                                if (engine::RectTransform* t = r.Get()) t->SetAnchoredPosition(v);
                              },
                              0, kPadSlideSeconds)
          .SetEase(engine::Ease::OutElastic)
          .SetTarget(pad);
    } else {
      pad->SetActive(true);
    }
  }
  // Both fields are cleared before one is marked, so at most one shows a shadow and caret, also
  // when the same field is focused again.
  for (const Note* f : {phoneNum.Get(), codeNum.Get()}) {
    SetFieldShadow(f, false);
    SetCaretShown(f, false);
  }
  StopCoroutine(_caret);
  // Has to come before StartCoroutine, because CaretBlinkAnim takes its caret from currentNum when
  // it begins. The old task is stopped first, so two blinks never run together.
  currentNum.Reset(field);
  SetFieldShadow(field, true);
  SetCaretShown(field, true);
  _caret = StartCoroutine(CaretBlinkAnim(), "CaretBlinkAnim");
}

engine::Task DialogueBoxOnLoginMono::CaretBlinkAnim() {
  Note* field = currentNum.Get();
  engine::GameObject* caretObject = field ? field->Sibling(kCaret) : nullptr;
  auto* image = caretObject ? caretObject->GetComponent<engine::Image>() : nullptr;
  if (!image) co_return;
  engine::Ref<engine::Image> caret(image);
  // Stopping the earlier task does not by itself end a fade it had started. That fade is removed
  // here, and the blink begins from full transparency.
  engine::TweenManager::Current().Kill(engine::TweenId(caret));
  image->color.a = 0;
  auto get = [caret] { return caret ? caret->color : engine::Color{}; };
  auto set = [caret](engine::Color c) {
    if (engine::Image* i = caret.Get()) i->color = c;
  };
  // One cycle takes 1.1 seconds: 0.15 fading in, 0.45 solid, 0.15 fading out and 0.35 hidden. The
  // caret is tested again after each wait because it may have gone in the meantime.
  while (caret) {
    engine::TweenFade(get, set, 1, 0.15f).SetTarget(caret);
    co_await engine::Seconds(0.6);
    if (!caret) co_return;
    engine::TweenFade(get, set, 0, 0.15f).SetTarget(caret);
    co_await engine::Seconds(0.5);
  }
}

void DialogueBoxOnLoginMono::OnClickKeyboard(engine::GameObject* key) {
  // The click sounds before the focus is checked, so a digit key is heard even when no field takes
  // it. The delete key sounds only when there is something to remove.
  HZuvo::Me().PlayClick(true);
  engine::Text* text = FieldText(currentNum.Get());
  if (!key || !text) return;
  // Digits only; the code is checked by the server when 确定 is pressed, never here.
  text->text += key->Name();
}

void DialogueBoxOnLoginMono::OnClickBtnDelete() {
  engine::Text* text = FieldText(currentNum.Get());
  if (!text || HZuvoExtension::Zuvo_IsNull(text->text)) return;
  HZuvo::Me().PlayAudioBySO(1, 0, nullptr, 1);
  RemoveLastCharacter(text->text);
}

void DialogueBoxOnLoginMono::OnClickGetSMSCode() {
  const std::u16string phone = PhoneText();
  if (HZuvoExtension::Zuvo_IsNull(phone)) {
    ShowThenHideTextInfo(kEmptyPhone, true);
    if (Note* p = phoneNum.Get()) FocusOnNumField(p->gameObject());
    return;
  }
  // The focus moves to the code field before the request starts, so the code can be typed without
  // another tap.
  if (Note* c = codeNum.Get()) FocusOnNumField(c->gameObject());
  // A function set in seams takes the place of the real request; OnClickConfirmLogin does the same
  // with RunLoginStep.
  if (FlowLineParentsLogin::seams().RunGetCodeStep)
    FlowLineParentsLogin::seams().RunGetCodeStep(phone);
  else
    FlowLineParentsLogin::Instance().GetCodeFromPHP(phone);
}

void DialogueBoxOnLoginMono::OnClickConfirmLogin() {
  if (engine::Button* confirm = btnLoginConfirm.Get())
    if (engine::Shadow* s = ShadowOf(confirm->gameObject())) s->SetEnabled(false);
  // Consent is checked before the phone number, so without it the user sees only the consent box
  // and no request is made. The highlight set here goes away when the toggle is switched on.
  if (!Consented()) {
    HighlightPrivacyPolicy(true);
    HZuvo::Me().CreateBox_OneButton(kNeedConsent, engine::TextAnchor::MiddleCenter, 80);
    return;
  }
  const std::u16string phone = PhoneText();
  if (HZuvoExtension::Zuvo_IsNull(phone)) {
    ShowThenHideTextInfo(kEmptyPhone, true);
    if (Note* p = phoneNum.Get()) FocusOnNumField(p->gameObject());
    return;
  }
  // The code is passed on as typed, even when empty; only the phone number is required here.
  const std::u16string code = CodeText();
  if (FlowLineParentsLogin::seams().RunLoginStep)
    FlowLineParentsLogin::seams().RunLoginStep(phone, code);
  else
    FlowLineParentsLogin::Instance().PHP_StartLogin(phone, code);
}

void DialogueBoxOnLoginMono::OnClickUserAgreement() {
  HZuvo::Me().PlayClick(true);
  HZuvo::Me().CreateBox_UserAgreement();
}

void DialogueBoxOnLoginMono::OnClickUserPrivacy() {
  HZuvo::Me().PlayClick(true);
  HZuvo::Me().CreateBox_UserPrivacy();
}

void DialogueBoxOnLoginMono::OnPrivacyPolicyToggleChanged(bool isOn) {
  // Consent only allows 确定 to log in; it never logs in by itself.
  if (isOn) HighlightPrivacyPolicy(false);
}

void DialogueBoxOnLoginMono::HighlightPrivacyPolicy(bool on) {
  MyToggle* consent = aggreePrivacy.Get();
  if (!consent) return;
  if (engine::Shadow* s = ShadowOf(consent->myContent.Get())) s->SetEnabled(on);
}

void DialogueBoxOnLoginMono::ShowThenHideTextInfo(std::u16string_view text, bool /*hide*/) {
  // The text is copied because Update reads it in later frames, when the caller's view may no
  // longer be valid. Resetting _typed starts the typing from the beginning, so a new message
  // replaces one still being typed.
  _message = std::u16string(text);
  _typed = 0;
  engine::Text* line = permanentTipText.Get();
  if (!line) return;
  line->richText = false;  // the server's words, shown as they are
  line->text.clear();
  // The panel is two levels above the line.
  engine::GameObject* panel = line->gameObject()->Parent();
  // With no grandparent, the line's direct parent is shown instead.
  if (panel && panel->Parent()) panel = panel->Parent();
  if (panel) panel->SetActive(true);
}

}  // namespace zuvo
