/*
 * Drives an Animator through a small JSON controller and checks its states, triggers, poses, clip
 * events and warnings. SetUp builds a character that carries a probe and the animator, with a
 * child object whose transform the clips move. Time advances in two ways: engine.StepFrames runs
 * whole frames, probe included, while Animator::Update moves the animator alone by a number of
 * seconds. Results are read from the child's transform, the calls the probe recorded and the
 * warnings a log listener collected. A derived fixture adds sprite files in a temporary directory,
 * and a separate test feeds malformed JSON to the parsers.
 */
#include "engine/render/anim/Animator.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/AnimationClip.h"
#include "engine/render/anim/AnimatorController.h"
#include "engine/render/ui/Methods.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Watches the animator from the frame's own phases and receives its clips' events.
class AnimProbe : public Component {
 public:
  Ref<Animator> animator;
  std::string triggerInUpdate;  // set once, in the next Update
  // Gains one state name per LateUpdate while the animator is set; a test clears it first to look
  // at a single frame.
  std::vector<std::string> seenInLateUpdate;
  std::vector<std::string> calls;  // events, with the frame's Update count
  // Stamped on the OnStep records: "@15" means the 15th Update since the count was zeroed had
  // already run. Calling Animator::Update by hand does not raise it, since that runs no frame.
  int updates = 0;

  void OnStep(int n) {
    calls.push_back("int " + std::to_string(n) + " @" + std::to_string(updates));
  }
  // std::to_string prints a float with six decimals, so the clip's argument 0.5 is recorded as
  // "float 0.500000", the exact text the event test compares.
  void OnLand(float f) { calls.push_back("float " + std::to_string(f)); }
  void OnSay(const std::u16string& s) { calls.push_back("text " + ToUtf8(s)); }

 protected:
  void Update() override {
    ++updates;
    if (!triggerInUpdate.empty() && animator) animator->SetTrigger(triggerInUpdate);
    // Cleared in the same Update that used it, so one assignment by a test gives one SetTrigger,
    // not one a frame.
    triggerInUpdate.clear();
  }
  void LateUpdate() override {
    if (animator) seenInLateUpdate.push_back(animator->CurrentStateName());
  }
};

// Idle (looping, 1 s: the body's x runs 0..1, events at 0.25, 0.5, 0.75), Kaixin (0.5 s, back
// to Idle at its end), Cuole (only from Idle), Jump (unlooped, x 0..10 over 1 s), Empty (no clip).
const char* kController = R"({
  "parameters": [{"name": "Kaixin", "type": "trigger"}, {"name": "Cuole", "type": "trigger"},
                 {"name": "Happy", "type": "bool"}, {"name": "Speed", "type": "float"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"name": "idle", "loop": true, "length": 1,
      "tracks": [{"path": "身体", "component": "Transform", "field": "localPosition.x",
                  "keys": [[0, 0], [1, 1]]}],
      "events": [{"time": 0.25, "function": "OnStep", "argument": 7},
                 {"time": 0.5, "function": "OnLand", "argument": 0.5},
                 {"time": 0.75, "function": "OnSay", "argument": "你好"}]}},
    {"name": "Kaixin", "clip": {"name": "kaixin", "length": 0.5,
      "tracks": [{"path": "身体", "component": "Transform", "field": "localScale.y",
                  "keys": [[0, 1], [0.25, 2], [0.5, 1]]}]}},
    {"name": "Cuole", "clip": {"name": "cuole", "length": 0.5}},
    {"name": "Jump", "clip": {"name": "jump",
      "tracks": [{"path": "身体", "component": "Transform", "field": "localPosition.x",
                  "keys": [[0, 0], [1, 10]]}]}},
    {"name": "Walk", "clip": {"name": "walk", "loop": true, "length": 1}},
    {"name": "Empty"}],
  "transitions": [
    {"from": "*", "to": "Kaixin", "conditions": [{"parameter": "Kaixin"}]},
    {"from": "*", "to": "Walk", "conditions": [{"parameter": "Happy"}]},
    {"from": "Kaixin", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Cuole", "conditions": [{"parameter": "Cuole"}]},
    {"from": "Cuole", "to": "Idle", "exitTime": 1},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Happy", "mode": "ifNot"},
      {"parameter": "Speed", "mode": "less", "threshold": 0.1}], "exitTime": 0.5}]
})";

