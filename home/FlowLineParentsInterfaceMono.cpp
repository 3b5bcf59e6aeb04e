/*
 * Drives the parents' area screen: its three tabs, the account views, the settings and the entries
 * to other boxes. Awake registers the screen with FlowLineParentsInterface, wires the controls and
 * opens the requested tab; a tab going on sends its step to that flow, which calls back into the
 * refresh methods here. Settings are shown from HPrefs without firing change events, and the
 * handlers write them back and flush. Callbacks that use the screen hold it by Ref and check it
 * first, because replies and boxes can outlast it.
 */
#include "home/FlowLineParentsInterfaceMono.h"

#include <cmath>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/PHPReturnInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiEffect.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "home/DialogueBoxOnLoginMono.h"
#include "home/FlowLineParentsInterface.h"
#include "home/FlowLineParentsLogin.h"
#include "home/ParentsRules.h"
#include "services/BackEventManager.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "services/DialogueBoxOnParentControl.h"

namespace zuvo {

namespace {

using Self = FlowLineParentsInterfaceMono;
using Gate = DialogueBoxOnParentControl::questionType;

void Log(std::u16string_view line) {
  engine::Log::Info(u"[FlowLineParentsInterfaceMono] " + std::u16string(line));
}

std::u16string Decimal(long long n) {
  return engine::ToUtf16(std::to_string(n));
}

// Counts characters, not UTF-16 units: a high surrogate followed by a low one counts once. One
// plain character followed by one such pair is 3 units and gives 2. A surrogate without its
// partner counts as one.
size_t CodePoints(std::u16string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i, ++n)
    if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF)
      ++i;
  return n;
}

engine::Text* CaptionOf(engine::Component* c) {
  return c ? c->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool active) {
  if (engine::GameObject* o = g.Get()) o->SetActive(active);
}

bool IsActive(const engine::Ref<engine::GameObject>& g) {
  engine::GameObject* o = g.Get();
  return o && o->ActiveSelf();
}

// Asks for a current engine first, because the tween manager is reached through it; a null target
// is ignored.
void KillTweens(engine::GameObject* target) {
  if (target && engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(target);
}

}  // namespace

void Self::Describe(engine::FieldList<Self>& f) {
  f.Field("btnSwitchInterface", &Self::btnSwitchInterface)
      .Field("tabs", &Self::tabs)
      .Field("tabSlider", &Self::tabSlider)
      .Field("verticalLayout2", &Self::verticalLayout2)
      .Field("verticalLayout1", &Self::verticalLayout1)
      .Field("verticalLayout3", &Self::verticalLayout3)
      .Field("beforeLoginGO", &Self::beforeLoginGO)
      .Field("afterLoginGO", &Self::afterLoginGO)
      .Field("medals", &Self::medals)
      .Field("textScreenLockTime", &Self::textScreenLockTime)
      .Field("textElapsedTime", &Self::textElapsedTime)
      .Field("textTotalWordsLength", &Self::textTotalWordsLength)
      .Field("textLearnedWordsLength", &Self::textLearnedWordsLength)
      .Field("textCurrentWord", &Self::textCurrentWord)
      .Field("allNicknameToggles", &Self::allNicknameToggles)
      .Field("textShowNickname", &Self::textShowNickname)
      .Field("allGenderToggles", &Self::allGenderToggles)
      .Field("genderCursor", &Self::genderCursor)
      .Field("genderHighlight", &Self::genderHighlight)
      .Field("versionTip", &Self::versionTip)
      .Field("localVersion", &Self::localVersion)
      .Field("sayWhenContactUs", &Self::sayWhenContactUs)
      .Field("contactUsGO", &Self::contactUsGO)
      .Field("line", &Self::line)
      .Field("btnAdjustPlus", &Self::btnAdjustPlus)
      .Field("btnAdjustMinus", &Self::btnAdjustMinus)
      .Field("toggleRotate", &Self::toggleRotate)
      .Field("togglePhoneInReports", &Self::togglePhoneInReports)
      .Field("btnLogin", &Self::btnLogin)
      .Field("btnLogout", &Self::btnLogout)
      .Field("btnUserAgreement", &Self::btnUserAgreement)
      .Field("btnUserPrivacy", &Self::btnUserPrivacy)
      .Field("btnDestroyUserAccount", &Self::btnDestroyUserAccount)
      .Field("btnMedalsWall", &Self::btnMedalsWall)
      .Field("btnParentsNotes", &Self::btnParentsNotes)
      .Field("btnStudyProgress", &Self::btnStudyProgress)
      .Field("btnReport", &Self::btnReport)
      .Field("btnCleanStudyRecords", &Self::btnCleanStudyRecords)
      .Field("btnAppQuit", &Self::btnAppQuit)
      .Field("btnVersionUpdate", &Self::btnVersionUpdate)
      .Field("btnCertificate", &Self::btnCertificate)
      .Field("certificateTemplate", &Self::certificateTemplate);
}

