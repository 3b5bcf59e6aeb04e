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
  // the authoring rules, content indexes, the pinyin of its learning items and their sounds, and
  // inline listen-and-assemble questions that could never be right or have no sound.
  static ValidationResult CheckLessonFlow(Resource& resource, std::u16string_view path);
  // The syllabus "SO/总课程" and every flow it lists. A listed flow that has no file yet is a
  // warning: the course runs, that lesson just cannot be entered.
  static ValidationResult CheckCourse(Resource& resource);
  // A listen-and-assemble question asset ("SO/听音拼装/..."): an id, exactly one correct token
  // (the answer row takes one), ids a load would have to mend (warnings), and a sound for the
  // syllable asked.
  static ValidationResult CheckListenAssembleQuestion(Resource& resource, std::u16string_view path);
  // Every message of a result as lines, errors first ("error: ...").
  static std::u16string Describe(const ValidationResult& result);
};

}  // namespace zuvo::pinyin
