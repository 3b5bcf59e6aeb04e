#pragma once
// PHPReturnInfo: the server's reply read into one plain record, one field per JSON key (the key is
// the field's name, letter case included). A key the reply lacks keeps its default; a key the
// record lacks is ignored.
//
// Reading is strict about types, so that a handler never stops half-way through a reply: a text
// field must be a JSON string and a number field a JSON integer within 32 bits. Any other value
// (null, a boolean, an array or object, a fraction, a number for a text or a text for a number)
// refuses the whole reply, naming the key. Present() tells which keys the reply carried, so a
// handler can tell "sent empty" from "not sent".
//
// Replies are bounded: a body above kMaxReplyBytes is refused before it is read, and so is a reply
// with a text longer than its key's cap (kMaxRecordBytes for the account's record lists,
// kMaxTextBytes for every other text), naming the key: a hostile or broken server cannot make the
// app store megabytes that every later launch reads.
//
// The transport reads a large reply on a worker thread before its handler runs (Prepared); Parse of
// that very body then hands the ready result over instead of reading it again on the main thread.
//
// PHPFields is the request side: the fields of a form post in the order they are sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

using PHPFields = std::vector<std::pair<std::u16string, std::u16string>>;

class PHPReturnInfo {
 public:
  enum class Problem { None, Empty, NotJson, NotObject, WrongType, TooLarge, TooLong };
  struct Parsed;
  class Prepared;

  static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;
  static constexpr size_t kMaxTextBytes = 4 * 1024;        // UTF-8 bytes
  static constexpr size_t kMaxRecordBytes = 256 * 1024;    // study_report, skip_words...
  // The cap of a text key's value, in UTF-8 bytes.
  static size_t TextCap(std::string_view key);

  // The body read; an empty body gives Problem::Empty and no record.
  static Parsed Parse(std::string_view body);
  static Parsed Parse(std::u16string_view body);

  // `status` is exactly "true" (case-sensitive).
  bool Accepted() const { return status == u"true"; }
  // Whether the reply carried the key (any value of the right type, empty texts included).
  bool Present(std::string_view key) const;

  std::u16string phone;
  std::u16string nickname;
  std::u16string sex;
  std::u16string current_word;
  std::u16string info_from_user;
  std::u16string update_content;
  std::u16string ios_version;
  std::u16string android_version;
  std::u16string huawei_version;
  std::u16string xiaomi_version;
  std::u16string oppo_version;
  std::u16string vivo_version;
  std::u16string study_report;
  std::u16string equip_name;
  std::optional<std::u16string> learned_words;
  std::u16string commit_time;
  std::u16string login_times;
  std::u16string focus_words;
  std::u16string skip_words;
  int32_t poetry_level = -1;
  int32_t stone = -1;
  int32_t round_level = -1;
  std::u16string status;
  std::u16string errorCode;
  std::u16string forceOffline;
  std::u16string forceOfflineDays;
  std::u16string forceUpdateVersion;
  std::u16string slogan;
  std::u16string sendNowIfContains;
  std::u16string isDebugPhone;
  std::u16string versionsInReviewing;
  std::u16string alphaMaskBanner;
  std::u16string sayWhenContactUs;
  std::u16string sayHowUserComment;
  std::u16string backtracePhoneCommands;
  std::u16string isSpecialXXL;
  int32_t opListLength = -1;
  // The login reply's token for the account's later requests (a secret: never logged).
  std::u16string token;

 private:
  std::vector<std::string_view> present_;  // keys carried, in reply order
};

struct PHPReturnInfo::Parsed {
  std::optional<PHPReturnInfo> info;  // set only when problem is None
  Problem problem = Problem::None;
  std::string key;  // the key of a WrongType or TooLong
  // "reply is empty", "reply is not JSON", "reply is not a JSON object", "key \"stone\" has the
  // wrong type", "reply is larger than 4194304 bytes", "key \"slogan\" is longer than 4096
  // bytes"; "" without a problem.
  std::string Describe() const;
};

// While it lives (main thread), Parse of exactly `body` returns `parsed` without reading it again.
class PHPReturnInfo::Prepared {
 public:
  Prepared(std::u16string body, Parsed parsed);
  ~Prepared();
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  // The reply read off the main thread: its text as UTF-16 and its record.
  struct Read {
    std::u16string body;
    Parsed parsed;
  };
  static Read ReadOffThread(std::string utf8Body);

 private:
  friend class PHPReturnInfo;
  std::u16string body_;
  Parsed parsed_;
  Prepared* previous_ = nullptr;
};

}  // namespace zuvo
