#pragma once
// A multicast event: listeners are called in the order they were added. Add returns an id for
// Remove. A listener added or removed while the event is raised takes effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace zuvo::pinyin {

template <class... Args>
class CourseEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  bool HasListeners() const { return !listeners_.empty(); }
  void Raise(Args... args) const {
    auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) listener(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace zuvo::pinyin
