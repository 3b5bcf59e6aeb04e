// The two listening playlist pages over the app's templates and content (the parts they read,
// copied, so that a test may replace a table): the grid page's pages, wrapping, entries by page
// name, stored entry, colours and inert group lines; the poem list's grade rows, short titles and
// choices; the screen fits; the back key and the shield; both pages clean at the four screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/HPrefs.h"
#include "engine/core/Prototype.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "poetry/OnListeningPageMonoCommon.h"
#include "poetry/OnListeningPoetryListPage.h"
#include "poetry/PoetryComponents.h"
#include "services/BackEventManager.h"
#include "tests/core/FacadeFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

using zuvo::OnListeningPageMonoCommon;
using zuvo::OnListeningPoetryListPage;

// 26 idiom entries: a group line first, then 25 titles.
std::string ListeningPagesIdioms() {
  // The group line takes index 0, so 成语1 sits at index 1 and 成语25 at index 25. On a page of 25
  // cells, that leaves the last title alone on page 2.
  std::string lines = "【第一组】\n";
  for (int i = 1; i <= 25; ++i) lines += "成语" + std::to_string(i) + "\n";
  return lines;
}

// Fixture for both pages: every test gets its own temporary copy of the content and points the
// engine at it, so a table rewritten by one test never reaches the app's content or another test.
class ListeningPagesTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    char pattern[] = "/tmp/zuvo-listening-pages-XXXXXX";
    // mkdtemp writes the final name into the buffer it is given, which is why the pattern is a
    // local char array and not a pointer to a literal.
    root = mkdtemp(pattern);
    // What the pages read, copied from the app's content (the content root refuses links).
    const fs::path from = ZUVO_CONTENT_DIR;
    for (const char* folder : {"fonts", "图集", "SO", "Table", "settings"})
      fs::copy(from / folder, root / folder, fs::copy_options::recursive);
    fs::create_directories(root / "跨场景的资源");
    for (const char* page : {"预制体-成语一览图", "预制体-听古诗列表"})
      fs::copy_file(from / "跨场景的资源" / (std::string(page) + ".prefab.json"),
                    root / "跨场景的资源" / (std::string(page) + ".prefab.json"));
    // Comes last because Prepare sets the asset root to this folder, and the tables and templates
    // have to be there by then.
    Prepare();
  }
  void TearDown() override {
    // Undoes what a test may have set: the display installed by the four screens test and the size
    // given to Screen. The engine side is torn down before the folder it reads from is removed.
    engine::Display::Uninstall();
    engine::Screen::Reset();
    FacadeTest::TearDown();
    std::error_code ec;
    // The overload with an error code does not throw, so a leftover file cannot turn a passed test
    // into a failed one.
    fs::remove_all(root, ec);
  }
  // The root and the registrations are set again here for the engine that came. The four screens
  // test relies on it: it calls Relaunch and then opens pages without preparing anything itself.
  void EngineCame() override {
    FacadeTest::EngineCame();
    Prepare();
  }
  void Prepare() {
    // Set before the registrations and the dashboard, so that whatever loads content from here on
    // reads the copy.
    engine.Assets().SetRoot(root);
    engine::RegisterRenderTypes();
    engine::ComponentType::Register<zuvo::Note>("Note");
    zuvo::PoetryComponents::Register();
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
  }
  // Replaces a table of the mirror.
  void WriteTable(const std::string& name, const std::string& text) {
    const fs::path p = root / "Table" / (name + ".txt");
    fs::remove(p);
    // The stream is a temporary, closed at the end of this statement, so the table is complete on
    // disk before the next line of a test opens a page. Binary mode keeps the newlines as given.
    std::ofstream(p, std::ios::binary) << text;
  }
  // The home screens' canvas: tagged "Canvas", expanding from 2208 x 1242.
  static engine::GameObject* MakeCanvas() {
    auto* g = engine::GameObject::Create(u"Canvas");
    // OpenGrid and OpenPoems search by this tag. Without it they would make another canvas at
    // every call.
    g->SetTag(u"Canvas");
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>();
    auto* scaler = g->AddComponent<engine::CanvasScaler>();
    // 2208 x 1242 has the shape of 1920 x 1080, 16 to 9. The screens in the fitting test leave
    // that shape on both sides: 2340 x 1080 is wider, 2048 x 1536 and 2200 x 1480 are narrower.
    scaler->referenceResolution = {2208, 1242};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    scaler->matchWidthOrHeight = 1;
    return g;
  }
  // The grid page as the adapters open it, named `name` before its first frame.
  OnListeningPageMonoCommon* OpenGrid(const std::u16string& name = {}) {
    if (!engine::GameObject::FindWithTag(u"Canvas")) MakeCanvas();
    engine::GameObject* made = Facade().CreateIdiomSchedule();
    EXPECT_TRUE(made);
    // ASSERT_ macros cannot be used in a function that returns a value, so a failure is recorded
    // by EXPECT_TRUE and a null goes back; the caller's ASSERT_TRUE then ends the test.
    if (!made) return nullptr;
    // The name decides which list the page shows, so it has to be set before the Step below runs
    // the first frame. An empty argument leaves the name the object was made with.
    if (!name.empty()) made->SetName(name);
    auto* page = made->GetComponent<OnListeningPageMonoCommon>();
    EXPECT_TRUE(page);
    Step();
    return page;
  }
  // Works as OpenGrid does, without a name, since this page has one list.
  OnListeningPoetryListPage* OpenPoems() {
    if (!engine::GameObject::FindWithTag(u"Canvas")) MakeCanvas();
    engine::GameObject* made = Facade().CreatePoetryCards();
    EXPECT_TRUE(made);
    if (!made) return nullptr;
    auto* page = made->GetComponent<OnListeningPoetryListPage>();
    EXPECT_TRUE(page);
    Step();
    return page;
  }
  // Counts the objects switched on themselves. Pages hold a fixed number of cells and switch off
  // the spare ones, so the size of the vector says nothing about how many entries are visible.
  static int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int n = 0;
    for (const auto& o : objects)
      if (o && o->ActiveSelf()) ++n;
    return n;
  }
  // A missing object or text gives "?", so a comparison fails with a readable value instead of a
  // null dereference. ColourOf follows the same rule.
  static std::u16string TextOf(engine::GameObject* o) {
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : u"?";
  }
  static std::u16string ColourOf(engine::GameObject* o) {
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image ? zuvo::HZuvoExtension::Zuvo_ToHtmlColor(image->color) : u"?";
  }
  // The rows of the poem page as "label" or "title|author" from the first page to the last.
  static std::vector<std::u16string> AllRows(OnListeningPoetryListPage& page) {
    // Rows are gathered from the page that is current at the call, so the order is right only when
    // page 1 is open. Turning once after every page, the last one included, brings the list round
    // to where it started.
    std::vector<std::u16string> rows;
    for (int p = 0; p < page.TotalPage(); ++p) {
      for (const auto& row : page.Rows()) {
        if (!row || !row->ActiveSelf()) continue;
        auto* note = row->GetComponent<zuvo::Note>();
        if (!note) continue;
        // One row object serves both kinds. Sibling 4 is the grade label; 0 and 1 are title and
        // author, and 3 is the button. An active label means a grade row, on which title and
        // button have to be off.
        if (note->Sibling(4)->ActiveSelf()) {
          EXPECT_FALSE(note->Sibling(0)->ActiveSelf() || note->Sibling(3)->ActiveSelf());
          rows.push_back(TextOf(note->Sibling(4)));
        } else {
          rows.push_back(TextOf(note->Sibling(0)) + u"|" + TextOf(note->Sibling(1)));
        }
      }
      page.OnClickPageButton(true);
    }
    return rows;
  }

  fs::path root;
};

