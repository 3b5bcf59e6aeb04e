// The read-along page over the link template 读古诗 (content/02二级菜单之诗): a poem laid out and
// tapped (segments with their clips and bouncing characters, the count to "结束了", learned
// marks, display modes, the reading type and its preference, every kind of cell), a segment
// whose clip is missing, and a rhyme read through and then tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/render/Display.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/TweenManager.h"
#include "poetry/FlowLineShowingPoetry.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/OnReadingPoetryPage.h"
#include "services/AudioFollowLyrics.h"
#include "services/AudioSourceScheduleController.h"
#include "tests/core/DialogFixture.h"

namespace zuvotest {
namespace {

using zuvo::OnReadingPageMonoCommon;
namespace fs = std::filesystem;

// Fixture for the page tests. SetUp writes small tables and clips under root, then OpenPoem or
// OpenRhyme builds the page from the template and leaves it in `page`. The helpers find a cell by
// line and name, tap it, and report what bounces and what is heard.
class ReadingPageTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::OnReadingPageMonoCommon::Register();
    zuvo::OnReadingPoetryPage::Register();
    // 歌 is left out here and out of the word table below, so the tests can use it as a character
    // beyond the course.
    Write("Table/正文表.txt", "天地人白日山");
    // Only 天 and 地 carry a word; the other entries give just the pinyin. Poem lines written
    // without braces take their pinyin from here, for example tiān above 天 in 曲项向天歌.
    Write("跨场景的资源/Table文件多合一.json", R"({"type": "DataConfig", "allWordsDict": [
      ["天", {"pinYin": "tiān", "zuCi": "天空"}], ["地", {"pinYin": "dì", "zuCi": "土地"}],
      ["人", {"pinYin": "rén"}], ["白", {"pinYin": "bái"}], ["日", {"pinYin": "rì"}],
      ["山", {"pinYin": "shān"}], ["鹅", {"pinYin": "é"}]]})");
    // A segment ends at a punctuation mark, so 咏鹅 has six: three in 鹅，鹅，鹅， and one in each other
    // line. 登楼 puts two segments on one line, and 七言 has seven long lines for the screen fit test.
    Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
      ["咏鹅", {"title": "咏鹅", "type": "poetry", "titleWithPinyin": "咏{yǒng}鹅{é}•骆宾王",
                "dynasty": "唐", "author": "骆宾王",
                "lines": ["鹅，鹅，鹅，", "曲项向天歌。", "白毛浮绿水，", "红掌拨清波。"]}],
      ["登楼", {"title": "登楼", "type": "poetry", "titleWithPinyin": "登楼", "dynasty": "唐",
                "author": "王之涣", "lines": ["白日依山尽，黄河入海流。"]}],
      ["七言", {"title": "七言", "type": "poetry", "titleWithPinyin": "七{qī}言{yán}•无名",
                "dynasty": "唐", "author": "无名",
                "lines": ["天{tiān}地{dì}人{rén}白{bái}日{rì}山{shān}天{tiān}，地{dì}人{rén}白{bái}日{rì}山{shān}天{tiān}地{dì}。",
                          "天地人白日山天，地人白日山天地。", "天地人白日山天，地人白日山天地。",
                          "天地人白日山天，地人白日山天地。", "天地人白日山天，地人白日山天地。",
                          "天地人白日山天，地人白日山天地。", "天地人白日山天，地人白日山天地。"]}]]})");
    // Each entry is start=length]text. The second line of 拍手歌 thus begins 0.5 s into the recording
    // and lasts 0.4 s; characters followed by brackets carry their own pinyin.
    Write("SO/分级阅读.json", R"({"type": "DataLeveledReading", "leveledReadingDict": [
      ["拍手歌", {"contents": ["0:0:00.00=0:0:00.40]拍手",
                               "0:0:00.50=0:0:00.40]天[tiān]发[fā]，人。"],
                  "page": "001"}],
      ["长歌", {"contents": ["0:0:00.00=0:0:00.40]长歌",
                             "0:0:00.50=0:0:00.40]红[hóng]红[hóng]的[de]脸[liǎn]儿[ér]对我笑[xiào]，"],
                "page": "001"}]]})");
    std::string groups;
    for (int g = 0; g < 10; ++g)
      groups += std::string(g ? ", " : "") +
                R"({"name": "组", "clipPaths": ["音频/系统音效/叮", "音频/系统音效/叮"]})";
    Write("SO/音频：系统音效.json", R"({"type": "DataClips", "clips": [)" + groups + "]}");
    Clip("音频/系统音效/叮");
    // 咏鹅: the title and six segments; 登楼: the title and its first segment only.
    for (int i = 0; i < 7; ++i) Clip("音频/咏鹅/0" + std::to_string(i));
    // With only 00 and 01 present, the second segment of 登楼 (button @3) has no recording, which
    // the missing clip test relies on.
    Clip("音频/登楼/00");
    Clip("音频/登楼/01");
    Clip("音频/朝代和作者/唐");
    Clip("音频/朝代和作者/骆宾王");
    Clip("音频/朝代和作者/王之涣");
    // These clips have to outlast 0.8 s: the tap test tells a whole clip from a shortened one by
    // listening again after that time.
    Clip("00字典/t/天/天词", true);
    Clip("音频-儿歌字补充/发", true);
    Clip("音频-儿歌/拍手歌", true);
    // Stored before a page opens, so that 天 and 鹅 are the learned characters which the mark checks
    // expect.
    zuvo::HPrefs::Me().SetLearnedWordsInThisRound(u"天鹅");
    // The template itself comes from the source tree, so the tests press the buttons and follow
    // the references that it really holds.
    fs::create_directories(root / "02二级菜单之诗");
    fs::copy_file(fs::path(ZUVO_SOURCE_DIR) / "content/02二级菜单之诗/读古诗.prefab.json",
                  root / "02二级菜单之诗/读古诗.prefab.json", fs::copy_options::overwrite_existing);
  }

  // The link template under the canvas for `poem` (the stored poem: no poetry screen here).
  void OpenPoem(std::u16string_view poem) {
    // The title is stored before the template is instantiated, because the host looks it up while
    // it opens. A poetry screen, if there is one, takes precedence over it.
    zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(poem);
    auto made =
        Facade().MyLoad<engine::Template>(u"02二级菜单之诗/读古诗", zuvo::UserType::CurrentScene);
    // ASSERT macros return from a void function only, so the opener hands its results over through
    // `host` and `page` instead of returning them.
    ASSERT_TRUE(made && made->Root());
    engine::GameObject* link = engine::Instantiate(made->Root(), canvas.Get());
    host = engine::Ref<zuvo::OnReadingPoetryPage>(link->GetComponent<zuvo::OnReadingPoetryPage>());
    ASSERT_TRUE(host && host->readingCommon);
    page = host->readingCommon;
    // One frame lets the page lay out its lines; the tests look at texts and cells right after
    // this call.
    Step();
  }
  // The same page in rhyme mode, on its own under the canvas (the poem host never wakes), named
  // and enabled as the levelled list does.
  void OpenRhyme(std::u16string_view name) {
    auto made =
        Facade().MyLoad<engine::Template>(u"02二级菜单之诗/读古诗", zuvo::UserType::CurrentScene);
    ASSERT_TRUE(made && made->Root());
    // Instantiated below an inactive parent, the copy does not wake, which leaves time to take the
    // page out and set its fields before any of its start code runs.
    engine::GameObject* shelf = engine::GameObject::Create(u"架子");
    shelf->SetActive(false);
    engine::GameObject* link = engine::Instantiate(made->Root(), shelf);
    auto* h = link->GetComponent<zuvo::OnReadingPoetryPage>();
    page = h->readingCommon;
    engine::GameObject* pageObject = h->playingPage.Get();
    // The page moves to the canvas before the shelf is destroyed; otherwise it would be destroyed
    // along with the shelf and the host.
    pageObject->SetParent(canvas.Get(), false);
    engine::Destroy(shelf);
    // Type and name are written before the page is activated, since its start depends on both.
    // `host` is not set here, so rhyme tests clean up through `page`.
    page->type = std::u16string(OnReadingPageMonoCommon::kTypeRhyme);
    page->currentSongName = std::u16string(name);
    pageObject->SetActive(true);
    Step();
  }

  engine::GameObject* Line(size_t i) {
    return i < page->texts.size() ? page->texts[i].Get() : nullptr;
  }
  // The `nth` cell named `name` in line `line` (template excluded).
  engine::GameObject* Cell(size_t line, std::u16string_view name, int nth = 0) {
    engine::GameObject* row = Line(line);
    if (!row) return nullptr;
    // Child 0 is the cell template, so the search begins at 1. The countdown runs only on a name
    // match: for 鹅 with nth 2, the first two matches lower it to 0 and the third is returned.
    for (size_t k = 1; k < row->ChildCount(); ++k)
      if (row->Child(k)->Name() == name && nth-- == 0) return row->Child(k);
    return nullptr;
  }
  // A cell pressed: the template's binding calls the page.
  void Tap(engine::GameObject* cell) {
    // A missing cell fails the test here instead of crashing on the null pointer in the next line.
    ASSERT_TRUE(cell);
    cell->GetComponent<engine::Button>()->Press();
  }
  static zuvo::Note* NoteOf(engine::GameObject* cell) { return cell->GetComponent<zuvo::Note>(); }
  // Part 0 is the pinyin above and part 1 the character below. The cell must exist and have a
  // Note.
  static engine::Text* Part(engine::GameObject* cell, int i) {
    return NoteOf(cell)->Sibling(i)->GetComponent<engine::Text>();
  }
  // The bounce is a tween registered under the character part's id, so asking for that id tells
  // whether this one cell moves.
  static bool Bouncing(engine::GameObject* cell) {
    if (!cell) {
      // Without this failure, an EXPECT_FALSE on a misspelt cell name would pass unnoticed.
      ADD_FAILURE() << "no such cell";
      return false;
    }
    return engine::TweenManager::Current().IsTweening(engine::TweenId(NoteOf(cell)->Sibling(1)));
  }
  std::u16string Tip() { return page->playTip->text; }
  // The clip playing on the page's own source, which reads whole segments. It is empty when
  // nothing plays, so silence can be compared like a name.
  std::u16string PageHeard() {
    engine::AudioSource* s = page->audioSource.Get();
    return s && s->IsPlaying() && s->Clip() ? s->Clip()->Name() : std::u16string();
  }
  // The same for the shared subtitle player, through which single tapped characters are read.
  std::u16string Said() {
    engine::AudioSource* s = Facade().GetPlayerSubtitle();
    return s && s->IsPlaying() && s->Clip() ? s->Clip()->Name() : std::u16string();
  }
  // The reading type toggles are siblings of the highlight, so they are searched for under its
  // parent.
  engine::Toggle* ReadingToggle(std::u16string_view name) {
    engine::GameObject* holder = page->highlightToggle->Parent();
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (holder->Child(i)->Name() == name) return holder->Child(i)->GetComponent<engine::Toggle>();
    return nullptr;
  }

  // Set by OpenPoem only. Destroying the host's object removes the whole poem page.
  engine::Ref<zuvo::OnReadingPoetryPage> host;
  engine::Ref<OnReadingPageMonoCommon> page;
};

