// The card library's filters and search: typed and composed text through the search input (the
// script steps `text`, `compose` and `key`), the unsupported-input dialog, the exclusive filters,
// the spacers and the box over the first cells.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DialogueBox.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/input/InputScript.h"
#include "engine/render/text/RichText.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/InputField.h"
#include "features/FeaturesComponents.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "services/MyToggle.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace {

using zuvo::MyToggle;
using zuvo::WholeViewOfAllWords;

class LibrarySearchTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvotest::PrepareLibraryContent(root);
  }

  // The library from its template, made by the facade on the current screen, after one frame.
  WholeViewOfAllWords* Open() {
    Facade().CreateWholeViewOfWords();
    Step();
    WholeViewOfAllWords* library = canvas->GetComponentInChildren<WholeViewOfAllWords>();
    EXPECT_TRUE(library && library->SearchInput());
    return library;
  }

  // A display of that size in place of the fixture's (the display sets the screen every frame).
  void PoseScreen(int width, int height) {
    engine::Display::Uninstall();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = width;
    display.height = height;
    engine::Display::Install(engine, display);
  }

  void OpenSearch(WholeViewOfAllWords* library) {
    library->onlyShowSearch->SetIsOn(true);
    Step(2);  // the keyboard comes a frame later
  }

  // Runs script lines (frames from now) through the engine's input, then two more frames.
  void RunScript(const std::string& lines) {
    std::string error;
    auto script = engine::InputScript::Parse(lines, error);
    ASSERT_TRUE(script) << error;
    script->SetStartFrame(engine.Time().FrameCount() + 1);  // frame 0 is the next step
    engine::Input::SetScript(script);
    for (int i = 0; i < 600 && !script->Finished(engine.Time().FrameCount()); ++i) Step();
    Step(2);
    engine::Input::SetScript(nullptr);
  }

  // The open unsupported-input dialog's text without colour tags and spaces, or "".
  static std::u16string ReportText(const WholeViewOfAllWords* library) {
    const zuvo::DialogueBox* box = library->_unsupportedTipBox_zandor_20260727.Get();
    if (!box || !box->content.Get()) return {};
    std::u16string text = engine::RichText::StripTags(box->content->text);
    std::erase(text, u'\u00A0');
    std::erase(text, u' ');
    return text;
  }
  // The characters of the cards shown, in grid order.
  static std::u16string ShownCards(const WholeViewOfAllWords* library) {
    std::u16string shown;
    engine::GameObject* grid = library->gridForWords.Get() ? library->gridForWords->gameObject()
                                                           : nullptr;
    for (size_t i = 0; grid && i < grid->ChildCount(); ++i) {
      engine::GameObject* child = grid->Child(i);
      if (child->ActiveInHierarchy() && child->GetComponent<MyToggle>()) shown += child->Name();
    }
    return shown;
  }
  static std::string PageText(const WholeViewOfAllWords* library) {
    return library->pageTxt.Get() ? engine::ToUtf8(library->pageTxt->text) : std::string();
  }

  // Dialogs on the canvas that are neither hiding nor on their way out.
  int OpenDialogs() const {
    int n = 0;
    engine::GameObject* c = canvas.Get();
    for (size_t i = 0; c && i < c->ChildCount(); ++i) {
      auto* box = c->Child(i)->GetComponent<zuvo::DialogueBox>();
      n += box && !box->IsHiding() && !c->Child(i)->IsDestroyPending();
    }
    return n;
  }
};