TEST_F(ListeningPagesTest, TwentySixEntriesMakeTwoPagesTheSecondShowingOneCell) {
  engine::Screen::SetSize(1920, 1080);
  WriteTable("成语故事列表", ListeningPagesIdioms());
  // Index 25 divided by 25 cells gives 1, counted from 0, so the page opens at "2 / 2" with the
  // stored title in its first cell.
  zuvo::HPrefs::Me().SetListeningIdiomTitle(u"成语25");
  OnListeningPageMonoCommon* page = OpenGrid();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Entries().size(), 26u);
  EXPECT_EQ(page->Cells().size(), 25u);
  EXPECT_EQ(page->TotalPage(), 2);
  EXPECT_EQ(page->CurrentPage(), 2) << "the stored entry is the 26th";
  EXPECT_EQ(page->pageInfo->text, u"2 / 2");
  EXPECT_EQ(Shown(page->Cells()), 1);
  engine::GameObject* cell = page->Cells()[0].Get();
  EXPECT_EQ(cell->Name(), u"成语25");
  EXPECT_EQ(TextOf(cell), u"成语25");
  EXPECT_EQ(ColourOf(cell), OnListeningPageMonoCommon::kStoredColour);
  // Wrapping both ways, and the colours of a full page.
  const struct {
    bool next;
    int page;
  } turns[] = {{true, 1}, {false, 2}, {false, 1}, {true, 2}, {true, 1}};
  // From page 2: next wraps to 1, previous wraps to 2, previous goes to 1, next to 2, and next
  // wraps to 1 again. The checks after the loop therefore look at the full first page.
  for (const auto& turn : turns) {
    (turn.next ? page->btnNext : page->btnPrev)->Press();
    EXPECT_EQ(page->CurrentPage(), turn.page);
  }
  EXPECT_EQ(Shown(page->Cells()), 25);
  // The same cell object showed 成语25 a moment ago. Cells are refilled on a turn, so name, text and
  // colour must all be renewed.
  EXPECT_EQ(page->Cells()[0]->Name(), u"【第一组】");
  EXPECT_EQ(ColourOf(page->Cells()[1].Get()), OnListeningPageMonoCommon::kPlainColour);
}

