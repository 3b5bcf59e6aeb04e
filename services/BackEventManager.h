#pragma once
// The stack of back actions: a screen registers an action under an id when it opens and removes
// it when it closes; the back key (Escape on the desktop, or a scripted key) runs the action on
// top without removing it, so pressing back twice runs it twice. The same id may be registered
// more than once. ApplicationQuit leaves a back press to this stack whenever it holds an entry
// (or ran one this frame), so only the top of the stack answers a press.
//
// What it does not do: remove entries by itself (closing screens unregister theirs, also when a
// scene unloads, which is only logged).
//
// Lifecycle: one per run, on the object "[BackEventManager]" kept across scene loads, made by
// the first registration (or found in a loaded scene). A second manager destroys its own object.
// Update: when the back key went down this frame, TriggerBack. Log lines go to the engine log.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zuvo {

class BackEventManager : public engine::Component {
 public:
  struct BackCallbackItem {
    std::u16string Id;
    std::function<void()> Callback;
  };

  static constexpr std::u16string_view kObjectName = u"[BackEventManager]";

  // The live manager, else the first one in the loaded scenes, else a new one.
  static BackEventManager& Instance();
  // The live manager or null; never makes one.
  static BackEventManager* Existing();

  // Pushes (id, action); a missing action is refused with a warning.
  static void Register(std::u16string_view id, std::function<void()> action);
  // The object's instance id in decimal is the entry's id.
  static void Register(const engine::GameObject* owner, std::function<void()> action);
  // Removes every entry with this id (order of the others kept); silent when there is none.
  static void Unregister(std::u16string_view id);
  static void Unregister(const engine::GameObject* owner);
  static void Clear();
  // Runs the top action without removing it; an empty stack only logs.
  static void TriggerBack();
  // Removes the top entry, then runs it.
  static void TriggerBackAndPop();
  static int Count();
  // The ids from bottom to top.
  static std::vector<std::u16string> Ids();
  // True when a back press this frame is the stack's to answer: an entry is registered, or one
  // ran in this frame already.
  static bool AnswersBackThisFrame();

  static std::u16string IdOf(const engine::GameObject* owner);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Run(const BackCallbackItem& item);
  void NoteSceneUnloads();

  std::vector<BackCallbackItem> _callbackStack;  // back() is the top
  int64_t lastTriggeredFrame_ = -1;
  std::vector<std::pair<int, std::u16string>> scenesSeen_;  // handle, name
};

}  // namespace zuvo
