// The character-card library over its template and the app's pack: page sizes at posed screens,
// the stored grade pages, the page refresh (learned look, badges, frame and milestone copies,
// grade label), taps and the 50 limit, page turns, the reading type and its tip, close, and the
// selection handed over across a batch game's scene load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "features/FeaturesComponents.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "services/MyToggle.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

using zuvo::MyToggle;
using zuvo::WholeViewOfAllWords;

// The pack's course in order (60 characters).
constexpr std::u16string_view kWordCardsPack =
    u"天地人你我他一二三四五上下口耳目手足站坐日月水火山石田禾对云"
    u"雨风花鸟虫六七八九十爸妈马土不画打棋鸡字词语句子桌纸文书学音";

// Fixture for the card library. Open builds it at a given screen size, and the static helpers read
// what is on the page: cards through their object names, badges, milestone copies, popups and
// dialog texts. Taps go through screen coordinates and not through direct calls.
class WordCardsLibraryTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvotest::PrepareLibraryContent(root);
    // The pack's first character is made the current word, so by default the library's highlight
    // frame belongs on page 1.
    SetCurrentWord(u"天");
  }

  // The library made by the facade on the current screen at a posed size, after one frame.
  engine::Ref<WholeViewOfAllWords> Open(int width = 1104, int height = 621) {
    // The size is set before the library is made, because the number of cards on a page is chosen
    // from the screen.
    engine::Screen::SetSize(width, height);
    Facade().CreateWholeViewOfWords();
    Step();
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    return engine::Ref<WholeViewOfAllWords>(c ? c->GetComponentInChildren<WholeViewOfAllWords>()
                                              : nullptr);
  }
  // The shown cards in grid order.
  static std::vector<MyToggle*> Shown(WholeViewOfAllWords* lib) {
    std::vector<MyToggle*> out;
    engine::GameObject* g = lib->gridForWords->gameObject();
    // Inactive cards are left out, so a short last page reads as just its own characters: of 60
    // characters at 45 a page, page 2 gives 15.
    for (size_t i = 0; i < g->ChildCount(); ++i)
      if (auto* card = g->Child(i)->GetComponent<MyToggle>())
        if (card->gameObject()->ActiveSelf()) out.push_back(card);
    return out;
  }
  static std::u16string ShownText(WholeViewOfAllWords* lib) {
    std::u16string s;
    // A card's object is named after its character, so the joined names can be compared directly
    // with a slice of the pack.
    for (MyToggle* c : Shown(lib)) s += c->gameObject()->Name();
    return s;
  }
  static MyToggle* Card(WholeViewOfAllWords* lib, std::u16string_view c) {
    // Searches the current page only and gives null for a character on another page; a test that
    // uses the result unchecked must be on the right page.
    for (MyToggle* card : Shown(lib))
      if (card->gameObject()->Name() == c) return card;
    return nullptr;
  }
  static engine::Image* Badge(MyToggle* card) {
    return card->myContent->GetComponent<engine::Image>();
  }
  // Characters whose cards carry a milestone copy of the frame.
  static std::u16string MilestoneCards(WholeViewOfAllWords* lib) {
    std::u16string s;
    // Copies already marked for destruction are passed over. A test may read the list straight
    // after ChangePage, without a frame in between, when copies from the previous page can still
    // be there.
    for (const auto& copy : lib->_milestoneFrames_zandor_20260526)
      if (copy && !copy->IsDestroyPending()) s += copy->Parent()->Name();
    return s;
  }
  // A press and release at the middle of the object, through the screen.
  void Tap(engine::GameObject* go) {
    ASSERT_TRUE(go);
    engine::Vec3 c[4];
    go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    // The mean of two opposite corners is the middle of the rectangle whatever its pivot, and the
    // root canvas turns that point into screen coordinates.
    engine::Input::InjectTap(canvas->RootCanvas()->WorldToScreen((c[0] + c[2]) * 0.5f));
    // Two frames are run so that both the press and the release have been handled before the
    // caller checks anything.
    Step();
    Step();
  }
  // The open one-button dialogs' texts.
  static std::vector<std::u16string> DialogTexts() {
    std::vector<std::u16string> out;
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    // With no canvas the loop does not run and the list stays empty. Boxes already on their way
    // out are skipped, so only dialogs that are still open count.
    for (size_t i = 0; c && i < c->ChildCount(); ++i)
      if (auto* box = c->Child(i)->GetComponent<zuvo::DialogueBox>())
        if (!c->Child(i)->IsDestroyPending() && box->content) out.push_back(box->content->text);
    return out;
  }
  static int Popups(WholeViewOfAllWords* lib) {
    int n = 0;
    engine::GameObject* count = lib->choosedCount->gameObject();
    // The popups hang under the count label, so its active children that are not being destroyed
    // are the ones in flight.
    for (size_t i = 0; i < count->ChildCount(); ++i)
      if (count->Child(i)->ActiveSelf() && !count->Child(i)->IsDestroyPending()) ++n;
    return n;
  }
};