void Self::Register() {
  engine::ComponentType::Register<Self>("FlowLineParentsInterfaceMono");
}

void Self::Init(std::u16string_view message) {
  Log(message);
}

// The handlers here call this after setting a preference, so the change is written out at once
// under the parents' settings flush point.
void Self::Flush() {
  HPrefs::Me().Flush(HPrefs::FlushPoint::ParentsSettings);
}

// ---- creation ---------------------------------------------------------------------------------

void Self::Awake() {
  HZuvo& facade = HZuvo::Me();
  facade.Dashboard();
  const int minutes = ShownMinutes();
  if (engine::Text* t = textScreenLockTime.Get()) t->SetText(Decimal(minutes));
  Log(u"护眼分钟: " + Decimal(minutes));
  // Has to be set before a tab is opened below: the tab's step finds the screen through myMono and
  // would skip the refresh if it were still empty.
  FlowLineParentsInterface::Instance().myMono = engine::Ref<Self>(this);
  FlowLineParentsInterface::InstallSeams();
  // During a store check the contact tab and the line object are hidden. The size test keeps a
  // scene with fewer than three tabs from being read past its end.
  if (facade.IsInAppleReviewing()) {
    if (tabs.size() > 2)
      if (MyToggle* contact = tabs[2].Get()) contact->gameObject()->SetActive(false);
    SetActive(line, false);
  }
  FitScreen();
  // Wired before the tab is chosen, since switching a tab on relies on its listener to show the
  // content and run the refresh.
  WireControls();
  const int requested = facade.DoWhenEnterParentInterfaceScene();
  _openedTab = ParentsRules::ValidTab(requested);
  if (_openedTab != requested) Log(u"请求的标签不在 0-2 之间，打开标签 1");
  Log(u"needOpenTabIdx: " + Decimal(_openedTab));
  // The index is valid as a tab number, but the scene's list may be shorter; then no tab is opened
  // here.
  if (static_cast<size_t>(_openedTab) < tabs.size()) {
    if (MyToggle* tab = tabs[static_cast<size_t>(_openedTab)].Get()) {
      if (tab->IsOn())
        OnClickToggleTab(tab, true, _openedTab);  // already on: no change event to run it
      else
        tab->SetIsOn(true);
    }
  }
  engine::Ref<Self> self(this);
  // Registered under this game object, the same key OnDestroy uses to take the handler away.
  BackEventManager::Register(gameObject(), [self] {
    if (self) self->OnBackPressed();
  });
}

void Self::Start() {
  ShowUserNickname();
  ShowGender();
  // The listeners are already attached by now. Setting the switch without notifying keeps the
  // display of a stored value from playing a click and saving it again.
  if (engine::Toggle* t = toggleRotate.Get())
    t->SetIsOnWithoutNotify(HPrefs::Me().ForbidAutoFlip());
  if (engine::Toggle* t = togglePhoneInReports.Get())
    t->SetIsOnWithoutNotify(HPrefs::Me().ReportsShowPhoneNumber());
}

void Self::FixedUpdate() {
  // Rewritten at each fixed step from the dashboard's clock text, so the shown time keeps moving
  // while the screen is open.
  if (engine::Text* t = textElapsedTime.Get()) t->SetText(HZuvo::Me().Dashboard().ElapsedTime());
}

void Self::OnDestroy() {
  BackEventManager::Unregister(gameObject());
}

void Self::FitScreen() {
  // The spacing comes from the screen's width to height ratio: one top padding is shared by
  // layouts 2 and 3, and layout 1 has its own.
  const ParentsRules::Fit fit = ParentsRules::FitScreen(HZuvo::Me().GetRatioOfWidthAndHeight());
  for (auto* layout : {verticalLayout2.Get(), verticalLayout3.Get()})
    if (layout) layout->padding.top = fit.layout2And3Top;
  if (auto* layout = verticalLayout1.Get()) layout->padding.top = fit.layout1Top;
  // The marker rides on the tab bar (the tabs' parent), which sits lower on taller screens.
  if (!tabs.empty())
    if (MyToggle* first = tabs.front().Get())
      if (engine::GameObject* bar = first->gameObject()->Parent())
        if (auto* rect = bar->GetComponent<engine::RectTransform>()) {
          engine::Vec2 p = rect->AnchoredPosition();
          // Just the height changes; the bar keeps the horizontal place it has in the scene.
          rect->SetAnchoredPosition({p.x, fit.markerY});
        }
}