TEST_F(ReadingPageTest, PoemLaidOutForTappingWithLearnedMarks) {
  OpenPoem(u"咏鹅");
  // The title and four verses.
  ASSERT_EQ(page->texts.size(), 5u);
  EXPECT_EQ(page->type, u"读古诗");
  EXPECT_EQ(host->author->text, u"唐 骆宾王");
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"读古诗播放");
  // Seven recordings of the poem plus dynasty and author. They are ordered title, dynasty, author,
  // segments, so button @n with n from 2 uses clips[n + 1]: @2 uses clips[3], which is file 01.
  EXPECT_EQ(page->clips.size(), 9u);
  // The title button and the six segments count; dynasty and author have no button of their own.
  EXPECT_EQ(page->totalCount, 7);
  EXPECT_EQ(page->clickCount, 0);
  EXPECT_FALSE(page->btnReplay->gameObject()->ActiveSelf());
  EXPECT_EQ(page->firstLinePos->Parent(), Line(0));
  // Pinyin in the literacy font above the character in Kaiti.
  engine::GameObject* tian = Cell(2, u"天");
  ASSERT_TRUE(tian);
  EXPECT_EQ(Part(tian, 0)->text, u"tiān");
  EXPECT_EQ(Part(tian, 0)->font, "Andika");
  EXPECT_EQ(Part(tian, 1)->text, u"天");
  // A learned character is marked wherever it shows, the title included; others are not.
  struct Row {
    size_t line;
    const char16_t* name;
    int nth;
    bool marked;
  };
  // A cell annotated in the source is named by character, pinyin and $, as 鹅é$ in the title; an
  // unannotated one by its character alone. The last row is a segment button, which takes no
  // learned mark.
  const Row rows[] = {{0, u"鹅é$", 0, true}, {1, u"鹅", 0, true},  {1, u"鹅", 2, true},
                      {2, u"天", 0, true},   {2, u"歌", 0, false}, {1, u"@2", 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    engine::GameObject* cell = Cell(row.line, row.name, row.nth);
    ASSERT_TRUE(cell);
    auto* image = cell->GetComponent<engine::Image>();
    EXPECT_EQ(image->Enabled(), row.marked);
    if (row.marked) EXPECT_EQ(zuvo::HZuvoExtension::Zuvo_ToHtmlColor(image->color), u"FDE39F");
    EXPECT_TRUE(Part(cell, 1)->raycastTarget);
  }
  // Segment buttons carry their shown marker.
  EXPECT_EQ(Cell(0, u"@1")->Child(0)->Name(), u"140@");
  EXPECT_TRUE(Cell(0, u"@1")->Child(0)->ActiveSelf());
}