class AnimatorTest : public rendertest::RenderFixture {
 protected:
  // Builds things in dependency order: the animator type and the event methods are registered
  // before the JSON is parsed, and the child exists before the controller that animates it by path
  // is set.
  void SetUp() override {
    RenderFixture::SetUp();
    Animator::Register();
    // The registered names must equal the "function" strings in kController, and each parameter
    // type must suit that event's argument: 7 for int, 0.5 for float, a string for the text.
    Methods::Register<AnimProbe, int>("OnStep", &AnimProbe::OnStep);
    Methods::Register<AnimProbe, float>("OnLand", &AnimProbe::OnLand);
    Methods::Register<AnimProbe, const std::u16string&>("OnSay", &AnimProbe::OnSay);
    // Keeps warnings alone, in the order logged. The lambda captures the fixture, so it must not
    // outlive it; TearDown removes it by this handle.
    listener = Log::AddListener([this](const LogMessage& m) {
      if (m.type == LogType::Warning) warnings.push_back(m.text);
    });
    std::string error;
    controller = AnimatorController::FromJson(nlohmann::json::parse(kController), error);
    ASSERT_TRUE(controller) << error;
    character = GameObject::Create(u"角色");
    body = GameObject::Create(u"身体", character);
    probe = character->AddComponent<AnimProbe>();
    animator = character->AddComponent<Animator>();
    animator->SetController(controller);
    // The probe is added before the animator exists, so its reference can be filled in only now.
    // Until then its null checks keep Update and LateUpdate from using it.
    probe->animator.Reset(animator);
  }
  void TearDown() override {
    // Removed before the base teardown, so messages logged while the engine is taken down are not
    // added to this fixture's list.
    Log::RemoveListener(listener);
    RenderFixture::TearDown();
  }
  // Counts messages that contain the text, not occurrences within a message: each comparison adds
  // 0 or 1. A result of 1 therefore proves both that the warning came and that it was not
  // repeated.
  int WarningsWith(const std::string& part) const {
    int n = 0;
    for (auto& w : warnings) n += w.find(part) != std::string::npos;
    return n;
  }
  float BodyX() const { return body->LocalPosition().x; }

  std::shared_ptr<AnimatorController> controller;
  GameObject* character = nullptr;
  GameObject* body = nullptr;
  AnimProbe* probe = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> warnings;
  int listener = 0;
};