TEST_F(WordCardsLibraryTest, PageSizeAndGridOffsetFollowThePosedScreen) {
  struct Row {
    int w, h, cards;
    float offset;
    size_t pages, lastPage;
  };
  // The course has 60 characters, so the last page holds what is left over: 60 - 36 = 24, 60 - 54
  // = 6 and 60 - 45 = 15.
  const Row rows[] = {{1248, 640, 36, -50, 2, 24},
                      {1480, 1000, 54, -80, 2, 6},
                      {2048, 1536, 54, -110, 2, 6},
                      {1104, 621, 45, -60, 2, 15}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    engine::Ref<WholeViewOfAllWords> lib = Open(r.w, r.h);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->_totalCount, r.cards);
    EXPECT_EQ(lib->gridForWords->GetComponent<engine::RectTransform>()->AnchoredPosition().y,
              r.offset);
    EXPECT_EQ(lib->gridForWords->gameObject()->ChildCount(), size_t(r.cards));
    ASSERT_EQ(lib->contentsForAllWords.size(), r.pages);
    EXPECT_EQ(lib->contentsForAllWords.back().size(), r.lastPage);
    // The library must be gone before the next row, because Open takes the first one it finds
    // under the canvas and could otherwise return this one at the old size.
    lib->BeforeClosing();
    Step();
  }
}

TEST_F(WordCardsLibraryTest, ThePackOpensOnGradeOnesPageWithItsMilestones) {
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->pageTxt->text, u"1/2");
  // Every character of the pack is a single UTF-16 unit, so positions in the string are card
  // positions and the first 45 units are page 1.
  EXPECT_EQ(ShownText(lib.Get()), kWordCardsPack.substr(0, 45));
  // These stand at positions 10, 20, 30 and 40 counted from zero; the next milestone, 词 at 50,
  // falls on page 2. 天 at 0 carries the highlight frame and no copy.
  EXPECT_EQ(MilestoneCards(lib.Get()), u"五日雨爸");
  EXPECT_EQ(lib->highlightFrame->Parent()->Name(), u"天");
  EXPECT_TRUE(lib->highlightFrame->ActiveSelf());
  // The label follows the page's end and not its start: page 1 opens with 天 but already runs past
  // 爸, and so reads as grade five.
  EXPECT_EQ(lib->gradeLabel_zandor_20260526->text, u"五年级（上）");
  lib->ChangePage(1);
  EXPECT_EQ(lib->pageTxt->text, u"2/2");
  EXPECT_EQ(ShownText(lib.Get()), kWordCardsPack.substr(45));
  EXPECT_EQ(MilestoneCards(lib.Get()), u"词");
  // The current word 天 is not on page 2, so the frame is hidden there and not left on whichever
  // card took its place.
  EXPECT_FALSE(lib->highlightFrame->ActiveSelf());
  EXPECT_EQ(lib->gradeLabel_zandor_20260526->text, u"六年级（上）");
  EXPECT_EQ(lib->FocusWords(), u"");
  EXPECT_EQ(lib->onlyShowFocus->myContent->GetComponent<engine::Text>()->text, u"只看难字0");
  EXPECT_EQ(lib->onlyShowIgnore->myContent->GetComponent<engine::Text>()->text, u"只看跳字0");
}

