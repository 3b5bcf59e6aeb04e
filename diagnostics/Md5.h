#pragma once
// MD5 digests (RFC 1321) for the error reporter's repeat keys: the key of an error is the Base64
// text of the digest of its message, top frame and type. Not for anything secret.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zuvo {

class Md5 {
 public:
  Md5() = delete;

  static std::array<uint8_t, 16> Digest(std::string_view bytes);
  // Standard Base64 (with padding) of the digest: 24 characters.
  static std::string Base64Digest(std::string_view bytes);
  static std::string Base64(const uint8_t* data, size_t size);
};

}  // namespace zuvo
