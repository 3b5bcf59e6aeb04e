// HZuvo's account state: the login test, the parents' settings as one text, the merge of the
// user record a reply carries, logout and the clean-up of a deleted account. Values that an
// upload waiting in the outbox carries stay the device's until it has been sent: the server's
// copy is older than them.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "core/FacadeHooks.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kUploadLocalInfo = u"uploadLocalInfoToPHP";
constexpr std::u16string_view kUploadSkipWords = u"uploadSkipWordsAndSoOnToPHP";
constexpr std::u16string_view kCommitTimeKey = u"我所知道的最近一次提交时间";
constexpr std::u16string_view kLoginTokenKey = u"登录令牌";

void RemoveAll(std::u16string& text, std::u16string_view part) {
  for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part))
    text.erase(at, part.size());
}

// Whether a number text reads at all (the extension library reads unreadable text as 0).
bool ReadsAsNumber(std::u16string_view text) {
  const std::u16string_view t = HZuvoExtension::Zuvo_IsNull(text) ? std::u16string_view() : text;
  if (t.empty()) return false;
  const std::string utf8 = engine::ToUtf8(t);
  char* end = nullptr;
  std::strtod(utf8.c_str(), &end);
  while (end && *end == ' ') ++end;
  return end && end != utf8.c_str() && *end == '\0';
}

}  // namespace

bool HZuvo::IsLogin() {
  return !HPrefs::Me().UserPhoneNumber().empty();
}

std::u16string HZuvo::InfoFromUserAssemble() {
  HPrefs& prefs = HPrefs::Me();
  const std::u16string idiom = prefs.CurrentIdiom();
  IDebug::Debug::Log(u"上传：打怪积分和" + idiom);
  std::u16string text = std::u16string(_myBag_EnemyScore) + u"【打怪积分=" +
                        TextForm(prefs.LevelScore()) + u"，成语故事=" + idiom + u"，】";
  text += u"，";
  text += std::u16string(_myClass) + u"【" + std::u16string(AllConst::MaxWordsCountByParent) +
          u"=" + TextForm(static_cast<int>(prefs.MaxWordNumByParent())) + u"，" +
          HZuvoExtension::Zuvo_ToString(prefs.LinkConfig()) + u"】";
  return text;
}

void HZuvo::InfoFromUserParse(std::u16string_view infoFromUser) {
  HPrefs& prefs = HPrefs::Me();
  std::u16string bag = HZuvoExtension::Zuvo_GetBetweenAB(infoFromUser, _myBag_EnemyScore, u"】");
  if (!HZuvoExtension::Zuvo_IsNull(bag)) {
    RemoveAll(bag, u"【");
    RemoveAll(bag, u"】");
    const float score =
        HZuvoExtension::Zuvo_ToFloat(HZuvoExtension::Zuvo_GetBetweenAB(bag, u"打怪积分=", u"，"));
    if (score > prefs.LevelScore()) prefs.SetLevelScore(score);
  }
  std::u16string lessonPlan = HZuvoExtension::Zuvo_GetBetweenAB(infoFromUser, _myClass, u"】");
  if (HZuvoExtension::Zuvo_IsNull(lessonPlan)) return;
  RemoveAll(lessonPlan, u"【");
  RemoveAll(lessonPlan, u"】");
  const int size = HZuvoExtension::Zuvo_ToInt_Maybe_0(HZuvoExtension::Zuvo_GetBetweenAB(
      lessonPlan, std::u16string(AllConst::MaxWordsCountByParent) + u"=", u"，"));
  if (size > 0) prefs.SetMaxWordNumByParent(size);
  prefs.SetLinkConfig(lessonPlan);
}