TEST_F(ListeningPagesTest, TheGridListsByItsNameAndOpensOnTheStoredEntry) {
  engine::Screen::SetSize(1920, 1080);
  WriteTable("成语故事列表", "乌鸦喝水\n守株待兔\n");
  WriteTable("上下五千年列表", "盘古开天地-1\n女娲补天\n大禹治水\n");
  SetPref(u"听上下五千年标题", u"女娲");  // contained in an entry: its page, no colour
  const struct {
    std::u16string name;
    size_t count;
    std::u16string first;
  } rows[] = {
      {u"", 2, u"乌鸦喝水"},
      {u"上下五千年列表", 3, u"盘古开天地-1"},
      {u"听一听的古诗", 20, u"014咏鹅"},
  };
  // 2, 3 and 20 entries all fit into 25 cells, so each list opens on page 1 and shows as many
  // cells as it has entries.
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    OnListeningPageMonoCommon* page = OpenGrid(row.name);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Entries().size(), row.count);
    EXPECT_EQ(page->Entries()[0], row.first);
    EXPECT_EQ(page->CurrentPage(), 1);
    EXPECT_EQ(Shown(page->Cells()), static_cast<int>(row.count));
    // Destroyed at once, so that the next page is opened without this one still lying on the
    // canvas.
    engine::DestroyImmediate(page->gameObject());
  }
  // Three pages were opened and the line was logged once, so the other two lists do not write it.
  EXPECT_EQ(CountLogged("古诗运行中。。。"), 1);
  EXPECT_EQ(OnListeningPageMonoCommon::StoredKeyFor(u"古诗"), u"听古诗标题");
}

TEST_F(ListeningPagesTest, TheGridsPoemsAreNumberedCutAndWithoutFeatureLevels) {
  // Twelve levels that are no poems by number, a long poem, a poem, a feature level.
  std::string names;
  // These fill indices 0 to 11, so the long poem has index 12 and 咏鹅 index 13. The numbers in the
  // entries are the level indices, counted from 0 and padded to three digits. The ten-character
  // title keeps nine characters and gets "...".
  for (int i = 0; i < 12; ++i) names += "功能" + std::to_string(i) + "\n";
  WriteTable("关卡名", names + "一二三四五六七八九十\n咏鹅\n拼音课\n");
  EXPECT_EQ(OnListeningPageMonoCommon::EntriesFor(u"古诗"),
            (std::vector<std::u16string>{u"012一二三四五六七八九...", u"013咏鹅"}));
}

TEST_F(ListeningPagesTest, AGroupLineIsInertAndATitlePassesItsIndex) {
  engine::Screen::SetSize(1920, 1080);
  WriteTable("成语故事列表", ListeningPagesIdioms());
  OnListeningPageMonoCommon* page = OpenGrid();
  ASSERT_TRUE(page);
  std::vector<int> chosen;
  page->doWhenOnClickIdiomName = [&chosen](int index) { chosen.push_back(index); };
  // Cell 0 holds the group line and cell 3 holds 成语3. Only the second press may reach the
  // callback, with index 3.
  for (int k : {0, 3})
    page->Cells()[static_cast<size_t>(k)]->GetComponent<engine::Button>()->Press();
  // An object whose name is not in the table still makes a call, with index 0. That explains the
  // second number expected below, and differs from the group line, which makes none.
  auto* stray = engine::GameObject::Create(u"不在表里");
  page->PlayIdiom(stray);
  EXPECT_EQ(chosen, (std::vector<int>{3, 0}));
}

TEST_F(ListeningPagesTest, ThePoemListHasGradeRowsAndShortTitles) {
  engine::Screen::SetSize(1920, 1080);
  OnListeningPoetryListPage* page = OpenPoems();
  ASSERT_TRUE(page);
  const std::vector<std::u16string> rows = AllRows(*page);
  // Guards the fixed indices 0 and 1 used below.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], u"一年级上");
  EXPECT_EQ(rows[1], u"咏鹅|骆宾王");
  // The row just before 春晓 must be the label of its grade, which shows that labels stand directly
  // ahead of the first poem they cover.
  auto spring = std::find(rows.begin(), rows.end(), u"春晓|孟浩然");
  ASSERT_NE(spring, rows.end());
  EXPECT_EQ(*(spring - 1), u"一年级下");
  EXPECT_NE(std::find(rows.begin(), rows.end(), u"绝句|杜甫"), rows.end());
  // The page's own list counts grade rows as well as poems, so it equals the rows gathered over
  // all pages.
  EXPECT_EQ(page->AllPoetry().size(), rows.size());
  EXPECT_EQ(page->CurrentPage(), 1) << "the stored 咏鹅 opens the first page";
}

