#pragma once
// The word layout workbench's front end, on the object "字布局" of "字布局工作台" beside its label
// (a TextMesh showing the current asset's name). It holds the current character asset
// (CurrentFont), the typed and default stroke scales, and the tools it owns for its lifetime;
// each frame it copies the fruit tool's template snapshot into AllPrefabsName and, when another
// asset was dropped in, clears CurrentScale and removes what the tools had built.
// The review walk (started with the workbench only when asked for) shows the stored stroke and
// fruit layout of each listed character in turn under spawningParent, moving on at a key press
// (not one typed into a panel field). A listed character without an asset is logged and passed
// over; one without a first-slot template is shown at scale 1 with its strokes named from its
// stroke list; a placement without a fruit row is an empty stroke. The walk changes no asset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentAssetRef.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "tools/authoring/PulginForWordWhiteStroke.h"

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
  engine::Ref<engine::GameObject> textIndex;   // the label template put on every fruit
  engine::Ref<engine::GameObject> fruitModel;  // the fruit the review walk shows
  engine::Ref<engine::GameObject> spawningParent;
  std::shared_ptr<engine::Sprite> highlightSprite;
  engine::Ref<engine::TextMesh> label;  // the label beside the workbench

  // The review walk's list when none is given.
  static constexpr std::u16string_view kWalkList = u"好把诗波府戏细吴净垂层庐奋坛妮功投抛哎";

  // State.
  std::vector<ContentAssetRef> AllPrefabsName;
  std::u16string _beforeFont;
  PulginForWordWhiteStroke whiteStrokeTool;
  std::u16string _lastWord;
  double _changeInterval = 0.7;
  std::u16string _allWords;
  std::vector<engine::Ref<engine::GameObject>> _allStrokes;
  // Whether the walk starts with the workbench, and over which characters (empty: kWalkList).
  bool walkOnStart = false;
  std::u16string walkList;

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

  // The operations.
  void CreatWhiteStroke();
  void WhiteStrokeDataApply();
  void DelWhiteStroke();
  void CreatCheckOneByOne();
  void DelCheckOneByOne();
  void OpenStrokesAll();
  engine::Task OpenStrokes();
  // True when a key went down this frame outside the panel's fields.
  bool IsOk() const;
  engine::Task CheckOneByOne();

  void Start() override;
  void Update() override;
};

}  // namespace zuvo::tools
