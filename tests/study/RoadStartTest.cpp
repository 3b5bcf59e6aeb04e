// How the study road starts its first link: after the word entry's second, or, when the character
// walks by itself and the entry waits for its tap, at the first road door the character walks
// into (the scene's own generated road);
// and a lesson started at a link (resumed, or a caller's start link) puts the road in a link's
// state before the link is made.
#include <string>
#include <vector>

#include "study/LinkTriggerDetector.h"
#include "study/SpawnManager.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

class RoadStartTest : public zuvotest::StudyTest {
 protected:
  FlowLineNewWordEnterMono* Entry() {
    if (!FlowLineNewWordEnter::HasInstance()) return nullptr;
    return FlowLineNewWordEnter::Instance().myMono.Get();
  }
  // A road without doors: the spawner stopped, its doors gone.
  void NoDoors() {
    if (SpawnManager* road = SpawnManager::Road()) road->SetEnabled(false);
    for (engine::GameObject* door : engine::GameObject::FindGameObjectsWithTag(u"Token"))
      engine::DestroyImmediate(door);
  }
  // Steps until the character has walked into a door (at most `seconds`).
  bool WalkIntoDoor(double seconds) {
    for (double t = 0; t < seconds && !Logged("碰到了"); t += 0.1) StepSeconds(0.1);
    return Logged("碰到了");
  }
  bool Ran(const std::string& flow) const {
    for (const std::string& f : Flows())
      if (f == flow) return true;
    return false;
  }
};

