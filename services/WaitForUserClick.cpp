/*
 * Waits until the selected UI object bears a given name, either asked through Done or awaited.
 */
#include "services/WaitForUserClick.h"

#include "util/IDebug.h"
#include "engine/core/GameObject.h"
#include "engine/render/input/EventSystem.h"

namespace zuvo {

WaitForUserClick::WaitForUserClick(std::u16string_view uiName) : _UIName(uiName) {
  IDebug::Debug::Log(u"等待点击" + _UIName + u"...");
}

bool WaitForUserClick::Done() const {
  engine::GameObject* selected = engine::EventSystem::Shared().CurrentSelectedGameObject();
  return selected && selected->Name() == _UIName;
}

engine::WaitAwaiter WaitForUserClick::operator co_await() const {
  // The lambda owns a copy of the name, because the WaitForUserClick may be a temporary that is
  // gone before the wait ends.
  std::u16string name = _UIName;
  return engine::Until([name] {
    engine::GameObject* selected = engine::EventSystem::Shared().CurrentSelectedGameObject();
    return selected && selected->Name() == name;
  });
}

}  // namespace zuvo
