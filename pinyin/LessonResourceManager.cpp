#include "pinyin/LessonResourceManager.h"

#include "engine/core/Log.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

void LessonResourceManager::Initialize() {
  audioCache_.clear();
  stickerCache_.clear();
  if (letterResourceCollection_) {
    for (const auto& set : letterResourceCollection_->letterResources) {
      if (!set.audioClip.empty()) audioCache_[set.letter] = set.audioClip;
      if (!set.sticker.empty()) stickerCache_[set.letter] = set.sticker;
    }
  }
  const auto* content = lessonContent();
  engine::Log::Info(u"LessonResource初始化完成 - 课程: " +
                    (content ? content->lessonName : std::u16string()));
}

std::u16string LessonResourceManager::GetResourceStats() const {
  using text::Number;
  return u"课程资源统计:\n- 学习项数量: " + Number(GetPrimaryContent().size()) + u"\n- 音频缓存: " +
         Number(audioCache_.size()) + u"\n- 贴纸缓存: " + Number(stickerCache_.size()) +
         u"\n- 听音拼装题: 0\n- 预制体映射: " + Number(cardPrefabs.size());
}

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
  return items[index];
}

std::vector<std::u16string> LessonResourceManager::GenerateDistractors(const LearningItem* target,
                                                                       int count) const {
  const auto* content = lessonContent();
  return content ? content->GenerateSimpleDistractors(target, count)
                 : std::vector<std::u16string>{};
}

std::u16string LessonResourceManager::GetCardPrefab(CardType cardType) const {
  for (const auto& mapping : cardPrefabs) {
    if (mapping.cardType == cardType) return mapping.prefab;
  }
  return {};
}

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
      auto prefab = GetQuestionPrefab(QuestionType::ListenChoose);
      return prefab.empty() ? GetCardPrefab(CardType::FinalReview) : prefab;
    }
    default:
      return GetCardPrefab(cardDef.type);
  }
}

std::u16string LessonResourceManager::GetAudioClip(const std::u16string& content) {
  if (auto it = audioCache_.find(content); it != audioCache_.end()) return it->second;
  if (!letterResourceCollection_) return {};
  std::u16string clip = letterResourceCollection_->GetAudioClip(content);
  if (!clip.empty()) audioCache_[content] = clip;
  return clip;
}

std::u16string LessonResourceManager::GetSticker(std::u16string_view key) const {
  return letterResourceCollection_ ? letterResourceCollection_->GetSticker(key) : std::u16string();
}

std::u16string LessonResourceManager::GetImageSprite(std::u16string_view key) const {
  return letterResourceCollection_ ? letterResourceCollection_->GetImageSprite(key)
                                   : std::u16string();
}

bool LessonResourceManager::TryGetSticker(std::u16string_view key, std::u16string& normal,
                                          std::u16string& selected, std::u16string& correct) const {
  normal.clear();
  selected.clear();
  correct.clear();
  if (!letterResourceCollection_) return false;
  std::u16string sticker = letterResourceCollection_->GetSticker(key);
  if (sticker.empty()) return false;
  normal = selected = correct = sticker;
  return true;
}

QuestionType LessonResourceManager::GetDefaultQuestionType() const {
  const auto* bank = questionBank();
  return bank ? bank->defaultQuestionType : QuestionType::ListenChoose;
}

}  // namespace zuvo::pinyin
