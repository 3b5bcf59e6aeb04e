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
// Lifecycle: Me() is the current engine's, made on first use and destroyed with that engine
// (references taken from Me() end with it); a new engine starts with a fresh one. Main thread only;
// no locks.
//
// Tasks: StartCoroutine records the call site (file, line, function, filled in by the defaulted
// std::source_location) with the task tracker and runs the task guarded on the state object, so
// it outlives the screen that started it; a failure is noted with its launch point and then goes
// to the engine's task failure hook (the error reporter). MyInvoke and the timers' pending starts
// run there too; StopAllCoroutines stops these facade tasks and nothing else on the state object.
#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MyLoadAllEntry.h"
#include "core/MyLoadEntry.h"
#include "core/ParentControlQuestion.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/PHPReturnInfo.h"
#include "data/UserType.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Template;
class Text;
class Texture2D;
}  // namespace engine

namespace zuvo {

template <class V>
class ContentDict;
struct Level;
struct LevelResult;
struct MyLeveledReading;
struct MyWord;
struct Siblings;
class DashboardMono;
class DataAllLevels;
class DataConfig;
class DataDayScript;
class DataIdiom;
class DataIdiomTable;
class DataLeveledReading;
class DataPoetryLinesPos;
class DataWordBase;
class DialogueBox;
class DialogueBoxOnParentControl;
class HZuvoTimer;
class ZuvoAudioPlayer;

class HZuvo {
 public:
  // Work the facade hands to the layers above it (server sync, audio, shared components),
  // filled at boot by the part that does it. An empty seam does nothing (said per seam).
  struct Seams {
    // Uploads the cloud operation log ("sendOpListToPHP", server sync). Returns true when a
    // request went out; the sender then calls ConfirmOpListSent(list) or OpListSendFailed().
    // Empty: nothing is sent and the list is kept.
    engine::Hook<bool(std::u16string_view list)> SendOpListToPHP{"HZuvo.SendOpListToPHP"};
    // The current level title (lesson logic): the owner value of the CurrentPoetry scope.
    // Empty: the empty text.
    engine::Hook<std::u16string()> CurrentLevelTitle{"HZuvo.CurrentLevelTitle"};
    // Stops the narration channel (audio channels): on scene changes and when the playing link
    // is cleared.
    engine::Hook<void()> StopNarration{"HZuvo.StopNarration"};
    // A clip of the system sound table by group and index (audio services). Empty or null: the
    // click falls back to a built-in tick.
    engine::Hook<std::shared_ptr<engine::AudioClip>(int group, int index)> GetAudioBySO{
        "HZuvo.GetAudioBySO"};
    // The lesson summary "finishOnceStudy" (server sync): the report without tags, the learned
    // words field, the mistakes summary and the accuracy. The task runs kept across study exits.
    // Empty: nothing is sent (logged).
    engine::Hook<engine::Task(std::u16string studyReport, std::u16string learnedWords,
                              std::u16string summary, std::u16string accuracy)>
        OnFinishOnceStudy{"HZuvo.OnFinishOnceStudy"};
    // The current-character upload "uploadLocalInfoToPHP" (server sync), kept like the above.
    // Empty: nothing is sent.
    engine::Hook<engine::Task()> UploadLocalInfoToPHP{"HZuvo.UploadLocalInfoToPHP"};
    // The star display of the review-congratulation box (shared components): lights the stars
    // its object's name counts. Empty: the box shows its template's stars.
    engine::Hook<void(engine::GameObject* box)> StarLightup{"HZuvo.StarLightup"};
    // What the study screen builds in its first frame besides the current word's data (lesson
    // logic: the template group of the link a lesson resumes at), for its load to decode ahead.
    // Empty: the word's data only.
    engine::Hook<std::vector<std::string>(std::u16string_view word)> StudyEntryAhead{
        "HZuvo.StudyEntryAhead"};
    // ---- Start-up hooks (server sync). Empty: the consent, splash and home pages log that
    // the hook is not there and go on. ----
    // First install accepted: sets the run flags "家长必读" and "后台配置游戏元素".
    engine::Hook<void()> DoWhenFirstInstall{"HZuvo.DoWhenFirstInstall"};
    // Once per run, from the splash: the opening log line and the run flags.
    engine::Hook<void()> DoWhenFirstEnter00Load{"HZuvo.DoWhenFirstEnter00Load"};
    // Once per day, from the splash, while "上次签到日期" is not today.
    engine::Hook<void()> DoWhenFirstOpenAppThisDay{"HZuvo.DoWhenFirstOpenAppThisDay"};
    // True when the app version differs from "本地存的最新版本号". Empty: false.
    engine::Hook<bool()> IsFromNewUpdate{"HZuvo.IsFromNewUpdate"};
    // After an update, once: stores the new version.
    engine::Hook<void()> DoWhenFirstOpenAppAfterUpdate{"HZuvo.DoWhenFirstOpenAppAfterUpdate"};
    // The first home visit of a run; clears "本次打开App，第一次进入首页面".
    engine::Hook<void()> DoWhenFirstOpenAppThisTime{"HZuvo.DoWhenFirstOpenAppThisTime"};
    // The classical home's log console: asks the server whether this phone may show it.
    engine::Hook<void()> AskPHPCanOpenDebugNow{"HZuvo.AskPHPCanOpenDebugNow"};
    // Leaving no-trace study (character library): what it restores; the app fills it with
    // DoWhenExitNoTraceMode. Empty: the lesson driver only clears the flag "无痕模式".
    engine::Hook<void()> DoWhenExitNoTraceMode{"HZuvo.DoWhenExitNoTraceMode"};
    // A report to the lesson driver (FlowLineGeneral::CallBackToGeneral) from a page that may not
    // call it, such as the character table leaving into levelled reading; the app fills it.
    // Empty: the report is dropped (logged once).
    engine::Hook<void(EnumGeneral link)> CallBackToGeneral{"HZuvo.CallBackToGeneral"};
    // The authoring tools' save of a changed data asset (HZuvoExtension::Zuvo_Save). Empty, as
    // in the running app: nothing is saved.
    engine::Hook<void(const std::shared_ptr<engine::Asset>& asset)> SaveAsset{
        "HZuvo.SaveAsset", engine::HookEmpty::Quiet};
  };
  // The current engine's seams().
  static Seams& seams();

  // Local operation log bound, in UTF-16 code units; the cloud list is bounded alike.
  static constexpr size_t kOpListMaxChars = 10000;
  static constexpr std::u16string_view kOpListSeparator = u" <- ";

  static HZuvo& Me();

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
  // A tracked task that StopAllCoroutines leaves running: work that must outlive the study
  // screen (server requests in flight). Everything else is stopped when the study screen goes.
  engine::TaskHandle StartLastingCoroutine(
      engine::Task task, std::string bodyName,
      std::source_location where = std::source_location::current());
  // An empty handle is ignored.
  void StopCoroutine(const engine::TaskHandle& handle);
  // Stops the tracked tasks, the pending MyInvoke calls and the pending starts of timers; not the
  // lasting tasks, the tasks of other components (a timer's count-down) nor the state object's
  // own routines (the configuration loop).
  void StopAllCoroutines();
  // Runs `action` once after `delay` seconds of game time, never inside this call (a delay of 0
  // or less still waits a frame). Untracked.
  // The call site is the task's launch point in failure traces.
  engine::TaskHandle MyInvoke(std::function<void()> action, float delay,
                              std::source_location where = std::source_location::current());
  // Adds a reminder timer to the state object: `times` firings, `interval` rounded to whole
  // seconds (halves to even), first firing `delayTime` seconds after the call (later frame).
  // The timer removes itself when its owner goes: test the Ref.
  engine::Ref<HZuvoTimer> CreateAndBeginTimer(std::function<void()> action,
                                              engine::GameObject* owner,
                                              std::shared_ptr<engine::AudioClip> clip,
                                              float delayTime, float interval, int times);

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
  // With an error the line names the error's first frame as the engine's logical stack has it:
  // inside a task, the task's launch point (the frame a crash report of it starts with); outside
  // one, the recording function and line (C++ keeps no throw-site trace). Never throws.
  void RecordException(const std::exception_ptr& error, std::u16string_view customMessage,
                       std::source_location where = std::source_location::current());
  // Forwards to the IErrorMonitoring component on "收集报错信息", found lazily and then kept; with
  // no such object or component it sends nothing and looks again next time.
  void SendErrorToMonitor(std::u16string_view errorMessage, std::u16string_view detail = {});
  void ShowOrHideLog(bool isEnabled);
  // Logging on, the on-screen log console (PrintMyLogOnScreen) on the state object unless it has
  // one, and 0.01 s later "开始查看日志了，当前操作系统是：" + the operating system's text.
  void PrintLogOnScreen();
  // The device's name contains the setting "test_device_marker"; an empty marker matches nothing.
  bool IsTestDevice();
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
  // Hands the stored cloud list to the upload when it is due and none is pending: entries written
  // before the trigger words arrived are tested again once they are known.
  void SendOpListIfDue();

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

