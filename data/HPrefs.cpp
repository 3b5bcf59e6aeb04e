/*
 * Turns typed reads and writes into texts in one key-value store. A read passes through Stored, is
 * parsed to its kind and falls back to the key's default row; a write is formatted and ends in
 * WritePrefs, and only Flush asks the store to sync to disk. The current character and the clicked
 * poem title also live in memory and hide the store until they are emptied, while the parsed
 * device history is checked against the stored text at each use. Hooks run inside a wrapper that
 * catches exceptions, so the steps after a failing hook still run. The plain properties near the
 * end are generated by macros that pair a name with a key.
 */
#include "data/HPrefs.h"

#include <array>
#include <exception>
#include <set>

#include "data/AllConst.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kCurrentWord = AllConst::PrefKey_CurrentWord;
constexpr std::u16string_view kCurrentPoetry = AllConst::PrefKey_CurrentPoetry;
constexpr std::u16string_view kLinkConfig = AllConst::PrefKey_LinkConfig;
constexpr std::u16string_view kUserStudyInfo = AllConst::PrefKey_UserStudyInfo;
constexpr std::u16string_view kLearnedWordsInLocal = AllConst::PrefKey_LearnedWordsInLocal;
constexpr std::u16string_view kLearnedWordsInThisRound = AllConst::PrefKey_LearnedWordsInThisRound;
constexpr std::u16string_view kMistakenWords = AllConst::PrefKey_MistakenWords;
constexpr std::u16string_view kBurnAfterReading = AllConst::PrefKey_BurnAfterReading;
constexpr std::u16string_view kTimeAppOnBackground = AllConst::PrefKey_TimeAppOnBackground;
constexpr std::u16string_view kLevelScore = AllConst::PrefKey_LevelScore;
constexpr std::u16string_view kShowMonster = AllConst::PrefKey_ShowMonster;
constexpr std::u16string_view kShowGuInPoetryContent02 = AllConst::PrefKey_ShowGuInPoetryContent02;
constexpr std::u16string_view kStudyResumeCheckpoint = AllConst::PrefKey_StudyResumeCheckpoint;
// Not read or written as a key here: it is the operation-log entry and the monitor message sent
// when the lesson list is repaired.
constexpr std::u16string_view kLessonListRepaired = AllConst::PrefKey_LessonListRepaired;
constexpr std::u16string_view kReportsShowPhoneNumber = AllConst::PrefKey_ReportsShowPhoneNumber;

// The keys are spelled out, so a key text changed in AllConst must be changed here too. The size
// must match the list: a larger one would fill up with empty views, and the reset loop would then
// write under the empty key.
constexpr std::array<std::u16string_view, 14> kLogoutResetKeys = {
    u"手机号",
    u"登录次数",
    u"性别",
    u"钻石数_int",
    u"昵称",
    u"OpList",
    u"当前字",
    u"当前点击的诗标题",
    u"当前成语",
    u"打怪积分",
    u"积分兑换的宠物名",
    u"本节课已学字",
    u"云端旧的学习记录",
    u"已学成语故事",
};
constexpr std::array<std::u16string_view, 9> kAccountDeletionResetKeys = {
    u"字表_未掌握的字", u"字表_设置的跳字", u"上一次登录过的手机号",
    u"课外小灶的数据",  u"本机已学字",      u"已学成语故事",
    u"字表_页码_int",   u"环节配置",        u"孩子的识字情况",
};
// Overlaps the logout list but leaves phone number, nickname, gender and diamonds alone, and it
// also resets the device history "本机已学字", which logout keeps.
constexpr std::array<std::u16string_view, 11> kStudyRecordsResetKeys = {
    u"当前字",         u"当前点击的诗标题", u"当前成语",         u"打怪积分",
    u"本节课已学字",   u"已学成语故事",     u"字表_页码_int",    u"字表_未掌握的字",
    u"课外小灶的数据", u"本机已学字",       u"云端旧的学习记录",
};

engine::Preferences& Store() {
  return engine::Preferences::App();
}

// Searches on from the place of the last erasure, so a match that forms across that place stays:
// taking u"ab" out of u"aabb" leaves u"ab". With a single character as the part this cannot
// happen.
void RemoveAll(std::u16string& text, std::u16string_view part) {
  // An empty part is found at every position and erasing it removes nothing, so the loop would not
  // end.
  if (part.empty()) return;
  for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

// The first character, a surrogate pair kept whole.
std::u16string FirstCharacter(std::u16string_view text) {
  if (text.empty()) return {};
  size_t length = 1;
  // Two units are taken only for a high surrogate followed by a low one: D840 DC00 (U+20000) comes
  // back whole, while a lone surrogate comes back as one unit.
  if (text.size() >= 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 &&
      text[1] <= 0xDFFF)
    length = 2;
  return std::u16string(text.substr(0, length));
}

// Counts code points, not UTF-16 units, and the set drops repeats: "大小大" gives 2, the empty text
// 0.
size_t CountDistinctCharacters(std::u16string_view text) {
  std::set<char32_t> seen;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Joins the pair into one code point: D840 DC01 gives 0x10000 + (0x40 << 10) + 1 = 0x20001.
      // The extra step of i then skips the low half, which would otherwise be counted as a
      // character of its own. An unpaired surrogate does not get here and counts by its own value.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    seen.insert(c);
  }
  return seen.size();
}

