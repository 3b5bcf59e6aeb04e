#pragma once
// A widget's event: listeners added at run time, plus the calls a scene file binds to it
// (persistent calls, by target and method name; see Methods). Invoke runs the persistent calls
// first, in file order, then the run-time listeners in the order added. Listeners added or removed
// while it runs take effect from the next Invoke. Copying an event (Instantiate) copies only the
// persistent calls. An exception from a listener is logged and the others still run.
// Connect returns an engine::Connection that removes its listener when it goes, so an owner keeps
// it as a member instead of removing by id; it is harmless when the event went first.
//
// File form: "onClick": [{"target": {"ref": 12}, "method": "OnClickBtnBack",
//                          "argument": 3 | "text" | true | {"ref": 14}, "dynamic": false}]
// With "dynamic" true the call receives the event's own value (a toggle's state) instead.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/DispatchScope.h"
#include "engine/render/ui/Methods.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string method;
  nlohmann::json argument;
  Ref<Object> objectArgument;
  bool dynamic = false;
};

void InvokePersistent(const std::vector<PersistentCall>& calls, const EventValue& value);
void ReportListenerException(const char* what);

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  UiEvent() = default;
  UiEvent(const UiEvent& o) : persistent(o.persistent) {}
  UiEvent& operator=(const UiEvent& o) {
    persistent = o.persistent;
    return *this;
  }
  // Moving (a vector of events growing) keeps the run-time listeners too.
  UiEvent(UiEvent&&) noexcept = default;
  UiEvent& operator=(UiEvent&&) noexcept = default;

  int AddListener(Listener fn) {
    if (!state_) state_ = std::make_shared<State>();
    state_->listeners.emplace_back(++state_->nextId, std::move(fn));
    return state_->nextId;
  }
  [[nodiscard]] Connection Connect(Listener fn) {
    const int id = AddListener(std::move(fn));
    std::weak_ptr<State> state = state_;
    return Connection([state, id] {
      if (auto s = state.lock()) s->Remove(id);
    });
  }
  void RemoveListener(int id) {
    if (state_) state_->Remove(id);
  }
  // Run-time listeners only; the file's calls stay.
  void RemoveAllListeners() {
    if (!state_) return;
    for (auto& l : state_->listeners) l.second = nullptr;
  }
  int PersistentCount() const { return int(persistent.size()); }
  int ListenerCount() const {
    int n = 0;
    if (state_)
      for (auto& l : state_->listeners) n += l.second != nullptr;
    return n;
  }

  // A listener may destroy the widget that owns this event: its memory stays until the outermost
  // dispatch ends (see World.h), so the remaining listeners still run.
  void Invoke(Args... args) {
    DispatchScope scope;
    if (!persistent.empty()) InvokePersistent(persistent, ToValue(args...));
    if (!state_) return;
    const std::shared_ptr<State> state = state_;  // a listener may reset or move this event
    auto& listeners = state->listeners;
    size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); ++i) {
      auto fn = listeners[i].second;  // a copy: the list may change while it runs
      if (!fn) continue;
      try {
        fn(args...);
      } catch (const std::exception& e) {
        ReportListenerException(e.what());
      } catch (...) {
        ReportListenerException("unknown exception");
      }
    }
    std::erase_if(listeners, [](const auto& l) { return !l.second; });
  }

  std::vector<PersistentCall> persistent;

 private:
  static EventValue ToValue() { return {}; }
  template <class A>
  static EventValue ToValue(const A& a) {
    if constexpr (std::is_same_v<A, bool>)
      return a;
    else if constexpr (std::is_arithmetic_v<A>)
      return float(a);
    else if constexpr (std::is_convertible_v<A, std::u16string>)
      return std::u16string(a);
    else
      return {};
  }
  // Shared with the connections, which hold it weakly; made at the first listener, so a widget
  // nobody listens to costs nothing.
  struct State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 0;
    void Remove(int id) {
      for (auto& l : listeners)
        if (l.first == id) l.second = nullptr;
    }
  };
  std::shared_ptr<State> state_;
};

template <>
struct FieldTraits<PersistentCall> {
  static bool Read(const nlohmann::json& j, PersistentCall& out, RefContext& ctx);
  static nlohmann::json Write(const PersistentCall& v);
  static void Remap(PersistentCall& v, RefContext& ctx);
};

template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
  static bool Read(const nlohmann::json& j, UiEvent<Args...>& out, RefContext& ctx) {
    if (j.is_null()) return true;
    return FieldTraits<std::vector<PersistentCall>>::Read(j, out.persistent, ctx);
  }
  static nlohmann::json Write(const UiEvent<Args...>& v) {
    return FieldTraits<std::vector<PersistentCall>>::Write(v.persistent);
  }
  static void Remap(UiEvent<Args...>& v, RefContext& ctx) {
    FieldTraits<std::vector<PersistentCall>>::Remap(v.persistent, ctx);
  }
};

}  // namespace engine
