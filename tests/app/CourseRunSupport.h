#pragma once
// Shared by the pinyin course's end-to-end runs: a fresh folder per test process and the course's
// save document as the data folder's store holds it.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"

namespace zuvotest {

// <tmp>/NAME-PID, emptied, with a "shots" folder.
inline std::filesystem::path FreshDir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "shots");
  return dir;
}

// The stored save text of the course.
inline std::string StoredCourseText(const std::filesystem::path& data) {
  engine::Preferences store;
  EXPECT_TRUE(store.Open((data / "prefs.db").string()));
  std::string text = store.GetString("拼音课用户数据JSON");
  store.Close();
  return text;
}

// The same parsed (a discarded value when it does not parse).
inline nlohmann::json StoredCourseSave(const std::filesystem::path& data) {
  return nlohmann::json::parse(StoredCourseText(data), nullptr, false);
}

}  // namespace zuvotest
