// Pinyin syllables and tones: the split, equations, tones, the four tones, the class tables,
// answer options and pinyin notes.
#include <set>

#include "core/HZuvo.h"
#include "engine/core/Random.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;
using Texts = std::vector<std::u16string>;

namespace {

// Checks the pinyin functions, most of them static and working on text alone, the others reading a
// character table that the test writes first. Tests that draw at random repeat the draw for many
// rounds and check what must hold in each of them, such as four distinct options with the target
// among them, rather than one particular outcome.
class HZuvoPinyinTest : public zuvotest::ContentTest {
 protected:
  // The seed is set after the base set-up, so that each test starts from the same random state
  // whatever was drawn before.
  void SetUp() override {
    ContentTest::SetUp();
    engine::Random::Seed(7);
  }
  // The entries go into the JSON array as they are: pairs of a character and its record, separated
  // by commas, with no comma after the last. Call it before the lookup that depends on the table.
  void WriteTable(const char* entries) {
    Write("跨场景的资源/Table文件多合一.json",
          std::string(R"({"type": "DataConfig", "allWordsDict": [)") + entries + "]}");
  }
};

TEST_F(HZuvoPinyinTest, SplitIntoTheSpelledParts) {
  struct Row {
    const char16_t* syllable;
    Texts parts;
  };
  // A syllable splits into initial, medial and toned final where it has them: zhuāng gives zh, u
  // and āng, the two-letter initial staying in one piece. In xuǎn the u becomes a separate ü,
  // while in xué it stays joined to the é. Blank text gives no parts, but text that cannot be
  // matched comes back as a single part.
  const Row rows[] = {
      {u"zhuāng", {u"zh", u"u", u"āng"}},
      {u"huā", {u"h", u"u", u"ā"}},
      {u"xiǎo", {u"x", u"i", u"ǎo"}},
      {u"xuǎn", {u"x", u"ü", u"ǎn"}},
      {u"xué", {u"x", u"üé"}},  // u after x is first written ü
      {u"jū", {u"j", u"ǖ"}},
      {u"nǚ", {u"n", u"ǚ"}},
      {u"wǒ", {u"w", u"ǒ"}},
      {u"yuán", {u"yuán"}},  // whole syllables stay whole
      {u"ying", {u"ying"}},
      {u"yún", {u"yún"}},
      {u"mɑ", {u"m", u"a"}},  // the display alpha is matched as a
      {u"vā", {u"vā"}},       // a letter outside the table: the text whole
      {u"", {}},
      {u"  ", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.syllable));
    EXPECT_EQ(Facade().SplitPinyinToYinJie(row.syllable), row.parts);
  }
}

TEST_F(HZuvoPinyinTest, EquationTokens) {
  // Three parts give seven tokens: the parts with a plus between them, then the equals sign and
  // the syllable. The next case shows that a plain a turns into the display ɑ among the parts but
  // not in the syllable after the equals sign.
  EXPECT_EQ(HZuvo::ExpandPinYinList({u"zh", u"u", u"āng"}, u"zhuāng"),
            (Texts{u"zh", u"+", u"u", u"+", u"āng", u"=", u"zhuāng"}));
  EXPECT_EQ(HZuvo::ExpandPinYinList({u"m", u"a"}, u"ma"), (Texts{u"m", u"+", u"ɑ", u"=", u"ma"}));
  EXPECT_EQ(HZuvo::ExpandPinYinList({u"yuán"}, u"yuán"), (Texts{u"yuán", u"=", u"yuán"}));
  EXPECT_TRUE(HZuvo::ExpandPinYinList({}, u"ma").empty());
  // The parts here are x and üé, yet the equation must end in the u that is actually written.
  auto xue = HZuvo::ExpandPinYinList(Facade().SplitPinyinToYinJie(u"xué"), u"xué");
  EXPECT_EQ(xue.back(), u"xué") << "the syllable as written";
  // 龙 has a record without a reading, which must give an empty equation and not a lone equals
  // sign.
  WriteTable(R"(["花", {"pinYin": "huā"}], ["龙", {}])");
  EXPECT_EQ(Facade().GetPinYinEquation(u"花"), u"h+u+ā=huā") << "a toned a is its own letter";
  EXPECT_EQ(Facade().GetPinYinEquation(u"龙"), u"");
}

