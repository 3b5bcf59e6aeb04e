/*
 * Loads course data without playing it and reports what would spoil a lesson: unreadable files,
 * broken references, items without a sound, questions that cannot be answered. CheckCourse reads
 * the syllabus and passes each flow file it finds to CheckLessonFlow; CheckListenAssembleQuestion
 * handles a single question asset. Each of the three stops when the file cannot be read or the
 * reader reports errors, because the later checks need a properly filled object. Findings collect
 * in a ValidationResult with the file's path in the text, so results of several files can be
 * merged and still be told apart.
 */
#include "pinyin/CourseContentCheck.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LetterResourceCollection.h"
#include "pinyin/PinyinSyllables.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"
#include "pinyin/cards/ListenAssembleQuestion.h"
#include "pinyin/cards/ListenAssembleView.h"
#include "pinyin/cards/ListenChooseCard.h"
#include "pinyin/cards/ListenMatchCard.h"
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"
#include "pinyin/cards/SoundSlashReviewSwitch_zandor_20260611.h"

namespace zuvo::pinyin {

namespace {

// Endings to look for when a course path names its file without one; shared by reading and by the
// existence tests, so both agree on which files count.
const std::vector<std::string> kDataEndings = {".asset.json", ".json"};

std::u16string At(const std::string& file, const std::string& rest) {
  return engine::ToUtf16(file + ": " + rest);
}

// Reads one course file; false (with errors added) when it cannot be read.
bool ReadFile(Resource& resource, std::u16string_view path, std::string& file, nlohmann::json& json,
              ValidationResult& result) {
  const std::string prefixed = engine::ToUtf8(Resource::Prefixed(path));
  auto resolved = resource.Assets().Resolve(prefixed, kDataEndings);
  if (resolved.empty()) {
    // Nothing was resolved, so the message names the prefixed course path; on success file becomes
    // the path on disk, which later messages carry.
    file = prefixed;
    result.AddError(At(file, "no such file (.asset.json or .json)"));
    return false;
  }
  file = resolved.string();
  std::string error;
  if (!engine::ReadJsonFile(resolved, json, error)) {
    result.AddError(At(file, error));
    return false;
  }
  return true;
}

void AddIssues(const std::string& file, const CourseJsonIssues& issues, ValidationResult& result) {
  for (const auto& e : issues.errors) result.AddError(At(file, e));
  for (const auto& w : issues.warnings) result.AddWarning(At(file, w));
}

// Appends the messages whole, so each keeps its cardIndex. That index then refers to the flow
// named in the message text, not to a position in the merged result.
void Merge(const ValidationResult& from, ValidationResult& into) {
  for (const auto& m : from.errors) into.errors.push_back(m);
  for (const auto& m : from.warnings) into.warnings.push_back(m);
  for (const auto& m : from.infos) into.infos.push_back(m);
}

std::u16string Located(const std::string& file, const ValidationMessage& m) {
  std::string where = file + ": ";
  if (m.cardIndex >= 0) where += "cards[" + std::to_string(m.cardIndex) + "]: ";
  return engine::ToUtf16(where) + m.message;
}

void CheckContentItems(const std::string& file, const LessonContent& content,
                       ValidationResult& result) {
  auto check = [&](const std::vector<LearningItem>& items, const char* field) {
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      // Only pinyin items are held to the syllable list; other content types may show any text.
      if (item.type != ContentType::Pinyin) continue;
      if (!PinyinSyllables::IsPinyin(item.GetDisplayText())) {
        result.AddWarning(At(file, "lessonContent." + std::string(field) + "[" + std::to_string(i) +
                                       "]: \"" + engine::ToUtf8(item.GetDisplayText()) +
                                       "\" is not a pinyin letter or syllable"));
      }
    }
  };
  check(content.primaryContent, "primaryContent");
  check(content.reviewContent, "reviewContent");
}

// The collection every lesson scene's resources use.
constexpr std::u16string_view kLetters = u"SO/字母资源";

bool HasSoundFile(Resource& resource, std::u16string_view path) {
  return !path.empty() &&
         resource.Assets().Exists(engine::ToUtf8(Resource::Prefixed(path)),
                                  engine::AssetTraits<engine::AudioClip>::Extensions());
}

std::shared_ptr<LetterResourceCollection> Letters(Resource& resource) {
  // Looks before loading, so a missing collection comes back as null and each caller decides what
  // that means.
  if (!resource.Assets().Exists(engine::ToUtf8(Resource::Prefixed(kLetters)), kDataEndings))
    return nullptr;
  return resource.Load<LetterResourceCollection>(kLetters);
}

// A sound the cards would find for `text`: the collection's, else a known pinyin sound.
bool HasSound(Resource& resource, const LetterResourceCollection* letters,
              std::u16string_view text) {
  // Callers may pass a null collection; the known pinyin sounds are then the only source. Either
  // way a path counts only if an audio file exists for it, so an entry that points at a missing
  // file does not pass.
  if (text.empty()) return false;
  if (letters && HasSoundFile(resource, letters->GetAudioClip(text))) return true;
  std::u16string path;
  return ListenAssembleView::TryGetKnownPinyinAudioPath_zandor_20260615(text, path) &&
         HasSoundFile(resource, path);
}

// An asked item without a sound makes the learner guess, and each wrong guess is charged to the
// mistake book.
void CheckContentSounds(Resource& resource, const std::string& file, const LessonContent& content,
                        ValidationResult& result) {
  auto letters = Letters(resource);
  if (!letters) {
    // One warning stands for the whole content here; going on without the collection could report
    // an error for each item that depends on it.
    result.AddWarning(At(file, "lessonContent: no " + engine::ToUtf8(std::u16string(kLetters)) +
                                   "; the items' sounds were not checked"));
    return;
  }
  auto check = [&](const std::vector<LearningItem>& items, const char* field) {
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      // Blank texts are skipped, as there is no sound to look up for them.
      if (item.type != ContentType::Pinyin || text::IsBlank(item.GetDisplayText())) continue;
      // The lookup uses the trimmed text, while the message quotes the item as authored so that it
      // can be found in the file.
      if (!HasSound(resource, letters.get(), text::Trim(item.GetDisplayText())))
        result.AddError(At(file, "lessonContent." + std::string(field) + "[" + std::to_string(i) +
                                     "]: \"" + engine::ToUtf8(item.GetDisplayText()) +
                                     "\" has no sound; the learner would have to guess"));
    }
  };
  check(content.primaryContent, "primaryContent");
  check(content.reviewContent, "reviewContent");
}

