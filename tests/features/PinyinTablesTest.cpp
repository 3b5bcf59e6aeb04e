// The pinyin page's reading tables: the rules (the four-tone step, the automatic choice, the
// interval text and the slider's scale, the clips every key needs), and the page over its
// template on the app's features screen: opening on the practice a frame later, the three tables
// nine keys a row, the tabs' controls, key taps (press, ring, four-tone step, the syllable said,
// off after 0.1 s), automatic reading (four tones four times each, without once, empty places
// skipped, the table started again), the slider, the tab already shown, and the template at the
// four checked screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"
#include "features/02PlayGround/06PinYin/PinyinTableRules.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

namespace fs = std::filesystem;
namespace tablerules = zuvo::PinyinTableRules;
using zuvo::FlowLinePlaygroundPinyinMono;
using PinyinStrings = std::vector<std::u16string>;

// Puts one space between entries, so a single string comparison covers both the order and the
// number of syllables.
std::u16string PinyinJoin(const PinyinStrings& list) {
  std::u16string out;
  for (const auto& s : list) out += (out.empty() ? u"" : u" ") + s;
  return out;
}

// ---- rules ------------------------------------------------------------------------------------

TEST(PinyinTableRulesTest, TheToneStepGoesFirstToFourthAndWraps) {
  // The fifth tap proves the wrap: from a the steps give ā, á, ǎ, à and then ā again. The iu and
  // yuan rows fix which vowel carries the mark: iū on its last letter, yuān on the a.
  struct Row {
    std::u16string plain;
    PinyinStrings said;  // five taps from the plain syllable
  } rows[] = {{u"a", {u"ā", u"á", u"ǎ", u"à", u"ā"}},
              {u"o", {u"ō", u"ó", u"ǒ", u"ò", u"ō"}},
              {u"ü", {u"ǖ", u"ǘ", u"ǚ", u"ǜ", u"ǖ"}},
              {u"iu", {u"iū", u"iú", u"iǔ", u"iù", u"iū"}},
              {u"yuan", {u"yuān", u"yuán", u"yuǎn", u"yuàn", u"yuān"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.plain));
    std::u16string name = r.plain;
    PinyinStrings said;
    // Each result is stored back in name and becomes the input of the next step, while the plain
    // syllable passed beside it stays the same.
    for (int i = 0; i < 5; ++i) said.push_back(name = tablerules::NextTone(name, r.plain));
    EXPECT_EQ(PinyinJoin(said), PinyinJoin(r.said));
    // Index 3 is the fourth tap, à for a; index 2 is the third, ǎ, and must not count as the
    // fourth tone.
    EXPECT_TRUE(tablerules::IsFourthTone(said[3]));
    EXPECT_FALSE(tablerules::IsFourthTone(said[2]));
  }
}

// Every key of the three tables has its clip with tone 0; every final and whole syllable has
// four toned forms, each with its clip.
TEST(PinyinTableRulesTest, EveryKeyHasItsClipsAndEveryFinalFourTones) {
  // Looks in the real content folder rather than a test copy, so a recording absent from the
  // content fails here.
  const fs::path clips = fs::path(ZUVO_CONTENT_DIR) / "音频" / "拼音表";
  // Goes through the same name conversion the page's clips follow: plain o becomes o0.ogg and ō
  // becomes o1.ogg.
  auto clipOf = [&](std::u16string_view form) {
    return clips / (engine::ToUtf8(zuvo::HZuvo::GetYinDiaoByYinJie(form)) + ".ogg");
  };
  for (std::u16string_view table : {tablerules::_shengMu, tablerules::_yunMu, tablerules::_zhengTi}) {
    for (const std::u16string& token : tablerules::Split(table)) {
      // The tables also hold marks for empty places and for the end of the table; those are no
      // syllables and need no recording.
      if (!tablerules::IsSyllable(token)) continue;
      SCOPED_TRACE(engine::ToUtf8(token));
      EXPECT_TRUE(fs::exists(clipOf(token))) << clipOf(token);
      // Initials carry no tone, so their check ends with the tone 0 clip; finals and whole
      // syllables go on to the four toned forms.
      if (table == tablerules::_shengMu) continue;
      const PinyinStrings four = zuvo::HZuvo::GetFourVoice(token);
      // The count is asserted before the loop, because an empty list would let the loop pass
      // without checking a clip.
      ASSERT_EQ(four.size(), 4u);
      for (const auto& form : four) EXPECT_TRUE(fs::exists(clipOf(form))) << clipOf(form);
    }
  }
}