// Wording for the log lines of Flush. There is no default case, so a compiler that checks enum
// switches can point out a newly added flush point that has no text yet.
const char* FlushPointName(HPrefs::FlushPoint point) {
  switch (point) {
    case HPrefs::FlushPoint::QuickStartWord:
      return "quick-start character";
    case HPrefs::FlushPoint::StudyCheckpoint:
      return "study checkpoint";
    case HPrefs::FlushPoint::IdiomStoryLearned:
      return "idiom story learned";
    case HPrefs::FlushPoint::PinYinCourseSave:
      return "pinyin course save";
    case HPrefs::FlushPoint::PinYinCourseClear:
      return "pinyin course clear";
    case HPrefs::FlushPoint::MemoryWatcher:
      return "memory watcher";
    case HPrefs::FlushPoint::ConsentAccepted:
      return "consent accepted";
    case HPrefs::FlushPoint::ServerOutbox:
      return "server outbox";
    case HPrefs::FlushPoint::ParentsSettings:
      return "parents' settings";
  }
  return "unknown";
}

}  // namespace

HPrefs& HPrefs::Me() {
  return engine::Engine::Current().Local<HPrefs>();
}

// --- The store ---------------------------------------------------------------------------

std::optional<std::u16string> HPrefs::Stored(std::u16string_view key) const {
  // An absent key gives nullopt, a stored "" gives an empty text. The readers depend on the
  // difference: absence means the default without a log line, while a present text that does not
  // parse is logged first.
  std::optional<std::string> raw = Store().Get(engine::ToUtf8(key));
  if (!raw) return std::nullopt;
  std::u16string text = engine::ToUtf16(*raw);
  // A replacement character that the stored bytes did not hold means they were no UTF-8.
  if (text.find(u'\uFFFD') != std::u16string::npos &&
      raw->find("\xEF\xBF\xBD") == std::string::npos)
    NoteUnreadable(key, text, u"UTF-8 text");
  return text;
}

std::u16string HPrefs::GetPrefsByKey(std::u16string_view key) const {
  std::optional<std::u16string> stored = Stored(key);
  return stored ? std::move(*stored) : std::u16string(DefaultOf(key));
}

// The writes of this class all end here, and only the store changes. Writing "当前字" or the poem
// title directly through this method therefore leaves the in-memory copy in force until it is
// emptied or set.
void HPrefs::WritePrefs(std::u16string_view key, std::u16string_view value) {
  Store().SetString(engine::ToUtf8(key), engine::ToUtf8(value));
}

// The key counts as present afterwards, so it keeps this text even if its row in the default table
// is changed later.
void HPrefs::ResetPrefs(std::u16string_view prefsKey) {
  WritePrefs(prefsKey, DefaultOf(prefsKey));
}

std::u16string_view HPrefs::DefaultOf(std::u16string_view key) {
  for (const auto& row : AllConst::PrefsDefaultValue_2D)
    if (row[0] == key) return row[1];
  return {};
}

// The result tells about this attempt even when the warning is held back. For the run fail, fail,
// success, fail, a warning is logged for the first and the fourth call.
bool HPrefs::Flush(FlushPoint point) {
  bool ok =
      Store().Flush(point == FlushPoint::PinYinCourseSave ? engine::Preferences::Sync::Background
                                                          : engine::Preferences::Sync::Wait);
  // One warning for a run of failures, not one per flush: a store that could not be opened
  // fails every flush, and the user has been told once already.
  if (!ok && !flushFailing_) {
    // The first failure of a run picks the text. If the kind of failure changes during the run,
    // the second kind is not logged.
    if (!Store().IsOpen())
      engine::Log::Warning(std::string("[HPrefs] No preference store (first flush: the ") +
                           FlushPointName(point) +
                           "); changes stay in memory only");
    else
      engine::Log::Warning(std::string("[HPrefs] Flush failed after the ") +
                           FlushPointName(point) +
                           "; the changes stay pending (later failures are not logged again "
                           "until a flush succeeds)");
  }
  // Assigned on success too, which is what allows the next failure to be logged again.
  flushFailing_ = !ok;
  return ok;
}

