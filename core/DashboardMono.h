#pragma once
// DashboardMono: the persistent state object, the one component that lives for the whole run on
// the object "仪表盘" and survives every scene change. It holds the run-time state that screens
// hand to each other (scenes, current character and playing link, review characters, named
// flags, asset caches, recordings, small per-screen memories), hosts the facade's background work
// (HZuvo::StartCoroutine, MyInvoke, reminder timers) and carries the run-time services on its
// object: GCMono and SceneLoadTimer from the start, HEvent, HZuvoTimer and PooledGameObjectsMono
// on first use, and whatever the AttachServices seam adds.
//
// Nobody creates it directly: HZuvo::Dashboard() makes one whenever the facade holds none, and a
// scene that brings one has it adopted when it wakes. Nothing destroys it; were it destroyed,
// the next Dashboard() read makes a fresh one with the initial values below.
//
// Lifecycle:
//   Awake     registers itself with the facade, keeps its object across scene loads, moves the
//             progress indexes to the stored character's grade, attaches GCMono and
//             SceneLoadTimer and runs the AttachServices seam.
//   Start     copies the current character and poem from the preferences and starts
//             CheckConfigRoutine (every 300 s: the configuration request while a phone number is
//             stored).
//   focus     the first gain is the launch's own; later gains ask for the user record unless
//             no-trace mode is on.
// No per-frame work. Main thread only.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MyLoadAllEntry.h"
#include "core/MyLoadEntry.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Task.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class DashboardMono : public engine::Component {
 public:
  // The calls the state object makes into the layers above it, filled at boot by the part that
  // does the work. An empty seam does nothing (the state object logs where that matters).
  struct Seams {
    // The configuration request "getBasicConfig" (server sync), every 300 s while a phone
    // number is stored.
    engine::Hook<void()> GetBasicConfig{"DashboardMono.GetBasicConfig"};
    // The user-record request "getMyDataCurrentOnFocus" (server sync), on regaining focus.
    engine::Hook<void()> GetMyDataCurrentOnFocus{"DashboardMono.GetMyDataCurrentOnFocus"};
    // Shows the two-button quit dialog with `text`, confirm on the left quitting the app (the dialog
    // box), and returns the box's object.
    engine::Hook<engine::GameObject*(std::u16string_view text)> CreateQuitDialogueBox{
        "DashboardMono.CreateQuitDialogueBox"};
    // The timer channel of the five audio channels (AudioManager); reminder timers take
    // it when they are created. Empty or null: timers run silent.
    engine::Hook<engine::AudioSource*()> TimerPlayer{"DashboardMono.TimerPlayer"};
    // Further services that the state object carries (eye-protection lock, send-to-background,
    // audio output restarter); run when it wakes.
    engine::Hook<void(DashboardMono&)> AttachServices{"DashboardMono.AttachServices"};
    // The eye-protection lock: elapsed seconds of the current period, and re-reading its minutes.
    engine::Hook<double()> EyeProtectionElapsedSeconds{"DashboardMono.EyeProtectionElapsedSeconds"};
    engine::Hook<void()> UpdateLockTime{"DashboardMono.UpdateLockTime"};
    // The audio output: the buffer size (0 while stuck) and the hard restart.
    engine::Hook<int()> AudioBufferSize{"DashboardMono.AudioBufferSize"};
    engine::Hook<void(std::u16string_view reason)> RestartAudioOutput{
        "DashboardMono.RestartAudioOutput"};
  };
  // The current engine's.
  static Seams& seams();

  static constexpr std::u16string_view kObjectName = u"仪表盘";
  static constexpr std::u16string_view kDefaultReviewWords = u"你我他";
  static constexpr double kConfigIntervalSeconds = 300;
  static constexpr int kGradeUnits = 6;

  // ---- Caches and registries ----
  StringMyLoadDict dictMyLoad;
  StringMyLoadAllDict dictMyLoadAll;
  std::map<std::u16string, engine::Ref<engine::GameObject>, std::less<>> dictActiveObjects;
  std::map<std::u16string, bool, std::less<>> dictAllFlags;
  // This run's voice recordings in the order recorded (the recorder keeps at most 50).
  std::vector<std::pair<std::u16string, std::shared_ptr<engine::AudioClip>>> recordings;

  // ---- Screens and navigation ----
  // The screen shown or being loaded; read while blank it stores and returns the active scene.
  std::u16string currentScene();
  void SetCurrentScene(std::u16string_view scene) { _currentScene.assign(scene); }
  std::u16string previousScene{AllConst::Scene_Load_00};
  std::u16string lastLearningScene;
  EnumGeneral lastLearningLink = EnumGeneral::NPC_OnClick;
  std::u16string toOpenWhichTabAtParentInterface;
  bool showMedalsAtParentInterface = true;
  int startIdxAtShowcaseCardsBox = 3;
  int currentClickTower = 0;
  int currentShowingImg = 0;
  float currentScrollViewX = 0;
  float scrollViewX_InitValue = 0;
  int modeSwitchClickCount = 0;

  // ---- Study flow ----
  std::u16string currentWord;
  std::u16string currentPoetry;
  std::u16string customToLearnWords;
  EnumGeneral startingLinkInStudyScene = EnumGeneral::WhichLinkShouldBe_CurrentWordBegin;
  EnumGeneral playingLink = EnumGeneral::DailyReview;
  std::u16string currentPlayingLink;
  std::u16string runningLink;  // nothing sets it
  std::u16string justLearnedWord;
  std::u16string skipLinks;
  std::u16string studyIdiom;
  std::u16string notMasterZiXing;
  std::u16string notMasterPinYin;
  std::u16string mistakenWords;
  bool showTipOverEnemyHead = true;
  std::vector<std::u16string> petNamesInOrder;

  // ---- Review ----
  // Read while blank it stores and returns "你我他".
  std::u16string reviewWords();
  void SetReviewWords(std::u16string_view words) { _reviewWords.assign(words); }
  std::u16string xxlRemaningWords;
  int xxlReplayCount = 0;
  std::u16string selectedWordsInCards;

  // ---- Playground and reading ----
  bool canPlayAnim = false;
  bool canPlayAudio = false;
  int currentGBJIdx = 0;
  std::u16string currentLRBtnName = u"全";

  // ---- Values from the server ----
  int MAX_OFFLINE_DAYS = 30;  // negative: the offline check is off
  std::u16string InReviewingVersion;
  bool isDebugPhone = false;

  // ---- Operations ----
  // For ever: wait 300 s of game time, then the configuration request while a phone number is
  // stored. Started by Start; not a facade task, so StopAllCoroutines leaves it running.
  engine::Task CheckConfigRoutine();
  // Logs the start and 1 s later raises DeviceReportException("主动上报设备详情") uncaught in a
  // delayed call of its own (HZuvo::StopAllCoroutines does not stop it), which the error
  // reporter turns into a device report.
  void ReportDeviceDetails();
  // The quit dialog, unless one still exists.
  void CreateQuitDialogueBox();
  // The learned characters of the cloud list then the device history, Chinese only, repeats
  // removed; cached until SetLearnedWordsInLocalAndCloud or an empty value.
  std::u16string GetLearnedWordsInLocalAndCloudNoRepeat();
  void SetLearnedWordsInLocalAndCloud(std::u16string_view words) {
    _learnedWordLocalAndCloud.assign(words);
  }
  // The last page of the grade unit currentClickTower; out of range logs and gives 0 / changes
  // nothing.
  int GetLastPage();
  void SetLastPage(int page);
  void UpdateLockScreenTime();
  // Empties the characters learned in this lesson.
  void ClearLearnedWords();
  // Hooks of recorded links: StartRecording does nothing, StopRecording gives (0, 0).
  void StartRecording() {}
  std::pair<int, int> StopRecording() { return {0, 0}; }
  // 1 s of real time after a granted focus request: a stuck audio output is restarted.
  engine::Task CheckAndRestoreAudioFocus(std::u16string reason);
  // The eye-protection lock's elapsed time of the period as "mm:ss", the minutes in total.
  std::u16string ElapsedTime();

  // ---- The facade's tasks ----
  // Starts a facade task here and remembers it for StopFacadeTasks, unless it is lasting (work
  // such as a server request in flight, which leaving the study screen must not cut off).
  engine::TaskHandle RunFacadeTask(engine::Task task, std::string name,
                                   const std::source_location& where, bool lasting = false);
  void StopFacadeTasks();
  size_t RunningFacadeTaskCount() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  std::u16string _currentScene;
  std::u16string _reviewWords;
  std::array<int, kGradeUnits> _lastStayingPageArray{};
  bool _isFirstLoading = true;
  std::u16string _learnedWordLocalAndCloud;
  engine::Ref<engine::GameObject> _box;  // the quit dialog while it exists
  std::vector<engine::TaskHandle> facadeTasks_;
};

}  // namespace zuvo
