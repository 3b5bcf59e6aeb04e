/*
 * Checks the particle system from emission to drawing by stepping the engine for known times and
 * comparing counts, positions and ages with hand-worked values. Make creates a system whose
 * particles outlive the tests and do not move, so a count equals what was emitted and each test
 * changes just the settings it is about. Live copies out the particles for reading, and Drawn
 * builds a draw list and turns it back into quads in screen pixels. The last tests read settings
 * from templates and play one from the content directory.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

using Particle = ParticleSystem::Particle;

class ParticleSystemTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ParticleSystem::Register();
    // Random draws then start from the same point in each test, so a range that fails once fails
    // again on the next run.
    Random::Seed(1);
    engine.Time().SetMaximumDeltaTime(10);  // some tests step whole seconds
  }
  // A system that plays at once; long-lived particles unless a test says otherwise.
  ParticleSystem* Make(std::u16string name = u"粒子", GameObject* parent = nullptr) {
    auto* g = GameObject::Create(std::move(name), parent);
    auto* ps = g->AddComponent<ParticleSystem>();
    // At 100 s no particle dies of age within these tests, and with speed 0 none drifts; tests
    // about dying or moving set their own values.
    ps->main.startLifetime = MinMaxFloat::Constant(100);
    ps->main.startSpeed = MinMaxFloat::Constant(0);
    ps->shape.enabled = false;  // born at the origin, moving up
    return ps;
  }
  // Returns a copy: changing an element does nothing to the system until the list is handed back
  // through SetParticles, and an earlier result stays valid as a snapshot while the system runs
  // on.
  static std::vector<Particle> Live(const ParticleSystem* ps) {
    std::vector<Particle> out;
    ps->GetParticles(out);
    return out;
  }
  // Centre and width of the drawn quads, in screen pixels (bottom-left origin).
  struct Quad {
    Vec2 centre;
    float width;
  };
  // Builds the draw list directly, without stepping the engine, so particles neither age nor move
  // between two calls. The quads come in drawing order, which the space test relies on to tell
  // them apart.
  std::vector<Quad> Drawn() {
    DrawList list;
    FrameRenderer().Build(list);
    std::vector<Quad> out;
    const auto& v = list.Vertices();
    for (const auto& c : list.Commands()) {
      if (c.kind != DrawCommand::Kind::Mesh) continue;
      // Each particle is a run of four vertices, and one mesh command may hold many such runs.
      for (int q = 0; q < c.vertexCount; q += 4) {
        const DrawVertex* a = &v[c.firstVertex + q];
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. Vertex y runs
        // down from the top of the screen; taking it from the height gives a y that grows upward.
        // The width from corners 0 and 1 holds for quads that are not turned.
        Vec2 mid{(a[0].x + a[2].x) / 2, float(Screen::Height()) - (a[0].y + a[2].y) / 2};
        out.push_back({mid, a[1].x - a[0].x});
      }
    }
    return out;
  }
  Camera* MakeCamera() {
    auto* g = GameObject::Create(u"Main Camera");
    g->SetTag(u"MainCamera");
    g->SetPosition({0, 0, -10});
    return g->AddComponent<Camera>();
  }
};

// Lifetimes lie between 0.4 and 0.6 s. After 21 frames (0.35 s) all 30 particles live, after 41
// (0.68 s) none do, and after 71 (1.18 s) the 1 s cycle is over too. The system counts as playing
// until the cycle ends, even with no particles left.
TEST_F(ParticleSystemTest, ABurstComesOnceThenDiesAndTheSystemStops) {
  ParticleSystem* ps = Make();
  ps->main.loop = false;
  ps->main.duration = 1;
  ps->main.startLifetime = MinMaxFloat::Between(0.4f, 0.6f);
  ps->emission.bursts = {{0, MinMaxFloat::Constant(30)}};
  ASSERT_TRUE(ps->IsPlaying()) << "plays on awake";
  engine.StepFrames(1);
  EXPECT_EQ(ps->ParticleCount(), 30);
  engine.StepFrames(20);
  EXPECT_EQ(ps->ParticleCount(), 30) << "none has lived 0.4 s yet, and no second burst";
  engine.StepFrames(20);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying()) << "still inside its 1 s cycle";
  engine.StepFrames(30);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_FALSE(ps->IsAlive());
}

// The same second is cut into 60, 30, 4 or 1 steps and must give 10 particles each time, so
// fractions of a particle have to carry over between short frames and a long frame has to emit
// several.
TEST_F(ParticleSystemTest, TheRateEmitsItsCountASecondWhateverTheFrames) {
  struct Row {
    const char* name;
    double dt;
    int frames;
  };
  const Row rows[] = {
      {"60 fps", 1.0 / 60, 60}, {"30 fps", 1.0 / 30, 30}, {"4 fps", 0.25, 4}, {"one step", 1.0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ParticleSystem* ps = Make();
    ps->emission.rateOverTime = 10;
    engine.StepFrames(row.frames, row.dt);
    EXPECT_EQ(ps->ParticleCount(), 10);
    // Destroyed at once, so the next row does not step an earlier row's system along with its own.
    DestroyImmediate(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, LoopingBurstsComeEveryCycle) {
  ParticleSystem* ps = Make();
  ps->main.duration = 0.5f;
  // The second burst emits 1 particle twice, 0.1 s apart, at 0.25 and 0.35 s. Each 0.5 s cycle
  // thus gives 5 + 2 = 7, and 59 frames (0.98 s) hold two full sets, 14.
  ps->emission.bursts = {{0, MinMaxFloat::Constant(5)}, {0.25f, MinMaxFloat::Constant(1), 2, 0.1f}};
  engine.StepFrames(59);  // cycles start at 0 and 0.5 s; the third at 1 s has not come
  EXPECT_EQ(ps->ParticleCount(), 2 * (5 + 2));
}

// The limit applies to the particles alive at one time, whichever way they come. The burst of 100
// is cut to 40, the rate then finds no room, and after Clear an Emit of 100 is cut to 40 again.
TEST_F(ParticleSystemTest, MaxParticlesCapsBurstsRateAndEmit) {
  ParticleSystem* ps = Make();
  ps->main.maxParticles = 40;
  ps->emission.bursts = {{0, MinMaxFloat::Constant(100)}};
  ps->emission.rateOverTime = 50;
  engine.StepFrames(1);
  EXPECT_EQ(ps->ParticleCount(), 40);
  engine.StepFrames(60);
  EXPECT_EQ(ps->ParticleCount(), 40);
  ps->Clear();
  ps->Emit(100);
  EXPECT_EQ(ps->ParticleCount(), 40);
}

// The speed range and the circle shape would scatter ordinary particles, so exact values in the
// first three prove that the given parameters replace both. The plain Emit(7) adds its seven after
// them, which is why indices 0 to 2 are the ones checked.
TEST_F(ParticleSystemTest, EmitWithParametersIsExactAndEmitCountsExactly) {
  ParticleSystem* ps = Make();
  ps->main.startSpeed = MinMaxFloat::Between(1, 9);
  ps->shape.shapeType = ShapeType::Circle;
  ParticleSystem::EmitParams e;
  e.position = Vec2{0.06f, -0.03f};
  e.velocity = Vec2{3, 4};
  e.startSize = 0.25f;
  e.startLifetime = 2;
  e.startColor = Color{1, 0.5f, 0, 1};
  ps->Emit(e, 3);
  ps->Emit(7);
  auto live = Live(ps);
  ASSERT_EQ(live.size(), 10u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(live[i].position, (Vec2{0.06f, -0.03f}));
    EXPECT_EQ(live[i].velocity, (Vec2{3, 4}));
    EXPECT_EQ(live[i].startSize, 0.25f);
    EXPECT_EQ(live[i].remainingLifetime, 2);
    EXPECT_EQ(live[i].startColor, (Color{1, 0.5f, 0, 1}));
  }
  // One step of 0.5 s: x moves 3 * 0.5 = 1.5 from 0.06, and the lifetime falls from 2 to 1.5.
  engine.StepFrames(1, 0.5);
  live = Live(ps);
  EXPECT_NEAR(live[0].position.x, 0.06f + 1.5f, 1e-5f);
  EXPECT_NEAR(live[0].remainingLifetime, 1.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, WritesToModulesAndParticlesStick) {
  ParticleSystem* ps = Make();
  ps->main.startColor = MinMaxColor::Constant({1, 0, 0, 1});
  ps->Emit(1);
  EXPECT_EQ(Live(ps)[0].startColor, (Color{1, 0, 0, 1}));
  // A caller steering every particle each frame (a stream to a target) writes them back.
  auto live = Live(ps);
  live[0].velocity = {0, 2};
  // Puts the edited copy in place of the live particles. The new velocity then carries the
  // particle 2 * 30 * 0.01 = 0.6 units up, and it must still be (0, 2) afterwards.
  ps->SetParticles(live);
  engine.StepFrames(30, 0.01);
  live = Live(ps);
  EXPECT_NEAR(live[0].position.y, 0.6f, 1e-4f);
  EXPECT_EQ(live[0].velocity, (Vec2{0, 2}));
  // A written start lifetime range draws between its ends.
  ps->main.startLifetime = MinMaxFloat::Between(0.93f, 1.07f);
  ps->Clear();
  ps->Emit(50);
  for (auto& p : Live(ps)) {
    EXPECT_GE(p.startLifetime, 0.93f);
    EXPECT_LE(p.startLifetime, 1.07f);
  }
}

// Stop, Clear and Play on the parent reach the child system as well. Half a second at rates 10 and
// 20 gives the 5 and 10 particles, and the long lifetimes from Make keep them there after the
// stop.
TEST_F(ParticleSystemTest, StopKeepsTheLiveParticlesAndClearEmptiesTheChildren) {
  ParticleSystem* parent = Make(u"父");
  ParticleSystem* child = Make(u"子", parent->gameObject());
  parent->emission.rateOverTime = 10;
  child->emission.rateOverTime = 20;
  engine.StepFrames(30);
  ASSERT_EQ(parent->ParticleCount(), 5);
  ASSERT_EQ(child->ParticleCount(), 10);
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  engine.StepFrames(30);
  EXPECT_EQ(parent->ParticleCount(), 5) << "no more emitted, none removed";
  EXPECT_EQ(child->ParticleCount(), 10);
  // Alive means that particles remain, even though nothing is emitted any more.
  EXPECT_TRUE(parent->IsAlive());
  parent->Clear();
  EXPECT_EQ(parent->ParticleCount(), 0);
  EXPECT_EQ(child->ParticleCount(), 0);
  // Play starts a new cycle; StopEmittingAndClear ends it at once.
  parent->Play();
  engine.StepFrames(30);
  EXPECT_EQ(child->ParticleCount(), 10);
  parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(child->ParticleCount(), 0);
  EXPECT_FALSE(parent->IsAlive());
}

// Runs for 0.5 s, pauses for 0.5 s and runs for 0.5 s again. At 10 a second that is 1 s of
// emission and 10 particles; counting the pause would give 15.
TEST_F(ParticleSystemTest, PauseHoldsEverythingAndPlayResumes) {
  ParticleSystem* ps = Make();
  ps->emission.rateOverTime = 10;
  ps->main.startSpeed = MinMaxFloat::Constant(1);
  engine.StepFrames(30);
  ps->Pause();
  auto before = Live(ps);
  engine.StepFrames(30);
  EXPECT_TRUE(ps->IsPaused());
  EXPECT_EQ(Live(ps).size(), before.size());
  EXPECT_EQ(Live(ps)[0].position, before[0].position);
  ps->Play();
  engine.StepFrames(30);
  EXPECT_EQ(ps->ParticleCount(), 10) << "the cycle went on where it was";
}

// At speed 0.2 a 1 s lifetime lasts 5 s of engine time. 290 frames (4.83 s) age the particle by
// 0.97 s, 310 frames (5.17 s) by 1.03 s, so the two last checks stand on either side of its death.
TEST_F(ParticleSystemTest, SimulationSpeedAgesAndMovesSlower) {
  ParticleSystem* ps = Make();
  ps->main.simulationSpeed = 0.2f;
  ps->main.startLifetime = MinMaxFloat::Constant(1);
  ps->main.startSpeed = MinMaxFloat::Constant(1);
  ps->Emit(1);
  engine.StepFrames(60);  // 1 s: 0.2 s of the particle's life
  auto live = Live(ps);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_NEAR(live[0].remainingLifetime, 0.8f, 1e-4f);
  EXPECT_NEAR(live[0].position.y, 0.2f, 1e-4f);
  engine.StepFrames(3 * 60 + 50);
  EXPECT_EQ(ps->ParticleCount(), 1) << "4.83 s in";
  engine.StepFrames(20);
  EXPECT_EQ(ps->ParticleCount(), 0) << "5.17 s in";
}

// The unlooped cycle must use the 2 s written after Stop: 10 a second for 2 s is 20, where the old
// length would give 10. Running for 3 s also shows that emission ended with the cycle.
TEST_F(ParticleSystemTest, ChangingTheDurationWhileStoppedGivesTheNextCycleItsLength) {
  ParticleSystem* ps = Make();
  ps->main.loop = false;
  ps->main.duration = 1;
  ps->emission.rateOverTime = 10;
  ps->Stop();
  ps->main.duration = 2;
  ps->Play();
  engine.StepSeconds(3);
  EXPECT_EQ(ps->ParticleCount(), 20);
  EXPECT_FALSE(ps->IsEmitting());
}

TEST_F(ParticleSystemTest, ADefaultSystemEmitsNothing) {
  // Made without the Make helper, because the point is the component's untouched defaults.
  auto* ps = GameObject::Create(u"粒子")->AddComponent<ParticleSystem>();
  engine.StepSeconds(6);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying());
}

// A local particle is drawn through the object's current transform, while a world particle keeps
// its place and the size it had at birth. One local and two world particles are made at scale 2,
// then the holder is moved and its scale set back to 1.
TEST_F(ParticleSystemTest, LocalParticlesFollowAndScaleWithTheObjectWorldOnesStay) {
  Camera* cam = MakeCamera();
  float ppu = cam->PixelsPerUnit();
  Vec2 mid{Screen::Width() / 2.f, Screen::Height() / 2.f};
  GameObject* holder = GameObject::Create(u"父");
  ParticleSystem* local = Make(u"本地", holder);
  ParticleSystem* world = Make(u"世界", holder);
  world->main.simulationSpace = SimulationSpace::World;
  ParticleSystem::EmitParams at;
  at.position = Vec2{1, 0};
  at.startSize = 0.5f;
  // Set before the Emit calls, because world particles take the scale into their size when they
  // are born; setting it later would change only the local one.
  holder->SetLocalScale({2, 2, 1});
  local->Emit(at, 1);
  world->Emit(at, 1);  // a world position, as given
  world->Emit(1);      // from the shape's point, the object's origin: (0, 0)
  auto quads = Drawn();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_NEAR(quads[0].centre.x, mid.x + 2 * ppu, 0.01f) << "local: 1 unit at scale 2";
  EXPECT_NEAR(quads[0].width, 1 * ppu, 0.01f);
  EXPECT_NEAR(quads[1].centre.x, mid.x + 1 * ppu, 0.01f);
  EXPECT_NEAR(quads[1].width, 0.5f * ppu, 0.01f);
  EXPECT_NEAR(quads[2].width, 2 * ppu, 0.01f) << "a drawn size takes the scale at birth";
  holder->SetPosition({3, 1, 0});
  holder->SetLocalScale({1, 1, 1});
  quads = Drawn();
  // The local particle now sits at 3 + 1 * 1 = 4 units. At the old scale it would be at 5, so the
  // change of scale is checked along with the move.
  EXPECT_NEAR(quads[0].centre.x, mid.x + 4 * ppu, 0.01f);
  EXPECT_NEAR(quads[0].centre.y, mid.y + 1 * ppu, 0.01f);
  EXPECT_NEAR(quads[1].centre.x, mid.x + 1 * ppu, 0.01f) << "world particles ignore the move";
  EXPECT_NEAR(quads[2].centre.x, mid.x, 0.01f);
  EXPECT_NEAR(quads[2].width, 2 * ppu, 0.01f);
}

// Local particles live in the object's own axes, so gravity has to be turned into those axes to
// pull down in the world. Its strength still follows the scale: at scale 3 the fall is 3 * 4.905 =
// 14.715.
TEST_F(ParticleSystemTest, GravityPullsDownTheWorldWhateverTheObjectsTurn) {
  struct Row {
    const char* name;
    Vec3 euler, scale;
    float fall;  // world units in the first second: half of 9.81 times the scale
  };
  const Row rows[] = {{"plain", {0, 0, 0}, {1, 1, 1}, 4.905f},
                      {"turned a quarter", {0, 0, 90}, {1, 1, 1}, 4.905f},
                      {"mirrored", {0, 0, 0}, {-1, 1, 1}, 4.905f},
                      {"upside down and scaled", {0, 0, 180}, {3, 3, 1}, 14.715f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ParticleSystem* ps = Make();
    ps->main.gravityModifier = 1;
    GameObject* g = ps->gameObject();
    g->SetLocalEulerAngles(row.euler);
    g->SetLocalScale(row.scale);
    ps->Emit(1);
    engine.StepFrames(100, 0.01);
    // Particle positions are local here, so they go through the object's transform before being
    // compared in world units.
    Vec3 at = g->TransformPoint({Live(ps)[0].position.x, Live(ps)[0].position.y, 0});
    EXPECT_NEAR(at.x, 0, 1e-3f);
    // Adding up 100 steps in place of the exact curve can be off by about one part in 100, so 2
    // percent leaves room for it.
    EXPECT_NEAR(at.y, -row.fall, row.fall * 0.02f) << "stepped, not exact";
    DestroyImmediate(g);
  }
}

// The burst count, speeds, circle directions and colours are all drawn at random. Seeding inside
// the lambda starts both runs from the same point, and destroying the first system keeps it from
// drawing numbers during the second run.
TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly) {
  auto run = [&] {
    Random::Seed(7);
    ParticleSystem* ps = Make();
    ps->main.startSpeed = MinMaxFloat::Between(2, 6);
    ps->main.startColor = MinMaxColor::Between({1, 1, 0, 1}, {1, 1, 1, 1});
    ps->shape.enabled = true;
    ps->shape.shapeType = ShapeType::Circle;
    ps->emission.bursts = {{0, MinMaxFloat::Between(20, 30)}};
    engine.StepFrames(10);
    auto live = Live(ps);
    DestroyImmediate(ps->gameObject());
    return live;
  };
  auto a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  // The burst gives at least 20 particles, so this also keeps the loop below from passing on two
  // empty lists.
  ASSERT_GE(a.size(), 20u);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].startColor, b[i].startColor);
  }
}

// A wrong value or an unknown key costs just that setting and leaves a warning, while the rest of
// the module is still read. Ranges are accepted both as a pair, [0.5, 1], and as an object with
// "min" and "max".
TEST_F(ParticleSystemTest, TemplateModulesReadWithBadKeysReportedAndTheRestKept) {
  const char* text = R"({"name": "FX", "components": [{"type": "ParticleSystem",
    "sortingOrder": 4,
    "main": {"duration": 2, "loop": false, "startLifetime": [0.5, 1], "startSize": {"min": 0.1,
             "max": 0.3}, "startColor": {"min": "#FFE08D", "max": "#FFFFFF"},
             "simulationSpace": "world", "gravityModifier": "heavy", "colour": 1},
    "emission": {"rateOverTime": 4, "bursts": [{"time": 0.1, "count": [2, 4], "cycles": 3}]},
    "shape": {"shapeType": "circle", "radius": 0.5, "shapeType2": 1},
    "colorOverLifetime": {"enabled": true, "color": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]},
    "sizeOverLifetime": {"enabled": true, "size": [[1, 0.2], [0, 1]]},
    "renderer": {"sortMode": "oldestInFront"}}]})";
  std::string error;
  auto proto = Prototype::Parse(nlohmann::json::parse(text), "FX.prefab.json", error);
  ASSERT_TRUE(proto) << error;
  auto* ps = proto->Root()->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_EQ(ps->sortingOrder, 4);
  EXPECT_EQ(ps->main.duration, 2);
  EXPECT_FALSE(ps->main.loop);
  EXPECT_EQ(ps->main.startLifetime, MinMaxFloat::Between(0.5f, 1));
  EXPECT_EQ(ps->main.startSize, MinMaxFloat::Between(0.1f, 0.3f));
  EXPECT_EQ(ps->main.simulationSpace, SimulationSpace::World);
  EXPECT_EQ(ps->main.gravityModifier, 0) << "the bad value is skipped";
  ASSERT_EQ(ps->emission.bursts.size(), 1u);
  EXPECT_EQ(ps->emission.bursts[0].cycles, 3);
  EXPECT_EQ(ps->shape.shapeType, ShapeType::Circle);
  // The text lists the key at time 1 before the one at 0; without sorting, the value at 0 could
  // not be relied on to be 1.
  EXPECT_EQ(ps->sizeOverLifetime.size.Evaluate(0), 1) << "keys sorted";
  EXPECT_EQ(ps->renderer.sortMode, ParticleSortMode::OldestInFront);
  std::string all;
  for (auto& w : proto->Warnings()) all += w + "\n";
  EXPECT_NE(all.find("\"gravityModifier\" has a bad value"), std::string::npos) << all;
  EXPECT_NE(all.find("\"colour\" is not a setting"), std::string::npos) << all;
  EXPECT_NE(all.find("\"shapeType2\" is not a setting"), std::string::npos) << all;
  // A copy carries the settings, not the run-time state.
  GameObject* copy = Instantiate(proto->Root());
  auto* live = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(live->main.startColor.min, (Color::FromBytes(0xFF, 0xE0, 0x8D)));
  EXPECT_EQ(live->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheStarBurstTemplateBurstsStarsAndCleansUp) {
  engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
  auto fx = engine.Assets().Load<Template>("FX-星星爆炸");
  ASSERT_TRUE(fx && fx->Root());
  // Turns each template warning into a failure of its own, so a misspelt setting in the content is
  // reported with its text.
  for (auto& w : fx->prototype->Warnings()) ADD_FAILURE() << w;
  GameObject* copy = Instantiate(fx->Root());
  auto systems = copy->GetComponentsInChildren<ParticleSystem>();
  ASSERT_FALSE(systems.empty());
  ParticleSystem* ps = systems[0];
  ASSERT_TRUE(ps->renderer.sprite) << "the star sprite";
  engine.StepFrames(1);
  EXPECT_EQ(ps->ParticleCount(), 30);
  // Long enough for the burst's particles to die and the cycle to finish; a template that looped
  // or lived longer would still be alive at the next check.
  engine.StepSeconds(4);
  EXPECT_FALSE(copy->GetComponent<ParticleSystem>()->IsAlive());
}

}  // namespace
