// The word map scene "02二级菜单之字" over the app's own scene, cell and frame: the grid and its
// rows at posed sizes, the cells' states, colours and pinyin, the frames, page turns with wrap,
// the title and the second-volume button, the decisions of a tap (dialogs, gate, study), the
// back button and key, and a release whose decision arrives after the screen went.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/Prototype.h"
#include "engine/render/Display.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"
#include "engine/core/Utf.h"
#include "features/WordMap/FlowLineShowingWords.h"
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"
#include "features/WordMap/ShowingWordsOnEveryWord.h"
#include "services/BackEventManager.h"
#include "services/DialogueBoxOnParentControl.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

using zuvo::FlowLineShowingWords;
using zuvo::FlowLineShowingWordsMonoInSecondScene;
using zuvo::ShowingWordsOnEveryWord;

// Grade 1 of the test's levels: a repeat (天), a note and an empty cell, the anchor 霜 on line 5
// (the second screen with four lines a screen), a repeat on that screen (一) and a line of 18
// characters. Grade 2 fits one screen and has no second volume.
constexpr const char* kWordMapLevels = R"({"type": "DataAllLevels", "levels": [
  ["一年级", {"title": "一年级", "type": "words", "lines": ["天地人", "你我他", "一二三四",
    "天<tiān>S，上", "霜一", "一二三四五六七八九十天地人你我他日月"]}],
  ["二年级", {"title": "二年级", "type": "words", "lines": ["口耳目", "手足"]}],
  ["三年级", {"title": "三年级", "type": "words", "lines": ["日月"]}],
  ["四年级", {"title": "四年级", "type": "words", "lines": ["雨风"]}],
  ["五年级", {"title": "五年级", "type": "words", "lines": ["爸妈"]}],
  ["六年级", {"title": "六年级", "type": "words", "lines": ["词语"]}]]})";