TEST_F(WordCardsLibraryTest, TheStoredGradePageOpensAndPageTurnsStoreIt) {
  struct Row {
    const char16_t* stored;
    int grade;
    const char16_t* opened;  // page text at creation
    const char16_t* afterNext;
  };
  // The preference is a list of grade-page pairs that count from 1, while the current grade counts
  // from 0: grade 3 is written as 4. Turning a page rewrites the list without the entries x, 7-2
  // and 2-0, but keeps 1-3, whose page is merely beyond the present count. In the second row the
  // turn wraps from page 2 to page 1.
  const Row rows[] = {
      {u"1-3,x,7-2,2-0", 0, u"1/2", u"1-2"},  // page 3 beyond the count: grade 1's first page
      {u"1-2", 0, u"2/2", u"1-1"},
      {u"1-3,x,7-2,2-0", 3, u"1/2", u"1-3,4-2"},  // 雨 is on page 1
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.stored));
    // Both the preference and the grade are set before Open, since they decide which page the
    // library opens on.
    SetPref(u"字卡_各年级页码", r.stored);
    Facade().SetCurrentGrade(r.grade);
    engine::Ref<WholeViewOfAllWords> lib = Open();
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->pageTxt->text, r.opened);
    Tap(lib->btnNext->gameObject());
    EXPECT_EQ(Pref(u"字卡_各年级页码"), r.afterNext);
    lib->BeforeClosing();
    Step();
  }
}

TEST_F(WordCardsLibraryTest, RefreshMarksLearnedHardAndSkippedCards) {
  // The hard list has three characters and the skipped list two, which gives the 3 and 2 in the
  // toggle captions. 地 is in both lists and counts in each.
  SetPref(u"字表_未掌握的字", u"天地你");
  SetPref(u"字表_设置的跳字", u"地人");
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->onlyShowFocus->myContent->GetComponent<engine::Text>()->text, u"只看难字3");
  EXPECT_EQ(lib->onlyShowIgnore->myContent->GetComponent<engine::Text>()->text, u"只看跳字2");
  // The learned set is replaced directly and the page redrawn, so the marks do not depend on any
  // study record.
  lib->_learnedWords = u"天人";
  lib->RefreshPageForAllWords();
  const engine::Color learnedHard = engine::Color::FromBytes(0xFD, 0xDB, 0x9F);
  const engine::Color learnedSkipped = engine::Color::FromBytes(0xFF, 0xA0, 0xD7);
  struct Row {
    const char16_t* c;
    const char16_t* alias;
    bool skippedBadge;
    engine::Color badge;
  };
  // The alias is the character followed by its marks in a fixed order: * for learned, + for hard,
  // - for skipped. A learned card also gets its own badge colour, while a card that is not learned
  // uses the library's focusCol or ignoreCol.
  const Row rows[] = {
      {u"天", u"天*+", false, learnedHard},
      {u"你", u"你+", false, lib->focusCol},
      {u"地", u"地+-", true, lib->ignoreCol},  // in both lists: the skipped badge wins
      {u"人", u"人*-", true, learnedSkipped},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.c));
    MyToggle* card = Card(lib.Get(), r.c);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->alias, r.alias);
    EXPECT_TRUE(card->myContent->ActiveSelf());
    EXPECT_EQ(Badge(card)->sprite, r.skippedBadge ? lib->ignoreSpr : lib->focusSpr);
    EXPECT_EQ(Badge(card)->color, r.badge);
  }
  MyToggle* learned = Card(lib.Get(), u"天");
  // A learned card changes its background and text colours as well, apart from any badge.
  EXPECT_EQ(static_cast<engine::Image*>(learned->targetGraphic.Get())->color,
            engine::Color::FromBytes(5, 88, 130, 20));
  EXPECT_EQ(learned->gameObject()->GetComponentInChildren<engine::Text>()->color,
            engine::Color::White());
  // A character in none of the three lists keeps a bare alias and an inactive badge; the badge
  // object still exists.
  MyToggle* plain = Card(lib.Get(), u"我");
  EXPECT_EQ(plain->alias, u"我");
  EXPECT_FALSE(plain->myContent->ActiveSelf());
}

