// The blending practice on a page built in the test (the 72 keys copied from one key, five tabs):
// the start (current character, stored progress), the equation row and its options, wrong taps
// (the first part's pulse, the wrong syllable said), right taps (the jump, the next part), the
// tone-free match, the finished row and the move on with its stored progress, the replay cells,
// previous and its tip; delayed steps of an equation no longer shown, and lists without pinyin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Preferences.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/ToggleGroup.h"
#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"
#include "tests/core/DialogFixture.h"

namespace zuvotest {
namespace {

using zuvo::FlowLinePlaygroundPinyinMono;
using PyPracticeNames = std::vector<std::u16string>;

constexpr const char* kPyPracticeProgress = "拼读练习进度字";

class PinyinPracticeTest : public DialogTest {
 protected:
  static engine::GameObject* Ui(std::u16string name, engine::GameObject* parent) {
    auto* g = engine::GameObject::Create(std::move(name), parent);
    g->SetLayer(5);
    g->AddComponent<engine::RectTransform>();
    return g;
  }
  // The course (正文表) and the characters' pinyin; then the page under the canvas.
  void Open(const char* course, const char* current = "天") {
    Write("Table/正文表.txt", course);
    Write("跨场景的资源/Table文件多合一.json",
          R"({"type": "DataConfig", "allWordsDict": [["天", {"pinYin": "tiān"}],
             ["地", {"pinYin": "dì"}], ["雨", {"pinYin": "yǔ"}], ["学", {"pinYin": "xué"}],
             ["龙", {}], ["凤", {}]]})");
    for (const char* s : {"t0", "p0", "i0", "an1", "d0", "yu3", "x0", "üe2"})
      Clip(std::string("音频/拼音表/") + s);
    zuvo::HPrefs::Me().SetCurrentWord(engine::ToUtf16(current));
    engine::GameObject* root = Ui(u"学拼音", canvas.Get());
    engine::GameObject* keys = Ui(u"键区", root);
    auto* grid = keys->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 9;
    engine::GameObject* key = Ui(u"键", root);
    auto* image = key->AddComponent<engine::Image>();
    auto* toggle = key->AddComponent<engine::Toggle>();
    toggle->targetGraphic = engine::Ref<engine::Graphic>(image);
    Ui(u"Label", key)->AddComponent<engine::Text>();
    toggle->graphic = engine::Ref<engine::Graphic>(Ui(u"Checkmark", key)->AddComponent<engine::Image>());
    Ui(u"圈", key)->AddComponent<engine::Image>();
    Ui(u"标签", key)->AddComponent<engine::Text>();
    engine::GameObject* row = Ui(u"标签页", root);
    for (const char16_t* name : {u"声母", u"韵母", u"整体认读音节", u"拼读练习", u"拼读规则"}) {
      engine::GameObject* t = Ui(name, row);
      t->AddComponent<engine::Image>();
      auto* tab = t->AddComponent<engine::Toggle>();
      tab->colors.highlightedColor = engine::Color(1, 0.5f, 0, 1);
      t->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
      tabs.emplace_back(tab);
    }
    engine::GameObject* previous = Ui(u"上一个", root);
    previous->AddComponent<engine::Image>();
    auto* button = previous->AddComponent<engine::Button>();
    engine::GameObject* tip = Ui(u"提示", root);
    tip->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vec2(600, 100));
    Ui(u"文字", tip)->AddComponent<engine::Text>();
    page = engine::Ref<FlowLinePlaygroundPinyinMono>(root->AddComponent<FlowLinePlaygroundPinyinMono>());
    page->model = engine::Ref<engine::Toggle>(toggle);
    page->parent = engine::Ref<engine::GridLayoutGroup>(grid);
    page->currentTab = tabs[0];
    page->btnPrevious = engine::Ref<engine::Button>(button);
    page->tipObj = engine::Ref<engine::RectTransform>(tip->GetComponent<engine::RectTransform>());
    Step(2);  // created, then the practice tab a frame later
  }
  // A new engine (a new facade with its course read again) over the same store, no progress.
  void Fresh() {
    if (page.IsSet()) {
      Relaunch();
      canvas = engine::Ref<engine::GameObject>(MakeCanvas());
    }
    page = {};
    tabs.clear();
    engine::Preferences::App().Delete(kPyPracticeProgress);
  }
  engine::Toggle* Key(int i) { return page->_grids[static_cast<size_t>(i)].Get(); }
  std::u16string Name(int i) { return Key(i)->gameObject()->Name(); }
  std::u16string Label(int i) { return FlowLinePlaygroundPinyinMono::KeyLabel(Key(i))->text; }
  bool Circle(int i) { return FlowLinePlaygroundPinyinMono::KeyCircle(Key(i))->ActiveSelf(); }
  float CircleScale(int i) {
    return FlowLinePlaygroundPinyinMono::KeyCircle(Key(i))->LocalScale().x;
  }
  // The equation row's names from key 45 + `from`, `count` cells.
  PyPracticeNames Row(int from, int count) {
    PyPracticeNames names;
    for (int i = 0; i < count; ++i) names.push_back(Name(45 + from + i));
    return names;
  }
  int KeyNamed(std::u16string_view name) {
    for (int i = 0; i < 72; ++i)
      if (Name(i) == name) return i;
    return -1;
  }
  void Tap(std::u16string_view name) {
    const int i = KeyNamed(name);
    ASSERT_GE(i, 0) << engine::ToUtf8(name);
    Key(i)->SetIsOn(true);
  }
  std::u16string Said() {
    engine::AudioSource* s = Facade().GetPlayerSubtitle();
    return s && s->IsPlaying() && s->Clip() ? s->Clip()->Name() : std::u16string();
  }
  std::string Stored() { return engine::Preferences::App().GetString(kPyPracticeProgress); }

  std::vector<engine::Ref<engine::Toggle>> tabs;
  engine::Ref<FlowLinePlaygroundPinyinMono> page;
};

