// The facade's dialog presets: thresholds of the text sizing, the fallback box, the shields, the
// boxes with extra steps, the confirmation queue and the page text of the web-text boxes.
#include <string>

#include "data/HPrefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "tests/core/DialogFixture.h"
#include "services/DialogueBoxOnParentControl.h"

using namespace zuvo;
using engine::GameObject;
using Type = DialogueBoxOnParentControl::questionType;

namespace {

// Adds two helpers to the dialog fixture: messages of an exact length for the threshold tests, and
// access to the first text of a box.
class HZuvoDialogsTest : public zuvotest::DialogTest {
 protected:
  // The character takes one UTF-16 unit, so n is both the string length and the visible length.
  static std::u16string Chars(int n) { return std::u16string(static_cast<size_t>(n), u'字'); }
  static engine::Text* Message(DialogueBox* box) {
    return box->gameObject()->GetComponentInChildren<engine::Text>();
  }
};

TEST_F(HZuvoDialogsTest, TheOneButtonBoxPadsShortTextsAndFitsLongOnes) {
  // The ideographic space, as wide as a Chinese character.
  const std::u16string pad(1, u'\u3000');
  // The padded rows agree with (12 - length) / 2 spaces on each side in whole numbers: 10 gives 1,
  // and 1 gives 11 / 2 = 5. Tags count in that length: <b>, one character and </b> make 8, hence 2
  // on each side. Best fit looks at visible characters instead: 119 of them inside a color tag
  // make a string of 138, yet it stays off.
  struct Row {
    const char* name;
    std::u16string text;
    std::u16string shown;
    bool bestFit;
  } rows[] = {
      {"10 visible: one space each side", Chars(10), pad + Chars(10) + pad, false},
      {"11 visible: not padded", Chars(11), Chars(11), false},
      {"1 visible: five each side", Chars(1),
       std::u16string(5, u'\u3000') + Chars(1) + std::u16string(5, u'\u3000'), false},
      {"tags count for the spaces only", u"<b>" + Chars(1) + u"</b>",
       std::u16string(2, u'\u3000') + u"<b>" + Chars(1) + u"</b>" + std::u16string(2, u'\u3000'),
       false},
      {"119 visible: no best fit", Chars(119), Chars(119), false},
      {"120 visible: best fit", Chars(120), Chars(120), true},
      {"tags do not count for best fit", u"<color=red>" + Chars(119) + u"</color>",
       u"<color=red>" + Chars(119) + u"</color>", false},
  };
  // Earlier boxes stay open while later rows run, so each check goes through the returned box and
  // not through a search by name.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogueBox* box =
        Facade().CreateBox_OneButton(row.text, engine::TextAnchor::UpperLeft, 48, false);
    ASSERT_NE(box, nullptr);
    engine::Text* text = Message(box);
    EXPECT_EQ(text, box->content.Get()) << "the message is the first text";
    EXPECT_EQ(text->text, row.shown);
    EXPECT_EQ(text->resizeTextForBestFit, row.bestFit);
    EXPECT_EQ(text->alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(text->fontSize, 48);
    // What gets hidden is the button's parent object, so the check looks one level up.
    EXPECT_FALSE(box->btnLeft->gameObject()->Parent()->ActiveSelf()) << "no cancel asked for";
  }
}

// Each limit is tested from both sides, and here the limit itself still counts as short: 36 is off
// and 37 is on, 80 is off and 81 is on. The one-button box differs, as its best fit already starts
// at exactly 120.
TEST_F(HZuvoDialogsTest, TwoButtonBoxesTurnBestFitOnAboveTheirThresholds) {
  struct Row {
    const char* name;
    int length;
    bool bestFit;
    // Lambdas without captures convert to this plain pointer, which lets one table hold presets
    // that take different numbers of captions.
    DialogueBox* (*open)(HZuvo&, const std::u16string&);
  } rows[] = {
      {"yes at left, 36", 36, false,
       [](HZuvo& f, const std::u16string& t) { return f.CreateBox_TwoButtonYesAtLeft(t); }},
      {"yes at left, 37", 37, true,
       [](HZuvo& f, const std::u16string& t) { return f.CreateBox_TwoButtonYesAtLeft(t); }},
      {"two text buttons, 80", 80, false,
       [](HZuvo& f, const std::u16string& t) { return f.CreateBox_TwoBtn_TextBtn(t, u"", u""); }},
      {"two text buttons, 81", 81, true,
       [](HZuvo& f, const std::u16string& t) { return f.CreateBox_TwoBtn_TextBtn(t, u"", u""); }},
      {"one text button, 80", 80, false,
       [](HZuvo& f, const std::u16string& t) { return f.CreateBox_OneBtn_TextBtn(t, u""); }},
      {"one text button, 81", 81, true,
       [](HZuvo& f, const std::u16string& t) { return f.CreateBox_OneBtn_TextBtn(t, u""); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DialogueBox* box = row.open(Facade(), Chars(row.length));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content->resizeTextForBestFit, row.bestFit);
  }
}

TEST_F(HZuvoDialogsTest, BlankTextsAndCaptionsKeepTheTemplates) {
  // The right caption comes before the left one. Text made of spaces counts as blank, so of the
  // three arguments just the right caption replaces what the template holds.
  DialogueBox* box = Facade().CreateBox_TwoBtn_TextBtn(u"  ", u"好呀", u" ");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content->text, u"请选择") << "the template's own text";
  EXPECT_EQ(box->btnRight->gameObject()->GetComponentInChildren<engine::Text>()->text, u"好呀");
  EXPECT_EQ(box->btnLeft->gameObject()->GetComponentInChildren<engine::Text>()->text, u"不了");
  // The last argument asks for the cancel button, whose parent object is then switched on.
  DialogueBox* one = Facade().CreateBox_OneButton(u"", engine::TextAnchor::MiddleCenter, 60, true);
  EXPECT_EQ(one->content->text, u"提示") << "a blank message is not padded over the template";
  EXPECT_TRUE(one->btnLeft->gameObject()->Parent()->ActiveSelf()) << "cancel asked for";
}

TEST_F(HZuvoDialogsTest, TitlesAndTheCloseButton) {
  DialogueBox* titled = Facade().CreateBox_OneButtonWithTitle(u"温馨提示", u"说明");
  ASSERT_NE(titled, nullptr);
  EXPECT_TRUE(titled->title->gameObject()->ActiveSelf());
  EXPECT_EQ(titled->title->text, u"温馨提示");
  DialogueBox* closing = Facade().CreateBox_OneButtonWithBtnClose(u"说明");
  // The offset marks the variant with a close button; it is also set when the template has no such
  // button, as a later test shows.
  EXPECT_EQ(closing->moveH, -59);
  EXPECT_TRUE(closing->btnLeft->gameObject()->Parent()->ActiveSelf())
      << "shown as the close button although no cancel was asked for";
}

TEST_F(HZuvoDialogsTest, AMissingTemplateFallsBackToTheSmallBoxNamedAfterTheRequest) {
  // No template of this name exists, so the small box with one captioned button is loaded in its
  // place. It takes the requested name, which keeps searches by that name working.
  DialogueBox* box =
      Facade().CreateDialogueBoxInCanvas(u"弹框-从来没有", UserType::CurrentScene, u"兜底的话");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject()->Name(), u"弹框-从来没有");
  EXPECT_EQ(box->content->text, u"兜底的话");
  EXPECT_NE(
      box->btnRight->gameObject()->GetComponentInChildren<engine::Text>()->text.find(u"知道了"),
      std::u16string::npos)
      << "it looks like the one-captioned-button box";
  EXPECT_TRUE(Logged("[HZuvo] 弹框兜底加载：02弹框/弹框-从来没有 -> 02弹框/弹窗-小型-单文本按钮"));

