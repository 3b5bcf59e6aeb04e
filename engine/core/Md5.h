#pragma once
// MD5 digests (RFC 1321): the error reports' repeat keys and any checksum a server or relay asks
// for. Not for anything secret.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
 public:
  Md5() = delete;

  static std::array<uint8_t, 16> Digest(std::string_view bytes);
  // Lower-case hex: 32 characters.
  static std::string Hex(std::string_view bytes);
  // Standard Base64 (with padding) of the digest: 24 characters.
  static std::string Base64Digest(std::string_view bytes);
};

}  // namespace engine
