#pragma once
// The word workbench's stroke-order check: the fruit template of every stroke
// ("00水果笔画库/" + stroke name), in stroke order, stacked in one column at x = 10 from y = 10
// down with gaps of 0.5, each drawn at scale 25 on the sorting layer "BG", and beside each at
// x = 13 the matching white-stroke sprite at twice its size. When the stroke list and the
// white-stroke pictures (those named with "序列帧" or "补充" aside) differ in number, one line
// says both counts and the view is built all the same. It writes nothing into the asset.
//
// Bad input: no atlas ("找不到图集"): nothing built. A stroke whose template is missing or bears
// no picture: "缺少水果笔画模板：" + its name, a gap in the column 1 high (or as high as the white
// stroke beside it, so rows never overlap), and the view goes on.
//
// Lifetime: a plain object of the workbench; its scene objects are held by Ref and removed at
// once by Del (and by the next build). Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo {
class DataWordBase;
}

namespace zuvo::tools {

class PuginForCheck {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  Objects whiteStroke;  // the white-stroke images of the view
  Objects fruit;        // the fruit-template instances of the view, one per stroke shown
  engine::Ref<engine::GameObject> canvas;
  std::vector<std::u16string> strokePrefab;
  std::vector<float> GoX;
  std::vector<float> GoY;

  void CreatCheckGO(const DataWordBase* asset);
  void Del();
  void Init();
  void GetOrderOfStroke(const DataWordBase& asset);
  // The height of the object's pictures (largest top minus smallest bottom of its renderers
  // that have a sprite); nullopt when none has one.
  std::optional<float> GetSquareFourPonit(engine::GameObject* object);
  void GetAllPointByImageArray(const std::vector<engine::SpriteRenderer*>& renderers);
};

}  // namespace zuvo::tools