  // Deleting the file is not enough, since the fallback has just been loaded: the dashboard's
  // table and the unused assets must go too, or the next request could be served from memory.
  std::filesystem::remove(root / "02弹框/弹窗-小型-单文本按钮.prefab.json");
  Dashboard().dictMyLoad.clear();
  engine.Assets().UnloadUnused();
  // With the requested template and the fallback both gone, the caller gets null and the log
  // carries the name and the path.
  EXPECT_EQ(Facade().CreateDialogueBoxInCanvas(u"弹框-也没有", UserType::CurrentScene, u""),
            nullptr);
  EXPECT_TRUE(Logged("CreateDialogueBoxInCanvas 失败：弹框-也没有 / 02弹框/弹框-也没有"));
}

TEST_F(HZuvoDialogsTest, ATemplateWithoutADialogueBoxLeavesNothingOnTheCanvas) {
  // This template loads, so the fallback for absent files does not step in; the failure comes
  // later, when the instance turns out to have no DialogueBox.
  Write("02弹框/弹框-坏的.prefab.json",
        R"({"name": "弹框-坏的", "components": [{"type": "RectTransform"}]})");
  EXPECT_EQ(Facade().CreateDialogueBoxInCanvas(u"弹框-坏的", UserType::CurrentScene, u""), nullptr);
  EXPECT_TRUE(Logged("缺少 DialogueBox 脚本"));
  // Gives a destruction that waits for the end of the frame time to happen before the children are
  // counted.
  Step();
  EXPECT_EQ(canvas->ChildCount(), 0u) << "no box that nothing could close";
}

