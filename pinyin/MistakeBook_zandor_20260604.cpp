/*
 * Turns each reported wrong answer into a count on its syllable's record and on the weak points of
 * the parts it charges, then saves once. Syllables are normalised before they are split or
 * compared, so spelling variants meet in one record. Recording, querying and review marks first
 * pass through EnsureLists, which may rebuild weak points from the syllable records and save, so
 * even a query can change the document. Pointers to weak points lead into the document's vector
 * and do not outlive its growth.
 */
#include "pinyin/MistakeBook_zandor_20260604.h"

#include <algorithm>
#include <climits>

#include "pinyin/AppSave.h"
#include "pinyin/CourseClock.h"
#include "pinyin/PinyinSplit_zandor_20260604.h"
#include "pinyin/TextUtil.h"
#include "pinyin/UserData.h"

namespace zuvo::pinyin {

using Self = MistakeBook_zandor_20260604;

namespace {

// Counts from a stored document may be anything: add without overflowing.
int SaturatingAdd(int a, int b) {
  // The sum is formed in the wider type, because signed int overflow is undefined. With a 32-bit
  // int, 2147483647 + 1 stays 2147483647.
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

std::function<std::u16string()>& LessonIdSource() {
  // Created on first use, so a source can be set even during static initialisation. Setting and
  // reading share this one object.
  static std::function<std::u16string()> source;
  return source;
}

}  // namespace

void Self::SetCurrentLessonIdSource(std::function<std::u16string()> source) {
  LessonIdSource() = std::move(source);
}

std::u16string Self::CurrentLessonId() {
  // Calling an empty std::function throws, hence the test before the call.
  return LessonIdSource() ? LessonIdSource()() : std::u16string();
}

std::u16string Self::NormalizePinyin_zandor_20260610(std::u16string_view pinyin) {
  if (pinyin.empty()) return {};
  // Replacing v last makes "nv" and "nü" the same key. Stored weak point values are compared
  // exactly, so a change to these steps would separate new answers from points already saved.
  std::u16string out = PinyinSplit_zandor_20260604::StripTone(text::Trim(pinyin));
  std::replace(out.begin(), out.end(), u'v', u'ü');
  return out;
}

// --- Recording -----------------------------------------------------------------------------

void Self::RecordWrong_zandor_20260610(std::u16string_view correctPinyin,
                                       std::u16string_view wrongAnswer,
                                       std::u16string_view cardType,
                                       PinyinMistakeScope_zandor_20260610 scope) {
  // A blank syllable names nothing to learn: it would only leave a record without a syllable.
  if (text::IsBlank(correctPinyin)) return;
  AppSave* save = AppSave::Instance();
  if (!save) return;
  UserData& data = *save->CurrentUserData();
  // This must come before the new mistake is recorded. Otherwise a pending rebuild would already
  // count this answer from its syllable record, and the loop below would count it again.
  EnsureLists_zandor_20260610(data);

  const std::u16string correct = NormalizePinyin_zandor_20260610(correctPinyin);
  const std::u16string wrong = NormalizePinyin_zandor_20260610(wrongAnswer);
  const std::u16string lessonId = CurrentLessonId();
  const std::u16string now = CourseClock::NowText();  // one time for every record touched

  RecordFullMistake_zandor_20260610(data, correct, wrong, cardType, lessonId, now);
  // One answer can charge two weak points, one, or none; the syllable's own record has been
  // updated in any case.
  for (const Part& part : ResolveWeakParts_zandor_20260610(correct, wrong, scope))
    RecordWeakPoint_zandor_20260610(data, part, correct, wrong, cardType, lessonId, now);
  save->Save();
}

// The empty wrong answer also overwrites the one kept from an earlier mistake on this syllable.
void Self::Record(std::u16string_view pinyin, std::u16string_view cardType) {
  RecordWrong_zandor_20260610(pinyin, u"", cardType,
                              PinyinMistakeScope_zandor_20260610::FullPinyin);
}

void Self::RecordShengmuWrong_zandor_20260610(std::u16string_view pinyin,
                                              std::u16string_view wrongAnswer,
                                              std::u16string_view cardType) {
  // The scope limits only the weak points: the whole syllable still gets its count. A syllable
  // without an initial charges no weak point here.
  RecordWrong_zandor_20260610(pinyin, wrongAnswer, cardType,
                              PinyinMistakeScope_zandor_20260610::ShengmuOnly);
}

void Self::RecordYunmuWrong_zandor_20260610(std::u16string_view pinyin,
                                            std::u16string_view wrongAnswer,
                                            std::u16string_view cardType) {
  RecordWrong_zandor_20260610(pinyin, wrongAnswer, cardType,
                              PinyinMistakeScope_zandor_20260610::YunmuOnly);
}

void Self::RecordFullMistake_zandor_20260610(UserData& data, const std::u16string& correct,
                                             const std::u16string& wrong,
                                             std::u16string_view cardType,
                                             const std::u16string& lessonId,
                                             const std::u16string& now) {
  auto& records = data.mistakeRecords_zandor_20260604;
  auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) {
    // The stored syllable is normalised for the comparison too, so a record saved as "nv" is found
    // for "nü" and keeps its stored spelling.
    return NormalizePinyin_zandor_20260610(r.pinyin) == correct;
  });
  if (it == records.end()) {
    records.push_back({});
    records.back().pinyin = correct;
    // Growing the vector may have moved it, so the iterator is taken anew.
    it = std::prev(records.end());
  }
  auto [initial, final] = PinyinSplit_zandor_20260604::Split(correct);
  it->shengmu = initial;
  it->yunmu = final;
  it->wrongCount = SaturatingAdd(it->wrongCount, 1);
  it->lastCardType = std::u16string(cardType);
  it->lastLessonId = lessonId;
  it->lastWrongAnswer_zandor_20260610 = wrong;
  it->lastWrongAt_zandor_20260610 = now;
}

