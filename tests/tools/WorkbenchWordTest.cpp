// The word workbench's front end and its white-stroke tool on a small content folder
// (tests/fixtures/tools/workbench): the scene as zuvo-tools makes it, the clock stepped by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataWordBase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/core/FacadeFixture.h"
#include "tools/authoring/NewPulginForWord.h"
#include "tools/authoring/Workbench.h"
#include "tools/authoring/WorkbenchHand.h"
#include "tools/authoring/WorkbenchSave.h"

namespace {

using zuvo::DataWordBase;
using zuvo::tools::NewPulginForWord;
using zuvo::tools::PulginForWordWhiteStroke;

class WorkbenchWordTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/tools/workbench");
    // Input reaches the frame through a display (one that draws nothing).
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    engine::Display::Install(engine, display);
  }
  // The workbench with `character` dropped in (and the walk when asked for), after its first
  // frame.
  NewPulginForWord* Open(const std::u16string& character, bool walk = false) {
    if (word) {
      // Built already: the next character is dropped in, and the frame's reset runs.
      word->DropCharacter(character);
      Step();
      return word;
    }
    zuvo::tools::WorkbenchOptions options;
    options.kind = "word";
    options.character = character;
    options.walkSet = walk;
    EXPECT_TRUE(zuvo::tools::BuildWorkbench(engine, options));
    engine::GameObject* front = engine::GameObject::FindInScenes(u"字布局");
    word = front ? front->GetComponent<NewPulginForWord>() : nullptr;
    Step();
    return word;
  }
  std::shared_ptr<DataWordBase> Asset() const { return word->Asset(); }
  std::vector<std::u16string> StrokeNames() const {
    std::vector<std::u16string> names;
    for (const auto& ref : word->whiteStrokeTool.whiteStroke)
      if (ref) names.push_back(ref.Get()->Name());
    return names;
  }
  int CanvasChildren() const {
    engine::GameObject* canvas = engine::GameObject::FindInScenes(u"Canvas2D");
    return canvas ? int(canvas->ChildCount()) : -1;
  }
  void PressKey() {
    engine::Input::Inject(engine::InputEvent::KeyPress(engine::Key::Space));
    Step();
    engine::Input::Inject(engine::InputEvent::KeyRelease(engine::Key::Space));
    Step();
  }

  NewPulginForWord* word = nullptr;
};

TEST_F(WorkbenchWordTest, StrokesAreNamedFromTheStrokeListInSheetOrderAsImagesOnLayerFive) {
  ASSERT_TRUE(Open(u"土"));
  word->CreatWhiteStroke();
  EXPECT_EQ(StrokeNames(), (std::vector<std::u16string>{u"横-1", u"竖-2", u"横-3"}));
  engine::GameObject* second = word->whiteStrokeTool.whiteStroke[1].Get();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Layer(), 5);
  auto* image = second->GetComponent<engine::Image>();
  ASSERT_TRUE(image && image->sprite);
  EXPECT_EQ(image->sprite->SpriteName(), "土_2");
  // The sprite's 29 by 133 pixels at 100 a unit; placed where the asset stores it.
  EXPECT_FLOAT_EQ(second->GetComponent<engine::RectTransform>()->SizeDelta().x, 0.29f);
  EXPECT_FLOAT_EQ(second->LocalPosition().x, -0.015f);
  EXPECT_FLOAT_EQ(second->LocalPosition().y, 0.125f);
}

TEST_F(WorkbenchWordTest, ATypedScaleOverridesTheStoredScalesAndIsStored) {
  ASSERT_TRUE(Open(u"土"));
  const auto stored = Asset()->ConfigStrokeTran;
  word->CurrentScale = u"4";
  word->CreatWhiteStroke();
  ASSERT_EQ(word->whiteStrokeTool.whiteStroke.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* g = word->whiteStrokeTool.whiteStroke[i].Get();
    EXPECT_EQ(g->LocalScale(), (engine::Vec3{4, 4, 4}));
    EXPECT_EQ(g->LocalPosition(), stored[i].LocalPosition);
  }
  word->WhiteStrokeDataApply();
  ASSERT_EQ(Asset()->ConfigStrokeTran.size(), 3u);
  for (const auto& t : Asset()->ConfigStrokeTran) EXPECT_EQ(t.LocalScale, (engine::Vec3{4, 4, 4}));
  EXPECT_TRUE(zuvo::tools::WorkbenchSave::Current().HasUnsaved());
}

