// The card library's batch buttons on the real template, over a loopback server that records
// the list uploads: each batch game's order of effects (log line, playing link, preparation,
// load), the hand-over of the selection across the load that destroys the library, the empty
// selection texts, the writing check of 蝌 and 蚪, the confirm dialog (count in red, closing it
// keeps the selection), the four marks with their uploads only on change, and the 1000 refusal.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/FacadeHooks.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioSource.h"
#include "features/FeaturesComponents.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "services/MyToggle.h"
#include "tests/data/ServerFixture.h"
#include "tests/features/LibraryFixture.h"

using namespace zuvo;

namespace {

// Recorded requests are filtered by this name, so other traffic to the loopback server does not
// disturb the upload counts.
constexpr const char* kLibraryBatchUpload = "uploadSkipWordsAndSoOnToPHP";

class LibraryBatchTest : public zuvotest::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    zuvotest::PrepareLibraryContent(root);
    // The four scenes after the features screen are the targets of the batch games, and their
    // files must exist before a confirmed batch loads one.
    for (std::u16string_view scene : {AllConst::Scene_FeaturesScene_02,
                                      AllConst::Scene_StudyWord_03, AllConst::Scene_XXLReview_03,
                                      AllConst::Scene_GameXiaoFuXi_03, AllConst::Scene_GameCat_03})
      WriteScene(engine::ToUtf8(scene));
    Login();
    // This is the stored current character that the study test expects to find again once its
    // no-trace lesson is over.
    HPrefs::Me().SetCurrentWord(u"人");
    Drain();
    Enter(AllConst::Scene_FeaturesScene_02);
  }

  // The library as the features screen opens it: the template inside the screen's canvas under
  // the playing link "预制体-字库字表".
  WholeViewOfAllWords* OpenLibrary() {
    Facade().CreateWholeViewOfWords();
    Facade().SetPlayingLink(u"预制体-字库字表");
    Step();
    // A library on its way out can still hang under the canvas, so pending ones are passed over
    // and the last live one is taken. Without a live one the failure is recorded and null
    // returned, which is why callers assert the result before using it.
    WholeViewOfAllWords* view = nullptr;
    if (engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas"))
      for (WholeViewOfAllWords* found : c->GetComponentsInChildren<WholeViewOfAllWords>())
        if (!found->gameObject()->IsDestroyPending()) view = found;
    EXPECT_NE(view, nullptr) << "the template holds the library";
    return view;
  }
  // Selects by the public selection, as taps leave it, and shows it on the page.
  static void Select(WholeViewOfAllWords& view, std::u16string_view words) {
    view._selectedWords.assign(words);
    view.RefreshPageForAllWords();
  }

  // Presses the template's button of that caption (its handler is bound by name).
  static void Press(WholeViewOfAllWords& view, std::u16string_view caption) {
    // The first button with the caption is pressed and the search ends there, so nothing is read
    // from the tree after the handler has run. A caption that is not in the template is a test
    // failure instead of a silent pass.
    for (engine::Button* b : view.gameObject()->GetComponentsInChildren<engine::Button>())
      if (b->gameObject()->Name() == caption) {
        b->Press();
        return;
      }
    ADD_FAILURE() << "no button " << engine::ToUtf8(caption);
  }

  // The newest dialog on the canvas that is not on its way out.
  static DialogueBox* TopBox() {
    // Each live dialog found overwrites the one before, so the last child wins: with open dialogs
    // at children 3 and 5 the one at 5 is returned. A closed dialog may stay among the children
    // while it hides, so hiding ones do not count. The result is null without a canvas or an open
    // dialog.
    DialogueBox* top = nullptr;
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    if (!c) return nullptr;
    for (size_t i = 0; i < c->ChildCount(); ++i)
      if (auto* box = c->Child(i)->GetComponent<DialogueBox>())
        if (!box->IsHiding() && !c->Child(i)->IsDestroyPending()) top = box;
    return top;
  }
  static int OpenBoxes() {
    // Uses the same filter as TopBox, so 0 here means TopBox would return null. A missing canvas
    // counts as 0 too, as the loop condition checks it first.
    int n = 0;
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    for (size_t i = 0; c && i < c->ChildCount(); ++i)
      if (auto* box = c->Child(i)->GetComponent<DialogueBox>())
        if (!box->IsHiding() && !c->Child(i)->IsDestroyPending()) ++n;
    return n;
  }
  static std::u16string BoxText(DialogueBox* box) {
    return box && box->content.Get() ? box->content->text : u"<no box>";
  }
  static std::u16string Red(std::u16string_view text) {
    return HZuvoExtension::Zuvo_AddColor(std::u16string(text), u"red");
  }
  static std::u16string Label(const engine::Ref<MyToggle>& filter) {
    if (!filter.Get() || !filter->myContent.Get()) return u"<no label>";
    auto* text = filter->myContent->GetComponentInChildren<engine::Text>();
    return text ? text->text : u"<no label>";
  }
  std::u16string OpLog() { return HPrefs::Me().OplistForLocal(); }
  // Log lines that are `line` after their time stamp (the cloud log's echo quotes it inside a
  // longer line).
  int CountLines(std::string_view line) const {
    // The first closing bracket must be the one right before the line. For "[12:00] abc\n" it is
    // at 6, the searched tail is 6 long and the text 12, so it counts. A quoted echo has an
    // earlier bracket, and the sum falls short of its length. The ends_with test comes first, so
    // the bracket is known to exist when its position is used.
    const std::string whole = "] " + std::string(line) + "\n";
    int n = 0;
    for (const auto& m : messages)
      n += m.text.ends_with(whole) && m.text.find(']') + whole.size() == m.text.size() ? 1 : 0;
    return n;
  }
  // The count runs from the start of the test, so tests that expect an upload take a value
  // beforehand and compare the difference. Drain comes before each reading, before and after the
  // action.
  size_t Uploads() const { return server.RequestsOf(kLibraryBatchUpload).size(); }

  // The press of the confirm dialog's right button, its delayed action, and the scene load.
  void Confirm() {
    // The confirm dialog must be open already. After the three steps the load has to be complete,
    // because callers read the current scene and the handed-over selection straight away.
    PressRight(TopBox());
    StepSeconds(0.3);
    Step(3);
  }
};

