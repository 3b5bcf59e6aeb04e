// The poetry screen "02二级菜单之诗" over a scene, level table and link templates of the test's
// own: the road of a poem through its links (labels, back, home), classical mode, missing link
// templates, a call after the screen went; the poem list's grade filter, pages, highlight, fit,
// classical opening and a poem without a level record; the app's own scene naming its links.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/HPrefs.h"
#include "engine/core/Prototype.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "poetry/FlowLineShowingPoetry.h"
#include "poetry/PoetryComponents.h"
#include "poetry/ReadingPoetryListPage.h"
#include "services/BackEventManager.h"
#include "tests/core/DialogFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

using zuvo::EnumShowingPoetry;
using zuvo::FlowLineShowingPoetry;
using zuvo::FlowLineShowingPoetryMono;
using zuvo::ReadingPoetryListPage;

// Grade 0's terms (11 entries): 一年级上 opens with 咏鹅, 一年级下 with 春晓; 梅花 opens 二年级上.
const std::vector<std::u16string> kPoetryTestNames = {u"天地人", u"咏鹅",     u"江南", u"画",
                                                      u"悯农",   u"古朗月行", u"春晓", u"村晚",
                                                      u"小池",   u"池上",     u"梅花", u"山村咏怀"};

// A scene like the app's: the list page in its holder, the link holder, back and next buttons.
// Ids: 1 screen, 2 links holder, 3 back button, 4 next button, 10 list page, 11 content,
// 12 row template, 13-17 row parts, 20 prev, 21 next page, 22 page label.
std::string PoetryTestScene(const std::string& links) {
  // Only the outer object gets the id; the text sits on a child without one. So a Note reference
  // such as 13 reaches the cell with its Image, and PartText has to search the children to read
  // the words.
  auto part = [](int id, const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "id": )" + std::to_string(id) +
           R"(, "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Image"}],
             "children": [{"name": "文字", "layer": 5, "components": [{"type": "RectTransform"},
             {"type": "Text"}]}]})";
  };
  // The order of mySiblings is what the tests index by: 0 title, 1 author, 2 verse, 3 tap button,
  // 4 term label. The children stand in the same order, so Child(0) and Sibling(0) are the same
  // object; moving one list without the other breaks the row tests. The button passes its own
  // object (16) to PlayPoetry.
  const std::string row =
      R"({"name": "行模板", "id": 12, "active": false, "layer": 5, "components": [
        {"type": "RectTransform"}, {"type": "HorizontalLayoutGroup"},
        {"type": "Note", "mySiblings": [{"ref": 13}, {"ref": 14}, {"ref": 15}, {"ref": 16},
                                        {"ref": 17}]}],
        "children": [)" +
      part(13, "诗名") + ", " + part(14, "作者") + ", " + part(15, "诗句") +
      R"(, {"name": "点诗", "id": 16, "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "Button", "onClick": [{"target": {"ref": 10},
             "method": "PlayPoetry", "argument": {"ref": 16}}]}]},
          {"name": "学期", "id": 17, "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Text"}]}]})";
  // Unlike the row parts, the id here belongs to the Button component and not to its object, so
  // btnBack and btnNext refer to components. That is why the helpers go through gameObject() to
  // ask whether the button is shown.
  auto button = [](int id, const char* name, bool active) {
    return std::string(R"({"name": ")") + name + R"(", "layer": 5, "active": )" +
           (active ? "true" : "false") + R"(, "components": [{"type": "RectTransform"},
             {"type": "Image"}, {"type": "Button", "id": )" +
           std::to_string(id) + R"(}],
             "children": [{"name": "Label", "layer": 5, "components": [{"type": "RectTransform"},
             {"type": "Text", "text": "下一幕>>"}]}]})";
  };
  // The row template lies beside the content holder (11), not inside it, so it is not among the
  // holder's own children. The next button starts inactive and the back button active, which is
  // the state Where() reports as plain "list".
  return R"({"objects": [{"name": "Canvas", "tag": "Canvas", "layer": 5, "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"},
    {"type": "FlowLineShowingPoetryMono", "id": 1, "links": [)" +
         links + R"(], "canvas": {"ref": 2}, "btnBack": {"ref": 3}, "btnNext": {"ref": 4}}],
    "children": [
      {"name": "列表层", "layer": 5, "components": [{"type": "RectTransform"}], "children": [
        {"name": "古诗列表", "layer": 5, "components": [{"type": "RectTransform"},
          {"type": "ReadingPoetryListPage", "id": 10, "content": {"ref": 11},
           "template": {"ref": 12}, "btnPrev": {"ref": 20}, "btnNext": {"ref": 21},
           "screenInfo": {"ref": 22}}],
         "children": [
          {"name": "行", "id": 11, "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "VerticalLayoutGroup"}]},
          )" +
         row + R"(,
          {"name": "上一页", "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Button", "id": 20}]},
          {"name": "下一页", "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Button", "id": 21}]},
          {"name": "页码", "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Text", "id": 22}]}]}]},
      {"name": "环节", "id": 2, "layer": 5, "components": [{"type": "RectTransform"}]},
      )" +
         button(3, "返回", true) + ", " + button(4, "下一幕", false) + "]}]}";
}

class PoetryScreenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::PoetryComponents::Register();
    // 摆一摆 gets no template on purpose: 咏鹅 is the poem that asks for it after 读古诗, and the road
    // tests need it to be missing. The templates hold just a named RectTransform, since the tests
    // tell links apart by name.
    for (const char* link : {"赏古诗", "诗句连线", "读古诗"})
      Write(std::string("测试链接/") + link + ".prefab.json",
            std::string(R"({"name": ")") + link +
                R"(", "layer": 5, "components": [{"type": "RectTransform"}]})");
    UseLinks({"赏古诗", "诗句连线", "读古诗"});
    std::string names;
    // The order of the names matters, because a term runs from its opening poem up to the opening
    // poem of the next one. 天地人 stands before 咏鹅 and so falls in no term.
    for (const auto& n : kPoetryTestNames) names += engine::ToUtf8(n) + "\n";
    Write("Table/关卡名.txt", names);
    std::string levels;
    for (const auto& n : kPoetryTestNames) {
      if (n == u"池上") continue;  // a name the level table lacks
      const std::string t = engine::ToUtf8(n);
      // The comma goes in front of an entry, and only when something was written before it, so
      // skipping 池上 cannot leave a stray one in the JSON. A poem has two verse pieces, for example
      // "江南，" and "一二三。", which the list row shows joined.
      levels += std::string(levels.empty() ? "" : ", ") + R"([")" + t + R"(", {"title": ")" + t +
                R"(", "type": "poetry", "author": "作者)" + t +
                R"(", "separateLines_WithPuncs": [")" + t + R"(，", "一二三。"]}])";
    }
    // The position table that follows decides a poem's first link: 咏鹅, 春晓 and 山村咏怀 have marks and
    // open on 赏古诗, while 江南 goes straight to 诗句连线.
    Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [)" + levels + "]}");
    // 江南 has no line positions.
    Write("SO/诗句浮现位置.json", R"({"type": "DataPoetryLinesPos", "marksDict": [
      ["咏鹅", [[0, 0, 0]]], ["春晓", [[0, 0, 0]]], ["山村咏怀", [[0, 0, 0]]]]})");
    // Both home scenes are needed: leaving the screen ends in 01首页面 normally and in 01-首页面-古典模式 in
    // classical mode, and Where() compares the scene names.
    for (const char* scene : {"01首页面", "01-首页面-古典模式"}) WriteScene(scene);
  }
  void TearDown() override {
    // The screen size is shared static state that TheListFitsTheScreen changes, so it is put back
    // here before the base fixture shuts down; otherwise the last size would reach the next test.
    engine::Screen::Reset();
    DialogTest::TearDown();
  }
  void UseLinks(std::initializer_list<const char*> links) {
    // Turns the link names into a quoted JSON list of paths, for example "测试链接/赏古诗", "测试链接/读古诗".
    // Leaving a name out makes that link missing for the screen even though its template file
    // still exists. The new list counts from the next EnterPoetry on.
    std::string list;
    for (const char* l : links)
      list += std::string(list.empty() ? "" : ", ") + "\"测试链接/" + l + "\"";
    Write("scenes/02二级菜单之诗.json", PoetryTestScene(list));
    engine.Scenes().RegisterScenesInContent();
  }
  FlowLineShowingPoetryMono* EnterPoetry() {
    // Can be called while the poetry scene is already open: the table tests enter again for each
    // row to start from a fresh screen. The result is null if no screen came up, so callers assert
    // on it.
    Facade().MyLoadScene(u"02二级菜单之诗");
    Step(2);
    return Screen();
  }
  static FlowLineShowingPoetryMono* Screen() {
    // Asks for the screen anew at each call instead of keeping a pointer, because a scene load
    // replaces it and leaving the scene empties myMono.
    return FlowLineShowingPoetry::Instance().myMono.Get();
  }
  static ReadingPoetryListPage* List() {
    FlowLineShowingPoetryMono* mono = Screen();
    // Null both when the screen is gone and when the list page itself was closed and destroyed, as
    // ClosingTheListTakesItsShieldWithIt expects.
    return mono ? mono->readingPage.Get() : nullptr;
  }
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
  // Where the child is: a home scene's name, "list", or the open link's name and the next
  // button's label.
  std::u16string Where() {
    // The scene name is checked first, since after going home there is no screen left to look at.
    if (Active() != u"02二级菜单之诗") return Active();
    FlowLineShowingPoetryMono* mono = Screen();
    if (!mono) return u"no screen";
    const bool nextShown = mono->btnNext && mono->btnNext->gameObject()->ActiveSelf();
    ReadingPoetryListPage* list = List();
    if (list && list->gameObject()->ActiveSelf()) {
      std::u16string s = u"list";
      if (nextShown) s += u" +next";
      // The label is added only when it differs from the default. A label left over from the last
      // link would give "list 离开>>>" and a button left visible "list +next", so a plain "list"
      // proves that both were reset.
      if (mono->NextLabel() != FlowLineShowingPoetryMono::kNextLabel) s += u" " + mono->NextLabel();
      return s;
    }
    std::u16string s = mono->currentLinkGO ? mono->currentLinkGO->Name() : u"nothing";
    // An instantiated template may carry the suffix, so "赏古诗(Clone)" is cut to "赏古诗" to match the
    // tables.
    const size_t clone = s.find(u"(Clone)");
    if (clone != std::u16string::npos) s.erase(clone);
    return s + (nextShown ? u" " + mono->NextLabel() : u" (no next)");
  }
  void Act(char step) {
    FlowLineShowingPoetryMono* mono = Screen();
    // A fatal assertion in a void helper ends only the helper; the calling test goes on, and its
    // next Where() check then fails too.
    ASSERT_TRUE(mono);
    if (step == 'n') mono->btnNext->Press();
    if (step == 'b') mono->btnBack->Press();
    if (step == 'k') {
      Back();
      return;
    }
    // Gives the screen 0.4 seconds of engine time to finish what the button press started before
    // the caller looks at it.
    StepSeconds(0.4);
  }
  // Taps the list row of `title` (turning pages to find it).
  void Choose(std::u16string_view title) {
    ReadingPoetryListPage* list = List();
    ASSERT_TRUE(list);
    // Looks first and turns afterwards, and the pages wrap, so the search works from whichever
    // page is open. With 3 pages it looks up to 4 times, the last time at the starting page again.
    // The title must belong to the current grade's entries, or the search ends in FAIL.
    for (int turn = 0; turn <= list->totalPage; ++turn) {
      for (const auto& row : list->Rows())
        if (row && row->ActiveSelf() && row->Name() == title) {
          auto* note = row->GetComponent<zuvo::Note>();
          ASSERT_TRUE(note && note->Sibling(3));
          // Presses the row's real button instead of calling PlayPoetry, so the onClick wiring of
          // the scene is exercised as well.
          note->Sibling(3)->GetComponent<engine::Button>()->Press();
          Step();
          return;
        }
      list->OnClickPageButton(true);
    }
    FAIL() << "no row " << engine::ToUtf8(title);
  }
  static std::u16string RowColour(engine::GameObject& row) {
    auto* note = row.GetComponent<zuvo::Note>();
    auto* image =
        note && note->Sibling(0) ? note->Sibling(0)->GetComponent<engine::Image>() : nullptr;
    if (!image) return u"";
    // Only the highlight colour is compared; F0EDED stands for whatever other colour the title
    // image has. An empty result means the row has no title image.
    return image->color == zuvo::HZuvoExtension::Zuvo_ToColor(u"FFD994") ? u"FFD994" : u"F0EDED";
  }
  static std::u16string PartText(engine::GameObject& row, int part) {
    auto* note = row.GetComponent<zuvo::Note>();
    engine::GameObject* p = note ? note->Sibling(part) : nullptr;
    // The search includes inactive objects, so hidden parts can be read too. It also covers both
    // layouts: parts 0 to 2 have the Text on a child, part 4 has it on the object itself. Empty
    // text and a missing Text both give an empty string.
    auto* text = p ? p->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : u"";
  }
  std::vector<std::u16string> ShownRows() {
    // The list must be open, as it is used without a check. The names come in row order and leave
    // out the unused rows of a short page.
    std::vector<std::u16string> shown;
    for (const auto& row : List()->Rows())
      if (row && row->ActiveSelf()) shown.push_back(row->Name());
    return shown;
  }
};

