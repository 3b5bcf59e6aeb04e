/*
 * Turns question cards and a lesson's items into questions with a correct answer and a list of
 * options. GenerateQuestionModel picks the target item and BuildForItem sets the answer and sound
 * before handing over to the options method for the question type; those methods read both from
 * the question, so that order must stay. Listen-choose and listen-match fill empty places with
 * made-up pinyin from FallbackCandidates, while match-pairs uses lesson items alone.
 * GenerateListenMatchQuestion is a separate route that draws its items straight from the lesson.
 */
#include "pinyin/QuestionContentGenerator.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/PinyinSyllables.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

bool Contains(const std::vector<std::u16string>& list, std::u16string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

template <class T>
void Shuffle(std::vector<T>& list) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) {
    // Draws from position i to the end, i included, so an item may stay where it is. Drawing from
    // the whole list at each step would make some orders likelier than others.
    int j = engine::Random::Range(i, n);
    std::swap(list[i], list[j]);
  }
}

// Primary items with distinct display texts, first occurrence kept.
std::vector<const LearningItem*> DistinctPrimary(const LessonContent& content) {
  std::vector<const LearningItem*> items;
  std::vector<std::u16string> texts;
  for (const auto* item : content.GetPrimaryContent()) {
    // Items are compared by text alone: with the texts a, o, a the third item is dropped even if
    // it differs in other ways.
    if (Contains(texts, item->GetDisplayText())) continue;
    texts.push_back(item->GetDisplayText());
    items.push_back(item);
  }
  return items;
}

// (initial, rest) as written: no ü rewriting, since the rest is spliced into new spellings.
std::pair<std::u16string, std::u16string> WrittenSplit(const std::u16string& plain) {
  // Two-letter initials go first; otherwise "zhang" would split into "z" and "hang" instead of
  // "zh" and "ang".
  for (const auto& initial : PinyinSyllables::Units()) {
    if (!PinyinSyllables::IsInitial(initial) || initial.size() != 2) continue;
    if (text::StartsWith(plain, initial)) return {initial, plain.substr(2)};
  }
  if (!plain.empty() && PinyinSyllables::IsInitial(plain.substr(0, 1))) {
    return {plain.substr(0, 1), plain.substr(1)};
  }
  return {u"", plain};
}

}  // namespace

// Created on the first call and then shared, so the default content set on it applies to every
// caller.
QuestionContentGenerator& QuestionContentGenerator::Instance() {
  static QuestionContentGenerator instance;
  return instance;
}

// The mapping runs one way and is not symmetric: b gives p, but p gives d, d gives t and t gives
// b.
char16_t QuestionContentGenerator::GetSimilarCharacter(char16_t c) {
  switch (c) {
    case u'a':
      return u'o';
    case u'b':
      return u'p';
    case u'd':
      return u't';
    case u'e':
      return u'i';
    case u'g':
      return u'k';
    case u'h':
      return u'g';
    case u'i':
      return u'u';
    case u'k':
      return u'h';
    case u'o':
      return u'e';
    case u'p':
      return u'd';
    case u't':
      return u'b';
    case u'u':
      return u'a';
    default:
      return 0;  // no look-alike: inventing one ("{" for z) gives no pinyin
  }
}

