/*
 * Turns a scene's JSON file into a prototype, copies that into the world, activates the copy and
 * tells the listeners. LoadScene and LoadSceneAsync queue a Pending entry for EndOfFrame to
 * activate, while LoadNow goes straight to Activate. An async entry carries a future, which
 * Collect turns into a prototype on the thread that runs EndOfFrame. Activate runs ActivateScene
 * and then drains afterActivation_, where LoadNow and UnloadScene park what is asked while
 * activating_ is above zero.
 */
#include "engine/core/SceneManager.h"

#include <chrono>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Scene.h"

namespace engine {

// What the loader thread hands back: the parsed document or why there is none.
struct SceneManager::Parse {
  nlohmann::json json;
  std::string error;
  bool ok = false;
  std::shared_ptr<void> ahead;  // what the ahead work made, held until the scene is built
};

namespace {
// Set once at start-up (before any load), read by loader threads started after it.
SceneManager::AheadWork& Ahead() {
  static SceneManager::AheadWork work;
  return work;
}
}  // namespace

void SceneManager::SetAheadWork(AheadWork work) {
  Ahead() = std::move(work);
}

// One queued load. Once the future has been collected, a content that is still null means the file
// could not be read or built, and EndOfFrame fails the operation and drops the entry.
struct SceneManager::Pending {
  std::u16string name;
  std::shared_ptr<Prototype> content;  // null while an async parse runs
  LoadSceneMode mode;
  AsyncOperationPtr op;  // null for LoadScene
  std::filesystem::path file;
  std::future<Parse> parse;     // async loads: the loader thread's work
  std::shared_ptr<void> ahead;  // the loader's ahead work, until the scene has been activated
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

// Loader threads still running are waited for (their futures join): they touch nothing else.
SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::u16string name) {
  registered_.insert(std::move(name));
}

void SceneManager::RegisterScenesInContent() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path dir = engine_.Assets().Root() / "scenes";
  // With the error code passed in, a missing scenes folder gives an empty range instead of an
  // exception.
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() == ".json") RegisterScene(ToUtf16(e.path().stem().string()));
  }
}

bool SceneManager::IsRegistered(std::u16string_view name) const {
  return registered_.find(name) != registered_.end();
}

std::filesystem::path SceneManager::SceneFile(std::u16string_view name) {
  std::string n = ToUtf8(name);
  if (!IsRegistered(name)) {
    Log::Error("[SceneManager] Scene '" + n +
               "' couldn't be loaded because it is not registered; the current scene stays");
    return {};
  }
  std::string path = "scenes/" + n;
  auto file = engine_.Assets().Resolve(path, {".json"});
  if (file.empty())
    Log::Error("[SceneManager] Scene '" + n + "' has no file scenes/" + n +
               ".json; the current scene stays");
  return file;
}

std::shared_ptr<Prototype> SceneManager::Build(std::u16string_view name,
                                               const std::filesystem::path& file,
                                               const nlohmann::json* json,
                                               const std::string& readError) {
  std::string error = readError;
  std::shared_ptr<Prototype> proto;
  // Without a document there is nothing to parse, and the read error passed in is the one logged
  // below.
  if (json) proto = Prototype::Parse(*json, file.string(), error);
  if (!proto) {
    Log::Error("[SceneManager] Scene '" + ToUtf8(name) + "' is unreadable (" + error +
               "); the current scene stays");
    return nullptr;
  }
  for (auto& w : proto->Warnings()) Log::Warning("[SceneManager] " + w);
  return proto;
}

std::shared_ptr<Prototype> SceneManager::ReadScene(std::u16string_view name) {
  auto file = SceneFile(name);
  if (file.empty()) return nullptr;
  nlohmann::json json;
  std::string error;
  bool read = ReadJsonFile(file, json, error);
  return Build(name, file, read ? &json : nullptr, error);
}

