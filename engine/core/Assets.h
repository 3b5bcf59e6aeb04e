#pragma once
// Read-only content loaded by path without extension from the content root ("SO/总课程" finds
// "SO/总课程.json"). Each asset type says which file endings it reads (AssetTraits<T>). Loaded
// assets stay cached until Unload() or UnloadUnused() releases what nothing else holds.
// Paths are confined to the content root: ".." segments and absolute paths are refused, and so is a
// file whose real path (symbolic links followed) lies outside the root.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Path() const { return path_; }  // content path without extension
  std::u16string Name() const;                       // last path segment
  const std::filesystem::path& File() const { return file_; }
  // True once the cache let go of it (Unload, UnloadUnused): holders still have a valid asset,
  // but the next Load reads a fresh one, so a holder that caches by path should load again.
  bool IsReleased() const { return released_; }
  // Bytes this asset holds in memory (pixels, samples, text), and what holds them: assets that
  // share one picture (a sheet and its sprites) name the same owner and count once.
  virtual size_t MemoryBytes() const { return 0; }
  virtual const void* MemoryOwner() const { return this; }

 private:
  friend class Assets;
  std::string path_;
  std::filesystem::path file_;
  bool released_ = false;
};

// Any file read whole; Bytes() is the raw content, Text() decodes it as UTF-8 (BOM dropped).
class TextAsset : public Asset {
 public:
  const std::string& Bytes() const { return bytes_; }
  std::u16string Text() const;
  std::string_view Utf8() const;
  void SetBytes(std::string bytes) { bytes_ = std::move(bytes); }
  size_t MemoryBytes() const override { return bytes_.size(); }

 private:
  std::string bytes_;
};

// Base of typed records read from JSON (data assets). A subclass fills itself in ReadJson and
// reports a problem through `error` (naming the field); a failed read is logged and yields null.
// A type whose files name their concrete record (a base type loading a derived record) provides
// `template <class T> static std::shared_ptr<T> Instantiate(const json&, std::string& error)`,
// which makes the object that ReadJson then fills.
class DataAsset : public Asset {
 public:
  virtual bool ReadJson(const nlohmann::json& json, std::string& error) = 0;
};

// Content files are bounded: a file larger than this, or JSON nested deeper than kMaxJsonDepth, is
// refused with an error (a fuzzed file never exhausts the memory or the stack).
inline constexpr size_t kMaxContentFileBytes = 64u << 20;
inline constexpr int kMaxJsonDepth = 1024;

// Reads a whole file into `out` (at most `limit` bytes); on failure fills `error`.
bool ReadFileBytes(const std::filesystem::path& file, std::string& out, std::string& error,
                   size_t limit = kMaxContentFileBytes);
// Parses JSON text after checking its nesting depth; on failure fills `error` with the reason and
// position.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);
// Reads a JSON file into a buffer and parses it (ReadFileBytes, then ParseJsonText).
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

template <class T>
struct AssetTraits;

template <>
struct AssetTraits<TextAsset> {
  static std::vector<std::string> Extensions() {
    return {".txt", ".json", ".csv", ".bytes", ".xml", ".md", ".lrc", ""};
  }
  static std::shared_ptr<TextAsset> Load(const std::filesystem::path& file, std::string& error);
};

// Data assets: "NAME.asset.json" or "NAME.json".
template <class T>
requires std::is_base_of_v<DataAsset, T>
struct AssetTraits<T> {
  static std::vector<std::string> Extensions() { return {".asset.json", ".json"}; }
  // Defined in the class: clang rejects an out-of-line member of a constrained specialisation.
  static std::shared_ptr<T> Load(const std::filesystem::path& file, std::string& error) {
    nlohmann::json json;
    if (!ReadJsonFile(file, json, error)) return nullptr;
    std::shared_ptr<T> asset;
    if constexpr (requires { T::template Instantiate<T>(json, error); }) {
      asset = T::template Instantiate<T>(json, error);
      if (!asset) return nullptr;
    } else {
      asset = std::make_shared<T>();
    }
    if (!asset->ReadJson(json, error)) return nullptr;
    return asset;
  }
};