// The order is the ranking, since GenerateFallbackOption takes the first unused entry: closest
// confusions first, broad sweeps over all units last. For "má" the tones mā, mǎ and mà come first,
// then the look-alike "mó" from changing a to o.
std::vector<std::u16string> QuestionContentGenerator::FallbackCandidates(
    const std::u16string& target) {
  std::vector<std::u16string> out;
  int tone = 0, marks = 0;
  const std::u16string plain = PinyinSyllables::StripTone(target, tone, marks);
  // Text with more than one tone mark is more than a single syllable, so it gets no made-up
  // options.
  if (plain.empty() || marks > 1) return out;
  const bool isUnit = PinyinSyllables::IsUnit(plain);
  const bool isSyllable = PinyinSyllables::IsSyllable(plain);
  if (!isUnit && !isSyllable) return out;

  auto add = [&](const std::u16string& written) {
    // All candidates enter the list here, so the steps below may offer the target itself, repeats
    // or impossible spellings freely. The comparison uses the written form, tone included.
    if (written != target && !Contains(out, written) && PinyinSyllables::IsPinyin(written)) {
      out.push_back(written);
    }
  };
  // A toneless candidate, carrying the target's tone where it can take one.
  auto put = [&](const std::u16string& candidate) {
    // Candidates must be of the target's kind. Text that is both a unit and a syllable, such as
    // "a", counts as a unit.
    bool real =
        isUnit ? PinyinSyllables::IsUnit(candidate) : PinyinSyllables::IsSyllable(candidate);
    if (!real) return;
    // An initial cannot carry a tone mark, so for the target "ā" the candidate "b" is dropped
    // rather than shown without a tone.
    if (tone > 0 && PinyinSyllables::IsInitial(candidate)) return;
    add(PinyinSyllables::ApplyTone(candidate, tone));
  };
  auto otherTones = [&]() {
    // A toneless target gets no toned variants, so "ma" is not offered next to "mā".
    if (tone == 0) return;
    for (int t = 1; t <= 4; ++t) {
      if (t != tone) add(PinyinSyllables::ApplyTone(plain, t));
    }
  };
  auto lookAlike = [&](size_t at) {
    if (at >= plain.size()) return;
    char16_t similar = GetSimilarCharacter(plain[at]);
    if (!similar) return;
    std::u16string changed = plain;
    changed[at] = similar;
    put(changed);
  };

  otherTones();
  if (isUnit) {
    // Longer units such as "ang" skip the letter swap and start with the similar units.
    if (plain.size() == 1) lookAlike(0);
    for (const auto& unit : PinyinSyllables::SimilarUnits(plain)) put(unit);
    // Units of the target's own kind come before the rest: an initial is first set against other
    // initials. The pass over all units after that can only add what this one left out.
    const bool initial = PinyinSyllables::IsInitial(plain);
    for (const auto& unit : PinyinSyllables::Units()) {
      if (PinyinSyllables::IsInitial(unit) == initial) put(unit);
    }
    for (const auto& unit : PinyinSyllables::Units()) put(unit);
    return out;
  }
  // Syllables: the look-alike letter at the end, the start and the second place, then
  // neighbouring initials and finals.
  lookAlike(plain.size() - 1);
  lookAlike(0);
  // In a two-letter syllable the second place is also the last, which has already been tried.
  if (plain.size() >= 3) lookAlike(1);
  // For "ban" this gives "b" and "an"; the loops below change one part and keep the other, and put
  // drops any join that is not a syllable.
  auto [initial, rest] = WrittenSplit(plain);
  if (!initial.empty()) {
    for (const auto& other : PinyinSyllables::SimilarUnits(initial)) {
      if (PinyinSyllables::IsInitial(other)) put(other + rest);
    }
  }
  for (const auto& other : PinyinSyllables::SimilarUnits(rest)) {
    if (!PinyinSyllables::IsInitial(other)) put(initial + other);
  }
  if (!initial.empty()) {
    for (const auto& other : PinyinSyllables::Units()) {
      if (PinyinSyllables::IsInitial(other)) put(other + rest);
    }
  }
  // With no initial the prefix is empty, so this replaces the whole spelling.
  for (const auto& other : PinyinSyllables::Units()) {
    if (!PinyinSyllables::IsInitial(other)) put(initial + other);
  }
  return out;
}

// The candidates are rebuilt in the same order on each call, so a caller must add the result to
// its used list before asking again, or it gets the same option back.
std::u16string QuestionContentGenerator::GenerateFallbackOption(
    const std::u16string& target, const std::vector<std::u16string>& used) {
  for (const auto& candidate : FallbackCandidates(target)) {
    if (!Contains(used, candidate)) return candidate;
  }
  return {};
}

std::optional<QuestionModel> QuestionContentGenerator::GenerateQuestionModel(
    const CardDef& cardDef, LessonResourceManager* resourceManager,
    const LessonContent* lessonContent, const QuestionBank* /*questionBank*/) {
  if (cardDef.type != CardType::Question) {
    engine::Log::Error(std::string("CardDef类型不是Question: ") + CardTypeName(cardDef.type));
    return std::nullopt;
  }
  if (!lessonContent) lessonContent = defaultLessonContent_.get();
  // The fixed placeholder needs no lesson, so it is returned before the content check.
  if (!cardDef.autoGenerateFromContent) {
    QuestionModel q;
    q.dataId = cardDef.dataId;
    q.correctAnswer = u"默认答案";
    for (const char16_t* text : {u"默认答案", u"e", u"i"}) q.options.emplace_back(text, u"");
    return q;
  }
  if (!lessonContent) {
    engine::Log::Error("LessonContent为空，无法自动生成题目");
    return std::nullopt;
  }
  auto items = lessonContent->GetPrimaryContent();
  if (items.empty()) {
    engine::Log::Error("课程内容中没有主要学习项");
    return std::nullopt;
  }
  const int n = static_cast<int>(items.size());
  // The index counts primary items with repeated texts included. With three items, 0 to 2 choose
  // that item, while -1 or 3 draws one at random.
  const LearningItem* target = cardDef.contentIndex >= 0 && cardDef.contentIndex < n
                                   ? items[cardDef.contentIndex]
                                   : items[engine::Random::Range(0, n)];
  QuestionModel q = BuildForItem(*target, cardDef.questionType, resourceManager, *lessonContent);
  q.dataId = cardDef.dataId;
  return q;
}