// The spans of these three methods point at constant arrays that live for the whole run, so a
// caller may keep them without copying.
std::span<const std::u16string_view> HPrefs::LogoutResetKeys() {
  return kLogoutResetKeys;
}
std::span<const std::u16string_view> HPrefs::AccountDeletionResetKeys() {
  return kAccountDeletionResetKeys;
}
std::span<const std::u16string_view> HPrefs::StudyRecordsResetKeys() {
  return kStudyRecordsResetKeys;
}

// Emptying the in-memory copies is necessary: their getters ask the store only while the copy is
// blank, and would otherwise go on returning the values from before the logout. No hook is called
// and nothing is flushed here, so mirrors and disk are the caller's concern.
void HPrefs::ResetForLogout() {
  for (std::u16string_view key : kLogoutResetKeys) ResetPrefs(key);
  EmptyCurrentWordAvailable();
  EmptyCurrentPoetryAvailable();
}

// There is no in-memory copy to empty, since the list holds neither the current character nor the
// poem title. The parsed device history needs no help either: its next use sees that the stored
// text has changed. If one of the first two keys is ever added to the list, its copy must be
// emptied here.
void HPrefs::ResetForAccountDeletion() {
  for (std::u16string_view key : kAccountDeletionResetKeys) ResetPrefs(key);
}

void HPrefs::ResetForClearingStudyRecords() {
  for (std::u16string_view key : kStudyRecordsResetKeys) ResetPrefs(key);
  EmptyCurrentWordAvailable();
  EmptyCurrentPoetryAvailable();
}

// Built on Now(), so a clock given in hooks.LocalNow also decides under which day
// SetLearnedWordsInLocal files its text.
std::u16string HPrefs::LocalNowText(PrefsCodec::DateFormat format) const {
  return PrefsCodec::FormatDate(Now(), format);
}

// --- Private helpers ---------------------------------------------------------------------

int32_t HPrefs::ReadInt(std::u16string_view key) const {
  // A value that cannot be parsed is logged and replaced by the default for this read only; the
  // stored text stays as it is until something writes the key.
  if (std::optional<std::u16string> stored = Stored(key)) {
    if (std::optional<int32_t> value = PrefsCodec::ParseInt(*stored)) return *value;
    NoteUnreadable(key, *stored, u"integer");
  }
  return PrefsCodec::ParseIntOrZero(DefaultOf(key));
}

void HPrefs::WriteInt(std::u16string_view key, int32_t value) {
  WritePrefs(key, PrefsCodec::FormatInt(value));
}

bool HPrefs::ReadBool(std::u16string_view key) const {
  if (std::optional<std::u16string> stored = Stored(key)) {
    if (std::optional<bool> value = PrefsCodec::ParseBool(*stored)) return *value;
    NoteUnreadable(key, *stored, u"boolean");
  }
  // The final false covers a key whose default row is missing or is no boolean.
  return PrefsCodec::ParseBool(DefaultOf(key)).value_or(false);
}

void HPrefs::WriteBool(std::u16string_view key, bool value) {
  WritePrefs(key, PrefsCodec::FormatBool(value));
}

void HPrefs::NoteUnreadable(std::u16string_view key, std::u16string_view stored,
                            std::u16string_view kind) const {
  // Only the last logged text of a key is kept: the same bad text read again stays silent, but
  // texts A, B, A under one key give three lines. The kind is not compared, so a text already
  // logged by Stored as bad UTF-8 is not logged a second time as a bad integer or boolean.
  auto it = loggedUnreadable_.find(key);
  if (it != loggedUnreadable_.end() && it->second == stored) return;
  loggedUnreadable_[std::u16string(key)] = std::u16string(stored);
  std::u16string line = u"[HPrefs] Unreadable ";
  line += kind;
  line += u" under \"";
  line += key;
  line += u"\": \"";
  line += stored;
  line += u"\"; reading the default \"";
  line += DefaultOf(key);
  line += u"\"";
  engine::Log::Warning(line);
}

// Has its own try block because it must return a value and is const, which Guarded is not. An
// empty or throwing hook falls through to the system clock, so a caller gets a time in either
// case.
std::tm HPrefs::Now() const {
  if (hooks.LocalNow) {
    try {
      return hooks.LocalNow();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[HPrefs] LocalNow failed: ") + e.what());
    } catch (...) {
      engine::Log::Warning("[HPrefs] LocalNow failed: unknown exception");
    }
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// An exception ends the rest of the lambda it came from, while the code after the Guarded call
// goes on. Steps that must not stop each other therefore need a Guarded call each, and steps that
// make sense only together belong in one lambda.
template <typename F>
void HPrefs::Guarded(const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[HPrefs] ") + hook + " failed: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string("[HPrefs] ") + hook + " failed");
  }
}

