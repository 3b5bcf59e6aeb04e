// The parents' notes booklet on its real template, over a loopback server that records the
// uploads: it opens on the settings page, paging gives the next button its paging action and
// takes it back; the stored settings shown without being stored again; the held 加/减 through
// the template's buttons; the link toggles (forced, coupled, captions); the three closings on
// the first and a later showing with the gate passed, cancelled and failed; and a booklet that
// goes without 完成.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/PrefsCodec.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Methods.h"
#include "features/ParentsNotes/PlaygroundParentsNotesMono.h"
#include "services/DialogueBoxOnParentControl.h"
#include "services/MyButton.h"
#include "tests/data/ServerFixture.h"
#include "tests/features/LibraryFixture.h"

using namespace zuvo;

namespace {

// The action under which the recording server files the booklet's uploads; Uploads and SentField
// look requests up by it.
constexpr const char* kNotesUpload = "uploadLocalInfoToPHP";
// Toggle puts this path in front of its own argument. The page is the fifth by name and index 4 in
// the booklet's list.
constexpr const char16_t* kNotesSettings = u"页面/第5页";

// Each test sets the stored preferences first, then calls Open, then works the booklet through the
// helpers by object path. What the preferences hold at Open is the state that closing later
// compares with or goes back to.
class ParentsNotesTest : public zuvotest::ServerTest {
 protected:
  // The base fixture goes first because the content is prepared under its `root`. MyButton is
  // registered by name before a test opens the template, whose 加 and 减 buttons carry that
  // component.
  void SetUp() override {
    ServerTest::SetUp();
    zuvotest::PrepareLibraryContent(root);
    engine::ComponentType::Register<MyButton>("MyButton");
    Login();
    Drain();
  }

  // The booklet as the facade opens it; `later` marks it shown before.
  PlaygroundParentsNotesMono* Open(bool later) {
    // The mark has to be stored before the booklet is created, since a first showing writes the
    // same mark itself.
    if (later) HPrefs::Me().SetBurnAfterReading(u"家长必读");
    booklet.Reset(Facade().CreateParentsNotes());
    Step();
    auto* notes = booklet ? booklet->GetComponent<PlaygroundParentsNotesMono>() : nullptr;
    EXPECT_NE(notes, nullptr) << "the template holds the booklet";
    return notes;
  }
  // A missing part is recorded as a failure and comes back as null, so the test goes on. Calling
  // this after the booklet has closed counts as such a failure too.
  engine::GameObject* Part(std::u16string_view path) {
    engine::GameObject* g = booklet ? booklet->Find(path) : nullptr;
    EXPECT_NE(g, nullptr) << engine::ToUtf8(path);
    return g;
  }
  engine::Toggle* Toggle(std::u16string_view path) {
    engine::GameObject* g = Part(std::u16string(kNotesSettings) + u"/" + std::u16string(path));
    return g ? g->GetComponent<engine::Toggle>() : nullptr;
  }
  // The short name is the link's object name in the template, the same key that the stored plan
  // uses, not the caption shown to the parent.
  engine::Toggle* Link(std::u16string_view name) {
    return Toggle(u"课表/环节/" + std::u16string(name));
  }
  // Step runs a frame after the press, so that a destroy asked for by the handler has taken effect
  // before the test looks at `booklet`.
  void Press(std::u16string_view button) {
    if (engine::GameObject* g = Part(button)) g->GetComponent<engine::Button>()->Press();
    Step();
  }
  // The search takes in inactive objects, which the paging test needs: on the first page the
  // previous button is hidden and its caption is still compared. The placeholder makes a missing
  // text fail the comparison instead of crashing.
  std::u16string Caption(std::u16string_view button) {
    engine::GameObject* g = Part(button);
    auto* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : u"<none>";
  }
  // Reads the Text on the object itself, unlike Caption, which looks for one below the button.
  std::u16string Shown(std::u16string_view path) {
    engine::GameObject* g = Part(path);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : u"<none>";
  }
  // The settings a test changes: 幼儿园大班 (count 4) and 组词 off.
  void ChangeSettings() {
    // One toggle changes two settings: the situation goes into the profile and its rule sets the
    // count, so a stored 3 becomes 4 with no press of 加.
    Toggle(u"孩子的上学情况/幼儿园大班")->SetIsOn(true);
    Link(u"组词")->SetIsOn(false);
    Step();
  }
  // A gate that is waiting to be destroyed counts as gone, so a test may ask right after an
  // answer. The gate is looked up under the canvas because it is not a child of the booklet.
  DialogueBoxOnParentControl* Gate() {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    engine::GameObject* g = c ? c->Find(u"弹窗-家长控制") : nullptr;
    return g && !g->IsDestroyPending() ? g->GetComponent<DialogueBoxOnParentControl>() : nullptr;
  }
  // The count runs over the whole test, so a test with several rows must subtract the number it
  // had before the row.
  size_t Uploads() const { return server.RequestsOf(kNotesUpload).size(); }
  // A form field of the last request of `action`.
  std::string SentField(const std::string& action, const std::string& field) const {
    // The two placeholders differ so that a failed comparison tells a request that was not sent
    // from one that lacks the field.
    const auto requests = server.RequestsOf(action);
    if (requests.empty()) return "<no request>";
    for (const auto& [key, value] : requests.back().form)
      if (key == field) return value;
    return "<no field>";
  }

