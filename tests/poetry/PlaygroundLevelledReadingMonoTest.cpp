// The levelled-reading list over a small template of its own: the list's pages (the stored rhyme's
// page, wrapping, a stored rhyme no longer there), the screen fit, the rows (listed title,
// preview, highlight, row name), a row tap and a name it cannot read, the lesson's play without a
// list, the way back to the list, and the badge's dialog.
#include "poetry/PlaygroundLevelledReadingMono.h"

#include <string>
#include <vector>

#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/PoetryComponents.h"
#include "tests/core/DialogFixture.h"

using namespace zuvo;

namespace {

using LevelledList = PlaygroundLevelledReadingMono;

// A rhyme record: title line then two lines.
std::string LevelledRecord(const std::string& key, const std::string& page) {
  // The first entry of contents repeats the key as the title. The second carries a time range up
  // to "]" and a reading in brackets, so a preview has something to strip: the record should show
  // as 天上有白云，人人爱笑。
  return "[\"" + key + "\", {\"contents\": [\"" + key +
         "\", \"0:0:00.00=0:0:01.00]天上[shang]有白云，\", \"人人爱笑。\"], \"sort\": \"自然\", "
         "\"page\": \"" +
         page + "\"}]";
}

// Drives the levelled-reading list through a hand-built template and checks what it shows, stores
// and plays. WriteRhymes supplies the data; the screen size and the stored title are set next
// where they matter, because Make shows the template and the list builds its rows at that moment.
// The helpers read a row through its Note, whose siblings are its parts in a fixed order, and
// Clicks reads a running total that tests compare before and after an action.
class PlaygroundLevelledReadingMonoTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    // Registered before Make, which adds these components to its objects.
    PoetryComponents::Register();
  }

  // `count` rhymes "歌1".."歌N" (the first on page 001, ...), then `extra` records.
  void WriteRhymes(int count, const std::string& extra = "") {
    std::string dict;
    for (int i = 1; i <= count; ++i)
      dict += (i > 1 ? ", " : "") + LevelledRecord("歌" + std::to_string(i), std::to_string(i));
    // The comma is left out when `dict` is empty, so a count of 0 with an extra record still gives
    // valid JSON.
    if (!extra.empty()) dict += (dict.empty() ? "" : ", ") + extra;
    Write("SO/分级阅读.json",
          R"({"type": "DataLeveledReading", "leveledReadingDict": [)" + dict + "]}");
  }

  // The template's shape: list panel > content (a column) > row template (a button, five parts
  // with a picture and a text); the badge under `bottom`; the page buttons and label; the
  // read-along page, inactive. Made under an inactive root, so creation runs when it shows.
  LevelledList* Make(bool featuresScreen = true) {
    // Has to be set before the root is shown: the list makes rows on the features screen and none
    // in a lesson.
    Dashboard().SetCurrentScene(featuresScreen ? AllConst::Scene_FeaturesScene_02 : u"01Lesson");
    auto* root = engine::GameObject::Create(u"预制体-分级阅读-列表", canvas.Get());
    root->AddComponent<engine::RectTransform>();
    root->SetActive(false);
    auto* panel = engine::GameObject::Create(u"列表", root);
    panel->AddComponent<engine::RectTransform>();
    auto* column = engine::GameObject::Create(u"行", panel);
    column->AddComponent<engine::RectTransform>();
    // The template's own spacing. The 1920 x 1080 case expects it unchanged, while the other sizes
    // replace it.
    column->AddComponent<engine::VerticalLayoutGroup>()->spacing = 50;
    auto* row = engine::GameObject::Create(u"行模板", column);
    row->AddComponent<engine::RectTransform>();
    row->AddComponent<engine::Image>();
    row->AddComponent<engine::Button>();
    auto* note = row->AddComponent<Note>();
    for (int i = 0; i < 5; ++i) {
      auto* part = engine::GameObject::Create(u"部分", row);
      part->AddComponent<engine::RectTransform>();
      // Parts 0 to 3 are title, preview, sort and page, each with a picture and a text. Part 4 has
      // neither: its object name holds the rhyme's full key.
      if (i < 4) part->AddComponent<engine::Image>();
      if (i < 4) engine::GameObject::Create(u"字", part)->AddComponent<engine::Text>();
      note->mySiblings.emplace_back(part);
    }
    row->SetActive(false);
    auto* bottom = engine::GameObject::Create(u"底部", root);
    bottom->AddComponent<engine::RectTransform>();
    auto* badge = engine::GameObject::Create(u"页码", bottom);
    auto* badgeRect = badge->AddComponent<engine::RectTransform>();
    // The badge's home position, which the way back from the reading page has to restore.
    badgeRect->SetAnchoredPosition({-600, 40});
    engine::GameObject::Create(u"字", badge)->AddComponent<engine::Text>();
    auto* reading = engine::GameObject::Create(u"点读页", root);
    reading->AddComponent<engine::RectTransform>();
    reading->AddComponent<OnReadingPageMonoCommon>();
    reading->SetActive(false);
    auto* list = root->AddComponent<LevelledList>();
    list->playingSongGO.Reset(reading);
    list->pageNum.Reset(badgeRect);
    list->bottom.Reset(bottom);
    list->content.Reset(column);
    list->template_.Reset(row);
    list->btnPrev.Reset(engine::GameObject::Create(u"上一页", panel)->AddComponent<engine::Button>());
    list->btnNext.Reset(engine::GameObject::Create(u"下一页", panel)->AddComponent<engine::Button>());
    list->pageInfo.Reset(engine::GameObject::Create(u"页", panel)->AddComponent<engine::Text>());
    // Last, once every reference is wired: showing the root creates the list, so the tests can
    // read Rows() straight after Make without a step.
    root->SetActive(true);
    return list;
  }

  static std::u16string PartText(engine::GameObject* row, int part) {
    engine::GameObject* o = row->GetComponent<Note>()->Sibling(part);
    auto* t = o->GetComponentInChildren<engine::Text>(true);
    // Without a text the object's name is returned, which for part 4 is the key.
    return t ? t->text : o->Name();
  }
  static engine::Color PartColour(engine::GameObject* row, int part) {
    // Valid for parts 0 to 3; part 4 has no Image.
    return row->GetComponent<Note>()->Sibling(part)->GetComponent<engine::Image>()->color;
  }
  static std::vector<std::u16string> Shown(LevelledList* list) {
    std::vector<std::u16string> keys;
    // A short last page leaves rows inactive, and those are skipped: with 13 rhymes at six a page,
    // page 3 yields 歌13 alone.
    for (const auto& row : list->Rows())
      if (row && row->ActiveSelf()) keys.push_back(row->GetComponent<Note>()->Sibling(4)->Name());
    return keys;
  }
  int Clicks() { return Facade().GetPlayerSound()->OneShotCount(); }
};

