#pragma once
// The study scene's pool of short-lived effects and projectiles, keyed by a tag. Each tag keeps a
// ring of at most `maxCount` objects under "--- Recycle Bin ---": while the ring is not full a
// pull makes a new copy, then the oldest live one is taken back (a busy object may be reused).
// A tag seen for the first time loads its template "跨场景的资源/资源池内的/" + tag (owner scope
// the scene); without one the pull logs a warning naming the tag and returns null, and callers
// treat that as no effect.
//
// Lifecycle: Awake makes this the engine's Instance and makes the recycle bin; the bin and the
// pooled objects live with the scene. Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace zuvo {

// A component of a pooled object that wants a fresh state each time it is pulled.
struct IPoolable {
  virtual ~IPoolable() = default;
  virtual void ResetInObjectPool() = 0;
};

class ObjectPool : public engine::Component {
 public:
  static constexpr std::u16string_view kRecycleBinName = u"--- Recycle Bin ---";
  static constexpr std::u16string_view kTemplateFolder = u"跨场景的资源/资源池内的/";
  static constexpr std::u16string_view kBulletTag = u"子弹";
  static constexpr int kDefaultMaxCount = 10;

  // One configured tag: its template (a prototype or a live object) and ring size.
  struct Pool {
    std::u16string tag;
    engine::Ref<engine::GameObject> original;
    int maxCount = kDefaultMaxCount;
  };

  static void Describe(engine::FieldList<ObjectPool>&) {}
  // The component type ("ObjectPool").
  static void Register();

  // The pool of the current engine (the last one that woke); empty when there is none.
  static engine::Ref<ObjectPool> Instance();

  // An active object for the tag at `position`, or null (no template). The caller uses it at
  // once and never keeps the pointer: the ring takes it back later.
  engine::GameObject* PullFromPool(std::u16string_view tag, const engine::Vec3& position);

  // Adds a tag with its template before the first pull (content or tests).
  void AddPool(std::u16string tag, engine::GameObject* original, int maxCount = kDefaultMaxCount);

  // The recycle bin, or null before Awake.
  engine::GameObject* RecycleBin() const { return _recycleBin.Get(); }
  // The live objects of a tag's ring, oldest first (a new list).
  std::vector<engine::GameObject*> PooledObjects(std::u16string_view tag) const;

  std::vector<Pool> pools;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Pool* FindPool(std::u16string_view tag);
  // Registers a tag on first use from its template path; null (logged once) without a template.
  Pool* RegisterFromContent(std::u16string_view tag);
  engine::GameObject* MakeNew(const Pool& pool, const engine::Vec3& position);

  std::unordered_map<std::u16string, std::deque<engine::Ref<engine::GameObject>>> _poolDictionary;
  // Loaded templates stay held while the pool lives.
  std::vector<std::shared_ptr<engine::Template>> _loaded;
  std::unordered_set<std::u16string> _missing;
  engine::Ref<engine::GameObject> _recycleBin;
  int _bulletCounter = 0;
};

}  // namespace zuvo