  // The reference turns false once its object is destroyed. The tests read a closed booklet that
  // way, and Part relies on it to avoid a dead object.
  engine::Ref<engine::GameObject> booklet;
};

TEST_F(ParentsNotesTest, EveryPartAndHandlerTheTemplateNamesResolves) {
  PlaygroundParentsNotesMono* notes = Open(true);
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->pages.size(), 5u);
  for (const auto& page : notes->pages) EXPECT_TRUE(page);
  EXPECT_TRUE(notes->btnPrevious && notes->btnNext && notes->txtCountPerRound &&
              notes->txtSpendingMinutes && notes->pageShow);
  // ASSERT is needed here, as the next lines index into the list and follow the entry.
  ASSERT_EQ(notes->mustBeChosenInPage.size(), 1u);
  ASSERT_TRUE(notes->mustBeChosenInPage[0]);
  EXPECT_EQ(notes->mustBeChosenInPage[0]->gameObject()->Name(),
            PlaygroundParentsNotesMono::kSituationGroup);
  for (std::u16string_view situation :
       {u"还没上幼儿园", u"幼儿园小班、中班", u"幼儿园大班", u"已经上小学"})
    EXPECT_NE(Toggle(u"孩子的上学情况/" + std::u16string(situation)), nullptr);
  auto* links = booklet->GetComponentInChildren<PlaygroundParentsNotesOnPageLinkConfig>(true);
  ASSERT_NE(links, nullptr);
  EXPECT_TRUE(links->linkModel);
  // Every call bound in the file names a handler of the booklet or its settings page.
  nlohmann::json file;
  // The template is read again as raw JSON, because the names have to be compared as written in
  // the file, including those on parts the test does not press.
  std::string error;
  ASSERT_TRUE(engine::ReadJsonFile(
      std::filesystem::path(ZUVO_CONTENT_DIR) / "跨场景的资源/预制体-家长必读-引导页.prefab.json",
      file, error))
      << error;
  std::vector<std::string> methods;
  // The lambda receives itself as `self`, since it cannot name its own `auto` variable while that
  // is being defined. It goes down through objects and arrays and gathers each "method" value at
  // any depth.
  auto walk = [&](auto&& self, const nlohmann::json& j) -> void {
    if (j.is_object() && j.contains("method")) methods.push_back(j["method"].get<std::string>());
    if (j.is_structured())
      for (const auto& v : j) self(self, v);
  };
  walk(walk, file);
  // These four names prove that the walk found something. With an empty list the loop below would
  // pass without checking anything.
  for (const char* m : {"SetStudyingWordsInEveryRound", "OnLongPressBtnAdjust",
                        "OnPressUpBtnAdjust", "OnClickLinkToggle"})
    EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;
  // Either component may own the handler: paging and counts belong to the booklet, the link
  // toggles to the settings page.
  for (const std::string& m : methods)
    EXPECT_TRUE(engine::Methods::Has(notes, m) || engine::Methods::Has(links, m)) << m;
}

// ---- opening and paging -----------------------------------------------------------------------