// Builds a content folder from the app's own map scene and cells plus small test levels, then
// drives the map through Open, Tap and Turn. SetUp prepares files and saved progress; Open chooses
// the screen size, the current character and the grade, and has to come before the helpers that
// read the map. Progress is fixed so that one screen shows learned, skipped, unmastered and plain
// cells together.
class WordMapSceneTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    // Registered before a scene is loaded, under the name UIShiny; the cells' first child is
    // expected to carry this component.
    engine::ComponentType::Register<engine::UIShiny>("UIShiny");
    const fs::path content = ZUVO_CONTENT_DIR;
    fs::create_directories(root / "识字地图");
    // Overwriting lets the app's own files replace same-named ones already placed under root.
    fs::copy(content / "识字地图", root / "识字地图",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(root / "scenes");
    fs::copy_file(content / "scenes/02二级菜单之字.json", root / "scenes/02二级菜单之字.json",
                  fs::copy_options::overwrite_existing);
    // The small levels take the place of the library's, so the expected rows below depend on
    // kWordMapLevels. The home and study scenes written next serve as destinations for leaving the
    // map.
    Write("SO/所有关卡.json", kWordMapLevels);
    for (const char* scene : {"01首页面", "03识字模块"}) WriteScene(scene);
    // These three settings produce the states in the expected names: 三 is skipped (black), 我 is
    // unmastered (focus) and 天地人 are learned (yellow). The other course characters stay blue.
    SetPref(u"字表_设置的跳字", u"三");
    SetPref(u"字表_未掌握的字", u"我");
    Dashboard().SetLearnedWordsInLocalAndCloud(u"天地人");
  }

  // The map entered with `current` current and `grade` shown (its own by default).
  FlowLineShowingWordsMonoInSecondScene* Open(std::u16string_view current, int width = 1104,
                                              int height = 621, int grade = -1) {
    // The display sets the screen's size every frame: it is made at the posed size.
    engine::Display::Uninstall();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = width;
    display.height = height;
    engine::Display::Install(engine, display);
    // The current character is set before the load because the map builds its cell names, frame
    // and first screen from it.
    SetCurrentWord(current);
    const int own = Facade().GetProgressIdxByWord(current);
    Facade().CurrentProgressIdx_FollowingWord = own;
    Facade().SetCurrentProgressIdx_FollowingFinger(own);
    // The shown grade can differ from the current character's. With 你 and grade 1, own stays 0
    // while the second grade is shown, which is the case that frames a remembered character. A
    // negative grade means the character's own.
    Facade().SetCurrentGrade(grade < 0 ? own : grade);
    Facade().MyLoadScene(u"02二级菜单之字");
    Step(2);
    return Map();
  }
  // Looked up again on each call, because a test may call Open several times and a pointer from an
  // earlier load would belong to the old scene.
  static FlowLineShowingWordsMonoInSecondScene* Map() {
    return FlowLineShowingWords::Instance().MyMonoInSecondScene.Get();
  }
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
  // The names of row r's filled cells, "|" between them.
  static std::u16string RowNames(size_t r) {
    std::u16string s;
    engine::GameObject* row = Map()->_allLines[r].Get();
    for (size_t j = 0; j < row->ChildCount(); ++j) {
      const std::u16string& n = row->Child(j)->Name();
      // The S cell and the unused cells filling a row up to 17 share this name. The line
      // 天<tiān>S，上 therefore yields three names out of 17 cells.
      if (n == u"\u3000") continue;
      if (!s.empty()) s += u"|";
      s += n;
    }
    return s;
  }
  // The cell whose name holds `c`, the `nth` such in grid order.
  static engine::GameObject* CellOf(std::u16string_view c, int nth = 0) {
    for (const auto& cell : Map()->_allWordsGO)
      if (cell && cell->Name().find(c) != std::u16string::npos && nth-- == 0) return cell.Get();
    return nullptr;
  }
  static ShowingWordsOnEveryWord* Word(engine::GameObject* cell) {
    return cell ? cell->GetComponent<ShowingWordsOnEveryWord>() : nullptr;
  }
  // Needs a cell that carries the word component, so tests check the cell first. A cell without a
  // pinyin text counts as not shown.
  static bool PinyinShown(engine::GameObject* cell) {
    engine::Text* p = Word(cell)->Pinyin();
    return p && p->gameObject()->ActiveSelf();
  }
  static std::u16string Label(engine::GameObject* cell) { return Word(cell)->Label()->text; }
  // Sends the tap through the input system at the cell's centre, the midpoint of two opposite
  // corners, so hit testing is covered as well. A failed ASSERT leaves this helper but not the
  // calling test.
  void Tap(engine::GameObject* go) {
    ASSERT_TRUE(go);
    engine::Vec3 c[4];
    go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    engine::Input::InjectTap(canvas->RootCanvas()->WorldToScreen((c[0] + c[2]) * 0.5f));
    Step(2);
  }
  // The open dialogs' texts (boxes and the gate), in canvas order.
  static std::vector<std::u16string> DialogTexts() {
    std::vector<std::u16string> out;
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    for (size_t i = 0; c && i < c->ChildCount(); ++i)
      if (auto* box = c->Child(i)->GetComponent<zuvo::DialogueBox>())
        if (!c->Child(i)->IsDestroyPending() && box->content) out.push_back(box->content->text);
    return out;
  }
  static bool GateOpen() {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    return c && c->GetComponentInChildren<zuvo::DialogueBoxOnParentControl>() != nullptr;
  }
  // The page label, or "" while it is still inside the hidden next button.
  static std::u16string PageLabel() {
    FlowLineShowingWordsMonoInSecondScene* m = Map();
    return m->_pageText ? m->_pageText->text : u"";
  }
  // The button must be visible, so this fails on a one-screen grade. The wait of 0.3 s lets the
  // turn finish before a test reads the label or the cells.
  void Turn(bool next) {
    engine::Button* b = next ? Map()->btnNextPage.Get() : Map()->btnPreviousPage.Get();
    ASSERT_TRUE(b && b->gameObject()->ActiveInHierarchy());
    b->Press();
    StepSeconds(0.3);
  }
};