TEST_F(PlaygroundLevelledReadingMonoTest, TheListOpensOnTheStoredRhymesPageAndWraps) {
  struct Row {
    const char* name;
    std::u16string stored;
    bool next;  // the page button pressed
    const char16_t* opened;
    const char16_t* turned;
    std::u16string firstShown;  // after the turn
    size_t shownAfter;
  };
  // Thirteen rhymes at six a page fill pages of 6, 6 and 1. 歌7 has index 6, and 6 / 6 = 1 is the
  // second page. Turning wraps at both ends, and a stored title that is not found falls back to
  // page 1.
  const Row rows[] = {
      {"stored at index 6: page 2", u"歌7", true, u"2 / 3", u"3 / 3", u"歌13", 1},
      {"page 1, previous: page 3", u"歌1", false, u"1 / 3", u"3 / 3", u"歌13", 1},
      {"page 3, next: page 1", u"歌13", true, u"3 / 3", u"1 / 3", u"歌1", 6},
      {"stored rhyme gone: page 1", u"早已删去", true, u"1 / 3", u"2 / 3", u"歌7", 6},
  };
  WriteRhymes(13);
  // Set before Make, since the rows per page are chosen when the list is created.
  engine::Screen::SetSize(1920, 1080);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HPrefs::Me().SetLevelReadingTitle(row.stored);
    LevelledList* list = Make();
    ASSERT_EQ(list->Rows().size(), 6u);
    EXPECT_EQ(list->totalLine, 13);
    EXPECT_EQ(list->pageInfo->text, row.opened);
    int highlighted = 0;
    for (const auto& r : list->Rows())
      if (r->ActiveSelf() && PartColour(r.Get(), 0) == HZuvoExtension::Zuvo_ToColor(u"FFD994"))
        ++highlighted;
    // One row is marked when the stored rhyme is on the opened page, and none when it no longer
    // exists: the fallback to page 1 does not mark its first row instead.
    EXPECT_EQ(highlighted, row.stored == u"早已删去" ? 0 : 1);
    const int clicks = Clicks();
    (row.next ? list->btnNext : list->btnPrev)->Press();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(list->pageInfo->text, row.turned);
    const auto shown = Shown(list);
    ASSERT_EQ(shown.size(), row.shownAfter);
    EXPECT_EQ(shown[0], row.firstShown);
    // The step lets the destruction take effect before the next row's Make puts a new list under
    // the same canvas.
    engine::Destroy(list->gameObject());
    Step();
  }
}

