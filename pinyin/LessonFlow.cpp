/*
 * Holds the editing, outline, validation and loading logic of a lesson flow, all working on the
 * shared `cards` and `triggers` lists. Read fills the fields from JSON and leaves each of the two
 * asset references either as an inline object or as a content path; LinkReferences then loads the
 * paths, so it needs Read to have run. The outline is built in steps: a label per card, runs of
 * equal labels as groups, then the joined text. Successful edits end in UpdateTimestamp, but they
 * leave `estimatedMinutes` as it was until UpdateEstimatedMinutes is called.
 */
#include "pinyin/LessonFlow.h"

#include <ctime>
#include <set>

#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

std::u16string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The formatted text takes 19 characters plus the terminator, so 32 bytes leave room.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return engine::ToUtf16(buf);
}

std::u16string LessonFlow::AssetName() const {
  return assetName_.empty() ? Name() : assetName_;
}

std::map<CardType, int> LessonFlow::GetCardTypeStatistics() const {
  std::map<CardType, int> stats;
  // Seeding relies on the CardType values running from 0 to kCardTypeCount - 1 without gaps. Null
  // cards are not counted below, so the counts can add up to less than cards.size().
  for (int i = 0; i < kCardTypeCount; ++i) stats[static_cast<CardType>(i)] = 0;
  for (const auto& card : cards) {
    if (card) ++stats[card->type];
  }
  return stats;
}

int LessonFlow::CalculateEstimatedDurationSeconds() const {
  int total = 0;
  for (const auto& card : cards) {
    if (card) total += card->GetEstimatedDurationSeconds();
  }
  return total;
}

void LessonFlow::UpdateEstimatedMinutes() {
  // Adding 59 before the integer division rounds up: 60 s gives 119 / 60 = 1, 61 s gives 120 / 60
  // = 2, and an empty flow stays at 0.
  estimatedMinutes = (CalculateEstimatedDurationSeconds() + 59) / 60;
  UpdateTimestamp();
}

// Cards with equal labels and types merge in the outline, so whatever goes into the label decides
// what is grouped. ListenRepeat cards carry their title or id and therefore merge only when these
// match, while questions merge by question type.
std::u16string LessonFlow::GetCardLabel(const CardDef* card) {
  if (!card) return u"未知";
  if (card->type == CardType::ListenRepeat) {
    // A title of nothing but blanks counts as missing and gives way to `dataId`; if that is empty
    // too, the bare label is used.
    std::u16string name = text::IsBlank(card->title) ? card->dataId : card->title;
    return name.empty() ? u"朗读" : u"朗读-" + name;
  }
  if (card->type == CardType::Question) {
    std::u16string name = card->GetQuestionTypeDisplayName();
    if (name.empty()) name = engine::ToUtf16(QuestionTypeName(card->questionType));
    return u"题目-" + name;
  }
  return CardTypeShortLabel(card->type);
}

// Run-length grouping: only neighbours merge, so the play order stays readable. Labels A, A, B, A
// give three groups with counts 2, 1, 1.
std::vector<LessonFlow::FlowOutlineGroup> LessonFlow::GetFlowOutlineGroups() const {
  std::vector<FlowOutlineGroup> groups;
  for (const auto& card : cards) {
    std::u16string label = GetCardLabel(card.get());
    // A null card has no type of its own and takes Question here; its label u"未知" still keeps it
    // apart from real questions, whose labels start with u"题目-".
    CardType type = card ? card->type : CardType::Question;
    if (!groups.empty() && groups.back().label == label && groups.back().cardType == type) {
      ++groups.back().count;
    } else {
      groups.push_back({label, 1, type});
    }
  }
  return groups;
}

std::u16string LessonFlow::FormatCardTypeGroup(const FlowOutlineGroup& group) {
  std::u16string label = group.label.empty() ? u"未知" : group.label;
  if (group.count == 1) return u"[" + label + u"]";
  return u"[" + label + u"] × " + text::Number(group.count);
}

