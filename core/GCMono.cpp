#include "core/GCMono.h"

#include <exception>
#include <iterator>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kWholeRun = u"全局永久";

std::u16string FailureLine(std::u16string_view name, const std::exception_ptr& error) {
  return HZuvoExtension::Zuvo_AddColor(u"删除" + std::u16string(name) + u"没成功。\n") +
         engine::ToUtf16(ExceptionText::Message(error));
}
}  // namespace

void GCMono::OnEnable() {
  StartCoroutine(SweepSingleAssets(), "GCMono.SweepSingleAssets");
}

engine::Task GCMono::SweepSingleAssets() {
  for (;;) {
    co_await engine::Seconds(kSingleSweepSeconds);
    UnloadSingleAsset();
  }
}

DashboardMono& GCMono::Dashboard() {
  // Its own object's state, without creating one when it sits elsewhere.
  if (auto* own = GetComponent<DashboardMono>()) return *own;
  return HZuvo::Me().Dashboard();
}

void GCMono::Release(const std::shared_ptr<engine::Asset>& asset) {
  if (unload) {
    unload(asset);
  } else {
    HZuvo::Me().MyUnload(asset);
  }
}

bool GCMono::StillOwned(const std::u16string& userName, int userType) {
  std::u16string present = HZuvo::Me().GetAssetTypeNameByEnum(static_cast<UserType>(userType));
  return userName == present || present.find(kWholeRun) != std::u16string::npos;
}

void GCMono::UnloadSingleAsset() {
  StringMyLoadDict& cache = Dashboard().dictMyLoad;
  for (auto it = cache.end(); it != cache.begin();) {
    --it;
    if (StillOwned(it->second.userName, static_cast<int>(it->second.userType))) continue;
    std::shared_ptr<engine::Asset> asset = std::move(it->second.myAsset);
    it = cache.erase(it);
    if (!asset) continue;
    try {
      Release(asset);
    } catch (...) {
      IDebug::Debug::Log(FailureLine(asset->Name(), std::current_exception()));
    }
  }
}

void GCMono::UnloadBundleAssets() {
  StringMyLoadAllDict& cache = Dashboard().dictMyLoadAll;
  for (auto it = cache.end(); it != cache.begin();) {
    --it;
    if (StillOwned(it->second.userName, static_cast<int>(it->second.userType))) continue;
    std::u16string key = it->first;
    std::vector<std::shared_ptr<engine::Asset>> assets = std::move(it->second.myAssets);
    it = cache.erase(it);
    try {
      for (auto a = assets.rbegin(); a != assets.rend(); ++a)
        if (*a) Release(*a);
    } catch (...) {
      IDebug::Debug::Log(FailureLine(key, std::current_exception()));
    }
  }
}

}  // namespace zuvo
