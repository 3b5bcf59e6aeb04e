// The idiom chapters page on the app's features screen and its template, over story lists of the
// test's own (65 other stories where the pack has two) and a stand-in reader: the opening page
// and counter (the 41st other story, a title found nowhere with and without button pages), an odd
// picture count, the picture cards' fill, a story in parts pressed twice, the arrows' wraps, the
// highlight reached backwards, a story's end with and without its content, the back key mid-story,
// and the template at the four checked screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "core/IGameIdiom.h"
#include "data/HPrefs.h"
#include "engine/core/Prototype.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "features/02Features/FlowLinePlaygroundIdiomMono.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

namespace fs = std::filesystem;
using zuvo::FlowLinePlaygroundIdiomMono;
using ChaptersPage = FlowLinePlaygroundIdiomMono;
using ChaptersStrings = std::vector<std::u16string>;

// The reader's stand-in: named like the story, finished by the test.
class ChaptersFakeReader : public engine::Component, public zuvo::IGameIdiom {
 public:
  // No fields to fill: the prefab written in SetUp names this component by type alone.
  static void Describe(engine::FieldList<ChaptersFakeReader>&) {}
  // Actions are kept in order until Finish runs them. The default id is enough because
  // RemoveOnFinish ignores it.
  zuvo::ListenerId AddOnFinish(std::function<void()> action) override {
    finish_.push_back(std::move(action));
    return zuvo::ListenerId{};
  }
  void RemoveOnFinish(zuvo::ListenerId) override {}
  void Uninstall() override { engine::Destroy(gameObject()); }
  void Finish() {
    // The actions are moved out before the first one runs, because a callback may uninstall the
    // reader or add another action while the loop is going. It also keeps an action from running
    // twice.
    auto actions = std::move(finish_);
    for (auto& a : actions) a();
  }

 private:
  std::vector<std::function<void()>> finish_;
};

// "故事1" … "故事n".
ChaptersStrings ChaptersOthers(int n) {
  ChaptersStrings out;
  for (int i = 1; i <= n; ++i) out.push_back(u"故事" + engine::ToUtf16(std::to_string(i)));
  return out;
}

// How often the operation log holds the learned mark of `story`.
int ChaptersMarks(const std::u16string& ops, std::u16string_view story) {
  // The closing bracket is part of the search text, so counting "故事1" does not also count "故事10".
  const std::u16string line = u"成语故事已学戳[" + std::u16string(story) + u"]";
  int n = 0;
  for (size_t at = ops.find(line); at != std::u16string::npos; at = ops.find(line, at + 1)) ++n;
  return n;
}