TEST_F(WorkbenchWordTest, AStrokeDeletedByHandIsLeftOutOfTheApply) {
  ASSERT_TRUE(Open(u"土"));
  word->CreatWhiteStroke();
  engine::DestroyImmediate(word->whiteStrokeTool.whiteStroke[1].Get());
  word->WhiteStrokeDataApply();
  ASSERT_EQ(Asset()->ConfigStrokeTran.size(), 2u);
  EXPECT_FLOAT_EQ(Asset()->ConfigStrokeTran[1].LocalPosition.y, -0.51f);
}

TEST_F(WorkbenchWordTest, ANewCharacterGetsTheArcEmptySlotsAndOnlyItsMissingFruitRows) {
  struct Case {
    std::u16string character;
    std::vector<float> angles;
  };
  for (const Case& c : {Case{u"三", {40, 90, 140}}, Case{u"一", {90}}}) {
    SCOPED_TRACE(engine::ToUtf8(c.character));
    ASSERT_TRUE(Open(c.character));
    const auto rowsBefore = Asset()->ConfigFruitTran;
    word->CreatWhiteStroke();
    ASSERT_EQ(word->whiteStrokeTool.whiteStroke.size(), c.angles.size());
    for (size_t i = 0; i < c.angles.size(); ++i) {
      EXPECT_FLOAT_EQ(PulginForWordWhiteStroke::ArcAngle(int(i), int(c.angles.size())),
                      c.angles[i]);
      engine::GameObject* g = word->whiteStrokeTool.whiteStroke[i].Get();
      EXPECT_EQ(g->LocalScale(), (engine::Vec3{1, 1, 1}));
      EXPECT_FLOAT_EQ(g->LocalPosition().x, PulginForWordWhiteStroke::ArcX(c.angles[i], 1));
      EXPECT_FLOAT_EQ(g->LocalPosition().y, PulginForWordWhiteStroke::ArcY(c.angles[i], 1));
    }
    EXPECT_EQ(Asset()->GOSOForStroke.size(), c.angles.size());
    for (const auto& slot : Asset()->GOSOForStroke) EXPECT_TRUE(slot.IsNone());
    ASSERT_EQ(Asset()->ConfigFruitTran.size(), c.angles.size());
    for (size_t i = 0; i < rowsBefore.size(); ++i)
      EXPECT_EQ(Asset()->ConfigFruitTran[i].fruitConfigTrans.size(),
                rowsBefore[i].fruitConfigTrans.size());
    for (size_t i = rowsBefore.size(); i < c.angles.size(); ++i)
      EXPECT_TRUE(Asset()->ConfigFruitTran[i].fruitConfigTrans.empty());
    word->DelWhiteStroke();
  }
  // The middle stroke of three stands at the top of the arc.
  EXPECT_NEAR(PulginForWordWhiteStroke::ArcX(90, 1), 0, 1e-6);
}

TEST_F(WorkbenchWordTest, ABuildOnStoredFruitRowsWithoutTemplatesKeepsTheRows) {
  ASSERT_TRUE(Open(u"土"));
  word->CreatWhiteStroke();
  ASSERT_EQ(Asset()->ConfigFruitTran.size(), 3u);
  for (const auto& row : Asset()->ConfigFruitTran) EXPECT_EQ(row.fruitConfigTrans.size(), 2u);
  EXPECT_EQ(Asset()->GOSOForStroke.size(), 3u);
}