// ---- batch games ----------------------------------------------------------------------------

// What the batch state shows at one moment of a batch game.
struct LibraryBatchMoment {
  // The texts are held by value: a moment is taken in the middle of the confirmation but compared
  // after the load, when the dashboard may have moved on.
  bool logLineWritten = false;
  std::u16string link;
  std::u16string custom;
  std::u16string review;
  std::u16string xxl;
  bool noTrace = false;
  EnumGeneral startLink{};
  std::u16string dailyLevel;
  bool linkValid = false;
};

// One batch game: what is pressed, what the dialog and the log must say, and the state expected
// when the load starts. Each row runs with 天地 selected.
struct LibraryBatchRow {
  const char* name;
  std::u16string_view button;
  std::u16string_view prefix;
  std::u16string_view logLine;
  std::u16string_view link;  // empty: unchanged
  std::u16string_view scene;
  // The prepared state at the load's start.
  std::u16string_view custom;  // the study queue (the current character is taken from it)
  // Empty means the review words are left as the test set them, whereas an empty custom or xxl is
  // compared as truly empty.
  std::u16string_view review;
  std::u16string_view xxl;
  // Also the expected value of the link check flag, as the two go together in these rows.
  bool noTrace;
  std::optional<EnumGeneral> startLink;  // none: left as it was
  bool dailyMovesOn;
};

