#pragma once
// The typed layer over the app's persistent key-value store: one property per stored value,
// knowing its key text, its kind and how the kind is written as text. Every stored value is a
// text; a key's default comes from AllConst::PrefsDefaultValue_2D and applies only while the key
// is absent (a stored "" reads as ""). Kinds: text (unchanged), int (decimal), bool ("True" /
// "False"), fixed point ("F", two decimals), map text, device history, character, name and token
// lists, grade pairs, log text, dates and the pinyin course's JSON document (opaque text).
//
// What it does not do: it never deletes a key (a reset writes the default back) and never forces
// the store to disk except through Flush(), whose FlushPoint lists every operation allowed to.
// Lists, logs and grade pairs are exposed as their stored text; PrefsCodec reads and writes them.
//
// Failure handling: reads never throw. A stored text that is no valid value of its kind (an int
// that is no number, a bool other than true/false in any case, a blank current character) reads
// as the key's default and is logged once per key and text. Hooks that throw are logged and the
// stored value is still written.
//
// Lifecycle: Me() is created on first use and kept for the run; tests may construct their own
// instance. Every access goes to engine::Preferences::App() at the time of the call, so a test
// may install its own store. Main thread only.
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/StringMap.h"
#include "data/EnumGeneral.h"
#include "data/PrefsCodec.h"

namespace zuvo {

class HPrefs {
 public:
  // The operations that may force the store to disk after their writes; nothing else flushes.
  enum class FlushPoint {
    QuickStartWord,     // the quick-start character of a grade was saved
    StudyCheckpoint,    // the resume checkpoint was saved before a link starts
    IdiomStoryLearned,  // an idiom story was marked as read to the end
    PinYinCourseSave,   // the pinyin course saved its document
    PinYinCourseClear,  // the pinyin course cleared its document
    MemoryWatcher,      // start-up, pause, quit, low memory and after every scene load
    ConsentAccepted,    // the consent was accepted: a kill in the booklet must not ask again
    ServerOutbox,       // the uploads waiting to be sent again changed
    ParentsSettings,    // a setting of the parents' area was changed: a kill must not lose it
  };

  // The work that some properties start further up (facade, state object, server, diagnostics).
  // Later layers fill them in; an empty hook does nothing, and the value is still stored.
  struct Hooks {
    // Current-character setter, in the order it calls them.
    std::function<void(std::u16string_view word)> SetDashboardCurrentWord;
    std::function<bool()> HasCustomNextWord;
    std::function<std::u16string()> CustomToLearnWords;
    std::function<void(std::u16string_view words)> SetCustomToLearnWords;
    std::function<bool()> IsInNoTraceMode;
    std::function<int(std::u16string_view word)> GetProgressIdxByWord;
    // Sets the facade's finger, word and grade progress indexes to one grade unit.
    std::function<void(int index)> SetCurrentProgressIdx;
    std::function<void(int gradeIndex, std::u16string_view word)> SaveQuickStartWordForGrade;
    std::function<void(std::u16string_view word)> SendToPHP_OnChangeCurrentWord;
    // Mirrors on the state object.
    std::function<void(std::u16string_view title)> SetDashboardCurrentPoetry;
    std::function<void(std::u16string_view words)> SetDashboardMistakenWords;
    // Repair report of the lesson list.
    std::function<void(std::u16string_view entry)> AddOpList;
    std::function<void(std::u16string_view message, std::u16string_view detail)> SendErrorToMonitor;
    // The learning score's source: this lesson's characters and the merged histories.
    std::function<std::u16string()> GetAllLearnedWordsMaybeRepeat;
    // Local wall-clock time for the stored dates; empty means the system clock.
    std::function<std::tm()> LocalNow;
  };

  // The device history as read: the stored text and its days, newest first as parsed. The map
  // is shared with the cache and replaced (not changed) when the stored text changes.
  struct LearnedWordsInLocalValue {
    std::u16string text;
    std::shared_ptr<const StringMap> days;  // never null
  };

  static HPrefs& Me();
  HPrefs() = default;
  HPrefs(const HPrefs&) = delete;
  HPrefs& operator=(const HPrefs&) = delete;

  Hooks hooks;

  // --- The store -------------------------------------------------------------------------
  // The stored value, or the key's default while the key is absent.
  std::u16string GetPrefsByKey(std::u16string_view key) const;
  void WritePrefs(std::u16string_view key, std::u16string_view value);
  // Stores the key's default ("" for a key without a row).
  void ResetPrefs(std::u16string_view prefsKey);
  // The default row of a key (first match, ordinal); "" when there is none.
  static std::u16string_view DefaultOf(std::u16string_view key);
  // Writes every change since the last flush to disk; false when the store failed (logged once
  // for a run of failures, until a flush succeeds again).
  // The pinyin course's save (after every wrong answer and review step) is in the file at once,
  // so it survives a kill, and reaches the disk on the store's thread; the others wait for it.
  bool Flush(FlushPoint point);