TEST_F(WordCardsLibraryTest, TheCurrentMilestoneCharacterGetsTheFrameNotACopy) {
  // 五 is itself a milestone. The frame goes to it and no copy is laid on the same card, so the
  // copies drop from four to three.
  SetCurrentWord(u"五");
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->highlightFrame->Parent()->Name(), u"五");
  EXPECT_EQ(MilestoneCards(lib.Get()), u"日雨爸");
  for (const auto& copy : lib->_milestoneFrames_zandor_20260526)
    EXPECT_EQ(copy->GetComponent<engine::Image>()->color,
              engine::Color::FromBytes(0xFF, 0xE3, 0xB9));
}

TEST_F(WordCardsLibraryTest, APageEndingAtOrAfterAGradesAnchorIsItsSecondHalf) {
  // A one-grade course whose second half starts at 霜, grade one's anchor.
  Write("Table/正文表.txt", "天地人\n霜雪\n");
  Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
      ["一年级", {"title": "一年级", "type": "words", "lines": ["天地人", "霜雪"]}]]})");
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  EXPECT_EQ(ShownText(lib.Get()), u"天地人霜雪");
  // The page ends at 雪, one card after the anchor 霜, so the label says second half although the
  // page begins in the first.
  EXPECT_EQ(lib->gradeLabel_zandor_20260526->text, u"一年级（下）");
}

TEST_F(WordCardsLibraryTest, TheFiftyFirstCardSpeaksThenIsRefused) {
  // Without a clip for 天 there would be nothing for the player to play, and the check that the
  // character is read first would fail.
  Clip("00字典/t/天/天词", true);
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  // Positions 1 to 50, that is 地 to 词: exactly fifty characters with 天 left out, so tapping 天 asks
  // for the fifty-first.
  lib->_selectedWords = std::u16string(kWordCardsPack.substr(1, 50));
  lib->RefreshPageForAllWords();
  StepSeconds(0.5);
  ASSERT_EQ(lib->choosedCount->text, u"50");
  Tap(Card(lib.Get(), u"天")->gameObject());
  EXPECT_TRUE(Facade().GetPlayerSubtitle()->IsPlaying()) << "the character is read first";
  EXPECT_EQ(DialogTexts(),
            std::vector<std::u16string>{u"同一批操作，最多50个。\n如想更多，请分批操作。"});
  // The refusal leaves no trace of the tap: the card is switched off again, the selection stays at
  // fifty and no popup appears.
  EXPECT_FALSE(Card(lib.Get(), u"天")->isOn);
  EXPECT_EQ(lib->_selectedWords.size(), 50u);
  EXPECT_EQ(Popups(lib.Get()), 0);
  // The count label changes with a delay, so it is read again after half a second to show that no
  // late update arrives.
  StepSeconds(0.5);
  EXPECT_EQ(lib->choosedCount->text, u"50");
}

TEST_F(WordCardsLibraryTest, ATapReadsByTheReadingType) {
  Clip("00字典/t/天/天词", true);
  struct Row {
    const char16_t* type;
    bool playing, playingAfterACut;  // just after the tap; 0.75 s later
  };
  // "字" is the character alone (its clip cut at 0.7 s), "词" the word clip, "无" silence.
  const Row rows[] = {{u"字", true, false}, {u"词", true, true}, {u"无", false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.type));
    SetPref(u"字库字表点击字卡的音频类型", r.type);
    engine::Ref<WholeViewOfAllWords> lib = Open();
    ASSERT_TRUE(lib);
    Tap(Card(lib.Get(), u"天")->gameObject());
    EXPECT_EQ(lib->_selectedWords, u"天");
    EXPECT_EQ(Facade().GetPlayerSubtitle()->IsPlaying(), r.playing);
    // Just past the 0.7 s cut: the character's clip has ended by now, while the word clip is still
    // running.
    StepSeconds(0.75);
    EXPECT_EQ(Facade().GetPlayerSubtitle()->IsPlaying(), r.playingAfterACut);
    // The player belongs to the facade and outlives the library. Left running, the word clip would
    // still be heard in the next row, which expects silence.
    Facade().GetPlayerSubtitle()->Stop();
    lib->BeforeClosing();
    Step();
  }
}

