// The old man on the road: one bubble on the first approach, the large collider, the tap.
#include "study/NPCOnOldMan.h"

#include "engine/physics/BoxCollider2D.h"
#include "tests/study/StudyFixture.h"

namespace {

// Walks one NPCOnOldMan through a first approach, a second approach, a tap and a click by calling
// its methods directly, reading its bubble, collider and logged events between the calls.
class NPCOnOldManTest : public zuvotest::StudyTest {};

TEST_F(NPCOnOldManTest, TheBubbleOnTheFirstApproachTheLargeColliderAndTheTap) {
  Load(u"03识字模块");
  auto* man = engine::GameObject::Create(u"老人")->AddComponent<zuvo::NPCOnOldMan>();
  man->OnPlayerNear();
  engine::GameObject* bubble = man->Bubble();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->Name(), u"NPC说的话");
  man->OnPlayerNear();
  EXPECT_EQ(man->Bubble(), bubble) << "made once";
  // Stepping past three seconds comes before the text check, which expects the whole two-line
  // sentence.
  StepSeconds(3.1);
  EXPECT_EQ(bubble->GetComponentInChildren<engine::Text>()->text, u"有本秘籍，\n你要看吗？");
  auto* box = man->gameObject()->GetComponent<engine::BoxCollider2D>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size.x, 500);
  EXPECT_EQ(box->offset.y, 50);
  man->OnTap();
  EXPECT_EQ(CountLogged("Flow: NPC_OnClick"), 1);
  man->OnClickNPC();
  Step();
  EXPECT_FALSE(man->Bubble());
}

}  // namespace
