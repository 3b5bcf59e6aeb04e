/*
 * Maps card and question kinds to their stored names, author labels and time estimates, and parses
 * the names back. Names and estimates sit in arrays indexed by the enumerator's number, while the
 * labels come from switches. A value outside the enumeration gets a fallback instead of an
 * out-of-range array access.
 */
#include "pinyin/CardType.h"

#include <array>

namespace zuvo::pinyin {

namespace {

// Entry i names the CardType numbered i, so the order must follow the enumeration. Swapping two
// entries would make stored names parse as the wrong kind.
constexpr std::array<const char*, kCardTypeCount> kCardNames = {
    "Question",      "DisplayHint",     "ListenRepeat",   "GuideTutorial", "DisplayReward",
    "DisplayResult", "GuideTransition", "GuideToneIntro", "FinalReview"};

constexpr std::array<const char*, kQuestionTypeCount> kQuestionNames = {
    "ListenChoose", "ListenMatch",   "ListenAssemble", "MatchPairs", "FillInBlank",
    "DragAndDrop",  "RunnerCollect", "DragMatch",      "PinyinFlow"};

// Same order as kQuestionNames: entry 2, ListenAssemble, is 50 seconds. The array size catches too
// many entries, but a missing one would silently become 0.
constexpr std::array<int, kQuestionTypeCount> kQuestionSeconds = {30, 45, 50, 45, 35,
                                                                  40, 30, 30, 60};

}  // namespace

const char* CardTypeName(CardType type) {
  int i = static_cast<int>(type);
  // The range test comes first because a cast from an arbitrary int can produce any number, and
  // operator[] does not check bounds.
  return i >= 0 && i < kCardTypeCount ? kCardNames[i] : "Unknown";
}

const char* QuestionTypeName(QuestionType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kQuestionTypeCount ? kQuestionNames[i] : "Unknown";
}

bool ParseCardType(std::string_view name, CardType& out) {
  // Compares whole names with case, so "question" does not match "Question". On failure out keeps
  // its old value, which lets a caller hold on to a default.
  for (int i = 0; i < kCardTypeCount; ++i) {
    if (name == kCardNames[i]) {
      out = static_cast<CardType>(i);
      return true;
    }
  }
  return false;
}

bool ParseQuestionType(std::string_view name, QuestionType& out) {
  for (int i = 0; i < kQuestionTypeCount; ++i) {
    if (name == kQuestionNames[i]) {
      out = static_cast<QuestionType>(i);
      return true;
    }
  }
  return false;
}

std::u16string CardTypeShortLabel(CardType type) {
  switch (type) {
    case CardType::Question:
      return u"题目";
    case CardType::DisplayHint:
      return u"讲解";
    case CardType::ListenRepeat:
      return u"朗读";
    case CardType::GuideTutorial:
      return u"引导";
    case CardType::DisplayReward:
      return u"奖励";
    case CardType::DisplayResult:
      return u"结果";
    case CardType::GuideTransition:
      return u"过渡";
    case CardType::GuideToneIntro:
      return u"四声调";
    case CardType::FinalReview:
      return u"?";
  }
  return u"?";
}

std::u16string QuestionTypeDisplayName(QuestionType type) {
  switch (type) {
    case QuestionType::ListenChoose:
      return u"听音选字";
    case QuestionType::ListenMatch:
      return u"听音配对";
    case QuestionType::ListenAssemble:
      return u"听音拼装";
    case QuestionType::MatchPairs:
      return u"配对题";
    case QuestionType::FillInBlank:
      return u"填空题";
    case QuestionType::DragAndDrop:
      return u"拖拽题";
    case QuestionType::RunnerCollect:
      return u"RunnerCollect";
    case QuestionType::DragMatch:
      return u"DragMatch";
    case QuestionType::PinyinFlow:
      return u"拼音节奏";
  }
  return u"";
}

int QuestionTypeEstimatedSeconds(QuestionType type) {
  int i = static_cast<int>(type);
  // PinyinFlow (8) reads the last entry, 60; a value of 9 or -1 falls back to 30.
  return i >= 0 && i < kQuestionTypeCount ? kQuestionSeconds[i] : 30;
}

}  // namespace zuvo::pinyin