TEST_F(RoadStartTest, TheFirstLinkStartsAfterASecondOrAtTheFirstDoorOfTheWalk) {
  enum class Tap { None, Entry, Door };
  struct Row {
    const char* what;
    bool moveShown, door;
    Tap tap;
    std::u16string plan;  // "" : the default plan
    bool startsAtOneSecond;
    const char* first;  // the first link
  };
  const Row rows[] = {
      {"the child steers", true, true, Tap::None, u"", true, "GameBbWhite"},
      {"no tap: the lesson waits", false, true, Tap::None, u"", false, "GameBbWhite"},
      {"tap on the entry", false, true, Tap::Entry, u"", false, "GameBbWhite"},
      {"tap on a door's hint", false, true, Tap::Door, u"", false, "GameBbWhite"},
      {"white board off", false, true, Tap::Entry, u"白字黑板=False", false,
       "GameWritingZhaoZheXie"},
      {"no door on the road", false, false, Tap::None, u"", true, "GameBbWhite"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetPref(u"路面上显示前进按钮_bool", row.moveShown ? u"True" : u"False");
    SetPref(u"环节配置", row.plan);
    SetPref(u"识字断点", u"");
    Facade().SetStartingLinkForStudyScene(E::WhichLinkShouldBe_CurrentWordBegin);
    messages.clear();
    FlowLineStudySceneMono* scene = Load(u"03识字模块");
    ASSERT_TRUE(scene);
    Player* p = scene->player.Get();
    ASSERT_TRUE(p);
    if (!row.door) NoDoors();
    ASSERT_TRUE(Entry());
    EXPECT_EQ(Entry()->IsWaitingForTap(), !row.moveShown);
    StepSeconds(0.5);
    if (row.tap == Tap::Entry) Entry()->OnTap();
    if (row.tap == Tap::Door) {
      engine::GameObject* door = engine::GameObject::FindWithTag(u"Token");
      ASSERT_TRUE(door && door->GetComponent<LinkTriggerDetector>());
      door->GetComponent<LinkTriggerDetector>()->OnClickBottomTip();
    }
    if (row.tap != Tap::None) {
      EXPECT_TRUE(p->IsMoving()) << "the tap sends the character walking";
      EXPECT_FALSE(Entry() && Entry()->IsWaitingForTap());
    }
    EXPECT_EQ(Logged("点击了字入场"), row.tap == Tap::Entry);
    StepSeconds(0.7);
    EXPECT_EQ(Ran(row.first), row.startsAtOneSecond);
    EXPECT_EQ(Logged("路面上没有门"), !row.moveShown && !row.door);
    if (row.startsAtOneSecond) continue;
    EXPECT_FALSE(Ran(row.first)) << "the lesson waits for the door";
    if (row.tap == Tap::None) {
      StepSeconds(3);
      EXPECT_FALSE(Ran(row.first));
      EXPECT_FALSE(p->IsMoving()) << "nobody tapped: the character stands";
      continue;
    }
    // The walk reaches the first door, which starts the link once the character has landed.
    ASSERT_TRUE(WalkIntoDoor(15)) << "the character never reached a door";
    EXPECT_TRUE(Logged("落地了"));
    StepSeconds(0.3);
    EXPECT_TRUE(Ran(row.first));
    EXPECT_FALSE(p->IsMoving()) << "stopped at the door";
    EXPECT_TRUE(scene->LinkStarted());
  }
}

TEST_F(RoadStartTest, ALessonStartedAtALinkPutsTheRoadInALinksStateFirst) {
  struct Row {
    const char* what;
    std::u16string checkpoint;  // "" : none
    E asked;                    // the caller's start link
    bool atLink;
  };
  const Row rows[] = {
      {"blackboard", u"天|GameBbWhite", E::WhichLinkShouldBe_CurrentWordBegin, true},
      {"copy writing (its grid comes later)", u"天|GameWritingZhaoZheXie",
       E::WhichLinkShouldBe_CurrentWordBegin, true},
      {"pinyin", u"天|GamePinYin", E::WhichLinkShouldBe_CurrentWordBegin, true},
      {"star box", u"天|CurrentWordFinish", E::WhichLinkShouldBe_CurrentWordBegin, true},
      {"a caller's start link", u"", E::GameZuCi, true},
      {"the word entry", u"天|GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing",
       E::WhichLinkShouldBe_CurrentWordBegin, false},
      {"the character's beginning", u"", E::WhichLinkShouldBe_CurrentWordBegin, false},
  };
  // Each link's sweep runs just before its object is made: the road's state then.
  std::vector<bool> sweptUnderLink;
  FlowLineGeneral::RegisterUninstall("probe", [&] {
    if (FlowLineStudySceneMono* s = Driver().studySceneMono.Get())
      sweptUnderLink.push_back(s->LinkStarted());
  });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    sweptUnderLink.clear();
    SetPref(u"识字断点", row.checkpoint);
    SetPref(u"环节配置", u"拼音=True，组词=True");
    Facade().SetStartingLinkForStudyScene(row.asked);
    messages.clear();
    FlowLineStudySceneMono* scene = Load(u"03识字模块");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->LinkStarted(), row.atLink);
    if (row.atLink)
      for (bool under : sweptUnderLink) EXPECT_TRUE(under) << "the link was made on a live road";
    ASSERT_TRUE(scene->scoreBarHolder.Get());
    EXPECT_EQ(scene->scoreBarHolder->ActiveSelf(), !row.atLink);
    ASSERT_TRUE(scene->petParent.Get());
    Step();
    EXPECT_EQ(scene->petParent->ActiveSelf(), !row.atLink) << "the pet hides under a link";
    // The road's doors and bricks, placed after the link began, stand hidden under it.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(u"Token").empty(), row.atLink);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(u"Brick").empty(), row.atLink);
  }
  FlowLineGeneral::RegisterUninstall("probe", nullptr);
}

TEST_F(RoadStartTest, AStartLinkThatCannotBeMadeGivesTheRoadBack) {
  SetPref(u"每日复习的关卡名", u"没有这个游戏");
  Facade().SetStartingLinkForStudyScene(E::Click_GameLamp);
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  EXPECT_TRUE(Logged("降级字头"));
  EXPECT_FALSE(scene->LinkStarted());
  ASSERT_TRUE(scene->scoreBarHolder.Get());
  EXPECT_TRUE(scene->scoreBarHolder->ActiveSelf());
  Step();
  EXPECT_TRUE(scene->petParent->ActiveSelf());
}

}  // namespace
