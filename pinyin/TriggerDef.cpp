/*
 * Reads the trigger rules of a lesson flow from JSON, checks them, and describes them by name and
 * colour. The three enums share two templates that use an enumerator's value as the index into a
 * name table, so each table must keep the order of its enum. Read doesn't call IsValid, so a
 * caller that needs a usable rule has to ask for that itself.
 */
#include "pinyin/TriggerDef.h"

#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

constexpr const char* kKinds[] = {"StreakTrigger", "MistakeTrigger", "MilestoneTrigger",
                                  "CooldownTrigger"};
constexpr const char* kPlacements[] = {"AfterCurrent", "BeforeNext", "ReplaceNext", "SkipNext"};
constexpr const char* kPolicies[] = {"Once", "EveryTime", "CooldownN"};

template <class E, size_t N>
const char* NameOf(E value, const char* const (&names)[N]) {
  // The range check keeps a value cast from a stray number inside the table: kind 4 gives
  // "Unknown".
  int i = static_cast<int>(value);
  return i >= 0 && i < static_cast<int>(N) ? names[i] : "Unknown";
}

template <class E, size_t N>
bool Parse(std::string_view name, E& out, const char* const (&names)[N]) {
  // The match is exact, case included: "EveryTime" is found at index 1 and becomes the enumerator
  // of value 1. When nothing matches, `out` is left as it was.
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

const char* TriggerKindName(TriggerKind kind) {
  return NameOf(kind, kKinds);
}
const char* TriggerPlacementName(TriggerPlacement p) {
  return NameOf(p, kPlacements);
}
const char* TriggerRepeatPolicyName(TriggerRepeatPolicy p) {
  return NameOf(p, kPolicies);
}
bool ParseTriggerKind(std::string_view name, TriggerKind& out) {
  return Parse(name, out, kKinds);
}
bool ParseTriggerPlacement(std::string_view name, TriggerPlacement& out) {
  return Parse(name, out, kPlacements);
}
bool ParseTriggerRepeatPolicy(std::string_view name, TriggerRepeatPolicy& out) {
  return Parse(name, out, kPolicies);
}

std::shared_ptr<CardDef> TriggerDef::DefaultTarget() {
  auto card = std::make_shared<CardDef>();
  card->type = CardType::DisplayReward;
  return card;
}

std::u16string TriggerDef::GetDisplayName() const {
  std::u16string kindName = engine::ToUtf16(TriggerKindName(kind));
  std::u16string limit = u"阈值:" + text::Number(threshold);
  if (name.empty()) return kindName + u" (" + limit + u")";
  return name + u" (" + kindName + u", " + limit + u")";
}

bool TriggerDef::IsValid(std::u16string& errorMessage) const {
  errorMessage.clear();
  // The checks stop at the first failure, so the message names one problem. A threshold of 1 is
  // the lowest accepted.
  if (threshold <= 0) {
    errorMessage = u"阈值必须大于0";
    return false;
  }
  if (!targetCard) {
    errorMessage = u"目标卡片不能为空";
    return false;
  }
  std::u16string targetError;
  if (!targetCard->IsValid(targetError)) {
    errorMessage = u"目标卡片无效: " + targetError;
    return false;
  }
  return true;
}

std::shared_ptr<TriggerDef> TriggerDef::Clone() const {
  // The copy constructor copies just the pointer to the card. The next line gives the copy a card
  // of its own, so that editing one trigger's card doesn't change the other's.
  auto copy = std::make_shared<TriggerDef>(*this);
  copy->targetCard = targetCard ? targetCard->Clone() : nullptr;
  return copy;
}

Color TriggerDef::GetColor() const {
  if (!enabled) return {0.5f, 0.5f, 0.5f, 0.7f};
  switch (kind) {
    case TriggerKind::StreakTrigger:
      return {0.8f, 0.3f, 1, 0.8f};
    case TriggerKind::MistakeTrigger:
      return {1, 0.3f, 0.3f, 0.8f};
    case TriggerKind::MilestoneTrigger:
      return {0.3f, 0.8f, 1, 0.8f};
    case TriggerKind::CooldownTrigger:
      return {1, 0.8f, 0.3f, 0.8f};
  }
  return {0.8f, 0.8f, 0.8f, 0.8f};
}

void TriggerDef::Read(CourseJsonReader& r) {
  r.Text("name", name);
  r.Enum("kind", kind, &ParseTriggerKind, "trigger kind");
  r.Bool("enabled", enabled);
  r.Int("threshold", threshold);
  r.Enum("placement", placement, &ParseTriggerPlacement, "trigger placement");
  r.Enum("repeatPolicy", repeatPolicy, &ParseTriggerRepeatPolicy, "repeat policy");
  r.Object(
      "targetCard",
      [this](CourseJsonReader& card) {
        // Reading into a new card drops the DisplayReward type set by DefaultTarget and leaves
        // alone any other holder of the old card.
        targetCard = std::make_shared<CardDef>();
        targetCard->Read(card);
      },
      CourseJsonReader::Need::Required);
  r.Int("cooldownCount", cooldownCount);
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