TEST_F(PoetryScreenTest, APoemsRoadThroughItsLinksWithTheNextButtonsLabel) {
  struct Row {
    const char* name;
    const char16_t* poem;
    bool classical;
    const char* steps;                  // n next, b back button, k back key
    std::vector<std::u16string> where;  // after choosing, then after each step
  };
  // The rows run one after another in the same engine and share the stored preferences, so their
  // order counts: the second 江南 row follows one that ended while the button read 离开>>>. Each where
  // list is one longer than its steps, for example "nbb" has 3 steps and 4 places.
  const Row rows[] = {
      {"a poem with a drag link: 摆一摆 is missing, back to the list",
       u"咏鹅",
       false,
       "nnn",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"读古诗 下一幕>>", u"list"}},
      {"another poem leaves from the read-along page",
       u"春晓",
       false,
       "nnn",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"读古诗 离开>>>", u"list"}},
      {"no line positions: straight to the lines",
       u"江南",
       false,
       "nn",
       {u"诗句连线 下一幕>>", u"读古诗 离开>>>", u"list"}},
      {"back from a link, back on the list goes home",
       u"咏鹅",
       false,
       "nbb",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"list", u"01首页面"}},
      {"the back key from the read-along page resets the label",
       u"春晓",
       false,
       "nnk",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"读古诗 离开>>>", u"list"}},
      {"after leaving, the next poem's button reads 下一幕>> again",
       u"江南",
       false,
       "nn",
       {u"诗句连线 下一幕>>", u"读古诗 离开>>>", u"list"}},
      {"classical: back from a link goes home",
       u"春晓",
       true,
       "nb",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"01-首页面-古典模式"}},
      {"classical: the back key from the read-along page goes home",
       u"江南",
       true,
       "nk",
       {u"诗句连线 下一幕>>", u"读古诗 离开>>>", u"01-首页面-古典模式"}},
      {"classical: the missing 摆一摆 goes home",
       u"咏鹅",
       true,
       "nnn",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"读古诗 下一幕>>", u"01-首页面-古典模式"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set for both values, because the mode chosen by the row before is still stored.
    zuvo::HPrefs::Me().SetIsClassicalMode(row.classical);
    // A term label as the stored poem: classical mode does not open it by itself.
    zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(u"一年级下");
    ASSERT_TRUE(EnterPoetry());
    ASSERT_EQ(Where(), u"list");
    // Cleared after entering and before choosing, so that the count at the end covers this row's
    // steps alone.
    messages.clear();
    Choose(row.poem);
    EXPECT_EQ(Screen()->poetryTitle, row.poem);
    EXPECT_EQ(Where(), row.where[0]);
    for (size_t i = 0; row.steps[i]; ++i) {
      SCOPED_TRACE(i);
      Act(row.steps[i]);
      EXPECT_EQ(Where(), row.where[i + 1]);
    }
    // One message is due only where 咏鹅 is taken through all three next presses. The row with "nbb"
    // turns back before 读古诗 and expects none. The text is wrapped in string types because
    // comparing the raw pointers would not compare the characters.
    EXPECT_EQ(CountLogged("[Poetry] '摆一摆' 环节预制体缺失，跳过。"),
              std::u16string_view(row.poem) == u"咏鹅" && std::string(row.steps) == "nnn" ? 1 : 0);
    // Choosing a poem also stores it, replacing the 一年级下 set above.
    EXPECT_EQ(zuvo::HPrefs::Me().CurrentPoetryTitle_Click(), row.poem);
  }
}