TEST_F(ParentsNotesTest, OpensOnTheSettingsPageAndPagingSwapsTheNextButtonsAction) {
  PlaygroundParentsNotesMono* notes = Open(false);
  ASSERT_NE(notes, nullptr);
  // The rows are one walk, not separate cases: each starts on the page where the row before it
  // stopped, so their order matters. The first row presses nothing and checks the state after
  // opening.
  const struct {
    const char* move;  // "" (opened), "<" or ">"
    int index;
    const char16_t* previous;
    const char16_t* next;
    bool previousShown;
    const char16_t* pageText;  // nullptr: hidden
  } rows[] = {{"", 4, u"上一页：大语文", u"完成", true, nullptr},
              {"<", 3, u"上一页", u"下一页：改课表", true, u"4 / 5"},
              {"<", 2, u"上一页", u"下一页", true, u"3 / 5"},
              {"<", 1, u"上一页", u"下一页", true, u"2 / 5"},
              {"<", 0, u"上一页", u"下一页", false, u"1 / 5"},
              {">", 1, u"上一页", u"下一页", true, u"2 / 5"},
              {">", 2, u"上一页", u"下一页", true, u"3 / 5"},
              {">", 3, u"上一页", u"下一页：改课表", true, u"4 / 5"},
              {">", 4, u"上一页：大语文", u"完成", true, nullptr}};
  for (const auto& row : rows) {
    // `move` is a plain char pointer; wrapping the literal in a std::string compares the text
    // instead of two addresses.
    if (row.move == std::string("<")) Press(u"上一页");
    if (row.move == std::string(">")) Press(u"下一页");
    // This stops the test at once, because `notes` would point to a destroyed component in the
    // lines below.
    ASSERT_TRUE(booklet) << "paging never closes";
    EXPECT_EQ(notes->currentPageIdx, row.index);
    EXPECT_EQ(Caption(u"上一页"), row.previous) << row.index;
    EXPECT_EQ(Caption(u"下一页"), row.next) << row.index;
    EXPECT_EQ(Part(u"上一页")->ActiveSelf(), row.previousShown) << row.index;
    EXPECT_EQ(Part(u"页码")->ActiveSelf(), row.pageText != nullptr) << row.index;
    if (row.pageText) EXPECT_EQ(Shown(u"页码"), row.pageText);
    // Checks all pages, so a page left on beneath the new one is noticed as well as a missing one.
    for (int i = 0; i < int(notes->pages.size()); ++i)
      EXPECT_EQ(notes->pages[i]->ActiveSelf(), i == row.index) << "page " << i;
  }
  // Nothing changed: 完成 closes without the gate and uploads nothing.
  Press(u"下一页");
  // The walk ended on index 4, where the button that paged forward until now carries the closing
  // action instead.
  EXPECT_FALSE(booklet);
  EXPECT_TRUE(Logged("什么都没改，直接退出"));
  EXPECT_EQ(Uploads(), 0u);
  EXPECT_EQ(HPrefs::Me().BurnAfterReading(), u"家长必读，")
      << "the first showing is marked for good";
}