TEST_F(HZuvoPinyinTest, JqxUAndTones) {
  EXPECT_EQ(HZuvo::JQX_U_To_V_AddHat(u"xué"), u"xüé");
  EXPECT_EQ(HZuvo::JQX_U_To_V_AddHat(u"jǔ qù"), u"jǚ qù") << "only the first pattern found";
  EXPECT_EQ(HZuvo::JQX_U_To_V_AddHat(u"lù"), u"lù");
  struct Row {
    const char16_t* syllable;
    const char16_t* toned;
  };
  // The tone mark becomes a digit at the end, with 0 for a syllable that has no mark. Only the
  // tone is taken off: lǜ gives lü4 and keeps its dots, and the display ɑ stays as it is.
  const Row rows[] = {{u"huā", u"hua1"}, {u"lǜ", u"lü4"}, {u"ma", u"ma0"},
                      {u"nǚ", u"nü3"},   {u"er", u"er0"}, {u"ɑ", u"ɑ0"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.syllable));
    EXPECT_EQ(HZuvo::GetYinDiaoByYinJie(row.syllable), row.toned);
  }
  EXPECT_EQ(HZuvo::getPinYinAndYinDiaoByPinYin(u"hǎo"), (Texts{u"hao", u"3"}));
}

TEST_F(HZuvoPinyinTest, FourTones) {
  struct Row {
    const char16_t* syllable;
    Texts four;
  };
  // The input may already carry a tone: hǎo gives the same four forms as an unmarked hao would, in
  // the order of the tones. Syllables for which no set is found give an empty list.
  const Row rows[] = {
      {u"hǎo", {u"hāo", u"háo", u"hǎo", u"hào"}},
      {u"ma", {u"mā", u"má", u"mǎ", u"mà"}},  // decided by the a
      {u"mɑ", {u"mā", u"má", u"mǎ", u"mà"}},
      {u"yuan", {u"yuān", u"yuán", u"yuǎn", u"yuàn"}},
      {u"zi", {u"zī", u"zí", u"zǐ", u"zì"}},  // from the table
      {u"de", {}},
      {u"lü", {}},
      {u"w", {}},  // the last table entry has nothing after it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.syllable));
    EXPECT_EQ(HZuvo::GetFourVoice(row.syllable), row.four);
  }
  // At least one of the rows above ran through the whole table without a match and fell back to
  // the default.
  EXPECT_TRUE(Logged("遍历拼音表结束，返回默认值"));
}

TEST_F(HZuvoPinyinTest, VowelFoldingAlphaAndClasses) {
  EXPECT_EQ(HZuvo::ReplaceVowelChar(u"ō"), u"o");
  // Folding does not cover each vowel: ō loses its mark, ī keeps it.
  EXPECT_EQ(HZuvo::ReplaceVowelChar(u"ī"), u"ī");
  EXPECT_EQ(HZuvo::ReplaceVowelChar(u"xiě"), u"e") << "the vowel alone";
  // Mind the direction, which the names do not make plain: changeAToAlfa turns the display ɑ into
  // a plain a, and changeAlfaToA turns a into ɑ.
  EXPECT_EQ(HZuvo::changeAToAlfa(u"mɑmɑ"), u"mama");
  EXPECT_EQ(HZuvo::changeAlfaToA(u"mama"), u"mɑmɑ");
  EXPECT_TRUE(HZuvo::IsShengmu(u"zh"));
  EXPECT_FALSE(HZuvo::IsShengmu(u"Zh"));
  EXPECT_TRUE(HZuvo::IsYunmu(u"ang"));
  EXPECT_TRUE(HZuvo::IsZhengti(u"ying"));
  // hua is a full syllable made of h, u and a, so it is not a final.
  EXPECT_FALSE(HZuvo::IsYunmu(u"hua"));
  EXPECT_EQ(HZuvo::_shengmu23.size(), 23u);
  EXPECT_EQ(HZuvo::_yunmu24.size(), 24u);
  EXPECT_EQ(HZuvo::_zhengti16.size(), 16u);
}

TEST_F(HZuvoPinyinTest, PinyinOptionsOfOneClass) {
  struct Row {
    const char16_t* target;
    bool (*inClass)(std::u16string_view);
  };
  const Row rows[] = {
      {u"zh", HZuvo::IsShengmu}, {u"ang", HZuvo::IsYunmu}, {u"yue", HZuvo::IsZhengti}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.target));
    // The options are drawn at random, so one round could pass by luck. A set of size four proves
    // that no option is repeated.
    for (int round = 0; round < 20; ++round) {
      Texts options = HZuvo::GenerateAllOptionsForPinyin(row.target);
      ASSERT_EQ(options.size(), 4u);
      EXPECT_EQ(std::set<std::u16string>(options.begin(), options.end()).size(), 4u);
      EXPECT_NE(std::find(options.begin(), options.end(), row.target), options.end());
      for (const auto& o : options) EXPECT_TRUE(row.inClass(o));
    }
  }
  // A text in none of the three classes has nothing to draw from and gives no options.
  EXPECT_TRUE(HZuvo::GenerateAllOptionsForPinyin(u"hua").empty());
}

