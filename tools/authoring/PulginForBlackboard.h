#pragma once
// The blackboard workbench's component, on the board object "黑板" of "黑板工作台" (its child "BG"
// shows the background). This holds the current asset and the operations' table entry points;
// the operations themselves are added by the blackboard tools.
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace zuvo::tools {

class PulginForBlackboard : public engine::Component {
 public:
  // The current character asset; the operations need a DataWordWhiteAndRed.
  std::shared_ptr<engine::Asset> SO;
};

}  // namespace zuvo::tools
