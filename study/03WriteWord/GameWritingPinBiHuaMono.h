#pragma once
// The stroke puzzle "拼笔画": the character's strokes stand empty in the middle of the screen;
// while the child holds the button, every long-press event sends the lightning to the first
// unfinished stroke and fills it by 0.08 along its median; a filled stroke is named aloud at the
// next event; when all are full the puzzle grows to 1.2 times its size in 1 s and removes itself.
// It reports nothing to the lesson driver. The board and the steps are FlowLineGameWriting's
// (EnumGamePBH); this component holds the template's pieces and the dormant operations nothing
// calls (the dog's run, the arrangement of the strokes round the frame, the stroke trails).
//
// Lifecycle: Awake registers with the controller, sends PBH_Init and ties the button's long-press
// and release events to PBH_ButtonDown and PBH_ButtonUp (the listeners reach the controller
// through Instance, so a removed puzzle's late event finds no component and does nothing). The
// dog's run is a task on this component; the lightning is a top-level object the controller
// destroys. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Image.h"
#include "services/OnEverybody.h"

namespace zuvo {

class MyButton;
struct ConfigTran;

class GameWritingPinBiHuaMono : public engine::Component {
 public:
  // Fill added by one long-press event, and the fill from which a stroke counts as finished.
  static constexpr float kFillStep = 0.08f;
  static constexpr float kFinished = 0.99f;
  // The mark a finished stroke's object name carries once its name has been heard.
  static constexpr std::u16string_view kNamedMark = u"√";

  // ---- set on the template ----
  // The button the child holds; a particle system lies in its children.
  engine::Ref<MyButton> button;
  // The lightning effect's template (carries a particle system).
  engine::Ref<engine::GameObject> effects;
  // Read only by the dormant arrangement.
  int currentProgress = 0;
  float arrangeAllStrokeRadius = 6;

  static void Describe(engine::FieldList<GameWritingPinBiHuaMono>& f);
  static void Register();

  // Dormant: the child "dog" runs to local x 1367 in 2.5 s; PBH_DogRun_Finish after 1.2 s, the
  // dog destroyed 1.8 s later.
  engine::Task DogRun();
  // Dormant: turns and places each stroke on an arc round the child "底框" (see the .cpp).
  void ArrangeAllStroke(const std::vector<engine::Ref<engine::Image>>& strokes, float proportion);
  // The z angle and the place stroke i of n takes in ArrangeAllStroke: `wide` when its rectangle
  // is wider than high; `centre` the frame's position.
  struct Arranged {
    float angle;
    engine::Vec3 position;
  };
  static Arranged ArrangedStroke(int i, int n, bool wide, float proportion, engine::Vec3 centre,
                                 float radius);
  // The proportion ArrangeAllStroke uses: above 1 and at most 2 loses 1, above 2 becomes 0.
  static float ArrangeProportion(float proportion);

  // True from the end of the last stroke on (the ending runs once).
  bool Ending() const { return _ending; }
  void SetEnding() { _ending = true; }

 protected:
  void Awake() override;

 private:
  bool _ending = false;
};

// A stroke's trail (dormant: no stroke carries this component): five faded copies under the
// object "拼笔画的白笔画的拖尾" beside the strokes, each in turn laid on the stroke every 0.2 s of
// frame time and faded out in 1 s.
class GameWritingPBHOnEveryStroke : public OnEverybody {
 public:
  static constexpr int kTrailCopies = 5;
  static constexpr float kTrailAlpha = 0.2f;
  static constexpr float kTrailEvery = 0.2f;
  static constexpr std::u16string_view kTrailName = u"拼笔画的白笔画的拖尾";

  // The stroke's own place, taken at construction.
  std::shared_ptr<ConfigTran> _myOriginalTrans;
  float _trueInterval = 0;
  engine::Ref<engine::GameObject> _trailParent;
  int _useTimes = 0;

  GameWritingPBHOnEveryStroke();
  static void Describe(engine::FieldList<GameWritingPBHOnEveryStroke>& f);

  // Finds the trail object under the stroke's grandparent; makes the copies when it has none,
  // else logs that it should not be here.
  void CreateStrokeTrail();
  void CreateAllChildren();
  // One frame of `deltaTime`: every 0.2 s accumulated the next copy takes the stroke's place.
  void StrokeTrail(float deltaTime);
  void DeleteStrokeTrail();
};

}  // namespace zuvo
