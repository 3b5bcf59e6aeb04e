// The classical home's fold-out menu: the menu object of the app's own classical scene in a test
// scene of its own (with stand-ins for the scenes its cards load), the app's search box and
// player templates. The highlight's place and fallbacks, the open width per screen shape, the
// fold and its arrow, what each card does, players and the search box replacing each other, the
// search's dialogs and lesson, one lookup for Return, and the menu opening after the playground.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyLastingFlags.h"
#include "engine/core/Utf.h"
#include "engine/render/Screen.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/TweenAnimation.h"
#include "poetry/FoldoutWideningEffectMono.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/PlaygroundFoldoutMono.h"
#include "poetry/PlaygroundZuvoDramaMono.h"
#include "poetry/PoetryComponents.h"
#include "tests/core/DialogFixture.h"

namespace zuvotest {
namespace {

using zuvo::FoldoutWideningEffectMono;
using zuvo::PlaygroundFoldoutMono;

constexpr std::u16string_view kFoldoutMenuHome = u"01-首页面-古典模式";

// A rich text without its tags.
std::u16string FoldoutMenuUntagged(std::u16string_view rich) {
  std::u16string plain;
  bool inTag = false;
  for (char16_t c : rich) {
    // The opening bracket sets the flag before the character is copied and the closing one clears
    // it after, so both brackets are dropped with the tag: "<b>山</b>" becomes "山".
    if (c == u'<') inTag = true;
    if (!inTag) plain.push_back(c);
    if (c == u'>') inTag = false;
  }
  return plain;
}

// The menu object as the app's classical scene places it.
nlohmann::json FoldoutMenuOfTheApp() {
  // The menu is read from the app's own content, so a change to the real scene reaches these
  // tests. Only children of the root objects are searched, and a null value comes back when the
  // menu is not among them.
  std::ifstream in(std::string(ZUVO_CONTENT_DIR) + "/scenes/01-首页面-古典模式.json");
  const nlohmann::json scene = nlohmann::json::parse(in);
  for (const auto& root : scene["objects"])
    for (const auto& child : root.value("children", nlohmann::json::array()))
      if (child.value("name", "") == "折叠菜单") return child;
  return nullptr;
}

// Puts the app's real menu on a bare canvas and drives it through its toggles and the search
// field's events. The static helpers look everything up again through the Canvas tag on each call,
// so they keep working after a scene is re-entered, while pointers a test kept from the earlier
// scene do not. Most of them need EnterHome to have succeeded first.
class FoldoutMenuTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::PoetryComponents::Register();
    zuvo::MiniAudioPlayerMono::Register();
    engine::TweenAnimation::Register();
    const nlohmann::json menu = FoldoutMenuOfTheApp();
    ASSERT_FALSE(menu.is_null()) << "the classical scene has no 折叠菜单";
    // The canvas must carry the Canvas tag, because the menu, the dialog boxes and the search
    // field are all found through it.
    nlohmann::json canvas = {
        {"name", "Canvas"},
        {"tag", "Canvas"},
        {"layer", 5},
        {"components",
         {{{"type", "RectTransform"}}, {{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}},
        {"children", {menu}}};
    Write("scenes/01-首页面-古典模式.json", nlohmann::json{{"objects", {canvas}}}.dump());
    for (const char* scene : {"01首页面", "02游乐场", "02特色功能", "03识字模块"})
      WriteScene(scene);
  }
  // Gives null when the menu cannot be found, which is why callers wrap it in ASSERT_TRUE before
  // using the other helpers.
  PlaygroundFoldoutMono* EnterHome() {
    Enter(kFoldoutMenuHome);
    Step();
    return Menu();
  }
  static PlaygroundFoldoutMono* Menu() {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    engine::GameObject* g = c ? c->Find(u"折叠菜单") : nullptr;
    return g ? g->GetComponent<PlaygroundFoldoutMono>() : nullptr;
  }
  static FoldoutWideningEffectMono* Effect() { return Menu() ? Menu()->Effect() : nullptr; }
  static engine::Toggle* Fold() { return Effect() ? Effect()->FoldToggle() : nullptr; }
  // Goes by the node's name and skips emptied references; an unknown name gives null.
  static engine::Toggle* Card(std::u16string_view name) {
    for (const auto& node : Effect()->childNodes)
      if (node && node->Name() == name) return node->GetComponent<engine::Toggle>();
    return nullptr;
  }
  static std::u16string CardColour(std::u16string_view name) {
    return zuvo::HZuvoExtension::Zuvo_ToHtmlColor(Card(name)->targetGraphic->color);
  }
  void Open() {
    Fold()->SetIsOn(true);
    // The fold is still partly open after 0.2 seconds, as the widening test shows; 0.7 is long
    // enough for it to finish.
    StepSeconds(0.7);
  }
  void Choose(std::u16string_view name) {
    Card(name)->SetIsOn(true);
    Step(2);
  }
  static float StripWidth() { return Effect()->container->Size().x; }
  static engine::GameObject* Mark() { return Menu()->highlightedImg.Get(); }
  // The live objects tagged as players or the search box.
  static std::vector<std::u16string> Tagged() {
    std::vector<std::u16string> names;
    for (engine::GameObject* g :
         engine::GameObject::FindGameObjectsWithTag(PlaygroundFoldoutMono::kReplaceTag))
      if (!g->IsDestroyPending()) names.push_back(g->Name());
    return names;
  }
  // The texts of the dialog boxes on the canvas (not on their way out).
  static std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> texts;
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    for (size_t i = 0; c && i < c->ChildCount(); ++i)
      if (auto* box = c->Child(i)->GetComponent<zuvo::DialogueBox>())
        if (!c->Child(i)->IsDestroyPending() && box->content.Get())
          texts.push_back(box->content->text);
    return texts;
  }
  // Finds the first input field below any live child of the canvas, at whatever depth, and null
  // when no search box is open.
  static engine::InputField* Field() {
    engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
    for (size_t i = 0; c && i < c->ChildCount(); ++i)
      if (!c->Child(i)->IsDestroyPending())
        if (auto* field = c->Child(i)->GetComponentInChildren<engine::InputField>()) return field;
    return nullptr;
  }
};

TEST(FoldoutMenuRules, TheHighlightSitsLowerUnderALongerName) {
  const struct {
    std::u16string_view name;
    // The rows pin the rule to exactly three characters: those names give -305, while names of
    // two, four and five characters all give -430.
    float y;
  } rows[] = {{u"听古诗", -305},
              {u"搜一搜", -305},
              {u"上下五千年", -430},
              {u"古诗", -430},
              {u"听古诗词", -430}};
  for (const auto& row : rows)
    EXPECT_EQ(PlaygroundFoldoutMono::HighlightYFor(row.name), row.y) << engine::ToUtf8(row.name);
}

TEST_F(FoldoutMenuTest, OpeningMarksTheStoredCardOrElseTheFirst) {
  const struct {
    const char* stored;  // null: never stored
    bool hideStored;
    std::u16string_view marked;
    float y;
  } rows[] = {{nullptr, false, u"听古诗", -305},
              {"上下五千年", false, u"上下五千年", -430},
              {"古变今", false, u"古变今", -305},
              {"没有的卡片", false, u"听古诗", -305},
              {"搜一搜", true, u"听古诗", -305}};
  // The row without a stored card has to come first, because the later rows write the preference
  // and nothing clears it between rounds.
  for (const auto& row : rows) {
    if (row.stored) SetPref(u"折叠菜单_选中卡片", engine::ToUtf16(row.stored));
    ASSERT_TRUE(EnterHome());
    // The stored card is hidden after the scene has come up but before the menu opens, so the
    // fallback to the first card must be decided at opening.
    if (row.hideStored) Card(engine::ToUtf16(row.stored))->gameObject()->SetActive(false);
    EXPECT_FALSE(Mark()->ActiveSelf());
    Open();
    ASSERT_TRUE(Mark()->Parent()) << row.marked.size();
    // The highlight is moved under the chosen card as its child, so its parent tells which card is
    // marked.
    EXPECT_EQ(Mark()->Parent()->Name(), row.marked);
    EXPECT_EQ(Mark()->LocalPosition().y, row.y);
    EXPECT_TRUE(Mark()->ActiveInHierarchy());
  }
}

TEST_F(FoldoutMenuTest, TheOpenWidthCountsEveryCardAndTheSpacingOfTheScreen) {
  const struct {
    int w, h;
    // The spacing shrinks as the screen gets wider: 30 at 4:3, 15 at about 1.78:1 and none at
    // about 2.16:1.
    float spacing;
  } rows[] = {{2208, 1242, 15}, {2048, 1536, 30}, {2688, 1242, 0}};
  for (const auto& row : rows) {
    // Each frame takes the display's size: the display is posed, not only the screen.
    engine::Display::Uninstall();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = row.w;
    display.height = row.h;
    engine::Display::Install(engine, display);
    ASSERT_TRUE(EnterHome());
    FoldoutWideningEffectMono* e = Effect();
    float cards = 0;
    for (const auto& node : e->childNodes)
      cards += node->GetComponent<engine::RectTransform>()->Size().x;
    EXPECT_EQ(e->_startWidth, 0);
    // Seven spacings are added to the cards' own widths: 7 × 15 = 105 on the first screen, 210 on
    // the second and nothing on the third.
    EXPECT_FLOAT_EQ(e->_endWidth, cards + 7 * row.spacing) << row.w;
    auto* layout =
        e->container->gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->spacing, row.spacing);
  }
}

