/*
 * Turns the manager's list of content paths into loaded themes and steps through them in list
 * order. Describe fills availableThemes, and GetNextTheme relies on it holding no null entries.
 */
#include "data/OpenGiftBoxThemeSO.h"

#include <algorithm>
#include <string>

#include "data/ContentAssetRef.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace zuvo {

void OpenGiftBoxThemeManagerSO::Describe(ContentReader& r) {
  std::vector<ContentAssetRef> paths;
  r.Field("availableThemes", paths);
  if (r.Failed()) return;
  // Cleared only after a successful read, so a failed one leaves the earlier themes in place.
  availableThemes.clear();
  for (const ContentAssetRef& path : paths) {
    if (auto theme = path.Get<OpenGiftBoxThemeSO>())
      availableThemes.push_back(std::move(theme));
    else
      engine::Log::Warning("[OpenGiftBoxThemeManagerSO] no theme at \"" + path.Path() + "\"");
  }
}

std::shared_ptr<OpenGiftBoxThemeSO> OpenGiftBoxThemeManagerSO::GetNextTheme(
    const std::shared_ptr<OpenGiftBoxThemeSO>& current) const {
  if (availableThemes.empty()) {
    engine::Log::Error(u"没有可用的礼物盒主题！");
    return nullptr;
  }
  const int count = static_cast<int>(availableThemes.size());
  if (!current) return availableThemes[static_cast<size_t>(engine::Random::Range(0, count))];
  // Compares pointers, not contents: an equal theme held in another object counts as not found.
  auto at = std::find(availableThemes.begin(), availableThemes.end(), current);
  if (at == availableThemes.end()) return availableThemes.front();
  ++at;
  return at == availableThemes.end() ? availableThemes.front() : *at;
}

}  // namespace zuvo
