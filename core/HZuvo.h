#pragma once
// HZuvo: the one service object through which every screen reaches the shared services. This
// header holds its spine: the persistent state object behind it, the named run-time flags,
// background work (tracked tasks, delayed calls, reminder timers), the registry of live objects,
// the shared object pool, the cache sweeps, the diagnostics hooks, the operation log and the
// least of scene loading. The other families of operations join it in their own files.
//
// What it does not do: it owns no scene object. Everything that must live on an engine object
// (tasks, timers, flags, caches, the registry) lives on DashboardMono, the component on the
// object "仪表盘" that survives every scene change; HZuvo only holds a Ref to it.
//
// Lifecycle: Me() is created on first use and lives for the run (ResetStaticVariables forgets it;
// references taken from Me() end with that). Main thread only; no locks.
//
// Tasks: StartCoroutine records the call site (file, line, function, filled in by the defaulted
// std::source_location) with the task tracker and runs the task guarded on the state object, so
// it outlives the screen that started it; a failure is noted with its launch point and then goes
// to the engine's task failure hook (the error reporter). MyInvoke and the timers' pending starts
// run there too; StopAllCoroutines stops these facade tasks and nothing else on the state object.
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "data/UserType.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class DashboardMono;
class HZuvoTimer;

class HZuvo {
 public:
  // Work the facade hands to parts that later issues build. An empty seam does nothing (said
  // per seam); the issue that builds the part fills it at boot.
  struct Seams {
    // Uploads the cloud operation log ("sendOpListToPHP", server issue). Returns true when a
    // request went out; the sender then calls ConfirmOpListSent(list) or OpListSendFailed().
    // Empty: nothing is sent and the list is kept.
    std::function<bool(std::u16string_view list)> SendOpListToPHP;
    // The current level title (lesson logic): the owner value of the CurrentPoetry scope.
    // Empty: the empty text.
    std::function<std::u16string()> CurrentLevelTitle;
    // Stops the narration channel (audio channels): on scene changes and when the playing link
    // is cleared.
    std::function<void()> StopNarration;
    // A clip of the system sound table by group and index (audio services). Empty or null: the
    // click falls back to a built-in tick.
    std::function<std::shared_ptr<engine::AudioClip>(int group, int index)> GetAudioBySO;
  };
  static inline Seams seams;

  // Local operation log bound, in UTF-16 code units; the cloud list is bounded alike.
  static constexpr size_t kOpListMaxChars = 10000;
  static constexpr std::u16string_view kOpListSeparator = u" <- ";

  static HZuvo& Me();
  // Forgets the single instance; the next Me() builds a fresh one. The state object is kept.
  static void ResetStaticVariables();

  HZuvo() = default;
  HZuvo(const HZuvo&) = delete;
  HZuvo& operator=(const HZuvo&) = delete;

  // ---- The state object ---------------------------------------------------------------------
  // The live state object; creates the object "仪表盘" with a DashboardMono when there is none
  // (or it is destroyed, even pending). Never fails.
  DashboardMono& Dashboard();
  // Stores the reference only (the state object does it when it wakes).
  void SetDashboard(DashboardMono* dashboard);
  // True when the state object is missing or destroyed: teardown code tests it so that it does
  // not create a new one.
  bool IsDashboardDone() const;

  // ---- Named run-time flags (never stored; a flag never set reads false) ---------------------
  void SetFlagIntoDict(std::u16string_view key, bool value);
  // Reading also creates the entry, with false.
  bool GetFlagFromDict(std::u16string_view key);
  // The flag "无痕模式".
  bool IsInNoTraceMode();

  // ---- Background work on the state object --------------------------------------------------
  // Starts a tracked task; the task runs under the body name "Task#<launch number>".
  engine::TaskHandle StartCoroutine(engine::Task task,
                                    std::source_location where = std::source_location::current());
  // The same under a body name of the caller's choice (it appears in failure traces).
  engine::TaskHandle StartCoroutine(engine::Task task, std::string bodyName,
                                    std::source_location where = std::source_location::current());
  // An empty handle is ignored.
  void StopCoroutine(const engine::TaskHandle& handle);
  // Stops the tracked tasks, the pending MyInvoke calls and the pending starts of timers; not the
  // tasks of other components (a timer's count-down) nor the state object's own routines.
  void StopAllCoroutines();
  // Runs `action` once after `delay` seconds of game time, never inside this call (a delay of 0
  // or less still waits a frame). Untracked.
  // The call site is the task's launch point in failure traces.
  engine::TaskHandle MyInvoke(std::function<void()> action, float delay,
                              std::source_location where = std::source_location::current());
  // Adds a reminder timer to the state object: `times` firings, `interval` rounded to whole
  // seconds (halves to even), first firing `delayTime` seconds after the call (later frame).
  HZuvoTimer* CreateAndBeginTimer(std::function<void()> action, engine::GameObject* owner,
                                  std::shared_ptr<engine::AudioClip> clip, float delayTime,
                                  float interval, int times);

  // ---- Audio channels (AudioManager on the state object; a lost channel is made again) -------
  static constexpr float CLICK_VOLUME_SCALE_20260526 = 0.5f;
  engine::AudioSource* GetPlayerSubtitle();
  engine::AudioSource* GetPlayerTimer();
  engine::AudioSource* GetPlayerBgInStudyScene();
  engine::AudioSource* GetPlayerSound();
  // The click (sound table 2, 4) once over the sound channel at CLICK_VOLUME_SCALE_20260526,
  // when `unconditional` or the primary pointer was released in this frame.
  void PlayClick(bool unconditional);

