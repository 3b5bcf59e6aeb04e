/*
 * Tests tweens that reach a value through a getter and a setter, given as lambdas over locals, as
 * member functions or as lambdas over a component. Most tests make a tween, step the fixture's
 * engine by frames of 1/64 s and compare the value part way and at the end. The text and counter
 * tests record the strings handed to the setter, so they also check how often it is called. The
 * rest deal with lifetime: a tween must stop when the component it is bound to is destroyed,
 * whether it was bound by a Ref, by an explicit target or by being made inside a component's hook.
 * A tween that starts with no target at all is expected to log a warning.
 */
#include "engine/tween/PropertyTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Stands in for the UI and audio components that come later.
class Swatch : public Component {
 public:
  engine::Color Tint() const { return tint_; }
  void SetTint(engine::Color c) { tint_ = c; }
  float Volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v; }
  Vec2 AnchoredPosition() const { return anchored_; }
  void SetAnchoredPosition(Vec2 p) { anchored_ = p; }

 private:
  // The colour channels differ from each other, so a fade that disturbed or swapped them would
  // show in the comparison.
  engine::Color tint_{1, 0.5f, 0.25f, 1};
  float volume_ = 1;
  Vec2 anchored_{0, 0};
};

// Googletest builds a new fixture for each test, so each one gets its own engine, and the swatch
// is created once that engine exists.
class PropertyTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    swatch = GameObject::Create(u"swatch")->AddComponent<Swatch>();
  }
  // Steps until the tween ends, but for at most 20 simulated seconds (1280 frames) by default, so
  // a tween that never finishes cannot hang the run. Reaching the limit is no failure in itself;
  // the caller's next checks have to notice it.
  void RunOut(const Tween& t, double seconds = 20) {
    for (int i = 0; t.IsActive() && i < seconds * 64; ++i) engine.Step(1.0 / 64);
  }
  // 1/64 has an exact binary form, so frame counts add up to exact times: 16 frames are 0.25 s and
  // 32 are 0.5 s. The halfway checks rely on this.
  void Frames(int n) { engine.StepFrames(n, 1.0 / 64); }

  Engine engine;
  Swatch* swatch = nullptr;
};

