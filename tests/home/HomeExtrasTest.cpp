// The home pages' small pieces on a hand-stepped clock: the listening fold-out, the audio screen
// lock (its hold to unlock and the mends: a second lock keeps the brightness from before, a lock
// that goes while locked restores the screen), the raised mode button, and where the app's scenes
// place them.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Toggle.h"
#include "home/CrossPlatformAudioLockScreen.h"
#include "home/DynamicFontAtlas.h"
#include "home/FoldoutEffectMono.h"
#include "home/HomeComponents.h"
#include "home/HomeController.h"
#include "home/ModeSwitchButton3D.h"
#include "tests/core/DialogFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

// Drives the home page's small components inside a temporary content folder, stepping engine time
// by hand so that folds, locks and button animations can be read at chosen moments. The base
// fixture supplies the engine, the canvas and the device that records brightness and keep-awake
// requests; the two derived fixtures below build their component on that bare canvas, while the
// fold-out and scene tests open real scene files. The order in setup matters: component types are
// registered and the folders copied before the scenes are registered, and tests open a scene
// before looking anything up in it.
class HomeExtrasTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::HomeComponents::Register();
    engine::AudioSystem::For(engine);
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* folder : {"首页面", "scenes", "音频/咏鹅", "音频/朝代和作者", "成语SO"}) {
      fs::create_directories(root / folder);
      fs::copy(content / folder, root / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const char* stand : {"02家长界面", "00HomePage"}) WriteScene(stand);
    // Runs after the copies and the written scenes, because it registers what the content folder
    // holds at that moment; a scene file added later would not be known to Open.
    engine.Scenes().RegisterScenesInContent();
  }
  // The two steps let the load finish and the new scene's components start before a test reads
  // them.
  void Open(std::u16string_view scene) {
    Facade().MyLoadScene(scene);
    Step();
    Step();
  }
  // Gives null both when the path finds no object and when the object lacks the component, so
  // callers assert on the result before using it.
  template <class T>
  static T* Find(std::u16string_view path) {
    engine::GameObject* g = engine::GameObject::FindInScenes(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // Expects an object that has a RectTransform; a missing one is not caught here.
  static float Height(engine::GameObject* g) {
    return g->GetComponent<engine::RectTransform>()->Size().y;
  }
  // A finger put down at the middle of the screen, or lifted.
  static void Finger(bool down) {
    const engine::Vec2 p{1104, 621};
    engine::Input::Inject(down ? engine::InputEvent::Down(p) : engine::InputEvent::Up(p));
  }
};

// ---- fold-out -------------------------------------------------------------------------------

TEST_F(HomeExtrasTest, TheListeningPanelFoldsOutAndInOverHalfASecond) {
  Open(u"01首页面");
  engine::GameObject* panel = engine::GameObject::FindInScenes(u"Canvas/听一听");
  ASSERT_NE(panel, nullptr);
  auto* fold = panel->GetComponent<zuvo::FoldoutEffectMono>();
  auto* own = panel->GetComponent<engine::Toggle>();
  ASSERT_TRUE(fold && own);
  EXPECT_FLOAT_EQ(fold->_startHeight, 120) << "the folded height, taken at start";
  const float width = panel->GetComponent<engine::RectTransform>()->Size().x;
  struct Row {
    const char* name;
    bool on;
    double after;
    // The bounds are wide because the height depends on the step size. A straight run from 120 to
    // 600 would stand at 120 + 480 * 0.2 = 216 after 0.1 s; taking a share of the remainder on
    // each step gets further, hence 200 to 450.
    float low, high;  // the height lies in [low, high]
  } rows[] = {
      {"a tenth of a second in: part of the way (each step takes t / 0.5 of what is left)", true,
       0.1, 200, 450},
      {"opened to 600 by the end, never past it", true, 0.6, 599, 600},
      {"closing comes back down to the folded height", false, 0.6, 120, 121},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The second row is already on, so its toggle is left alone and its 0.6 s add to the first
    // row's 0.1 s. Rows therefore depend on their order.
    if (own->IsOn() != row.on) own->SetIsOn(row.on);
    StepSeconds(row.after);
    EXPECT_GE(Height(panel), row.low);
    EXPECT_LE(Height(panel), row.high);
    // A fold lasts 0.5 s, so the rows that wait 0.6 s must also find it finished, not merely close
    // to its target.
    if (row.after > 0.5) EXPECT_FALSE(fold->Folding());
  }
  // Folding may change the height alone; a width that drifted would show here after a full open
  // and close.
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::RectTransform>()->Size().x, width);
  own->SetIsOn(true);
  // Stops the opening partway, a fifth into its 0.5 s. If that fold kept running beside the
  // closing one, the height would be pulled towards 600 instead of settling at 120.
  StepSeconds(0.1);
  own->SetIsOn(false);  // a close while opening: the new fold wins
  StepSeconds(0.6);
  EXPECT_NEAR(Height(panel), 120, 1);
}