// The trigger is set inside the probe's Update and the new state must already show in the
// LateUpdate of that same frame, which places the animator's step between the two.
TEST_F(AnimatorTest, ATriggerSetInUpdateSwitchesByLateUpdateAndIsUsedOnce) {
  engine.StepFrames(3);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  probe->seenInLateUpdate.clear();
  probe->triggerInUpdate = "Kaixin";
  engine.StepFrames(1);
  ASSERT_EQ(probe->seenInLateUpdate, (std::vector<std::string>{"Kaixin"}));
  // Used once: Kaixin plays to its end (0.5 s) and goes back to Idle, and stays there.
  engine.StepFrames(29);
  // The frame that switched leaves Kaixin at time 0. After 29 more it is at 29/60 s, just short of
  // 0.5 s; the 30th reaches the exit time.
  EXPECT_EQ(animator->CurrentStateName(), "Kaixin");
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "exit time 1 of a 0.5 s clip: 30 frames";
  engine.StepFrames(60);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// SetTrigger alone must not switch the state at once; the change is decided in the animator's
// step, which leaves room to take the trigger back.
TEST_F(AnimatorTest, ATriggerResetBeforeTheStepSwitchesNothing) {
  engine.StepFrames(2);
  animator->SetTrigger("Kaixin");
  animator->ResetTrigger("Kaixin");
  engine.StepFrames(5);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesIt) {
  animator->SetTrigger("Kaixin");
  engine.StepFrames(1);
  ASSERT_EQ(animator->CurrentStateName(), "Kaixin");
  // Only Idle goes to Cuole: the trigger waits through Kaixin and is taken back in Idle.
  animator->SetTrigger("Cuole");
  // Ten frames put Kaixin at 10/60 s, so it is still playing with Cuole pending. Twenty more reach
  // 0.5 s and return to Idle; the pending trigger is taken one frame later, so a step makes one
  // transition here, not two.
  engine.StepFrames(10);
  EXPECT_EQ(animator->CurrentStateName(), "Kaixin");
  engine.StepFrames(20);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Cuole");
  // Cuole lasts 0.5 s, or 30 frames, so 40 frames leave about ten in Idle, enough for a trigger
  // that had not been used up to start it again.
  engine.StepFrames(40);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "consumed: no second Cuole";
}

// Happy stays true, so the transition from "*" to Walk has its condition met on each frame, even
// in Walk itself. Entering Walk again would hold its time near 0; instead 30 frames bring it to
// 30/60 = 0.5.
TEST_F(AnimatorTest, AnAnyStateBoolDoesNotRestartItsStateEveryFrame) {
  animator->SetBool("Happy", true);
  engine.StepFrames(1);
  ASSERT_EQ(animator->CurrentStateName(), "Walk");
  engine.StepFrames(30);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);
  // Walk leaves for Idle at its exit time 0.5 once Happy is clear (and Speed low).
  animator->SetBool("Happy", false);
  // Happy is cleared when the time is already about 0.5, so that exit point has passed. 40 frames
  // lead to about 70/60 = 1.17, still before 1.5, the same point in the next pass; the following
  // 20 frames reach it.
  engine.StepFrames(40);
  EXPECT_EQ(animator->CurrentStateName(), "Walk") << "waits for 0.5 of the next pass";
  engine.StepFrames(20);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Each row covers the same 2 s in different steps, so each event must fire twice: none lost when a
// step jumps over it, none doubled when a step lands exactly on it. The single 2 s step has to
// deliver both passes at once.
TEST_F(AnimatorTest, EventsFireOncePerPassAfterUpdateWhateverTheStep) {
  struct Row {
    const char* name;
    float dt;
    int steps;  // over 2 s: two passes of the 1 s loop
  };
  const Row rows[] = {{"frames of 1/60 s", 1.f / 60, 120},
                      {"frames of 0.5 s", 0.5f, 4},
                      {"frames of 0.25 s, landing on the events", 0.25f, 8},
                      {"one 2 s step", 2.f, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Returns the animator to its start, so each row begins at time 0 whatever the previous one
    // did.
    animator->Rebind();
    probe->calls.clear();
    for (int i = 0; i < row.steps; ++i) animator->Update(row.dt);
    int ints = 0, floats = 0, texts = 0;
    for (auto& c : probe->calls) {
      // rfind with position 0 is a prefix test. It ignores the "@" count, which means nothing here
      // because no engine frame runs in this loop.
      ints += c.rfind("int 7", 0) == 0;
      floats += c == "float 0.500000";
      texts += c == "text 你好";
    }
    EXPECT_EQ(ints, 2);
    EXPECT_EQ(floats, 2);
    EXPECT_EQ(texts, 2);
    // Normalized time counts passes and does not wrap in a loop: 2 s of a 1 s clip gives 2, not 0.
    EXPECT_NEAR(animator->NormalizedTime(), 2.f, 1e-4f);
  }
  // In the frame loop they come after the frame's Update.
  animator->Rebind();
  probe->calls.clear();
  probe->updates = 0;
  engine.StepFrames(16);  // 16/60 s passes 0.25 in frame 15
  // Frame 15 brings the clip to 15/60 = 0.25 s. The "@15" shows that this frame's Update had
  // already run; an event sent before it would read "@14". The next event, at 0.5 s, is not
  // reached in 16 frames.
  ASSERT_EQ(probe->calls, (std::vector<std::string>{"int 7 @15"}));
}

// The time passed to Play is normalized, so 1.0 is the clip's end, where x is 10. Jump does not
// loop: the pose stays at its last key while the time goes on, past 1.5 after 30 more frames.
TEST_F(AnimatorTest, PlayAtTheEndHoldsTheLastPoseAndTimeRunsPastOne) {
  engine.StepFrames(1);
  animator->Play("Jump", 0, 1.0f);
  EXPECT_EQ(animator->CurrentStateName(), "Jump");
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(BodyX(), 10);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(BodyX(), 10);
  EXPECT_GT(animator->NormalizedTime(), 1.4f);
  EXPECT_EQ(animator->CurrentClipName(), "jump");
  // The jump clip gives no "length" in the JSON, so the 1 s here comes from its last key.
  EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 1);
  // Playing the current state again without a time keeps its time; with one it restarts there.
  animator->Play("Jump");
  EXPECT_GT(animator->NormalizedTime(), 1.4f);
  animator->Play("Jump", -1, 0.25f);
  // A step of zero writes the pose without moving time: a quarter of the way from 0 to 10 is 2.5.
  animator->Update(0);
  EXPECT_FLOAT_EQ(BodyX(), 2.5f);
}

// Disabling stops the engine's own steps, leaving both pose and time where they were. Play and
// Update called directly still work, so a caller can pose a disabled animator: 0.5 s into Idle
// gives x = 0.5.
TEST_F(AnimatorTest, ADisabledAnimatorFreezesButPosesWhenUpdatedByHand) {
  engine.StepFrames(6);
  animator->SetEnabled(false);
  float x = BodyX();
  float t = animator->NormalizedTime();
  engine.StepFrames(30);
  EXPECT_EQ(BodyX(), x);
  EXPECT_EQ(animator->NormalizedTime(), t);
  animator->Play("Idle", 0, 0);
  animator->Update(0.5f);
  EXPECT_FLOAT_EQ(BodyX(), 0.5f);
  // Speed scales the engine's steps; 0 holds the pose.
  animator->SetEnabled(true);
  animator->speed = 2;
  engine.StepFrames(6);  // 0.1 s at double speed
  // Six frames are 0.1 s, doubled to 0.2 s by the speed, so x goes from the 0.5 posed by hand to
  // 0.7.
  EXPECT_NEAR(BodyX(), 0.7f, 1e-4f);
  animator->speed = 0;
  engine.StepFrames(6);
  EXPECT_NEAR(BodyX(), 0.7f, 1e-4f);
}

// A rejected call must leave no trace: had the mistyped SetBool or SetFloat taken effect, the "*"
// transitions would have moved the state to Kaixin or Walk in the two frames that follow.
TEST_F(AnimatorTest, UnknownNamesAndMisuseWarnOnceAndChangeNothing) {
  engine.StepFrames(1);
  animator->SetTrigger("Nope");
  animator->SetTrigger("Nope");
  animator->SetBool("Kaixin", true);  // a trigger, not a bool
  animator->SetFloat("Happy", 1);     // a bool
  animator->Play("Nowhere");
  animator->Play("Kaixin", 3);
  EXPECT_FALSE(animator->GetBool("Nope"));
  engine.StepFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // One warning covers both SetTrigger calls and the GetBool on the same unknown name. The text
  // also names the object, which tells a reader of the log which animator is meant.
  EXPECT_EQ(WarningsWith("[Animator] 角色: no parameter \"Nope\""), 1);
  EXPECT_EQ(WarningsWith("\"Kaixin\" is a trigger, not a bool"), 1);
  EXPECT_EQ(WarningsWith("\"Happy\" is a bool, not a float"), 1);
  EXPECT_EQ(WarningsWith("no state \"Nowhere\""), 1);
  EXPECT_EQ(WarningsWith("no layer 3"), 1);

  GameObject* bare = GameObject::Create(u"空");
  // With no controller, SetTrigger and Update share a single warning and the state name is empty,
  // so the calls do nothing rather than fail.
  auto* none = bare->AddComponent<Animator>();
  none->SetTrigger("Kaixin");
  none->Update(0.1f);
  EXPECT_EQ(none->CurrentStateName(), "");
  EXPECT_EQ(WarningsWith("[Animator] 空: no controller"), 1);
}

// Empty has no clip and so length 0. Dividing a frame number by that length gives infinity for 12
// / 0 and NaN for 0 / 0, and neither may reach the stored time, since a NaN would spoil each later
// sum.
TEST_F(AnimatorTest, AZeroLengthStateTakesTimeZeroInsteadOfANonFiniteOne) {
  engine.StepFrames(1);
  EXPECT_EQ(animator->DefaultStateName(), "Idle");
  animator->Play("Empty");
  float len = animator->CurrentStateLength();
  EXPECT_EQ(len, 0);
  // What a caller posing "frame n of 30 per second" computes for it.
  animator->Play("", 0, 12 / (len * 30));
  animator->Play("", 0, 0 / (len * 30));
  animator->Update(std::numeric_limits<float>::infinity());
  animator->Update(std::nanf(""));
  EXPECT_EQ(animator->NormalizedTime(), 0);
  EXPECT_EQ(WarningsWith("the time is not finite; 0 used"), 1);
  EXPECT_EQ(WarningsWith("not a finite time step; 0 used"), 1);
  // A normal Play afterwards still poses correctly, which shows that none of the non-finite values
  // stayed behind.
  animator->Play("Idle", 0, 0.5f);
  animator->Update(0);
  EXPECT_FLOAT_EQ(BodyX(), 0.5f);
}

// Rebind does three things here: it goes back to the start state, restores parameters to their
// defaults and looks the animated paths up again. The controller names no default state, so Wave,
// the first one listed, is the start.
TEST_F(AnimatorTest, RebindRestartsAndFindsObjectsMadeSince) {
  std::string error;
  auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Speed", "type": "float", "default": 0.5}],
    "states": [{"name": "Wave", "clip": {"loop": true, "length": 1,
      "tracks": [{"path": "身体/帽子", "component": "Transform", "field": "localEulerAngles.z",
                  "keys": [[0, 0], [1, 90]]}]}},
               {"name": "Other"}],
    "transitions": [{"from": "Wave", "to": "Other", "conditions": [
        {"parameter": "Speed", "mode": "greater", "threshold": 1}]}]})"),
                                        error);
  ASSERT_TRUE(c) << error;
  animator->SetController(c);
  animator->Update(0.5f);
  EXPECT_EQ(WarningsWith("animates \"身体/帽子\" Transform.localEulerAngles.z: no object"), 1);
  // Created after the path lookup failed. Speed 3 is above the threshold 1, so the next step
  // leaves Wave, giving Rebind both a changed state and a changed parameter to undo.
  GameObject* hat = GameObject::Create(u"帽子", body);
  animator->SetFloat("Speed", 3);
  animator->Update(0.1f);
  ASSERT_EQ(animator->CurrentStateName(), "Other");
  animator->Rebind();
  EXPECT_EQ(animator->CurrentStateName(), "Wave");
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
  animator->Update(0.5f);
  // The hat is now found: half of a 1 s clip from 0 to 90 degrees is 45.
  EXPECT_FLOAT_EQ(hat->LocalEulerAngles().z, 45);
}