TEST_F(ListeningPagesTest, APoemRowPassesItsLevelIndexAndTheStoredPoemIsMarked) {
  engine::Screen::SetSize(1920, 1080);
  zuvo::HPrefs::Me().SetListeningPoemTitle(u"春晓");
  OnListeningPoetryListPage* page = OpenPoems();
  ASSERT_TRUE(page);
  std::vector<int> chosen;
  page->doWhenOnClickBtnPlay = [&chosen](int index) { chosen.push_back(index); };
  engine::GameObject* spring = nullptr;
  // Searches the rows of the open page only. Finding 春晓 there, without any turn, proves that the
  // page opened at the stored poem.
  for (const auto& row : page->Rows())
    if (row && row->ActiveSelf() && row->Name() == u"春晓") spring = row.Get();
  ASSERT_TRUE(spring) << "the stored poem's page opens";
  auto* note = spring->GetComponent<zuvo::Note>();
  EXPECT_EQ(ColourOf(note->Sibling(0)), OnListeningPoetryListPage::kStoredColour);
  EXPECT_EQ(note->Sibling(3)->Name(), u"春晓");
  note->Sibling(3)->GetComponent<engine::Button>()->Press();
  // A name that is no level passes -1 here, whereas the grid passes 0 for an unknown name.
  auto* stray = engine::GameObject::Create(u"不是关卡");
  page->PlayPoetry(stray);
  const auto& names = Facade().AllLevelNames();
  // The callback gets the position among all level names, not the position in this list, which has
  // grade rows in between.
  const int springIndex =
      static_cast<int>(std::find(names.begin(), names.end(), u"春晓") - names.begin());
  EXPECT_EQ(chosen, (std::vector<int>{springIndex, -1}));
}

TEST_F(ListeningPagesTest, TheScreenFitsRowsAndMargins) {
  const struct {
    int w, h;
    int gridRows;
    float gridTop;  // < 0: the template's
    int poemRows;
    float poemTop;
  } screens[] = {
      {1920, 1080, 5, -1, 6, 20},
      {2340, 1080, 4, 190, 4, 55},
      {2048, 1536, 7, 240, 8, 80},
      {2200, 1480, 6, 230, 7, 45},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h));
    // The size has to be set before the pages are opened, since rows and margins are fitted to it.
    engine::Screen::SetSize(screen.w, screen.h);
    WriteTable("成语故事列表", ListeningPagesIdioms());
    OnListeningPageMonoCommon* grid = OpenGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->RowsPerPage(), screen.gridRows);
    EXPECT_EQ(grid->Columns(), 5);
    // The grid always makes a full page of cells: at 2048 x 1536 that is 7 rows of 5, so 35 cells
    // for 26 entries.
    EXPECT_EQ(static_cast<int>(grid->Cells().size()), screen.gridRows * 5);
    auto* layout = grid->content->GetComponent<engine::GridLayoutGroup>();
    if (screen.gridTop >= 0) EXPECT_EQ(layout->padding.top, screen.gridTop);
    OnListeningPoetryListPage* poems = OpenPoems();
    ASSERT_TRUE(poems);
    EXPECT_EQ(poems->RowsPerPage(), screen.poemRows);
    EXPECT_EQ(static_cast<int>(poems->Rows().size()), screen.poemRows);
    EXPECT_EQ(poems->content->GetComponent<engine::VerticalLayoutGroup>()->padding.top,
              screen.poemTop);
    engine::DestroyImmediate(grid->gameObject());
    engine::DestroyImmediate(poems->gameObject());
  }
}

TEST_F(ListeningPagesTest, TheBackKeyClosesAPageWithItsShield) {
  engine::Screen::SetSize(1920, 1080);
  for (bool grid : {true, false}) {
    SCOPED_TRACE(grid ? "grid" : "poems");
    engine::Component* page = grid ? static_cast<engine::Component*>(OpenGrid())
                                   : static_cast<engine::Component*>(OpenPoems());
    ASSERT_TRUE(page);
    // The back key destroys both objects, so they are held in Refs, which turn false then; plain
    // pointers could not be tested afterwards.
    engine::Ref<engine::GameObject> object(page->gameObject());
    engine::Ref<engine::GameObject> shield(
        grid ? static_cast<OnListeningPageMonoCommon*>(page)->Shield()
             : static_cast<OnListeningPoetryListPage*>(page)->Shield());
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->Parent(), object->Parent());
    EXPECT_LT(shield->SiblingIndex(), object->SiblingIndex()) << "the shield lies behind";
    // The newest id has to belong to this page, otherwise the back key below would be answered by
    // something else.
    ASSERT_EQ(zuvo::BackEventManager::Ids().back(), zuvo::BackEventManager::IdOf(object.Get()));
    zuvo::BackEventManager::TriggerBack();
    Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(shield);
    // No registration may stay behind, and the second round relies on starting from none.
    EXPECT_EQ(zuvo::BackEventManager::Count(), 0);
  }
}