// In this table * is an empty place and 。 the end of the table. Starting at 1 passes both empty
// places and gives 3, and starting at 4, on the end mark, gives 0. Out of range starts wrap by the
// length of 6: 6 becomes 0, 7 becomes 1 and so gives 3, and -1 becomes 5. An entry behind the end
// mark is still chosen when the start lies on it.
TEST(PinyinTableRulesTest, TheChoiceSkipsEmptyPlacesAndStartsAgainAfterTheEnd) {
  const PinyinStrings table = {u"a", u"*", u"*", u"o", u"。", u"x"};
  struct Row {
    int start, chosen;
  } rows[] = {{0, 0}, {1, 3}, {3, 3}, {4, 0}, {5, 5}, {6, 0}, {7, 3}, {-1, 5}};
  for (const Row& r : rows) EXPECT_EQ(tablerules::ChooseKey(table, r.start), r.chosen) << r.start;
  // With no syllable to find, the search must end with -1 instead of going round for good,
  // wherever it starts and also for an empty table.
  EXPECT_EQ(tablerules::ChooseKey({u"*", u"。"}, 0), -1);
  EXPECT_EQ(tablerules::ChooseKey({u"。", u"*"}, 1), -1);
  EXPECT_EQ(tablerules::ChooseKey({}, 0), -1);
}

TEST(PinyinTableRulesTest, TheIntervalTextAndTheSliderScale) {
  // The pause is the slider's share of its own range times 3.3 - 0.3 = 3 s, with the lower limit
  // not added: 0.1 of 0 to 1 gives 0.3, 5 of 0 to 10 gives 1.5, and 0 gives no pause. A slider
  // whose ends are equal has no share to take and gives 0.3.
  struct Row {
    float value, sliderMin, sliderMax, pause;
    std::u16string text;
  } rows[] = {{0.1f, 0, 1, 0.3f, u"间隔时长：0.3秒"}, {1, 0, 1, 3, u"间隔时长：3秒"},
              {0.5f, 0, 1, 1.5f, u"间隔时长：1.5秒"}, {5, 0, 10, 1.5f, u"间隔时长：1.5秒"},
              {0.55f, 0, 1, 1.65f, u"间隔时长：1.65秒"}, {0, 0, 1, 0, u"间隔时长：0秒"},
              {2, 2, 2, 0.3f, u"间隔时长：0.3秒"}};
  for (const Row& r : rows) {
    const float pause = tablerules::IntervalFromSlider(r.value, r.sliderMin, r.sliderMax, 0.3f, 3.3f);
    // The number may be off by float rounding, but the text must match exactly, so 1.65 may not
    // show trailing digits such as 1.6500001.
    EXPECT_NEAR(pause, r.pause, 1e-5) << r.value;
    EXPECT_EQ(tablerules::IntervalText(pause), r.text);
  }
  // The three outcomes are the ones the screen test below expects from real sizes: 0.7 at 2340 x
  // 1080, 0.85 at 1104 x 621 and 1 at 2048 x 1536.
  EXPECT_EQ(tablerules::PageScale(true, true), 0.7f);
  EXPECT_EQ(tablerules::PageScale(false, true), 0.85f);
  EXPECT_EQ(tablerules::PageScale(false, false), 1.0f);
}

// ---- the page ---------------------------------------------------------------------------------