// The answer row takes the initial and one placed token, so more than one correct token can
// never be judged right; and the syllable asked must sound.
void CheckAssembleAnswer(Resource& resource, const std::string& where, size_t correctTokens,
                         const std::u16string& asked, const std::u16string& final,
                         ValidationResult& result, int index) {
  // An empty sequence is not reported here; the inline options are screened by
  // HasInlineListenAssembleConfig and the asset check has its own test for it.
  if (correctTokens > 1)
    result.AddError(
        engine::ToUtf16(where + ": the correct sequence holds " + std::to_string(correctTokens) +
                        " tokens; the answer row takes one, so it can never be right"),
        index);
  auto letters = Letters(resource);
  // Either sound is enough: for the initial "b" and the token "a", a file for "ba" or one for "a"
  // passes. Only when both are missing is the question reported.
  if (!HasSound(resource, letters.get(), asked) && !HasSound(resource, letters.get(), final))
    result.AddError(engine::ToUtf16(where + ": \"") + asked +
                        u"\" has no sound; the learner would have to guess",
                    index);
}

// Counts different non-empty texts other than besides. {"b", "p", "b", ""} besides "p" gives 1, so
// a wrong option that repeats the right answer does not count as a choice.
size_t DistinctTexts(const std::vector<std::u16string>& texts, std::u16string_view besides = {}) {
  std::vector<std::u16string> seen;
  for (const auto& t : texts)
    if (!t.empty() && t != besides && std::find(seen.begin(), seen.end(), t) == seen.end())
      seen.push_back(t);
  return seen.size();
}

