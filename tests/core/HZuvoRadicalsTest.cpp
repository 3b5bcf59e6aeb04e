// Radical data and character structure over a radical table of the test's own.
#include <string>
#include <vector>

#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

// Group 1 has three members (one without characters), group 11 must stay apart from group 1,
// a line lacks its fields, and 你 is listed under two radicals.
constexpr std::string_view kTable =
    "1-1：单人旁：你他们\n"
    "1-2：双人旁：很往\n"
    "\n"
    "1-3：人字头：\n"
    "1-4：行字旁：街衔\n"
    "没有名字的行 你\n"
    "11-1：木字旁：林树你\n"
    "2-1：三点水：江河\n"
    " 3 -1 ：宝盖头：字家\n";

// Puts a small radical table and three character records in place of the course data, then asks
// the facade about them. A table line has an index, a radical's name and its characters, separated
// by full-width colons; the number before the hyphen is the group of look-alikes. The expected
// results follow from the order of these lines, so adding or moving one changes several tests.
class HZuvoRadicalsTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The gaps between the two files matter: 明 has a record but stands in no radical line, while 江
    // stands in one but has no record.
    Write("Table/偏旁：汉字集合.txt", kTable);
    Write("跨场景的资源/Table文件多合一.json",
          R"({"type": "DataConfig", "allWordsDict": [
                ["河", {"pinYin": "hé", "zuCi": "河：河水，小河"}],
                ["明", {"pinYin": "míng", "zuCi": "明：明天"}],
                ["你", {"pinYin": "nǐ", "zuCi": "你：你们，你好"}]]})");
  }
  using Names = std::vector<std::u16string>;
};

TEST_F(HZuvoRadicalsTest, TheRadicalOfACharacter) {
  struct Row {
    const char* name;
    std::u16string word;
    std::u16string radical;
  };
  // 你 is listed under 1-1 and again under 11-1, and the first line decides. A text with a letter
  // in it gives nothing, even though its first character is listed.
  const Row rows[] = {
      {"the earlier of two lines", u"你", u"单人旁"},
      {"a later line", u"河", u"三点水"},
      {"a Latin letter among listed characters", u"你a", u""},
      {"the empty text", u"", u""},
      {"a character of no line", u"明", u""},
      {"white space around the index", u"家", u"宝盖头"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Facade().GetPianPangNameByWord(row.word), row.radical);
  }
  SetCurrentWord(u"江");
  EXPECT_EQ(Facade().GetCurrentPianPangName(), u"三点水");
  // 行 occurs in the name 行字旁 and in the line without colons, but in no list of characters.
  EXPECT_EQ(Facade().GetPianPangNameByWord(u"行"), u"") << "the line without fields is skipped";
}

TEST_F(HZuvoRadicalsTest, LookAlikeGroupsInTableOrder) {
  // 双人旁 has index 1-2, so the answer holds 1-1, 1-2 and 1-4, itself included. Groups must be
  // compared as whole numbers: 11-1 also begins with a 1.
  EXPECT_EQ(Facade().GetPianPangNameList(u"双人旁"), (Names{u"单人旁", u"双人旁", u"行字旁"}))
      << "the member without characters is left out; group 11 is another group";
  EXPECT_EQ(Facade().GetPianPangNameList(u"木字旁"), (Names{u"木字旁"}));
  EXPECT_TRUE(Facade().GetPianPangNameList(u"草字头").empty());
  EXPECT_TRUE(Facade().GetPianPangNameList(u"").empty());
}

TEST_F(HZuvoRadicalsTest, CharactersAndPicturesOfARadical) {
  EXPECT_EQ(Facade().GetAllWordsByPianPangName(u"三点水"), u"江河");
  // A radical that is listed without characters gives the same empty text as one that is not
  // listed.
  EXPECT_EQ(Facade().GetAllWordsByPianPangName(u"人字头"), u"");
  EXPECT_EQ(Facade().GetAllWordsByPianPangName(u"草字头"), u"");
  EXPECT_EQ(Facade().GetPianPangSpriteIndexByName(u"木字旁"), u"11-1");
  EXPECT_EQ(Facade().GetPianPangSpriteIndexByName(u"宝盖头"), u"3-1") << "white space removed";
  EXPECT_EQ(Facade().GetPianPangSpriteIndexByName(u"草字头"), u"");
  // Empty text is contained in any string, so a plain search would stop at the first line and
  // return 1-1.
  EXPECT_EQ(Facade().GetPianPangSpriteIndexByName(u""), u"") << "not the first radical's picture";
}

