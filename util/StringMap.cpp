/*
 * Keeps the entries in a vector for their order and a hash index from key to position for lookup;
 * every change must update both, so that index_ holds the exact position of each entry. Text is
 * read by Pieces, which normalises and cuts it, and ReadEntry, which splits one piece. The two
 * readers then differ in direction and in how Set and TryAdd treat a repeated key.
 */
#include "util/StringMap.h"

#include "util/CharClass.h"

namespace zuvo {

namespace {

constexpr char16_t kEntryEnd = u'，';

bool IsBlank(std::u16string_view text) {
  for (char16_t c : text) {
    if (!CharClass::IsWhiteSpace(c)) return false;
  }
  return true;
}

// White space dropped, the alternative separators turned into "=" and "，", then cut at "，"
// with empty pieces dropped.
std::vector<std::u16string> Pieces(std::u16string_view text) {
  std::vector<std::u16string> pieces;
  std::u16string piece;
  for (char16_t c : text) {
    // White space inside keys and values goes too: "a b = 1" becomes "ab=1".
    if (CharClass::IsWhiteSpace(c)) continue;
    if (c == u':' || c == u'：') c = u'=';
    if (c == u';' || c == u'；') c = kEntryEnd;
    if (c == kEntryEnd) {
      if (!piece.empty()) pieces.push_back(std::move(piece));
      // A moved-from string has an unspecified value, so it is cleared before reuse.
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

// Key before the first "=", value up to the second; false when the piece has no "=".
bool ReadEntry(std::u16string_view piece, std::u16string_view& key, std::u16string_view& value) {
  // The resulting views point into the piece's text and last only as long as it does. "a=b=c"
  // gives key "a" and value "b"; "=1" gives an empty key, which is accepted.
  size_t eq = piece.find(u'=');
  if (eq == std::u16string_view::npos) return false;
  key = piece.substr(0, eq);
  value = piece.substr(eq + 1);
  size_t second = value.find(u'=');
  if (second != std::u16string_view::npos) value = value.substr(0, second);
  return true;
}

}  // namespace

StringMap::StringMap(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) Set(e.first, e.second);
}

StringMap StringMap::FromText(std::u16string_view text) {
  StringMap map;
  if (IsBlank(text)) return map;
  std::u16string_view key, value;
  for (const std::u16string& piece : Pieces(text)) {
    // "a=1;a=2;b=3" gives a=2, b=3.
    if (ReadEntry(piece, key, value)) map.Set(key, value);
  }
  return map;
}

StringMap StringMap::FromTextLastWins(std::u16string_view text) {
  StringMap map;
  if (IsBlank(text)) return map;
  std::vector<std::u16string> pieces = Pieces(text);
  std::u16string_view key, value;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    // "a=1;a=2;b=3" gives b=3, a=2; the earlier a is refused.
    if (ReadEntry(*it, key, value)) map.TryAdd(key, value);
  }
  return map;
}

std::u16string StringMap::ToText(std::u16string_view keySelector,
                                 std::u16string_view elementSelector) const {
  std::u16string_view keySep = IsBlank(keySelector) ? u"=" : keySelector;
  std::u16string_view entrySep = IsBlank(elementSelector) ? u"，" : elementSelector;
  std::u16string out;
  for (const Entry& e : entries_) {
    out += e.first;
    out += keySep;
    out += e.second;
    // The separator also follows the last entry; reading adds no entry for it, since empty pieces
    // are dropped.
    out += entrySep;
  }
  return out;
}

bool StringMap::Contains(std::u16string_view key) const {
  return Find(key) != nullptr;
}

const std::u16string* StringMap::Find(std::u16string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::u16string StringMap::Get(std::u16string_view key, std::u16string_view fallback) const {
  const std::u16string* v = Find(key);
  return v ? *v : std::u16string(fallback);
}

int StringMap::IndexOf(std::u16string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? -1 : static_cast<int>(it->second);
}

std::vector<std::u16string> StringMap::Keys() const {
  std::vector<std::u16string> keys;
  keys.reserve(entries_.size());
  for (const Entry& e : entries_) keys.push_back(e.first);
  return keys;
}

std::vector<std::u16string> StringMap::Values() const {
  std::vector<std::u16string> values;
  values.reserve(entries_.size());
  for (const Entry& e : entries_) values.push_back(e.second);
  return values;
}

void StringMap::Set(std::u16string_view key, std::u16string_view value) {
  // entries_.size() is the position a new entry will take, so it must be read before the append.
  // For a key already present it is ignored and it->second is the existing position.
  auto [it, added] = index_.try_emplace(std::u16string(key), entries_.size());
  if (added) {
    entries_.emplace_back(key, value);
  } else {
    entries_[it->second].second = value;
  }
}

bool StringMap::TryAdd(std::u16string_view key, std::u16string_view value) {
  auto [it, added] = index_.try_emplace(std::u16string(key), entries_.size());
  if (added) entries_.emplace_back(key, value);
  return added;
}

bool StringMap::Remove(std::u16string_view key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  size_t pos = it->second;
  index_.erase(it);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
  // Entries behind the removed one have moved down by one. Removing a from a, b, c takes b from 1
  // to 0 and c from 2 to 1; without this, lookups would reach the wrong entry or run past the end.
  for (auto& [k, i] : index_) {
    if (i > pos) --i;
  }
  return true;
}

void StringMap::Clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace zuvo
