/*
 * Pins the shared constant tables by size, by sampled entries and by the links between them, so
 * that an edit which shifts an index or changes a spelling fails here. Size checks use ASSERT
 * before entries are indexed, because a table that is too short would otherwise be read out of
 * range. Some expectations are built from a second table instead of being typed out, such as the
 * default lesson plan and the start of the pinyin table. The last test parses the header's own
 * text and looks for a scene file on disk for each scene constant it finds.
 */
#include "data/AllConst.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>

namespace zuvo {
namespace {

TEST(AllConstTest, LessonLinkTables) {
  ASSERT_EQ(AllConst::LinkCodeAndTitle_2D.size(), 18u);
  EXPECT_EQ(AllConst::LinkCodeAndTitle_2D.front()[0], u"记忆曲线复习");
  EXPECT_EQ(AllConst::LinkCodeAndTitle_2D.front()[1], u"记忆曲线复习✓");
  EXPECT_EQ(AllConst::LinkCodeAndTitle_2D.front()[2], u"");
  // The gap is two ideographic spaces (U+3000), written as escapes because ordinary spaces would
  // look much the same but not compare equal.
  EXPECT_EQ(AllConst::LinkCodeAndTitle_2D[14][1], u"课后练习\u3000\u3000✓");
  EXPECT_EQ(AllConst::LinkCodeAndTitle_2D.back()[0], u"巩固:听音辨字");
  EXPECT_EQ(AllConst::LinkCodeAndTitle_2D.back()[2], u"音");

  // Every lesson-plan link has a title row, and the default plan names them in the same order.
  ASSERT_EQ(AllConst::ShowList_LinkConfig.size(), 11u);
  // The expected plan is rebuilt from the link list: a link named 拼音 adds "拼音=False，" and any
  // other name adds "=True，". The full-width comma follows the last entry too, so the stored plan
  // must end with one.
  std::u16string plan;
  for (std::u16string_view link : AllConst::ShowList_LinkConfig) {
    SCOPED_TRACE(std::string(link.begin(), link.end()));
    bool titled = false;
    // Titles match on column 0 exactly. The |= keeps an earlier match when later rows differ.
    for (const auto& row : AllConst::LinkCodeAndTitle_2D) titled |= row[0] == link;
    EXPECT_TRUE(titled);
    plan += std::u16string(link) + (link == u"拼音" ? u"=False，" : u"=True，");
  }
  EXPECT_EQ(AllConst::LinkConfig_XiJiang, plan);

  ASSERT_EQ(AllConst::LinkNameAndCosting.size(), 8u);
  EXPECT_EQ(AllConst::LinkNameAndCosting.front(),
            (std::pair<std::u16string_view, int>{u"字入场", 2}));
  EXPECT_EQ(AllConst::LinkNameAndCosting[5].second, 60);
  EXPECT_EQ(AllConst::LinkNameAndCosting.back(),
            (std::pair<std::u16string_view, int>{u"小复习", 180}));

  EXPECT_EQ(AllConst::Link_OpeningDailyReview, u"记忆曲线复习");
  EXPECT_EQ(AllConst::Link_CutFruitInReview, u"切水果:拼音");
  EXPECT_EQ(AllConst::Link_LevelledReaing_Playing, u"预制体-分级阅读-儿歌");
  EXPECT_EQ(AllConst::Link_AllWordsInThreeParts, u"词条-音形义");
}

TEST(AllConstTest, ChildProfileAndPoems) {
  EXPECT_EQ(AllConst::ShowList_UserInfo.back(), u"上一次选择的学习模式");
  // The stored default is a run of "key=value，" pairs, again with a closing comma.
  EXPECT_EQ(AllConst::DefaultUserInfo,
            u"孩子的上学情况=幼儿园小班、中班，孩子已经认识多少字=0-20，识字三阶段=细讲，"
            u"上一次选择的学习模式=细讲，");
  ASSERT_EQ(AllConst::KidGradeLevel_2D.size(), 4u);
  EXPECT_EQ(AllConst::KidGradeLevel_2D.front().second, 2);
  EXPECT_EQ(AllConst::KidGradeLevel_2D.back(),
            (std::pair<std::u16string_view, int>{u"已经上小学", 5}));

  ASSERT_EQ(AllConst::PoetryGrade_2D.size(), 12u);
  EXPECT_EQ(AllConst::PoetryGrade_2D.front()[0], u"咏鹅");
  // The separator is the bullet U+2022, escaped because the middle dot U+00B7 looks alike and
  // would not match.
  EXPECT_EQ(AllConst::PoetryGrade_2D[5][0], u"绝句\u2022迟日江山丽");
  EXPECT_EQ(AllConst::PoetryGrade_2D[9][1], u"五年级下");
  EXPECT_EQ(AllConst::PoetryGrade_2D.back()[0], u"寒食");
  EXPECT_EQ(AllConst::PoetryGrade_2D.back()[1], u"六年级下");

  EXPECT_EQ(AllConst::Default_LinesPos.front(), engine::Vec3(0, 400, 0));
  EXPECT_EQ(AllConst::Default_LinesPos[3], engine::Vec3(450, -180, 0));
  EXPECT_EQ(AllConst::Default_LinesPos.back(), engine::Vec3(0, -180, 0));
}

// The indices used below show the layout: 16 whole syllables from 0, 19 finals from 80 and six
// vowels from 175, each a block of five (plain, then tones 1 to 4), then 23 single initials from
// 205. That makes 80 + 95 + 30 + 23 = 228.
TEST(AllConstTest, PinyinTable) {
  ASSERT_EQ(AllConst::PIN_YIN_TABLE.size(), 228u);
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[0], u"yuan");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[1], u"yuān");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[4], u"yuàn");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[79], u"yè");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[80], u"ang");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[175], u"a");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[205], u"zh");
  EXPECT_EQ(AllConst::PIN_YIN_TABLE[227], u"w");

  // The tone mark sits on a or e, on the o of ou, else on the last vowel.
  struct Row {
    const char* name;
    size_t index;
    std::u16string_view text;
  };
  // Each index is section start + block * 5 + tone. For ou, 80 + 7 * 5 + 3 = 118 is the third
  // tone, ǒu. Inserting a block shifts the entries after it and breaks these sums.
  const Row rows[] = {
      {"ou marks o", 80 + 7 * 5 + 3, u"ǒu"},  {"ui marks i", 80 + 12 * 5 + 4, u"uì"},
      {"iu marks u", 80 + 13 * 5 + 1, u"iū"}, {"ie marks e", 80 + 14 * 5 + 2, u"ié"},
      {"üe marks e", 80 + 17 * 5 + 3, u"üě"}, {"ün marks ü", 80 + 16 * 5 + 4, u"ǜn"},
      {"er marks e", 80 + 9 * 5 + 2, u"ér"},  {"yun marks u", 4 * 5 + 3, u"yǔn"},
      {"vowel ü", 175 + 5 * 5 + 1, u"ǖ"},     {"zhi", 5 * 5 + 4, u"zhì"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(AllConst::PIN_YIN_TABLE[row.index], row.text);
  }

  // Six vowels in blocks of five, one UTF-16 unit each, so vowel * 5 + tone finds a letter: 5 * 5
  // + 4 = 29 is ǜ. A letter stored as base plus combining mark would shift the rest.
  ASSERT_EQ(AllConst::YIN_DIAO_6.size(), 30u);
  EXPECT_EQ(AllConst::YIN_DIAO_6[0], u'a');
  EXPECT_EQ(AllConst::YIN_DIAO_6[4], u'à');
  EXPECT_EQ(AllConst::YIN_DIAO_6[25], u'ü');
  EXPECT_EQ(AllConst::YIN_DIAO_6[29], u'ǜ');
  // The whole-syllable table must equal the start of the big table entry by entry, so a change to
  // one needs the same change in the other.
  for (size_t i = 0; i < AllConst::ZhengTiRenDu_Yin_Jie.size(); ++i)
    EXPECT_EQ(AllConst::ZhengTiRenDu_Yin_Jie[i], AllConst::PIN_YIN_TABLE[i]);
}

