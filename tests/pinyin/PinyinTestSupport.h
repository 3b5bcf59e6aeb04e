#pragma once
// Shared set-up of the pinyin course tests: the course loader pointed at a content root, a log
// catcher, and a scratch content folder for broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/Resource.h"

namespace zuvo::pinyin::testing {

// Points the course loader at `root` for the life of the object and forgets cached lesson ids.
class ScopedCourseContent {
 public:
  explicit ScopedCourseContent(const std::filesystem::path& root = ZUVO_CONTENT_DIR) {
    auto assets = std::make_shared<engine::Assets>();
    assets->SetRoot(root);
    Resource::Instance().SetAssets(assets);
    FeatureShowcaseCarouselMono::ClearLessonCaches();
  }
  ~ScopedCourseContent() {
    Resource::Instance().SetAssets(nullptr);
    FeatureShowcaseCarouselMono::ClearLessonCaches();
  }
};

// Collects every log line written while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) { lines_.push_back(m); });
  }
  ~LogCatcher() { engine::Log::RemoveListener(id_); }
  bool Contains(const std::string& part) const {
    for (const auto& m : lines_) {
      if (m.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  bool Contains(const std::u16string& part) const { return Contains(engine::ToUtf8(part)); }
  const std::vector<engine::LogMessage>& Lines() const { return lines_; }

 private:
  int id_ = 0;
  std::vector<engine::LogMessage> lines_;
};

// A fresh content root under the temp folder with "ZuvoPinYin/SO/" in it, removed afterwards.
class ScratchContent {
 public:
  explicit ScratchContent(const std::string& name) {
    root_ = std::filesystem::temp_directory_path() /
            ("zuvo-pinyin-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "ZuvoPinYin" / "SO");
  }
  ~ScratchContent() { std::filesystem::remove_all(root_); }
  // Writes ZuvoPinYin/SO/<name>.json.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(root_ / "ZuvoPinYin" / "SO" / (name + ".json"), std::ios::binary) << text;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

inline std::string U8(const std::u16string& s) {
  return engine::ToUtf8(s);
}

}  // namespace zuvo::pinyin::testing
