#pragma once
// The blackboard workbench: a component on the board object "黑板" of "黑板工作台", which stands
// for a white or red character's board (its child "BG" shows the background). The author sets `SO` to a character
// asset, builds its prop animation, word animation (part copies N + "2-1" that start at their
// own places, the end instance N + "2-2", or the red word for a red character without one),
// scene animations (template name + "-1" at the start, + "-2" at the end) and second background,
// moves them by hand, and applies: each apply writes the pieces' local placement (position,
// scale, rotation as a quaternion) into the asset and logs what changed. N is the asset's name.
//
// Templates are found by name in the content (`GetPrefabByName`): a word animation under
// "黑板画/字动画/N" is named N + "2", every other template by its file name (the props under
// "黑板画/道具/" by their character).
//
// Every piece remembers the asset it was built for (a `BlackboardPieceOwner` on it, copied with
// the piece when the author duplicates it); an apply passes over a piece of another asset with
// "<piece>：属于<asset>，未写入", so pieces left from a previous asset never land in this one.
//
// Lifetime: pieces are held by Ref and removed at once (DestroyImmediate), so an apply right
// after a removal sees none. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DelName.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine

namespace zuvo {
class DataWordWhiteAndRed;
}  // namespace zuvo

namespace zuvo::tools {

class WorkbenchPanel;

// The asset a workbench piece was built for (its name, the character).
class BlackboardPieceOwner : public engine::Component {
 public:
  std::u16string asset;
  static void Describe(engine::FieldList<BlackboardPieceOwner>& f) {
    f.Field("asset", &BlackboardPieceOwner::asset);
  }
};

class PulginForBlackboard : public engine::Component {
 public:
  // The current character asset; the operations need a DataWordWhiteAndRed.
  std::shared_ptr<engine::Asset> SO;
  // The asset's name seen in the previous frame.
  std::u16string oldname;

  engine::Ref<engine::GameObject> propAni;
  engine::Vec3 oldPropLocalPosition{};
  engine::Vec3 oldPropLocalScale{1, 1, 1};
  engine::Vec4 oldPropRotation{0, 0, 0, 1};

  std::vector<engine::Ref<engine::GameObject>> wordAni;
  engine::Ref<engine::GameObject> redWord;
  engine::Ref<engine::GameObject> endWordAni;
  engine::Vec3 oldWordLocalPosition{};
  engine::Vec3 oldWordLocalScale{1, 1, 1};
  engine::Vec4 oldWordRotation{0, 0, 0, 1};
  std::vector<DelName> oldDelName;

  std::vector<engine::Ref<engine::GameObject>> scenesBeginAni;
  std::vector<engine::Ref<engine::GameObject>> scenesEndAni;
  engine::Ref<engine::GameObject> twoBG;

  // Another asset dropped in removes the prop instance (the other pieces stay).
  void Update() override;

  void CreatPropAni();
  void ApplyPropData();
  void DelPropAni();
  void CreatBeginWordAni();
  void CreatEndWordAni();
  void ApplyWordAniData();
  void DelWordAni();
  void DelCopy(std::u16string_view name);
  void CreatScenesAni();
  void ScenesAniApply();
  void DelScenesAni();
  void GetGameBG();
  void SetBlackBoardBG(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  void BGApply();
  void DelBlackBoardBG();

  // A panel button for every operation, named after it (DelCopy removes the current asset's
  // copies, SetBlackBoardBG shows the asset's backgrounds); after a build the camera frames the
  // board and what it holds, so nothing lies under the panel.
  void AddOperations(WorkbenchPanel& panel);

  // The content's template of that name, or null. The index of names is made once per content
  // root of the current engine.
  static std::shared_ptr<engine::Template> GetPrefabByName(std::u16string_view name);

  // The current asset as a white-or-red character asset; null (and "请重新拖拽对应的SO" logged)
  // when it is another kind or missing.
  std::shared_ptr<DataWordWhiteAndRed> CheckedAsset() const;
  // The asset's name (its character); empty without one.
  std::u16string AssetName() const;

 private:
  // A new instance of `model` under the workbench named `name`, marked as the current asset's.
  engine::GameObject* MakePiece(const engine::GameObject* model, std::u16string name);
  // True when `piece` may be written into the current asset; otherwise logs why not.
  bool Writable(const engine::GameObject* piece) const;
  // Every active object under the workbench (the workbench included) whose name holds `text`.
  std::vector<engine::Ref<engine::GameObject>> ActiveNamed(std::u16string_view text);
};

}  // namespace zuvo::tools
