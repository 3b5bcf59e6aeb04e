/*
 * Runs the course home page. Awake publishes the instance and touches the audio, resource and save
 * services; Start then brings the stored lesson total into line, positions the carousel, fills the
 * header and wires the avatar and return buttons. The save data is shared by the carousel and
 * header steps, and both recount completed lessons through the carousel's counter instead of
 * relying on the stored total. Leaving the page goes through a flag that is lowered again if no
 * scene loads.
 */
#include "pinyin/HomePageController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/WeakBind.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "pinyin/AppSave.h"
#include "pinyin/Audio.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/TextUtil.h"
#include "pinyin/UserProfilePopup.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

namespace {
using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using Carousel = FeatureShowcaseCarouselMono;
std::u16string N(long long v) {
  return text::Number(v);
}
}  // namespace

engine::Ref<HomePageController> HomePageController::_instance;

void HomePageController::Describe(engine::FieldList<HomePageController>& f) {
  f.Field("carousel", &HomePageController::carousel)
      .Field("avatarButton", &HomePageController::avatarButton)
      .Field("uiRoot", &HomePageController::uiRoot)
      .Field("avatarImage", &HomePageController::avatarImage)
      .Field("avatarBgImage", &HomePageController::avatarBgImage)
      .Field("boyAvatar", &HomePageController::boyAvatar)
      .Field("girlAvatar", &HomePageController::girlAvatar)
      .Field("levelText", &HomePageController::levelText)
      .Field("scoreText", &HomePageController::scoreText)
      .Field("levelProgressBar", &HomePageController::levelProgressBar)
      .Field("loginInfoText", &HomePageController::loginInfoText)
      .Field("userProfilePrefabPath", &HomePageController::userProfilePrefabPath)
      .Field("backToZuvoShiZiButton_zandor_20260529",
             &HomePageController::backToZuvoShiZiButton_zandor_20260529)
      .Field("enableDebugLog", &HomePageController::enableDebugLog);
}

void HomePageController::Awake() {
  _instance = this;
  WarmUpManagers_zandor_20260529();
  Bridge::AddOpList_zandor_20260608(u"拼音课首页Awake完成");
}

void HomePageController::OnDestroy() {
  // Another page may have taken the slot in its own Awake before this one is destroyed; an
  // unconditional reset would wipe that newer reference.
  if (_instance.Get() == this) _instance.Reset();
}

// Called from Awake so that these services have been asked for before Start reads them. The
// returned values are not needed here.
void HomePageController::WarmUpManagers_zandor_20260529() {
  Audio::AutoInitialize();
  (void)Resource::Instance();
  (void)AppSave::Data();
}

void HomePageController::Start() {
  InitializeScene();
  UpdateHeaderStats();
  SetupEvents();
  SetupBackToZuvoShiZiButton_zandor_20260529();
}

void HomePageController::InitializeScene() {
  Carousel* c = carousel.Get();
  if (c) c->PrimeSyllabusCache_zandor_20260608();
  UserData* data = AppSave::Data();
  const int completed = Carousel::CountCompletedLessons_zandor_20260608(data);
  // Saves only on a difference: with 7 stored and 9 counted, the total becomes 9 and is written;
  // with 9 and 9 nothing is. This stands before the carousel check, so the total is corrected even
  // on a page without one.
  if (data && completed != data->totalLessonsCompleted) {
    data->totalLessonsCompleted = completed;
    if (AppSave* save = AppSave::Instance()) save->Save();
  }
  // Ends only the carousel's part; Start still goes on to the header and the buttons.
  if (!c) {
    engine::Log::Warning("[HomePage] 未绑定 Carousel 组件！");
    Bridge::AddOpListIntoCloud_zandor_20260608(u"拼音课首页初始化失败: 未绑定Carousel");
    return;
  }
  const int start = c->GetHomeCarouselInitialFocusLessonIndex_zandor_20260609();
  engine::Log::Info("[HomePage] 初始化轮播器至索引: " + std::to_string(start));
  Bridge::AddOpList_zandor_20260608(
      u"拼音课首页初始化: startIndex=" + N(start) + u", completed=" + N(completed) + u"/" +
      N(MAX_LEVEL) + u", stampPending=" +
      N(data ? data->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 : -1) +
      u", records=" + N(data ? static_cast<long long>(data->lessonRecords.size()) : 0));
  c->Initialize(start);
}