TEST_F(WordMapSceneTest, TheGridHasItsRowsAndCellsAtEveryScreenShape) {
  struct Row {
    int w, h;
    size_t rows;
    float start, space, height;  // the placement divisors and the canvas height
  };
  // The canvas is 2208 units wide and its height follows the screen ratio: 2208 * 621 / 1104 =
  // 1242 and 2208 * 1536 / 2048 = 1656. The ratios 1.95 and 2.17 get three rows; 1.78 and the
  // tablet's 1.33 get four.
  const Row rows[] = {{1104, 621, 4, 5.7f, 6.2f, 1242},
                      {2340, 1080, 3, 7.5f, 4.9f, 2208.f * 1080 / 2340},
                      {1248, 640, 3, 7.5f, 4.9f, 2208.f * 640 / 1248},
                      {2048, 1536, 4, 5.8f, 6.2f, 1656}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    FlowLineShowingWordsMonoInSecondScene* map = Open(u"你", r.w, r.h);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->_allLines.size(), r.rows);
    // Rows are filled up to 17 cells however short their line is, so the cell count depends on the
    // row count alone.
    EXPECT_EQ(map->_allWordsGO.size(), r.rows * 17);
    for (size_t i = 0; i < r.rows; ++i) {
      engine::GameObject* row = map->_allLines[i].Get();
      EXPECT_EQ(row->Name(), u"第" + std::u16string(1, u'1' + char16_t(i)) + u"行");
      EXPECT_EQ(row->ChildCount(), 17u);
      // At height 1242 the first row lies at 1242 / 5.7 = 217.9 and the second 1242 / 6.2 = 200.3
      // lower, at 17.6.
      EXPECT_NEAR(row->LocalPosition().y, r.height / r.start - r.height / r.space * i, 0.5f);
      EXPECT_FLOAT_EQ(row->Child(16)->LocalScale().x, 0.88f);
    }
  }
}

TEST_F(WordMapSceneTest, CellsShowProgressColoursMarksFramesAndPinyin) {
  ASSERT_TRUE(Open(u"你"));
  // A name is the character followed by its state: yellow learned, blue not yet learned, black
  // skipped, focus unmastered, red current, and fake for a cell without a colour block. Taps are
  // decided from these states, so a changed suffix affects more than the look.
  EXPECT_EQ(RowNames(0), u"天_yellow|地_yellow|人_yellow");
  EXPECT_EQ(RowNames(1), u"你_blue_red|我_focus_blue|他_blue");
  EXPECT_EQ(RowNames(2), u"一_blue|二_blue|三_black_fake|四_blue");
  // The repeat of 天 has no block; the note hides 天's pinyin; the mark and the empty cell stay.
  EXPECT_EQ(RowNames(3), u"<tiān天_yellow_fake|，|上_blue");
  struct Look {
    const char16_t* name;
    bool block, pinyin, mark;
    float alpha;
    engine::Color blockColour;
  };
  // No block goes together with hidden pinyin and alpha 0.2, whether the cell is skipped, a repeat
  // or a punctuation mark. The empty colour in those rows is a filler that is not compared.
  const Look looks[] = {{u"天_yellow", true, true, false, 1, ShowingWordsOnEveryWord::kYellow},
                        {u"你_blue_red", true, true, false, 1, ShowingWordsOnEveryWord::kBlue},
                        {u"我_focus_blue", true, true, true, 1, ShowingWordsOnEveryWord::kBlue},
                        {u"三_black_fake", false, false, false, 0.2f, {}},
                        {u"<tiān天_yellow_fake", false, false, false, 0.2f, {}},
                        {u"，", false, false, false, 0.2f, {}}};
  for (const Look& l : looks) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(l.name)));
    engine::GameObject* cell = CellOf(l.name);
    ASSERT_TRUE(cell);
    engine::Image* block = Word(cell)->ColourBlock();
    EXPECT_EQ(block && block->Enabled(), l.block);
    if (l.block) {
      EXPECT_EQ(block->color, l.blockColour);
    }
    EXPECT_EQ(PinyinShown(cell), l.pinyin);
    EXPECT_EQ(cell->Find(u"focus")->ActiveSelf(), l.mark);
    EXPECT_FLOAT_EQ(Word(cell)->Label()->color.a, l.alpha);
  }
  EXPECT_EQ(Word(CellOf(u"天"))->Pinyin()->text, u"tiān");
  // The pinyin text is set even though this cell hides it; the note in front of the character is
  // what the player sees.
  EXPECT_EQ(Word(CellOf(u"<tiān"))->Pinyin()->text, u"tiān");
  // The current character: forward, its pinyin raised, the frame on it, pulsing.
  engine::GameObject* current = CellOf(u"你");
  EXPECT_FLOAT_EQ(current->LocalPosition().z, -20);
  EXPECT_FLOAT_EQ(Word(current)->Pinyin()->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 68);
  ASSERT_TRUE(Map()->_focusFrame);
  EXPECT_EQ(Map()->_focusFrame->Parent(), current);
  EXPECT_TRUE(Word(current)->Shine()->Enabled());
  StepSeconds(0.3);
  EXPECT_GT(current->LocalScale().x, 0.88f) << "pulsing";
  EXPECT_FALSE(Map()->_rememberedFrame_zandor_20260725) << "the current character's own grade";
}