QuestionModel QuestionContentGenerator::BuildForItem(const LearningItem& item, QuestionType type,
                                                     LessonResourceManager* resourceManager,
                                                     const LessonContent& content) {
  QuestionModel q;
  q.correctAnswer = item.GetDisplayText();
  if (resourceManager) q.audioClip = resourceManager->GetAudioClip(q.correctAnswer);
  q.questionType = type;
  switch (type) {
    case QuestionType::ListenMatch:
      ListenMatchOptions(q, content);
      break;
    case QuestionType::ListenAssemble:
      engine::Log::Warning("[QuestionContentGenerator] 当前未实现ListenAssemble题型的自动生成。");
      break;
    case QuestionType::MatchPairs:
      MatchPairsOptions(q, resourceManager, content);
      break;
    case QuestionType::FillInBlank:
      // The answer is the only option here; no distractors are added.
      q.options.emplace_back(q.correctAnswer, u"");
      break;
    // Besides ListenChoose this takes every type without a case above, DragAndDrop among them.
    default:
      ListenChooseOptions(q, item, content);
      break;
  }
  return q;
}

void QuestionContentGenerator::ListenChooseOptions(QuestionModel& q, const LearningItem& item,
                                                   const LessonContent& content) {
  // Starting with the answer keeps both lesson distractors and made-up options from repeating it.
  std::vector<std::u16string> used{q.correctAnswer};
  q.options.emplace_back(q.correctAnswer, u"");
  // Every candidate is asked for, so a repeated text does not leave the question short.
  for (const auto& text : content.GenerateSimpleDistractors(&item, INT32_MAX)) {
    if (static_cast<int>(q.options.size()) >= kMaxOptions) break;
    if (Contains(used, text)) continue;
    used.push_back(text);
    q.options.emplace_back(text, u"");
  }
  // A lesson with two distinct texts leaves two places to fill here. When the target is not pinyin
  // the first fallback is empty and the question stays shorter.
  while (static_cast<int>(q.options.size()) < kMaxOptions) {
    std::u16string fallback = GenerateFallbackOption(q.correctAnswer, used);
    if (fallback.empty()) break;
    used.push_back(fallback);
    q.options.emplace_back(fallback, u"");
  }
  // The answer was added first, so without this it would always be the first option.
  Shuffle(q.options);
}

void QuestionContentGenerator::ListenMatchOptions(QuestionModel& q, const LessonContent& content) {
  std::vector<std::u16string> used{q.correctAnswer};
  // Only the correct option is given the sound. The list is not shuffled here, so this option
  // stays first.
  q.options.emplace_back(q.correctAnswer, u"", q.audioClip);
  std::vector<const LearningItem*> candidates;
  for (const auto* item : DistinctPrimary(content)) {
    if (item->GetDisplayText() != q.correctAnswer) candidates.push_back(item);
  }
  while (!candidates.empty() && static_cast<int>(q.options.size()) < kMaxOptions) {
    int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    const std::u16string& text = candidates[pick]->GetDisplayText();
    used.push_back(text);
    q.options.emplace_back(text, u"");
    // Removes only the pointer from the draw, so no item is picked twice and the lesson's item
    // stays intact.
    candidates.erase(candidates.begin() + pick);
  }
  while (static_cast<int>(q.options.size()) < kMaxOptions) {
    std::u16string fallback = GenerateFallbackOption(q.correctAnswer, used);
    if (fallback.empty()) break;
    used.push_back(fallback);
    q.options.emplace_back(fallback, u"");
  }
  engine::Log::Info("[QuestionContentGenerator] 生成听音配对题目，共 " +
                    std::to_string(q.options.size()) + " 个配对项");
}

