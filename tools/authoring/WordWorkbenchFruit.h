#pragma once
// The fruit tool and the stroke-order check on the word workbench: a component on the front
// end's object that owns both tools for the workbench's life and gives the panel their
// operations — CreatFruit (build, then apply at once), FruitDataApply, DelFruitStroke,
// CreatCheck, DelCheck — on the front end's current asset. It hands the front end the fruit
// tool's template snapshot and the removal of what both built (run when another asset is
// dropped in).
//
// In this frame ("Canvas2D", one unit a pack unit) a stroke template's fill picture (an Image
// without a sprite, the writing match's fill) would draw as a plain square of a hundred units:
// the workbench hides it. A template without fruit pictures (every pack template) takes the
// front end's fruit model, or a fruit of its own: the writing match's orange fruit drawn 0.22
// units wide whatever its colour's sprite.
//
// Lifetime: the operations hold the component by Ref; the tools hold their objects by Ref.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tools/authoring/PuginForCheck.h"
#include "tools/authoring/PulginForWordFruit.h"

namespace engine {
class GameObject;
}

namespace zuvo::tools {

class NewPulginForWord;
class WorkbenchPanel;

class WordWorkbenchFruit : public engine::Component {
 public:
  PulginForWordFruit fruitTool;
  PuginForCheck checkTool;
  engine::Ref<NewPulginForWord> word;

  // Adds the component beside `word`, its rows to the panel and its hooks to the front end.
  static WordWorkbenchFruit* Install(NewPulginForWord& word, WorkbenchPanel& panel);

  void CreatFruit();
  void FruitDataApply();
  void DelFruitStroke();
  void CreatCheck();
  void DelCheck();

  void OnDestroy() override;

 private:
  const engine::GameObject* FruitModel();
  engine::Ref<engine::GameObject> ownFruit_;
};

}  // namespace zuvo::tools
