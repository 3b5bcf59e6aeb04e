#pragma once
// One card of the feature showcase: a picture of a feature (its name and a line for parents are
// drawn on it) on `cardImage`. The card at index 4 may carry a user comment that the server's
// configuration reply stored under "功能卡片展示的用户评论": when the comment is not blank, the
// card's first child is switched on and its first rich-text label shows it.
//
// Filled once by the carousel (UpdateCardData) right after its copy is made; holds no listener,
// timer or task. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

class FeatureShowcaseCardItemMono : public engine::Component {
 public:
  // The card that may show the user comment.
  static constexpr int kCommentCardIndex = 4;

  // ---- set on the template (serialised) ----
  engine::Ref<engine::Image> cardImage;  // the picture

  // ---- run-time state ----
  std::shared_ptr<engine::Sprite> currentSprite;
  int cardIndex = 0;
  std::u16string _commentFromPHP;  // the stored comment, emptied once it is shown

  static void Describe(engine::FieldList<FeatureShowcaseCardItemMono>& f);
  static void Register();

  // Reads the stored comment, keeps the picture and index, shows the comment on card 4 when it is
  // not blank, and puts the picture on `cardImage` when both exist.
  void UpdateCardData(std::shared_ptr<engine::Sprite> sprite, int index);
  int GetCardIndex() const { return cardIndex; }
};

}  // namespace zuvo