std::u16string LessonFlow::GenerateFlowOutline() const {
  if (cards.empty()) return u"空流程";
  std::vector<std::u16string> parts;
  for (const auto& group : GetFlowOutlineGroups()) parts.push_back(FormatCardTypeGroup(group));
  return text::Join(parts, u" → ");
}

void LessonFlow::AddCard(std::shared_ptr<CardDef> card, int index) {
  // Any index outside the list appends, including the default -1 and an index equal to the size.
  // An index inside it puts the new card before the one now at that position.
  if (index < 0 || index >= static_cast<int>(cards.size())) {
    cards.push_back(std::move(card));
  } else {
    cards.insert(cards.begin() + index, std::move(card));
  }
  UpdateTimestamp();
}

// A bad index changes nothing, the timestamp included, so false also means the flow is unmodified.
bool LessonFlow::RemoveCard(int index) {
  if (index < 0 || index >= static_cast<int>(cards.size())) return false;
  cards.erase(cards.begin() + index);
  UpdateTimestamp();
  return true;
}

bool LessonFlow::MoveCard(int from, int to) {
  const int n = static_cast<int>(cards.size());
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return false;
  auto card = cards[from];
  cards.erase(cards.begin() + from);
  if (to > from) --to;
  cards.insert(cards.begin() + to, std::move(card));
  UpdateTimestamp();
  return true;
}

void LessonFlow::AddTrigger(std::shared_ptr<TriggerDef> trigger) {
  triggers.push_back(std::move(trigger));
  UpdateTimestamp();
}

bool LessonFlow::RemoveTrigger(int index) {
  if (index < 0 || index >= static_cast<int>(triggers.size())) return false;
  triggers.erase(triggers.begin() + index);
  UpdateTimestamp();
  return true;
}

void LessonFlow::UpdateTimestamp() {
  lastModified = LocalTimestamp();
  // Later calls leave `createdAt` alone, so it keeps the first stamp while `lastModified` moves
  // on.
  if (createdAt.empty()) createdAt = lastModified;
}

// Collects every finding instead of stopping at the first. Messages number cards and triggers from
// 1, while the index handed over with a card finding counts from 0.
ValidationResult LessonFlow::Validate() const {
  ValidationResult result;
  if (lessonId.empty()) result.AddError(u"lessonId不能为空");
  if (displayName.empty()) result.AddWarning(u"displayName为空，建议设置显示名称");
  // Declared outside the card branch because the trigger check below compares thresholds with it;
  // without cards it stays 0.
  int questions = 0;
  if (cards.empty()) {
    result.AddWarning(u"课时没有卡片内容");
  } else {
    std::set<std::u16string> seenIds;
    for (size_t i = 0; i < cards.size(); ++i) {
      const int index = static_cast<int>(i);
      const std::u16string number = text::Number(index + 1);
      const CardDef* card = cards[i].get();
      if (!card) {
        result.AddError(u"卡片 " + number + u": 卡片为空", index);
        // The checks below dereference the card, so a null one is reported and left out of the
        // question count.
        continue;
      }
      std::u16string message;
      if (!card->IsValid(message)) result.AddError(u"卡片 " + number + u": " + message, index);
      // insert() reports false in `second` when the id is already there, so the first use passes
      // and each repeat is flagged. Empty ids are not compared with each other.
      if (!card->dataId.empty() && !seenIds.insert(card->dataId).second) {
        result.AddWarning(u"卡片 " + number + u": dataId '" + card->dataId + u"' 重复使用", index);
      }
      // Looks one card back, so in a run of three reward cards the second and third are flagged.
      // The previous entry may be null and is tested first.
      if (card->type == CardType::DisplayReward && i > 0 && cards[i - 1] &&
          cards[i - 1]->type == CardType::DisplayReward) {
        result.AddWarning(u"卡片 " + number + u": 连续的奖励卡可能影响体验", index);
      }
      if (card->type == CardType::Question) ++questions;
    }
    if (questions <= 1) result.AddWarning(u"题目数量过少，建议至少包含2道题目");
  }
  for (size_t t = 0; t < triggers.size(); ++t) {
    const TriggerDef* trigger = triggers[t].get();
    const std::u16string number = text::Number(static_cast<long long>(t) + 1);
    if (!trigger) {
      result.AddError(u"触发器 " + number + u": 触发器为空");
      continue;
    }
    std::u16string message;
    if (!trigger->IsValid(message)) result.AddError(u"触发器 " + number + u": " + message);
    // The streak can only grow by answering questions, so a threshold of 5 in a flow with 3
    // questions earns this note. Question cards that triggers would insert are not counted.
    if (trigger->threshold > questions) {
      result.AddInfo(u"触发器 '" + trigger->name + u"' 的阈值(" + text::Number(trigger->threshold) +
                     u")大于题目数量(" + text::Number(questions) + u")，可能永远不会触发");
    }
  }
  return result;
}