// Typed and composed input, a row per behaviour: what the live steps report, what the commit
// (Return) reports, and what is listed and selected.
TEST_F(LibrarySearchTest, TypedAndComposedInputListsCourseCharactersAndReportsTheRest) {
  struct Row {
    const char* name;
    const char* typed;        // script lines before the commit
    const char16_t* live;     // the dialog before the commit ("" none)
    const char16_t* commit;   // the dialog after the commit
    const char16_t* listed;   // the search list after the commit
  };
  const Row rows[] = {
      {"pinyin letters wait for the commit", "0 text n\n1 text i\n", u"", u"不支持输入「ni」", u""},
      {"a composition is never text", "0 compose ni\n1 compose \n2 text 你\n", u"", u"", u"你"},
      {"a digit is reported at once", "0 text 5\n", u"不支持输入「5」", u"不支持输入「5」", u""},
      {"twelve course characters: the first ten", "0 text 天地人你我他一二三四五上\n", u"", u"",
       u"天地人你我他一二三四"},
      {"eleven unsupported: ten and an ellipsis", "0 text abcdefghijk\n", u"",
       u"不支持输入「abcdefghij…」", u""},
      {"an emoji is one character", "0 text 😀你\n", u"不支持输入「😀」", u"不支持输入「😀」",
       u"你"},
      {"a character outside the course at once", "0 text 龙天\n", u"不支持输入「龙」",
       u"不支持输入「龙」", u"天"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WholeViewOfAllWords* library = Open();
    OpenSearch(library);
    engine::InputField* input = library->SearchInput();
    ASSERT_TRUE(input && input->IsFocused()) << "the search box takes the keyboard";
    RunScript(row.typed);
    EXPECT_EQ(engine::ToUtf8(ReportText(library)), engine::ToUtf8(row.live));
    if (input->IsFocused()) RunScript("0 key Return\n");
    EXPECT_EQ(engine::ToUtf8(ReportText(library)), engine::ToUtf8(row.commit));
    EXPECT_EQ(engine::ToUtf8(library->_searchWords), engine::ToUtf8(row.listed));
    EXPECT_EQ(engine::ToUtf8(library->_selectedWords), engine::ToUtf8(row.listed));
    EXPECT_TRUE(input->text.empty()) << "a commit empties the input";
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(OpenDialogs(), *row.commit ? 1 : 0) << "one dialog, however many steps";
    library->BeforeClosing();
    if (zuvo::DialogueBox* box = library->_unsupportedTipBox_zandor_20260727.Get())
      engine::Destroy(box->gameObject());
    Step();
  }
}

}  // namespace

namespace {

// The remembered dialog is a weak handle: once the first report has closed itself, a second
// unsupported character opens a dialog of its own; while it is open, no other report opens.
TEST_F(LibrarySearchTest, ASecondReportOpensOnceTheFirstDialogHasClosedItself) {
  WholeViewOfAllWords* library = Open();
  OpenSearch(library);
  engine::InputField* input = library->SearchInput();
  RunScript("0 text 5\n");
  zuvo::DialogueBox* first = library->_unsupportedTipBox_zandor_20260727.Get();
  ASSERT_TRUE(first);
  ASSERT_FALSE(input->IsFocused()) << "the report closes the keyboard";

  input->ActivateInputField();
  RunScript("0 text 6\n");
  EXPECT_EQ(library->_unsupportedTipBox_zandor_20260727.Get(), first);
  EXPECT_EQ(OpenDialogs(), 1) << "no report while the last one is open";

  PressRight(first);
  StepSeconds(1);
  EXPECT_TRUE(library->_unsupportedTipBox_zandor_20260727.IsDestroyed());
  EXPECT_EQ(OpenDialogs(), 0);

  // The unreported 6 is still in the input, so the next step reports both.
  RunScript("0 text 7\n");
  EXPECT_EQ(engine::ToUtf8(ReportText(library)), "不支持输入「67」");
  EXPECT_NE(library->_unsupportedTipBox_zandor_20260727.Get(), nullptr);
  EXPECT_EQ(OpenDialogs(), 1);
  const std::u16string ops = Pref(u"本地OpList");
  EXPECT_NE(ops.find(u"字卡搜一搜不支持[5]"), std::u16string::npos);
  EXPECT_NE(ops.find(u"字卡搜一搜不支持[67]"), std::u16string::npos);
}

}  // namespace

