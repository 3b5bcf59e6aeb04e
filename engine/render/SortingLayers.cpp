/*
 * Keeps one list of layer names whose positions are the sorting indices. Lookups may append to it
 * and Set replaces it whole, so an index held across a Set can be stale.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
  auto& names = List();
  if (name.empty()) name = "Default";
  // The first match wins when a name is listed twice.
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // With {"Default", "UI"}, "FX" is appended and gets 2; the next lookup finds it, so the warning
  // is not repeated.
  Log::Warning("[SortingLayers] unknown layer \"" + std::string(name) + "\" placed last");
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

const std::vector<std::string>& SortingLayers::Names() {
  return List();
}

void SortingLayers::Set(std::vector<std::string> names) {
  // {"Background"} becomes {"Default", "Background"}.
  if (std::find(names.begin(), names.end(), "Default") == names.end())
    names.insert(names.begin(), "Default");
  List() = std::move(names);
}

bool SortingLayers::LoadFrom(Assets& assets) {
  auto file = assets.Resolve("settings/sorting-layers", {".json"});
  // Having no file is no failure: the current list stays.
  if (file.empty()) return true;
  nlohmann::json j;
  std::string error;
  if (!ReadJsonFile(file, j, error)) {
    Log::Error("[SortingLayers] " + error);
    return false;
  }
  if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
    Log::Error("[SortingLayers] " + file.string() + ": expected {\"layers\": [names]}");
    return false;
  }
  std::vector<std::string> names;
  // Entries that are not strings are skipped; an empty array leaves just "Default".
  for (auto& n : j["layers"])
    if (n.is_string()) names.push_back(n.get<std::string>());
  Set(std::move(names));
  return true;
}

}  // namespace engine