void HZuvo::DealMyDataOnRestartAndLogin(const PHPReturnInfo& returnInfo) {
  if (!returnInfo.Accepted()) return;
  HPrefs& prefs = HPrefs::Me();
  DashboardMono& dashboard = Dashboard();
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.login_times))
    prefs.SetLoginTimes(returnInfo.login_times);
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.phone)) {
    prefs.SetUserPhoneNumber(returnInfo.phone);
    prefs.SetPreviousPhoneNumber(returnInfo.phone);
    if (!HZuvoExtension::Zuvo_IsNull(returnInfo.token)) prefs.SetLoginToken(returnInfo.token);
  }
  if (returnInfo.forceOffline == u"true") {
    if (GetFlagFromDict(MyFlags::IsDataFromGetMyData)) {
      SetFlagIntoDict(MyFlags::IsDataFromGetMyData, false);
      WhenForceOffLine({}, {});
    } else {
      SetFlagIntoDict(MyFlags::ForceOffLine, true);
      AllConst::EQUIP_NAME_RECENT_LOGIN = returnInfo.equip_name;
    }
  }
  const std::u16string today = LocalClock::NowText(u"yyyy.MM.dd");
  prefs.SetTheLastestOnlineTime(today);
  IDebug::Debug::Log(u"change online time: " + today);
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.forceOfflineDays)) {
    // An unreadable limit keeps the one in force (it would otherwise read as 0 days).
    if (ReadsAsNumber(returnInfo.forceOfflineDays)) {
      dashboard.MAX_OFFLINE_DAYS = HZuvoExtension::Zuvo_ToInt_Maybe_0(returnInfo.forceOfflineDays);
      IDebug::Debug::Log("forceDays: " + std::to_string(dashboard.MAX_OFFLINE_DAYS));
    } else {
      IDebug::Debug::Log("[HZuvo] forceOfflineDays does not read as a number; the limit stays " +
                         std::to_string(dashboard.MAX_OFFLINE_DAYS));
    }
  }
  if (!IsLogin()) return;
  const std::u16string phone = prefs.UserPhoneNumber();
  FacadeHooks& hooks = FacadeHooks::Current();
  auto waiting = [&](std::u16string_view action) {
    return hooks.Ready(hooks.UploadWaiting, "UploadWaiting") && hooks.UploadWaiting(action, phone);
  };
  // Only a key the reply carries replaces a list; a waiting upload of the lists wins over both.
  if (waiting(kUploadSkipWords)) {
    IDebug::Debug::Log("[HZuvo] kept the device's skip and focus lists: their upload is waiting");
  } else {
    if (returnInfo.Present("focus_words"))
      prefs.SetWordsListOfNeedFocus(
          HZuvoExtension::Zuvo_IsNull(returnInfo.focus_words) ? u"" : returnInfo.focus_words);
    if (returnInfo.Present("skip_words"))
      prefs.SetWordsListOfIgnore(
          HZuvoExtension::Zuvo_IsNull(returnInfo.skip_words) ? u"" : returnInfo.skip_words);
  }
  const bool uploadWaiting = waiting(kUploadLocalInfo);
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.current_word)) {
    if (uploadWaiting) {
      IDebug::Debug::Log(
          "[HZuvo] kept the device's current character: its upload is waiting to be sent");
    } else {
      IDebug::Debug::Log(u"From PHP：" + TextForm(returnInfo.poetry_level) + u"-" +
                         returnInfo.current_word);
      CheckAndCorrectCurrenWordFromPHP(returnInfo.current_word);
    }
  }
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.study_report))
    prefs.SetLearnedWordsInCloud(returnInfo.study_report);
  if (!HZuvoExtension::Zuvo_IsNull(returnInfo.info_from_user)) {
    if (uploadWaiting) {
      IDebug::Debug::Log("[HZuvo] kept the device's settings: their upload is waiting");
    } else if (HZuvoExtension::Zuvo_ToDateTime(prefs.RecentCommitTimeKnownByMe()) >=
               HZuvoExtension::Zuvo_ToDateTime(returnInfo.commit_time)) {
      IDebug::Debug::Log(
          HZuvoExtension::Zuvo_AddColor(u"本地时间gèng新，跳过 info_from_user 解析", u"yellow"));
    } else {
      IDebug::Debug::Log(u"服务器 commit_time 更新，解析用户配置");
      InfoFromUserParse(returnInfo.info_from_user);
      if (!HZuvoExtension::Zuvo_IsNull(returnInfo.commit_time))
        prefs.SetRecentCommitTimeKnownByMe(returnInfo.commit_time);
    }
  }
  if (returnInfo.stone >= 0) prefs.SetDiamonds(returnInfo.stone);
}

void HZuvo::OffLine() {
  if (!IsLogin()) return;
  HPrefs& prefs = HPrefs::Me();
  const std::u16string phone = prefs.UserPhoneNumber();
  // The account's waiting uploads stay (a forced logout comes when there is no network); they
  // go at its next login, or are dropped when another account logs in here.
  FacadeHooks& hooks = FacadeHooks::Current();
  if (hooks.Ready(hooks.KeepAccountOverLogout, "KeepAccountOverLogout"))
    hooks.KeepAccountOverLogout(phone);
  for (std::u16string_view key : HPrefs::LogoutResetKeys()) prefs.ResetPrefs(key);
  // The next account must not have its settings judged against this one's commit time.
  prefs.ResetPrefs(kCommitTimeKey);
  prefs.ResetPrefs(kLoginTokenKey);
  prefs.EmptyCurrentWordAvailable();
  prefs.EmptyCurrentPoetryAvailable();
  SetCurrentProgressIdx_FollowingFinger(0);
  DashboardMono& dashboard = Dashboard();
  dashboard.currentClickTower = 0;
  dashboard.SetLearnedWordsInLocalAndCloud(u"");
  IDebug::Debug::Log(u"退出登录了");
}

void HZuvo::ClearPrefsOnDestroyAccount() {
  HPrefs::Me().ResetForAccountDeletion();
}

}  // namespace zuvo
