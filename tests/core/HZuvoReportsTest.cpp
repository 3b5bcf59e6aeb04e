// Reports, ranks and the daily review: percentages in exact decimals, the accuracy and study time
// (with their mends), both reports, the rank table, the review's characters and its game.
#include <string>

#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "core/DashboardMono.h"
#include "tests/core/DialogFixture.h"
#include "core/LevelResult.h"

using namespace zuvo;

namespace {

// The facade, dashboard, preferences and log that these tests reach through Facade(), Dashboard(),
// SetPref() and Logged() come from the DialogTest base; this class adds nothing but the suite
// name.
class HZuvoReportsTest : public zuvotest::DialogTest {};

// Exact halves go to the even neighbour: 1/8 is 12.5 and reads 12%, while 7/8 is 87.5 and reads
// 88%. A zero denominator reads 100%. The 29/100 row matters because 0.29 * 100 falls just below
// 29 in binary doubles, so truncating that product would print 28%.
TEST_F(HZuvoReportsTest, Percentages) {
  struct Row {
    int molecule, denominator;
    const char16_t* text;
  } rows[] = {{4, 6, u"67%"}, {0, 6, u"0%"},   {3, 0, u"100%"},   {5, 6, u"83%"},
              {1, 8, u"12%"}, {6, 6, u"100%"}, {29, 100, u"29%"}, {7, 8, u"88%"},
              {3, 8, u"38%"}, {5, 8, u"62%"},  {1, 3, u"33%"},    {2, 3, u"67%"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.molecule) + "/" + std::to_string(row.denominator));
    EXPECT_EQ(HZuvo::GetPercentage(row.molecule, row.denominator), row.text);
  }
}

