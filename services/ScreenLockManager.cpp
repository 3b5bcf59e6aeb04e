/*
 * Measures the game time of a period and puts up a parents' gate when the limit is reached. Start
 * launches Monitor, which updates the elapsed time each second, calls Timeup and then waits for
 * the gate to go. A right answer, or a long enough absence seen in OnApplicationFocus, begins a
 * new period through ResetAll. InstallSeams connects all this to the dashboard.
 */
#include "services/ScreenLockManager.h"

#include <chrono>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"
#include "services/DialogueBoxOnParentControl.h"

namespace zuvo {

namespace {
std::u16string TwoDigits(long value) {
  std::u16string out = engine::ToUtf16(std::to_string(value));
  // Pads single digits, 5 to "05"; longer numbers such as 123 stay whole.
  if (out.size() < 2) out.insert(out.begin(), u'0');
  return out;
}

HZuvoExtension::DateTime LocalNow() {
  using namespace std::chrono;
  std::tm t = LocalClock::Now();
  // std::tm counts years from 1900 and months from 0, so both are shifted: tm_mon 0 becomes month
  // 1. The result is local wall-clock time with no zone conversion.
  local_days day{year{t.tm_year + 1900} / month(static_cast<unsigned>(t.tm_mon + 1)) /
                 std::chrono::day(static_cast<unsigned>(t.tm_mday))};
  return time_point_cast<milliseconds>(day) + hours(t.tm_hour) + minutes(t.tm_min) +
         seconds(t.tm_sec);
}
}  // namespace

ScreenLockManager& ScreenLockManager::Of(DashboardMono& dashboard) {
  engine::GameObject* g = dashboard.gameObject();
  if (auto* lock = g->GetComponent<ScreenLockManager>()) return *lock;
  return *g->AddComponent<ScreenLockManager>();
}

void ScreenLockManager::InstallSeams() {
  // The earlier handler is copied out before the seam is overwritten and runs first, so services
  // installed before this one still attach. Of adds the component once, even if the handler runs
  // again.
  auto earlier =
      DashboardMono::seams().AttachServices.function();  // the chain's start may be empty
  DashboardMono::seams().AttachServices = [earlier](DashboardMono& dashboard) {
    if (earlier) earlier(dashboard);
    Of(dashboard);
  };
  DashboardMono::seams().EyeProtectionElapsedSeconds = [] {
    // The dashboard is looked up on each call, so the seam does not hold on to an old one.
    return Of(HZuvo::Me().Dashboard()).ElapsedSeconds();
  };
  DashboardMono::seams().UpdateLockTime = [] { Of(HZuvo::Me().Dashboard()).UpdateLockTime(); };
}

int ScreenLockManager::Minutes() {
  int minutes = HPrefs::Me().WantPlayTime();
  return minutes < 1 ? kDefaultMinutes : minutes;
}

double ScreenLockManager::Now() const {
  return engine::Engine::Current().Time().TimeSeconds();
}

void ScreenLockManager::UpdateLockTime() {
  // Minutes become seconds: 45 gives 2700. The running period is kept, and Monitor compares
  // against the new limit at its next check.
  _lockScreenTime = Minutes() * 60.0;
}

std::u16string ScreenLockManager::ElapsedTime() const {
  // Whole seconds, never below zero: 3725.9 becomes 3725 and reads "62:05".
  long seconds = static_cast<long>(std::floor(std::max(0.0, _elapsedTime)));
  return TwoDigits(seconds / 60) + u":" + TwoDigits(seconds % 60);
}

void ScreenLockManager::ResetAll() {
  _sessionStartTime = Now();
  // Cleared here as well because Monitor refreshes it only after its next wait; until then readers
  // would see the old period's time.
  _elapsedTime = 0;
}

void ScreenLockManager::Start() {
  UpdateLockTime();
  _sessionStartTime = Now();
  StartCoroutine(Monitor(), "ScreenLockManager.Monitor");
}

engine::Task ScreenLockManager::Monitor() {
  for (;;) {
    // An empty reference covers both a gate that was never made and one since destroyed.
    if (!HZuvoExtension::Zuvo_IsNull(_showingBox))
      co_await engine::Until([this] { return HZuvoExtension::Zuvo_IsNull(_showingBox); });
    co_await engine::Seconds(1);
    _elapsedTime = Now() - _sessionStartTime;
    // If Timeup returns null, the reference stays empty and the next pass tries again a second
    // later.
    if (_lockScreenTime <= _elapsedTime) _showingBox.Reset(Timeup());
  }
}

engine::GameObject* ScreenLockManager::Timeup() {
  IDebug::Debug::Log(u"时间到，该休息会儿了");
  std::u16string text = u"本次学习已满" + HZuvoExtension::Zuvo_AddColor(Minutes(), u"red") +
                        u"分钟，强制休息！8小时后会自动解除限制。\n\n如果想继续学习，请家长答题。"
                        u"\n\n如果不想学习了，可以把app放入后台或退出。\n\n如果想改变护眼的总时长，"
                        u"请到首页面 -> 切到家长。";
  DialogueBoxOnParentControl* gate = HZuvo::Me().CreateBox_ParentControl(
      text, false, -1, true, DialogueBoxOnParentControl::questionType::OneDigitmultiplyOperation);
  if (!gate) return nullptr;
  // The answers may arrive after this component is gone, so the handlers hold a Ref and test it.
  engine::Ref<ScreenLockManager> self(this);
  gate->OnRight([self] {
        if (ScreenLockManager* lock = self.Get()) lock->ResetAll();
      })
      ->OnWrong([self] {
        if (ScreenLockManager* lock = self.Get()) lock->OnExitButtonClick();
      });
  gate->SetTimer(true);
  return gate->gameObject();
}

void ScreenLockManager::OnExitButtonClick() {
  IDebug::Debug::Log(u"App 退出了！");
  engine::Engine::Current().Quit();
}

void ScreenLockManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    HPrefs::Me().SetTimeAppOnBackground();
    return;
  }
  const std::u16string stored = HPrefs::Me().TimeAppOnBackground();
  HZuvoExtension::DateTime then = HZuvoExtension::Zuvo_ToDateTime(stored);
  if (then == HZuvoExtension::MinDateTime()) return;  // first run, or unreadable
  auto away = std::chrono::duration<double>(LocalNow() - then).count();
  // An absence of 7:59:59 is 28799 seconds, below 28800, and leaves both the count and a shown
  // gate as they are.
  if (away < kBackgroundResetSeconds) return;
  IDebug::Debug::Log(u"过了8小时，重新再来");
  if (engine::GameObject* box = _showingBox.Get()) engine::Destroy(box);
  // Clearing the reference lets Monitor's wait end, and the reset that follows keeps the old
  // elapsed time from raising a new gate at once.
  _showingBox.Reset();
  ResetAll();
}

}  // namespace zuvo
