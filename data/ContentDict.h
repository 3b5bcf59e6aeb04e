#pragma once
// A dictionary of a content record ("String…Dictionary"): text keys to values in the order the
// file stores them (never sorted), each key once, found by hashing. Built while a record is read
// and never changed afterwards.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuvo {

template <class V>
class ContentDict {
 public:
  using Entry = std::pair<std::u16string, V>;

  ContentDict() = default;
  ContentDict(const ContentDict& other) : entries_(other.entries_) { Reindex(); }
  ContentDict& operator=(const ContentDict& other) {
    entries_ = other.entries_;
    Reindex();
    return *this;
  }
  ContentDict(ContentDict&& other) noexcept : entries_(std::move(other.entries_)) {
    Reindex();
    other.index_.clear();
  }
  ContentDict& operator=(ContentDict&& other) noexcept {
    entries_ = std::move(other.entries_);
    other.index_.clear();
    Reindex();
    return *this;
  }

  // False (nothing added) when the key is there already.
  bool Add(std::u16string key, V value) {
    if (index_.count(key)) return false;
    const size_t capacity = entries_.capacity();
    entries_.emplace_back(std::move(key), std::move(value));
    // A grown vector moved its keys (short keys live inside the string): index them again.
    if (entries_.capacity() != capacity) {
      Reindex();
    } else {
      index_.emplace(std::u16string_view(entries_.back().first), entries_.size() - 1);
    }
    return true;
  }

  // The value under `key`, or null.
  const V* Find(std::u16string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(std::u16string_view key) const { return index_.count(key) > 0; }
  // Entries in stored order.
  const std::vector<Entry>& Entries() const { return entries_; }
  // Values may change in place (authoring operations); keys never do.
  std::vector<Entry>& MutableEntries() { return entries_; }
  const Entry& At(size_t i) const { return entries_[i]; }
  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  // Views into entries_: rebuilt whenever the vector may have moved its elements.
  void Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
      index_.emplace(std::u16string_view(entries_[i].first), i);
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::u16string_view, size_t> index_;
};

}  // namespace zuvo