TEST_F(HZuvoRadicalsTest, PositionsOppositesAndMeanings) {
  struct Row {
    std::u16string radical;
    int part;
    std::u16string position;
  };
  // For 立刀旁 and 三撇儿 the part decides: 1 is the right side, 0 the left. 右耳旁 is on the right for
  // both values.
  const Row rows[] = {
      {u"右耳旁", 0, u"右边"}, {u"右耳旁", 1, u"右边"}, {u"立刀旁", 1, u"右边"},
      {u"立刀旁", 0, u"左边"}, {u"三撇儿", 1, u"右边"}, {u"三撇儿", 0, u"左边"},
      {u"走之底", 1, u"左边"}, {u"走字底", 0, u"左边"}, {u"宝盖头", 0, u"上面"},
      {u"草字头", 1, u"上面"}, {u"心字底", 0, u"下面"}, {u"同字框", 0, u"外面"},
      {u"大口框", 1, u"外面"}, {u"三点水", 0, u"左边"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.radical) + " part " + std::to_string(row.part));
    EXPECT_EQ(HZuvo::DetermineRadicalPosition(row.radical, row.part), row.position);
  }
  EXPECT_EQ(HZuvo::GetOppositeDirection(u"里面"), u"外面");
  EXPECT_EQ(HZuvo::GetOppositeDirection(u"上面"), u"下面");
  EXPECT_EQ(HZuvo::GetOppositeDirection(u"中间"), u"");
  EXPECT_EQ(HZuvo::GetMeaning(u"力字底"), u"跟力量有关");
  EXPECT_EQ(HZuvo::GetMeaning(u"三点水"), u"跟水有关");
  EXPECT_EQ(HZuvo::GetMeaning(u"又字旁"), u"");
  EXPECT_TRUE(HZuvo::ContainsSpecialStructure(u"上边是日"));
  EXPECT_FALSE(HZuvo::ContainsSpecialStructure(u"三点水"));
}

TEST_F(HZuvoRadicalsTest, TheYellowBlackboardNarration) {
  // The radical is written first, so it takes the left side and the other part the right. The text
  // opens with the record's words, and the second line builds on the radical's meaning. The
  // playlist carries the same facts joined by @: side, radical, opposite side.
  auto [text, playlist] = Facade().GetSubtitleConfigForCuJiangZi(u"三点水+可", u"河");
  EXPECT_EQ(text, u"河：河水，小河\n左边的三点水，表示跟水有关；右边的部分，表示读音。");
  EXPECT_EQ(playlist, u"前缀：左边@三点水@后缀：右边");
  auto [second, list2] = Facade().GetSubtitleConfigForCuJiangZi(u"尔+单人旁", u"你");
  EXPECT_EQ(list2, u"前缀：右边@单人旁@后缀：左边") << "written second: the right side";

  struct Row {
    const char* name;
    std::u16string setUp;
    std::u16string word;
    const char* logged;
  };
  // Each refusal returns two empty texts and logs a reason of its own, which tells the cases
  // apart. In the last one the radical and its meaning are known, and only the record of 江 is
  // lacking.
  const Row refusals[] = {
      {"a structure in words and one character", u"上边是日+明", u"明",
       "左边是特殊结构，右边是单个字"},
      {"one character and a structure", u"日+下边是月", u"明", "右边是特殊结构，左边是单个字"},
      {"three parts", u"三点水+可+口", u"河", "三点水+可+口的格式不符合要求"},
      {"no separator", u"一|二|三", u"河", "一|二|三的格式不符合要求"},
      {"no three-character radical", u"木+木", u"林", "不是3+1的结构"},
      {"a radical without a meaning", u"又字旁+寸", u"对", "又字旁找不到含义"},
      {"a character without a record", u"三点水+工", u"江", "江没有字的记录"},
  };
  for (const Row& row : refusals) {
    SCOPED_TRACE(row.name);
    auto [t, p] = Facade().GetSubtitleConfigForCuJiangZi(row.setUp, row.word);
    EXPECT_EQ(t, u"");
    EXPECT_EQ(p, u"");
    EXPECT_TRUE(Logged(row.logged));
  }
}

}  // namespace
