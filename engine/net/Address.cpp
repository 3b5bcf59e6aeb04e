/*
 * Judges a URL by its scheme and, for plain http, by its host. IsAllowedAddress settles https
 * without looking at the host and hands http to HostOf, whose lower-cased result must equal one of
 * three loopback names. AddressSetting applies that check to a settings value.
 */
#include "engine/net/Address.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine::http {

namespace {
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The host of "scheme://[user@]host[:port][/...]", lower-cased; brackets kept for IPv6.
std::string HostOf(std::string_view url) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) return {};
  std::string_view authority = url.substr(sep + 3);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  if (size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    // An unclosed bracket yields no host, which matches none of the loopback names and is refused.
    return close == std::string_view::npos ? std::string() : Lower(authority.substr(0, close + 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}
}  // namespace

bool IsAllowedAddress(std::string_view url) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) return false;
  const std::string scheme = Lower(url.substr(0, sep));
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  const std::string host = HostOf(url);
  return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::string AddressSetting(std::string_view key, bool quiet) {
  std::string value = Settings::Current().Get(key);
  // An unset value comes back empty without a warning.
  if (value.empty() || IsAllowedAddress(value)) return value;
  if (!quiet) Log::Warning("refused http address for " + std::string(key));
  return {};
}

}  // namespace engine::http