TEST(AllConstTest, OtherTables) {
  EXPECT_EQ(AllConst::AnchorWords.size(), 6u);
  EXPECT_EQ(AllConst::AnchorWords.back(), u"塑");

  ASSERT_EQ(AllConst::ALL_MAP_WIKI_COLORS.size(), 12u);
  // Numbers wrap round the twelve colours: 13 gives index 1 and 12 gives index 0. The abs comes
  // before the remainder because -13 % 12 is -1 in C++, which as a size_t would be a huge index.
  auto provinceColour = [](int number) {
    return AllConst::ALL_MAP_WIKI_COLORS[static_cast<size_t>(std::abs(number) % 12)];
  };
  EXPECT_EQ(provinceColour(13), engine::Color::FromBytes(190, 238, 98, 255));
  EXPECT_EQ(provinceColour(12), engine::Color::FromBytes(255, 133, 82, 255));
  EXPECT_EQ(AllConst::ALL_MAP_WIKI_COLORS.back(), engine::Color::FromBytes(14, 177, 210, 255));

  EXPECT_EQ(AllConst::AllBurnAfterReading[0], u"家长必读");
  EXPECT_EQ(AllConst::Replace_NewLine, u"\r\n");
  EXPECT_EQ(AllConst::Match_NewLine, u"\n");

  ASSERT_EQ(AllConst::GBJAltasNames.size(), 285u);
  EXPECT_EQ(AllConst::GBJAltasNames.front(), u'丈');
  EXPECT_EQ(AllConst::GBJAltasNames.back(), u'龟');
  // A set drops duplicates, so 285 distinct characters out of 285 means that none is listed twice.
  std::set<char16_t> distinct(AllConst::GBJAltasNames.begin(), AllConst::GBJAltasNames.end());
  EXPECT_EQ(distinct.size(), 285u);
  EXPECT_NE(AllConst::GBJAltasNames.find(u"鉴"), std::u16string_view::npos);
}

