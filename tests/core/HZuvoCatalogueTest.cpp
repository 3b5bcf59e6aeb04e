// The course order, levels and the poetry, idiom and history catalogue.
#include "core/HZuvo.h"
#include "data/DataIdiom.h"
#include "data/DataPoetryLinesPos.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/ContentFixture.h"
#include "data/ContentDict.h"
#include "data/Level.h"
#include "data/Siblings.h"

using namespace zuvo;

namespace {

// Fixture for the catalogue. Its tables are small and deliberately uneven: characters that occur
// twice, a gap in the level names, one title that is the tail of another, and a poem longer than
// the default positions. The tests read them through the facade and compare order, grade, title
// and fallbacks; some write further assets halfway to see what is kept and what is loaded again.
class HZuvoCatalogueTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The spaces in front and the line feed at the end are there to be trimmed, and 天 occurs twice
    // to be counted once.
    Write("Table/正文表.txt", "  天地人，你我他。\n天上有云\n");
    // The first break is CR LF and the third line is empty where 三年级 would stand. Later names
    // therefore keep the index of their grade: 四年级 is 3 and 六年级 is 5.
    Write("Table/关卡名.txt", "一年级\r\n二年级\n\n四年级\n五年级\n六年级\n忆江南\n江南\n");
    Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
      ["一年级", {"title": "一年级", "type": "words", "lines": ["天地", "人你"]}],
      ["二年级", {"title": "二年级", "type": "words", "lines": ["我他人"]}],
      ["三年级", {"title": "三年级", "type": "words", "lines": ["上{shang}"]}],
      ["四年级", {"title": "四年级", "type": "words", "lines": ["有云"]}],
      ["五年级", {"title": "五年级", "type": "words", "lines": []}],
      ["六年级", {"title": "六年级", "type": "words", "lines": ["山"]}],
      ["忆江南", {"title": "忆江南", "type": "poetry", "separateLines_PureWords": ["江南好", "风景旧曾谙"]}],
      ["江南", {"title": "江南", "type": "poetry",
                "separateLines_PureWords": ["江南可采莲", "莲叶何田田", "鱼戏莲叶间", "鱼戏莲叶东"]}],
      ["长诗", {"title": "长诗", "type": "poetry", "separateLines_PureWords": ["一","二","三","四","五","六","七","八","九","十"]}]]})");
    Write("Table/诗中心思想.txt", "忆江南：回忆江南的美景\n江南：采莲的热闹\n咏鹅：白鹅");
  }
};

TEST_F(HZuvoCatalogueTest, CourseOrderIsTheMainTextsCharactersOnceEach) {
  EXPECT_EQ(Facade().GetText_PoetryContent_Origin(), u"天地人，你我他。\n天上有云") << "trimmed";
  // Punctuation and line breaks are dropped and a character keeps its first place, so the second 天
  // in 天上有云 adds nothing.
  EXPECT_EQ(Facade().pureNewWordsInOrder(), u"天地人你我他上有云");
  EXPECT_TRUE(Facade().CanStudyThisWord(u"云"));
  // An empty string is contained in any string, so it counts as teachable; a caller that minds has
  // to check for it first.
  EXPECT_TRUE(Facade().CanStudyThisWord(u"")) << "a substring test";
  EXPECT_FALSE(Facade().CanStudyThisWord(u"山"));
  // Counted from zero in the order above: 天 0, 地 1, 人 2, 你 3.
  EXPECT_EQ(Facade().GetWordIdxInWholeContent(u"你"), 3);
  EXPECT_EQ(Facade().GetWordIdxInWholeContent(u"山"), -1);
}

