/*
 * Fills one showcase card with its picture and, on a single card, a user comment read from HPrefs.
 */
#include "features/Showcase/FeatureShowcaseCardItemMono.h"

#include <utility>

#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

void FeatureShowcaseCardItemMono::Describe(engine::FieldList<FeatureShowcaseCardItemMono>& f) {
  f.Field("cardImage", &FeatureShowcaseCardItemMono::cardImage);
}

void FeatureShowcaseCardItemMono::Register() {
  engine::ComponentType::Register<FeatureShowcaseCardItemMono>("FeatureShowcaseCardItemMono");
}

void FeatureShowcaseCardItemMono::UpdateCardData(std::shared_ptr<engine::Sprite> sprite,
                                                 int index) {
  _commentFromPHP = HPrefs::Me().sayHowUserComment();
  currentSprite = std::move(sprite);
  cardIndex = index;
  // With a blank comment the first child stays as the template has it.
  if (index == kCommentCardIndex && !HZuvoExtension::Zuvo_IsNull(_commentFromPHP)) {
    engine::GameObject* go = gameObject();
    if (go->ChildCount() > 0) go->Child(0)->SetActive(true);
    for (engine::Text* label : go->GetComponentsInChildren<engine::Text>(true)) {
      // The richText flag picks out the label for the comment; plain labels before it keep their
      // text.
      if (!label->richText) continue;
      label->SetText(_commentFromPHP);
      break;
    }
    _commentFromPHP.clear();
  }
  // Without a sprite the image keeps the picture it already has.
  if (engine::Image* image = cardImage.Get(); image && currentSprite)
    image->SetSprite(currentSprite);
}

}  // namespace zuvo
