/*
 * Builds and sends the verification-code request and the login request, then turns each reply into
 * a dialog message or, for an accepted login, into local account state. Both requests run as tasks
 * on HZuvo, and their callbacks look the instance up again through Instance() when the reply
 * arrives. Replies are parsed first, and dialog access mostly goes through OpenBox, so handling
 * continues without a dialog. A code reply must carry the newest serial to be handled; a login
 * reply is instead compared with the phone captured when it was sent.
 */
#include "home/FlowLineParentsLogin.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "core/PhoneMask.h"
#include "util/TextTrim.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "sync/ServerInteraction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "home/DialogueBoxOnLoginMono.h"
#include "engine/core/Engine.h"

namespace zuvo {

FlowLineParentsLogin::Seams& FlowLineParentsLogin::seams() {
  return engine::Engine::Current().Local<FlowLineParentsLogin::Seams>();
}

namespace {

struct LoginSlot {
  std::unique_ptr<FlowLineParentsLogin> instance;
};
// The slot belongs to the current engine, so another engine gets its own login instance and dialog
// reference.
std::unique_ptr<FlowLineParentsLogin>& Slot() {
  return engine::Engine::Current().Local<LoginSlot>().instance;
}

// Numbers the code requests of the run: a reply is handled only while its request is the
// newest. Stopping the request's task alone would not do: the transport runs in a task of its
// own and still calls back.
uint64_t& SmsSerial() {
  // Unlike the instance, this counter is shared by the whole process and is not reset by
  // Uninstall, so a number is not reused when a new instance takes over.
  static uint64_t serial = 0;
  return serial;
}

// Rethrowing is the way to reach the message inside an exception_ptr. A null pointer, or a thrown
// value not derived from std::exception, ends at the fixed text below.
std::u16string ExceptionText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return engine::ToUtf16(e.what());
  } catch (...) {
  }
  return u"unknown exception";
}

// The failure of a reply handler: recorded for the error report and logged, phones masked.
void Record(std::u16string_view what, const std::exception_ptr& error) {
  HZuvo::Me().RecordException(error, what);
  IDebug::Debug::Log(
      std::u16string(what) + u"：\n" +
      PhoneMask::MaskPhonesInText(ExceptionText(error), HPrefs::Me().UserPhoneNumber()));
}

}  // namespace

FlowLineParentsLogin& FlowLineParentsLogin::Instance() {
  // Created on first use, which also covers a reply that arrives after Uninstall.
  if (!Slot()) Slot() = std::make_unique<FlowLineParentsLogin>();
  return *Slot();
}

void FlowLineParentsLogin::Uninstall() {
  Slot().reset();
}

PHPFields FlowLineParentsLogin::SmsCodeFields(std::u16string_view phone) {
  HZuvo& zuvo = HZuvo::Me();
  return {
      {std::u16string(AllConst::KEY_ACTION), u"getSmsCode"},
      {std::u16string(AllConst::KEY_PHONE), std::u16string(TextTrim::Both(phone))},
      {std::u16string(AllConst::KEY_VERSION), zuvo.GetLocalVersionOfZuvo()},
      {std::u16string(AllConst::KEY_EQUIP_TYPES), zuvo.GetDeviceModel_Equip_Types()},
      {std::u16string(AllConst::KEY_EQUIP_NUM), zuvo.GetDeviceUID_Equip_Num()},
  };
}

PHPFields FlowLineParentsLogin::LoginFields(std::u16string_view phone, std::u16string_view code) {
  HZuvo& zuvo = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  // Used twice: as the equipment type and, in the general build, as the equipment name too.
  const std::u16string model = zuvo.GetDeviceModel_Equip_Types();
  // A partner store's build names its channel; the general build sends the device model.
  const std::u16string equipName =
      HZuvo::_whoAmI == u"common" ? model : std::u16string(HZuvo::_whoAmI);
  return {
      {std::u16string(AllConst::KEY_ACTION), u"login"},
      {std::u16string(AllConst::KEY_PHONE), std::u16string(phone)},
      {std::u16string(AllConst::KEY_CODE), std::u16string(code)},
      {std::u16string(AllConst::KEY_POETRY_LEVEL), prefs.CurrentPoetryTitle_Click()},
      {std::u16string(AllConst::KEY_CURRENT_WORD), prefs.CurrentWord()},
      {std::u16string(AllConst::KEY_EQUIP_TYPES), model},
      {std::u16string(AllConst::KEY_VERSION), zuvo.GetLocalVersionOfZuvo()},
      {std::u16string(AllConst::KEY_EQUIP_NUM), zuvo.GetDeviceUID_Equip_Num()},
      {std::u16string(AllConst::KEY_NICKNAME), prefs.Nickname()},
      {std::u16string(AllConst::KEY_STONE), engine::ToUtf16(std::to_string(prefs.Diamonds()))},
      {std::u16string(AllConst::KEY_SEX), prefs.PlayerGender()},
      {std::u16string(AllConst::KEY_ROUND_LEVEL), u"1"},
      {std::u16string(AllConst::KEY_EQUIP_NAME), equipName},
  };
}

bool FlowLineParentsLogin::CodeRequestRunning() const {
  return _getSmsCode.IsRunning();
}

DialogueBoxOnLoginMono* FlowLineParentsLogin::OpenBox() const {
  // An unset hook counts as an open screen; only a hook that answers false hides the dialog.
  if (seams().ParentsScreenOpen && !seams().ParentsScreenOpen()) return nullptr;
  DialogueBoxOnLoginMono* box = loginBox.Get();
  // An object marked for destruction can still be reached through the reference, so it is treated
  // as already closed.
  if (!box || box->gameObject()->IsDestroyPending()) return nullptr;
  return box;
}