TEST_F(FoldoutMenuTest, TheFoldWidensWithItsArrowAndNarrowsBack) {
  ASSERT_TRUE(EnterHome());
  engine::TweenAnimation* arrow = Effect()->_childTweener.Get();
  ASSERT_TRUE(arrow);
  engine::GameObject* turned = arrow->gameObject();
  Fold()->SetIsOn(true);
  StepSeconds(0.2);
  const float part = StripWidth();
  // Sampled in mid-movement, so a strip that jumps straight to its full width fails here.
  EXPECT_GT(part, 0);
  EXPECT_LT(part, Effect()->_endWidth);
  StepSeconds(0.5);
  EXPECT_NEAR(StripWidth(), Effect()->_endWidth, Effect()->_endWidth * 0.05f);
  EXPECT_NEAR(turned->LocalEulerAngles().z, 180, 0.5f);
  Fold()->SetIsOn(false);
  StepSeconds(0.7);
  EXPECT_NEAR(StripWidth(), 0, Effect()->_endWidth * 0.05f);
  const float z = turned->LocalEulerAngles().z;
  // Euler angles may read a hair below a full turn instead of slightly negative, so 359.8 is as
  // good as 0.2.
  EXPECT_TRUE(std::abs(z) < 0.5f || std::abs(z - 360) < 0.5f) << z;
}

