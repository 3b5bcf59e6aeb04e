#pragma once
// The login requests of the parents' area: "getSmsCode" asks the server to send a verification
// code to a phone, "login" posts the phone and the code and gets the account's user record. The
// parents' flow (FlowLineParentsInterface, steps Login_GetCodeFromPHP and Login_ConnectPHP)
// calls GetCodeFromPHP and PHP_StartLogin; the login dialog (DialogueBoxOnLoginMono) starts
// them through those steps and shows the replies.
//
// A login reply that names another phone than the one entered is refused (the network tip and a
// log line): the device never takes over an account nobody logged in to here. An accepted login
// sends the uploads its account left waiting and drops those of any other account.
//
// Only the server checks a code: the client never reads a code out of a reply, keeps none and
// logs none. Reply texts are shown as plain text on the dialog's message line. Phone numbers
// reach the logs and the cloud operation log masked (PhoneMask).
//
// Requests run as lasting tasks of the facade (they outlive the dialog and the screen); at
// most one code request runs: a new one stops the one before, whose reply is then never
// handled. A reply that comes after the dialog (or the parents' screen) closed changes nothing
// on screen; an accepted login still applies its user record. With no server set, nothing is
// sent and the dialog shows the transport's no-network tip. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "data/PHPReturnInfo.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace zuvo {

class DialogueBoxOnLoginMono;

class FlowLineParentsLogin {
 public:
  // What the parents' screen answers; it fills these when it is created.
  struct Seams {
    // Hands the phone over to the screen and runs its step Login_GetCodeFromPHP (which calls
    // GetCodeFromPHP). Empty: GetCodeFromPHP at once.
    engine::Hook<void(std::u16string phone)> RunGetCodeStep{"FlowLineParentsLogin.RunGetCodeStep",
                                                            engine::HookEmpty::Quiet};
    // Hands phone and code over and runs the step Login_ConnectPHP (which calls
    // PHP_StartLogin). Empty: PHP_StartLogin at once.
    engine::Hook<void(std::u16string phone, std::u16string code)> RunLoginStep{
        "FlowLineParentsLogin.RunLoginStep", engine::HookEmpty::Quiet};
    // The step Login_ReturnSuccess after an accepted login (closes the dialog, shows the
    // logged-in view). Empty: the dialog is closed.
    engine::Hook<void()> LoginReturnSuccess{"FlowLineParentsLogin.LoginReturnSuccess",
                                            engine::HookEmpty::Quiet};
    // Whether the parents' screen is still open. Empty: open.
    engine::Hook<bool()> ParentsScreenOpen{"FlowLineParentsLogin.ParentsScreenOpen",
                                           engine::HookEmpty::Quiet};
  };
  // The current engine's.
  static Seams& seams();

  static constexpr std::u16string_view kSmsCodeError = u"获取验证码异常";
  static constexpr std::u16string_view kLoginError = u"登录时异常";

  static FlowLineParentsLogin& Instance();
  // Forgets the instance (a running request keeps going; its reply finds the new instance).
  static void Uninstall();

  // The open login dialog (it registers itself when it opens), or none.
  engine::Ref<DialogueBoxOnLoginMono> loginBox;

  // The fields of the two requests, in the order they are posted.
  static PHPFields SmsCodeFields(std::u16string_view phone);
  static PHPFields LoginFields(std::u16string_view phone, std::u16string_view code);

  // Stops a running code request, then posts "getSmsCode" for the trimmed phone.
  void GetCodeFromPHP(std::u16string phone);
  // Adds the cloud entry (device model, the masked phone; never the code), posts "login".
  void PHP_StartLogin(std::u16string phone, std::u16string code);
  bool CodeRequestRunning() const;

  // The reply handlers (body and the transport's tip).
  void DealGetSmsCodeAction(std::u16string_view body, std::u16string_view networkTip);
  void DealLoginAction(std::u16string_view body, std::u16string_view networkTip,
                       std::u16string_view phone);

 private:
  // The dialog while it and the parents' screen are open; null otherwise.
  DialogueBoxOnLoginMono* OpenBox() const;

  engine::TaskHandle _getSmsCode;
};

}  // namespace zuvo
