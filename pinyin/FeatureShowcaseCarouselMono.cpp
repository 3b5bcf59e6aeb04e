/*
 * Maps whatever text a lesson is known by to its index and back to one canonical id, and answers
 * progress questions over the save's lesson records. Lookups go through Ids(), which fills the
 * path cache on demand and keeps an id cache of equal length beside it; the match rule compares
 * against that, and the resolve and progress functions build on the rule. Loading a flow takes the
 * path at the same index. Both caches are static, so a refill or clear changes what every carousel
 * sees, including through references handed out earlier.
 */
#include "pinyin/FeatureShowcaseCarouselMono.h"

#include <cstdio>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

using Self = FeatureShowcaseCarouselMono;

// Position is the lesson index: entry 0 is the first lesson, entry 20 the twenty-first. Reordering
// would remap the fallback paths and ids.
const std::array<std::u16string_view, Self::kLessonCount>
    Self::LESSON_FLOW_RESOURCE_NAMES_20260617 = {
        u"流程：第一课时",    u"流程：第二课时",   u"流程：第三课时",   u"流程：第四课时",
        u"流程：第五课时",    u"流程：第六课时",   u"流程：第七课时",   u"流程：第八课时",
        u"流程：第九课时",    u"流程：第十课时",   u"流程：第十一课时", u"流程：第十二课时",
        u"流程：第十三课时",  u"流程：第十四课时", u"流程：第十五课时", u"流程：第十六课时",
        u"流程：第十七课时",  u"流程：第十八课时", u"流程：第十九课时", u"流程：第二十课时",
        u"流程：第二十一课时"};

// Parallel lists: entry i of the ids is the normalised form of path i.
std::vector<std::u16string> Self::_cachedSyllabusResourcePaths_zandor_20260604;
std::vector<std::u16string> Self::_cachedLessonIds_zandor_20260608;

// "SO/流程：第三课时 (Clone)" loses everything up to the slash, then the suffix, and gives "流程：第三课时".
// Text that is blank or ends in a slash gives an empty string, which callers treat as no id.
std::u16string Self::NormalizeLessonId(std::u16string_view id) {
  if (id.empty()) return {};
  std::u16string s = text::Trim(id);
  if (auto slash = s.rfind(u'/'); slash != std::u16string::npos) s = s.substr(slash + 1);
  s = text::Trim(s);
  constexpr std::u16string_view kClone = u" (Clone)";
  // 8 is the length of kClone, its leading space included; the two must change together.
  if (text::EndsWith(s, kClone)) s = text::Trim(std::u16string_view(s).substr(0, s.size() - 8));
  return s;
}

void Self::FillFixedPaths() {
  _cachedSyllabusResourcePaths_zandor_20260604.clear();
  for (auto name : LESSON_FLOW_RESOURCE_NAMES_20260617) {
    _cachedSyllabusResourcePaths_zandor_20260604.push_back(u"SO/" + std::u16string(name));
  }
}

// An empty path still adds an empty id, so that later ids keep their index.
void Self::RebuildIds() {
  _cachedLessonIds_zandor_20260608.clear();
  for (const auto& path : _cachedSyllabusResourcePaths_zandor_20260604) {
    _cachedLessonIds_zandor_20260608.push_back(path.empty() ? std::u16string()
                                                            : NormalizeLessonId(path));
  }
}

// The size check catches a path cache that was filled without its ids, since FillFixedPaths alone
// does not touch them.
const std::vector<std::u16string>& Self::Ids() {
  EnsureSyllabusCache_zandor_20260604();
  if (_cachedLessonIds_zandor_20260608.size() !=
      _cachedSyllabusResourcePaths_zandor_20260604.size()) {
    RebuildIds();
  }
  return _cachedLessonIds_zandor_20260608;
}

