// The word workbench on 棋 (12 strokes, 39 fruits): its white strokes and its fruits built and
// applied through the panel's operations (CreatWhiteStroke, WhiteStrokeDataApply, CreatFruit,
// which applies at once) and taken down again, beside instantiating the same stroke templates
// ("00水果笔画库/" + stroke name) with a coloured, numbered fruit at every stored fruit place
// alone and destroying them, both under the workbench's "Canvas2D" on one engine in the same run.
// The goal is the build and apply within 1.5 times the instantiating alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tools/authoring/NewPulginForWord.h"
#include "tools/authoring/Workbench.h"
#include "tools/authoring/WorkbenchPanel.h"

namespace {

struct WorkbenchBenchScene {
  WorkbenchBenchScene() {
    engine::Log::SetEchoToStdout(false);
    engine::RegisterRenderTypes();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    zuvo::tools::WorkbenchOptions options;
    options.kind = "word";
    options.character = u"棋";
    zuvo::tools::BuildWorkbench(engine, options);
    engine.StepFrames(1, 1.0 / 60);
    word =
        engine::GameObject::FindInScenes(u"字布局")->GetComponent<zuvo::tools::NewPulginForWord>();
    canvas = engine::GameObject::FindInScenes(u"Canvas2D");
  }
  engine::Engine engine;
  zuvo::tools::NewPulginForWord* word = nullptr;
  engine::GameObject* canvas = nullptr;
};

void BM_WorkbenchInstantiateTemplatesAndFruitsAlone(benchmark::State& state) {
  WorkbenchBenchScene scene;
  auto asset = scene.word->Asset();
  std::vector<std::shared_ptr<engine::Template>> templates;
  for (const auto& name : zuvo::HZuvo::Me().GetWordStrokes(u"棋"))
    templates.push_back(
        scene.engine.Assets().Load<engine::Template>("00水果笔画库/" + engine::ToUtf8(name)));
  engine::GameObject* fruit = scene.word->fruitModel.Get();
  engine::GameObject* label = scene.word->textIndex.Get();
  // Each fruit shown in its colour's picture, as a build colours it.
  const std::shared_ptr<engine::Sprite> picture =
      fruit->GetComponent<engine::SpriteRenderer>()->sprite;
  size_t made = 0;
  for (auto _ : state) {
    std::vector<engine::GameObject*> strokes;
    for (size_t i = 0; i < templates.size(); ++i) {
      engine::GameObject* stroke =
          templates[i] && templates[i]->Root()
              ? engine::Instantiate(templates[i]->Root(), scene.canvas, false)
              : engine::GameObject::Create(u"", scene.canvas);
      stroke->SetLocalPosition(asset->ConfigStrokeTran[i].LocalPosition);
      for (const auto& place : asset->ConfigFruitTran[i].fruitConfigTrans) {
        engine::GameObject* f = engine::Instantiate(fruit, stroke, false);
        f->SetActive(true);
        f->SetPosition(place.LocalPosition);
        f->GetComponent<engine::SpriteRenderer>()->sprite = picture;
        engine::GameObject* number = engine::Instantiate(label, f, false);
        number->SetActive(true);
        number->GetComponent<engine::TextMesh>()->text = engine::ToUtf16(std::to_string(made % 7));
        ++made;
      }
      strokes.push_back(stroke);
    }
    for (engine::GameObject* g : strokes) engine::DestroyImmediate(g);
  }
  benchmark::DoNotOptimize(made);
  state.counters["strokes"] = double(templates.size());
}
BENCHMARK(BM_WorkbenchInstantiateTemplatesAndFruitsAlone)->Unit(benchmark::kMicrosecond);

void BM_WorkbenchBuildAndApply(benchmark::State& state) {
  WorkbenchBenchScene scene;
  auto asset = scene.word->Asset();
  const auto stored = asset->ConfigStrokeTran;
  size_t strokes = 0;
  zuvo::tools::WorkbenchPanel* panel = zuvo::tools::WorkbenchPanel::Find();
  for (auto _ : state) {
    panel->Run(u"CreatWhiteStroke");
    panel->Run(u"WhiteStrokeDataApply");
    panel->Run(u"CreatFruit");
    strokes += scene.word->whiteStrokeTool.whiteStroke.size();
    panel->Run(u"DelFruitStroke");
    panel->Run(u"DelWhiteStroke");
  }
  benchmark::DoNotOptimize(strokes);
  if (asset->ConfigStrokeTran.size() != stored.size())
    state.SkipWithError("the apply lost strokes");
  state.counters["strokes"] = double(asset->ConfigStrokeTran.size());
}
BENCHMARK(BM_WorkbenchBuildAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace
