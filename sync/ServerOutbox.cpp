/*
 * Keeps a list of pending uploads as one JSON text in the preferences, which is the only state
 * shared between calls. Each change loads the whole list, edits that copy and saves it back, so
 * nothing is cached. Position in the list is age: new entries go to the back, size trimming takes
 * from the front, and lookups for the newest search backwards. Expired entries are removed only on
 * the path through Entries, which Add also takes; the other operations work on the list as loaded.
 */
#include "sync/ServerOutbox.h"

#include <algorithm>
#include <ctime>

#include <nlohmann/json.hpp>

#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {

// These texts are stored with each entry and compared again after loading, so changing one would
// stop entries already on the device from matching.
constexpr std::u16string_view kUploadLocalInfo = u"uploadLocalInfoToPHP";
constexpr std::u16string_view kUploadSkipWords = u"uploadSkipWordsAndSoOnToPHP";
constexpr std::u16string_view kFinishOnceStudy = u"finishOnceStudy";
constexpr std::u16string_view kDestroyUser = u"destroyUser";

void LogDrop(std::u16string_view action, std::string_view reason) {
  IDebug::Debug::Log("[ServerOutbox] dropped " + engine::ToUtf8(action) + ": " +
                     std::string(reason));
}

// Fields are written as an array of pairs because a JSON object here would sort its keys and merge
// duplicates, losing the order in which the request was built. FromJson reads exactly these keys,
// so both must change together.
nlohmann::json ToJson(const ServerOutbox::Entry& e) {
  nlohmann::json fields = nlohmann::json::array();
  for (const auto& [k, v] : e.fields)
    fields.push_back(nlohmann::json::array({engine::ToUtf8(k), engine::ToUtf8(v)}));
  return {{"id", e.id},
          {"action", engine::ToUtf8(e.action)},
          {"phone", engine::ToUtf8(e.phone)},
          {"fields", std::move(fields)},
          {"created", e.created},
          {"bad", e.badAnswers}};
}

// `stripped` is set when the stored entry carried a token (it is not kept).
bool FromJson(const nlohmann::json& j, ServerOutbox::Entry& e, bool& stripped) {
  if (!j.is_object()) return false;
  auto text = [&](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  auto number = [&](const char* key, int64_t& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<int64_t>();
    return true;
  };
  std::string action, phone;
  int64_t bad = 0;
  // Tested before the required keys, so the flag is set even when the entry is then rejected.
  if (j.contains("token")) stripped = true;
  // One missing or wrongly typed value rejects the whole entry; a number written as 5.0 is not an
  // integer here and fails too.
  if (!text("action", action) || !text("phone", phone) || !number("id", e.id) || !number("created", e.created) || !number("bad", bad))
    return false;
  auto fields = j.find("fields");
  if (fields == j.end() || !fields->is_array()) return false;
  for (const auto& pair : *fields) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      return false;
    e.fields.emplace_back(engine::ToUtf16(pair[0].get<std::string>()),
                          engine::ToUtf16(pair[1].get<std::string>()));
  }
  e.action = engine::ToUtf16(action);
  e.phone = engine::ToUtf16(phone);
  // Clamped before narrowing to int: a stored 5000000000 becomes 1000 and a negative count becomes
  // 0.
  e.badAnswers = static_cast<int>(std::clamp<int64_t>(bad, 0, 1000));
  return true;
}

size_t Bytes(const ServerOutbox::Entry& e) {
  return ToJson(e).dump().size();
}

}  // namespace

bool ServerOutbox::Keeps(std::u16string_view action) {
  return action == kUploadLocalInfo || action == kUploadSkipWords || action == kFinishOnceStudy ||
         action == kDestroyUser;
}

int64_t ServerOutbox::Now() {
  std::tm t = LocalClock::Now();
  return static_cast<int64_t>(std::mktime(&t));
}

std::vector<ServerOutbox::Entry> ServerOutbox::Load(bool* dropped) {
  const std::string text = engine::ToUtf8(HPrefs::Me().ServerOutboxText());
  std::vector<Entry> entries;
  if (text.empty()) return entries;
  // With exceptions turned off, malformed text yields a discarded value, which is not an array, so
  // the next test covers both broken text and a wrong top-level type.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) {
    IDebug::Debug::LogWarning("[ServerOutbox] the stored uploads do not read; starting empty");
    if (dropped) *dropped = true;
    return entries;
  }
  bool stripped = false;
  for (const auto& item : doc) {
    Entry e;
    // FromJson may have filled part of the entry before it fails, so each item gets a fresh one
    // that is discarded on failure.
    if (FromJson(item, e, stripped)) {
      entries.push_back(std::move(e));
    } else {
      IDebug::Debug::LogWarning("[ServerOutbox] an unreadable stored upload was dropped");
      if (dropped) *dropped = true;
    }
  }
  // Reported as a drop so that Entries rewrites the preference, which is what removes the token
  // from storage; Load itself writes nothing.
  if (stripped && dropped) *dropped = true;
  return entries;
}