void FlowLineParentsLogin::GetCodeFromPHP(std::u16string phone) {
  HZuvo& zuvo = HZuvo::Me();
  if (_getSmsCode.IsRunning()) zuvo.StopCoroutine(_getSmsCode);
  // Raised before the callback is made, so the callback captures its own number. If request 4 is
  // followed by request 5, a late reply to 4 compares 4 with 5 and is dropped.
  const uint64_t serial = ++SmsSerial();
  auto onReply = [serial](std::u16string body, std::u16string tip) {
    if (serial != SmsSerial()) return;  // a newer request replaced this one
    Instance().DealGetSmsCodeAction(body, tip);
  };
  // The handle is kept so that the next call can stop this task and CodeRequestRunning can report
  // on it.
  _getSmsCode = zuvo.StartLastingCoroutine(
      zuvo.PHP_SendAction_Priority(SmsCodeFields(phone), std::move(onReply)),
      "FlowLineParentsLogin.GetCodeFromPHP");
}

void FlowLineParentsLogin::PHP_StartLogin(std::u16string phone, std::u16string code) {
  HZuvo& zuvo = HZuvo::Me();
  // The phone reaches the cloud log masked, the code not at all.
  zuvo.AddOpListIntoCloud(zuvo.GetDeviceModel_Equip_Types() + u"发送登录信息到后台" +
                          PhoneMask::MaskPhone(phone));
  // The phone is captured by value, so the reply is checked against the number this request was
  // sent with, whatever the dialog holds by then.
  auto onReply = [phone](std::u16string body, std::u16string tip) {
    Instance().DealLoginAction(body, tip, phone);
  };
  zuvo.StartLastingCoroutine(zuvo.PHP_SendAction_Priority(LoginFields(phone, code), onReply),
                             "FlowLineParentsLogin.PHP_StartLogin");
}

void FlowLineParentsLogin::DealGetSmsCodeAction(std::u16string_view body,
                                                std::u16string_view networkTip) {
  try {
    PHPReturnInfo::Parsed parsed = PHPReturnInfo::Parse(body);
    DialogueBoxOnLoginMono* box = OpenBox();
    if (!parsed.info) {
      // An empty body is not logged; it only leads to the failure tip below.
      if (!body.empty())
        IDebug::Debug::Log("[FlowLineParentsLogin] getSmsCode reply unreadable: " +
                           parsed.Describe());
      if (box) box->ShowThenHideTextInfo(HZuvo::FailureTip(networkTip), true);
      return;
    }
    if (box) box->ShowThenHideTextInfo(parsed.info->errorCode, !parsed.info->Accepted());
  } catch (...) {
    Record(kSmsCodeError, std::current_exception());
  }
}

void FlowLineParentsLogin::DealLoginAction(std::u16string_view body, std::u16string_view networkTip,
                                           std::u16string_view phone) {
  try {
    PHPReturnInfo::Parsed parsed = PHPReturnInfo::Parse(body);
    if (!parsed.info) {
      if (!body.empty())
        IDebug::Debug::Log("[FlowLineParentsLogin] login reply unreadable: " + parsed.Describe());
      if (DialogueBoxOnLoginMono* box = OpenBox())
        box->ShowThenHideTextInfo(HZuvo::FailureTip(networkTip), true);
      return;
    }
    const PHPReturnInfo& info = *parsed.info;
    HZuvo& zuvo = HZuvo::Me();
    // Both sides are trimmed, so "123 " matches "123". A reply whose phone counts as null skips
    // this check and is judged by Accepted() alone.
    if (info.Accepted() && !HZuvoExtension::Zuvo_IsNull(info.phone) &&
        TextTrim::Both(info.phone) != TextTrim::Both(phone)) {
      // The device would take over an account nobody logged in to here.
      IDebug::Debug::Log("[FlowLineParentsLogin] login reply names another account: refused");
      if (DialogueBoxOnLoginMono* box = OpenBox())
        box->ShowThenHideTextInfo(HZuvo::FailureTip(networkTip), true);
      return;
    }
    if (info.Accepted()) {
      // Applied even when the dialog or the screen has gone meanwhile.
      zuvo.DealMyDataOnRestartAndLogin(info);
      // Uploads the account left waiting go now; another account's are dropped.
      ServerInteraction::AfterLogin();
      // Runs after the user record is applied, so the step works with the new account's data.
      // Without the hook, the dialog is destroyed even if the screen reports itself closed,
      // because loginBox is read directly.
      if (seams().LoginReturnSuccess) {
        seams().LoginReturnSuccess();
      } else if (DialogueBoxOnLoginMono* box = loginBox.Get()) {
        engine::Destroy(box->gameObject());
      }
    }
    // Reached by accepted and rejected logins alike; the unreadable and wrong-account replies have
    // already returned.
    zuvo.AddOpListIntoCloud(PhoneMask::MaskPhonesInText(info.errorCode, phone) +
                            LocalClock::NowText(u"MMdd") + u"SNOP");
    // After the fallback above destroys the dialog, OpenBox returns null and nothing is shown, so
    // the text appears only while a dialog is still open.
    if (DialogueBoxOnLoginMono* box = OpenBox()) box->ShowThenHideTextInfo(info.errorCode, true);
  } catch (...) {
    // The exception stops here instead of reaching the transport's callback. Steps finished before
    // the throw, such as applying the user record, are not rolled back.
    Record(kLoginError, std::current_exception());
  }
}

}  // namespace zuvo