  // The facade's reset lists, in the order they reset. Logout (also for a forced logout; the
  // facade skips it when no phone number is stored) and the clearing of study records then
  // empty the in-memory current character and poem title.
  static std::span<const std::u16string_view> LogoutResetKeys();
  static std::span<const std::u16string_view> AccountDeletionResetKeys();
  static std::span<const std::u16string_view> StudyRecordsResetKeys();
  void ResetForLogout();
  void ResetForAccountDeletion();
  void ResetForClearingStudyRecords();

  // The current local time in one of the stored date forms.
  std::u16string LocalNowText(PrefsCodec::DateFormat format) const;

  // --- Members with behaviour beyond one key ----------------------------------------------
  // "当前字": the first character of the value. The setter mirrors the value on the state
  // object, drops it from the custom queue and, outside no-trace mode, stores it, moves the
  // progress indexes to its grade, remembers it as its grade's quick-start character and sends
  // the current-character upload.
  std::u16string CurrentWord();
  void SetCurrentWord(std::u16string_view value);
  void EmptyCurrentWordAvailable() { _currentWord.clear(); }

  // "当前点击的诗标题", the title of the poem last clicked; mirrored on the state object.
  std::u16string CurrentPoetryTitle_Click();
  void SetCurrentPoetryTitle_Click(std::u16string_view value);
  void EmptyCurrentPoetryAvailable() { _currentPoetry.clear(); }

  // "环节配置", the lesson plan: always the links of AllConst::ShowList_LinkConfig in that order,
  // each "True" or "False", missing or blank entries from AllConst::LinkConfig_XiJiang.
  StringMap LinkConfig() const;
  void SetLinkConfig(std::u16string_view text);  // stored unchanged
  // For each lesson-plan entry in order: its title (AllConst::LinkCodeAndTitle_2D, "" when the
  // link has none) and whether it is on.
  std::pair<std::vector<std::u16string>, std::vector<bool>> AnalyseDataOfConfig() const;

  // "孩子的识字情况", the child profile, with the defaults of AllConst::DefaultUserInfo.
  StringMap UserStudyInfo() const;
  void SetUserStudyInfo(const StringMap& info);
  void UpdateAndSetUserStudyInfo(std::u16string_view key, std::u16string_view value);

  // A settings map: `defaultValue` whole when `prefs` is blank; otherwise one entry per name of
  // `showList` in order, the stored value unless absent or blank, then the default's, then
  // "true". Stored names outside the list are dropped.
  static StringMap LookUpDictionaryForCheckingData(std::u16string_view prefs,
                                                   std::u16string_view defaultValue,
                                                   std::span<const std::u16string_view> showList);

  // "本机已学字", the device history: per local day "yyyy.MM.dd" the texts added that day. The
  // setter adds `text` to today's entry (a blank text is ignored).
  LearnedWordsInLocalValue LearnedWordsInLocal();
  void SetLearnedWordsInLocal(std::u16string_view text);

  // "本节课已学字": characters finished in this lesson. A stored text with characters outside
  // U+4E00..U+9FA5 is repaired (kept characters, at most the lesson size), stored, logged and
  // reported. The setter stores unchanged.
  std::u16string LearnedWordsInThisRound();
  void SetLearnedWordsInThisRound(std::u16string_view value);

  // "易错字": writing a character moves it to the end of the list; a blank value clears it.
  std::u16string MistakenWords() const;
  void SetMistakenWords(std::u16string_view value);

  // "阅后即焚": one-time notices already shown; the setter appends name + "，".
  std::u16string BurnAfterReading() const;
  void SetBurnAfterReading(std::u16string_view name);

  // "进入后台时间": the setter stores the current local time "yyyy-MM-dd HH:mm:ss".
  std::u16string TimeAppOnBackground() const;
  void SetTimeAppOnBackground();

  // The learning score: distinct characters learned (the stored "打怪积分" is not read).
  float LevelScore();
  void SetLevelScore(float value);  // "打怪积分", two decimals

  // "路面上会有怪物_bool": reads false whatever is stored.
  bool ShowMonster() const { return false; }
  void SetShowMonster(bool value);

  // "二级菜单显示字": a stored "全" or "音" is replaced by "今".
  std::u16string ShowGuInPoetryContent02();
  void SetShowGuInPoetryContent02(std::u16string_view value);

  // "识字断点": character + "|" + the name of the link's value.
  static std::u16string StudyCheckpointText(std::u16string_view word, EnumGeneral link);
  std::u16string StudyResumeCheckpoint_zandor_20260527() const;
  void SetStudyResumeCheckpoint_zandor_20260527(std::u16string_view value);