void ServerOutbox::Save(std::vector<Entry> entries) {
  // Past the byte bound the oldest go first.
  size_t total = 0;
  for (const Entry& e : entries) total += Bytes(e);
  // With 270000 bytes waiting and an oldest entry of 10000, one removal leaves 260000, under the
  // bound of 262144. A single entry above the bound is removed as well, leaving the list empty.
  while (total > kMaxBytes && !entries.empty()) {
    total -= Bytes(entries.front());
    LogDrop(entries.front().action, "over 256 KB waiting");
    entries.erase(entries.begin());
  }
  nlohmann::json doc = nlohmann::json::array();
  for (const Entry& e : entries) doc.push_back(ToJson(e));
  HPrefs& prefs = HPrefs::Me();
  prefs.SetServerOutboxText(entries.empty() ? std::u16string() : engine::ToUtf16(doc.dump()));
  prefs.Flush(HPrefs::FlushPoint::ServerOutbox);
}

std::vector<ServerOutbox::Entry> ServerOutbox::Entries() {
  bool dropped = false;
  std::vector<Entry> entries = Load(&dropped);
  const int64_t now = Now();
  const size_t before = entries.size();
  // The limit is inclusive: an age of exactly 2592000 seconds stays, one second more goes. A
  // creation time ahead of the clock gives a negative age and stays.
  std::erase_if(entries, [&](const Entry& e) {
    if (now - e.created <= int64_t{kMaxAgeDays} * 86400) return false;
    LogDrop(e.action, "older than 30 days");
    return true;
  });
  if (dropped || entries.size() != before) Save(entries);
  return entries;
}

int64_t ServerOutbox::Add(Entry entry) {
  std::vector<Entry> entries = Entries();
  int64_t next = 1;
  // Ids 3 and 7 give 8, an empty list gives 1. This is computed before superseding, so a
  // replacement never takes the id of the entry it replaces and a late reply to the old one cannot
  // touch it. Ids are unique only among waiting entries.
  for (const Entry& e : entries) next = std::max(next, e.id + 1);
  entry.id = next;
  entry.created = Now();
  entry.badAnswers = 0;
  if (entry.action == kUploadLocalInfo || entry.action == kUploadSkipWords) {
    std::erase_if(entries, [&](const Entry& e) {
      return e.action == entry.action && e.phone == entry.phone;
    });
  } else if (entry.action == kFinishOnceStudy) {
    size_t lessons = std::count_if(entries.begin(), entries.end(),
                                   [](const Entry& e) { return e.action == kFinishOnceStudy; });
    // Lessons of all phones count together. With 20 waiting, the first one found is erased,
    // leaving 19 and room for the new one. The iterator advances only when nothing was erased,
    // since erase already returns the next position.
    for (auto it = entries.begin(); lessons >= kMaxLessons && it != entries.end();) {
      if (it->action == kFinishOnceStudy) {
        LogDrop(it->action, "more than 20 lessons waiting");
        it = entries.erase(it);
        --lessons;
      } else {
        ++it;
      }
    }
  }
  IDebug::Debug::Log("[ServerOutbox] kept " + engine::ToUtf8(entry.action) + " until confirmed");
  entries.push_back(std::move(entry));
  Save(std::move(entries));
  return next;
}

std::optional<ServerOutbox::Entry> ServerOutbox::Waiting(std::u16string_view action,
                                                         std::u16string_view phone) {
  std::vector<Entry> entries = Load();
  // Returns a copy, as the loaded list ends with this call.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->action == action && it->phone == phone) return *it;
  return std::nullopt;
}

void ServerOutbox::Remove(int64_t id, std::string_view reason) {
  std::vector<Entry> entries = Load();
  auto it =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
  if (it == entries.end()) return;
  if (!reason.empty()) LogDrop(it->action, reason);
  entries.erase(it);
  Save(std::move(entries));
}

void ServerOutbox::RemoveSuperseded(std::u16string_view action, std::u16string_view phone) {
  // Lessons and account deletions can wait several to a phone without replacing each other, so
  // they are left alone.
  if (action != kUploadLocalInfo && action != kUploadSkipWords) return;
  std::vector<Entry> entries = Load();
  const size_t before = entries.size();
  std::erase_if(entries, [&](const Entry& e) { return e.action == action && e.phone == phone; });
  if (entries.size() != before) Save(std::move(entries));
}

void ServerOutbox::NoteBadAnswer(int64_t id) {
  std::vector<Entry> entries = Load();
  auto it =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
  if (it == entries.end()) return;
  // A stored count of 4 becomes 5 and the entry goes; 3 becomes 4 and stays. Both cases need the
  // save below, because the count itself must survive a restart.
  if (++it->badAnswers >= kMaxBadAnswers) {
    LogDrop(it->action, "5 bad answers");
    entries.erase(it);
  }
  Save(std::move(entries));
}

void ServerOutbox::DropOtherAccounts(std::u16string_view phone) {
  std::vector<Entry> entries = Load();
  const size_t before = entries.size();
  std::erase_if(entries, [&](const Entry& e) {
    if (e.phone == phone || e.action == kDestroyUser) return false;
    LogDrop(e.action, "another account logged in");
    return true;
  });
  if (entries.size() != before) Save(std::move(entries));
}

size_t ServerOutbox::Count() {
  return Load().size();
}

size_t ServerOutbox::CountFor(std::u16string_view phone) {
  std::vector<Entry> entries = Load();
  return std::count_if(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.phone == phone; });
}

}  // namespace zuvo
