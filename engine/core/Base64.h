#pragma once
// Standard Base64 (RFC 4648, section 4: "+" and "/", "=" padding).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(std::string_view bytes);
  // Nothing for text that is not Base64 (a character outside the alphabet, wrong padding or
  // length); white space is not skipped.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