// Both pages at the four checked screens: the screen check finds nothing (pictures kept with
// ZUVO_KEEP_SHOTS=DIR).
TEST_F(ListeningPagesTest, BothPagesAtTheFourScreens) {
  const struct { int w, h; } screens[] = {{1104, 621}, {1280, 720}, {2340, 1080}, {2048, 1536}};
  // Lies beside the root, not in it, so TearDown does not remove it; the last line of the test
  // does.
  fs::path shots = root.string() + "-shots";
  fs::create_directories(shots);
  std::string idioms = "【寓言故事】\n";
  for (const char* name : {"乌鸦喝水", "守株待兔",     "亡羊补牢-1", "亡羊补牢-完", "伯乐相马-1",
                           "凿壁借光", "盘古开天地-1", "女娲补天",   "大禹治水",    "精卫填海",
                           "夸父逐日", "后羿射日",     "愚公移山",   "刻舟求剑",    "画蛇添足",
                           "掩耳盗铃", "拔苗助长",     "狐假虎威",   "井底之蛙",    "叶公好龙",
                           "对牛弹琴", "望梅止渴",     "闻鸡起舞",   "卧薪尝胆",    "三顾茅庐"})
    idioms += std::string(name) + "\n";
  bool first = true;
  for (const auto& screen : screens) {
    const std::string size = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    SCOPED_TRACE(size);
    // SetUp has already prepared an engine for the first screen, so a relaunch is needed only from
    // the second on. List and stored titles are written after it, so that every screen shows the
    // same marks.
    if (!first) Relaunch();
    first = false;
    WriteTable("成语故事列表", idioms);
    zuvo::HPrefs::Me().SetListeningIdiomTitle(u"守株待兔");
    zuvo::HPrefs::Me().SetListeningPoemTitle(u"绝句•迟日江山丽");
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Software;
    o.width = screen.w;
    o.height = screen.h;
    o.screenshotDir = shots;
    o.screenCheckFile = shots / "findings.txt";
    o.drawOnlyWhenRead = true;
    engine::Display* display = engine::Display::Install(engine, o);
    OnListeningPageMonoCommon* grid = OpenGrid();
    ASSERT_TRUE(grid);
    // One frame passes before the picture is requested and one after it. The page is destroyed
    // only after that second frame, so that it is still there to be drawn.
    Step();
    display->RequestScreenshot("listening-grid-" + size + ".png");
    Step();
    engine::DestroyImmediate(grid->gameObject());
    OnListeningPoetryListPage* poems = OpenPoems();
    ASSERT_TRUE(poems);
    Step();
    display->RequestScreenshot("listening-poems-" + size + ".png");
    Step();
    // Writes out pending pictures, so that the check for the file does not depend on timing.
    display->FlushScreenshots();
    EXPECT_TRUE(fs::exists(shots / ("listening-poems-" + size + ".png")));
  }
  // Runs before the folder is removed below. Pictures from an earlier run with the same name are
  // overwritten.
  if (const char* keep = std::getenv("ZUVO_KEEP_SHOTS"))
    for (const auto& e : fs::directory_iterator(shots))
      fs::copy(e.path(), fs::path(keep) / e.path().filename(),
               fs::copy_options::overwrite_existing);
  std::ifstream in(shots / "findings.txt");
  std::stringstream findings;
  findings << in.rdbuf();
  // Comparing the whole text makes a failure print the findings themselves.
  EXPECT_EQ(findings.str(), "");
  std::error_code ec;
  fs::remove_all(shots, ec);
}

}  // namespace
}  // namespace zuvotest