TEST_F(WordCardsLibraryTest, TapsSelectAndDeselectWithPopupCountAndButtonLook) {
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  ASSERT_FALSE(lib->fixButtons.empty());
  // Looks the image up anew at each call, so the same expression serves before and after the
  // selection changes.
  auto look = [&] { return lib->fixButtons[0]->GetComponent<engine::Image>(); };
  EXPECT_EQ(look()->sprite, lib->flatSpr);
  Tap(Card(lib.Get(), u"天")->gameObject());
  Tap(Card(lib.Get(), u"地")->gameObject());
  EXPECT_EQ(lib->_selectedWords, u"天地");
  // One popup for each tap, counted before either has had time to fade.
  EXPECT_EQ(Popups(lib.Get()), 2);
  StepSeconds(0.3);
  // The number is read 0.3 s later because the label does not change at the moment of the tap.
  EXPECT_EQ(lib->choosedCount->text, u"2");
  EXPECT_EQ(look()->sprite, lib->stereoSpr);
  EXPECT_EQ(look()->color, engine::Color::FromBytes(0xFF, 0xE1, 0xAD));
  StepSeconds(1);
  EXPECT_EQ(Popups(lib.Get()), 0) << "each popup goes when its fade ends";
  // Tapping a selected card removes just that character; 地, chosen after it, stays.
  Tap(Card(lib.Get(), u"天")->gameObject());
  EXPECT_EQ(lib->_selectedWords, u"地");
  StepSeconds(0.3);
  EXPECT_EQ(lib->choosedCount->text, u"1");
  // With two pages, two turns forward lead back to page 1, where 地 can be looked up again on a
  // redrawn card.
  lib->ChangePage(1);
  lib->ChangePage(1);
  EXPECT_TRUE(Card(lib.Get(), u"地")->isOn) << "the selection survives page turns";
}

TEST_F(WordCardsLibraryTest, PageTurnsWrapBothWays) {
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  struct Row {
    bool next;
    const char16_t* page;
  };
  // The rows run on from one another, starting at page 1: previous wraps to 2, next wraps to 1,
  // and then one plain step and one more wrap.
  const Row rows[] = {{false, u"2/2"}, {true, u"1/2"}, {true, u"2/2"}, {true, u"1/2"}};
  for (const Row& r : rows) {
    Tap((r.next ? lib->btnNext : lib->btnPrevious)->gameObject());
    EXPECT_EQ(lib->pageTxt->text, r.page);
  }
}