TEST_F(WordMapSceneTest, AnotherGradeFramesItsRememberedCharacterWithoutTheInnerGlow) {
  // Saved before Open so that the map finds it while loading. Grade index 1 is the second grade,
  // whose title is expected below.
  Facade().SaveQuickStartWordForGrade_zandor_20260725(1, u"口");
  ASSERT_TRUE(Open(u"你", 1104, 621, 1));
  EXPECT_EQ(Map()->titleTip->text, u"《识字课》二年级（上）");
  engine::GameObject* remembered = CellOf(u"口");
  ASSERT_TRUE(remembered && Map()->_rememberedFrame_zandor_20260725);
  EXPECT_EQ(Map()->_rememberedFrame_zandor_20260725->Parent(), remembered);
  EXPECT_FALSE(Map()->_rememberedFrame_zandor_20260725->Child(0)->ActiveSelf());
  EXPECT_FALSE(Map()->_focusFrame) << "the current character is on another grade";
}

TEST_F(WordMapSceneTest, OneScreenGradesHaveNoPageTurnsAndMoreScreensWrapBothWays) {
  ASSERT_TRUE(Open(u"口"));  // grade 2: one screen
  EXPECT_FALSE(Map()->btnNextPage->gameObject()->ActiveSelf());
  EXPECT_FALSE(Map()->btnPreviousPage->gameObject()->ActiveSelf());
  EXPECT_EQ(PageLabel(), u"");
  EXPECT_EQ(Map()->titleTip->text, u"《识字课》二年级（上）");

  ASSERT_TRUE(Open(u"你"));  // grade 1: two screens, the second the second volume
  // Six lines at four a screen make two screens. The anchor 霜 is on line index 4, and 4 / 4 = 1,
  // so the second volume begins on screen index 1.
  EXPECT_EQ(PageLabel(), u"1 / 2");
  EXPECT_EQ(Map()->titleTip->text, u"《识字课》一年级（上）");
  Turn(true);
  EXPECT_EQ(PageLabel(), u"2 / 2");
  EXPECT_EQ(Map()->titleTip->text, u"《识字课》一年级（下）");
  EXPECT_EQ(RowNames(0), u"霜|一_blue");
  // A repeat on a turned screen: no block, no pinyin, faded; the long line keeps 17 cells.
  engine::GameObject* repeat = CellOf(u"一", 1);
  // The first 一 in grid order is beside 霜 in row 0; the one wanted here opens the long line in row
  // 1.
  ASSERT_TRUE(repeat);
  EXPECT_EQ(repeat->Name(), u"一_blue_fake");
  EXPECT_FALSE(PinyinShown(repeat));
  EXPECT_FLOAT_EQ(Word(repeat)->Label()->color.a, 0.2f);
  // The line has 18 characters: 日 is the 17th and last kept, at index 16, and 月 is dropped with a
  // log entry. The entry is counted after this screen has been shown once.
  EXPECT_EQ(Label(Map()->_allLines[1]->Child(16)), u"日");
  EXPECT_EQ(CountLogged("[WordMap] 行太长：一二三四五六七八九十天地人你我他日月"), 1);
  // The frame follows the current character to the turned screen. In the long line, ten numerals
  // and 天地人 come before 你, which puts it at index 13.
  EXPECT_EQ(Map()->_focusFrame->Parent(), Map()->_allLines[1]->Child(13)) << "你 on this screen";
  Turn(true);
  EXPECT_EQ(PageLabel(), u"1 / 2") << "next from the last screen";
  // Coming back must rebuild the same names as on the first showing, including the current
  // character's red suffix.
  EXPECT_EQ(RowNames(1), u"你_blue_red|我_focus_blue|他_blue");
  EXPECT_TRUE(Map()->_focusFrame->ActiveSelf());
  Turn(false);
  EXPECT_EQ(PageLabel(), u"2 / 2") << "previous from the first screen";
}

