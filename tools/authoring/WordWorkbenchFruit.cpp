/*
 * Ties the word front end, the panel's buttons and the two drawing tools together. Install
 * attaches the component and registers closures on both sides; each operation that needs an asset
 * then asks the front end for its current one when it runs, so none is stored here. Building the
 * fruits removes the check and building the check removes the fruit strokes, so one build replaces
 * the other in view.
 */
#include "tools/authoring/WordWorkbenchFruit.h"

#include "data/DataWordBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"
#include "tools/authoring/NewPulginForWord.h"
#include "tools/authoring/Workbench.h"
#include "tools/authoring/WorkbenchPanel.h"
#include "tools/authoring/WordFruitParts.h"

namespace zuvo::tools {

namespace {

constexpr float kWorkbenchFruitSize = 0.22f;

// Hides the fill pictures (Images without a sprite) of the objects at and under `root`.
void WorkbenchFruitHideFills(engine::GameObject& root) {
  // Switches off the Image component and leaves its object active, so whatever hangs below a fill
  // can still be drawn.
  root.Walk([](engine::GameObject& g) {
    if (auto* image = g.GetComponent<engine::Image>(); image && !image->sprite)
      image->SetEnabled(false);
    return true;
  });
}

}  // namespace

WordWorkbenchFruit* WordWorkbenchFruit::Install(NewPulginForWord& word, WorkbenchPanel& panel) {
  auto* self = word.gameObject()->AddComponent<WordWorkbenchFruit>();
  self->word.Reset(&word);
  engine::Ref<WordWorkbenchFruit> ref(self);
  // An empty list stands both for a component that is gone and for a tool without a snapshot; the
  // front end cannot tell the two apart through this hook.
  word.templateSnapshot = [ref]() -> std::vector<ContentAssetRef> {
    if (!ref || !ref->fruitTool.TemplateSnapshot()) return {};
    return *ref->fruitTool.TemplateSnapshot();
  };
  word.dropTemplateSnapshot = [ref] {
    if (ref) ref->fruitTool.DelOldMessage();
  };
  // The two removals are appended, so entries already in the list stay, whereas the snapshot hooks
  // above replace what was assigned before.
  word.removeBuilt.push_back([ref] {
    if (ref) ref->DelFruitStroke();
  });
  word.removeBuilt.push_back([ref] {
    if (ref) ref->DelCheck();
  });
  panel.AddOperation(u"CreatFruit", [ref] {
    if (ref) ref->CreatFruit();
  });
  panel.AddOperation(u"FruitDataApply", [ref] {
    if (ref) ref->FruitDataApply();
  });
  panel.AddOperation(u"DelFruitStroke", [ref] {
    if (ref) ref->DelFruitStroke();
  });
  panel.AddOperation(u"CreatCheck", [ref] {
    if (ref) ref->CreatCheck();
  });
  panel.AddOperation(u"DelCheck", [ref] {
    if (ref) ref->DelCheck();
  });
  return self;
}

// Asks the front end again on each call and falls back to a fruit of its own only while fruitModel
// is empty. The fallback is built once, kept in ownFruit_, and built anew if that Ref has become
// empty.
const engine::GameObject* WordWorkbenchFruit::FruitModel() {
  if (NewPulginForWord* front = word.Get())
    if (engine::GameObject* model = front->fruitModel.Get()) return model;
  if (!ownFruit_) {
    engine::GameObject* fruit = engine::GameObject::Create(u"水果", gameObject());
    auto* renderer = fruit->AddComponent<engine::SpriteRenderer>();
    renderer->sprite =
        engine::Sprite::Find(engine::Engine::Current().Assets(), "写字消消乐/水果#水果-橙色-4");
    renderer->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    renderer->size = {kWorkbenchFruitSize, kWorkbenchFruitSize};
    renderer->sortingOrder = 10;
    // The template stays inactive so that it is not drawn itself beside the fruits made from it.
    fruit->SetActive(false);
    ownFruit_.Reset(fruit);
  }
  return ownFruit_.Get();
}

void WordWorkbenchFruit::CreatFruit() {
  NewPulginForWord* front = word.Get();
  if (!front) return;
  std::shared_ptr<DataWordBase> asset = front->Asset();
  if (!asset) return;
  // The check goes before the fruits are built, and it stays gone when the build then returns
  // false.
  checkTool.Del();
  if (!fruitTool.CreatFruit(asset.get(), front->textIndex.Get(), FruitModel())) return;
  for (auto& stroke : fruitTool.Fruit)
    if (engine::GameObject* g = stroke.Get()) WorkbenchFruitHideFills(*g);
  FruitDataApply();
  // Framed after the apply, so that the camera is fitted to what the apply left in place.
  FrameCameraOn(fruitTool.canvas.Get());
}

void WordWorkbenchFruit::FruitDataApply() {
  if (NewPulginForWord* front = word.Get()) fruitTool.FruitDataApply(front->Asset());
}

void WordWorkbenchFruit::DelFruitStroke() {
  fruitTool.DelFruitStroke();
}

void WordWorkbenchFruit::CreatCheck() {
  NewPulginForWord* front = word.Get();
  if (!front) return;
  std::shared_ptr<DataWordBase> asset = front->Asset();
  // The strokes go first so that the camera is fitted to a scene without them.
  fruitTool.DelFruitStroke();
  checkTool.CreatCheckGO(asset.get());
  FrameCameraOn(checkTool.canvas.Get());
}

void WordWorkbenchFruit::DelCheck() {
  checkTool.Del();
}

// Neither removal goes through the front end, so both work even when `word` is already empty.
void WordWorkbenchFruit::OnDestroy() {
  fruitTool.DelFruitStroke();
  checkTool.Del();
}

}  // namespace zuvo::tools
