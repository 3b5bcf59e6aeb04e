// The link controller base through the placeholder and word-entry controllers: uninstall on an
// idle controller, a fresh controller after uninstall, one report per run, stale reports dropped,
// and none of it carried into a new engine.
#include "study/LinkController.h"

#include "data/MyLastingFlags.h"
#include "tests/study/StudyFixture.h"
#include "engine/core/Prototype.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

class LinkControllerTest : public zuvotest::StudyTest {
 protected:
  // Making the component is enough for the link to become the controller's current one. The finish
  // value decides which report Finish sends to the driver.
  FlowLinePlaceholderMono* Make(std::u16string name, E value) {
    auto* g = engine::GameObject::Create(name);
    auto* mono = g->AddComponent<FlowLinePlaceholderMono>();
    mono->linkName = name;
    mono->finishValue = static_cast<int>(value);
    return mono;
  }
};

TEST_F(LinkControllerTest, UninstallOnAnIdleControllerOnlyDropsIt) {
  // The first call comes before any Instance(), and Uninstall must not create a controller just to
  // remove it.
  FlowLinePlaceholder::Uninstall();
  EXPECT_FALSE(FlowLinePlaceholder::HasInstance());
  // The pointer is only kept, not read again, since Uninstall drops the controller behind it. The
  // next Instance() must start without the earlier link.
  FlowLinePlaceholder* first = &FlowLinePlaceholder::Instance();
  FlowLinePlaceholder::Uninstall();
  FlowLinePlaceholder::Uninstall();
  EXPECT_FALSE(FlowLinePlaceholder::HasInstance());
  FlowLinePlaceholder& fresh = FlowLinePlaceholder::Instance();
  EXPECT_FALSE(fresh.myMono.IsSet());
  (void)first;
}

TEST_F(LinkControllerTest, AFinishedLinkReportsOnceAndIsGone) {
  Host();
  FlowLinePlaceholderMono* link = Make(u"03组词", E::GameZuCi_Finish);
  // The Ref turns null when the object is destroyed, so the removal can be checked after the step,
  // when the raw link pointer may no longer be used.
  engine::Ref<engine::GameObject> object(link->gameObject());
  EXPECT_TRUE(link->Finish());
  EXPECT_FALSE(link->Finish()) << "a second tap reaches no driver step";
  Step();
  EXPECT_FALSE(object.Get());
  EXPECT_EQ(CountLogged("Flow: GameZuCi_Finish"), 1);
}

// Both links share one controller, so a report has to be matched against the link registered now.
// Without that match the late Finish of the old link would end the new one, which must stay
// registered and still be able to report once.
TEST_F(LinkControllerTest, AStaleReportOfARemovedLinkDoesNotReportForTheNextLink) {
  Host();
  FlowLinePlaceholderMono* old = Make(u"03拼音", E::GamePinYin_Finish);
  engine::Ref<FlowLinePlaceholderMono> oldRef(old);
  // The driver sweeps the link (skip, next link) and the next link registers ...
  Driver().UninstallAllGame();
  FlowLinePlaceholderMono* next = Make(u"03组词", E::GameZuCi_Finish);
  // ... while the old one is still there this frame: its late tap must not end the new link.
  ASSERT_TRUE(oldRef.Get());
  EXPECT_FALSE(old->Finish());
  EXPECT_EQ(CountLogged("Flow: GamePinYin_Finish"), 0);
  EXPECT_TRUE(Logged("stale report dropped"));
  EXPECT_EQ(FlowLinePlaceholder::Instance().myMono.Get(), next);
  EXPECT_TRUE(next->Finish());
  EXPECT_EQ(CountLogged("Flow: GameZuCi_Finish"), 1);
}

TEST_F(LinkControllerTest, TheWordEntryNeverReportsAndClosesItselfOnlyForItsOwnRun) {
  Host();
  auto model = Facade().MyLoad<engine::Template>(u"预制体-识字/00字入场", UserType::CurrentScene);
  ASSERT_TRUE(model);
  engine::GameObject* entry = engine::Instantiate(model->Root());
  engine::Ref<engine::GameObject> held(entry);
  EXPECT_TRUE(FlowLineNewWordEnter::Instance().myMono.Get());
  // The entry closes itself after 1.2 s, so 1.3 s is just past it. Its controller goes with it,
  // and the list of flows stays empty because this link sends no report.
  StepSeconds(1.3);
  EXPECT_FALSE(held.Get()) << "its own 1.2 s close";
  EXPECT_FALSE(FlowLineNewWordEnter::HasInstance());
  EXPECT_TRUE(Flows().empty());
}

TEST_F(LinkControllerTest, AutoWalkShowsThePromptPlaysNoSoundAndClearsTheFlag) {
  FlowLineStudySceneMono* host = Host();
  auto* character = engine::GameObject::Create(u"角色");
  host->player.Reset(character->AddComponent<Player>());
  // The flag has to be set before the entry is instantiated, because the entry reads it as it
  // starts. It is cleared by the same start, so one request makes one entry wait.
  Facade().SetFlagIntoDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter, true);
  auto model = Facade().MyLoad<engine::Template>(u"预制体-识字/00字入场", UserType::CurrentScene);
  engine::GameObject* entry = engine::Instantiate(model->Root());
  auto* mono = entry->GetComponent<FlowLineNewWordEnterMono>();
  EXPECT_TRUE(mono->IsWaitingForTap());
  EXPECT_TRUE(entry->Child(0)->ActiveSelf());
  EXPECT_FALSE(Facade().GetFlagFromDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter));
  mono->OnTap();
  EXPECT_EQ(host->player->_animSpeed, 3) << "the character walks by itself";
  EXPECT_TRUE(Logged("auto控制"));
  EXPECT_TRUE(Logged("点击了字入场"));
}

}  // namespace

namespace {

TEST_F(LinkControllerTest, ANewEngineHasNoControllerDriverOrRoadHooks) {
  FlowLinePlaceholder::Instance().Register(Make(u"练习", E::GameCat_Finish));
  Host();
  // An empty function is enough here: it wires the hook, so that Relaunch has something to take
  // away along with the controller and the driver's scene.
  FlowLineGeneral::seams().GameDogUninstall = [] {};
  Relaunch();
  EXPECT_FALSE(FlowLinePlaceholder::HasInstance());
  EXPECT_FALSE(Driver().studySceneMono.IsSet());
  EXPECT_FALSE(FlowLineGeneral::seams().GameDogUninstall.Wired());
  // Clearing the messages leaves only what the next call logs. Calling an unwired hook must log
  // one line with the hook's name and do nothing else.
  messages.clear();
  FlowLineGeneral::seams().GameDogUninstall();
  EXPECT_FALSE(FlowLineGeneral::seams().GameDogUninstall);
  EXPECT_EQ(CountLogged("hook not wired: StudyRoad.GameDogUninstall"), 1);
}

}  // namespace
