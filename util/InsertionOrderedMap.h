#pragma once
// A map from texts to values that keeps its entries in the order they were first added and finds
// them by hashing: the facade's asset caches need both (one hash lookup per hit; the sweeps walk
// the entries from the last added to the first). Assigning to an existing key keeps its place.
//
// Iterators are bidirectional and stay valid until their own entry is erased (the entries live in
// a list; the index holds views of the list's keys). Not thread-safe: the caches are main-thread
// state.
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace zuvo {

template <class V>
class InsertionOrderedMap {
 public:
  using value_type = std::pair<const std::u16string, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  InsertionOrderedMap() = default;
  InsertionOrderedMap(const InsertionOrderedMap& other) { *this = other; }
  InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
    if (this == &other) return *this;
    clear();
    for (const auto& [k, v] : other) (*this)[k] = v;
    return *this;
  }
  InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
  InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;

  // The value under `key`, added (default-made) at the end when absent.
  V& operator[](std::u16string_view key) {
    if (auto it = index_.find(key); it != index_.end()) return it->second->second;
    entries_.emplace_back(std::u16string(key), V{});
    auto last = std::prev(entries_.end());
    index_.emplace(std::u16string_view(last->first), last);
    return last->second;
  }
  iterator find(std::u16string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : it->second;
  }
  const_iterator find(std::u16string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : const_iterator(it->second);
  }
  bool contains(std::u16string_view key) const { return index_.count(key) > 0; }
  size_t count(std::u16string_view key) const { return index_.count(key); }

  // Returns the entry after the erased one.
  iterator erase(iterator it) {
    index_.erase(std::u16string_view(it->first));
    return entries_.erase(it);
  }
  size_t erase(std::u16string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    auto entry = it->second;
    index_.erase(it);
    entries_.erase(entry);
    return 1;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::list<value_type> entries_;
  std::unordered_map<std::u16string_view, iterator> index_;
};

}  // namespace zuvo