// Cards that would load and then never be answerable: a fixed choice with no wrong option, fewer
// than three fixed listen-and-match items, pairs with no lesson item to pair.
void CheckPlayable(Resource& resource, const std::string& file, const LessonFlow& flow,
                   ValidationResult& result) {
  std::vector<std::pair<std::string, const CardDef*>> defs;
  // Null cards are kept in the list so that position i stays equal to the card's index; the loop
  // below skips them. Trigger targets follow after the cards.
  for (size_t i = 0; i < flow.cards.size(); ++i)
    defs.emplace_back("cards[" + std::to_string(i) + "]", flow.cards[i].get());
  for (size_t i = 0; i < flow.triggers.size(); ++i)
    if (flow.triggers[i])
      defs.emplace_back("triggers[" + std::to_string(i) + "].targetCard",
                        flow.triggers[i]->targetCard.get());
  const size_t items = flow.lessonContent ? flow.lessonContent->GetPrimaryContent().size() : 0;
  for (size_t i = 0; i < defs.size(); ++i) {
    const auto& [where, def] = defs[i];
    // Only kinds that ask something are checked. The pointer test covers null cards and triggers
    // without a target.
    if (!def || (def->type != CardType::Question && def->type != CardType::FinalReview)) continue;
    // With 4 cards, entry 3 is card 3, while entry 4 is the first trigger target and gets -1,
    // since it has no place in the cards list.
    const int index = i < flow.cards.size() ? static_cast<int>(i) : -1;
    // A final review is checked against the question bank's ListenChoose entry, whatever its own
    // questionType holds.
    const QuestionType type =
        def->type == CardType::FinalReview ? QuestionType::ListenChoose : def->questionType;
    if (type == QuestionType::MatchPairs && def->autoGenerateFromContent && items == 0)
      result.AddError(At(file, where + ": match pairs with no lesson item to pair"), index);
    if (type == QuestionType::ListenAssemble && def->HasInlineListenAssembleConfig()) {
      // The optional can be dereferenced because HasInlineListenAssembleConfig has just confirmed
      // that it holds a value.
      const auto& o = *def->listenAssembleOptions;
      std::u16string final;
      // The sequence holds indexes into optionTexts, not texts. With options {"a", "o"} and the
      // sequence {1}, final is "o", and the initial "b" makes the asked syllable "bo".
      for (int k : o.correctSequence) final += text::Trim(o.optionTexts[k]);
      CheckAssembleAnswer(resource, file + ": " + where + ".listenAssembleOptions",
                          o.correctSequence.size(), o.shengmu + final, final, result, index);
    }
    const QuestionTypeDefinition* bankType =
        flow.questionBank ? flow.questionBank->GetQuestionTypeDefinition(type) : nullptr;
    // The checks from here on look inside the question's template, so a type without a bank entry
    // or prefab ends here with no finding.
    if (!bankType || bankType->questionPrefab.empty()) continue;
    auto tpl = resource.Load<engine::Template>(bankType->questionPrefab);
    const engine::GameObject* root = tpl ? tpl->Root() : nullptr;
    if (!root) continue;
    const std::string prefab = engine::ToUtf8(bankType->questionPrefab);
    // The fixed question is set on the prefab's component, so it is checked there and not in the
    // card definition. One distractor that differs from the correct answer is enough.
    if (const auto* c = root->GetComponent<ListenChooseCard>();
        c && c->useFixedQuestion && DistinctTexts(c->distractors, c->correctAnswer) == 0)
      result.AddError(
          At(file, where + ": " + prefab + " asks a fixed question with no wrong option"), index);
    // Repeats and empty texts do not count: {"a", "o", "a"} has two distinct items and is
    // reported.
    if (const auto* c = root->GetComponent<ListenMatchCard>();
        c && c->useFixedQuestions && DistinctTexts(c->fixedQuestions) < 3)
      result.AddError(
          At(file, where + ": " + prefab + " has fewer than three fixed listen-and-match items"),
          index);
  }
}

// The sound-slash review asks every item of its pool by its sound alone. Pinyin items of the
// lesson content are checked with the content; here the rest of the pool: its other items, or
// the fallback list the review plays when the content gives none. Only flows whose cards the
// review takes (lesson 13's pinyin flow, lesson 21's final review) are checked.
void CheckSoundSlashAudio(Resource& resource, const std::string& file, const LessonFlow& flow,
                          ValidationResult& result) {
  using Switch = SoundSlashReviewSwitch_zandor_20260611;
  using Review = SoundSlashReviewCard_zandor_20260611;
  // The lesson id is normalized before it is compared with the two constants, so the id as written
  // in the flow is not compared directly.
  const std::u16string id = Switch::NormalizeLessonId_zandor_20260611(flow.lessonId);
  bool reviewed = false;
  for (const auto& card : flow.cards)
    if (card && ((id == Switch::LESSON_13_20260611 && card->type == CardType::Question &&
                  card->questionType == QuestionType::PinyinFlow) ||
                 (id == Switch::LESSON_21_20260611 && card->type == CardType::FinalReview)))
      reviewed = true;
  // Leaves before any pool is built, so other lessons get no findings from this check.
  if (!reviewed) return;
  std::vector<std::u16string> pool, unchecked;
  auto add = [&](std::u16string_view text, bool checkedWithContent) {
    std::u16string item = text::Trim(text);
    // The first occurrence decides. If a pinyin item and a later item of another type share a
    // text, the later one is dropped and the sound is not checked twice.
    if (item.empty() || std::find(pool.begin(), pool.end(), item) != pool.end()) return;
    pool.push_back(item);
    // The pool records each item, including those checked elsewhere, because whether it is empty
    // decides if the fallback list is used. Moving the item is fine only as the last step, after
    // the pool has its copy.
    if (!checkedWithContent) unchecked.push_back(std::move(item));
  };
  if (flow.lessonContent)
    for (const LearningItem* item : flow.lessonContent->GetAllContent())
      if (item) add(item->GetDisplayText(), item->type == ContentType::Pinyin);
  // Must run after the content is added: a single non-blank content item is enough to keep the
  // fallback list out.
  if (pool.empty())
    for (const auto& item : id == Switch::LESSON_21_20260611
                                ? Review::FALLBACK_LESSON_21_20260611()
                                : Review::FALLBACK_LESSON_13_20260611())
      add(item, false);
  // Pinyin-only content ends here, without loading the letter collection.
  if (unchecked.empty()) return;
  auto letters = Letters(resource);
  for (const auto& item : unchecked)
    if (!letters || !HasSound(resource, letters.get(), item))
      result.AddError(At(file, "sound-slash review: \"" + engine::ToUtf8(item) +
                                   "\" has no sound; the learner would have to guess"));
}

}  // namespace