// Saves the parsing, not the store access: the text is read each time and compared, so a change
// made past the setter, such as a reset, is noticed.
void HPrefs::RefreshLearnedWordsCache() {
  std::u16string raw = GetPrefsByKey(kLearnedWordsInLocal);
  if (_learnedWordsRawCache && *_learnedWordsRawCache == raw && _learnedWordsDictCache) return;
  _learnedWordsDictCache = std::make_shared<const StringMap>(StringMap::FromTextLastWins(raw));
  // Replaced after the map: if parsing throws, the old text and the old map still belong together.
  _learnedWordsRawCache = std::move(raw);
}

// --- Members with behaviour --------------------------------------------------------------

std::u16string HPrefs::CurrentWord() {
  // The store is asked only while the copy is blank. A character set in no-trace mode exists in
  // this copy alone and is returned until the copy is emptied or set anew.
  if (PrefsCodec::IsBlank(_currentWord)) {
    std::optional<std::u16string> stored = Stored(kCurrentWord);
    if (stored && !PrefsCodec::IsBlank(*stored)) {
      _currentWord = std::move(*stored);
    } else {
      // Every writer sets one character; a blank stored one would leave the lesson nowhere.
      if (stored) NoteUnreadable(kCurrentWord, *stored, u"current character");
      // The default goes into memory only; a blank stored text is not overwritten.
      _currentWord = DefaultOf(kCurrentWord);
    }
  }
  // Cut on the way out, not on the way in: after SetCurrentWord("大小") this returns "大", while the
  // copy, the hooks and the store hold both characters.
  return FirstCharacter(_currentWord);
}

// The order matters. Memory, state object and custom queue change in both modes; the no-trace
// check comes next and cuts off everything below it. A new step that leaves a lasting trace must
// go after that check.
void HPrefs::SetCurrentWord(std::u16string_view value) {
  const std::u16string word(value);  // a hook may change what `value` points at
  _currentWord = word;
  Guarded("SetDashboardCurrentWord", [&] {
    if (hooks.SetDashboardCurrentWord) hooks.SetDashboardCurrentWord(word);
  });
  // All three queue hooks must be set, or the queue is left alone. Setting "大" while the queue is
  // "大小大" writes back "小". If one of the reads throws, the queue is not written at all.
  Guarded("SetCustomToLearnWords", [&] {
    if (!hooks.HasCustomNextWord || !hooks.CustomToLearnWords || !hooks.SetCustomToLearnWords)
      return;
    if (!hooks.HasCustomNextWord()) return;
    std::u16string queue = hooks.CustomToLearnWords();
    RemoveAll(queue, word);
    hooks.SetCustomToLearnWords(queue);
  });
  // An empty or throwing hook leaves this false, so in doubt the character is stored.
  bool noTrace = false;
  Guarded("IsInNoTraceMode", [&] { noTrace = hooks.IsInNoTraceMode && hooks.IsInNoTraceMode(); });
  if (noTrace) return;  // nothing stored, recalculated or sent

  // Written before the hooks below, so one that reads the key finds the new character.
  WritePrefs(kCurrentWord, word);
  // Stays unset when the hook is empty or throws. The progress and the quick-start character are
  // then left alone instead of being moved to index 0, which is a value the hook could really
  // return.
  std::optional<int> index;
  Guarded("GetProgressIdxByWord", [&] {
    if (hooks.GetProgressIdxByWord) index = hooks.GetProgressIdxByWord(word);
  });
  if (index) {
    Guarded("SetCurrentProgressIdx", [&] {
      if (hooks.SetCurrentProgressIdx) hooks.SetCurrentProgressIdx(*index);
    });
    Guarded("SaveQuickStartWordForGrade", [&] {
      if (hooks.SaveQuickStartWordForGrade) hooks.SaveQuickStartWordForGrade(*index, word);
    });
  }
  Guarded("SendToPHP_OnChangeCurrentWord", [&] {
    if (hooks.SendToPHP_OnChangeCurrentWord) hooks.SendToPHP_OnChangeCurrentWord(word);
  });
}

std::u16string HPrefs::CurrentPoetryTitle_Click() {
  // While both the copy and the stored title are blank, each call asks the store again.
  if (PrefsCodec::IsBlank(_currentPoetry)) _currentPoetry = GetPrefsByKey(kCurrentPoetry);
  return _currentPoetry;
}

void HPrefs::SetCurrentPoetryTitle_Click(std::u16string_view value) {
  _currentPoetry = value;
  const std::u16string title(value);
  // Runs before the key is written, so a hook that reads the stored title still gets the previous
  // one.
  Guarded("SetDashboardCurrentPoetry", [&] {
    if (hooks.SetDashboardCurrentPoetry) hooks.SetDashboardCurrentPoetry(title);
  });
  WritePrefs(kCurrentPoetry, title);
}