TEST_F(HomeExtrasTest, ClosingTheFoldOutSwitchesOffTheToggleClickedLastAndItsPlayer) {
  Open(u"01首页面");
  auto* own = Find<engine::Toggle>(u"Canvas/听一听");
  auto* fold = Find<zuvo::FoldoutEffectMono>(u"Canvas/听一听");
  auto* poems = Find<engine::Toggle>(u"Canvas/听一听/听古诗");
  auto* home = Find<zuvo::HomeController>(u"Canvas");
  ASSERT_TRUE(own && fold && poems && home);
  int parent = 0, child = 0;
  // Plain counters take the place of whatever the callbacks held, so the totals at the end cover
  // the whole open, choose and close sequence.
  fold->callOnClickParent = [&parent] { ++parent; };
  fold->callOnClickChild = [&child] { ++child; };
  own->SetIsOn(true);
  StepSeconds(0.6);
  poems->SetIsOn(true);
  Step();
  // The fold-out remembers the toggle clicked last; closing the panel uses this to know which one
  // to switch off.
  EXPECT_EQ(fold->currentClickToggle.Get(), poems);
  ASSERT_NE(home->CurrentPlayer(), nullptr);
  // Closes the panel alone. The poems toggle is not touched by the test again, so its going off
  // and the player's leaving both follow from the fold-out.
  own->SetIsOn(false);
  StepSeconds(0.6);
  EXPECT_FALSE(poems->IsOn());
  EXPECT_EQ(home->CurrentPlayer(), nullptr) << "the player flew back and went";
  EXPECT_EQ(parent, 1) << "on opening only";
  // The first child call comes from switching the poems on, the second from the panel's close
  // switching them off.
  EXPECT_EQ(child, 2) << "on and off";
}

// ---- audio screen lock ----------------------------------------------------------------------

class AudioLockTest : public HomeExtrasTest {
 protected:
  // Builds the lock by hand with a known brightness of 0.7, so a restored value cannot be confused
  // with the dimmed 0.01. The lock's source and overlay template are assigned before the first
  // step, so they are in place when it begins to run.
  void SetUp() override {
    HomeExtrasTest::SetUp();
    auto* host = engine::GameObject::Create(u"锁", canvas.Get());
    source = host->AddComponent<engine::AudioSource>();
    template_ = engine::GameObject::Create(u"遮罩", canvas.Get());
    template_->AddComponent<engine::RectTransform>();
    // The button sits one level below the template's root, so the lock has to search the overlay's
    // children to find what unlocks it.
    engine::GameObject::Create(u"解锁", template_)->AddComponent<engine::Button>();
    // An inactive template stays off the screen; the overlay made from it must therefore be
    // switched on when the lock comes.
    template_->SetActive(false);
    engine::GameObject::Create(u"别的",
                               canvas.Get());  // drawn after the lock until the overlay comes
    device->SetScreenBrightness(0.7f);
    lock = host->AddComponent<zuvo::CrossPlatformAudioLockScreen>();
    lock->audioSource = source;
    lock->lockScreenOverlayPrefab = template_;
    Step();
  }
  void Play() {
    // The sound has to outlast the roughly 13 s that the locking test steps through, because its
    // last check expects it still playing. 20000 samples at 1000 a second last 20 s.
    source->SetClip(engine::AudioClip::Create(u"故事", 20000, 1, 1000));
    source->Play();
  }
  engine::AudioSource* source = nullptr;
  engine::GameObject* template_ = nullptr;
  zuvo::CrossPlatformAudioLockScreen* lock = nullptr;
};

TEST_F(AudioLockTest, PlacedItDoesNothingStartedItLocksWhileSoundPlays) {
  EXPECT_FLOAT_EQ(lock->checkTime, 3);
  Play();
  // Seven seconds would span two 3 s checks, so a lock that ran without being started would have
  // shown itself.
  StepSeconds(7);
  EXPECT_FALSE(lock->isLocked) << "the app never starts it";
  lock->StartUsing();
  StepSeconds(2.9);
  EXPECT_FALSE(lock->isLocked) << "checked every 3 s";
  // Brings the time since StartUsing to 3.1 s, just past the first check; at 2.9 s the screen was
  // still open.
  StepSeconds(0.2);
  ASSERT_TRUE(lock->isLocked);
  EXPECT_FLOAT_EQ(device->ScreenBrightness(), 0.01f);
  EXPECT_EQ(device->LastDetail("KeepScreenOn"), "on");
  engine::GameObject* overlay = lock->lockScreenOverlay.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->ActiveInHierarchy());
  EXPECT_EQ(overlay->Parent(), canvas);
  EXPECT_EQ(overlay->SiblingIndex(), int(canvas->Children().size()) - 1) << "over the rest";
  // Presses the button directly, so this covers the unlock by button separately from the unlock by
  // holding a finger.
  overlay->GetComponentInChildren<engine::Button>()->Press();
  Step();
  EXPECT_FALSE(lock->isLocked) << "its first button unlocks";
  EXPECT_FLOAT_EQ(device->ScreenBrightness(), 0.7f);
  EXPECT_EQ(device->LastDetail("KeepScreenOn"), "off");
  EXPECT_FALSE(overlay->ActiveInHierarchy());
  StepSeconds(3.1);
  EXPECT_TRUE(lock->isLocked) << "still playing: locked again";
  EXPECT_EQ(lock->lockScreenOverlay.Get(), overlay) << "made once, shown again";
}

TEST_F(AudioLockTest, AFingerHeldForOneAndAHalfSecondsUnlocks) {
  struct Row {
    const char* name;
    double firstHold;  // seconds, then the finger is lifted (0: no first touch)
    double secondHold;
    bool unlocked;
  } rows[] = {
      {"held 1.5 s", 0, 1.55, true},
      {"held 1.4 s", 0, 1.4, false},
      {"lifted at 1 s: the count starts over", 1.0, 1.0, false},
      {"lifted at 1 s, then held 1.5 s", 1.0, 1.55, true},
  };
  // Nothing is playing in this test, so the lock comes from the LockScreen call in each row and
  // not from the timed check.
  lock->StartUsing();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    lock->LockScreen();
    if (row.firstHold > 0) {
      Finger(true);
      StepSeconds(row.firstHold);
      Finger(false);
      // The lift needs its own step before the next touch, otherwise the two holds could be seen
      // as one. With holds of 1.0 s and 1.0 s, a count that carried over would reach 2.0 s and
      // wrongly unlock.
      Step();
      EXPECT_TRUE(lock->isLocked);
    }
    Finger(true);
    StepSeconds(row.secondHold);
    // Read while the finger is still down: the unlock comes at 1.5 s of holding, without waiting
    // for the lift. The extra 0.05 s in the rows leaves room for the step size.
    EXPECT_EQ(lock->isLocked, !row.unlocked);
    Finger(false);
    Step();
    // Rows that stayed locked are opened here, so each row starts from an unlocked screen.
    lock->UnlockScreen();
  }
}

