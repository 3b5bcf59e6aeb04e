// HZuvo's versions and review-time flags: the newest version per store, whether this version is
// in a store's review, the relaxed devices of the writing match and the log console's
// permission. Versions compare part by part (2.3.10 below 2.4.0), never as the digits with their
// points removed.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/HPrefs.h"
#include "core/FacadeHooks.h"
#include "core/DashboardMono.h"

namespace zuvo {

// The iOS value is returned as it came, even if empty; only the other branch falls back to the
// local version.
std::u16string HZuvo::GetLatestVersionOfZuvoByMyPlatform(const PHPReturnInfo& returnInfo) {
  if (isIOS_or_DoAsIOS()) return returnInfo.ios_version;
  return GetVersionForAndroidAndPc(returnInfo);
}

// Each later source overrides the earlier one if it isn't empty: local version, general Android
// version, then the version for the device's brand. With 2.4.0 as the general and 2.3.9 as the
// brand's version, a device of that brand gets 2.3.9; if the brand's field is empty it gets 2.4.0.
std::u16string HZuvo::GetVersionForAndroidAndPc(const PHPReturnInfo& returnInfo) {
  std::u16string version = GetLocalVersionOfZuvo();
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.android_version))
    version = returnInfo.android_version;
  if (IsBrandHuawei() && !HZuvoExtension::Zuvo_IsNull(returnInfo.huawei_version)) {
    version = returnInfo.huawei_version;
  } else if (IsBrandXiaomi() && !HZuvoExtension::Zuvo_IsNull(returnInfo.xiaomi_version)) {
    version = returnInfo.xiaomi_version;
  } else if (IsBrandOppo() && !HZuvoExtension::Zuvo_IsNull(returnInfo.oppo_version)) {
    version = returnInfo.oppo_version;
  } else if (IsBrandVivo() && !HZuvoExtension::Zuvo_IsNull(returnInfo.vivo_version)) {
    version = returnInfo.vivo_version;
  }
  return version;
}

// Accepts digits in parts split by single points: 7 and 2.3.10 pass, while an empty text, .2, 2.
// and 2..3 fail.
bool HZuvo::IsReadableVersion(std::u16string_view version) {
  if (version.empty() || version.front() == u'.' || version.back() == u'.') return false;
  bool lastWasPoint = false;
  for (char16_t c : version) {
    if (c == u'.') {
      if (lastWasPoint) return false;
      lastWasPoint = true;
    } else if (c >= u'0' && c <= u'9') {
      lastWasPoint = false;
    } else {
      return false;
    }
  }
  return true;
}

bool HZuvo::IsInReviewing() {
  const std::u16string local = GetLocalVersionOfZuvo();
  // Two separators in a row produce an empty entry, which would equal an empty local version.
  if (local.empty()) return false;
  // Whole entries only: 2.3.1 is not in review because 2.3.15 is.
  std::u16string entry;
  const std::u16string& list = Dashboard().InReviewingVersion;
  for (size_t i = 0; i <= list.size(); ++i) {
    // The loop runs one step past the end and supplies a comma there, so the last entry is
    // compared as well. For "2.3.1,2.3.15" the entries are tested at index 5 and index 12.
    const char16_t c = i < list.size() ? list[i] : u',';
    if (c == u',' || c == u'，' || c == u';' || c == u'；' || c == u'|' || c == u' ' ||
        c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000') {
      if (entry == local) return true;
      entry.clear();
    } else {
      entry.push_back(c);
    }
  }
  return false;
}

bool HZuvo::IsInAppleReviewing() {
  return IsInReviewing() && isIOS_or_DoAsIOS();
}

bool HZuvo::IsInHuaWeiReviewing() {
  return IsInReviewing() && IsBrandHuawei();
}

bool HZuvo::IsSpecialXXLDevice_zandor_20260428() {
  const std::u16string model = GetDeviceModel_Equip_Types();
  // Searching for an empty text succeeds at position 0, so without this test an unknown model
  // would match any list.
  if (HZuvoExtension::Zuvo_IsNull(model)) return false;
  return HPrefs::Me().IsSpecialXXLDevices().find(model) != std::u16string::npos;
}

engine::Task HZuvo::AskPHPCanOpenDebugNow() {
  FacadeHooks& hooks = FacadeHooks::Current();
  if (hooks.Ready(hooks.AskIsDebugPhone, "AskIsDebugPhone")) {
    engine::Task ask = hooks.AskIsDebugPhone();
    co_await ask;
  }
  // Read only after the question has finished. If the hook isn't ready, the value already on the
  // dashboard decides.
  if (Me().Dashboard().isDebugPhone) {
    Me().PrintLogOnScreen();
  } else {
    IDebug::Debug::Log(u"账号没有权限，不能开");
  }
}

}  // namespace zuvo