StringMap HPrefs::LinkConfig() const {
  return LookUpDictionaryForCheckingData(GetPrefsByKey(kLinkConfig), AllConst::LinkConfig_XiJiang,
                                         AllConst::ShowList_LinkConfig);
}

void HPrefs::SetLinkConfig(std::u16string_view text) {
  WritePrefs(kLinkConfig, text);
}

// Both vectors grow by one element per entry, so equal positions belong to the same link. A link
// without a title keeps its place with "" and does not shift the ones after it.
std::pair<std::vector<std::u16string>, std::vector<bool>> HPrefs::AnalyseDataOfConfig() const {
  std::pair<std::vector<std::u16string>, std::vector<bool>> result;
  for (const auto& [name, value] : LinkConfig()) {
    std::u16string title;
    for (const auto& row : AllConst::LinkCodeAndTitle_2D) {
      if (row[0] == name) {
        title = row[1];
        break;
      }
    }
    result.first.push_back(std::move(title));
    // A value that is neither true nor false counts as off here, whereas an entry missing from
    // both plan and defaults was already filled in as "true" and counts as on.
    result.second.push_back(PrefsCodec::ParseBool(value).value_or(false));
  }
  return result;
}

StringMap HPrefs::UserStudyInfo() const {
  return LookUpDictionaryForCheckingData(GetPrefsByKey(kUserStudyInfo), AllConst::DefaultUserInfo,
                                         AllConst::ShowList_UserInfo);
}

void HPrefs::SetUserStudyInfo(const StringMap& info) {
  WritePrefs(kUserStudyInfo, info.ToText());
}

// Rewrites the whole profile to change one entry. A key that is not in AllConst::ShowList_UserInfo
// does get stored, but the next UserStudyInfo() drops it and the next update then erases it, so a
// new key has to be added to that list as well.
void HPrefs::UpdateAndSetUserStudyInfo(std::u16string_view key, std::u16string_view value) {
  StringMap info = UserStudyInfo();
  info.Set(key, value);
  SetUserStudyInfo(info);
}

StringMap HPrefs::LookUpDictionaryForCheckingData(std::u16string_view prefs,
                                                  std::u16string_view defaultValue,
                                                  std::span<const std::u16string_view> showList) {
  StringMap defaults = StringMap::FromText(defaultValue);
  // This map is not filtered or ordered by showList, unlike the one built below.
  if (PrefsCodec::IsBlank(prefs)) return defaults;
  StringMap stored = StringMap::FromText(prefs);
  StringMap result;
  // Example with the list A, B, C: stored A = False, B blank and X = True, default B = True. The
  // result is A = False, B = True, C = "true", and X is gone.
  for (std::u16string_view name : showList) {
    const std::u16string* value = stored.Find(name);
    if (!value || PrefsCodec::IsBlank(*value)) value = defaults.Find(name);
    result.Set(name, value ? std::u16string_view(*value) : std::u16string_view(u"true"));
  }
  return result;
}

HPrefs::LearnedWordsInLocalValue HPrefs::LearnedWordsInLocal() {
  // Must come first: it fills both cache fields, which are unset before the first use and are
  // dereferenced in the next line.
  RefreshLearnedWordsCache();
  return {*_learnedWordsRawCache, _learnedWordsDictCache};
}

void HPrefs::SetLearnedWordsInLocal(std::u16string_view text) {
  if (PrefsCodec::IsBlank(text)) return;
  std::u16string today = LocalNowText(PrefsCodec::DateFormat::DotDate);
  RefreshLearnedWordsCache();
  StringMap days = *_learnedWordsDictCache;  // readers may hold the cached map: replace it
  // Today's text is extended as it stands, repeats included: "大小" and then "人" gives "大小人". The
  // joined text is complete before Set touches the entry that the pointer refers to.
  if (const std::u16string* existing = days.Find(today)) {
    days.Set(today, *existing + std::u16string(text));
  } else {
    days.Set(today, text);
  }
  std::u16string stored = days.ToText();
  WritePrefs(kLearnedWordsInLocal, stored);
  // The cache takes over exactly what was written, so the next refresh finds equal texts and need
  // not parse the history again.
  _learnedWordsRawCache = std::move(stored);
  _learnedWordsDictCache = std::make_shared<const StringMap>(std::move(days));
}