class PinyinTablesTest : public DialogTest {
 protected:
  // Copies the real template, clips and scene below the test's root, so a test can rewrite the
  // template without touching the content. Scenes are registered last, when their files are in
  // place.
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* folder : {"02特色功能", "音频/拼音表", "识字地图"}) {
      fs::create_directories(root / folder);
      // Without overwrite_existing the copy would throw on a file that is already there.
      fs::copy(content / folder, root / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::create_directories(root / "scenes");
    fs::copy_file(content / "scenes/02特色功能.json", root / "scenes/02特色功能.json",
                  fs::copy_options::overwrite_existing);
    WriteScene("01首页面");
    engine.Scenes().RegisterScenesInContent();
  }

  // The page on the features screen, created: its first frame has run.
  engine::Ref<FlowLinePlaygroundPinyinMono> Open(int width = 0, int height = 0,
                                                  engine::DisplayOptions* options = nullptr) {
    // A width of 0 keeps the display already installed. Otherwise the new one goes in before the
    // scene loads, so that the page is created at the wanted size.
    if (width > 0) {
      engine::Display::Uninstall();
      engine::DisplayOptions display;
      if (options)
        display = *options;
      else
        display.mode = engine::DisplayMode::Null;
      // The size given to Open replaces the one in the caller's options too, so those only choose
      // the mode and the output files.
      display.width = width;
      display.height = height;
      engine::Display::Install(engine, display);
    }
    Facade().SetPlayingLink(u"学拼音");
    Facade().MyLoadScene(u"02特色功能");
    // Stops while the template's own first tab is still current. The switch to the practice comes
    // with the next step, which callers have to take themselves.
    Step(2);
    zuvo::FlowLineFeaturesSceneMono* screen = zuvo::FlowLineFeaturesScene::Instance().myMono.Get();
    EXPECT_TRUE(screen && screen->currentGame);
    // ASSERT macros need a void function, so a failure is recorded above and an empty reference
    // returned; each caller asserts the page before using it.
    if (!screen || !screen->currentGame) return {};
    return engine::Ref<FlowLinePlaygroundPinyinMono>(
        screen->currentGame->GetComponent<FlowLinePlaygroundPinyinMono>());
  }
  // The page on a reading tab (through the tab's switch, as a tap does).
  engine::Ref<FlowLinePlaygroundPinyinMono> OpenOn(std::u16string_view tab, bool fourTones,
                                                   float slider = 0.1f) {
    engine::Ref<FlowLinePlaygroundPinyinMono> page = Open();
    if (!page) return page;
    // Lets the delayed switch to the practice pass first, so that it can't replace the tab chosen
    // below.
    Step();
    // Pause and tones are set before the tab is chosen, so they already hold when its table
    // appears. The default of 0.1 makes a pause of 0.3 s, and 0 makes none.
    page->slider->SetValue(slider);
    page->fourTonesToggle->SetIsOn(fourTones);
    Tab(page.Get(), tab)->SetIsOn(true);
    Step();
    return page;
  }
  static engine::Toggle* Tab(FlowLinePlaygroundPinyinMono* page, std::u16string_view name) {
    // Searches by path inside the tab row, so an object of the same name elsewhere on the page
    // isn't taken; a missing tab gives null.
    engine::GameObject* g = page->gameObject()->Find(u"标签页/" + std::u16string(name));
    return g ? g->GetComponent<engine::Toggle>() : nullptr;
  }
  static std::u16string TabName(FlowLinePlaygroundPinyinMono* page) {
    return page->currentTab ? page->currentTab->gameObject()->Name() : u"";
  }
  // Matches the present name, which changes with the tone: after one four-tone tap o is found only
  // as ō. A test that taps a key repeatedly has to keep the reference.
  static engine::Toggle* Key(FlowLinePlaygroundPinyinMono* page, std::u16string_view name) {
    for (const auto& ref : page->_grids)
      if (ref && ref->gameObject()->Name() == name) return ref.Get();
    return nullptr;
  }
  static std::u16string Label(const engine::Toggle* key) {
    const engine::Text* t = FlowLinePlaygroundPinyinMono::KeyLabel(key);
    // A key without a label object answers ? and not an empty text, since Rows would take an empty
    // text for an empty place.
    return t ? t->text : u"?";
  }
  // Null counts as not shown. ActiveSelf is the object's own flag, so a hidden parent makes no
  // difference here.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
  static bool Shown(const engine::GameObject* g) { return g && g->ActiveSelf(); }
  static bool RingShown(const engine::Toggle* key) {
    return Shown(FlowLinePlaygroundPinyinMono::KeyCircle(key));
  }
  // The keys up to the table's end, nine a row, a dot for an empty place.
  static PinyinStrings Rows(FlowLinePlaygroundPinyinMono* page) {
    PinyinStrings rows;
    std::u16string row;
    for (size_t i = 0; i < page->_grids.size(); ++i) {
      engine::Toggle* key = page->_grids[i].Get();
      // The end mark is kept in the key's name, and the keys from there on belong to no row.
      if (key->gameObject()->Name() == tablerules::kTableEnd) break;
      const bool blank = Label(key).empty();
      // Checked along the way for each key of the table: a key with a label can be tapped, an
      // empty place can't.
      EXPECT_EQ(key->interactable, !blank) << i;
      row += (row.empty() ? u"" : u" ") + (blank ? u"·" : Label(key));
      // Index 8, 17, 26 and so on closes a row; exchange hands the row over and leaves it empty
      // for the next.
      if (i % 9 == 8) rows.push_back(std::exchange(row, u""));
    }
    // The last row may be short: the initials end after 31 keys, three full rows and then four
    // keys.
    if (!row.empty()) rows.push_back(row);
    return rows;
  }
  std::u16string Narration() {
    engine::AudioSource* s = Facade().GetPlayerSubtitle();
    // Gives the clip last set, whether or not it is still playing, so it can be read right after a
    // tap.
    return s && s->Clip() ? s->Clip()->Name() : u"";
  }
  // The names keys take as they go on, over `frames` frames.
  PinyinStrings Said(FlowLinePlaygroundPinyinMono* page, int frames, size_t enough = 0) {
    // Counts a key only when it changes from off to on, so one held on for 0.1 s over several
    // frames is noted once, under the name it has at that moment. All keys are taken as off at the
    // start, which means a key already on before the call is noted in the first frame. An enough
    // of 0 runs all the frames; otherwise the loop ends once that many names are in.
    PinyinStrings said;
    std::vector<bool> on(page->_grids.size(), false);
    for (int f = 0; f < frames && (enough == 0 || said.size() < enough); ++f) {
      Step();
      for (size_t i = 0; i < page->_grids.size(); ++i) {
        const bool now = page->_grids[i] && page->_grids[i]->IsOn();
        if (now && !on[i]) said.push_back(page->_grids[i]->gameObject()->Name());
        on[i] = now;
      }
    }
    return said;
  }
};