ValidationResult CourseContentCheck::CheckLessonFlow(Resource& resource, std::u16string_view path) {
  ValidationResult result;
  std::string file;
  nlohmann::json json;
  if (!ReadFile(resource, path, file, json, result)) return result;

  LessonFlow flow;
  CourseJsonIssues issues;
  CourseJsonReader reader(json, "", issues);
  if (reader.IsObject()) flow.Read(reader);
  AddIssues(file, issues, result);
  // Reader warnings do not stop the check, but errors do: a partly read flow would set off further
  // findings that only repeat the first cause.
  if (!issues.errors.empty()) return result;

  // References are linked before the rules and checks below, which read lessonContent and
  // questionBank. A missing one is reported and the check goes on, so those reads test for null.
  for (const auto& missing : flow.LinkReferences(resource)) result.AddError(At(file, missing));
  ValidationResult rules = flow.Validate();
  // Messages are rebuilt with the file and card in the text, while cardIndex is also passed on as
  // a number for callers that use it.
  for (const auto& m : rules.errors) result.AddError(Located(file, m), m.cardIndex);
  for (const auto& m : rules.warnings) result.AddWarning(Located(file, m), m.cardIndex);
  for (const auto& m : rules.infos) result.AddInfo(Located(file, m), m.cardIndex);

  const int primary =
      flow.lessonContent ? static_cast<int>(flow.lessonContent->GetPrimaryContent().size()) : 0;
  for (size_t i = 0; i < flow.cards.size(); ++i) {
    const auto& card = flow.cards[i];
    // Cards that do not generate their question from the content have no use for contentIndex, so
    // it is not checked for them.
    if (!card || !card->autoGenerateFromContent) continue;
    const std::string where = "cards[" + std::to_string(i) + "]";
    // This case must come first: without content primary is 0, and an index of 0 would otherwise
    // be reported as past the items.
    if (!flow.lessonContent) {
      result.AddError(At(file, where + ".autoGenerateFromContent: the flow has no lessonContent"),
                      static_cast<int>(i));
    } else if (card->contentIndex >= primary) {
      // With 5 primary items, index 4 is the last that fits and 5 is reported. The default -1
      // gives no warning, since a negative index is how an author asks for a random item.
      result.AddWarning(At(file, where + ".contentIndex: " + std::to_string(card->contentIndex) +
                                     " is past the " + std::to_string(primary) +
                                     " primary items; a random item is asked"),
                        static_cast<int>(i));
    }
  }
  if (flow.lessonContent) {
    if (!flow.lessonContent->IsValid()) {
      result.AddError(At(file, "lessonContent: needs a lessonName and primary items with content"));
    }
    CheckContentItems(file, *flow.lessonContent, result);
    CheckContentSounds(resource, file, *flow.lessonContent, result);
  }
  CheckPlayable(resource, file, flow, result);
  CheckSoundSlashAudio(resource, file, flow, result);
  if (flow.questionBank) {
    // Only the bank's errors are taken over; its warnings and infos do not reach the result.
    for (const auto& m : flow.questionBank->Validate().errors) {
      result.AddError(engine::ToUtf16(file + ": questionBank: ") + m.message);
    }
  }
  return result;
}

