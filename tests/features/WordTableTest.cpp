// The character table over its template and the app's pack, at posed screens: lines per page,
// the line fill, page turns and the page stored per grade, the hard-only view, the whole-line
// reading with its pulses, the lesson's table and its single exit, and the recording side with
// the virtual microphone (permission, countdown, play and pause, start failure, a dropped clip).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/Note.h"
#include "data/EnumGeneral.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Permissions.h"
#include "engine/audio/VirtualMicrophone.h"
#include "engine/core/Prototype.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "features/WordTable/WholeViewOfAllWordsInPinyinMeaningAndRecording.h"
#include "services/EnhancedVoiceRecorder.h"
#include "services/MobileAudioOutputRestarter.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

using Table = zuvo::WholeViewOfAllWordsInPinyinMeaningAndRecording;
namespace fs = std::filesystem;

// Fixture that opens the real table in one of its two hosts, the features screen or a lesson, and
// reads it back through the line pool. Lines are looked up by character and their elements by
// index, so the tests depend on the line names and on the order of elements held by each line's
// Note.
class WordTableTest : public DialogTest {
 protected:
  // Prepares the pack, the preferences and the seams before a table exists. The tests build on
  // these values: 天 is the current character, 地 and 人 are the hard ones.
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    engine::ComponentType::Register<zuvo::EnhancedVoiceRecorder>("EnhancedVoiceRecorder");
    engine::ComponentType::Register<zuvo::MobileAudioOutputRestarter>(
        "MobileAudioOutputRestarter");
    const fs::path content = ZUVO_CONTENT_DIR;
    fs::create_directories(root / "词条");
    fs::copy(content / "词条", root / "词条",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Only 天 gets its syllable and words clips here. The whole-line test uses 地 as the line whose
    // clips are all absent.
    for (const char* file : {"00字典/t/天/天词.ogg", "音频/拼音表/t0.ogg", "音频/拼音表/i0.ogg",
                             "音频/拼音表/an1.ogg"}) {
      fs::create_directories((root / file).parent_path());
      fs::copy_file(content / file, root / file, fs::copy_options::overwrite_existing);
    }
    SetCurrentWord(u"天");
    SetPref(u"字表_未掌握的字", u"地人");
    reports.clear();
    // Collects what the table reports to the lesson flow, so a test can check both the value and
    // how often it came.
    zuvo::HZuvo::seams().CallBackToGeneral = [this](zuvo::EnumGeneral l) { reports.push_back(l); };
    audio = &engine::AudioSystem::For(engine);
    // The debounce is reset through a static call, not through an object of this test, so each
    // test starts with it cleared.
    zuvo::MobileAudioOutputRestarter::ResetDebounce();
  }