TEST_F(HZuvoCatalogueTest, LevelNamesTitlesAndGradeUnits) {
  const auto& names = Facade().AllLevelNames();
  ASSERT_GE(names.size(), 8u);
  EXPECT_EQ(names[1], u"二年级") << "CR LF is one break";
  EXPECT_EQ(names[2], u"") << "empty lines stay";
  EXPECT_EQ(Facade().GetLevelTitle(0), u"一年级");
  EXPECT_EQ(Facade().GetLevelTitle(-1), u"");
  // One past the last name gives an empty title, just as -1 does.
  EXPECT_EQ(Facade().GetLevelTitle(static_cast<int>(names.size())), u"");
  ASSERT_NE(Facade().GetLevelByTitle(u"江南"), nullptr);
  EXPECT_EQ(Facade().GetLevelByTitle(u"江南")->separateLines_PureWords.size(), 4u);
  EXPECT_EQ(Facade().GetLevelByTitle(u"黄河"), nullptr);

  struct Row {
    const char16_t* word;
    int grade;
    const char16_t* title;
  };
  // 人 stands in the lines of both 一年级 and 二年级, and the first match wins. 云 is found in 四年级, which
  // is index 3.
  const Row rows[] = {
      {u"天", 0, u"一年级"}, {u"人", 0, u"一年级"},  // the lower grade of two
      {u"他", 1, u"二年级"}, {u"云", 3, u"四年级"},
      {u"山", 5, u"六年级"}, {u"月", 0, u""},  // in no unit: grade 0, no title
      {u"shang", 0, u""},                      // reduced to CJK for the grade test only
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    // Grade 0 means either the first unit or no unit at all, as for 月. The title tells them apart,
    // since it is empty when nothing was found.
    EXPECT_EQ(Facade().GetProgressIdxByWord(row.word), row.grade);
    EXPECT_EQ(Facade().GetLevelTitleByWord(row.word), row.title);
  }
  // 三年级 is not a level name (the names skip it), so its raw lines are never searched.
  EXPECT_EQ(Facade().GetLevelTitleByWord(u"{shang}"), u"");
}

TEST_F(HZuvoCatalogueTest, CurrentLevelTitleIsComputedOnceAndKept) {
  SetCurrentWord(u"我");
  EXPECT_EQ(Facade().CurrentLevelTitle(), u"二年级");
  // The poem scope takes its owner from the current title, put between dollar signs, so a change
  // of title changes the owner as well.
  EXPECT_EQ(Facade().GetAssetTypeNameByEnum(UserType::CurrentPoetry), u"$二年级$")
      << "the poem scope's owner";
  SetCurrentWord(u"云");
  EXPECT_EQ(Facade().CurrentLevelTitle(), u"二年级") << "kept until written";
  // Writing an empty title clears the kept one, and the next read works it out again from the
  // current character 云.
  Facade().SetCurrentLevelTitle(u"");
  EXPECT_EQ(Facade().CurrentLevelTitle(), u"四年级");
}

TEST_F(HZuvoCatalogueTest, ThePrefsHookGetsTheGradeUnit) {
  // The hook has to be set before it is called, since calling an empty std::function throws.
  ASSERT_TRUE(HPrefs::Me().hooks.GetProgressIdxByWord);
  EXPECT_EQ(HPrefs::Me().hooks.GetProgressIdxByWord(u"云"), 3);
}

TEST_F(HZuvoCatalogueTest, CentralIdeaMatchesTheTitleAtALineStart) {
  struct Row {
    const char16_t* title;
    const char16_t* idea;
  };
  // 忆江南 stands first in the file, so a plain search for 江南： would hit inside that line and return
  // the wrong idea. The match has to begin at a line start.
  const Row rows[] = {
      {u"江南", u"采莲的热闹"},  // not the tail of "忆江南："
      {u"忆江南", u"回忆江南的美景"},
      {u"咏鹅", u"白鹅"},  // last line, no line feed after it
      {u"黄河", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.title));
    EXPECT_EQ(Facade().GetPoetryThoughtText(row.title), row.idea);
  }
}

