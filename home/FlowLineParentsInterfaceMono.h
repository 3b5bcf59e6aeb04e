#pragma once
// The parents' area "02家长界面": three tabs (0 account, 1 progress and settings, 2 contact)
// and every control on them. The component wires the controls, keeps the views in step with the
// stored state and hands its flow to FlowLineParentsInterface (the tabs' refreshes, leaving, the
// login steps); the rules themselves are ParentsRules.
//
// Settings it writes, each flushed at once (a kill right after a change must not lose it):
// "想学习时长分钟_int" 1-60 (stored on the plus or minus button's release, then the eye lock
// re-reads it), "昵称" (the switched-on nickname toggles' names joined by "、"), "性别" ("男" /
// "女"), "不允许自动翻转_bool" (then the rotation is applied) and the diagnostics' phone opt-in
// ("报告显示手机号", off by default).
//
// What it does not do: the login dialog and its requests (DialogueBoxOnLoginMono,
// FlowLineParentsLogin, which keeps the open dialog), the study record and the certificate's
// contents (StudyReportMono, CertificateGenerator on their templates).
//
// Lifecycle:
//   Awake      shows the stored minutes (clamped), registers itself as the controller's screen
//              (and the login dialog's steps through it: FlowLineParentsInterface::InstallSeams),
//              hides the contact tab in iOS store review, fits the columns to the screen, wires
//              every control, opens the requested tab (outside 0-2, or none: tab 1; the request
//              is consumed) and registers the back key under its object.
//   Start      shows the stored nickname, gender, rotation and opt-in without raising changes.
//   FixedUpdate  the eye-protection time of the period into textElapsedTime.
//   OnDestroy  removes the back key.
// Replies (the version request) and delayed box actions hold the screen by Ref: once it is gone
// they change nothing on screen. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/UiEffect.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "services/MyButton.h"
#include "services/MyToggle.h"

namespace zuvo {

class FlowLineParentsInterfaceMono : public engine::Component {
 public:
  static constexpr int SHOWCASE_IDX_CONTACT_US_20260617 = 6;
  static constexpr float kTabOnFontSize = 70;
  static constexpr float kTabOffFontSize = 65;

  engine::Ref<engine::Button> btnSwitchInterface;
  std::vector<engine::Ref<MyToggle>> tabs;
  engine::Ref<engine::GameObject> tabSlider;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayout2, verticalLayout1, verticalLayout3;
  engine::Ref<engine::GameObject> beforeLoginGO, afterLoginGO;
  std::u16string phoneNum, codeNum;  // handed over by the login dialog
  engine::Ref<engine::GameObject> medals;
  engine::Ref<engine::Text> textScreenLockTime, textElapsedTime;
  engine::Ref<engine::Text> textTotalWordsLength, textLearnedWordsLength, textCurrentWord;
  std::vector<engine::Ref<engine::Toggle>> allNicknameToggles;
  engine::Ref<engine::Text> textShowNickname;
  std::vector<engine::Ref<engine::Toggle>> allGenderToggles;
  engine::Ref<engine::GameObject> genderCursor, genderHighlight;
  engine::Ref<engine::Text> versionTip, localVersion;
  engine::Ref<engine::Text> sayWhenContactUs;
  engine::Ref<engine::GameObject> contactUsGO, line;
  // The controls wired by the component (each optional).
  engine::Ref<MyButton> btnAdjustPlus, btnAdjustMinus;
  engine::Ref<engine::Toggle> toggleRotate, togglePhoneInReports;
  engine::Ref<engine::Button> btnLogin, btnLogout, btnUserAgreement, btnUserPrivacy,
      btnDestroyUserAccount, btnMedalsWall, btnParentsNotes, btnStudyProgress, btnReport,
      btnCleanStudyRecords, btnAppQuit, btnVersionUpdate, btnCertificate;
  // The certificate's template, created under the canvas on first use.
  std::u16string certificateTemplate = u"家长界面/预制体-证书";

  static void Describe(engine::FieldList<FlowLineParentsInterfaceMono>& f);
  static void Register();

  // ---- called by the flow controller ----
  void RefreshContent1();
  void RefreshContent2();
  void GetVersionAndAutoFlipValue();
  void ShowContactUs();
  void LoginSuccess();
  void Logout();

  // ---- bound to the controls ----
  void OnClickLogin();
  void OnClickLogout();
  void OnClickUserAgreement();
  void OnClickUserPrivacy();
  void OnClickDestroyUserAccount();
  void OnClickMedalsWall();
  void OnLongPressBtnAdjust(bool plus);
  void OnBtnAdjustUp();
  void OnClickParentsNotes();
  void OnClickStudyProgress();
  void OnClickReport();
  void OnClickCleanStudyRecords();
  void OnClickSetRotate(bool forbid);
  void OnClickPhoneInReports(bool agreed);
  void OnClickAppQuit();
  void OnClickGenderCardToggle(engine::Toggle* toggle, bool isOn);
  void OnClickNicknameToggle();
  void ShowUserNickname();
  void OnClickVersionUpdateButton();
  void ShowCertificate();
  void OnBackPressed();

  // ---- the rest ----
  void GetNewVersion();
  void VersionTip();
  void FitScreen();
  void CursorMove(engine::GameObject* target);
  // The gender card going off dissolves a little and back (kSwitchDissolveSeconds), then its
  // effect is off again: at rest both cards show their plain picture.
  void PlaySwitchDissolve(engine::UiEffect* effect);
  static constexpr float kSwitchDissolvePeak = 0.35f;
  static constexpr float kSwitchDissolveSeconds = 0.4f;
  void OnClickToggleTab(MyToggle* tab, bool isOn, int refreshStep);
  static void Init(std::u16string_view message);

  // The tab the screen opened with (0-2) and whether the version request went out.
  int OpenedTab() const { return _openedTab; }
  bool HasOpenedProgress() const { return _hasOpened2; }
  engine::GameObject* Certificate() const { return _certificate.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void WireControls();
  void ShowGender();
  int ShownMinutes() const;
  void RefreshProgressTexts();
  static void Flush();

  bool _hasOpened2 = false;
  int _openedTab = -1;
  engine::Ref<engine::GameObject> _certificate;
};

}  // namespace zuvo