  // The table as the features screen shows it, after its set-up frame.
  engine::Ref<Table> OpenInFeatures(int width = 1104, int height = 621) {
    // A display of that size in place of the fixture's (the display sets the screen every frame).
    engine::Display::Uninstall();
    // The display has to be in place before the scene is entered and the template copied, because
    // the table picks its lines per page from the screen size.
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = width;
    display.height = height;
    engine::Display::Install(engine, display);
    WriteScene("02特色功能");
    Enter(u"02特色功能");
    auto made = Facade().MyLoad<engine::Template>(u"跨场景的资源/预制体-词条",
                                                   zuvo::UserType::CurrentScene);
    // A function that returns a value cannot use ASSERT_TRUE, so the failure is recorded here and
    // the next line leaves with an empty reference for the caller's ASSERT_TRUE to catch.
    EXPECT_TRUE(made && made->Root());
    if (!made || !made->Root()) return {};
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    engine::GameObject* copy = engine::Instantiate(made->Root(), c);
    Step();
    return engine::Ref<Table>(copy->GetComponent<Table>());
  }
  // The table a lesson shows for `words`.
  engine::Ref<Table> OpenInLesson(std::u16string_view words) {
    WriteScene("03识字模块");
    Enter(u"03识字模块");
    engine::GameObject* copy = Facade().CreateAndShowAllWordsInThreeParts(
        words, engine::GameObject::FindWithTag(u"Canvas"));
    EXPECT_TRUE(copy);
    Step();
    return engine::Ref<Table>(copy ? copy->GetComponent<Table>() : nullptr);
  }
  // Joins the names of the active lines in pool order. A short page leaves pool lines inactive,
  // and these are skipped: two hard characters on a five-line page read as "地人".
  static std::u16string Shown(Table* t) {
    std::u16string s;
    for (const auto& line : t->_linePool)
      if (line && line->ActiveSelf()) s += line->Name();
    return s;
  }
  // Null when the character is not on the page now shown, since inactive lines are passed over.
  static engine::GameObject* Line(Table* t, std::u16string_view c) {
    for (const auto& line : t->_linePool)
      if (line && line->ActiveSelf() && line->Name() == c) return line.Get();
    return nullptr;
  }
  // The index k is a position in the line's Note: 0 to 2 are the syllable boxes, the rest go by
  // the table's constants.
  static engine::GameObject* Element(Table* t, std::u16string_view c, int k) {
    engine::GameObject* line = Line(t, c);
    return line ? line->GetComponent<zuvo::Note>()->Sibling(k) : nullptr;
  }
  // Searches inactive children too, so hidden text can be read. "?" marks a missing text and keeps
  // it apart from the empty text of a blank box.
  static std::u16string TextOf(engine::GameObject* go) {
    auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : u"?";
  }
  static engine::Button* ButtonOf(Table* t, std::u16string_view c, int k) {
    engine::GameObject* go = Element(t, c, k);
    return go ? go->GetComponent<engine::Button>() : nullptr;
  }
  // An empty string stands for no button, no image or no sprite, so a comparison with a sprite
  // name fails instead of crashing.
  static std::string SpriteOf(Table* t, std::u16string_view c) {
    engine::GameObject* go = Element(t, c, Table::kPlaybackButton);
    auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
    return img && img->sprite ? img->sprite->SpriteName() : "";
  }
  // Sets the state directly, so the next Record neither asks nor stops at the permission.
  void Grant() {
    audio->Permissions().SetState(engine::Permissions::kMicrophone,
                                  engine::PermissionState::Granted);
  }

  std::vector<zuvo::EnumGeneral> reports;
  engine::AudioSystem* audio = nullptr;
};

TEST_F(WordTableTest, TheFeaturesScreenListsTheCourseByPosedScreen) {
  struct Row {
    int w, h, lines;
    const char16_t* page;
  };
  // The page counts agree with each other: with every page but the last full, 12 pages of 5, 15 of
  // 4 and 9 of 7 all fit a course of 57 to 60 characters.
  const Row rows[] = {{1104, 621, 5, u"1 / 12"}, {2340, 1080, 4, u"1 / 15"},
                      {2048, 1536, 7, u"1 / 9"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    engine::Ref<Table> t = OpenInFeatures(r.w, r.h);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->_linesPerPage, r.lines);
    EXPECT_EQ(t->_linePool.size(), size_t(r.lines));
    // The seven expected characters are cut to the row's line count, so 4 lines expect 天地人你.
    EXPECT_EQ(Shown(t.Get()), std::u16string(u"天地人你我他一").substr(0, size_t(r.lines)));
    EXPECT_EQ(t->txtPage->text, r.page);
    EXPECT_EQ(t->titleOnTop->text, u"《识字课》一年级（上）");
    EXPECT_FALSE(t->btnExit->gameObject()->ActiveSelf());
    EXPECT_TRUE(t->zuvoLogo->ActiveSelf());
    EXPECT_EQ(TextOf(t->onlyShowFocusWordsToggle->gameObject()), u"只看难字(2)");
    EXPECT_TRUE(Logged("[WordTable] " + engine::ToUtf8(r.page)));
  }
}

