#pragma once
// Releases cached assets whose owner scope has moved on, on the state object: the single-asset
// cache every 10 s of game time (first sweep 10 s after it is enabled), the group cache when the
// facade asks (every scene change). An entry is still owned while its recorded owner name equals
// its scope's present one (HZuvo::GetAssetTypeNameByEnum) or that present name contains
// "全局永久"; otherwise it leaves the cache before its release, so a failing release is logged
// and not retried.
#include <functional>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace zuvo {

class DashboardMono;

class GCMono : public engine::Component {
 public:
  static constexpr double kSingleSweepSeconds = 10;

  // How one evicted asset is released; HZuvo::MyUnload unless replaced (it may throw).
  std::function<void(const std::shared_ptr<engine::Asset>&)> unload;

  // One pass over the single-asset cache, last entry first; a failing release is logged and the
  // pass goes on.
  void UnloadSingleAsset();
  // One pass over the group cache, last entry first, each group's assets last first; the first
  // failing release of a group is logged and leaves the rest of that group unreleased.
  void UnloadBundleAssets();

 protected:
  void OnEnable() override;

 private:
  engine::Task SweepSingleAssets();
  DashboardMono& Dashboard();
  void Release(const std::shared_ptr<engine::Asset>& asset);
  bool StillOwned(const std::u16string& userName, int userType);
};

}  // namespace zuvo
