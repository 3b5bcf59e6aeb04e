#pragma once
// Scenes by name, loaded from "scenes/NAME.json" under the content root. A single load replaces
// every scene but the kept one at the end of the frame; an additive load adds one. An asynchronous
// load reads the file, holds at progress 0.9 while activation is not allowed, and activates at the
// end of the frame in which it is allowed. An unknown or unreadable scene is logged and the
// current scene stays.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;
class Prototype;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void RegisterScene(std::u16string name);
  // Registers every "scenes/*.json" under the content root.
  void RegisterScenesInContent();
  bool IsRegistered(std::u16string_view name) const;

  // Takes effect at the end of this frame. Returns false (logged) for an unknown scene.
  bool LoadScene(std::u16string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (logged) for an unknown or unreadable scene.
  AsyncOperationPtr LoadSceneAsync(std::u16string_view name,
                                   LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(std::u16string_view name);
  std::u16string ActiveSceneName() const;

  // Called after a scene's objects exist and have run Awake/OnEnable (before their Start).
  int AddLoadedListener(LoadedCallback cb);
  void RemoveLoadedListener(int id);

  // Frame hook: advances async loads and performs the load requested this frame.
  void EndOfFrame();
  // Loads now (tests and boot); false when the scene is unknown or unreadable.
  bool LoadNow(std::u16string_view name, LoadSceneMode mode = LoadSceneMode::Single);

 private:
  struct Pending;
  std::shared_ptr<Prototype> ReadScene(std::u16string_view name);
  void Activate(std::u16string_view name, const Prototype& content, LoadSceneMode mode);

  Engine& engine_;
  std::set<std::u16string, std::less<>> registered_;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::vector<std::pair<int, LoadedCallback>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
