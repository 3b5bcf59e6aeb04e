#pragma once
// The playground's oracle-bone card game: the same themes as the oracle card page, with the
// ancient-to-modern cards (FlowLinePlaygroundGBJOnEveryCard) two rows of four. The table is each
// theme filled up with "$" to a multiple of 18 and cut in fours; the screens of fillers alone are
// left out (75 remain) and a "$" place hides its card. A screen puts, for its k-th character,
// the modern card (c + "_modern", back up) at k and the ancient one (c + "_oracle", front up) at
// k + 4, in a shuffled order. A card press (bound to OnCardClick in the template) selects the
// pair and turns it; a press on the selected pair hides it; toggles switch their look and shake
// the cards. The page always opens at the first screen and stores nothing; a hint timer runs
// with it. Every held object is an engine::Ref. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02Features/FlowLinePlaygroundGBJOnEveryCard.h"

namespace zuvo {

class HZuvoTimer;

class FlowLinePlaygroundOracleMono : public engine::Component {
 public:
  static constexpr int _maxLineCount = 2;
  static constexpr int _maxGridCount = 4;
  static constexpr int _charactersPerPage = 4;

  engine::Ref<engine::GridLayoutGroup> panel;
  engine::Ref<FlowLinePlaygroundGBJOnEveryCard> model;
  engine::Ref<engine::Button> btnFront, btnBack;
  engine::Ref<engine::Text> showTitle, screenInfo;

  std::vector<std::u16string> _allWhiteWords;
  std::vector<std::shared_ptr<engine::Sprite>> _allGbjThumbnail;
  std::vector<engine::Ref<FlowLinePlaygroundGBJOnEveryCard>> _allCards;
  int _currentScreen = 0;
  int _clickTimes = 0;
  engine::Ref<FlowLinePlaygroundGBJOnEveryCard> selectedModern, selectedOracle;
  engine::Ref<HZuvoTimer> _smartTip;

  static void Describe(engine::FieldList<FlowLinePlaygroundOracleMono>& f);
  static void Register();

  void OnCardClick(FlowLinePlaygroundGBJOnEveryCard* card);
  void OnClickToggle(engine::Toggle* toggle);
  void DoShakeCards();
  void OnClickBtnPrevious();
  void OnClickBtnNext();
  void SetContentByScreenIdx(int index);
  void UpdateScreenInfo();
  FlowLinePlaygroundGBJOnEveryCard* PartnerOf(FlowLinePlaygroundGBJOnEveryCard* card) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Sprite> PictureOf(std::u16string_view c) const;
  engine::Connections _listeners;
};

}  // namespace zuvo
