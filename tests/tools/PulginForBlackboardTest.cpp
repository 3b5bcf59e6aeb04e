// The blackboard workbench over a small content folder: 天 (white: a word animation of three
// parts, one hidden; two scene animations; no prop placement), 地 and 人 (red, no word
// animation), 黄 (yellow).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prototype.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/core/FacadeFixture.h"
#include "tools/authoring/PulginForBlackboard.h"

namespace {

using zuvo::DataWordWhiteAndRed;
using zuvo::tools::PulginForBlackboard;

// Each test starts with a fresh board that has one child, "BG", and the workbench as a component.
// The pattern is to drop an asset, call the workbench, then compare the objects on the board, the
// fields of the asset and the number of log lines.
class PulginForBlackboardTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine::RegisterRenderTypes();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/tools/blackboard");
    board_ = engine::GameObject::Create(u"黑板工作台");
    auto* bg = engine::GameObject::Create(u"BG", board_)->AddComponent<engine::SpriteRenderer>();
    // The second background is later expected one step above this, at -49.
    bg->sortingOrder = -50;
    bench = board_->AddComponent<PulginForBlackboard>();
  }

  // Drops the asset of character `c` into the workbench.
  std::shared_ptr<zuvo::DataWordBase> Drop(const std::string& path) {
    auto asset = engine.Assets().Load<zuvo::DataWordBase>(path);
    // The workbench and the caller share one asset object, so what an apply step writes can be
    // read through the returned pointer.
    bench->SO = asset;
    return asset;
  }
  // Gives null if the asset is of another kind, though the workbench still holds it.
  std::shared_ptr<DataWordWhiteAndRed> DropWhite(const std::string& path) {
    return std::dynamic_pointer_cast<DataWordWhiteAndRed>(Drop(path));
  }

  // Counts instead of stopping at a match, so a test can tell a rebuilt piece from a second copy
  // left beside the old one.
  int Named(std::u16string_view name) const {
    int n = 0;
    board_->Walk([&](engine::GameObject& g) {
      if (g.Name() == name) ++n;
      return true;
    });
    return n;
  }

  static std::shared_ptr<engine::Sprite> Picture() {
    // A new sprite on each call, so comparing pointers tells two pictures apart.
    return engine::Sprite::Create(engine::Bitmap::Create(4, 4));
  }

  engine::GameObject* board_ = nullptr;
  PulginForBlackboard* bench = nullptr;
};

TEST_F(PulginForBlackboardTest, TemplatesAreFoundByTheNamesTheBlackboardUses) {
  struct Case {
    std::u16string name;
    std::string path;  // empty: none
  };
  // The form of the name picks the folder: 天2 is the word animation, 天 the prop, 天-云 a scene
  // animation. A name without a template, such as 地2, and the empty name give null.
  const std::vector<Case> cases = {
      {u"天2", "黑板画/字动画/天"},
      {u"天", "黑板画/道具/天"},
      {u"天-云", "黑板画/场景/天-云"},
      {u"WordRed", "WordRed"},
      {u"地2", ""},
      {u"", ""},
  };
  for (const Case& c : cases) {
    auto found = PulginForBlackboard::GetPrefabByName(c.name);
    SCOPED_TRACE(engine::ToUtf8(c.name));
    if (c.path.empty()) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->Path(), c.path);
    }
  }
}

