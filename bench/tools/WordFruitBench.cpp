// The fruit tool's build and apply of 棋 (12 strokes, 39 stored fruits: the fruit-stroke
// templates placed, the fruits copied, numbered and coloured, then read back into the asset)
// beside instantiating the same templates, fruits and labels alone, on one warm engine, in the
// same run. The goal is the build and apply within 1.5 times the copies alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/DataGameXXL.h"
#include "data/DataWordBase.h"
#include "data/UserType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tools/authoring/ConfigResourcesManager.h"
#include "tools/authoring/PulginForWordFruit.h"

namespace {

// A step of 1/60 s, used once per world while the scene is set up, before any timing.
constexpr double kWordFruitBenchFrame = 1.0 / 60;

// The workbench's scene for 棋: "Canvas2D", the colour lists, a fruit model and a label, and the
// character's slots filled with its stroke templates.
struct WordFruitBenchWorld {
  // Runs ahead of the timed loop, so loading is not measured. When the character cannot be found
  // it returns early with templates empty, and the callers' check for 12 templates turns that into
  // a skipped run.
  WordFruitBenchWorld() {
    engine::Log::SetEchoToStdout(false);
    engine::Preferences::SetApp(&store);
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine::RegisterRenderTypes();
    canvas = engine::GameObject::Create(u"Canvas2D");
    auto* colours = engine::GameObject::Create(u"颜色")
                        ->AddComponent<zuvo::tools::ConfigResourcesManager>();
    if (auto xxl = engine.Assets().Load<zuvo::DataGameXXL>("SO/Data/消消乐游戏")) {
      colours->OrangeFruitSprite = xxl->orangeFruitSprite;
      colours->PurpleFruitSprite = xxl->purpleFruitSprite;
    }
    model = engine::GameObject::Create(u"水果");
    auto* fruit = model->AddComponent<engine::SpriteRenderer>();
    fruit->sprite = engine::Sprite::Find(engine.Assets(), "写字消消乐/水果#水果-橙色-4");
    fruit->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    fruit->size = {0.3f, 0.3f};
    model->SetActive(false);
    label = engine::GameObject::Create(u"标签");
    label->AddComponent<engine::TextMesh>();
    label->SetActive(false);
    engine.StepFrames(1, kWordFruitBenchFrame);
    qi = zuvo::HZuvo::Me().GetSOByWord(u"棋");
    if (!qi) return;
    const auto names = zuvo::HZuvo::Me().GetWordStrokes(u"棋");
    // Emptied first so that the list ends with one path a stroke, in the order of names. templates
    // grows in the same loop, so one index serves both.
    qi->GOSOForStroke.clear();
    for (const auto& name : names) {
      const std::u16string path = std::u16string(zuvo::AllConst::Path_FruitPrefab) + name;
      // Pushed even when null: dropping an entry would shift the later strokes against
      // ConfigStrokeTran and ConfigFruitTran, which are read with the same index.
      templates.push_back(zuvo::HZuvo::Me().MyLoad<engine::Template>(path, zuvo::UserType::CurrentWord));
      qi->GOSOForStroke.emplace_back(engine::ToUtf8(path));
    }
  }
  // Takes store out of Preferences while it still exists, since the members are destroyed only
  // after this body has run.
  ~WordFruitBenchWorld() { engine::Preferences::SetApp(nullptr); }

  engine::Preferences store;
  // Declared after store and before qi and templates. Members go in reverse order, so the asset
  // pointers held here are let go before the engine, and the engine goes before store.
  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* model = nullptr;
  engine::GameObject* label = nullptr;
  std::shared_ptr<zuvo::DataWordBase> qi;
  std::vector<std::shared_ptr<engine::Template>> templates;
};

void BM_WordFruitCopiesAlone(benchmark::State& state) {
  WordFruitBenchWorld world;
  if (!world.qi || world.templates.size() != 12) {
    state.SkipWithError("棋 or its stroke templates are missing");
    return;
  }
  // Only the strokes are kept: the fruits and labels hang below them and go when their stroke is
  // destroyed.
  std::vector<engine::Ref<engine::GameObject>> made;
  size_t fruits = 0;
  for (auto _ : state) {
    // The last round's copies are taken down inside the timed loop, so the figure covers
    // destroying as well as making. The first round has nothing to destroy.
    for (auto& ref : made)
      if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
    made.clear();
    // Reset each round, so the counter reports the fruits of one round and not the sum of all.
    fruits = 0;
    for (size_t b = 0; b < world.templates.size(); ++b) {
      if (!world.templates[b]) continue;
      engine::GameObject* stroke = engine::Instantiate(world.templates[b]->Root(), world.canvas);
      stroke->SetLocalPosition(world.qi->ConfigStrokeTran[b].LocalPosition);
      const auto& row = world.qi->ConfigFruitTran[b].fruitConfigTrans;
      for (size_t n = 0; n < row.size(); ++n) {
        engine::GameObject* copy = engine::Instantiate(world.model, stroke);
        // Set as a world position, so the stroke's own offset is not added to it. The stroke must
        // be placed before this, as moving it later would carry its fruits along.
        copy->SetPosition(row[n].LocalPosition);
        copy->SetLocalScale(row[n].LocalScale);
        engine::Instantiate(world.label, copy);
        ++fruits;
      }
      made.emplace_back(stroke);
    }
    benchmark::DoNotOptimize(fruits);
  }
  state.counters["fruits"] = static_cast<double>(fruits);
}
BENCHMARK(BM_WordFruitCopiesAlone)->Unit(benchmark::kMicrosecond);

void BM_WordFruitBuildAndApply(benchmark::State& state) {
  WordFruitBenchWorld world;
  if (!world.qi || world.templates.size() != 12) {
    state.SkipWithError("棋 or its stroke templates are missing");
    return;
  }
  // Declared after world, so it is destroyed while the engine still lives.
  zuvo::tools::PulginForWordFruit tool;
  size_t strokes = 0;
  for (auto _ : state) {
    if (!tool.CreatFruit(world.qi.get(), world.label, world.model)) {
      state.SkipWithError("the build was refused");
      return;
    }
    // Writes into the same asset that the next round builds from, so the check after the loop sees
    // the result of every round's build and apply, not just of one.
    tool.FruitDataApply(world.qi);
    strokes = tool.Fruit.size();
    benchmark::DoNotOptimize(strokes);
  }
  size_t fruits = 0;
  // Summed over the rows of the asset, not taken from the tool, because the asset is what the
  // apply must leave whole.
  for (const auto& row : world.qi->ConfigFruitTran) fruits += row.fruitConfigTrans.size();
  if (strokes != 12 || fruits != 39) state.SkipWithError("the build lost strokes or fruits");
  state.counters["fruits"] = static_cast<double>(fruits);
}
BENCHMARK(BM_WordFruitBuildAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace
