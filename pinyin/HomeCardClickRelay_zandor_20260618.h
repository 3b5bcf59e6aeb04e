#pragma once
// Sits on each lesson card of the course home and hands a tap on the card to its carousel.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::pinyin {

class FeatureShowcaseCarouselMono;

class HomeCardClickRelay_zandor_20260618 : public engine::Component,
                                           public engine::PointerClickHandler {
 public:
  engine::Ref<FeatureShowcaseCarouselMono> owner_zandor_20260618;
  engine::Ref<engine::RectTransform> cardRect_zandor_20260618;

  static void Describe(engine::FieldList<HomeCardClickRelay_zandor_20260618>& f);
  void Init_zandor_20260618(FeatureShowcaseCarouselMono* owner, engine::RectTransform* cardRect);
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace zuvo::pinyin
