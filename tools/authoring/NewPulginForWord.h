#pragma once
// The word layout workbench's front end, on the object "字布局" of "字布局工作台" beside its label
// (a TextMesh showing the current asset's name). It holds the current character asset
// (CurrentFont), the typed and default stroke scales, and the tools it owns for its lifetime;
// each frame it copies the fruit tool's template snapshot into AllPrefabsName and, when another
// asset was dropped in, clears CurrentScale and removes what the tools had built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentAssetRef.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace zuvo {
class DataWordBase;
}

namespace zuvo::tools {

class NewPulginForWord : public engine::Component {
 public:
  // Settings.
  std::shared_ptr<engine::Asset> CurrentFont;
  std::u16string CurrentScale;
  // The canvas "Canvas2D" draws one pack unit a unit, so a new character's strokes take scale 1.
  std::u16string DefaultScale = u"1";
  engine::Ref<engine::GameObject> textIndex;  // the label template put on every fruit
  engine::Ref<engine::GameObject> fruitModel;  // the fruit the review walk shows
  engine::Ref<engine::GameObject> spawningParent;
  std::shared_ptr<engine::Sprite> highlightSprite;
  engine::Ref<engine::TextMesh> label;  // the label beside the workbench

  // State.
  std::vector<ContentAssetRef> AllPrefabsName;
  std::u16string _beforeFont;

  // What the fruit tool gives the frame step (its template snapshot), and the removal of what
  // each tool built, run on a reset; the tools fill their own.
  std::function<std::vector<ContentAssetRef>()> templateSnapshot;
  std::function<void()> dropTemplateSnapshot;
  std::vector<std::function<void()>> removeBuilt;

  // CurrentFont as a character asset, or null.
  std::shared_ptr<DataWordBase> Asset() const;
  // Drops a character's asset in (HZuvo::GetSOByWord); logged when there is none.
  void DropCharacter(const std::u16string& character);
  // AllPrefabsName's names, joined by "、" (the panel's list).
  std::u16string PrefabNames() const;

  void Update() override;
};

}  // namespace zuvo::tools
