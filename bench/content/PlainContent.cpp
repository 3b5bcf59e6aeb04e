/*
 * Measures bare lookup and parsing: no parsed document outlives its loop pass.
 */
#include "bench/content/PlainContent.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace zuvobench {

std::shared_ptr<engine::Asset> PlainLookup(const PlainCache& cache, const std::u16string& key) {
  auto it = cache.find(key);
  // A hit copies the shared_ptr, so the reference count update is part of the cost.
  return it == cache.end() ? nullptr : it->second;
}

size_t ParseAll(const std::vector<std::filesystem::path>& files) {
  size_t fields = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    // Throws on malformed or empty input, abandoning the remaining files.
    nlohmann::json j = nlohmann::json::parse(in);
    fields += j.size();
  }
  return fields;
}

}  // namespace zuvobench
