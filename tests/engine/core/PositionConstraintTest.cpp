/*
 * Checks that a constrained object takes the weighted average position of its sources plus an
 * offset, blended from a rest position by the constraint's own weight. Some tests step the engine
 * to show that the constraint is solved each frame, others call Solve directly to check the
 * arithmetic alone. The last one builds the constraint from JSON and checks that an instantiated
 * copy follows its own leader.
 */
#include "engine/core/PositionConstraint.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"

using namespace engine;

namespace {

class PositionConstraintTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStdout(false); }
  PositionConstraint* Follower(GameObject* leader, float weight = 1) {
    follower = GameObject::Create(u"follower");
    // Starts away from the leaders' positions on all three axes, so both a missing move and a
    // partial one show up.
    follower->SetPosition({-5, -5, 1});
    auto* c = follower->AddComponent<PositionConstraint>();
    c->AddSource({Ref<GameObject>(leader), weight});
    return c;
  }
  Engine engine;
  GameObject* follower = nullptr;
};

TEST_F(PositionConstraintTest, FollowsOnlyWhileActive) {
  GameObject* leader = GameObject::Create(u"leader");
  leader->SetPosition({3, 4, 0});
  PositionConstraint* c = Follower(leader);
  engine.Step(1.0 / 60);
  EXPECT_EQ(follower->Position(), Vec3(-5, -5, 1)) << "inactive: nothing moves";
  c->SetConstraintActive(true);
  engine.Step(1.0 / 60);
  EXPECT_EQ(follower->Position(), Vec3(3, 4, 0));
  leader->SetPosition({7, 1, 0});
  engine.Step(1.0 / 60);
  EXPECT_EQ(follower->Position(), Vec3(7, 1, 0)) << "every frame, after the leader moved";
}

TEST_F(PositionConstraintTest, WeightsOffsetAndGoneSources) {
  GameObject* a = GameObject::Create(u"a");
  GameObject* b = GameObject::Create(u"b");
  a->SetPosition({0, 0, 0});
  b->SetPosition({4, 8, 0});
  PositionConstraint* c = Follower(a, 1);
  c->AddSource({Ref<GameObject>(b), 3});
  c->translationOffset = {0, 1, 0};
  c->SetConstraintActive(true);
  c->Solve();
  // Weights 1 and 3 give x = (0*1 + 4*3) / 4 = 3 and y = (0*1 + 8*3) / 4 = 6, and the offset lifts
  // y to 7.
  EXPECT_EQ(follower->Position(), Vec3(3, 7, 0)) << "weighted average plus the offset";

  c->SetWeight(0.5f);  // half way from the rest position (origin)
  c->Solve();
  // The blend starts from the rest position, not from where the follower is now. Starting from the
  // current (3, 7, 0) would leave it there.
  EXPECT_EQ(follower->Position(), Vec3(1.5f, 3.5f, 0));

  c->SetWeight(1);
  DestroyImmediate(b);
  c->Solve();
  // The weight of the gone source leaves the divisor too: a alone gives (0, 0, 0), plus the
  // offset.
  EXPECT_EQ(follower->Position(), Vec3(0, 1, 0)) << "a gone source is skipped";
  DestroyImmediate(a);
  c->Solve();
  EXPECT_EQ(follower->Position(), Vec3(0, 1, 0)) << "no source left: it stays";
}

TEST_F(PositionConstraintTest, SourcesOutOfRangeChangeNothing) {
  GameObject* a = GameObject::Create(u"a");
  PositionConstraint* c = Follower(a);
  c->SetSource(3, {});
  c->RemoveSource(-1);
  EXPECT_EQ(c->SourceCount(), 1);
  EXPECT_EQ(c->GetSource(0).sourceTransform.Get(), a);
  // Reading past the end gives a source whose reference was never set.
  EXPECT_FALSE(c->GetSource(5).sourceTransform.IsSet());
}

TEST_F(PositionConstraintTest, SourcesSurviveInstantiateIntoTheCopy) {
  // Has to come before Parse, which looks up the component by this type name.
  ComponentType::Register<PositionConstraint>("PositionConstraint");
  nlohmann::json json = {
      {"name", "组"},
      {"children",
       {{{"name", "领头"}, {"id", 1}, {"position", {2, 2, 0}}},
        {{"name", "跟随"},
         {"components",
          {{{"type", "PositionConstraint"},
            {"constraintActive", true},
            {"sources", {{{"sourceTransform", {{"ref", 1}}}, {"weight", 1}}}}}}}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "组.json", error);
  ASSERT_TRUE(proto) << error;
  EXPECT_TRUE(proto->Warnings().empty());
  GameObject* copy = Instantiate(proto->Root());
  auto* c = copy->Find(u"跟随")->GetComponent<PositionConstraint>();
  ASSERT_NE(c, nullptr);
  // The reference to id 1 must lead to the leader inside the copy, not to the one in the prototype
  // it was made from.
  EXPECT_EQ(c->GetSource(0).sourceTransform.Get(), copy->Find(u"领头"));
  engine.Step(1.0 / 60);
  EXPECT_EQ(copy->Find(u"跟随")->Position(), Vec3(2, 2, 0));
}

}  // namespace