namespace {

// Searches add up: each lists its new characters after the earlier ones, selects them up to the
// limit and shows the page of the last character found in the search list.
TEST_F(LibrarySearchTest, SearchesAddUpAndShowThePageOfTheLastCharacterFound) {
  const std::u16string course = Facade().pureNewWordsInOrder();
  ASSERT_GE(course.size(), 51u);
  struct Row {
    size_t from, count;  // the course characters typed, then committed
    size_t listed;       // length of the search list after it
    int page;
    size_t selected;
    int dialogs;  // the limit dialog
  };
  const Row rows[] = {
      {0, 1, 1, 1, 1, 0},     {1, 1, 2, 1, 2, 0},     {2, 10, 12, 1, 12, 0},
      {12, 10, 22, 1, 22, 0}, {22, 10, 32, 1, 32, 0}, {32, 10, 42, 1, 42, 0},
      {42, 8, 50, 2, 50, 0},  // the 46th listed is on the second page
      {0, 1, 50, 1, 50, 0},   // found again: its own page, nothing added
      {50, 1, 51, 2, 50, 1},  // listed, but the 51st is refused with the limit dialog
  };
  WholeViewOfAllWords* library = Open();
  OpenSearch(library);
  engine::InputField* input = library->SearchInput();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from);
    input->ActivateInputField();
    RunScript("0 text " + engine::ToUtf8(course.substr(row.from, row.count)) + "\n1 key Return\n");
    EXPECT_EQ(library->_searchWords.size(), row.listed);
    EXPECT_EQ(library->_searchWords, course.substr(0, row.listed));
    EXPECT_EQ(library->_currentPage, row.page);
    EXPECT_EQ(library->_selectedWords, course.substr(0, row.selected));
    EXPECT_EQ(OpenDialogs(), row.dialogs);
  }
  const std::u16string ops = Pref(u"本地OpList");
  EXPECT_NE(ops.find(u"字卡搜一搜选中[" + course.substr(2, 10) + u"]"), std::u16string::npos);
}

// The keyboard comes a frame after the box opens: the input is selected and focused and the text
// input is on; closing the box ends it.
TEST_F(LibrarySearchTest, TheKeyboardOpensAFrameAfterTheBox) {
  WholeViewOfAllWords* library = Open();
  engine::InputField* input = library->SearchInput();
  library->onlyShowSearch->SetIsOn(true);
  EXPECT_TRUE(input->IsActiveAndEnabled());
  EXPECT_FALSE(input->IsFocused());
  Step();
  EXPECT_TRUE(input->IsFocused());
  EXPECT_EQ(engine::EventSystem::Shared().CurrentSelectedGameObject(), input->gameObject());
  EXPECT_TRUE(engine::Input::TextInputActive());
  library->onlyShowSearch->SetIsOn(false);
  Step();
  EXPECT_FALSE(input->gameObject()->ActiveInHierarchy());
  EXPECT_FALSE(engine::Input::TextInputActive());
}

// The box covers the first cells of the first row, three on a phone and four on a tablet, and
// as many empty spacers come first in the grid; closing the box removes them.
TEST_F(LibrarySearchTest, TheBoxCoversTheFirstCellsAndSpacersMakeRoomForIt) {
  struct Row {
    int width, height, span;
  };
  for (const Row& row : {Row{2208, 1242, 3}, Row{2048, 1536, 4}, Row{2400, 1080, 3}}) {
    SCOPED_TRACE(row.width);
    PoseScreen(row.width, row.height);
    WholeViewOfAllWords* library = Open();
    OpenSearch(library);
    engine::GameObject* grid = library->gridForWords->gameObject();
    ASSERT_EQ(library->_searchSpacers_zandor_20260727.size(), size_t(row.span));
    for (int i = 0; i < row.span; ++i)
      EXPECT_EQ(engine::ToUtf8(grid->Child(size_t(i))->Name()),
                "搜索框占位" + std::to_string(i) + "_zandor_20260727");
    engine::Vec3 box[4], first[4], last[4];
    library->onlyShowSearch->myContent->GetComponent<engine::RectTransform>()->GetWorldCorners(box);
    grid->Child(0)->GetComponent<engine::RectTransform>()->GetWorldCorners(first);
    grid->Child(size_t(row.span - 1))->GetComponent<engine::RectTransform>()->GetWorldCorners(last);
    EXPECT_NEAR(box[0].x, first[0].x, 0.5);
    EXPECT_NEAR(box[2].x, last[2].x, 0.5);
    EXPECT_NEAR((box[0].y + box[1].y) / 2, (first[0].y + first[1].y) / 2, 0.5);

    library->onlyShowSearch->SetIsOn(false);
    Step();
    EXPECT_TRUE(library->_searchSpacers_zandor_20260727.empty());
    for (size_t i = 0; i < grid->ChildCount(); ++i)
      EXPECT_NE(grid->Child(i)->Name().rfind(u"搜索框占位", 0), 0u) << "no spacer left";
    library->BeforeClosing();
    Step();
  }
}

}  // namespace

