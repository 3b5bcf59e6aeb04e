// The word workbench's fruit tool and stroke-order check over a small content folder
// (tests/fixtures/tools/fruit): characters of two to eight strokes, fruit-stroke templates with
// one to four fruits (捺 bears none, 提 has none), a stroke group of four and one of none, six
// colour lists of five sprites each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataGameXXL.h"
#include "data/DataWordBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Image.h"
#include "tests/core/FacadeFixture.h"
#include "tools/authoring/ConfigResourcesManager.h"
#include "tools/authoring/PuginForCheck.h"
#include "tools/authoring/PulginForWordFruit.h"
#include "tools/authoring/WordFruitParts.h"

namespace {

using zuvo::DataWordBase;
using zuvo::tools::ConfigResourcesManager;
using zuvo::tools::PuginForCheck;
using zuvo::tools::PulginForWordFruit;

// Each test gets a fresh scene: a canvas, the colour manager and a label to number fruits with.
// Tests load a character, run the tool or the check on it, then read both the objects made and the
// asset, since a build and an apply change the asset in place.
class WordFruitToolsTest : public zuvotest::FacadeTest {
 protected:
  // The base SetUp comes first, as the engine is used straight after it. The frame stepped at the
  // end comes before the check that the manager is the shared instance. That check is fatal, so a
  // test body is not run without the manager.
  void SetUp() override {
    FacadeTest::SetUp();
    engine::RegisterRenderTypes();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/tools/fruit");
    canvas = engine::GameObject::Create(u"Canvas2D");
    engine::GameObject* colours = engine::GameObject::Create(u"颜色");
    auto* manager = colours->AddComponent<ConfigResourcesManager>();
    auto xxl = engine.Assets().Load<zuvo::DataGameXXL>("SO/Data/消消乐游戏");
    ASSERT_TRUE(xxl);
    manager->OrangeFruitSprite = xxl->orangeFruitSprite;
    manager->PurpleFruitSprite = xxl->purpleFruitSprite;
    manager->RedFruitSprite = xxl->redFruitSprite;
    label = engine::GameObject::Create(u"标签");
    label->AddComponent<engine::TextMesh>();
    // The label is only a pattern to copy, so it is switched off. Searches for a fruit's number
    // therefore ask for inactive children too.
    label->SetActive(false);
    Step();
    ASSERT_EQ(ConfigResourcesManager::Instance(), manager);
  }

  std::shared_ptr<DataWordBase> Word(std::u16string_view word) {
    return engine.Assets().Load<DataWordBase>(u"字/" + std::u16string(word));
  }
  // An empty result means the build was refused. Otherwise it holds the fruits of one slot only,
  // so tests look at tool.Fruit for the whole character.
  std::optional<PulginForWordFruit::Objects> Build(DataWordBase& asset) {
    return tool.CreatFruit(&asset, label);
  }
  // The names of the picture-bearing objects on fruit stroke k.
  std::vector<std::string> FruitNames(size_t k) {
    // An index past the built strokes throws through at(), while a stroke object that is gone
    // gives an empty list, which then fails the caller's comparison.
    std::vector<std::string> names;
    if (engine::GameObject* g = tool.Fruit.at(k).Get())
      for (engine::GameObject* f : zuvo::tools::WordFruitSpriteBearers(*g))
        names.push_back(engine::ToUtf8(f->Name()));
    return names;
  }
  std::vector<std::string> SpriteNames(size_t k) {
    std::vector<std::string> names;
    if (engine::GameObject* g = tool.Fruit.at(k).Get())
      for (engine::GameObject* f : zuvo::tools::WordFruitSpriteBearers(*g)) {
        auto* r = f->GetComponent<engine::SpriteRenderer>();
        // A bearer without a renderer or sprite adds an empty name, so it shows up as a mismatch
        // and the list keeps one entry per fruit.
        names.push_back(r && r->sprite ? r->sprite->SpriteName() : "");
      }
    return names;
  }
  static void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
  }
  // A fatal check here ends only this helper, not the test that called it. The two size checks
  // must stay ahead of the loops they guard, because b is indexed by a's sizes.
  static void ExpectSameRows(const std::vector<zuvo::ConfigFruit>& a,
                             const std::vector<zuvo::ConfigFruit>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].fruitConfigTrans.size(), b[i].fruitConfigTrans.size()) << "row " << i;
      for (size_t n = 0; n < a[i].fruitConfigTrans.size(); ++n) {
        ExpectNear(a[i].fruitConfigTrans[n].LocalPosition, b[i].fruitConfigTrans[n].LocalPosition);
        ExpectNear(a[i].fruitConfigTrans[n].LocalScale, b[i].fruitConfigTrans[n].LocalScale);
      }
    }
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* label = nullptr;
  PulginForWordFruit tool;
  PuginForCheck check;
};