void Self::WireControls() {
  engine::Ref<Self> self(this);
  // Connects a button to a method of this class. A button the scene lacks is skipped, and a click
  // that comes after the screen is gone does nothing, because the Ref is tested before the call.
  auto bind = [&](const engine::Ref<engine::Button>& b, void (Self::*fn)()) {
    if (engine::Button* button = b.Get())
      button->onClick.AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  if (engine::Button* b = btnSwitchInterface.Get())
    b->onClick.AddListener(
        [] { FlowLineParentsInterface::Instance().OnCall(EnumSceneParents::OnClickBtnSwitch); });
  for (size_t i = 0; i < tabs.size(); ++i) {
    engine::Ref<MyToggle> tab = tabs[i];
    if (!tab) continue;
    // The order of the tabs list has to match the first values of EnumSceneParents: tab 1 sends
    // step 1, which refreshes the progress tab. A fourth tab would send step 3, which leaves the
    // scene.
    const int step = static_cast<int>(i);  // tab i refreshes with step i
    tab->onValueChanged.AddListener([self, tab, step](bool on) {
      if (self && tab) self->OnClickToggleTab(tab.Get(), on, step);
    });
  }
  bind(btnLogin, &Self::OnClickLogin);
  bind(btnLogout, &Self::OnClickLogout);
  bind(btnUserAgreement, &Self::OnClickUserAgreement);
  bind(btnUserPrivacy, &Self::OnClickUserPrivacy);
  bind(btnDestroyUserAccount, &Self::OnClickDestroyUserAccount);
  bind(btnMedalsWall, &Self::OnClickMedalsWall);
  bind(btnParentsNotes, &Self::OnClickParentsNotes);
  bind(btnStudyProgress, &Self::OnClickStudyProgress);
  bind(btnReport, &Self::OnClickReport);
  bind(btnCleanStudyRecords, &Self::OnClickCleanStudyRecords);
  bind(btnAppQuit, &Self::OnClickAppQuit);
  bind(btnVersionUpdate, &Self::OnClickVersionUpdateButton);
  bind(btnCertificate, &Self::ShowCertificate);
  // Plus and minus share one wiring. Pressing and holding both step the shown number, and the
  // release stores it, so a quick tap makes one step and one save.
  for (auto [button, plus] :
       {std::pair{btnAdjustPlus.Get(), true}, {btnAdjustMinus.Get(), false}}) {
    if (!button) continue;
    // The init capture copies the flag under its own name, because before C++20 a lambda cannot
    // capture a structured binding directly.
    auto adjust = [self, plus = plus] {
      if (self) self->OnLongPressBtnAdjust(plus);
    };
    button->onPointDown.AddListener(adjust);
    button->onLongPress.AddListener(adjust);
    button->onPointUp.AddListener([self] {
      if (self) self->OnBtnAdjustUp();
    });
  }
  if (engine::Toggle* t = toggleRotate.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnClickSetRotate(on);
    });
  if (engine::Toggle* t = togglePhoneInReports.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnClickPhoneInReports(on);
    });
  for (const auto& ref : allNicknameToggles)
    if (engine::Toggle* t = ref.Get())
      t->onValueChanged.AddListener([self](bool) {
        if (self) self->OnClickNicknameToggle();
      });
  for (const auto& ref : allGenderToggles) {
    // The callback keeps this Ref, not a raw pointer, so a card that has been destroyed is noticed
    // before it is used.
    engine::Ref<engine::Toggle> toggle = ref;
    if (!toggle) continue;
    // A dissolve at rest is only noise on a still card: it plays while a card switches.
    if (auto* effect = toggle->gameObject()->GetComponentInChildren<engine::UiEffect>(true)) {
      effect->Stop(true);
      effect->SetEnabled(false);
    }
    toggle->onValueChanged.AddListener([self, toggle](bool on) {
      if (self && toggle) self->OnClickGenderCardToggle(toggle.Get(), on);
    });
  }
}

// ---- tabs -------------------------------------------------------------------------------------