TEST_F(WordTableTest, ALineShowsItsPartsPinyinCharacterAndWords) {
  engine::Ref<Table> t = OpenInFeatures();
  ASSERT_TRUE(t);
  struct Row {
    const char16_t* c;
    std::array<const char16_t*, 3> boxes;
    const char16_t* pinyin;
    const char16_t* words;
    bool current;
  };
  // 天 fills all three boxes. 地 has two parts, so its first box is the blank one.
  const Row rows[] = {{u"天", {u"t", u"i", u"ān"}, u"tiān", u"天空，蓝天", true},
                      {u"地", {u"*", u"d", u"ì"}, u"dì", u"大地，土地", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.c));
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* box = Element(t.Get(), r.c, k);
      ASSERT_TRUE(box);
      const bool blank = std::u16string_view(r.boxes[size_t(k)]) == u"*";
      // A blank box keeps "*" as its object name, while its text is empty and its image is
      // switched off.
      EXPECT_EQ(box->Name(), r.boxes[size_t(k)]);
      EXPECT_EQ(TextOf(box), blank ? u"" : r.boxes[size_t(k)]);
      EXPECT_EQ(box->GetComponent<engine::Image>()->Enabled(), !blank);
    }
    EXPECT_EQ(TextOf(Element(t.Get(), r.c, Table::kPinyinText)), r.pinyin);
    EXPECT_EQ(TextOf(Element(t.Get(), r.c, Table::kCharacterText)), r.c);
    EXPECT_EQ(TextOf(Element(t.Get(), r.c, Table::kWordsBox)), r.words);
    // These elements carry the character as their name. The playback button's name changes once a
    // recording starts, so this holds only for a line without one.
    for (int k : {int(Table::kCharacterButton), int(Table::kWordsBox), int(Table::kRecordButton),
                  int(Table::kPlaybackButton)})
      EXPECT_EQ(Element(t.Get(), r.c, k)->Name(), r.c);
    EXPECT_EQ(Element(t.Get(), r.c, Table::kCharacterButton)->GetComponent<engine::Image>()->color,
              r.current ? Table::kCurrentTint : engine::Color::White());
    EXPECT_FALSE(Element(t.Get(), r.c, Table::kPlaybackButton)->ActiveSelf());
  }
}

TEST_F(WordTableTest, PagesWrapAndAreStoredPerGradeExceptInTheHardOnlyView) {
  engine::Ref<Table> t = OpenInFeatures();
  ASSERT_TRUE(t);
  t->PreviousPage();
  EXPECT_EQ(t->txtPage->text, u"12 / 12");
  // The label counts from 1 and the stored page from 0, so 12 / 12 is kept as 11 under grade 1.
  EXPECT_EQ(Pref(u"词条页_各年级页码"), u"1-11");
  t->NextPage();
  EXPECT_EQ(Shown(t.Get()), u"天地人你我");
  EXPECT_EQ(Pref(u"词条页_各年级页码"), u"1-0");
  t->NextPage();
  EXPECT_EQ(Pref(u"词条页_各年级页码"), u"1-1");

  t->onlyShowFocusWordsToggle->SetIsOn(true);
  EXPECT_EQ(Shown(t.Get()), u"地人");
  EXPECT_EQ(t->txtPage->text, u"1 / 1");
  // The two hard characters make a single page, so turning wraps back onto it.
  t->NextPage();
  EXPECT_EQ(Shown(t.Get()), u"地人");
  EXPECT_EQ(Pref(u"词条页_各年级页码"), u"1-1") << "hard-only turns are not stored";
  // Leaving the view goes back to stored page 1, the sixth to tenth characters, which shows that
  // the turn made in the hard-only view left no trace.
  t->onlyShowFocusWordsToggle->SetIsOn(false);
  EXPECT_EQ(Shown(t.Get()), u"他一二三四") << "the grade's stored page again";
}