void LessonFlow::Read(CourseJsonReader& r) {
  using Need = CourseJsonReader::Need;
  r.Text("lessonId", lessonId, Need::Required);
  r.Text("displayName", displayName);
  r.TextList("tags", tags);
  r.Int("estimatedMinutes", estimatedMinutes);
  // The JSON kind picks the form: a string is kept as a path for LinkReferences, an object is read
  // in place, and other kinds are reported as errors.
  if (const auto* bank = r.Raw("questionBank")) {
    if (bank->is_string()) {
      r.Text("questionBank", questionBankPath);
    } else if (bank->is_object()) {
      // The bank is filled through a non-const pointer first, since the member it is assigned to
      // points to const and allows no Read afterwards.
      r.Object("questionBank", [this](CourseJsonReader& o) {
        auto inline_ = std::make_shared<QuestionBank>();
        inline_->Read(o);
        questionBank = inline_;
      });
    } else {
      r.Error("questionBank", "expected a content path or an object");
    }
  }
  if (const auto* content = r.Raw("lessonContent")) {
    if (content->is_string()) {
      r.Text("lessonContent", lessonContentPath);
    } else if (content->is_object()) {
      r.Object("lessonContent", [this](CourseJsonReader& o) {
        auto inline_ = std::make_shared<LessonContent>();
        inline_->Read(o);
        lessonContent = inline_;
      });
    } else {
      r.Error("lessonContent", "expected a content path or an object");
    }
  }
  // Cleared first so that reading into a used flow replaces its cards instead of appending to
  // them; `triggers` gets the same treatment.
  cards.clear();
  r.Objects(
      "cards",
      [this](CourseJsonReader& card, int) {
        auto def = std::make_shared<CardDef>();
        def->Read(card);
        cards.push_back(std::move(def));
      },
      Need::Required);
  triggers.clear();
  r.Objects("triggers", [this](CourseJsonReader& trigger, int) {
    auto def = std::make_shared<TriggerDef>();
    def->Read(trigger);
    triggers.push_back(std::move(def));
  });
  r.Text("createdAt", createdAt);
  r.Text("lastModified", lastModified);
  r.Int("version", version);
  r.WarnUnknownKeys();
}

void LessonFlow::AfterRead() {
  // UpdateTimestamp sets both fields, so a flow stored without `createdAt` also gets a new
  // `lastModified`.
  if (createdAt.empty()) UpdateTimestamp();
}

std::vector<std::string> LessonFlow::LinkReferences(Resource& resource) {
  std::vector<std::string> missing;
  // An inline object or an earlier link leaves the pointer set and is kept. A failed load leaves
  // it null, so a later call tries again, and one failure does not stop the other reference from
  // being linked.
  if (!lessonContent && !lessonContentPath.empty()) {
    lessonContent = resource.Load<LessonContent>(lessonContentPath);
    if (!lessonContent) {
      missing.push_back("lessonContent: no lesson content at " + engine::ToUtf8(lessonContentPath));
    }
  }
  if (!questionBank && !questionBankPath.empty()) {
    questionBank = resource.Load<QuestionBank>(questionBankPath);
    if (!questionBank) {
      missing.push_back("questionBank: no question bank at " + engine::ToUtf8(questionBankPath));
    }
  }
  return missing;
}

}  // namespace zuvo::pinyin