void QuestionContentGenerator::MatchPairsOptions(QuestionModel& q,
                                                 LessonResourceManager* resourceManager,
                                                 const LessonContent& content) {
  // Without a resource manager every picture is empty, so the question ends up with the correct
  // pair alone.
  auto sticker = [&](const std::u16string& text) {
    return resourceManager ? resourceManager->GetSticker(text) : std::u16string();
  };
  std::vector<std::u16string> used{q.correctAnswer};
  std::u16string own = sticker(q.correctAnswer);
  // The correct pair stays even without its picture: a question never loses its answer.
  if (own.empty()) {
    engine::Log::Warning(u"无法为主要目标 '" + q.correctAnswer + u"' 找到贴纸，此配对没有图片。");
  }
  q.options.emplace_back(q.correctAnswer, own);
  std::vector<const LearningItem*> candidates;
  for (const auto* item : DistinctPrimary(content)) {
    if (item->GetDisplayText() != q.correctAnswer) candidates.push_back(item);
  }
  // The whole list is shuffled up front because some items are skipped below for want of a
  // picture; the loop then simply walks on to the next one.
  Shuffle(candidates);
  for (const auto* item : candidates) {
    if (static_cast<int>(q.options.size()) >= kMaxOptions) break;
    const std::u16string& text = item->GetDisplayText();
    if (Contains(used, text)) continue;
    std::u16string picture = sticker(text);
    // A distractor without a picture gives nothing to match. Its place goes to a later item, and
    // if none is left there are fewer than four pairs.
    if (picture.empty()) continue;
    used.push_back(text);
    q.options.emplace_back(text, picture);
  }
  engine::Log::Info("[QuestionContentGenerator] 生成连连看题目，共 " +
                    std::to_string(q.options.size()) + " 个配对项");
}

std::optional<QuestionModel> QuestionContentGenerator::GenerateListenMatchQuestion(
    const CardDef* cardDef, LessonResourceManager* resourceManager,
    const LessonContent* lessonContent, int questionCount) {
  // Unlike GenerateQuestionModel, this does not fall back to the default lesson content.
  if (!lessonContent) {
    engine::Log::Error("LessonContent为空，无法生成听音配对题目");
    return std::nullopt;
  }
  auto pool = DistinctPrimary(*lessonContent);
  if (pool.empty()) {
    engine::Log::Error("课程内容中没有主要学习项");
    return std::nullopt;
  }
  QuestionModel q;
  q.questionType = QuestionType::ListenMatch;
  q.dataId = cardDef && !cardDef->dataId.empty() ? cardDef->dataId : u"listen_and_match";
  // Asking for five from three distinct texts gives three. Zero or a negative count gives a
  // question with no options and an empty answer, not a missing one.
  int n = std::min(std::max(questionCount, 0), static_cast<int>(pool.size()));
  for (int i = 0; i < n; ++i) {
    int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
    const std::u16string& text = pool[pick]->GetDisplayText();
    std::u16string clip = resourceManager ? resourceManager->GetAudioClip(text) : std::u16string();
    q.options.emplace_back(text, u"", clip);
    pool.erase(pool.begin() + pick);
  }
  // front() must not be called on an empty list, which a count of zero produces.
  if (!q.options.empty()) {
    // The first drawn item is the one asked, with or without a sound of its own.
    q.correctAnswer = q.options.front().text;
    q.audioClip = q.options.front().audioClip;
    if (q.audioClip.empty()) {
      engine::Log::Warning(u"[QuestionContentGenerator] 听音配对题目缺少音频: " + q.correctAnswer);
    }
  }
  engine::Log::Info("[QuestionContentGenerator] 生成听音配对题目成功，共 " +
                    std::to_string(q.options.size()) + " 个配对项");
  return q;
}

std::vector<QuestionModel> QuestionContentGenerator::GenerateQuestionModels(
    const std::vector<std::shared_ptr<CardDef>>& cardDefs, LessonResourceManager* resourceManager,
    const LessonContent* lessonContent, const QuestionBank* questionBank) {
  std::vector<QuestionModel> models;
  for (const auto& def : cardDefs) {
    // Filtering here keeps cards of other types from being logged as errors by
    // GenerateQuestionModel.
    if (!def || def->type != CardType::Question) continue;
    // A card that yields no question is left out, so the result can be shorter than the card list
    // and positions need not correspond.
    if (auto q = GenerateQuestionModel(*def, resourceManager, lessonContent, questionBank)) {
      models.push_back(std::move(*q));
    }
  }
  return models;
}

}  // namespace zuvo::pinyin
