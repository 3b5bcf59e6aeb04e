#pragma once
// One cached group of assets loaded together (DashboardMono::dictMyLoadAll): like MyLoadEntry,
// with the group's assets in load order (never empty). Swept at every facade scene change.
#include <memory>
#include <string>
#include <vector>

#include "util/InsertionOrderedMap.h"
#include "data/UserType.h"
#include "engine/core/Assets.h"

namespace zuvo {

struct MyLoadAllEntry {
  std::u16string userName;
  UserType userType = UserType::CurrentGame;
  std::vector<std::shared_ptr<engine::Asset>> myAssets;
  std::u16string enteringTime;
};

using StringMyLoadAllDict = InsertionOrderedMap<MyLoadAllEntry>;

}  // namespace zuvo
