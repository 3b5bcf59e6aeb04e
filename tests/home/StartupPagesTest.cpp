// The consent and splash scenes and the start-up dialog queue, in-process over the app's own
// scene files: first and later launches, refusal, a kill in the booklet, clips that end, fail,
// are missing or truncated, and the queue's orders, waits and missing boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/core/Preferences.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "home/DialogueBoxQueueOnParent.h"
#include "home/FlowLineStartScene.h"
#include "home/HomeComponents.h"
#include "tests/core/DialogFixture.h"
#include "engine/core/Prototype.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

// Runs the real consent and splash scenes on copies below the test's own root, so that a test may
// replace the clip, break a scene or delete a template without touching the app's content. The
// home scenes are written by WriteScene, since these tests only need to see that they become
// active.
class StartupTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The component types must be registered before Enter loads a scene that uses them.
    engine::ComponentType::Register<engine::VideoPlayer>("VideoPlayer");
    zuvo::HomeComponents::Register();
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* file : {"scenes/00Agree.json", "scenes/00Load.json"}) {
      fs::create_directories((root / file).parent_path());
      fs::copy_file(content / file, root / file, fs::copy_options::overwrite_existing);
    }
    fs::create_directories(root / "首页面");
    fs::copy(content / "首页面", root / "首页面",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    WriteScene("01首页面");
    WriteScene("01-首页面-古典模式");
  }
  // The splash scene with `clip` (a fixture name, or "" for none) as its opening clip.
  void UseClip(const std::string& clip) {
    // Every fixture is copied to the same path, the one the splash plays. With an empty name the
    // file is removed, because the copied content or an earlier row may have left one there.
    fs::create_directories(root / "视频");
    if (!clip.empty())
      fs::copy_file(fs::path(ZUVO_SOURCE_DIR "/tests/fixtures/home") / clip,
                    root / "视频/开机视频.mp4", fs::copy_options::overwrite_existing);
    else
      fs::remove(root / "视频/开机视频.mp4");
  }
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
  zuvo::DialogueBox* ConsentBox() {
    // Gives null when the scene has no such box, so tests assert on the result before they press a
    // button.
    engine::GameObject* box = engine::GameObject::FindInScenes(u"Canvas/同意框");
    return box ? box->GetComponent<zuvo::DialogueBox>() : nullptr;
  }
  // Seconds of game time from now until the home scene is active (-1: not within `limit`).
  double SecondsUntilHome(double limit) {
    // The scene is checked before the step, so a home that is already active gives 0. Time is
    // counted in frames and not by the wall clock, which keeps the bounds independent of the
    // machine.
    for (double t = 0; t <= limit; t += kFrame) {
      if (Active() == u"01首页面") return t;
      Step();
    }
    return -1;
  }
};

TEST_F(StartupTest, FirstLaunchAsksStoresAtAcceptanceShowsTheBookletThenLoadsTheSplash) {
  const fs::path db = root / "prefs.db";
  engine::Preferences disk;
  ASSERT_TRUE(disk.Open(db.string()));
  // Preferences go to a real file in this test, because what matters is what a second reader finds
  // on disk. The fixture's own store is put back before the file is closed, so that the app's
  // pointer does not outlive this local object.
  engine::Preferences::SetApp(&disk);
  UseClip("clip-1.2s.mp4");
  Enter(u"00Agree");
  EXPECT_TRUE(Logged("加载00Agree"));
  EXPECT_TRUE(Logged("第一次安装"));
  ASSERT_NE(ConsentBox(), nullptr);
  PressRight(ConsentBox());
  StepSeconds(0.6);
  EXPECT_TRUE(Logged("用户同意了隐私协议"));
  EXPECT_TRUE(Logged("用户查看了课表"));
  // The booklet is looked up by the name of an instantiated copy, which carries the suffix
  // (Clone).
  engine::GameObject* booklet =
      engine::GameObject::FindInScenes(u"Canvas/预制体-家长必读-引导页(Clone)");
  ASSERT_NE(booklet, nullptr) << "the booklet is open";
  {
    // Killed now: what another process reads from the file is the acceptance.
    engine::Preferences reader;
    // A second, independent connection sees only what has reached the file. The acceptance must be
    // there while the booklet is still open, or a kill at this point would bring the consent
    // question back at the next launch.
    ASSERT_TRUE(reader.Open(db.string()));
    EXPECT_EQ(reader.GetString("是否首次安装_bool"), "False");
  }
  EXPECT_NE(Active(), u"00Load");
  // Closing the booklet is what starts the splash: it was not active just before, and it is a
  // moment later.
  engine::Destroy(booklet);
  StepSeconds(0.1);
  EXPECT_EQ(Active(), u"00Load");
  EXPECT_TRUE(Logged("加载00load"));
  engine::Preferences::SetApp(&store);
  disk.Close();
}

TEST_F(StartupTest, LaterLaunchesAndLaunchesAfterAKillInTheBookletGoStraightToTheSplash) {
  // The state after a kill in the booklet is the same as after a finished first launch, a stored
  // False, so this one setting covers both cases.
  SetPref(u"是否首次安装_bool", u"False");
  UseClip("clip-1.2s.mp4");
  Enter(u"00Agree");
  Step();
  EXPECT_TRUE(Logged("加载00load"));
  EXPECT_FALSE(Logged("第一次安装"));
  EXPECT_EQ(Active(), u"00Load");
}

