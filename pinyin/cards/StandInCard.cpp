/*
 * Runs a placeholder answer through the same frame steps as a lesson card. A button press stores
 * the verdict in Choose and offers the check; Check reports and records the verdict, and the
 * callback given to the frame's result state completes the card. Where no frame is found, each
 * step calls the next directly. Callbacks may fire after the card has gone, so they hold it by Ref
 * and test it again before use.
 */
#include "pinyin/cards/StandInCard.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

void StandInCard::Describe(engine::FieldList<StandInCard>& f) {
  DescribeCard(f);
  f.Field("kindLabel", &StandInCard::kindLabel)
      .Field("kindText", &StandInCard::kindText)
      .Field("contentText", &StandInCard::contentText)
      .Field("rightButton", &StandInCard::rightButton)
      .Field("wrongButton", &StandInCard::wrongButton);
}

std::u16string StandInCard::KindName() const {
  const CardDef* def = cardDefinition.get();
  if (!def) return engine::ToUtf16(CardTypeName(cardType));
  return engine::ToUtf16(def->type == CardType::Question ? QuestionTypeName(def->questionType)
                                                         : CardTypeName(def->type));
}

std::u16string StandInCard::ContentText() const {
  std::u16string content = GetLearningContent();
  // The fallback joins items with a space put in only once there is text before it, so "a" and "b"
  // give "a b". With no resources or no items the result is empty.
  if (!content.empty()) return content;
  if (const LessonResourceManager* resources = resourceManager.Get()) {
    for (const LearningItem* item : resources->GetPrimaryContent()) {
      if (!content.empty()) content += u" ";
      content += item->GetDisplayText();
    }
  }
  return content;
}

void StandInCard::OnInitializeCard() {
  engine::GameObject* self = gameObject();
  // References already set win, and the lookup by child name only fills the gaps. Whatever stays
  // null is skipped where it is used.
  if (!kindText) kindText = cards::FindOnDescendant<engine::Text>(self, u"Kind");
  if (!contentText) contentText = cards::FindOnDescendant<engine::Text>(self, u"Content");
  if (!rightButton) rightButton = cards::FindOnDescendant<engine::Button>(self, u"算对");
  if (!wrongButton) wrongButton = cards::FindOnDescendant<engine::Button>(self, u"算错");
  engine::Ref<StandInCard> ref(this);
  for (auto [button, right] : {std::pair{rightButton.Get(), true}, {wrongButton.Get(), false}}) {
    if (!button) continue;
    // Clearing first keeps a repeated initialisation from stacking listeners, which would call
    // Choose twice for one press. It also drops listeners added to these buttons elsewhere.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([ref, right = right] {
      if (auto* card = ref.Get()) card->Choose(right);
    });
  }
}

void StandInCard::OnStartCard() {
  // Only the flag needs clearing: verdict_ may keep an old value because Check reads it after
  // testing chosen_.
  chosen_ = false;
  if (engine::Text* t = kindText.Get())
    t->SetText(u"未制作的卡片：" + kindLabel + u" (" + KindName() + u")");
  if (engine::Text* t = contentText.Get()) t->SetText(ContentText());
}

void StandInCard::SetCardSpecificButtonState(LessonUIView& frame) {
  // No callback is given here; Choose supplies one through ShowCheckState once there is a verdict.
  frame.SetButtonState(ButtonState::Unselected, nullptr);
}

void StandInCard::Choose(bool right) {
  if (!IsRunning()) return;
  // Pressing the other button before the check simply overwrites the verdict, and Check reads
  // whichever was stored last.
  chosen_ = true;
  verdict_ = right;
  LessonUIView* frame = FindFirstInScenes<LessonUIView>();
  engine::Ref<StandInCard> ref(this);
  if (frame) {
    frame->ShowCheckState([ref] {
      if (auto* card = ref.Get(); card && !IsGoing(card)) card->Check();
    });
  } else {
    Check();
  }
}

void StandInCard::Check() {
  if (!IsRunning() || !chosen_) return;
  // The verdict is copied so that the completion reports what was checked, even if Choose changes
  // verdict_ while the result is on show.
  const bool right = verdict_;
  engine::Log::Info(u"[StandInCard] 跳过 " + KindName() + u": " + (right ? u"对" : u"错"));
  engine::Ref<StandInCard> ref(this);
  auto complete = [ref, right] {
    if (auto* card = ref.Get(); card && !IsGoing(card)) {
      auto record = card->MakeRecord(right);
      record->userInput = right ? u"算对" : u"算错";
      card->CompleteCard(right, record);
    }
  };
  LessonUIView* frame = FindFirstInScenes<LessonUIView>();
  if (right) {
    if (frame)
      frame->ShowCorrectState(complete);
    else
      complete();
    return;
  }
  // Two texts are kept apart on purpose. The hint may be the joined primary items, but the mistake
  // book gets only the card's own learning content, since a joined "a b" is not one item. A card
  // without its own content therefore shows a hint and records nothing.
  const std::u16string content = ContentText();
  const std::u16string single = GetLearningContent();
  if (!single.empty())
    MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
        single, u"", KindName(), PinyinMistakeScope_zandor_20260610::FullPinyin);
  if (frame)
    frame->ShowIncorrectState(complete, content);
  else
    complete();
}

}  // namespace zuvo::pinyin