// ---- the fruit tool ----

TEST_F(WordFruitToolsTest, ANewCharacterGetsItsStrokeTemplatesAtItsStrokes) {
  auto tu = Word(u"土");
  ASSERT_TRUE(tu);
  // The build writes the template references into the asset's slots as well as making the objects,
  // which is why the asset is read back here.
  ASSERT_TRUE(Build(*tu));
  ASSERT_EQ(tu->GOSOForStroke.size(), 3u);
  EXPECT_EQ(tu->GOSOForStroke[0].Path(), "00水果笔画库/横");
  EXPECT_EQ(tu->GOSOForStroke[1].Path(), "00水果笔画库/竖");
  EXPECT_EQ(tu->GOSOForStroke[2].Path(), "00水果笔画库/横");
  ASSERT_EQ(tool.Fruit.size(), 3u);
  // Strokes one and three are both 横, so they show the same three fruits from one template, but as
  // separate objects at their own places.
  const std::vector<std::vector<std::string>> own = {
      {"果0", "果1", "果2"}, {"果0", "果1"}, {"果0", "果1", "果2"}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    engine::GameObject* stroke = tool.Fruit[k].Get();
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->Parent(), canvas);
    ExpectNear(stroke->LocalPosition(), tu->ConfigStrokeTran[k].LocalPosition);
    EXPECT_EQ(FruitNames(k), own[k]);
  }
}

TEST_F(WordFruitToolsTest, AStoredLayoutShowsNumberedCopiesInPlaceOfTheTemplatesFruits) {
  auto er = Word(u"二");
  ASSERT_TRUE(er);
  // Copied before the build, so the comparison below is with the layout as loaded, whatever the
  // build does to the asset.
  const auto row = er->ConfigFruitTran[0].fruitConfigTrans;
  auto made = Build(*er);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->size(), 2u) << "the fruits of the last slot with a stored layout";
  EXPECT_EQ(FruitNames(0), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  engine::GameObject* stroke = tool.Fruit[0].Get();
  const auto fruits = zuvo::tools::WordFruitSpriteBearers(*stroke);
  ASSERT_EQ(fruits.size(), 6u);
  for (size_t n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    // The stored LocalPosition is matched with the fruit's world position, but the stored scale
    // with its local scale. Comparing local positions here would bring in the stroke's own place.
    ExpectNear(fruits[n]->Position(), row[n].LocalPosition);
    ExpectNear(fruits[n]->LocalScale(), row[n].LocalScale);
    auto* number = fruits[n]->GetComponentInChildren<engine::TextMesh>(true);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text, engine::ToUtf16(std::to_string(n)));
  }
}

