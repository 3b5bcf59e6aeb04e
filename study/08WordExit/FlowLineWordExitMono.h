#pragma once
// The word exit "字退场": the finished character, drawn as its white strokes, drops in on the
// left; each stroke then jumps to the place of the same stroke of the next character on the
// right and takes its shape; strokes the next character lacks vanish into its place, strokes it
// has in addition appear one by one. A character without stroke pictures is shown by the text
// label `noStrokesWord` instead (its strokes are the next character's text, or the finished
// character's text jumps over).
//
// Strokes are world sprites: the pack places them in 100-pixel units, so a stroke goes to its
// placement x 100 and its scale x 100 under a stroke parent of scale 0.025 (the character 2.5
// units across per unit of placement). A stroke with no placement stands at the parent's origin.
//
// Lifecycle: Awake registers with FlowLineWordExit; Start moves the link to the screen's centre
// and runs InitGame. Every task runs on this component and every tween is linked to its object,
// so the driver's sweep ends them all. The label, once moved onto the study canvas, is removed
// by the controller's tear-down. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/DataWordBase.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class FlowLineWordExitMono : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

  std::shared_ptr<DataWordBase> _currentSO;
  std::shared_ptr<DataWordBase> _nextSO;
  engine::Ref<engine::GameObject> _leftParent;
  engine::Ref<engine::GameObject> _rightParent;
  // The template's text label for a character without stroke pictures.
  engine::Ref<engine::Text> noStrokesWord;

  static void Describe(engine::FieldList<FlowLineWordExitMono>& f) {
    f.Field("noStrokesWord", &FlowLineWordExitMono::noStrokesWord);
  }
  static void Register();

  void InitGame();
  void CreateStrokesForTwoSides(const Sprites& sprites, std::u16string_view next);
  // The asset's strokes under a new parent named after it; returns the parent.
  engine::GameObject* CreateStrokeByName(const DataWordBase& asset, const Sprites& sprites);
  // Writes a purely Chinese `word` at `position` on the study canvas with `alpha`; returns an
  // empty stand-in for the right side in every case.
  engine::GameObject* CreateGOForNoStrokeSprites(std::u16string_view word, engine::Vec3 position,
                                                 float alpha);
  void JumpOneByOne(size_t index);
  engine::Task MoveFromLeftToRight();
  engine::Task LeftIsMoreThanRight();
  engine::Task LeftIsLessThanRight();
  engine::Task JumpWordToOtherSide(std::u16string next);

  // The next character of this run ("" when the value had none).
  const std::u16string& NextWord() const { return next_; }
  // True the first time a run ends.
  bool MarkEndSent() {
    if (endSent_) return false;
    endSent_ = true;
    return true;
  }

  static constexpr float kStrokeParentScale = 0.025f;
  // Pack placements are in units of 100 pixels.
  static constexpr float kPlacementUnit = 100.f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The strokes have landed: the thud, then the next character's side (once).
  void Landed(const std::u16string& next);
  // The world point of the screen point (width x fx, height x fy).
  static engine::Vec3 ScreenPoint(float fx, float fy, float depth = 0);
  engine::GameObject* StudyCanvas() const;
  void EndOfGame();

  std::u16string next_;
  bool endSent_ = false;
  bool landed_ = false;
};

}  // namespace zuvo