TEST_F(WordMapSceneTest, TheSecondVolumeButtonShowsItsScreenOrStaysWhereThereIsNone) {
  ASSERT_TRUE(Open(u"你"));
  // No frame is stepped after the call, so the label and the title must already have changed when
  // the handler returns.
  Map()->OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623();
  EXPECT_EQ(PageLabel(), u"2 / 2");
  EXPECT_EQ(Map()->titleTip->text, u"《识字课》一年级（下）");
  // The record is one-based: grade index 0 and screen index 1 are written as 1年级第2屏.
  EXPECT_NE(Pref(u"本地OpList").find(u"点击识字二级菜单下册按钮:1年级第2屏"), std::u16string::npos);

  ASSERT_TRUE(Open(u"口"));
  const std::u16string before = RowNames(0);
  Map()->OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623();
  EXPECT_TRUE(Logged("[WordMap] 本年级没有下册"));
  // The record from the first half of this test is still stored, so the search is for the second
  // grade's text alone.
  EXPECT_EQ(Pref(u"本地OpList").find(u"2年级第"), std::u16string::npos);
  EXPECT_EQ(RowNames(0), before);
  EXPECT_EQ(Map()->titleTip->text, u"《识字课》二年级（上）");
}

TEST_F(WordMapSceneTest, ATapDecidesByTheCellsStateAndAConfirmationGoesToStudy) {
  using F = FlowLineShowingWords;
  struct Row {
    const char16_t* current;
    const char16_t* cell;
    std::u16string dialog;  // "" for none
    bool gate;
    const char16_t* studies;  // the character current once in study ("" when the tap waits)
  };
  // With 你 current, 他 lies ahead and is not learned, so the gate opens, while 我 is marked
  // unmastered and goes straight to study. With 他 current, 你 is behind and asks first. The same
  // character has a different name per row because red belongs to whichever is current.
  const Row rows[] = {
      {u"你", u"天_yellow", F::LearnedDialogText(u"天"), false, u""},
      {u"你", u"三_black_fake", F::SkippedDialogText(u"三"), false, u""},
      {u"你", u"他_blue", std::u16string(F::kAheadGateText), true, u""},
      {u"你", u"我_focus_blue", u"", false, u"我"},
      {u"你", u"你_blue_red", u"", false, u"你"},
      {u"他", u"你_blue", F::EarlierDialogText(u"他", 0, u"你", 0), false, u""},
      // The skipped current character jumps to the next course character not skipped.
      {u"三", u"三_black_fake_red", u"", false, u"四"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(r.cell)));
    // Cleared for each row, since a study load logged by an earlier row would satisfy or break the
    // checks below.
    messages.clear();
    ASSERT_TRUE(Open(r.current));
    engine::GameObject* cell = nullptr;
    // Compared as a whole name: a partial match for 你_blue would accept 你_blue_red too.
    for (const auto& c : Map()->_allWordsGO)
      if (c && c->Name() == r.cell) cell = c.Get();
    ASSERT_TRUE(cell);
    Tap(cell);
    EXPECT_EQ(Map()->currentClickedWord, r.cell);
    EXPECT_TRUE(DialogTexts().empty()) << "the decision waits 0.07 s";
    StepSeconds(0.1);
    const std::vector<std::u16string> texts = DialogTexts();
    EXPECT_EQ(texts, r.dialog.empty() ? std::vector<std::u16string>{}
                                      : std::vector<std::u16string>{r.dialog});
    EXPECT_EQ(GateOpen(), r.gate);
    // Takes one UTF-16 unit, which works because these names start with the character itself and
    // not with a note.
    const std::u16string tapped(1, r.cell[0]);
    if (*r.studies) {
      EXPECT_TRUE(Logged("LoadSceneAsync: 03识字模块"));
      EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), r.studies);
      // A jump is recorded only when the studied character differs from the current one: 你 to 我
      // writes 从你跳到我, while tapping 你 itself writes nothing. Both sides are booleans, so the
      // absence is checked as well.
      EXPECT_EQ(Pref(u"OpList").find(u"从" + std::u16string(r.current) + u"跳到" + r.studies) !=
                    std::u16string::npos,
                std::u16string(r.studies) != r.current);
      continue;
    }
    // Until the player confirms, neither the scene nor the current character may change.
    EXPECT_FALSE(Logged("LoadSceneAsync: 03识字模块"));
    EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), r.current);
    // Confirming (the box's right button, the gate's right answer) goes to study there.
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    if (r.gate) {
      c->GetComponentInChildren<zuvo::DialogueBoxOnParentControl>()->IsRight();
    } else {
      // The loop stops at the first box on the canvas; the list of texts above has shown that one
      // is open.
      zuvo::DialogueBox* box = nullptr;
      for (size_t i = 0; i < c->ChildCount() && !box; ++i)
        box = c->Child(i)->GetComponent<zuvo::DialogueBox>();
      PressRight(box);
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Logged("LoadSceneAsync: 03识字模块"));
    // After a confirmation the tapped character becomes current, by the gate's right answer just
    // as by the box's right button.
    EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), tapped);
  }
}