  // ---- Scoped asset cache ---------------------------------------------------------------------
  // One asset of type T at `path` through the single-asset cache, keyed "path.TypeName": a hit
  // re-stamps the entry with `userType`, its present owner name and the time; a miss loads it,
  // stores it under the key and returns it; nothing there logs "字典和磁盘都没有：" + key and
  // returns null (the next call tries again). Text assets are never cached here. An entry whose
  // asset the engine has since released (MyUnload) counts as a miss and is loaded again.
  template <class T>
  std::shared_ptr<T> MyLoad(std::u16string_view path, UserType userType);
  // Every T at `path` (the sprites of a sheet, the assets of a folder, or the one asset there)
  // through the group cache; empty when there is none (nothing is cached then). Text assets are
  // cached here like any other.
  template <class T>
  std::vector<std::shared_ptr<T>> MyLoadAll(std::u16string_view path, UserType userType);
  // Always null; nothing calls it.
  template <class T>
  std::shared_ptr<T> MyLoadSync(std::u16string_view, UserType) {
    return nullptr;
  }
  // The short type name in the cache keys ("Sprite", "AudioClip", "GameObject" for templates,
  // the record type for data assets).
  template <class T>
  static constexpr std::u16string_view CacheTypeName();

  // ---- Course order and levels (read-only) ----------------------------------------------------
  // The course's characters in course order: the main text, CJK only, repeats removed. Built on
  // first use and kept.
  std::u16string pureNewWordsInOrder();
  // A substring test on the course order (the empty text can be studied).
  bool CanStudyThisWord(std::u16string_view word);
  // The level dictionary of "SO/所有关卡" in stored order (the first six are the grade units);
  // empty when the asset is missing.
  const ContentDict<Level>& AllLevels();
  // The lines of "Table/关卡名" (empty lines kept), read while the kept array is empty.
  const std::vector<std::u16string>& AllLevelNames();
  // Reads "Table/关卡名" again.
  std::vector<std::u16string> GetText_LevelName();
  // The first level whose title is exactly `title`, or null.
  const Level* GetLevelByTitle(std::u16string_view title);
  // AllLevelNames()[idx], or "" outside the array.
  std::u16string GetLevelTitle(int idx);
  // The first grade-unit title whose joined lines contain `word`; "" when none.
  std::u16string GetLevelTitleByWord(std::u16string_view word);
  // The current character's grade-unit title, computed while empty and then kept until set.
  std::u16string CurrentLevelTitle();
  void SetCurrentLevelTitle(std::u16string_view title) { _currentLevelTitle.assign(title); }
  // The grade unit (0..5) of a character: the first whose CJK text contains it; 0 when none.
  int GetProgressIdxByWord(std::u16string_view word);

  // ---- Poetry, idiom and history catalogue ----------------------------------------------------
  // Text tables are kept in fields (text assets never enter the cache) and read again while the
  // kept copy is empty.
  std::u16string GetText_PoetryContent_Origin();
  // First position of `word` in the course order; -1 when absent.
  int GetWordIdxInWholeContent(std::u16string_view word);
  // "SO/诗句浮现位置" (scene-scoped; loaded again once released with its scene).
  std::shared_ptr<DataPoetryLinesPos> DataOfPoetryLinesPos();
  // The stored line positions of a poem, else the first n default positions for its n lines;
  // empty when the poem has neither.
  std::vector<engine::Vec3> GetPoetryLinesPosByIdx(std::u16string_view key);
  std::u16string GetText_PoetryThought();
  // The idea after "title：" at the start of a line, up to the line's end; "" when absent.
  std::u16string GetPoetryThoughtText(std::u16string_view poetryIndex);
  static bool IsNormalPoetry(int poetryIndex) { return poetryIndex > 11; }
  // The idiom-story table of "SO/成语故事列表"; empty when the asset is missing.
  const ContentDict<Siblings>& idiomTable();
  std::u16string GetIdiomSubtitleByName(std::u16string_view idiomName);
  std::u16string GetIdiomValue(std::u16string_view idiom);
  static std::vector<std::u16string> GetIdiomWithBg();
  // GetIdiomWithBg with each story of the table written "name：subtitle：value".
  std::vector<std::u16string> GetIdiomCardsWithBg();
  // The title clip, then each part's clip (a choice part: its choices' clips, a value that is no
  // clip as an empty entry). Empty for no story.
  std::vector<std::shared_ptr<engine::AudioClip>> GetIdiomClipsWithoutChoicesBySO(
      const DataIdiom* idiomSO);
  const std::vector<std::u16string>& idiomList();
  const std::vector<std::u16string>& fiveThousandsYearsList();
  std::u16string GetText_IdiomList();
  std::u16string GetText_YearsList();
  std::u16string GetText_HistoryAndPopulation();
  std::u16string GetText_HistoryAndEvent();
  std::vector<std::u16string> GetText_Milestone();
  // Trimmed lines that are not blank, longer than one character and begin with neither "-1" nor
  // "//" (as written).
  static std::vector<std::u16string> GetValidContentInText(std::u16string_view text);
  // floor((finalLength - n) / 2) pad characters on each side.
  static std::u16string PadCharBothSidesForString(std::u16string_view handleString, int finalLength,
                                                  char16_t padChar);

  // ---- Character data -------------------------------------------------------------------------
  // "Current" is the character HPrefs::CurrentWord.
  // The all-words table of "跨场景的资源/Table文件多合一"; empty when the asset is missing.
  const ContentDict<MyWord>& myTableDict();
  // The character's record, or an empty one (not added to the table).
  MyWord GetConfigByWord(std::u16string_view word);
  std::u16string GetPinYinByWord(std::u16string_view currentWord);
  std::u16string GetCurrentPinYin();
  std::u16string GetCurrentBbSubtitles();
  std::u16string GetCurrentZuCi();
  std::u16string GetCurrentFiveElements();
  // The plain letter that files the character's assets ("" without pinyin).
  std::u16string GetFirstLetterOfWord(std::u16string_view word);
  static std::u16string ArrangePath(std::u16string_view a, std::u16string_view b,
                                    std::u16string_view c, std::u16string_view d);
  // The character's data asset (scope CurrentWord), or null.
  std::shared_ptr<DataWordBase> GetSOByWord(std::u16string_view currentWord);
  // The content path of a character's data asset (what GetSOByWord reads).
  std::u16string WordAssetPath(std::u16string_view word);
  // The current character's data asset, held while its name is the current character.
  std::shared_ptr<DataWordBase> GetCurrentSO();
  std::vector<std::u16string> GetWordStrokes(std::u16string_view currentWord);
  std::u16string AlignStrokesFromLessToMore(std::u16string_view allWords);
  // A blank word means the current character.
  std::u16string GetConfigForYellowWord(std::u16string_view word = {});
  bool HasConfigForYellowWord(std::u16string_view word = {});
  bool HasConfigForWriting();
  bool HasConfigForXiaoXiaoLe();
  bool HasConfigForFeiHuaLing();
  // The sprites at `path` (scope CurrentWord) whose names begin with `name`, in load order;
  // nullopt for a blank path or none there (the array itself may be empty).
  std::optional<std::vector<std::shared_ptr<engine::Sprite>>> GetAllSpritesByName_MaybeNull(
      std::u16string_view path, std::u16string_view name);
  // The ancient-to-modern pictures "01古变今图集/" + word (scope CurrentLink).
  std::vector<std::shared_ptr<engine::Sprite>> GetBGJSpritesByWord(std::u16string_view word);
  std::u16string GetText_SentenceTxt();
  // The rest of the line that starts with head + "：" (at the text's start or after a line feed);
  // "" when none.
  static std::u16string GetCurrentLineByHeadEndWithN(std::u16string_view text,
                                                     std::u16string_view head);
  std::u16string GetSentenceByZuCi(std::u16string_view zuCi);
  std::u16string GetCurrentCultureWiki();
  std::vector<std::u16string> GetCultureWikiArray();
  std::u16string GetText_HistoryAndDynasty();
  // The valid lines whose part before the first "：" is a whole 32-bit number.
  static std::vector<std::u16string> GetCurrentChaoDaiByCurrentYear(std::u16string_view text);
  std::vector<std::u16string> GetChaoDaiByYear();
  // (found lines, "title=index" references), each entry ended by "@" (the references without
  // their trailing separators); at most one line per poem, stopping at howMuch references.
  std::pair<std::u16string, std::u16string> GetPoetryLineByWord(std::u16string_view word,
                                                                int howMuch);
  // The milestone at |course position of the current character| modulo the table's size; "" for
  // an empty table.
  std::u16string GetCityNameInMileStoneTxt();
  bool IsSpecialWord(std::u16string_view word = {});