TEST_F(WordTableTest, TheStoredPageOpensWhenInRangeElseTheGradesFirst) {
  struct Row {
    const char16_t* stored;
    const char16_t* page;
  };
  // With 12 pages the valid indices are 0 to 11, so 12 is refused although the label can read 12.
  // The entry for grade 2 does not count for grade 1, and -1 counts as nothing stored.
  const Row rows[] = {{u"1-3", u"4 / 12"}, {u"1-0", u"1 / 12"}, {u"1--1", u"1 / 12"},
                      {u"1-12", u"1 / 12"}, {u"2-5", u"1 / 12"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.stored));
    // Written before the table opens, because the stored page is taken up while it sets itself up.
    SetPref(u"词条页_各年级页码", r.stored);
    engine::Ref<Table> t = OpenInFeatures();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->txtPage->text, r.page);
  }
}

TEST_F(WordTableTest, AnEmptyHardListShowsNoLinesAndTheDefaultTitle) {
  SetPref(u"字表_未掌握的字", u"");
  engine::Ref<Table> t = OpenInFeatures();
  ASSERT_TRUE(t);
  // With no hard characters there is no first character to derive a title from, so the default
  // title shows, and the label still reads one page.
  t->onlyShowFocusWordsToggle->SetIsOn(true);
  EXPECT_EQ(Shown(t.Get()), u"");
  EXPECT_EQ(t->txtPage->text, u"1 / 1");
  EXPECT_EQ(t->titleOnTop->text, u"《识字课》一年级（上）");
}

TEST_F(WordTableTest, TheWholeLinePulsesThePartsThenTheCharacterThenTheWords) {
  // 口 is not on the first page, so neither tested line wears the current character's tint and both
  // start from their ordinary colours.
  SetCurrentWord(u"口");
  struct Row {
    const char16_t* c;
    const char* log;
    std::vector<int> pulsed;
  };
  // 天 logs four clips and pulses from box 0. 地 has two parts and the words, so it logs three
  // absent clips and starts at box 1, yet its elements still pulse.
  const Row rows[] = {{u"天", "[WordTable] 播放 t0 i0 an1 天词", {0, 1, 2, 3, 4}},
                      {u"地", "[WordTable] 播放 无 无 无", {1, 2, 3, 4}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.c));
    engine::Ref<Table> t = OpenInFeatures();
    ASSERT_TRUE(t);
    // The colours must be taken before Play, since a pulse is recognised only as a difference from
    // them.
    std::vector<engine::Color> rest;
    for (int k = 0; k <= Table::kWordsBox; ++k)
      rest.push_back(Element(t.Get(), r.c, k)->GetComponent<engine::Image>()->color);
    t->Play(Line(t.Get(), r.c));
    EXPECT_TRUE(Logged(r.log));
    std::vector<int> pulsed;
    // The limit of 360 frames keeps a task that never ends from hanging the test; the check after
    // the loop then reports it.
    for (int frame = 0; frame < 60 * 6 && t->_lineTask; ++frame) {
      Step();
      // An element is noted when its colour differs from rest and it is not the last one noted, so
      // a pulse over many frames counts once. Two elements coloured together over several frames
      // would alternate in the list and fail the comparison.
      for (int k = 0; k <= Table::kWordsBox; ++k)
        if (Element(t.Get(), r.c, k)->GetComponent<engine::Image>()->color != rest[size_t(k)] &&
            (pulsed.empty() || pulsed.back() != k))
          pulsed.push_back(k);
    }
    EXPECT_FALSE(t->_lineTask) << "the task ended";
    EXPECT_EQ(pulsed, r.pulsed);
  }
}

TEST_F(WordTableTest, ALessonShowsItsCharactersOnOnePageAndItsExitContinuesOnce) {
  engine::Ref<Table> t = OpenInLesson(u"天地天人");
  ASSERT_TRUE(t);
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"词条-音形义");
  // The repeated 天 is dropped and the order of first appearance kept.
  EXPECT_EQ(Shown(t.Get()), u"天地人");
  EXPECT_FALSE(t->btnNextPage->gameObject()->ActiveSelf());
  EXPECT_FALSE(t->btnPreviousPage->gameObject()->ActiveSelf());
  EXPECT_FALSE(t->txtPage->gameObject()->ActiveSelf());
  EXPECT_FALSE(t->zuvoLogo->ActiveSelf());
  EXPECT_FALSE(t->onlyShowFocusWordsToggle->gameObject()->ActiveSelf());
  EXPECT_TRUE(t->btnExit->gameObject()->ActiveSelf());
}

