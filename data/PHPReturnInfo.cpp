/*
 * Turns a server's JSON reply into a PHPReturnInfo, or into a problem code with the key that
 * caused it. Two tables tie JSON keys to members, and the parser walks the reply's keys against
 * them, recording which known keys were present. A reply can also be parsed ahead of time and
 * registered through a Prepared object; the UTF-16 Parse then returns that result when given the
 * same body.
 */
#include "data/PHPReturnInfo.h"

#include <algorithm>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"

namespace zuvo {

namespace {

// Pairs a JSON key with the member it fills. The table sizes are written out and must equal the
// number of rows: a spare row would be zero-filled, with an empty key and a null member pointer.
struct TextField {
  std::string_view key;
  std::u16string PHPReturnInfo::*member;
};
struct IntField {
  std::string_view key;
  int32_t PHPReturnInfo::*member;
};

// Declaration order of the record.
const std::array<TextField, 33> kTextFields = {{
    {"phone", &PHPReturnInfo::phone},
    {"nickname", &PHPReturnInfo::nickname},
    {"sex", &PHPReturnInfo::sex},
    {"current_word", &PHPReturnInfo::current_word},
    {"info_from_user", &PHPReturnInfo::info_from_user},
    {"update_content", &PHPReturnInfo::update_content},
    {"ios_version", &PHPReturnInfo::ios_version},
    {"android_version", &PHPReturnInfo::android_version},
    {"huawei_version", &PHPReturnInfo::huawei_version},
    {"xiaomi_version", &PHPReturnInfo::xiaomi_version},
    {"oppo_version", &PHPReturnInfo::oppo_version},
    {"vivo_version", &PHPReturnInfo::vivo_version},
    {"study_report", &PHPReturnInfo::study_report},
    {"equip_name", &PHPReturnInfo::equip_name},
    {"commit_time", &PHPReturnInfo::commit_time},
    {"login_times", &PHPReturnInfo::login_times},
    {"focus_words", &PHPReturnInfo::focus_words},
    {"skip_words", &PHPReturnInfo::skip_words},
    {"status", &PHPReturnInfo::status},
    {"errorCode", &PHPReturnInfo::errorCode},
    {"forceOffline", &PHPReturnInfo::forceOffline},
    {"forceOfflineDays", &PHPReturnInfo::forceOfflineDays},
    {"forceUpdateVersion", &PHPReturnInfo::forceUpdateVersion},
    {"slogan", &PHPReturnInfo::slogan},
    {"sendNowIfContains", &PHPReturnInfo::sendNowIfContains},
    {"isDebugPhone", &PHPReturnInfo::isDebugPhone},
    {"versionsInReviewing", &PHPReturnInfo::versionsInReviewing},
    {"alphaMaskBanner", &PHPReturnInfo::alphaMaskBanner},
    {"sayWhenContactUs", &PHPReturnInfo::sayWhenContactUs},
    {"sayHowUserComment", &PHPReturnInfo::sayHowUserComment},
    {"backtracePhoneCommands", &PHPReturnInfo::backtracePhoneCommands},
    {"isSpecialXXL", &PHPReturnInfo::isSpecialXXL},
    {"token", &PHPReturnInfo::token},
}};
const std::array<IntField, 4> kIntFields = {{
    {"poetry_level", &PHPReturnInfo::poetry_level},
    {"stone", &PHPReturnInfo::stone},
    {"round_level", &PHPReturnInfo::round_level},
    {"opListLength", &PHPReturnInfo::opListLength},
}};
// Kept out of kTextFields because Parse handles this key in a branch of its own.
constexpr std::string_view kLearnedWords = "learned_words";

// Accepts whole numbers that fit int32_t and leaves out untouched otherwise; 2147483648, 1.0 and
// "1" are all refused. The unsigned test must come first, because is_number_integer is also true
// for unsigned values: read as int64_t, 18446744073709551615 would turn into -1 and pass the range
// check.
bool ReadInt32(const nlohmann::json& v, int32_t& out) {
  if (v.is_number_unsigned()) {
    uint64_t n = v.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(n);
    return true;
  }
  if (v.is_number_integer()) {
    int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
      return false;
    out = static_cast<int32_t>(n);
    return true;
  }
  return false;
}

PHPReturnInfo::Parsed Refuse(PHPReturnInfo::Problem problem, std::string key = {}) {
  PHPReturnInfo::Parsed p;
  p.problem = problem;
  p.key = std::move(key);
  return p;
}

}  // namespace

// Tells a key that was sent with an empty or zero value from one that was not sent.
bool PHPReturnInfo::Present(std::string_view key) const {
  return std::find(present_.begin(), present_.end(), key) != present_.end();
}

namespace {
// Head of the chain of live Prepared objects, newest first, returned by reference so that the
// constructor and destructor can replace it. It is one plain pointer shared by all threads,
// without a lock.
PHPReturnInfo::Prepared*& CurrentPrepared() {
  static PHPReturnInfo::Prepared* current = nullptr;
  return current;
}
}  // namespace

// Limits count UTF-8 bytes, not characters: 100 common Chinese characters take 300 bytes.
size_t PHPReturnInfo::TextCap(std::string_view key) {
  for (std::string_view record :
       {"study_report", "info_from_user", "learned_words", "focus_words", "skip_words"})
    if (key == record) return kMaxRecordBytes;
  return kMaxTextBytes;
}

// previous_ takes the old head before the body replaces it. The chain stores this object's
// address, so the object must stay in place while registered.
PHPReturnInfo::Prepared::Prepared(std::u16string body, Parsed parsed)
    : body_(std::move(body)), parsed_(std::move(parsed)), previous_(CurrentPrepared()) {
  CurrentPrepared() = this;
}

// Restores the head seen at construction, so Prepared objects must end in reverse order of
// creation, as nested scopes do.
PHPReturnInfo::Prepared::~Prepared() {
  CurrentPrepared() = previous_;
}

// Uses only the UTF-8 Parse, which never touches the shared chain; registering the result is left
// to the constructor.
PHPReturnInfo::Prepared::Read PHPReturnInfo::Prepared::ReadOffThread(std::string utf8Body) {
  Read read;
  read.parsed = PHPReturnInfo::Parse(utf8Body);
  read.body = engine::ToUtf16(utf8Body);
  return read;
}

// Returns a copy of the newest registered result whose body matches exactly, and parses afresh
// when none does.
PHPReturnInfo::Parsed PHPReturnInfo::Parse(std::u16string_view body) {
  for (const Prepared* p = CurrentPrepared(); p; p = p->previous_)
    if (p->body_.size() == body.size() && p->body_ == body) return p->parsed_;
  return Parse(engine::ToUtf8(body));
}

// Any refusal drops the fields read so far, so a caller never gets a half-filled record. Size is
// checked before parsing, so an oversized body costs no parse.
PHPReturnInfo::Parsed PHPReturnInfo::Parse(std::string_view body) {
  if (body.empty()) return Refuse(Problem::Empty);
  if (body.size() > kMaxReplyBytes) return Refuse(Problem::TooLarge);
  // The false argument turns off exceptions; malformed text comes back as a discarded value
  // instead.
  nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded()) return Refuse(Problem::NotJson);
  if (!doc.is_object()) return Refuse(Problem::NotObject);
  PHPReturnInfo info;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    if (key == kLearnedWords) {
      if (!v.is_string()) return Refuse(Problem::WrongType, key);
      if (v.get_ref<const std::string&>().size() > TextCap(key))
        return Refuse(Problem::TooLong, key);
      info.learned_words = engine::ToUtf16(v.get_ref<const std::string&>());
      info.present_.push_back(kLearnedWords);
      continue;
    }
    bool known = false;
    for (const TextField& f : kTextFields) {
      if (f.key != key) continue;
      // A JSON null is not a string, so a known key sent as null refuses the whole reply.
      if (!v.is_string()) return Refuse(Problem::WrongType, key);
      if (v.get_ref<const std::string&>().size() > TextCap(key))
        return Refuse(Problem::TooLong, key);
      info.*f.member = engine::ToUtf16(v.get_ref<const std::string&>());
      info.present_.push_back(f.key);
      known = true;
      break;
    }
    if (known) continue;
    // A key found in neither table falls through here and is ignored, so new server keys do not
    // break parsing.
    for (const IntField& f : kIntFields) {
      if (f.key != key) continue;
      if (!ReadInt32(v, info.*f.member)) return Refuse(Problem::WrongType, key);
      info.present_.push_back(f.key);
      break;
    }
  }
  Parsed p;
  p.info = std::move(info);
  return p;
}

// Needs key as Refuse stored it, since the limit in the TooLong text is worked out again from it.
std::string PHPReturnInfo::Parsed::Describe() const {
  switch (problem) {
    case Problem::None:
      return {};
    case Problem::Empty:
      return "reply is empty";
    case Problem::NotJson:
      return "reply is not JSON";
    case Problem::NotObject:
      return "reply is not a JSON object";
    case Problem::WrongType:
      return "key \"" + key + "\" has the wrong type";
    case Problem::TooLarge:
      return "reply is larger than " + std::to_string(kMaxReplyBytes) + " bytes";
    case Problem::TooLong:
      return "key \"" + key + "\" is longer than " + std::to_string(TextCap(key)) + " bytes";
  }
  return {};
}

}  // namespace zuvo