TEST_F(PlaygroundLevelledReadingMonoTest, TheScreenDecidesTheRowsPerPage) {
  struct Row {
    int width, height;
    int rows;
    float spacing;
  } rows[] = {{2000, 1500, 8, 35},   // 1.33, a tablet
              {1800, 1200, 8, 35},   // 1.5: the small-tablet rule, then the tablet rule
              {1920, 1080, 6, 50},   // 1.78: the template's spacing
              {2340, 1080, 4, 75}};  // 2.17, a wide phone
  WriteRhymes(13);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    engine::Screen::SetSize(row.width, row.height);
    // A new template for each size, so a spacing set for the size before cannot carry over.
    LevelledList* list = Make();
    EXPECT_EQ(list->everyPageMaxLine, row.rows);
    EXPECT_EQ(static_cast<int>(list->Rows().size()), row.rows);
    EXPECT_EQ(list->content->GetComponent<engine::VerticalLayoutGroup>()->spacing, row.spacing);
    // Rounds up, so a partly filled page counts: 20 / 8 gives 2 pages, 18 / 6 gives 3 and 16 / 4
    // gives 4.
    EXPECT_EQ(list->totalPage, (13 + row.rows - 1) / row.rows);
    engine::Destroy(list->gameObject());
    Step();
  }
}

TEST_F(PlaygroundLevelledReadingMonoTest, PreviewsKeepCharactersAndMarksUpTo35) {
  // Seven copies make exactly 35, the longest preview kept whole; one more character brings the
  // cut.
  const std::u16string five = u"天地人，你";  // five characters and marks
  auto times = [](const std::u16string& s, int n) {
    std::u16string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  struct Row {
    const char* name;
    std::vector<std::u16string> contents;
    std::u16string preview;
  };
  // The first entry is the title and is left out of the preview. Punctuation counts towards the 35
  // and stays, quotation marks included, while the …… is added after the 35 characters and not
  // counted among them.
  const Row rows[] = {
      {"35: whole", {u"题", times(five, 7)}, times(five, 7)},
      {"36: 35 and ……", {u"题", times(five, 7) + u"好"}, times(five, 7) + u"……"},
      {"timings, notes, letters, digits and spaces drop out",
       {u"题目不算", u"0:0:01.50=0:0:02.00]得[de]早 ab12，", u"“小手”！"}, u"得早，“小手”！"},
      {"the title only", {u"题"}, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LevelledList::Preview(row.contents), row.preview);
  }
}

TEST_F(PlaygroundLevelledReadingMonoTest, ARowShowsItsRhymeAndItsTapPlaysTheFullKey) {
  // The key ends in a digit that the row must not show, yet everything that looks the rhyme up
  // needs it: 小手 is listed, 小手2 is stored and played.
  WriteRhymes(1, LevelledRecord("小手2", "007"));
  engine::Screen::SetSize(1920, 1080);
  HPrefs::Me().SetLevelReadingTitle(u"歌1");
  LevelledList* list = Make();
  engine::GameObject* row = list->Rows()[1].Get();
  ASSERT_TRUE(row->ActiveSelf());
  EXPECT_EQ(PartText(row, 0), u"小手");
  EXPECT_EQ(PartText(row, 1), u"天上有白云，人人爱笑。");
  EXPECT_EQ(PartText(row, 2), u"自然");
  EXPECT_EQ(PartText(row, 3), u"007");
  EXPECT_EQ(row->GetComponent<Note>()->Sibling(3)->Name(), u"007");
  EXPECT_EQ(row->GetComponent<Note>()->Sibling(4)->Name(), u"小手2");
  // Page and key joined by one dollar sign; the tap reads the rhyme back from this name.
  EXPECT_EQ(row->Name(), u"007$小手2");
  // 歌1 is the stored rhyme, so this second row has the plain colour while the first is
  // highlighted, its page part included.
  EXPECT_EQ(PartColour(row, 2), engine::Color::FromBytes(240, 237, 237, 200));
  EXPECT_EQ(PartColour(list->Rows()[0].Get(), 3), HZuvoExtension::Zuvo_ToColor(u"FFD994"));
  EXPECT_FALSE(list->Rows()[2]->ActiveSelf()) << "no third rhyme";

  const int clicks = Clicks();
  // Called directly with the row's button, as a tap would. It stores the key, hides the list,
  // shows the reading page and moves the badge onto it.
  list->PlayKidSongByName(row->GetComponent<engine::Button>());
  EXPECT_EQ(HPrefs::Me().LevelReadingTitle(), u"小手2");
  auto* page = list->readingCommon.Get();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentSongName, u"小手2");
  EXPECT_EQ(page->type, u"分级阅读");
  EXPECT_TRUE(list->playingSongGO->ActiveSelf());
  EXPECT_FALSE(list->ListPanel()->ActiveSelf());
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"预制体-分级阅读-儿歌");
  engine::RectTransform* badge = list->pageNum.Get();
  EXPECT_EQ(badge->gameObject()->Parent(), list->playingSongGO.Get());
  // Anchored to the page's top left corner, so (218, -218) lies right of and below it.
  EXPECT_EQ(badge->AnchorMin(), engine::Vec2(0, 1));
  EXPECT_EQ(badge->AnchoredPosition(), engine::Vec2(218, -218));
  EXPECT_EQ(badge->gameObject()->GetComponentInChildren<engine::Text>()->text, u"点击: 页码 007");

  // Undoes the move: parent, position and text of the badge return. The highlight follows the
  // title stored by the tap, so it passes from the first row to this one. `row` was taken before
  // the tap, so the same row objects have to survive the switch.
  list->SwitchIntoListPage();
  EXPECT_EQ(badge->gameObject()->Parent(), list->bottom.Get());
  EXPECT_EQ(badge->AnchoredPosition(), engine::Vec2(-600, 40));
  EXPECT_EQ(badge->gameObject()->GetComponentInChildren<engine::Text>()->text, u"点击：页码？");
  EXPECT_TRUE(list->ListPanel()->ActiveSelf());
  EXPECT_FALSE(list->playingSongGO->ActiveSelf());
  EXPECT_EQ(PartColour(row, 0), HZuvoExtension::Zuvo_ToColor(u"FFD994")) << "the rhyme played";
  EXPECT_EQ(PartColour(list->Rows()[0].Get(), 0), engine::Color::FromBytes(240, 237, 237, 200));
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"预制体-分级阅读-列表");
}

