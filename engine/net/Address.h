#pragma once
// The one rule for every address the app sends to: https to any host, or plain http only to this
// machine (127.0.0.1, ::1, localhost). A phone number, a token or a device report never crosses a
// network in clear. WebRequest refuses any other address before it opens a connection; the
// senders read their addresses through AddressSetting, so a refused setting is logged as refused
// and never mistaken for an unset one.
#include <string>
#include <string_view>

namespace engine::http {

// True for "https://..." (any host) and "http://" to 127.0.0.1, [::1] or localhost (any port);
// scheme and host compare without letter case.
bool IsAllowedAddress(std::string_view url);

// The setting `key` when it is unset ("") or an allowed address; "" for a value the rule refuses,
// logged as "refused http address for KEY" (the key, never the value) unless `quiet`.
std::string AddressSetting(std::string_view key, bool quiet = false);

// True when `key` holds an allowed address (nothing logged).
inline bool HasAddress(std::string_view key) {
  return !AddressSetting(key, true).empty();
}

}  // namespace engine::http