// Picks the parts to charge. If "ba" splits into b and a, and "pa" into p and a, answering "pa"
// for "ba" charges only b in the automatic scope.
std::vector<Self::Part> Self::ResolveWeakParts_zandor_20260610(
    const std::u16string& correct, const std::u16string& wrong,
    PinyinMistakeScope_zandor_20260610 scope) {
  std::vector<Part> parts;
  switch (scope) {
    case PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff:
      AddDiffParts_zandor_20260610(parts, correct, wrong);
      // No difference was chargeable: the answer was empty, its parts were equal, or the differing
      // part is empty in the correct syllable. For "an" answered as "ban", the missing initial
      // cannot be charged, so the final "an" is.
      if (parts.empty()) AddFullParts_zandor_20260610(parts, correct);
      break;
    case PinyinMistakeScope_zandor_20260610::YunmuOnly:
      AddPart_zandor_20260610(parts, KIND_YUNMU_20260610,
                              PinyinSplit_zandor_20260604::Split(correct).second);
      break;
    case PinyinMistakeScope_zandor_20260610::ShengmuOnly:
      AddPart_zandor_20260610(parts, KIND_SHENGMU_20260610,
                              PinyinSplit_zandor_20260604::Split(correct).first);
      break;
    default:
      AddFullParts_zandor_20260610(parts, correct);
      break;
  }
  return parts;
}

void Self::AddPart_zandor_20260610(std::vector<Part>& parts, std::u16string_view kind,
                                   const std::u16string& value) {
  // A syllable without an initial yields an empty value, which must not become a weak point.
  if (value.empty()) return;
  Part part{std::u16string(kind), value};
  // Keeps one answer from charging the same part twice.
  if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(std::move(part));
}

void Self::AddDiffParts_zandor_20260610(std::vector<Part>& parts, const std::u16string& correct,
                                        const std::u16string& wrong) {
  // Without an answer there is nothing to compare; the list stays empty and the caller falls back
  // to both parts.
  if (wrong.empty()) return;
  auto [initial, final] = PinyinSplit_zandor_20260604::Split(correct);
  auto [wrongInitial, wrongFinal] = PinyinSplit_zandor_20260604::Split(wrong);
  // The charged values are always the correct syllable's.
  if (initial != wrongInitial) AddPart_zandor_20260610(parts, KIND_SHENGMU_20260610, initial);
  if (final != wrongFinal) AddPart_zandor_20260610(parts, KIND_YUNMU_20260610, final);
}