TEST_F(WordMapSceneTest, ANameWithoutAChineseCharacterIsLoggedAndIgnored) {
  ASSERT_TRUE(Open(u"你"));
  // Marks have cells that receive taps like any other, so the name is checked for a Chinese
  // character before a decision is made.
  Tap(CellOf(u"，"));
  StepSeconds(0.1);
  EXPECT_TRUE(Logged("，不是一个中文字符"));
  EXPECT_TRUE(DialogTexts().empty());
  EXPECT_FALSE(Logged("LoadSceneAsync"));
}

TEST_F(WordMapSceneTest, ADecisionArrivingAfterTheScreenWentIsDroppedAndLogged) {
  ASSERT_TRUE(Open(u"你"));
  // 我 is chosen because it needs no dialog: a late decision that still ran would show up as a
  // study load and a changed current character.
  Tap(CellOf(u"我"));
  Facade().MyLoadScene(u"01首页面");  // within the 0.07 s
  // One frame lets the home scene replace the map; the following 0.1 s then passes the moment the
  // decision was due.
  Step();
  StepSeconds(0.1);
  EXPECT_TRUE(Logged("[WordMap] 识字场景已不在：OnClickWord"));
  EXPECT_FALSE(Logged("LoadSceneAsync: 03识字模块"));
  EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), u"你");
}

