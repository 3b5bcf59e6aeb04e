// Character data queries: records, data assets, stroke sprites, sentences, wiki, dynasties, poem
// lines and milestones.
#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "tests/core/ContentFixture.h"
#include "data/MyWord.h"
#include "data/ContentDict.h"

using namespace zuvo;

namespace {

// Shared records for the queries. 天 has the fullest one, with stray blanks and repeated heads that
// the getters must clean up; the others carry only what some test needs, and 龙 has no record at
// all.
class HZuvoWordsTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("跨场景的资源/Table文件多合一.json", R"({"type": "DataConfig", "allWordsDict": [
      ["天", {"pinYin": "tiān", "subtitle": "天，天空的天。", "zuCi": "天：天空，蓝天",
              "strokes": " 横-横-撇-捺 ", "yellowCofig": " 天 | 夫 ", "fiveElements": "火",
              "wiki": "天：天像人头顶的天空。：古人说天：天圆地方。"}],
      ["爱", {"pinYin": "ài", "strokes": "撇-点-点-撇-点-横撇-横-撇-横撇-捺"}],
      ["阿", {"pinYin": "ɑ̄"}],
      ["啊", {"pinYin": "ɑ", "strokes": "竖-横折-横-"}],
      ["中", {"pinYin": "zhōng", "strokes": "竖-横折-横-竖"}],
      ["日", {"pinYin": "rì", "strokes": "竖-横折-横-横"}],
      ["人", {"pinYin": "rén", "strokes": "撇-捺"}]]})");
    // The order of the course: 天 is at position 0, 爱 1, 中 2, 日 3 and 人 4. 阿 and 啊 have records but
    // are not in the course. The milestone test depends on these positions.
    Write("Table/正文表.txt", "天爱中日人");
  }
  // Writes the data asset of 天 with its stroke picture. Without fruit the two ConfigFruitTran
  // entries remain but their inner lists are empty, so a check that merely counted the entries
  // would give the wrong answer.
  void WriteTian(bool withFruit = true) {
    Write("00字典/t/天/天.json",
          std::string(R"({"type": "DataWordWhiteAndRed", "wordType": 0,
            "ConfigStrokeTran": [{}, {}], "PathOfWhiteStrokeAtlas": "00字典/t/天/天白笔画",
            "ConfigFruitTran": [)") +
              (withFruit ? R"({"fruitConfigTrans": [{}]}, {"fruitConfigTrans": [{}]})"
                         : R"({"fruitConfigTrans": []}, {"fruitConfigTrans": []})") +
              "]}");
    Picture("00字典/t/天/天白笔画", 32, 16);
    // 地_1 lies in the same picture but is named after another character, so that filtering by name
    // has something to leave out.
    Write("00字典/t/天/天白笔画.sheet.json", R"({"image": "天白笔画.png", "sprites": [
      {"name": "天_1", "rect": [0, 0, 16, 16]}, {"name": "天_2", "rect": [16, 0, 16, 16]},
      {"name": "地_1", "rect": [0, 0, 8, 8]}]})");
  }
};

TEST_F(HZuvoWordsTest, RecordsAndTheLetterThatFilesThem) {
  SetCurrentWord(u"天");
  EXPECT_EQ(Facade().GetCurrentPinYin(), u"tiān");
  EXPECT_EQ(Facade().GetCurrentBbSubtitles(), u"天，天空的天。");
  EXPECT_EQ(Facade().GetCurrentZuCi(), u"天：天空，蓝天");
  EXPECT_EQ(Facade().GetCurrentFiveElements(), u"火");
  // A missing character yields an empty record, not an error, and the lookup must not insert it
  // into the table.
  MyWord none = Facade().GetConfigByWord(u"龙");
  EXPECT_TRUE(none.pinYin.empty() && none.wiki.empty());
  EXPECT_EQ(Facade().myTableDict().Find(u"龙"), nullptr) << "not added to the table";
  struct Row {
    const char16_t* word;
    const char16_t* letter;
  };
  // The letter is the first one of the pinyin with its tone mark removed: tiān gives t, ài gives
  // a.
  const Row rows[] = {
      {u"天", u"t"}, {u"爱", u"a"},  // a toned a files under the plain letter
      {u"中", u"z"}, {u"阿", u"a"},  // the display alpha too
      {u"啊", u"a"}, {u"龙", u""},   // no record: no letter, so no path loads
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    EXPECT_EQ(Facade().GetFirstLetterOfWord(row.word), row.letter);
  }
  EXPECT_EQ(HZuvo::ArrangePath(u"00字典", u"t", u"天", u"天"), u"00字典/t/天/天");
}

