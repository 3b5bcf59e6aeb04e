#pragma once
// One card of a lesson flow as authored: which kind of card plays it, its id, texts, and how it
// takes its content. A definition of the flow asset is shared read-only by everyone who plays it;
// a trigger inserts a Clone().
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pinyin/CardType.h"
#include "pinyin/Color.h"
#include "pinyin/ListenAssembleCardOptions.h"

namespace zuvo::pinyin {

class CourseJsonReader;

struct CardDef {
  CardType type = CardType::Question;
  std::u16string dataId;
  QuestionType questionType = QuestionType::ListenChoose;
  std::u16string title;
  std::u16string content;
  std::optional<ListenAssembleCardOptions> listenAssembleOptions = ListenAssembleCardOptions{};
  bool autoGenerateFromContent = false;
  int contentIndex = -1;  // outside the primary items: the generator picks one at random
  std::u16string customContent;
  std::vector<std::u16string> labels;
  std::u16string unselectedButtonText;
  bool requireSuccessToAdvance = false;  // a wrong answer replays the card
  std::u16string notes;
  bool isSlot = false;
  std::u16string slotSpec;

  // "[Type] dataId", or "[Type] (未设置)" without an id.
  std::u16string GetDisplayName() const;
  // The question type's display name for a Question, else empty.
  std::u16string GetQuestionTypeDisplayName() const;
  std::u16string GetFullDisplayName() const;
  int GetEstimatedDurationSeconds() const;
  int GetQuestionTypeEstimatedSeconds() const;
  // The first rule the definition breaks, as the author reads it; true with an empty message.
  bool IsValid(std::u16string& errorMessage) const;
  // A deep copy; missing listen-assemble options become default ones.
  std::shared_ptr<CardDef> Clone() const;
  bool HasInlineListenAssembleConfig() const;
  Color GetColor() const;

  // Fills the definition from its stored form; `type` is required.
  void Read(CourseJsonReader& reader);
};

}  // namespace zuvo::pinyin
