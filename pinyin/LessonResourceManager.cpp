/*
 * Answers a lesson's lookups for prefabs, audio, stickers, learning items and assemble questions.
 * Content and question bank come from the current flow, while letter media come from a collection
 * loaded on first use. Initialize fills the caches from that collection and builds the assemble
 * lookup; GetAudioClip and TryGetListenAssembleQuestion can also fill theirs later on demand.
 * Lookups without a source or a match return null, an empty value, false or a default instead of
 * failing.
 */
#include "pinyin/LessonResourceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"
#include "pinyin/cards/ListenAssembleQuestion.h"

namespace engine {

bool FieldTraits<zuvo::pinyin::CardPrefabMapping>::Read(const nlohmann::json& j,
                                                        zuvo::pinyin::CardPrefabMapping& out,
                                                        RefContext& ctx) {
  // Absent keys leave the values in `out` untouched, but a present key that cannot be read rejects
  // the whole mapping. Fields read before the failure have already been written to `out`.
  if (!j.is_object()) return false;
  if (j.contains("cardType") &&
      !FieldTraits<zuvo::pinyin::CardType>::Read(j["cardType"], out.cardType, ctx))
    return false;
  if (j.contains("prefab") && !FieldTraits<std::u16string>::Read(j["prefab"], out.prefab, ctx))
    return false;
  if (j.contains("description") &&
      !FieldTraits<std::u16string>::Read(j["description"], out.description, ctx))
    return false;
  return true;
}

nlohmann::json FieldTraits<zuvo::pinyin::CardPrefabMapping>::Write(
    const zuvo::pinyin::CardPrefabMapping& v) {
  // The type is stored by name, so the stored form does not depend on the enum's numbering. A
  // braced list of pairs that each start with a string becomes a JSON object.
  return {{"cardType", zuvo::pinyin::CardTypeName(v.cardType)},
          {"prefab", ToUtf8(v.prefab)},
          {"description", ToUtf8(v.description)}};
}

}  // namespace engine

namespace zuvo::pinyin {

void LessonResourceManager::Describe(engine::FieldList<LessonResourceManager>& f) {
  // The stored key names the collection, but what it fills is the path; the object itself is
  // loaded by the accessor below.
  f.Field("letterResourceCollection", &LessonResourceManager::letterResourceCollectionPath)
      .Field("cardPrefabs", &LessonResourceManager::cardPrefabs)
      .Field("listenAssembleQuestions", &LessonResourceManager::listenAssembleQuestions);
}

const std::shared_ptr<const LetterResourceCollection>&
LessonResourceManager::letterResourceCollection() const {
  // Loads at most once. The flag is set before the load, so a failed one is not repeated on each
  // call and the result stays null. An empty path does not set the flag, so a path assigned later
  // is still used.
  if (!letterResourceCollection_ && !collectionLoaded_ && !letterResourceCollectionPath.empty()) {
    collectionLoaded_ = true;
    letterResourceCollection_ =
        Resource::LoadSO<LetterResourceCollection>(letterResourceCollectionPath);
  }
  return letterResourceCollection_;
}

void LessonResourceManager::Initialize() {
  // Emptied first so that a repeated Initialize keeps no entries from before.
  audioCache_.clear();
  stickerCache_.clear();
  if (const auto& collection = letterResourceCollection()) {
    for (const auto& set : collection->letterResources) {
      // Sets without a clip are left out, which lets GetAudioClip go on to ask the collection. If
      // a letter occurs twice, the last set with a clip wins.
      if (!set.audioClip.empty()) audioCache_[set.letter] = set.audioClip;
      if (!set.sticker.empty()) stickerCache_[set.letter] = set.sticker;
    }
  }
  BuildAssembleQuestionLookup();
  const auto* content = lessonContent();
  engine::Log::Info(u"LessonResource初始化完成 - 课程: " +
                    (content ? content->lessonName : std::u16string()));
}

std::u16string LessonResourceManager::GetResourceStats() const {
  using text::Number;
  return u"课程资源统计:\n- 学习项数量: " + Number(GetPrimaryContent().size()) + u"\n- 音频缓存: " +
         Number(audioCache_.size()) + u"\n- 贴纸缓存: " + Number(stickerCache_.size()) +
         u"\n- 听音拼装题: " + Number(assembleLookupBuilt_ ? _assembleQuestionLookup.size() : 0) +
         u"\n- 预制体映射: " + Number(cardPrefabs.size());
}

// A borrowed pointer owned by the flow: null without a flow or while its content is not linked,
// and not to be kept beyond the flow. questionBank() works the same way.
const LessonContent* LessonResourceManager::lessonContent() const {
  return lessonFlow_ ? lessonFlow_->lessonContent.get() : nullptr;
}

const QuestionBank* LessonResourceManager::questionBank() const {
  return lessonFlow_ ? lessonFlow_->questionBank.get() : nullptr;
}

std::vector<const LearningItem*> LessonResourceManager::GetPrimaryContent() const {
  const auto* content = lessonContent();
  return content ? content->GetPrimaryContent() : std::vector<const LearningItem*>{};
}

const LearningItem* LessonResourceManager::GetLearningItem(int index) const {
  auto items = GetPrimaryContent();
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  // The list is a local copy, but it holds pointers, so the returned item does not go away with
  // it.
  return items[index];
}

std::vector<std::u16string> LessonResourceManager::GenerateDistractors(const LearningItem* target,
                                                                       int count) const {
  const auto* content = lessonContent();
  return content ? content->GenerateSimpleDistractors(target, count)
                 : std::vector<std::u16string>{};
}

std::u16string LessonResourceManager::GetCardPrefab(CardType cardType) const {
  // The first mapping for a type wins; later duplicates are ignored. An empty result means that no
  // prefab is known.
  for (const auto& mapping : cardPrefabs) {
    if (mapping.cardType == cardType) return mapping.prefab;
  }
  return {};
}

// Empty if there is no bank, no definition for the type or no prefab in the definition.
// GetPrefabByCardDef treats all three alike and falls back to the card's own mapping.
std::u16string LessonResourceManager::GetQuestionPrefab(QuestionType questionType) const {
  const auto* bank = questionBank();
  if (!bank) return {};
  const auto* def = bank->GetQuestionTypeDefinition(questionType);
  return def ? def->questionPrefab : std::u16string();
}

std::u16string LessonResourceManager::GetPrefabByCardDef(const CardDef& cardDef) const {
  switch (cardDef.type) {
    case CardType::Question: {
      auto prefab = GetQuestionPrefab(cardDef.questionType);
      return prefab.empty() ? GetCardPrefab(CardType::Question) : prefab;
    }
    case CardType::FinalReview: {
      // The final review borrows the ListenChoose question prefab and turns to the FinalReview
      // mapping only when that is empty.
      auto prefab = GetQuestionPrefab(QuestionType::ListenChoose);
      return prefab.empty() ? GetCardPrefab(CardType::FinalReview) : prefab;
    }
    default:
      return GetCardPrefab(cardDef.type);
  }
}

std::u16string LessonResourceManager::GetAudioClip(const std::u16string& content) {
  // The cache is asked first and then the collection, whose answer is remembered. An empty answer
  // is not cached, so an unknown key is looked up again on each call.
  if (auto it = audioCache_.find(content); it != audioCache_.end()) return it->second;
  const auto& collection = letterResourceCollection();
  if (!collection) return {};
  std::u16string clip = collection->GetAudioClip(content);
  if (!clip.empty()) audioCache_[content] = clip;
  return clip;
}

std::u16string LessonResourceManager::GetSticker(std::u16string_view key) const {
  const auto& collection = letterResourceCollection();
  return collection ? collection->GetSticker(key) : std::u16string();
}

std::u16string LessonResourceManager::GetImageSprite(std::u16string_view key) const {
  const auto& collection = letterResourceCollection();
  return collection ? collection->GetImageSprite(key) : std::u16string();
}

bool LessonResourceManager::TryGetSticker(std::u16string_view key, std::u16string& normal,
                                          std::u16string& selected, std::u16string& correct) const {
  // The outputs are cleared before any return, so a caller never sees old values after false.
  normal.clear();
  selected.clear();
  correct.clear();
  const auto& collection = letterResourceCollection();
  if (!collection) return false;
  std::u16string sticker = collection->GetSticker(key);
  if (sticker.empty()) return false;
  // The collection gives one sticker per key, so all three states share it.
  normal = selected = correct = sticker;
  return true;
}

QuestionType LessonResourceManager::GetDefaultQuestionType() const {
  const auto* bank = questionBank();
  return bank ? bank->defaultQuestionType : QuestionType::ListenChoose;
}

}  // namespace zuvo::pinyin

