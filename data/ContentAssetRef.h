#pragma once
// A field of a content record that names any loadable asset by content path (an idiom story's
// background, a choice's clip, the per-stroke assets of a character): the record keeps the path
// and the reader asks for the type it expects when it uses the field. Loads go through the
// engine's asset cache; the empty path is no asset.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace zuvo {

class ContentAssetRef {
 public:
  ContentAssetRef() = default;
  explicit ContentAssetRef(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  bool IsNone() const { return path_.empty(); }

  // The asset as a T, or null (no path, no engine, or no T there).
  template <class T>
  std::shared_ptr<T> Get() const {
    if (path_.empty() || !engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().Assets().Load<T>(path_);
  }
  // Whether a T exists at the path (without loading it or logging a miss).
  template <class T>
  bool Is() const {
    if (path_.empty() || !engine::Engine::HasCurrent()) return false;
    return engine::Engine::Current().Assets().Exists(path_, engine::AssetTraits<T>::Extensions());
  }

 private:
  std::string path_;
};

}  // namespace zuvo
