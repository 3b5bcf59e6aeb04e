#pragma once
// The playground's drawn pieces, six sprite lists the scene fills; nothing reads them at run time.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Sprite.h"

namespace zuvo {

class ConfigElements : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> flowers, trees, hills, roads, lines, others;

  static void Describe(engine::FieldList<ConfigElements>& f);
  static void Register();
};

}  // namespace zuvo