TEST_F(PropertyTweensTest, AFadeChangesAlphaOnlyAndKeepsColourChangedMeanwhile) {
  Color c{1, 0, 0, 1};
  Tween fade = TweenFade([&] { return c; }, [&](Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
  Frames(32);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  c.g = 1;  // someone else tints it halfway through
  RunOut(fade);
  // The green written halfway survives because the fade puts its alpha into the colour as it is
  // now, not into a copy taken at the start.
  EXPECT_EQ(c, (Color{1, 1, 0, 0}));
}

TEST_F(PropertyTweensTest, ColourVectorsAndFloats) {
  Color c = Color::White();
  RunOut(TweenColor([&] { return c; }, [&](Color v) { c = v; }, Color::FromBytes(0x43, 0x42, 0x3C),
                    0.5f));
  EXPECT_EQ(c, Color::FromBytes(0x43, 0x42, 0x3C));

  Vec3 v3{1, 1, 1};
  RunOut(TweenVec3([&] { return v3; }, [&](Vec3 v) { v3 = v; }, {4, 5, 6}, 0.5f));
  EXPECT_EQ(v3, (Vec3{4, 5, 6}));

  float fill = 1;
  Tween t =
      TweenFloat([&] { return fill; }, [&](float v) { fill = v; }, 0, 1).SetEase(Ease::Linear);
  // A quarter of the way from 1 to 0.
  Frames(16);
  EXPECT_FLOAT_EQ(fill, 0.75f);
  RunOut(t);
  EXPECT_FLOAT_EQ(fill, 0);
}

TEST_F(PropertyTweensTest, AnchoredPositionByAxisAndSize) {
  Vec2 pos{5, 140}, size{100, 100};
  auto get = [&] { return pos; };
  auto set = [&](Vec2 v) { pos = v; };
  // The handle is dropped here, yet the tween plays on; a handle is not needed to keep it alive.
  TweenAnchorPosX(get, set, 0, 0.5f).SetEase(Ease::Linear);
  Tween y = TweenAnchorPosY(get, set, 0, 1).SetEase(Ease::Linear);
  // After 0.25 s, x is halfway through its 0.5 s (5 to 2.5) and y a quarter through its second
  // (140 to 105). Both tweens write the same vector, so each must leave the other's axis as it
  // finds it.
  Frames(16);
  EXPECT_FLOAT_EQ(pos.x, 2.5f);
  EXPECT_FLOAT_EQ(pos.y, 105);
  // Waiting for the longer tween covers the shorter one as well.
  RunOut(y);
  EXPECT_EQ(pos, (Vec2{0, 0}));
  RunOut(TweenSizeDelta([&] { return size; }, [&](Vec2 v) { size = v; }, {750, 430}, 1));
  EXPECT_EQ(size, (Vec2{750, 430}));
  RunOut(TweenAnchorPos(get, set, {3, 4}, 0.25f));
  EXPECT_EQ(pos, (Vec2{3, 4}));
}

TEST_F(PropertyTweensTest, BoundToAnObjectThroughMemberFunctions) {
  Ref<Swatch> ref(swatch);
  // The accessors' type decides what is faded: with float accessors the value itself, with Color
  // accessors on the next line just the alpha.
  Tween volume = TweenFade(ref, &Swatch::Volume, &Swatch::SetVolume, 0.f, 1).SetEase(Ease::Linear);
  Tween alpha = TweenFade(ref, &Swatch::Tint, &Swatch::SetTint, 0.f, 1).SetEase(Ease::Linear);
  Tween moved =
      TweenProperty(ref, &Swatch::AnchoredPosition, &Swatch::SetAnchoredPosition, Vec2{8, 8}, 1)
          .SetEase(Ease::Linear);
  Frames(32);
  EXPECT_FLOAT_EQ(swatch->Volume(), 0.5f);
  EXPECT_EQ(swatch->Tint(), (Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(swatch->AnchoredPosition(), (Vec2{4, 4}));
  EXPECT_TRUE(TweenManager::Of(engine).IsTweening(ref));

  // The component goes: every tween bound to it stops (the bound getters and setters check the
  // Ref too, so even a tween without a target would not touch it).
  DestroyImmediate(swatch);
  Frames(4);
  // The handles can still be asked after their tweens are gone, and then report inactive.
  EXPECT_FALSE(volume.IsActive());
  EXPECT_FALSE(alpha.IsActive());
  EXPECT_FALSE(moved.IsActive());
}

TEST_F(PropertyTweensTest, LambdasOnTheComponentWorkToo) {
  Ref<Swatch> ref(swatch);
  // These lambdas are handed the component on each call and capture nothing, so they hold no
  // pointer that could go stale.
  RunOut(TweenProperty(
      ref, [](Swatch& s) { return s.Volume(); }, [](Swatch& s, float v) { s.SetVolume(v); }, 0.25f,
      0.5f));
  EXPECT_FLOAT_EQ(swatch->Volume(), 0.25f);
}

TEST_F(PropertyTweensTest, TypingRevealsTheTextCharacterByCharacter) {
  std::vector<std::u16string> shown;
  auto set = [&](const std::u16string& s) { shown.push_back(s); };
  // With no getter the typing starts from empty text. Rich text is off, so each '>' counts as an
  // ordinary character.
  Tween t = TweenText(nullptr, set, u"跳过>>>", 1, RichText::Off).SetEase(Ease::Linear);
  // About 64 frames pass but only six strings are expected, so frames that reveal nothing new must
  // not call the setter.
  RunOut(t);
  // Each change is written once, in order, ending with the whole text.
  std::vector<std::u16string> expected = {u"", u"跳", u"跳过", u"跳过>", u"跳过>>", u"跳过>>>"};
  EXPECT_EQ(shown, expected);
}

TEST_F(PropertyTweensTest, TypingOverTheOldTextReplacesIt) {
  std::u16string text = u"天";
  std::vector<std::u16string> shown;
  Tween t = TweenText([&] { return text; },
                      [&](const std::u16string& s) {
                        text = s;
                        shown.push_back(s);
                      },
                      u"地", 0.3f)
                .SetDelay(0.3f);
  RunOut(t);
  // With a getter, the first write is the old text where it would otherwise be empty. The new
  // single character then takes its place.
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"天", u"地"}));
}

TEST_F(PropertyTweensTest, RichTextTagsAppearWholeAndStayBalanced) {
  std::u16string text;
  Tween t = TweenText(
                nullptr, [&](const std::u16string& s) { text = s; },
                u"<color=red><b>你好</b></color>吗", 1)
                .SetEase(Ease::Linear);
  Frames(11);  // a third of the way: one of three characters
  // Tags do not count as characters, which leaves three. After 11 frames 11/64 * 3 = 0.52 of them
  // are due, and that already shows the first. Its two opening tags come with it, and the closing
  // tags are added so the markup stays valid.
  EXPECT_EQ(text, u"<color=red><b>你</b></color>");
  RunOut(t);
  EXPECT_EQ(text, u"<color=red><b>你好</b></color>吗");
}

TEST_F(PropertyTweensTest, CountersWriteWholeOrDecimalNumbersOnlyWhenTheyChange) {
  std::vector<std::u16string> shown;
  // Half a second is 32 frames, but a string is written only when the rounded number differs from
  // the last one.
  RunOut(TweenCounter(0, 3, 0.5f, [&](const std::u16string& s) {
           shown.push_back(s);
         }).SetEase(Ease::Linear));
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"0", u"1", u"2", u"3"}));

  std::u16string last;
  Tween t = TweenCounter(
                10, 0, 1, [&](const std::u16string& s) { last = s; }, 1)
                .SetEase(Ease::Linear);
  // A quarter of the way from 10 to 0 is 7.5. The last argument of the counter asks for one
  // decimal, which is kept at the end too: "0.0", not "0".
  Frames(16);
  EXPECT_EQ(last, u"7.5");
  RunOut(t);
  EXPECT_EQ(last, u"0.0");
}

}  // namespace