TEST_F(PinyinPracticeTest, OpensOnTheCurrentCharacterWithBlanksOptionsAndHint) {
  Open("天地雨学");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentTab->gameObject()->Name(), u"拼读练习");
  EXPECT_EQ(page->_currentPracticeWord, u"天");
  EXPECT_TRUE(Logged("[Pinyin] 拼读练习：t + i + ān = tiān 天"));
  EXPECT_EQ(Row(1, 8), (PyPracticeNames{u"t?", u"+", u"i?", u"+", u"ān?", u"=", u"tiān$", u"天$"}));
  EXPECT_EQ(Label(46), u"?");
  EXPECT_EQ(Label(52), u"tiān");
  EXPECT_TRUE(Circle(46)) << "the blank to fill";
  EXPECT_FALSE(Circle(48));
  EXPECT_EQ(FlowLinePlaygroundPinyinMono::KeyTag(Key(46))->GetComponent<engine::Text>()->text,
            u"声母");
  EXPECT_EQ(Name(0), u"b") << "the initials from key 0";
  EXPECT_TRUE(Circle(6)) << "the hint on t";
  EXPECT_FALSE(Key(45)->interactable) << "column 0 stays blank";
  EXPECT_TRUE(page->btnPrevious->gameObject()->ActiveSelf());
  EXPECT_EQ(Stored(), "") << "opening stores nothing";
}

