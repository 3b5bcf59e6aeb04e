// HZuvo's reports, ranks and daily review: the long study report and the short quiz report, the
// lesson's accuracy and study time, the rank of a learning score, the daily review's characters
// and the rotation of its game.
#include <cmath>
#include <cstdint>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/HPrefs.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"
#include "core/LevelResult.h"

namespace zuvo {

// Parallel to levelThreshold: rank i begins at threshold i, so a rank inserted here needs its
// threshold at the same index there. CalculateLevel treats index 11 as the top rank.
const std::array<std::u16string_view, 12> HZuvo::allLevelsInScore = {
    u"头名秀才", u"解元举人",   u"一甲进士",   u"翰林院编修", u"中书舍人", u"兰台给事中",
    u"丹笔御史", u"工部员外郎", u"国子监祭酒", u"礼部侍郎",   u"吏部尚书", u"内阁大学士"};
const std::array<int, 14> HZuvo::levelThreshold = {0,  5,  10,  20,  30,  40,  50,
                                                   60, 80, 100, 150, 200, 250, 300};
// The order here is the rotation. The preferences hold the name itself rather than an index, so
// after a rename the stored old name matches nothing and the rotation starts again from the first
// entry.
const std::array<std::u16string_view, 5> HZuvo::dailyReviewLevelNames = {
    u"南瓜灯", u"小火车-开场复习轮换", u"换装眼镜-开场复习", u"泡泡龙-开场复习",
    u"开盲盒-开场复习"};

namespace {
std::u16string Decimal(long long value) {
  return engine::ToUtf16(std::to_string(value));
}

std::u16string Red(std::u16string_view text) {
  return HZuvoExtension::Zuvo_AddColor(text, u"red", false);
}
}  // namespace

// Rounding happens twice. 1/8 gives 125 thousandths, and since 12 is even the 5 is dropped: 12%.
// 3/8 gives 375, and the odd 37 goes up: 38%. 269/2000 is 134.5 thousandths, which becomes 135 and
// then 14%, where a single rounding would give 13%.
std::u16string HZuvo::GetPercentage(int molecule, int denominator) {
  if (denominator == 0) return u"100%";
  // In exact decimals: the quotient to three places (halves away from zero), then to two (halves
  // to even), times 100.
  const int64_t num = static_cast<int64_t>(molecule) * 1000;
  const int64_t den = denominator;
  // The sign is set aside so that both roundings work on magnitudes, and is put back once at the
  // end.
  const bool negative = (num < 0) != (den < 0) && num != 0;
  const int64_t an = num < 0 ? -num : num;
  const int64_t ad = den < 0 ? -den : den;
  int64_t thousandths = an / ad;
  if (2 * (an % ad) >= ad) ++thousandths;
  int64_t hundredths = thousandths / 10;
  const int64_t rest = thousandths % 10;
  if (rest > 5 || (rest == 5 && hundredths % 2 == 1)) ++hundredths;
  const int64_t percent = negative ? -hundredths : hundredths;
  return Decimal(percent) + u"%";
}

// A review character counts as two answers, one for its shape and one for its pinyin: 10
// characters with 3 mistakes give 17 of 20, or 85%. Without review characters the denominator is 0
// and the result is 100%.
std::u16string HZuvo::GetAccuracyOfThisRound() {
  DashboardMono& dashboard = Dashboard();
  const int n = static_cast<int>(dashboard.reviewWords().size());
  const int m =
      static_cast<int>(dashboard.notMasterZiXing.size() + dashboard.notMasterPinYin.size());
  // More mistakes than answers is no accuracy at all, not a high one.
  return GetPercentage(std::max(0, 2 * n - m), 2 * n);
}

// The result follows the order of the pinyin list, and a character repeated there is repeated
// here.
std::u16string HZuvo::GetBothNotMasterWord(std::u16string_view notMasterZiXing,
                                           std::u16string_view notMasterPinYin) {
  std::u16string both;
  for (char16_t c : notMasterPinYin)
    if (notMasterZiXing.find(c) != std::u16string_view::npos) both += c;
  return both;
}

// Reads the elapsed time as minutes and seconds parted by a colon. The seconds are copied as text,
// which keeps a leading zero: 75:08 becomes 75分08秒.
std::u16string HZuvo::GetTotalStudyMinutes() {
  const auto parts = HZuvoExtension::Zuvo_SplitByString(Dashboard().ElapsedTime(), u":");
  // The real total: under a minute is 0 minutes, and whole hours count.
  const int minutes = parts.empty() ? 0 : HZuvoExtension::Zuvo_ToInt_Maybe_0(parts[0]);
  const std::u16string seconds = parts.size() > 1 ? parts[1] : u"00";
  return Decimal(minutes) + u"分" + seconds + u"秒";
}

// Leaves the mistake lists as they are, while GetShortStudyReportContent empties them. When both
// reports are wanted for one round, this one has to be built first.
std::u16string HZuvo::GetLongStudyReportContent() {
  DashboardMono& dashboard = Dashboard();
  std::u16string lessonWords =
      HZuvoExtension::Zuvo_Substring(dashboard.reviewWords(), 0, LessonSize());
  // From 14 characters on, the list shrinks to its first 8, three dots and its last 3.
  if (lessonWords.size() > 13)
    lessonWords = lessonWords.substr(0, 8) + u"..." + lessonWords.substr(lessonWords.size() - 3);
  const std::u16string order = pureNewWordsInOrder();
  const std::u16string current = HPrefs::Me().CurrentWord();
  const size_t at = order.find(current);
  // Counted from 1; 0 means that the current character is not in the course order.
  const long long position = at == std::u16string::npos ? 0 : static_cast<long long>(at) + 1;
  std::u16string r;
  r += u"太棒了，您的孩子完成了本节课学习，报告如下\r\n("
       u"注意：1、在公众号进行绑定，即可微信收看报告。"
       u"\r\n2、课后阅读结束，可以";
  r += Red(u"关掉设备");
  r += u"，";
  r += Red(u"保护视力");
  r += u"！)\r\n\r\n本节课新学的生字：";
  r += lessonWords;
  r += u"\r\n测验时字形认错的：" + dashboard.notMasterZiXing;
  r += u"\r\n测验时拼音认错的：" + dashboard.notMasterPinYin;
  r += u"\r\n测验时答题准确率：" + GetAccuracyOfThisRound();
  r += u"\r\n本次学习总计用时：" + GetTotalStudyMinutes();
  r += u"\r\n总计 " + Decimal(static_cast<long long>(order.size())) + u" 字，下节课开始学第 " +
       Decimal(position) + u" 个字：";
  r += u"“" + current + u"”";
  return r;
}

std::u16string HZuvo::GetShortStudyReportContent() {
  DashboardMono& dashboard = Dashboard();
  std::u16string r = u"本次测验的生字：" + dashboard.reviewWords();
  r += u"\r\n字形认错的：" + dashboard.notMasterZiXing;
  r += u"\r\n拼音认错的：" + dashboard.notMasterPinYin;
  r += u"\r\n字形和拼音都错的：" +
       GetBothNotMasterWord(dashboard.notMasterZiXing, dashboard.notMasterPinYin);
  // Has to come before the lists are cleared, because the accuracy is worked out from their sizes.
  // A second call finds both lists empty and reports 100%.
  r += u"\r\n准确率：" + GetAccuracyOfThisRound();
  dashboard.notMasterPinYin.clear();
  dashboard.notMasterZiXing.clear();
  return r;
}

// A score of 12.7 lies between 10 and 20: index 2, with 20 - 12 = 8 points still required, since
// the fraction is cut off before subtracting. From 200 up the top rank is returned and NextLevel
// is left unset.
LevelResult HZuvo::CalculateLevel(float score) {
  LevelResult result;
  constexpr size_t kTop = 11;
  // NaN fails every comparison below and has no defined conversion to int, so it is scored as 0.
  if (std::isnan(score)) score = 0;
  if (score >= static_cast<float>(levelThreshold[kTop])) {
    result.CurrentLevel = std::u16string(allLevelsInScore[kTop]);
    result.CurrentLevelIdx = static_cast<int>(kTop);
    result.RequiredScore = 0;
    result.IsMaxLevel = true;
    return result;
  }
  // The lower bound keeps the conversion to int, and the subtraction from the next threshold,
  // within range.
  const int truncated = static_cast<int>(std::trunc(std::max(score, -1e9f)));
  // A negative score matches no row and stays in row 0: -3.5 is cut to -3 and needs 5 + 3 = 8
  // points.
  size_t row = 0;
  for (size_t i = 0; i < kTop; ++i) {
    if (static_cast<float>(levelThreshold[i]) <= score &&
        score < static_cast<float>(levelThreshold[i + 1])) {
      row = i;
      break;
    }
  }
  result.CurrentLevel = std::u16string(allLevelsInScore[row]);
  result.NextLevel = std::u16string(allLevelsInScore[row + 1]);
  result.CurrentLevelIdx = static_cast<int>(row);
  result.RequiredScore = levelThreshold[row + 1] - truncated;
  return result;
}

std::u16string HZuvo::GetDailyReviewWords() {
  HPrefs& prefs = HPrefs::Me();
  const int n = LessonSize();
  // Two lessons' worth, capped at 10: a lesson size of 3 asks for 6 characters, 5 or more asks for
  // 10.
  const int total = std::min(2 * n, 10);
  const std::u16string lesson = prefs.LearnedWordsInThisRound();
  const std::u16string previous = prefs.LearnedWordsInPreviousRound();
  const std::u16string hard =
      HZuvoExtension::Zuvo_RandomSelectTryBest(prefs.WordsListOfNeedFocus(), n);
  std::u16string words = HZuvoExtension::Zuvo_RemoveSame(lesson + previous + hard);
  if (words.size() >= static_cast<size_t>(total)) {
    words.resize(static_cast<size_t>(total));
  } else {
    IDebug::Debug::Log(u"[每日复习]总数不够，从旧学习记录中继续取");
    // The pool is cleared of both lessons but can still hold characters drawn as hard ones, hence
    // the second Zuvo_RemoveSame below. The total is therefore an upper limit, not a promised
    // length.
    const std::u16string pool =
        HZuvoExtension::Zuvo_RemoveChars(GetAllLearnedWordsMaybeRepeat(), lesson + previous);
    const std::u16string more =
        HZuvoExtension::Zuvo_RandomSelectTryBest(pool, total - static_cast<int>(words.size()));
    words = HZuvoExtension::Zuvo_RemoveSame(words + more);
  }
  IDebug::Debug::Log(u"[每日复习]最终结果：" + words);
  return words;
}

// Moves the stored name one step on, from the last entry back to the first. A stored name that is
// not in the list, such as an empty one, selects the first entry.
void HZuvo::SetNextDailyReviewLink() {
  HPrefs& prefs = HPrefs::Me();
  const std::u16string stored = prefs.DailyReviewLevelName();
  size_t next = 0;
  for (size_t i = 0; i < dailyReviewLevelNames.size(); ++i)
    if (dailyReviewLevelNames[i] == stored) {
      next = (i + 1) % dailyReviewLevelNames.size();
      break;
    }
  prefs.SetDailyReviewLevelName(dailyReviewLevelNames[next]);
}

}  // namespace zuvo