// Each test gets a small content folder under root. Open writes the list and the saved title,
// starts the features screen and hands back its page; the static helpers then read what is shown,
// and Tap acts on it the way a finger would.
class IdiomChaptersTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    // The type has to be registered before the prefab that names it is loaded.
    engine::ComponentType::Register<ChaptersFakeReader>("ChaptersFakeReader");
    const fs::path content = ZUVO_CONTENT_DIR;
    fs::create_directories(root / "scenes");
    // The features scene itself is the app's own, so the page is tested inside its real
    // surroundings; the story data around it is made up below.
    fs::copy_file(content / "scenes" / "02特色功能.json", root / "scenes" / "02特色功能.json",
                  fs::copy_options::overwrite_existing);
    WriteScene("01首页面");
    Write("预制体-识字/成语故事.prefab.json",
          R"({"name": "成语故事", "layer": 5, "components": [{"type": "RectTransform"},
              {"type": "ChaptersFakeReader"}]})");
    // Only three stories have entries. Cards without one, such as 凿壁借光, must cope with a missing
    // subtitle.
    Write("SO/成语故事列表.json", R"({"type": "DataIdiomTable", "siblings": [
      ["乌鸦喝水", {"subtitle": "遇到困难要动脑筋", "value": "v"}],
      ["画蛇添足", {"subtitle": "多此一举", "value": "v"}],
      ["伯乐相马-1", {"subtitle": "识才", "value": "v"}]]})");
    // Sheets: one named like its title, one holding a subtitle's picture.
    fs::create_directories(root / "成语缩略图");
    // All sheets share one image, since the tests compare sprite names and not pixels.
    for (const char* sheet : {"乌鸦喝水", "伯乐相马", "蛇"})
      fs::copy_file(content / "词条" / "播放.png",
                    root / "成语缩略图" / (std::string(sheet) + ".png"),
                    fs::copy_options::overwrite_existing);
    // The sheet 蛇 is named like no title and holds "多此一举", the subtitle of 画蛇添足, so that card can
    // find its picture only through the subtitle.
    for (const auto& [sheet, sprite] :
         {std::pair{"乌鸦喝水", "乌鸦喝水"}, std::pair{"伯乐相马", "伯乐相马"},
          std::pair{"蛇", "多此一举"}})
      Write(std::string("成语缩略图/") + sheet + ".sheet.json",
            std::string(R"({"image": ")") + sheet + R"(.png", "sprites": [{"name": ")" + sprite +
                R"(", "rect": [0, 0, 96, 96]}]})");
    // Only these two stories have content, and an empty allData is enough to count as such.
    // Finishing any other story must not mark it learned.
    for (const char* story : {"乌鸦喝水", "伯乐相马-2"})
      Write(std::string("成语SO/") + story + ".json", R"({"type": "DataIdiom", "allData": []})");
  }

  void WriteList(const ChaptersStrings& lines) {
    std::string text;
    // One story a line. An empty list writes an empty file, which leaves the page without button
    // pages.
    for (const auto& line : lines) text += engine::ToUtf8(line) + "\n";
    Write("Table/成语故事列表.txt", text);
  }
  // The page on the features screen after its first frame, the list and title as given.
  engine::Ref<ChaptersPage> Open(const ChaptersStrings& list, std::u16string_view saved,
                                 int width = 1104, int height = 621,
                                 engine::DisplayOptions* options = nullptr) {
    // The facade keeps the list it read: a second page of the test starts a fresh app.
    if (opened_) {
      // The fresh app does not know the scenes in the test's content yet, so they are registered
      // again before one is loaded.
      Relaunch();
      engine.Scenes().RegisterScenesInContent();
    }
    opened_ = true;
    // The list and the saved title must be in place before the scene loads, because the page picks
    // its opening page from them.
    WriteList(list);
    SetPref(u"看成语标题", saved);
    // The display of an earlier Open goes first, then the new one is installed with this call's
    // size.
    engine::Display::Uninstall();
    engine::DisplayOptions display;
    if (options)
      display = *options;
    else
      display.mode = engine::DisplayMode::Null;
    // Width and height come from the arguments even when options are passed in.
    display.width = width;
    display.height = height;
    engine::Display::Install(engine, display);
    // The link makes the features screen open the chapters page. It is also the value a test still
    // finds when no story could be started.
    Facade().SetPlayingLink(u"成语列表-全部");
    Facade().MyLoadScene(u"02特色功能");
    Step(2);
    zuvo::FlowLineFeaturesSceneMono* screen = Screen();
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded here
    // and an empty Ref returned; callers assert on that before they touch the page.
    EXPECT_TRUE(screen && screen->currentGame);
    if (!screen || !screen->currentGame) return {};
    return engine::Ref<ChaptersPage>(screen->currentGame->GetComponent<ChaptersPage>());
  }
  // gtest builds a new fixture for each test, so only a second Open within the same test
  // relaunches the app.
  bool opened_ = false;
  static zuvo::FlowLineFeaturesSceneMono* Screen() {
    return zuvo::FlowLineFeaturesScene::Instance().myMono.Get();
  }
  static std::u16string Counter(ChaptersPage* page) { return page->pageText->text; }
  static bool PicturesShown(ChaptersPage* page) { return page->PictureView()->ActiveSelf(); }
  // The page keeps its cards and switches them on and off, so inactive ones are skipped and the
  // names come in display order.
  static ChaptersStrings ShownCards(ChaptersPage* page) {
    ChaptersStrings out;
    for (const auto& card : page->cardsWithBg)
      if (card && card->ActiveSelf()) out.push_back(card->Name());
    return out;
  }
  static ChaptersStrings ShownButtons(ChaptersPage* page) {
    ChaptersStrings out;
    for (const auto& b : page->_noBgCards)
      if (b && b->ActiveSelf()) out.push_back(b->Name());
    return out;
  }
  // Looks among the active cards only; a card that belongs to another page gives null.
  static engine::GameObject* Card(ChaptersPage* page, std::u16string_view name) {
    for (const auto& card : page->cardsWithBg)
      if (card && card->ActiveSelf() && card->Name() == name) return card.Get();
    return nullptr;
  }
  static engine::GameObject* NameButton(ChaptersPage* page, std::u16string_view name) {
    for (const auto& b : page->_noBgCards)
      if (b && b->ActiveSelf() && b->Name() == name) return b.Get();
    return nullptr;
  }
  // A missing object gives the clear colour, so the colour comparison fails instead of reading
  // through null.
  static engine::Color FaceOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::Image>()->color : engine::Color::Clear();
  }
  static engine::Image* Thumbnail(engine::GameObject* card) {
    return card->Find(u"缩略图")->GetComponent<engine::Image>();
  }
  static std::u16string TextIn(engine::GameObject* card, std::u16string_view child) {
    return card->Find(child)->GetComponent<engine::Text>()->text;
  }
  // A press and release at the middle of the object, through the screen.
  void Tap(engine::GameObject* go) {
    // A failed ASSERT leaves Tap alone and not the test that called it; the checks after the call
    // still run.
    ASSERT_TRUE(go);
    engine::Vec3 c[4];
    go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre. The tap goes in as
    // screen input and reaches whatever lies on top there, unlike Press, which calls the button
    // directly.
    engine::Input::InjectTap(canvas->RootCanvas()->WorldToScreen((c[0] + c[2]) * 0.5f));
    Step(2);
  }
  static ChaptersFakeReader* Reader() {
    zuvo::FlowLineFeaturesSceneMono* screen = Screen();
    engine::GameObject* page = screen ? screen->idiomPlayingPage.Get() : nullptr;
    // A destroyed object can still be reached until the frame ends, so one whose destruction is
    // pending already counts as gone.
    return page && !page->IsDestroyPending() ? page->GetComponent<ChaptersFakeReader>() : nullptr;
  }
  // The pack's thumbnails and story table in place of the test's.
  void UsePackPictures() {
    const fs::path content = ZUVO_CONTENT_DIR;
    // The test's own sheets must go first, or they would mix with the pack's and upset the sheet
    // count. Call this before Open, which loads the page that reads them.
    fs::remove_all(root / "成语缩略图");
    fs::copy(content / "成语缩略图", root / "成语缩略图", fs::copy_options::recursive);
    fs::copy_file(content / "SO" / "成语故事列表.json", root / "SO" / "成语故事列表.json",
                  fs::copy_options::overwrite_existing);
  }
  // The pack's own list: the reader's four and the three parts of 伯乐相马.
  static ChaptersStrings PackList() {
    // Five of the seven lines are picture titles, so only the two parts of 亡羊补牢 are left for
    // buttons.
    return {u"乌鸦喝水",   u"守株待兔",   u"亡羊补牢-1", u"亡羊补牢-完",
            u"伯乐相马-1", u"伯乐相马-2", u"伯乐相马-完"};
  }
};

