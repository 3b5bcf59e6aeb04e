// The play-and-pause set with an authored tween and a path tween below it.
#include "services/PlayStartMenuAnimator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;

namespace {

class PlayStartMenuAnimatorTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    TweenAnimation::Register();
  }
  void Seconds(double s) { engine.StepFrames(static_cast<int>(s * 64 + 0.5), 1.0 / 64); }

  // A menu with a tween child (waiting for the menu to play it), a tween on an inactive child
  // (not collected), and a path child.
  GameObject* Menu(bool pathActive) {
    GameObject* menu = GameObject::Create(u"菜单");
    menu->SetActive(false);
    auto child = [&](const char16_t* name) {
      GameObject* c = GameObject::Create(name);
      c->SetParent(menu);
      return c;
    };
    for (const char16_t* name : {u"bob", u"sleeper"}) {
      auto* t = child(name)->AddComponent<TweenAnimation>();
      t->animationType.value = TweenKind::LocalMove;
      t->endValueV3 = {8, 0, 0};
      t->ease.value = Ease::Linear;
      t->autoPlay = false;
    }
    menu->Find(u"sleeper")->SetActive(false);
    GameObject* walker = child(u"walker");
    walker->SetLocalPosition({0, 0, 5});
    auto* path = walker->AddComponent<TweenPathAnimation>();
    path->wayPoints = {{10, 0, 5}};
    path->duration = 4;
    path->ease.value = Ease::Linear;
    walker->SetActive(pathActive);
    menu->AddComponent<zuvo::PlayStartMenuAnimator>();
    menu->SetActive(true);
    return menu;
  }
  static void ExpectAt(GameObject* g, Vec3 want, const std::string& what) {
    EXPECT_NEAR(g->LocalPosition().x, want.x, 1e-3) << what;
    EXPECT_NEAR(g->LocalPosition().y, want.y, 1e-3) << what;
    EXPECT_NEAR(g->LocalPosition().z, want.z, 1e-3) << what;
  }
};

TEST_F(PlayStartMenuAnimatorTest, PlaysTheTweenAndSwingsThePathThroughThreeLegs) {
  GameObject* menu = Menu(true);
  GameObject* bob = menu->Find(u"bob");
  GameObject* walker = menu->Find(u"walker");
  Seconds(0.5);
  EXPECT_TRUE(bob->GetComponent<TweenAnimation>()->IsPlaying()) << "the first active tween plays";
  Seconds(0.5);
  EXPECT_NEAR(bob->LocalPosition().x, 8, 1e-3);
  EXPECT_FALSE(menu->Find(u"sleeper")->GetComponent<TweenAnimation>()->IsPlaying());
  // The path walks 2.5 units a second; the legs add (-100, 40), (40, 55), then nothing, and
  // flatten the depth to 0.
  ExpectAt(walker, {2.5f - 100, 40, 0}, "first leg");
  Seconds(1);
  ExpectAt(walker, {5 + 40, 55, 0}, "second leg");
  Seconds(1);
  ExpectAt(walker, {7.5f, 0, 5}, "back");
  for (const LogMessage& m : messages) EXPECT_NE(m.type, LogType::Warning) << m.text;
}

TEST_F(PlayStartMenuAnimatorTest, PauseEventPausesTheTweenAndPlayEventGoesOn) {
  GameObject* menu = Menu(true);
  GameObject* bob = menu->Find(u"bob");
  auto* set = menu->GetComponent<zuvo::PlayStartMenuAnimator>();
  Seconds(0.5);
  set->PauseEvent();
  float x = bob->LocalPosition().x;
  EXPECT_NEAR(x, 4, 1e-3);
  Seconds(0.5);
  EXPECT_NEAR(bob->LocalPosition().x, x, 1e-3) << "paused";
  set->PlayEvent();
  Seconds(0.25);
  EXPECT_NEAR(bob->LocalPosition().x, 6, 1e-3) << "goes on from where it stood";
  // The legs start again from where the first leg ended, so the first new leg stays put.
  ExpectAt(menu->Find(u"walker"), {3.125f - 100, 40, 0}, "legs again");
}

TEST_F(PlayStartMenuAnimatorTest, APathOnAnInactiveChildIsCollectedAndSwungAsAWhole) {
  GameObject* menu = Menu(false);
  GameObject* walker = menu->Find(u"walker");
  Seconds(1);
  ExpectAt(walker, {-100, 40, 0}, "first leg, path not playing");
  Seconds(2);
  ExpectAt(walker, {0, 0, 5}, "back");
  Destroy(menu);
  Seconds(0.1);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

}  // namespace