namespace {

// Turning the hard filter on while the search box is open closes the box, empties the search
// list, the input and the selection, and shows page 1 of the hard list.
TEST_F(LibrarySearchTest, TheHardFilterClosesAnOpenSearchBox) {
  WholeViewOfAllWords* library = Open();
  library->SetFocusWords(u"三四五");
  OpenSearch(library);
  engine::InputField* input = library->SearchInput();
  RunScript("0 text 你我\n");
  ASSERT_EQ(library->_searchWords, u"你我");
  ASSERT_EQ(library->_selectedWords, u"你我");
  engine::GameObject* box = library->onlyShowSearch->myContent.Get();
  ASSERT_EQ(library->_searchSpacers_zandor_20260727.size(), 3u);

  library->onlyShowFocus->SetIsOn(true);
  Step();
  EXPECT_FALSE(library->onlyShowSearch->isOn);
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_TRUE(library->_searchWords.empty());
  EXPECT_TRUE(input->text.empty());
  EXPECT_TRUE(library->_lastSearchedWords_zandor_20260727.empty());
  EXPECT_TRUE(library->_selectedWords.empty());
  EXPECT_TRUE(library->_searchSpacers_zandor_20260727.empty());
  EXPECT_EQ(library->_currentPage, 1);
  EXPECT_EQ(engine::ToUtf8(ShownCards(library)), "三四五");
  EXPECT_EQ(PageText(library), "1/1");

  library->onlyShowIgnore->SetIsOn(true);
  EXPECT_FALSE(library->onlyShowFocus->isOn) << "the filters exclude each other";
}

// Turning the last filter off shows the grade's initial page of all characters again; an empty
// hard list with its filter on shows no card and "0/0".
TEST_F(LibrarySearchTest, TheLastFilterOffShowsTheInitialPageAndAnEmptyListNothing) {
  SetPref(u"字卡_各年级页码", u"1-2");
  WholeViewOfAllWords* library = Open();
  const std::u16string course = Facade().pureNewWordsInOrder();
  EXPECT_EQ(library->_currentPage, 2);
  library->onlyShowFocus->SetIsOn(true);
  Step();
  EXPECT_EQ(PageText(library), "0/0");
  EXPECT_TRUE(ShownCards(library).empty());
  library->onlyShowFocus->SetIsOn(false);
  Step();
  EXPECT_EQ(library->_currentPage, 2);
  EXPECT_EQ(PageText(library), "2/2");
  EXPECT_EQ(ShownCards(library), course.substr(45));
}

}  // namespace

namespace {

// In a window the text comes as SDL text input and editing events: composition stays out of the
// search, committed text is searched.
TEST_F(LibrarySearchTest, WindowTextEventsReachTheSearch) {
#ifdef ZUVO_SANITIZED
  GTEST_SKIP() << "Mesa's driver stack leaks at exit under LeakSanitizer";
#endif
  engine::Display::Uninstall();
  engine::DisplayOptions display;
  display.mode = engine::DisplayMode::Window;
  display.width = 1104;
  display.height = 621;
  engine::Display::Install(engine, display);
  if (engine::Display::Current()->Mode() != engine::DisplayMode::Window)
    GTEST_SKIP() << "no window here";
  WholeViewOfAllWords* library = Open();
  OpenSearch(library);
  ASSERT_TRUE(engine::Input::TextInputActive());
  auto push = [](Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT)
      SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    else
      SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    SDL_PushEvent(&e);
  };
  push(SDL_TEXTEDITING, "ni");
  Step();
  EXPECT_EQ(library->SearchInput()->Composition(), u"ni");
  EXPECT_TRUE(library->_searchWords.empty());
  push(SDL_TEXTEDITING, "");
  push(SDL_TEXTINPUT, "你");
  Step();
  EXPECT_EQ(library->_searchWords, u"你");
  EXPECT_EQ(library->_unsupportedTipBox_zandor_20260727.Get(), nullptr);
}

}  // namespace