TEST_F(FoldoutMenuTest, ACardClosesTheMenuIsStoredAndActsByItsName) {
  const struct {
    std::u16string_view card;
    std::u16string_view tagged;  // the player or search box made (empty: none)
    std::u16string_view scene;   // the scene loaded (empty: the home stays)
    std::u16string_view link;
  } rows[] = {{u"听古诗", u"听古诗", u"", u"听古诗"},
              {u"听成语", u"听成语", u"", u"听成语"},
              {u"上下五千年", u"上下五千年", u"", u"上下五千年"},
              {u"搜一搜", u"预制体-搜索框(Clone)", u"", u"搜一搜"},
              {u"甲骨文", u"", u"02特色功能", u"甲骨文卡片"},
              {u"古变今", u"", u"02游乐场", u"古变今"}};
  // Cards that make something on the home are checked for the closed fold, the colour and the
  // highlight. Cards that load a scene leave the home, so for them only the stored choice, the
  // link and the new scene remain to be checked.
  for (const auto& row : rows) {
    ASSERT_TRUE(EnterHome());
    Open();
    Choose(row.card);
    EXPECT_EQ(zuvo::HPrefs::Me().ChoosedCardInFoldingMenu(), row.card);
    EXPECT_EQ(Facade().GetPlayingLinkName(), row.link);
    if (row.scene.empty()) {
      EXPECT_FALSE(Fold()->IsOn());
      EXPECT_EQ(CardColour(row.card), u"27B097");
      EXPECT_EQ(Mark()->Parent()->Name(), row.card);
      const auto tagged = Tagged();
      ASSERT_EQ(tagged.size(), 1u) << engine::ToUtf8(row.card);
      // Names are compared by their beginning, so a suffix on the created object does not matter.
      EXPECT_EQ(tagged[0].substr(0, row.tagged.size()), row.tagged);
      EXPECT_EQ(Menu()->Created()->Name().substr(0, row.tagged.size()), row.tagged);
    } else {
      // Loading a scene takes more frames than the two that Choose runs.
      Step(3);
      EXPECT_EQ(Facade().Dashboard().currentScene(), row.scene) << engine::ToUtf8(row.card);
    }
  }
}