// Adds a real asset root on disk, so that a controller, its clip and the clip's sprite frames are
// loaded by key rather than given inline.
class AnimatorSpriteTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    // The process id in the name keeps test processes running at the same time from sharing, or
    // deleting, one another's files.
    root = fs::temp_directory_path() / ("animator-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "frames");
    engine.Assets().SetRoot(root);
    for (const char* name : {"a", "b", "c"}) {
      std::string error;
      ASSERT_TRUE(
          Bitmap::Create(4, 4)->SavePng(root / "frames" / (std::string(name) + ".png"), error))
          << error;
    }
    std::ofstream(root / "frames" / "blink.anim.json") << R"({"loop": true, "length": 0.3,
      "sprites": [{"component": "SpriteRenderer", "keys": [[0, "frames/a"], [0.1, "frames/b"],
                                                           [0.2, "frames/c"]]}],
      "tracks": [{"component": "SpriteRenderer", "field": "color.a", "keys": [[0, 1], [0.3, 0.4]]},
                 {"component": "SpriteRenderer", "field": "sortingOrder", "keys": [[0, 2], [0.3, 8]]},
                 {"component": "SpriteRenderer", "field": "flipX", "stepped": true,
                  "keys": [[0, 0], [0.15, 1]]},
                 {"path": "身体", "component": "GameObject", "field": "active",
                  "keys": [[0, 1], [0.25, 0]], "stepped": true}]})";
    std::ofstream(root / "blinker.controller.json")
        << R"({"states": [{"name": "Blink", "clip": "frames/blink"}]})";
  }
  void TearDown() override {
    // The engine goes down first, while the asset root still exists; the directory is deleted
    // after that.
    AnimatorTest::TearDown();
    fs::remove_all(root);
  }
  fs::path root;
};

