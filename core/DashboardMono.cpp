/*
 * Connects the facade to the run-time state and to the layers above, which it reaches through
 * optional seams. Awake registers the object and attaches services, Start copies the stored study
 * position and launches the endless configuration loop, and focus changes ask for a data sync.
 * Several getters fill a blank field on first read and then serve the stored value. Facade tasks
 * are tracked in a list so that they can be stopped together, while the configuration loop stays
 * outside it.
 */
#include "core/DashboardMono.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "core/DeviceReportException.h"
#include "core/FacadeHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Utf.h"
#include "core/GCMono.h"

namespace zuvo {

// The seams belong to the engine instance, so they need a current engine and do not carry over to
// another one.
DashboardMono::Seams& DashboardMono::seams() {
  return engine::Engine::Current().Local<DashboardMono::Seams>();
}

namespace {
constexpr std::u16string_view kDeviceReportReason = u"主动上报设备详情";

// Pads to at least two digits and cuts nothing: 7 gives "07", 125 gives "125".
std::u16string TwoDigits(long value) {
  std::u16string out = engine::ToUtf16(std::to_string(value));
  if (out.size() < 2) out.insert(out.begin(), u'0');
  return out;
}
}  // namespace

void DashboardMono::Awake() {
  // Registration comes first so that code run further down, such as the attached services, finds
  // this object through the facade instead of causing another to be made.
  HZuvo::Me().SetDashboard(this);
  engine::DontDestroyOnLoad(gameObject()->Root());
  // The grade unit of the stored character (the lesson logic fills the query in).
  HPrefs& prefs = HPrefs::Me();
  if (prefs.hooks.GetProgressIdxByWord) {
    int index = prefs.hooks.GetProgressIdxByWord(prefs.CurrentWord());
    // Stored as the hook returns it; GetLastPage and SetLastPage do the range check.
    currentClickTower = index;
    if (prefs.hooks.SetCurrentProgressIdx) prefs.hooks.SetCurrentProgressIdx(index);
  }
  engine::GameObject* self = gameObject();
  // A scene's own object may already carry the component, so it is added only when missing.
  if (!self->GetComponent<GCMono>()) self->AddComponent<GCMono>();
  FacadeHooks& hooks = FacadeHooks::Current();
  if (hooks.Ready(hooks.AddSceneLoadTimer, "AddSceneLoadTimer")) hooks.AddSceneLoadTimer(*self);
  // Runs last, when the object is registered and its own components have been handled.
  if (seams().AttachServices) seams().AttachServices(*this);
}

void DashboardMono::Start() {
  currentWord = HPrefs::Me().CurrentWord();
  currentPoetry = HPrefs::Me().CurrentPoetryTitle_Click();
  StartCoroutine(CheckConfigRoutine(), "DashboardMono.CheckConfigRoutine");
}

std::u16string DashboardMono::currentScene() {
  // A blank value means not known yet. Once filled it is not refreshed from the engine, so scene
  // changes have to go through SetCurrentScene.
  if (HZuvoExtension::Zuvo_IsNull(_currentScene))
    _currentScene = engine::Engine::Current().Scenes().ActiveSceneName();
  return _currentScene;
}

std::u16string DashboardMono::reviewWords() {
  if (HZuvoExtension::Zuvo_IsNull(_reviewWords)) _reviewWords = kDefaultReviewWords;
  return _reviewWords;
}

engine::Task DashboardMono::CheckConfigRoutine() {
  for (;;) {
    // The wait comes before the check, so the first request is at least 300 s after Start, and the
    // continue below cannot spin without pausing.
    co_await engine::Seconds(kConfigIntervalSeconds);
    if (HPrefs::Me().UserPhoneNumber().empty()) continue;
    // Looked up on each round, so a seam filled after Start is used from the next round on.
    if (seams().GetBasicConfig) {
      seams().GetBasicConfig();
    } else {
      IDebug::Debug::Log("[DashboardMono] getBasicConfig is not wired; no request sent");
    }
  }
}

void DashboardMono::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  if (_isFirstLoading) {
    // The first gain is used up before the no-trace test, so it sends no request in either mode.
    _isFirstLoading = false;
    IDebug::Debug::Log(u"App first loading，数据已经从getBasicConfig获取了");
    return;
  }
  if (HZuvo::Me().IsInNoTraceMode()) {
    IDebug::Debug::Log(u"无痕模式不同步");
    return;
  }
  if (seams().GetMyDataCurrentOnFocus) {
    seams().GetMyDataCurrentOnFocus();
  } else {
    IDebug::Debug::Log("[DashboardMono] getMyDataCurrentOnFocus is not wired; no request sent");
  }
}

void DashboardMono::ReportDeviceDetails() {
  IDebug::Debug::Log(u"📱 开始主动上报设备详情，原因: " + std::u16string(kDeviceReportReason));
  // Uncaught on purpose: the task failure reaches the error reporter as a device report. The
  // delayed call is the state object's own, not a facade task: StopAllCoroutines leaves it.
  HZuvoExtension::MyInvoke(
      this, [] { throw DeviceReportException(std::u16string(kDeviceReportReason)); }, 1.0f);
}

