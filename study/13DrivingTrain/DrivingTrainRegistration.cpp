/*
 * Registers both train components by name, then adds one game family that lists their two template
 * names.
 */
#include "study/13DrivingTrain/DrivingTrainRegistration.h"

#include "study/13DrivingTrain/DrivingTrainBase.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterDrivingTrain() {
  FlowLineDrivingTrainMono::Register();
  FlowLineDrivingTrainOnOpenningReviewMono::Register();
  GameFamily family;
  family.templates = {u"小火车", u"小火车-开场复习轮换"};
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