// Steps through a 0.3 s loop and checks a sprite track, interpolated number tracks and stepped
// ones together. At 0.05 s, a sixth of the clip, alpha is 1 - 0.6 / 6 = 0.9 and the order 2 + 6 /
// 6 = 3.
TEST_F(AnimatorSpriteTest, SpriteFramesAndDescribedFieldsFollowTheClip) {
  auto* sprite = character->AddComponent<SpriteRenderer>();
  animator->SetController(engine.Assets().Load<AnimatorController>("blinker"));
  ASSERT_TRUE(animator->controller);
  struct Row {
    // A step in seconds, added to the time so far, not a time in the clip. The rows are thus
    // checked at 0.05, 0.27 and 0.33 s, and their order matters.
    float t;
    const char* frame;
    float alpha;
    int order;
    bool flip;
    bool bodyActive;
  };
  const Row rows[] = {{0.05f, "frames/a", 0.9f, 3, false, true},
                      {0.22f, "frames/c", 0.46f, 7, true, false},
                      {0.06f, "frames/a", 0.94f, 3, false, true}};  // 0.33: the next pass
  animator->Update(0);
  EXPECT_EQ(sprite->sprite->Key(), "frames/a");
  float t = 0;
  for (const Row& row : rows) {
    t += row.t;
    SCOPED_TRACE("at " + std::to_string(t));
    animator->Update(row.t);
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->Key(), row.frame);
    EXPECT_NEAR(sprite->color.a, row.alpha, 0.01f);
    // An integer field takes the interpolated value rounded: at 0.27 s it is 7.4 and gives 7, at
    // 0.33 s (0.03 in the next pass) it is 2.6 and gives 3, where cutting off would give 2.
    EXPECT_EQ(sprite->sortingOrder, row.order);
    EXPECT_EQ(sprite->flipX, row.flip);
    // The body goes inactive at 0.25 s and must come back in the next pass, so the track has to
    // keep writing to an inactive object.
    EXPECT_EQ(body->ActiveSelf(), row.bodyActive);
  }
}

