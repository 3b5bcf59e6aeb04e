// HZuvo's scoped asset cache: the untyped steps of MyLoad and MyLoadAll (the typed ones are
// templates in HZuvo.h). Entries are stamped with their scope's owner name, which GCMono compares
// with the present one to release what a finished scope loaded.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "engine/core/Engine.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
// "HH:mm:ss" of now, formatted once per frame: a hit stamps its entry and hits come in bursts.
const std::u16string& NowStamp() {
  static std::u16string stamp;
  static const engine::Engine* owner = nullptr;
  static int64_t frame = -1;
  if (!engine::Engine::HasCurrent()) {
    stamp = LocalClock::NowText(u"HH:mm:ss");
    owner = nullptr;
    return stamp;
  }
  engine::Engine& e = engine::Engine::Current();
  int64_t now = e.Time().FrameCount();
  if (&e != owner || now != frame) {
    owner = &e;
    frame = now;
    stamp = LocalClock::NowText(u"HH:mm:ss");
  }
  return stamp;
}

// Writes "$" + owner + "$" into `out`, reusing its storage.
void StoreScopeName(HZuvo& facade, UserType userType, std::u16string& out) {
  if (userType == UserType::CurrentGame) {
    out.assign(u"$全局永久$");
    return;
  }
  out = facade.GetAssetTypeNameByEnum(userType);
}
}  // namespace

std::u16string& HZuvo::KeyBuffer() {
  static std::u16string buffer;
  return buffer;
}

MyLoadEntry* HZuvo::CacheHit(std::u16string_view key, UserType userType) {
  StringMyLoadDict& cache = Dashboard().dictMyLoad;
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  MyLoadEntry& entry = it->second;
  // Released by MyUnload (or the engine's unused sweep): its holder would keep a stale copy while
  // the engine loads a fresh one, so it is a miss.
  if (!entry.myAsset || entry.myAsset->IsReleased()) {
    cache.erase(it);
    return nullptr;
  }
  entry.userType = userType;
  StoreScopeName(*this, userType, entry.userName);
  entry.enteringTime.assign(NowStamp());
  return &entry;
}

void HZuvo::CacheStore(std::u16string_view key, UserType userType,
                       std::shared_ptr<engine::Asset> asset) {
  StringMyLoadDict& cache = Dashboard().dictMyLoad;
  if (cache.contains(key)) AddOpList(u"MyLoad重复键[" + std::u16string(key) + u"]");
  MyLoadEntry& entry = cache[key];
  StoreScopeName(*this, userType, entry.userName);
  entry.userType = userType;
  entry.myAsset = std::move(asset);
  entry.enteringTime = NowStamp();
}

MyLoadAllEntry* HZuvo::GroupHit(std::u16string_view key, UserType userType) {
  StringMyLoadAllDict& cache = Dashboard().dictMyLoadAll;
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  it->second.userType = userType;
  StoreScopeName(*this, userType, it->second.userName);
  return &it->second;
}

void HZuvo::GroupStore(std::u16string_view key, UserType userType,
                       std::vector<std::shared_ptr<engine::Asset>> assets) {
  MyLoadAllEntry& entry = Dashboard().dictMyLoadAll[key];
  StoreScopeName(*this, userType, entry.userName);
  entry.userType = userType;
  entry.myAssets = std::move(assets);
  entry.enteringTime = NowStamp();
}

void HZuvo::LogCacheMiss(std::u16string_view key) {
  IDebug::Debug::Log(u"[HZuvo] 字典和磁盘都没有：" + HZuvoExtension::Zuvo_AddColor(key));
}

}  // namespace zuvo