// From 天地 the study row takes 天 as the current character, so only 地 stays queued. The writing row
// puts both characters into two lists, and the two quiz rows replace the review words. Only the
// cat review moves the daily level from the first name to the second.
const LibraryBatchRow kLibraryBatchRows[] = {
    {"study again", u"重新学习", u"准备重新学习", u"点击字卡的重新学习", u"",
     AllConst::Scene_StudyWord_03, u"地", u"", u"", true,
     EnumGeneral::WhichLinkShouldBe_CurrentWordBegin, false},
    {"writing", u"写字练习", u"准备写字练习", u"点击字卡的写字练习", u"点击进入的消消乐批量复习",
     AllConst::Scene_XXLReview_03, u"天地", u"", u"天地", false, std::nullopt, false},
    {"dog quiz", u"小狗测验", u"准备小狗测验", u"点击字卡的小狗测验", u"点击进入的小狗游戏",
     AllConst::Scene_GameXiaoFuXi_03, u"", u"天地", u"", false, EnumGeneral::Click_GameDog, false},
    {"cat review", u"小猫复习", u"准备复习", u"点击字卡的小猫复习", u"点击进入的南瓜灯游戏",
     AllConst::Scene_GameCat_03, u"", u"天地", u"", false, EnumGeneral::Click_GameLamp, true},
};

TEST_F(LibraryBatchTest, EachBatchGameLogsSetsItsLinkPreparesAndLoadsInThatOrder) {
  // No row expects this value as its result, so it shows both a start link that was never set and
  // one that was set too early.
  constexpr EnumGeneral kUntouched = EnumGeneral::CurrentWordExit;
  for (const LibraryBatchRow& row : kLibraryBatchRows) {
    SCOPED_TRACE(row.name);
    Enter(AllConst::Scene_FeaturesScene_02);
    DashboardMono& dashboard = Dashboard();
    // The row before has written some of these values, so each is put back to a known start. The
    // review words 你我他 share no character with the selection, which makes a replaced list easy to
    // tell from an untouched one. The hand-over and its flag are cleared so that what is found
    // after the load comes from this row.
    dashboard.customToLearnWords.clear();
    dashboard.xxlRemaningWords.clear();
    dashboard.SetReviewWords(u"你我他");
    dashboard.startingLinkInStudyScene = kUntouched;
    dashboard.selectedWordsInCards.clear();
    Facade().SetFlagIntoDict(MyLastingFlags::NeedClickWholeViewBtn, false);
    Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, false);
    HPrefs::Me().SetDailyReviewLevelName(HZuvo::dailyReviewLevelNames[0]);
    WholeViewOfAllWords* view = OpenLibrary();
    ASSERT_NE(view, nullptr);
    // The load destroys the library, after which the raw pointer must not be used; the reference
    // then reads as empty and can be asked.
    engine::Ref<WholeViewOfAllWords> library(view);
    Select(*view, u"天地");

    // Reads the shared state when called and does not touch the library, so it can also be used
    // while the scene change is under way.
    auto moment = [&] {
      LibraryBatchMoment m;
      m.logLineWritten = OpLog().find(row.logLine) != std::u16string::npos;
      m.link = Facade().GetPlayingLinkName();
      m.custom = Dashboard().customToLearnWords;
      m.review = Dashboard().reviewWords();
      m.xxl = Dashboard().xxlRemaningWords;
      m.noTrace = Facade().IsInNoTraceMode();
      m.startLink = Dashboard().startingLinkInStudyScene;
      m.dailyLevel = HPrefs::Me().DailyReviewLevelName();
      m.linkValid = Facade().GetFlagFromDict(MyLastingFlags::IsLinkValid);
      return m;
    };
    std::vector<LibraryBatchMoment> atLink;
    std::vector<std::pair<std::u16string, LibraryBatchMoment>> atLoad;
    FacadeHooks& hooks = FacadeHooks::Current();
    // The hook already in place is called from the new one and put back afterwards, so the rest of
    // the program still gets its notice. Only the row's own link is recorded, as other links may
    // be set along the way.
    auto previousLinkHook = hooks.OnPlayingLinkSet;
    hooks.OnPlayingLinkSet = [&](std::u16string_view link) {
      if (link == row.link) atLink.push_back(moment());
      if (previousLinkHook) previousLinkHook(link);
    };
    const int loadListener = HZuvo::AddOnSceneLoadStart(
        [&](std::u16string_view scene) { atLoad.emplace_back(std::u16string(scene), moment()); });

    Press(*view, row.button);
    DialogueBox* box = TopBox();
    ASSERT_NE(box, nullptr);
    // Position 0 means the text starts with this, so the red count 2 must follow the prefix
    // directly.
    EXPECT_EQ(BoxText(box).find(std::u16string(row.prefix) + Red(u"2") + u"个字"), 0u)
        << engine::ToUtf8(BoxText(box));
    EXPECT_EQ(box->content->fontSize, 80.f);
    EXPECT_TRUE(box->btnLeft->gameObject()->Parent()->ActiveSelf()) << "with a close button";
    EXPECT_TRUE(atLoad.empty()) << "nothing before the confirmation";
    Confirm();
    // The listener and the hook refer to locals of this loop pass, so both have to be gone before
    // the pass ends.
    HZuvo::RemoveOnSceneLoadStart(loadListener);
    hooks.OnPlayingLinkSet = previousLinkHook;

    // The log line comes before the link, and the link before the preparation.
    if (!row.link.empty()) {
      ASSERT_EQ(atLink.size(), 1u);
      EXPECT_TRUE(atLink[0].logLineWritten);
      EXPECT_EQ(atLink[0].startLink, kUntouched) << "not prepared yet";
      EXPECT_EQ(atLink[0].custom, u"");
      EXPECT_EQ(atLink[0].review, u"你我他");
    }
    ASSERT_EQ(atLoad.size(), 1u);
    EXPECT_EQ(atLoad[0].first, row.scene);
    const LibraryBatchMoment& load = atLoad[0].second;
    EXPECT_TRUE(load.logLineWritten);
    // A row without its own link must still show the one OpenLibrary set.
    EXPECT_EQ(load.link, row.link.empty() ? u"预制体-字库字表" : row.link);
    EXPECT_EQ(load.custom, row.custom);
    EXPECT_EQ(load.review, row.review.empty() ? u"你我他" : row.review);
    EXPECT_EQ(load.xxl, row.xxl);
    EXPECT_EQ(load.noTrace, row.noTrace);
    EXPECT_EQ(load.linkValid, row.noTrace) << "the study row sets the link check";
    EXPECT_EQ(load.startLink, row.startLink.value_or(kUntouched));
    EXPECT_EQ(load.dailyLevel, HZuvo::dailyReviewLevelNames[row.dailyMovesOn ? 1 : 0]);

    // The load destroyed the library; its completion handed the selection over.
    EXPECT_EQ(Dashboard().currentScene(), row.scene);
    EXPECT_FALSE(library.Get()) << "the scene change freed the library";
    EXPECT_EQ(Dashboard().selectedWordsInCards, u"天地");
    EXPECT_TRUE(Facade().GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn));
    EXPECT_LT(OpLog().find(u"LoadSceneAsync: " + std::u16string(row.scene)),
              OpLog().find(row.logLine))
        << "the newest entry first: the load after the log line";
    // The study row leaves no-trace mode switched on. Left so, the next row would read it as true
    // at its load and fail.
    Facade().SetFlagIntoDict(MyFlags::NoTraceMode, false);
  }
}

