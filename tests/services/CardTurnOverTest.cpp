/*
 * Flips a two-faced card and checks each face's angle and the reported state at chosen moments.
 * The fixture builds a card with a front and a back child, and the tests read each face's y angle:
 * 0 is face-on, 90 is edge-on and so out of sight. The tests move through a flip by stepping time,
 * so the checks depend on the sum of the steps since the turn began.
 */
#include "services/CardTurnOver.h"

#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::CardTurnOver;

namespace {

class CardTurnOverTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    GameObject* g = GameObject::Create(u"卡片");
    card = g->AddComponent<CardTurnOver>();
    front = GameObject::Create(u"正面", g);
    front->AddComponent<Image>();
    back = GameObject::Create(u"背面", g);
    back->AddComponent<Image>();
    // Both faces are assigned before the first Step(), after which the back is expected at 90.
    card->cardFront.Reset(front);
    card->cardBack.Reset(back);
    Step();
  }
  float Y(GameObject* g) const { return g->LocalEulerAngles().y; }

  CardTurnOver* card = nullptr;
  GameObject* front = nullptr;
  GameObject* back = nullptr;
};

TEST_F(CardTurnOverTest, AFlipGoesEdgeOnThenShowsTheBack) {
  EXPECT_FLOAT_EQ(Y(back), 90) << "set up from the state";
  card->TurnOver();
  StepSeconds(0.1);
  EXPECT_TRUE(card->IsFront()) << "the state changes only at the end";
  EXPECT_EQ(card->GetActiveCard(), front->GetComponent<Image>());
  StepSeconds(0.1);
  EXPECT_NEAR(Y(front), 90, 0.5) << "edge-on at 0.2 s";
  EXPECT_NEAR(Y(back), 90, 8);
  // This brings the total to 0.44 s, past the end of the flip, so the state has changed too.
  StepSeconds(0.24);
  EXPECT_NEAR(Y(back), 0, 0.5);
  EXPECT_FALSE(card->IsFront());
  EXPECT_EQ(card->GetActiveCard(), back->GetComponent<Image>());
  EXPECT_EQ(card->GetInactiveCard(), front->GetComponent<Image>());
}

TEST_F(CardTurnOverTest, TwoTurnsWithinOneFlipEndOnTheOtherFace) {
  card->TurnOver();
  StepSeconds(0.1);
  card->TurnOver();
  StepSeconds(1);
  EXPECT_FALSE(card->IsFront());
  EXPECT_NEAR(Y(front), 90, 0.5);
  EXPECT_NEAR(Y(back), 0, 0.5);
}

TEST_F(CardTurnOverTest, ToBackActsAtOnceAndAnInactiveCardIgnoresTurns) {
  card->ToBack();
  EXPECT_FALSE(card->IsFront());
  EXPECT_FLOAT_EQ(Y(front), 90);
  EXPECT_FLOAT_EQ(Y(back), 0);
  card->gameObject()->SetActive(false);
  // Had this turn been taken or kept for later, the card would show its front again after the
  // second below.
  card->TurnOver();
  card->gameObject()->SetActive(true);
  StepSeconds(1);
  EXPECT_FALSE(card->IsFront());
}

TEST_F(CardTurnOverTest, ACardDisabledMidFlipComesBackShowingItsState) {
  card->TurnOver();
  // At 0.25 s the flip is past edge-on, so both faces are mid-change when the card is disabled.
  StepSeconds(0.25);
  card->gameObject()->SetActive(false);
  StepSeconds(1);
  EXPECT_TRUE(card->IsFront()) << "the cut-off flip left the state alone";
  card->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(Y(front), 0);
  EXPECT_FLOAT_EQ(Y(back), 90);
  card->TurnOver();
  StepSeconds(0.6);
  EXPECT_FALSE(card->IsFront());
}

}  // namespace