  // ---- Pinyin syllables and tones -------------------------------------------------------------
  static constexpr std::array<std::u16string_view, 23> _shengmu23 = {
      u"b", u"p", u"m",  u"f",  u"d",  u"t", u"n", u"l", u"g", u"k", u"h", u"j",
      u"q", u"x", u"zh", u"ch", u"sh", u"r", u"z", u"c", u"s", u"y", u"w"};
  static constexpr std::array<std::u16string_view, 24> _yunmu24 = {
      u"a",  u"o",  u"e",  u"i",  u"u",  u"ü",  u"ai", u"ei", u"ui",  u"ao",  u"ou",  u"iu",
      u"ie", u"üe", u"er", u"an", u"en", u"in", u"un", u"ün", u"ang", u"eng", u"ing", u"ong"};
  static constexpr std::array<std::u16string_view, 16> _zhengti16 = {
      u"zhi", u"chi", u"shi", u"ri",  u"zi",   u"ci",  u"si",  u"yi",
      u"wu",  u"yu",  u"ye",  u"yue", u"yuan", u"yin", u"yun", u"ying"};
  // The parts a child spells (initial, medial, final), or the syllable whole.
  std::vector<std::u16string> SplitPinyinToYinJie(std::u16string_view realPinYin);
  // p1 "+" p2 ... "=" syllable, each plain a of a part shown as "ɑ".
  static std::vector<std::u16string> ExpandPinYinList(const std::vector<std::u16string>& pinYinList,
                                                      std::u16string_view currentPinYin);
  std::u16string GetPinYinEquation(std::u16string_view word);
  static std::u16string JQX_U_To_V_AddHat(std::u16string_view pinYin);
  // (toneless syllable, tone digit).
  static std::vector<std::u16string> getPinYinAndYinDiaoByPinYin(std::u16string_view pinYin);
  static std::u16string GetYinDiaoByYinJie(std::u16string_view yinJie);
  // The syllable in tones 1 to 4; empty (logged) when no vowel decides and the table lacks it.
  static std::vector<std::u16string> GetFourVoice(std::u16string_view realPinYin);
  static std::u16string ReplaceVowelChar(std::u16string_view ch);
  // "ɑ" to "a" (the names are the stored ones: this one goes from the alpha to the letter).
  static std::u16string changeAToAlfa(std::u16string_view pinYin);
  static std::u16string changeAlfaToA(std::u16string_view pinYin);
  static bool IsShengmu(std::u16string_view word);
  static bool IsYunmu(std::u16string_view word);
  static bool IsZhengti(std::u16string_view word);
  // The target and three others of its class, shuffled; empty for text of no class.
  static std::vector<std::u16string> GenerateAllOptionsForPinyin(std::u16string_view pyNoYinDiao);
  std::u16string GetConfusionDataSource();
  std::u16string GenerateAllOptionsAndShuffle(std::u16string_view targetWord, int quantity);
  // Four distinct non-empty pinyins, the target's among them, shuffled (fewer only when the
  // source holds too few characters with distinct pinyins).
  std::vector<std::u16string> GenerateAllPinyinOptionsForPinyin(std::u16string_view word);
  // One source character that is neither the target nor in existingWords; "" when none is left.
  std::u16string GetConfusionOptionOnWrong(std::u16string_view targetWord,
                                           std::u16string_view existingWords);
  // Removes each pinyin note ({…} or <…> without CJK) with the one character before it.
  static std::u16string RemoveBeyondPartOfWordAndPinYin(std::u16string_view str);
  // Removes only the notes.
  static std::u16string RemovePartOfPinYin(std::u16string_view str);

  // ---- Audio services -------------------------------------------------------------------------
  static constexpr float kMissingClipSeconds = 5.141592f;
  // Characters of rhymes and poems that the course does not teach, with the hint shown for each.
  static const std::array<std::array<std::u16string_view, 2>, 80> manualCombineAudioWord2D;
  std::shared_ptr<engine::AudioMixer> LoadMixer();
  std::shared_ptr<engine::AudioMixerGroup> GetMixerSubtitle();
  std::shared_ptr<engine::AudioMixerGroup> GetMixerTimer();
  std::shared_ptr<engine::AudioMixerGroup> GetMixerBgMusic();
  std::shared_ptr<engine::AudioMixerGroup> GetMixerEffects();
  // A clip of the system sound table by group and index; null outside it (negative included).
  std::shared_ptr<engine::AudioClip> GetAudioBySO(int groupIdx, int index);
  // The content path of that clip; empty when the table names none there.
  std::string AudioPathBySO(int groupIdx, int index);
  // The content path of a course character's "词" or "句" clip (what GetAudioByType reads);
  // empty for a character outside the course.
  std::u16string WordClipPath(std::u16string_view word, std::u16string_view type);
  // Decodes the clips at `paths` on a thread, one after another, and puts each in the asset cache
  // so that the frame which plays it does not decode it; the work is `host`'s task and ends with
  // it. Paths without a file are passed over; an inactive host starts nothing.
  void WarmClips(std::vector<std::string> paths, engine::Component& host);
  // Plays the clip once on a new object "Zuvo音频播放器" (under `parent`, or at the scene root)
  // routed to the effects group, destroyed 0.2 s after the clip ends. Returns the clip's length,
  // or kMissingClipSeconds (and plays nothing) without a clip.
  float PlayOnce(std::shared_ptr<engine::AudioClip> clip, engine::GameObject* parent,
                 float myVolume);
  // PlayOnce of a numbered sound, at its fixed volume when the volume table has one.
  float PlayAudioBySO(int groupIdx, int index, engine::GameObject* parent, float myVolume);
  // The fixed volume of (group, index), or nullopt.
  static std::optional<float> FixedVolumeOf(int groupIdx, int index);
  void PlayRight();
  void PlayWrong();
  void PlayTurnNextPage();
  void PlayTurnPreviousPage();
  // "词" / "句": the character's clips (only for characters of the course); "音节": the syllable
  // with its tone digit under "音频/拼音表/"; any other type is a folder prefix; none is the
  // name alone.
  std::shared_ptr<engine::AudioClip> GetAudioByType(std::u16string_view name,
                                                    std::optional<std::u16string_view> audioType,
                                                    UserType userType);
  std::shared_ptr<ZuvoAudioPlayer> PlayLouderAudioByType(std::u16string_view currentWord,
                                                         std::u16string_view audioType,
                                                         UserType userType);
  // Narration of `clip` on the subtitle channel; null starts nothing. Returns the handle.
  std::shared_ptr<ZuvoAudioPlayer> PlayLouderAudioByType(std::shared_ptr<engine::AudioClip> clip);
  // The character's clip (scope CurrentLink), cut 0.7 s after it starts. Returns 1.
  float PlaySingleWordAudio(std::u16string_view name);
  float PlaySingleWordAudio(std::u16string_view name, std::u16string_view audioType);
  float PlaySingleWordInLeveledReading(std::u16string_view name);
  // Every clip of "音频/" + title (title first), with the dynasty and author clips after the
  // first when asked (empty entries when missing).
  std::vector<std::shared_ptr<engine::AudioClip>> GetAllPoetryClipsByTitle(
      std::u16string_view poetryTitle, bool needDynastyAndAuthor, UserType userType);
  // The clips of line `line` (0-based) of a poem, in order: the pack voices one clip per segment
  // (a piece a mark closes), so the line's first clip comes after the segments of the lines
  // before it. Missing clips are left out; an unknown poem or line gives none. Scope CurrentScene.
  std::vector<std::shared_ptr<engine::AudioClip>> GetPoetryLineClips(std::u16string_view title,
                                                                     int line);
  // Shows the panel on top, fades in the poem's central-idea clip on `source` and returns the
  // idea split after "。？；：".
  std::vector<std::u16string> PlayPoetryThought(engine::AudioSource* source,
                                                engine::GameObject* poeThought,
                                                std::u16string_view poeTitle);
  // The word's "词" clip, then "音频/偏旁配音/" + each "@"-separated piece (empty entries kept).
  std::vector<std::shared_ptr<engine::AudioClip>> GetCombiningClips(
      std::u16string_view audioFileName, std::u16string_view word);
  // Plays the clips one after another on `source`, pausing 0.33, 0, 0.5, 0 s after the first
  // four; empty entries are skipped and the task ends when the source goes. Start it with
  // StartCoroutine.
  engine::Task PlayCombiningClipsIE(engine::Ref<engine::AudioSource> source,
                                    std::vector<std::shared_ptr<engine::AudioClip>> clips);