TEST_F(HZuvoCatalogueTest, LinePositionsAreStoredOrTheDefaultsForTheLineCount) {
  // Marks exist for 忆江南 only, so the other titles in this test have to take the fallback.
  Write("SO/诗句浮现位置.json", R"({"type": "DataPoetryLinesPos",
    "marksDict": [["忆江南", [[1, 2, 0], [3, 4, 0]]]]})");
  auto stored = Facade().GetPoetryLinesPosByIdx(u"忆江南");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].x, 3);
  // 江南 has no marks but four lines in its level record, so it gets the first four default
  // positions.
  auto four = Facade().GetPoetryLinesPosByIdx(u"江南");
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[1].x, AllConst::Default_LinesPos[1].x);
  // The poem has ten lines and there are eight defaults, so the result is shorter than the poem;
  // do not index it by line number unchecked.
  EXPECT_EQ(Facade().GetPoetryLinesPosByIdx(u"长诗").size(), 8u) << "at most the eight defaults";
  EXPECT_TRUE(Facade().GetPoetryLinesPosByIdx(u"黄河").empty()) << "no marks and no poem";
}

TEST_F(HZuvoCatalogueTest, LinePositionsWithoutTheirAssetFallBackAndLoadAgainPerScene) {
  EXPECT_EQ(Facade().GetPoetryLinesPosByIdx(u"江南").size(), 4u);
  // The positions above came from the defaults alone, with no asset behind them. The null is not
  // kept either, because the asset written next is found.
  EXPECT_EQ(Facade().DataOfPoetryLinesPos(), nullptr);
  Write("SO/诗句浮现位置.json", R"({"type": "DataPoetryLinesPos", "marksDict": []})");
  auto first = Facade().DataOfPoetryLinesPos();
  ASSERT_TRUE(first);
  Facade().MyUnload(first);  // what its scene's sweep does
  // A released asset is not handed out again: the next call must bring a different object.
  EXPECT_NE(Facade().DataOfPoetryLinesPos(), first);
}

TEST_F(HZuvoCatalogueTest, IdiomTableCardsAndPlaylist) {
  EXPECT_TRUE(Facade().idiomTable().Empty()) << "no asset: an empty table";
  EXPECT_EQ(Facade().GetIdiomValue(u"乌鸦喝水"), u"");
  Write("SO/成语故事列表.json", R"({"type": "DataIdiomTable", "siblings": [
    ["乌鸦喝水", {"subtitle": "动脑筋", "value": "投石子"}], ["守株待兔", {"subtitle": "靠运气"}]]})");
  // A missing table is not kept: the next lookup loads it.
  EXPECT_EQ(Facade().GetIdiomSubtitleByName(u"乌鸦喝水"), u"动脑筋");
  EXPECT_EQ(Facade().GetIdiomValue(u"乌鸦喝水"), u"投石子");
  EXPECT_EQ(Facade().GetIdiomValue(u"画蛇添足"), u"");
  auto cards = Facade().GetIdiomCardsWithBg();
  // The cards follow a built-in list of 28 stories, not the table, which holds two.
  ASSERT_EQ(cards.size(), 28u);
  EXPECT_EQ(cards[1], u"乌鸦喝水：动脑筋：投石子");
  // The entry has a subtitle and no value, so the card ends in a bare colon; the number of
  // separators stays the same.
  EXPECT_EQ(cards[15], u"守株待兔：靠运气：");
  EXPECT_EQ(cards[27], u"丑小鸭-完") << "not in the table: as it stands";

  Clip("音频/标题");
  Clip("音频/旁白");
  Clip("音频/选一");
  Picture("图/不是声音");
  // The parts cover the cases of the playlist: a narrator with a clip, two choices of which one
  // names a picture, and a part with no clip.
  Write("成语SO/乌鸦喝水.json", R"({"type": "DataIdiom", "idiomTitle": "音频/标题", "allData": [
    {"currentType": "Narrator", "audioClip": "音频/旁白"},
    {"currentType": "Choices", "strAndAudio": [["甲", "音频/选一"], ["乙", "图/不是声音"]]},
    {"currentType": "MainLine"}]})");
  auto story = engine.Assets().Load<DataIdiom>("成语SO/乌鸦喝水");
  ASSERT_TRUE(story);
  auto clips = Facade().GetIdiomClipsWithoutChoicesBySO(story.get());
  // The title clip, the narrator, two choices and the main line make five. An entry that cannot be
  // resolved stays as null, so positions still match the story.
  ASSERT_EQ(clips.size(), 5u);
  EXPECT_EQ(clips[0]->Name(), u"标题");
  EXPECT_EQ(clips[1]->Name(), u"旁白");
  EXPECT_EQ(clips[2]->Name(), u"选一");
  EXPECT_EQ(clips[3], nullptr) << "a choice whose value is no clip";
  EXPECT_EQ(clips[4], nullptr) << "a part without its clip";
  EXPECT_TRUE(Facade().GetIdiomClipsWithoutChoicesBySO(nullptr).empty());
}

