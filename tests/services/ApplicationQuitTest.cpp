/*
 * Follows a back press to its effect on the app. A scene change through the facade puts
 * ApplicationQuit on the dashboard's object and enables or disables it by scene name. While it is
 * enabled, a press that finds no registered back action moves the task to the background, which
 * the recording device counts. When BackEventManager holds an action, the press goes to that
 * instead.
 */
#include "services/ApplicationQuit.h"

#include "services/BackEventManager.h"
#include "services/SendToBackground.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::ApplicationQuit;
using zuvo::BackEventManager;

namespace {

class ApplicationQuitTest : public zuvotest::DeviceTest {
 protected:
  int SentToBackground() const { return device->CountOf("MoveTaskToBack"); }
  ApplicationQuit* Quit() { return Dashboard().gameObject()->GetComponent<ApplicationQuit>(); }
};

TEST_F(ApplicationQuitTest, EachFacadeSceneChangeEnablesItExceptForStudyAndReview) {
  EXPECT_EQ(Quit(), nullptr) << "only from the first scene change";
  struct Row {
    const char16_t* scene;
    bool enabled;
  } rows[] = {{u"首页", true},        {u"03小猫场景", false}, {u"03小狗场景", false},
              {u"03成语场景", false}, {u"03识字模块", false}, {u"游乐场", true}};
  // The rows share one component, so their order matters: the last row shows that it is enabled
  // again after four scenes that disabled it.
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.scene));
    Facade().DoWhenLoadNewScene(row.scene);
    ASSERT_NE(Quit(), nullptr);
    EXPECT_EQ(Quit()->Enabled(), row.enabled);
  }
  EXPECT_EQ(Dashboard().gameObject()->GetComponents<ApplicationQuit>().size(), 1u);
}

TEST_F(ApplicationQuitTest, AnEmptyStackSendsTheAppToTheBackgroundOnce) {
  Facade().DoWhenLoadNewScene(u"首页");
  Back();
  EXPECT_EQ(SentToBackground(), 1);
  EXPECT_TRUE(Logged("moveTaskToBack() called!"));
  // Three frames without a new press must not repeat the request.
  Step(3);
  EXPECT_EQ(SentToBackground(), 1);
}

TEST_F(ApplicationQuitTest, StudyScreensKeepTheBackKeyToTheirOwnAction) {
  Facade().DoWhenLoadNewScene(u"03识字模块");
  // The stack is empty here too; it is the component being disabled for this scene that holds the
  // app in front.
  Back();
  EXPECT_EQ(SentToBackground(), 0);
}

TEST_F(ApplicationQuitTest, OnlyTheTopOfTheBackStackAnswersWhenBothCould) {
  Facade().DoWhenLoadNewScene(u"特色功能场景");
  int closed = 0;
  BackEventManager::Register(u"特色功能场景", [&] { ++closed; });
  Back();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(SentToBackground(), 0) << "one press, one answer";

  // A screen that closes itself on back (and so leaves the stack empty) still takes the press.
  BackEventManager::Unregister(u"特色功能场景");
  BackEventManager::Register(u"弹窗", [&] {
    ++closed;
    // The stack is empty by the time this callback returns. If the quit decision looked at it only
    // then, the same press would both close the screen and send the app away.
    BackEventManager::Unregister(u"弹窗");
  });
  Back();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(SentToBackground(), 0);
  Back();
  EXPECT_EQ(SentToBackground(), 1) << "now the stack is empty: the app goes";
}

TEST_F(ApplicationQuitTest, TheStateObjectCarriesSendToBackgroundFromTheStart) {
  zuvo::SendToBackground::InstallSeams();
  // No scene change has happened, so unlike ApplicationQuit this component has to come with the
  // state object itself.
  EXPECT_NE(Dashboard().gameObject()->GetComponent<zuvo::SendToBackground>(), nullptr);
  zuvo::SendToBackground::Of(Dashboard()).MoveTaskToBack();
  EXPECT_EQ(SentToBackground(), 1);
}

}  // namespace