// Each refusal is found before anything is built or changed.
TEST_F(WorkbenchWordTest, ABuildThatCannotFinishBuildsAndChangesNothing) {
  struct Case {
    std::u16string character, scale, defaultScale;
    std::string line;
  };
  const Case cases[] = {
      {u"二", u"", u"1", "笔画数与图集不符"},    // two stroke names, three sprites
      {u"王", u"", u"1", "笔画数与图集不符"},    // two placements, three sprites
      {u"一", u"", u"", "请输入缩放值"},         // a new character, no scale at all
      {u"土", u"x", u"1", "缩放值不是数字：x"},  // a scale that is no number
      {u"三", u"", u"1.5.2", "缩放值不是数字：1.5.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " " + engine::ToUtf8(c.character));
    ASSERT_TRUE(Open(c.character));
    const size_t slots = Asset()->GOSOForStroke.size(), rows = Asset()->ConfigFruitTran.size();
    const size_t places = Asset()->ConfigStrokeTran.size();
    word->CurrentScale = c.scale;
    word->DefaultScale = c.defaultScale;
    const int before = CountLogged(c.line);
    const int children = CanvasChildren();
    word->CreatWhiteStroke();
    EXPECT_EQ(CountLogged(c.line), before + 1);
    EXPECT_EQ(CanvasChildren(), children);
    EXPECT_TRUE(word->whiteStrokeTool.whiteStroke.empty());
    EXPECT_EQ(Asset()->GOSOForStroke.size(), slots);
    EXPECT_EQ(Asset()->ConfigFruitTran.size(), rows);
    EXPECT_EQ(Asset()->ConfigStrokeTran.size(), places);
  }
}

TEST_F(WorkbenchWordTest, AnApplyWithAScaleThatIsNoNumberKeepsThePlacement) {
  ASSERT_TRUE(Open(u"土"));
  word->CreatWhiteStroke();
  word->CurrentScale = u"abc";
  word->WhiteStrokeDataApply();
  EXPECT_TRUE(Logged("缩放值不是数字：abc"));
  ASSERT_EQ(Asset()->ConfigStrokeTran.size(), 3u);
  EXPECT_FLOAT_EQ(Asset()->ConfigStrokeTran[2].LocalPosition.y, -0.51f);
}

TEST_F(WorkbenchWordTest, AnotherAssetRemovesWhatWasBuiltNextFrameAndTheSameChangesNothing) {
  ASSERT_TRUE(Open(u"土"));
  word->CurrentScale = u"2";
  word->CreatWhiteStroke();
  // The same asset dropped in again.
  word->DropCharacter(u"土");
  Step();
  EXPECT_EQ(word->whiteStrokeTool.whiteStroke.size(), 3u);
  EXPECT_EQ(word->CurrentScale, u"2");
  word->DropCharacter(u"三");
  EXPECT_EQ(CanvasChildren(), 3);
  Step();
  EXPECT_EQ(CanvasChildren(), 0);
  EXPECT_TRUE(word->whiteStrokeTool.whiteStroke.empty());
  EXPECT_EQ(word->CurrentScale, u"");
}

TEST_F(WorkbenchWordTest, TheWalkStartsAtTheCurrentListedCharacterAndChangesNoAsset) {
  // 府 is the fifth of the built-in list.
  ASSERT_TRUE(Open(u"府", true));
  EXPECT_TRUE(Logged("还剩下15个字"));
  EXPECT_TRUE(Logged("当前第 4 个"));
  engine::GameObject* parent = word->spawningParent.Get();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->Name(), u"当前第 4 个");
  // One object per placement, named after its slot's template (the third, without one, from
  // the stroke list), at the first template's scale; the second row is empty, the third missing.
  ASSERT_EQ(parent->ChildCount(), 3u);
  struct Row {
    std::u16string name;
    size_t fruits;
  };
  const Row rows[] = {{u"点", 2}, {u"横", 0}, {u"撇", 0}};
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* stroke = parent->Child(i);
    EXPECT_EQ(stroke->Name(), rows[i].name);
    EXPECT_EQ(stroke->ChildCount(), rows[i].fruits);
    EXPECT_FLOAT_EQ(stroke->LocalScale().x, 0.5f);
  }
  EXPECT_EQ(parent->Child(0)->Child(1)->Name(), u"1");
  EXPECT_EQ(Asset()->WordGroup, u"1、2");
  EXPECT_FALSE(zuvo::tools::WorkbenchSave::Current().HasUnsaved());
  // A key moves on: the rest of the list has no assets here and is passed over.
  PressKey();
  StepSeconds(0.2);
  EXPECT_TRUE(Logged("找不到字资源，跳过：戏"));
  EXPECT_TRUE(Logged("找不到字资源，跳过：哎"));
  EXPECT_EQ(Asset()->WordGroup, u"1、2");
}