TEST_F(WordFruitToolsTest, ApplyStoresWhatTheBuildShowsAndOnlyWhatWasMoved) {
  auto er = Word(u"二");
  ASSERT_TRUE(er);
  // A full copy, because each apply below rewrites the asset's rows. The first apply follows an
  // untouched build and must give the same rows back, within the tolerance of ExpectNear.
  const auto stored = er->ConfigFruitTran;
  ASSERT_TRUE(Build(*er));
  tool.FruitDataApply(er);
  ExpectSameRows(er->ConfigFruitTran, stored);

  engine::GameObject* fruit2 = tool.Fruit[0].Get()->Find(u"2");
  ASSERT_TRUE(fruit2);
  // The move is given in world space and must come back unchanged as row 0, entry 2. All the other
  // entries are still compared with the stored ones.
  fruit2->SetPosition({1.5f, -2, 0});
  tool.FruitDataApply(er);
  auto want = stored;
  want[0].fruitConfigTrans[2].LocalPosition = {1.5f, -2, 0};
  ExpectSameRows(er->ConfigFruitTran, want);
}

TEST_F(WordFruitToolsTest, AnExchangedTemplateEmptiesItsRowAndTheNextBuildShowsItsOwnFruits) {
  auto er = Word(u"二");
  ASSERT_TRUE(er);
  const auto first = er->ConfigFruitTran[0].fruitConfigTrans.size();
  ASSERT_TRUE(Build(*er));
  tool.FruitDataApply(er);
  // The first apply has to leave a snapshot of the templates before the slot is exchanged. Only
  // then is there an earlier state for the second apply to differ from.
  ASSERT_TRUE(tool.TemplateSnapshot());
  er->GOSOForStroke[1] = zuvo::ContentAssetRef("00水果笔画库/横折");
  tool.FruitDataApply(er);
  EXPECT_EQ(er->ConfigFruitTran[0].fruitConfigTrans.size(), first);
  // Places laid out for the old template do not carry over to the new one. With the row empty, the
  // next build falls back to the template's own fruits, named 果0 to 果3 and not by bare numbers.
  EXPECT_TRUE(er->ConfigFruitTran[1].fruitConfigTrans.empty());
  ASSERT_TRUE(Build(*er));
  EXPECT_EQ(FruitNames(1), (std::vector<std::string>{"果0", "果1", "果2", "果3"}));
}

TEST_F(WordFruitToolsTest, AGroupOfFourInSlotZeroCoversFourOfFiveStrokes) {
  auto mu = Word(u"目");
  ASSERT_TRUE(mu);
  ASSERT_TRUE(Build(*mu));
  EXPECT_EQ(mu->GOSOForStroke[0].Path(), "组/四笔");
  // The group is referenced once, in the first slot it covers. Slots 1 to 3 stay none although
  // their strokes are built, so an empty slot need not mean a missing template.
  for (size_t k = 1; k < 4; ++k) EXPECT_TRUE(mu->GOSOForStroke[k].IsNone()) << k;
  EXPECT_EQ(mu->GOSOForStroke[4].Path(), "00水果笔画库/横");
  ASSERT_EQ(tool.Compent.size(), 1u);
  EXPECT_EQ(tool.Compent[0].Get()->Name(), u"四笔");
  ASSERT_EQ(tool.Fruit.size(), 5u);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Grouped strokes hang under the group's object and not under the canvas, so their places
    // depend on it. The fifth stroke, outside the group, is the canvas's own child.
    EXPECT_EQ(tool.Fruit[k].Get()->Parent(), tool.Compent[0].Get());
    // The group's own layout: one copy per fruit at its first place.
    const auto fruits = zuvo::tools::WordFruitSpriteBearers(*tool.Fruit[k].Get());
    ASSERT_EQ(fruits.size(), 2u);
    // The second fruit's height follows the stroke index: for k = 2 it stands at (1, 2, 0).
    ExpectNear(fruits[1]->Position(), {1, static_cast<float>(k), 0});
  }
  EXPECT_EQ(tool.Fruit[4].Get()->Parent(), canvas);
}

