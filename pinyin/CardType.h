#pragma once
// The kinds of lesson cards and of question cards, with the names the lesson flow files use
// ("Question", "ListenChoose") and the short labels and estimates authors see. Nothing here
// knows how a card plays.
#include <string>
#include <string_view>

namespace zuvo::pinyin {

enum class CardType : int {
  Question = 0,
  DisplayHint = 1,
  ListenRepeat = 2,
  GuideTutorial = 3,
  DisplayReward = 4,
  DisplayResult = 5,
  GuideTransition = 6,
  GuideToneIntro = 7,
  FinalReview = 8,
};
inline constexpr int kCardTypeCount = 9;

enum class QuestionType : int {
  ListenChoose = 0,
  ListenMatch = 1,
  ListenAssemble = 2,
  MatchPairs = 3,
  FillInBlank = 4,
  DragAndDrop = 5,
  RunnerCollect = 6,
  DragMatch = 7,
  PinyinFlow = 8,
};
inline constexpr int kQuestionTypeCount = 9;

// The value's name ("DisplayHint"); "Unknown" for a value outside the enumeration.
const char* CardTypeName(CardType type);
const char* QuestionTypeName(QuestionType type);
// Parses the name exactly as CardTypeName writes it; false for anything else.
bool ParseCardType(std::string_view name, CardType& out);
bool ParseQuestionType(std::string_view name, QuestionType& out);

// "题目", "讲解", ... ; "?" for FinalReview and for unknown values.
std::u16string CardTypeShortLabel(CardType type);
// "听音选字", ...; RunnerCollect and DragMatch show their value names.
std::u16string QuestionTypeDisplayName(QuestionType type);
// Authoring estimate in seconds; 30 for a value outside the table.
int QuestionTypeEstimatedSeconds(QuestionType type);

}  // namespace zuvo::pinyin
