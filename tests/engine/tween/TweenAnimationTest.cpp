/*
 * Runs authored tween components inside a real engine, one fixture per test, and checks where the
 * animated object stands after a set amount of stepped time. Most tests follow one path: create an
 * inactive object, add the component and fill its fields, activate it so the tween can start, step
 * the clock, then read the object back. Tables of cases drive the broader tests, with expected
 * numbers worked out by hand from linear or quadratic easing. Log messages other than plain ones
 * are gathered in the fixture, so some tests can also require silence. Later tests build templates
 * from JSON, count the manager's active tweens across many copies, and feed in bad fields.
 */
#include "engine/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Scene.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

using Values = std::vector<float>;

class TweenAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    RegisterRenderTypes();  // the template's RectTransform and Image
    TweenAnimation::Register();
    // The callback holds a pointer to this fixture, so the id it returns must be kept for TearDown
    // to remove it.
    listener = Log::AddListener([this](const LogMessage& m) {
      if (m.type != LogType::Log) warnings.push_back(m.text);
    });
  }
  // Must run before the members go: warnings is declared after engine and so is destroyed first,
  // and a message logged while the engine shuts down would otherwise be pushed into a dead vector.
  void TearDown() override { Log::RemoveListener(listener); }

  // An inactive object, so fields are set before the component's first enable.
  GameObject* Inactive(const char16_t* name = u"thing") {
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);
    return g;
  }
  // Expects an object that is not yet active in the scene, since enabling may start the tween with
  // whatever the fields then hold. T is named only for other component types, such as the path
  // tween.
  template <class T = TweenAnimation, class F>
  T* Add(GameObject* g, F setUp) {
    T* a = g->AddComponent<T>();
    // Linear keeps the expected numbers simple: a quarter of the time is a quarter of the way. It
    // is set before setUp runs, so a test can still choose another ease there.
    a->ease.value = Ease::Linear;
    setUp(*a);
    return a;
  }
  // Steps whole frames of 1/64 s, a length that floating point holds exactly, so quarter and half
  // seconds add up without drift. Adding 0.5 rounds to the nearest frame: 0.25 gives 16 frames,
  // and 1.1 gives 70, which is 1.09375 s.
  void Seconds(double s) { engine.StepFrames(static_cast<int>(s * 64 + 0.5), 1.0 / 64); }

  Engine engine;
  int listener = 0;
  std::vector<std::string> warnings;
};

Values ThreeOf(Vec3 v) {
  return {v.x, v.y, v.z};
}

// One row per kind and target type. The order of values in read fixes the order in absolute and
// relative, and some rows also read a channel the tween must leave alone, such as y for moveX or
// red for a fade.
struct KindCase {
  const char* name;
  TweenKind kind;
  std::function<void(GameObject&, TweenAnimation&)> prepare;  // start value and end value
  std::function<Values(GameObject&)> read;
  // With relative set, the end value is added to the start: move goes from (1, 2, 0) by (5, -2, 0)
  // to (6, 0, 0). The absolute result also serves as the starting point when a tween plays from
  // its end value.
  Values absolute, relative;  // where it ends
};