TEST_F(WordTableTest, TheExitContinuesTheLessonOnceHoweverItIsPressed) {
  struct Row {
    const char* what;
    std::vector<bool> presses;  // true: the exit button, false: the back button (0.08 s press)
  };
  const Row rows[] = {{"back, then exit within its press", {false, true}},
                      {"exit twice in one frame", {true, true}},
                      {"back twice", {false, false}},
                      {"exit", {true}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The rows share the fixture's list, so it is emptied before each lesson.
    reports.clear();
    engine::Ref<Table> t = OpenInLesson(u"天");
    ASSERT_TRUE(t);
    // No frame runs between the presses, so the second arrives before the first has finished its
    // work.
    for (bool exit : r.presses) (exit ? t->btnExit : t->btnBack)->Press();
    // 0.3 s outlasts the back button's 0.08 s press and leaves frames for the table to be
    // destroyed, after which the reference tests false.
    StepSeconds(0.3);
    EXPECT_FALSE(t);
    EXPECT_EQ(reports,
              std::vector<zuvo::EnumGeneral>{zuvo::EnumGeneral::Mainline_LevelledReading});
  }
}

TEST_F(WordTableTest, RecordingAsksForThePermissionFirstThenRecordsSixSeconds) {
  engine::Ref<Table> t = OpenInFeatures();
  ASSERT_TRUE(t);
  // Sets the reply to the permission request. The two rows below depend on their order: the first
  // tap asks and ends there, the second meets the refusal already on record.
  audio->Permissions().SetAnswer(engine::Permissions::kMicrophone,
                                 engine::PermissionState::Denied);
  struct Row {
    const char* what;
    const char* log;
  };
  const Row idle[] = {{"asked", "首次请求Android麦克风权限，本次录音已终止"},
                      {"refused", "麦克风权限已被拒绝，需要在设置中开启"}};
  for (const Row& r : idle) {
    SCOPED_TRACE(r.what);
    t->Record(ButtonOf(t.Get(), u"天", Table::kRecordButton));
    Step();
    EXPECT_TRUE(Logged(r.log));
    EXPECT_FALSE(t->_isRecording);
    EXPECT_FALSE(Element(t.Get(), u"天", Table::kPlaybackButton)->ActiveSelf());
    EXPECT_TRUE(ButtonOf(t.Get(), u"地", Table::kRecordButton)->interactable);
  }

  Grant();
  // Seven seconds of samples, 44100 * 7 = 308700, so the microphone does not run dry within the
  // six-second recording.
  audio->VirtualMic()->Feed(std::vector<float>(44100 * 7, 0.05f), 44100);
  t->Record(ButtonOf(t.Get(), u"天", Table::kRecordButton));
  EXPECT_TRUE(Logged("开始录音UI更新"));
  EXPECT_TRUE(t->_isRecording);
  // The button is renamed and shown at the start of the recording, not at its end.
  EXPECT_EQ(Element(t.Get(), u"天", Table::kPlaybackButton)->Name(), u"天_hasRecorded");
  EXPECT_EQ(SpriteOf(t.Get(), u"天"), "录音中");
  // Every record button is locked while one recording runs, including those of other lines.
  for (const char16_t* c : {u"天", u"地"})
    EXPECT_FALSE(ButtonOf(t.Get(), c, Table::kRecordButton)->interactable);
  // Taps during the recording: the record buttons ignore them, playback only logs.
  ButtonOf(t.Get(), u"地", Table::kRecordButton)->Press();
  t->PlayBackRecordClip(ButtonOf(t.Get(), u"天", Table::kPlaybackButton));
  EXPECT_TRUE(Logged("正在录音中，不允许回放"));
  EXPECT_TRUE(t->_isRecording);

  // Half of the 5.9 s fill time, hence the expected 0.5.
  StepSeconds(2.95);
  auto* fill = Element(t.Get(), u"天", Table::kCountdownFill)->GetComponent<engine::Image>();
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f) << "5.9 s to fill";
  // Brings the total to 6.15 s, just past the end of the recording.
  StepSeconds(3.2);
  EXPECT_FALSE(t->_isRecording);
  EXPECT_EQ(fill->fillAmount, 0.f);
  EXPECT_EQ(SpriteOf(t.Get(), u"天"), "播放");
  EXPECT_TRUE(ButtonOf(t.Get(), u"地", Table::kRecordButton)->interactable);
  // A single entry, under 天, also shows that the tap on 地 started nothing.
  ASSERT_EQ(Dashboard().recordings.size(), 1u);
  EXPECT_EQ(Dashboard().recordings[0].first, u"天");

  // Play, pause, play again; then a new page and back shows the button with play.
  engine::Button* playback = ButtonOf(t.Get(), u"天", Table::kPlaybackButton);
  // The sprite shows what the next tap will do, so it reads 暂停 while the clip plays. No frame runs
  // between the taps, and the third leaves the clip playing.
  const char* sprites[] = {"暂停", "播放", "暂停"};
  for (const char* expected : sprites) {
    t->PlayBackRecordClip(playback);
    EXPECT_EQ(SpriteOf(t.Get(), u"天"), expected);
  }
  // Turning away and back fills the line anew: the button returns because a recording for 天 is
  // stored, and its sprite goes back to 播放 although the clip was playing.
  t->NextPage();
  t->PreviousPage();
  EXPECT_TRUE(Element(t.Get(), u"天", Table::kPlaybackButton)->ActiveSelf());
  EXPECT_EQ(SpriteOf(t.Get(), u"天"), "播放");
  EXPECT_FALSE(Element(t.Get(), u"地", Table::kPlaybackButton)->ActiveSelf());
}

