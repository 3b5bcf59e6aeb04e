#pragma once
// The ancient-to-modern card game "游乐场-古变今卡片": 57 rows of six characters in eight themes,
// three rows a page (19 pages, wrapping both ways); a "$" place hides its card. A card shows the
// character's ancient form (thumbnail c + "0001") on its front and the character on its back;
// its press (bound to OnCardPress in the template) is the playground controller's card tap. The
// animation page (its panel moved out of the game, so hiding the list keeps it) shows the
// frames, the rudder wheel (a world object: its stand is moved to the scene's root) and the
// subtitle. The switches 动画 and 声音 are coupled (sound needs the animation), kept on the state
// object, recoloured with an out-elastic ease, and shake the cards. A hint sound plays at the
// start and once more, unless the first tap's flip has ended before.
//
// Lifecycle: made by the playground scene; Awake registers it as the controller's `gBJ`; its
// destruction resets the switches, destroys the moved-out panel and stand and releases unused
// bundle assets. Every held object is an engine::Ref. Main thread.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/02Features/FlowLinePlaygroundGBJOnEveryCard.h"

namespace zuvo {

class HZuvoTimer;
class FlowLinePlaygroundGBJOnRudder;

class FlowLinePlaygroundGBJMono : public engine::Component {
 public:
  static constexpr int _maxLineCount = 3;
  static constexpr int _maxGridCount = 6;
  static constexpr std::u16string_view kThumbnailsPath = u"跨场景的资源/图片-古变今的缩略图";
  static constexpr std::u16string_view kToucherName = u"大触控板";

  // ---- Set on the template ----
  engine::Ref<engine::GridLayoutGroup> panel;
  engine::Ref<FlowLinePlaygroundGBJOnEveryCard> model;
  engine::Ref<engine::Button> btnFront, btnBack;
  engine::Ref<engine::Text> showTitle, screenInfo, showSubtitle;
  engine::Ref<engine::Image> imgShowAnim;
  engine::Ref<engine::Toggle> toggleAnim, toggleAudio;
  // The wheel's stand, a world object (moved to the scene's root at the first frame).
  engine::Ref<engine::GameObject> wheelStand;

  // ---- Run time ----
  std::vector<std::u16string> _allWhiteWords;
  int _pageCount = 0;
  std::vector<std::shared_ptr<engine::Sprite>> _allGbjThumbnail;
  std::vector<engine::Ref<FlowLinePlaygroundGBJOnEveryCard>> _allCards;
  int _currentScreen = 0;
  int _clickTimes = 0;
  engine::Ref<HZuvoTimer> _smartTip;
  bool _isFirstClick = true;
  engine::Ref<engine::GameObject> _touchGo;
  engine::Ref<FlowLinePlaygroundGBJOnRudder> rudder;

  static void Describe(engine::FieldList<FlowLinePlaygroundGBJMono>& f);
  static void Register();

  // The card press bound in the template: the playground's card tap.
  void OnCardPress(FlowLinePlaygroundGBJOnEveryCard* card);
  void ShowOrHideFirstPage(bool showList);
  void SetContentByScreenIdx(int index);
  void UpdateScreenInfo(int pages);
  void OnClickBtnPrevious(int pages);
  void OnClickBtnNext(int pages);
  void OnClickToggle(engine::Toggle* toggle);
  void DoShakeCards();
  void DestroySmartTip();
  void SwitchToList();
  void FitScreen();
  std::vector<engine::Ref<FlowLinePlaygroundGBJOnEveryCard>> CreateAllEmptyGrids();
  // The animation panel: imgShowAnim's parent.
  engine::GameObject* AnimationPanel() const;
  // The subtitle panel: showSubtitle two levels up.
  engine::GameObject* SubtitlePanel() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Sprite> ThumbnailOf(std::u16string_view c) const;
  // The thumbnails by character (a picture c + "0001" is c's).
  void IndexThumbnails();
  // "[Playground] 古变今页：" + the counter + "：" + the shown characters, after a page is shown.
  void LogPage() const;
  std::unordered_map<std::u16string, std::shared_ptr<engine::Sprite>> _thumbnailByWord;
  void FindToucher();
  void OnAnimToggled(bool on);
  void OnAudioToggled(bool on);
  engine::Ref<engine::GameObject> _animPanel;
  engine::Connections _listeners;
};

}  // namespace zuvo