void Self::AddFullParts_zandor_20260610(std::vector<Part>& parts, const std::u16string& correct) {
  auto [initial, final] = PinyinSplit_zandor_20260604::Split(correct);
  AddPart_zandor_20260610(parts, KIND_SHENGMU_20260610, initial);
  AddPart_zandor_20260610(parts, KIND_YUNMU_20260610, final);
}

void Self::RecordWeakPoint_zandor_20260610(
    UserData& data, const Part& part, const std::u16string& correct, const std::u16string& wrong,
    std::u16string_view cardType, const std::u16string& lessonId, const std::u16string& now) {
  // The match is exact, which works because the parts come from a syllable that is already
  // normalised.
  PinyinWeakPointRecord_zandor_20260610* point = FindExact(data, part.first, part.second);
  if (!point) {
    data.pinyinWeakPointRecords_zandor_20260610.push_back({});
    // Taken after the insertion, since growing the vector may move its elements.
    point = &data.pinyinWeakPointRecords_zandor_20260610.back();
    point->kind = part.first;
    point->value = part.second;
  }
  point->wrongCount = SaturatingAdd(point->wrongCount, 1);
  // The debt stops at the cap while the total goes on: the 100th mistake without a review gives
  // wrongCount 100 and activeDebt 99.
  point->activeDebt = std::min(MAX_ACTIVE_DEBT_20260610, SaturatingAdd(point->activeDebt, 1));
  point->lastWrongPinyin = correct;
  point->lastWrongAnswer = wrong;
  point->lastCardType = std::u16string(cardType);
  point->lastLessonId = lessonId;
  point->lastWrongAt = now;
}

// --- Queries and review marks --------------------------------------------------------------

std::vector<PinyinWeakPointRecord_zandor_20260610> Self::GetTopWeakPoints_zandor_20260610(
    int maxCount, std::u16string_view kind, bool activeOnly) {
  std::vector<PinyinWeakPointRecord_zandor_20260610> out;
  AppSave* save = AppSave::Instance();
  if (!save) return out;
  UserData& data = *save->CurrentUserData();
  EnsureLists_zandor_20260610(data);
  for (const auto& point : data.pinyinWeakPointRecords_zandor_20260610) {
    if (!kind.empty() && point.kind != kind) continue;
    if (activeOnly && point.activeDebt <= 0) continue;
    // Copies are collected, so the sorting below leaves the document's own order alone.
    out.push_back(point);
  }
  // Stable: points equal in all three keys keep their list order. The time format sorts as
  // text, and an empty time comes last.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    // Open debt outweighs history: debt 3 with 5 mistakes comes before debt 2 with 40.
    if (a.activeDebt != b.activeDebt) return a.activeDebt > b.activeDebt;
    if (a.wrongCount != b.wrongCount) return a.wrongCount > b.wrongCount;
    return a.lastWrongAt > b.lastWrongAt;
  });
  // A negative count gives an empty list, and the inner minimum keeps resize from padding a short
  // list with blank records.
  out.resize(std::min(out.size(), static_cast<size_t>(std::max(0, maxCount))));
  return out;
}

PinyinWeakPointRecord_zandor_20260610* Self::FindExact(UserData& data, std::u16string_view kind,
                                                       std::u16string_view value) {
  for (auto& point : data.pinyinWeakPointRecords_zandor_20260610)
    if (point.kind == kind && point.value == value) return &point;
  return nullptr;
}

PinyinWeakPointRecord_zandor_20260610* Self::FindWeakPoint_zandor_20260610(
    std::u16string_view kind, std::u16string_view value) {
  if (kind.empty() || value.empty()) return nullptr;
  AppSave* save = AppSave::Instance();
  if (!save) return nullptr;
  UserData& data = *save->CurrentUserData();
  EnsureLists_zandor_20260610(data);
  // Only the value is normalised, so "v" finds "ü"; the kind must match the stored text exactly.
  return FindExact(data, kind, NormalizePinyin_zandor_20260610(value));
}

