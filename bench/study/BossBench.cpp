// Engine CPU a frame of the poem boss level on its scene 大关卡 with 望庐山瀑布's first line (seven
// cookies on the plate): the idle plate (its pointer flapping, nothing touched), against the line
// drawn through all seven cookies with the finger still pressed and moving every frame (the line
// control pulls nothing back, moves its end and draws the Catmull-Rom path through eight points,
// 160 vertices, each frame). Run them in the same run; the goal is the drawn line within 1.1 times
// the idle plate. The same seven linked with the finger held still separates what the linked
// state costs (seven highlights, seven characters in the holder) from the drawing itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/study/StudyWorld.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/input/Input.h"
#include "study/07FeiHuaLing/BossRegistration.h"
#include "study/07FeiHuaLing/GameBoss.h"

namespace {

using zuvobench::StudyWorld;

struct BossPlate {
  BossPlate() {
    zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(u"望庐山瀑布");
    zuvo::RegisterGameBoss();
    w.Load(u"大关卡");
    w.Step(3);
    if (zuvo::GameBoss* b = zuvo::GameBoss::Instance()) boss.Reset(b);
  }
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Presses on the start cookie and moves onto each next one in reading order, still pressed.
  int LinkAllHeld() {
    zuvo::GameBoss* b = boss.Get();
    const std::u16string line = b->CurrentLine();
    bool first = true;
    for (char16_t ch : line)
      for (const auto& c : b->cookieWord)
        if (c && c->Name() == std::u16string(1, ch)) {
          const engine::Vec2 at = ScreenOf(c->Position());
          engine::Input::Inject(first ? engine::InputEvent::Down(at)
                                      : engine::InputEvent::Move(at));
          first = false;
          w.Step();
          break;
        }
    return b->LocalLevel;
  }
  StudyWorld w;
  engine::Ref<zuvo::GameBoss> boss;
};

void BM_BossIdlePlate(benchmark::State& state) {
  BossPlate s;
  if (!s.boss) {
    state.SkipWithError("no boss level");
    return;
  }
  for (auto _ : state) s.w.Step();
  state.counters["cookies"] = static_cast<double>(s.boss->cookieWord.size());
}
BENCHMARK(BM_BossIdlePlate)->Unit(benchmark::kMicrosecond);

void BM_BossLineThroughSevenCookies(benchmark::State& state) {
  BossPlate s;
  if (!s.boss) {
    state.SkipWithError("no boss level");
    return;
  }
  const int linked = s.LinkAllHeld();
  const engine::Vec3 c = s.boss->PlateCentre();
  int k = 0;
  for (auto _ : state) {
    const float a = 0.1f * static_cast<float>(k++);
    engine::Input::Inject(engine::InputEvent::Move(
        s.ScreenOf({c.x + 1.5f * std::cos(a), c.y + 1.5f * std::sin(a), 0})));
    s.w.Step();
  }
  state.counters["linked"] = linked;
}
BENCHMARK(BM_BossLineThroughSevenCookies)->Unit(benchmark::kMicrosecond);

void BM_BossSevenLinkedFingerStill(benchmark::State& state) {
  BossPlate s;
  if (!s.boss) {
    state.SkipWithError("no boss level");
    return;
  }
  const int linked = s.LinkAllHeld();
  for (auto _ : state) s.w.Step();
  state.counters["linked"] = linked;
}
BENCHMARK(BM_BossSevenLinkedFingerStill)->Unit(benchmark::kMicrosecond);

}  // namespace