TEST_F(LibraryBatchTest, StudyAgainChangesTheCurrentCharacterInMemoryOnly) {
  WholeViewOfAllWords* view = OpenLibrary();
  ASSERT_NE(view, nullptr);
  Select(*view, u"天地");
  // The handler is called directly here; that the template's button is bound to it is covered by
  // the table test above.
  view->OnClickStudyNow();
  Confirm();
  EXPECT_EQ(HPrefs::Me().CurrentWord(), u"天") << "the lesson starts with the first selected";
  EXPECT_EQ(Dashboard().customToLearnWords, u"地") << "and takes the next one after it";
  // In no-trace mode the current character in memory and the stored one differ: 天 is being studied
  // while 人 stays stored. Leaving the mode at the end of this test has to make them agree again.
  EXPECT_EQ(Pref(u"当前字"), u"人") << "the stored current character stays";
  EXPECT_EQ(Dashboard().startingLinkInStudyScene, EnumGeneral::WhichLinkShouldBe_CurrentWordBegin);
  EXPECT_EQ(Dashboard().previousScene, AllConst::Scene_FeaturesScene_02)
      << "where the lesson driver returns after the last selected character";
  // The driver's no-trace exit: the stored character is current again.
  Facade().DoWhenExitNoTraceMode();
  EXPECT_FALSE(Facade().IsInNoTraceMode());
  EXPECT_EQ(HPrefs::Me().CurrentWord(), u"人");
}