void Self::MarkReviewShown_zandor_20260610(std::u16string_view kind, std::u16string_view value) {
  PinyinWeakPointRecord_zandor_20260610* point = FindWeakPoint_zandor_20260610(kind, value);
  if (!point) return;
  point->reviewShownCount += 1;
  point->lastReviewAt = CourseClock::NowText();
  // The service exists here, because the lookup returns null without it.
  AppSave::Instance()->Save();
}

void Self::MarkReviewCorrect_zandor_20260610(std::u16string_view kind, std::u16string_view value) {
  PinyinWeakPointRecord_zandor_20260610* point = FindWeakPoint_zandor_20260610(kind, value);
  if (!point) return;
  point->reviewCorrectCount += 1;
  // Debt is not taken below zero, and wrongCount stays as it was. A point going from 1 to 0 drops
  // out of active-only queries but remains in the others.
  if (point->activeDebt > 0) point->activeDebt -= 1;
  point->lastReviewAt = CourseClock::NowText();
  AppSave::Instance()->Save();
}

// --- The one-time rebuild from older documents ---------------------------------------------

void Self::EnsureLists_zandor_20260610(UserData& data) {
  // The lists always exist here; what remains is the rebuild of weak points, once.
  BackfillWeakPointsFromLegacy_zandor_20260610(data);
}

void Self::BackfillWeakPointsFromLegacy_zandor_20260610(UserData& data) {
  if (data.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610) return;
  bool changed = false;
  for (const auto& record : data.mistakeRecords_zandor_20260604) {
    // Zero or negative stored counts carry no mistakes to charge.
    if (record.wrongCount < 1) continue;
    const std::u16string p = NormalizePinyin_zandor_20260610(record.pinyin);
    auto [initial, final] = PinyinSplit_zandor_20260604::Split(p);
    changed |=
        BackfillWeakPointPart_zandor_20260610(data, KIND_SHENGMU_20260610, initial, record, p);
    // With |= the call runs whatever changed holds; a short-circuiting || would skip the final
    // once the initial had been added.
    changed |= BackfillWeakPointPart_zandor_20260610(data, KIND_YUNMU_20260610, final, record, p);
  }
  // Set before saving, so the flag and the rebuilt points are stored together. Points stored
  // without it would be charged again after the next load.
  data.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610 = true;
  // Otherwise the flag reaches storage with the next save.
  if (changed)
    if (AppSave* save = AppSave::Instance()) save->Save();
}

bool Self::BackfillWeakPointPart_zandor_20260610(UserData& data, std::u16string_view kind,
                                                 const std::u16string& value,
                                                 const MistakeRecord_zandor_20260604& record,
                                                 const std::u16string& p) {
  // False tells the caller that this part gave no reason to save.
  if (value.empty()) return false;
  PinyinWeakPointRecord_zandor_20260610* point = FindExact(data, kind, value);
  if (!point) {
    data.pinyinWeakPointRecords_zandor_20260610.push_back({});
    point = &data.pinyinWeakPointRecords_zandor_20260610.back();
    point->kind = std::u16string(kind);
    point->value = value;
  }
  // Records sharing a part add up: "ba" with 60 mistakes and "bo" with 50 give the initial b a
  // wrongCount of 110 and, after the cap, an activeDebt of 99.
  point->wrongCount = SaturatingAdd(point->wrongCount, record.wrongCount);
  point->activeDebt =
      std::min(MAX_ACTIVE_DEBT_20260610, SaturatingAdd(point->activeDebt, record.wrongCount));
  // These details come from the last contributing record in list order, whatever the times say.
  point->lastWrongPinyin = p;
  point->lastWrongAnswer = record.lastWrongAnswer_zandor_20260610;
  point->lastCardType = record.lastCardType;
  point->lastLessonId = record.lastLessonId;
  point->lastWrongAt = record.lastWrongAt_zandor_20260610;
  return true;
}

}  // namespace zuvo::pinyin