void DashboardMono::CreateQuitDialogueBox() {
  // The reference to the last box is the guard against stacking dialogs; once that box is gone, a
  // new call may open another.
  if (!HZuvoExtension::Zuvo_IsNull(_box)) return;
  if (!seams().CreateQuitDialogueBox) {
    IDebug::Debug::LogWarning("[DashboardMono] the quit dialog is not wired");
    return;
  }
  std::u16string text =
      u"确认要退出" + HZuvoExtension::Zuvo_SpecialForBox(u"波莫识字", 100) + u"吗？";
  // Keeping the returned object is what makes the guard at the top work on the next call.
  _box.Reset(seams().CreateQuitDialogueBox(text));
}

std::u16string DashboardMono::GetLearnedWordsInLocalAndCloudNoRepeat() {
  // An empty result counts as not cached, so a user without learned characters has the list built
  // again on each call.
  if (HZuvoExtension::Zuvo_IsNull(_learnedWordLocalAndCloud)) {
    IDebug::Debug::Log(HZuvoExtension::Zuvo_AddColor(u"组装云端记录"));
    HPrefs& prefs = HPrefs::Me();
    // The cloud part comes first and the lists are joined before repeats are removed, so a
    // character found in both is kept once.
    std::u16string all = HZuvoExtension::Zuvo_ToPureChineses(prefs.LearnedWordsInCloud()) +
                         HZuvoExtension::Zuvo_ToPureChineses(prefs.LearnedWordsInLocal().text);
    _learnedWordLocalAndCloud = HZuvoExtension::Zuvo_RemoveSame(all);
  }
  return _learnedWordLocalAndCloud;
}

int DashboardMono::GetLastPage() {
  // Valid units are 0 to 5. The check is needed because currentClickTower is a public field that
  // other code can set to any number.
  if (currentClickTower < 0 || currentClickTower >= kGradeUnits) {
    IDebug::Debug::LogWarning(
        "GetLastPage: currentClickTower (" + std::to_string(currentClickTower) +
        ") is out of bounds for _lastStayingPageArray (Length: " + std::to_string(kGradeUnits) +
        "). Returning 0 as a fallback.");
    return 0;
  }
  return _lastStayingPageArray[currentClickTower];
}

void DashboardMono::SetLastPage(int page) {
  if (currentClickTower < 0 || currentClickTower >= kGradeUnits) {
    IDebug::Debug::LogWarning(
        "SetLastPage: currentClickTower (" + std::to_string(currentClickTower) +
        ") is out of bounds for _lastStayingPageArray (Length: " + std::to_string(kGradeUnits) +
        "). Cannot set page.");
    return;
  }
  _lastStayingPageArray[currentClickTower] = page;
}

void DashboardMono::UpdateLockScreenTime() {
  if (seams().UpdateLockTime) seams().UpdateLockTime();
}

void DashboardMono::ClearLearnedWords() {
  HPrefs::Me().SetLearnedWordsInThisRound(u"");
}

// The reason is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
engine::Task DashboardMono::CheckAndRestoreAudioFocus(std::u16string reason) {
  co_await engine::SecondsRealtime(1);
  // An empty size seam counts as 0 and so takes the same branch as a stuck output.
  int size = seams().AudioBufferSize ? seams().AudioBufferSize() : 0;
  if (size != 0) {
    IDebug::Debug::Log("[AudioFocus] 音频系统自动恢复 (DSP buffer size: " + std::to_string(size) +
                       "). 无需硬重置.");
  } else {
    IDebug::Debug::LogWarning(u"[AudioFocus] 音频系统在1秒后仍卡住 (DSP buffer size is 0). 原因: " +
                              reason + u". 执行硬重置.");
    if (seams().RestartAudioOutput) seams().RestartAudioOutput(reason);
  }
  IDebug::Debug::Log("[AudioFocus] 音频焦点检查和恢复流程完成.");
}

std::u16string DashboardMono::ElapsedTime() {
  double elapsed = seams().EyeProtectionElapsedSeconds ? seams().EyeProtectionElapsedSeconds() : 0;
  // Negative times count as 0 and fractions are dropped: 3725.9 s becomes 3725, shown as "62:05".
  long seconds = static_cast<long>(std::floor(std::max(0.0, elapsed)));
  // The minutes in total: an hour is not dropped (61 minutes read "61:00").
  return TwoDigits(seconds / 60) + u":" + TwoDigits(seconds % 60);
}

engine::TaskHandle DashboardMono::RunFacadeTask(engine::Task task, std::string name,
                                                const std::source_location& where, bool lasting) {
  // Finished handles are dropped on each new start, which keeps the list from growing over a long
  // run.
  std::erase_if(facadeTasks_, [](const engine::TaskHandle& h) { return !h.IsRunning(); });
  engine::TaskHandle handle = StartCoroutine(std::move(task), std::move(name), where);
  // A task that ended during its start has nothing left to stop and is not recorded.
  if (handle.IsRunning() && !lasting) facadeTasks_.push_back(handle);
  return handle;
}

void DashboardMono::StopFacadeTasks() {
  // The list is emptied before the first stop, so a task started or stopped meanwhile cannot
  // disturb this loop, and a newly started one stays recorded.
  std::vector<engine::TaskHandle> tasks = std::move(facadeTasks_);
  facadeTasks_.clear();
  for (const auto& h : tasks) StopCoroutine(h);
}

size_t DashboardMono::RunningFacadeTaskCount() const {
  // Counts by state, not by list size, since ended tasks stay listed until the next RunFacadeTask.
  // Lasting tasks are not included.
  return std::count_if(facadeTasks_.begin(), facadeTasks_.end(),
                       [](const engine::TaskHandle& h) { return h.IsRunning(); });
}

}  // namespace zuvo