TEST_F(HZuvoCatalogueTest, ListsAndHistoryTables) {
  Write("Table/成语故事列表.txt", "乌鸦喝水\n\n守株待兔\n  \n");
  Write("Table/上下五千年列表.txt", "盘古开天地-1\r\n女娲补天\r\n");
  Write("Table/界碑.txt", "北京，，西安， 洛阳 ，");
  Write("Table/历史-人口.txt", "2：6000万：2600");
  // Blank lines inside the text stay here, while the list made from it below drops them.
  EXPECT_EQ(Facade().GetText_IdiomList(), u"乌鸦喝水\n\n守株待兔") << "trailing white space cut";
  EXPECT_EQ(Facade().idiomList(), (std::vector<std::u16string>{u"乌鸦喝水", u"守株待兔"}));
  EXPECT_EQ(Facade().fiveThousandsYearsList(),
            (std::vector<std::u16string>{u"盘古开天地-1", u"女娲补天"}));
  // Split at the full-width comma: the empty piece between two commas and the one at the end are
  // dropped, but the spaces around 洛阳 are kept.
  EXPECT_EQ(Facade().GetText_Milestone(),
            (std::vector<std::u16string>{u"北京", u"西安", u" 洛阳 "}));
  EXPECT_EQ(Facade().GetText_HistoryAndPopulation(), u"2：6000万：2600");
  EXPECT_EQ(Facade().GetText_HistoryAndEvent(), u"") << "missing: empty, asked again next time";
  // The empty answer above was not stored, so the table is found as soon as it exists.
  Write("Table/历史-年表.txt", "105：洛阳：蔡伦改进造纸术");
  EXPECT_EQ(Facade().GetText_HistoryAndEvent(), u"105：洛阳：蔡伦改进造纸术");
}

TEST_F(HZuvoCatalogueTest, ValidLinesAndCentringPad) {
  auto lines =
      HZuvo::GetValidContentInText(u"一\n// 注释\n-1 跳过\n   \n -1 留下\n两字\r\n  前后有空格  ");
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"-1 留下", u"两字", u"前后有空格"}));
  // Width 7 less 2 characters leaves 5, which is halved to 2 on each side. The result is 6 long:
  // an odd remainder is not filled.
  EXPECT_EQ(HZuvo::PadCharBothSidesForString(u"天地", 7, u'*'), u"**天地**");
  EXPECT_EQ(HZuvo::PadCharBothSidesForString(u"天地", 2, u'*'), u"天地");
  // A width smaller than the text neither cuts it nor fails.
  EXPECT_EQ(HZuvo::PadCharBothSidesForString(u"天地", 0, u'*'), u"天地");
  // The limit lies between the two values: 12 is the first index that counts.
  EXPECT_FALSE(HZuvo::IsNormalPoetry(11));
  EXPECT_TRUE(HZuvo::IsNormalPoetry(12));
  EXPECT_EQ(HZuvo::GetIdiomWithBg().size(), 28u);
}

}  // namespace