TEST_F(AudioLockTest, OnlyALockedScreenIsGivenBackItsBrightnessAndGoingWhileLockedDoesIt) {
  lock->LockScreen();
  // By now the screen is at the dimmed level. Reading the brightness again would store 0.01 as the
  // original, and unlocking would then leave the screen dark.
  lock->LockScreen();
  EXPECT_FLOAT_EQ(lock->originalBrightness, 0.7f) << "not the dimmed 0.01";
  lock->UnlockScreen();
  EXPECT_FLOAT_EQ(device->ScreenBrightness(), 0.7f);
  lock->StartUsing();
  device->SetScreenBrightness(0.4f);  // the parent turns it down while unlocked
  // The hold lasts 2 s, longer than the 1.5 s that unlocks, and an explicit unlock follows it.
  // Either one would bring back the old 0.7 over the chosen 0.4 if the locked state were not
  // checked first.
  Finger(true);
  StepSeconds(2);
  Finger(false);
  Step();
  lock->UnlockScreen();
  EXPECT_FLOAT_EQ(device->ScreenBrightness(), 0.4f)
      << "unlocked: a hold or an unlock gives back nothing";
  device->SetScreenBrightness(0.7f);
  lock->LockScreen();
  // Destroyed at once and checked without a step, so the restoring has to happen during the
  // destruction itself.
  engine::DestroyImmediate(lock->gameObject());
  EXPECT_FLOAT_EQ(device->ScreenBrightness(), 0.7f) << "never left dim";
  EXPECT_EQ(device->LastDetail("KeepScreenOn"), "off") << "nor awake";
}

// ---- raised mode button ---------------------------------------------------------------------

class ModeButtonTest : public HomeExtrasTest {
 protected:
  // Stores the mode and sets the position before adding the component, because it takes its
  // pressed state and its base height of 500 from them. The tests read the result with no step in
  // between.
  zuvo::ModeSwitchButton3D* Make(bool classical) {
    zuvo::HPrefs::Me().SetIsClassicalMode(classical);
    auto* face = engine::GameObject::Create(u"模式", canvas.Get());
    auto* rt = face->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({300, 110});
    rt->SetAnchoredPosition({560, 500});
    faceImage = face->AddComponent<engine::Image>();
    face->AddComponent<engine::Button>();
    return face->AddComponent<zuvo::ModeSwitchButton3D>();
  }
  static float Y(zuvo::ModeSwitchButton3D* b) {
    return b->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  }
  static float ShadowAlpha(zuvo::ModeSwitchButton3D* b) {
    return b->Shadow()->GetComponent<engine::Image>()->color.a;
  }
  static float HighlightAlpha(zuvo::ModeSwitchButton3D* b) {
    return b->Highlight()->GetComponent<engine::Image>()->color.a;
  }
  engine::Image* faceImage = nullptr;
};

TEST_F(ModeButtonTest, TheStoredModeIsShownPressedOnTheClassicalPageRaisedOnTheNew) {
  struct Row {
    // Lift is added to the base height: pressed rests at 500, raised at 500 + 10 = 510. Pressed
    // also hides the highlight and fades the shadow to 0.15.
    bool classical;
    float lift;
    engine::Color face;
    float highlight, shadow;
  } rows[] = {
      {true, 0, {0.35f, 0.62f, 0.23f, 1}, 0, 0.15f},
      {false, 10, {0.48f, 0.78f, 0.31f, 1}, 0.25f, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.classical);
    zuvo::ModeSwitchButton3D* b = Make(row.classical);
    EXPECT_EQ(b->IsPressed(), row.classical);
    EXPECT_FLOAT_EQ(b->BaseY(), 500);
    EXPECT_FLOAT_EQ(Y(b), 500 + row.lift);
    EXPECT_EQ(faceImage->color, row.face);
    EXPECT_FLOAT_EQ(HighlightAlpha(b), row.highlight);
    EXPECT_FLOAT_EQ(ShadowAlpha(b), row.shadow);
    engine::GameObject* shadow = b->Shadow();
    EXPECT_EQ(shadow->Name(), u"ModeSwitchShadow");
    EXPECT_EQ(shadow->SiblingIndex() + 1, b->gameObject()->SiblingIndex()) << "just behind";
    // The shadow stays at the base height in both states, so the raised face stands 10 above it.
    // It takes no raycasts, which keeps touches for the button.
    EXPECT_FLOAT_EQ(shadow->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 500);
    EXPECT_FALSE(shadow->GetComponent<engine::Image>()->raycastTarget);
    // A Ref turns false once its object is gone, so it can be tested after the destruction where
    // the raw pointer could not. Destroying takes effect with the step, which also clears the
    // canvas for the next row.
    engine::Ref<engine::GameObject> kept(shadow);
    engine::Destroy(b->gameObject());
    Step();
    EXPECT_FALSE(kept) << "the shadow goes with the button";
  }
}

