/*
 * Turns content paths into files, and files into cached assets. A path is first checked as text by
 * IsSafePath; Resolve then tries each ending on disk and checks where the file really lies. The
 * Load template runs the type's reader inside a LoadingScope and passes the result to Store, which
 * keys the cache by path and type. Readers report problems through `error` strings. The cache map
 * has no lock, so calls that touch it must not overlap.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace engine {

size_t Assets::CachedBytes() const {
  std::set<const void*> owners;
  size_t bytes = 0;
  for (const auto& [key, asset] : cache_) {
    // A second asset with the same owner fails the insert and adds nothing, so a shared buffer
    // counts once.
    if (!asset || !owners.insert(asset->MemoryOwner()).second) continue;
    bytes += asset->MemoryBytes();
  }
  return bytes;
}

namespace fs = std::filesystem;

std::u16string Asset::Name() const {
  auto slash = path_.find_last_of('/');
  return ToUtf16(slash == std::string::npos ? path_ : path_.substr(slash + 1));
}

std::string_view TextAsset::Utf8() const {
  std::string_view v = bytes_;
  // The view points into bytes_, so it is valid only while the asset lives and its bytes are not
  // replaced.
  if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF") v.remove_prefix(3);
  return v;
}

std::u16string TextAsset::Text() const {
  return ToUtf16(Utf8());
}

std::shared_ptr<TextAsset> AssetTraits<TextAsset>::Load(const fs::path& file, std::string& error) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, error)) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->SetBytes(std::move(bytes));
  return asset;
}

// Checks size only, not location; confinement to the content root is up to the caller.
bool ReadFileBytes(const fs::path& file, std::string& out, std::string& error, size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // Must come before the cast below, which would turn a negative size into a huge one and report
  // the wrong error.
  if (size < 0) {
    error = "cannot read " + file.string();
    return false;
  }
  // Tested before the resize, so an oversized file never causes the allocation.
  if (static_cast<uint64_t>(size) > limit) {
    error = file.string() + " has " + std::to_string(size) + " bytes, more than the " +
            std::to_string(limit) + " a content file may have";
    return false;
  }
  out.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(out.data(), size)) {
    error = "cannot read " + file.string();
    return false;
  }
  return true;
}

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
  // Depth first, in one pass over the bytes: nlohmann's parser is iterative but copying, comparing
  // and walking a value recurse, and so do our readers.
  int depth = 0;
  // Brackets inside strings are text, so they must not count towards the depth.
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped byte, so the quote in \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 1024, the 1024th open bracket passes and the 1025th is refused.
      if (++depth > kMaxJsonDepth) {
        error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " +
                std::to_string(i);
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

bool ReadJsonFile(const fs::path& file, nlohmann::json& out, std::string& error) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, error)) return false;
  return ParseJsonText(bytes, out, error);
}

bool Assets::IsSafePath(std::string_view path) {
  if (path.empty()) return false;
  if (path.front() == '/' || path.front() == '\\') return false;
  if (path.size() > 1 && path[1] == ':') return false;
  if (path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // Both slashes separate segments, whatever the platform. For "a/.." the segments are "a" and
  // "..", so it is refused, while "a..b" is one harmless segment. The <= allows the empty last
  // segment of "a/".
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

fs::path Assets::Resolve(std::string_view path, const std::vector<std::string>& extensions) const {
  if (!IsSafePath(path)) return {};
  fs::path base = root_ / fs::path(std::string(path));
  std::error_code ec;
  for (const auto& ext : extensions) {
    fs::path candidate = base;
    // Appends to the name without a separator, so "" tries the path exactly as given.
    candidate += ext;
    if (!fs::is_regular_file(candidate, ec)) continue;
    // An outside file ends the search; later endings are not tried in its place.
    if (!IsInsideRoot(candidate)) {
      LogOutside(path, candidate);
      return {};
    }
    return candidate;
  }
  return {};
}

const fs::path& Assets::RealRoot() const {
  // Computed once and kept until SetRoot clears it. A failed attempt leaves it empty, so the next
  // call tries again.
  if (realRoot_.empty()) {
    std::error_code ec;
    realRoot_ = fs::weakly_canonical(fs::absolute(root_, ec), ec);
  }
  return realRoot_;
}

bool Assets::IsInsideRoot(const fs::path& file) const {
  std::error_code ec;
  // canonical needs an existing file, so a missing one counts as outside.
  fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  const fs::path& root = RealRoot();
  // An empty root would match as a prefix of every path and let everything through.
  if (root.empty()) return false;
  // Compares whole path components, not characters: with root /data/content, /data/content2/a
  // fails at the second component. The file is inside only when the root runs out first.
  auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return r == root.end();
}

namespace {
// One pointer per thread, so loads on different threads do not see each other's root.
thread_local const Assets* loadingAssets = nullptr;
}  // namespace

// Keeps the outer load's pointer, so a load started inside another restores it on exit.
Assets::LoadingScope::LoadingScope(const Assets& assets) : previous(loadingAssets) {
  loadingAssets = &assets;
}

Assets::LoadingScope::~LoadingScope() {
  loadingAssets = previous;
}

bool Assets::ConfinedToLoadingRoot(const fs::path& file, std::string& error) {
  if (!loadingAssets || loadingAssets->IsInsideRoot(file)) return true;
  error = file.string() + " lies outside the content root";
  return false;
}

std::shared_ptr<Asset> Assets::Cached(const std::string& path, std::type_index type) const {
  auto it = cache_.find(Key{path, type});
  return it == cache_.end() ? nullptr : it->second;
}

void Assets::Store(const std::string& path, std::type_index type, std::shared_ptr<Asset> asset,
                   const fs::path& file) {
  // Set before the move below, which leaves `asset` null.
  asset->path_ = path;
  asset->file_ = file;
  cache_[Key{path, type}] = std::move(asset);
}

// Returns every regular file in the folder, matched or not; the content paths go to
// `contentPaths`.
std::vector<fs::path> Assets::ListFolder(std::string_view path,
                                         const std::vector<std::string>& extensions,
                                         std::vector<std::string>& contentPaths) const {
  std::vector<fs::path> files;
  fs::path dir = root_ / fs::path(std::string(path));
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  if (!IsInsideRoot(dir)) {
    LogOutside(path, dir);
    return files;
  }
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  // Directory iteration has no defined order, so sorting is what makes the result stable.
  std::sort(files.begin(), files.end());
  std::set<std::string> seen;
  std::string prefix(path);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& f : files) {
    std::string name = f.filename().string();
    // The longest matching ending wins ("a.asset.json" is "a", not "a.asset").
    size_t best = std::string::npos;
    for (const auto& ext : extensions) {
      // An empty ending would match every file, and a name that is nothing but the ending would
      // leave an empty stem.
      if (ext.empty() || name.size() <= ext.size()) continue;
      if (name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
        if (best == std::string::npos || ext.size() > best) best = ext.size();
      }
    }
    if (best == std::string::npos) continue;
    std::string stem = name.substr(0, name.size() - best);
    // "a.asset.json" and "a.json" both give "a", which is listed once; Resolve later picks the
    // file by the order of the endings.
    if (seen.insert(stem).second) contentPaths.push_back(prefix + stem);
  }
  return files;
}

void Assets::Unload(const Asset* asset) {
  // Walks the whole map because one asset can be stored under several keys.
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.get() == asset) {
      it->second->released_ = true;
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

int Assets::UnloadUnused() {
  int count = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of 1 means the cache is the only holder. If a dropped asset held others, those later
    // in the map can go in this same pass, while earlier ones wait for the next call.
    if (it->second.use_count() == 1) {
      it->second->released_ = true;
      it = cache_.erase(it);
      ++count;
    } else {
      ++it;
    }
  }
  return count;
}

void Assets::LogRefused(std::string_view path) {
  Log::Error("[Assets] refused path outside the content root: " + std::string(path));
}

void Assets::LogOutside(std::string_view path, const fs::path& file) const {
  std::error_code ec;
  Log::Error("[Assets] refused " + std::string(path) + ": its real path " +
             fs::weakly_canonical(file, ec).string() + " lies outside the content root " +
             RealRoot().string());
}

void Assets::LogMissing(std::string_view path, const char* type) {
  Log::Warning("[Assets] no asset at " + std::string(path));
}

void Assets::LogFailed(const fs::path& file, const std::string& error) {
  Log::Error("[Assets] cannot load " + file.string() + ": " + error);
}

}  // namespace engine
