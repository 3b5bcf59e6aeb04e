#pragma once
// The ordered map of text keys to text values that preferences, the user record and content
// records share, with its text form ("map text"): each entry written as key "=" value "，".
//
// Entries enumerate in the order their keys were first added; setting a key that is present
// replaces its value in place without moving the entry. Removing a key and adding it again puts
// it at the end. Lookups are hashed; removal is linear (the maps are small).
//
// The text form escapes nothing: a key or value holding white space or a separator character
// does not survive a write followed by a read. Reading never fails: unreadable pieces are skipped.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuvo {

class StringMap {
 public:
  using Entry = std::pair<std::u16string, std::u16string>;
  using const_iterator = std::vector<Entry>::const_iterator;

  StringMap() = default;
  StringMap(std::initializer_list<Entry> entries);

  // Map text. A blank text gives an empty map. All white space is dropped first; ":" and "："
  // read as "=", ";" and "；" as "，" (the ASCII comma is not a separator). A piece without "="
  // is skipped; after a second "=" the rest of the piece is dropped.
  // FromText: a repeated key takes its last value at the place of its first appearance.
  static StringMap FromText(std::u16string_view text);
  // FromTextLastWins: pieces are taken last to first and a key already taken is skipped, so the
  // last occurrence wins and the map enumerates in reverse text order.
  static StringMap FromTextLastWins(std::u16string_view text);
  // Each entry as key, keySelector, value, elementSelector. A blank selector means "=" (key)
  // or "，" (element), so white space cannot serve as a separator.
  std::u16string ToText(std::u16string_view keySelector = {},
                        std::u16string_view elementSelector = {}) const;

  // Queries.
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool Contains(std::u16string_view key) const;
  // The value, or null when the key is absent. Valid until the map changes.
  const std::u16string* Find(std::u16string_view key) const;
  std::u16string Get(std::u16string_view key, std::u16string_view fallback = {}) const;
  // Position of the key in enumeration order, -1 when absent.
  int IndexOf(std::u16string_view key) const;
  std::vector<std::u16string> Keys() const;
  std::vector<std::u16string> Values() const;
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Same entries in the same order.
  bool operator==(const StringMap& other) const { return entries_ == other.entries_; }

  // Setters.
  // Adds the entry, or replaces the value in place when the key is present.
  void Set(std::u16string_view key, std::u16string_view value);
  // Adds the entry only when the key is absent; returns whether it was added.
  bool TryAdd(std::u16string_view key, std::u16string_view value);
  // Returns whether the key was present.
  bool Remove(std::u16string_view key);
  void Clear();

 private:
  // Looks keys up by view, without building a string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view key) const {
      return std::hash<std::u16string_view>{}(key);
    }
  };

  std::vector<Entry> entries_;
  std::unordered_map<std::u16string, size_t, KeyHash, std::equal_to<>> index_;  // key -> position
};

}  // namespace zuvo
