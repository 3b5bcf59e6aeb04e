#pragma once
// The book of wrong answers: one record per syllable the learner got wrong and one weak point
// per initial (shengmu) or final (yunmu) those answers charged, both kept in the save document
// (AppSave) and written with it after every change. The learner profile lists the heaviest weak
// points of each kind.
//
// Stateless: everything lives in the document. Records keep the order in which they were first
// made and lookups take the first match. Weak points made before the book had them are rebuilt
// once from the syllable records (the document's migration flag says it happened).
//
// Without a save service (no engine running) recording does nothing and queries answer empty.
// Nothing is thrown to the card. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pinyin/PinyinMistakeScope_zandor_20260610.h"
#include "pinyin/PinyinWeakPointRecord_zandor_20260610.h"

namespace zuvo::pinyin {

struct UserData;
struct MistakeRecord_zandor_20260604;

class MistakeBook_zandor_20260604 {
 public:
  static constexpr std::u16string_view KIND_SHENGMU_20260610 = u"shengmu";
  static constexpr std::u16string_view KIND_YUNMU_20260610 = u"yunmu";
  static constexpr int MAX_ACTIVE_DEBT_20260610 = 99;

  // Records one wrong answer to `correctPinyin` and saves. An empty or blank correct syllable
  // is ignored. `cardType` is the reporting card's tag ("ListenChoose", ...).
  static void RecordWrong_zandor_20260610(std::u16string_view correctPinyin,
                                          std::u16string_view wrongAnswer,
                                          std::u16string_view cardType,
                                          PinyinMistakeScope_zandor_20260610 scope);
  // No wrong answer, both parts charged.
  static void Record(std::u16string_view pinyin, std::u16string_view cardType);
  static void RecordShengmuWrong_zandor_20260610(std::u16string_view pinyin,
                                                 std::u16string_view wrongAnswer,
                                                 std::u16string_view cardType);
  static void RecordYunmuWrong_zandor_20260610(std::u16string_view pinyin,
                                               std::u16string_view wrongAnswer,
                                               std::u16string_view cardType);

  // The heaviest weak points: open debt, then charges, then the newest charge first; equal ones
  // in list order. An empty kind takes both kinds. Copies, for showing.
  static std::vector<PinyinWeakPointRecord_zandor_20260610> GetTopWeakPoints_zandor_20260610(
      int maxCount, std::u16string_view kind, bool activeOnly);
  // The document's weak point of that kind and value (normalised), or null. The pointer is valid
  // until the next recording.
  static PinyinWeakPointRecord_zandor_20260610* FindWeakPoint_zandor_20260610(
      std::u16string_view kind, std::u16string_view value);
  // Review counters of one weak point; a correct review lowers its debt by one. Each saves.
  static void MarkReviewShown_zandor_20260610(std::u16string_view kind, std::u16string_view value);
  static void MarkReviewCorrect_zandor_20260610(std::u16string_view kind,
                                                std::u16string_view value);

  // Trimmed, toneless, lower case, v written ü.
  static std::u16string NormalizePinyin_zandor_20260610(std::u16string_view pinyin);

  // Where the running lesson's id comes from (the lesson driver sets it); empty outside a
  // lesson, and while nothing is set.
  static void SetCurrentLessonIdSource(std::function<std::u16string()> source);

 private:
  using Part = std::pair<std::u16string, std::u16string>;  // (kind, value)

  static void EnsureLists_zandor_20260610(UserData& data);
  static void RecordFullMistake_zandor_20260610(UserData& data, const std::u16string& correct,
                                                const std::u16string& wrong,
                                                std::u16string_view cardType,
                                                const std::u16string& lessonId,
                                                const std::u16string& now);
  static std::vector<Part> ResolveWeakParts_zandor_20260610(
      const std::u16string& correct, const std::u16string& wrong,
      PinyinMistakeScope_zandor_20260610 scope);
  static void AddPart_zandor_20260610(std::vector<Part>& parts, std::u16string_view kind,
                                      const std::u16string& value);
  static void AddDiffParts_zandor_20260610(std::vector<Part>& parts, const std::u16string& correct,
                                           const std::u16string& wrong);
  static void AddFullParts_zandor_20260610(std::vector<Part>& parts, const std::u16string& correct);
  static void RecordWeakPoint_zandor_20260610(
      UserData& data, const Part& part, const std::u16string& correct, const std::u16string& wrong,
      std::u16string_view cardType, const std::u16string& lessonId, const std::u16string& now);
  static void BackfillWeakPointsFromLegacy_zandor_20260610(UserData& data);
  static bool BackfillWeakPointPart_zandor_20260610(UserData& data, std::u16string_view kind,
                                                    const std::u16string& value,
                                                    const MistakeRecord_zandor_20260604& record,
                                                    const std::u16string& p);
  static PinyinWeakPointRecord_zandor_20260610* FindExact(UserData& data, std::u16string_view kind,
                                                          std::u16string_view value);
  static std::u16string CurrentLessonId();
};

}  // namespace zuvo::pinyin