TEST_F(ReadingPageTest, TheHostShowsThePoetryScreensPoemElseTheStoredOne) {
  zuvo::FlowLineShowingPoetryMono::Register();
  auto* screen =
      engine::GameObject::Create(u"古诗场景")->AddComponent<zuvo::FlowLineShowingPoetryMono>();
  // The screen's poem differs from the stored one, so the result shows which source won.
  screen->poetryTitle = u"登楼";
  OpenPoem(u"咏鹅");
  EXPECT_EQ(page->currentSongName, u"登楼");
  EXPECT_EQ(host->author->text, u"唐 王之涣");
  engine::Destroy(host->gameObject());
  engine::Destroy(screen->gameObject());
  // The frame lets both destructions finish before the second opening looks for a poetry screen.
  Step();
  OpenPoem(u"咏鹅");
  EXPECT_EQ(page->currentSongName, u"咏鹅");
  EXPECT_TRUE(Logged("[ReadingPage] 没有古诗场景，读存下的诗：咏鹅"));
}

TEST_F(ReadingPageTest, TheTitleButtonReadsTitleDynastyAndAuthor) {
  OpenPoem(u"咏鹅");
  engine::GameObject* title = Cell(0, u"@1");
  Tap(title);
  EXPECT_EQ(PageHeard(), u"00");
  StepSeconds(0.12);  // the second of three cells in 0.31 s
  EXPECT_TRUE(Bouncing(Cell(0, u"咏yǒng$")));
  // Each clip takes 0.31 s and is followed by 0.33 s before the next. With 0.12 s already gone
  // this lands at 0.69 s, just past the start of the dynasty at 0.64 s.
  StepSeconds(0.31 + 0.33 - 0.12 + 0.05);
  EXPECT_EQ(PageHeard(), u"唐");
  EXPECT_FALSE(Bouncing(Cell(0, u"咏yǒng$"))) << "the title bounces during its own clip only";
  StepSeconds(0.31 + 0.33);
  EXPECT_EQ(PageHeard(), u"骆宾王");
  // Three clips of 0.64 s end at 1.92 s; the steps so far add up to 2.02 s.
  StepSeconds(0.31 + 0.33 + 0.05);
  EXPECT_FALSE(page->SegmentTaskRunning());
}

