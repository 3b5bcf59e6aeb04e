// HZuvo's start-up and lifecycle hooks, called by the consent and splash scenes and the home
// pages at fixed moments of a launch (first install; every launch; a new day; after an update;
// the first home-page entry), the forced logout, no-trace study mode and the small device
// operations (rotation, quit).
#include <chrono>
#include <ctime>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "core/FacadeHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DeviceServices.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"

namespace zuvo {

namespace {

// "yyyy.MM.dd" exactly (ASCII digits, a real date); nullopt otherwise.
std::optional<std::tm> ReadDottedDate(std::u16string_view text) {
  // The exact length makes the fixed offsets below valid: year at 0, month at 5, day at 8.
  if (text.size() != 10 || text[4] != u'.' || text[7] != u'.') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (size_t i = 0; i < lengths[p]; ++i) {
      const char16_t c = text[starts[p] + i];
      if (c < u'0' || c > u'9') return std::nullopt;
      parts[p] = parts[p] * 10 + (c - u'0');
    }
  }
  if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so 2024.03.05 is held as 124, 2, 5. An isdst
  // of -1 leaves the summer-time question to the library.
  std::tm t{};
  t.tm_year = parts[0] - 1900;
  t.tm_mon = parts[1] - 1;
  t.tm_mday = parts[2];
  t.tm_isdst = -1;
  // mktime rewrites the struct it gets, so the test runs on a copy. It turns 2023.02.30 into 2
  // March; the day then reads 2 instead of 30 and the text is refused.
  std::tm check = t;
  if (std::mktime(&check) == -1 || check.tm_mday != parts[2]) return std::nullopt;
  return t;
}

// Whole local days from the midnight of `day` to `now` (negative when it lies ahead).
int64_t DaysSince(std::tm day, std::tm now) {
  using namespace std::chrono;
  // Both dates become plain calendar day numbers, so a 23 or 25 hour day at a clock change can't
  // shift the result.
  const auto dayCount = sys_days(
      year_month_day(year(day.tm_year + 1900), month(static_cast<unsigned>(day.tm_mon + 1)),
                     std::chrono::day(static_cast<unsigned>(day.tm_mday))));
  const auto nowDay = sys_days(
      year_month_day(year(now.tm_year + 1900), month(static_cast<unsigned>(now.tm_mon + 1)),
                     std::chrono::day(static_cast<unsigned>(now.tm_mday))));
  const int64_t seconds =
      (nowDay - dayCount).count() * 86400LL + now.tm_hour * 3600LL + now.tm_min * 60LL + now.tm_sec;
  // From 2024.03.01 to 2024.03.04 10:00 this is 3 * 86400 + 36000 = 295200 seconds, which gives 3.
  // Division cuts towards zero, so a date less than 24 hours ahead gives 0.
  return seconds / 86400;
}

}  // namespace

void HZuvo::DoWhenFirstInstall() {
  SetFlagIntoDict(MyFlags::RequiredNotesForParents, true);
  SetFlagIntoDict(MyFlags::ConfigGameButtonsByPHP, true);
}

void HZuvo::DoWhenFirstEnter00Load() {
  AddOpListIntoCloud(u"打开App" + GetCurrentMonthDay() + u"-" + LocalClock::NowText(u"HH:mm") +
                     u"：" + GetDeviceModel_Equip_Types() + u"@" + GetLocalVersionOfZuvo() +
                     std::u16string(AllConst::SEND_NOW_OPLIST));
  SetFlagIntoDict(MyFlags::FirstEnterStartScene, true);
  SetFlagIntoDict(MyFlags::FirstEnterParentsScene, true);
  // Part by part, and only a minimum that reads as a version forces anything.
  const std::u16string minimum = HPrefs::Me().MinVersionForForceUpdate();
  // A local version equal to the minimum doesn't force an update; only a lower one does.
  if (IsReadableVersion(minimum) &&
      CompareVersionsByComponent(GetLocalVersionOfZuvo(), minimum) < 0)
    SetFlagIntoDict(MyFlags::ForceUpdate, true);
  DoWhenIfHasNewReading();
  HPrefs::Me().SetTimeAppOnBackground();
}

// Only raises flags: a name already in the stored text keeps its flag as it is. With nothing
// stored yet, each non-empty name counts as new.
void HZuvo::DoWhenIfHasNewReading() {
  const std::u16string read = HPrefs::Me().BurnAfterReading();
  for (std::u16string_view name : AllConst::AllBurnAfterReading)
    if (read.find(name) == std::u16string::npos) SetFlagIntoDict(name, true);
}

void HZuvo::DoWhenFirstOpenAppThisDay() {}

// Any difference counts, a lower version too. It stays true until DoWhenFirstOpenAppAfterUpdate
// stores the local version, so that hook has to run after this question is asked.
bool HZuvo::IsFromNewUpdate() {
  return GetLocalVersionOfZuvo() != HPrefs::Me().LatestVersionInLocal();
}

