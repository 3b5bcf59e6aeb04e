#pragma once
// A rule of a lesson flow that inserts an extra card while the lesson runs (a reward after three
// right answers in a row). Only streak triggers placed after the current card (or before the
// next, which is the same) with the policies Once and EveryTime act; the other kinds,
// placements and policies are authoring values that never fire.
#include <memory>
#include <string>
#include <string_view>

#include "pinyin/CardDef.h"
#include "pinyin/Color.h"

namespace zuvo::pinyin {

class CourseJsonReader;

enum class TriggerKind : int {
  StreakTrigger = 0,
  MistakeTrigger = 1,
  MilestoneTrigger = 2,
  CooldownTrigger = 3
};
enum class TriggerPlacement : int {
  AfterCurrent = 0,
  BeforeNext = 1,
  ReplaceNext = 2,
  SkipNext = 3
};
enum class TriggerRepeatPolicy : int { Once = 0, EveryTime = 1, CooldownN = 2 };

const char* TriggerKindName(TriggerKind kind);
const char* TriggerPlacementName(TriggerPlacement placement);
const char* TriggerRepeatPolicyName(TriggerRepeatPolicy policy);
bool ParseTriggerKind(std::string_view name, TriggerKind& out);
bool ParseTriggerPlacement(std::string_view name, TriggerPlacement& out);
bool ParseTriggerRepeatPolicy(std::string_view name, TriggerRepeatPolicy& out);

struct TriggerDef {
  std::u16string name = u"新触发器";
  TriggerKind kind = TriggerKind::StreakTrigger;
  bool enabled = true;
  int threshold = 3;
  TriggerPlacement placement = TriggerPlacement::AfterCurrent;
  TriggerRepeatPolicy repeatPolicy = TriggerRepeatPolicy::Once;
  std::shared_ptr<CardDef> targetCard = DefaultTarget();
  int cooldownCount = 0;  // authoring value for CooldownN; nothing reads it

  // "Kind (阈值:3)" without a name, else "name (Kind, 阈值:3)".
  std::u16string GetDisplayName() const;
  bool IsValid(std::u16string& errorMessage) const;
  std::shared_ptr<TriggerDef> Clone() const;
  void Reset() {}
  Color GetColor() const;

  void Read(CourseJsonReader& reader);

 private:
  static std::shared_ptr<CardDef> DefaultTarget();
};

}  // namespace zuvo::pinyin