TEST_F(ReadingPageTest, SegmentsReadTheirOwnCharactersAndCountTheirFirstTap) {
  OpenPoem(u"咏鹅");
  // 鹅，鹅，鹅，: the second "鹅" closes with @3 and is read by clip 4 (its second segment).
  Tap(Cell(1, u"@3"));
  // File 00 is the title and 01 the first 鹅， so the second one is 02.
  EXPECT_EQ(PageHeard(), u"02");
  EXPECT_TRUE(Bouncing(Cell(1, u"鹅", 1)));
  EXPECT_FALSE(Bouncing(Cell(1, u"鹅", 0)));
  EXPECT_FALSE(Bouncing(Cell(1, u"鹅", 2)));
  EXPECT_EQ(page->clickCount, 1);
  // The first tap renames the marker and fades it. The new name tells a counted segment from an
  // untouched one, so a repeat can be read without being counted.
  EXPECT_EQ(Cell(1, u"@3")->Child(0)->Name(), u"0");
  EXPECT_FLOAT_EQ(Cell(1, u"@3")->Child(0)->GetComponent<engine::Image>()->color.a, 0.2f);
  // Again: read, not counted; another segment stops the first.
  Tap(Cell(1, u"@3"));
  EXPECT_EQ(page->clickCount, 1);
  Tap(Cell(2, u"@5"));
  EXPECT_EQ(PageHeard(), u"04");
  EXPECT_EQ(page->clickCount, 2);
}