class Assets {
 public:
  void SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    realRoot_.clear();
  }
  const std::filesystem::path& Root() const { return root_; }

  // One asset, or null (logged) when no file of the type's endings is at `path`.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path);
  template <class T>
  std::shared_ptr<T> Load(std::u16string_view path);

  // Every asset of type T directly in folder `path`, ordered by file name (stable across runs).
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view path);
  // The content paths LoadAll<T> would load, in its order, without loading them.
  template <class T>
  std::vector<std::string> List(std::string_view path) const {
    std::vector<std::string> contentPaths;
    if (IsSafePath(path)) ListFolder(path, AssetTraits<T>::Extensions(), contentPaths);
    return contentPaths;
  }

  // Puts an asset made elsewhere (decoded on a loader thread ahead of its use, say) in the cache
  // under `path` as Load would have, read from `file`; one already cached stays. Main thread only.
  template <class T>
  void Adopt(std::string_view path, std::shared_ptr<T> asset, const std::filesystem::path& file) {
    if (!asset || !IsSafePath(path) || Cached(std::string(path), typeid(T))) return;
    Store(std::string(path), typeid(T), std::move(asset), file);
  }

  // Drops the cache's hold on one asset; holders keep theirs, the next Load reads it again.
  void Unload(const Asset* asset);
  // Drops every cached asset that nothing outside the cache holds. Returns how many.
  int UnloadUnused();
  size_t CachedCount() const { return cache_.size(); }
  // Bytes held by the cached assets (each picture or buffer counted once).
  size_t CachedBytes() const;

  // True when `path` stays inside the root (relative, no ".." segment, no drive or root).
  static bool IsSafePath(std::string_view path);
  // The file for `path` with the first of `extensions` that exists, or empty. A file whose real
  // path leaves the content root is refused (logged) and gives empty.
  std::filesystem::path Resolve(std::string_view path,
                                const std::vector<std::string>& extensions) const;
  // True when `file`'s real path (links followed) lies inside the content root's real path.
  bool IsInsideRoot(const std::filesystem::path& file) const;
  // While an asset loader runs on this thread: true when `file` (a picture a sheet names, say)
  // lies inside the root of the load; false with `error` set otherwise. Outside a load: true.
  static bool ConfinedToLoadingRoot(const std::filesystem::path& file, std::string& error);
  bool Exists(std::string_view path, const std::vector<std::string>& extensions) const {
    return !Resolve(path, extensions).empty();
  }

 private:
  using Key = std::pair<std::string, std::type_index>;
  std::shared_ptr<Asset> Cached(const std::string& path, std::type_index type) const;
  void Store(const std::string& path, std::type_index type, std::shared_ptr<Asset> asset,
             const std::filesystem::path& file);
  std::vector<std::filesystem::path> ListFolder(std::string_view path,
                                                const std::vector<std::string>& extensions,
                                                std::vector<std::string>& contentPaths) const;
  static void LogRefused(std::string_view path);
  void LogOutside(std::string_view path, const std::filesystem::path& file) const;
  const std::filesystem::path& RealRoot() const;
  // Marks the assets whose loader runs on this thread (for ConfinedToLoadingRoot).
  struct LoadingScope {
    explicit LoadingScope(const Assets& assets);
    ~LoadingScope();
    const Assets* previous;
  };
  static void LogMissing(std::string_view path, const char* type);
  static void LogFailed(const std::filesystem::path& file, const std::string& error);

  std::filesystem::path root_ = "content";
  mutable std::filesystem::path realRoot_;  // canonical root, found on first use
  std::map<Key, std::shared_ptr<Asset>> cache_;
};

// ---- implementation of the templates ----

template <class T>
std::shared_ptr<T> Assets::Load(std::string_view path) {
  if (!IsSafePath(path)) {
    LogRefused(path);
    return nullptr;
  }
  std::string key(path);
  if (auto hit = Cached(key, typeid(T))) return std::static_pointer_cast<T>(hit);
  auto file = Resolve(path, AssetTraits<T>::Extensions());
  if (file.empty()) {
    LogMissing(path, typeid(T).name());
    return nullptr;
  }
  std::string error;
  std::shared_ptr<T> asset;
  {
    LoadingScope scope(*this);
    asset = AssetTraits<T>::Load(file, error);
  }
  if (!asset) {
    LogFailed(file, error);
    return nullptr;
  }
  Store(key, typeid(T), asset, file);
  return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> Assets::LoadAll(std::string_view path) {
  std::vector<std::shared_ptr<T>> out;
  if (!IsSafePath(path)) {
    LogRefused(path);
    return out;
  }
  std::vector<std::string> contentPaths;
  ListFolder(path, AssetTraits<T>::Extensions(), contentPaths);
  for (const auto& p : contentPaths) {
    if (auto a = Load<T>(std::string_view(p))) out.push_back(std::move(a));
  }
  return out;
}

}  // namespace engine

#include "engine/core/Utf.h"

template <class T>
std::shared_ptr<T> engine::Assets::Load(std::u16string_view path) {
  return Load<T>(std::string_view(ToUtf8(path)));
}
