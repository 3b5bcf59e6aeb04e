#pragma once
// The second rudder of the white board: it steps the glyph by the wheel's angle (one form per
// intervalAngle turned) and drives no flowing lines. A template may carry it instead of
// OnRudderP on "船舵"; nothing creates it in code.
#include <vector>

#include "engine/core/Task.h"
#include "services/OnRudderOnce.h"

namespace zuvo {

class GameWhiteBlackboardMono;

class GameBlackboardRotateRudder : public OnRudderOnce {
 public:
  static constexpr float kWindBackPerFrame = 4;

  std::vector<int> _jinBianGuLst;
  int _currentGameProgress = 0;
  int currentGameDir = 1;
  float _preFrameAngle = 0;

  static void Describe(engine::FieldList<GameBlackboardRotateRudder>& f);
  static void Register();

  static int GetNextSpriteIndex(int index, int direction, int length);

  void InitRudder();
  void OnDropRudder();
  // One glyph step in direction d once the wheel has turned more than intervalAngle since the
  // last step.
  void ChangeSpriteOrPropAnimFollowRudderRotate(int direction);
  void ShowOrHideSpriteWhenRudderRotate(bool show);
  engine::Task RestRudderRotation(bool clockWise);
  int CurrentForm() const;
  GameWhiteBlackboardMono* Board() const;

 protected:
  void Awake() override;

 private:
  engine::TaskHandle _windBack;
};

}  // namespace zuvo