TEST_F(ModeButtonTest, HeldItSinksLetGoItSpringsBackAndSetPressedAnimates) {
  zuvo::ModeSwitchButton3D* b = Make(false);
  engine::PointerEventData e;
  b->OnPointerDown(e);
  StepSeconds(0.07);  // 0.6 of the 0.1 s press
  EXPECT_NEAR(Y(b), 500, 0.01);
  // A held button's shadow goes down to 0.1, fainter than the 0.15 of the resting pressed state,
  // so the two are not interchangeable.
  EXPECT_NEAR(ShadowAlpha(b), 0.1f, 0.01);
  EXPECT_FALSE(b->IsPressed()) << "a press does not change the state";
  b->OnPointerUp(e);
  StepSeconds(0.2);
  EXPECT_NEAR(Y(b), 510, 0.01) << "back up: raised is the state shown";
  EXPECT_NEAR(ShadowAlpha(b), 1, 0.01);
  b->SetPressed(true, true);
  // The waits add up to 0.15 s: partway down after 0.05 s, at rest on 500 after the second.
  StepSeconds(0.05);
  EXPECT_GT(Y(b), 500) << "animated, not at once";
  StepSeconds(0.1);
  EXPECT_NEAR(Y(b), 500, 0.01);
  EXPECT_EQ(faceImage->color, b->facePressed);
  // Set while the face still has its pressed colour. The unanimated change then moves the button
  // to 510 at once, with no step, and leaves that colour as it was.
  b->keepFaceColor = true;
  b->SetPressed(false, false);
  EXPECT_FLOAT_EQ(Y(b), 510);
  EXPECT_EQ(faceImage->color, b->facePressed) << "the face keeps its own colour";
}

// ---- the app's scenes -----------------------------------------------------------------------

TEST_F(HomeExtrasTest, TheScenesPlaceTheLockUnstartedTheMarkerAndTheRaisedButton) {
  Open(u"01首页面");
  auto* lock = Find<zuvo::CrossPlatformAudioLockScreen>(u"Canvas/音频锁屏");
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(lock->startUsingOnStart);
  EXPECT_FALSE(lock->InUse());
  EXPECT_TRUE(lock->audioSource && lock->lockScreenOverlayPrefab);
  EXPECT_FALSE(lock->lockScreenOverlayPrefab->ActiveSelf()) << "the overlay template waits";
  EXPECT_NE(Find<zuvo::DynamicFontAtlas>(u"Canvas/标题"), nullptr);
  // Stored before the scene opens, since the button there takes its state from the stored mode
  // when it starts.
  zuvo::HPrefs::Me().SetIsClassicalMode(true);
  Open(u"01-首页面-古典模式");
  auto* mode = Find<zuvo::ModeSwitchButton3D>(u"Canvas/新版首页");
  ASSERT_NE(mode, nullptr);
  EXPECT_TRUE(mode->IsPressed()) << "pressed in on the classical page";
  EXPECT_NE(engine::GameObject::FindInScenes(u"Canvas/ModeSwitchShadow"), nullptr);
}

}  // namespace
}  // namespace zuvotest