  // ---- Radicals and character structure (HZuvoRadicals.cpp) ---------------------------------
  // The radical table "Table/偏旁：汉字集合": "sprite index：name：characters" a line, the sprite
  // index's part before "-" naming the look-alike group. Read while the kept text is blank.
  std::u16string GetText_ChineseCharactersList();
  // The radical of a character (CJK only): the first line whose characters hold it; "" when none.
  // A line without its three fields names nothing.
  std::u16string GetPianPangNameByWord(std::u16string_view word);
  std::u16string GetCurrentPianPangName();
  // The radicals of the radical's group, itself included, in table order; lines without
  // characters are left out. Empty for a radical the table lacks.
  std::vector<std::u16string> GetPianPangNameList(std::u16string_view pianPangName);
  // The characters after "：name：" up to the line's end, trimmed; "" when absent.
  std::u16string GetAllWordsByPianPangName(std::u16string_view PianPangName);
  // The sprite index of the first line naming the radical, white space removed; "" for none (and
  // for the empty name, which every line would contain).
  std::u16string GetPianPangSpriteIndexByName(std::u16string_view pianPangName);
  // The part describes a structure in words ("上边", "下边", "左边" or "右边").
  static bool ContainsSpecialStructure(std::u16string_view part);
  // "左边", "右边", "上面", "下面" or "外面"; partIndex 0 when written first in the set-up.
  static std::u16string DetermineRadicalPosition(std::u16string_view radical, int partIndex);
  // From the six opposites; "" for anything else.
  static std::u16string GetOppositeDirection(std::u16string_view position);
  // From the 107 meanings; "" for a radical without one.
  static std::u16string GetMeaning(std::u16string_view radical);
  // (narration, playlist "前缀：pos@radical@后缀：opposite") for a set-up "radical+sound part" of a
  // character of the table; two empty texts (logged) for any other set-up or character.
  std::pair<std::u16string, std::u16string> GetSubtitleConfigForCuJiangZi(
      std::u16string_view yellowConfig, std::u16string_view word);

  // ---- Levelled reading, rhymes and text pacing (HZuvoReading.cpp) ---------------------------
  // Characters that keep their plain cell name under a pinyin note (84 and two "@").
  static constexpr std::u16string_view _stillFindOriginalPath =
      u"菇扣丫窿歪蟆咂叽歇漱刷牛柳里甲饭不@呀吧啦啊@花哥妹道躬候弄泡稼袋欢虫闹毛乖榴筝灵棒抓挠笼朵"
      u"睛巴亮子友头儿婆爷奶妈爸公叔宝娃苗看瞧瞅星爬拍张唱蹦跳果坡喳摇摆握吐点兜豆洗亲澡";
  // A laid-out rhyme: its stored lines, its clips (missing ones left out) and its rows.
  struct LeveledReadingContent {
    std::vector<std::u16string> lines;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<engine::Ref<engine::GameObject>> rows;
  };
  struct PlayingContent {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<engine::Ref<engine::GameObject>> rows;
  };
  // The collection "SO/分级阅读" (loaded once, kept for the run); empty when missing.
  const ContentDict<MyLeveledReading>& myLeveledReadingDict();
  // The link "词条-音形义", then the template "预制体-词条" under parent with its
  // IAllWordsInThreeParts initialised. Returns the copy (null without a template).
  engine::GameObject* CreateAndShowAllWordsInThreeParts(std::u16string_view curLevelWords,
                                                        engine::GameObject* parent);
  // The rhyme for the lesson's characters into "看儿歌标题", the list template
  // "预制体-分级阅读-列表" first under parent, its player playing it. Returns the copy (null
  // without a template or without any rhyme).
  engine::GameObject* CreateAndPlayCurrentLeveledReadingForThisRound(
      std::u16string_view curLevelWords, engine::GameObject* parent);
  // (name, page) of the heaviest rhyme (the first of equal weights); a random one (recorded as a
  // failure) when none weighs anything; ("", "") for an empty collection.
  std::pair<std::u16string, std::u16string> GetErGeNameByLearnedWords(
      std::u16string_view curLevelWords);
  // 100 per distinct lesson character of the rhyme, 1 per repetition.
  static int GetErGeWeight(std::u16string_view contents,
                           std::u16string_view currentRoundLearnedWords);
  // Rows "第N行" of cells under parentModel's parent; empty (logged) for an unknown rhyme.
  LeveledReadingContent GetLeveledReadingContentByName(std::u16string_view name,
                                                       engine::GameObject* parentModel);
  // A poem's rows "00", "01", ... of cells; empty (logged) for an unknown poem.
  PlayingContent GetPlayingContentByName(std::u16string_view name, engine::GameObject* parentModel);
  // One cell per character and mark of the line, copies of textModel under its parent; notes
  // between the separators' two marks (or "<" ">") set the previous cell's pinyin. Returns the
  // punctuation counter (-1 for levelled reading, stays -1).
  int CreateEveryWordOnEachLine(std::u16string_view currentLine, engine::GameObject* textModel,
                                std::u16string_view seperates, int lineIdx);
  // "每轮剧情/" + name (scope CurrentScene), or null.
  std::shared_ptr<DataDayScript> LoadZuvoDrama(std::u16string_view dramaName);
  std::shared_ptr<DataDayScript> LoadCurrentStorySO();
  // The clip paths the current story names, read from its file without loading them (empty when
  // the file is missing or unreadable); a screen decodes them ahead, one a frame.
  std::vector<std::string> CurrentStoryClipPaths();
  // Decodes, on a loader thread, the recording of the rhyme the levelled reading will open for
  // these words, and puts it in the asset cache; the work is `host`'s task and ends with it.
  void WarmLeveledReadingRecording(std::u16string_view curLevelWords, engine::Component& host);
  // Colouring in step with narration of audioLength seconds; start them with StartCoroutine.
  // A text of no weight is coloured whole at once.
  engine::Task IEDoColor_WholeText(engine::Ref<engine::Text> text, float audioLength,
                                   std::u16string myColor);
  engine::Task IEDoColor_EveryLine(engine::Ref<engine::Text> text,
                                   std::vector<std::u16string> contents, float audioLength,
                                   std::u16string myColor);
  engine::Task IEDoColor_ByThirds(engine::Ref<engine::Text> text, float audioLength,
                                  std::u16string myColor);
  // The weights of the characters, one final mark left out.
  static float GetUnitsByContent(std::u16string_view content);
  static float GetWeightByWord(std::u16string_view aStr);
  // Stacks the children upwards from the first by its width plus interval; then the parent goes
  // to their centre. A parent without children is left as it is.
  static engine::GameObject* VerticalAlign(engine::GameObject* parent, float interval);
  // listACount different entries of BList (all of it when it holds fewer), the target in place of
  // a random one when it was not drawn.
  static std::vector<std::u16string> GetAFromB(const std::vector<std::u16string>& BList,
                                               int listACount, std::u16string_view targetStr);

  // ---- Opening story (HZuvoOpeningStory.cpp) --------------------------------------------------
  // Plays the opening story of the first character (template "预制体-剧情开场白", script
  // "!开场白") on the canvas; doWhenFinished runs when it ends. Ignored while a story runs; bad
  // content ends it at once with the finish; a scene change ends it without.
  void ShowOpeningStory(std::function<void()> doWhenFinished);
  // The close-up of one character: the mask opens, closes after 1 s, and doWhenFinished runs
  // 0.18 s after it closed.
  void OneWordInScreen(engine::Ref<engine::Text> text, std::function<void()> doWhenFinished);
  bool IsOpeningStoryRunning() const;