void Self::OnClickToggleTab(MyToggle* tab, bool isOn, int refreshStep) {
  // Runs for a tab going off as well as for one going on. Both show or hide the tab's content and
  // restyle its caption, but the marker, the click sound and the refresh step belong to the tab
  // going on.
  if (!tab) return;
  if (engine::GameObject* content = tab->myContent.Get()) content->SetActive(isOn);
  engine::Text* caption = CaptionOf(tab);
  if (!isOn) {
    if (caption) {
      caption->color = tab->highlightedColor;
      caption->fontSize = kTabOffFontSize;
    }
    // Leaving here keeps a tab change from running the refresh step of the tab being left.
    return;
  }
  if (caption) {
    caption->color = engine::Color::White();
    caption->fontSize = kTabOnFontSize;
  }
  if (engine::GameObject* marker = tabSlider.Get()) marker->SetParent(tab->gameObject(), false);
  HZuvo::Me().PlayClick(false);
  // The number is used as a step directly, so it has to be the one WireControls or Awake derived
  // from the tab's index.
  FlowLineParentsInterface::Instance().OnCall(static_cast<EnumSceneParents>(refreshStep));
}

// ---- account tab ------------------------------------------------------------------------------

void Self::RefreshContent1() {
  HZuvo& facade = HZuvo::Me();
  // The medals entry needs two things at once: no store check in progress and the dashboard's flag
  // for showing it.
  SetActive(medals, !facade.IsInAppleReviewing() && facade.Dashboard().showMedalsAtParentInterface);
  Log(facade.IsLogin() ? u"账号: 已登录" : u"账号: 未登录");
  // Covers a login that was already stored when the screen opened. Step 6 hides the logged-out
  // view and refreshes this tab again; on that second pass the view is inactive, so the chain
  // ends.
  if (facade.IsLogin() && IsActive(beforeLoginGO))
    FlowLineParentsInterface::Instance().OnCall(EnumSceneParents::Login_ReturnSuccess);
}

// Reached after a new login and also when the account tab finds a stored one with the logged-out
// view still active. In the second case there may be no login dialog, so its Ref is checked before
// the object is destroyed.
void Self::LoginSuccess() {
  FlowLineParentsLogin& login = FlowLineParentsLogin::Instance();
  if (DialogueBoxOnLoginMono* box = login.loginBox.Get()) engine::Destroy(box->gameObject());
  login.loginBox.Reset();
  // This switch also ends the chain with RefreshContent1, which tests whether this view is active.
  SetActive(beforeLoginGO, false);
  SetActive(afterLoginGO, true);
  if (engine::GameObject* view = afterLoginGO.Get())
    if (auto* first = view->GetComponentInChildren<engine::Text>(true))
      first->SetText(u"已登录" +
                     HZuvoExtension::Zuvo_SpecialForBox(HPrefs::Me().UserPhoneNumber(), 65) +
                     u"，可以");
  Log(u"登录成功，也要清空本地学习记录，为了能获取到本账号的最新数据");
  // An empty string clears the learned words, so that the account's own data can take their place,
  // as the log line above says. This happens on both ways into this method.
  HZuvo::Me().Dashboard().SetLearnedWordsInLocalAndCloud(u"");
}

// Changes the views only; the stored login is ended by the flow's step 7 before it calls this.
void Self::Logout() {
  SetActive(beforeLoginGO, true);
  SetActive(afterLoginGO, false);
}

void Self::OnClickLogin() {
  HZuvo::Me().CreateBox_Login();
}

void Self::OnClickLogout() {
  DialogueBox* box = HZuvo::Me().CreateBox_TwoButtonYesAtLeft(u"确定要退出登录吗？");
  if (!box) return;
  // The left button is the one that confirms. The callback uses nothing of this screen, so it
  // works through the flow even if the screen has gone in the meantime.
  box->OnClickLeft([] {
    HZuvo& facade = HZuvo::Me();
    // Recorded before the step runs, while the login is still in place.
    facade.AddOpListIntoCloud(u"在App点击退出登录" + facade.GetDeviceModel_Equip_Types() + u"SNOP");
    FlowLineParentsInterface::Instance().OnCall(EnumSceneParents::Login_Logout);
  });
}

void Self::OnClickDestroyUserAccount() {
  HZuvo& facade = HZuvo::Me();
  // Stopping here matters beyond the request: step 8 would skip the sending without a login but
  // still clear the preferences and log out.
  if (!facade.IsLogin()) {
    // Without a stored phone there is no account to name: nothing is sent.
    facade.CreateBox_OneButton(u"您还没有登录，无法确定您需要注销的账号信息，请登录后再重试",
                               engine::TextAnchor::MiddleCenter, 80, false);
    return;
  }
  facade.CreateBoxQueue_TwoBtnYesAtLeft_ParentControl(
      u"注销将彻底删除该账号，包括学习进度和付费信息",
      u"正在注销账号，注销将彻底删除该账号，包括学习进度和付费信息，请您确认。\n"
      u"如不同意，请点右上角叉号！",
      [] { FlowLineParentsInterface::Instance().OnCall(EnumSceneParents::Login_DeleteAccount); });
}