TEST_F(ParentsNotesTest, StoredSettingsAreShownWithoutBeingStoredAgain) {
  HPrefs& prefs = HPrefs::Me();
  // The stored count of 7 differs on purpose from the 5 that goes with this situation. If showing
  // the toggle ran the same path as a parent's tap, the count would fall to 5.
  prefs.UpdateAndSetUserStudyInfo(u"孩子的上学情况", u"已经上小学");
  prefs.SetMaxWordNumByParent(7);
  // Four links are named here; the other seven have to come from their defaults, which is what the
  // rows for 拼音, 小猫游戏 and 小复习 look at.
  prefs.SetLinkConfig(u"记忆曲线复习=True，白字黑板=False，白字黑板讲解=False，照着写=True，");
  PlaygroundParentsNotesMono* notes = Open(true);
  ASSERT_NE(notes, nullptr);
  // The flag has to be down again once opening is over.
  EXPECT_FALSE(notes->_valueStartChangedByPrefs);
  EXPECT_TRUE(Toggle(u"孩子的上学情况/已经上小学")->IsOn());
  EXPECT_FALSE(Toggle(u"孩子的上学情况/幼儿园大班")->IsOn());
  EXPECT_EQ(prefs.MaxWordNumByParent(), 7) << "the situation's 5 is not stored";
  EXPECT_EQ(Shown(std::u16string(kNotesSettings) + u"/每节课/字数框/字数"), u"7");
  // On: 照着写, 消消乐, 组词, 飞花令 (2 minutes a character) and the test: 7 x 2 + 5.
  EXPECT_EQ(Shown(std::u16string(kNotesSettings) + u"/每节课/时间/分钟数"), u"19");
  // Captions and states from the stored plan, links missing from it at their defaults.
  const struct {
    const char16_t* link;
    bool on, operable, boxShown;
  } rows[] = {{u"记忆曲线复习", true, false, false}, {u"白字黑板", false, true, true},
              {u"白字黑板讲解", false, true, true},  {u"照着写", true, true, true},
              {u"拼音", false, true, true},          {u"小猫游戏", true, false, false},
              {u"小复习", true, true, true}};
  for (const auto& row : rows) {
    engine::Toggle* t = Link(row.link);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->IsOn(), row.on) << engine::ToUtf8(row.link);
    EXPECT_EQ(t->interactable, row.operable) << engine::ToUtf8(row.link);
    EXPECT_EQ(t->gameObject()->Find(u"框")->ActiveSelf(), row.boxShown) << engine::ToUtf8(row.link);
    // The highlight does not follow the off state: three of these links are off and only 拼音 has
    // it.
    EXPECT_EQ(t->gameObject()->Find(u"高亮")->ActiveSelf(), std::u16string(row.link) == u"拼音");
    EXPECT_EQ(t->gameObject()->Find(u"文字")->GetComponent<engine::Text>()->text,
              ParentsNotesRules::LinkCaption(row.link));
  }
  // The rows above are a selection; this covers the whole set, one toggle for each link of the
  // plan.
  EXPECT_EQ(notes->linkToggles.size(), 11u);
}

// Each pointer-down call stands for one step of a hold. From 29 three steps of 加 give 30 and then
// nothing twice; from 2 four steps of 减 give 1 and then nothing three times.
TEST_F(ParentsNotesTest, HeldPlusAndMinusStepTheCountWithinOneToThirty) {
  const struct {
    int stored;
    const char16_t* button;
    int presses;
    int shown;
  } rows[] = {
      {29, u"加", 3, 30}, {30, u"加", 1, 30}, {2, u"减", 4, 1}, {1, u"减", 1, 1}, {4, u"加", 1, 5}};
  for (const auto& row : rows) {
    HPrefs::Me().SetMaxWordNumByParent(row.stored);
    ASSERT_NE(Open(true), nullptr);
    // The hold events are on MyButton, so the Press helper, which goes through engine::Button,
    // does not serve here.
    auto* button =
        Part(std::u16string(kNotesSettings) + u"/每节课/" + row.button)->GetComponent<MyButton>();
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < row.presses; ++i) button->onPointDown.Invoke();
    // The release ends the hold, and the shown and the stored count are compared after it.
    button->onPointUp.Invoke();
    EXPECT_EQ(Shown(std::u16string(kNotesSettings) + u"/每节课/字数框/字数"),
              engine::ToUtf16(std::to_string(row.shown)));
    EXPECT_EQ(HPrefs::Me().MaxWordNumByParent(), row.shown);
    // Each row needs a booklet that read its own stored count, so the old one is taken away and a
    // frame run before the next Open.
    engine::Destroy(booklet.Get());
    Step();
  }
}

// The rows follow on from each other, starting with both links on. Together they flip each of the
// two toggles both ways, so a coupling that works in one direction only fails. No frame is run
// between flip and check: the partner must follow within the SetIsOn call.
TEST_F(ParentsNotesTest, TheBoardAndItsTalkSwitchTogether) {
  ASSERT_NE(Open(true), nullptr);
  const struct {
    const char16_t* flipped;
    bool on;
  } rows[] = {
      {u"白字黑板", false}, {u"白字黑板讲解", true}, {u"白字黑板讲解", false}, {u"白字黑板", true}};
  for (const auto& row : rows) {
    Link(row.flipped)->SetIsOn(row.on);
    EXPECT_EQ(Link(u"白字黑板")->IsOn(), row.on);
    EXPECT_EQ(Link(u"白字黑板讲解")->IsOn(), row.on);
  }
}

