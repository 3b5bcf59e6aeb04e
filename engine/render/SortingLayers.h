#pragma once
// The ordered list of sorting layer names; a renderer or canvas on a later layer draws above one
// on an earlier layer. "Default" is always present. The content may set the list from
// "settings/sorting-layers.json" ({"layers": ["Background", "Default", ...]}); a name that is not
// in the list is appended after the known ones (logged once), so that content with an unlisted
// layer still draws in a stable order.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

class SortingLayers {
 public:
  static int IndexOf(std::string_view name);
  static const std::vector<std::string>& Names();
  // Replaces the list ("Default" is added first when missing).
  static void Set(std::vector<std::string> names);
  // Reads the content's list when it has one; false (logged) for a malformed file.
  static bool LoadFrom(Assets& assets);
};

}  // namespace engine