// The fault: the hand-over ran after the load had freed the library, whose destroy handler had
// emptied the hand-over already. Now the destroy handler leaves it alone (the library is
// leaving), the completion runs after the library has gone and writes the confirmed selection,
// and back at the features screen the library opens with it switched on.
TEST_F(LibraryBatchTest, TheSelectionSurvivesTheLoadThatDestroysTheLibrary) {
  // The older hand-over is shorter than the later selection, so each check below can tell which of
  // the two it sees: 天地 until the completion has run, 天地人 after it.
  Dashboard().selectedWordsInCards = u"天地";  // handed over by an earlier batch
  WholeViewOfAllWords* view = OpenLibrary();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_selectedWords, u"天地");
  engine::Ref<WholeViewOfAllWords> library(view);
  Select(*view, u"天地人");
  struct {
    bool seen = false;
    bool libraryGone = false;
    // Starts at the opposite of what is expected, so the value checked can only come from the
    // listener.
    bool flag = true;
    std::u16string handOver;
  } atUnload;
  // The unload notice falls between the end of the library and the completion of the load, the one
  // point where the old hand-over and the unset flag can both be seen.
  const int unloaded = engine.Scenes().AddUnloadedListener([&](std::u16string_view) {
    atUnload = {true, !library.Get(),
                Facade().GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn),
                Dashboard().selectedWordsInCards};
  });
  view->OnClickDogGame();
  Confirm();
  engine.Scenes().RemoveUnloadedListener(unloaded);
  ASSERT_TRUE(atUnload.seen);
  EXPECT_TRUE(atUnload.libraryGone) << "the scene change destroyed the library";
  EXPECT_FALSE(atUnload.flag) << "before the completion ran";
  EXPECT_EQ(atUnload.handOver, u"天地") << "the destroy handler of a leaving library leaves it";
  EXPECT_EQ(Dashboard().selectedWordsInCards, u"天地人") << "the confirmed selection";
  EXPECT_TRUE(Facade().GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn));

  Enter(AllConst::Scene_FeaturesScene_02);
  // Entering the features screen uses up the flag and sets the library's link. Both are checked
  // before OpenLibrary, which sets the same link itself and would hide a missing one.
  Facade().DoWhenEnterFeaturesScene();
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"预制体-字库字表");
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn));
  WholeViewOfAllWords* again = OpenLibrary();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->_selectedWords, u"天地人");
  std::u16string on;
  // Each card's object is named after its character, so joining the names of the cards that are on
  // gives the shown selection.
  for (MyToggle* card : again->gridForWords->gameObject()->GetComponentsInChildren<MyToggle>())
    if (card->IsOn()) on += card->gameObject()->Name();
  EXPECT_EQ(on, u"天地人") << "switched on, in page order";
}

TEST_F(LibraryBatchTest, ClosingTheConfirmDialogKeepsTheSelectionAndTheScreen) {
  WholeViewOfAllWords* view = OpenLibrary();
  ASSERT_NE(view, nullptr);
  engine::Ref<WholeViewOfAllWords> library(view);
  Select(*view, u"天地人");
  view->OnClickCatGame();
  DialogueBox* box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find(Red(u"3")), std::u16string::npos) << "the count in red";
  PressLeft(box);
  // One second is longer than the 0.3 that Confirm waits for the delayed action, so an action
  // wrongly started by the close button would have run by now.
  StepSeconds(1);
  ASSERT_TRUE(library.Get());
  EXPECT_EQ(library->_selectedWords, u"天地人");
  // Closing the dialog must not mark the library as leaving, since a leaving library treats the
  // hand-over differently when it is destroyed.
  EXPECT_FALSE(library->_isLeavingWordCards_zandor_20260727);
  EXPECT_EQ(Dashboard().currentScene(), AllConst::Scene_FeaturesScene_02);
  EXPECT_EQ(OpLog().find(u"点击字卡的小猫复习"), std::u16string::npos);
  EXPECT_EQ(OpenBoxes(), 0);
}

