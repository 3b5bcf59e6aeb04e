/*
 * Moves an object to the bottom screen edge once, by a round trip through the main camera's screen
 * coordinates.
 */
#include "study/PadFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace zuvo {

void PadFit::Register() {
  engine::ComponentType::Register<PadFit>("PadFit");
}

void PadFit::Start() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::Log::Warning(u"[PadFit] " + gameObject()->Name() + u": no main camera, left in place");
    return;
  }
  engine::Vec3 screen = camera->WorldToScreenPoint(gameObject()->Position());
  // Only y changes; the kept z tells ScreenToWorldPoint how deep to place the object.
  screen.y = 0;
  gameObject()->SetPosition(camera->ScreenToWorldPoint(screen));
}

}  // namespace zuvo