namespace {

// A fader that tweens its own member through lambdas and never names a target.
class SelfFader : public Component {
 public:
  float level = 1;
  Tween fade;
  // May stay empty; Start then makes just the fade.
  Ref<Swatch> other;

 protected:
  // The fade names no target here. Being made inside a hook is what binds it to this component,
  // and the test below depends on that.
  void Start() override {
    fade = TweenFloat([this] { return level; }, [this](float v) { level = v; }, 0, 1);
    // A target named explicitly is kept.
    if (Swatch* s = other.Get())
      TweenFloat([s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, 0, 1).SetTarget(s);
  }
};

TEST_F(PropertyTweensTest, AGetterSetterTweenMadeInAHookDiesWithItsComponent) {
  auto* fader = GameObject::Create(u"fader")->AddComponent<SelfFader>();
  // Has to be set before the first frame, because Start reads it when it runs.
  fader->other.Reset(swatch);
  Frames(8);
  // Copied out because the member is freed together with the fader, while the handle is still
  // needed afterwards.
  Tween fade = fader->fade;
  ASSERT_TRUE(fade.IsActive());
  EXPECT_LT(fader->level, 1.f);
  EXPECT_TRUE(TweenManager::Current().IsTweening(fader)) << "the component is its target";
  EXPECT_TRUE(TweenManager::Current().IsTweening(swatch));
  DestroyImmediate(fader->gameObject());
  Frames(8);  // under the sanitizers: no write into the freed fader
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(TweenManager::Current().IsTweening(swatch)) << "the other keeps its own target";
}

// Made outside any hook: the Ref overloads bind each form to the component its accessors reach, so
// destroying it mid-tween stops the tween before it writes into freed memory.
TEST_F(PropertyTweensTest, TweensMadeOverAComponentOutsideAHookDieWithItThroughItsRef) {
  // One way of making a tween over a component. The accessors capture the raw pointer, so nothing
  // but the Ref passed in front can stop them from being called after the component is gone.
  struct Case {
    const char* what;
    std::function<Tween(Swatch*)> make;
  };
  const Case cases[] = {
      {"float", [](Swatch* s) {
         return TweenFloat(Ref<Swatch>(s), [s] { return s->Volume(); },
                           [s](float v) { s->SetVolume(v); }, 0, 1);
       }},
      {"colour", [](Swatch* s) {
         return TweenColor(Ref<Swatch>(s), [s] { return s->Tint(); },
                           [s](Color c) { s->SetTint(c); }, Color::Black(), 1);
       }},
      {"vec2", [](Swatch* s) {
         return TweenVec2(Ref<Swatch>(s), [s] { return s->AnchoredPosition(); },
                          [s](Vec2 v) { s->SetAnchoredPosition(v); }, {9, 9}, 1);
       }},
      {"counter", [](Swatch* s) {
         // The text is ignored; what matters is that the setter writes into the component.
         return TweenCounter(Ref<Swatch>(s), 0, 10, 1,
                             [s](const std::u16string&) { s->SetVolume(0.5f); });
       }},
  };
  for (const Case& c : cases) {
    Swatch* s = GameObject::Create(u"owner")->AddComponent<Swatch>();
    Tween t = c.make(s);
    // Both waits together take 0.25 s of a one-second tween, so if it is inactive at the end, the
    // destruction stopped it and not its own completion.
    Frames(8);
    EXPECT_TRUE(TweenManager::Current().IsTweening(s)) << c.what << ": the component is its target";
    DestroyImmediate(s);  // the object stays; only the component goes
    Frames(8);            // under the sanitizers: no write into the freed component
    EXPECT_FALSE(t.IsActive()) << c.what;
  }
}

TEST_F(PropertyTweensTest, ATweenStartingWithNoTargetIsLoggedOnceForWhereItWasMade) {
  std::vector<std::string> lines;
  int id = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Warning) lines.push_back(m.text);
  });
  float level = 1;
  // The loop must stay on the line right after this one, all of it on that single line: the three
  // tweens then share one place of creation, which is what reduces their warnings to one.
  const int made = __LINE__ + 1;
  for (int i = 0; i < 3; ++i) TweenFloat([&] { return level; }, [&](float v) { level = v; }, 0, 1);
  // Bound before its first step: nothing to say.
  TweenFloat([&] { return level; }, [&](float v) { level = v; }, 0, 1).SetTarget(swatch);
  // The warning comes with a tween's first step and not when it is made, which is why the tween
  // given a target above stays silent.
  Frames(2);
  // The listener writes to a local vector, so it has to go before that vector does.
  Log::RemoveListener(id);
  // An ASSERT, because the next check reads the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("PropertyTweensTest.cpp:" + std::to_string(made)),
            std::string::npos)
      << lines[0];
}

}  // namespace