TEST_F(WordTableTest, AFailedStartShowsTheTipAndADroppedRecordingGoesAway) {
  engine::Ref<Table> t = OpenInFeatures();
  ASSERT_TRUE(t);
  Grant();
  // With the permission granted but no device listed, Record gets past the permission check and
  // fails at the start itself.
  audio->VirtualMic()->SetDevices({});
  t->Record(ButtonOf(t.Get(), u"天", Table::kRecordButton));
  EXPECT_TRUE(Logged("录音启动异常：Microphone.Start 返回 null"));
  EXPECT_FALSE(t->_isRecording);
  EXPECT_EQ(TextOf(t->tipStrip->gameObject()), u"录音出现问题，请检查录音权限是否开启");

  // A recording the recorder dropped: its button still shows until tapped.
  Dashboard().recordings.emplace_back(
      u"地", engine::AudioClip::FromSamples(u"地", std::vector<float>(441, 0.f), 1, 44100));
  // The recording was added straight to the dashboard, so the page has to be turned and turned
  // back before 地 shows its button.
  t->NextPage();
  t->PreviousPage();
  ASSERT_TRUE(Element(t.Get(), u"地", Table::kPlaybackButton)->ActiveSelf());
  // Emptied without telling the table, so the button stays until the tap looks for the clip and
  // finds none.
  Dashboard().recordings.clear();
  t->PlayBackRecordClip(ButtonOf(t.Get(), u"地", Table::kPlaybackButton));
  EXPECT_FALSE(Element(t.Get(), u"地", Table::kPlaybackButton)->ActiveSelf());
  // The name loses its recorded mark too, so the line is back to the state of a character never
  // recorded.
  EXPECT_EQ(Element(t.Get(), u"地", Table::kPlaybackButton)->Name(), u"地");
  EXPECT_EQ(TextOf(t->tipStrip->gameObject()), u"本录音已经失效");
  EXPECT_TRUE(Logged("[音频焦点恢复] 录音播放失败"));
  EXPECT_EQ(SpriteOf(t.Get(), u"地"), "播放");
}

}  // namespace
}  // namespace zuvotest
