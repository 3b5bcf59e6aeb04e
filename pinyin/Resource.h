#pragma once
// The course's one asset loader. Every course path is put under the course folder "ZuvoPinYin/"
// ("SO/总课程" loads "ZuvoPinYin/SO/总课程"), and a course data asset is prepared on its first
// load: its read warnings are logged with its file and the assets it names are linked.
// It loads from an engine asset store: the host's once the host bridge hands it over, until then
// one of its own rooted at the content folder. Lives for the run; main thread only.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "pinyin/CourseDataAsset.h"

namespace zuvo::pinyin {

class Resource {
 public:
  static constexpr std::u16string_view RES_NS_PREFIX_20260529 = u"ZuvoPinYin/";

  static Resource& Instance();

  // The store assets come from; null goes back to the loader's own store.
  void SetAssets(std::shared_ptr<engine::Assets> assets);
  engine::Assets& Assets();

  // The asset of type T at the course path, or null with "[Resource] 无法找到资源: " + the
  // prefixed path. An empty path gives null silently.
  template <class T>
  std::shared_ptr<T> Load(std::u16string_view path);
  template <class T>
  static std::shared_ptr<T> LoadSO(std::u16string_view path) {
    return Instance().Load<T>(path);
  }

  // The path with the course prefix in front (once).
  static std::u16string Prefixed(std::u16string_view path);

 private:
  void Prepare(CourseDataAsset& asset);
  static void LogMissing(const std::u16string& prefixedPath);

  std::shared_ptr<engine::Assets> assets_;
};

template <class T>
std::shared_ptr<T> Resource::Load(std::u16string_view path) {
  if (path.empty()) return nullptr;
  const std::u16string full = Prefixed(path);
  std::shared_ptr<T> asset = Assets().template Load<T>(std::u16string_view(full));
  if (!asset) {
    LogMissing(full);
    return nullptr;
  }
  if constexpr (std::is_base_of_v<CourseDataAsset, T>) {
    if (!asset->Prepared()) Prepare(*asset);
  }
  return asset;
}

}  // namespace zuvo::pinyin