TEST_F(WorkbenchWordTest, TheWalkShowsACharacterWithoutTemplatesAtScaleOneNamedFromItsStrokes) {
  ASSERT_TRUE(Open(u"土"));
  word->CreatCheckOneByOne();
  engine::GameObject* parent = word->spawningParent.Get();
  ASSERT_EQ(parent->ChildCount(), 3u);
  EXPECT_EQ(parent->Child(1)->Name(), u"竖");
  EXPECT_FLOAT_EQ(parent->Child(1)->LocalScale().x, 1.0f);
  EXPECT_EQ(parent->Child(2)->ChildCount(), 2u);
  EXPECT_TRUE(Logged("第一笔没有水果模板"));
}

TEST_F(WorkbenchWordTest, AnUnlistedCharacterStartsTheWalkAtTheBeginning) {
  ASSERT_TRUE(Open(u"土", true));
  EXPECT_TRUE(Logged("还剩下19个字"));
  EXPECT_TRUE(Logged("找不到字资源，跳过：好"));
}

}  // namespace

namespace {

// The hand on the walk's pieces of 土: a tap selects the fruit, the next its stroke (never the
// parent the workbench made); a copy is its stroke's sibling with " (1)", a delete is at once.
TEST_F(WorkbenchWordTest, TheHandSelectsUpwardsCopiesAndDeletes) {
  ASSERT_TRUE(Open(u"土"));
  // The fixture has no fruit pictures: the walk's fruit shows a stroke sprite (drawn 0.22 wide).
  word->fruitModel.Get()->GetComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprite::Find(engine.Assets(), "00字典/t/土/土白笔画#土_1");
  word->CreatCheckOneByOne();
  auto* hand = word->gameObject()->GetComponent<zuvo::tools::WorkbenchHand>();
  ASSERT_TRUE(hand);
  engine::GameObject* parent = word->spawningParent.Get();
  const engine::Vec2 firstFruit{-0.4f, 0.1f};
  struct Tap {
    std::u16string selected;
  };
  for (const Tap& t : {Tap{u"0"}, Tap{u"横"}, Tap{u"横"}}) {
    hand->Tap(firstFruit);
    ASSERT_TRUE(hand->Selected());
    EXPECT_EQ(hand->Selected()->Name(), t.selected);
  }
  engine::GameObject* copy = hand->CopySelected();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), u"横 (1)");
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->ChildCount(), 2u);
  EXPECT_EQ(hand->Selected(), copy);
  ASSERT_EQ(parent->ChildCount(), 4u);
  hand->DeleteSelected();
  EXPECT_EQ(parent->ChildCount(), 3u);
  EXPECT_FALSE(hand->Selected());
  // A drag moves the piece under the press by the pointer's path.
  hand->BeginDrag(firstFruit);
  hand->DragTo({firstFruit.x + 0.5f, firstFruit.y});
  hand->EndDrag();
  EXPECT_NEAR(parent->Child(0)->Child(0)->Position().x, 0.1f, 1e-5);
}

// Typing a character into the CurrentFont field drops its asset in.
TEST_F(WorkbenchWordTest, ACharacterTypedIntoCurrentFontDropsItsAssetIn) {
  ASSERT_TRUE(Open(u"土"));
  engine::GameObject* box =
      engine::GameObject::FindInScenes(u"工作台面板/字段/CurrentFont行/CurrentFont");
  ASSERT_TRUE(box);
  auto* field = box->GetComponent<engine::InputField>();
  ASSERT_TRUE(field);
  field->ActivateInputField();
  field->SetText(u"三");
  field->DeactivateInputField();
  Step();
  ASSERT_TRUE(Asset());
  EXPECT_EQ(Asset()->Name(), u"三");
}

}  // namespace