// Uses no fixture, as parsing needs no running engine here. Each row breaks one rule of the
// format, and its reason is a fragment of the expected message, so wording around the fragment may
// change freely.
TEST(AnimatorFiles, BrokenControllersAndClipsAreRefusedWithTheReason) {
  struct Row {
    const char* name;
    const char* json;
    const char* reason;
  };
  const Row controllers[] = {
      {"no states", R"({"states": []})", "at least one state"},
      {"unknown state", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B",
        "exitTime": 1}]})",
       "unknown state"},
      {"unknown parameter", R"({"states": [{"name": "A"}], "transitions": [{"from": "*",
        "to": "A", "conditions": [{"parameter": "X"}]}]})",
       "unknown parameter"},
      {"ifNot on a trigger", R"({"parameters": [{"name": "T", "type": "trigger"}],
        "states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A",
        "conditions": [{"parameter": "T", "mode": "ifNot"}]}]})",
       "does not fit"},
      {"neither conditions nor exit time", R"({"states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B"}]})",
       "needs conditions"},
      {"a state twice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "listed twice"},
      {"a bad inline clip", R"({"states": [{"name": "A", "clip": {"tracks": [{"component":
        "Transform", "field": "localScale.x", "keys": [[-1, 2]]}]}}]})",
       "a key must be"},
  };
  for (const Row& row : controllers) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(row.json), error));
    EXPECT_NE(error.find(row.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(
      AnimationClip::FromJson(nlohmann::json::parse(R"({"events": [{"time": 1}]})"), error));
  EXPECT_NE(error.find("\"function\""), std::string::npos) << error;
}

}  // namespace

namespace {

TEST_F(AnimatorTest, TheCharactersControllerPlaysItsFourStates) {
  engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
  auto* sprite = body->AddComponent<SpriteRenderer>();
  animator->SetController(engine.Assets().Load<AnimatorController>("角色"));
  ASSERT_TRUE(animator->controller);
  // Gives an empty string while no sprite is set, so a missing frame shows as a failed comparison
  // instead of a null dereference.
  auto key = [&] { return sprite->sprite ? sprite->sprite->Key() : std::string(); };
  engine.StepFrames(1);
  EXPECT_EQ(key(), "角色/角色#Idle-0");
  engine.StepFrames(20);
  EXPECT_EQ(key(), "角色/角色#Idle-1");
  animator->SetFloat("Speed", 1);
  // One frame is enough both to enter Walk and to show its first sprite: the new state's pose is
  // written in the step that switches.
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  EXPECT_EQ(key(), "角色/角色#Walk-0");
  animator->SetFloat("Speed", 0);
  animator->SetTrigger("Kaixin");
  engine.StepFrames(15);
  EXPECT_EQ(animator->CurrentStateName(), "Kaixin");
  EXPECT_GT(body->LocalPosition().y, 0.3f) << "jumps";
  // The 15 frames before and these 40 cover Kaixin and the way back. The height must be exactly 0
  // again, so the jump leaves no offset behind in Idle.
  engine.StepFrames(40);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 0);
  animator->SetTrigger("Cuole");
  engine.StepFrames(12);
  EXPECT_EQ(animator->CurrentStateName(), "Cuole");
  EXPECT_NE(body->LocalEulerAngles().z, 0);
  EXPECT_EQ(key(), "角色/角色#Cuole-0");
  // The message is evaluated only when the check fails, that is, when the list has an element;
  // front() is never called on an empty one.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