  // ---- Device and platform --------------------------------------------------------------------
  // The build's distribution channel (a build setting): "common" in this build.
  static constexpr std::u16string_view _whoAmI = u"common";
  // "IOS" (iOS, macOS desktop), "WINDOWS_PC" (Windows desktop), else "ANDROID" (Android and every
  // other desktop).
  std::u16string WhichPlatform();
  bool isIOS_or_DoAsIOS();
  // True exactly for "ANDROID" (this build has no editor).
  bool isAndroid();
  static bool isOpenHarmony_zandor_20260512() { return false; }
  static bool IsHWPackage() { return _whoAmI == u"华为特殊压缩包"; }
  static bool IsDizaDo() { return _whoAmI == u"卓易"; }
  // The manufacturer upper-cased, else the brand, else "UNKNOWN" (also when the device fails).
  std::u16string GetDeviceBrand_UpperCase();
  bool IsBrandHuawei();
  bool IsBrandXiaomi();
  bool IsBrandOppo();
  bool IsBrandVivo();
  // The model upper-cased, as requests send it.
  std::u16string GetDeviceModel_Equip_Types();
  // The device's identifier; "NA" where the device reports "n/a".
  std::u16string GetDeviceUID_Equip_Num();
  // The version as the build declares it ("2026.12.26").
  std::u16string GetLocalVersionOfZuvo();
  // The version without its dots read as a number (0 when unreadable). Ranks 2.3.10 (2310) above
  // 2.4.0 (240): compare versions with CompareVersionsByComponent.
  int GetLocalVersionOfZuvo_INT();
  // -1, 0 or 1: a and b compared number by number ("2.3.10" < "2.4.0"; missing parts are 0, a
  // part that is no number counts as 0).
  static int CompareVersionsByComponent(std::u16string_view a, std::u16string_view b);
  // Shape classes of the screen's ratio: pad up to 1.55, normal phone below 1.95, wide from 1.95.
  bool IsPad();
  bool IsNormalPhone();
  bool IsWidePhone();
  bool IsNewiPadmini_Deprecated();
  // The store page that suits the device: the App Store link on iOS, else AndroidMasket.
  void JumpIntoAppStoreDifference();
  // The brand's market on the app's page, else (or when that fails: logged and recorded) the
  // download page of the maker's website. Addresses are settings ("app_store_link",
  // "store_download_page", or "server_address" + "/downloadurl"); none set: logged, nothing opens.
  void AndroidMasket();
  // Views the app's market page in the market app marketPkg; false when no such market handled it.
  bool RateToOther(std::u16string_view appPkg, std::u16string_view marketPkg);

  // ---- Layout, colour and screen --------------------------------------------------------------
  enum class BackgroundType { Daytime = 0, Night = 1, Midnight = 2 };
  // (area in the options' parent space, centre in world space); (100, 100) and (10, 10) for none.
  static std::pair<engine::Vec2, engine::Vec2> PositionAndArea(
      const std::vector<engine::GameObject*>& options);
  // Active objects with the tag, by sibling index (ties keep the engine's order).
  static std::vector<engine::GameObject*> FindObjectsWithTagInOrder(std::u16string_view tagName);
  // Every sprite renderer under `go` (inactive ones too) gets the sorting layer.
  static void SetLayerForAniGO(engine::GameObject* go, std::u16string_view layername);
  static engine::Color GetColorByBg();
  static engine::Color GetWordFrameColor() { return engine::Color::Black(); }
  // By the local hour: 6-17 Daytime, 18-20 Night, else Midnight.
  static BackgroundType GetCurrentBackground();
  bool MustHaveBbBg();
  static bool MustHaveBbBg(std::u16string_view word);
  static engine::Vec3 GetScreenCenterPos();
  // The main camera's pixel size; 2208 x 1242 when the screen has no size (headless, minimised).
  static engine::Vec2 GetCurrentScreenResolution();
  // (2208, screen height / (screen width / 2208)).
  static engine::Vec2 GetCurrentScreenSize();
  // Width over height, kept while the screen keeps its size.
  float GetRatioOfWidthAndHeight();
  // Sets the main camera's size for the screen, from the size it had when first scaled (so a
  // second call does not compound).
  void SetCameraSizeByScreenWidthAndHeight();

  // ---- Scene navigation -----------------------------------------------------------------------
  // Every load checks the name first: an unknown scene is logged and changes nothing (no log
  // entry, no clean-up, currentScene kept); its asynchronous form returns a failed operation.
  bool IsKnownScene(std::u16string_view sceneName) const;
  // As MyLoadScene with "LoadSceneAsync: " and the engine's asynchronous load.
  engine::AsyncOperationPtr MyLoadSceneAsync(std::u16string_view sceneName);
  // "LoadSceneAddictive: " + name, the load-start event and an additive load; no clean-up, no
  // sweep, currentScene unchanged.
  void MyLoadSceneAddictive(std::u16string_view sceneName);
  // The stale pool and the touch catcher "大触控板".
  void ClearDataForAllFlowLines();
  // The group-cache sweep and the unused-asset release (nothing calls it).
  void UnloadLastSceneAssets();
  // The screens' entry points. An action runs when the asynchronous load has finished (never
  // for a load that failed).
  void LoadScene_00Load();
  // "01-首页面-古典模式" when the classical home is chosen, else "01首页面"; activation may be
  // held.
  engine::AsyncOperationPtr LoadSceneAsnyc_StartingPage_01();
  void LoadScene_StartingPage_01();
  void LoadScene_StartingPage_01_Classical();
  // Stores the active scene under the engine preference PINYIN_RETURN_SCENE_KEY (not flushed:
  // the next flush point writes it), then MyLoadScene("00HomePage"). The course's way back reads
  // it; a course scene is never stored as the way back.
  static constexpr std::u16string_view PINYIN_RETURN_SCENE_KEY =
      u"PinYinReturnScene_zandor_20260603";
  static constexpr std::u16string_view PINYIN_HOME_SCENE =
      AllConst::Scene_PinYinHome_zandor_20260529;
  void LoadScene_PinYinHome_zandor_20260529();
  void LoadScene_ShowingWords_02(std::function<void()> doAfterLoading = {});
  void LoadScene_ShowingPoetry_02(std::function<void()> doAfterLoading = {});
  void LoadScene_Playground_02();
  void LoadScene_Features(std::function<void()> doAfterLoading = {});
  void LoadScene_ParentsInterface_02();
  void LoadScene_Trasition_ChinaMap_03();
  void LoadScene_GameIdiom_03();
  void LoadScene_GameXiaoFuXi_03(std::function<void()> doAfterLoading = {});
  void LoadScene_XXLReview_03(std::function<void()> doAfterLoading = {});
  // MyLoadScene(previousScene); the home page instead (logged) when the previous scene is empty,
  // no scene of the pack, or the one showing, which would leave the child where she is.
  void LoadPreviousSceneOrHome();
  void LoadScene_GameCat_03(std::function<void()> doAfterLoading = {});
  void LoadScene_StudyWord_03(std::function<void()> doAfterLoading = {});
  void LoadScene_TestWriting_04();
  // Which screen is showing (currentScene; IsFromParentsScene reads previousScene).
  bool IsInStudyScene();
  bool IsInReviewScene();
  bool IsInStartScene();
  bool IsInPlaygroundScene();
  bool IsInFeatureScene();
  bool IsInParentInterfaceScene();
  bool IsInPoetryContentScene();
  bool IsInXXLReviewScene();
  bool IsInEditorTestScene();
  bool IsFromParentsScene();
  // Always the empty text: nothing sets the running link.
  std::u16string GetRunningLinkForAutoViewing();
  void SetOpeningTabInParentInterface(std::u16string_view tabName);
  // The back action of the parents' area: returns to lastLearningScene / lastLearningLink.
  void LeaveSceneParents();
  // The home pages' mode switch: the click, then doSwitch at once for the first two switches of
  // the run and behind the parents' gate from the third on (a passed gate starts the count
  // again).
  void CheckModeSwitchAndDo(std::function<void()> doSwitch);

  // ---- Study entry and resume checkpoint ------------------------------------------------------
  // The daily review when one is pending and has characters, else the study scene.
  void GoToStudyNow();
  void SetStartingLinkForStudyScene(EnumGeneral playLink);
  // The link at which the opening study scene starts (a resumable checkpoint of the current
  // character when the start link is the character's beginning).
  EnumGeneral DoWhenEnterStudyScene();
  std::optional<EnumGeneral> TryResumeCheckpoint_zandor_20260527();
  static bool IsResumableLink_zandor_20260527(EnumGeneral link);
  // Clean-up when the study scene goes: the timer channel, every task the screens started on
  // the state object (not the lasting ones), the custom queue and the lesson-plan flag.
  void DoWhenExitStudyScene();
  // The lesson plan's switch for a link; a name absent from the plan is off.
  bool CanThisLinkPlay(std::u16string_view linkName);
  void DoWhenEnterFeaturesScene();
  // The tab index the parents' area opens with (1 when none was asked for).
  int DoWhenEnterParentInterfaceScene();

