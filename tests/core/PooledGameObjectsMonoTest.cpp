/*
 * Checks a pool that hands out inactive copies of a template object. A copy counts as idle while
 * it is inactive, so the caller takes it by activating it and returns it by deactivating it. The
 * pool fills when Start runs in the first step, yet it must also serve a request made before that.
 */
#include "core/PooledGameObjectsMono.h"

#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class PooledGameObjectsMonoTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    model = engine::GameObject::Create(u"果子");
    pool = engine::GameObject::Create(u"池")->AddComponent<PooledGameObjectsMono>();
    pool->model.Reset(model);
    pool->countToPool = 3;
  }
  engine::GameObject* model = nullptr;
  PooledGameObjectsMono* pool = nullptr;
};

TEST_F(PooledGameObjectsMonoTest, AnEarlyRequestMakesOneCopyAndStartAddsTheRest) {
  engine::GameObject* first = pool->GetPooledObject();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool->pooledObjects.size(), 1u);
  Step();  // Start
  // The early copy does not count towards countToPool: 1 + 3 = 4.
  EXPECT_EQ(pool->pooledObjects.size(), 4u);
  engine::GameObject* parent = pool->parent.Get();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Name(), u"资源池");
  EXPECT_EQ(pool->pooledObjects.back()->Parent(), parent);
}

TEST_F(PooledGameObjectsMonoTest, HandsOutTheFirstIdleCopy) {
  Step();
  // The request does not activate the copy, so asking again before SetActive would return the same
  // one.
  engine::GameObject* a = pool->GetPooledObject();
  EXPECT_EQ(a, pool->pooledObjects[0].Get());
  a->SetActive(true);
  EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[1].Get());
  for (auto& p : pool->pooledObjects) p->SetActive(true);
  engine::GameObject* fresh = pool->GetPooledObject();
  EXPECT_EQ(pool->pooledObjects.size(), 4u) << "all in use: a new copy";
  EXPECT_EQ(fresh, pool->pooledObjects.back().Get());
  a->SetActive(false);
  EXPECT_EQ(pool->GetPooledObject(), a) << "deactivating returns it to the pool";
}

TEST_F(PooledGameObjectsMonoTest, APoolWhoseFirstCopyIsGoneStartsOver) {
  Step();
  // Destroyed at once, so the pool sees the dead first entry without a step in between.
  engine::DestroyImmediate(pool->pooledObjects[0].Get());
  EXPECT_TRUE(pool->IsStale());
  engine::GameObject* fresh = pool->GetPooledObject();
  // The two surviving copies leave the list as well; only the new one remains.
  EXPECT_EQ(pool->pooledObjects.size(), 1u);
  EXPECT_EQ(pool->pooledObjects[0].Get(), fresh);
}

TEST_F(PooledGameObjectsMonoTest, WithoutATemplateItGivesNothing) {
  pool->model.Reset();
  pool->countToPool = 0;
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  EXPECT_TRUE(Logged("[PooledGameObjectsMono] no template to copy"));
  Step();
  EXPECT_TRUE(pool->pooledObjects.empty());
}

}  // namespace
