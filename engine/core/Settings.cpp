/*
 * Keeps three maps that Get searches in a fixed order: set values, the environment, then the file.
 * Load replaces the last two, building each without the lock and moving it in under the lock,
 * while set values last until Clear. Environment entries are stored under their full variable
 * name, so Get converts the key before looking there.
 */
#include "engine/core/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

Settings& Settings::Current() {
  static Settings* settings = new Settings();  // read from any thread, also during teardown
  return *settings;
}

std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = "ZUVO_";
  // Unsigned, because isalnum and toupper are undefined for negative values. Different keys can
  // share a name: "a.b" and "a-b" both give "ZUVO_A_B".
  for (unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  return name;
}

void Settings::LoadEnvironment() {
  std::map<std::string, std::string, std::less<>> env;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    if (!entry.starts_with("ZUVO_")) continue;
    size_t eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    env.emplace(std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1)));
  }
  std::lock_guard lock(mutex_);
  environment_ = std::move(env);
}

void Settings::Load(const std::filesystem::path& dataDir) {
  LoadEnvironment();
  std::map<std::string, std::string, std::less<>> values;
  std::filesystem::path file = dataDir / kFileName;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off; malformed text gives a discarded value, tested below.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || json.is_discarded() || !json.is_object()) {
      Log::Error("[Settings] " + file.string() + " is not a JSON object; no settings read from it");
    } else {
      for (auto& [key, value] : json.items()) {
        if (value.is_string())
          values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
          values[key] = value.dump();
        else if (!value.is_null())
          Log::Warning("[Settings] " + key + " is not a text or number; ignored");
      }
      Log::Info("[Settings] " + std::to_string(values.size()) + " settings read from " +
                file.string());
    }
  }
  std::lock_guard lock(mutex_);
  file_ = std::move(values);
}

std::string Settings::Get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // An entry set to "" also ends the search here, which hides the environment's and the file's
  // value.
  if (auto it = set_.find(key); it != set_.end()) return it->second;
  if (auto it = environment_.find(EnvironmentName(key)); it != environment_.end())
    return it->second;
  if (auto it = file_.find(key); it != file_.end()) return it->second;
  return {};
}

int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
  std::string text = Get(key);
  if (text.empty()) return fallback;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12px" would read as 12 without
  // the test of `end`.
  if (ec != std::errc() || end != text.data() + text.size()) {
    Log::Warning("[Settings] " + std::string(key) + " is not a whole number; the default applies");
    return fallback;
  }
  return value;
}

void Settings::Set(std::string_view key, std::string value) {
  std::lock_guard lock(mutex_);
  set_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::Clear() {
  std::lock_guard lock(mutex_);
  file_.clear();
  environment_.clear();
  set_.clear();
}

}  // namespace engine