// Either branch leaves at least one path, so a failed syllabus load is not tried again until the
// caches are cleared or refilled.
void Self::EnsureSyllabusCache_zandor_20260604() {
  if (!_cachedSyllabusResourcePaths_zandor_20260604.empty()) return;
  auto syllabus = Resource::LoadSO<CourseSyllabus>(COURSE_SYLLABUS_RESOURCE_PATH_20260608);
  if (syllabus && !syllabus->resourcePaths.empty()) {
    _cachedSyllabusResourcePaths_zandor_20260604 = syllabus->resourcePaths;
    engine::Log::Info("[FeatureShowcaseCarousel_zandor_20260608] 固定路径补载 syllabus 缓存，共 " +
                      std::to_string(syllabus->resourcePaths.size()) + " 课");
  } else {
    FillFixedPaths();
    engine::Log::Warning(
        "[FeatureShowcaseCarousel_zandor_20260617] 无法加载固定课程大纲，已按课时序号生成路径缓存: "
        "SO/总课程");
  }
  RebuildIds();
}

void Self::CacheSyllabusResourcePaths_zandor_20260604(const CourseSyllabus* syllabus) {
  _cachedSyllabusResourcePaths_zandor_20260604.clear();
  // Declared outside the branch because `syllabus` borrows from it until the paths are copied
  // below.
  std::shared_ptr<CourseSyllabus> loaded;
  if (!syllabus) {
    loaded = Resource::LoadSO<CourseSyllabus>(COURSE_SYLLABUS_RESOURCE_PATH_20260608);
    syllabus = loaded.get();
    if (loaded) {
      engine::Log::Info(u"[Carousel] 课程大纲运行时补载成功: path=" +
                        std::u16string(COURSE_SYLLABUS_RESOURCE_PATH_20260608) + u", count=" +
                        text::Number(loaded->resourcePaths.size()));
    }
  }
  // A syllabus with an empty list is treated like a missing one, so the cache ends up with paths
  // either way.
  if (syllabus && !syllabus->resourcePaths.empty()) {
    _cachedSyllabusResourcePaths_zandor_20260604 = syllabus->resourcePaths;
  } else {
    FillFixedPaths();
  }
  RebuildIds();
}

const std::vector<std::u16string>& Self::CachedResourcePaths() {
  EnsureSyllabusCache_zandor_20260604();
  return _cachedSyllabusResourcePaths_zandor_20260604;
}

void Self::ClearLessonCaches() {
  _cachedSyllabusResourcePaths_zandor_20260604.clear();
  _cachedLessonIds_zandor_20260608.clear();
}

// For index 2 this accepts the cached id of the third lesson, "3", "03" and "day_03". The cached
// id is compared only inside the list, but the number forms have no upper bound here: index 30
// accepts "31" even with 21 lessons.
bool Self::LessonIdMatchesIndex(std::u16string_view id, int index) {
  if (index < 0 || id.empty()) return false;
  const std::u16string normalized = NormalizeLessonId(id);
  if (normalized.empty()) return false;
  const auto& ids = Ids();
  if (index < static_cast<int>(ids.size()) && !ids[index].empty() && normalized == ids[index]) {
    return true;
  }
  char twoDigits[16];
  std::snprintf(twoDigits, sizeof twoDigits, "%02d", index + 1);
  const std::u16string padded = engine::ToUtf16(twoDigits);
  return normalized == padded || normalized == text::Number(index + 1) ||
         normalized == u"day_" + padded;
}

std::u16string Self::ResolveLessonIdByIndex_zandor_20260604(int index) {
  const auto& ids = Ids();
  if (index < 0 || index >= static_cast<int>(ids.size())) return {};
  return ids[index];
}

std::u16string Self::ResolveCanonicalLessonIdByIndex_zandor_20260609(int index) {
  return ResolveLessonIdByIndex_zandor_20260604(index);
}

// Tries the indices in order, so the lowest one wins if two lessons share an id.
int Self::ResolveLessonIndexById_zandor_20260604(std::u16string_view id) {
  if (id.empty()) return -1;
  const int n = static_cast<int>(Ids().size());
  for (int i = 0; i < n; ++i) {
    if (LessonIdMatchesIndex(id, i)) return i;
  }
  return -1;
}

