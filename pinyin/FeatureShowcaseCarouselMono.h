#pragma once
// The course's lesson list and the one rule that maps any text a lesson is known by to its index
// (0 to 20) and canonical id: the flow asset's path or name (also with a " (Clone)" suffix), the
// lesson number written plainly or with two digits ("3", "03"), and "day_" with two digits, as
// records of older versions hold them. The lesson paths come from the syllabus "SO/总课程", else
// from the 21 fixed flow names; both caches are filled on first use and kept for the run.
// These are the static operations of the lesson carousel; its screen side builds on them.
// Main thread only.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pinyin/CourseSyllabus.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonRecord.h"
#include "pinyin/UserData.h"

namespace zuvo::pinyin {

class FeatureShowcaseCarouselMono {
 public:
  static constexpr std::u16string_view COURSE_SYLLABUS_RESOURCE_PATH_20260608 = u"SO/总课程";
  static constexpr int kLessonCount = 21;
  static const std::array<std::u16string_view, kLessonCount> LESSON_FLOW_RESOURCE_NAMES_20260617;

  // Canonical id of lesson `index`; empty outside the list.
  static std::u16string ResolveLessonIdByIndex_zandor_20260604(int index);
  static std::u16string ResolveCanonicalLessonIdByIndex_zandor_20260609(int index);
  // First lesson whose id rule accepts `id`; -1 for an empty id or none.
  static int ResolveLessonIndexById_zandor_20260604(std::u16string_view id);
  // By the flow asset's name, else by its lessonId; -1 for no flow or no match.
  static int ResolveLessonIndexByFlow_zandor_20260609(const LessonFlow* flow);
  // The matching lesson's canonical id, else the normalised asset name; empty for no flow.
  static std::u16string ResolveCanonicalLessonIdByFlow_zandor_20260609(const LessonFlow* flow);
  // The matching lesson's canonical id, else the normalised id.
  static std::u16string ResolveCanonicalLessonId_zandor_20260609(std::u16string_view id);
  // Loads lesson `index`'s flow through Resource; `path` is empty outside 0..20.
  static bool TryLoadLessonFlowByIndex_zandor_20260619(int index, std::shared_ptr<LessonFlow>& flow,
                                                       std::u16string& path);

  // Over the save document's lesson records (AppSave::Data()); null stands for no document.
  static bool IsLessonLearnedByIndex_zandor_20260608(const UserData* data, int index);
  static int CountCompletedLessons_zandor_20260608(const UserData* data);
  static int ResolveHighestCompletedLessonIndex_zandor_20260609(const UserData* data);
  // The first lesson not learned; the last lesson stays current once all before it are.
  static int ResolveCurrentProgressLessonIndex_zandor_20260608(const UserData* data);

  // Fills the path cache from the syllabus (else the fixed paths) unless it holds paths.
  static void EnsureSyllabusCache_zandor_20260604();
  // Refills the path cache from `syllabus`, or from "SO/总课程" when it is null.
  static void CacheSyllabusResourcePaths_zandor_20260604(const CourseSyllabus* syllabus);
  static const std::vector<std::u16string>& CachedResourcePaths();
  // Empties both caches, so the next use reads the syllabus again.
  static void ClearLessonCaches();

  // Trimmed, the part after the last "/", trimmed, without a final " (Clone)", trimmed.
  static std::u16string NormalizeLessonId(std::u16string_view id);
  // Whether `id` names lesson `index` under the rule above.
  static bool LessonIdMatchesIndex(std::u16string_view id, int index);

 private:
  static void FillFixedPaths();
  static void RebuildIds();
  static const std::vector<std::u16string>& Ids();
  static bool IsLearnedRecord(const LessonRecord& record);

  static std::vector<std::u16string> _cachedSyllabusResourcePaths_zandor_20260604;
  static std::vector<std::u16string> _cachedLessonIds_zandor_20260608;
};

}  // namespace zuvo::pinyin
