/*
 * Turns each step of the parents' area into calls on the screen component, the login flow and the
 * HZuvo facade. Button handlers and the login dialog's hooks come in through OnCall, which records
 * the step's name and then looks up the screen through myMono. Some steps call OnCall again for a
 * follow-up step, so the order of the state changes inside a case decides what the follow-up sees.
 */
#include "home/FlowLineParentsInterface.h"

#include "core/HZuvo.h"
#include "sync/ServerInteraction.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "home/FlowLineParentsInterfaceMono.h"
#include "home/FlowLineParentsLogin.h"
#include "engine/core/Engine.h"

namespace zuvo {

namespace {

void Log(std::u16string_view line) {
  engine::Log::Info(u"[FlowLineParentsInterface] " + std::u16string(line));
}

}  // namespace

namespace {
struct InterfaceSlot {
  std::unique_ptr<FlowLineParentsInterface> instance;
};
}  // namespace

// The instance lives in the current engine's local storage, not in a static variable, so it
// belongs to that engine and an engine has to be current when this is called.
std::unique_ptr<FlowLineParentsInterface>& FlowLineParentsInterface::Slot() {
  return engine::Engine::Current().Local<InterfaceSlot>().instance;
}

FlowLineParentsInterface& FlowLineParentsInterface::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<FlowLineParentsInterface>();
  return *slot;
}

void FlowLineParentsInterface::Uninstall() {
  Slot().reset();
}

void FlowLineParentsInterface::InstallSeams() {
  // With a screen, the phone is parked in it and step 5 reads it back from there; without one, the
  // login flow is called directly, so the request is still made.
  FlowLineParentsLogin::seams().RunGetCodeStep = [](std::u16string phone) {
    FlowLineParentsInterface& flow = Instance();
    if (FlowLineParentsInterfaceMono* s = flow.myMono.Get()) {
      s->phoneNum = std::move(phone);
      flow.OnCall(EnumSceneParents::Login_GetCodeFromPHP);
    } else {
      FlowLineParentsLogin::Instance().GetCodeFromPHP(std::move(phone));
    }
  };
  FlowLineParentsLogin::seams().RunLoginStep = [](std::u16string phone, std::u16string code) {
    FlowLineParentsInterface& flow = Instance();
    if (FlowLineParentsInterfaceMono* s = flow.myMono.Get()) {
      s->phoneNum = std::move(phone);
      s->codeNum = std::move(code);
      flow.OnCall(EnumSceneParents::Login_ConnectPHP);
    } else {
      FlowLineParentsLogin::Instance().PHP_StartLogin(std::move(phone), std::move(code));
    }
  };
  FlowLineParentsLogin::seams().LoginReturnSuccess = [] {
    Instance().OnCall(EnumSceneParents::Login_ReturnSuccess);
  };
  // Asks the Ref at the time of the call, so the answer turns false once the screen is gone.
  FlowLineParentsLogin::seams().ParentsScreenOpen = [] {
    return static_cast<bool>(Instance().myMono);
  };
}

void FlowLineParentsInterface::OnCall(EnumSceneParents step) {
  const std::u16string_view name = NameOf(step);
  // A number outside the enumeration, such as 9, has no name; it is logged and dropped before
  // anything is recorded or changed.
  if (name.empty()) {
    Log(u"未知步骤 " + engine::ToUtf16(std::to_string(static_cast<int>(step))));
    return;
  }
  HZuvo& facade = HZuvo::Me();
  facade.AddOpList(u"Parents: " + std::u16string(name));
  // The screen is looked up again at each step: a step may load a scene or destroy objects.
  auto screen = [this]() -> FlowLineParentsInterfaceMono* { return myMono.Get(); };
  auto withoutScreen = [&name] { Log(u"家长界面已不在，跳过界面部分：" + std::u16string(name)); };
  switch (step) {
    case EnumSceneParents::RefreshTabOne_Login:
      if (auto* s = screen())
        s->RefreshContent1();
      else
        withoutScreen();
      break;
    case EnumSceneParents::RefreshTabTwo_Progress:
      if (auto* s = screen()) {
        s->RefreshContent2();
        // Looked up afresh, since RefreshContent2 ran in between and the earlier pointer may no
        // longer hold.
        if (auto* again = screen()) again->GetVersionAndAutoFlipValue();
      } else {
        withoutScreen();
      }
      break;
    case EnumSceneParents::RefreshTabThress_ContactUs:
      if (auto* s = screen())
        s->ShowContactUs();
      else
        withoutScreen();
      break;
    case EnumSceneParents::OnClickBtnSwitch:
      facade.LeaveSceneParents();
      break;
    case EnumSceneParents::Login_ConnectPHP: {
      auto* s = screen();
      if (!s) {
        withoutScreen();
        break;
      }
      FlowLineParentsLogin::Instance().PHP_StartLogin(s->phoneNum, s->codeNum);
      break;
    }
    case EnumSceneParents::Login_GetCodeFromPHP: {
      auto* s = screen();
      if (!s) {
        withoutScreen();
        break;
      }
      FlowLineParentsLogin::Instance().GetCodeFromPHP(s->phoneNum);
      break;
    }
    case EnumSceneParents::Login_ReturnSuccess:
      if (auto* s = screen()) {
        // Has to come before the refresh: it hides the logged-out view, and RefreshContent1 calls
        // this step again for as long as that view is active during a login.
        s->LoginSuccess();
        OnCall(EnumSceneParents::RefreshTabOne_Login);
      } else {
        withoutScreen();
      }
      break;
    case EnumSceneParents::Login_Logout:
      // Goes first so that the refresh below finds no login; otherwise it would see the logged-out
      // view together with a login and switch back to the logged-in one.
      facade.OffLine();
      if (auto* s = screen()) {
        s->Logout();
        OnCall(EnumSceneParents::RefreshTabOne_Login);
      } else {
        withoutScreen();
      }
      break;
    case EnumSceneParents::Login_DeleteAccount:
      facade.AddOpListIntoCloud(u"确认注销SNOP");
      // The request takes the stored phone now: the logout below resets it. Without one there
      // is no account to name, and nothing is sent.
      if (facade.IsLogin())
        ServerInteraction().SendDeleteAccountInfoToPHP();
      else
        Log(u"没有登录，不发送注销请求");
      // Runs after the request is built, and also when nothing was sent: the local clearing and
      // the logout do not depend on a login.
      facade.ClearPrefsOnDestroyAccount();
      OnCall(EnumSceneParents::Login_Logout);
      break;
  }
}

}  // namespace zuvo
