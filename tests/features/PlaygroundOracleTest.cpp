// The playground's oracle-bone card game over its test template (tests/fixtures/features): 75
// screens (the filled table's screens of fillers alone left out, "$" places hidden), the
// counter and its wraps, the layout (modern at k, ancient at k + 4, shown shuffled), partners by
// suffix, selecting, turning back and hiding a pair, and a toggle's look and shake.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/HZuvo.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02Features/FlowLinePlaygroundOracleMono.h"
#include "tests/core/DialogFixture.h"
#include "tests/features/LibraryFixture.h"

namespace zuvotest {
namespace {

using zuvo::FlowLinePlaygroundGBJOnEveryCard;
using zuvo::FlowLinePlaygroundOracleMono;
namespace fs = std::filesystem;

class PlaygroundOracleTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    PrepareLibraryContent(root);
    fs::create_directories(root / "游乐场");
    fs::copy_file(fs::path(ZUVO_SOURCE_DIR) / "tests/fixtures/features/游乐场-甲骨文卡片.prefab.json",
                  root / "游乐场/游乐场-甲骨文卡片.prefab.json",
                  fs::copy_options::overwrite_existing);
    auto made = Facade().MyLoad<engine::Template>(u"游乐场/游乐场-甲骨文卡片",
                                                   zuvo::UserType::CurrentScene);
    ASSERT_TRUE(made && made->Root());
    game = engine::Ref<FlowLinePlaygroundOracleMono>(
        engine::Instantiate(made->Root(), canvas.Get())
            ->GetComponent<FlowLinePlaygroundOracleMono>());
    Step();
  }
  FlowLinePlaygroundGBJOnEveryCard* Card(std::u16string_view name) {
    for (const auto& ref : game->_allCards)
      if (ref && ref->gameObject()->ActiveSelf() && ref->gameObject()->Name() == name)
        return ref.Get();
    return nullptr;
  }
  int Shown() {
    int n = 0;
    for (const auto& ref : game->_allCards) n += ref && ref->gameObject()->ActiveSelf();
    return n;
  }
  std::u16string Counter() { return game->screenInfo->text; }

  engine::Ref<FlowLinePlaygroundOracleMono> game;
};

TEST_F(PlaygroundOracleTest, SeventyFiveScreensFromTheFirstAndFillersHidden) {
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_allWhiteWords.size(), 75u);
  EXPECT_EQ(Counter(), u"1 / 75");
  EXPECT_EQ(Shown(), 8);
  game->OnClickBtnPrevious();
  EXPECT_EQ(Counter(), u"75 / 75");
  game->OnClickBtnNext();
  EXPECT_EQ(Counter(), u"1 / 75");
  // 牛及马's fourth screen: 毛孚 and two "$" places, so four cards.
  for (int i = 0; i < 20; ++i) game->OnClickBtnNext();
  EXPECT_EQ(Counter(), u"21 / 75");
  EXPECT_EQ(game->showTitle->text, u"牛及马|动物");
  EXPECT_EQ(Shown(), 4);
  EXPECT_TRUE(Card(u"毛_modern") && Card(u"毛_oracle") && Card(u"孚_modern") && Card(u"孚_oracle"));
}

TEST_F(PlaygroundOracleTest, CardsSitByKindAndShowShuffled) {
  const std::u16string chars = u"天日月星";
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(game->_allCards[k]->gameObject()->Name(), chars.substr(k, 1) + u"_modern");
    EXPECT_FALSE(game->_allCards[k]->IsFront()) << "the character up";
    EXPECT_EQ(game->_allCards[k + 4]->gameObject()->Name(), chars.substr(k, 1) + u"_oracle");
    EXPECT_TRUE(game->_allCards[k + 4]->IsFront()) << "the picture up";
  }
  // Shown in a shuffled order: the grid's children are not the cards' own order.
  std::u16string order;
  engine::GameObject* grid = game->panel->gameObject();
  for (size_t i = 0; i < grid->ChildCount(); ++i)
    if (grid->Child(i)->ActiveSelf()) order += grid->Child(i)->Name().substr(0, 1);
  EXPECT_EQ(order.size(), 8u);
  EXPECT_NE(order, u"天日月星天日月星");
}

TEST_F(PlaygroundOracleTest, ATapSelectsAndTurnsThePairAnotherTurnsItBackASecondHidesIt) {
  FlowLinePlaygroundGBJOnEveryCard* sun = Card(u"日_oracle");
  FlowLinePlaygroundGBJOnEveryCard* sunModern = Card(u"日_modern");
  ASSERT_TRUE(sun && sunModern);
  EXPECT_EQ(game->PartnerOf(sun), sunModern);
  EXPECT_EQ(game->PartnerOf(sunModern), sun);
  sun->OnMouseDown();  // the press, bound to OnCardClick in the template
  EXPECT_EQ(game->selectedModern.Get(), sunModern) << "the modern card first";
  EXPECT_EQ(game->selectedOracle.Get(), sun);
  StepSeconds(0.6);
  EXPECT_FALSE(sun->IsFront());
  EXPECT_TRUE(sunModern->IsFront());
  // Another pair: the old one turns back, the new one turns.
  FlowLinePlaygroundGBJOnEveryCard* moon = Card(u"月_modern");
  moon->OnMouseDown();
  StepSeconds(0.6);
  EXPECT_TRUE(sun->IsFront());
  EXPECT_FALSE(sunModern->IsFront());
  EXPECT_TRUE(moon->IsFront());
  // A tap on the selected pair hides both.
  Card(u"月_oracle")->OnMouseDown();
  EXPECT_FALSE(moon->gameObject()->ActiveSelf());
  EXPECT_EQ(Shown(), 6);
  EXPECT_FALSE(game->selectedModern || game->selectedOracle);
}

TEST_F(PlaygroundOracleTest, AToggleShowsItsIconRecoloursAndShakesTheCards) {
  engine::Toggle* toggle = nullptr;
  for (auto* t : game->gameObject()->GetComponentsInChildren<engine::Toggle>(true)) toggle = t;
  ASSERT_TRUE(toggle);
  // The grid places the cards every frame: a card's parts shake within it.
  engine::GameObject* face = game->_allCards[0]->cardFront.Get();
  const engine::Vec3 at = face->LocalPosition();
  toggle->SetIsOn(true);
  engine::GameObject* icon = nullptr;
  for (size_t i = 0; i < toggle->gameObject()->ChildCount(); ++i)
    if (toggle->gameObject()->Child(i)->Name() == u"icon") icon = toggle->gameObject()->Child(i);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->ActiveSelf());
  Step(6);
  const engine::Vec3 shaken = face->LocalPosition();
  EXPECT_TRUE(shaken.x != at.x || shaken.y != at.y) << "shaking";
  StepSeconds(0.6);
  EXPECT_NEAR(face->LocalPosition().x, at.x, 0.01) << "back at rest";
  StepSeconds(0.6);
  const engine::Color on = toggle->targetGraphic->color;
  EXPECT_NEAR(on.r, 0x7F / 255.0f, 0.01);
  EXPECT_NEAR(on.g, 0x8E / 255.0f, 0.01);
  EXPECT_NEAR(toggle->graphic->gameObject()->LocalPosition().y, 0, 0.01);
  toggle->SetIsOn(false);
  StepSeconds(0.6);
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_NEAR(toggle->targetGraphic->color.g, 1, 0.01);
  EXPECT_NEAR(toggle->graphic->gameObject()->LocalPosition().y, 15, 0.01);
}

}  // namespace
}  // namespace zuvotest