const std::vector<KindCase>& KindCases() {
  // Built once on first use and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<KindCase> cases = {
      {"move",
       TweenKind::Move,
       [](GameObject& g, TweenAnimation& a) {
         g.SetLocalPosition({1, 2, 0});
         a.endValueV3 = {5, -2, 0};
       },
       [](GameObject& g) { return ThreeOf(g.Position()); },
       {5, -2, 0},
       {6, 0, 0}},
      {"localMove",
       TweenKind::LocalMove,
       [](GameObject& g, TweenAnimation& a) {
         g.SetLocalPosition({1, 2, 3});
         a.endValueV3 = {4, 4, 4};
       },
       [](GameObject& g) { return ThreeOf(g.LocalPosition()); },
       {4, 4, 4},
       {5, 6, 7}},
      {"moveX",
       TweenKind::MoveX,
       [](GameObject& g, TweenAnimation& a) {
         g.SetLocalPosition({1, 2, 0});
         a.endValueFloat = 4;
       },
       [](GameObject& g) {
         return Values{g.Position().x, g.Position().y};
       },
       {4, 2},
       {5, 2}},
      {"moveY",
       TweenKind::MoveY,
       [](GameObject& g, TweenAnimation& a) {
         g.SetLocalPosition({1, 2, 0});
         a.endValueFloat = -6;
       },
       [](GameObject& g) {
         // y comes first here, so the expected pairs read {y, x}: 2 - 6 = -4 for the relative
         // case, with x staying at 1.
         return Values{g.Position().y, g.Position().x};
       },
       {-6, 1},
       {-4, 1}},
      {"scale",
       TweenKind::Scale,
       [](GameObject& g, TweenAnimation& a) {
         // No start is set, so the relative result counts on a new object's scale of (1, 1, 1):
         // adding (2, 3, 1) gives (3, 4, 2).
         a.endValueV3 = {2, 3, 1};
       },
       [](GameObject& g) { return ThreeOf(g.LocalScale()); },
       {2, 3, 1},
       {3, 4, 2}},
      {"rotate",
       TweenKind::Rotate,
       [](GameObject& g, TweenAnimation& a) {
         g.SetLocalEulerAngles({0, 0, 10});
         a.endValueV3 = {0, 0, 90};
       },
       [](GameObject& g) { return Values{g.RotationZ()}; },
       {90},
       {100}},
      {"localRotate",
       TweenKind::LocalRotate,
       [](GameObject& g, TweenAnimation& a) {
         g.SetLocalEulerAngles({0, 0, -20});
         a.endValueV3 = {0, 0, 40};
       },
       [](GameObject& g) { return ThreeOf(g.LocalEulerAngles()); },
       {0, 0, 40},
       {0, 0, 20}},
      {"fade image",
       TweenKind::Fade,
       [](GameObject& g, TweenAnimation& a) {
         g.AddComponent<RectTransform>();
         // Starting alpha 0.8 plus 0.2 makes exactly full opacity in the relative case. Red and
         // green differ from each other, so a fade that touched the colour would show.
         g.AddComponent<Image>()->color = {1, 0.5f, 0.5f, 0.8f};
         a.endValueFloat = 0.2f;
       },
       [](GameObject& g) {
         Color c = g.GetComponent<Image>()->color;
         return Values{c.a, c.r, c.g};
       },
       {0.2f, 1, 0.5f},
       {1, 1, 0.5f}},
      {"fade group",
       TweenKind::Fade,
       [](GameObject& g, TweenAnimation& a) {
         g.AddComponent<CanvasGroup>()->SetAlpha(0.6f);
         a.endValueFloat = 0.2f;
       },
       [](GameObject& g) { return Values{g.GetComponent<CanvasGroup>()->Alpha()}; },
       {0.2f},
       {0.8f}},
      {"color",
       TweenKind::Color,
       [](GameObject& g, TweenAnimation& a) {
         g.AddComponent<RectTransform>();
         // Alpha starts at 0.5 and is animated with the other channels: the absolute end leaves it
         // at 0.5, the relative one takes it to 0.5 + 0.5 = 1.
         g.AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 0.5f};
         a.endValueColor = {0.6f, 0.4f, 0.2f, 0.5f};
       },
       [](GameObject& g) {
         Color c = g.GetComponent<Image>()->color;
         return Values{c.r, c.g, c.b, c.a};
       },
       {0.6f, 0.4f, 0.2f, 0.5f},
       {0.8f, 0.6f, 0.4f, 1}},
      {"fillAmount",
       TweenKind::FillAmount,
       [](GameObject& g, TweenAnimation& a) {
         g.AddComponent<RectTransform>();
         g.AddComponent<Image>()->fillAmount = 0.25f;
         a.endValueFloat = 0.5f;
       },
       [](GameObject& g) { return Values{g.GetComponent<Image>()->fillAmount}; },
       {0.5f},
       {0.75f}},
      {"anchorPos",
       TweenKind::AnchorPos,
       [](GameObject& g, TweenAnimation& a) {
         g.AddComponent<RectTransform>()->SetAnchoredPosition({10, 20});
         a.endValueV2 = {30, -20};
       },
       [](GameObject& g) {
         Vec2 p = g.GetComponent<RectTransform>()->AnchoredPosition();
         return Values{p.x, p.y};
       },
       {30, -20},
       {40, 0}},
      {"size",
       TweenKind::Size,
       [](GameObject& g, TweenAnimation& a) {
         g.AddComponent<RectTransform>()->SetSizeDelta({100, 100});
         a.endValueV2 = {50, 80};
       },
       [](GameObject& g) {
         Vec2 s = g.GetComponent<RectTransform>()->SizeDelta();
         return Values{s.x, s.y};
       },
       {50, 80},
       {150, 180}},
  };
  return cases;
}

void ExpectNear(const Values& got, const Values& want, const std::string& what) {
  // A failed ASSERT returns from this helper only, which keeps the loop from indexing past the
  // shorter list. The calling test carries on.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-3) << what << " [" << i << "]";
}