TEST_F(PoetryScreenTest, AfterTheLastLinkTheListShowsTheChosenPoemHighlighted) {
  // Starts from a different poem than the one chosen later, so the test fails if the highlight
  // stays where it was on opening.
  SetPref(u"当前点击的诗标题", u"江南");
  ASSERT_TRUE(EnterPoetry());
  Choose(u"春晓");
  // 春晓 needs three presses: from 赏古诗 to 诗句连线, on to 读古诗, then out to the list.
  for (int i = 0; i < 3; ++i) Act('n');
  ASSERT_EQ(Where(), u"list");
  for (const auto& row : List()->Rows()) {
    // Term rows are left out, since they hide the title part whose colour is read here.
    if (!row || !row->ActiveSelf() || row->Name().find(u"年级") != std::u16string::npos) continue;
    SCOPED_TRACE(engine::ToUtf8(row->Name()));
    EXPECT_EQ(RowColour(*row), row->Name() == u"春晓" ? u"FFD994" : u"F0EDED");
  }
}

TEST_F(PoetryScreenTest, AMissingLinkTemplateIsLoggedAndTheNextLinkOpens) {
  struct Row {
    std::initializer_list<const char*> links;
    const char* missing;
    const char16_t* poem;
    std::vector<std::u16string> where;  // after choosing, then after each next
  };
  // Covers a gap at the start, in the middle and at the end of the road. A missing first link is
  // passed over while choosing, so the poem opens on 诗句连线 at once; a missing last one leads to the
  // list.
  const Row rows[] = {
      {{"诗句连线", "读古诗"},
       "[Poetry] '赏古诗' 环节预制体缺失，跳过。",
       u"春晓",
       {u"诗句连线 下一幕>>", u"读古诗 离开>>>", u"list"}},
      {{"赏古诗", "读古诗"},
       "[Poetry] '诗句连线' 环节预制体缺失，跳过。",
       u"春晓",
       {u"赏古诗 下一幕>>", u"读古诗 离开>>>", u"list"}},
      {{"赏古诗", "诗句连线"},
       "[Poetry] '读古诗' 环节预制体缺失，跳过。",
       u"春晓",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"list"}},
      {{"赏古诗", "诗句连线"},
       "[Poetry] '读古诗' 环节预制体缺失，跳过。",
       u"咏鹅",
       {u"赏古诗 下一幕>>", u"诗句连线 下一幕>>", u"list"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.missing);
    UseLinks(row.links);
    ASSERT_TRUE(EnterPoetry());
    // Has to come before Choose, because a missing 赏古诗 is already logged by the choice itself.
    messages.clear();
    Choose(row.poem);
    EXPECT_EQ(Where(), row.where[0]);
    // Starts at 1, as where[0] was checked right after choosing; the remaining entries take one
    // press each.
    for (size_t i = 1; i < row.where.size(); ++i) {
      Act('n');
      EXPECT_EQ(Where(), row.where[i]);
    }
    EXPECT_EQ(CountLogged(row.missing), 1);
  }
}

TEST_F(PoetryScreenTest, TheScreenOpensOnItsGradesFirstPoemAndCallsAfterItWentAreDropped) {
  struct Row {
    int grade;
    const char16_t* title;
    const char* logged;
  };
  // 宿建德江 is not among the fixture's names, yet it is expected for grade 5, so the opening title
  // does not depend on the list having that poem.
  const Row rows[] = {{0, u"咏鹅", "[Poetry] 当前年级: 0, 加载诗: 咏鹅"},
                      {1, u"梅花", "[Poetry] 当前年级: 1, 加载诗: 梅花"},
                      {5, u"宿建德江", "[Poetry] 当前年级: 5, 加载诗: 宿建德江"}};
  for (const Row& row : rows) {
    // The grade must be set before the scene is entered, because the screen picks its poem while
    // opening.
    Facade().SetCurrentGrade(row.grade);
    messages.clear();
    ASSERT_TRUE(EnterPoetry());
    EXPECT_EQ(Screen()->poetryTitle, row.title);
    EXPECT_TRUE(Logged(row.logged));
    const auto ids = zuvo::BackEventManager::Ids();
    // Still exactly one entry after the second and third visit: a screen that is replaced must
    // take its back handler along, or the ids would pile up.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), FlowLineShowingPoetryMono::kBackId), 1);
  }
  Facade().MyLoadScene(u"01首页面");
  Step();
  const auto ids = zuvo::BackEventManager::Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), FlowLineShowingPoetryMono::kBackId), 0);
  EXPECT_FALSE(FlowLineShowingPoetry::Instance().myMono);
  messages.clear();
  // The singleton outlives its screen, so late calls can still reach it. Both must end in one log
  // line each and leave the home scene active, even the one that would otherwise navigate.
  FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::OnClickBtnPrevious);
  FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::PicturePoetry);
  Step();
  EXPECT_EQ(CountLogged("[Poetry] 无场景组件"), 2);
  EXPECT_EQ(Active(), u"01首页面");
}

TEST_F(PoetryScreenTest, TheGradeFilterKeepsTheGradesTwoTerms) {
  const std::vector<std::u16string> names = {u"天地人",   u"咏鹅",   u"江南", u"春晓",
                                             u"村晚",     u"梅花",   u"小松", u"村居",
                                             u"宿建德江", u"望洞庭", u"寒食", u"清明"};
  struct Row {
    int grade;
    std::vector<std::u16string> entries;
  };
  // Grades outside the range are clamped: -1 gives the entries of grade 0, and 7 those of grade 5.
  // A term puts its label before its poems and stops at the next term's opening poem. Grade 3 is
  // empty because none of the names belong to its terms.
  const Row rows[] = {
      {0, {u"一年级上", u"咏鹅", u"江南", u"一年级下", u"春晓", u"村晚"}},
      {-1, {u"一年级上", u"咏鹅", u"江南", u"一年级下", u"春晓", u"村晚"}},
      {1, {u"二年级上", u"梅花", u"小松", u"二年级下", u"村居"}},
      {5, {u"六年级上", u"宿建德江", u"望洞庭", u"六年级下", u"寒食", u"清明"}},
      {7, {u"六年级上", u"宿建德江", u"望洞庭", u"六年级下", u"寒食", u"清明"}},
      {3, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.grade);
    EXPECT_EQ(ReadingPoetryListPage::PoemsOfGrade(row.grade, names), row.entries);
  }
  ASSERT_TRUE(EnterPoetry());
  // The 11 entries are two labels, five poems from 咏鹅 to 古朗月行 and four from 春晓 to 池上.
  EXPECT_TRUE(Logged("古诗列表按年级过滤: 0 (一年级), 共 11 项"));
  // The title is cut at the bullet U+2022; one without a bullet stays whole.
  EXPECT_EQ(ReadingPoetryListPage::ShortTitle(u"绝句\u2022迟日江山丽"), u"绝句");
  EXPECT_EQ(ReadingPoetryListPage::ShortTitle(u"咏鹅"), u"咏鹅");
}