TEST_F(LibraryBatchTest, AConfirmPressedAfterTheLibraryWentIsDropped) {
  WholeViewOfAllWords* view = OpenLibrary();
  ASSERT_NE(view, nullptr);
  Select(*view, u"天");
  view->OnClickDogGame();
  DialogueBox* box = TopBox();
  ASSERT_NE(box, nullptr);
  // Confirm cannot be used here, as the library has to go between the press and its delayed
  // action. When the action runs it must notice that by itself: it logs the cancelled batch and
  // neither loads a scene nor raises the flag.
  PressRight(box);
  engine::Destroy(view->gameObject());
  StepSeconds(0.3);
  EXPECT_TRUE(Logged("[WordCards] 字库已关闭，批量操作取消：点击字卡的小狗测验"));
  EXPECT_EQ(Dashboard().currentScene(), AllConst::Scene_FeaturesScene_02);
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn));
}

// ---- the empty selection and the writing check ---------------------------------------------

TEST_F(LibraryBatchTest, AnEmptySelectionOpensItsTextAndDoesNothingElse) {
  // The first four buttons are the batch games, the last four the marks. Pressing them by caption
  // also checks that all eight are bound.
  const struct {
    std::u16string_view button;
    std::u16string_view text;
  } rows[] = {
      {u"重新学习", u"请选择要学的字，再开始学习"},
      {u"写字练习", u"请选择要学的字，再开始学习"},
      {u"小狗测验", u"请选择要学的字，再开始小狗测验"},
      {u"小猫复习", u"请选择要学的字，再开始复习"},
      {u"设为难字", u"请选择若干字卡，再来点我。设置难字之后，可以反复学习和巩固"},
      {u"取消难字", u"请选择若干字卡，再来点我。设置难字之后，可以反复学习和巩固"},
      {u"设为跳字", u"请选择若干字卡，再来点我"},
      {u"取消跳字", u"请选择若干字卡，再来点我"},
  };
  // Both lists hold a character so that a mark button that wrongly empties or rewrites them shows
  // up at the end.
  HPrefs::Me().SetWordsListOfNeedFocus(u"人");
  HPrefs::Me().SetWordsListOfIgnore(u"天");
  WholeViewOfAllWords* view = OpenLibrary();
  ASSERT_NE(view, nullptr);
  // Taken after the library has opened, so lines written by the opening do not count as a change.
  const std::u16string log = OpLog();
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.button));
    engine::AudioSource* sound = Facade().GetPlayerSound();
    ASSERT_NE(sound, nullptr);
    const int clicks = sound->OneShotCount();
    Press(*view, row.button);
    EXPECT_EQ(sound->OneShotCount(), clicks + 1) << "the click";
    DialogueBox* box = TopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(BoxText(box).find(row.text), std::u16string::npos) << engine::ToUtf8(BoxText(box));
    EXPECT_EQ(box->content->fontSize, 80.f);
    EXPECT_EQ(box->content->alignment, engine::TextAnchor::MiddleCenter);
    PressRight(box);
    // If a button went on to its confirm step after the text, a second dialog would be open by
    // now.
    StepSeconds(1);
    EXPECT_EQ(OpenBoxes(), 0) << "one dialog, nothing after it";
  }
  EXPECT_EQ(Dashboard().currentScene(), AllConst::Scene_FeaturesScene_02);
  EXPECT_EQ(OpLog(), log);
  EXPECT_EQ(view->FocusWords(), u"人");
  EXPECT_EQ(view->IgnoreWords(), u"天");
  Drain();
  // Compared with zero and not with an earlier count, so setting the lists and opening the library
  // may not upload either.
  EXPECT_EQ(Uploads(), 0u);
}

