/*
 * Keeps a stack of back actions in one manager component and runs the top one when the back key
 * goes down. The static methods reach the manager in two ways: registering goes through Instance,
 * which may create it, while the others use Existing and do nothing, or report an empty stack,
 * when there is none. Known holds the shared reference; Awake, Existing and Instance set it and
 * OnDestroy clears it. Update notes scene changes first and then handles the key.
 */
#include "services/BackEventManager.h"

#include <exception>

#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "engine/render/input/Input.h"

namespace zuvo {

namespace {
// A function-local static, so it is built on first use and does not depend on initialization order
// between source files.
engine::Ref<BackEventManager>& Known() {
  static engine::Ref<BackEventManager> instance;
  return instance;
}

bool Live(const BackEventManager* m) {
  return !HZuvoExtension::Zuvo_IsNull(m) && !HZuvoExtension::Zuvo_IsNull(m->gameObject());
}

std::string Text(std::u16string_view id) {
  return engine::ToUtf8(id);
}

int64_t Frame() {
  return engine::Engine::Current().Time().FrameCount();
}
}  // namespace

// The scene search runs only while no live manager is known; a hit is remembered, so later calls
// return at once. Without a running engine the answer is null.
BackEventManager* BackEventManager::Existing() {
  BackEventManager* m = Known().Get();
  if (Live(m)) return m;
  if (!engine::Engine::HasCurrent()) return nullptr;
  for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
    for (engine::GameObject* root : s->RootObjects())
      if (auto* found = root->GetComponentInChildren<BackEventManager>(); Live(found)) {
        Known().Reset(found);
        return found;
      }
  return nullptr;
}

BackEventManager& BackEventManager::Instance() {
  if (BackEventManager* m = Existing()) return *m;
  engine::GameObject* g = engine::GameObject::Create(std::u16string(kObjectName));
  auto* m = g->AddComponent<BackEventManager>();  // Awake makes it the known one
  Known().Reset(m);
  return *m;
}

void BackEventManager::Awake() {
  BackEventManager* known = Known().Get();
  // A duplicate destroys its whole object, not just the component, and returns before it can take
  // over the known reference.
  if (Live(known) && known != this) {
    engine::Destroy(gameObject());
    return;
  }
  Known().Reset(this);
  // The root is what gets kept, so a manager placed deeper in a scene keeps its whole tree across
  // loads.
  engine::DontDestroyOnLoad(gameObject()->Root());
  // The starting list for NoteSceneUnloads, which compares against it in the first Update.
  for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
    scenesSeen_.emplace_back(s->Handle(), s->Name());
}

void BackEventManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the real manager.
  if (Known().Get() == this) Known().Reset();
}

void BackEventManager::Update() {
  NoteSceneUnloads();
  if (engine::Input::BackPressed()) TriggerBack();
}

// Compares this frame's scenes with the last seen ones by handle. If 1 and 2 were seen and now 2
// and 3 are loaded, scene 1 is logged; the new scene 3 is only remembered. The stack is not
// touched.
void BackEventManager::NoteSceneUnloads() {
  std::vector<engine::Scene*> loaded = engine::Engine::Current().World().LoadedScenes();
  std::vector<std::pair<int, std::u16string>> now;
  now.reserve(loaded.size());
  for (engine::Scene* s : loaded) now.emplace_back(s->Handle(), s->Name());
  if (now == scenesSeen_) return;
  for (const auto& [handle, name] : scenesSeen_) {
    bool still = false;
    for (const auto& n : now) still = still || n.first == handle;
    if (!still)
      engine::Log::Info("[BackEventManager] Scene unloaded: " + Text(name) +
                        ", stack count: " + std::to_string(_callbackStack.size()));
  }
  scenesSeen_ = std::move(now);
}

std::u16string BackEventManager::IdOf(const engine::GameObject* owner) {
  return owner ? engine::ToUtf16(std::to_string(owner->InstanceId())) : std::u16string();
}

void BackEventManager::Register(std::u16string_view id, std::function<void()> action) {
  // Checked before Instance, so a refused registration does not create a manager.
  if (!action) {
    engine::Log::Warning("[BackEventManager] Register failed: callback is null, id=" + Text(id));
    return;
  }
  BackEventManager& m = Instance();
  m._callbackStack.push_back({std::u16string(id), std::move(action)});
  engine::Log::Info("[BackEventManager] Registered: " + Text(id) +
                    ", stack count: " + std::to_string(m._callbackStack.size()));
}

