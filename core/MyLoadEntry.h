#pragma once
// One cached single asset of the facade's scoped cache (DashboardMono::dictMyLoad, keyed
// "path.TypeName"): the asset, its owner scope and the scope's owner name when it was last stored
// or hit. The eviction service drops it once that scope's current owner name differs.
#include <memory>
#include <string>

#include "util/InsertionOrderedMap.h"
#include "data/UserType.h"
#include "engine/core/Assets.h"

namespace zuvo {

struct MyLoadEntry {
  std::u16string userName;  // "$" + owner value + "$" (HZuvo::GetAssetTypeNameByEnum)
  UserType userType = UserType::CurrentGame;
  std::shared_ptr<engine::Asset> myAsset;
  std::u16string enteringTime;  // "HH:mm:ss" local time; for inspection only
};

// In the order first stored, found by hashing (one lookup per hit).
using StringMyLoadDict = InsertionOrderedMap<MyLoadEntry>;

}  // namespace zuvo
