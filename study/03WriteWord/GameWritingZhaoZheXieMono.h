#pragma once
// Copy writing "照着写": on the grid every stroke fills in, one after the other in stroke order,
// while its name is spoken; then the written character flies to the upper left and the link
// reports 12. The child watches. The board and its steps are FlowLineGameWriting's; this component
// holds the template's pieces, the demonstration task and the hint (which nothing starts in a
// lesson: the hand-tracing path is reached only where the strokes' colliders are switched on).
//
// Lifecycle: Awake registers with the controller (a second copy writing while one is registered
// does nothing) and sends ZZX_Init; the demonstration is a task on this component and the delays
// are delayed calls on it or on its strokes, so the driver's sweep ends them all. Main thread
// only.
#include <memory>

#include "core/HZuvoTimer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

class GameWritingZZXOnEveryStroke;

class GameWritingZhaoZheXieMono : public engine::Component {
 public:
  // The writing grid's picture.
  std::shared_ptr<engine::Sprite> framebox;
  // The light behind the board; its child "外圈" is its outer ring.
  engine::Ref<engine::GameObject> spotlight;
  // The ink drop of the hand-tracing path (child 1 a splash; a sprite and a particle system).
  engine::Ref<engine::GameObject> drop;
  // The stroke being written.
  int currentProgress = 0;
  // The stroke touched last on the hand-tracing path; cleared when a stroke is written.
  engine::Ref<GameWritingZZXOnEveryStroke> currentStrokeOndrag;
  engine::Ref<HZuvoTimer> _myTimer;
  // Between two strokes of the demonstration; 1.5 s once awake.
  float _waitingTime = 0;
  float DefaultFillAmount = 0.3f;
  float DefaultFillAmountTime = 1.5f;
  // Restored on the current stroke when a hint stops (set on the template).
  engine::Image::FillMethod curRightStrokeFillMethod = engine::Image::FillMethod::Path;
  int curRightStrokeFillOrigin = 0;
  float curRightStrokeFillAmount = 0;

  static void Describe(engine::FieldList<GameWritingZhaoZheXieMono>& f);
  static void Register();

  // The demonstration: each stroke written, then _waitingTime.
  engine::Task FillOneByOne();

  // ---- hint ----
  void CreateSmartTip();
  void SmartTip();
  void BeginSmartTip();
  void PauseSmartTip();
  void StopSmartTip();
  void StartTipFill();
  void TipFill();
  void StopTipFill();
  void SetCurrentRightStrokeDefaultFillInfo();
  struct FillDirection {
    engine::Image::FillMethod method;
    int origin;
    float amount;
  };
  FillDirection GetFillDirection(const engine::Image& stroke) const;

  // The stroke at currentProgress; null past the last.
  engine::Image* CurrentStroke() const;

 protected:
  void Awake() override;

 private:
  engine::TaskHandle tipFill_;
};

}  // namespace zuvo