TEST_F(WordCardsLibraryTest, TheReadingTypeIsStoredMarkedAndExplained) {
  SetPref(u"字库字表点击字卡的音频类型", u"词");
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  engine::GameObject* marker = lib->highlightToggle.Get();
  engine::GameObject* column = marker->Parent();
  // The marker shares its parent with the toggles, so it is left out of the search by identity and
  // cannot be returned by its name.
  auto toggle = [&](std::u16string_view name) -> engine::Toggle* {
    for (size_t i = 0; i < column->ChildCount(); ++i)
      if (column->Child(i) != marker && column->Child(i)->Name() == name)
        return column->Child(i)->GetComponent<engine::Toggle>();
    return nullptr;
  };
  EXPECT_TRUE(toggle(u"词")->isOn);
  EXPECT_FALSE(toggle(u"字")->isOn);
  // The marker shows the choice by standing at the chosen toggle's height, so comparing the two y
  // positions is enough.
  EXPECT_EQ(marker->LocalPosition().y, toggle(u"词")->gameObject()->LocalPosition().y);
  Tap(toggle(u"无")->gameObject());
  EXPECT_EQ(Pref(u"字库字表点击字卡的音频类型"), u"无");
  EXPECT_EQ(lib->_readingType, u"无");
  // The marker and the tip need time to settle, so positions are read after 1.4 s, whereas the
  // preference and _readingType are checked at once.
  StepSeconds(1.4);
  EXPECT_EQ(marker->LocalPosition().y, toggle(u"无")->gameObject()->LocalPosition().y);
  engine::RectTransform* tip = lib->showTip.Get();
  EXPECT_EQ(tip->gameObject()->GetComponentInChildren<engine::Text>()->text, u"点击字卡，没有音频");
  // The tip's width follows its text: nine characters, the comma included, at 70 each plus 25 make
  // 655.
  EXPECT_EQ(tip->SizeDelta().x, 9 * 70 + 25.f);
  EXPECT_EQ(tip->AnchoredPosition().x, 0.f);
  EXPECT_EQ(tip->AnchoredPosition().y, 270.f);
}

TEST_F(WordCardsLibraryTest, TheLegendExplainsTheColours) {
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  engine::GameObject* legend =
      engine::GameObject::FindInScenes(u"Canvas/预制体-字库字表(Clone)/右栏/颜色说明");
  ASSERT_TRUE(legend);
  // A tap through the screen, so the legend must really react to input and not merely carry a
  // handler.
  Tap(legend);
  EXPECT_EQ(DialogTexts(), std::vector<std::u16string>{u"蓝色的表示已学字，白色的表示未学字。"});
}

TEST_F(WordCardsLibraryTest, TheCloseButtonShowsOutsideTheFeaturesScreenOnly) {
  struct Row {
    const char* scene;
    bool closeShown;
  };
  const Row rows[] = {{"02特色功能", false}, {"02二级菜单之字", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scene);
    WriteScene(r.scene);
    Enter(engine::ToUtf16(r.scene));
    // The hand-over is filled before Open, because the library takes its starting selection from
    // it.
    Dashboard().selectedWordsInCards = u"天";
    engine::Ref<WholeViewOfAllWords> lib = Open();
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->btnClose->gameObject()->ActiveSelf(), r.closeShown);
    EXPECT_TRUE(Card(lib.Get(), u"天")->isOn) << "opens with the handed-over selection";
    // On the features screen the close button is hidden, so the closing steps below apply to the
    // other scene only.
    if (!r.closeShown) continue;
    // Taken before the tap, since the shield cannot be reached through the library once that is
    // destroyed.
    engine::Ref<engine::GameObject> shield = lib->_shield;
    Tap(lib->btnClose->gameObject());
    StepSeconds(0.5);
    EXPECT_FALSE(lib);
    EXPECT_FALSE(shield);
    // An ordinary close also empties the hand-over, so the next library does not open with 天 still
    // chosen.
    EXPECT_EQ(Dashboard().selectedWordsInCards, u"");
  }
}

