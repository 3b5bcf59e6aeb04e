/*
 * Calls seven component types' own Register functions in turn; a further type of this family has
 * to be added to the list to be covered by RegisterScenery.
 */
#include "study/SceneryRegistration.h"

#include "study/CameraFollow.h"
#include "study/PadFit.h"
#include "study/RoadsideLoop.h"
#include "study/SmoothFollowMono.h"
#include "study/SwingObject.h"
#include "study/UVscroll.h"
#include "study/WeatherController.h"

namespace zuvo {

void RegisterScenery() {
  CameraFollow::Register();
  SmoothFollowMono::Register();
  PadFit::Register();
  SwingObject::Register();
  RoadsideLoop::Register();
  UVscroll::Register();
  WeatherController::Register();
}

}  // namespace zuvo
