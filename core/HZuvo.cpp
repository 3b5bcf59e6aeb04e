// HZuvo's spine: the instance, the state object, flags, background work, the object registry,
// the pool and the cache sweeps. Diagnostics, the operation log and scenes have files of their own.
#include "core/HZuvo.h"

#include <cmath>

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/FunctionName.h"
#include "engine/core/Prototype.h"
#include "core/DashboardMono.h"
#include "core/GCMono.h"
#include "core/HZuvoTimer.h"
#include "core/PooledGameObjectsMono.h"

namespace zuvo {

namespace {
// "zuvo::Demo::Run(int)" -> "Run"; lambdas report their enclosing function.
std::string MemberName(const char* function) {
  std::string_view f(function ? function : "");
  std::string head = engine::QualifiedFunctionName(f);
  if (size_t colons = head.rfind("::"); colons != std::string::npos) head = head.substr(colons + 2);
  return head.empty() ? std::string(f) : head;
}

// Round half to even, whatever the floating-point rounding mode.
int RoundHalfToEven(float value) {
  double v = value;
  double floor = std::floor(v);
  double diff = v - floor;
  double r = diff < 0.5   ? floor
             : diff > 0.5 ? floor + 1
                          : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
  return static_cast<int>(r);
}

// Missing, destroyed, or on its way out this frame (its object's destroy is pending).
bool Gone(const engine::Ref<DashboardMono>& dashboard) {
  const DashboardMono* d = dashboard.Get();
  return HZuvoExtension::Zuvo_IsNull(d) || HZuvoExtension::Zuvo_IsNull(d->gameObject());
}

engine::Task InvokeLater(std::function<void()> action, float delay) {
  co_await engine::Seconds(delay > 0 ? delay : 0);
  if (action) action();
}
}  // namespace

HZuvo& HZuvo::Me() {
  return engine::Engine::Current().Local<HZuvo>();
}

HZuvo::Seams& HZuvo::seams() {
  return engine::Engine::Current().Local<Seams>();
}

// ---- the state object ----

DashboardMono& HZuvo::Dashboard() {
  if (Gone(dashboard_)) {
    engine::GameObject* object =
        engine::GameObject::Create(std::u16string(DashboardMono::kObjectName));
    // Awake registers it (SetDashboard) before AddComponent returns.
    dashboard_.Reset(object->AddComponent<DashboardMono>());
  }
  return *dashboard_.Get();
}

void HZuvo::SetDashboard(DashboardMono* dashboard) {
  dashboard_.Reset(dashboard);
}

bool HZuvo::IsDashboardDone() const {
  return Gone(dashboard_);
}

// ---- flags ----

void HZuvo::SetFlagIntoDict(std::u16string_view key, bool value) {
  auto& flags = Dashboard().dictAllFlags;
  if (auto it = flags.find(key); it != flags.end()) {
    it->second = value;
  } else {
    flags.emplace(std::u16string(key), value);
  }
}

bool HZuvo::GetFlagFromDict(std::u16string_view key) {
  auto& flags = Dashboard().dictAllFlags;
  auto it = flags.find(key);
  if (it == flags.end()) {
    SetFlagIntoDict(key, false);
    return false;
  }
  return it->second;
}

bool HZuvo::IsInNoTraceMode() {
  return GetFlagFromDict(MyFlags::NoTraceMode);
}

// ---- background work ----

engine::TaskHandle HZuvo::StartCoroutine(engine::Task task, std::source_location where) {
  return StartTracked(std::move(task), {}, where);
}

engine::TaskHandle HZuvo::StartCoroutine(engine::Task task, std::string bodyName,
                                         std::source_location where) {
  return StartTracked(std::move(task), std::move(bodyName), where);
}

engine::TaskHandle HZuvo::StartLastingCoroutine(engine::Task task, std::string bodyName,
                                                std::source_location where) {
  return StartTracked(std::move(task), std::move(bodyName), where, true);
}

engine::TaskHandle HZuvo::StartTracked(engine::Task task, std::string bodyName,
                                       const std::source_location& where, bool lasting) {
  using Tracker = ZuvoCoroutineTracker_zandor_20260818;
  const std::string file = where.file_name();
  const int line = static_cast<int>(where.line());
  const std::string member = MemberName(where.function_name());
  // Without a name of the caller's the launch number names the body.
  if (bodyName.empty())
    bodyName = "Task#" + std::to_string(Tracker::NextLaunchNumber_zandor_20260818());
  int seq = Tracker::RecordLaunch_zandor_20260818(file, line, member, task, bodyName);
  if (!task.Valid()) {
    IDebug::Debug::LogWarning("[HZuvo] StartCoroutine without a task at " + file + ":" +
                              std::to_string(line));
    return {};
  }
  engine::Task guarded =
      Tracker::Guard_zandor_20260818(std::move(task), seq, file, line, member, bodyName);
  return Dashboard().RunFacadeTask(std::move(guarded), bodyName, where, lasting);
}

void HZuvo::StopCoroutine(const engine::TaskHandle& handle) {
  if (!handle.Valid()) return;
  if (IsDashboardDone()) return;
  Dashboard().StopCoroutine(handle);
}

void HZuvo::StopAllCoroutines() {
  if (IsDashboardDone()) return;
  Dashboard().StopFacadeTasks();
}

engine::TaskHandle HZuvo::MyInvoke(std::function<void()> action, float delay,
                                   std::source_location where) {
  return Dashboard().RunFacadeTask(InvokeLater(std::move(action), delay), "HZuvo.MyInvoke", where);
}

engine::Ref<HZuvoTimer> HZuvo::CreateAndBeginTimer(std::function<void()> action,
                                                   engine::GameObject* owner,
                                                   std::shared_ptr<engine::AudioClip> clip,
                                                   float delayTime, float interval, int times) {
  DashboardMono& dashboard = Dashboard();
  HZuvoTimer* timer = dashboard.gameObject()->AddComponent<HZuvoTimer>();
  timer->leftTimes = times;
  timer->interval = RoundHalfToEven(interval);
  timer->classNameOfUser = GetCurrentClassName(action);
  timer->toDo = std::move(action);
  timer->MyUser.Reset(owner);
  timer->SetClip(std::move(clip));
  engine::Ref<HZuvoTimer> ref(timer);
  MyInvoke(
      [ref] {
        if (HZuvoTimer* t = ref.Get()) t->BeginRightNow();
      },
      delayTime);
  return ref;
}

// ---- objects ----

engine::GameObject* HZuvo::GetCanvas() const {
  return engine::GameObject::FindWithTag(u"Canvas");
}

engine::GameObject* HZuvo::GetPooledGameObjects(const engine::GameObject* model,
                                                engine::GameObject* parent, int countToPool) {
  engine::GameObject* host = Dashboard().gameObject();
  auto* pool = host->GetComponent<PooledGameObjectsMono>();
  if (!pool) pool = host->AddComponent<PooledGameObjectsMono>();
  pool->model.Reset(const_cast<engine::GameObject*>(model));
  pool->parent.Reset(parent);
  pool->countToPool = countToPool;
  return pool->GetPooledObject();
}

void HZuvo::DeletePooledComponent() {
  if (IsDashboardDone()) return;
  for (auto* pool : Dashboard().gameObject()->GetComponents<PooledGameObjectsMono>())
    if (!pool->IsDestroyPending() && pool->IsStale()) engine::Destroy(pool);
}

void HZuvo::AddActiveGOIntoDict(std::u16string_view name, engine::GameObject* obj) {
  auto& registry = Dashboard().dictActiveObjects;
  std::erase_if(registry,
                [](const auto& entry) { return HZuvoExtension::Zuvo_IsNull(entry.second); });
  registry[std::u16string(name)].Reset(obj);
}

engine::Ref<engine::GameObject> HZuvo::FindActiveGOInDict(std::u16string_view name) {
  auto& registry = Dashboard().dictActiveObjects;
  auto it = registry.find(name);
  return it == registry.end() ? engine::Ref<engine::GameObject>() : it->second;
}

void HZuvo::DestroyFromDict(std::u16string_view name) {
  auto& registry = Dashboard().dictActiveObjects;
  auto it = registry.find(name);
  if (it == registry.end() || HZuvoExtension::Zuvo_IsNull(it->second)) return;
  engine::Destroy(it->second.Get());
  registry.erase(it);
}

// ---- cache sweeps and scope names ----

void HZuvo::BeginMyGCCollectForBundle() {
  engine::GameObject* host = Dashboard().gameObject();
  if (auto* gc = host->GetComponent<GCMono>()) gc->UnloadBundleAssets();
}

void HZuvo::BeginMyGCCollectForSingle() {
  engine::GameObject* host = Dashboard().gameObject();
  if (auto* gc = host->GetComponent<GCMono>()) gc->UnloadSingleAsset();
}

std::u16string HZuvo::GetAssetTypeNameByEnum(UserType userType) {
  std::u16string value;
  switch (userType) {
    case UserType::CurrentGame:
      value = u"全局永久";
      break;
    case UserType::CurrentScene:
      value = Dashboard().currentScene();
      break;
    case UserType::CurrentPoetry:
      if (seams().CurrentLevelTitle) value = seams().CurrentLevelTitle();
      break;
    case UserType::CurrentWord:
      value = HPrefs::Me().CurrentWord();
      break;
    case UserType::CurrentLink:
      value = Dashboard().currentPlayingLink;
      break;
    default:
      return {};
  }
  return u"$" + value + u"$";
}

void HZuvo::MyUnload(const std::shared_ptr<engine::Asset>& asset) {
  if (!asset) return;
  // Templates are released with the unused assets after a scene load, not one by one.
  if (dynamic_cast<const engine::Template*>(asset.get())) return;
  engine::Engine::Current().Assets().Unload(asset.get());
}

// ---- wiring ----

void HZuvo::InstallPrefsHooks() {
  HPrefs::Hooks& hooks = HPrefs::Me().hooks;
  hooks.SetDashboardCurrentWord = [](std::u16string_view word) {
    HZuvo::Me().Dashboard().currentWord.assign(word);
  };
  hooks.SetDashboardCurrentPoetry = [](std::u16string_view title) {
    HZuvo::Me().Dashboard().currentPoetry.assign(title);
  };
  hooks.SetDashboardMistakenWords = [](std::u16string_view words) {
    HZuvo::Me().Dashboard().mistakenWords.assign(words);
  };
  hooks.HasCustomNextWord = [] {
    return !HZuvoExtension::Zuvo_IsNull(HZuvo::Me().Dashboard().customToLearnWords);
  };
  hooks.CustomToLearnWords = [] { return HZuvo::Me().Dashboard().customToLearnWords; };
  hooks.SetCustomToLearnWords = [](std::u16string_view words) {
    HZuvo::Me().Dashboard().customToLearnWords.assign(words);
  };
  hooks.IsInNoTraceMode = [] { return HZuvo::Me().IsInNoTraceMode(); };
  hooks.GetProgressIdxByWord = [](std::u16string_view word) {
    return HZuvo::Me().GetProgressIdxByWord(word);
  };
  hooks.SetCurrentProgressIdx = [](int index) {
    HZuvo& facade = HZuvo::Me();
    facade.SetCurrentProgressIdx_FollowingFinger(index);
    facade.CurrentProgressIdx_FollowingWord = index;
    facade.SetCurrentGrade(index);
  };
  hooks.SaveQuickStartWordForGrade = [](int gradeIndex, std::u16string_view word) {
    HZuvo::Me().SaveQuickStartWordForGrade_zandor_20260725(gradeIndex, word);
  };
  hooks.SendToPHP_OnChangeCurrentWord = [](std::u16string_view) {
    HZuvo& facade = HZuvo::Me();
    if (seams().UploadLocalInfoToPHP)
      facade.StartLastingCoroutine(seams().UploadLocalInfoToPHP(), "HZuvo.UploadLocalInfoToPHP");
  };
  hooks.GetAllLearnedWordsMaybeRepeat = [] { return HZuvo::Me().GetAllLearnedWordsMaybeRepeat(); };
  hooks.LocalNow = [] { return LocalClock::Now(); };
  hooks.AddOpList = [](std::u16string_view entry) { HZuvo::Me().AddOpList(entry); };
  hooks.SendErrorToMonitor = [](std::u16string_view message, std::u16string_view detail) {
    HZuvo::Me().SendErrorToMonitor(message, detail);
  };
}

void HZuvo::InstallContentSeams() {
  seams().CurrentLevelTitle = [] { return HZuvo::Me().CurrentLevelTitle(); };
  seams().GetAudioBySO = [](int group, int index) {
    return HZuvo::Me().GetAudioBySO(group, index);
  };
}

}  // namespace zuvo