TEST_F(WordCardsLibraryTest, TheSelectionCrossesABatchGamesSceneLoad) {
  WriteScene("02特色功能");
  WriteScene("03识字模块");
  Enter(u"02特色功能");
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  Tap(Card(lib.Get(), u"天")->gameObject());
  Tap(Card(lib.Get(), u"地")->gameObject());
  // What a batch confirm does: the copy and the leaving flag first, the hand-over on completion.
  const std::u16string copy = lib->_selectedWords;
  // Marks the library as leaving for a game. Otherwise its destruction in the scene change would
  // be an ordinary departure, which empties the hand-over, as the end of this test shows.
  lib->_isLeavingWordCards_zandor_20260727 = true;
  // Captures the text by value: by the time the completion runs the library no longer exists, so
  // its _selectedWords could not be read.
  auto handOver = [copy] { WholeViewOfAllWords::HandOverSelection(copy); };
  Facade().LoadScene_StudyWord_03(handOver);
  StepSeconds(1);
  ASSERT_EQ(engine.Scenes().ActiveSceneName(), u"03识字模块");
  EXPECT_FALSE(lib) << "the scene change destroyed the library before the completion";
  EXPECT_EQ(Dashboard().selectedWordsInCards, u"天地");
  // The hand-over sets this flag along with the selection. It has to be cleared below before the
  // case without a flag can be tried.
  EXPECT_TRUE(Facade().GetFlagFromDict(zuvo::MyLastingFlags::NeedClickWholeViewBtn));

  // A library that goes without leaving and without the flag empties the hand-over.
  Facade().SetFlagIntoDict(zuvo::MyLastingFlags::NeedClickWholeViewBtn, false);
  Enter(u"02特色功能");
  lib = Open();
  ASSERT_TRUE(lib);
  EXPECT_TRUE(Card(lib.Get(), u"地")->isOn);
  // This scene change happens with neither the leaving mark nor the flag set, so the library's end
  // clears the selection it was opened with.
  Enter(u"03识字模块");
  EXPECT_EQ(Dashboard().selectedWordsInCards, u"");
}

TEST_F(WordCardsLibraryTest, EveryPartAndHandlerTheTemplateNamesResolves) {
  engine::Ref<WholeViewOfAllWords> lib = Open();
  ASSERT_TRUE(lib);
  EXPECT_TRUE(lib->gridForWords && lib->wordModel && lib->highlightFrame && lib->btnPrevious &&
              lib->btnNext && lib->btnClose && lib->pageTxt && lib->gradeLabel_zandor_20260526 &&
              lib->onlyShowFocus && lib->onlyShowIgnore && lib->onlyShowSearch &&
              lib->popupPrefab && lib->choosedCount && lib->highlightToggle && lib->showTip);
  EXPECT_TRUE(lib->flatSpr && lib->stereoSpr && lib->focusSpr && lib->ignoreSpr);
  EXPECT_TRUE(lib->onlyShowSearch->myContent &&
              lib->onlyShowSearch->myContent->GetComponent<engine::InputField>());
  for (const char16_t* name : {u"字", u"词", u"无"})
    EXPECT_TRUE(lib->highlightToggle->Parent()->Find(name)) << engine::ToUtf8(name);
  // Every call bound in the file names a handler of the library.
  nlohmann::json file;
  std::string error;
  // A fatal check, because the walk below would find no handler in a file that had not been read.
  ASSERT_TRUE(engine::ReadJsonFile(
      std::filesystem::path(ZUVO_CONTENT_DIR) / "跨场景的资源/预制体-字库字表.prefab.json", file,
      error))
      << error;
  std::vector<std::string> methods;
  // A lambda cannot name itself, so it receives itself as its first parameter in order to recurse.
  // Objects and arrays are both entered, which finds a method at any depth.
  auto walk = [&](auto&& self, const nlohmann::json& j) -> void {
    if (j.is_object() && j.contains("method")) methods.push_back(j["method"].get<std::string>());
    if (j.is_structured())
      for (const auto& v : j) self(self, v);
  };
  walk(walk, file);
  // The check runs both ways: each handler listed here must be bound somewhere in the template,
  // and each method bound in the template must exist on the library. A renamed handler fails
  // whichever side was changed.
  for (const char* m :
       {"OnClickStudyNow", "OnClickBtnWriting", "OnClickDogGame", "OnClickCatGame",
        "OnClickBtnSetFocusOn", "OnClickBtnSetFocusOff", "OnClickBtnSetIgnoreOn",
        "OnClickBtnSetIgnoreOff", "OnClickReadingTypeToggle", "OnClickBtnVerticleTip", "OnEndEdit"})
    EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;
  for (const std::string& m : methods) EXPECT_TRUE(engine::Methods::Has(lib.Get(), m)) << m;
  EXPECT_EQ(lib->fixButtons.size(), 8u);
}

