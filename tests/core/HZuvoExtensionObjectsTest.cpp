/*
 * Checks the object side of the extension library against a running engine: null tests, lists of
 * references, and finding or adding components. The fixture holds an Engine and turns log echo
 * off, and GoogleTest builds a new fixture for each test. Objects are created first and then
 * destroyed or deactivated, so each check sees a reference change state.
 */
#include <gtest/gtest.h>

#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;
using zuvo::HZuvoExtension;

namespace {

struct Marker : Component {};

class HZuvoExtensionObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStdout(false); }
  Engine engine;
};

TEST_F(HZuvoExtensionObjectsTest, NullCoversAbsentDestroyedAndPending) {
  Ref<GameObject> never;
  GameObject* g = GameObject::Create(u"g");
  Ref<GameObject> live(g);
  EXPECT_TRUE(HZuvoExtension::Zuvo_IsNull(never));
  EXPECT_FALSE(HZuvoExtension::Zuvo_IsNull(live));
  Destroy(g);
  EXPECT_TRUE(HZuvoExtension::Zuvo_IsNull(live)) << "destroyed counts even before the frame ends";
  engine.Step(0.016);
  EXPECT_TRUE(HZuvoExtension::Zuvo_IsNull(live));
}

TEST_F(HZuvoExtensionObjectsTest, ListsOfObjects) {
  std::vector<Ref<GameObject>> list;
  for (auto n : {u"甲", u"乙", u"乙", u"丙"}) list.emplace_back(GameObject::Create(n));
  Ref<GameObject> firstYi = list[1];
  EXPECT_EQ(HZuvoExtension::Zuvo_GetItemByName(list, u"乙"), firstYi);
  EXPECT_FALSE(HZuvoExtension::Zuvo_GetItemByName(list, u"　").IsSet()) << "blank name finds none";
  // The reference stays in the list but now reads as destroyed, so the search moves on to the
  // second object named 乙.
  DestroyImmediate(list[1].Get());
  EXPECT_EQ(HZuvoExtension::Zuvo_GetItemByName(list, u"乙"), list[2]) << "skips the destroyed one";
  EXPECT_EQ(HZuvoExtension::Zuvo_RemoveEmpty(list).size(), 3u);
  EXPECT_FALSE(HZuvoExtension::Zuvo_IsInvalid(list));
  // Destroying the first entry makes the list invalid although later entries still live.
  DestroyImmediate(list[0].Get());
  EXPECT_TRUE(HZuvoExtension::Zuvo_IsInvalid(list));
  EXPECT_TRUE(HZuvoExtension::Zuvo_IsInvalid(std::vector<Ref<GameObject>>{}));
}

TEST_F(HZuvoExtensionObjectsTest, ComponentsFoundOrAdded) {
  GameObject* root = GameObject::Create(u"root");
  GameObject* hidden = GameObject::Create(u"hidden", root);
  Marker* m = hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  EXPECT_EQ(HZuvoExtension::Zuvo_GetComponentInGrandChildren<Marker>(root), nullptr);
  EXPECT_EQ(HZuvoExtension::Zuvo_GetComponentInGrandChildren<Marker>(root, true), m);
  // The Marker on the child does not count here: root has none of its own, so this call adds one.
  Marker* added = HZuvoExtension::Zuvo_TryGetComponent<Marker>(root);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(HZuvoExtension::Zuvo_TryGetComponent<Marker>(root), added) << "not added twice";
  EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
}

}  // namespace