TEST_F(HZuvoDialogsTest, ABoxWithoutALeftButtonIsShownWithoutOne) {
  // Replaces the template behind the close-button preset with one whose DialogueBox has no left
  // button. The caches are cleared afterwards so that the new file is the one read.
  Write("02弹框/弹窗-小型-单按钮.prefab.json", R"({"name": "x", "components": [
      {"type": "RectTransform"}, {"type": "DialogueBox"}],
      "children": [{"name": "内容", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  Dashboard().dictMyLoad.clear();
  engine.Assets().UnloadUnused();
  DialogueBox* box = Facade().CreateBox_OneButtonWithBtnClose(u"没有关闭按钮");
  ASSERT_NE(box, nullptr);
  // The box is still returned and moved; the absent button costs a log line and not the dialog.
  EXPECT_EQ(box->moveH, -59);
  EXPECT_TRUE(Logged("has no btnLeft"));
}

TEST_F(HZuvoDialogsTest, AScreenWithoutACanvasGetsNoBoxNoPanelNoShield) {
  // Immediate destruction matters here, because the calls below look for a canvas within the same
  // frame.
  engine::DestroyImmediate(canvas.Get());
  EXPECT_EQ(Facade().CreateBox_OneButton(u"你好"), nullptr);
  EXPECT_EQ(Facade().CreateStudyProgress(), nullptr);
  EXPECT_EQ(Facade().SetShield(nullptr), nullptr);
  EXPECT_TRUE(Logged("the screen has no canvas"));
  // A null result alone would not show that nothing was built: an instance without a parent would
  // end up among the scene roots.
  EXPECT_EQ(CountRoots(u"弹窗-小型-单按钮"), 0);
  EXPECT_EQ(CountRoots(HZuvo::kShieldName), 0);
}

TEST_F(HZuvoDialogsTest, AShieldCoversTheCanvasOrLiesJustBehindItsPopup) {
  // Gives the canvas one child, so index 1 for the shield means the last place.
  GameObject* first = GameObject::Create(u"甲", canvas.Get());
  first->AddComponent<engine::RectTransform>();
  // Null stands for no popup: the shield then covers the whole canvas.
  GameObject* whole = Facade().SetShield(nullptr);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->Parent(), canvas);
  EXPECT_EQ(whole->SiblingIndex(), 1) << "above everything on the canvas";
  auto* rect = whole->GetComponent<engine::RectTransform>();
  // Anchors at opposite corners stretch the shield with its parent, and the size delta comes on
  // top: it is 800 units wider and higher than the canvas. The collider below gets the plain
  // canvas size.
  EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{800, 800}));
  auto* image = whole->GetComponent<engine::Image>();
  EXPECT_EQ(image->color, engine::Color::FromBytes(0, 0, 0, 150));
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_FLOAT_EQ(whole->LocalPosition().z, -50);
  auto* collider = whole->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(collider, nullptr) << "it stops the physics touch catcher too";
  EXPECT_EQ(collider->size, canvas->GetComponent<engine::RectTransform>()->Size());

  GameObject* popup = GameObject::Create(u"弹出", canvas.Get());
  popup->AddComponent<engine::RectTransform>();
  // Created after the popup, so it starts out above it. The children are then 甲, shield, 弹出, 乙 at
  // 0 to 3; the call has to turn them into 甲, shield, 乙, new shield, 弹出, with the popup last at 4
  // and its shield at 3.
  GameObject* later = GameObject::Create(u"乙", canvas.Get());
  later->AddComponent<engine::RectTransform>();
  GameObject* behind = Facade().SetShield(popup);
  EXPECT_EQ(behind->Parent(), canvas);
  EXPECT_EQ(popup->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
  EXPECT_EQ(behind->SiblingIndex(), popup->SiblingIndex() - 1);
  EXPECT_LT(later->SiblingIndex(), behind->SiblingIndex());
  // A second request for the same popup makes another shield and does not reuse the first, which
  // brings the count to three with the full one.
  Facade().SetShield(popup);
  EXPECT_EQ(CountOnCanvas(HZuvo::kShieldName), 3) << "whoever makes a shield removes it";
}