TEST_F(PinyinTablesTest, ThePageOpensOnThePracticeOneFrameLaterWhateverTabItStartsOn) {
  for (const char* first : {"声母", "韵母", "拼读规则"}) {
    SCOPED_TRACE(first);
    // A fresh app: the template is read again.
    Relaunch();
    // The relaunched engine needs its scenes registered again, as SetUp did for the first one.
    engine.Scenes().RegisterScenesInContent();
    // The template's first tab moved to `first`.
    const fs::path file = root / "02特色功能" / "学拼音.prefab.json";
    nlohmann::json page;
    std::ifstream(file) >> page;
    nlohmann::json* row = nullptr;
    for (auto& child : page["children"])
      if (child["name"] == "标签页") row = &child;
    ASSERT_TRUE(row);
    // The first pass finds the id of the wanted tab's Toggle, and the second writes isOn for every
    // tab, so exactly one is on whatever the file held before.
    int tabId = 0;
    for (auto& tab : (*row)["children"])
      if (tab["name"] == first)
        for (auto& c : tab["components"])
          if (c["type"] == "Toggle") tabId = c["id"];
    // 0 stands for not found; going on with it would turn all the tabs off.
    ASSERT_NE(tabId, 0);
    for (auto& tab : (*row)["children"])
      for (auto& c : tab["components"])
        if (c["type"] == "Toggle") c["isOn"] = c["id"] == tabId;
    // The page keeps its own reference to the current tab, which has to name the same Toggle that
    // was turned on.
    for (auto& c : page["components"])
      if (c["type"] == "FlowLinePlaygroundPinyinMono") c["currentTab"]["ref"] = tabId;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Open loads the template.
    std::ofstream(file) << page.dump();
    engine::Ref<FlowLinePlaygroundPinyinMono> mono = Open();
    ASSERT_TRUE(mono);
    // Before the extra frame the template's tab is still current, though the 72 keys already
    // exist.
    EXPECT_EQ(TabName(mono.Get()), engine::ToUtf16(first));
    EXPECT_EQ(mono->_grids.size(), 72u);
    EXPECT_FALSE(Tab(mono.Get(), u"拼读练习")->IsOn());
    // This one frame makes the switch, seen in the current tab, in both toggles and in the
    // controls shown.
    Step();
    EXPECT_EQ(TabName(mono.Get()), u"拼读练习");
    EXPECT_TRUE(Tab(mono.Get(), u"拼读练习")->IsOn());
    EXPECT_FALSE(Tab(mono.Get(), engine::ToUtf16(first))->IsOn());
    EXPECT_TRUE(Shown(mono->btnPrevious.Get()));
    EXPECT_FALSE(Shown(mono->autoPlayToggle.Get()));
    EXPECT_EQ(mono->intervalTxt->text, u"间隔时长：0.3秒");
  }
}