namespace zuvo::pinyin {

void LessonResourceManager::SetListenAssembleQuestions(
    std::vector<std::shared_ptr<const ListenAssembleQuestion>> questions) {
  assembleQuestionsSetInCode_ = std::move(questions);
  // A separate flag, so that an empty list set in code also counts and keeps the stored paths from
  // being loaded. The lookup is marked stale and rebuilt on the next use.
  assembleQuestionsSet_ = true;
  assembleLookupBuilt_ = false;
}

void LessonResourceManager::BuildAssembleQuestionLookup() {
  _assembleQuestionLookup.clear();
  std::vector<std::shared_ptr<const ListenAssembleQuestion>> questions = assembleQuestionsSetInCode_;
  if (!assembleQuestionsSet_) {
    for (const auto& path : listenAssembleQuestions) {
      // A failed load is logged and still pushed as null; the loop below passes over it, so one
      // bad path does not cost the other questions.
      auto q = Resource::LoadSO<ListenAssembleQuestion>(path);
      if (!q) engine::Log::Warning(u"[LessonResourceManager] 听音拼装题加载失败: " + path);
      questions.push_back(std::move(q));
    }
  }
  for (const auto& q : questions)
    if (q && !q->questionId.empty()) _assembleQuestionLookup[q->questionId] = q;
  // Set even if nothing was loaded, so failed paths are not tried again on each lookup but only
  // when Initialize or SetListenAssembleQuestions leads to a rebuild.
  assembleLookupBuilt_ = true;
}

bool LessonResourceManager::TryGetListenAssembleQuestion(
    const std::u16string& questionId, std::shared_ptr<const ListenAssembleQuestion>& question) {
  question = nullptr;
  if (questionId.empty()) return false;
  // Makes the lookup usable without Initialize; the first call may therefore load assets.
  if (!assembleLookupBuilt_) BuildAssembleQuestionLookup();
  auto it = _assembleQuestionLookup.find(questionId);
  if (it == _assembleQuestionLookup.end()) return false;
  question = it->second;
  return true;
}

}  // namespace zuvo::pinyin