TEST_F(PulginForBlackboardTest, APropWithoutAPlaceGoesToItsHomeAndIsStoredAtTheTemplatesScale) {
  auto tian = DropWhite("00字典/t/天/天");
  bench->CreatPropAni();
  engine::GameObject* prop = bench->propAni.Get();
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->Name(), u"天");
  EXPECT_EQ(prop->Parent(), board_);
  EXPECT_EQ(tian->PropAnim->Path(), "黑板画/道具/天");
  // The asset has no stored place for the prop, so building it uses this one and writes it into
  // the asset at once, which is the first logged change.
  const engine::Vec3 home{6.799999f, 0.8f, 0};
  EXPECT_EQ(tian->popAniEndPos.LocalPosition, home);
  EXPECT_EQ(tian->popAniEndPos.LocalScale, (engine::Vec3{0.5f, 0.5f, 1}));
  EXPECT_EQ(CountLogged("道具动画位置改变赋值成功"), 1);

  // Dragged, then applied: the new place; applied again unchanged: nothing logged.
  prop->SetLocalPosition({-4, 1, 0});
  prop->SetLocalEulerAngles({0, 0, 30});
  bench->ApplyPropData();
  EXPECT_EQ(tian->popAniEndPos.LocalPosition, (engine::Vec3{-4, 1, 0}));
  // The stored rotation is a quaternion: for 30 degrees about z its z part is sin(15°) = 0.258819.
  EXPECT_NEAR(tian->popAniEndPos.LocalRotation.z, 0.258819f, 1e-5f);
  // Keeps the place from before the move, not the one just applied.
  EXPECT_EQ(bench->oldPropLocalPosition, home);
  bench->ApplyPropData();
  // Log counts add up over the whole test: one from building, one from the drag, none from the
  // repeated apply.
  EXPECT_EQ(CountLogged("道具动画位置改变赋值成功"), 2);

  // Built again from the stored place: the same place, nothing logged.
  bench->CreatPropAni();
  EXPECT_EQ(Named(u"天"), 1);
  // The angle survives the trip through the stored quaternion, hence the tolerance.
  EXPECT_NEAR(bench->propAni.Get()->LocalEulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(bench->propAni.Get()->LocalPosition(), (engine::Vec3{-4, 1, 0}));
  EXPECT_EQ(CountLogged("道具动画位置改变赋值成功"), 2);
}

TEST_F(PulginForBlackboardTest, ThreePartCopiesKeepTheirPartsAndADeletedOneSplitsTheAnimation) {
  auto tian = DropWhite("00字典/t/天/天");
  bench->CreatBeginWordAni();
  ASSERT_EQ(bench->wordAni.size(), 3u);
  // Each copy is made from the whole template and left with one child, the part that its entry in
  // WordAnim names.
  const std::vector<std::u16string> kept = {u"一", u"丿", u"乀"};
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* copy = bench->wordAni[i].Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), u"天2-1");
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->Child(0)->Name(), kept[i]);
    // The copies stand at x = -1, 0 and 1.
    EXPECT_EQ(copy->LocalPosition(), (engine::Vec3{-1.0f + i, 1, 0}));
  }
  // The end instance records the copies; nothing moved, so nothing about the parts is logged.
  bench->CreatEndWordAni();
  ASSERT_NE(bench->endWordAni.Get(), nullptr);
  EXPECT_EQ(bench->endWordAni.Get()->LocalPosition(), (engine::Vec3{-5.05f, 3.92f, 0}));
  EXPECT_EQ(tian->wordAniEndPos.LocalPosition, (engine::Vec3{-5.05f, 3.92f, 0}));
  // Creating the end instance also goes through the copies, but a start is logged only when it
  // differs from the stored one.
  EXPECT_EQ(CountLogged("字动画开始位置改变赋值成功"), 0);
  EXPECT_EQ(CountLogged("字动画拆分成功"), 0);
  EXPECT_EQ(CountLogged("字动画结束位置改变赋值成功"), 1);
  ASSERT_EQ(tian->WordAnim.size(), 3u);
  EXPECT_EQ(tian->WordAnim[2].Name, std::vector<std::u16string>{u"乀"});

  // One moved: one start line.
  bench->wordAni[1].Get()->SetLocalPosition({0, 2, 0});
  bench->ApplyWordAniData();
  EXPECT_EQ(CountLogged("字动画开始位置改变赋值成功"), 1);
  EXPECT_EQ(tian->WordAnim[1].wordAniBeginPos.LocalPosition, (engine::Vec3{0, 2, 0}));

  // One deleted by hand: two parts.
  engine::DestroyImmediate(bench->wordAni[0].Get());
  bench->ApplyWordAniData();
  EXPECT_EQ(CountLogged("字动画拆分成功：2份"), 1);
  ASSERT_EQ(tian->WordAnim.size(), 2u);
  EXPECT_EQ(tian->WordAnim[0].Name, std::vector<std::u16string>{u"丿"});

  // DelCopy removes the copies; DelWordAni the end instance too.
  bench->DelCopy(u"天");
  // Copies end in -1 and the end instance in -2, and DelCopy is given the bare character. The end
  // instance has to wait for DelWordAni.
  EXPECT_EQ(Named(u"天2-1"), 0);
  bench->DelWordAni();
  EXPECT_EQ(Named(u"天2-2"), 0);
  EXPECT_TRUE(bench->wordAni.empty());
}

