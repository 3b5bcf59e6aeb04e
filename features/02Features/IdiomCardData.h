#pragma once
// One card of the idiom story carousel: the story name it opens, its thumbnail (named by the
// story's base name) and how many parts the story is told in (0 for a single-part story).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace zuvo {

struct IdiomCardData {
  // The first story name that begins with the base name and "-", else the base name.
  std::u16string originalIdiomName;
  std::shared_ptr<engine::Sprite> sprite;
  int sequelCount = 0;  // story names beginning with the base name and "-"
};

}  // namespace zuvo