TEST_F(StartupTest, RefusalQuitsAndAsksAgainNextTime) {
  UseClip("clip-1.2s.mp4");
  Enter(u"00Agree");
  ASSERT_NE(ConsentBox(), nullptr);
  PressLeft(ConsentBox());
  Step();
  // Quitting is only a request recorded by the engine, so the test goes on and can look at what
  // was stored.
  EXPECT_TRUE(engine.QuitRequested());
  // Refusal must leave the key missing. IsFirstInstall reads a missing key as true, and that is
  // why the next launch asks again.
  EXPECT_EQ(Pref(u"是否首次安装_bool"), u"") << "nothing stored: the default true stands";
  EXPECT_TRUE(zuvo::HPrefs::Me().IsFirstInstall());
}

TEST_F(StartupTest, TheHomeWaitsForTheClipButNeverLessThanASecondAfterThePreload) {
  struct Row {
    const char* name;
    const char* clip;
    double atLeast, atMost;
    bool error;
  };
  // Times from the splash's first frame (the preload starts one frame later).
  const Row rows[] = {
      {"a 1.2 s clip", "clip-1.2s.mp4", 1.2, 1.5, false},
      {"a 0.3 s clip waits for the second", "clip-0.3s.mp4", 1.0, 1.2, false},
      {"no clip fails at once", "", 1.0, 1.2, true},
      {"a truncated file", "truncated.mp4", 1.0, 13.5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Logged searches the collected messages, so a line from the row before would otherwise
    // satisfy or break the checks of this one.
    messages.clear();
    UseClip(row.clip);
    Enter(u"00Load");
    ASSERT_EQ(Active(), u"00Load");
    // The limit lies above the largest upper bound of 13.5 s, and a timeout returns -1, which
    // fails the lower bound.
    const double t = SecondsUntilHome(15);
    EXPECT_GE(t, row.atLeast);
    EXPECT_LE(t, row.atMost);
    EXPECT_TRUE(Logged("开始异步加载"));
    // For the truncated file neither outcome is demanded: a player may report an error or simply
    // stop, and the home has to follow in both cases.
    if (row.error) {
      EXPECT_TRUE(Logged("开机视频播放出错: "));
    } else if (std::string(row.clip) != "truncated.mp4") {
      EXPECT_FALSE(Logged("开机视频播放出错"));
    }
  }
}

TEST_F(StartupTest, TheSloganSweepsRedAndABlankSloganShowsAnEmptyPanel) {
  UseClip("clip-1.2s.mp4");
  SetPref(u"口号", u"波莫识字");
  Enter(u"00Load");
  Step();
  engine::GameObject* panel = engine::GameObject::FindInScenes(u"Canvas/口号面板");
  ASSERT_NE(panel, nullptr);
  auto* text = engine::GameObject::FindInScenes(u"Canvas/口号面板/口号框/口号")
                   ->GetComponent<engine::Text>();
  // Four characters over 1 s take 0.25 s each, so after about 0.55 s two of them are red. The
  // further 0.6 s passes the end of the sweep but stays short of the 1.2 s after which the home
  // may replace the scene.
  StepSeconds(0.55);  // half of the 1 s sweep of a 1.2 s clip
  EXPECT_EQ(text->text, u"<color=#D43939>波莫</color>识字");
  StepSeconds(0.6);
  EXPECT_EQ(text->text, u"<color=#D43939>波莫识字</color>");
  SetPref(u"口号", u" ");
  Enter(u"00Load");
  StepSeconds(0.5);
  // The splash was entered anew, so the panel is looked up again; the earlier pointers belong to
  // the scene that was left.
  panel = engine::GameObject::FindInScenes(u"Canvas/口号面板");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ActiveSelf());
  // The blank slogan appears exactly as stored, without colour tags, so the sweep did not run over
  // it.
  EXPECT_EQ(engine::GameObject::FindInScenes(u"Canvas/口号面板/口号框/口号")
                ->GetComponent<engine::Text>()
                ->text,
            u" ");
}

TEST_F(StartupTest, APreloadThatFailedIsLoggedAndTheHomeIsLoadedPlainly) {
  UseClip("clip-0.3s.mp4");
  // Registered, so the preload is accepted, but unreadable: the load fails.
  Write("scenes/01首页面.json", "{ this is no scene");
  Enter(u"00Load");
  // Long enough for the 0.3 s clip and the one second minimum to pass, after which the failed
  // preload shows its effect.
  StepSeconds(2);
  EXPECT_TRUE(Logged("首页预加载失败"));
  EXPECT_TRUE(Logged("LoadScene: 01首页面")) << "then the plain load";
}

// ---- the start-up dialog queue ----------------------------------------------------------------