// The id depends on the object alone, so the same object unregisters its entries without keeping a
// token: instance id 42 is stored as "42".
void BackEventManager::Register(const engine::GameObject* owner, std::function<void()> action) {
  if (!owner) {
    engine::Log::Warning("[BackEventManager] Register failed: no object");
    return;
  }
  Register(IdOf(owner), std::move(action));
}

void BackEventManager::Unregister(std::u16string_view id) {
  // An empty id is also what IdOf gives for a null owner, and it removes nothing.
  if (id.empty()) return;
  BackEventManager* m = Existing();  // a closing screen never makes a manager
  if (!m) return;
  size_t before = m->_callbackStack.size();
  std::erase_if(m->_callbackStack, [id](const BackCallbackItem& i) { return i.Id == id; });
  size_t removed = before - m->_callbackStack.size();
  if (removed == 0) return;
  engine::Log::Info("[BackEventManager] Unregistered: " + Text(id) + ", removed " +
                    std::to_string(removed) +
                    ", stack count: " + std::to_string(m->_callbackStack.size()));
}

void BackEventManager::Unregister(const engine::GameObject* owner) {
  if (owner) Unregister(IdOf(owner));
}

void BackEventManager::Clear() {
  if (BackEventManager* m = Existing()) m->_callbackStack.clear();
  engine::Log::Info("[BackEventManager] Cleared all callbacks");
}

// Exceptions stop here and are logged, so a failing action does not break the Update that
// triggered it.
void BackEventManager::Run(const BackCallbackItem& item) {
  if (!item.Callback) return;
  try {
    item.Callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[BackEventManager] Callback error: ") + e.what());
  } catch (...) {
    engine::Log::Error("[BackEventManager] Callback error: unknown exception");
  }
}

void BackEventManager::TriggerBack() {
  BackEventManager* m = Existing();
  if (!m || m->_callbackStack.empty()) {
    engine::Log::Info("[BackEventManager] No callback registered, ignoring back event");
    return;
  }
  // A copy: the action may register or unregister entries.
  BackCallbackItem top = m->_callbackStack.back();
  // Set before the action runs: if the action unregisters itself and empties the stack,
  // AnswersBackThisFrame still says yes for this frame.
  m->lastTriggeredFrame_ = Frame();
  engine::Log::Info("[BackEventManager] Triggering (peek): " + Text(top.Id) +
                    ", stack count: " + std::to_string(m->_callbackStack.size()));
  Run(top);
}

void BackEventManager::TriggerBackAndPop() {
  BackEventManager* m = Existing();
  if (!m || m->_callbackStack.empty()) {
    engine::Log::Info("[BackEventManager] No callback registered, ignoring back event");
    return;
  }
  BackCallbackItem top = std::move(m->_callbackStack.back());
  // Popped before running, so an entry the action pushes stays on the stack instead of being
  // removed in its place.
  m->_callbackStack.pop_back();
  m->lastTriggeredFrame_ = Frame();
  engine::Log::Info("[BackEventManager] Triggering (pop): " + Text(top.Id) +
                    ", remaining: " + std::to_string(m->_callbackStack.size()));
  Run(top);
}

int BackEventManager::Count() {
  BackEventManager* m = Existing();
  return m ? static_cast<int>(m->_callbackStack.size()) : 0;
}

std::vector<std::u16string> BackEventManager::Ids() {
  std::vector<std::u16string> ids;
  if (BackEventManager* m = Existing())
    for (const auto& i : m->_callbackStack) ids.push_back(i.Id);
  return ids;
}

// The frame check covers a press whose action has just emptied the stack: without it, a later
// caller in that frame would take the same press as unanswered. With an entry run in frame 100 and
// none left, the answer is true in 100 and false in 101.
bool BackEventManager::AnswersBackThisFrame() {
  BackEventManager* m = Existing();
  return m && (!m->_callbackStack.empty() || m->lastTriggeredFrame_ == Frame());
}

}  // namespace zuvo