TEST_F(WordMapSceneTest, TheBackButtonAndTheBackKeyGoHome) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "button");
    ASSERT_TRUE(Open(u"你"));
    const auto ids = zuvo::BackEventManager::Ids();
    // Exactly one registration while the map is open, and none once it is left, so the back key no
    // longer reaches a map that is gone. The second pass opens the map again and would reveal
    // registrations piling up.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), FlowLineShowingWordsMonoInSecondScene::kBackId), 1);
    if (key)
      Back();
    else
      Map()->btnBack->Press();
    StepSeconds(0.5);
    EXPECT_EQ(Active(), u"01首页面");
    const auto after = zuvo::BackEventManager::Ids();
    EXPECT_EQ(std::count(after.begin(), after.end(), FlowLineShowingWordsMonoInSecondScene::kBackId),
              0);
  }
}

TEST_F(WordMapSceneTest, TheAppsSceneProvidesWhatTheMapLooksUpAndItsGradesFitTheirScreens) {
  // Replaces the small test levels with the app's own before the map loads them.
  fs::copy_file(fs::path(ZUVO_CONTENT_DIR) / "SO/所有关卡.json", root / "SO/所有关卡.json",
                fs::copy_options::overwrite_existing);
  FlowLineShowingWordsMonoInSecondScene* map = Open(u"你");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->btnBack && map->btnNextPage && map->btnPreviousPage && map->canvas &&
              map->titleTip);
  EXPECT_EQ(map->textbookName, u"《识字课》");
  // The argument true includes inactive objects, which is needed because the next button is hidden
  // when a grade fits on one screen.
  EXPECT_TRUE(map->btnNextPage->gameObject()->GetComponentInChildren<engine::Text>(true))
      << "the page text inside next";
  engine::GameObject* cell = map->_allWordsGO.at(0).Get();
  ASSERT_GE(cell->ChildCount(), 3u);
  // Children are checked by position, so their order in the cell matters: the block with its shine
  // first, another image second, the character's text third.
  EXPECT_TRUE(cell->Child(0)->GetComponent<engine::Image>());
  EXPECT_TRUE(cell->Child(0)->GetComponent<engine::UIShiny>());
  EXPECT_TRUE(cell->Child(1)->GetComponent<engine::Image>());
  EXPECT_TRUE(cell->Child(2)->GetComponent<engine::Text>());
  EXPECT_TRUE(cell->Find(u"focus"));
  ASSERT_TRUE(map->_focusFrame);
  EXPECT_EQ(map->_focusFrame->Name(), u"空心框");
  EXPECT_GE(map->_focusFrame->ChildCount(), 1u);
  // The pack's grades hold 2 to 4 lines: one screen each, grade 2 two on a wide phone.
  const auto& levels = Facade().AllLevels();
  ASSERT_GE(levels.Size(), 6u);
  for (int g = 0; g < 6; ++g) {
    const int lines = static_cast<int>(levels.At(g).second.lines.size());
    EXPECT_GE(lines, 2) << g;
    EXPECT_LE(lines, 4) << g;
    EXPECT_EQ(zuvo::WordMapRules::ScreenCount(lines, 4), 1) << g;
    // Screens are rounded up: four lines at three a screen need two, while two or three lines need
    // one. So grade index 1 must have four lines and the others at most three.
    EXPECT_EQ(zuvo::WordMapRules::ScreenCount(lines, 3), g == 1 ? 2 : 1) << g;
  }
}

}  // namespace
}  // namespace zuvotest