void HomePageController::UpdateHeaderStats() {
  // Without a save the header keeps whatever the scene shows, avatar included.
  if (!AppSave::Instance()) return;
  UserData* data = AppSave::Data();
  const int finished = Carousel::CountCompletedLessons_zandor_20260608(data);
  const int stars = data ? data->totalStarsEarned : 0;
  if (engine::Text* t = levelText.Get()) t->SetText(u"Lv." + N(finished));
  if (engine::Text* t = scoreText.Get()) t->SetText(N(stars));
  if (engine::Slider* bar = levelProgressBar.Get()) {
    // The range is set before the value so that the value is placed against the right limits. The
    // bar is clamped but the level text is not, so a count above MAX_LEVEL shows in the text
    // beside a full bar.
    bar->minValue = 0;
    bar->maxValue = MAX_LEVEL;
    bar->SetValueWithoutNotify(static_cast<float>(std::clamp(finished, 0, MAX_LEVEL)));
  }
  const bool male = Bridge::IsMainUserMale_zandor_20260609();
  if (engine::Image* image = avatarImage.Get()) {
    const std::shared_ptr<engine::Sprite>& picture = male ? boyAvatar : girlAvatar;
    // An unassigned picture leaves the image's present sprite in place.
    if (picture) image->sprite = picture;
  }
  if (engine::Image* disc = avatarBgImage.Get())
    disc->color = HZuvoExtension::Zuvo_ToColor(male ? u"#B7E8FF" : u"#FFCED4");
  UpdateLoginInfo();
  if (enableDebugLog) {
    engine::Log::Info(u"[HomePage] 头部: Lv." + N(finished) + u", 星星 " + N(stars) + u", 进度 " +
                      N(std::clamp(finished, 0, MAX_LEVEL)) + u"/" + N(MAX_LEVEL) + u", 头像 " +
                      (male ? u"男" : u"女"));
  }
}

// Hides the label and sets no text; each header update hides it again.
void HomePageController::UpdateLoginInfo() {
  if (engine::Text* t = loginInfoText.Get()) t->gameObject()->SetActive(false);
}

void HomePageController::SetupEvents() {
  engine::Button* button = avatarButton.Get();
  if (!button) return;
  // Clears the button's earlier listeners, whoever added them, so running the setup again does not
  // open the popup twice per click.
  button->onClick.RemoveAllListeners();
  engine::Ref<HomePageController> self(this);
  button->onClick.AddListener([self] {
    if (HomePageController* c = self.Get()) c->OnAvatarButtonClicked();
  });
}

void HomePageController::OnAvatarButtonClicked() {
  ShowUserProfilePopup();
}

// Prefers the bound root, then the first canvas found in the scenes. The result can be null, and
// the return-button setup gives up in that case.
engine::GameObject* HomePageController::PopupParent() const {
  if (engine::RectTransform* root = uiRoot.Get()) return root->gameObject();
  if (auto* canvas = FindFirstInScenes<engine::Canvas>()) return canvas->gameObject();
  return nullptr;
}

void HomePageController::ShowUserProfilePopup() {
  // The popup is built once and then shown again by activation. If the reference has become empty,
  // the code below builds a new one.
  if (engine::GameObject* popup = _userProfilePopupInstance.Get()) {
    // Its refresh and entry animation run on activation.
    popup->SetActive(true);
    return;
  }
  auto prefab = Resource::LoadSO<engine::Template>(userProfilePrefabPath);
  // A prefab that does not load makes the click do nothing.
  if (!prefab) return;
  engine::GameObject* popup = engine::Instantiate(prefab->Root(), PopupParent());
  // Later siblings draw on top, so this puts the popup above the rest of its parent.
  popup->SetAsLastSibling();
  _userProfilePopupInstance = popup;
  if (auto* view = popup->GetComponent<UserProfilePopup>()) view->RefreshUI();
}