// The order of the rows matters: the page starts on the practice and the last row returns to it,
// so its controls are checked after they were hidden. The dots in the expected rows are the empty
// places.
TEST_F(PinyinTablesTest, TheTablesLieNineKeysARowAndTheTabsShowTheirControls) {
  struct Row {
    std::u16string tab;
    PinyinStrings rows;  // empty: no table
    bool fourTones, autoPlay, rules, intro, previous;
  } rows[] = {
      {u"声母",
       {u"b p m f · d t n l", u"· g k h · j q x ·", u"zh ch sh r · z c s ·", u"· · y w"},
       false, true, false, false, false},
      {u"韵母",
       {u"a o e · i u ü · ·", u"ai ei ui · ao ou iu · ·", u"ie üe er · an en in un ün",
        u"ang eng ing ong"},
       true, true, false, false, false},
      {u"整体认读音节",
       {u"zhi chi shi ri · zi ci si ·", u"· yi wu yu · ye yue yuan ·", u"· yin yun ying"},
       true, true, false, true, false},
      {u"拼读规则", {}, false, false, true, false, false},
      {u"拼读练习", {}, false, false, false, false, true},
  };
  engine::Ref<FlowLinePlaygroundPinyinMono> page = Open();
  ASSERT_TRUE(page);
  Step();
  // From the practice through every tab and back to the practice.
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.tab));
    Tab(page.Get(), r.tab)->SetIsOn(true);
    EXPECT_EQ(TabName(page.Get()), r.tab);
    if (!r.rows.empty()) {
      EXPECT_EQ(PinyinJoin(Rows(page.Get())), PinyinJoin(r.rows));
      // Key 0 is filled in all three tables, with b, a and zhi, so it can stand for the others.
      engine::Toggle* key = page->_grids[0].Get();
      // No tap has changed the tone yet, so name and plain syllable agree.
      EXPECT_EQ(FlowLinePlaygroundPinyinMono::PlainSyllable(key), key->gameObject()->Name());
      EXPECT_EQ(key->graphic->color, page->currentTab->colors.highlightedColor);
      EXPECT_EQ(key->group.Get(), page->currentTab->GetComponent<engine::ToggleGroup>());
      EXPECT_EQ(FlowLinePlaygroundPinyinMono::KeyImage(key)->color, engine::Color::White());
    } else if (r.tab == u"拼读规则") {
      for (const auto& key : page->_grids) EXPECT_EQ(Label(key.Get()), u"");
    }
    EXPECT_EQ(Shown(page->fourTonesToggle.Get()), r.fourTones);
    EXPECT_EQ(Shown(page->autoPlayToggle.Get()), r.autoPlay);
    // The slider belongs to automatic reading, which no row turns on, so it stays hidden even
    // where the reading switch shows.
    EXPECT_FALSE(Shown(page->slider.Get())) << "automatic reading is off";
    EXPECT_EQ(Shown(page->showingRulesTxt.Get()), r.rules);
    EXPECT_EQ(Shown(page->_zhengTiIntroRect_zandor_20260610.Get()), r.intro);
    EXPECT_EQ(Shown(page->btnPrevious.Get()), r.previous);
  }
}

TEST_F(PinyinTablesTest, AKeyTapPressesRingsStepsItsToneSaysItAndGoesOff) {
  // The initial b keeps its name and clip b0 although four tones is on. For o the fifth tap wraps
  // back to ō and o1, and with four tones off a stays a.
  struct Row {
    std::u16string tab;
    bool fourTones;
    std::u16string key;
    PinyinStrings said;  // the key's name after each tap
    PinyinStrings clips;
  } rows[] = {
      {u"声母", true, u"b", {u"b", u"b"}, {u"b0", u"b0"}},
      {u"韵母", true, u"o", {u"ō", u"ó", u"ǒ", u"ò", u"ō"}, {u"o1", u"o2", u"o3", u"o4", u"o1"}},
      {u"韵母", false, u"a", {u"a", u"a"}, {u"a0", u"a0"}},
      {u"整体认读音节", true, u"yuan", {u"yuān", u"yuán"}, {u"yuan1", u"yuan2"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.tab + u" " + r.key));
    engine::Ref<FlowLinePlaygroundPinyinMono> page = OpenOn(r.tab, r.fourTones);
    ASSERT_TRUE(page);
    // Kept by reference, because after the first tap the key no longer has the name it was found
    // by.
    engine::Ref<engine::Toggle> key(Key(page.Get(), r.key));
    ASSERT_TRUE(key);
    // The tapped key's place has to turn up in _startIdx, from where automatic reading goes on.
    const int index = int(std::find(page->_grids.begin(), page->_grids.end(), key) -
                          page->_grids.begin());
    PinyinStrings said, clips;
    for (size_t i = 0; i < r.said.size(); ++i) {
      key->SetIsOn(true);
      said.push_back(key->gameObject()->Name());
      clips.push_back(Narration());
      EXPECT_EQ(Label(key.Get()), key->gameObject()->Name());
      EXPECT_EQ(page->currentYinjie.Get(), key.Get());
      EXPECT_EQ(page->_startIdx, index);
      EXPECT_TRUE(RingShown(key.Get()));
      // Three frames fall inside both the press and the 0.1 s the key stays on, so shrinking and
      // on can be seen together.
      Step(3);
      EXPECT_LT(key->gameObject()->LocalScale().x, 1.0f) << "pressed";
      EXPECT_TRUE(key->IsOn()) << "on for 0.1 s";
      StepSeconds(0.1);
      EXPECT_FALSE(key->IsOn());
      // Leaves time for the scale to return to 1 before the next tap, so each tap starts from a
      // key at rest.
      StepSeconds(0.3);
      EXPECT_FLOAT_EQ(key->gameObject()->LocalScale().x, 1.0f);
    }
    EXPECT_EQ(PinyinJoin(said), PinyinJoin(r.said));
    EXPECT_EQ(PinyinJoin(clips), PinyinJoin(r.clips));
    // The plain syllable outlives the toned names: a key now called ō still gives o.
    EXPECT_EQ(FlowLinePlaygroundPinyinMono::PlainSyllable(key.Get()), r.key);
    // Another key takes the ring.
    engine::Toggle* other = page->_grids[size_t(index == 0 ? 1 : 0)].Get();
    other->SetIsOn(true);
    EXPECT_FALSE(RingShown(key.Get()));
    EXPECT_TRUE(RingShown(other));
  }
}