// Crosses each row of the table with the three ways of reading the end value, and samples at half
// time and at the end. The half-time sample shows both that the ease is applied and which way the
// tween runs.
TEST_F(TweenAnimationTest, EveryKindReachesItsEndAbsoluteRelativeOrFromWithItsEase) {
  enum Mode { Absolute, Relative, From };
  for (const KindCase& k : KindCases()) {
    for (Mode mode : {Absolute, Relative, From}) {
      std::string what = std::string(k.name) + (mode == Absolute   ? " absolute"
                                                : mode == Relative ? " relative"
                                                                   : " from");
      GameObject* g = Inactive();
      TweenAnimation* a = Add(g, [&](TweenAnimation& t) {
        // prepare sets the start state and end value while the object is inactive. The fields
        // below are common to all rows, and the ease here replaces the linear one that Add has
        // set.
        k.prepare(*g, t);
        t.animationType.value = k.kind;
        t.duration = 1;
        t.ease.value = Ease::InQuad;
        t.relative = mode == Relative;
        t.from = mode == From;
      });
      // Has to be read before activation, because a tween that plays from its end value may move
      // the object as soon as it starts.
      const Values start = k.read(*g);
      const Values end = mode == Absolute ? k.absolute : mode == Relative ? k.relative : start;
      // From plays from the end value back to where it stood.
      const Values first = mode == From ? k.absolute : start;
      g->SetActive(true);
      Seconds(0.5);
      Values mid(first.size());
      // InQuad squares the time, so half time gives 0.5 * 0.5 = 0.25. For moveX played from its
      // end value, first is 4 and end is 1, so mid is 4 + (1 - 4) * 0.25 = 3.25.
      for (size_t i = 0; i < first.size(); ++i) mid[i] = first[i] + (end[i] - first[i]) * 0.25f;
      ExpectNear(k.read(*g), mid, what + ": InQuad is a quarter of the way at half time");
      EXPECT_TRUE(a->IsPlaying()) << what;
      Seconds(0.5);
      ExpectNear(k.read(*g), end, what + " at its duration");
      EXPECT_FALSE(a->IsPlaying()) << what;
      Destroy(g);
      // A step of zero length gives the engine a frame after Destroy without moving time on, so
      // the next case starts from a cleared scene.
      engine.Step(0);
    }
  }
}