TEST_F(ReadingPageTest, EverySegmentTappedOnceEndsThePoem) {
  OpenPoem(u"咏鹅");
  const std::pair<size_t, const char16_t*> buttons[] = {
      {0, u"@1"}, {1, u"@2"}, {1, u"@3"}, {1, u"@4"}, {2, u"@5"}, {3, u"@6"}, {4, u"@7"}};
  for (const auto& [line, name] : buttons) {
    // Checked before each tap, the seventh included, so the ending cannot come while a segment is
    // still untapped.
    EXPECT_FALSE(Logged("结束了"));
    Tap(Cell(line, name));
    // Long enough for the title, whose three clips need 1.92 s, so each reading is over before the
    // next tap.
    StepSeconds(2.5);
  }
  EXPECT_EQ(page->clickCount, 7);
  EXPECT_EQ(CountLogged("结束了"), 1);
}

TEST_F(ReadingPageTest, ASegmentPastTheClipsStillBouncesAtItsOwnPace) {
  OpenPoem(u"登楼");
  ASSERT_EQ(page->clips.size(), 4u);  // title, dynasty, author, one segment
  // 白日依山尽，黄河入海流。: @3 closes the second five characters; clip 4 does not exist.
  Tap(Cell(1, u"@3"));
  EXPECT_EQ(CountLogged("[ReadingPage] 登楼 没有 @3 的声音"), 1);
  EXPECT_EQ(PageHeard(), u"");
  EXPECT_TRUE(Bouncing(Cell(1, u"黄")));
  // 河 belongs to the tapped segment but its turn has not come; the other five characters belong to
  // the first segment and must stay still throughout.
  for (char16_t c : std::u16string(u"河白日依山尽"))
    EXPECT_FALSE(Bouncing(Cell(1, std::u16string(1, c))));
  StepSeconds(1.0);  // the fourth character bounces from 0.9 s
  EXPECT_TRUE(Bouncing(Cell(1, u"海")));
  EXPECT_TRUE(page->SegmentTaskRunning());
  // Without a clip each character gets 0.3 s, so five take 1.5 s and the last bounce 0.33 s more.
  // The check falls at 1.88 s, just after the end at 1.83 s.
  StepSeconds(0.5 + 0.33 + 0.05);
  EXPECT_FALSE(page->SegmentTaskRunning());
  Tap(Cell(1, u"@3"));
  EXPECT_EQ(CountLogged("没有 @3 的声音"), 1) << "logged once";
  // The first segment has its clip.
  Tap(Cell(1, u"@2"));
  EXPECT_EQ(PageHeard(), u"01");
}