TEST_F(HZuvoDialogsTest, ASmallShieldCoversTheOptionsOnly) {
  GameObject* holder = GameObject::Create(u"选项", canvas.Get());
  holder->AddComponent<engine::RectTransform>();
  std::vector<GameObject*> options;
  // Two options on either side of the holder's middle, so the shield has to span the gap between
  // them as well.
  for (float x : {-200.f, 200.f}) {
    GameObject* o = GameObject::Create(u"项", holder);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetSizeDelta({100, 100});
    r->SetAnchoredPosition({x, 0});
    options.push_back(o);
  }
  Step();
  // The expected size and centre come from the same measuring function, so this test checks how
  // the shield is placed and not how the area is calculated.
  auto [area, centre] = HZuvo::PositionAndArea(options);
  GameObject* shield = Facade().SetSmallShield(options, holder);
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->Parent(), canvas) << "beside the options' parent";
  EXPECT_EQ(shield->GetComponent<engine::RectTransform>()->SizeDelta(), area);
  EXPECT_EQ(shield->GetComponent<engine::BoxCollider2D>()->size, area);
  // World positions pass through float transforms, hence the tolerance.
  EXPECT_NEAR(shield->Position().x, centre.x, 1e-3);
  EXPECT_NEAR(shield->Position().y, centre.y, 1e-3);
  EXPECT_FLOAT_EQ(shield->Position().z, 0);
}

TEST_F(HZuvoDialogsTest, TheReviewCongratulationIsNamedAfterItsStarsAndScoresOnFinish) {
  GameObject* lit = nullptr;
  // Replaces the star effect with a capture. The check below runs before any frame is stepped, so
  // the call has to happen while the box is being created.
  HZuvo::seams().StarLightup = [&](GameObject* box) { lit = box; };
  // Three characters in the learning record: finishing scores 3 + 1, stored as text with two
  // decimals.
  SetPref(u"云端旧的学习记录", u"天地人");
  DialogueBox* box = Facade().CreateBox_AfterReviewCongras(3);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject()->Name(), u"3");
  EXPECT_EQ(lit, box->gameObject());
  StepSeconds(0.2);
  PressRight(box);
  // The score is read after the box has had frames to finish, not straight after the press.
  StepSeconds(0.3);
  EXPECT_EQ(Pref(u"打怪积分"), u"4.00") << "three learned characters, plus one";
}

