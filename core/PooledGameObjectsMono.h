#pragma once
// A pool of inactive copies of one template, on the state object: GetPooledObject hands out the
// first copy that is not active, making a new inactive copy under `parent` when all are in use.
// The caller activates and places what it gets; deactivating it returns it to the pool. The
// facade's GetPooledGameObjects overwrites template, parent and size on every call, so the one
// pool serves one kind of object at a time; a scene change drops the pool once its copies are
// gone (HZuvo::DeletePooledComponent).
//
// Start (once): makes the object "资源池" as parent when none is set, then countToPool copies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zuvo {

class PooledGameObjectsMono : public engine::Component {
 public:
  static constexpr std::u16string_view kPoolParentName = u"资源池";

  engine::Ref<engine::GameObject> model;  // a template's root or a live object
  engine::Ref<engine::GameObject> parent;
  int countToPool = 0;
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;

  // A free copy; the pool is emptied first when it is empty or its first copy is gone.
  engine::GameObject* GetPooledObject();
  // countToPool new copies (none for 0 or less).
  void CreatePooledGameObjects();
  // One new inactive copy of model under parent, added to the pool; null without a model.
  engine::GameObject* CreateOnePooledGO();
  // The pool is empty or its first copy is gone.
  bool IsStale() const;

 protected:
  void Start() override;
};

}  // namespace zuvo