TEST_F(LibraryBatchTest, WritingRefusesOnly蝌And蚪Alone) {
  // The refusal needs a selection made up of these two characters alone, in either order. A single
  // other character lets the whole selection through, as 蝌天 shows.
  const struct {
    std::u16string_view selection;
    bool refused;
  } rows[] = {{u"蝌蚪", true}, {u"蚪蝌", true},  {u"蚪", true},
              {u"蝌", true},   {u"蝌天", false}, {u"天蚪蝌", false}};
  WholeViewOfAllWords* view = OpenLibrary();
  ASSERT_NE(view, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.selection));
    Select(*view, row.selection);
    view->OnClickBtnWriting();
    DialogueBox* box = TopBox();
    ASSERT_NE(box, nullptr);
    if (row.refused) {
      EXPECT_NE(
          BoxText(box).find(Red(row.selection) + u"这两个字没有写字配置，请选择其它字来练习吧"),
          std::u16string::npos)
          << engine::ToUtf8(BoxText(box));
      PressRight(box);
    } else {
      // The size counts UTF-16 units, which equals the number of characters here because each
      // takes one unit: 蝌天 gives 2, 天蚪蝌 gives 3.
      EXPECT_EQ(
          BoxText(box).find(u"准备写字练习" +
                            Red(engine::ToUtf16(std::to_string(row.selection.size()))) + u"个字"),
          0u)
          << engine::ToUtf8(BoxText(box));
      // An accepted selection is closed with the left button, so no game starts and the same
      // library serves the next row.
      PressLeft(box);
    }
    StepSeconds(1);
    EXPECT_EQ(OpenBoxes(), 0);
    EXPECT_EQ(Dashboard().currentScene(), AllConst::Scene_FeaturesScene_02);
    EXPECT_EQ(view->_selectedWords, row.selection);
  }
}

// ---- hard and skipped marks ----------------------------------------------------------------