TEST_F(HZuvoDialogsTest, TheSearchChoiceWiresItsTwoButtonsAndSkipsAShortNote) {
  int study = 0, view = 0;
  // The viewing callback is passed first and the studying one second, while the buttons are the
  // other way round: sibling 0 starts studying. Swapping either order would still compile.
  DialogueBox* box = Facade().CreateBox_SearchChoice(
      u"学这个字吗？", [&] { ++view; }, [&] { ++study; });
  ASSERT_NE(box, nullptr);
  auto* note = box->gameObject()->GetComponent<Note>();
  StepSeconds(0.2);
  note->Sibling(0)->GetComponent<engine::Button>()->Press();
  StepSeconds(0.3);
  EXPECT_EQ(study, 1);
  EXPECT_EQ(view, 0);

  // The Note now lists a single sibling, its own root object, so there are not two buttons to
  // wire. The box must open all the same and leave a log line.
  Write("02弹框/弹框-小型-搜一搜的选择框.prefab.json", R"({"name": "x", "id": 1, "components": [
      {"type": "RectTransform"}, {"type": "DialogueBox"}, {"type": "Note", "mySiblings": [{"ref": 1}]}]})");
  Dashboard().dictMyLoad.clear();  // the cached copy of the template goes
  engine.Assets().UnloadUnused();
  EXPECT_NE(Facade().CreateBox_SearchChoice(
                u"", [] {}, [] {}),
            nullptr);
  EXPECT_TRUE(Logged("needs a Note with two buttons"));
}

TEST_F(HZuvoDialogsTest, TheConfirmationQueueOpensTheStrictGateAndRunsOnlyAfterARightAnswer) {
  int passed = 0;
  // Two dialogs in a row: pressing the left button of the first opens the parental gate, and the
  // callback runs only once the gate is passed.
  Facade().CreateBoxQueue_TwoBtnYesAtLeft_ParentControl(u"要清除学习记录吗？", u"请家长确认",
                                                        [&] { ++passed; });
  auto* confirm = canvas->Find(u"弹窗-小型-确认在左")->GetComponent<DialogueBox>();
  StepSeconds(0.2);
  PressLeft(confirm);
  Step();
  GameObject* gateObject = canvas->Find(u"弹窗-家长控制");
  ASSERT_NE(gateObject, nullptr);
  auto* gate = gateObject->GetComponent<DialogueBoxOnParentControl>();
  // The strict form of the gate: a single question, shown in number words, multiplying two digits
  // by one.
  EXPECT_EQ(gate->TotalCount(), 1);
  EXPECT_TRUE(gate->NumberWords());
  EXPECT_EQ(gate->choosedType(), Type::twoDigitMultiplyOneDigit);
  EXPECT_EQ(gate->Box()->content->text, u"请家长确认");
  // The callback must stay silent even after half a second, so a wrong answer does not merely
  // delay it.
  gate->IsWrong();
  StepSeconds(0.5);
  EXPECT_EQ(passed, 0) << "the first wrong answer ends the gate";

  Facade().CreateBoxQueue_TwoBtnYesAtLeft_ParentControl(u"再来", u"请家长确认", [&] { ++passed; });
  // The search goes by name, so it depends on the first confirmation box having left the canvas by
  // now.
  confirm = canvas->Find(u"弹窗-小型-确认在左")->GetComponent<DialogueBox>();
  StepSeconds(0.2);
  PressLeft(confirm);
  Step();
  // The failed gate may still be a child of the canvas under the same name. Gates with an error or
  // awaiting destruction are skipped, which leaves the new one.
  gate = nullptr;
  for (size_t i = 0; i < canvas->ChildCount(); ++i)
    if (auto* g = canvas->Child(i)->GetComponent<DialogueBoxOnParentControl>();
        g && g->ErrorCount() == 0 && !canvas->Child(i)->IsDestroyPending())
      gate = g;
  ASSERT_NE(gate, nullptr);
  gate->IsRight();
  StepSeconds(0.5);
  EXPECT_EQ(passed, 1);
}

