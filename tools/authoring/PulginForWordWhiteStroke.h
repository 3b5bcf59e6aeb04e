#pragma once
// The word workbench's white-stroke tool: one image per white stroke sprite of the character,
// under "Canvas2D", named after its stroke (横-1, 竖-2, ...), sized to the sprite (its rectangle
// over its pixels per unit), on layer 5, placed from the asset's ConfigStrokeTran, or on an arc
// for a character without placements; and the apply that writes their placement back.
// Everything a build or an apply needs is checked before anything is made or changed: no sprite
// ("找不到图集"), fewer stroke names or stored placements than sprites ("笔画数与图集不符"), no
// scale for a new character ("请输入缩放值") or a scale that is no number ("缩放值不是数字：x").
// A plain object owned by the workbench.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {
class DataWordBase;
}

namespace zuvo::tools {

class PulginForWordWhiteStroke {
 public:
  std::vector<engine::Ref<engine::GameObject>> whiteStroke;
  engine::Ref<engine::GameObject> canvas;

  // False when refused (logged; nothing built or changed).
  bool CreatWhiteStroke(const std::shared_ptr<DataWordBase>& asset, const std::u16string& scale,
                        const std::u16string& defaultScale);
  bool WhiteStrokeDataApply(const std::shared_ptr<DataWordBase>& asset,
                            const std::u16string& scale);
  void DelWhiteStroke();
  // The arc of a character without placements (angles in whole degrees, as the tool always
  // laid them out on its canvas at scale 5.3; here the canvas draws one pack unit a unit).
  void DelayFillStroke();

  // The scale a text gives: empty for an empty text; nullopt (logged "缩放值不是数字：x") for one
  // that is not a number.
  static std::optional<std::optional<float>> ReadScale(const std::u16string& text);
  // Where stroke i of n goes on the arc, for a stroke of local scale s.
  static float ArcAngle(int i, int n);
  static float ArcX(float angleDegrees, float s);
  static float ArcY(float angleDegrees, float s);
};

}  // namespace zuvo::tools