TEST_F(PulginForBlackboardTest, ARedCharacterWithoutAWordAnimationShowsTheRedWord) {
  struct Case {
    const char* path;
    bool stored;
    engine::Vec3 at;
  };
  const std::vector<Case> cases = {
      {"00字典/d/地/地", true, {3, 0.6f, 0}},
      // Nothing stored: where the template puts it, then stored.
      {"00字典/d/地/地", false, {0, 1.3f, 0}},
  };
  for (const Case& c : cases) {
    auto red = DropWhite(c.path);
    // Resets the placement to its default, which the workbench takes as nothing stored.
    if (!c.stored) red->wordAniEndPos = {};
    bench->CreatBeginWordAni();
    engine::GameObject* word = bench->redWord.Get();
    ASSERT_NE(word, nullptr);
    auto* text = word->GetComponentInChildren<engine::TextMesh>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, u"地");
    EXPECT_EQ(word->LocalPosition(), c.at);
    // Holds in both cases: a stored place is left alone, and a missing one is filled in from the
    // template, here (0, 1.3, 0).
    EXPECT_EQ(red->wordAniEndPos.LocalPosition, c.at);
    // Takes the word off the board so that the next case builds its own.
    bench->DelWordAni();
  }
  EXPECT_EQ(CountLogged("字动画为空"), 2);
  EXPECT_EQ(Named(u"WordRed"), 0);
}

TEST_F(PulginForBlackboardTest, SceneAnimationsStartAndEndAtTheirPlaces) {
  auto tian = DropWhite("00字典/t/天/天");
  bench->CreatScenesAni();
  ASSERT_EQ(bench->scenesBeginAni.size(), 2u);
  // The suffix -1 marks a start piece and -2 an end piece; both lists run parallel to SceneAin.
  EXPECT_EQ(bench->scenesBeginAni[0].Get()->Name(), u"天-云-1");
  EXPECT_EQ(bench->scenesEndAni[1].Get()->Name(), u"天-云-2");
  EXPECT_EQ(bench->scenesEndAni[1].Get()->LocalPosition(), (engine::Vec3{5, 4, 0}));
  bench->scenesEndAni[1].Get()->SetLocalPosition({4, 3, 0});
  bench->ScenesAniApply();
  EXPECT_EQ(tian->SceneAin[1].sceneAniEndPos.LocalPosition, (engine::Vec3{4, 3, 0}));
  // Applying writes all pieces back, so the start that was not moved has to come out unchanged.
  EXPECT_EQ(tian->SceneAin[0].sceneAniBeginPos.LocalPosition, (engine::Vec3{-6, 4, 0}));
  bench->DelScenesAni();
  EXPECT_EQ(Named(u"天-云-1") + Named(u"天-云-2"), 0);
  // Deleting removes the objects but leaves the list at its length, unlike DelWordAni, which
  // empties wordAni. The size therefore does not tell whether the pieces still exist.
  EXPECT_EQ(bench->scenesBeginAni.size(), 2u);
}