TEST_F(HZuvoDialogsTest, TheSubtitleAndTheSuperLink) {
  GameObject* subtitle = Facade().CreateBox_Subtitle(u"小猫钓鱼");
  ASSERT_NE(subtitle, nullptr);
  EXPECT_EQ(subtitle->GetComponentInChildren<engine::Text>()->text, u"小猫钓鱼");
  // A subtitle has no dialog script, which is why the preset hands back the plain object.
  EXPECT_EQ(subtitle->GetComponent<DialogueBox>(), nullptr);

  std::u16string longText;
  // Forty separate lines, enough to make the text taller than the scroll area.
  for (int i = 0; i < 40; ++i) longText += u"第" + engine::ToUtf16(std::to_string(i)) + u"段。\n";
  DialogueBox* link = Facade().CreateBox_SuperLink(u"标题", longText);
  ASSERT_NE(link, nullptr);
  auto* own = link->gameObject()->GetComponent<engine::Canvas>();
  // The box carries a canvas of its own so that it can be sorted on the popup layer, apart from
  // the canvas it sits on.
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->sortingLayerName, "Popup");
  EXPECT_EQ(link->title->text, u"标题");
  auto* grid = link->content->gameObject()->GetComponentInParent<engine::GridLayoutGroup>();
  ASSERT_NE(grid, nullptr);
  auto* rect = link->content->gameObject()->GetComponent<engine::RectTransform>();
  // A grid gives its children the size of its cell, so the measured text size has to be written
  // into the cell; otherwise long text would be cut to the template's height.
  EXPECT_EQ(grid->cellSize, rect->Size());
  EXPECT_GT(grid->cellSize.y, 820) << "taller than the scroll area: all of the text fits";
}

TEST_F(HZuvoDialogsTest, PageTextBecomesParagraphs) {
  // Paragraphs are trimmed and joined by an empty line. Text counts only between the first and the
  // last tag, so a page without tags gives an empty result, and full-width brackets are swapped
  // for markup instead of being kept.
  struct Row {
    const char* name;
    std::u16string page;
    std::u16string text;
  } rows[] = {
      {"paragraphs", u"<html><p>第一段</p><p> 第二段 </p></html>", u"第一段\n\n第二段"},
      {"spans go, their text stays", u"<p><span style=\"x\">甲</span>乙</p>", u"甲乙"},
      {"brackets are emphasised", u"<p>请看【条款】</p>",
       u"请看<color=red><b><size=45%>条款</size></b></color>"},
      {"text before the first and after the last tag goes", u"前<p>中</p>后", u"中"},
      {"white space only", u"<p>  </p><br>", u""},
      {"no tags", u"只有文字", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HZuvo::ParsingWebPageText(row.page), row.text);
  }
}

TEST_F(HZuvoDialogsTest, TheQuitDialogConfirmsOnTheLeftAndQuits) {
  // Connects the dashboard's quit request to the facade's dialogs, so it has to come before the
  // first request.
  HZuvo::InstallDialogSeams();
  Dashboard().CreateQuitDialogueBox();
  GameObject* box = canvas->Find(u"弹窗-小型-确认在左");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->GetComponent<DialogueBox>()->content->text.find(u"确认要退出"),
            std::u16string::npos);
  Dashboard().CreateQuitDialogueBox();
  EXPECT_EQ(CountOnCanvas(u"弹窗-小型-确认在左"), 1) << "one at a time";
  StepSeconds(0.2);
  PressLeft(box->GetComponent<DialogueBox>());
  // Checked without stepping a frame: the press itself asks the engine to quit.
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
