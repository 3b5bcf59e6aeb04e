// The HUD counting coins on the real study scene: the entry waits for a tap, the move button is
// shown and the child holds it; the character walks into 天's poem stone, its five silver coins
// raise the score bar 0.1 each, the line shows, then the first door starts the first link. A
// software display draws the frames; the shots go to the temporary folder "zuvo-road-coins".
// The clock is stepped by hand.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/MyLastingFlags.h"
#include "engine/core/PositionConstraint.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenAnimation.h"
#include "study/BrickRegistration.h"
#include "study/EnemyRegistration.h"
#include "study/FeiHuaLingOnRoad.h"
#include "study/LevelScoreBar.h"
#include "study/LinkDoorRegistration.h"
#include "study/ObjectPool.h"
#include "study/RoadPoemRegistration.h"
#include "study/WeaponRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
namespace fs = std::filesystem;

namespace {

class RoadCoinsTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterRoadGame();
    RegisterLinkDoors();
    engine::Display::Uninstall();
    engine::DisplayOptions o;
    o.mode = engine::DisplayMode::Software;
    o.width = 1104;
    o.height = 621;
    display = engine::Display::Install(engine, o);
    shots = fs::temp_directory_path() / "zuvo-road-coins";
    fs::create_directories(shots);
  }
  void Shot(const std::string& name) {
    display->RenderNow();
    EXPECT_TRUE(display->SaveScreenshot(shots / (name + ".png"))) << name;
  }
  // The first live poem stone of the road, or null.
  FeiHuaLingOnRoad* Poem() {
    for (engine::GameObject* g : engine.World().ActiveScene().RootObjects())
      if (auto* p = g->GetComponentInChildren<FeiHuaLingOnRoad>(); p && !g->IsDestroyPending())
        return p;
    return nullptr;
  }
  // Frames of the move button held until `done` (at most `frames`).
  template <class Done>
  bool WalkUntil(Player* p, Done done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      p->MoveRight();
      Step();
    }
    const bool reached = done();
    // The child lets go.
    p->StopMove();
    return reached;
  }

  engine::Display* display = nullptr;
  fs::path shots;
};

TEST_F(RoadCoinsTest, WalkingIntoTheFirstPoemPaysItsCoinsIntoTheBarThenTheDoorStartsTheLink) {
  Facade().SetFlagIntoDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter, true);
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  StepSeconds(1.5);
  EXPECT_EQ(LivePlaceholder(), u"") << "the entry waits: no link at 1.0 s";
  Player* p = scene->player.Get();
  LevelScoreBar* bar = scene->scoreBar.Get();
  FeiHuaLingOnRoad* poem = Poem();
  ASSERT_TRUE(p && bar && poem);
  EXPECT_EQ(poem->Line(), u"曲项向天歌");
  Shot("c-01-road");

  engine::Ref<FeiHuaLingOnRoad> met(poem);
  ASSERT_TRUE(WalkUntil(p, [&] { return !met || met->_isHit; }, 600)) << "walked into the poem";
  const float before = bar->_scoreValue;
  Shot("c-02-met");

  // The coins land one by one: the score rises 0.1 at a time, five times.
  std::vector<float> seen{before};
  for (int i = 0; i < 360; ++i) {
    Step();
    if (bar->_scoreValue != seen.back()) seen.push_back(bar->_scoreValue);
  }
  std::string values;
  for (float v : seen) values += std::to_string(v) + " ";
  ASSERT_EQ(seen.size(), 6u) << values;
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i] - seen[i - 1], 0.1f, 1e-4) << i;
  ASSERT_TRUE(met);
  engine::GameObject* display = met->poetryPrefab.Get();
  ASSERT_TRUE(display);
  EXPECT_TRUE(display->ActiveInHierarchy()) << "the line shows";
  auto* mesh = display->GetComponentInChildren<engine::TextMesh>(true);
  ASSERT_TRUE(mesh);
  EXPECT_NE(mesh->text.find(u"天"), std::u16string::npos);
  Shot("c-03-line");

  EXPECT_FALSE(Logged("Flow: OnLinkStart (天)"));
  ASSERT_TRUE(WalkUntil(p, [&] { return Logged("Flow: OnLinkStart (天)"); }, 900))
      << "walked into the door";
  for (int i = 0; i < 120 && LivePlaceholder() != u"黑板-白字黑板"; ++i) Step();
  EXPECT_EQ(LivePlaceholder(), u"黑板-白字黑板");
  Shot("c-04-link");
}

}  // namespace