ValidationResult CourseContentCheck::CheckListenAssembleQuestion(Resource& resource,
                                                                 std::u16string_view path) {
  ValidationResult result;
  std::string file;
  nlohmann::json json;
  if (!ReadFile(resource, path, file, json, result)) return result;
  ListenAssembleQuestion q;
  CourseJsonIssues issues;
  CourseJsonReader reader(json, "", issues);
  if (reader.IsObject()) q.Read(reader);
  AddIssues(file, issues, result);
  if (!issues.errors.empty()) return result;
  if (q.questionId.empty()) result.AddError(At(file, "questionId: empty; no card can find it"));
  if (q.correctSequence.empty()) result.AddError(At(file, "correctSequence: empty"));
  // Reports an instanceId that is empty or already seen earlier in the same list. For "t1", "t2",
  // "t1" only the third entry is named.
  auto ids = [&](const std::vector<ListenAssembleQuestion::TokenDefinition>& list,
                 const char* field) {
    std::vector<std::u16string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& id = list[i].instanceId;
      if (id.empty() || std::find(seen.begin(), seen.end(), id) != seen.end())
        result.AddWarning(
            At(file, std::string(field) + "[" + std::to_string(i) +
                         "].instanceId: empty or repeated; a fresh one is made on load"));
      seen.push_back(id);
    }
  };
  // Each call starts its own seen list, so an id used once in both lists is not reported.
  ids(q.correctSequence, "correctSequence");
  ids(q.distractors, "distractors");
  std::u16string final;
  for (const auto& t : q.correctSequence) final += t.displayText;
  // The toned spelling wins when it is set; otherwise the initial and the joined tokens form the
  // syllable, so "b" and "a" ask for "ba".
  const std::u16string asked =
      q.tonedPinyin_zandor_20260615.empty() ? q.shengmu + final : q.tonedPinyin_zandor_20260615;
  // The -1 says that the question belongs to no card of a flow.
  CheckAssembleAnswer(resource, file, q.correctSequence.size(), asked, final, result, -1);
  return result;
}

ValidationResult CourseContentCheck::CheckCourse(Resource& resource) {
  ValidationResult result;
  std::string file;
  nlohmann::json json;
  if (!ReadFile(resource, FeatureShowcaseCarouselMono::COURSE_SYLLABUS_RESOURCE_PATH_20260608, file,
                json, result)) {
    return result;
  }
  CourseSyllabus syllabus;
  CourseJsonIssues issues;
  CourseJsonReader reader(json, "", issues);
  if (reader.IsObject()) syllabus.Read(reader);
  AddIssues(file, issues, result);
  if (!issues.errors.empty()) return result;

  const size_t lessons = FeatureShowcaseCarouselMono::kLessonCount;
  if (syllabus.resourcePaths.size() != lessons) {
    // A wrong count does not end the check; the paths that are there are still followed below, so
    // one run shows their problems too.
    result.AddError(At(file, "resourcePaths: " + std::to_string(syllabus.resourcePaths.size()) +
                                 " paths, the course has " + std::to_string(lessons) + " lessons"));
  }
  if (syllabus.levelTitles.size() != lessons) {
    result.AddWarning(At(file, "levelTitles: " + std::to_string(syllabus.levelTitles.size()) +
                                   " titles for " + std::to_string(lessons) + " lessons"));
  }
  if (syllabus.schedule.size() != lessons) {
    result.AddWarning(At(file, "schedule: " + std::to_string(syllabus.schedule.size()) +
                                   " rows for " + std::to_string(lessons) + " lessons"));
  }
  for (size_t i = 0; i < syllabus.resourcePaths.size(); ++i) {
    const auto& path = syllabus.resourcePaths[i];
    const std::string field = "resourcePaths[" + std::to_string(i) + "]";
    if (path.empty()) {
      result.AddError(At(file, field + ": empty"));
      continue;
    }
    const std::string prefixed = engine::ToUtf8(Resource::Prefixed(path));
    // Looked up here first because CheckLessonFlow would report a missing file as an error, while
    // a listed lesson whose flow is not there yet is only a warning for the course.
    if (resource.Assets().Resolve(prefixed, kDataEndings).empty()) {
      result.AddWarning(At(file, field + ": no flow file for " + engine::ToUtf8(path) + " yet"));
      continue;
    }
    // Each flow is checked into a result of its own, so errors in one lesson do not keep the next
    // from being checked.
    Merge(CheckLessonFlow(resource, path), result);
  }
  return result;
}

std::u16string CourseContentCheck::Describe(const ValidationResult& result) {
  // Groups lines by severity, errors first, and not by file; a merged course result therefore
  // lists the errors of all lessons before the first warning. With no findings the text is empty.
  std::u16string out;
  for (const auto& m : result.errors) out += u"error: " + m.message + u"\n";
  for (const auto& m : result.warnings) out += u"warning: " + m.message + u"\n";
  for (const auto& m : result.infos) out += u"info: " + m.message + u"\n";
  return out;
}

}  // namespace zuvo::pinyin