TEST_F(LibraryBatchTest, MarksMoveCharactersBetweenTheListsAndUploadOnlyOnChange) {
  // A character is never in both lists after a mark: setting one takes it out of the other. New
  // ones go to the end in the order of selection, so 地 plus 天三 becomes 地天三. Characters already
  // marked keep their place, so selecting 地天 leaves 天地 as it is.
  const struct {
    const char* name;
    std::u16string_view button;
    std::u16string_view focus, ignore, selection;
    std::u16string_view focusAfter, ignoreAfter;
  } rows[] = {
      {"hard: a skipped character moves over", u"设为难字", u"人", u"天地", u"天", u"人天", u"地"},
      {"hard: already hard, nothing changes", u"设为难字", u"天地", u"", u"地天", u"天地", u""},
      {"hard off keeps the order of the rest", u"取消难字", u"天人地三", u"", u"地天", u"人三",
       u""},
      {"skipped: hard characters move over", u"设为跳字", u"天人", u"地", u"天三", u"人",
       u"地天三"},
      {"skipped off", u"取消跳字", u"", u"天地人", u"人天", u"", u"地"},
      {"skipped off of none skipped", u"取消跳字", u"人", u"", u"天", u"人", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Enter(AllConst::Scene_FeaturesScene_02);
    HPrefs::Me().SetWordsListOfNeedFocus(row.focus);
    HPrefs::Me().SetWordsListOfIgnore(row.ignore);
    WholeViewOfAllWords* view = OpenLibrary();
    ASSERT_NE(view, nullptr);
    Select(*view, row.selection);
    // Lets the traffic from setting the lists and opening the library finish before the counts are
    // taken, so only the button's own upload makes a difference.
    Drain();
    const size_t uploads = Uploads();
    const int changedLines = CountLines("修改了跳字和重点字");
    Press(*view, row.button);
    // Worked out from the row's lists: the already hard row and the none skipped row change
    // nothing and must neither log nor upload.
    const bool changed = row.focusAfter != row.focus || row.ignoreAfter != row.ignore;
    // The library's own lists and the stored ones are checked separately, as updating just one of
    // them would go unnoticed until the library is opened again.
    EXPECT_EQ(view->FocusWords(), row.focusAfter);
    EXPECT_EQ(view->IgnoreWords(), row.ignoreAfter);
    EXPECT_EQ(HPrefs::Me().WordsListOfNeedFocus(), row.focusAfter);
    EXPECT_EQ(HPrefs::Me().WordsListOfIgnore(), row.ignoreAfter);
    // The filter labels carry the new list sizes. After the first row they read 只看难字2 and 只看跳字1.
    EXPECT_EQ(Label(view->onlyShowFocus),
              u"只看难字" + engine::ToUtf16(std::to_string(row.focusAfter.size())));
    EXPECT_EQ(Label(view->onlyShowIgnore),
              u"只看跳字" + engine::ToUtf16(std::to_string(row.ignoreAfter.size())));
    EXPECT_EQ(view->_selectedWords, u"") << "emptied in every case";
    for (MyToggle* card : view->gridForWords->gameObject()->GetComponentsInChildren<MyToggle>())
      EXPECT_FALSE(card->IsOn()) << engine::ToUtf8(card->gameObject()->Name());
    EXPECT_EQ(OpenBoxes(), 0);
    Drain();
    EXPECT_EQ(CountLines("修改了跳字和重点字"), changedLines + (changed ? 1 : 0));
    ASSERT_EQ(Uploads(), uploads + (changed ? 1 : 0));
    if (changed) {
      // The newest request is this row's, because the count above has just gone up by one. It
      // carries both lists in full, also one that is empty now or did not change.
      const auto sent = server.RequestsOf(kLibraryBatchUpload).back();
      EXPECT_EQ(sent.Field("focus_words"), engine::ToUtf8(row.focusAfter));
      EXPECT_EQ(sent.Field("skip_words"), engine::ToUtf8(row.ignoreAfter));
    }
  }
}

TEST_F(LibraryBatchTest, AHardListOf1000IsRefusedWithNothingChanged) {
  // Course-free characters from U+4E00 on, each once.
  auto distinct = [](size_t n) {
    // The characters run from U+4E00 up to U+51E6 for 999 of them. 天 is U+5929 and so lies
    // outside, which means that marking it really adds one.
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char16_t>(0x4E00 + i));
    return s;
  };
  const struct {
    size_t held;
    bool refused;
  } rows[] = {{998, false}, {999, true}};
  // What counts is the size after adding: 998 held plus 天 gives 999 and passes, 999 plus 天 gives
  // 1000 and is refused.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.held);
    Enter(AllConst::Scene_FeaturesScene_02);
    const std::u16string held = distinct(row.held);
    HPrefs::Me().SetWordsListOfNeedFocus(held);
    HPrefs::Me().SetWordsListOfIgnore(u"天");
    WholeViewOfAllWords* view = OpenLibrary();
    ASSERT_NE(view, nullptr);
    Select(*view, u"天");
    Drain();
    const size_t uploads = Uploads();
    view->OnClickBtnSetFocusOn();
    // Comes before both branches, so that a wrongly sent upload has arrived when the refused case
    // compares the count.
    Drain();
    if (row.refused) {
      DialogueBox* box = TopBox();
      ASSERT_NE(box, nullptr);
      EXPECT_NE(
          BoxText(box).find(
              u"您设置的难字数量超过1000个。\n都是难字，也就等于没有难字。\n请取消一些难字吧。"),
          std::u16string::npos);
      EXPECT_EQ(view->FocusWords(), held);
      // 天 must still be skipped: the limit has to be checked before the character is taken out of
      // the other list, or a refusal would lose it from both.
      EXPECT_EQ(view->IgnoreWords(), u"天");
      EXPECT_EQ(HPrefs::Me().WordsListOfNeedFocus(), held);
      EXPECT_EQ(HPrefs::Me().WordsListOfIgnore(), u"天");
      EXPECT_EQ(view->_selectedWords, u"天") << "the selection stays";
      EXPECT_EQ(Uploads(), uploads);
      PressRight(box);
      StepSeconds(1);
    } else {
      EXPECT_EQ(view->FocusWords(), held + u"天") << "999 characters are allowed";
      EXPECT_EQ(view->IgnoreWords(), u"");
      EXPECT_EQ(Uploads(), uploads + 1);
    }
  }
}

}  // namespace