TEST_F(IdiomChaptersTest, TheSavedTitleOpensItsPageWithTheCounter) {
  const ChaptersStrings others = ChaptersOthers(65);
  const ChaptersStrings none;
  struct Row {
    const char* what;
    const ChaptersStrings* list;
    const char16_t* saved;
    const char16_t* counter;
    bool pictures;
    ChaptersStrings shown;  // cards or buttons, the first two
  };
  // The picture cards do not depend on the list: an empty one still gives 13 pages. With 65 other
  // stories there are 13 + 4 = 17, and "故事41" at index 40 falls on the third button page, shown as
  // 16.
  const Row rows[] = {
      {"the 41st other story", &others, u"故事41", u"16 / 17", false, {u"故事41", u"故事42"}},
      {"a part of a picture story",
       &others,
       u"伯乐相马-2",
       u"5 / 17",
       true,
       {u"曾子杀猪", u"伯乐相马-"}},
      {"a title found nowhere", &others, u"没有的故事", u"14 / 17", false, {u"故事1", u"故事2"}},
      {"found nowhere, no button pages",
       &none,
       u"没有的故事",
       u"1 / 13",
       true,
       {u"凿壁借光", u"乌鸦喝水"}},
      {"the odd picture card", &none, u"丑小鸭-完", u"13 / 13", true, {u"丑小鸭-"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Cleared for each row, so the log check below sees this opening and not an earlier one.
    messages.clear();
    engine::Ref<ChaptersPage> page = Open(*row.list, row.saved);
    ASSERT_TRUE(page);
    EXPECT_EQ(Counter(page.Get()), row.counter);
    EXPECT_EQ(PicturesShown(page.Get()), row.pictures);
    // Exactly one of the two views is active at a time.
    EXPECT_NE(page->ButtonView()->ActiveSelf(), row.pictures);
    ChaptersStrings shown = row.pictures ? ShownCards(page.Get()) : ShownButtons(page.Get());
    if (shown.size() > 2) shown.resize(2);
    EXPECT_EQ(shown, row.shown);
    // The log counts the titles before the cut, 28, and not the 25 cards made from them.
    EXPECT_TRUE(Logged("[IdiomChapters] 有图的成语：28"));
  }
  // A button page holds twenty names, the last one what is left.
  engine::Ref<ChaptersPage> page = Open(others, u"故事65");
  ASSERT_TRUE(page);
  // The fourth button page starts at index 60, which leaves five names.
  EXPECT_EQ(ShownButtons(page.Get()),
            (ChaptersStrings{u"故事61", u"故事62", u"故事63", u"故事64", u"故事65"}));
  page = Open(others, u"故事1");
  EXPECT_EQ(ShownButtons(page.Get()).size(), 20u);
  // The pack's list: 25 picture cards and the two parts of 亡羊补牢 on one button page.
  page = Open(PackList(), u"亡羊补牢-完");
  ASSERT_TRUE(page);
  EXPECT_EQ(Counter(page.Get()), u"14 / 14");
  EXPECT_EQ(ShownButtons(page.Get()), (ChaptersStrings{u"亡羊补牢-1", u"亡羊补牢-完"}));
}

TEST_F(IdiomChaptersTest, PictureCardsShowTheirTitlePictureAndSubtitle) {
  struct Row {
    const char16_t* saved;  // opens the card's page
    const char16_t* card;
    const char16_t* title;
    const char16_t* subtitle;
    const char* sprite;  // "" for an empty thumbnail
  };
  // The table gives 伯乐相马-1 a subtitle, yet the card of a story in parts shows none. 凿壁借光 has
  // neither entry nor sheet, so both its subtitle and its thumbnail stay empty.
  const Row rows[] = {
      {u"乌鸦喝水", u"乌鸦喝水", u"乌鸦喝水", u"遇到困难要动脑筋", "乌鸦喝水"},
      {u"凿壁借光", u"凿壁借光", u"凿壁借光", u"", ""},
      {u"伯乐相马-1", u"伯乐相马-", u"伯乐相马", u"", "伯乐相马"},
      // No picture of its own: the subtitle's picture, and the subtitle is its name.
      {u"画蛇添足", u"画蛇添足", u"画蛇添足", u"多此一举", "多此一举"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.card));
    engine::Ref<ChaptersPage> page = Open(PackList(), row.saved);
    ASSERT_TRUE(page);
    engine::GameObject* card = Card(page.Get(), row.card);
    ASSERT_TRUE(card);
    EXPECT_EQ(TextIn(card, u"标题"), row.title);
    EXPECT_EQ(TextIn(card, u"副标题"), row.subtitle);
    engine::Image* thumbnail = Thumbnail(card);
    EXPECT_EQ(thumbnail->sprite ? thumbnail->sprite->SpriteName() : "", row.sprite);
    // The panel with the part buttons starts closed on every one of these cards.
    EXPECT_FALSE(card->Find(u"续集")->ActiveSelf());
  }
}

TEST_F(IdiomChaptersTest, AStoryInPartsOpensItsButtonsOnceAndAPartPlays) {
  engine::Ref<ChaptersPage> page = Open(PackList(), u"伯乐相马-1");
  ASSERT_TRUE(page);
  engine::GameObject* card = Card(page.Get(), u"伯乐相马-");
  ASSERT_TRUE(card);
  // The first press on a story in parts opens its buttons and plays nothing.
  Tap(card->Find(u"监听板"));
  engine::GameObject* parts = card->Find(u"续集");
  ASSERT_TRUE(parts->ActiveSelf());
  EXPECT_EQ(Thumbnail(card)->color, ChaptersPage::GreyThumbnail());
  ASSERT_EQ(parts->ChildCount(), 3u);
  // The buttons are placed from the template's own height, each 150 below the one before, so the
  // third sits 300 lower.
  const float y =
      card->Find(u"续集的按钮模版")->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  const char16_t* names[] = {u"伯乐相马-1", u"伯乐相马-2", u"伯乐相马-完"};
  const char16_t* labels[] = {u"第1集", u"第2集", u"第3集"};
  // The pointers are kept to tell the same buttons from new ones with equal names after the second
  // press.
  std::vector<engine::GameObject*> made;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* b = parts->Child(i);
    made.push_back(b);
    EXPECT_EQ(b->Name(), names[i]);
    EXPECT_EQ(b->GetComponentInChildren<engine::Text>()->text, labels[i]);
    EXPECT_EQ(FaceOf(b), ChaptersPage::PartColour(int(i)));
    EXPECT_FLOAT_EQ(b->GetComponent<engine::RectTransform>()->AnchoredPosition().y, y - 150.f * i);
  }
  // A second press on the grey card does nothing: the same three buttons stay.
  Tap(card->Find(u"标题"));
  ASSERT_EQ(parts->ChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(parts->Child(i), made[i]);
  EXPECT_FALSE(Reader());
  // The second part plays over the hidden page.
  Tap(parts->Child(1));
  ChaptersFakeReader* reader = Reader();
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->gameObject()->Name(), u"伯乐相马-2");
  // The reader is a sibling of the page. As its child it would be hidden together with it.
  EXPECT_EQ(reader->gameObject()->Parent(), page->gameObject()->Parent());
  EXPECT_FALSE(page->gameObject()->ActiveSelf());
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语故事");
  EXPECT_EQ(Pref(u"看成语标题"), u"伯乐相马-2");
  reader->Finish();
  Step();
  EXPECT_TRUE(page->gameObject()->ActiveSelf());
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  // The record holds the base title between bars and not the part, so finishing the second part
  // alone marks the whole story. It counts because 伯乐相马-2 has content.
  EXPECT_EQ(Pref(u"已学成语故事"), u"|伯乐相马|");
  // The page kept its open buttons; turning the page closes them and whitens the thumbnail.
  EXPECT_TRUE(parts->ActiveSelf());
  // Going forward and back returns to the same page, and the same card object is used again, so
  // its state must have been reset on the way.
  page->nextBtn->Press();
  page->previousBtn->Press();
  EXPECT_FALSE(parts->ActiveSelf());
  EXPECT_EQ(Thumbnail(card)->color, engine::Color::White());
}