  // --- Plain properties: integers ---------------------------------------------------------
  int32_t SkinOfFruit() const;
  void SetSkinOfFruit(int32_t value);
  int32_t WordsListOfPage() const;
  void SetWordsListOfPage(int32_t value);
  int32_t ArrowCount() const;
  void SetArrowCount(int32_t value);
  int32_t ArrowType() const;
  void SetArrowType(int32_t value);
  int32_t PageInAllWordsOfThreeParts() const;
  void SetPageInAllWordsOfThreeParts(int32_t value);
  int32_t WeatherNow() const;
  void SetWeatherNow(int32_t value);
  int32_t WantPlayTime() const;  // minutes before the eye-protection lock
  void SetWantPlayTime(int32_t value);
  int32_t OracleCardsPageNum() const;
  void SetOracleCardsPageNum(int32_t value);
  int32_t MaxWordNumByParent() const;  // lesson size
  void SetMaxWordNumByParent(int32_t value);
  int32_t Diamonds() const;
  void SetDiamonds(int32_t value);
  int32_t OpListMaxLength() const;
  void SetOpListMaxLength(int32_t value);

  // --- Plain properties: booleans ---------------------------------------------------------
  bool ForbidAutoFlip() const;
  void SetForbidAutoFlip(bool value);
  bool ShowBtnAttack() const;
  void SetShowBtnAttack(bool value);
  bool ShowBtnJump() const;
  void SetShowBtnJump(bool value);
  bool ShowBtnMove() const;
  void SetShowBtnMove(bool value);
  bool AutoPlayIdiom() const;
  void SetAutoPlayIdiom(bool value);
  bool PlayModeOfPoetry() const;
  void SetPlayModeOfPoetry(bool value);
  bool PlayModeOfIdiom() const;
  void SetPlayModeOfIdiom(bool value);
  bool PlayModeOfYears() const;
  void SetPlayModeOfYears(bool value);
  bool IsClassicalMode() const;
  void SetIsClassicalMode(bool value);
  bool HasRequestedMicPermission() const;
  void SetHasRequestedMicPermission(bool value);
  bool IsFirstInstall() const;
  void SetIsFirstInstall(bool value);

  // --- Plain properties: texts, stored unchanged ------------------------------------------
  std::u16string CurrentIdiom() const;
  void SetCurrentIdiom(std::u16string_view value);
  std::u16string PetNameFromScoreExchange() const;
  void SetPetNameFromScoreExchange(std::u16string_view value);
  std::u16string LearnedWordsInCloud() const;
  void SetLearnedWordsInCloud(std::u16string_view value);
  std::u16string ChoosedCardInFoldingMenu() const;
  void SetChoosedCardInFoldingMenu(std::u16string_view value);
  std::u16string ReadingAudioTypeInWordCards() const;
  void SetReadingAudioTypeInWordCards(std::u16string_view value);
  std::u16string LevelReadingTitle() const;
  void SetLevelReadingTitle(std::u16string_view value);
  std::u16string ListeningPoemTitle() const;
  void SetListeningPoemTitle(std::u16string_view value);
  std::u16string ListeningYearsTitle() const;
  void SetListeningYearsTitle(std::u16string_view value);
  std::u16string ListeningIdiomTitle() const;
  void SetListeningIdiomTitle(std::u16string_view value);
  std::u16string ReadingIdiomTitle() const;
  void SetReadingIdiomTitle(std::u16string_view value);
  std::u16string ReadingAudioTypeInReadingPage() const;
  void SetReadingAudioTypeInReadingPage(std::u16string_view value);
  std::u16string ReadingAudioTypeInOracleCardsPage() const;
  void SetReadingAudioTypeInOracleCardsPage(std::u16string_view value);
  std::u16string DailyReviewLevelName() const;
  void SetDailyReviewLevelName(std::u16string_view value);
  std::u16string UserPhoneNumber() const;
  void SetUserPhoneNumber(std::u16string_view value);
  // "报告显示手机号": the phone number whose parent agreed, in the parents' area (no setting
  // sets it), that error reports name it in clear; off ("") by default. It holds only while
  // that number is the stored one, so another account's login starts off again. Off: reports,
  // documents and file names carry the number masked (PhoneMask) and take no screenshot.
  bool ReportsShowPhoneNumber() const;
  void SetReportsShowPhoneNumber(bool agreed);
  std::u16string PreviousPhoneNumber() const;
  void SetPreviousPhoneNumber(std::u16string_view value);
  std::u16string LoginTimes() const;
  void SetLoginTimes(std::u16string_view value);
  std::u16string Nickname() const;
  void SetNickname(std::u16string_view value);
  std::u16string PlayerGender() const;
  void SetPlayerGender(std::u16string_view value);
  std::u16string LastNotifiedVersionKey() const;
  void SetLastNotifiedVersionKey(std::u16string_view value);
  std::u16string LatestVersionInLocal() const;
  void SetLatestVersionInLocal(std::u16string_view value);
  std::u16string MinVersionForForceUpdate() const;
  void SetMinVersionForForceUpdate(std::u16string_view value);
  std::u16string Slogan() const;
  void SetSlogan(std::u16string_view value);
  std::u16string RecentCommitTimeKnownByMe() const;
  void SetRecentCommitTimeKnownByMe(std::u16string_view value);
  std::u16string SayWhenContactUs() const;
  void SetSayWhenContactUs(std::u16string_view value);
  std::u16string sayHowUserComment() const;
  void SetsayHowUserComment(std::u16string_view value);
  // "登录令牌": the login token of the stored account, sent as a bearer header with its requests.
  // A secret: never logged, reported or shown; logout resets it.
  std::u16string LoginToken() const;
  void SetLoginToken(std::u16string_view value);
  // "待重发的上传": the server uploads waiting to be sent again (ServerOutbox's JSON text).
  std::u16string ServerOutboxText() const;
  void SetServerOutboxText(std::u16string_view value);
  // Device models for which the writing match is relaxed (substring test).
  std::u16string IsSpecialXXLDevices() const;
  void SetIsSpecialXXLDevices(std::u16string_view value);

