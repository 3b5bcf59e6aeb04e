#pragma once
// The steps of the parents' area's flow controller (FlowLineParentsInterface::OnCall), in
// declaration order.
#include <string_view>

namespace zuvo {

enum class EnumSceneParents {
  RefreshTabOne_Login = 0,
  RefreshTabTwo_Progress = 1,
  RefreshTabThress_ContactUs = 2,
  OnClickBtnSwitch = 3,
  Login_ConnectPHP = 4,
  Login_GetCodeFromPHP = 5,
  Login_ReturnSuccess = 6,
  Login_Logout = 7,
  Login_DeleteAccount = 8,
};

// The member's name; empty for a value outside the enumeration.
inline std::u16string_view NameOf(EnumSceneParents e) {
  static constexpr std::u16string_view kNames[] = {
      u"RefreshTabOne_Login", u"RefreshTabTwo_Progress", u"RefreshTabThress_ContactUs",
      u"OnClickBtnSwitch",    u"Login_ConnectPHP",       u"Login_GetCodeFromPHP",
      u"Login_ReturnSuccess", u"Login_Logout",           u"Login_DeleteAccount"};
  const int i = static_cast<int>(e);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : std::u16string_view{};
}

}  // namespace zuvo