TEST_F(ReadingPageTest, WhatACellTapReadsByReadingType) {
  // Rhyme cells: annotated characters with and without a table entry; the poem's others.
  struct Row {
    const char* name;
    bool rhyme;
    std::u16string cell;
    const char16_t* type;
    std::u16string tip;
    std::u16string heard;  // just after the tap
    bool stillAfterCut;    // still heard 0.8 s later (the whole clip)
  };
  // 字 plays a shortened clip and 词 the whole one. The same character can differ by page: bare 天 in
  // the poem finds its word in the table, while the annotated 天tiān$ of the rhyme counts as
  // outside the course.
  const Row rows[] = {
      {"course 字", false, u"天", u"字", u"天空", u"天词", false},
      {"course 词", false, u"天", u"词", u"天空", u"天词", true},
      {"outside 字", false, u"歌", u"字", u"超纲了", u"", false},
      {"outside 词", false, u"歌", u"词", u"超纲了", u"", false},
      {"annotated 字", true, u"发fā$", u"字", u"发：头发，理发店", u"发", false},
      {"annotated 词", true, u"发fā$", u"词", u"发：头发，理发店", u"发", true},
      {"annotated, no entry", true, u"天tiān$", u"词", u"超纲了", u"", false},
      {"mark 字", false, u"《", u"字", u"书名号", u"", false},
      {"mark 词", true, u"，", u"词", u"逗号", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The preference has to be stored before the page opens, as the page takes its reading type
    // from it then.
    zuvo::HPrefs::Me().SetReadingAudioTypeInReadingPage(row.type);
    if (row.rhyme) {
      OpenRhyme(u"拍手歌");
      StepSeconds(3);  // read through
    } else {
      OpenPoem(u"咏鹅");
    }
    ASSERT_EQ(page->readingType, row.type);
    engine::GameObject* cell = nullptr;
    // The rows name no line, so the first line containing the cell is used.
    for (size_t i = 0; i < page->texts.size() && !cell; ++i) cell = Cell(i, row.cell);
    Tap(cell);
    // For a punctuation mark the tip begins with the mark itself in yellow, followed by its name.
    if (row.cell == u"，" || row.cell == u"《")
      EXPECT_EQ(Tip(), zuvo::HZuvoExtension::Zuvo_AddColor(row.cell, u"yellow", true) + row.tip);
    else
      EXPECT_EQ(Tip(), row.tip);
    EXPECT_EQ(Said(), row.heard);
    StepSeconds(0.8);
    EXPECT_EQ(!Said().empty(), row.stillAfterCut);
    // A rhyme page stands alone on the canvas, whereas a poem page goes with its host.
    engine::Destroy(row.rhyme ? page->gameObject() : host->gameObject());
    StepSeconds(0.5);  // the whole clip ends
  }
  EXPECT_TRUE(Logged("[ReadingPage] 点读 天 字"));
  EXPECT_TRUE(Logged("[ReadingPage] 点读 天 词"));
}

TEST_F(ReadingPageTest, ReadingTypeIsStoredAndAnUnknownOneFallsBack) {
  struct Row {
    const char16_t* stored;
    const char16_t* read;
  };
  // An unknown or empty preference reads as 字, and the corrected value is also written back, as
  // the check on HPrefs below shows.
  const Row rows[] = {{u"词", u"词"}, {u"字", u"字"}, {u"句", u"字"}, {u"", u"字"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    zuvo::HPrefs::Me().SetReadingAudioTypeInReadingPage(row.stored);
    OpenPoem(u"咏鹅");
    EXPECT_EQ(page->readingType, row.read);
    EXPECT_EQ(zuvo::HPrefs::Me().ReadingAudioTypeInReadingPage(), row.read);
    EXPECT_TRUE(ReadingToggle(row.read)->isOn);
    // The highlight sits at the x position of the chosen toggle.
    EXPECT_FLOAT_EQ(page->highlightToggle->LocalPosition().x,
                    ReadingToggle(row.read)->gameObject()->LocalPosition().x);
    engine::Destroy(host->gameObject());
    Step();
  }
  // Switched to 词 and the page opened again: 词, with its hint slid in.
  OpenPoem(u"咏鹅");
  // Only the toggle is used here, not the preference, so the reopened page can show 词 only if the
  // switch stored it.
  ReadingToggle(u"词")->SetIsOn(true);
  EXPECT_EQ(page->readingType, u"词");
  StepSeconds(1.5);
  auto* strip = page->showTip.Get();
  EXPECT_EQ(strip->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
            u"点击字卡，读组词音频");
  // The hint has ten characters counting the comma: 10 * 70 + 25 = 725 wide.
  EXPECT_FLOAT_EQ(strip->SizeDelta().x, 10 * 70 + 25);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, 0);
  engine::Destroy(host->gameObject());
  Step();
  OpenPoem(u"咏鹅");
  EXPECT_EQ(page->readingType, u"词");
}

TEST_F(ReadingPageTest, DisplayModesHideAndATapReveals) {
  OpenPoem(u"咏鹅");
  engine::GameObject* bar = page->toggleParent.Get();
  auto button = [&](const char16_t* name) {
    for (size_t i = 0; i < bar->ChildCount(); ++i)
      if (bar->Child(i)->Name() == name) return bar->Child(i)->GetComponent<engine::Button>();
    return static_cast<engine::Button*>(nullptr);
  };
  struct Row {
    const char16_t* mode;
    float pinyin, word;
  };
  // The numbers are alpha values: 音 leaves the pinyin visible, 字 the character, 全 both. The hidden
  // part stays in place and is only made transparent.
  const Row rows[] = {{u"音", 1, 0}, {u"字", 0, 1}, {u"全", 1, 1}};
  engine::GameObject* tian = Cell(2, u"天");
  bar->SetActive(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.mode));
    button(row.mode)->Press();
    EXPECT_EQ(Facade().Dashboard().currentLRBtnName, row.mode);
    EXPECT_FLOAT_EQ(Part(tian, 0)->color.a, row.pinyin);
    EXPECT_FLOAT_EQ(Part(tian, 1)->color.a, row.word);
  }
  // The loop ended on 全 with everything visible, so the characters are hidden again before the tap
  // can reveal one.
  button(u"音")->Press();
  Tap(tian);
  EXPECT_FLOAT_EQ(Part(tian, 1)->color.a, 1) << "the tapped cell shows its character";
  EXPECT_FLOAT_EQ(Part(Cell(2, u"歌"), 1)->color.a, 0);
}