int Self::ResolveLessonIndexByFlow_zandor_20260609(const LessonFlow* flow) {
  if (!flow) return -1;
  // The asset name is tried first; lessonId decides only when the name matches no lesson.
  int index = ResolveLessonIndexById_zandor_20260604(flow->AssetName());
  return index >= 0 ? index : ResolveLessonIndexById_zandor_20260604(flow->lessonId);
}

std::u16string Self::ResolveCanonicalLessonIdByFlow_zandor_20260609(const LessonFlow* flow) {
  if (!flow) return {};
  int index = ResolveLessonIndexByFlow_zandor_20260609(flow);
  if (index >= 0) return ResolveCanonicalLessonIdByIndex_zandor_20260609(index);
  return NormalizeLessonId(flow->AssetName());
}

std::u16string Self::ResolveCanonicalLessonId_zandor_20260609(std::u16string_view id) {
  int index = ResolveLessonIndexById_zandor_20260604(id);
  if (index >= 0) return ResolveCanonicalLessonIdByIndex_zandor_20260609(index);
  return NormalizeLessonId(id);
}

// Both outputs are cleared first, so a failure leaves no stale flow. `path` stays filled when the
// load itself fails, which lets EnterLesson log it.
bool Self::TryLoadLessonFlowByIndex_zandor_20260619(int index, std::shared_ptr<LessonFlow>& flow,
                                                    std::u16string& path) {
  flow.reset();
  path.clear();
  if (index >= 0 && index < kLessonCount) {
    const auto& paths = CachedResourcePaths();
    // A syllabus shorter than 21 is topped up from the fixed names: with 5 paths, index 7 loads
    // "SO/流程：第八课时".
    path = index < static_cast<int>(paths.size())
               ? paths[index]
               : u"SO/" + std::u16string(LESSON_FLOW_RESOURCE_NAMES_20260617[index]);
  }
  if (path.empty()) return false;
  flow = Resource::LoadSO<LessonFlow>(path);
  return flow != nullptr;
}

bool Self::IsLearnedRecord(const LessonRecord& record) {
  return record.completionCount > 0 && !record.lessonId.empty();
}

bool Self::IsLessonLearnedByIndex_zandor_20260608(const UserData* data, int index) {
  if (!data) return false;
  for (const auto& record : data->lessonRecords) {
    if (IsLearnedRecord(record) && LessonIdMatchesIndex(record.lessonId, index)) return true;
  }
  return false;
}

int Self::CountCompletedLessons_zandor_20260608(const UserData* data) {
  if (!data) return 0;
  // Counts distinct lessons, not records: "3" and "03" both resolve to index 2 and count once.
  // Records that match no lesson are left out.
  std::set<std::u16string> ids;
  for (const auto& record : data->lessonRecords) {
    if (!IsLearnedRecord(record)) continue;
    int index = ResolveLessonIndexById_zandor_20260604(record.lessonId);
    if (index >= 0) ids.insert(ResolveCanonicalLessonIdByIndex_zandor_20260609(index));
  }
  return static_cast<int>(ids.size());
}

// Earlier lessons need not be finished: with only indices 0 and 4 learned the result is 4. It is
// -1 when nothing matches.
int Self::ResolveHighestCompletedLessonIndex_zandor_20260609(const UserData* data) {
  int highest = -1;
  if (!data) return highest;
  for (const auto& record : data->lessonRecords) {
    if (!IsLearnedRecord(record)) continue;
    highest = std::max(highest, ResolveLessonIndexById_zandor_20260604(record.lessonId));
  }
  return highest;
}

// With indices 0, 1 and 3 learned the result is 2, the first gap. The loop stops before the last
// lesson, which is returned whether learned or not, so callers that care must check that
// themselves.
int Self::ResolveCurrentProgressLessonIndex_zandor_20260608(const UserData* data) {
  const int n = static_cast<int>(Ids().size());
  if (n <= 1) return 0;
  for (int i = 0; i < n - 1; ++i) {
    if (!IsLessonLearnedByIndex_zandor_20260608(data, i)) return i;
  }
  return n - 1;
}

}  // namespace zuvo::pinyin
