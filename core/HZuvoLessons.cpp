// HZuvo's lesson logic: the course order and level catalogue (course order, level dictionary and
// names, grade units, level titles), the next character and the end of a lesson, the quick-start
// character of each grade, the server's current character, the end-of-lesson bookkeeping and the
// clearing of the study records.
#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "util/TextTrim.h"
#include "data/AllConst.h"
#include "data/DataAllLevels.h"
#include "data/DataConfig.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"
#include "data/ContentDict.h"
#include "data/Level.h"
#include "data/MyWord.h"

namespace zuvo {

namespace {
// Works out where a learner stands in the course and what comes next. Lookups rest on two lazily
// loaded sources, the ordered course characters and the level catalogue, of which at most the
// first six units count as grades. Positions are found by searching for a character in that text,
// so the current character in HPrefs determines the next one, the level title and the initial
// grade. DoWhenFinishOnceStudy closes a lesson: it builds the reports from the lesson's lists,
// then empties them, then hands the results to the upload hook.
constexpr int kGradeUnits = 6;

std::u16string JoinedLines(const Level& level) {
  std::u16string joined;
  for (const auto& line : level.lines) joined += line;
  return joined;
}

// A lasting empty catalogue, so AllLevels can return a reference even when loading fails.
const ContentDict<Level>& NoLevels() {
  static const ContentDict<Level> none;
  return none;
}
}  // namespace

// Built on first use from the course text, reduced to Chinese characters with repeats removed. A
// result that counts as null is not treated as cached, so the next call tries again.
std::u16string HZuvo::pureNewWordsInOrder() {
  if (HZuvoExtension::Zuvo_IsNull(_pureNewWordsInOrder)) {
    _pureNewWordsInOrder = HZuvoExtension::Zuvo_RemoveSame(
        HZuvoExtension::Zuvo_ToPureChineses(GetText_PoetryContent_Origin()));
  }
  return _pureNewWordsInOrder;
}

bool HZuvo::CanStudyThisWord(std::u16string_view word) {
  return pureNewWordsInOrder().find(word) != std::u16string::npos;
}

const ContentDict<Level>& HZuvo::AllLevels() {
  // A failed load leaves the pointer null, so each later call tries again and gets the empty
  // catalogue until one succeeds.
  if (!_allLevels)
    _allLevels = MyLoad<DataAllLevels>(AllConst::Path_SO_AllLevels, UserType::CurrentGame);
  return _allLevels ? _allLevels->levels : NoLevels();
}

std::vector<std::u16string> HZuvo::GetText_LevelName() {
  auto text = MyLoad<engine::TextAsset>(AllConst::Path_Table_LevelNames, UserType::CurrentGame);
  if (!text) return {};
  return HZuvoExtension::Zuvo_SplitByNewLine(text->Text());
}

const std::vector<std::u16string>& HZuvo::AllLevelNames() {
  if (_allLevelNames.empty()) _allLevelNames = GetText_LevelName();
  return _allLevelNames;
}

// Compares the title field inside each level, not the dictionary key. The pointer refers into the
// catalogue and is null when nothing matches.
const Level* HZuvo::GetLevelByTitle(std::u16string_view title) {
  for (const auto& [key, level] : AllLevels())
    if (level.title == title) return &level;
  return nullptr;
}

std::u16string HZuvo::GetLevelTitle(int idx) {
  const auto& names = AllLevelNames();
  if (idx < 0 || static_cast<size_t>(idx) >= names.size()) return {};
  return names[static_cast<size_t>(idx)];
}

// Walks the grade titles in table order and uses each as a catalogue key; a title with no entry is
// passed over. The result is empty if no grade contains the word.
std::u16string HZuvo::GetLevelTitleByWord(std::u16string_view word) {
  const auto& levels = AllLevels();
  for (int i = 0; i < kGradeUnits; ++i) {
    std::u16string title = GetLevelTitle(i);
    const Level* level = levels.Find(title);
    if (level && JoinedLines(*level).find(word) != std::u16string::npos) return title;
  }
  return {};
}

std::u16string HZuvo::CurrentLevelTitle() {
  if (_currentLevelTitle.empty())
    _currentLevelTitle = GetLevelTitleByWord(HPrefs::Me().CurrentWord());
  return _currentLevelTitle;
}

// Uses catalogue position rather than titles. The result 0 means either the first unit or not
// found, so a caller that must tell them apart has to check first that the course contains the
// word.
int HZuvo::GetProgressIdxByWord(std::u16string_view word) {
  const auto& levels = AllLevels();
  const size_t units = std::min<size_t>(kGradeUnits, levels.Size());
  for (size_t i = 0; i < units; ++i) {
    std::u16string text = HZuvoExtension::Zuvo_ToPureChineses(JoinedLines(levels.At(i).second));
    if (text.find(word) != std::u16string::npos) return static_cast<int>(i);
  }
  return 0;
}

// ---- the next character and the end of a lesson ----

namespace {
constexpr std::u16string_view kFirstWord = u"天";

// Exactly one character that the course teaches (a substring test would take "" or a run).
bool IsOneCourseCharacter(HZuvo& facade, std::u16string_view word) {
  return word.size() == 1 && !HZuvoExtension::Zuvo_IsNull(word) &&
         facade.pureNewWordsInOrder().find(word) != std::u16string::npos;
}

std::u16string Decimal(int value) {
  return engine::ToUtf16(std::to_string(value));
}
}  // namespace

std::u16string HZuvo::GetNextNewWord(std::u16string_view currentWord) {
  if (HasCustomNextWord()) {
    // Only looks at the head of the parents' queue; the character is not removed here.
    const std::u16string& queue = Dashboard().customToLearnWords;
    return queue.substr(0, 1);
  }
  const std::u16string word = HZuvoExtension::Zuvo_IsNull(currentWord)
                                  ? HPrefs::Me().CurrentWord()
                                  : std::u16string(currentWord);
  const std::u16string order = pureNewWordsInOrder();
  const std::u16string skip = HPrefs::Me().WordsListOfIgnore();
  size_t at = order.find(word);
  // With order 甲乙丙, current 甲 and 乙 ignored, the search starts at 1, skips 乙 and returns 丙. An
  // unknown current character starts it at 0. There is no wrap-around: past the end, the course's
  // fixed first character is returned.
  size_t from = at == std::u16string::npos ? 0 : at + 1;
  for (size_t i = from; i < order.size(); ++i)
    if (skip.find(order[i]) == std::u16string::npos) return order.substr(i, 1);
  return std::u16string(kFirstWord);
}

bool HZuvo::HasCustomNextWord() {
  return !HZuvoExtension::Zuvo_IsNull(Dashboard().customToLearnWords);
}

void HZuvo::SetCustomToLearnWords(std::u16string_view words) {
  Dashboard().customToLearnWords.assign(words);
}

int HZuvo::LessonSize() {
  // Below 1 every lesson would end at once and the reviews would be empty; the stored value is
  // left as the parents set it.
  int size = HPrefs::Me().MaxWordNumByParent();
  return size < 1 ? kDefaultLessonSize : size;
}

bool HZuvo::IsThisRoundEnd() {
  // While custom characters are queued the round does not end, however many have been learned.
  if (HasCustomNextWord()) return false;
  return HPrefs::Me().LearnedWordsInThisRound().size() >= static_cast<size_t>(LessonSize());
}

// More than a query: when the current character is the course's last, it resets the dashboard
// position and moves the learner back to the first character. Call it once per check and keep the
// answer, since a second call sees the new current character.
bool HZuvo::IsThisLastWord() {
  if (IsInNoTraceMode()) return false;
  const std::u16string order = pureNewWordsInOrder();
  if (order.empty() || HPrefs::Me().CurrentWord() != order.substr(order.size() - 1)) return false;
  DashboardMono& dashboard = Dashboard();
  dashboard.currentShowingImg = 0;
  dashboard.currentScrollViewX = 0;
  HPrefs::Me().SetCurrentWord(kFirstWord);
  return true;
}

int HZuvo::CurrentGrade() {
  // A negative value means not worked out yet. Once set, the grade is kept and does not follow the
  // current character by itself.
  if (_currentGrade < 0) _currentGrade = GetProgressIdxByWord(HPrefs::Me().CurrentWord());
  return _currentGrade;
}

void HZuvo::SetCurrentGrade(int grade) {
  // Clamping keeps the stored grade within 0 to 5, so 9 becomes 5, and -1 becomes 0 rather than
  // the mark for an unset grade.
  _currentGrade = std::clamp(grade, 0, kGradeUnits - 1);
}

void HZuvo::SetCurrentProgressIdx_FollowingFinger(int index) {
  _followingFinger = index;
  Dashboard().currentClickTower = index;
}

std::u16string HZuvo::GradeMilestoneWords11_zandor_20260526() {
  if (_gradeMilestoneWords) return *_gradeMilestoneWords;
  std::u16string words;
  const auto& levels = AllLevels();
  const size_t units = std::min<size_t>(kGradeUnits, levels.Size());
  // Starts at 1, so the first unit adds nothing; six units give at most five opening characters,
  // followed by the anchors. The optional makes even an empty result count as computed.
  for (size_t i = 1; i < units; ++i) {
    std::u16string text = HZuvoExtension::Zuvo_ToPureChineses(JoinedLines(levels.At(i).second));
    if (!text.empty()) words += text.front();
  }
  for (std::u16string_view anchor : AllConst::AnchorWords) words += anchor;
  _gradeMilestoneWords = words;
  return words;
}

// ---- quick start ----

std::map<int, std::u16string> HZuvo::ParseQuickStartGradeWords_zandor_20260725(
    std::u16string_view raw) {
  std::map<int, std::u16string> map;
  if (HZuvoExtension::Zuvo_IsNull(raw)) return map;
  for (const auto& piece : HZuvoExtension::Zuvo_SplitByString(raw, u",")) {
    auto parts = HZuvoExtension::Zuvo_SplitByString(piece, u"-");
    if (parts.size() != 2) continue;
    int grade = HZuvoExtension::Zuvo_ToInt_Maybe_0(parts[0]);
    if (grade < 1 || grade > kGradeUnits) continue;
    if (HZuvoExtension::Zuvo_IsNull(parts[1])) continue;
    map[grade - 1] = parts[1];
  }
  return map;
}

std::u16string HZuvo::SerializeQuickStartGradeWords_zandor_20260725(
    const std::map<int, std::u16string>& map) {
  std::u16string text;
  // The map iterates in key order, so {0: 天, 2: 人} is written as "1-天,3-人", which the parser reads
  // back unchanged.
  for (const auto& [grade, word] : map) {
    if (!text.empty()) text += u',';
    text += Decimal(grade + 1) + u"-" + word;
  }
  return text;
}

std::u16string HZuvo::GetQuickStartWordForGrade_zandor_20260725(int gradeIndex) {
  auto map = ParseQuickStartGradeWords_zandor_20260725(
      HPrefs::Me().QuickStartGradeWords_zandor_20260725());
  auto it = map.find(gradeIndex);
  if (it == map.end()) return {};
  const std::u16string& word = it->second;
  // The stored text is checked again on reading. This test must come before the grade comparison,
  // because GetProgressIdxByWord returns 0 for an unknown character, which would then pass as
  // belonging to the first grade.
  if (!IsOneCourseCharacter(*this, word)) return {};
  if (GetProgressIdxByWord(word) != gradeIndex) return {};
  return word;
}

void HZuvo::SaveQuickStartWordForGrade_zandor_20260725(int gradeIndex, std::u16string_view word) {
  if (gradeIndex < 0 || gradeIndex >= kGradeUnits || HZuvoExtension::Zuvo_IsNull(word)) return;
  if (IsInNoTraceMode()) return;
  const std::u16string pure = HZuvoExtension::Zuvo_ToPureChineses(word);
  if (pure.empty()) return;
  const std::u16string first = pure.substr(0, 1);
  HPrefs& prefs = HPrefs::Me();
  // The stored text is parsed and merged, not overwritten, so the other grades keep their
  // characters; pieces the parser rejects drop out on this rewrite.
  auto map =
      ParseQuickStartGradeWords_zandor_20260725(prefs.QuickStartGradeWords_zandor_20260725());
  map[gradeIndex] = first;
  prefs.SetQuickStartGradeWords_zandor_20260725(SerializeQuickStartGradeWords_zandor_20260725(map));
  prefs.Flush(HPrefs::FlushPoint::QuickStartWord);
  AddOpList(u"记住" + Decimal(gradeIndex + 1) + u"年级的一键开始字:" + first);
}

void HZuvo::CheckAndCorrectCurrenWordFromPHP(std::u16string_view word) {
  if (!IsOneCourseCharacter(*this, word)) {
    IDebug::Debug::LogWarning(u"[HZuvo] the server's current character \"" + std::u16string(word) +
                              u"\" is no single character of the course; kept the device's");
    return;
  }
  SetFlagIntoDict(MyFlags::IsDataFromPHP, true);
  adoptedFromPHP_.assign(word);
  HPrefs::Me().SetCurrentWord(word);
}

// ---- the end of a lesson ----

void HZuvo::DoWhenFinishOnceStudy() {
  const std::u16string today = LocalClock::NowText(u"MMdd");
  AddOpListIntoCloud(u"完成本节课学习SNOP" + today);
  HPrefs& prefs = HPrefs::Me();
  DashboardMono& dashboard = Dashboard();
  // A copy, since the stored round is emptied below while the previous-round record, the upload
  // text and the learned list still need these characters.
  const std::u16string lesson = prefs.LearnedWordsInThisRound();
  prefs.SetLearnedWordsInPreviousRound(lesson);
  const std::u16string report = GetLongStudyReportContent();  // before the lists are cleared
  const std::u16string learned = today + u"：" + lesson + u"|";
  // Like the report, worked out before the lists are emptied.
  const std::u16string accuracy = GetAccuracyOfThisRound();
  std::u16string summary;
  if (accuracy == u"100%") {
    summary = u"恭喜，全答对了";
  } else {
    if (!dashboard.notMasterZiXing.empty())
      summary = u"「错字」" + dashboard.notMasterZiXing + u"，";
    if (!dashboard.notMasterPinYin.empty()) {
      summary += u"「错音」";
      std::u16string pinyins;
      for (char16_t c : dashboard.notMasterPinYin)
        pinyins += GetConfigByWord(std::u16string(1, c)).pinYin + u" ";
      summary += std::u16string(TextTrim::End(pinyins));
    }
  }
  // The lesson is emptied first: the upload stores its report in the same flush, so a kill
  // leaves either both (the report waits to be sent) or neither (the lesson ends again).
  dashboard.skipLinks.clear();
  dashboard.studyIdiom.clear();
  dashboard.notMasterPinYin.clear();
  dashboard.notMasterZiXing.clear();
  prefs.SetLearnedWordsInThisRound(u"");
  // The new lesson goes in front of the earlier characters, and repeats are removed, so a
  // character learned again is listed once.
  dashboard.SetLearnedWordsInLocalAndCloud(
      HZuvoExtension::Zuvo_RemoveSame(lesson + dashboard.GetLearnedWordsInLocalAndCloudNoRepeat()));
  if (seams().OnFinishOnceStudy) {
    // Lasting: leaving the study scene right after must not cut the summary off.
    StartLastingCoroutine(seams().OnFinishOnceStudy(HZuvoExtension::Zuvo_DeRichText(report),
                                                    learned, summary, accuracy),
                          "HZuvo.OnFinishOnceStudy");
  } else {
    IDebug::Debug::Log("[HZuvo] finishOnceStudy is not wired; the lesson summary stays local");
  }
}

std::u16string HZuvo::GetAllLearnedWordsMaybeRepeat() {
  // Joined without removing repeats: a character studied earlier and again in this round appears
  // twice.
  return HPrefs::Me().LearnedWordsInThisRound() +
         Dashboard().GetLearnedWordsInLocalAndCloudNoRepeat();
}

bool HZuvo::IsAutoModeOfPlayer() {
  return !HPrefs::Me().ShowBtnMove();
}

void HZuvo::CleanStudyRecordsPrefs() {
  // Written straight into the store: nothing is uploaded and the quick-start entries stay.
  HPrefs::Me().ResetForClearingStudyRecords();
  SetCurrentProgressIdx_FollowingFinger(0);
  Dashboard().SetLearnedWordsInLocalAndCloud(u"");
  SetFlagIntoDict(MyFlags::NeedEnterDailyReview, false);
  IDebug::Debug::Log(u"清除学习记录了");
}

std::u16string HZuvo::GetDateByLearnedWord(std::u16string_view target) {
  // The local copy keeps the history object in place while the loop walks its days.
  const auto history = HPrefs::Me().LearnedWordsInLocal();
  for (const auto& [day, words] : *history.days) {
    if (words.find(target) == std::u16string::npos) continue;
    // Only the first day that contains the target is considered. If its date cannot be formatted,
    // the search ends and today's date is used, as it is when no day matches.
    std::u16string date = HZuvoExtension::Zuvo_ToFormattedDate(day);
    if (!date.empty()) return date;
    break;
  }
  std::tm now = LocalClock::Now();
  // tm_mon counts from 0, so March is stored as 2 and needs the added 1.
  return Decimal(now.tm_mon + 1) + u"月" + Decimal(now.tm_mday) + u"日";
}

// Drops each Ω together with the character after it, then keeps only characters found in the
// table: 甲Ω乙丙 becomes 甲丙 if both are listed. An Ω at the very end simply finishes the loop.
std::u16string HZuvo::FliterFeijiZiAndCannotLearn(std::u16string_view originalWords) {
  const auto& table = myTableDict();
  std::u16string out;
  for (size_t i = 0; i < originalWords.size(); ++i) {
    if (originalWords[i] == u'Ω') {
      ++i;  // with the character after it
      continue;
    }
    std::u16string one(1, originalWords[i]);
    if (table.Find(one)) out += one;
  }
  return out;
}

}  // namespace zuvo
