#pragma once
// The word workbench's fruit tool: for one character asset it builds one fruit-stroke object per
// stroke slot (`GOSOForStroke`) under "Canvas2D", each at its white stroke's place, puts the
// stored fruits on it (`ConfigFruitTran`: world positions and scales), numbers them with the
// label template, colours them by stroke group (`WordGroup`, read as the writing match reads it),
// and writes back what the author arranged.
//
// Slots: an object template of a fruit stroke; a stroke-group configuration standing for its
// slot and the following ones (one per stroke it lists; one without strokes stands for its own
// slot only, as an empty stroke); or nothing, which the build fills with "00水果笔画库/" + the
// stroke's name. A slot still empty then (no such template) gets an empty fruit-stroke object at
// its stroke (logged), so every slot keeps its object and an apply keeps that stroke's row.
//
// Bad input: no slots ("分组指针为0"), or fewer stroke names, stroke places or fruit rows than
// slots ("笔画配置表缺失"): checked before anything is built; the build is refused, nothing
// changes. A fruit stroke without fruit pictures takes the given fruit model as its fruit (a
// content pack whose stroke templates are fill images carries none).
//
// Lifetime: a plain object of the workbench; it holds its scene objects by Ref and removes them
// at once (DestroyImmediate), so an apply right after a removal sees none. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigFruit.h"
#include "data/ContentAssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Template;
}

namespace zuvo {
class DataWordBase;
class DataWordStrokeConfig;
}

namespace zuvo::tools {

class PulginForWordFruit {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  Objects Fruit;    // the fruit-stroke objects of the last build, one per slot, in stroke order
  Objects Compent;  // one container per stroke-group configuration of the last build
  engine::Ref<engine::GameObject> canvas;
  std::vector<std::u16string> strokePrefab;
  std::vector<int> whiteGroup;

  // Builds the fruit strokes. Returns the numbered fruits of the last single-stroke slot that had
  // a stored layout (empty when none), or nullopt when the build was refused.
  std::optional<Objects> CreatFruit(DataWordBase* asset, const engine::GameObject* label,
                                    const engine::GameObject* fruitModel = nullptr);
  // Writes the fruit placement into the asset, clears the rows of slots exchanged since the last
  // apply, takes the template snapshot and hands the asset to the save step.
  void FruitDataApply(const std::shared_ptr<DataWordBase>& asset);
  void DelFruitStroke();
  void DelOldMessage() { snapshot_.reset(); }
  // The slots as they were at the last apply; nullopt before one (or after DelOldMessage).
  const std::optional<std::vector<ContentAssetRef>>& TemplateSnapshot() const { return snapshot_; }

  // ---- steps ----
  void Init();
  void GetOrderOfStroke(const DataWordBase& asset);
  void GetArrayPreFab(DataWordBase& asset);
  // Copies of the stroke's first fruit (or `fruitModel`) at the row's places, named and labelled
  // 0, 1, ...; the fruits the stroke came with go.
  std::vector<engine::GameObject*> CreatAllFruit(engine::GameObject* stroke, const ConfigFruit& row,
                        const engine::GameObject* label, const engine::GameObject* fruitModel);
  void SetFruitSprite(const DataWordBase& asset);
  std::vector<int> GetAllScreenIntList(const DataWordBase& asset) const;

 private:
  // What a slot's path holds, read once per path: a stroke group or an object template.
  struct SlotContent {
    std::shared_ptr<DataWordStrokeConfig> group;
    std::shared_ptr<engine::Template> stroke;
  };
  const SlotContent& Slot(const ContentAssetRef& slot);
  engine::GameObject* Placeholder(const DataWordBase& asset, size_t slot,
                                  engine::GameObject* parent);
  std::vector<bool> placeholder_;  // per Fruit entry: an empty stroke standing for its slot
  std::optional<std::vector<ContentAssetRef>> snapshot_;
  std::map<std::string, SlotContent> slots_;
};

}  // namespace zuvo::tools