TEST_F(PoetryScreenTest, PagesWrapAndTheStoredPoemsPageOpens) {
  // 11 entries: the two labels and nine poems, 5 rows a page.
  struct Row {
    const char16_t* stored;
    int page;
    const char* steps;  // n next page, p previous page
    int pageAfter;
    int rowsShown;
  };
  // 一年级下 is entry 7 and 春晓 entry 8, so both open page 2, while 池上 as entry 11 is alone on page 3.
  // 山村咏怀 is not in grade 0 and falls back to page 1. From there "p" wraps to page 3 and "n" from
  // page 3 wraps to page 1.
  const Row rows[] = {
      {u"山村咏怀", 1, "p", 3, 1}, {u"山村咏怀", 1, "pn", 1, 5}, {u"池上", 3, "n", 1, 5},
      {u"春晓", 2, "", 2, 5},      {u"一年级下", 2, "nn", 1, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    // Stored before entering, since the list chooses its page and highlight when it opens.
    zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(row.stored);
    ASSERT_TRUE(EnterPoetry());
    ReadingPoetryListPage* list = List();
    ASSERT_EQ(list->allPoetry.size(), 11u);
    EXPECT_EQ(list->totalPage, 3);
    EXPECT_EQ(list->curPage, row.page);
    for (size_t i = 0; row.steps[i]; ++i) list->OnClickPageButton(row.steps[i] == 'n');
    EXPECT_EQ(list->curPage, row.pageAfter);
    EXPECT_EQ(ShownRows().size(), static_cast<size_t>(row.rowsShown));
    EXPECT_EQ(list->screenInfo->text, engine::ToUtf16(std::to_string(row.pageAfter)) + u" / 3");
  }
}

TEST_F(PoetryScreenTest, RowsShowTermsPoemsAndTheHighlight) {
  SetPref(u"当前点击的诗标题", u"江南");
  ASSERT_TRUE(EnterPoetry());
  ReadingPoetryListPage* list = List();
  ASSERT_EQ(ShownRows(),
            (std::vector<std::u16string>{u"一年级上", u"咏鹅", u"江南", u"画", u"悯农"}));
  engine::GameObject& term = *list->Rows()[0].Get();
  EXPECT_EQ(PartText(term, 4), u"一年级上");
  // Term and poem rows come from the same template and differ in which parts are active: a term
  // shows only its label here, a poem hides it.
  EXPECT_FALSE(term.Child(0)->ActiveSelf());
  EXPECT_TRUE(term.Child(4)->ActiveSelf());
  engine::GameObject& poem = *list->Rows()[2].Get();
  EXPECT_EQ(PartText(poem, 0), u"江南");
  EXPECT_EQ(PartText(poem, 1), u"作者江南");
  EXPECT_EQ(PartText(poem, 2), u"江南，一二三。");
  // The button object takes the poem's title as its name, and it is this object that the click
  // hands to PlayPoetry.
  EXPECT_EQ(poem.GetComponent<zuvo::Note>()->Sibling(3)->Name(), u"江南");
  EXPECT_TRUE(poem.Child(0)->ActiveSelf());
  EXPECT_FALSE(poem.Child(4)->ActiveSelf());
  EXPECT_EQ(RowColour(poem), u"FFD994");
  EXPECT_EQ(RowColour(*list->Rows()[1].Get()), u"F0EDED");
}

TEST_F(PoetryScreenTest, APoemWithoutALevelRecordShowsItsTitleOnlyAndLogsOnce) {
  // 池上 is listed but the level table has no record of it (the last of grade 0's entries).
  zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(u"池上");
  ASSERT_TRUE(EnterPoetry());
  ReadingPoetryListPage* list = List();
  // 池上 is entry 11 at 5 rows a page, so it opens the third page.
  ASSERT_EQ(list->curPage, 3);
  engine::GameObject* row = nullptr;
  for (const auto& r : list->Rows())
    if (r && r->ActiveSelf() && r->Name() == u"池上") row = r.Get();
  ASSERT_TRUE(row);
  EXPECT_EQ(PartText(*row, 0), u"池上");
  EXPECT_EQ(PartText(*row, 1), u"");
  EXPECT_EQ(PartText(*row, 2), u"");
  list->OnClickPageButton(true);
  list->OnClickPageButton(true);
  EXPECT_EQ(CountLogged("[Poetry] 古诗列表: '池上' 没有关卡记录，只显示标题"), 1);
}

TEST_F(PoetryScreenTest, NoEntriesReadOneOfNoneWithEveryRowHidden) {
  Facade().SetCurrentGrade(3);
  ASSERT_TRUE(EnterPoetry());
  ReadingPoetryListPage* list = List();
  // The current page stays at 1 even when the page count is 0.
  EXPECT_EQ(list->screenInfo->text, u"1 / 0");
  EXPECT_TRUE(ShownRows().empty());
  // Turning in both directions with a page count of 0 must neither fail nor bring up a row.
  list->OnClickPageButton(false);
  list->OnClickPageButton(true);
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_TRUE(Logged("古诗列表按年级过滤: 3 (四年级), 共 0 项"));
}

TEST_F(PoetryScreenTest, ClassicalModeOpensTheStoredPoemAtOnce) {
  struct Row {
    const char16_t* stored;  // nullptr: the default
    const char16_t* where;
  };
  // The default row has to come first: the later rows store a title, and the preference is kept
  // from row to row. 一年级下 is a label and no poem, so the list stays open.
  const Row rows[] = {
      {nullptr, u"赏古诗 下一幕>>"}, {u"一年级下", u"list"}, {u"春晓", u"赏古诗 下一幕>>"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored ? engine::ToUtf8(row.stored) : "default");
    zuvo::HPrefs::Me().SetIsClassicalMode(true);
    if (row.stored) zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(row.stored);
    ASSERT_TRUE(EnterPoetry());
    EXPECT_EQ(Where(), row.where);
    if (!row.stored) EXPECT_EQ(Screen()->poetryTitle, u"山村咏怀");
  }
}

TEST_F(PoetryScreenTest, TheListFitsTheScreen) {
  struct Row {
    int width, height;
    int rows;
    float top;
  };
  // Without the display, which gives the screen its own size every frame.
  engine::Display::Uninstall();
  // The height stays at 1000, so only the width varies: a wider screen gets fewer rows, from 8 at
  // 1300 down to 4 at 2100. The top padding shrinks as well and goes below zero at the widest.
  const Row rows[] = {
      {1300, 1000, 8, 30}, {1500, 1000, 7, 30}, {1780, 1000, 5, 20}, {2100, 1000, 4, -10}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    // Must precede EnterPoetry, as the rows and the padding are worked out when the list opens.
    engine::Screen::SetSize(row.width, row.height);
    ASSERT_TRUE(EnterPoetry());
    ReadingPoetryListPage* list = List();
    EXPECT_EQ(list->everyPageMaxLine, row.rows);
    EXPECT_EQ(list->Rows().size(), static_cast<size_t>(row.rows));
    EXPECT_EQ(list->content->GetComponent<engine::VerticalLayoutGroup>()->padding.top, row.top);
  }
}

TEST_F(PoetryScreenTest, ClosingTheListTakesItsShieldWithIt) {
  ASSERT_TRUE(EnterPoetry());
  // The reference is taken while the list still exists, because List() is null after closing. It
  // turns false once the object is destroyed, which is what the last check relies on.
  engine::Ref<engine::GameObject> shield = List()->shield;
  ASSERT_TRUE(shield);
  List()->OnClickBtnClose();
  Step();
  EXPECT_FALSE(List());
  EXPECT_FALSE(shield);
}

TEST_F(PoetryScreenTest, TheAppsSceneNamesLinkTemplatesThatExistUnderTheirOwnNames) {
  const fs::path content = ZUVO_CONTENT_DIR;
  // SetUp has already written a scene under this name, so without overwrite_existing the copy
  // would throw.
  fs::copy_file(content / "scenes" / "02二级菜单之诗.json", root / "scenes" / "02二级菜单之诗.json",
                fs::copy_options::overwrite_existing);
  fs::create_directories(root / "02二级菜单之诗");
  fs::copy(content / "02二级菜单之诗", root / "02二级菜单之诗",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Registers again after the copies, so that the engine works with the app's scene instead of the
  // fixture's.
  engine.Scenes().RegisterScenesInContent();
  FlowLineShowingPoetryMono* mono = EnterPoetry();
  ASSERT_NE(mono, nullptr);
  EXPECT_TRUE(mono->canvas);
  ASSERT_TRUE(mono->btnBack && mono->btnNext);
  EXPECT_FALSE(mono->btnNext->gameObject()->ActiveSelf()) << "hidden at start";
  EXPECT_EQ(mono->NextLabel(), u"下一幕>>");
  ASSERT_TRUE(List());
  EXPECT_TRUE(List()->template_ && List()->screenInfo && List()->btnPrev && List()->btnNext);
  auto* note = List()->template_->GetComponent<zuvo::Note>();
  ASSERT_TRUE(note);
  // The same five part positions that the list and the helpers above use must be filled in the
  // app's template too.
  for (int part = 0; part < 5; ++part) EXPECT_TRUE(note->Sibling(part)) << part;
  for (std::u16string_view link :
       {FlowLineShowingPoetryMono::kPicturePoetry, FlowLineShowingPoetryMono::kConnectingLines,
        FlowLineShowingPoetryMono::kReadingPoetry, FlowLineShowingPoetryMono::kPickAndDrag}) {
    SCOPED_TRACE(engine::ToUtf8(link));
    const std::u16string path = mono->LinkPath(link);
    // Checked before the skip below, so a link has to be named in the scene even while its
    // template file does not exist.
    ASSERT_FALSE(path.empty());
    if (!fs::exists(content / (engine::ToUtf8(path) + ".prefab.json"))) continue;  // not yet made
    auto made = Facade().MyLoad<engine::Template>(path, zuvo::UserType::CurrentScene);
    ASSERT_TRUE(made && made->Root());
    // The root object's name must equal the link's name, not merely the file name.
    EXPECT_EQ(made->Root()->Name(), link);
  }
}

}  // namespace
}  // namespace zuvotest