void HZuvo::DoWhenFirstOpenAppAfterUpdate() {
  HPrefs& prefs = HPrefs::Me();
  // Needs the previous version still in the preferences, which is why the new one is stored as the
  // last step.
  AddOpListIntoCloud(GetDeviceModel_Equip_Types() + u"更新了App，从" +
                     prefs.LatestVersionInLocal() + u"到" + GetLocalVersionOfZuvo());
  IDebug::Debug::Log(HZuvoExtension::Zuvo_AddColor(u"update"));
  // The ignore list is emptied only when, after Zuvo_RemoveSame, it equals this one constant; a
  // list with other content is kept.
  if (HZuvoExtension::Zuvo_RemoveSame(prefs.WordsListOfIgnore()) == kUpdateSkipListToClear) {
    prefs.SetWordsListOfIgnore(u"");
    FacadeHooks& hooks = FacadeHooks::Current();
    // The local list is cleared even when the hook isn't ready. The focus words go along
    // unchanged, with an empty skip list.
    if (hooks.Ready(hooks.ChangeSkipWordsAndFocusWords, "ChangeSkipWordsAndFocusWords"))
      hooks.ChangeSkipWordsAndFocusWords(prefs.WordsListOfNeedFocus(), u"");
  }
  prefs.SetLatestVersionInLocal(GetLocalVersionOfZuvo());
}

void HZuvo::DoWhenFirstOpenAppThisTime() {
  // The flag is cleared before the logout runs, so one request is acted on once, even if nobody is
  // logged in. The empty text selects the default message.
  if (GetFlagFromDict(MyFlags::ForceOffLine)) {
    SetFlagIntoDict(MyFlags::ForceOffLine, false);
    WhenForceOffLine({}, u"");
  }
  SetFlagIntoDict(MyFlags::FirstEnterStartScene, false);
  // GoToStudyNow reads this flag: while it is set, the way into a lesson goes through the daily
  // review, provided there are review words.
  SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
  SetNextDailyReviewLink();
  if (IsThisRoundEnd()) {
    IDebug::Debug::Log(u"初次进app, auto send");
    AddOpListIntoCloud(u"刚打开App，发现字数满了");
    DoWhenFinishOnceStudy();
  }
  // A test device (the setting "test_device_marker" in its name) opens the log console.
  if (IsTestDevice()) PrintLogOnScreen();
  if (CheckOfflineDays())
    WhenForceOffLine({}, u"该设备长时间未联网，请重新登录\n（在右上角的家长界面）");
}

// Compares the stored last online date with today. A negative limit switches the check off.
bool HZuvo::CheckOfflineDays() {
  const int limit = Dashboard().MAX_OFFLINE_DAYS;
  if (limit < 0) return false;
  const std::optional<std::tm> day = ReadDottedDate(HPrefs::Me().TheLastestOnlineTime());
  if (!day) return false;  // an unreadable stored date counts as not offline
  const int64_t days = DaysSince(*day, LocalClock::Now());
  // The limit itself is still allowed: with a limit of 7, seven days pass and the eighth forces
  // the logout.
  if (days <= limit) return false;
  AddOpListIntoCloud(u"离线超过" + TextForm(static_cast<long long>(days)) + u"天被强制下线");
  return true;
}

// The first argument is ignored. Without a login nothing happens, so no dialogue appears for a
// user who is already logged out.
void HZuvo::WhenForceOffLine(std::u16string_view, std::u16string_view content) {
  if (!IsLogin()) return;
  IDebug::Debug::Log(u"被强制下线啦");
  // The logout comes before the dialogue, so it holds even if no box can be created or the user
  // never presses the button.
  OffLine();
  const std::u16string text = HZuvoExtension::Zuvo_IsNull(content)
                                  ? u"这台设备掉线了，需要重新登录\n（在右上角的家长界面）"
                                  : std::u16string(content);
  DialogueBox* box = CreateBox_OneButton(HZuvoExtension::Zuvo_ReplaceSpace(text),
                                         engine::TextAnchor::MiddleCenter, 80, false);
  if (box) {
    // The handler captures nothing and fetches the facade when clicked, so it keeps no pointer
    // from this call. It loads the parents' scene only if that isn't the current one.
    box->OnClickRight([] {
      HZuvo& facade = HZuvo::Me();
      if (!facade.IsInParentInterfaceScene()) facade.LoadScene_ParentsInterface_02();
    });
  }
}

std::u16string HZuvo::GetCurrentMonthDay() {
  return LocalClock::NowText(u"MMdd");
}

void HZuvo::EnterNoTraceMode() {
  SetFlagIntoDict(MyFlags::NoTraceMode, true);
}

// Not a plain mirror of EnterNoTraceMode: leaving also empties the stored current word data, while
// entering touches only the flag.
void HZuvo::DoWhenExitNoTraceMode() {
  SetFlagIntoDict(MyFlags::NoTraceMode, false);
  HPrefs::Me().EmptyCurrentWordAvailable();
}

void HZuvo::SmartForbidRotate() {
  const bool right = !HPrefs::Me().ForbidAutoFlip();
  try {
    // A rotation setting that throws a standard exception costs only a warning; the caller carries
    // on.
    engine::DeviceServices::Current().SetAutoRotation(true, right);
  } catch (const std::exception& e) {
    IDebug::Debug::LogWarning(std::string("[HZuvo] rotation setting failed: ") + e.what());
  }
}

void HZuvo::AppQuit() {
  // Without a running engine there is nothing to quit, and the call does nothing.
  if (engine::Engine::HasCurrent()) engine::Engine::Current().Quit();
}

}  // namespace zuvo
