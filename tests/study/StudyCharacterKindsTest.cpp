// One character of each kind walked from its entry to its star box: which links it gets (word
// type 0, 1 or other; with or without a yellow-board set-up, writing strokes, fruit positions and
// a wiki text) and the playing-link name of each. The kinds are made by changing the loaded
// character data and word table of 天 before the screen starts; 天 is in a poem line of the
// course, so the poem-line game is always there. Then what the star box records (lesson and
// device lists; no-trace) and where the word exit goes (next character, leave, the all-learned
// box of 天 then 天).
#include <string>
#include <vector>

#include "data/DataConfig.h"
#include "data/DataWordBase.h"
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "data/UserType.h"
#include "tests/study/StudyFixture.h"
#include "data/ContentDict.h"
#include "data/MyWord.h"

using namespace zuvo;

namespace {

class StudyCharacterKindsTest : public zuvotest::StudyTest {
 protected:
  // Rewrites 天's row of the word table.
  void SetWordRow(bool yellow, bool wiki) {
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    ASSERT_TRUE(table);
    ContentDict<MyWord> rows;
    for (const auto& [key, row] : table->allWordsDict) {
      MyWord r = row;
      if (key == u"天") {
        r.yellowCofig = yellow ? u"一+大" : u"";
        r.wiki = wiki ? u"天：古人说天圆地方。" : u"";
      }
      rows.Add(key, r);
    }
    table->allWordsDict = std::move(rows);
    tableHeld = table;
  }
  // Finishes the placeholders met until the star box opens; their names and playing links.
  bool WalkToStarBox(std::vector<std::u16string>* links = nullptr,
                     std::vector<std::u16string>* playing = nullptr) {
    for (int i = 0; i < 2000; ++i) {
      const std::u16string live = LivePlaceholder();
      const std::u16string game = LiveGameLink();
      if (!live.empty() || !game.empty()) {
        if (links) links->push_back(live.empty() ? game : live);
        if (playing) playing->push_back(Dashboard().currentPlayingLink);
        if (live.empty())
          FinishLiveGame();
        else
          FinishPlaceholder();
        continue;
      }
      if (StarBox()) return true;
      Step();
    }
    return false;
  }
  DialogueBox* StarBox() {
    engine::GameObject* g = engine::GameObject::FindInScenes(u"弹框-星星榜");
    return g ? g->GetComponent<DialogueBox>() : nullptr;
  }
  std::shared_ptr<DataConfig> tableHeld;
};

struct Kind {
  const char* kind;
  int wordType;
  bool yellow, strokes, fruits, wiki;
  std::vector<std::u16string> links;  // placeholders and games met, in order, up to the star box
                                      // (the copy writing plays by itself)
  std::vector<std::u16string> playing;
};

class StudyCharacterKindsTable : public StudyCharacterKindsTest,
                                 public ::testing::WithParamInterface<Kind> {};

TEST_P(StudyCharacterKindsTable, TheLinksOfOneCharacterByItsKind) {
  const Kind& row = GetParam();
  Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);  // the default plan: no pinyin
  SetWordRow(row.yellow, row.wiki);
  std::shared_ptr<DataWordBase> so = Facade().GetCurrentSO();
  ASSERT_TRUE(so);
  so->wordType = row.wordType;
  if (!row.strokes) so->PathOfWhiteStrokeAtlas.clear();
  if (!row.fruits) so->ConfigFruitTran.clear();
  ASSERT_TRUE(Load(u"03识字模块"));
  std::vector<std::u16string> links, playing;
  const bool starBox = WalkToStarBox(&links, &playing);
  std::string flows;
  for (const auto& f : Flows()) flows += f + " ";
  SCOPED_TRACE(flows);
  EXPECT_TRUE(starBox);
  EXPECT_EQ(Dashboard().currentPlayingLink, u"星星榜");
  EXPECT_EQ(links, row.links);
  EXPECT_EQ(playing, row.playing);
  EXPECT_EQ(Logged("没有白笔画，跳过照着写"), !row.strokes);
  EXPECT_EQ(Logged("没有白笔画，跳过消消乐"), !row.strokes || !row.fruits);
  EXPECT_EQ(HPrefs::Me().LearnedWordsInThisRound(), u"天");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StudyCharacterKindsTable,
    ::testing::Values(
        Kind{"white board, everything",
             0,
             true,
             true,
             true,
             true,
             {u"黑板-白字黑板", u"黑板-黄字黑板", u"03组词",
              u"05百科", u"06飞花令"},
             {u"白字黑板", u"黄字黑板", u"组词", u"文化百科", u"飞花令"}},
        Kind{"red board",
             1,
             true,
             true,
             true,
             false,
             {u"黑板-红字黑板", u"黑板-黄字黑板", u"03组词",
              u"06飞花令"},
             {u"红字黑板", u"黄字黑板", u"组词", u"飞花令"}},
        Kind{"neither board, no yellow",
             2,
             false,
             true,
             true,
             false,
             {u"03组词", u"06飞花令"},
             {u"组词", u"飞花令"}},
        Kind{"no strokes: no writing at all",
             0,
             false,
             false,
             true,
             false,
             {u"黑板-白字黑板", u"03组词", u"06飞花令"},
             {u"白字黑板", u"组词", u"飞花令"}},
        Kind{"strokes without fruit: no match",
             0,
             false,
             true,
             false,
             false,
             {u"黑板-白字黑板", u"03组词", u"06飞花令"},
             {u"白字黑板", u"组词", u"飞花令"}}),
    [](const auto& info) { return "Kind" + std::to_string(info.index); });

