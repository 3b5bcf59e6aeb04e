#pragma once
// Adds a road piece's handler to one of the study scene component's actions (StartLink, EndLink,
// the toggles), tied to the piece's life: the returned connection removes it, and a destroyed
// owner is skipped. Works for a handler list (Connect with an owner) and for a plain
// std::function action, which is chained (the handler stops running when the connection goes).
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace zuvo {

template <class Action, class Owner>
engine::Connection SubscribeRoad(Action& action, const engine::Ref<Owner>& owner,
                                 std::function<void()> handler) {
  engine::Ref<engine::Object> life(owner);
  if constexpr (requires { action.Connect(life, handler); }) {
    return action.Connect(life, std::move(handler));
  } else {
    auto alive = std::make_shared<bool>(true);
    action = [before = action, alive, life, handler = std::move(handler)] {
      if (before) before();
      if (*alive && !life.IsDestroyed()) handler();
    };
    return engine::Connection([alive] { *alive = false; });
  }
}

}  // namespace zuvo
