// The lesson logic over the content pack's course (60 characters, ten per grade unit): the next
// character, the custom queue and the skip list, the end of a lesson and of the course, the
// current-character setter's hooks, quick start, the server's character, the end-of-lesson
// bookkeeping and the study records.
#include <string>
#include <vector>

#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "core/DashboardMono.h"
#include "tests/core/DialogFixture.h"

using namespace zuvo;

namespace {

// Counts the start and the end separately, with a second between them, so a test can tell an
// upload that was launched from one that was allowed to finish. Both counters are references held
// across the wait and must outlive the task.
engine::Task RecordedUpload(int& uploads, int& finished) {
  ++uploads;
  co_await engine::Seconds(1);
  ++finished;
}

class HZuvoLessonLogicTest : public zuvotest::DialogTest {
 protected:
  HPrefs& Prefs() { return HPrefs::Me(); }
};

// The custom queue wins. Otherwise the search begins after the argument, or after the current
// character if the argument is empty, passes over skipped characters and wraps at the end. From 书
// with 学 and 音 skipped it reaches the end and returns to 天. A character outside the course starts
// the search at the beginning, and the skip list still applies there.
TEST_F(HZuvoLessonLogicTest, TheNextCharacter) {
  struct Row {
    const char* name;
    const char16_t* queue;
    const char16_t* current;
    const char16_t* skip;
    const char16_t* argument;
    const char16_t* next;
  } rows[] = {
      {"the course order", u"", u"天", u"", u"", u"地"},
      {"the custom queue first", u"山水", u"天", u"", u"", u"山"},
      {"skipped characters are passed", u"", u"天", u"地人", u"", u"你"},
      {"an argument instead of the current one", u"", u"天", u"", u"书", u"学"},
      {"outside the course: from its start", u"", u"龘", u"天", u"", u"地"},
      {"everything after it skipped", u"", u"书", u"学音", u"", u"天"},
      {"the course's last character", u"", u"音", u"", u"", u"天"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Sets all the inputs for every row, so an empty entry also clears what the previous row
    // stored.
    Dashboard().customToLearnWords = row.queue;
    SetCurrentWord(row.current);
    SetPref(u"字表_设置的跳字", row.skip);
    EXPECT_EQ(Facade().GetNextNewWord(row.argument), row.next);
  }
}

TEST_F(HZuvoLessonLogicTest, MakingACharacterCurrentTakesItOffTheQueueEvenWithoutTrace) {
  for (bool noTrace : {false, true}) {
    SCOPED_TRACE(noTrace);
    Facade().SetFlagIntoDict(MyFlags::NoTraceMode, noTrace);
    // The character occurs twice in the queue and both occurrences have to go, which leaves only
    // 水.
    Facade().SetCustomToLearnWords(u"山水山");
    Prefs().SetCurrentWord(u"山");
    EXPECT_EQ(Dashboard().customToLearnWords, u"水");
    EXPECT_EQ(Pref(u"当前字") == u"山", !noTrace) << "stored only with a trace";
    // Puts another character back into the store; otherwise the value written by the first pass
    // would still be there and the no-trace pass would look as if it had stored something.
    SetPref(u"当前字", u"天");
  }
}

TEST_F(HZuvoLessonLogicTest, TheSetterMovesTheGradesRemembersQuickStartAndUploads) {
  int uploads = 0, finished = 0;
  HZuvo::seams().UploadLocalInfoToPHP = [&] { return RecordedUpload(uploads, finished); };
  Prefs().SetCurrentWord(u"山");  // grade 3
  // Grades are counted from 0 in code and from 1 in the stored quick-start text, so grade 3 is
  // index 2 here and "3-山" below.
  EXPECT_EQ(Facade().CurrentGrade(), 2);
  EXPECT_EQ(Facade().CurrentProgressIdx_FollowingWord, 2);
  EXPECT_EQ(Facade().CurrentProgressIdx_FollowingFinger(), 2);
  EXPECT_EQ(Dashboard().currentClickTower, 2);
  EXPECT_EQ(Pref(u"一键开始_各年级字"), u"3-山");
  // Flushed by the quick-start save: only the operation-log line written after it is pending.
  EXPECT_EQ(store.PendingChanges(), 1u);
  EXPECT_NE(Prefs().OplistForLocal().find(u"记住3年级的一键开始字:山"), std::u16string::npos);
  EXPECT_EQ(uploads, 1);
  // Leaving the study scene comes while the upload is still in its one-second wait. The 1.2 s that
  // follow would not complete it if it were stopped together with the scene.
  Facade().DoWhenExitStudyScene();
  StepSeconds(1.2);
  EXPECT_EQ(finished, 1) << "the upload outlives the study scene";

  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, true);
  Prefs().SetCurrentWord(u"五");
  EXPECT_EQ(uploads, 1) << "nothing sent without a trace";
  EXPECT_EQ(Pref(u"一键开始_各年级字"), u"3-山");
}

// A lesson ends when at least as many characters are learned as its size says and the custom queue
// is empty. Five learned with a size of 3 still go on while 山 is queued. If a size of 0 were taken
// literally the lesson would end immediately; read as 3, one learned character is not enough.
TEST_F(HZuvoLessonLogicTest, TheLessonEndsAtItsSizeAndASizeBelowOneIsTheDefault) {
  struct Row {
    const char* name;
    const char16_t* size;
    const char16_t* learned;
    const char16_t* queue;
    bool end;
  } rows[] = {
      {"two of three", u"3", u"天地", u"", false},
      {"three of three", u"3", u"天地人", u"", true},
      {"a custom queue never ends", u"3", u"天地人你我", u"山", false},
      {"size 0 reads as 3", u"0", u"天", u"", false},
      {"unreadable reads as 3", u"很多", u"天地人", u"", true},
      {"negative reads as 3", u"-4", u"天地", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPref(u"每节课学几个字", row.size);
    SetPref(u"本节课已学字", row.learned);
    Dashboard().customToLearnWords = row.queue;
    EXPECT_EQ(Facade().IsThisRoundEnd(), row.end);
  }
  SetPref(u"每节课学几个字", u"0");
  // The default is applied when the size is read, and the stored text is not corrected, so code
  // that reads the preference directly still finds "0".
  EXPECT_EQ(Facade().LessonSize(), 3);
  EXPECT_EQ(Pref(u"每节课学几个字"), u"0") << "the stored value is kept";
}

TEST_F(HZuvoLessonLogicTest, TheCoursesLastCharacterStartsItAgain) {
  SetCurrentWord(u"音");
  Dashboard().currentShowingImg = 4;
  Dashboard().currentScrollViewX = 120;
  // The no-trace case goes first, because the normal case moves the course back to its start and 音
  // would no longer be current.
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, true);
  EXPECT_FALSE(Facade().IsThisLastWord());
  EXPECT_EQ(Prefs().CurrentWord(), u"音") << "no-trace changes nothing";
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, false);
  // Despite its question form the call changes state: on the last character it makes 天 current and
  // resets the image and scroll positions. Asking once more therefore gives false.
  EXPECT_TRUE(Facade().IsThisLastWord());
  EXPECT_EQ(Prefs().CurrentWord(), u"天");
  EXPECT_EQ(Dashboard().currentShowingImg, 0);
  EXPECT_EQ(Dashboard().currentScrollViewX, 0);
  EXPECT_FALSE(Facade().IsThisLastWord());
}

