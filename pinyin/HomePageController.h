#pragma once
// The course home "00HomePage": wakes the course's services (sounds, loader, save document),
// recounts the finished lessons, starts the lesson carousel on the card last centred in this run
// (else the learner's current lesson), fills the header (level, stars, progress out of 21,
// avatar by the host player's gender), opens the learner profile from the avatar button and
// takes the learner back to the main app.
//
// The way back loads the main-app scene remembered on entry, else "01首页面"; a second tap while
// that load is under way is ignored. When neither scene could be loaded the button is armed
// again (logged) so the learner is never left on a dead button. Without a back button in the
// scene a placeholder is built under uiRoot (else the first canvas).
//
// Lifecycle: Instance is the controller of the loaded home (a Ref: none once the scene is gone).
// The profile popup is made once per visit and then shown and hidden. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class FeatureShowcaseCarouselMono;

class HomePageController : public engine::Component {
 public:
  static constexpr int MAX_LEVEL = 21;
  static constexpr std::u16string_view ZUVOSHIZI_HOME_SCENE_20260529 = u"01首页面";
  static constexpr std::u16string_view kBackPlaceholderName =
      u"BackToZuvoShiZiButton_Placeholder_zandor_20260529";

  engine::Ref<FeatureShowcaseCarouselMono> carousel;
  engine::Ref<engine::Button> avatarButton;
  engine::Ref<engine::RectTransform> uiRoot;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Image> avatarBgImage;
  std::shared_ptr<engine::Sprite> boyAvatar;
  std::shared_ptr<engine::Sprite> girlAvatar;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Slider> levelProgressBar;
  engine::Ref<engine::Text> loginInfoText;
  std::u16string userProfilePrefabPath = u"02弹框/弹框-个人数据";
  engine::Ref<engine::Button> backToZuvoShiZiButton_zandor_20260529;
  bool enableDebugLog = false;

  static void Describe(engine::FieldList<HomePageController>& f);
  static HomePageController* Instance() { return _instance.Get(); }

  void UpdateHeaderStats();
  void OnClickBackToZuvoShiZi_zandor_20260529();
  void WarmUpManagers_zandor_20260529();
  engine::GameObject* UserProfilePopupInstance() const { return _userProfilePopupInstance.Get(); }
  bool IsReturning() const { return _isReturningToZuvoShiZi_zandor_20260623; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitializeScene();
  void SetupEvents();
  void UpdateLoginInfo();
  void OnAvatarButtonClicked();
  void ShowUserProfilePopup();
  void SetupBackToZuvoShiZiButton_zandor_20260529();
  void BindBackToZuvoShiZiButton_zandor_20260623();
  engine::GameObject* PopupParent() const;

  static engine::Ref<HomePageController> _instance;

  engine::Ref<engine::GameObject> _userProfilePopupInstance;
  bool _isReturningToZuvoShiZi_zandor_20260623 = false;
  engine::Connection backListener_;
};

}  // namespace zuvo::pinyin
