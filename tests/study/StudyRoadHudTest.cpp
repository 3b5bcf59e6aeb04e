// The road's HUD on the study scene component: the link and toggle handler lists, the coins'
// flight into the score bar, the master mark, the pet, the weapons, the toggles and the settings
// box behind the parents' gate.
#include <string>
#include <vector>

#include "study/RoadEvent.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

class StudyRoadHudTest : public zuvotest::StudyTest {};

TEST_F(StudyRoadHudTest, LinkHandlersRunInOrderAndADestroyedOwnerIsSkipped) {
  FlowLineStudySceneMono* scene = Host();
  std::vector<std::string> seen;
  auto* a = engine::GameObject::Create(u"a");
  auto* b = engine::GameObject::Create(u"b");
  scene->StartLink.Add(engine::Ref<engine::Object>(a), [&] { seen.push_back("a"); });
  const int freeId = scene->StartLink.Add([&] { seen.push_back("free"); });
  engine::Connection cb;
  // A handler that removes a later one during the raise: that one does not run.
  scene->StartLink.Add([&] {
    seen.push_back("remover");
    cb.Disconnect();
  });
  cb = scene->StartLink.Connect(engine::Ref<engine::Object>(b), [&] { seen.push_back("b"); });
  scene->StartLink.Add([&] { seen.push_back("late"); });
  engine::Destroy(a);
  Step();
  scene->RaiseStartLink();
  EXPECT_EQ(seen, (std::vector<std::string>{"free", "remover", "late"}));
  seen.clear();
  scene->StartLink.Remove(freeId);
  scene->RaiseStartLink();
  EXPECT_EQ(seen, (std::vector<std::string>{"remover", "late"}));
  EXPECT_EQ(scene->StartLink.Count(), 2);

  struct Case {
    RoadEvent<bool>* list;
  } cases[] = {{&scene->OnClickMonsterToggle}, {&scene->OnClickJumpToggle},
               {&scene->OnClickMoveToggle}};
  for (const Case& c : cases) {
    auto* owner = engine::GameObject::Create(u"owner");
    std::vector<bool> got;
    c.list->Add(engine::Ref<engine::Object>(owner), [&](bool on) { got.push_back(on); });
    EXPECT_TRUE(c.list->HasHandlers());
    c.list->Raise(true);
    engine::Destroy(owner);
    Step();
    EXPECT_FALSE(c.list->HasHandlers()) << "a destroyed owner counts for nothing";
    c.list->Raise(false);
    EXPECT_EQ(got, std::vector<bool>{true});
  }
}

}  // namespace
