#pragma once
// ServerOutbox: the uploads the server has not confirmed yet, kept in the preference "待重发的上传"
// (flushed at every change). An upload is written here before its request leaves, in the same
// flush as the local change it reports, and leaves only when its reply is a success; so neither
// a failed upload nor a kill during the send loses it, and the next launch's merge does not roll
// the device back over it.
//
// What waits: the newest "uploadLocalInfoToPHP" and "uploadSkipWordsAndSoOnToPHP" of each phone
// (a newer one supersedes the older), at most 20 "finishOnceStudy" (the oldest goes first) and
// every "destroyUser". Each entry keeps its fields as built (a re-sent lesson carries its own
// commit time) and the phone it belongs to; it holds no token: the sender adds the account's
// current one. A stored entry that still carries a token (older builds kept one) loses it on load.
// Entries stay over a logout and wait for their account's next login.
//
// Bounds: an entry older than 30 days, one that got 5 bad answers (an error page or a reply that
// does not read) and, past 256 KB in all, the oldest entries are dropped; every drop is logged
// with the action and the reason, never a field. A parsed refusal drops the entry at once.
//
// Sending is ServerInteraction's (after each accepted configuration reply, oldest first). This
// class only keeps the list. A stored text that does not read is logged and starts an empty
// list. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PHPReturnInfo.h"

namespace zuvo {

class ServerOutbox {
 public:
  ServerOutbox() = delete;

  struct Entry {
    int64_t id = 0;
    std::u16string action;
    std::u16string phone;
    PHPFields fields;
    int64_t created = 0;  // local time, seconds
    int badAnswers = 0;
  };

  static constexpr int kMaxAgeDays = 30;
  static constexpr int kMaxBadAnswers = 5;
  static constexpr size_t kMaxBytes = 256 * 1024;
  static constexpr size_t kMaxLessons = 20;

  // Whether failed uploads of this action wait here.
  static bool Keeps(std::u16string_view action);
  // Entries, oldest first, after dropping those past their age.
  static std::vector<Entry> Entries();
  // Adds an upload before it is sent (id and time are given here), superseding and bounding as
  // above; returns its id.
  static int64_t Add(Entry entry);
  // The newest waiting entry of the action for the phone.
  static std::optional<Entry> Waiting(std::u16string_view action, std::u16string_view phone);
  static void Remove(int64_t id, std::string_view reason = {});
  // A newer upload of the action went through: an older one waiting for the phone is moot.
  static void RemoveSuperseded(std::u16string_view action, std::u16string_view phone);
  // One more bad answer; dropped at the fifth.
  static void NoteBadAnswer(int64_t id);
  // Another account logged in: the entries of every other phone are dropped (destroyUser stays).
  static void DropOtherAccounts(std::u16string_view phone);
  static size_t Count();
  static size_t CountFor(std::u16string_view phone);

 private:
  // `dropped` (when given) tells whether unreadable entries were left out or tokens stripped.
  static std::vector<Entry> Load(bool* dropped = nullptr);
  static void Save(std::vector<Entry> entries);
  static int64_t Now();
};

}  // namespace zuvo
