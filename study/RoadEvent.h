#pragma once
// A list of handlers the road's pieces add to and remove from (the study scene component's
// StartLink, EndLink and toggle actions). A handler added with an owner is skipped, and dropped,
// once that owner is destroyed, so a piece that went is never called. Raise runs a snapshot in
// the order added: one added during a raise runs from the next raise, one removed during a raise
// does not run. Connect returns an engine::Connection that removes its handler when it goes.
// Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace zuvo {

template <class... Args>
class RoadEvent {
 public:
  using Handler = std::function<void(Args...)>;

  RoadEvent() = default;
  RoadEvent(const RoadEvent&) = delete;
  RoadEvent& operator=(const RoadEvent&) = delete;

  // A handler tied to `owner`'s life: an id for Remove.
  int Add(engine::Ref<engine::Object> owner, Handler handler) {
    state_->entries.push_back({state_->nextId, std::move(owner), std::move(handler)});
    return state_->nextId++;
  }
  // A handler with no owner (a test's, a free function's): runs until removed.
  int Add(Handler handler) { return Add(engine::Ref<engine::Object>(), std::move(handler)); }
  [[nodiscard]] engine::Connection Connect(engine::Ref<engine::Object> owner, Handler handler) {
    const int id = Add(std::move(owner), std::move(handler));
    std::weak_ptr<State> state = state_;
    return engine::Connection([state, id] {
      if (auto s = state.lock()) s->Remove(id);
    });
  }
  void Remove(int id) { state_->Remove(id); }
  void Clear() { state_->entries.clear(); }

  // Handlers whose owner still lives (or that have none).
  int Count() const {
    int n = 0;
    for (const Entry& e : state_->entries) n += e.Live();
    return n;
  }
  bool HasHandlers() const { return Count() > 0; }

  void Raise(Args... args) {
    std::erase_if(state_->entries, [](const Entry& e) { return !e.Live(); });
    std::vector<int> ids;
    ids.reserve(state_->entries.size());
    for (const Entry& e : state_->entries) ids.push_back(e.id);
    std::shared_ptr<State> keep = state_;
    for (int id : ids) {
      Handler run;
      for (const Entry& e : keep->entries)
        if (e.id == id && e.Live()) run = e.handler;
      if (run) run(args...);
    }
  }

 private:
  struct Entry {
    int id;
    engine::Ref<engine::Object> owner;
    Handler handler;
    bool Live() const { return handler && !owner.IsDestroyed(); }
  };
  struct State {
    std::vector<Entry> entries;
    int nextId = 1;
    void Remove(int id) {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zuvo