TEST_F(PinyinTablesTest, AutomaticReadingSaysEachSyllableFourTimesWithFourTonesElseOnce) {
  // Builds the expected reading: each syllable once, or its four toned forms in order.
  auto tones = [](const PinyinStrings& plain, bool four) {
    PinyinStrings out;
    for (const auto& s : plain) {
      if (!four) {
        out.push_back(s);
        continue;
      }
      for (const auto& f : zuvo::HZuvo::GetFourVoice(s)) out.push_back(f);
    }
    return out;
  };
  const PinyinStrings finals = {u"a", u"o", u"e", u"i", u"u", u"ü", u"ai", u"ei",
                                u"ui", u"ao", u"ou", u"iu", u"ie", u"üe", u"er", u"an",
                                u"en", u"in", u"un", u"ün", u"ang", u"eng", u"ing", u"ong"};
  const PinyinStrings whole = {u"zhi", u"chi", u"shi", u"ri", u"zi", u"ci", u"si", u"yi",
                               u"wu", u"yu", u"ye", u"yue", u"yuan", u"yin", u"yun", u"ying"};
  const PinyinStrings initials = {u"b", u"p", u"m", u"f", u"d", u"t", u"n", u"l",
                                  u"g", u"k", u"h", u"j", u"q", u"x", u"zh", u"ch",
                                  u"sh", u"r", u"z", u"c", u"s", u"y", u"w"};
  struct Row {
    std::u16string tab;
    bool fourTones;
    const PinyinStrings* table;
  } rows[] = {{u"韵母", true, &finals}, {u"韵母", false, &finals},
              {u"整体认读音节", true, &whole}, {u"声母", true, &initials}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.tab) + (r.fourTones ? " four tones" : " plain"));
    // No pause between keys: the slider at its start.
    engine::Ref<FlowLinePlaygroundPinyinMono> page = OpenOn(r.tab, r.fourTones, 0);
    ASSERT_TRUE(page);
    page->autoPlayToggle->SetIsOn(true);
    EXPECT_TRUE(Shown(page->slider.Get()));
    // Initials are read once even with four tones on. The lengths with the restart are 24 x 4 + 4
    // = 100 for toned finals, 25 for plain ones, 16 x 4 + 4 = 68 for whole syllables and 24 for
    // initials.
    PinyinStrings expected = tones(*r.table, r.fourTones && r.tab != u"声母");
    // Past the table's end it starts again from its first key.
    const PinyinStrings again = tones({r.table->front()}, r.fourTones && r.tab != u"声母");
    expected.insert(expected.end(), again.begin(), again.end());
    PinyinStrings said = Said(page.Get(), 60 * 400, expected.size());
    // Cuts off names beyond the expected ones but never pads, so a reading that stopped early
    // still fails the comparison.
    said.resize(std::min(said.size(), expected.size()));
    EXPECT_EQ(PinyinJoin(said), PinyinJoin(expected));
    // Back to the plain syllables after each fourth tone.
    page->autoPlayToggle->SetIsOn(false);
    EXPECT_FALSE(Shown(page->slider.Get()));
    // The last key read was the table's first again, so the place is 0.
    EXPECT_EQ(page->_startIdx, 0);
    // Said ended on a key that had just gone on, and this new call would note it if it were still
    // on. An empty result therefore shows that the key went off with the reading, and that nothing
    // followed.
    const PinyinStrings quiet = Said(page.Get(), 120);
    EXPECT_TRUE(quiet.empty()) << engine::ToUtf8(PinyinJoin(quiet));
  }
}

