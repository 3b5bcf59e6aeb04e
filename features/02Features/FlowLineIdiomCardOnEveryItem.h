#pragma once
// One card of the idiom story carousel: thumbnail, title, subtitle, one part button per part of a
// story told in parts, and the "learned" stamp "LearnedStamp_zandor_20260610" (made on the first
// showing: the stamp picture, or, without one, the text "已学" in red on a transparent image).
//
// Fill gives the card its story: title and object name `originalIdiomName`, stamp key the base
// name, part buttons 1..sequelCount active and named base-1, base-2, …, base-完 (captioned with
// the number, the last one 完), subtitle from
// the story table, thumbnail at its native size, stamp shown without animation when learned.
// The animated stamp fades in, settles from 1.022 to 0.73 and −16° to 0° with an out-back ease
// and takes a scale punch; its tweens target the stamp and are stopped before a new showing.
//
// Lifecycle: made by the page from the card template; no hooks. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "features/02Features/IdiomCardData.h"

namespace zuvo {

class FlowLineIdiomCardOnEveryItem : public engine::Component {
 public:
  static constexpr std::u16string_view LEARNED_STAMP_NAME_20260610 =
      u"LearnedStamp_zandor_20260610";
  static constexpr float LEARNED_STAMP_SCALE_20260610 = 0.73f;
  static constexpr std::u16string_view kFallbackTextName = u"FallbackText_zandor_20260610";

  // ---- Set in the template ----
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _titleTxt;
  engine::Ref<engine::Text> _subtitleTxt;
  std::vector<engine::Ref<engine::Button>> _sequelButtons;  // inactive in the template
  std::shared_ptr<engine::Sprite> _learnedStampSprite_zandor_20260610;

  // ---- Run-time ----
  std::u16string _idiomNameForLearnedStamp_zandor_20260610;  // the card's base name

  static void Describe(engine::FieldList<FlowLineIdiomCardOnEveryItem>& f);
  static void Register();

  void Fill(const IdiomCardData& data);
  // Shows the stamp when the card's story is learned.
  void RefreshLearnedStamp(bool animated);
  // Shows or hides the stamp, making it on the first showing.
  void SetLearnedStampVisual(bool shown, bool animated);
  // The stamp child; null until first shown.
  engine::GameObject* LearnedStamp() const;

 private:
  engine::GameObject* CreateLearnedStamp();
};

}  // namespace zuvo