// These values are compared exactly, odd spellings and full-width marks included. Two constants
// may look alike and still differ, as "studyReport" and "study_report" do, so they cannot be
// merged.
TEST(AllConstTest, NamesAndKeys) {
  struct Row {
    // Used only in the failure trace, to tell which constant differs.
    const char* name;
    std::u16string_view actual;
    std::u16string_view expected;
  };
  const Row rows[] = {
      {"Scene_Agree_00", AllConst::Scene_Agree_00, u"00Agree"},
      {"Scene_StartingPage_01_Classical", AllConst::Scene_StartingPage_01_Classical,
       u"01-首页面-古典模式"},
      {"Scene_TestWriting_04", AllConst::Scene_TestWriting_04, u"Z-笔画测试"},
      {"Path_00Dictionary", AllConst::Path_00Dictionary, u"00字典"},
      {"Path_SO_Audio", AllConst::Path_SO_Audio, u"SO/音频：系统音效"},
      {"Path_Table_SentenceTxt", AllConst::Path_Table_SentenceTxt, u"Table/造句"},
      {"Tag_AudioPlayer", AllConst::Tag_AudioPlayer, u"Zuvo音频播放器"},
      {"Tag_ButtonNext", AllConst::Tag_ButtonNext, u"ButtonNext"},
      {"FX_RainHard", AllConst::FX_RainHard, u"FX-RainHard"},
      {"FX_Other_Disappear_Smoke", AllConst::FX_Other_Disappear_Smoke, u"灰飞烟灭"},
      {"SortingLayer_PopUp", AllConst::SortingLayer_PopUp, u"Popup"},
      {"PLATFORM_OPENHARMONY", AllConst::PLATFORM_OPENHARMONY, u"OPENHARMONY"},
      {"VIVO", AllConst::VIVO, u"com.bbk.appstore"},
      {"M_PACKAGE_NAME", AllConst::M_PACKAGE_NAME, u"com.Dakri.TV5521"},
      {"KEY_ACTION", AllConst::KEY_ACTION, u"action"},
      {"KET_OP_LIST", AllConst::KET_OP_LIST, u"op_list"},
      {"KEY_STUDY_REPORT_COMPLETE", AllConst::KEY_STUDY_REPORT_COMPLETE, u"studyReport"},
      {"KEY_STUDY_REPORT", AllConst::KEY_STUDY_REPORT, u"study_report"},
      {"MaxWordsCountByParent", AllConst::MaxWordsCountByParent, u"每节课学几个字"},
      {"Sign_RoundEnd_Seperator", AllConst::Sign_RoundEnd_Seperator, u"｜"},
      {"Dict_ElementSeletor", AllConst::Dict_ElementSeletor, u"，"},
      {"CHINESE_PUNCTUATION", AllConst::CHINESE_PUNCTUATION, u"、，。？：；！“”《》【】（）"},
      {"Mark_EmSpace_Two", AllConst::Mark_EmSpace_Two, u"\u3000\u3000"},
      {"Cookie_Word_Clone", AllConst::Cookie_Word_Clone, u"大关卡饼干字的模板(Clone)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.expected);
  }
  EXPECT_EQ(AllConst::MAX_POETRY_INDEX_INT, 129);
  EXPECT_FLOAT_EQ(AllConst::StandardFonstScale, 4.6826062f);
  EXPECT_EQ(AllConst::Fruit_Ghost, 6);
}

// Each slot is reached without an object, so the whole process shares it. Code that fills one
// earlier in the same run and leaves it filled makes this test fail.
TEST(AllConstTest, RunTimeSlotsStartEmpty) {
  EXPECT_TRUE(AllConst::SEND_NOW_IF_CONTAINS.empty());
  EXPECT_TRUE(AllConst::newestVersion.empty());
  EXPECT_TRUE(AllConst::updateContent.empty());
  EXPECT_TRUE(AllConst::EQUIP_NAME_RECENT_LOGIN.empty());
}

// Every scene constant names a scene file, read from the header itself so a new constant is
// checked without a list to keep.
TEST(AllConstTest, EverySceneConstantNamesASceneFile) {
  // The header is read from the source tree at run time, so the test needs that tree as well as
  // the built binary.
  std::ifstream in(ZUVO_SOURCE_DIR "/data/AllConst.h");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  // The regex iterators point into this string and at the regex, so both are named variables that
  // outlive the loop.
  const std::string header = text.str();
  // Group 1 is the constant's name and group 2 its value. \s* also crosses line breaks, so a
  // declaration wrapped after the equals sign is found; an empty value does not match. The raw
  // string needs the "re" delimiter because the pattern itself contains a bracket followed by a
  // quote.
  const std::regex constant(R"re(\b(Scene_\w+)\s*=\s*u"([^"]+)")re");
  int count = 0;
  for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
    ++count;
    const std::string name = (*it)[1], scene = (*it)[2];
    // The names are UTF-8, and u8path keeps them so where narrow paths use another encoding. The
    // value "01-首页面-古典模式" must exist as scenes/01-首页面-古典模式.json.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::u8path(
        std::string(ZUVO_CONTENT_DIR) + "/scenes/" + scene + ".json")))
        << name << " names \"" << scene << "\", which is no file in content/scenes/";
  }
  // Without a lower bound, a pattern that stopped matching would find nothing, skip the loop and
  // pass.
  EXPECT_GE(count, 18);
}

}  // namespace
}  // namespace zuvo