  // ---- Objects --------------------------------------------------------------------------------
  // The object tagged "Canvas" (first match), or null.
  engine::GameObject* GetCanvas() const;
  // An idle object from the one shared pool (its template, parent and size are overwritten with
  // these): the first pooled object not active, else a new inactive copy.
  engine::GameObject* GetPooledGameObjects(const engine::GameObject* model,
                                           engine::GameObject* parent, int countToPool);
  // Destroys the pool component when its pool is empty or its first object is gone.
  void DeletePooledComponent();
  // Prunes entries whose object is gone, then stores obj under name (replacing).
  void AddActiveGOIntoDict(std::u16string_view name, engine::GameObject* obj);
  // The registered object, possibly destroyed (test the Ref); an unset Ref when absent.
  engine::Ref<engine::GameObject> FindActiveGOInDict(std::u16string_view name);
  // Destroys a live registered object and forgets it; a stale entry stays until the next add.
  void DestroyFromDict(std::u16string_view name);

  // ---- Scoped asset cache: sweeps and scope names --------------------------------------------
  void BeginMyGCCollectForBundle();
  void BeginMyGCCollectForSingle();
  // "$" + the scope's present owner value + "$".
  std::u16string GetAssetTypeNameByEnum(UserType userType);
  // Releases one asset from the engine's cache; templates are left to the unused-asset release.
  void MyUnload(const std::shared_ptr<engine::Asset>& asset);

  // ---- Diagnostics ----------------------------------------------------------------------------
  // Puts a line in front of the exception record "报错手动记录" (newest 150 non-empty lines kept).
  // With an error the line names the recording frame (C++ keeps no throw-site trace: the caller's
  // function and line stand for it). Never throws.
  void RecordException(const std::exception_ptr& error, std::u16string_view customMessage,
                       std::source_location where = std::source_location::current());
  // Forwards to the IErrorMonitoring component on "收集报错信息", found lazily and then kept; with
  // no such object or component it sends nothing and looks again next time.
  void SendErrorToMonitor(std::u16string_view errorMessage, std::u16string_view detail = {});
  void ShowOrHideLog(bool isEnabled);
  // The demangled type of the callable ("" for an empty action); reminder timers keep it.
  static std::u16string GetCurrentClassName(const std::function<void()>& action);

  // ---- Operation log (preferences "本地OpList" and "OpList") ----------------------------------
  // "[MM-dd HH:mm:ss] " + str in front of the local log; oldest entries trimmed past 10,000.
  void AddOpList(std::u16string_view str);
  // str in front of the cloud list (and "[Cloud]" + str in the local log); when the list is due
  // and no upload is pending, hands it to the SendOpListToPHP seam. The list stays stored until
  // ConfirmOpListSent.
  void AddOpListIntoCloud(std::u16string_view str);
  // Due: at least OpListMaxLength long, or containing a trigger word of SEND_NOW_IF_CONTAINS.
  bool CanSendOpList(std::u16string_view opList);
  // The upload of `sentList` succeeded: those entries leave the stored cloud list (entries added
  // meanwhile stay). Ends the pending upload.
  void ConfirmOpListSent(std::u16string_view sentList);
  // The upload failed or was refused: the entries stay for the next due entry.
  void OpListSendFailed();
  bool IsOpListSendPending() const { return opListInFlight_; }

  // ---- Scenes (the least that the spine needs; navigation completes it) ----------------------
  // "LoadScene: " + name into the local log, the scene-load-start event, the common clean-up,
  // the engine load (end of this frame), the group-cache sweep and the unused-asset release.
  void MyLoadScene(std::u16string_view sceneName);
  // Kills tweens, drops a stale pool and the touch catcher "大触控板", stops narration and moves
  // currentScene to previousScene and the new name into currentScene.
  void DoWhenLoadNewScene(std::u16string_view sceneName);
  // The scene-load-start event (static, main thread). Returns an id for RemoveOnSceneLoadStart.
  static int AddOnSceneLoadStart(std::function<void(std::u16string_view sceneName)> listener);
  static void RemoveOnSceneLoadStart(int id);
  // Stores the playing link on the state object (clearing it stops narration unless the link
  // "字入场" is on show) and tells the flow probe.
  void SetPlayingLink(std::u16string_view link);
  std::u16string GetPlayingLinkName();

  // ---- Wiring ---------------------------------------------------------------------------------
  // Fills the preference layer's hooks that reach the facade and the state object (mirrors of
  // the current character, poem and error-prone characters, the custom queue, no-trace mode,
  // the operation log and the error forwarder).
  static void InstallPrefsHooks();

 private:
  engine::TaskHandle StartTracked(engine::Task task, std::string bodyName,
                                  const std::source_location& where);
  static void RaiseSceneLoadStart(std::u16string_view sceneName);

  engine::Ref<DashboardMono> dashboard_;
  // The error reporter found on "收集报错信息" (a component that implements IErrorMonitoring).
  engine::Ref<engine::Component> errorMonitoring_;
  bool opListInFlight_ = false;
  std::u16string addedDuringSend_;  // cloud entries added while an upload is pending
};

}  // namespace zuvo