class QueueTest : public StartupTest {
 protected:
  // Puts the queue on the canvas as a copy of its template. Flags have to be set before this call,
  // since the queue starts to work within the next frames.
  engine::GameObject* MakeQueue() {
    auto tpl = engine.Assets().Load<engine::Template>("首页面/弹框队列");
    EXPECT_TRUE(tpl && tpl->Root());
    return engine::Instantiate(tpl->Root(), canvas.Get());
  }
  // The end of the queue is read from the log. Messages add up during a test, so once this is true
  // it stays true, and a false result means the queue has not finished so far.
  bool Finished() const { return Logged("忽略 CheckDialogueQueue_Finish"); }
  // Boxes are searched as children of the queue, so null means either that the box is not open or
  // that the queue itself is gone.
  engine::GameObject* Box(std::u16string_view name) {
    return engine::GameObject::FindInScenes(u"Canvas/弹框队列(Clone)/" + std::u16string(name));
  }
};

TEST_F(QueueTest, NoFlagFinishesOneFrameLaterWithoutAShield) {
  MakeQueue();
  EXPECT_FALSE(Finished()) << "never inside the frame that made it";
  Step();
  Step();
  EXPECT_TRUE(Finished());
  EXPECT_EQ(CountOnCanvas(u"shield屏蔽挡板"), 0);
  // The finished queue removes itself from the canvas and does not stay behind empty.
  EXPECT_EQ(engine::GameObject::FindInScenes(u"Canvas/弹框队列(Clone)"), nullptr);
}

TEST_F(QueueTest, TheForcedUpdateComesFirstAndNeverCloses) {
  Facade().SetFlagIntoDict(zuvo::DialogueBoxQueueOnParent::kForcedUpdate, true);
  // Both flags are set so that the order shows: if the optional box came first, the forced one
  // would not be there after a second.
  Facade().SetFlagIntoDict(zuvo::DialogueBoxQueueOnParent::kOptionalUpdate, true);
  MakeQueue();
  StepSeconds(1);
  engine::GameObject* forced = Box(zuvo::DialogueBoxQueueOnParent::kForcedUpdate);
  ASSERT_NE(forced, nullptr);
  auto* box = forced->GetComponent<zuvo::DialogueBox>();
  EXPECT_EQ(box->content->text, u"有特别重大的版本更新。为保证用户体验，本次更新是强制的");
  PressRight(box);
  StepSeconds(1);
  // The button works but does not close the box, so the queue cannot move on and the finish
  // message is not sent.
  EXPECT_NE(Box(zuvo::DialogueBoxQueueOnParent::kForcedUpdate), nullptr) << "it stays";
  EXPECT_FALSE(Finished());
  // A flag is cleared when its turn comes, not when the queue starts. The forced one is used up
  // although its box is still open, while the optional one was not reached and keeps its value.
  EXPECT_TRUE(Facade().GetFlagFromDict(zuvo::DialogueBoxQueueOnParent::kOptionalUpdate));
  EXPECT_FALSE(Facade().GetFlagFromDict(zuvo::DialogueBoxQueueOnParent::kForcedUpdate));
}

TEST_F(QueueTest, TheOptionalUpdateShowsAtOnceAndItsClosingFinishes) {
  // This is a static value shared by the whole process; the last line of the test clears it so
  // that later tests do not see this version.
  zuvo::AllConst::newestVersion = u"2027.01.01";
  Facade().SetFlagIntoDict(zuvo::DialogueBoxQueueOnParent::kOptionalUpdate, true);
  MakeQueue();
  Step();
  // Two frames are enough for the queue to begin and open the box; a delay before the first box
  // would make the lookup below fail.
  Step();
  engine::GameObject* optional = Box(zuvo::DialogueBoxQueueOnParent::kOptionalUpdate);
  ASSERT_NE(optional, nullptr) << "no 0.1 s wait before the first box";
  auto* box = optional->GetComponent<zuvo::DialogueBox>();
  EXPECT_NE(box->content->text.find(u"最新版本号：2027.01.01"), std::u16string::npos);
  PressRight(box);
  StepSeconds(1);
  EXPECT_TRUE(Finished());
  EXPECT_TRUE(Logged("LoadScene") || Logged("02家长界面")) << "its right button opens the parents";
  zuvo::AllConst::newestVersion.clear();
}

TEST_F(QueueTest, AMissingBoxTemplateIsLoggedAndTheQueueGoesOn) {
  // Only the copy below the root is deleted, and SetUp brings it back for the next test.
  fs::remove(root / "首页面/更新弹框-强制.prefab.json");
  Facade().SetFlagIntoDict(zuvo::DialogueBoxQueueOnParent::kForcedUpdate, true);
  MakeQueue();
  StepSeconds(0.5);
  EXPECT_TRUE(Logged("弹框模板不存在"));
  EXPECT_TRUE(Finished());
  // The flag is used up even though no box could be shown, so the same missing template is not
  // tried again. The shield must be gone as well, or the page beneath would stay blocked with
  // nothing to close.
  EXPECT_FALSE(Facade().GetFlagFromDict(zuvo::DialogueBoxQueueOnParent::kForcedUpdate));
  EXPECT_EQ(CountOnCanvas(u"shield屏蔽挡板"), 0);
}

}  // namespace
}  // namespace zuvotest
