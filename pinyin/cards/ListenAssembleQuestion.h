#pragma once
// One listen-and-assemble question: the syllable's initial (shown locked in front), the tokens
// the learner must place in order, the other candidates, and how the prompt sounds. A course
// data asset (SO/听音拼装/...), found by questionId through LessonResourceManager; a card also
// builds one in memory from a definition's inline options.
//
// Answers are compared by instanceId, so every id must be non-empty and unique within its list.
// Files carry no authoring step that guarantees it: EnsureInstanceIds runs after every read
// (empty ids get a fresh one, repeats get a suffix, each logged), otherwise two empty ids would
// compare equal and a distractor with the answer's text would be judged right.
#include <memory>
#include <string>
#include <vector>

#include "pinyin/CourseDataAsset.h"

namespace zuvo::pinyin {

class ListenAssembleQuestion : public CourseDataAsset {
 public:
  struct TokenDefinition {
    std::u16string instanceId;
    std::u16string tokenId;
    std::u16string displayText;
    std::u16string icon;       // sprite path, empty for none
    std::u16string audioClip;  // stored only
    std::u16string notes;      // stored only
  };

  std::u16string questionId;
  std::u16string displayName;
  std::u16string promptAudio;  // clip path of the whole syllable, empty for none
  std::u16string hostSingleWordPrompt_zandor_20260609;
  std::u16string tonedPinyin_zandor_20260615;
  std::u16string transcript;
  int maxAttempts = 2;                 // stored only
  bool keepWrongTokensInPlace = true;  // stored only
  float promptCooldownSeconds = 1;     // stored only
  bool autoPlayPromptOnEnter = true;
  bool shuffleCandidates = true;     // stored only: the bank is sorted by sound name
  bool allowSlotSwap = true;         // stored only
  bool spawnBankPlaceholder = true;  // stored only
  bool allowEarlyCheck = true;
  std::u16string shengmu;
  std::vector<TokenDefinition> correctSequence;
  std::vector<TokenDefinition> distractors;

  // Makes every id of each list non-empty and unique within that list (the same id may stand
  // once in each list). Returns the number of ids changed.
  int EnsureInstanceIds();
  // 32 hex digits from the engine's shared random source (repeatable under --seed).
  static std::u16string NewGuid();

  void Read(CourseJsonReader& reader) override;

 protected:
  void AfterRead() override;
};

}  // namespace zuvo::pinyin