TEST_F(PinyinTablesTest, TheSliderChangesTheNextPauseAndTheTextAtOnce) {
  engine::Ref<FlowLinePlaygroundPinyinMono> page = OpenOn(u"声母", false, 0.1f);
  ASSERT_TRUE(page);
  page->autoPlayToggle->SetIsOn(true);
  EXPECT_EQ(page->_startIdx, 0);
  // Through b's clip into the pause of 0.3 s.
  while (Facade().GetPlayerSubtitle()->IsPlaying()) Step();
  // One frame more, so that the pause has begun with the old 0.3 s before the slider moves.
  Step();
  page->slider->SetValue(1);
  EXPECT_EQ(page->intervalTxt->text, u"间隔时长：3秒");
  EXPECT_FLOAT_EQ(page->_currentInterval, 3.0f);
  // 0.35 s is just past the old pause and far short of the new one, so reaching p shows that the
  // running pause wasn't lengthened.
  StepSeconds(0.35);
  EXPECT_EQ(page->currentYinjie->gameObject()->Name(), u"p") << "the pause under way kept 0.3 s";
  while (Facade().GetPlayerSubtitle()->IsPlaying()) Step();
  // After p's clip, 2.8 s is still inside the pause of 3 s; the 0.3 s below bring it to 3.1 s and
  // so to m.
  StepSeconds(2.8);
  EXPECT_EQ(page->currentYinjie->gameObject()->Name(), u"p") << "the next pause is 3 s";
  StepSeconds(0.3);
  EXPECT_EQ(page->currentYinjie->gameObject()->Name(), u"m");
}

TEST_F(PinyinTablesTest, ATapDuringReadingGoesOnFromTheTappedKey) {
  engine::Ref<FlowLinePlaygroundPinyinMono> page = OpenOn(u"声母", false, 0);
  ASSERT_TRUE(page);
  page->autoPlayToggle->SetIsOn(true);
  // Gets the reading under way on b before the tap.
  Step(2);
  Key(page.Get(), u"x")->SetIsOn(true);
  // x is already on, so Said notes it first; b would show up too if the tap had left it on. x has
  // index 16 and 17 is an empty place, so the next key read is zh at 18.
  const PinyinStrings said = Said(page.Get(), 60 * 10, 3);
  EXPECT_EQ(PinyinJoin(said), u"x zh ch");
}

TEST_F(PinyinTablesTest, TheTabAlreadyShownChangesOnlyTheExplanationAndStopsReadingElsewhere) {
  struct Row {
    std::u16string tab;
    bool reading, intro;
  } rows[] = {{u"韵母", true, false}, {u"整体认读音节", true, true},
              {u"拼读规则", false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.tab));
    engine::Ref<FlowLinePlaygroundPinyinMono> page = OpenOn(r.tab, false, 0);
    ASSERT_TRUE(page);
    // Turns the switch on without its handler, so no reading starts by itself. The reading tabs
    // then start it directly, while on the rules tab only the switch is on, for the call below to
    // turn off.
    page->autoPlayToggle->SetIsOnWithoutNotify(true);
    if (r.reading) page->AutoPlay();
    Step(5);
    const PinyinStrings before = Rows(page.Get());
    const bool rulesShown = Shown(page->showingRulesTxt.Get());
    // The explanation out of step, to be set right.
    page->_zhengTiIntroRect_zandor_20260610->SetActive(!r.intro);
    // Called directly, since the tab's toggle is already on and setting it on again would be no
    // change.
    page->OnClickTab(page->currentTab.Get());
    EXPECT_EQ(page->autoPlayToggle->IsOn(), r.reading);
    EXPECT_EQ(Shown(page->_zhengTiIntroRect_zandor_20260610.Get()), r.intro);
    EXPECT_EQ(TabName(page.Get()), r.tab);
    // The table must come through as it was, and the reading go on where it ran, as the last check
    // of the loop shows.
    EXPECT_EQ(PinyinJoin(Rows(page.Get())), PinyinJoin(before));
    EXPECT_EQ(Shown(page->showingRulesTxt.Get()), rulesShown);
    EXPECT_EQ(Said(page.Get(), 120).empty(), !r.reading);
  }
}