// A getter that may write. The repaired list is stored, so a later call finds it in order and does
// not log or report again.
std::u16string HPrefs::LearnedWordsInThisRound() {
  std::u16string stored = GetPrefsByKey(kLearnedWordsInThisRound);
  // A list that passes this check is returned at its full length; the lesson size limits only a
  // repaired one.
  if (PrefsCodec::IsBlank(stored) || PrefsCodec::IsAllChinese(stored)) return stored;

  // These hooks run while the faulty text is still stored, so they must not read this property:
  // that would start the repair again.
  Guarded("AddOpList", [&] {
    if (hooks.AddOpList) hooks.AddOpList(kLessonListRepaired);
  });
  Guarded("SendErrorToMonitor", [&] {
    if (hooks.SendErrorToMonitor)
      hooks.SendErrorToMonitor(kLessonListRepaired, u"本节课已学字=「" + stored + u"」");
  });
  // A lesson size of 0 or less (or an unreadable one) would wipe the whole list.
  int32_t size = MaxWordNumByParent();
  if (size <= 0) size = PrefsCodec::ParseIntOrZero(DefaultOf(AllConst::MaxWordsCountByParent));
  // With a lesson size of 2, "大a小人" is reduced to "大小人" and then cut to "大小", the end being
  // dropped. Units can be counted as characters, because the kept range U+4E00..U+9FA5 needs no
  // surrogate pairs.
  std::u16string repaired = PrefsCodec::KeepChinese(stored);
  if (repaired.size() > static_cast<size_t>(size)) repaired.resize(static_cast<size_t>(size));
  engine::Log::Warning(u"[HPrefs] Repaired 本节课已学字: \"" + stored + u"\" -> \"" + repaired +
                       u"\"");
  WritePrefs(kLearnedWordsInThisRound, repaired);
  return repaired;
}

void HPrefs::SetLearnedWordsInThisRound(std::u16string_view value) {
  WritePrefs(kLearnedWordsInThisRound, value);
}

std::u16string HPrefs::MistakenWords() const {
  return GetPrefsByKey(kMistakenWords);
}

void HPrefs::SetMistakenWords(std::u16string_view value) {
  if (PrefsCodec::IsBlank(value)) {
    WritePrefs(kMistakenWords, value);
  } else {
    std::u16string list = GetPrefsByKey(kMistakenWords);
    // Removing before appending keeps one copy and makes it the newest: "大小人" with "小" becomes
    // "大人小". The value is matched as a whole, so "大人" would not be found in "大小人".
    RemoveAll(list, value);
    list += value;
    WritePrefs(kMistakenWords, list);
  }
  // Read back so that the mirror receives the whole list, not just the character added.
  const std::u16string stored = GetPrefsByKey(kMistakenWords);
  Guarded("SetDashboardMistakenWords", [&] {
    if (hooks.SetDashboardMistakenWords) hooks.SetDashboardMistakenWords(stored);
  });
}

std::u16string HPrefs::BurnAfterReading() const {
  return GetPrefsByKey(kBurnAfterReading);
}

void HPrefs::SetBurnAfterReading(std::u16string_view name) {
  WritePrefs(kBurnAfterReading, PrefsCodec::AppendName(GetPrefsByKey(kBurnAfterReading), name));
}

std::u16string HPrefs::TimeAppOnBackground() const {
  return GetPrefsByKey(kTimeAppOnBackground);
}

void HPrefs::SetTimeAppOnBackground() {
  WritePrefs(kTimeAppOnBackground, LocalNowText(PrefsCodec::DateFormat::DateTime));
}

// Calculated anew from the hook's text at each call; an empty or throwing hook gives 0.
float HPrefs::LevelScore() {
  std::u16string learned;
  Guarded("GetAllLearnedWordsMaybeRepeat", [&] {
    if (hooks.GetAllLearnedWordsMaybeRepeat) learned = hooks.GetAllLearnedWordsMaybeRepeat();
  });
  return static_cast<float>(CountDistinctCharacters(learned));
}

void HPrefs::SetLevelScore(float value) {
  WritePrefs(kLevelScore, PrefsCodec::FormatFixed(value));
}

void HPrefs::SetShowMonster(bool value) {
  WriteBool(kShowMonster, value);
}

// The replacement is written back, so a read can change the store. The setter does not translate:
// "全" is stored as given and turns into "今" at the next read.
std::u16string HPrefs::ShowGuInPoetryContent02() {
  std::u16string mode = GetPrefsByKey(kShowGuInPoetryContent02);
  if (mode == u"全" || mode == u"音") {
    mode = u"今";
    WritePrefs(kShowGuInPoetryContent02, mode);
  }
  return mode;
}

void HPrefs::SetShowGuInPoetryContent02(std::u16string_view value) {
  WritePrefs(kShowGuInPoetryContent02, value);
}