TEST_F(HZuvoLessonLogicTest, QuickStartTextAndItsEntries) {
  // Only the last entry survives. x is no number, 7 is beyond the six grades and "3-" has no
  // character; of the two entries for grade 2 the later one replaces the earlier. The key is one
  // less than the written grade.
  auto parsed = HZuvo::ParseQuickStartGradeWords_zandor_20260725(u"2-春,x-y,7-秋,3-,2-夏");
  EXPECT_EQ(parsed, (std::map<int, std::u16string>{{1, u"夏"}}));
  EXPECT_TRUE(HZuvo::ParseQuickStartGradeWords_zandor_20260725(u"  ").empty());
  EXPECT_EQ(HZuvo::SerializeQuickStartGradeWords_zandor_20260725({{2, u"春"}, {0, u"天"}}),
            u"1-天,3-春");

  struct Row {
    const char* name;
    const char16_t* stored;
    int grade;
    const char16_t* word;
  } rows[] = {
      {"remembered in its grade", u"3-山", 2, u"山"},
      {"moved to another grade unit", u"3-天", 2, u""},
      {"not in the course", u"3-龘", 2, u""},
      {"a run of characters", u"1-天地", 0, u""},
      {"no entry", u"3-山", 4, u""},
  };
  // A stored entry counts only if it is a single character that the course still has in that same
  // grade. 天 stored under grade 3 gives nothing, since it belongs to another unit.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPref(u"一键开始_各年级字", row.stored);
    EXPECT_EQ(Facade().GetQuickStartWordForGrade_zandor_20260725(row.grade), row.word);
  }

  SetPref(u"一键开始_各年级字", u"1-天");
  // Valid grade indexes run from 0 to 5, so -1 and 6 fall just outside. The other two cases have a
  // valid grade but no Chinese character to save. All four must leave the stored text as it is.
  for (auto [grade, word] : std::vector<std::pair<int, const char16_t*>>{
           {-1, u"山"}, {6, u"山"}, {2, u"  "}, {2, u"abc"}}) {
    Facade().SaveQuickStartWordForGrade_zandor_20260725(grade, word);
    EXPECT_EQ(Pref(u"一键开始_各年级字"), u"1-天");
  }
  // Saving merges with what is stored: the entry for grade 1 stays and the new one is added after
  // it.
  Facade().SaveQuickStartWordForGrade_zandor_20260725(2, u"x山水");
  EXPECT_EQ(Pref(u"一键开始_各年级字"), u"1-天,3-山") << "the first Chinese character";
}

