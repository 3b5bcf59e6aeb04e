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
  enum class Problem { None, Empty, NotJson, NotObject, WrongType };
  struct Parsed;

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
  std::string key;  // the key of a WrongType
  // "reply is empty", "reply is not JSON", "reply is not a JSON object", "key \"stone\" has the
  // wrong type"; "" without a problem.
  std::string Describe() const;
};

}  // namespace zuvo