TEST_F(HZuvoWordsTest, StrokesAndTheirOrder) {
  EXPECT_EQ(Facade().GetWordStrokes(u"天").size(), 4u) << "trimmed, then split";
  EXPECT_EQ(Facade().GetWordStrokes(u"啊").size(), 4u) << "a trailing '-' counts";
  // Without a record the result is one empty string, not an empty list, so its size is 1.
  EXPECT_EQ(Facade().GetWordStrokes(u"龙"), std::vector<std::u16string>{u""});
  // Stroke counts are 人 2, 天 4, 日 4 and 爱 10. The second 天 is dropped, and 天 stays before 日
  // because equal counts keep the order of the input.
  EXPECT_EQ(Facade().AlignStrokesFromLessToMore(u"爱天人天日"), u"人天日爱");
  EXPECT_TRUE(Logged("入参爱天人天日,出参人天日爱"));
}

TEST_F(HZuvoWordsTest, YellowBlackboardSetUpWithoutWhiteSpace) {
  SetCurrentWord(u"天");
  EXPECT_EQ(Facade().GetConfigForYellowWord(), u"天|夫");
  EXPECT_EQ(Facade().GetConfigForYellowWord(u" "), u"天|夫") << "blank: the current character";
  EXPECT_TRUE(Facade().HasConfigForYellowWord(u"天"));
  EXPECT_FALSE(Facade().HasConfigForYellowWord(u"人"));
}

TEST_F(HZuvoWordsTest, DataAssetStrokeSpritesAndWritingPredicates) {
  SetCurrentWord(u"天");
  // Asked for before the file exists, and again after it is written: a null result must not be
  // held, or the second request would still find nothing.
  EXPECT_EQ(Facade().GetCurrentSO(), nullptr);
  EXPECT_FALSE(Facade().HasConfigForWriting()) << "no data asset";
  WriteTian();
  auto so = Facade().GetCurrentSO();
  ASSERT_TRUE(so);
  EXPECT_EQ(Facade().GetCurrentSO(), so) << "held while 天 is current";
  auto sprites = Facade().GetAllSpritesByName_MaybeNull(so->PathOfWhiteStrokeAtlas, u"天");
  ASSERT_TRUE(sprites);
  ASSERT_EQ(sprites->size(), 2u) << "only those named after the character";
  EXPECT_EQ((*sprites)[1]->SpriteName(), "天_2");
  // Null and empty differ: a picture that loads but has no matching sprite gives an empty list,
  // while a blank or unknown path gives null. Callers have to test for null before they use the
  // list.
  EXPECT_TRUE(Facade().GetAllSpritesByName_MaybeNull(so->PathOfWhiteStrokeAtlas, u"人")->empty());
  EXPECT_FALSE(Facade().GetAllSpritesByName_MaybeNull(u" ", u"天")) << "blank path: null";
  EXPECT_FALSE(Facade().GetAllSpritesByName_MaybeNull(u"没有", u"天")) << "nothing there: null";
  EXPECT_TRUE(Facade().HasConfigForWriting());
  EXPECT_TRUE(Facade().HasConfigForXiaoXiaoLe());
  // The loaded sprites are kept under the path with the type name appended.
  EXPECT_TRUE(Dashboard().dictMyLoadAll.contains(u"00字典/t/天/天白笔画.Sprite"));

  // The held asset belongs to the current character, so changing the character must drop it;
  // otherwise 人 would be given the strokes of 天.
  SetCurrentWord(u"人");
  EXPECT_EQ(Facade().GetCurrentSO(), nullptr) << "another character: loaded again";
  EXPECT_FALSE(Facade().HasConfigForWriting());
}

TEST_F(HZuvoWordsTest, NoFruitNoMatchGame) {
  SetCurrentWord(u"天");
  WriteTian(false);
  EXPECT_TRUE(Facade().HasConfigForWriting());
  EXPECT_FALSE(Facade().HasConfigForXiaoXiaoLe());
}

