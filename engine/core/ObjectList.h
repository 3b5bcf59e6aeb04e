#pragma once
// The scene graph's owning lists (children, components, a scene's roots); their buffers come from
// the small-block lists, as the objects themselves do.
#include <memory>
#include <vector>

#include "engine/core/SmallBlocks.h"

namespace engine {

class GameObject;
class Component;

using ObjectList =
    std::vector<std::unique_ptr<GameObject>, blocks::Allocator<std::unique_ptr<GameObject>>>;
using ComponentList =
    std::vector<std::unique_ptr<Component>, blocks::Allocator<std::unique_ptr<Component>>>;

}  // namespace engine
