#pragma once
// Baselines for the content benchmarks, in their own source file so the compiler cannot fold them
// into the measured code: a plain hash map of keys to assets, and parsing JSON files with
// nlohmann-json alone.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"

namespace zuvobench {

using PlainCache = std::unordered_map<std::u16string, std::shared_ptr<engine::Asset>>;

// The asset under `key`, or null.
std::shared_ptr<engine::Asset> PlainLookup(const PlainCache& cache, const std::u16string& key);
// Reads and parses every file; returns the number of top-level fields seen.
size_t ParseAll(const std::vector<std::filesystem::path>& files);

}  // namespace zuvobench
