/*
 * Checks the stack of actions that answer the back key. Registering puts an action on top under an
 * id, and a press runs the top one but leaves it there; entries go through Unregister, Clear or
 * TriggerBackAndPop. The static calls share one manager object, made by the first registration and
 * kept across scene loads, so entries outlast the scene that added them. The actions write their
 * names to a list, which shows what ran and in which order.
 */
#include "services/BackEventManager.h"

#include <stdexcept>

#include "core/HZuvoExtension.h"
#include "engine/core/Scene.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::BackEventManager;

namespace {

class BackEventManagerTest : public zuvotest::DeviceTest {
 protected:
  std::vector<std::string> ran;
  std::function<void()> Action(std::string name) {
    // The name is captured by value because the action runs long after this call has returned.
    return [this, name] { ran.push_back(name); };
  }
};

TEST_F(BackEventManagerTest, TheBackKeyRunsTheTopWithoutRemovingIt) {
  BackEventManager::Register(u"A", Action("A"));
  BackEventManager::Register(u"B", Action("B"));
  Back();
  Back();
  EXPECT_EQ(ran, (std::vector<std::string>{"B", "B"})) << "twice the same top";
  EXPECT_EQ(BackEventManager::Count(), 2);
  EXPECT_TRUE(Logged("[BackEventManager] Triggering (peek): B, stack count: 2"));
  Step();
  EXPECT_EQ(ran.size(), 2u) << "only when the key went down";
}

TEST_F(BackEventManagerTest, UnregisterRemovesEveryEntryOfTheIdAndKeepsTheOrder) {
  BackEventManager::Register(u"A", Action("A"));
  BackEventManager::Register(u"B", Action("B"));
  // A repeated id adds a second entry instead of replacing the first, which is why the log below
  // says removed 2.
  BackEventManager::Register(u"A", Action("A2"));
  BackEventManager::Unregister(u"A");
  EXPECT_EQ(BackEventManager::Ids(), (std::vector<std::u16string>{u"B"}));
  EXPECT_TRUE(Logged("[BackEventManager] Unregistered: A, removed 2, stack count: 1"));
  Back();
  EXPECT_EQ(ran, (std::vector<std::string>{"B"}));

  // Logged() can only find a given text, so comparing the number of messages is what shows that
  // nothing at all was written.
  int lines = static_cast<int>(messages.size());
  BackEventManager::Unregister(u"不存在");
  BackEventManager::Unregister(u"");
  EXPECT_EQ(static_cast<int>(messages.size()), lines) << "nothing changed, nothing logged";
}

TEST_F(BackEventManagerTest, MisuseIsRefusedAndFailuresKeepTheStack) {
  BackEventManager::Register(u"空", nullptr);
  EXPECT_TRUE(Logged("[BackEventManager] Register failed: callback is null, id=空"));
  EXPECT_EQ(BackEventManager::Count(), 0);
  // Registering and removing an entry leaves a manager with an empty stack; a manager has to exist
  // for the press to be logged as ignored.
  BackEventManager::Register(u"临时", Action("临时"));
  BackEventManager::Unregister(u"临时");
  Back();
  EXPECT_TRUE(Logged("[BackEventManager] No callback registered, ignoring back event"));
  EXPECT_TRUE(ran.empty());

  // The exception must stop inside the manager: it is logged with its text, and the entry remains
  // registered.
  BackEventManager::Register(u"坏", [] { throw std::runtime_error("屏幕已关"); });
  Back();
  EXPECT_TRUE(Logged("[BackEventManager] Callback error: 屏幕已关"));
  EXPECT_EQ(BackEventManager::Count(), 1) << "the stack is unchanged";
}

TEST_F(BackEventManagerTest, ObjectIdsPopAndClear) {
  GameObject* screen = GameObject::Create(u"屏");
  // The overload for objects uses the instance id in decimal as the entry's id, so
  // Unregister(screen) below finds the same entry.
  BackEventManager::Register(screen, Action("屏"));
  EXPECT_EQ(BackEventManager::Ids(),
            (std::vector<std::u16string>{engine::ToUtf16(std::to_string(screen->InstanceId()))}));
  BackEventManager::Register(u"顶", Action("顶"));
  // Unlike the key, this removes what it runs, leaving just the screen's entry.
  BackEventManager::TriggerBackAndPop();
  EXPECT_EQ(ran, (std::vector<std::string>{"顶"}));
  EXPECT_TRUE(Logged("[BackEventManager] Triggering (pop): 顶, remaining: 1"));
  BackEventManager::Unregister(screen);
  EXPECT_EQ(BackEventManager::Count(), 0);
  BackEventManager::Register(u"甲", Action("甲"));
  BackEventManager::Clear();
  EXPECT_EQ(BackEventManager::Count(), 0);
  EXPECT_TRUE(Logged("[BackEventManager] Cleared all callbacks"));
}

TEST_F(BackEventManagerTest, OneManagerKeptAcrossSceneLoads) {
  EXPECT_EQ(BackEventManager::Existing(), nullptr) << "made by the first registration";
  EXPECT_EQ(BackEventManager::Count(), 0);
  EXPECT_EQ(BackEventManager::Existing(), nullptr) << "queries never make one";
  BackEventManager::Register(u"首页", Action("首页"));
  BackEventManager* m = BackEventManager::Existing();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->Name(), BackEventManager::kObjectName);
  // Living in the kept scene is what carries the manager, and with it the stack, through the loads
  // below.
  EXPECT_EQ(m->gameObject()->GetScene(), &engine.World().KeptScene());

  // A Ref: the raw pointer is freed with the object at the end of the frame.
  engine::Ref<GameObject> second(GameObject::Create(u"第二个"));
  second->AddComponent<BackEventManager>();
  // The second manager is gone only after a frame has passed.
  Step();
  EXPECT_TRUE(zuvo::HZuvoExtension::Zuvo_IsNull(second)) << "a second manager removes itself";
  EXPECT_EQ(&BackEventManager::Instance(), m);

  ASSERT_TRUE(engine.Scenes().LoadScene(u"门厅"));
  Step();
  // The second load is what unloads the first scene, whose name the message below expects.
  ASSERT_TRUE(engine.Scenes().LoadScene(u"书房"));
  Step(2);
  EXPECT_EQ(BackEventManager::Existing(), m);
  EXPECT_EQ(BackEventManager::Count(), 1) << "entries are the screens' to remove";
  EXPECT_TRUE(Logged("[BackEventManager] Scene unloaded: 门厅, stack count: 1"));
}

}  // namespace