// ---- closing ---------------------------------------------------------------------------------

TEST_F(ParentsNotesTest, ALaterShowingClosedWithoutANetChangeAsksNothingAndUploadsNothing) {
  ASSERT_NE(Open(true), nullptr);
  Link(u"组词")->SetIsOn(false);
  Link(u"组词")->SetIsOn(true);
  Press(u"下一页");
  EXPECT_EQ(Gate(), nullptr);
  Drain();
  EXPECT_FALSE(booklet);
  EXPECT_TRUE(Logged("什么都没改，直接退出"));
  EXPECT_EQ(Uploads(), 0u);
}

TEST_F(ParentsNotesTest, ClosingWithChangesOnTheFirstAndLaterShowings) {
  // None stands for a closing at which no gate may appear at all, which is different from a gate
  // left unanswered.
  enum class Answer { None, Passed, Cancelled, Failed };
  const struct {
    const char* name;
    bool later;
    Answer answer;
    // A null line skips the log check for that row; the refused rows are judged by their settings
    // and uploads.
    const char* line;  // logged on closing
    bool kept;
    size_t uploads;
    bool commitTime;
  } rows[] = {
      {"first showing", false, Answer::None, "第一次展示，家长做的改动不需要验证", true, 1, false},
      {"gate passed", true, Answer::Passed, "修改了每节课学几个字", true, 1, true},
      {"gate cancelled", true, Answer::Cancelled, nullptr, false, 0, false},
      {"gate failed", true, Answer::Failed, nullptr, false, 0, false},
  };
  HPrefs& prefs = HPrefs::Me();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The preferences outlive a row, so all that a row may change is put back first. Without this
    // the first row would leave a count of 4 and 组词 off, and the second would find nothing to
    // change.
    prefs.SetBurnAfterReading(u"");
    prefs.SetRecentCommitTimeKnownByMe(u"");
    prefs.SetMaxWordNumByParent(3);
    prefs.SetLinkConfig(u"");
    prefs.SetUserStudyInfo(StringMap::FromText(u""));
    // The plan is read back through the getter instead of being compared with the empty text just
    // stored, so the comparison holds whatever the getter makes of an empty plan.
    const std::u16string plan = HZuvoExtension::Zuvo_ToString(prefs.LinkConfig());
    const StringMap profile = prefs.UserStudyInfo();
    const size_t uploadsBefore = Uploads();
    // Old log lines would satisfy Logged: the passed gate writes 修改了课表, and the next row expects
    // it to be absent.
    messages.clear();
    ASSERT_NE(Open(row.later), nullptr);
    ChangeSettings();
    Press(u"下一页");
    DialogueBoxOnParentControl* gate = Gate();
    EXPECT_EQ(gate != nullptr, row.answer != Answer::None);
    if (gate) {
      // The gate and its dialogue are two components of one object: the answers go to the first,
      // text and buttons are on the second.
      auto* box = gate->GetComponent<DialogueBox>();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->content->text, PlaygroundParentsNotesMono::kGateText);
      EXPECT_TRUE(booklet) << "the booklet waits for the gate";
      // The result is given directly, without working through the question the gate shows.
      if (row.answer == Answer::Passed) gate->IsRight();
      if (row.answer == Answer::Cancelled) PressLeft(box);
      if (row.answer == Answer::Failed) {
        // A wrong answer brings up a second dialogue, and the booklet closes by way of its right
        // button.
        gate->IsWrong();
        Step();
        DialogueBox* refusal = nullptr;
        // The refusal has no name to search by, so it is found as the canvas child with a
        // DialogueBox that is neither the gate's own nor about to be destroyed.
        engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
        for (size_t i = 0; i < c->ChildCount(); ++i)
          if (auto* b = c->Child(i)->GetComponent<DialogueBox>();
              b && b != box && !c->Child(i)->IsDestroyPending())
            refusal = b;
        PressRight(refusal);
      }
      StepSeconds(0.6);
    }
    Drain();
    EXPECT_FALSE(booklet);
    if (row.line) EXPECT_TRUE(Logged(row.line));
    // A first showing keeps its changes too but does not log this line, so it marks a confirmed
    // change, not just a stored one.
    EXPECT_EQ(Logged("修改了课表"), row.answer == Answer::Passed);
    EXPECT_EQ(Uploads() - uploadsBefore, row.uploads);
    // 4 comes from the situation chosen in ChangeSettings, 3 is the value stored at the top of the
    // row.
    EXPECT_EQ(prefs.MaxWordNumByParent(), row.kept ? 4 : 3);
    EXPECT_EQ(prefs.UserStudyInfo().Get(u"孩子的上学情况"),
              row.kept ? u"幼儿园大班" : profile.Get(u"孩子的上学情况"));
    // Compares the whole profile, so a refused change must leave no trace under another key
    // either.
    EXPECT_EQ(prefs.UserStudyInfo() == profile, !row.kept);
    const std::u16string planNow = HZuvoExtension::Zuvo_ToString(prefs.LinkConfig());
    EXPECT_EQ(planNow.find(u"组词=False，") != std::u16string::npos, row.kept);
    if (!row.kept) EXPECT_EQ(planNow, plan);
    // The upload carries the commit time: written by the gate's pass, never on the first showing.
    if (row.uploads) {
      // The known commit time was emptied at the top of the row, so the field parses as a date
      // only if this closing wrote a new one.
      const std::u16string commit = engine::ToUtf16(SentField(kNotesUpload, "commit_time"));
      EXPECT_EQ(PrefsCodec::ParseDate(commit, PrefsCodec::DateFormat::DateTime).has_value(),
                row.commitTime)
          << engine::ToUtf8(commit);
    }
  }
}