TEST_F(FoldoutMenuTest, TheDramaCardOpensTheDramaWhoseCloseTurnsTheCardOff) {
  ASSERT_TRUE(EnterHome());
  Open();
  Choose(u"小剧场");
  engine::GameObject* made = Menu()->Created();
  ASSERT_TRUE(made);
  auto* drama = made->GetComponent<zuvo::PlaygroundZuvoDramaMono>();
  ASSERT_TRUE(drama);
  EXPECT_EQ(made->Parent(), engine::GameObject::FindWithTag(u"Canvas"));
  EXPECT_EQ(Facade().Dashboard().currentScene(), kFoldoutMenuHome) << "no scene is loaded";
  ASSERT_TRUE(drama->onClickBtnClose);
  // The callback is called directly in place of pressing the drama's close button; the menu must
  // then switch the card off and turn it pale again.
  drama->onClickBtnClose();
  Step();
  EXPECT_FALSE(Card(u"小剧场")->IsOn());
  EXPECT_EQ(CardColour(u"小剧场"), u"B3EED8");
}

TEST_F(FoldoutMenuTest, ACardTurnedOffOnlyTurnsPaleAndWhatItMadeStays) {
  ASSERT_TRUE(EnterHome());
  Open();
  Choose(u"听成语");
  engine::GameObject* player = Menu()->Created();
  ASSERT_TRUE(player);
  Card(u"听成语")->SetIsOn(false);
  Step(2);
  EXPECT_EQ(CardColour(u"听成语"), u"B3EED8");
  // The very same object must remain, not merely one of the same name, so turning a card off
  // neither removes nor remakes its player.
  EXPECT_EQ(Menu()->Created(), player);
  EXPECT_EQ(Tagged(), std::vector<std::u16string>{u"听成语"});
}

TEST_F(FoldoutMenuTest, PlayersAndTheSearchBoxReplaceEachOther) {
  ASSERT_TRUE(EnterHome());
  const std::vector<std::pair<std::u16string_view, std::u16string_view>> steps = {
      {u"听古诗", u"听古诗"},
      {u"听成语", u"听成语"},
      {u"搜一搜", u"预制体-搜索框(Clone)"},
      {u"上下五千年", u"上下五千年"},
      {u"搜一搜", u"预制体-搜索框(Clone)"}};
  // The home is entered only once, so whatever one step made is still there when the next card is
  // chosen. Exactly one tagged object may be left after each step.
  for (const auto& [card, left] : steps) {
    Open();
    // Turning the card off first makes the following choice a real change even if the card was
    // still on, as "搜一搜" may be when it comes round again.
    Card(card)->SetIsOn(false);
    Choose(card);
    const auto tagged = Tagged();
    ASSERT_EQ(tagged.size(), 1u) << engine::ToUtf8(card);
    EXPECT_EQ(tagged[0].substr(0, left.size()), left);
  }
}