// "大" with GameCat gives "大|GameCat". A link value outside the enumeration has no name and gives
// "大|".
std::u16string HPrefs::StudyCheckpointText(std::u16string_view word, EnumGeneral link) {
  std::u16string text(word);
  text += u'|';
  text += EnumGeneralName(link);
  return text;
}

std::u16string HPrefs::StudyResumeCheckpoint_zandor_20260527() const {
  return GetPrefsByKey(kStudyResumeCheckpoint);
}

void HPrefs::SetStudyResumeCheckpoint_zandor_20260527(std::u16string_view value) {
  WritePrefs(kStudyResumeCheckpoint, value);
}

// --- Plain properties --------------------------------------------------------------------

#define ZUVO_INT_PROPERTY(Name, Key)      \
  int32_t HPrefs::Name() const {          \
    return ReadInt(Key);                  \
  }                                       \
  void HPrefs::Set##Name(int32_t value) { \
    WriteInt(Key, value);                 \
  }
// The name is pasted behind Set, so ShowBtnJump yields ShowBtnJump() and SetShowBtnJump(). Both
// must be declared in HPrefs.h, or the definition does not compile.
#define ZUVO_BOOL_PROPERTY(Name, Key)  \
  bool HPrefs::Name() const {          \
    return ReadBool(Key);              \
  }                                    \
  void HPrefs::Set##Name(bool value) { \
    WriteBool(Key, value);             \
  }
// Texts pass through unchecked in both directions; whoever writes a date, list or log text must
// keep the form that HPrefs.h gives for it.
#define ZUVO_TEXT_PROPERTY(Name, Key)                 \
  std::u16string HPrefs::Name() const {               \
    return ReadText(Key);                             \
  }                                                   \
  void HPrefs::Set##Name(std::u16string_view value) { \
    WritePrefs(Key, value);                           \
  }

// The macro alone decides the kind. An ending such as "_int" is just part of the key text, and
// ArrowCount is an integer without it. Changing a key here would leave the value stored under the
// old key unread.
ZUVO_INT_PROPERTY(SkinOfFruit, u"消消乐水果是哪种皮肤_int")
ZUVO_INT_PROPERTY(WordsListOfPage, u"字表_页码_int")
ZUVO_INT_PROPERTY(ArrowCount, u"箭矢数量")
ZUVO_INT_PROPERTY(ArrowType, u"箭矢类型")
ZUVO_INT_PROPERTY(PageInAllWordsOfThreeParts, u"词条_页面_int")
ZUVO_INT_PROPERTY(WeatherNow, u"天气_int")
ZUVO_INT_PROPERTY(WantPlayTime, u"想学习时长分钟_int")
ZUVO_INT_PROPERTY(OracleCardsPageNum, u"甲骨文的页码_int")
ZUVO_INT_PROPERTY(MaxWordNumByParent, AllConst::MaxWordsCountByParent)
ZUVO_INT_PROPERTY(Diamonds, u"钻石数_int")
ZUVO_INT_PROPERTY(OpListMaxLength, u"OpListMaxLength_int")

ZUVO_BOOL_PROPERTY(ForbidAutoFlip, u"不允许自动翻转_bool")
ZUVO_BOOL_PROPERTY(ShowBtnAttack, u"路面上显示箭棍按钮_bool")
ZUVO_BOOL_PROPERTY(ShowBtnJump, u"路面上显示跳跃按钮_bool")
ZUVO_BOOL_PROPERTY(ShowBtnMove, u"路面上显示前进按钮_bool")
ZUVO_BOOL_PROPERTY(AutoPlayIdiom, u"成语自动播放_bool")
ZUVO_BOOL_PROPERTY(PlayModeOfPoetry, u"听古诗单曲循环_bool")
ZUVO_BOOL_PROPERTY(PlayModeOfIdiom, u"听成语单曲循环_bool")
ZUVO_BOOL_PROPERTY(PlayModeOfYears, u"听上下五千年单曲循环_bool")
ZUVO_BOOL_PROPERTY(IsClassicalMode, u"首页古典模式_bool")
ZUVO_BOOL_PROPERTY(HasRequestedMicPermission, u"HasRequestedMicPermission_bool")
ZUVO_BOOL_PROPERTY(IsFirstInstall, u"是否首次安装_bool")