TEST_F(HZuvoLessonLogicTest, OnlyOneCourseCharacterFromTheServerBecomesCurrent) {
  struct Row {
    const char* name;
    const char16_t* word;
    bool adopted;
  } rows[] = {
      {"a course character", u"山", true},
      {"empty", u"", false},
      {"a run of course characters", u"天地", false},
      {"not in the course", u"龘", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both the character and the flag are put back for every row, since an adopted character would
    // otherwise make the next, rejected one look wrong. The flag is raised only together with an
    // adoption.
    SetCurrentWord(u"天");
    Facade().SetFlagIntoDict(MyFlags::IsDataFromPHP, false);
    Facade().CheckAndCorrectCurrenWordFromPHP(row.word);
    EXPECT_EQ(Prefs().CurrentWord(), row.adopted ? row.word : u"天");
    EXPECT_EQ(Facade().GetFlagFromDict(MyFlags::IsDataFromPHP), row.adopted);
  }
}

TEST_F(HZuvoLessonLogicTest, TheEndOfALessonKeepsItSendsItsSummaryAndClearsItsLists) {
  struct Sent {
    std::u16string report, learned, summary, accuracy;
  };
  std::vector<Sent> sent;
  int finished = 0;
  // The texts are taken by value so that the task has its own copies across the wait. Captures of
  // a lambda coroutine are reached through its closure, which must therefore live until the last
  // task has resumed.
  HZuvo::seams().OnFinishOnceStudy = [&](std::u16string r, std::u16string l, std::u16string s,
                                         std::u16string a) -> engine::Task {
    // The lesson is emptied before the upload stores its report (one flush holds both).
    EXPECT_EQ(HPrefs::Me().LearnedWordsInThisRound(), u"");
    sent.push_back({r, l, s, a});
    co_await engine::Seconds(1);
    ++finished;
  };
  struct Row {
    const char* name;
    const char16_t* zixing;
    const char16_t* pinyin;
    const char16_t* accuracy;
    const char16_t* summary;
  } rows[] = {
      {"all right", u"", u"", u"100%", u"恭喜，全答对了"},
      {"only the pinyin list", u"", u"地", u"83%", u"「错音」dì"},
      {"both lists", u"天", u"地人", u"50%", u"「错字」天，「错音」dì rén"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sent.clear();
    SetPref(u"本节课已学字", u"天地人");
    SetPref(u"云端旧的学习记录", u"山天");
    // Clears the combined list, which is checked further down. It has to be built anew from the
    // lesson's 天地人 and the old cloud record 山天, with the second 天 dropped.
    Dashboard().SetLearnedWordsInLocalAndCloud(u"");
    SetCurrentWord(u"你");
    Dashboard().SetReviewWords(u"天地人");
    Dashboard().notMasterZiXing = row.zixing;
    Dashboard().notMasterPinYin = row.pinyin;
    Dashboard().skipLinks = u"拼音";
    Dashboard().studyIdiom = u"乌鸦喝水";
    // Emptied so that the entry for the finished lesson can be expected at position 0 of the log.
    HPrefs::Me().SetOpListForCloud(u"");
    Facade().DoWhenFinishOnceStudy();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].learned, u"0307：天地人|");
    // Each learned character counts once for its shape and once for its sound, so three characters
    // make 6 points. One miss leaves 5 of 6, or 83%, and three misses leave 50%.
    EXPECT_EQ(sent[0].accuracy, row.accuracy);
    EXPECT_EQ(sent[0].summary, row.summary);
    EXPECT_EQ(sent[0].report.find(u"<"), std::u16string::npos) << "sent without tags";
    EXPECT_NE(sent[0].report.find(u"下节课开始学第 4 个字：“你”"), std::u16string::npos);
    EXPECT_EQ(Pref(u"上节课刚刚学完的字"), u"天地人");
    EXPECT_EQ(Pref(u"本节课已学字"), u"");
    EXPECT_TRUE(Dashboard().notMasterZiXing.empty() && Dashboard().notMasterPinYin.empty());
    EXPECT_TRUE(Dashboard().skipLinks.empty() && Dashboard().studyIdiom.empty());
    EXPECT_EQ(Dashboard().GetLearnedWordsInLocalAndCloudNoRepeat(), u"天地人山");
    EXPECT_EQ(HPrefs::Me().OpListForCloud().find(u"完成本节课学习SNOP0307"), 0u);
  }
  Facade().DoWhenExitStudyScene();
  // The tasks of all three rows are still waiting at this point, and 1.2 s are enough for each of
  // them to pass its one second.
  StepSeconds(1.2);
  EXPECT_EQ(finished, 3) << "the summaries are not cut off by leaving the study scene";
  // Only now is the handler removed, after its tasks have finished. Without a handler the lesson
  // must still end, with a log entry in place of the summary.
  HZuvo::seams().OnFinishOnceStudy = {};
  Facade().DoWhenFinishOnceStudy();
  EXPECT_TRUE(Logged("finishOnceStudy is not wired"));
}