  // ---- Lesson logic ---------------------------------------------------------------------------
  static constexpr int kDefaultLessonSize = 3;
  // The character after `currentWord` (blank: the current one): the custom queue's head, else
  // the next course character not on the skip list, else "天".
  std::u16string GetNextNewWord(std::u16string_view currentWord);
  bool HasCustomNextWord();
  void SetCustomToLearnWords(std::u16string_view words);
  // The lesson size, the stored one unless it is below 1 (then the default 3; the stored value
  // is kept).
  int LessonSize();
  bool IsThisRoundEnd();
  // On the course's last character: the home page's image and scroll reset and "天" current.
  // False in no-trace mode.
  bool IsThisLastWord();
  int CurrentGrade();
  void SetCurrentGrade(int grade);  // clamped to 0..5
  int CurrentProgressIdx_FollowingWord = 0;
  int CurrentProgressIdx_FollowingFinger() const { return _followingFinger; }
  // Also the state object's currentClickTower.
  void SetCurrentProgressIdx_FollowingFinger(int index);
  // The first character of grades 2 to 6, then AllConst::AnchorWords (computed once).
  std::u16string GradeMilestoneWords11_zandor_20260526();
  std::u16string GetQuickStartWordForGrade_zandor_20260725(int gradeIndex);
  void SaveQuickStartWordForGrade_zandor_20260725(int gradeIndex, std::u16string_view word);
  static std::map<int, std::u16string> ParseQuickStartGradeWords_zandor_20260725(
      std::u16string_view raw);
  static std::u16string SerializeQuickStartGradeWords_zandor_20260725(
      const std::map<int, std::u16string>& map);
  // Adopts the server's current character when it is exactly one character of the course.
  void CheckAndCorrectCurrenWordFromPHP(std::u16string_view word);
  // The character last adopted from the server (the upload skips exactly that one change).
  const std::u16string& WordAdoptedFromPHP() const { return adoptedFromPHP_; }
  // End of a lesson: the previous lesson, the summary upload and the lesson lists cleared.
  void DoWhenFinishOnceStudy();
  std::u16string GetAllLearnedWordsMaybeRepeat();
  bool IsAutoModeOfPlayer();
  void CleanStudyRecordsPrefs();
  // The day a character was learned ("M月d号"), else today ("M月d日").
  std::u16string GetDateByLearnedWord(std::u16string_view target);
  std::u16string FliterFeijiZiAndCannotLearn(std::u16string_view originalWords);

  // ---- Study report, ranks and daily review ---------------------------------------------------
  static const std::array<std::u16string_view, 12> allLevelsInScore;
  // Fourteen: the last two are never a rank's lower bound (the score bar's fill uses them).
  static const std::array<int, 14> levelThreshold;
  static const std::array<std::u16string_view, 5> dailyReviewLevelNames;
  std::u16string GetLongStudyReportContent();
  // Empties the two quiz lists after building the text.
  std::u16string GetShortStudyReportContent();
  std::u16string GetAccuracyOfThisRound();
  static std::u16string GetBothNotMasterWord(std::u16string_view notMasterZiXing,
                                             std::u16string_view notMasterPinYin);
  static std::u16string GetPercentage(int molecule, int denominator);
  // The eye-protection time of the period as "{minutes}分{seconds}秒", whole hours included.
  std::u16string GetTotalStudyMinutes();
  static LevelResult CalculateLevel(float score);
  std::u16string GetDailyReviewWords();
  void SetNextDailyReviewLink();

  // ---- Dialog presets -------------------------------------------------------------------------
  static constexpr std::u16string_view kDialogFolder = u"02弹框/";
  static constexpr std::u16string_view kFallbackBoxPath = u"02弹框/弹窗-小型-单文本按钮";
  static constexpr std::u16string_view kShieldName = u"shield屏蔽挡板";
  static constexpr std::u16string_view kAgreementTitle = u"波莫识字用户协议";
  static constexpr std::u16string_view kPrivacyTitle = u"波莫识字隐私政策";
  // Copies "02弹框/" + boxName under the canvas (the fallback box when it is missing), names it
  // boxName and writes wantToSay into its content. Null when nothing could be made, when the
  // screen has no canvas, or when the copy has no DialogueBox (the copy is destroyed then).
  DialogueBox* CreateDialogueBoxInCanvas(std::u16string_view boxName, UserType userType,
                                         std::u16string_view wantToSay);
  // A shield behind popUp (in its parent, popUp moved last), or over the whole canvas when popUp
  // is null or gone. Null without a canvas to put it on.
  engine::GameObject* SetShield(engine::GameObject* popUp);
  // A shield over the area of the options only, beside `parent`.
  engine::GameObject* SetSmallShield(const std::vector<engine::GameObject*>& allOptions,
                                     engine::GameObject* parent);
  // The shield's 2D collider on or off as a touch target (no collider: nothing).
  void SetShieldColliderEnabled(engine::GameObject* shield, bool enabled);
  void CreateBoxQueue_TwoBtnYesAtLeft_ParentControl(std::u16string_view contentOne,
                                                    std::u16string_view contentTwo,
                                                    std::function<void()> onRight);
  // The web-text boxes: the built-in copy at once, the page from the server's host when one is
  // set.
  void CreateBox_UserAgreement();
  void CreateBox_UserPrivacy();
  engine::Task GetContentByNameFromOurWeb(std::u16string title, std::u16string content);
  // The page's texts between tags as paragraphs ("【…】" emphasised).
  static std::u16string ParsingWebPageText(std::u16string_view downloadText);
  DialogueBox* CreateBox_OneButton(std::u16string_view wantToSay,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                   int contentFont = 60, bool showBtnCancel = false);
  DialogueBox* CreateBox_OneButtonWithTitle(
      std::u16string_view title, std::u16string_view wantToSay,
      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, int contentFont = 60,
      bool showBtnCancel = false);
  DialogueBox* CreateBox_OneButtonWithBtnClose(
      std::u16string_view wantToSay,
      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, int contentFont = 60);
  DialogueBox* CreateBox_TwoButtonYesAtLeft(std::u16string_view wantToSay);
  DialogueBox* CreateBox_TwoBtn_TextBtn(std::u16string_view wantToSay,
                                        std::u16string_view btnRightName,
                                        std::u16string_view btnLeftName);
  DialogueBox* CreateBox_OneBtn_TextBtn(std::u16string_view wantToSay,
                                        std::u16string_view btnRightName);
  DialogueBoxOnParentControl* CreateBox_ParentControl(std::u16string_view wantToSay,
                                                      bool showBtnCancel, int totalCount,
                                                      bool numberChangeToWord,
                                                      questionType questionType);
  DialogueBox* CreateBox_BeforeCurrentRoundReview();
  // Named after the star count; its finish adds one to the learning score.
  DialogueBox* CreateBox_AfterReviewCongras(int starCount);
  DialogueBox* CreateBox_FinishLearningAllWords();
  // Item 0 of the box's Note gets btnRealStudy, item 1 btnForView.
  DialogueBox* CreateBox_SearchChoice(std::u16string_view wantToSay,
                                      std::function<void()> btnForView,
                                      std::function<void()> btnRealStudy);
  DialogueBox* CreateBox_Login();
  // The subtitle template placed directly (no box, no fallback).
  engine::GameObject* CreateBox_Subtitle(std::u16string_view subtitle);
  DialogueBox* CreateBox_LevelReadingsPageCode();
  DialogueBox* CreateBox_OneBtn_ForChild();
  DialogueBox* CreateBox_OneBtn_AfterReview();
  DialogueBox* CreateBox_SettingGameElements();
  DialogueBox* CreateBox_FeatureShowcaseCards();
  // On the sorting layer "Popup", its scroll area fitted to the whole content text.
  DialogueBox* CreateBox_SuperLink(std::u16string_view title, std::u16string_view content);
  // Writes `text` into the super link box's content and fits its grid cell to the text.
  static void FillSuperLinkContent(DialogueBox& box, std::u16string_view text);

