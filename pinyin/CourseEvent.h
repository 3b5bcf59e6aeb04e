#pragma once
// A multicast event: listeners are called in the order they were added. Add returns an id for
// Remove; Connect returns an engine::Connection that removes its listener when it goes (the way
// a component listens to another's event). A listener added or removed while the event is raised
// takes effect from the next raise. A copy has the same listeners, registered anew.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace zuvo::pinyin {

template <class... Args>
class CourseEvent {
 public:
  using Listener = std::function<void(Args...)>;

  CourseEvent() = default;
  CourseEvent(const CourseEvent& other) : state_(std::make_shared<State>(*other.state_)) {}
  CourseEvent& operator=(const CourseEvent& other) {
    if (this != &other) state_ = std::make_shared<State>(*other.state_);
    return *this;
  }

  int Add(Listener listener) {
    state_->listeners.emplace_back(state_->nextId, std::move(listener));
    return state_->nextId++;
  }
  [[nodiscard]] engine::Connection Connect(Listener listener) {
    const int id = Add(std::move(listener));
    std::weak_ptr<State> state = state_;
    return engine::Connection([state, id] {
      if (auto s = state.lock()) s->Remove(id);
    });
  }
  void Remove(int id) { state_->Remove(id); }
  bool HasListeners() const { return !state_->listeners.empty(); }
  void Raise(Args... args) const {
    auto snapshot = state_->listeners;
    for (const auto& [id, listener] : snapshot) listener(args...);
  }

 private:
  struct State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    void Remove(int id) {
      std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zuvo::pinyin