  // Dates: "上次签到日期" is "yyyyMMdd", "最近一次联网的日期" is "yyyy.MM.dd" (local time).
  std::u16string CheckInDate() const;
  void SetCheckInDate(std::u16string_view value);
  std::u16string TheLastestOnlineTime() const;
  void SetTheLastestOnlineTime(std::u16string_view value);

  // Character lists: characters one after another.
  std::u16string LearnedWordsInPreviousRound() const;
  void SetLearnedWordsInPreviousRound(std::u16string_view value);
  std::u16string WordsListOfNeedFocus() const;
  void SetWordsListOfNeedFocus(std::u16string_view value);
  std::u16string WordsListOfIgnore() const;
  void SetWordsListOfIgnore(std::u16string_view value);

  // Token list: "|" + story name + "|" per learned idiom story (PrefsCodec::HasToken).
  std::u16string LearnedIdiomStories_zandor_20260610() const;
  void SetLearnedIdiomStories_zandor_20260610(std::u16string_view value);

  // Log texts, newest entry first; the operation log and the exception record keep them.
  std::u16string OpListForCloud() const;
  void SetOpListForCloud(std::u16string_view value);
  std::u16string OplistForLocal() const;
  void SetOplistForLocal(std::u16string_view value);
  std::u16string ExceptionRecords() const;
  void SetExceptionRecords(std::u16string_view value);

  // Grade pairs (PrefsCodec::ParseGradePairs / ParseGradePages).
  std::u16string WordsRecordingGradePages_zandor_20260526() const;
  void SetWordsRecordingGradePages_zandor_20260526(std::u16string_view value);
  std::u16string WordCardsGradePages_zandor_20260526() const;
  void SetWordCardsGradePages_zandor_20260526(std::u16string_view value);
  std::u16string QuickStartGradeWords_zandor_20260725() const;
  void SetQuickStartGradeWords_zandor_20260725(std::u16string_view value);

  // The pinyin course's save document, opaque JSON text; its bridge flushes.
  std::u16string PinYinCourseUserDataJson_zandor_20260608() const;
  void SetPinYinCourseUserDataJson_zandor_20260608(std::u16string_view value);

 private:
  std::optional<std::u16string> Stored(std::u16string_view key) const;
  std::u16string ReadText(std::u16string_view key) const { return GetPrefsByKey(key); }
  int32_t ReadInt(std::u16string_view key) const;
  void WriteInt(std::u16string_view key, int32_t value);
  bool ReadBool(std::u16string_view key) const;
  void WriteBool(std::u16string_view key, bool value);
  // Logs an unreadable stored value once per key and text.
  void NoteUnreadable(std::u16string_view key, std::u16string_view stored,
                      std::u16string_view kind) const;
  std::tm Now() const;
  // Runs a hook, logging instead of throwing.
  template <typename F>
  void Guarded(const char* hook, F&& call);
  // Parses the stored device history when it differs from the cached text.
  void RefreshLearnedWordsCache();

  std::u16string _currentWord;    // in-memory current character; "" until first read
  std::u16string _currentPoetry;  // in-memory clicked poem title; "" until first read
  // Device history text last parsed or written and its days; unset until first use.
  std::optional<std::u16string> _learnedWordsRawCache;
  std::shared_ptr<const StringMap> _learnedWordsDictCache;
  // Unreadable values already logged (key -> stored text).
  mutable std::map<std::u16string, std::u16string, std::less<>> loggedUnreadable_;
  bool flushFailing_ = false;  // the last flush failed (and said so)
};

}  // namespace zuvo