void Self::OnClickUserAgreement() {
  HZuvo::Me().CreateBox_UserAgreement();
}

void Self::OnClickUserPrivacy() {
  HZuvo::Me().CreateBox_UserPrivacy();
}

void Self::OnClickMedalsWall() {
  HZuvo& facade = HZuvo::Me();
  // Hidden while the showcase is open. Each way out has to bring it back: the failure branch below
  // does so at once, the finish callback when the box goes.
  SetActive(medals, false);
  // The start position is handed over through the dashboard, so it is set before the box is
  // created. The contact tab uses the same field with another value.
  facade.Dashboard().startIdxAtShowcaseCardsBox = 0;
  DialogueBox* box = facade.CreateBox_FeatureShowcaseCards();
  engine::Ref<engine::GameObject> entry = medals;
  if (!box) {
    SetActive(entry, true);
    return;
  }
  // However the box goes (its left button, its only button, a scene change), the entry returns.
  box->OnFinish([entry] { SetActive(entry, true); });
}

// ---- progress tab -----------------------------------------------------------------------------

void Self::RefreshContent2() {
  HZuvo& facade = HZuvo::Me();
  // The total is counted in characters because a rare character takes two UTF-16 units and would
  // otherwise count double.
  if (engine::Text* t = textTotalWordsLength.Get())
    t->SetText(Decimal(static_cast<long long>(CodePoints(facade.pureNewWordsInOrder()))));
  RefreshProgressTexts();
}

// Kept apart from RefreshContent2 so that clearing the study records can renew the two texts that
// depend on the current character without counting the whole word list again.
void Self::RefreshProgressTexts() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string word = HPrefs::Me().CurrentWord();
  if (engine::Text* t = textCurrentWord.Get()) t->SetText(ParentsRules::CurrentWordText(word));
  if (engine::Text* t = textLearnedWordsLength.Get())
    t->SetText(Decimal(ParentsRules::LearnedCount(facade.GetWordIdxInWholeContent(word))));
}

void Self::GetVersionAndAutoFlipValue() {
  if (engine::Toggle* t = toggleRotate.Get())
    t->SetIsOnWithoutNotify(HPrefs::Me().ForbidAutoFlip());
  // Later calls send no request and draw the tip from the version known so far, which may have
  // arrived since the first call.
  if (_hasOpened2) {
    VersionTip();
    return;
  }
  // Raised before the request goes out, so a failed or unreadable reply does not lead to another
  // request on the next visit to the tab.
  _hasOpened2 = true;
  Log(u"本次打开APP，进入到家长界面=>版本升级，获取一次官方版本号。不分游客和真实用户");
  if (engine::Text* t = localVersion.Get())
    t->SetText(u"本机版本是 " + HZuvo::Me().GetLocalVersionOfZuvo());
  GetNewVersion();
}

// Asks the server for the newest version and leaves the answer in AllConst, where VersionTip here
// and the start-up optional-update box read it.
void Self::GetNewVersion() {
  HZuvo& facade = HZuvo::Me();
  PHPFields fields = {{std::u16string(AllConst::KEY_ACTION), u"getNewVersion"},
                      {std::u16string(AllConst::KEY_VERSION), facade.GetLocalVersionOfZuvo()}};
  engine::Ref<Self> self(this);
  HZuvo::PHPCallback onReply = [self](std::u16string originData, std::u16string) {
    // Drawn before the reply is read, so a version known from earlier is shown even if this reply
    // is empty, unreadable or refused.
    if (self) self->VersionTip();
    // An exception from reading the reply is recorded and logged here and does not travel on into
    // the code that runs the callback.
    try {
      PHPReturnInfo::Parsed parsed = PHPReturnInfo::Parse(originData);
      if (!parsed.info) {
        if (!originData.empty()) Log(u"版本回复读不懂：" + engine::ToUtf16(parsed.Describe()));
        return;
      }
      // A reply that was not accepted leaves the stored version and update text as they were.
      if (!parsed.info->Accepted()) return;
      AllConst::newestVersion = HZuvo::Me().GetLatestVersionOfZuvoByMyPlatform(*parsed.info);
      AllConst::updateContent = parsed.info->update_content;
      if (self) self->VersionTip();  // a reply after the screen went changes nothing on screen
    } catch (...) {
      HZuvo::Me().RecordException(std::current_exception(), u"获取服务器上的版本号时异常");
      Log(u"获取服务器上的版本号时异常：\n" +
          engine::ToUtf16(ExceptionText::Message(std::current_exception())));
    }
  };
  // Started through the facade as a lasting coroutine, not on this component, and the callback
  // stores the version whether or not the screen still exists.
  facade.StartLastingCoroutine(facade.PHP_SendAction(std::move(fields), std::move(onReply)),
                               "FlowLineParentsInterfaceMono.GetNewVersion");
}