TEST_F(WordCardsLibraryTest, TheTemplateFitsEveryCheckedScreen) {
  namespace fs = std::filesystem;
  // Everything goes below the test's own root folder: one screenshot for each size and a findings
  // file that all sizes share.
  const fs::path shots = root / "shots";
  fs::create_directories(shots);
  SetPref(u"字表_未掌握的字", u"你");
  SetPref(u"字表_设置的跳字", u"我");
  struct Row {
    int w, h;
    const char16_t* reading;  // a reading type other than the stored one, for its tip
  };
  // A tapped reading type is stored, so the rows alternate: each asks for the one the row before
  // did not leave behind. Tapping the stored type again would not show the tip.
  const Row rows[] = {
      {1104, 621, u"词"}, {2208, 1242, u"字"}, {2340, 1080, u"词"}, {2048, 1536, u"字"}};
  for (const Row& r : rows) {
    const std::string name = std::to_string(r.w) + "x" + std::to_string(r.h);
    SCOPED_TRACE(name);
    // The display is replaced for each size, and the old one has to go before the new one is
    // installed.
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Software;
    o.width = r.w;
    o.height = r.h;
    o.screenshotDir = shots;
    o.screenCheckFile = shots / "findings.txt";
    engine::Display* display = engine::Display::Install(engine, o);
    ASSERT_TRUE(display);
    // The features screen's canvas: matched by height, a page holder under the back button.
    canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    engine::GameObject* pages = engine::GameObject::Create(u"页面", canvas.Get());
    pages->SetLayer(5);
    auto* pagesRect = pages->AddComponent<engine::RectTransform>();
    pagesRect->SetAnchorMin({0, 0});
    // Anchors at opposite corners together with a zero size delta stretch the holder over the
    // whole canvas, whatever its size.
    pagesRect->SetAnchorMax({1, 1});
    pagesRect->SetSizeDelta({0, 0});
    engine::GameObject* back = engine::GameObject::Create(u"返回", canvas.Get());
    back->SetLayer(5);
    auto* backRect = back->AddComponent<engine::RectTransform>();
    backRect->SetAnchorMin({0, 1});
    backRect->SetAnchorMax({0, 1});
    backRect->SetSizeDelta({300, 140});
    backRect->SetAnchoredPosition({190, -110});
    back->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0xFF, 0x8F, 0x00);
    back->AddComponent<engine::Button>();
    engine::Ref<WholeViewOfAllWords> lib = Open(r.w, r.h);
    ASSERT_TRUE(lib);
    // The shield is moved first and the library second, so the library is the later sibling and
    // lies above it. Passing false keeps their local layout and not their world position.
    lib->_shield->SetParent(pages, false);
    lib->gameObject()->SetParent(pages, false);
    Tap(Card(lib.Get(), u"天")->gameObject());
    Tap(Card(lib.Get(), u"地")->gameObject());
    Tap(lib->highlightToggle->Parent()->Find(r.reading));
    // Long enough for the popups to fade and for the marker and the tip to come to rest, so the
    // picture shows a settled page.
    StepSeconds(2);
    // The request has to come before the frame it should capture; Step draws that frame, and the
    // flush completes the file before its existence is checked.
    display->RequestScreenshot(name);
    Step();
    display->FlushScreenshots();
    EXPECT_TRUE(fs::exists(shots / name));
    // Destroying the holder takes the library and the shield with it, because both were moved
    // under it. The canvas itself is kept for the next size.
    engine::Destroy(pages);
    engine::Destroy(back);
    // No dialog is expected here, so the text of any open box is reported as a failure of this
    // size.
    for (const std::u16string& text : DialogTexts()) ADD_FAILURE() << engine::ToUtf8(text);
    Step();
  }
  std::ifstream in(shots / "findings.txt");
  std::stringstream findings;
  findings << in.rdbuf();
  // Read once after the loop, so a finding from any of the four sizes fails the test, and its text
  // appears in the message.
  EXPECT_EQ(findings.str(), "");
}

}  // namespace
}  // namespace zuvotest