// A button bound in the scene is used as it is; otherwise a plain one is built in code, stored in
// the same field and bound the same way.
void HomePageController::SetupBackToZuvoShiZiButton_zandor_20260529() {
  if (backToZuvoShiZiButton_zandor_20260529.Get()) {
    BindBackToZuvoShiZiButton_zandor_20260623();
    return;
  }
  engine::GameObject* parent = PopupParent();
  if (!parent) {
    engine::Log::Warning(
        "[HomePageController] _zandor_20260529 未找到 Canvas，无法生成返回占位按钮");
    return;
  }
  engine::GameObject* object =
      engine::GameObject::Create(std::u16string(kBackPlaceholderName), parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Anchors and pivot all sit at the parent's top left, with y pointing up. Position (40, -40) and
  // size 260 by 96 therefore cover x from 40 to 300 and y from -40 down to -136.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({40, -40});
  rect->SetSizeDelta({260, 96});
  auto* image = object->AddComponent<engine::Image>();
  image->color = {0, 0, 0, 0.55f};
  // This image is the surface that receives the pointer, so it must stay a raycast target.
  image->raycastTarget = true;
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  engine::GameObject* label = engine::GameObject::Create(u"Label", object);
  auto* labelRect = label->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with a zero size delta make the label as large as the button.
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetSizeDelta({0, 0});
  auto* text = label->AddComponent<engine::Text>();
  text->text = u"返回波莫识字";
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->fontSize = 32;
  text->color = engine::Color::White();
  // Lets taps on the words reach the image behind them.
  text->raycastTarget = false;
  // Must be stored before binding, which reads the button from this field.
  backToZuvoShiZiButton_zandor_20260529 = button;
  BindBackToZuvoShiZiButton_zandor_20260623();
}

void HomePageController::BindBackToZuvoShiZiButton_zandor_20260623() {
  engine::Button* button = backToZuvoShiZiButton_zandor_20260529.Get();
  if (!button) return;
  // Binding again replaces the earlier binding, on this button or an older one.
  backListener_ = button->onClick.Connect(
      engine::WeakBind(engine::Ref<HomePageController>(this),
                       &HomePageController::OnClickBackToZuvoShiZi_zandor_20260529));
}

void HomePageController::OnClickBackToZuvoShiZi_zandor_20260529() {
  // Stops a second return while the first is under way, even if the click does not come through
  // the disabled button.
  if (_isReturningToZuvoShiZi_zandor_20260623) return;
  _isReturningToZuvoShiZi_zandor_20260623 = true;
  engine::Button* button = backToZuvoShiZiButton_zandor_20260529.Get();
  if (button) button->interactable = false;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Click, 1);
  // Cleared before the load, and not restored if the load fails.
  Carousel::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
  Bridge::AddOpList_zandor_20260608(u"拼音课返回主工程首页: 清空卡片定位");
  // On success the flag stays up and the button stays disabled, so no second load can start from
  // this page.
  if (Bridge::LoadPinYinReturnScene_zandor_20260608(ZUVOSHIZI_HOME_SCENE_20260529)) return;
  // Nothing was loaded: the learner is still here, so the way back must work again.
  _isReturningToZuvoShiZi_zandor_20260623 = false;
  // Fetched again because the load attempt ran since `button` was read.
  if (engine::Button* b = backToZuvoShiZiButton_zandor_20260529.Get()) b->interactable = true;
  engine::Log::Warning("[HomePageController] 返回主工程失败，返回按钮已恢复");
}

}  // namespace zuvo::pinyin