TEST_F(WordFruitToolsTest, FruitsAreColouredByStrokeGroup) {
  struct Row {
    std::u16string group;
    std::vector<std::string> colours;  // per stroke of 雨
  };
  // The numbers are group sizes, and the strokes left over form one more group. For 3、5 the
  // expected split of the eight strokes is three orange, two purple and three red: the 5 is where
  // the second group ends, not its length. With no grouping, all eight are orange.
  const Row rows[] = {
      {u"3、5", {"橙-4", "橙-4", "橙-4", "紫-4", "紫-4", "红-4", "红-4", "红-4"}},
      {u"", std::vector<std::string>(8, "橙-4")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.group));
    auto yu = Word(u"雨");
    ASSERT_TRUE(yu);
    yu->WordGroup = row.group;
    ASSERT_TRUE(Build(*yu));
    ASSERT_EQ(tool.Fruit.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
      SCOPED_TRACE(k);
      const auto sprites = SpriteNames(k);
      ASSERT_FALSE(sprites.empty());
      for (const auto& s : sprites) EXPECT_EQ(s, row.colours[k]);
    }
  }
}

TEST_F(WordFruitToolsTest, BadSlotsAndShortTablesAreMended) {
  struct Row {
    const char* name;
    std::u16string word;
    std::function<void(DataWordBase&)> edit;
    const char* logged;
    bool refused;
    size_t fruits;  // fruit-stroke objects built
  };
  // The first four rows are refused outright: no slots, a table shorter than the slots, or tables
  // that agree with each other at four but not with the three strokes of 土. The last two are only
  // logged, and the build goes on.
  const Row rows[] = {
      {"NoSlots", u"土", [](DataWordBase& a) { a.GOSOForStroke.clear(); }, "分组指针为0", true, 0},
      {"FewerFruitRows", u"土", [](DataWordBase& a) { a.ConfigFruitTran.resize(2); },
       "笔画配置表缺失", true, 0},
      {"FewerStrokePlaces", u"土", [](DataWordBase& a) { a.ConfigStrokeTran.resize(2); },
       "笔画配置表缺失", true, 0},
      {"MoreSlotsThanStrokeNames", u"土",
       [](DataWordBase& a) {
         a.GOSOForStroke.resize(4);
         a.ConfigStrokeTran.resize(4);
         a.ConfigFruitTran.resize(4);
       },
       "笔画配置表缺失", true, 0},
      {"MissingTemplate", u"丫", [](DataWordBase&) {}, "第2笔没有水果笔画模板（提）", false, 3},
      {"GroupWithoutStrokes", u"土",
       [](DataWordBase& a) { a.GOSOForStroke[0] = zuvo::ContentAssetRef("组/空组"); },
       "第1笔没有水果笔画模板", false, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Several rows expect the same message, so the log is emptied first. Otherwise an earlier
    // row's line could satisfy a later one.
    messages.clear();
    auto asset = Word(row.word);
    ASSERT_TRUE(asset);
    row.edit(*asset);
    const auto slotsBefore = asset->GOSOForStroke.size();
    auto made = Build(*asset);
    EXPECT_EQ(!made, row.refused);
    EXPECT_TRUE(Logged(row.logged));
    // A stroke without a template still gets an object, so three are expected even where one bears
    // no fruit.
    EXPECT_EQ(tool.Fruit.size(), row.fruits);
    if (row.refused) {
      // A refusal keeps the number of slots but leaves each of them none. For NoSlots the loop has
      // nothing to look at, and the count alone is checked.
      EXPECT_EQ(asset->GOSOForStroke.size(), slotsBefore);
      for (const auto& slot : asset->GOSOForStroke) EXPECT_TRUE(slot.IsNone());
    }
    // The built objects go first, then the asset. The row edited the loaded asset itself, and the
    // next row may ask for the same character and expect it unedited.
    tool.DelFruitStroke();
    engine.Assets().Unload(asset.get());
  }
}

TEST_F(WordFruitToolsTest, AnEmptyStrokeKeepsItsSlotsRowAtApply) {
  auto ya = Word(u"丫");
  ASSERT_TRUE(ya);
  // Two entries are set by hand, so a kept row can be told from one emptied by the apply. The
  // stroke 提 shows no fruits that could refill it.
  ya->ConfigFruitTran[1].fruitConfigTrans.resize(2);
  ASSERT_TRUE(Build(*ya));
  ASSERT_EQ(tool.Fruit.size(), 3u);
  EXPECT_EQ(tool.Fruit[1].Get()->Name(), u"提");
  ExpectNear(tool.Fruit[1].Get()->LocalPosition(), ya->ConfigStrokeTran[1].LocalPosition);
  tool.FruitDataApply(ya);
  EXPECT_EQ(ya->ConfigFruitTran[1].fruitConfigTrans.size(), 2u);
  EXPECT_EQ(ya->ConfigFruitTran[0].fruitConfigTrans.size(), 3u) << "the template's own fruits";
}

// ---- the stroke-order check ----

TEST_F(WordFruitToolsTest, TheCheckCountsStrokesAgainstPicturesAndShowsOneRowPerName) {
  auto ri = Word(u"日");
  ASSERT_TRUE(ri);
  check.CreatCheckGO(ri.get());
  // The mismatch is reported but does not stop the check. Rows follow the four listed names, so
  // the fifth picture gets none.
  EXPECT_TRUE(Logged("白笔画数量不对！笔顺表有：<color=yellow>4</color>；素材文件有：<color=greed>5</color>"));
  ASSERT_EQ(check.fruit.size(), 4u);
  ASSERT_EQ(check.whiteStroke.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(check.whiteStroke[i].Get()->Name(), u"日_" + engine::ToUtf16(std::to_string(i + 1)));
  auto* r = check.fruit[0].Get()->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sortingLayerName, "BG");
  EXPECT_EQ(r->sortingOrder, 1000);
}

TEST_F(WordFruitToolsTest, TheCheckStacksTemplatesByTheirHeightsAndTwiceLeavesOneView) {
  auto shi = Word(u"十");
  ASSERT_TRUE(shi);
  // The second pass must replace the first one's objects. If they stayed, the canvas would hold
  // eight children instead of four.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    check.CreatCheckGO(shi.get());
    ASSERT_EQ(check.fruit.size(), 2u);
    EXPECT_NEAR(*check.GetSquareFourPonit(check.fruit[0].Get()), 2, 1e-4);
    EXPECT_NEAR(*check.GetSquareFourPonit(check.fruit[1].Get()), 3, 1e-4);
    ExpectNear(check.fruit[0].Get()->Position(), {10, 10, 0});
    // The second row lies 3 below the first, which matches its own template's height and not the 2
    // of the one above. White strokes share the row's height, three units to the right.
    ExpectNear(check.fruit[1].Get()->Position(), {10, 7, 0});
    ExpectNear(check.whiteStroke[1].Get()->Position(), {13, 7, 0});
    EXPECT_EQ(canvas->ChildCount(), 4u) << "two templates and two white strokes";
  }
}

// 提 has no template, 捺 bears no picture; 捺's white stroke stands 2 high beside its gap.
TEST_F(WordFruitToolsTest, TheCheckLeavesAGapForAMissingOrPicturelessTemplate) {
  auto ya = Word(u"丫");
  ASSERT_TRUE(ya);
  check.CreatCheckGO(ya.get());
  EXPECT_TRUE(Logged("缺少水果笔画模板：提"));
  EXPECT_TRUE(Logged("缺少水果笔画模板：捺"));
  // No placeholder is added for a gap, so fruit holds one entry against three white strokes, and
  // equal indexes in the two lists need not mean the same stroke.
  EXPECT_EQ(check.fruit.size(), 1u);
  ASSERT_EQ(check.whiteStroke.size(), 3u);
  const float ys[] = {10, 8, 6};
  for (size_t i = 0; i < 3; ++i) ExpectNear(check.whiteStroke[i].Get()->Position(), {13, ys[i], 0});
}

}  // namespace
