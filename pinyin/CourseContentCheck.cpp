#include "pinyin/CourseContentCheck.h"

#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/PinyinSyllables.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

const std::vector<std::string> kDataEndings = {".asset.json", ".json"};

std::u16string At(const std::string& file, const std::string& rest) {
  return engine::ToUtf16(file + ": " + rest);
}

// Reads one course file; false (with errors added) when it cannot be read.
bool ReadFile(Resource& resource, std::u16string_view path, std::string& file, nlohmann::json& json,
              ValidationResult& result) {
  const std::string prefixed = engine::ToUtf8(Resource::Prefixed(path));
  auto resolved = resource.Assets().Resolve(prefixed, kDataEndings);
  if (resolved.empty()) {
    file = prefixed;
    result.AddError(At(file, "no such file (.asset.json or .json)"));
    return false;
  }
  file = resolved.string();
  std::string error;
  if (!engine::ReadJsonFile(resolved, json, error)) {
    result.AddError(At(file, error));
    return false;
  }
  return true;
}

void AddIssues(const std::string& file, const CourseJsonIssues& issues, ValidationResult& result) {
  for (const auto& e : issues.errors) result.AddError(At(file, e));
  for (const auto& w : issues.warnings) result.AddWarning(At(file, w));
}

void Merge(const ValidationResult& from, ValidationResult& into) {
  for (const auto& m : from.errors) into.errors.push_back(m);
  for (const auto& m : from.warnings) into.warnings.push_back(m);
  for (const auto& m : from.infos) into.infos.push_back(m);
}

std::u16string Located(const std::string& file, const ValidationMessage& m) {
  std::string where = file + ": ";
  if (m.cardIndex >= 0) where += "cards[" + std::to_string(m.cardIndex) + "]: ";
  return engine::ToUtf16(where) + m.message;
}

void CheckContentItems(const std::string& file, const LessonContent& content,
                       ValidationResult& result) {
  auto check = [&](const std::vector<LearningItem>& items, const char* field) {
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      if (item.type != ContentType::Pinyin) continue;
      if (!PinyinSyllables::IsPinyin(item.GetDisplayText())) {
        result.AddWarning(At(file, "lessonContent." + std::string(field) + "[" + std::to_string(i) +
                                       "]: \"" + engine::ToUtf8(item.GetDisplayText()) +
                                       "\" is not a pinyin letter or syllable"));
      }
    }
  };
  check(content.primaryContent, "primaryContent");
  check(content.reviewContent, "reviewContent");
}

}  // namespace

ValidationResult CourseContentCheck::CheckLessonFlow(Resource& resource, std::u16string_view path) {
  ValidationResult result;
  std::string file;
  nlohmann::json json;
  if (!ReadFile(resource, path, file, json, result)) return result;

  LessonFlow flow;
  CourseJsonIssues issues;
  CourseJsonReader reader(json, "", issues);
  if (reader.IsObject()) flow.Read(reader);
  AddIssues(file, issues, result);
  if (!issues.errors.empty()) return result;

  for (const auto& missing : flow.LinkReferences(resource)) result.AddError(At(file, missing));
  ValidationResult rules = flow.Validate();
  for (const auto& m : rules.errors) result.AddError(Located(file, m), m.cardIndex);
  for (const auto& m : rules.warnings) result.AddWarning(Located(file, m), m.cardIndex);
  for (const auto& m : rules.infos) result.AddInfo(Located(file, m), m.cardIndex);

  const int primary =
      flow.lessonContent ? static_cast<int>(flow.lessonContent->GetPrimaryContent().size()) : 0;
  for (size_t i = 0; i < flow.cards.size(); ++i) {
    const auto& card = flow.cards[i];
    if (!card || !card->autoGenerateFromContent) continue;
    const std::string where = "cards[" + std::to_string(i) + "]";
    if (!flow.lessonContent) {
      result.AddError(At(file, where + ".autoGenerateFromContent: the flow has no lessonContent"),
                      static_cast<int>(i));
    } else if (card->contentIndex >= primary) {
      result.AddWarning(At(file, where + ".contentIndex: " + std::to_string(card->contentIndex) +
                                     " is past the " + std::to_string(primary) +
                                     " primary items; a random item is asked"),
                        static_cast<int>(i));
    }
  }
  if (flow.lessonContent) {
    if (!flow.lessonContent->IsValid()) {
      result.AddError(At(file, "lessonContent: needs a lessonName and primary items with content"));
    }
    CheckContentItems(file, *flow.lessonContent, result);
  }
  if (flow.questionBank) {
    for (const auto& m : flow.questionBank->Validate().errors) {
      result.AddError(engine::ToUtf16(file + ": questionBank: ") + m.message);
    }
  }
  return result;
}

ValidationResult CourseContentCheck::CheckCourse(Resource& resource) {
  ValidationResult result;
  std::string file;
  nlohmann::json json;
  if (!ReadFile(resource, FeatureShowcaseCarouselMono::COURSE_SYLLABUS_RESOURCE_PATH_20260608, file,
                json, result)) {
    return result;
  }
  CourseSyllabus syllabus;
  CourseJsonIssues issues;
  CourseJsonReader reader(json, "", issues);
  if (reader.IsObject()) syllabus.Read(reader);
  AddIssues(file, issues, result);
  if (!issues.errors.empty()) return result;

  const size_t lessons = FeatureShowcaseCarouselMono::kLessonCount;
  if (syllabus.resourcePaths.size() != lessons) {
    result.AddError(At(file, "resourcePaths: " + std::to_string(syllabus.resourcePaths.size()) +
                                 " paths, the course has " + std::to_string(lessons) + " lessons"));
  }
  if (syllabus.levelTitles.size() != lessons) {
    result.AddWarning(At(file, "levelTitles: " + std::to_string(syllabus.levelTitles.size()) +
                                   " titles for " + std::to_string(lessons) + " lessons"));
  }
  if (syllabus.schedule.size() != lessons) {
    result.AddWarning(At(file, "schedule: " + std::to_string(syllabus.schedule.size()) +
                                   " rows for " + std::to_string(lessons) + " lessons"));
  }
  for (size_t i = 0; i < syllabus.resourcePaths.size(); ++i) {
    const auto& path = syllabus.resourcePaths[i];
    const std::string field = "resourcePaths[" + std::to_string(i) + "]";
    if (path.empty()) {
      result.AddError(At(file, field + ": empty"));
      continue;
    }
    const std::string prefixed = engine::ToUtf8(Resource::Prefixed(path));
    if (resource.Assets().Resolve(prefixed, kDataEndings).empty()) {
      result.AddWarning(At(file, field + ": no flow file for " + engine::ToUtf8(path) + " yet"));
      continue;
    }
    Merge(CheckLessonFlow(resource, path), result);
  }
  return result;
}

std::u16string CourseContentCheck::Describe(const ValidationResult& result) {
  std::u16string out;
  for (const auto& m : result.errors) out += u"error: " + m.message + u"\n";
  for (const auto& m : result.warnings) out += u"warning: " + m.message + u"\n";
  for (const auto& m : result.infos) out += u"info: " + m.message + u"\n";
  return out;
}

}  // namespace zuvo::pinyin
