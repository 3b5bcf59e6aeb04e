/*
 * Forwards a pointer click to the carousel along with the rect of the card that was hit, so one
 * carousel method can serve many cards. Both references must be filled, by Init or through the
 * described fields, before clicks get through.
 */
#include "pinyin/HomeCardClickRelay_zandor_20260618.h"

#include "pinyin/FeatureShowcaseCarouselMono.h"

namespace zuvo::pinyin {

void HomeCardClickRelay_zandor_20260618::Describe(
    engine::FieldList<HomeCardClickRelay_zandor_20260618>& f) {
  f.Field("owner_zandor_20260618", &HomeCardClickRelay_zandor_20260618::owner_zandor_20260618)
      .Field("cardRect_zandor_20260618",
             &HomeCardClickRelay_zandor_20260618::cardRect_zandor_20260618);
}

void HomeCardClickRelay_zandor_20260618::Init_zandor_20260618(FeatureShowcaseCarouselMono* owner,
                                                              engine::RectTransform* cardRect) {
  owner_zandor_20260618 = owner;
  cardRect_zandor_20260618 = cardRect;
}

void HomeCardClickRelay_zandor_20260618::OnPointerClick(engine::PointerEventData&) {
  FeatureShowcaseCarouselMono* owner = owner_zandor_20260618.Get();
  engine::RectTransform* card = cardRect_zandor_20260618.Get();
  // With either reference empty the click is silently dropped.
  if (owner && card) owner->OnHomeCardPointerClicked_zandor_20260618(card);
}

}  // namespace zuvo::pinyin
