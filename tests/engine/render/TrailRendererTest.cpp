/*
 * Flies an object to the right in fixed frames and checks which trail points survive, then what
 * the trail looks like on screen. Point counts follow from whole frames of age, and pixels are
 * read only after Redraw has drawn the current state.
 */
#include "engine/render/TrailRenderer.h"

#include "tests/engine/render/WorldPixels.h"

using namespace engine;

namespace {

class TrailRendererTest : public rendertest::WorldPixels {
 protected:
  void SetUp() override {
    WorldPixels::SetUp();
    auto* g = GameObject::Create(u"arrow");
    g->SetPosition({-1.5f, 0, 0});
    trail = g->AddComponent<TrailRenderer>();
    // The extra 0.005 s keeps the limit between two frames: a point 30 frames old (0.5 s) stays
    // and one 31 frames old (0.517 s) goes, whatever the rounding.
    trail->time = 0.505f;  // 30 frames and a bit
    trail->startWidth = 0.2f;
    trail->endWidth = 0.2f;
    trail->startColor = Color(1, 0, 0, 1);
    trail->endColor = Color(1, 0, 0, 1);
    trail->minVertexDistance = 0.01f;
  }
  // Flies right at 3 units a second for `frames` frames of 1/60 s.
  void Fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      // A step is 0.05 units, above minVertexDistance, so a flying frame records a point.
      trail->gameObject()->Translate({3 / 60.f, 0, 0});
      engine.Step(1.0 / 60);
    }
  }
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsWhereTheObjectWasForItsTime) {
  engine.Step(1.0 / 60);
  EXPECT_EQ(trail->PositionCount(), 1);
  Fly(20);
  EXPECT_EQ(trail->PositionCount(), 21);
  Fly(40);  // 1 s in all: points older than 0.5 s are gone
  EXPECT_EQ(trail->PositionCount(), 31);
  // Index 0 is the oldest point. The head is at -1.5 + 60 * 0.05 = 1.5, and 30 steps back is 0.
  EXPECT_NEAR(trail->GetPosition(0).x, 1.5f - 30 * 0.05f, 1e-3f);
  Redraw();
  EXPECT_EQ(At({1.2f, 0}), 0xFF0000u) << "just behind the head";
  EXPECT_EQ(At({-0.4f, 0}), 0u) << "past the tail";
  EXPECT_EQ(At({1.2f, 0.3f}), 0u) << "0.2 wide";

  // Standing still the points age away; shortening the time shrinks the trail.
  engine.StepFrames(10);
  EXPECT_EQ(trail->PositionCount(), 21);
  trail->SetTime(0.05f);
  engine.Step(1.0 / 60);
  EXPECT_EQ(trail->PositionCount(), 1) << "only where it stands";
  Redraw();
  EXPECT_EQ(At({1.2f, 0}), 0u);
}

TEST_F(TrailRendererTest, EmittingClearAndFading) {
  trail->endColor = Color(1, 0, 0, 0);
  Fly(30);
  Redraw();
  // The head is now at x = 0, so these samples lie 2 and 27 steps behind it, about 0.03 s and 0.45
  // s old.
  uint32_t head = At({-0.1f, 0}), tail = At({-1.35f, 0});
  EXPECT_GT(head >> 16, 0xE0u) << "nearly new: nearly opaque";
  EXPECT_LT(tail >> 16, 0x40u) << "nearly 0.5 s old: nearly clear";
  trail->emitting = false;
  Fly(10);
  // The 30 points were 0 to 29 frames old and are now 10 to 39; the 9 older than 30 frames are
  // gone.
  EXPECT_EQ(trail->PositionCount(), 21) << "no new points, the old ones age";
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
  trail->emitting = true;
  engine.Step(1.0 / 60);
  EXPECT_EQ(trail->PositionCount(), 1);
}

}  // namespace