ZUVO_TEXT_PROPERTY(CurrentIdiom, u"当前成语")
ZUVO_TEXT_PROPERTY(PetNameFromScoreExchange, u"积分兑换的宠物名")
ZUVO_TEXT_PROPERTY(LearnedWordsInCloud, u"云端旧的学习记录")
ZUVO_TEXT_PROPERTY(ChoosedCardInFoldingMenu, u"折叠菜单_选中卡片")
ZUVO_TEXT_PROPERTY(ReadingAudioTypeInWordCards, u"字库字表点击字卡的音频类型")
ZUVO_TEXT_PROPERTY(LevelReadingTitle, u"看儿歌标题")
ZUVO_TEXT_PROPERTY(ListeningPoemTitle, u"听古诗标题")
ZUVO_TEXT_PROPERTY(ListeningYearsTitle, u"听上下五千年标题")
ZUVO_TEXT_PROPERTY(ListeningIdiomTitle, u"听成语标题")
ZUVO_TEXT_PROPERTY(ReadingIdiomTitle, u"看成语标题")
ZUVO_TEXT_PROPERTY(ReadingAudioTypeInReadingPage, u"读系列的点读音频类型")
ZUVO_TEXT_PROPERTY(ReadingAudioTypeInOracleCardsPage, u"甲骨文的点读音频类型")
ZUVO_TEXT_PROPERTY(DailyReviewLevelName, u"每日复习的关卡名")
ZUVO_TEXT_PROPERTY(UserPhoneNumber, u"手机号")
ZUVO_TEXT_PROPERTY(LoginToken, u"登录令牌")
ZUVO_TEXT_PROPERTY(ServerOutboxText, u"待重发的上传")

bool HPrefs::ReportsShowPhoneNumber() const {
  // Reads through Stored, so a default row can never switch this on. The check for an empty text
  // is needed because, with no phone number stored, two empty texts would compare equal and count
  // as consent.
  std::optional<std::u16string> agreed = Stored(kReportsShowPhoneNumber);
  if (!agreed || agreed->empty()) return false;
  return *agreed == UserPhoneNumber();
}

// Stores the number instead of a flag, which ties the consent to one account: given for number A,
// it reads as off while B is stored. Agreeing while the phone number is empty stores "" and so
// stays off.
void HPrefs::SetReportsShowPhoneNumber(bool agreed) {
  WritePrefs(kReportsShowPhoneNumber, agreed ? UserPhoneNumber() : std::u16string());
}

ZUVO_TEXT_PROPERTY(PreviousPhoneNumber, u"上一次登录过的手机号")
ZUVO_TEXT_PROPERTY(LoginTimes, u"登录次数")
ZUVO_TEXT_PROPERTY(Nickname, u"昵称")
ZUVO_TEXT_PROPERTY(PlayerGender, u"性别")
ZUVO_TEXT_PROPERTY(LastNotifiedVersionKey, u"上一次提示升级的版本号")
ZUVO_TEXT_PROPERTY(LatestVersionInLocal, u"本地存的最新版本号")
ZUVO_TEXT_PROPERTY(MinVersionForForceUpdate, u"强制升级的最小版本号")
ZUVO_TEXT_PROPERTY(Slogan, u"口号")
ZUVO_TEXT_PROPERTY(RecentCommitTimeKnownByMe, u"我所知道的最近一次提交时间")
ZUVO_TEXT_PROPERTY(SayWhenContactUs, u"联系我们处提示的营销内容")
ZUVO_TEXT_PROPERTY(sayHowUserComment, u"功能卡片展示的用户评论")
ZUVO_TEXT_PROPERTY(IsSpecialXXLDevices, u"消消乐放宽机型")
ZUVO_TEXT_PROPERTY(CheckInDate, u"上次签到日期")
ZUVO_TEXT_PROPERTY(TheLastestOnlineTime, u"最近一次联网的日期")
ZUVO_TEXT_PROPERTY(LearnedWordsInPreviousRound, u"上节课刚刚学完的字")
ZUVO_TEXT_PROPERTY(WordsListOfNeedFocus, u"字表_未掌握的字")
ZUVO_TEXT_PROPERTY(WordsListOfIgnore, u"字表_设置的跳字")
ZUVO_TEXT_PROPERTY(LearnedIdiomStories_zandor_20260610, u"已学成语故事")
ZUVO_TEXT_PROPERTY(OpListForCloud, u"OpList")
ZUVO_TEXT_PROPERTY(OplistForLocal, u"本地OpList")
ZUVO_TEXT_PROPERTY(ExceptionRecords, u"报错手动记录")
ZUVO_TEXT_PROPERTY(WordsRecordingGradePages_zandor_20260526, u"词条页_各年级页码")
ZUVO_TEXT_PROPERTY(WordCardsGradePages_zandor_20260526, u"字卡_各年级页码")
ZUVO_TEXT_PROPERTY(QuickStartGradeWords_zandor_20260725, u"一键开始_各年级字")
ZUVO_TEXT_PROPERTY(PinYinCourseUserDataJson_zandor_20260608, u"拼音课用户数据JSON")

#undef ZUVO_INT_PROPERTY
#undef ZUVO_BOOL_PROPERTY
#undef ZUVO_TEXT_PROPERTY

}  // namespace zuvo