TEST_F(ReadingPageTest, RhymeIsReadThroughThenTappable) {
  // Set before opening, so that the rhyme has a mode to return to once it has been read through; 音
  // then hides the characters.
  Facade().Dashboard().currentLRBtnName = u"音";
  OpenRhyme(u"拍手歌");
  ASSERT_EQ(page->texts.size(), 2u);
  EXPECT_EQ(Tip(), u"哪里不会点哪里。方块表示已学字！");
  EXPECT_FALSE(page->toggleParent->ActiveSelf());
  EXPECT_FALSE(page->btnReplay->gameObject()->ActiveSelf());
  // A rhyme line's button is named by its time span, the part of the content before the bracket,
  // and the replay works from that span.
  const std::u16string span = u"0:0:00.50=0:0:00.40";
  engine::GameObject* button = Cell(1, span);
  ASSERT_TRUE(button);
  // While the recording is being followed, the line's marker stays hidden, as do the replay button
  // and the mode bar; all three appear at the end.
  EXPECT_FALSE(button->Child(0)->ActiveSelf());
  // Punctuation has cells too: 天发，人。 makes five.
  EXPECT_EQ(page->words.size(), 4u + 5u);
  StepSeconds(3);
  EXPECT_TRUE(Logged("[AudioFollowLyrics] 朗读结束"));
  EXPECT_TRUE(page->btnReplay->gameObject()->ActiveSelf());
  EXPECT_TRUE(page->toggleParent->ActiveSelf());
  EXPECT_TRUE(button->Child(0)->ActiveSelf());
  // The display mode of this run comes back.
  EXPECT_FLOAT_EQ(page->words[0]->color.a, 0);
  EXPECT_TRUE(Cell(1, u"天tiān$")->GetComponent<engine::Image>()->Enabled());
  // The line's button replays its span of the recording; the other cells bounce.
  Tap(button);
  auto* replay = page->lyricsMono->ReplayController();
  ASSERT_TRUE(replay && replay->Source());
  EXPECT_EQ(replay->Source()->Clip()->Name(), u"拍手歌");
  // The replay starts inside the recording at the span's start of 0.5 s, not at its beginning.
  EXPECT_NEAR(replay->Source()->Time(), 0.5, 0.02);
  EXPECT_TRUE(Bouncing(Cell(1, u"天tiān$")));
  EXPECT_FLOAT_EQ(button->Child(0)->GetComponent<engine::Image>()->color.a, 0.2f);
  // The span lasts 0.4 s and the closing bounce 0.33 s, with 0.05 s to spare.
  StepSeconds(0.4 + 0.33 + 0.05);
  EXPECT_FALSE(page->SegmentTaskRunning());
  // A character reads as on the poem.
  Tap(Cell(1, u"人"));
  EXPECT_TRUE(Logged("[ReadingPage] 点读 人 字"));
}