bool SceneManager::Parsing() const {
  // A collected future is no longer valid and must not be waited on, so valid() is tested first.
  for (auto& p : pending_)
    if (p->parse.valid() && p->parse.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return true;
  return false;
}

// With `wait` set this blocks until the loader thread is done; otherwise a running parse leaves
// the entry untouched. True says only that the parse is over, so the caller still has to test
// content for null.
bool SceneManager::Collect(Pending& p, bool wait) {
  if (p.content || !p.parse.valid()) return true;
  if (!wait && p.parse.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // get() also leaves the future invalid, so an entry held back from activation returns early on
  // later frames and is not built twice.
  Parse result = p.parse.get();
  p.ahead = std::move(result.ahead);
  p.content = Build(p.name, p.file, result.ok ? &result.json : nullptr, result.error);
  return true;
}

bool SceneManager::LoadScene(std::u16string_view name, LoadSceneMode mode) {
  // The file is read and built right here on the calling thread, and only the activation waits for
  // EndOfFrame. An unreadable file therefore queues nothing.
  auto proto = ReadScene(name);
  if (!proto) return false;
  pending_.push_back(
      std::make_unique<Pending>(Pending{std::u16string(name), proto, mode, nullptr}));
  return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::u16string_view name, LoadSceneMode mode,
                                               std::vector<std::string> aheadAssets) {
  auto file = SceneFile(name);
  if (file.empty()) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  auto p = std::make_unique<Pending>(Pending{std::u16string(name), nullptr, mode, op, file, {}});
  // The loader thread reads, parses and does the ahead work: it touches no engine state.
  p->parse = std::async(std::launch::async,
                        [file, hook = loaderHook_, ahead = Ahead(), root = engine_.Assets().Root(),
                         assets = std::move(aheadAssets)] {
                          if (hook) hook();
                          Parse result;
                          result.ok = ReadJsonFile(file, result.json, result.error);
                          if (result.ok && ahead) result.ahead = ahead(result.json, root, assets);
                          return result;
                        });
  pending_.push_back(std::move(p));
  return op;
}

bool SceneManager::LoadNow(std::u16string_view name, LoadSceneMode mode) {
  if (shutDown_) {
    Log::Error("[SceneManager] Scene '" + ToUtf8(name) +
               "' not loaded: the engine is shutting down");
    return false;
  }
  auto proto = ReadScene(name);
  if (!proto) return false;
  // The file has been read by this point, so the caller learns whether it is readable even when
  // the activation is put off. The parked call holds the prototype alive.
  if (activating_ > 0) {
    // A hook of the scene being activated asked: that activation finishes first.
    afterActivation_.push_back(
        [this, n = std::u16string(name), proto, mode] { Activate(n, *proto, mode); });
    return true;
  }
  Activate(name, *proto, mode);
  return true;
}

void SceneManager::UnloadScene(std::u16string_view name) {
  // Parked as a call to this same method, so the scene is looked up by name when the call runs,
  // and one that is gone by then is passed over.
  if (activating_ > 0) {
    afterActivation_.push_back([this, n = std::u16string(name)] { UnloadScene(n); });
    return;
  }
  World& world = engine_.World();
  if (Scene* s = world.FindScene(name); s && s != &world.KeptScene()) Unload(s);
}

void SceneManager::Unload(Scene* scene) {
  // Copied because the listeners get the name after the scene itself has been unloaded.
  std::u16string name = scene->Name();
  engine_.World().UnloadScene(scene);
  // Walking a copy lets a callback add listeners without disturbing the loop; one added now first
  // hears of a later unload.
  auto listeners = unloadedListeners_;
  for (auto& [id, cb] : listeners) {
    if (!cb) continue;
    try {
      cb(name);
    } catch (const std::exception& e) {
      Log::Exception(std::string("[SceneManager] scene-unloaded listener threw: ") + e.what(),
                     "scene-unloaded listener");
    } catch (...) {
      Log::Exception("[SceneManager] scene-unloaded listener threw: unknown exception",
                     "scene-unloaded listener");
    }
  }
  std::erase_if(unloadedListeners_, [](auto& p) { return !p.second; });
}

int SceneManager::AddUnloadedListener(UnloadedCallback cb) {
  // Both kinds of listener draw from this counter, so an id in one list never matches an entry in
  // the other.
  int id = nextListener_++;
  unloadedListeners_.emplace_back(id, std::move(cb));
  return id;
}

void SceneManager::RemoveUnloadedListener(int id) {
  for (auto& [i, cb] : unloadedListeners_)
    if (i == id) cb = nullptr;
}

void SceneManager::Shutdown() {
  shutDown_ = true;
  afterActivation_.clear();
  // Dropping an entry whose parse still runs blocks until its loader thread ends, as the future of
  // std::async does when destroyed.
  pending_.clear();
}

std::u16string SceneManager::ActiveSceneName() const {
  return engine_.World().ActiveScene().Name();
}

int SceneManager::AddLoadedListener(LoadedCallback cb) {
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(cb));
  return id;
}

// Empties the callback but keeps the entry. IsListening then reports false, which is how a
// dispatch walking its own copy of the list skips a listener removed midway.
void SceneManager::RemoveLoadedListener(int id) {
  for (auto& [i, cb] : listeners_)
    if (i == id) cb = nullptr;
}

bool SceneManager::IsListening(int id) const {
  for (auto& [i, cb] : listeners_)
    if (i == id) return static_cast<bool>(cb);
  return false;
}

void SceneManager::EndOfFrame() {
  if (shutDown_) return;
  // What last frame's activations decoded ahead has served their Start pass by now.
  std::vector<std::shared_ptr<void>> served = std::move(aheadOfStarts_);
  // The loads below put their own ahead work in here, where it must last until the next call;
  // `served` is freed when this one returns.
  aheadOfStarts_.clear();
  // Loads queued now (by a loaded listener, say) wait for the next frame.
  auto pending = std::move(pending_);
  pending_.clear();
  std::vector<std::unique_ptr<Pending>> keep;
  for (auto& p : pending) {
    if (!Collect(*p, framesWaitForParsing_)) {
      keep.push_back(std::move(p));
      continue;
    }
    if (!p->content) {
      // Unreadable: logged by Build; the operation ends without a scene.
      if (p->op) p->op->Fail("scene " + ToUtf8(p->name) + " is unreadable");
      continue;
    }
    if (p->op) {
      if (p->op->Progress() < 0.9f) p->op->SetProgress(0.9f);
      if (!p->op->AllowSceneActivation()) {
        keep.push_back(std::move(p));
        continue;
      }
    }
    Activate(p->name, *p->content, p->mode);
    if (p->ahead) aheadOfStarts_.push_back(std::move(p->ahead));
    if (p->op) p->op->Finish();
  }
  // Held entries go before the loads queued during this pass, which keeps the order of the
  // requests: with A held and B queued by a listener, the next frame looks at A first.
  for (auto& p : pending_) keep.push_back(std::move(p));
  pending_ = std::move(keep);
}

void SceneManager::Activate(std::u16string_view name, const Prototype& content,
                            LoadSceneMode mode) {
  ActivateScene(std::u16string(name), content, mode);
  // The count still above zero means an outer activation is running, and the draining is left to
  // it. The flag covers a parked call that activates a scene itself: it returns to the loop below,
  // which picks up whatever that scene asked for.
  if (activating_ > 0 || draining_) return;
  // Loads and unloads asked for by the activation's hooks and listeners, in order.
  draining_ = true;
  for (int n = 0; !afterActivation_.empty(); ++n) {
    // Calls 0 to 63 run and a 65th drops the rest. Without the limit, a scene whose Awake loads
    // the same scene again would never let the frame end.
    if (n == 64) {
      Log::Error("[SceneManager] scene loads keep asking for more loads; the rest are dropped");
      afterActivation_.clear();
      break;
    }
    // Taken out of the list before it runs, because the call may append to the list and move its
    // elements.
    auto next = std::move(afterActivation_.front());
    afterActivation_.erase(afterActivation_.begin());
    next();
  }
  draining_ = false;
}

void SceneManager::ActivateScene(const std::u16string& name, const Prototype& content,
                                 LoadSceneMode mode) {
  World& world = engine_.World();
  // Nothing this activation touches is freed before it ends; loads and unloads that its hooks
  // and listeners ask for run after it.
  DispatchScope scope(world);
  // A guard, so that the count goes down again on every way out, exceptions included.
  struct Count {
    int& n;
    explicit Count(int& counter) : n(counter) { ++n; }
    ~Count() { --n; }
  } activating(activating_);
  // The count is already raised here, so a LoadNow made by a scene-unloaded listener is parked and
  // cannot start in the middle of this replacement.
  if (mode == LoadSceneMode::Single) {
    for (Scene* s : world.LoadedScenes())
      if (s != &world.KeptScene()) Unload(s);
  }
  Scene* scene = world.CreateScene(name);
  if (mode == LoadSceneMode::Single) world.SetActiveScene(scene);
  std::vector<Ref<GameObject>> roots;
  std::vector<const GameObject*> originals;
  for (auto& proto : content.Roots()) originals.push_back(proto.get());
  // Copied together: a reference from one root's tree into another's must land in the copy.
  for (auto& copy : CopyTrees(originals)) {
    roots.emplace_back(copy.get());
    world.AddRoot(*scene, std::move(copy));
  }
  Log::Info("[SceneManager] loaded scene " + ToUtf8(name) + " (" + std::to_string(roots.size()) +
            " root objects)");
  // Every root is in the scene before the first is activated, so the first root's hooks already
  // run beside the others. A hook may destroy a later root, hence the test of each Ref.
  for (auto& r : roots)
    if (r) world.Activate(*r);
  // A listener added during the dispatch is not in this copy and first hears of a later scene.
  auto listeners = listeners_;
  for (auto& [id, cb] : listeners) {
    if (!cb || !IsListening(id)) continue;  // removed by an earlier listener or hook
    try {
      cb(*scene, mode);
    } catch (const std::exception& e) {
      Log::Exception(std::string("[SceneManager] scene-loaded listener threw: ") + e.what(),
                     "scene-loaded listener");
    } catch (...) {
      Log::Exception("[SceneManager] scene-loaded listener threw: unknown exception",
                     "scene-loaded listener");
    }
  }
  // Removed entries are erased by the outermost activation only.
  if (activating_ == 1) std::erase_if(listeners_, [](auto& p) { return !p.second; });
}

}  // namespace engine