TEST_F(IdiomChaptersTest, AStoryEndsLearnedOnlyWithItsContentAndTheBackKeyMarksNothing) {
  struct Row {
    const char16_t* story;
    bool finish;  // else the back key
    const char16_t* learned;
    const char* logged;
  };
  // The same story is finished in one row and left in another, to show that the ending decides;
  // 凿壁借光 is finished but has no content, so it is not marked either.
  const Row rows[] = {
      {u"乌鸦喝水", true, u"|乌鸦喝水|", "[IdiomChapters] 播放：乌鸦喝水"},
      {u"凿壁借光", true, u"", "[Idiom] 没有故事内容，不记已学：凿壁借光"},
      {u"乌鸦喝水", false, u"", "[IdiomChapters] 播放：乌鸦喝水"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.story) + (row.finish ? " finished" : " left"));
    // Whatever an earlier row marked is wiped, so the check below sees this row's result alone.
    SetPref(u"已学成语故事", u"");
    messages.clear();
    engine::Ref<ChaptersPage> page = Open(PackList(), row.story);
    ASSERT_TRUE(page);
    engine::GameObject* card = Card(page.Get(), row.story);
    ASSERT_TRUE(card);
    // The log may already hold marks from an earlier row, so the growth is compared and not the
    // total.
    const int opsBefore = ChaptersMarks(zuvo::HPrefs::Me().OplistForLocal(), row.story);
    Tap(card->Find(u"监听板"));
    ASSERT_TRUE(Reader());
    EXPECT_EQ(Reader()->gameObject()->Name(), row.story);
    // A story told in one piece plays at once, and its thumbnail never turns grey.
    EXPECT_EQ(Thumbnail(card)->color, engine::Color::White());
    if (row.finish)
      Reader()->Finish();
    else
      Back();
    Step();
    EXPECT_FALSE(Reader());
    EXPECT_TRUE(page->gameObject()->ActiveSelf());
    EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
    EXPECT_EQ(Pref(u"已学成语故事"), row.learned);
    EXPECT_TRUE(Logged(row.logged));
    // The log must agree with the preference: one new mark where a title was learned, none where
    // the expected text is empty.
    EXPECT_EQ(ChaptersMarks(zuvo::HPrefs::Me().OplistForLocal(), row.story),
              opsBefore + (*row.learned ? 1 : 0));
  }
}

