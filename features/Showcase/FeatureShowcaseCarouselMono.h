#pragma once
// The feature showcase dialog "弹框-功能展示区": a looping carousel (engine::CarouselScroller,
// `advancedScroller`, set up in the template: layout, snapping, scaling and fading) of picture
// cards, one per picture of `featureCardSprites`, opened at the card the opener stored in
// DashboardMono::startIdxAtShowcaseCardsBox (each opener sets it first; it stays for the next).
//
// Lifecycle:
//   Awake      `defaultCenterIndex` = the stored start card; Initialize with it: the start is
//              clamped to the pictures, the cards are built (CreateAllFeatureCards) and the
//              carousel's selection changes are listened to.
//   Start      (before the first frame is drawn) the card container's layout is rebuilt at once,
//              so the carousel measures laid-out cards.
//   OnDestroy  the selection listener goes (a Connection; also when the carousel goes first).
// Building destroys the cards and fade groups of an earlier build, then copies `cardPrefab` under
// `cardContainer` once per picture, named "FeatureCard_{i}_{picture name}", filled by its
// FeatureShowcaseCardItemMono (or, without one, its picture put on its Image), each with a fade
// group handed to the carousel. The start card is the carousel's first centred element.
// A tap on a card's button (OnClickCenterBtnPlay, bound in the template) that is not the centred
// card steps the carousel one card the shorter way round (backward on a tie); the centred card
// ignores taps. Cards are held as engine::Ref. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo {

class FeatureShowcaseCardItemMono;

class FeatureShowcaseCarouselMono : public engine::Component {
 public:
  enum class Step { None, Forward, Backward };

  // ---- set on the template (serialised) ----
  engine::Ref<engine::CarouselScroller> advancedScroller;
  engine::Ref<engine::GameObject> cardPrefab;  // the card copied per picture (inactive)
  engine::Ref<engine::RectTransform> cardContainer;
  std::vector<std::shared_ptr<engine::Sprite>> featureCardSprites;  // in card order

  // ---- run-time state ----
  int defaultCenterIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> _allCards;  // in picture order
  int _currentCenterIndex = -1;                            // -1 before any card exists

  static void Describe(engine::FieldList<FeatureShowcaseCarouselMono>& f);
  static void Register();

  // ---- rules ----
  // The start card within 0 .. count - 1 (0 without cards).
  static int ClampStart(int index, int count);
  // With `count` cards, `centre` centred and `tapped` tapped: forward = (n + b − a) mod n,
  // backward = (n + a − b) mod n; Forward when forward < backward, None for the centre itself.
  static Step StepTowards(int count, int centre, int tapped);

  // Builds the cards around `centerIndex` (clamped) and listens to the carousel.
  void Initialize(int centerIndex);
  void CreateAllFeatureCards();
  // A card's button: steps one card towards that card unless it is the centred one.
  void OnClickCenterBtnPlay(engine::Button* button);

  int GetCurrentCardIndex() const { return _currentCenterIndex; }
  // The centred card; null when the index lies outside the cards.
  engine::GameObject* GetCurrentCard() const;
  int GetCardCount() const { return int(_allCards.size()); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSelectionChanged(int index);
  int PositionOf(const engine::GameObject* card) const;

  engine::Connection _selectionListener;
};

}  // namespace zuvo