struct Record {
  const char* what;
  bool noTrace;
  const char16_t* custom;
  const char16_t* lesson;  // "本节课已学字" after the star box
  const char16_t* device;  // today's part of "本机已学字"
};

class StudyStarBoxTable : public StudyCharacterKindsTest,
                          public ::testing::WithParamInterface<Record> {};

TEST_P(StudyStarBoxTable, WhatTheStarBoxRecordsAndWhereTheWordExitGoes) {
  const Record& row = GetParam();
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, row.noTrace);
  Facade().SetCustomToLearnWords(row.custom);
  ASSERT_TRUE(Load(u"03识字模块"));
  ASSERT_TRUE(WalkToStarBox());
  EXPECT_EQ(HPrefs::Me().LearnedWordsInThisRound(), row.lesson);
  EXPECT_NE(HPrefs::Me().LearnedWordsInLocal().text.find(row.device), std::u16string::npos);
  DialogueBox* box = StarBox();
  box->InvokeRightCall();
  box->HideMyself();
  StepSeconds(2.5);  // the card's flight into the bar
  EXPECT_TRUE(Logged("Flow: CurrentWordExit "));
  if (row.noTrace) {
    EXPECT_TRUE(Logged("Flow: BtnBack_OnClick"));
  } else if (std::u16string_view(row.custom) == u"天") {
    EXPECT_TRUE(engine::GameObject::FindInScenes(u"弹框-学完所有字的提醒"));
  } else {
    EXPECT_TRUE(FlowLineWordExit::Instance().myMono);
    EXPECT_EQ(Dashboard().justLearnedWord, u"天");
    EXPECT_NE(HPrefs::Me().CurrentWord(), u"天");
    EXPECT_EQ(Driver().studySceneMono->currentAndNextWord, u"天+" + HPrefs::Me().CurrentWord());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, StudyStarBoxTable,
    ::testing::Values(Record{"a course character", false, u"", u"天", u"天"},
                      Record{"no-trace: bracketed, not in the lesson, then leave", true, u"", u"",
                             u"(天)"},
                      Record{"天 then 天: the all-learned box", false, u"天", u"天", u"天"}),
    [](const auto& info) { return "Record" + std::to_string(info.index); });

}  // namespace
