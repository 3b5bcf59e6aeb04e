/*
 * Hands out game objects by tag, copying a template until the tag's ring is full and then
 * recycling the oldest copy. A pull looks the tag up in the pool list, registers it from content
 * if it is unknown, takes an object from the ring, then resets, renames and activates it, in that
 * order. The list holds templates and limits, while the dictionary holds the copies made from
 * them. Other code reaches the pool through a holder kept by the engine.
 */
#include "study/ObjectPool.h"

#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
struct PoolHolder {
  engine::Ref<ObjectPool> current;
};
}  // namespace

void ObjectPool::Register() { engine::ComponentType::Register<ObjectPool>("ObjectPool"); }

engine::Ref<ObjectPool> ObjectPool::Instance() {
  if (!engine::Engine::HasCurrent()) return {};
  PoolHolder* holder = engine::Engine::Current().FindLocal<PoolHolder>();
  return holder ? holder->current : engine::Ref<ObjectPool>();
}

void ObjectPool::Awake() {
  engine::Engine::Current().Local<PoolHolder>().current.Reset(this);
  if (!_recycleBin) _recycleBin.Reset(engine::GameObject::Create(std::u16string(kRecycleBinName)));
  for (const Pool& pool : pools) _poolDictionary.try_emplace(pool.tag);
}

void ObjectPool::OnDestroy() {
  // A pool that woke later may have replaced this one in the holder, so the entry is cleared only
  // while it still names this pool.
  PoolHolder* holder = engine::Engine::Current().FindLocal<PoolHolder>();
  if (holder && holder->current.Get() == this) holder->current.Reset();
}

void ObjectPool::AddPool(std::u16string tag, engine::GameObject* original, int maxCount) {
  // A known tag keeps its ring: copies of the old template stay in use, and a lowered limit does
  // not shrink a ring that is already longer.
  if (Pool* known = FindPool(tag)) {
    known->original.Reset(original);
    known->maxCount = maxCount;
    return;
  }
  // An explicit template lifts the earlier "missing" mark. The tag is moved from only in the last
  // step, because both lines before it still read it.
  _missing.erase(tag);
  _poolDictionary.try_emplace(tag);
  pools.push_back(Pool{std::move(tag), engine::Ref<engine::GameObject>(original), maxCount});
}

ObjectPool::Pool* ObjectPool::FindPool(std::u16string_view tag) {
  for (Pool& pool : pools)
    if (pool.tag == tag) return &pool;
  return nullptr;
}

ObjectPool::Pool* ObjectPool::RegisterFromContent(std::u16string_view tag) {
  std::u16string key(tag);
  // A missing template is looked for once: effects are pulled every hit, the warning once.
  if (_missing.contains(key)) return nullptr;
  std::u16string path = std::u16string(kTemplateFolder) + key;
  auto loaded = HZuvo::Me().MyLoad<engine::Template>(path, UserType::CurrentScene);
  engine::GameObject* root = loaded ? loaded->Root() : nullptr;
  if (!root) {
    engine::Log::Warning(u"[ObjectPool] no template for tag \"" + key + u"\" (" + path + u")");
    _missing.insert(std::move(key));
    return nullptr;
  }
  _loaded.push_back(std::move(loaded));
  AddPool(std::move(key), root, kDefaultMaxCount);
  // PullFromPool comes here only for an unknown tag, so AddPool has just appended the entry. The
  // pointer is good only until the list grows again.
  return &pools.back();
}

engine::GameObject* ObjectPool::MakeNew(const Pool& pool, const engine::Vec3& position) {
  engine::GameObject* made = engine::Instantiate(pool.original.Get(), position, _recycleBin.Get());
  // The copy joins the ring here, so PullFromPool must not push it a second time.
  if (made) _poolDictionary[pool.tag].emplace_back(made);
  return made;
}

engine::GameObject* ObjectPool::PullFromPool(std::u16string_view tag, const engine::Vec3& position) {
  Pool* pool = FindPool(tag);
  if (pool && !pool->original) {
    engine::Log::Warning(u"[ObjectPool] the template of tag \"" + std::u16string(tag) + u"\" is gone");
    return nullptr;
  }
  if (!pool) pool = RegisterFromContent(tag);
  if (!pool) return nullptr;
  if (!_recycleBin) _recycleBin.Reset(engine::GameObject::Create(std::u16string(kRecycleBinName)));

  auto& ring = _poolDictionary[pool->tag];
  engine::GameObject* object = nullptr;
  // Destroyed copies still count towards the size. With a limit of 10 and the three oldest
  // destroyed, a pull drops those three and moves the fourth to the back; the ring is then 7 long
  // and the next three pulls make new copies.
  if (static_cast<int>(ring.size()) < pool->maxCount) {
    object = MakeNew(*pool, position);
  } else {
    // The oldest live object is taken back; destroyed ones leave the ring on the way.
    while (!ring.empty() && !object) {
      engine::Ref<engine::GameObject> oldest = ring.front();
      ring.pop_front();
      if (oldest && !oldest->IsDestroyPending()) object = oldest.Get();
    }
    if (object) {
      object->SetPosition(position);
      ring.push_back(engine::Ref<engine::GameObject>(object));
    } else {
      // Reached when the ring held nothing live, and also with a limit of 0, which therefore still
      // yields one object that later pulls reuse.
      object = MakeNew(*pool, position);
    }
  }
  if (!object) return nullptr;

  // The reset must come before naming and activation: OnBullet's reset clears the name and
  // deactivates, and its OnEnable then reads the new number from the name.
  for (const auto& component : object->Components())
    if (!component->IsDestroyPending())
      if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) poolable->ResetInObjectPool();
  std::u16string name = u"[tag=" + pool->tag + u"]";
  if (pool->tag == kBulletTag) name += u"_id" + engine::ToUtf16(std::to_string(++_bulletCounter));
  object->SetName(std::move(name));
  if (object->Parent() != _recycleBin.Get()) object->SetParent(_recycleBin.Get(), true);
  object->SetActive(true);
  return object;
}

std::vector<engine::GameObject*> ObjectPool::PooledObjects(std::u16string_view tag) const {
  std::vector<engine::GameObject*> out;
  auto it = _poolDictionary.find(std::u16string(tag));
  if (it == _poolDictionary.end()) return out;
  for (const auto& ref : it->second)
    if (ref && !ref->IsDestroyPending()) out.push_back(ref.Get());
  return out;
}

}  // namespace zuvo
