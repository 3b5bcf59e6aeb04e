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
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MyLoadAllEntry.h"
#include "core/MyLoadEntry.h"
#include "data/ContentDict.h"
#include "data/Level.h"
#include "data/MyWord.h"
#include "data/Siblings.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prototype.h"
#include "engine/core/Task.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture2D.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace zuvo {

class DashboardMono;
class DataAllLevels;
class DataConfig;
class DataIdiom;
class DataIdiomTable;
class DataPoetryLinesPos;
class DataWordBase;
class HZuvoTimer;
class ZuvoAudioPlayer;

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
  // The main app's way into the pinyin course: the active scene's name under the engine
  // preference PINYIN_RETURN_SCENE_KEY (not flushed: the next flush point writes it), then
  // MyLoadScene("00HomePage"). The course's back button returns to that scene.
  static constexpr std::u16string_view PINYIN_RETURN_SCENE_KEY =
      u"PinYinReturnScene_zandor_20260603";
  static constexpr std::u16string_view PINYIN_HOME_SCENE = u"00HomePage";
  void LoadScene_PinYinHome_zandor_20260529();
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

  // ---- Wiring ---------------------------------------------------------------------------------
  // Fills the preference layer's hooks that reach the facade and the state object (mirrors of
  // the current character, poem and error-prone characters, the custom queue, no-trace mode,
  // the operation log and the error forwarder).
  static void InstallPrefsHooks();
  // Fills the seams that the content layer answers: the CurrentPoetry scope's owner (the current
  // level title) and the click's sound (the system sound table).
  static void InstallContentSeams();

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

  engine::TaskHandle StartTracked(engine::Task task, std::string bodyName,
                                  const std::source_location& where);
  static void RaiseSceneLoadStart(std::u16string_view sceneName);

  engine::Ref<DashboardMono> dashboard_;
  // The error reporter found on "收集报错信息" (a component that implements IErrorMonitoring).
  engine::Ref<engine::Component> errorMonitoring_;
  bool opListInFlight_ = false;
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
  // Screen helpers: the ratio and the screen size it was computed for; each camera's authored
  // size (before its first scaling).
  float _ratio = 0;
  int _ratioWidth = 0;
  int _ratioHeight = 0;
  std::vector<std::pair<engine::Ref<engine::Component>, float>> _authoredCameraSizes;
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
  if constexpr (std::is_same_v<T, engine::Sprite>) {
    // A sheet at the path gives its sprites.
    if (assets.Exists(utf8, engine::AssetTraits<engine::SpriteSheet>::Extensions())) {
      if (auto sheet = assets.Load<engine::SpriteSheet>(std::string_view(utf8)))
        return sheet->Sprites();
      return {};
    }
  }
  std::vector<std::shared_ptr<T>> all = assets.LoadAll<T>(std::string_view(utf8));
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
