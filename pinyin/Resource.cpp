/*
 * Holds the one loader instance and does the untemplated half of a load: it prefixes paths, and
 * prepares a data asset by logging what its reading and its linking reported.
 */
#include "pinyin/Resource.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

Resource& Resource::Instance() {
  static Resource instance;
  return instance;
}

void Resource::SetAssets(std::shared_ptr<engine::Assets> assets) {
  assets_ = std::move(assets);
}

engine::Assets& Resource::Assets() {
  // The fallback store is made on demand, so this works before SetAssets and after a null was set.
  // Don't keep the reference across a SetAssets, which releases the store held here.
  if (!assets_) assets_ = std::make_shared<engine::Assets>();
  return *assets_;
}

std::u16string Resource::Prefixed(std::u16string_view path) {
  if (text::StartsWith(path, RES_NS_PREFIX_20260529)) return std::u16string(path);
  return std::u16string(RES_NS_PREFIX_20260529) + std::u16string(path);
}

void Resource::Prepare(CourseDataAsset& asset) {
  // Marked first: a flow that names itself must not recurse.
  asset.MarkPrepared();
  const std::string file = asset.File().string();
  for (const auto& warning : asset.ReadWarnings()) {
    engine::Log::Warning("[Resource] " + file + ": " + warning);
  }
  for (const auto& missing : asset.LinkReferences(*this)) {
    engine::Log::Error("[Resource] " + file + ": " + missing);
  }
}

void Resource::LogMissing(const std::u16string& prefixedPath) {
  engine::Log::Warning(u"[Resource] 无法找到资源: " + prefixedPath);
}

}  // namespace zuvo::pinyin