// The booklet is destroyed from outside here, so the stored values must be settled by its going
// away, without a closing press or an answer from the gate.
TEST_F(ParentsNotesTest, ABookletGoneWithoutDoneKeepsNoUnconfirmedChangeAfterItsFirstShowing) {
  const struct {
    const char* name;
    bool later;
    bool viaGate;  // gone while the gate asks
    bool kept;
  } rows[] = {{"first showing", false, false, true},
              {"later showing, paged back", true, false, false},
              {"later showing, gate open", true, true, false}};
  HPrefs& prefs = HPrefs::Me();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prefs.SetBurnAfterReading(u"");
    prefs.SetMaxWordNumByParent(3);
    prefs.SetLinkConfig(u"");
    prefs.SetUserStudyInfo(StringMap::FromText(u""));
    const std::u16string plan = HZuvoExtension::Zuvo_ToString(prefs.LinkConfig());
    ASSERT_NE(Open(row.later), nullptr);
    ChangeSettings();
    // An open gate that goes unanswered has to count as a refusal: the changes are taken back as
    // after a cancel.
    if (row.viaGate) {
      Press(u"下一页");
      ASSERT_NE(Gate(), nullptr);
    } else {
      Press(u"上一页");  // stores the plan at once
      // Proves that the plan really was overwritten. The equality at the end of a later showing
      // therefore shows a restore, not a plan that was left alone.
      EXPECT_NE(HZuvoExtension::Zuvo_ToString(prefs.LinkConfig()), plan);
    }
    // The parents' area's back key leaves the scene: the booklet goes with it.
    engine::Destroy(booklet.Get());
    // The gate would stay on the canvas after the booklet has gone and be found by the next row,
    // so it is destroyed as well.
    if (engine::GameObject* g = Gate() ? Gate()->gameObject() : nullptr) engine::Destroy(g);
    Step();
    StepSeconds(0.6);
    EXPECT_FALSE(booklet);
    EXPECT_EQ(prefs.MaxWordNumByParent(), row.kept ? 4 : 3);
    // The plan, the count and the situation must go the same way together; keeping one and
    // restoring another fails the row.
    EXPECT_EQ(HZuvoExtension::Zuvo_ToString(prefs.LinkConfig()) == plan, !row.kept);
    EXPECT_EQ(prefs.UserStudyInfo().Get(u"孩子的上学情况") == u"幼儿园大班", row.kept);
  }
}

}  // namespace