TEST_F(PinyinPracticeTest, WrongThenRightFillsPartByPartAndMovesOn) {
  Open("天地雨学");
  Tap(u"p");
  EXPECT_EQ(Said(), u"p0");
  Step(12);
  EXPECT_GT(CircleScale(6), 1.2f) << "t's circle pulses";
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(CircleScale(6), 1.0f);
  EXPECT_FALSE(Key(1)->IsOn()) << "switched off after 0.1 s";
  Tap(u"t");
  EXPECT_EQ(Said(), u"t0");
  StepSeconds(0.8);
  EXPECT_EQ(Row(1, 3), (PyPracticeNames{u"t", u"+", u"i?"}));
  EXPECT_EQ(Label(46), u"t");
  EXPECT_EQ(Name(0), u"a") << "the finals";
  EXPECT_TRUE(Circle(48));
  EXPECT_EQ(FlowLinePlaygroundPinyinMono::KeyTag(Key(48))->GetComponent<engine::Text>()->text,
            u"韵母");
  EXPECT_FALSE(Circle(4)) << "no hint after the first part";
  Tap(u"o");  // wrong on a later part: said, no pulse
  EXPECT_EQ(Said(), u"");  // no clip for o in the test
  Step(12);
  EXPECT_FLOAT_EQ(CircleScale(4), 1.0f);
  StepSeconds(0.2);
  Tap(u"i");
  StepSeconds(0.8);
  Tap(u"an");  // the plain key fills the toned part
  StepSeconds(0.8);
  EXPECT_TRUE(page->_isEquationComplete);
  EXPECT_EQ(Row(1, 8), (PyPracticeNames{u"t", u"+", u"i", u"+", u"ān", u"=", u"tiān", u"天"}));
  for (int i = 46; i < 54; ++i) EXPECT_FALSE(Key(i)->interactable) << i;
  EXPECT_EQ(Stored(), "");
  StepSeconds(3.3);  // (3 + 1) x 0.8 s after the row was finished
  EXPECT_EQ(page->_currentPracticeWord, u"地");
  EXPECT_EQ(Stored(), "地");
  EXPECT_EQ(Row(1, 6), (PyPracticeNames{u"d?", u"+", u"ì?", u"=", u"dì$", u"地$"}));
}

TEST_F(PinyinPracticeTest, PausesBeforeTheNextCharacterByParts) {
  struct Row {
    const char* current;
    std::vector<const char16_t*> answers;
    double pause;
    const char16_t* next;
  };
  const Row rows[] = {
      {"雨", {u"yu"}, 1.6, u"学"},
      {"地", {u"d", u"i"}, 2.4, u"雨"},
      {"天", {u"t", u"i", u"an"}, 3.2, u"地"},
      {"学", {u"x", u"üe"}, 2.4, u"天"},  // after the last, the first
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.current);
    Fresh();
    Open("天地雨学", row.current);
    for (const char16_t* a : row.answers) {
      Tap(a);
      StepSeconds(0.75);
    }
    ASSERT_TRUE(page->_isEquationComplete);
    StepSeconds(row.pause - 0.1);
    EXPECT_EQ(page->_currentPracticeWord, engine::ToUtf16(row.current)) << "still in the pause";
    StepSeconds(0.2);
    EXPECT_EQ(page->_currentPracticeWord, row.next);
  }
}

TEST_F(PinyinPracticeTest, StartsAtTheLaterOfCurrentAndStored) {
  struct Row {
    const char* stored;
    const char16_t* opens;
  };
  for (const Row row : {Row{"学", u"学"}, Row{"天", u"地"}, Row{"", u"地"}}) {
    SCOPED_TRACE(row.stored);
    Fresh();
    engine::Preferences::App().SetString(kPyPracticeProgress, row.stored);
    Open("天地雨学", "地");
    EXPECT_EQ(page->_currentPracticeWord, row.opens);
  }
}

TEST_F(PinyinPracticeTest, ReplayCellsReadTheEquationWithBlanksAsParts) {
  Open("天地雨学");
  Tap(u"tiān$");
  EXPECT_EQ(Said(), u"t0") << "the blank read as its part";
  EXPECT_FALSE(Key(52)->IsOn());
  StepSeconds(0.8);
  EXPECT_EQ(Said(), u"i0");
  EXPECT_EQ(Row(1, 1), (PyPracticeNames{u"t?"})) << "nothing filled";
}

