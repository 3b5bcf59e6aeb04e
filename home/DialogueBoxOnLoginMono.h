#pragma once
// The login dialog "弹框-登录" (beside its DialogueBox): a parent types a phone number and the
// verification code the server sent by SMS on the dialog's own number pad, agrees to the
// privacy policy and presses 确定. Opened by HZuvo::CreateBox_Login from the parents' area.
//
// The requests are FlowLineParentsLogin's; this component only collects the input and shows the
// replies. Only 确定 (with consent) logs in: the dialog never learns a code, so typing digits
// never logs in by itself, and reply texts go to the message line as plain text (no rich-text
// tags of the server's are obeyed).
//
// Fields: `phoneNum`, `codeNum` are Notes whose siblings are 0 the placeholder, 1 the entered
// text, 2 the caret picture; each field's picture carries a Shadow switched on while it has the
// focus. `aggreePrivacy`'s content object carries the Shadow that draws attention to it.
//
// Lifecycle:
//   OnEnable (first)  registers as FlowLineParentsLogin's loginBox, wires the clear button, the
//                     keys (children of `myKeyboard` named "0".."9"; "删除" deletes) and the
//                     consent toggle, and fills the phone field with the previous login's phone.
//   Update            for the focused field: hides the placeholder while there is text, shows
//                     it again (text size reset) when the text is blank; types the message line.
//   Caret             a task of the dialog blinks the focused field's caret.
// Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "services/MyToggle.h"
#include "core/Note.h"

namespace zuvo {

class DialogueBoxOnLoginMono : public engine::Component {
 public:
  static constexpr std::u16string_view kEmptyPhone = u"手机号不能为空";
  static constexpr std::u16string_view kNeedConsent = u"请阅读《隐私政策》，并勾选同意才能继续";
  static constexpr float kTypeSeconds = 0.5f;
  static constexpr float kPadSlideSeconds = 0.65f;
  static constexpr float kPadShakeSeconds = 0.2f;

  engine::Ref<Note> phoneNum;
  engine::Ref<Note> codeNum;
  engine::Ref<engine::GameObject> myKeyboard;
  engine::Ref<engine::Button> btnLoginConfirm;
  engine::Ref<engine::Button> btnClearPhoneNum;
  engine::Ref<engine::Text> permanentTipText;
  engine::Ref<MyToggle> aggreePrivacy;

  static void Describe(engine::FieldList<DialogueBoxOnLoginMono>& f);
  static void Register();

  // Bound to the dialog's controls.
  void FocusOnNumField(engine::GameObject* field);
  void OnClickKeyboard(engine::GameObject* key);
  void OnClickBtnDelete();
  void OnClickGetSMSCode();
  void OnClickConfirmLogin();
  void OnClickUserAgreement();
  void OnClickUserPrivacy();
  // The flow's replies: `text` typed onto the message line as plain text. `hide` is kept for
  // the flow's calls; nothing here hides by itself.
  void ShowThenHideTextInfo(std::u16string_view text, bool hide);
  void OnPrivacyPolicyToggleChanged(bool isOn);
  void HighlightPrivacyPolicy(bool on);

  // Queries for the screen and tests.
  Note* CurrentField() const { return currentNum.Get(); }
  std::u16string PhoneText() const;
  std::u16string CodeText() const;
  // The whole text the message line is typing or shows.
  const std::u16string& Message() const { return _message; }
  bool Consented() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  static engine::Text* FieldText(const Note* field);
  engine::Task CaretBlinkAnim();
  void SetFieldShadow(const Note* field, bool on);
  void SetCaretShown(const Note* field, bool shown);

  engine::Ref<Note> currentNum;
  engine::TaskHandle _caret;
  bool _wired = false;
  std::u16string _message;
  float _typed = -1;  // seconds the message line has typed; -1: done
};

}  // namespace zuvo