TEST_F(HZuvoPinyinTest, ConfusionSourceFromLearnedCharacters) {
  EXPECT_EQ(Facade().GetConfusionDataSource(), u"天地人你我他上下大中小");
  Dashboard().SetLearnedWordsInLocalAndCloud(u"山水");
  // Learned characters come first and the eleven built-in ones follow.
  EXPECT_EQ(Facade().GetConfusionDataSource(), u"山水天地人你我他上下大中小");
  std::u16string sixty;
  // Sixty consecutive characters starting at 一, hence all different. That is more than the limit:
  // the source stops at the first 50 learned ones and the built-in ones no longer appear.
  for (char16_t c = u'一'; sixty.size() < 60; ++c) sixty += c;
  Dashboard().SetLearnedWordsInLocalAndCloud(sixty);
  EXPECT_EQ(Facade().GetConfusionDataSource(), sixty.substr(0, 50));
}

TEST_F(HZuvoPinyinTest, PinyinOptionsAreDistinctNonEmptyAndHoldTheTargets) {
  // 他 and 她 share a reading, 口 has none: neither may double an option or leave it empty.
  WriteTable(R"(["天", {"pinYin": "tiān"}], ["他", {"pinYin": "tā"}], ["她", {"pinYin": "tā"}],
                ["口", {}], ["地", {"pinYin": "dì"}], ["人", {"pinYin": "rén"}],
                ["你", {"pinYin": "nǐ"}], ["我", {"pinYin": "wǒ"}])");
  // The learned characters offer the reading tā and nothing else. The other three options must
  // therefore come from the built-in characters with a record here: tiān, dì, rén, nǐ and wǒ.
  Dashboard().SetLearnedWordsInLocalAndCloud(u"他她口口他她口他她口");
  for (int round = 0; round < 30; ++round) {
    Texts options = Facade().GenerateAllPinyinOptionsForPinyin(u"他");
    ASSERT_EQ(options.size(), 4u);
    std::set<std::u16string> distinct(options.begin(), options.end());
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(distinct.count(u""), 0u);
    EXPECT_EQ(distinct.count(u"tā"), 1u);
  }
}

TEST_F(HZuvoPinyinTest, TooFewReadingsGiveFewerOptionsNeverEmptyOrRepeatedOnes) {
  WriteTable(R"(["他", {"pinYin": "tā"}], ["她", {"pinYin": "tā"}])");
  // Both records read tā and no other character has a reading, so the one correct option is all
  // there is.
  EXPECT_EQ(Facade().GenerateAllPinyinOptionsForPinyin(u"他"), Texts{u"tā"});
}

TEST_F(HZuvoPinyinTest, ShuffledCharacterOptionsAndOneMoreOnWrong) {
  std::u16string options = Facade().GenerateAllOptionsAndShuffle(u"月", 4);
  EXPECT_EQ(options.size(), 4u);
  EXPECT_NE(options.find(u'月'), std::u16string::npos);
  for (int round = 0; round < 20; ++round) {
    // The extra option may be neither the target nor one already shown. Of the eleven built-in
    // characters these five drop out, leaving 他上下大中小 to draw from.
    std::u16string extra = Facade().GetConfusionOptionOnWrong(u"天", u"地人你我");
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(std::u16string(u"天地人你我").find(extra), std::u16string::npos);
  }
  // Target and shown options together use up all eleven, so the answer is empty text.
  EXPECT_EQ(Facade().GetConfusionOptionOnWrong(u"天", u"地人你我他上下大中小"), u"")
      << "nothing left to draw";
}

TEST_F(HZuvoPinyinTest, PinyinNotesInCourseText) {
  struct Row {
    const char* name;
    std::u16string_view text;
    std::u16string_view beyond;  // note and the character before it removed
    std::u16string_view notes;   // only the notes removed
  };
  // The two functions disagree on odd input. RemoveBeyondPartOfWordAndPinYin leaves the text alone
  // when the note is empty, holds a hanzi or follows a space; RemovePartOfPinYin takes the
  // brackets out in all of these. The character outside the basic plane fills two UTF-16 units, so
  // removing a single unit before the note would leave half a character behind.
  const Row rows[] = {
      {"braces", u"柴{zhài}门", u"门", u"柴门"},
      {"angle brackets", u"见<xiàn>南山", u"南山", u"见南山"},
      {"two notes", u"柴{zhài}门见<xiàn>山", u"门山", u"柴门见山"},
      {"a note holding a hanzi stays", u"柴{柴}门", u"柴{柴}门", u"柴门"},
      {"a space before the note stays", u"柴 {zhài}门", u"柴 {zhài}门", u"柴 门"},
      {"a surrogate pair goes whole", u"\U00020000{ha}门", u"门", u"\U00020000门"},
      {"an empty note stays", u"柴{}门", u"柴{}门", u"柴门"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HZuvo::RemoveBeyondPartOfWordAndPinYin(row.text), row.beyond);
    EXPECT_EQ(HZuvo::RemovePartOfPinYin(row.text), row.notes);
  }
}

}  // namespace