TEST_F(PinyinPracticeTest, PreviousGoesBackWithoutStoringAndTipsOnTheFirst) {
  Open("天地雨学", "地");
  page->OnClickBtnPrevious();
  EXPECT_EQ(page->_currentPracticeWord, u"天");
  EXPECT_EQ(Stored(), "") << "going back stores nothing";
  engine::RectTransform* tip = page->tipObj.Get();
  EXPECT_EQ(tip->SizeDelta(), engine::Vec2(1145, 100));
  page->OnClickBtnPrevious();
  EXPECT_EQ(page->_currentPracticeWord, u"天") << "nothing else changes";
  const float width = 1145.0f * page->PageScale();
  EXPECT_FLOAT_EQ(tip->AnchoredPosition().x, -width);
  StepSeconds(0.9);
  EXPECT_FLOAT_EQ(tip->AnchoredPosition().x, -width) << "it waits 1 s";
  StepSeconds(0.4);
  EXPECT_NEAR(tip->AnchoredPosition().x, 0.3f * width, 0.5f);
}

// A step due for an equation no longer shown does nothing: the tab left, or previous tapped, in
// the pause after a finished row (or before the redraw after a right answer).
TEST_F(PinyinPracticeTest, DelayedStepsOfAnEquationNoLongerShownDoNothing) {
  struct Row {
    const char* name;
    const char16_t* answer;  // the last part of 地, or the first of 天
    bool previous;           // previous instead of the initials tab
    const char16_t* key0;    // what key 0 shows after the old step was due
    const char16_t* word;
    double wait;  // after the tap
  };
  const Row rows[] = {
      {"tab left in the pause", u"i", false, u"b", u"地", 0.75},
      {"previous in the pause", u"i", true, u"b", u"天", 0.75},
      {"tab left before the redraw", u"d", false, u"b", u"地", 0.3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    Open("天地雨学", "地");
    if (std::u16string_view(row.answer) == u"i") {
      Tap(u"d");
      StepSeconds(0.75);
    }
    Tap(row.answer);
    StepSeconds(row.wait);
    if (row.previous) {
      page->OnClickBtnPrevious();
    } else {
      tabs[0]->SetIsOnWithoutNotify(true);
      page->OnClickTab(tabs[0].Get());
    }
    StepSeconds(3.0);
    EXPECT_EQ(Name(0), row.key0);
    EXPECT_EQ(page->_currentPracticeWord, row.word);
    EXPECT_EQ(Stored(), "") << "progress did not move";
    if (!row.previous) EXPECT_EQ(Label(46), u"") << "no equation over the initials";
  }
}

TEST_F(PinyinPracticeTest, CharactersWithoutPinyinAreSkippedOnePassAtMost) {
  struct Row {
    const char* course;
    const char* current;
    const char16_t* word;  // where the practice ends up
    const char* stored;
    int warnings;
    bool none;
  };
  const Row rows[] = {
      {"天龙地", "龙", u"地", "地", 1, false},
      {"龙凤", "龙", u"凤", "凤", 2, true},  // each once, then keys blank
      {"", "龙", u"龙", "", 1, true},        // an empty course
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.course);
    Fresh();
    const int before = CountLogged("的拼音");
    Open(row.course, row.current);
    EXPECT_EQ(page->_currentPracticeWord, row.word);
    EXPECT_EQ(Stored(), row.stored);
    EXPECT_EQ(CountLogged("的拼音") - before, row.warnings);
    EXPECT_EQ(Logged("[Pinyin] 拼读练习没有可用的字"), row.none);
    if (row.none)
      for (int i = 0; i < 72; ++i) ASSERT_FALSE(Key(i)->interactable) << i;
  }
}

}  // namespace
}  // namespace zuvotest
