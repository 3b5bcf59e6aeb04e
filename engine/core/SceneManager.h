#pragma once
// Scenes by name, loaded from "scenes/NAME.json" under the content root. A single load replaces
// every scene but the kept one at the end of the frame; an additive load adds one. An asynchronous
// load reads and parses the file on a loader thread; at the end of the first frame after the parse
// is done the main thread builds the scene's prototype from it (field readers load assets, which
// only the main thread may), the load holds at progress 0.9 while activation is not allowed, and
// activates at the end of the frame in which it is allowed. An unknown or unreadable scene is
// logged and the current scene stays (an asynchronous load of an unreadable file finishes with
// Error() set and activates nothing).
// Re-entrant: LoadNow and UnloadScene called while a scene activates (from an Awake, OnEnable or a
// scene-loaded listener) take effect right after that activation, in the order asked; every
// listener of the first scene still runs, with a scene that is alive.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;
class Prototype;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;
  using UnloadedCallback = std::function<void(std::u16string_view name)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void RegisterScene(std::u16string name);
  // Registers every "scenes/*.json" under the content root.
  void RegisterScenesInContent();
  bool IsRegistered(std::u16string_view name) const;

  // Takes effect at the end of this frame. Returns false (logged) for an unknown scene.
  bool LoadScene(std::u16string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (logged) for an unknown or unreadable scene. `aheadAssets`: templates or data assets
  // (content paths) the scene's code will load as it starts, known only to the caller (the
  // current word's), whose pictures the loader decodes ahead with the scene's own.
  AsyncOperationPtr LoadSceneAsync(std::u16string_view name,
                                   LoadSceneMode mode = LoadSceneMode::Single,
                                   std::vector<std::string> aheadAssets = {});
  void UnloadScene(std::u16string_view name);
  std::u16string ActiveSceneName() const;

  // Called after a scene's objects exist and have run Awake/OnEnable (before their Start).
  int AddLoadedListener(LoadedCallback cb);
  void RemoveLoadedListener(int id);
  // Called after a scene's objects are gone (a single load replacing it, or UnloadScene), with
  // the scene's name.
  int AddUnloadedListener(UnloadedCallback cb);
  void RemoveUnloadedListener(int id);

  // Frame hook: advances async loads and performs the load requested this frame.
  void EndOfFrame();
  // Loads now (tests and boot); false when the scene is unknown or unreadable.
  bool LoadNow(std::u16string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Engine teardown: loads asked for from here on are refused (logged).
  void Shutdown();

  // Whether the end of a frame waits for the loader thread's parse. True (the default) suits a
  // clock stepped by hand (tests, headless runs): a load activates in the same frame on every
  // run. The windowed executable sets false, so that no frame ever waits for a file.
  void SetFramesWaitForParsing(bool wait) { framesWaitForParsing_ = wait; }
  // True while a loader thread still parses a file.
  bool Parsing() const;
  // Runs on the loader thread before each parse (tests hold a load back with it).
  void SetLoaderHookForTests(std::function<void()> hook) { loaderHook_ = std::move(hook); }

  // Work the loader thread does after parsing an async load, for the assets the document names
  // (pictures decoded ahead, so that building the scene in a frame does not decode them): it gets
  // the document and the content root, touches no engine state, and what it returns is held
  // until the end of the frame after the scene's activation (its Start pass loads too).
  // Process-wide, set by the layer that knows the asset kinds.
  using AheadWork = std::function<std::shared_ptr<void>(
      const nlohmann::json& document, const std::filesystem::path& root,
      const std::vector<std::string>& aheadAssets)>;
  static void SetAheadWork(AheadWork work);

 private:
  struct Pending;
  struct Parse;
  // The scene's file, or empty (logged) when the scene is unknown or has none.
  std::filesystem::path SceneFile(std::u16string_view name);
  std::shared_ptr<Prototype> ReadScene(std::u16string_view name);
  // A prototype from parsed JSON, or null (logged).
  std::shared_ptr<Prototype> Build(std::u16string_view name, const std::filesystem::path& file,
                                   const nlohmann::json* json, const std::string& error);
  // An async load whose parse is done gets its prototype; false while the parse runs.
  bool Collect(Pending& p, bool wait);
  void Activate(std::u16string_view name, const Prototype& content, LoadSceneMode mode);
  void Unload(Scene* scene);
  void ActivateScene(const std::u16string& name, const Prototype& content, LoadSceneMode mode);
  bool IsListening(int id) const;

  Engine& engine_;
  std::set<std::u16string, std::less<>> registered_;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::vector<std::pair<int, LoadedCallback>> listeners_;
  std::vector<std::pair<int, UnloadedCallback>> unloadedListeners_;
  int nextListener_ = 1;
  bool framesWaitForParsing_ = true;
  std::function<void()> loaderHook_;
  int activating_ = 0;
  bool draining_ = false;
  bool shutDown_ = false;
  std::vector<std::function<void()>> afterActivation_;
  // The ahead work of the scenes activated last frame, dropped at the end of this one.
  std::vector<std::shared_ptr<void>> aheadOfStarts_;
};

}  // namespace engine
