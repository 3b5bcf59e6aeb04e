/*
 * Finds its texts and button under the card, fills them once when the card starts, and then waits
 * for either the button or a timer. Both ways end in the same completion call, reported as a
 * success. The statistics are a snapshot from the lesson controller at that moment and do not
 * change while the card is shown.
 */
#include "pinyin/cards/DisplayResultCard.h"

#include <cstdio>

#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "pinyin/LessonController.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

void DisplayResultCard::Describe(engine::FieldList<DisplayResultCard>& f) {
  DescribeCard(f);
  f.Field("checkpointTitle", &DisplayResultCard::checkpointTitle)
      .Field("checkpointDescription", &DisplayResultCard::checkpointDescription)
      .Field("showLearningStats", &DisplayResultCard::showLearningStats)
      .Field("autoCompleteDuration", &DisplayResultCard::autoCompleteDuration)
      .Field("titleText", &DisplayResultCard::titleText)
      .Field("descriptionText", &DisplayResultCard::descriptionText)
      .Field("statsText", &DisplayResultCard::statsText)
      .Field("continueButton", &DisplayResultCard::continueButton);
}

// References that are already set win; the search by child name only fills the empty ones. A part
// that is not found stays empty and is skipped later.
void DisplayResultCard::OnInitializeCard() {
  engine::GameObject* self = gameObject();
  if (!titleText) titleText = cards::FindOnDescendant<engine::Text>(self, u"Title");
  if (!descriptionText)
    descriptionText = cards::FindOnDescendant<engine::Text>(self, u"Description");
  if (!statsText) statsText = cards::FindOnDescendant<engine::Text>(self, u"Stats");
  if (!continueButton) continueButton = cards::FindInDescendants<engine::Button>(self);
  if (engine::Button* button = continueButton.Get()) {
    button->onClick.RemoveAllListeners();
    engine::Ref<DisplayResultCard> ref(this);
    button->onClick.AddListener([ref] {
      if (auto* card = ref.Get()) card->OnContinueClicked();
    });
  }
}

void DisplayResultCard::OnStartCard() {
  if (engine::Text* t = titleText.Get()) t->SetText(checkpointTitle);
  if (engine::Text* t = descriptionText.Get()) t->SetText(checkpointDescription);
  LessonController* controller = LessonController::Instance();
  // Without a controller or a stats text, or with the statistics switched off, the text keeps what
  // the template holds.
  if (showLearningStats && statsText && controller) {
    const LessonProgressInfo info = controller->GetProgressInfo();
    char seconds[32];
    // One decimal place, so 83.46 is shown as 83.5.
    std::snprintf(seconds, sizeof seconds, "%.1f", info.elapsedTime);
    const std::u16string stats =
        (u"已完成：" + engine::ToUtf16(std::to_string(info.currentCardIndex)) + u"/" +
         engine::ToUtf16(std::to_string(info.totalCards)) + u" 张卡片\n当前连对：" +
         engine::ToUtf16(std::to_string(info.currentStreak)) + u"\n用时：" +
         engine::ToUtf16(seconds) + u" 秒");
    statsText->SetText(stats);
    LogDebug(u"学习统计: " + stats);
  }
  // Zero or less starts no timer and leaves completion to the button.
  if (autoCompleteDuration > 0) StartCoroutine(AutoComplete(), "AutoComplete");
}

engine::Task DisplayResultCard::AutoComplete() {
  co_await engine::Seconds(autoCompleteDuration);
  OnContinueClicked();
}

void DisplayResultCard::OnContinueClicked() {
  CompleteCard(true, MakeRecord(true));
}

}  // namespace zuvo::pinyin
