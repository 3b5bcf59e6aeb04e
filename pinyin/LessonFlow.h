#pragma once
// One lesson as authored: the ordered card definitions, the triggers that may insert cards while
// it runs, and references to its learning content and question bank. A data asset
// (SO/流程：第一课时 ...); read-only at run time, where the resolver turns it into the cards to
// play. The editing, outline and validation operations serve authoring and define what a
// well-formed flow is; nothing at run time refuses a flow that fails them.
//
// Stored form (docs/pinyin-content.md): "lessonContent" and "questionBank" are either content
// paths of their own assets (linked by Resource on load) or inline objects.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pinyin/CardDef.h"
#include "pinyin/CourseDataAsset.h"
#include "pinyin/LessonContent.h"
#include "pinyin/QuestionBank.h"
#include "pinyin/TriggerDef.h"
#include "pinyin/ValidationResult.h"

namespace zuvo::pinyin {

class CourseJsonReader;
class Resource;

class LessonFlow : public CourseDataAsset {
 public:
  struct FlowOutlineGroup {
    std::u16string label;
    int count = 0;
    CardType cardType = CardType::Question;
    bool IsQuestion() const { return cardType == CardType::Question; }
  };

  std::u16string lessonId;
  std::u16string displayName;
  std::vector<std::u16string> tags;
  int estimatedMinutes = 0;
  std::shared_ptr<const QuestionBank> questionBank;
  std::shared_ptr<const LessonContent> lessonContent;
  std::vector<std::shared_ptr<CardDef>> cards;  // an entry may be null in hand-made flows
  std::vector<std::shared_ptr<TriggerDef>> triggers;
  std::u16string createdAt;
  std::u16string lastModified;
  int version = 1;

  // Content paths of the referenced assets, as stored; empty for inline or none.
  std::u16string lessonContentPath;
  std::u16string questionBankPath;

  // The asset's name ("流程：第一课时"), which identifies the lesson next to `lessonId`. A flow
  // copied at run time carries the copy's name.
  std::u16string AssetName() const;
  void SetAssetName(std::u16string name) { assetName_ = std::move(name); }

  int GetCardCount() const { return static_cast<int>(cards.size()); }
  // Every card type, with 0 for types without cards.
  std::map<CardType, int> GetCardTypeStatistics() const;
  int CalculateEstimatedDurationSeconds() const;
  void UpdateEstimatedMinutes();  // seconds / 60, rounded up

  // "[引导] → [题目-听音选字] × 2 → [奖励]"; "空流程" without cards.
  std::u16string GenerateFlowOutline() const;
  std::vector<FlowOutlineGroup> GetFlowOutlineGroups() const;
  static std::u16string GetCardLabel(const CardDef* card);
  static std::u16string FormatCardTypeGroup(const FlowOutlineGroup& group);

  void AddCard(std::shared_ptr<CardDef> card, int index = -1);
  bool RemoveCard(int index);
  bool MoveCard(int fromIndex, int toIndex);
  void AddTrigger(std::shared_ptr<TriggerDef> trigger);
  bool RemoveTrigger(int index);
  // lastModified = local now ("yyyy-MM-dd HH:mm:ss"); createdAt takes it while empty.
  void UpdateTimestamp();

  // The authoring rules: empty id, card rules, repeated ids, too few questions, triggers.
  ValidationResult Validate() const;

  void Read(CourseJsonReader& reader) override;
  // Loads the assets named by lessonContentPath and questionBankPath that are not linked yet.
  // Returns the fields that could not be linked ("lessonContent: no lesson content at SO/...").
  std::vector<std::string> LinkReferences(Resource& resource) override;

 protected:
  void AfterRead() override;  // a flow without createdAt is stamped once

 private:
  std::u16string assetName_;
};

// Local time now as "yyyy-MM-dd HH:mm:ss".
std::u16string LocalTimestamp();

}  // namespace zuvo::pinyin