  // ---- Panels and particle effects ------------------------------------------------------------
  static constexpr std::u16string_view kSharedFolder = u"跨场景的资源/";
  static constexpr std::u16string_view kParticleListPath = u"SO/预制体：粒子特效";
  static constexpr double kTemporaryEffectSeconds = 4;
  // A copy of the template at `path` under the canvas; null (logged) when the template or the
  // canvas is missing.
  engine::GameObject* CreateObjInCanvas(std::u16string_view path, UserType userType);
  engine::GameObject* CreateIdiomSchedule();
  // The poem listening list (not the card set).
  engine::GameObject* CreatePoetryCards();
  engine::GameObject* CreateStudyProgress();
  void CreateWholeViewOfWords();
  void CreateContactUs();
  void CreateReport();
  engine::GameObject* CreateParentsNotes();
  // The word-building hint bar of `word` under `parent`; null without its template or a word.
  engine::GameObject* CreateBottomSubtitleOfZuci(std::u16string_view word,
                                                 engine::GameObject* parent, float scale,
                                                 bool needPy);
  // The click, then `action` 0.5 s later.
  void OnClickTopButton(std::function<void()> action);
  // The effect named goName of "SO/预制体：粒子特效" (an empty "粒子" object when there is none)
  // under parent (null: the scene's top level).
  engine::GameObject* CreateParticles(std::u16string_view goName, engine::GameObject* parent,
                                      bool worldPositionStays);
  engine::GameObject* CreateParticlesThenDestroy(std::u16string_view goName,
                                                 engine::GameObject* parent,
                                                 bool worldPositionStays);
  engine::GameObject* CreateParticlesAtCanvasThenDestory(std::u16string_view goName);
  // Never throws: a failure goes to the error log.
  void PlayCelebrateParticlesSafely_zandor_20260902(std::u16string_view goName) noexcept;
  engine::GameObject* CreateParticlesAtCanvasAtClickPosThenDestory(std::u16string_view goName);
  engine::GameObject* CreateParticlesAndPlayLoop(std::u16string_view goName,
                                                 engine::GameObject* parent,
                                                 bool worldPositionStays);
  // The image of currentGO empties over `duration` while the "灰飞烟灭" effect runs down it.
  void DisappearEffect(engine::GameObject* currentGO, float duration);

  // ---- Server transport (HZuvoServer.cpp) -----------------------------------------------------
  // The server's base address is the setting "server" (settings.json, ZUVO_SERVER, `zuvo
  // --server URL`): an https address, or http to this machine only (127.0.0.1, ::1, localhost).
  // Anything else, and the default "", is offline: nothing is sent, the run logs
  // "[ServerInteraction] no server set: offline" once, and each request's callback gets "" and the
  // no-network tip in the next frame.
  using PHPCallback = std::function<void(std::u16string originData, std::u16string networkTip)>;
  static constexpr std::u16string_view kPathSendAction = u"/api/sendaction";
  static constexpr std::u16string_view kPathSendActionPriority = u"/api/sendaction-priority";
  static constexpr int kDefaultServerTimeoutSeconds = 5;
  static constexpr std::u16string_view kTipNetworkOk = u"网络正常";
  static constexpr std::u16string_view kTipNoNetwork = u"请到系统设置：允许App使用网络";
  static constexpr std::u16string_view kTipTimeout = u"网络超时，运营商网络不佳";
  // The usable base address ("" when offline); `setting` is what the setting holds.
  static std::string ServerBaseAddress();
  static std::string ServerBaseAddressOf(std::string_view setting);
  // The base address + the path; "" when offline.
  static std::string urlSendAction();
  static std::string urlSendActionPriority();
  // Posts the fields as a URL-encoded form (in order) and calls back with the body and the
  // outcome's tip; the task ends after the callback. timeOut -1 means 5 s. A reply with an error
  // (no answer, time-out, HTTP 400 or more, a reply over PHPReturnInfo::kMaxReplyBytes) calls
  // back with an empty body and logs "[ServerInteraction] ACTION failed: TIP". A reply above
  // 32 KB is read (UTF-16 text and record) on a worker thread and handed over in a later frame.
  // bearerToken, when set, goes as the Authorization header (never logged). No field value, header
  // or body is logged.
  engine::Task SendHttpPostRequestToPHP(std::string postUrl, PHPFields postDataDic,
                                        PHPCallback CallBackWhenReturn, int timeOut,
                                        std::string bearerToken = {});
  // The transport on "/api/sendaction" (time-out -1) as a lasting tracked task, awaited.
  engine::Task PHP_SendAction(PHPFields fields, PHPCallback callback, std::string bearerToken = {});
  // The same on "/api/sendaction-priority" (verification code and login).
  engine::Task PHP_SendAction_Priority(PHPFields fields, PHPCallback callback,
                                       std::string bearerToken = {});
  // The user-facing text of a request's error text (letter case ignored).
  static std::u16string NetWordErrorReason(std::u16string_view error);
  // What a screen shows for an exchange that failed (no reply it could read): the time-out tip
  // stays; anything else (the "network fine" tip over a cut or malformed reply, an HTTP status
  // line, a client's own error text) becomes the no-network tip, never a raw text.
  static std::u16string FailureTip(std::u16string_view networkTip);

  // ---- Account state and the user record (HZuvoAccount.cpp) -----------------------------------
  static constexpr std::u16string_view _myBag_EnemyScore = u"myBag=";
  static constexpr std::u16string_view _myClass = u"myClass=";
  // A phone number is stored.
  bool IsLogin();
  // The parents' settings as one text:
  // "myBag=【打怪积分=S，成语故事=I，】，myClass=【每节课学几个字=N， plan】".
  std::u16string InfoFromUserAssemble();
  void InfoFromUserParse(std::u16string_view infoFromUser);
  // Merges an accepted reply's user record into the preferences. Values that an upload waiting
  // in the outbox carries (current character, settings, skip and focus lists) stay the device's.
  void DealMyDataOnRestartAndLogin(const PHPReturnInfo& returnInfo);
  // Logout (only while logged in): the account's keys, its commit time and token reset; its
  // waiting uploads are tried once more and then dropped.
  void OffLine();
  void ClearPrefsOnDestroyAccount();

  // ---- Versions and review-time flags (HZuvoVersions.cpp) -------------------------------------
  std::u16string GetLatestVersionOfZuvoByMyPlatform(const PHPReturnInfo& returnInfo);
  std::u16string GetVersionForAndroidAndPc(const PHPReturnInfo& returnInfo);
  // The app's version is one whole entry of the review list (entries split at commas, semicolons,
  // bars and white space).
  bool IsInReviewing();
  bool IsInAppleReviewing();
  bool IsInHuaWeiReviewing();
  bool IsSpecialXXLDevice_zandor_20260428();
  // Dotted numbers only ("2.4.0", "2026.12.26"): what a version comparison may act on.
  static bool IsReadableVersion(std::u16string_view version);
  // Asks the server whether this account may open the log console, and opens it when allowed.
  engine::Task AskPHPCanOpenDebugNow();

  // ---- Start-up and lifecycle hooks (HZuvoStartup.cpp) ----------------------------------------
  static constexpr std::u16string_view kUpdateSkipListToClear =
      u"咏鹅歌浮绿掌拨莲悯锄滴谁盘餐疑瑶镜端解落能斜晓眠觉闻啼赠乘欲踏桃潭深静霜望隐遇童药撑艇偷"
      u"藏踪迹惜柔露蜻墙凌遥蓬稚莓鹳蓑翁敕穹莺醉鸢赋离翠满慈鹂鹭晞焜幽";
  void DoWhenFirstInstall();
  void DoWhenFirstEnter00Load();
  void DoWhenIfHasNewReading();
  void DoWhenFirstOpenAppThisDay();
  bool IsFromNewUpdate();
  void DoWhenFirstOpenAppAfterUpdate();
  void DoWhenFirstOpenAppThisTime();
  bool CheckOfflineDays();
  void WhenForceOffLine(std::u16string_view equipName, std::u16string_view content);
  std::u16string GetCurrentMonthDay();
  void EnterNoTraceMode();
  void DoWhenExitNoTraceMode();
  // Landscape-left always, landscape-right only when turning over is allowed.
  void SmartForbidRotate();
  void AppQuit();

  // ---- Wiring ---------------------------------------------------------------------------------
  // Fills the preference layer's hooks that reach the facade and the state object (mirrors of
  // the current character, poem and error-prone characters, the custom queue, no-trace mode,
  // the operation log and the error forwarder).
  static void InstallPrefsHooks();
  // Fills the seams that the content layer answers: the CurrentPoetry scope's owner (the current
  // level title) and the click's sound (the system sound table).
  static void InstallContentSeams();
  // Fills the state object's quit dialog (a confirmation whose left button quits the app).
  static void InstallDialogSeams();

 private:
  // The scoped cache's untyped steps (HZuvoCache.cpp).
  static std::u16string& KeyBuffer();
  MyLoadEntry* CacheHit(std::u16string_view key, UserType userType);
  void CacheStore(std::u16string_view key, UserType userType, std::shared_ptr<engine::Asset> asset);
  MyLoadAllEntry* GroupHit(std::u16string_view key, UserType userType);
  void GroupStore(std::u16string_view key, UserType userType,
                  std::vector<std::shared_ptr<engine::Asset>> assets);
  static void LogCacheMiss(std::u16string_view key);
  template <class T>
  static std::shared_ptr<T> LoadFromContent(std::u16string_view path);
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAllFromContent(std::u16string_view path);
  // A text table kept in `kept`, read again while it is blank.
  std::u16string KeptText(std::u16string& kept, std::u16string_view path, bool trimBoth,
                          bool trimEnd);