// Shows the tip that ParentsRules makes from the local and the newest version. With no newest
// version known, or an empty tip, it returns early and the label keeps its present text.
void Self::VersionTip() {
  const std::u16string& newest = AllConst::newestVersion;
  if (HZuvoExtension::Zuvo_IsNull(newest)) return;
  const std::u16string tip = ParentsRules::VersionTip(HZuvo::Me().GetLocalVersionOfZuvo(), newest);
  if (tip.empty()) return;
  engine::Text* text = versionTip.Get();
  if (!text) return;
  text->SetText(tip);
  // The underline is the image found at or below the text object; it gets a fixed size of 300 by 7
  // whatever the length of the tip.
  if (auto* underline = text->gameObject()->GetComponentInChildren<engine::Image>(true))
    if (auto* rect = underline->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetSizeDelta({300, 7});
}

void Self::OnClickVersionUpdateButton() {
  HZuvo::Me().JumpIntoAppStoreDifference();
}

// ---- contact tab ------------------------------------------------------------------------------

void Self::ShowContactUs() {
  HZuvo& facade = HZuvo::Me();
  SetActive(contactUsGO, true);
  if (engine::Text* t = sayWhenContactUs.Get())
    t->SetText(HZuvoExtension::Zuvo_FormatSpecialText(HPrefs::Me().SayWhenContactUs(), 60));
  // Set before the box is created, so that the showcase opens at the contact card and not at the
  // index left by an earlier use.
  facade.Dashboard().startIdxAtShowcaseCardsBox = SHOWCASE_IDX_CONTACT_US_20260617;
  facade.CreateBox_FeatureShowcaseCards();
}

// ---- settings ---------------------------------------------------------------------------------

int Self::ShownMinutes() const {
  return ParentsRules::ShownMinutes(HPrefs::Me().WantPlayTime());
}

// Steps the number on the label and stores nothing; a long hold can call this many times, and
// OnBtnAdjustUp saves the result once.
void Self::OnLongPressBtnAdjust(bool plus) {
  engine::Text* text = textScreenLockTime.Get();
  if (!text) return;
  // The shown text is ours, but read it as the stored value would be: below 1 counts as 20.
  const int shown = ParentsRules::ShownMinutes(HZuvoExtension::Zuvo_ToInt_Maybe_0(text->text));
  const std::optional<int> next = ParentsRules::StepMinutes(shown, plus);
  // No next value means the step is not possible in that direction: the number stays and no click
  // is played.
  if (!next) return;
  text->SetText(Decimal(*next));
  HZuvo::Me().PlayClick(true);
}

void Self::OnBtnAdjustUp() {
  engine::Text* text = textScreenLockTime.Get();
  if (!text) return;
  // Passed through the same rule as the shown value, so text that does not read as a number gives
  // 0 and is saved as 20.
  const int minutes = ParentsRules::ShownMinutes(HZuvoExtension::Zuvo_ToInt_Maybe_0(text->text));
  HPrefs::Me().SetWantPlayTime(minutes);
  Flush();
  // Comes after the new value is stored, so the dashboard can work out the lock time from the
  // current setting.
  HZuvo::Me().Dashboard().UpdateLockScreenTime();
}

void Self::OnClickNicknameToggle() {
  HZuvo::Me().PlayClick(false);
  // Pairs each toggle's object name with its state, in list order. The object names are therefore
  // the parts of the nickname, and renaming one in the scene changes what is stored.
  std::vector<std::pair<std::u16string, bool>> states;
  for (const auto& ref : allNicknameToggles)
    if (engine::Toggle* t = ref.Get()) states.emplace_back(t->gameObject()->Name(), t->IsOn());
  const std::u16string nickname = ParentsRules::JoinNickname(states);
  if (engine::Text* t = textShowNickname.Get()) t->SetText(nickname);
  HPrefs::Me().SetNickname(nickname);
  Flush();
}

// The reverse of OnClickNicknameToggle: it switches on the toggles whose object names are part of
// the stored nickname.
void Self::ShowUserNickname() {
  const std::u16string stored = HPrefs::Me().Nickname();
  for (const auto& ref : allNicknameToggles)
    if (engine::Toggle* t = ref.Get())
      t->SetIsOnWithoutNotify(ParentsRules::NicknameHasPart(stored, t->gameObject()->Name()));
  if (engine::Text* t = textShowNickname.Get()) t->SetText(stored);
}

// Puts the cards, the highlight and the cursor at the stored choice without animation. If no
// card's name equals the stored value, all cards are off and the two markers stay where the scene
// has them.
void Self::ShowGender() {
  const std::u16string stored = HPrefs::Me().PlayerGender();
  for (const auto& ref : allGenderToggles) {
    engine::Toggle* t = ref.Get();
    if (!t) continue;
    const bool on = t->gameObject()->Name() == stored;
    t->SetIsOnWithoutNotify(on);
    // At rest a card shows its plain picture: the dissolve plays only while switching.
    if (auto* effect = t->gameObject()->GetComponentInChildren<engine::UiEffect>(true)) {
      effect->Stop(true);
      effect->SetEnabled(false);
    }
    if (on) {
      if (engine::GameObject* mark = genderHighlight.Get())
        mark->SetPosition(t->gameObject()->Position());
      // The second child is the cursor's target, so a card with fewer than two children gets the
      // highlight but does not move the cursor.
      if (t->gameObject()->ChildCount() > 1) {
        engine::GameObject* target = t->gameObject()->Child(1);
        if (engine::GameObject* cursor = genderCursor.Get()) {
          // Placed under the target's parent so that both local positions are measured in the same
          // space and the x value can be copied over.
          cursor->SetParent(target->Parent(), true);
          engine::Vec3 p = cursor->LocalPosition();
          // Only x is taken from the target. A cursor at (10, -40, 0) with a target at x 120 goes
          // to (120, -40, 0).
          cursor->SetLocalPosition({target->LocalPosition().x, p.y, p.z});
        }
      }
    }
  }
}

// Called for the card going off and for the card going on. The one going off plays the dissolve
// and stops there; the one going on plays the click and a short pulse, moves the cursor and stores
// the choice.
void Self::OnClickGenderCardToggle(engine::Toggle* toggle, bool isOn) {
  if (!toggle) return;
  engine::GameObject* card = toggle->gameObject();
  if (engine::GameObject* mark = genderHighlight.Get()) mark->SetPosition(card->Position());
  auto* effect = card->GetComponentInChildren<engine::UiEffect>(true);
  if (effect && !isOn) PlaySwitchDissolve(effect);
  if (!isOn) return;
  HZuvo::Me().PlayClick(false);
  if (effect) {
    engine::GameObject* shrink = effect->gameObject();
    KillTweens(shrink);
    // A running pulse is stopped and the scale put back to 1, so quick taps do not start from a
    // half-shrunk card.
    shrink->SetLocalScale({1, 1, 1});
    // Two yoyo loops of 0.2 seconds: the picture shrinks from 1 to 0.85 and grows back to 1, 0.4
    // seconds in all.
    engine::TweenScale(shrink, 0.85f, 0.2f)
        .SetEase(engine::Ease::InOutQuart)
        .SetLoops(2, engine::LoopType::Yoyo);
  }
  if (card->ChildCount() > 1) CursorMove(card->Child(1));
  const std::u16string gender = card->Name();
  // The card's object name is the stored value. Choosing the card that is already stored writes
  // nothing.
  if (HPrefs::Me().PlayerGender() != gender) {
    HPrefs::Me().SetPlayerGender(gender);
    Flush();
  }
}

// Plays the dissolve up to its peak and back on the card being left, then switches the effect off
// so that the card rests on its plain picture.
void Self::PlaySwitchDissolve(engine::UiEffect* effect) {
  engine::Ref<engine::UiEffect> fx(effect);
  // Finds an earlier run of this dissolve because the tween below is given the effect as its
  // target.
  engine::TweenManager::Current().Kill(effect);
  effect->Stop(true);
  effect->SetEnabled(true);
  // Each leg takes half of kSwitchDissolveSeconds, so the two yoyo loops together take the whole
  // of it. The getter and the setter check the Ref in case the effect goes while the tween runs.
  engine::TweenFloat([fx] { return fx ? fx->effectFactor : 0.0f; },
                     [fx](float v) {
                       if (engine::UiEffect* e = fx.Get()) e->SetEffectFactor(v);
                     },
                     kSwitchDissolvePeak, kSwitchDissolveSeconds / 2)
      .SetEase(engine::Ease::OutQuad)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetTarget(effect)
      .SetLink(effect)
      .OnComplete([fx] {
        if (engine::UiEffect* e = fx.Get()) {
          e->SetEffectFactor(0);
          e->SetEnabled(false);
        }
      });
}

// Slides the cursor sideways to the target in 0.2 seconds. It is put under the target's parent
// first, so the target's local x is a valid goal, and an older slide is stopped so that two do not
// pull at once.
void Self::CursorMove(engine::GameObject* target) {
  engine::GameObject* cursor = genderCursor.Get();
  if (!cursor || !target) return;
  cursor->SetParent(target->Parent(), true);
  KillTweens(cursor);
  engine::TweenLocalMoveX(cursor, target->LocalPosition().x, 0.2f);
}

// The switch being on means that turning is forbidden. The setting is stored before
// SmartForbidRotate is called, so the new value is in place when the rotation is brought up to
// date.
void Self::OnClickSetRotate(bool forbid) {
  HZuvo::Me().PlayClick(false);
  HPrefs::Me().SetForbidAutoFlip(forbid);
  Flush();
  HZuvo::Me().SmartForbidRotate();
}

void Self::OnClickPhoneInReports(bool agreed) {
  HZuvo::Me().PlayClick(false);
  HPrefs::Me().SetReportsShowPhoneNumber(agreed);
  Flush();
  // It holds only for a stored number: logged out, the switch falls back off.
  if (engine::Toggle* t = togglePhoneInReports.Get())
    t->SetIsOnWithoutNotify(HPrefs::Me().ReportsShowPhoneNumber());
}

// ---- records and other entries ----------------------------------------------------------------

void Self::OnClickStudyProgress() {
  HZuvo& facade = HZuvo::Me();
  facade.AddOpList(u"点击每日学习记录");
  facade.PlayClick(false);
  facade.CreateStudyProgress();
}

void Self::ShowCertificate() {
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(false);
  // Made at the first click and used again later. If the object has been destroyed since, the Ref
  // is empty and a new one is made.
  if (!_certificate) {
    _certificate.Reset(facade.CreateObjInCanvas(certificateTemplate, UserType::CurrentScene));
    if (!_certificate) {
      // Nothing is kept after a failure, so the next click tries the template again.
      Log(u"证书模板不在：" + certificateTemplate);
      return;
    }
  }
  _certificate->SetLocalPosition({0, 0, 0});
  _certificate->SetActive(true);
}

void Self::OnClickParentsNotes() {
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(false);
  facade.CreateParentsNotes();
}

void Self::OnClickReport() {
  HZuvo& facade = HZuvo::Me();
  facade.AddOpList(u"点击举报");
  facade.PlayClick(false);
  // Normally the report opens at once; during a store check a parent has to answer a one-digit
  // multiplication first.
  if (!facade.IsInAppleReviewing()) {
    facade.CreateReport();
    return;
  }
  DialogueBoxOnParentControl* gate = facade.CreateBox_ParentControl(
      u"这里需要家长来操作", true, 1, false, Gate::OneDigitmultiplyOperation);
  if (gate) gate->OnRight([] { HZuvo::Me().CreateReport(); });
}

void Self::OnClickCleanStudyRecords() {
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(false);
  // Recorded at the click, before the question is answered, so an entry does not prove that the
  // records were cleared.
  facade.AddOpListIntoCloud(u"清除学习记录");
  DialogueBoxOnParentControl* gate = facade.CreateBox_ParentControl(
      u"正在清除学习记录，包括已学字、难字等设置。" +
          HZuvoExtension::Zuvo_SpecialForBox(std::u16string(u"跳字设置很不容易，所以仍保留。"),
                                             80) +
          u"\r\n\r\n如不同意，请点右上角叉号！",
      true, 1, true, Gate::twoDigitMultiplyOneDigit);
  if (!gate) return;
  engine::Ref<Self> self(this);
  // Nothing is cleared until the right button's callback runs. The clearing works without the
  // screen; just the last refresh needs it.
  gate->OnRight([self] {
    HZuvo& zz = HZuvo::Me();
    zz.CreateBox_OneButton(u"已经清除学习记录了，可以从头开始学。",
                           engine::TextAnchor::MiddleCenter, 80, false);
    zz.CleanStudyRecordsPrefs();
    // No "destroyUser": that is the account's deletion. The reset character goes to the server
    // through the current-character setter's upload, as any change of it does.
    HPrefs& prefs = HPrefs::Me();
    // Writes the value back to itself on purpose. It is read after the clearing, so it is the
    // reset character that goes through the setter.
    prefs.SetCurrentWord(prefs.CurrentWord());
    Flush();
    if (self) self->RefreshProgressTexts();
  });
}

void Self::OnClickAppQuit() {
  HZuvo::Me().PlayClick(false);
  HZuvo::Me().Dashboard().CreateQuitDialogueBox();
}

// The back key takes the same step as the switch button, so there is one way out of the scene to
// maintain.
void Self::OnBackPressed() {
  FlowLineParentsInterface::Instance().OnCall(EnumSceneParents::OnClickBtnSwitch);
}

}  // namespace zuvo