TEST_F(PlaygroundLevelledReadingMonoTest, ARowNameWithoutOneDollarDoesNothing) {
  WriteRhymes(2);
  HPrefs::Me().SetLevelReadingTitle(u"歌1");
  LevelledList* list = Make();
  engine::GameObject* row = list->Rows()[0].Get();
  // No dollar sign, two of them, and an empty name: none splits into exactly a page and a key. The
  // tap must then leave the stored title, the page and the click count as they were.
  for (const char16_t* name : {u"歌2", u"1$歌2$多", u""}) {
    SCOPED_TRACE(engine::ToUtf8(name));
    row->SetName(name);
    const int clicks = Clicks();
    list->PlayKidSongByName(row->GetComponent<engine::Button>());
    EXPECT_EQ(HPrefs::Me().LevelReadingTitle(), u"歌1");
    EXPECT_FALSE(list->playingSongGO->ActiveSelf());
    EXPECT_EQ(Clicks(), clicks);
  }
}

TEST_F(PlaygroundLevelledReadingMonoTest, ALessonsRhymePlaysAtOnceWithoutListOrLink) {
  WriteRhymes(3);
  // A link already playing, set so that the test can see PlaySong leave it alone.
  Facade().SetPlayingLink(u"完成识字");
  LevelledList* list = Make(/*featuresScreen=*/false);
  EXPECT_TRUE(list->Rows().empty()) << "no list outside the features screen";
  const int clicks = Clicks();
  // The key and page are passed in, so no row is needed. The false here goes with no click and an
  // unchanged link, unlike a row's tap, but the title is still stored and the reading page shown.
  list->PlaySong(u"歌2", u"2", false);
  EXPECT_EQ(Clicks(), clicks) << "no click";
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"完成识字");
  EXPECT_EQ(HPrefs::Me().LevelReadingTitle(), u"歌2");
  EXPECT_TRUE(list->playingSongGO->ActiveSelf());
  EXPECT_FALSE(list->ListPanel()->ActiveSelf());
  EXPECT_EQ(list->readingCommon->currentSongName, u"歌2");
  EXPECT_TRUE(Logged("[PlaygroundLevelledReadingMono] 歌2 点击: 页码 2"));
}

TEST_F(PlaygroundLevelledReadingMonoTest, TheBadgeOpensThePageNumberDialog) {
  WriteRhymes(1);
  LevelledList* list = Make();
  list->OnClickPageInfo();
  // The dialog is made directly under the canvas, beside the list, so searching the canvas's own
  // children by name is enough; null remains if it was not made.
  engine::GameObject* made = nullptr;
  for (size_t i = 0; i < canvas->ChildCount(); ++i)
    if (canvas->Child(i)->Name() == u"弹框-儿歌列表页码二维码") made = canvas->Child(i);
  ASSERT_TRUE(made);
  auto* box = made->GetComponent<DialogueBox>();
  ASSERT_TRUE(box && box->content);
  EXPECT_EQ(box->content->text,
            u"分级阅读有配套的【纸质书】，页码是指在书中相应的位置。更多信息，请扫码查看这篇短文。");
}

}  // namespace