  // The opening story's steps (HZuvoOpeningStory.cpp).
  struct OpeningStory;
  static engine::Task OpeningStoryTask(std::shared_ptr<OpeningStory> story);
  static void SkipOpeningStory(const std::shared_ptr<OpeningStory>& story);
  static void CloseUpFromTemplate(const std::shared_ptr<OpeningStory>& story);
  static void AbandonOpeningStory(const std::shared_ptr<OpeningStory>& story,
                                  std::u16string_view why);
  static void FinishOpeningStory(const std::shared_ptr<OpeningStory>& story);

  engine::TaskHandle StartTracked(engine::Task task, std::string bodyName,
                                  const std::source_location& where, bool lasting = false);
  // The shield's 2D collider (HZuvoShield.cpp): made with the shield, resized by the small one.
  static void AddShieldCollider(engine::GameObject* shield, engine::Vec2 size);
  static void SetShieldColliderSize(engine::GameObject* shield, engine::Vec2 size);
  // A temporary effect's destruction after kTemporaryEffectSeconds.
  static engine::GameObject* DestroyLater(engine::GameObject* effect);
  static void RaiseSceneLoadStart(std::u16string_view sceneName);

  engine::Ref<DashboardMono> dashboard_;
  // The error reporter found on "收集报错信息" (a component that implements IErrorMonitoring).
  engine::Ref<engine::Component> errorMonitoring_;
  bool opListInFlight_ = false;
  bool offlineLogged_ = false;  // "no server set" once a run
  std::u16string adoptedFromPHP_;
  std::u16string addedDuringSend_;  // cloud entries added while an upload is pending

  // Catalogue and character data, loaded on first use and kept for the run.
  std::u16string _pureNewWordsInOrder;
  std::shared_ptr<DataAllLevels> _allLevels;
  std::vector<std::u16string> _allLevelNames;
  std::u16string _currentLevelTitle;
  std::u16string _origin;
  std::u16string _poetryThought;
  std::u16string _idiomListTxt;
  std::u16string _yearsListTxt;
  std::u16string _historyPopulation;
  std::u16string _historyEvent;
  std::optional<std::vector<std::u16string>> _milestone;
  std::vector<std::u16string> _idiomList;
  std::vector<std::u16string> _yearsList;
  std::shared_ptr<DataPoetryLinesPos> _dataPoetryLines;
  std::shared_ptr<DataIdiomTable> _idiomTable;
  std::shared_ptr<DataConfig> _myTableDict;
  std::shared_ptr<DataWordBase> sODataWordBase;
  std::u16string _sentenceTxt;
  std::u16string _dynastyTxt;
  // Lesson logic: the grade of the current character (-1: not computed), the grade the child
  // last pointed at, the milestone characters once computed.
  int _currentGrade = -1;
  int _followingFinger = 0;
  std::optional<std::u16string> _gradeMilestoneWords;
  // Radicals, rhymes and the opening story.
  std::u16string pianPang;
  std::shared_ptr<DataLeveledReading> _myLeveledReadingDict;
  engine::TaskHandle openingStoryCoroutine;
  engine::Ref<engine::GameObject> openingStoryRoot_;
  bool openingStoryActive_ = false;
  // Screen helpers: the ratio and the screen size it was computed for; each camera's authored
  // size (before its first scaling).
  float _ratio = 0;
  int _ratioWidth = 0;
  int _ratioHeight = 0;
  std::vector<std::pair<engine::Ref<engine::Component>, float>> _authoredCameraSizes;
  // The study screen's first voice (the character's), decoded while the screen loads; held
  // until the next screen's load.
  std::shared_ptr<void> _entryClipAhead;
};

// ---- the cache's templates ----

template <class T>
constexpr std::u16string_view HZuvo::CacheTypeName() {
  if constexpr (std::is_same_v<T, engine::Sprite>) {
    return u"Sprite";
  } else if constexpr (std::is_same_v<T, engine::SpriteSheet>) {
    return u"SpriteSheet";
  } else if constexpr (std::is_same_v<T, engine::Texture2D>) {
    return u"Texture2D";
  } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
    return u"AudioClip";
  } else if constexpr (std::is_same_v<T, engine::AudioMixer>) {
    return u"AudioMixer";
  } else if constexpr (std::is_same_v<T, engine::Template>) {
    return u"GameObject";
  } else if constexpr (std::is_same_v<T, engine::TextAsset>) {
    return u"TextAsset";
  } else {
    return T::kTypeName;
  }
}

template <class T>
std::shared_ptr<T> HZuvo::LoadFromContent(std::u16string_view path) {
  engine::Assets& assets = engine::Engine::Current().Assets();
  if constexpr (std::is_same_v<T, engine::Sprite>) {
    // "sheet#name" finds a sprite of a sheet.
    return engine::Sprite::Find(assets, engine::ToUtf8(path));
  } else {
    return assets.Load<T>(path);
  }
}

template <class T>
std::vector<std::shared_ptr<T>> HZuvo::LoadAllFromContent(std::u16string_view path) {
  engine::Assets& assets = engine::Engine::Current().Assets();
  const std::string utf8 = engine::ToUtf8(path);
  std::vector<std::shared_ptr<T>> all;
  if constexpr (std::is_same_v<T, engine::Sprite>) {
    // A sheet at the path gives its sprites.
    if (assets.Exists(utf8, engine::AssetTraits<engine::SpriteSheet>::Extensions())) {
      if (auto sheet = assets.Load<engine::SpriteSheet>(std::string_view(utf8)))
        return sheet->Sprites();
      return {};
    }
    // A folder gives its pictures, then its sheets' sprites. A sheet's own picture beside it
    // (the same name) is not a sprite of its own: it is read once, through the sheet.
    const std::vector<std::string> sheets = assets.List<engine::SpriteSheet>(utf8);
    for (const std::string& picture : assets.List<engine::Sprite>(utf8)) {
      if (std::find(sheets.begin(), sheets.end(), picture) != sheets.end()) continue;
      if (auto one = assets.Load<engine::Sprite>(std::string_view(picture)))
        all.push_back(std::move(one));
    }
    for (const std::string& name : sheets)
      if (auto sheet = assets.Load<engine::SpriteSheet>(std::string_view(name)))
        all.insert(all.end(), sheet->Sprites().begin(), sheet->Sprites().end());
  } else {
    all = assets.LoadAll<T>(std::string_view(utf8));
  }
  if (all.empty() && assets.Exists(utf8, engine::AssetTraits<T>::Extensions())) {
    if (auto one = assets.Load<T>(std::string_view(utf8))) all.push_back(std::move(one));
  }
  return all;
}

template <class T>
std::shared_ptr<T> HZuvo::MyLoad(std::u16string_view path, UserType userType) {
  if (!engine::Engine::HasCurrent()) return nullptr;
  if constexpr (std::is_same_v<T, engine::TextAsset>) {
    // Text is read through the engine on every call and never held here.
    std::shared_ptr<T> text = LoadFromContent<T>(path);
    if (!text) {
      std::u16string key(path);
      key.append(u".").append(CacheTypeName<T>());
      LogCacheMiss(key);
    }
    return text;
  } else {
    std::u16string& key = KeyBuffer();
    key.assign(path).append(u".").append(CacheTypeName<T>());
    if (MyLoadEntry* hit = CacheHit(key, userType))
      return std::dynamic_pointer_cast<T>(hit->myAsset);
    // The buffer is shared: a load may come back here for another key.
    std::u16string ownKey = key;
    std::shared_ptr<T> asset = LoadFromContent<T>(path);
    if (!asset) {
      LogCacheMiss(ownKey);
      return nullptr;
    }
    CacheStore(ownKey, userType, asset);
    return asset;
  }
}

template <class T>
std::vector<std::shared_ptr<T>> HZuvo::MyLoadAll(std::u16string_view path, UserType userType) {
  if (!engine::Engine::HasCurrent()) return {};
  std::u16string key(path);
  key.append(u".").append(CacheTypeName<T>());
  if (MyLoadAllEntry* hit = GroupHit(key, userType)) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(hit->myAssets.size());
    for (const auto& a : hit->myAssets) out.push_back(std::dynamic_pointer_cast<T>(a));
    return out;
  }
  std::vector<std::shared_ptr<T>> all = LoadAllFromContent<T>(path);
  if (all.empty()) {
    LogCacheMiss(key);
    return {};
  }
  GroupStore(key, userType, {all.begin(), all.end()});
  return all;
}

}  // namespace zuvo