// Each character counts as two answers, one for each mistake list: 3 characters make 6 answers,
// and one mistake leaves 5/6, or 83%. The result stops at 0% when mistakes outnumber answers, as
// with 4 mistakes against the 2 answers of a single character.
TEST_F(HZuvoReportsTest, AccuracyNeverRisesWithMoreMistakes) {
  struct Row {
    const char* name;
    const char16_t* words;
    const char16_t* zixing;
    const char16_t* pinyin;
    const char16_t* accuracy;
  } rows[] = {
      {"all right", u"天地人", u"", u"", u"100%"},
      {"one mistake of six", u"天地人", u"地", u"", u"83%"},
      {"as many mistakes as answers", u"天", u"天", u"天", u"0%"},
      {"more mistakes than answers", u"天", u"天地", u"天地", u"0%"},
      {"no quiz characters read as 你我他", u"", u"", u"", u"100%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dashboard().SetReviewWords(row.words);
    Dashboard().notMasterZiXing = row.zixing;
    Dashboard().notMasterPinYin = row.pinyin;
    EXPECT_EQ(Facade().GetAccuracyOfThisRound(), row.accuracy);
  }
  // The result follows the second string and keeps its repeats: 地 occurs there twice and comes
  // back twice, while 人 drops out because the first string lacks it.
  EXPECT_EQ(HZuvo::GetBothNotMasterWord(u"天地", u"地人地"), u"地地");
}

// Minutes do not roll over into hours, so 3660 seconds read as 61 minutes. Seconds are padded to
// two digits: 425 seconds give 7 and 05.
TEST_F(HZuvoReportsTest, StudyTimeIsTheRealTotal) {
  double elapsed = 0;
  // The lambda reads elapsed by reference, so a row only has to change the variable.
  DashboardMono::seams().EyeProtectionElapsedSeconds = [&] { return elapsed; };
  struct Row {
    double seconds;
    const char16_t* text;
  } rows[] = {{42, u"0分42秒"}, {7 * 60 + 5, u"7分05秒"}, {61 * 60, u"61分00秒"}, {0, u"0分00秒"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seconds);
    elapsed = row.seconds;
    EXPECT_EQ(Facade().GetTotalStudyMinutes(), row.text);
  }
}

// The report is checked in fragments, and the one that reaches the study time stops before its
// value, which this test does not set.
TEST_F(HZuvoReportsTest, TheLongReport) {
  SetCurrentWord(u"你");
  Dashboard().SetReviewWords(u"天地人");
  SetPref(u"每节课学几个字", u"3");
  const std::u16string r = Facade().GetLongStudyReportContent();
  EXPECT_EQ(r.find(u"太棒了，您的孩子完成了本节课学习，报告如下\r\n"), 0u);
  EXPECT_NE(r.find(u"可以" + HZuvoExtension::Zuvo_AddColor(u"关掉设备", u"red", false) + u"，" +
                   HZuvoExtension::Zuvo_AddColor(u"保护视力", u"red", false) + u"！)"),
            std::u16string::npos);
  EXPECT_NE(r.find(u"\r\n\r\n本节课新学的生字：天地人\r\n测验时字形认错的：\r\n测验时拼音认错的："
                   u"\r\n测验时答题准确率：100%\r\n本次学习总计用时："),
            std::u16string::npos);
  // The position counts from 1: 你 is the fourth character of the list, right after the three
  // reviewed ones.
  EXPECT_NE(r.find(u"\r\n总计 60 字，下节课开始学第 4 个字：“你”"), std::u16string::npos);

  // The lesson size has to grow along with the list, because the review characters are also cut to
  // that size; with 3 left in place the shortened form with dots would not appear.
  SetPref(u"每节课学几个字", u"20");
  Dashboard().SetReviewWords(u"一二三四五六七八九十日月水火山石田禾对云");
  EXPECT_NE(Facade().GetLongStudyReportContent().find(u"生字：一二三四五六七八...禾对云"),
            std::u16string::npos)
      << "the first 8, then the last 3";
  SetPref(u"每节课学几个字", u"0");
  Dashboard().SetReviewWords(u"天地人你");
  // The line break in the searched text is what proves the cut: without it, a line still holding
  // the fourth character 你 would match too.
  EXPECT_NE(Facade().GetLongStudyReportContent().find(u"生字：天地人\r\n"), std::u16string::npos)
      << "a lesson size below 1 reads as 3";
  // A current character that is not in the list gives position 0 rather than an error.
  SetCurrentWord(u"龘");
  EXPECT_NE(Facade().GetLongStudyReportContent().find(u"开始学第 0 个字"), std::u16string::npos);
}

// Building this text has a side effect: both mistake lists are cleared, but only after the
// accuracy is taken from them. Three characters make 6 answers and the lists hold 3 mistakes,
// hence 50%; clearing first would give 100%.
TEST_F(HZuvoReportsTest, TheShortReportEmptiesTheQuizLists) {
  Dashboard().SetReviewWords(u"天地人");
  Dashboard().notMasterZiXing = u"天地";
  Dashboard().notMasterPinYin = u"地";
  EXPECT_EQ(Facade().GetShortStudyReportContent(),
            u"本次测验的生字：天地人\r\n字形认错的：天地\r\n拼音认错的：地\r\n字形和拼音都错的：地"
            u"\r\n准确率：50%");
  EXPECT_TRUE(Dashboard().notMasterZiXing.empty());
  EXPECT_TRUE(Dashboard().notMasterPinYin.empty());
}

// The required score is the next threshold minus the score with its fraction cut off towards zero:
// 4.9 gives 5 - 4 = 1, and -2.5 gives 5 + 2 = 7, where rounding the difference up would give 8. A
// rank starts exactly at its threshold, as 5 and 200 show.
TEST_F(HZuvoReportsTest, RanksByScore) {
  struct Row {
    float score;
    const char16_t* title;
    const char16_t* next;
    int index, required;
    bool max;
  } rows[] = {
      {0, u"头名秀才", u"解元举人", 0, 5, false},
      {4.9f, u"头名秀才", u"解元举人", 0, 1, false},
      {4.5f, u"头名秀才", u"解元举人", 0, 1, false},
      {5, u"解元举人", u"一甲进士", 1, 5, false},
      {79, u"工部员外郎", u"国子监祭酒", 7, 1, false},
      {199.9f, u"吏部尚书", u"内阁大学士", 10, 1, false},
      {200, u"内阁大学士", nullptr, 11, 0, true},
      {999, u"内阁大学士", nullptr, 11, 0, true},
      {-2.5f, u"头名秀才", u"解元举人", 0, 7, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.score);
    LevelResult r = HZuvo::CalculateLevel(row.score);
    EXPECT_EQ(r.CurrentLevel, row.title);
    EXPECT_EQ(r.NextLevel.has_value(), row.next != nullptr);
    // The top rank has no next title, so the optional may be read only when the row expects one.
    if (row.next) EXPECT_EQ(*r.NextLevel, row.next);
    EXPECT_EQ(r.CurrentLevelIdx, row.index);
    EXPECT_EQ(r.RequiredScore, row.required);
    EXPECT_EQ(r.IsMaxLevel, row.max);
  }
}

// The review asks for twice the lesson size, with ten as the limit: size 3 asks for 6, and size 8
// for 10 instead of 16. This lesson comes first, then the previous one, so the second row takes
// all eight and just two of the previous four. If the sources run out, the result is simply
// shorter.
TEST_F(HZuvoReportsTest, TheDailyReviewsCharacters) {
  struct Row {
    const char* name;
    const char16_t* size;
    const char16_t* lesson;
    const char16_t* previous;
    const char16_t* hard;
    const char16_t* history;
    size_t length;
    const char16_t* exactly;
  } rows[] = {
      {"six from this lesson and the last, in lesson order", u"3", u"天地人", u"你我他", u"山水",
       u"", 6, u"天地人你我他"},
      {"size 8 asks for ten", u"8", u"一二三四五六七八", u"九十日月", u"", u"", 10,
       u"一二三四五六七八九十"},
      {"short: topped up from the history", u"3", u"天", u"", u"", u"山水火", 4, nullptr},
      {"nothing learned", u"3", u"", u"", u"", u"", 0, u""},
      {"a size below 1 reads as 3", u"0", u"天地人", u"你我他", u"", u"", 6, u"天地人你我他"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every source is written for each row, empty ones included, so that no characters are left
    // over from the row before.
    SetPref(u"每节课学几个字", row.size);
    SetPref(u"本节课已学字", row.lesson);
    SetPref(u"上节课刚刚学完的字", row.previous);
    SetPref(u"字表_未掌握的字", row.hard);
    SetPref(u"云端旧的学习记录", row.history);
    Dashboard().SetLearnedWordsInLocalAndCloud(u"");
    const std::u16string words = Facade().GetDailyReviewWords();
    EXPECT_EQ(words.size(), row.length) << engine::ToUtf8(words);
    // The topped-up row has no exact text, so only its length is checked there.
    if (row.exactly) EXPECT_EQ(words, row.exactly);
  }
  EXPECT_TRUE(Logged("[每日复习]总数不够，从旧学习记录中继续取"));
  EXPECT_TRUE(Logged("[每日复习]最终结果："));
}

// The call replaces the stored name with its successor, wrapping from the last game to 南瓜灯. An
// unknown name also leads to 南瓜灯, so a stale preference cannot stop the rotation.
TEST_F(HZuvoReportsTest, TheDailyReviewGameRotates) {
  struct Row {
    const char16_t* stored;
    const char16_t* next;
  } rows[] = {{u"南瓜灯", u"小火车-开场复习轮换"},
              {u"泡泡龙-开场复习", u"开盲盒-开场复习"},
              {u"开盲盒-开场复习", u"南瓜灯"},
              {u"不认识的", u"南瓜灯"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    SetPref(u"每日复习的关卡名", row.stored);
    Facade().SetNextDailyReviewLink();
    EXPECT_EQ(Pref(u"每日复习的关卡名"), row.next);
  }
}

}  // namespace