TEST_F(PinyinTablesTest, ChoosingAnotherTabRestartsOrStopsTheReading) {
  engine::Ref<FlowLinePlaygroundPinyinMono> page = OpenOn(u"韵母", false, 0);
  ASSERT_TRUE(page);
  page->autoPlayToggle->SetIsOn(true);
  // Lets the reading move on from the first final, so that zhi below comes from a restart and not
  // from a kept place.
  Said(page.Get(), 60 * 3);
  Tab(page.Get(), u"整体认读音节")->SetIsOn(true);
  EXPECT_TRUE(Shown(page->_zhengTiIntroRect_zandor_20260610.Get()));
  EXPECT_EQ(page->currentYinjie->gameObject()->Name(), u"zhi") << "from the first key";
  Tab(page.Get(), u"拼读规则")->SetIsOn(true);
  EXPECT_FALSE(page->autoPlayToggle->IsOn());
  EXPECT_FALSE(Shown(page->_zhengTiIntroRect_zandor_20260610.Get()));
  // Both the switch and the reading have to stop; a step still due from the old table would turn a
  // key on within these frames.
  EXPECT_TRUE(Said(page.Get(), 120).empty());
  // The switch turned on off a reading tab goes off again.
  page->autoPlayToggle->SetIsOn(true);
  EXPECT_FALSE(page->autoPlayToggle->IsOn());
  EXPECT_FALSE(Shown(page->slider.Get()));
}

TEST_F(PinyinTablesTest, TheTemplateFitsEveryCheckedScreen) {
  const fs::path shots = root / "shots";
  fs::create_directories(shots);
  struct Row {
    // The scale follows the shape and not the pixel count: 1104 x 621 and its double 2208 x 1242
    // both give 0.85.
    int w, h;
    float scale;
  } rows[] = {{1104, 621, 0.85f}, {2208, 1242, 0.85f}, {2340, 1080, 0.7f}, {2048, 1536, 1}};
  bool first = true;
  for (const Row& r : rows) {
    const std::string size = std::to_string(r.w) + "x" + std::to_string(r.h);
    SCOPED_TRACE(size);
    // The first round uses the engine from SetUp; each later one needs a new engine for its new
    // display.
    if (!first) {
      Relaunch();
      engine.Scenes().RegisterScenesInContent();
    }
    first = false;
    engine::DisplayOptions o;
    // Software mode draws real pictures, which the Null display used by the other tests isn't
    // asked for.
    o.mode = engine::DisplayMode::Software;
    o.screenshotDir = shots;
    o.screenCheckFile = shots / "findings.txt";
    engine::Ref<FlowLinePlaygroundPinyinMono> page = Open(r.w, r.h, &o);
    ASSERT_TRUE(page);
    EXPECT_FLOAT_EQ(page->PageScale(), r.scale);
    Step();
    for (std::u16string_view tab : {u"声母", u"韵母", u"整体认读音节", u"拼读规则"}) {
      Tab(page.Get(), tab)->SetIsOn(true);
      // Puts a running reading, with its slider and interval text, into the picture.
      if (tab == u"声母") page->autoPlayToggle->SetIsOn(true);
      if (tab == u"韵母") {
        // Has the picture include a tapped final with four tones on, with its ring around it.
        page->fourTonesToggle->SetIsOn(true);
        Key(page.Get(), u"a")->SetIsOn(true);
      }
      Step(10);  // past the keys' colour fade
      engine::Display* display = engine::Display::Current();
      ASSERT_TRUE(display);
      const std::string shot = "pinyin-" + engine::ToUtf8(tab) + "-" + size;
      // The order counts: the request comes first, the next frame draws it, and the flush makes
      // sure the picture is written before the check for it.
      display->RequestScreenshot(shot);
      Step();
      display->FlushScreenshots();
      EXPECT_TRUE(fs::exists(shots / shot));
    }
  }
  std::ifstream in(shots / "findings.txt");
  std::stringstream findings;
  findings << in.rdbuf();
  // Compared as text, not just tested for being empty, so a failure prints the findings
  // themselves.
  EXPECT_EQ(findings.str(), "");
}

}  // namespace
}  // namespace zuvotest