TEST_F(FoldoutMenuTest, TheSearchLooksUpTheFirstCharacterOfTheEntry) {
  const struct {
    std::u16string_view entry;
    std::u16string_view says;  // the dialog's text without tags (empty: no dialog)
  } rows[] = {{u" 山水", u"准备学习\u00A0三\u00A0年级“山”这个字"},
              {u"a", u"\u3000\u3000\u3000请输入汉字哦\u3000\u3000\u3000"},
              {u"龙", u"这个\u00A0龙\u00A0字不在所学范围，试试其它字吧"},
              {u"\u3000 ", u""},
              {u"", u""}};
  // Entering the home anew for each row gets rid of the previous dialog, so one box means one
  // answer.
  for (const auto& row : rows) {
    ASSERT_TRUE(EnterHome());
    Open();
    Choose(u"搜一搜");
    ASSERT_TRUE(Field());
    Field()->onSubmit.Invoke(std::u16string(row.entry));
    Step();
    const auto boxes = Boxes();
    if (row.says.empty()) {
      EXPECT_TRUE(boxes.empty()) << engine::ToUtf8(row.entry);
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << engine::ToUtf8(row.entry);
    EXPECT_EQ(FoldoutMenuUntagged(boxes[0]), row.says);
    EXPECT_EQ(Tagged().size(), 1u) << "the search box stays for another try";
  }
}

TEST_F(FoldoutMenuTest, ACharacterOutsideTheCourseIsShownLargeRedAndBold) {
  ASSERT_TRUE(EnterHome());
  Open();
  Choose(u"搜一搜");
  Field()->onSubmit.Invoke(u"龙");
  Step();
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The raw text is searched here, since stripping the tags, as the wording test does, would hide
  // just what is checked.
  EXPECT_NE(boxes[0].find(u"<color=#FF515A>"), std::u16string::npos) << engine::ToUtf8(boxes[0]);
  EXPECT_NE(boxes[0].find(u"<b>"), std::u16string::npos);
  EXPECT_NE(boxes[0].find(u"<size=130>"), std::u16string::npos);
}

TEST_F(FoldoutMenuTest, ReturnLooksTheEntryUpOnce) {
  ASSERT_TRUE(EnterHome());
  Open();
  Choose(u"搜一搜");
  engine::InputField* field = Field();
  ASSERT_TRUE(field);
  // The field is focused a frame before typing, so that the typed character and Return reach it.
  field->ActivateInputField();
  Step();
  engine::Input::Inject(engine::InputEvent::Typed(u"a"));
  Step();
  engine::Input::Inject(engine::InputEvent::KeyPress(engine::Key::Return));
  engine::Input::Inject(engine::InputEvent::KeyRelease(engine::Key::Return));
  Step(2);
  // Return both submits the field and ends its editing, so the same text is reported twice, yet
  // only one dialog may come of it.
  EXPECT_EQ(Boxes().size(), 1u) << "submission and end of editing are one entry";
  // The same text again later is another try.
  Field()->onEndEdit.Invoke(u"a");
  Step();
  // The first box was never closed, so a second lookup shows as two boxes. Ignoring a repeated
  // text for good would leave it at one.
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(FoldoutMenuTest, ConfirmingStartsTheLessonWithoutTrace) {
  // Another character is stored beforehand, so finding "山" at the end proves that confirming
  // changed it.
  SetPref(u"当前字", u"天");
  ASSERT_TRUE(EnterHome());
  Open();
  Choose(u"搜一搜");
  Field()->onSubmit.Invoke(u" 山水");
  Step();
  engine::GameObject* c = engine::GameObject::FindWithTag(u"Canvas");
  zuvo::DialogueBox* box = nullptr;
  for (size_t i = 0; c && i < c->ChildCount(); ++i)
    if (auto* b = c->Child(i)->GetComponent<zuvo::DialogueBox>()) box = b;
  ASSERT_TRUE(box);
  PressRight(box);
  // Time for the dialog to go and the study scene to load before the flags and the scene name are
  // read.
  StepSeconds(0.5);
  Step(3);
  EXPECT_TRUE(Facade().IsInNoTraceMode());
  EXPECT_TRUE(Facade().GetFlagFromDict(zuvo::MyLastingFlags::IsLinkValid));
  EXPECT_EQ(Facade().Dashboard().startingLinkInStudyScene,
            zuvo::EnumGeneral::WhichLinkShouldBe_CurrentWordBegin);
  EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), u"山");
  EXPECT_EQ(Facade().Dashboard().currentScene(), zuvo::AllConst::Scene_StudyWord_03);
}

TEST_F(FoldoutMenuTest, BackFromThePlaygroundTheMenuOpensByItself) {
  SetPref(u"折叠菜单_选中卡片", u"上下五千年");
  ASSERT_TRUE(EnterHome());
  // On a first entry the menu stays folded, so the open fold further down can only come from the
  // visit to the playground.
  EXPECT_FALSE(Fold()->IsOn());
  Enter(u"02游乐场");
  ASSERT_TRUE(EnterHome());
  EXPECT_TRUE(Fold()->IsOn());
  StepSeconds(0.7);
  EXPECT_NEAR(StripWidth(), Effect()->_endWidth, Effect()->_endWidth * 0.05f);
  // Open was not called in this test, so opening by itself must also set the highlight on the
  // stored card.
  EXPECT_EQ(Mark()->Parent()->Name(), u"上下五千年");
}

}  // namespace
}  // namespace zuvotest
