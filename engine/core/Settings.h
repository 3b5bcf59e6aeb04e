#pragma once
// The run's settings: server and relay addresses, their credentials, caps and switches. They come
// from "settings.json" in the data folder (one JSON object of key to value) and from the
// environment, where ZUVO_<KEY> (the key upper-cased, every other character than a letter or a
// digit written "_") overrides the file; Set (tests) overrides both. The executable loads them at
// boot. An unset key reads "", which means off: the app runs fully offline by default.
//
// Keys read by the engine and the app (all empty unless set):
//   server                     base address of the app's server actions ("https://host"; http
//                              only to this machine); `zuvo --server URL` wins
//   server_address             scheme and host of the app's server ("https://host")
//   report_chat_id, report_bot_token, report_message_url, report_document_url,
//   image_upload_url, screenshot_view_base, push_relay_url, push_sender_label
//                              the error reports' relays and their credentials
//   chat_upload_address, chat_upload_app_id, chat_upload_app_secret, chat_upload_chat_id
//                              the chat platform's file uploader
//   store_download_page, app_store_link   the store jump's fall-back pages
//   ca_file                    a PEM bundle trusted in place of the system's CAs
//   http_request_max_bytes     request body cap (default 8 MB)
//   http_response_max_bytes    response body cap (default 16 MB)
//   low_memory_mb              available system memory below which low memory is raised
//   report_outbox_max_reports, report_outbox_max_bytes, report_max_attempts,
//   report_retry_seconds, report_rate_per_minute, report_rate_per_run
//                              the error reports' outbox and rate bounds (20, 1 MB, 5, 10 s,
//                              10, 100 when unset)
//   memory_reports_to_backend  "1": the memory watcher's reports reach the error reporter
//   test_device_marker         a text that only the maker's test devices carry in their names
//                              (they open the log console); empty matches no device
//   chat_upload_max_bytes      the chat uploader's file cap (default 4 MB)
//
// Values are never logged: several are secrets. Thread-safe.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  static Settings& Current();

  // Reads "settings.json" in `dataDir` (a missing file is no settings; a malformed one is logged
  // and ignored) and snapshots the ZUVO_ environment. Replaces what an earlier Load read.
  void Load(const std::filesystem::path& dataDir);
  // Only the environment (no file): what a run without a data folder sees.
  void LoadEnvironment();

  // The value, or "" when unset.
  std::string Get(std::string_view key) const;
  // The value read as a whole number; `fallback` when unset or not a number (logged).
  int64_t GetInt(std::string_view key, int64_t fallback) const;
  bool Has(std::string_view key) const { return !Get(key).empty(); }

  // Tests: a value that wins over the file and the environment ("" turns a key off).
  void Set(std::string_view key, std::string value);
  // Forgets everything: file, environment snapshot and set values.
  void Clear();

  // "server_address" -> "ZUVO_SERVER_ADDRESS".
  static std::string EnvironmentName(std::string_view key);
  static constexpr const char* kFileName = "settings.json";

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> file_;
  std::map<std::string, std::string, std::less<>> environment_;  // by environment name
  std::map<std::string, std::string, std::less<>> set_;
};

}  // namespace engine