TEST_F(HZuvoLessonLogicTest, StudyRecordsAreClearedWithoutUploadsAndQuickStartStays) {
  int uploads = 0, finished = 0;
  HZuvo::seams().UploadLocalInfoToPHP = [&] { return RecordedUpload(uploads, finished); };
  // Writes the store directly instead of going through the setter, which would itself start an
  // upload and spoil the count expected to be 0.
  SetPref(u"当前字", u"山");
  SetPref(u"本节课已学字", u"天地");
  SetPref(u"一键开始_各年级字", u"3-山");
  Facade().SetCurrentProgressIdx_FollowingFinger(4);
  Dashboard().SetLearnedWordsInLocalAndCloud(u"天地");
  Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
  Facade().CleanStudyRecordsPrefs();
  EXPECT_EQ(Pref(u"当前字"), u"天");
  // Read through the accessor as well as from the store, because the accessor keeps its own copy
  // that clearing the store alone would not change.
  EXPECT_EQ(Prefs().CurrentWord(), u"天") << "the cached character is forgotten";
  EXPECT_EQ(Pref(u"本节课已学字"), u"");
  EXPECT_EQ(Pref(u"一键开始_各年级字"), u"3-山");
  EXPECT_EQ(Dashboard().currentClickTower, 0);
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::NeedEnterDailyReview));
  EXPECT_EQ(uploads, 0);
  EXPECT_TRUE(Logged("清除学习记录了"));
}

TEST_F(HZuvoLessonLogicTest, GradesMilestonesTitlesDatesAndFilters) {
  Prefs().SetCurrentWord(u"雨");
  EXPECT_EQ(Facade().CurrentGrade(), 3);
  // Out-of-range grades are limited and not rejected: -2 becomes 0 and 9 becomes 5, the last of
  // the six.
  Facade().SetCurrentGrade(-2);
  EXPECT_EQ(Facade().CurrentGrade(), 0);
  Facade().SetCurrentGrade(9);
  EXPECT_EQ(Facade().CurrentGrade(), 5);
  EXPECT_EQ(Facade().GradeMilestoneWords11_zandor_20260526(),
            u"五日雨爸词霜咏鸳" + std::u16string(AllConst::AnchorWords[3]) +
                std::u16string(AllConst::AnchorWords[4]) +
                std::u16string(AllConst::AnchorWords[5]));
  EXPECT_EQ(Facade().GetLevelTitle(-1), u"");
  // The number of names is the first index past the end; like -1 it gives an empty title and no
  // access outside the list.
  EXPECT_EQ(Facade().GetLevelTitle(static_cast<int>(Facade().AllLevelNames().size())), u"");

  // Each record is a date, an equals sign and the characters learned that day, closed by a
  // full-width comma. The second record names a day its month does not have, so 山 gets today's
  // date, just like 音, which has no record.
  SetPref(u"本机已学字", u"2026.07.26=天地，2026.02.30=山，");
  EXPECT_EQ(Facade().GetDateByLearnedWord(u"地"), u"7月26号");
  EXPECT_EQ(Facade().GetDateByLearnedWord(u"山"), u"3月7日") << "a day that is no date: today";
  EXPECT_EQ(Facade().GetDateByLearnedWord(u"音"), u"3月7日");

  EXPECT_EQ(Facade().FliterFeijiZiAndCannotLearn(u"天Ω地人龘"), u"天人");
  SetPref(u"本节课已学字", u"山");
  SetPref(u"云端旧的学习记录", u"天山");
  Dashboard().SetLearnedWordsInLocalAndCloud(u"");
  EXPECT_EQ(Facade().GetAllLearnedWordsMaybeRepeat(), u"山天山地") << "repeats allowed";
  // The list above has four entries with 山 twice, so the score is 3.
  EXPECT_EQ(Prefs().LevelScore(), 3) << "distinct characters";
  HPrefs::Me().SetShowBtnMove(false);
  EXPECT_TRUE(Facade().IsAutoModeOfPlayer());
  // A fresh facade computes the grade of the stored character on first read.
  SetCurrentWord(u"日");
  // The running facade already holds a grade, so the stored character shows its effect only after
  // a restart. 日 belongs to grade 3, which is index 2.
  Relaunch();
  EXPECT_EQ(HZuvo::Me().CurrentGrade(), 2);
}

}  // namespace
