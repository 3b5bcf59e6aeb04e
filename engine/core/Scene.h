#pragma once
// A loaded scene: a name and its root objects, in order. The scene manager owns scenes; the
// "DontDestroyOnLoad" scene holds the objects kept across single loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectList.h"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::u16string name, int handle) : name_(std::move(name)), handle_(handle) {}
  const std::u16string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  size_t RootCount() const { return roots_.size() - holes_; }
  std::vector<GameObject*> RootObjects() const;
  const ObjectList& Roots() const;

 private:
  friend class World;
  friend class GameObject;
  friend class SceneManager;
  std::u16string name_;
  int handle_;
  bool loaded_ = true;
  bool unloading_ = false;
  // Roots destroyed at once stay until the next look compacts the list (see GameObject).
  mutable ObjectList roots_;
  mutable size_t holes_ = 0;
};

}  // namespace engine