// Whatever types an object carries and in whatever order (the lookup keeps what it learnt of each
// type from object to object), a fade takes its first live CanvasGroup, else its first live
// Image or Text.
TEST_F(TweenAnimationTest, AFadeTakesTheFirstLiveGroupElseTheFirstLiveImageOrText) {
  enum Part { AnImage, AText, AGroup };
  struct Case {
    const char* name;
    std::vector<Part> parts;
    int going;  // destroyed just before the tween is made, or -1
    int faded;
  };
  const Case cases[] = {
      {"image", {AnImage}, -1, 0},
      {"text", {AText}, -1, 0},
      {"image, group", {AnImage, AGroup}, -1, 1},
      {"group, image", {AGroup, AnImage}, -1, 0},
      {"image, image", {AnImage, AnImage}, -1, 0},
      {"going image, text", {AnImage, AText}, 0, 1},
      {"going group, image", {AGroup, AnImage}, 0, 1},
      {"text, image", {AText, AnImage}, -1, 0},
  };
  for (const Case& c : cases) {
    GameObject* g = Inactive();
    g->AddComponent<RectTransform>();
    std::vector<Component*> parts;
    for (Part p : c.parts) {
      if (p == AnImage) parts.push_back(g->AddComponent<Image>());
      if (p == AText) parts.push_back(g->AddComponent<Text>());
      if (p == AGroup) parts.push_back(g->AddComponent<CanvasGroup>());
    }
    Add(g, [](TweenAnimation& t) {
      t.animationType.value = TweenKind::Fade;
      t.endValueFloat = 0;
    });
    // Destroyed after the component is set up but before activation makes the tween, so the lookup
    // meets a part that is on its way out and has to pass over it.
    if (c.going >= 0) Destroy(parts[c.going]);
    g->SetActive(true);
    // No duration is set, so this relies on the default of one second, with a quarter second to
    // spare.
    Seconds(1.25);
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
      // The destroyed part's pointer must not be touched after the engine has stepped.
      if (i == c.going) continue;
      // The cast has to follow the recorded part, since the list holds plain Component pointers.
      // Image and Text both keep their colour in Graphic; a group has its own alpha.
      float alpha = c.parts[i] == AGroup ? static_cast<CanvasGroup*>(parts[i])->Alpha()
                                         : static_cast<Graphic*>(parts[i])->color.a;
      // Parts start at alpha 1 and the fade ends at 0, so the expected part must reach 0 and the
      // others must still stand at 1.
      EXPECT_NEAR(alpha, i == c.faded ? 0 : 1, 1e-3) << c.name << " [" << i << "]";
    }
    Destroy(g);
    engine.Step(0);
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// These kinds swing round the start and have no end of their own, so the test asks for movement at
// half time and for the original position, scale and rotation once the half second is over.
TEST_F(TweenAnimationTest, PunchAndShakeEndWhereTheyBegan) {
  for (TweenKind kind : {TweenKind::PunchPosition, TweenKind::PunchScale, TweenKind::PunchRotation,
                         TweenKind::ShakePosition, TweenKind::ShakeScale}) {
    GameObject* g = Inactive();
    g->SetLocalPosition({3, 4, 0});
    Add(g, [&](TweenAnimation& t) {
      t.animationType.value = kind;
      t.endValueV3 = {2, 2, 0};
      t.duration = 0.5f;
    });
    g->SetActive(true);
    Seconds(0.25);
    Values mid = ThreeOf(g->LocalPosition());
    Values midScale = ThreeOf(g->LocalScale());
    Values midTurn = ThreeOf(g->LocalEulerAngles());
    // One check serves all the kinds: whichever of position, scale or rotation a kind works on, a
    // change in any of them is enough.
    EXPECT_TRUE(mid != Values({3, 4, 0}) || midScale != Values({1, 1, 1}) ||
                midTurn != Values({0, 0, 0}))
        << NameOf(kind) << " moves something";
    Seconds(0.5);
    ExpectNear(ThreeOf(g->LocalPosition()), {3, 4, 0}, NameOf(kind));
    ExpectNear(ThreeOf(g->LocalScale()), {1, 1, 1}, NameOf(kind));
    ExpectNear(ThreeOf(g->LocalEulerAngles()), {0, 0, 0}, NameOf(kind));
  }
}

TEST_F(TweenAnimationTest, LoopsRestartYoyoAndIncrementalAfterOneTwoAndThreeLoops) {
  struct Case {
    LoopType type;
    // Each loop takes the default second and covers 10 units, so a quarter in is 2.5. Yoyo runs
    // its second loop back, at 10 - 2.5 = 7.5, and incremental adds 10 for each finished loop,
    // giving 12.5 and 22.5.
    float at[3];  // a quarter into loops 1, 2 and 3
    // Three is an odd number of loops, so yoyo finishes on a forward run at 10. Incremental ends
    // at 3 * 10 = 30.
    float end;
  };
  const Case cases[] = {
      {LoopType::Restart, {2.5f, 2.5f, 2.5f}, 10},
      {LoopType::Yoyo, {2.5f, 7.5f, 2.5f}, 10},
      {LoopType::Incremental, {2.5f, 12.5f, 22.5f}, 30},
  };
  for (const Case& c : cases) {
    GameObject* g = Inactive();
    TweenAnimation* a = Add(g, [&](TweenAnimation& t) {
      t.animationType.value = TweenKind::LocalMove;
      t.endValueV3 = {10, 0, 0};
      t.loops = 3;
      t.loopType.value = c.type;
      // Keeps the finished tween, so that its handle can still report three completed loops after
      // the end.
      t.autoKill = false;
    });
    g->SetActive(true);
    // Puts the samples a quarter into each loop; stepping whole seconds from there keeps that
    // offset.
    Seconds(0.25);
    for (int loop = 0; loop < 3; ++loop) {
      EXPECT_NEAR(g->LocalPosition().x, c.at[loop], 1e-3) << NameOf(c.type) << " loop " << loop;
      EXPECT_EQ(a->Handle().CompletedLoops(), loop) << NameOf(c.type);
      Seconds(1);
    }
    Seconds(1);
    EXPECT_NEAR(g->LocalPosition().x, c.end, 1e-3) << NameOf(c.type);
    EXPECT_EQ(a->Handle().CompletedLoops(), 3) << NameOf(c.type);
    EXPECT_FALSE(a->IsPlaying());
  }
}

TEST_F(TweenAnimationTest, DelayAndIgnoreTimeScale) {
  GameObject* g = Inactive();
  Add(g, [](TweenAnimation& t) {
    t.animationType.value = TweenKind::MoveX;
    t.endValueFloat = 8;
    t.delay = 0.5f;
  });
  g->SetActive(true);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(g->Position().x, 0) << "still in its delay";
  // One second has passed, half of it delay, so the tween is half way through its own second: 8 *
  // 0.5 = 4.
  Seconds(0.5);
  EXPECT_NEAR(g->Position().x, 4, 1e-3);
  Seconds(0.5);
  EXPECT_NEAR(g->Position().x, 8, 1e-3);

  // With game time stopped, only a tween that ignores the time scale may move. The other must
  // still be at 0 after more than a full duration.
  engine.Time().SetTimeScale(0);
  for (bool ignore : {false, true}) {
    GameObject* h = Inactive();
    Add(h, [&](TweenAnimation& t) {
      t.animationType.value = TweenKind::MoveX;
      t.endValueFloat = 8;
      t.ignoreTimeScale = ignore;
    });
    h->SetActive(true);
    Seconds(1.1);
    EXPECT_NEAR(h->Position().x, ignore ? 8 : 0, 1e-3) << "ignoreTimeScale " << ignore;
  }
  engine.Time().SetTimeScale(1);
}

// Brings a fresh object into each state, applies one action, steps a quarter second and checks
// both position and IsPlaying. Position alone can't tell paused at 2 from restarted and back at 2.
TEST_F(TweenAnimationTest, ControlsInEveryState) {
  enum State { NeverStarted, Playing, Paused, Complete, Killed };
  enum Action { Play, Pause, Restart, Rewind, CompleteIt, Kill };
  struct Case {
    State state;
    Action action;
    float x;  // a quarter second after the action
    bool playing;
  };
  // x runs 0 -> 8 over 1 s (linear); "playing" and "paused" stand a quarter of the way (2).
  const Case cases[] = {
      {NeverStarted, Play, 2, true},
      {NeverStarted, Pause, 0, false},
      {NeverStarted, Restart, 2, true},
      {NeverStarted, Rewind, 0, false},
      {NeverStarted, CompleteIt, 0, false},
      {NeverStarted, Kill, 0, false},
      {Playing, Play, 4, true},
      {Playing, Pause, 2, false},
      {Playing, Restart, 2, true},
      {Playing, Rewind, 0, false},
      {Playing, CompleteIt, 8, false},
      {Playing, Kill, 2, false},
      {Paused, Play, 4, true},
      {Paused, Pause, 2, false},
      {Paused, Restart, 2, true},
      {Paused, Rewind, 0, false},
      {Paused, CompleteIt, 8, false},
      {Paused, Kill, 2, false},
      {Complete, Play, 8, false},
      {Complete, Pause, 8, false},
      {Complete, Restart, 2, true},
      {Complete, Rewind, 0, false},
      {Complete, CompleteIt, 8, false},
      {Complete, Kill, 8, false},
      // A killed tween is made again from where the object stands (2 -> 8).
      {Killed, Play, 3.5f, true},
      {Killed, Pause, 2, false},
      {Killed, Restart, 3.5f, true},
      {Killed, Rewind, 2, false},
      {Killed, CompleteIt, 2, false},
      {Killed, Kill, 2, false},
  };
  for (const Case& c : cases) {
    GameObject* g = Inactive();
    TweenAnimation* a = Add(g, [&](TweenAnimation& t) {
      t.animationType.value = TweenKind::MoveX;
      t.endValueFloat = 8;
      // Lets a completed tween be rewound or restarted. Without it the Complete rows would act on
      // a killed tween and follow the Killed rows instead.
      t.autoKill = false;
      t.autoPlay = c.state != NeverStarted;
    });
    g->SetActive(true);
    // A quarter second brings a linear run from 0 to 8 up to 2; 1.5 s is well past its end. A
    // component that never starts is not stepped at all.
    if (c.state != NeverStarted) Seconds(c.state == Complete ? 1.5 : 0.25);
    if (c.state == Paused) a->Pause();
    if (c.state == Killed) a->Kill();
    switch (c.action) {
      case Play:
        a->Play();
        break;
      case Pause:
        a->Pause();
        break;
      case Restart:
        a->Restart();
        break;
      case Rewind:
        a->Rewind();
        break;
      case CompleteIt:
        a->Complete();
        break;
      case Kill:
        a->Kill();
        break;
    }
    // Play from 2 carries on to 4, while Restart goes back to 0 and reaches 2. A killed tween
    // played again covers the remaining 6 units in a full second, so it stands at 2 + 6 * 0.25 =
    // 3.5.
    Seconds(0.25);
    EXPECT_NEAR(g->Position().x, c.x, 1e-3) << "state " << c.state << " action " << c.action;
    EXPECT_EQ(a->IsPlaying(), c.playing) << "state " << c.state << " action " << c.action;
    Destroy(g);
  }
}

TEST_F(TweenAnimationTest, PlayBackwardsRunsBackToTheStartAndStops) {
  GameObject* g = Inactive();
  TweenAnimation* a = Add(g, [](TweenAnimation& t) {
    t.animationType.value = TweenKind::LocalMove;
    t.endValueV3 = {8, 0, 0};
    // The tween has to outlive its own end, since it is then run backwards from 8 and forwards
    // again from 0.
    t.autoKill = false;
  });
  g->SetActive(true);
  Seconds(1.25);
  EXPECT_NEAR(g->LocalPosition().x, 8, 1e-3);
  a->PlayBackwards();
  Seconds(0.5);
  EXPECT_NEAR(g->LocalPosition().x, 4, 1e-3);
  EXPECT_TRUE(a->IsPlaying());
  // Only half a second of the way back is left, so the extra time shows that it stops at the start
  // and does not run on.
  Seconds(1);
  EXPECT_NEAR(g->LocalPosition().x, 0, 1e-3);
  EXPECT_FALSE(a->IsPlaying());
  a->PlayForward();
  Seconds(0.5);
  EXPECT_NEAR(g->LocalPosition().x, 4, 1e-3);
}

TEST_F(TweenAnimationTest, DisablePausesAndEnableRestartsOnlyWithAutoPlay) {
  for (bool autoPlay : {true, false}) {
    GameObject* g = Inactive();
    TweenAnimation* a = Add(g, [&](TweenAnimation& t) {
      t.animationType.value = TweenKind::MoveX;
      t.endValueFloat = 8;
      t.autoPlay = autoPlay;
    });
    g->SetActive(true);
    // Without autoPlay the component waits, so it is played by hand to give both passes the same 2
    // units of progress.
    if (!autoPlay) a->Play();
    Seconds(0.25);
    g->SetActive(false);
    Seconds(0.25);
    EXPECT_NEAR(g->Position().x, 2, 1e-3) << "paused while disabled";
    g->SetActive(true);
    Seconds(0.25);
    // Both passes expect 2 for different reasons: one has started again from 0, the other has not
    // moved. A tween that had merely resumed would be at 4, and the check on IsPlaying tells the
    // two apart.
    EXPECT_NEAR(g->Position().x, 2, 1e-3) << (autoPlay ? "restarted" : "still paused");
    EXPECT_EQ(a->IsPlaying(), autoPlay);
    // Switching off the component alone must pause it just as deactivating the whole object does.
    a->SetEnabled(false);
    EXPECT_FALSE(a->IsPlaying());
  }
}

TEST_F(TweenAnimationTest, KillAllStopsAuthoredTweensAndTheyPlayAgain) {
  GameObject* g = Inactive();
  TweenAnimation* a = Add(g, [](TweenAnimation& t) {
    t.animationType.value = TweenKind::MoveX;
    t.endValueFloat = 8;
  });
  g->SetActive(true);
  Seconds(0.25);
  TweenManager::Current().KillAll();
  EXPECT_FALSE(a->IsPlaying());
  Seconds(0.25);
  EXPECT_NEAR(g->Position().x, 2, 1e-3);
  // The killed tween is made anew from x = 2 and still heads for 8; 1.1 s covers its one-second
  // duration.
  a->Play();
  Seconds(1.1);
  EXPECT_NEAR(g->Position().x, 8, 1e-3);
}

TEST_F(TweenAnimationTest, TargetOrComponentDestroyedMidTweenStopsQuietly) {
  // The order matters: the comparisons below use >= to pick the cases where the component itself
  // dies, and those where its own callback does it.
  enum What { TargetObject, TargetImage, Component, ComponentFromItsCallback, NowFromItsCallback };
  for (What what :
       {TargetObject, TargetImage, Component, ComponentFromItsCallback, NowFromItsCallback}) {
    GameObject* other = GameObject::Create(u"other");
    other->AddComponent<RectTransform>();
    Image* image = other->AddComponent<Image>();
    GameObject* g = Inactive();
    TweenAnimation* a = Add(g, [&](TweenAnimation& t) {
      t.animationType.value = TweenKind::Fade;
      t.endValueFloat = 0;
      // The fade works on another object's image, so target and component can be destroyed
      // independently of each other.
      t.target.object.Reset(other);
      t.target.named = true;
      // The callback cases finish within the first half second stepped below; the others are then
      // half way through and get cut off there.
      t.duration = what >= ComponentFromItsCallback ? 0.25f : 1;
    });
    // Shows whether the component still exists. The raw pointer can't be used for that, as it
    // dangles once the component is destroyed.
    Ref<TweenAnimation> alive(a);
    if (what == ComponentFromItsCallback) a->OnComplete([a] { Destroy(a); });
    // The harshest case: the component is gone before its own completion callback has returned, so
    // the code that made the call must not touch it afterwards.
    if (what == NowFromItsCallback) a->OnComplete([a] { DestroyImmediate(a); });
    g->SetActive(true);
    Seconds(0.5);
    if (what == TargetObject) Destroy(other);
    if (what == TargetImage) Destroy(image);
    if (what == Component) Destroy(a);
    Seconds(0.5);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0) << what;
    if (what >= Component) {
      EXPECT_FALSE(alive.Get()) << what;
    }
    if (what == TargetObject) {
      EXPECT_FALSE(a->IsPlaying());
      a->Play();  // nothing to animate any more
      Seconds(0.25);
      EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
    }
    Destroy(g);
    // In the first case the target has already been destroyed above, so it must not be passed to
    // Destroy again.
    if (what != TargetObject) Destroy(other);
    engine.Step(0);
  }
}