TEST_F(ReadingPageTest, TheLinesFitEveryCheckedScreen) {
  // The real fonts are needed here, because text measured with others would not show whether the
  // lines fit.
  for (const char* folder : {"fonts"})
    fs::copy(fs::path(ZUVO_CONTENT_DIR) / folder, root / folder, fs::copy_options::recursive);
  const fs::path shots = root / "shots";
  fs::create_directories(shots);
  struct Row {
    int w, h;
  };
  const Row rows[] = {{1104, 621}, {1280, 720}, {2340, 1080}, {2048, 1536}};
  for (const Row& r : rows) {
    const std::string size = std::to_string(r.w) + "x" + std::to_string(r.h);
    SCOPED_TRACE(size);
    // The display is replaced for each size, so the old one has to be uninstalled first.
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Software;
    o.width = r.w;
    o.height = r.h;
    o.screenshotDir = shots;
    o.screenCheckFile = shots / "findings.txt";
    engine::Display::Install(engine, o);
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {2208, 1242};
    // Matching the height makes the canvas 1242 units high on every screen, while its width
    // follows the aspect ratio: 2691 units at 2340x1080 but only 1656 at 2048x1536, the tightest
    // case for long lines.
    scaler->matchWidthOrHeight = 1;
    // Seven lines of two seven-character segments, then the longest rhyme line read through.
    OpenPoem(u"七言");
    ASSERT_EQ(page->texts.size(), 8u);
    Step(2);
    const float w = float(r.w), h = float(r.h);
    for (auto& line : page->texts) {
      engine::GameObject* row = line.Get();
      for (size_t k = 1; k < row->ChildCount(); ++k) {
        engine::Vec3 c[4];
        // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to check
        // all four edges.
        row->Child(k)->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        EXPECT_TRUE(c[0].x >= 0 && c[0].y >= 0 && c[2].x <= w && c[2].y <= h)
            << engine::ToUtf8(row->Name()) << " " << engine::ToUtf8(row->Child(k)->Name());
      }
    }
    engine::Display::Current()->RequestScreenshot("read-along-poem-" + size);
    // A screenshot is only requested above; this frame draws it, so the page must not be destroyed
    // before.
    Step();
    engine::Destroy(host->gameObject());
    Step();
    OpenRhyme(u"长歌");
    StepSeconds(3);
    engine::Display::Current()->RequestScreenshot("read-along-rhyme-" + size);
    Step();
    engine::Destroy(page->gameObject());
    Step();
    // Pending screenshots are written out before the next round takes this display away.
    engine::Display::Current()->FlushScreenshots();
  }
  std::ifstream in(shots / "findings.txt");
  std::stringstream findings;
  findings << in.rdbuf();
  EXPECT_EQ(findings.str(), "");
}

TEST_F(ReadingPageTest, SpanNamesAndHints) {
  struct Row {
    std::u16string name;
    bool reads;
    double start, length;
  };
  // The form is start=length. Without = the length is 0 and the span still reads; seconds that are
  // no number count as 0; a start with no seconds is refused.
  const Row rows[] = {{u"0:0:01.20=0:0:03.50", true, 1.2, 3.5},
                      {u"0:0:", false, 0, 0},
                      {u"0:0:x=0:0:2", true, 0, 2},
                      {u"0:0:1.5", true, 1.5, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    // Starting from -1 shows that both outputs are set to 0 even when the name is refused.
    double s = -1, d = -1;
    EXPECT_EQ(OnReadingPageMonoCommon::ReadSpan(row.name, s, d), row.reads);
    EXPECT_NEAR(s, row.start, 1e-5);
    EXPECT_NEAR(d, row.length, 1e-5);
  }
  EXPECT_EQ(OnReadingPageMonoCommon::ReadingTypeHint(u"字"), u"点击字卡，读单字音频");
  // A type without wording of its own is put into the hint as it stands.
  EXPECT_EQ(OnReadingPageMonoCommon::ReadingTypeHint(u"句"), u"点击字卡，句音频");
}

}  // namespace
}  // namespace zuvotest