TEST_F(HZuvoWordsTest, SentenceLinesAreFoundOnEveryLineTheFirstIncluded) {
  // Mixes both line endings and leaves the last line without one, so the search cannot rely on a
  // line feed before the first head or after the last sentence.
  Write("Table/造句.txt", "天空：天空很蓝。\r\n蓝天：蓝天上有白云。\n人们：人们在唱歌。");
  struct Row {
    const char16_t* word;
    const char16_t* sentence;
  };
  // A head must fill the whole text from the line start to the colon. 空 fails although 空： occurs
  // in the first line, because there it follows 天.
  const Row rows[] = {
      {u"天空", u"天空很蓝。"},      // the first line (never found before)
      {u"蓝天", u"蓝天上有白云。"},  // the carriage return trimmed
      {u"人们", u"人们在唱歌。"},    // the last line, no line feed
      {u"天", u""},                  // "天：" starts no line
      {u"空", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    EXPECT_EQ(Facade().GetSentenceByZuCi(row.word), row.sentence);
  }
  EXPECT_EQ(HZuvo::GetCurrentLineByHeadEndWithN(u"甲：一\n乙：二", u"乙"), u"二");
}

TEST_F(HZuvoWordsTest, CultureWikiLosesEveryCharacterHead) {
  SetCurrentWord(u"天");
  // Each 天： is removed wherever it stands, so 古人说天：天圆地方 becomes 古人说天圆地方. The colon after the full
  // stop has no 天 before it and stays, and the array below is split at that colon.
  EXPECT_EQ(Facade().GetCurrentCultureWiki(), u"天像人头顶的天空。：古人说天圆地方。");
  EXPECT_EQ(Facade().GetCultureWikiArray(),
            (std::vector<std::u16string>{u"天像人头顶的天空。", u"古人说天圆地方。"}));
  SetCurrentWord(u"人");
  EXPECT_EQ(Facade().GetCurrentCultureWiki(), u"");
}

TEST_F(HZuvoWordsTest, DynastyLinesStartWithAWholeNumber) {
  // The heading and the comment line have no year. 9999999999 does not fit a 32-bit int, and
  // neither 1e3 nor a full-width plus sign makes a plain integer. The -1046 line has a well-formed
  // year and is still left out, so a valid number alone does not admit a line.
  Write("Table/历史-朝代.txt",
        "中国朝代\n// 注释：跳过\n-2070：夏：40：上\n -1600：商：90：下\n-1046：被跳过：0：上\n"
        "618：唐：260：下\n9999999999：太大：0：上\n1e3：不是整数：0：上\n ＋5：全角：0：上\n"
        "+960 ：宋：230：下\n");
  // Lines keep the order of the file. Blanks around a line are trimmed, but the one between +960
  // and its colon remains.
  EXPECT_EQ(Facade().GetChaoDaiByYear(),
            (std::vector<std::u16string>{u"-2070：夏：40：上", u"-1600：商：90：下", u"618：唐：260：下",
                                         u"+960 ：宋：230：下"}));
}

TEST_F(HZuvoWordsTest, PoemLinesOneAPoemWholeTitlesAndTheCount) {
  // 一年级 contains 日 but is not of type poetry, so it must not supply a line. 咏鹅 matches too, but
  // comes after the two poems that fill the requested count.
  Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
    ["一年级", {"title": "一年级", "type": "words", "lines": ["日出"]}],
    ["忆江南", {"title": "忆江南", "type": "poetry", "separateLines_WithPY": ["日{rì}出{chū}", "又日"]}],
    ["江南", {"title": "江南", "type": "poetry", "separateLines_WithPY": ["江南", "日{rì}落"]}],
    ["咏鹅", {"title": "咏鹅", "type": "poetry", "separateLines_WithPY": ["日日"]}]]})");
  // Each poem gives its first matching line, so 又日 is not used. Every line is followed by @, the
  // last one included, while the references are only separated by it. A reference is the title and
  // the index of the line, counted from 0: 江南=1 is its second line.
  auto [lines, refs] = Facade().GetPoetryLineByWord(u"日", 2);
  EXPECT_EQ(lines, u"日{rì}出{chū}@日{rì}落@") << "江南 is not skipped for being inside 忆江南";
  EXPECT_EQ(refs, u"忆江南=0@江南=1");
  auto one = Facade().GetPoetryLineByWord(u"日", 1);
  EXPECT_EQ(one.second, u"忆江南=0");
  auto none = Facade().GetPoetryLineByWord(u"月", 2);
  EXPECT_TRUE(none.first.empty() && none.second.empty());
  EXPECT_TRUE(Logged("月没匹配到诗句"));
  SetCurrentWord(u"日");
  EXPECT_TRUE(Facade().HasConfigForFeiHuaLing());
  SetCurrentWord(u"人");
  EXPECT_FALSE(Facade().HasConfigForFeiHuaLing());
}

TEST_F(HZuvoWordsTest, MilestoneByCoursePositionAndAnEmptyTable) {
  SetCurrentWord(u"中");
  // The same query succeeds once the table is written, so the empty answer must not be remembered.
  EXPECT_EQ(Facade().GetCityNameInMileStoneTxt(), u"") << "no table: no milestone, no crash";
  Write("Table/界碑.txt", "北京，西安， 洛阳 ");
  EXPECT_EQ(Facade().GetCityNameInMileStoneTxt(), u"洛阳") << "position 2, trimmed";
  SetCurrentWord(u"日");
  EXPECT_EQ(Facade().GetCityNameInMileStoneTxt(), u"北京") << "position 3 modulo 3";
  SetCurrentWord(u"龙");
  EXPECT_EQ(Facade().GetCityNameInMileStoneTxt(), u"西安") << "outside the course: position 1";
}

TEST_F(HZuvoWordsTest, OnlyTianIsSpecial) {
  SetCurrentWord(u"天");
  EXPECT_TRUE(Facade().IsSpecialWord());
  // An explicit argument takes precedence over the current character, which is still 天 here.
  EXPECT_FALSE(Facade().IsSpecialWord(u"地"));
  EXPECT_TRUE(Facade().IsSpecialWord(u"天"));
}

}  // namespace
