#pragma once
// The lesson's one place to find what cards need: the card template for a card definition, the
// lesson's learning content and question bank, and the sound and sticker of a letter or
// syllable. Templates, stickers and sounds are content paths (empty: none). The driver points it
// at the running flow and initialises it once; sounds found are cached by exact text for the
// lesson's lifetime. The listen-and-assemble question lookup joins with its card.
// Lookups never log or fail: a missing asset, mapping or clip gives empty, and the caller reports.
//
// A component of the lesson scene: its fields are the letter collection's course path
// ("letterResourceCollection": "SO/字母资源", loaded through Resource on first use), the card
// templates by card type ("cardPrefabs": [{"cardType": "DisplayHint", "prefab": "Prefabs/..."}])
// and the listen-and-assemble questions' course paths ("listenAssembleQuestions"), loaded when
// the lookup is built (Initialize, or the first lookup); a path that loads nothing is logged.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "pinyin/CardDef.h"
#include "pinyin/CardTypeField.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LetterResourceCollection.h"

namespace zuvo::pinyin {

class ListenAssembleQuestion;

struct CardPrefabMapping {
  CardType cardType = CardType::Question;
  std::u16string prefab;  // template path
  std::u16string description;
};

}  // namespace zuvo::pinyin

namespace engine {
template <>
struct FieldTraits<zuvo::pinyin::CardPrefabMapping> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::CardPrefabMapping& out, RefContext& ctx);
  static nlohmann::json Write(const zuvo::pinyin::CardPrefabMapping& v);
  static void Remap(zuvo::pinyin::CardPrefabMapping&, RefContext&) {}
};
}  // namespace engine

namespace zuvo::pinyin {

class LessonResourceManager : public engine::Component {
 public:
  static void Describe(engine::FieldList<LessonResourceManager>& f);

  // Fresh caches; the collection's sounds and stickers are cached under their letters (a letter
  // authored twice keeps the later set's values).
  void Initialize();
  bool ValidateResourceConfiguration() const { return true; }
  // "课程资源统计:\n- 学习项数量: ...", for the driver's log.
  std::u16string GetResourceStats() const;

  void SetLessonFlow(std::shared_ptr<const LessonFlow> flow) { lessonFlow_ = std::move(flow); }
  const std::shared_ptr<const LessonFlow>& lessonFlow() const { return lessonFlow_; }
  void SetLetterResourceCollection(std::shared_ptr<const LetterResourceCollection> collection) {
    letterResourceCollection_ = std::move(collection);
  }
  // The collection set in code, else the one at letterResourceCollectionPath (loaded once).
  const std::shared_ptr<const LetterResourceCollection>& letterResourceCollection() const;
  std::u16string letterResourceCollectionPath;
  std::vector<CardPrefabMapping> cardPrefabs;

  const LessonContent* lessonContent() const;
  const QuestionBank* questionBank() const;
  std::vector<const LearningItem*> GetPrimaryContent() const;
  const LearningItem* GetLearningItem(int index) const;
  std::vector<std::u16string> GenerateDistractors(const LearningItem* targetItem, int count) const;

  std::u16string GetCardPrefab(CardType cardType) const;  // first mapping of the type
  std::u16string GetQuestionPrefab(QuestionType questionType) const;
  // Question: the bank's template for its question type, else the Question mapping.
  // FinalReview: the bank's ListenChoose template, else the FinalReview mapping. Others: mapping.
  std::u16string GetPrefabByCardDef(const CardDef& cardDef) const;

  // The cached sound of the exact text; else the collection's (which ignores case and falls back
  // to its default sound), cached under the exact text.
  std::u16string GetAudioClip(const std::u16string& content);
  std::u16string GetSticker(std::u16string_view key) const;
  std::u16string GetImageSprite(std::u16string_view key) const;
  // The sticker (with the collection's default) in all three looks; false without one.
  bool TryGetSticker(std::u16string_view key, std::u16string& normal, std::u16string& selected,
                     std::u16string& correct) const;
  QuestionType GetDefaultQuestionType() const;

  // Listen-and-assemble questions by exact id: an empty id gives false without building the
  // lookup; a later question with the same id replaces the earlier one.
  std::vector<std::u16string> listenAssembleQuestions;
  void SetListenAssembleQuestions(std::vector<std::shared_ptr<const ListenAssembleQuestion>> questions);
  bool TryGetListenAssembleQuestion(const std::u16string& questionId,
                                    std::shared_ptr<const ListenAssembleQuestion>& question);

  size_t AudioCacheSize() const { return audioCache_.size(); }
  size_t StickerCacheSize() const { return stickerCache_.size(); }

 private:
  std::shared_ptr<const LessonFlow> lessonFlow_;
  mutable std::shared_ptr<const LetterResourceCollection> letterResourceCollection_;
  mutable bool collectionLoaded_ = false;
  std::map<std::u16string, std::u16string> audioCache_;
  std::map<std::u16string, std::u16string> stickerCache_;
  void BuildAssembleQuestionLookup();
  std::vector<std::shared_ptr<const ListenAssembleQuestion>> assembleQuestionsSetInCode_;
  bool assembleQuestionsSet_ = false;
  bool assembleLookupBuilt_ = false;
  std::map<std::u16string, std::shared_ptr<const ListenAssembleQuestion>> _assembleQuestionLookup;
};

}  // namespace zuvo::pinyin