TEST_F(TweenAnimationTest, AnIdGroupBelowAnObjectPlaysAndPausesTogether) {
  GameObject* root = Inactive(u"root");
  std::vector<GameObject*> kids;
  for (const char16_t* id : {u"bob", u"bob", u"other"}) {
    GameObject* kid = GameObject::Create(u"kid");
    // The kid itself is active, so it must hang below the inactive root before the component is
    // added; otherwise the tween could be enabled with unset fields.
    kid->SetParent(root);
    Add(kid, [&](TweenAnimation& t) {
      t.animationType.value = TweenKind::LocalMove;
      t.endValueV3 = {8, 0, 0};
      t.id = id;
      t.autoPlay = false;
    });
    kids.push_back(kid);
  }
  root->SetActive(true);
  // The return value is the number of components with that id below the root: two of the three
  // here, and 0 for an unknown id.
  EXPECT_EQ(TweenAnimation::PlayById(root, u"bob"), 2);
  Seconds(0.25);
  EXPECT_NEAR(kids[0]->LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(kids[1]->LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(kids[2]->LocalPosition().x, 0, 1e-3);
  EXPECT_EQ(TweenAnimation::PauseById(root, u"bob"), 2);
  Seconds(0.25);
  EXPECT_NEAR(kids[1]->LocalPosition().x, 2, 1e-3);
  EXPECT_EQ(TweenAnimation::RestartById(root, u"bob"), 2);
  Seconds(0.25);
  // Back at 2 means the run began again from 0. Carrying on from the pause would have given 4.
  EXPECT_NEAR(kids[0]->LocalPosition().x, 2, 1e-3);
  EXPECT_TRUE(TweenManager::Current().IsTweening(TweenId("bob"), true))
      << "the id goes to the tween";
  EXPECT_EQ(root->GetComponentsInChildren<TweenAnimation>(true).size(), 3u);
  EXPECT_EQ(TweenAnimation::PlayById(root, u"nobody"), 0);
}

TEST_F(TweenAnimationTest, PathThroughFourPointsLinearOrSmoothOpenOrClosed) {
  struct Case {
    PathMode type;
    bool closed;
    // The object's own position (0, 0, 0) is the first of the four points, making three sides of
    // 10 units when open and a fourth back to the start when closed: 30 units in 3 s or 40 in 4 s.
    float seconds;  // 10 units a second
  };
  for (Case c : {Case{PathMode::Linear, false, 3}, Case{PathMode::Linear, true, 4},
                 Case{PathMode::Smooth, false, 3}, Case{PathMode::Smooth, true, 4}}) {
    std::string what = std::string(NameOf(c.type)) + (c.closed ? " closed" : " open");
    GameObject* g = Inactive();
    TweenPathAnimation* p = Add<TweenPathAnimation>(g, [&](TweenPathAnimation& t) {
      t.wayPoints = {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
      t.pathType.value = c.type;
      t.closed = c.closed;
      t.duration = c.seconds;
      t.orientToPath = true;
      t.autoKill = false;
    });
    g->SetActive(true);
    Seconds(0.5);
    Vec3 early = g->LocalPosition();
    if (c.type == PathMode::Linear) {
      ExpectNear(ThreeOf(early), {5, 0, 0}, what);
      EXPECT_NEAR(g->LocalEulerAngles().z, 0, 1e-3) << what << " faces along the path";
    } else {
      // The straight first side has y = 0 throughout, so a clear offset in y shows that the curve
      // is in use.
      EXPECT_GT(std::abs(early.y), 0.1f) << what << " bends";
    }
    Seconds(0.5);
    ExpectNear(ThreeOf(g->LocalPosition()), {10, 0, 0}, what + " through the first point");
    Seconds(0.5);
    if (c.type == PathMode::Linear) {
      // At 1.5 s the object is half way up the second side, from (10, 0) to (10, 10), so it faces
      // 90 degrees.
      EXPECT_NEAR(g->LocalEulerAngles().z, 90, 1e-3) << what << " turns up";
    }
    // 1.5 s have already been stepped, so this takes the clock a quarter second past the end.
    Seconds(c.seconds - 1.5 + 0.25);
    ExpectNear(ThreeOf(g->LocalPosition()), c.closed ? Values{0, 0, 0} : Values{0, 10, 0},
               what + " end");
    EXPECT_FALSE(p->IsPlaying());
  }
}

TEST_F(TweenAnimationTest, APathMovedAsAWholeKeepsItsShapeAndIncrementalLapsCarryOn) {
  GameObject* g = Inactive();
  TweenPathAnimation* p = Add<TweenPathAnimation>(g, [](TweenPathAnimation& t) {
    t.wayPoints = {{10, 0, 0}};
    t.duration = 1;
    t.loops = 2;
    t.loopType.value = LoopType::Incremental;
  });
  g->SetActive(true);
  Seconds(0.5);
  ExpectNear(ThreeOf(g->LocalPosition()), {5, 0, 0}, "half way");
  // The shift applies without a step in between: the object is read again straight away and must
  // have moved by 3 in y.
  p->SetShift({0, 3, 0});
  ExpectNear(ThreeOf(g->LocalPosition()), {5, 3, 0}, "moved at once");
  Seconds(1);
  // Time is now 1.5 s, half way through the second lap: 10 from the first lap plus 5, with the
  // shift still on top.
  ExpectNear(ThreeOf(g->LocalPosition()), {15, 3, 0},
             "the second lap starts where the first ended");
  // A shift replaces the last one and is not added to it, so zero brings the path back to y = 0.
  p->SetShift({0, 0, 0});
  Seconds(1);
  ExpectNear(ThreeOf(g->LocalPosition()), {20, 0, 0}, "end");
}

// A template with a tween on its root, a fade on an image child and a path on another child.
nlohmann::json DemoTemplate() {
  return nlohmann::json::parse(R"({
    "name": "card", "id": 1,
    "components": [{"type": "TweenAnimation", "animationType": "localMove",
                    "endValueV3": [0, 5, 0], "ease": "OutBack", "loops": -1, "loopType": "yoyo"}],
    "children": [
      {"name": "face", "id": 2, "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "TweenAnimation", "animationType": "fade", "endValueFloat": 0, "duration": 2}]},
      {"name": "wheel", "components": [
        {"type": "TweenAnimation", "animationType": "localRotate", "relative": true,
         "endValueV3": [0, 0, -360], "ease": "Linear", "loops": -1, "target": {"ref": 2}},
        {"type": "TweenPathAnimation", "wayPoints": [[10, 0, 0], [10, 10, 0]],
         "pathType": "smooth", "closed": true, "loops": -1}]}
    ]})");
}

TEST_F(TweenAnimationTest, ATemplateWithAuthoredTweensCopiedAHundredTimesAndDestroyed) {
  std::string error;
  auto proto = Prototype::Parse(DemoTemplate(), "card.json", error);
  ASSERT_TRUE(proto) << error;
  EXPECT_TRUE(proto->Warnings().empty()) << proto->Warnings().front();
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0) << "no tween on a template";
  std::vector<GameObject*> copies;
  for (int i = 0; i < 100; ++i) copies.push_back(Instantiate(proto->Root()));
  Seconds(0.5);
  // Each copy has four tweens: the root's move, the face's fade, and the wheel's rotation and
  // path. Three loop without end and the fade lasts 2 s, so all are still running when counted
  // here and after the next quarter second.
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 400);
  GameObject* face = copies[7]->Find(u"face");
  // Half a second is a quarter of the fade's 2 s. OutQuad gives 1 - 0.75 * 0.75 = 0.4375 of the
  // way, leaving alpha at 0.5625. The template names no ease for it, so this also pins the
  // default.
  EXPECT_NEAR(face->GetComponent<Image>()->color.a, 0.5625f, 1e-3) << "OutQuad fade at a quarter";
  // The wheel's target refers to id 2, which is the face. Reading it from one copy shows that the
  // reference was resolved within that copy.
  EXPECT_NE(face->LocalEulerAngles().z, 0) << "the wheel's tween turns the face it names";
  EXPECT_NE(copies[7]->Find(u"wheel")->LocalPosition().x, 0);
  for (size_t i = 0; i < copies.size(); i += 2) Destroy(copies[i]);
  Seconds(0.25);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 200);
  for (size_t i = 1; i < copies.size(); i += 2) Destroy(copies[i]);
  Seconds(0.25);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(TweenAnimationTest, BadFieldsAreLoggedWithFileAndFieldAndLeaveTheComponentInert) {
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  const Case cases[] = {
      {"animationType", "wobble"}, {"animationType", 3},      {"ease", "OutWobble"},
      {"loopType", "sideways"},    {"target", {{"ref", 99}}}, {"endValueColor", "teal"},
  };
  for (const Case& c : cases) {
    // A sound moveX tween in which each case overwrites or adds a single field, so a failure can
    // be laid to that field alone.
    nlohmann::json tween = {{"type", "TweenAnimation"}, {"animationType", "moveX"}};
    tween[c.field] = c.value;
    nlohmann::json json = {{"name", "t"}, {"components", {tween}}};
    std::string error;
    auto proto = Prototype::Parse(json, "bad.json", error);
    // A bad field must not reject the template: parsing still yields a prototype, and the problem
    // is reported as a warning.
    ASSERT_TRUE(proto) << error;
    bool named = false;
    // One warning has to hold both the file name and the field name in single quotes, so that
    // whoever wrote the template can find the mistake.
    for (const std::string& w : proto->Warnings())
      named = named || (w.find("bad.json") != std::string::npos &&
                        w.find(std::string("'") + c.field + "'") != std::string::npos);
    EXPECT_TRUE(named) << c.field << ": "
                       << (proto->Warnings().empty() ? "" : proto->Warnings()[0]);
    GameObject* copy = Instantiate(proto->Root());
    auto* a = copy->GetComponent<TweenAnimation>();
    Seconds(0.25);
    // Leaves the copy alive with its tween, so this case has to stay last: a later one would find
    // that tween in the active count.
    if (std::string(c.field) == "endValueColor") continue;  // unused by moveX: the tween runs
    EXPECT_FALSE(a->IsValid()) << c.field;
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0) << c.field;
    // Explicit calls must not bring an invalid component to life either.
    a->Play();
    a->Restart();
    EXPECT_FALSE(a->IsPlaying()) << c.field;
    Destroy(copy);
  }
}

}  // namespace
