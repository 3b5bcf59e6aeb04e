#pragma once
// Checks the course's authored files the way a content author needs it: every message names the
// file and the field ("…/流程：第一课时.json: cards[2].type: unknown card type \"Foo\""). It
// reads the files afresh (not through the cache), so a broken file is reported, never loaded
// half. Nothing at run time depends on it; tests run it over content/.
#include <string>
#include <string_view>

#include "pinyin/ValidationResult.h"

namespace zuvo::pinyin {

class Resource;

class CourseContentCheck {
 public:
  // One lesson flow at a course path ("SO/流程：第一课时"): its stored form, the assets it names,
  // the authoring rules, content indexes and the pinyin of its learning items.
  static ValidationResult CheckLessonFlow(Resource& resource, std::u16string_view path);
  // The syllabus "SO/总课程" and every flow it lists. A listed flow that has no file yet is a
  // warning: the course runs, that lesson just cannot be entered.
  static ValidationResult CheckCourse(Resource& resource);
  // Every message of a result as lines, errors first ("error: ...").
  static std::u16string Describe(const ValidationResult& result);
};

}  // namespace zuvo::pinyin