TEST_F(IdiomChaptersTest, WithoutTheReadersTemplateThePageStays) {
  // Removed before the app opens the page, so the template cannot have been loaded already.
  fs::remove(root / "预制体-识字/成语故事.prefab.json");
  engine::Ref<ChaptersPage> page = Open(PackList(), u"乌鸦喝水");
  ASSERT_TRUE(page);
  Tap(Card(page.Get(), u"乌鸦喝水")->Find(u"监听板"));
  EXPECT_TRUE(Logged("[IdiomChapters] 没有故事页模板：预制体-识字/成语故事"));
  EXPECT_FALSE(Reader());
  EXPECT_TRUE(page->gameObject()->ActiveSelf());
  // The link is still the one Open set: a failed start must leave the playing link alone and the
  // page visible, or the user would face an empty screen.
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表-全部");
}

TEST_F(IdiomChaptersTest, TheArrowsWrapAndStayWithinThePicturePagesWithoutButtonPages) {
  enum class A { Next, Previous, NextPage, PreviousPage };
  struct ArrowStep {
    A arrow;
    const char16_t* counter;
    bool pictures;
  };
  struct Row {
    const char* what;
    int others;
    const char16_t* saved;
    std::vector<ArrowStep> steps;
  };
  // nextBtn and previousBtn are tapped on picture pages, nextPageBtn and previousPageBtn on button
  // pages. The steps of a row build on each other, so each counter depends on the tap before it.
  const Row rows[] = {
      {"13 + 4 pages",
       65,
       u"凿壁借光",
       {{A::Previous, u"17 / 17", false},
        {A::NextPage, u"1 / 17", true},
        {A::Next, u"2 / 17", true},
        {A::Previous, u"1 / 17", true}}},
      {"from the last picture page",
       65,
       u"丑小鸭-1",
       {{A::Next, u"14 / 17", false},
        {A::PreviousPage, u"13 / 17", true},
        {A::Next, u"14 / 17", false},
        {A::NextPage, u"15 / 17", false},
        {A::PreviousPage, u"14 / 17", false}}},
      {"no button pages",
       0,
       u"凿壁借光",
       {{A::Previous, u"13 / 13", true}, {A::Next, u"1 / 13", true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine::Ref<ChaptersPage> page = Open(ChaptersOthers(row.others), row.saved);
    ASSERT_TRUE(page);
    for (const ArrowStep& s : row.steps) {
      SCOPED_TRACE(engine::ToUtf8(s.counter));
      engine::Button* arrow = s.arrow == A::Next       ? page->nextBtn.Get()
                              : s.arrow == A::Previous ? page->previousBtn.Get()
                              : s.arrow == A::NextPage ? page->nextPageBtn.Get()
                                                       : page->previousPageBtn.Get();
      // Tapped through the screen and not pressed in code, so an arrow that is hidden or covered
      // would show up as a failure.
      Tap(arrow->gameObject());
      EXPECT_EQ(Counter(page.Get()), s.counter);
      EXPECT_EQ(PicturesShown(page.Get()), s.pictures);
      EXPECT_NE(page->ButtonView()->ActiveSelf(), s.pictures);
      if (s.pictures) {
        // Switching views is not enough; the page reached must also have been filled.
        EXPECT_FALSE(ShownCards(page.Get()).empty());
      } else {
        EXPECT_FALSE(ShownButtons(page.Get()).empty());
      }
    }
  }
}

TEST_F(IdiomChaptersTest, ReachingAButtonPageBackwardsHighlightsTheSavedTitle) {
  // "故事5" has index 4, so it lies on the first button page, 14 of 17.
  engine::Ref<ChaptersPage> page = Open(ChaptersOthers(65), u"故事5");
  ASSERT_TRUE(page);
  EXPECT_EQ(FaceOf(NameButton(page.Get(), u"故事5")), page->_highlightC);
  Tap(page->nextPageBtn->gameObject());
  Tap(page->nextPageBtn->gameObject());
  EXPECT_EQ(Counter(page.Get()), u"16 / 17");
  // The saved title is not on this page, so no button may be left as the current one; a stale one
  // would be recoloured by the next tap.
  EXPECT_FALSE(page->_curretnBtn);
  Tap(page->previousPageBtn->gameObject());
  Tap(page->previousPageBtn->gameObject());
  EXPECT_EQ(Counter(page.Get()), u"14 / 17");
  // Looked up again, since turning pages may have given the name to another button.
  engine::GameObject* saved = NameButton(page.Get(), u"故事5");
  ASSERT_TRUE(saved);
  EXPECT_EQ(FaceOf(saved), page->_highlightC);
  EXPECT_EQ(page->_curretnBtn->gameObject(), saved);
  EXPECT_EQ(FaceOf(NameButton(page.Get(), u"故事6")), page->_defaultC);
  // Another name: the saved one back to the default colour, the new one highlighted and played.
  Tap(NameButton(page.Get(), u"故事7"));
  // The old highlight is taken back through _curretnBtn, which is why it had to be set again when
  // the page was reached backwards.
  EXPECT_EQ(FaceOf(saved), page->_defaultC);
  EXPECT_EQ(FaceOf(NameButton(page.Get(), u"故事7")), page->_highlightC);
  ASSERT_TRUE(Reader());
  EXPECT_EQ(Reader()->gameObject()->Name(), u"故事7");
  EXPECT_EQ(Pref(u"看成语标题"), u"故事7");
  Reader()->Finish();
  Step();
  EXPECT_TRUE(Logged("[IdiomChapters] 读完：故事7"));
  EXPECT_TRUE(Logged("[Idiom] 没有故事内容，不记已学：故事7"));
  // The highlight follows the story just read and is still there when the page comes back.
  EXPECT_EQ(FaceOf(NameButton(page.Get(), u"故事7")), page->_highlightC);
}

TEST_F(IdiomChaptersTest, EveryPictureCardOfThePackFindsItsThumbnail) {
  UsePackPictures();
  engine::Ref<ChaptersPage> page = Open(PackList(), u"凿壁借光");
  ASSERT_TRUE(page);
  // One sheet more than the 25 cards; adding or removing a sheet in the pack means changing this
  // number.
  ASSERT_EQ(page->_thumbnailSheets.size(), 26u);
  // 凿壁借光 is the first card, so the walk starts at page 0 and passes each of the 13 picture pages
  // once.
  for (int p = 0; p < page->Pages().picturePages; ++p) {
    for (const std::u16string& name : ShownCards(page.Get())) {
      SCOPED_TRACE(engine::ToUtf8(name));
      engine::Image* thumbnail = Thumbnail(Card(page.Get(), name));
      ASSERT_TRUE(thumbnail->sprite);
      // The pack's sprites carry the base title, so the card "伯乐相马-" must show "伯乐相马".
      EXPECT_EQ(thumbnail->sprite->SpriteName(),
                engine::ToUtf8(zuvo::IdiomListRules::BaseName(name)));
    }
    page->nextBtn->Press();
  }
  // The thirteenth press leaves the picture pages for the single button page.
  EXPECT_EQ(Counter(page.Get()), u"14 / 14");
  EXPECT_FALSE(Logged("[IdiomChapters] 缩略图里没有"));
  // The reader is the one the card carousel plays, and the pack holds it.
  auto carousel =
      Facade().MyLoad<engine::Template>(u"跨场景的资源/成语列表", zuvo::UserType::CurrentScene);
  ASSERT_TRUE(carousel && carousel->Root());
  // The argument true includes inactive objects, as the template's root has not been shown.
  auto* cards = carousel->Root()->GetComponentInChildren<zuvo::FlowLineIdiomCardCarouselMono>(true);
  ASSERT_TRUE(cards);
  // Both pages have to name the same reader, so a change to one path needs the other changed too.
  EXPECT_EQ(page->readingPage, cards->playingPage);
  EXPECT_TRUE(fs::exists(fs::path(ZUVO_CONTENT_DIR) /
                         (engine::ToUtf8(page->readingPage) + ".prefab.json")));
}

TEST_F(IdiomChaptersTest, TheTemplateFitsEveryCheckedScreen) {
  UsePackPictures();
  const fs::path shots = root / "shots";
  fs::create_directories(shots);
  ChaptersStrings list = PackList();
  // With the two parts of 亡羊补牢 these make twenty other stories, so the names are checked on a
  // completely full button page.
  for (const std::u16string& other : ChaptersOthers(18)) list.push_back(other);
  struct Row {
    int w, h;
    float gridTop, pictureBottom;
  };
  // The insets follow the ratio and not the size: 1104x621 and 2208x1242 both come to about 1.78
  // and share their values. 2340x1080 is about 2.17 and 2048x1536 about 1.33.
  const Row rows[] = {{1104, 621, 300, 150},
                      {2208, 1242, 300, 150},
                      {2340, 1080, 200, 120},
                      {2048, 1536, 400, 200}};
  for (const Row& r : rows) {
    const std::string size = std::to_string(r.w) + "x" + std::to_string(r.h);
    SCOPED_TRACE(size);
    engine::DisplayOptions o;
    // Pixels have to be drawn for the screenshots, which the Null mode used by default does not
    // provide.
    o.mode = engine::DisplayMode::Software;
    o.screenshotDir = shots;
    o.screenCheckFile = shots / "findings.txt";
    engine::Ref<ChaptersPage> page = Open(list, u"伯乐相马-1", r.w, r.h, &o);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->noBgParent->GetComponent<engine::GridLayoutGroup>()->padding.top, r.gridTop);
    EXPECT_EQ(page->bgParent->GetComponent<engine::HorizontalLayoutGroup>()->padding.bottom,
              r.pictureBottom);
    // Opens the part buttons, so the picture screenshot and the screen check cover them as well.
    Tap(Card(page.Get(), u"伯乐相马-")->Find(u"监听板"));
    engine::Display* display = engine::Display::Current();
    ASSERT_TRUE(display);
    display->RequestScreenshot("chapters-pictures-" + size);
    // The request is served by the next frame, so a step must follow before the page is replaced.
    Step();
    Open(list, u"故事3", r.w, r.h, &o);
    // Open has installed a new display, so the earlier pointer must not be used any more.
    display = engine::Display::Current();
    display->RequestScreenshot("chapters-names-" + size);
    Step();
    // Pending screenshots are written out before the files are looked for.
    display->FlushScreenshots();
    EXPECT_TRUE(fs::exists(shots / ("chapters-pictures-" + size)));
    EXPECT_TRUE(fs::exists(shots / ("chapters-names-" + size)));
  }
  std::ifstream in(shots / "findings.txt");
  std::stringstream findings;
  findings << in.rdbuf();
  // Read once after all four sizes; any finding fails the test, and its text appears in the
  // failure message.
  EXPECT_EQ(findings.str(), "");
}

}  // namespace
}  // namespace zuvotest
