#include "study/GUIBoxPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void GUIBoxPopup::Register() {
  engine::ComponentType::Register<GUIBoxPopup>("GUIBoxPopup");
  engine::Methods::Register<GUIBoxPopup>("Close", &GUIBoxPopup::Close);
}

void GUIBoxPopup::Close() {
  // A second tap while the box goes: it is closing already, and its action has run.
  if (closing_) return;
  closing_ = true;
  engine::Log::Info("[GUIBoxPopup] close");
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    if (animator->IsInState("Open")) animator->Play("Close", 0);
  std::function<void()> finish = std::move(_doWhenFinish);
  _doWhenFinish = {};
  engine::Destroy(gameObject(), kCloseSeconds);
  if (finish) finish();
}

}  // namespace zuvo