TEST_F(PulginForBlackboardTest, TwoBackgroundsShowTheSecondAboveTheBoardAtItsPlace) {
  auto tian = DropWhite("00字典/t/天/天");
  const auto first = Picture(), second = Picture();
  tian->BlackboardBG = {first, second};
  bench->GetGameBG();
  // The first picture goes into the board's existing "BG"; the second gets an object of its own,
  // "BG2".
  auto* bg = board_->Find(u"BG")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(bg->sprite, first);
  engine::GameObject* two = bench->twoBG.Get();
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->Parent(), board_);
  auto* shown = two->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(shown->sprite, second);
  EXPECT_EQ(shown->sortingOrder, -49);
  EXPECT_EQ(two->LocalPosition(), (engine::Vec3{-5.8f, 4.2f, 0}));

  two->SetLocalPosition({-5, 3, 0});
  bench->BGApply();
  EXPECT_EQ(tian->blackBoardBGPos.LocalPosition, (engine::Vec3{-5, 3, 0}));
  // Again: the old copy goes first.
  bench->GetGameBG();
  EXPECT_EQ(Named(u"BG2"), 1);
  // The rebuilt copy takes the place stored by BGApply, not the one it had when first shown.
  EXPECT_EQ(bench->twoBG.Get()->LocalPosition(), (engine::Vec3{-5, 3, 0}));
  bench->DelBlackBoardBG();
  EXPECT_EQ(Named(u"BG2"), 0);
}

TEST_F(PulginForBlackboardTest, AnAssetOfAnotherKindAsksForTheRightOne) {
  // Each operation has to log the request exactly once and leave the board alone, deleting
  // included. The expected count comes from the list's length, so a new entry needs no other
  // change.
  const std::vector<std::function<void()>> checked = {
      [&] { bench->CreatPropAni(); },      [&] { bench->CreatBeginWordAni(); },
      [&] { bench->CreatEndWordAni(); },   [&] { bench->ApplyWordAniData(); },
      [&] { bench->CreatScenesAni(); },    [&] { bench->ScenesAniApply(); },
      [&] { bench->DelScenesAni(); },      [&] { bench->GetGameBG(); },
      [&] { bench->SetBlackBoardBG({Picture(), Picture()}); }, [&] { bench->BGApply(); },
  };
  ASSERT_NE(Drop("00字典/h/黄/黄"), nullptr);
  for (const auto& op : checked) op();
  EXPECT_EQ(CountLogged("请重新拖拽对应的SO"), static_cast<int>(checked.size()));
  EXPECT_EQ(board_->ChildCount(), 1u);  // "BG" alone
}

// Pieces built for 地 stay when 人 is dropped in; applying on 人 passes over each of them and
// 人 keeps its own placements (it has no scene animations to write into).
TEST_F(PulginForBlackboardTest, PiecesOfThePreviousAssetAreNotWrittenIntoTheNewOne) {
  Drop("00字典/d/地/地");
  Step();
  bench->CreatPropAni();
  bench->CreatBeginWordAni();
  bench->CreatScenesAni();
  bench->SetBlackBoardBG({Picture(), Picture()});
  ASSERT_NE(bench->propAni.Get(), nullptr);
  ASSERT_NE(bench->redWord.Get(), nullptr);
  ASSERT_NE(bench->twoBG.Get(), nullptr);
  // Moved away from 人's stored (2, 2, 0), so a write into the wrong asset would show in the check
  // below.
  bench->redWord.Get()->SetLocalPosition({-1, -1, 0});

  auto ren = DropWhite("00字典/r/人/人");
  // The new asset is in place before this frame runs, and the prop is checked after it.
  Step();
  EXPECT_EQ(bench->propAni.Get(), nullptr);  // the prop goes with the old asset
  EXPECT_EQ(Named(u"地"), 0);
  EXPECT_EQ(Named(u"WordRed"), 1);           // the rest stays
  bench->ApplyWordAniData();
  bench->ScenesAniApply();
  bench->BGApply();
  EXPECT_EQ(CountLogged("属于地，未写入"), 4);  // the red word, two scene pieces, the background
  EXPECT_EQ(ren->wordAniEndPos.LocalPosition, (engine::Vec3{2, 2, 0}));
  EXPECT_TRUE(ren->SceneAin.empty());
  EXPECT_EQ(ren->blackBoardBGPos.LocalPosition, (engine::Vec3{0, 0, 0}));
}

}  // namespace
