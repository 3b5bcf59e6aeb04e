#pragma once
// The oracle-bone card page "甲骨文卡片" of the features screen: the 285 characters of the themed
// table (OracleRules) four a screen, 75 screens. A screen shows, for each of its characters, a
// card with the ancient form (the picture c + "0001" of "跨场景的资源/图片-古变今的缩略图") and
// one with the modern character, the modern cards shuffled by the engine's random source. A tap
// (a card's press, through the features screen's OnClickOracleCard) turns the pair, joins it with
// the line and reads the character by the reading type ("字", "词", "句"); a second tap on the
// pair dissolves it.
//
// Creation registers the page as the screen's `oracleController`; the first frame builds the
// cards, opens the stored screen and sets up the reading type (falling back to "句", then "字",
// logged; no toggles: reported to the cloud log, no reading). The page's root canvas is put in
// camera space while the page lives (back to what it was when it goes), so the line, a world
// renderer, draws over the cards. Leaving stores the screen and the reading type and clears the
// dashboard's `canPlayAudio` and `canPlayAnim`. Every held object is an engine::Ref. Main thread.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02Features/LineDrawer.h"
#include "features/02Features/OnEveryOracleCardMono.h"

namespace zuvo {

class FlowLineOracleCardsMono : public engine::Component {
 public:
  static constexpr int _maxLineCount = 2;
  static constexpr int _maxGridCount = 4;
  static constexpr std::u16string_view kPicturesPath = u"跨场景的资源/图片-古变今的缩略图";

  // ---- set on the template ----
  engine::Ref<engine::GridLayoutGroup> panel;
  engine::Ref<OnEveryOracleCardMono> model;
  engine::Ref<engine::Button> btnFront, btnBack;
  engine::Ref<engine::Text> showTitle, screenInfo;
  engine::Ref<LineDrawer> lineDrawer;
  engine::Ref<engine::GameObject> highlightToggle;
  engine::Ref<engine::RectTransform> showTip;

  // ---- run time ----
  std::vector<std::u16string> _allWhiteWords;
  std::vector<std::shared_ptr<engine::Sprite>> _allGbjThumbnail;
  std::vector<engine::Ref<OnEveryOracleCardMono>> _allCards;
  int _currentScreen = 0;
  engine::Ref<OnEveryOracleCardMono> chosenCard;
  std::u16string _readingType;

  static void Describe(engine::FieldList<FlowLineOracleCardsMono>& f);
  static void Register();

  void OnClickCard();
  void OnClickReadingTypeToggle(engine::Toggle* toggle);
  void DoShakeCards();
  void OnClickBtnPrevious();
  void OnClickBtnNext();
  void ShowScreen(int index);
  void UpdateScreenInfo();
  void SetUpReadingType();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CreateCards();
  void ShowTip(std::u16string_view readingType);
  engine::Toggle* ReadingTypeToggleNamed(std::u16string_view name) const;
  std::shared_ptr<engine::Sprite> PictureOf(std::u16string_view c) const;
  void ReadCharacter(std::u16string_view character) const;
  void PutCanvasInCameraSpace();

  engine::Connections _listeners;
  engine::Ref<engine::Canvas> _switchedCanvas;
  // The pictures by sprite name, made on first use.
  mutable std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> _pictureByName;
};

}  // namespace zuvo
