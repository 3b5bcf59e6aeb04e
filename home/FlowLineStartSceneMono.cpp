#include "home/FlowLineStartSceneMono.h"

#include <cmath>

#include "core/AToB.h"
#include "core/CharClass.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/LocalClock.h"
#include "data/DataImages.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "home/ClassicalHomeRules.h"
#include "home/FlowLineStartScene.h"
#include "home/OnlineUserGenerator.h"
#include "home/SceneTransition.h"
#include "home/StartSceneOnEveryLightHouse.h"
#include "home/StartSceneOnScrollContent.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "services/DashboardMono.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kFirstHomeVisit = u"本次打开App，第一次进入首页面";
constexpr std::u16string_view kGradeTagName = u"年级标签";
constexpr std::u16string_view kStartTitle = u"开始识字";

bool IsLogin() {
  return !HPrefs::Me().UserPhoneNumber().empty();
}

std::u16string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return engine::ToUtf16(slash == std::string::npos ? path : path.substr(slash + 1));
}

void SetFirstText(engine::GameObject* go, std::u16string_view text) {
  if (!go) return;
  if (auto* t = go->GetComponentInChildren<engine::Text>(true)) t->SetText(std::u16string(text));
}

engine::GameObject* ChildNamed(engine::GameObject* go, std::u16string_view name) {
  if (!go) return nullptr;
  for (size_t i = 0; i < go->ChildCount(); ++i)
    if (go->Child(i)->Name() == name) return go->Child(i);
  return nullptr;
}

void GrowCollider(engine::GameObject* go) {
  if (!go) return;
  if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->size = box->size * 1.5f;
}

}  // namespace

void FlowLineStartSceneMono::Describe(engine::FieldList<FlowLineStartSceneMono>& f) {
  f.Field("ContentInScrollView", &FlowLineStartSceneMono::ContentInScrollView)
      .Field("BtnSwitchInterface", &FlowLineStartSceneMono::BtnSwitchInterface)
      .Field("btnSwitchText", &FlowLineStartSceneMono::btnSwitchText)
      .Field("btnModeSwitch", &FlowLineStartSceneMono::btnModeSwitch)
      .Field("pullCordSwitch", &FlowLineStartSceneMono::pullCordSwitch)
      .Field("dataManager", &FlowLineStartSceneMono::dataManagerPath)
      .Field("currentWordOnLighthouse", &FlowLineStartSceneMono::currentWordOnLighthouse)
      .Field("printLogToggle", &FlowLineStartSceneMono::printLogToggle)
      .Field("toggleJiaGuWen_zandor_20260603",
             &FlowLineStartSceneMono::toggleJiaGuWen_zandor_20260603)
      .Field("bar", &FlowLineStartSceneMono::bar)
      .Field("currentPoetryMark", &FlowLineStartSceneMono::currentPoetryMark)
      .Field("onlineUserGeneratorTexts", &FlowLineStartSceneMono::onlineUserGeneratorTexts);
}

void FlowLineStartSceneMono::Register() {
  engine::ComponentType::Register<FlowLineStartSceneMono>("FlowLineStartSceneMono");
}

// ---- set-up ---------------------------------------------------------------------------------

void FlowLineStartSceneMono::Awake() {
  HZuvo& z = HZuvo::Me();
  z.Dashboard();
  if (!dataManager && !dataManagerPath.empty())
    dataManager = z.MyLoad<DataManager>(dataManagerPath, UserType::CurrentScene);
  if (!dataManager)
    engine::Log::Error(u"[FlowLineStartSceneMono] 首页数据不存在：" + dataManagerPath);
  if (!IsLogin())
    if (engine::Text* t = btnSwitchText.Get()) t->SetText(u"家长登录");
  engine::Ref<FlowLineStartSceneMono> self(this);
  if (engine::Button* b = BtnSwitchInterface.Get())
    HZuvoExtension::Zuvo_AddListener(
        b, [] { FlowLineStartScene::Instance().OnCall(EnumSceneOne::OnClickBtnSwitchInterface); });
  if (engine::Button* b = btnModeSwitch.Get())
    b->onClick.AddListener([self] {
      if (self) self->OnClickModeSwitch();
    });
  if (PullCordSwitch* cord = pullCordSwitch.Get())
    cord->onPullTriggered = [self] {
      if (self) self->OnClickModeSwitch();
    };
  if (engine::Toggle* t = printLogToggle.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnClikcPrintLog(on);
    });
  _horizontalTitle = engine::GameObject::FindWithTag(u"首页面-横向标题");
  _bgParent = engine::GameObject::FindWithTag(u"首页面-背景图");
  _lighthouseParent = engine::GameObject::FindWithTag(u"首页面-灯塔父物体");
  _animParent = engine::GameObject::FindWithTag(u"首页面-动画父物体");
  if (auto* rt =
          _lighthouseParent ? _lighthouseParent->GetComponent<engine::RectTransform>() : nullptr) {
    const engine::Vec2 p = rt->AnchoredPosition();
    const bool pad = z.IsPad() || z.IsNewiPadmini_Deprecated();
    rt->SetAnchoredPosition({p.x, pad ? 600.0f : (z.IsWidePhone() ? 620.0f : 580.0f)});
  }
  if (z.IsWidePhone())
    if (engine::RectTransform* content = ContentInScrollView.Get())
      content->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, -185, 1242);
  FlowLineStartScene::Instance().myMono = this;
  FlowLineStartScene::Instance().OnCall(EnumSceneOne::CheckDialogueQueue);
  if (engine::Toggle* t = toggleJiaGuWen_zandor_20260603.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (on && self) self->GoToJiaGuWenCard_zandor_20260603();
    });
  ShowOnlineUsers();
}

void FlowLineStartSceneMono::OnDestroy() {
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  if (flow.myMono.Get() == this) flow.myMono = nullptr;
}

std::shared_ptr<engine::Template> FlowLineStartSceneMono::GameObjectTemplate(
    std::u16string_view name) const {
  if (dataManager)
    for (const auto& t : dataManager->dataGameObject)
      if (t && t->Root() && t->Root()->Name() == name) return t;
  engine::Log::Warning(u"[FlowLineStartSceneMono] 数据里没有模板：" + std::u16string(name));
  return nullptr;
}

std::shared_ptr<engine::Template> FlowLineStartSceneMono::OtherTemplate(size_t index) const {
  if (!dataManager || index >= dataManager->dataOther.size()) return nullptr;
  return dataManager->dataOther[index].Get<engine::Template>();
}

std::shared_ptr<engine::Template> FlowLineStartSceneMono::OtherTemplate(
    std::u16string_view name) const {
  if (dataManager)
    for (const ContentAssetRef& r : dataManager->dataOther)
      if (LastSegment(r.Path()) == name) return r.Get<engine::Template>();
  engine::Log::Warning(u"[FlowLineStartSceneMono] 数据里没有：" + std::u16string(name));
  return nullptr;
}

engine::GameObject* FlowLineStartSceneMono::CheckDialogueQueue() {
  engine::GameObject* canvas = HZuvo::Me().GetCanvas();
  auto queue = OtherTemplate(u"弹框队列");
  if (!queue || !queue->Root() || !canvas) {
    // Without a queue nothing would ever finish the set-up: finish it next frame.
    engine::Log::Warning("[FlowLineStartSceneMono] 没有弹框队列，直接完成首页设置");
    engine::Ref<FlowLineStartSceneMono> self(this);
    HZuvo::Me().MyInvoke(
        [self] {
          if (self) FlowLineStartScene::Instance().OnCall(EnumSceneOne::CheckDialogueQueue_Finish);
        },
        0);
    return nullptr;
  }
  return engine::Instantiate(queue->Root(), canvas);
}

void FlowLineStartSceneMono::CreateGOBySO(engine::GameObject* parent, size_t group) {
  if (!parent || !dataManager || group >= dataManager->dataTransGroup.size()) return;
  auto tpl = OtherTemplate(group);
  if (!tpl || !tpl->Root()) {
    engine::Log::Warning("[FlowLineStartSceneMono] 第 " + std::to_string(group) + " 组没有模板");
    return;
  }
  const auto& records = dataManager->dataTransGroup[group].dataTrans;
  for (size_t i = 0; i < records.size(); ++i) {
    const DataTrans& d = records[i];
    engine::GameObject* go = engine::Instantiate(tpl->Root(), parent);
    go->SetName(d.name);
    if (group == 0) {
      SetFirstText(go, engine::ToUtf16(std::to_string(i + 1)));
      go->AddComponent<StartSceneOnEveryLightHouse>();
    } else {
      SetFirstText(go, d.name);
    }
    go->SetLocalPosition(d.posOrLocalPos);
    go->SetRotationZ(d.rotation.z);  // the road is flat: only the turn about the screen axis
    go->SetLocalScale(d.scale);
  }
}

void FlowLineStartSceneMono::Prepare() {
  HZuvo& z = HZuvo::Me();
  engine::GameObject* content = ContentInScrollView ? ContentInScrollView->gameObject() : nullptr;
  engine::GameObject* scroll = content && content->Parent() ? content->Parent()->Parent() : nullptr;
  if (auto* s = scroll ? scroll->GetComponent<StartSceneOnScrollContent>() : nullptr)
    s->SetEnabled(true);
  CreateGOBySO(_lighthouseParent.Get(), 0);
  if (_horizontalTitle) {
    CreateGOBySO(_horizontalTitle.Get(), 1);
    _horizontalTitle->SetActive(true);
  }
  engine::GameObject* current = GetCurrentLearningLightHouse();
  currentTriggerLightHouse = current;
  currentClickedLightHouse = current;
  MarkCurrentLighthouse(current);
  LetLightHouseCheckItself(FlowLineStartScene::TASK_ShowAll);
  CreateTwoCircleParticles(current);
  PrintCurrentLevelYellowHorizontalTitle(current);
  const auto& names = z.AllLevelNames();
  _titled = 0;
  for (size_t k = 0; k < names.size(); ++k) {
    if (names[k].empty()) continue;  // the table's last line break names no level
    if (!_lighthouseParent || k >= _lighthouseParent->ChildCount()) {
      engine::Log::Warning("[FlowLineStartSceneMono] 关卡比灯塔多，第 " + std::to_string(k + 1) +
                           " 关起没有灯塔");
      break;
    }
    DecorateLighthouse(static_cast<int>(k), names[k]);
    ++_titled;
  }
}

void FlowLineStartSceneMono::MarkCurrentLighthouse(engine::GameObject* lighthouse) {
  if (!lighthouse) return;
  if (auto* img = lighthouse->GetComponent<engine::Image>()) img->color.a = 0;
  GrowCollider(lighthouse);
}

void FlowLineStartSceneMono::DecorateLighthouse(int k, std::u16string_view levelName) {
  engine::GameObject* lighthouse = _lighthouseParent->Child(k);
  lighthouse->SetName(std::u16string(levelName));
  engine::Ref<engine::GameObject> ref(lighthouse);
  if (auto tpl = GameObjectTemplate(u"模板-竖版标题"); tpl && tpl->Root()) {
    engine::GameObject* title = engine::Instantiate(tpl->Root(), lighthouse);
    if (auto* button = title->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener([ref] {
        FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
        if (!page || !ref) return;
        page->currentClickedLightHouse = ref;
        FlowLineStartScene::Instance().OnCall(EnumSceneOne::OnClickVerticalPoetryTitle);
      });
    if (k >= 6 && k <= 11)
      if (auto* img = title->GetComponentInChildren<engine::Image>(true)) {
        img->gameObject()->SetName(u"高亮");
        img->color = {255 / 255.f, 199 / 255.f, 232 / 255.f, 1};
      }
    SetFirstText(title, ClassicalHomeRules::VerticalTitleText(k, levelName));
  }
  PrintGradeTag(lighthouse, k);
  if (!levelName.empty() && levelName == HPrefs::Me().CurrentPoetryTitle_Click()) {
    if (engine::GameObject* mark = currentPoetryMark.Get()) {
      mark->SetParent(lighthouse, false);
      mark->SetActive(true);
    }
    if (engine::GameObject* tag = ChildNamed(lighthouse, kGradeTagName)) tag->SetActive(false);
  }
}

engine::GameObject* FlowLineStartSceneMono::PrintGradeTag(engine::GameObject* lighthouse, int k) {
  const std::u16string text = ClassicalHomeRules::GradeTagText(k);
  if (text.empty()) return nullptr;
  auto tpl = GameObjectTemplate(u"模版-年级标签");
  if (!tpl || !tpl->Root()) return nullptr;
  engine::GameObject* tag = engine::Instantiate(tpl->Root(), lighthouse);
  tag->SetName(std::u16string(kGradeTagName));
  SetFirstText(tag, text);
  if (auto* rt = tag->GetComponent<engine::RectTransform>()) {
    rt->SetSizeDelta({static_cast<float>(text.size()) * 100 + 50, 150});
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, -250});
  }
  engine::Ref<engine::GameObject> ref(lighthouse);
  if (auto* button = tag->GetComponentInChildren<engine::Button>(true))
    button->onClick.AddListener([ref] {
      FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
      if (!page || !ref) return;
      page->currentClickedLightHouse = ref;
      FlowLineStartScene::Instance().OnCall(EnumSceneOne::LighthouseUp);
    });
  return tag;
}

void FlowLineStartSceneMono::PrintCurrentLevelYellowHorizontalTitle(
    engine::GameObject* lighthouse) {
  if (!lighthouse) return;
  auto tpl = GameObjectTemplate(u"模版-诗标题");
  if (!tpl || !tpl->Root()) return;
  engine::GameObject* title = engine::Instantiate(tpl->Root(), lighthouse);
  title->SetName(std::u16string(kStartTitle));
  SetFirstText(title, kStartTitle);
  if (auto* rt = title->GetComponent<engine::RectTransform>())
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, -200});
  title->SetActive(false);
  _currentPTitle = title;
  engine::Ref<engine::GameObject> ref(lighthouse);
  if (auto* button = title->GetComponentInChildren<engine::Button>(true))
    button->onClick.AddListener([ref] {
      FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
      if (!page || !ref) return;
      page->currentClickedLightHouse = ref;
      FlowLineStartScene::Instance().OnCall(EnumSceneOne::LighthouseUp);
    });
}

void FlowLineStartSceneMono::CreateTwoCircleParticles(engine::GameObject* lighthouse) {
  auto tpl = GameObjectTemplate(u"特效-灯塔光圈粒子");
  engine::GameObject* parent = _animParent ? _animParent.Get() : gameObject();
  if (!tpl || !tpl->Root() || !lighthouse) return;
  engine::GameObject* ring = engine::Instantiate(tpl->Root(), parent);
  const float s = HZuvo::Me().IsPad() ? 0.2f : 0.25f;
  ring->SetLocalScale({s, s, 1});
  ring->SetName(std::u16string(R_Particle_Small));
  auto* c = ring->AddComponent<engine::PositionConstraint>();
  c->AddSource({engine::Ref<engine::GameObject>(lighthouse), 1});
  c->SetConstraintActive(true);
}

void FlowLineStartSceneMono::SmallParticleFollow(engine::GameObject* lighthouse) {
  if (!lighthouse) return;
  engine::GameObject* parent = _animParent ? _animParent.Get() : gameObject();
  engine::GameObject* ring = ChildNamed(parent, R_Particle_Small);
  if (!ring) return;
  ring->SetActive(true);
  if (auto* c = ring->GetComponent<engine::PositionConstraint>())
    c->SetSource(0, {engine::Ref<engine::GameObject>(lighthouse), 1});
}

void FlowLineStartSceneMono::ShowStartingTitle() {
  if (engine::GameObject* t = _currentPTitle.Get()) t->SetActive(true);
  if (engine::GameObject* tag = ChildNamed(currentClickedLightHouse.Get(), kGradeTagName))
    tag->SetActive(false);
}

void FlowLineStartSceneMono::Init() {
  HZuvo& z = HZuvo::Me();
  DashboardMono& dashboard = z.Dashboard();
  if (engine::Text* t = currentWordOnLighthouse.Get()) {
    t->SetText(HPrefs::Me().CurrentWord());
    if (engine::GameObject* lighthouse = currentClickedLightHouse.Get())
      t->gameObject()->SetParent(lighthouse, false);
  }
  engine::GameObject* content = ContentInScrollView ? ContentInScrollView->gameObject() : nullptr;
  if (z.GetFlagFromDict(kFirstHomeVisit)) {
    _isFirstEnterForThisOpen = true;
    if (HZuvo::seams.DoWhenFirstOpenAppThisTime)
      HZuvo::seams.DoWhenFirstOpenAppThisTime();
    else
      engine::Log::Info("[FlowLineStartSceneMono] 首次进入首页的钩子未接入");
    if (content) {
      dashboard.scrollViewX_InitValue = content->Position().x;
      dashboard.currentScrollViewX = content->Position().x;
    }
  }
  LoadBgOfLeft_Middle_Right(dashboard.currentShowingImg);
  if (content && dashboard.currentScrollViewX != 0) {
    engine::Vec3 p = content->Position();
    p.x = dashboard.currentScrollViewX;
    content->SetPosition(p);
  }
  ShowStartingTitle();
  engine::Log::Info("[古典模式] 首页初始化完成");
}

// ---- lighthouses, panels, scroll bar ------------------------------------------------------

engine::GameObject* FlowLineStartSceneMono::GetCurrentLearningLightHouse() const {
  engine::GameObject* parent = _lighthouseParent.Get();
  if (!parent || parent->ChildCount() == 0) return nullptr;
  HZuvo& z = HZuvo::Me();
  int idx = z.GetProgressIdxByWord(HPrefs::Me().CurrentWord());
  z.CurrentProgressIdx_FollowingWord = idx;
  if (idx < 0 || static_cast<size_t>(idx) >= parent->ChildCount()) idx = 0;
  return parent->Child(idx);
}

void FlowLineStartSceneMono::LetLightHouseCheckItself(std::u16string_view task) {
  engine::GameObject* parent = _lighthouseParent.Get();
  if (!parent) return;
  for (auto* l : parent->GetComponentsInChildren<StartSceneOnEveryLightHouse>(true))
    l->CheckMyself(task);
}

void FlowLineStartSceneMono::LoadBgOfLeft_Middle_Right(int panel) {
  if (!ClassicalHomeRules::IsPanel(panel)) {
    engine::Log::Warning("[FlowLineStartSceneMono] 背景编号不在 0-9：" + std::to_string(panel));
    return;
  }
  for (int n : ClassicalHomeRules::PanelsAround(panel)) SetCurrentBgSprite(n);
}

void FlowLineStartSceneMono::SetCurrentBgSprite(int panel) {
  const int n = std::abs(panel);
  engine::GameObject* parent = _bgParent.Get();
  if (!parent || !dataManager || dataManager->dataSO.size() < 2) return;
  if (static_cast<size_t>(n) >= parent->ChildCount()) {
    engine::Log::Warning("[FlowLineStartSceneMono] 没有第 " + std::to_string(n) + " 块背景");
    return;
  }
  auto* img = parent->Child(n)->GetComponent<engine::Image>();
  if (!img || img->sprite) return;
  auto images = dataManager->dataSO[1].Get<DataImages>();
  if (!images || static_cast<size_t>(n) >= images->sprites.size()) return;
  img->sprite = images->sprites[n];
  img->color.a = 1;
}

void FlowLineStartSceneMono::CalculatePercentage() {
  engine::Slider* slider = bar.Get();
  if (!slider || !slider->gameObject()->ActiveInHierarchy()) return;
  if (!onlineUserGeneratorTexts.empty() && onlineUserGeneratorTexts[0])
    if (engine::GameObject* panel = onlineUserGeneratorTexts[0]->gameObject()->Parent())
      if (panel->ActiveSelf()) panel->SetActive(false);
  engine::RectTransform* content = ContentInScrollView.Get();
  if (!content) return;
  slider->SetValueWithoutNotify(
      ClassicalHomeRules::ScrollBarValue(content->AnchoredPosition().x, content->Size().x));
}

void FlowLineStartSceneMono::HideScrollBar() {
  if (engine::Slider* slider = bar.Get()) slider->gameObject()->SetActive(false);
}

bool FlowLineStartSceneMono::IsScrollMoving() const {
  engine::GameObject* content = ContentInScrollView ? ContentInScrollView->gameObject() : nullptr;
  engine::GameObject* scroll = content && content->Parent() ? content->Parent()->Parent() : nullptr;
  auto* s = scroll ? scroll->GetComponent<StartSceneOnScrollContent>() : nullptr;
  return s && s->isMoving;
}

void FlowLineStartSceneMono::ShowGuider() {
  LetLightHouseCheckItself(FlowLineStartScene::TASK_ShowAll);
  if (engine::GameObject* titles = _horizontalTitle.Get(); titles && !titles->ActiveSelf()) {
    for (auto* s : titles->GetComponentsInChildren<engine::Slider>(true))
      s->SetValueWithoutNotify(0);
    titles->SetActive(true);
  }
}

void FlowLineStartSceneMono::ReturnToCurrentLighthouse() {
  engine::GameObject* current = GetCurrentLearningLightHouse();
  currentTriggerLightHouse = current;
  currentClickedLightHouse = current;
  SmallParticleFollow(current);
  LetLightHouseCheckItself(FlowLineStartScene::TASK_ShowAll);
}

// ---- dispatch -------------------------------------------------------------------------------

void FlowLineStartSceneMono::LighthouseUp() {
  engine::GameObject* lighthouse = currentClickedLightHouse.Get();
  if (!lighthouse) return;
  HZuvo& z = HZuvo::Me();
  const std::u16string title = lighthouse->Name();
  z.SetCurrentLevelTitle(title);
  const auto& names = z.AllLevelNames();
  int idx = -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == title) {
      idx = static_cast<int>(i);
      break;
    }
  z.SetCurrentProgressIdx_FollowingFinger(idx);
  const int current = z.GetProgressIdxByWord(HPrefs::Me().CurrentWord());
  if (idx >= 0 && idx == current) {
    HPrefs& prefs = HPrefs::Me();
    const std::u16string word = prefs.CurrentWord();
    if (!word.empty() && prefs.WordsListOfIgnore().find(word) != std::u16string::npos) {
      const std::u16string next = z.GetNextNewWord(u"");
      prefs.SetCurrentWord(next);
      engine::Log::Info(u"当前字是跳字，直接更改为下一个生字: " + next);
    }
    z.GoToStudyNow();
    return;
  }
  OpenLevel();
}

void FlowLineStartSceneMono::OpenLevel() {
  engine::GameObject* lighthouse = currentClickedLightHouse.Get();
  if (!lighthouse) return;
  HZuvo& z = HZuvo::Me();
  const std::u16string title = lighthouse->Name();
  z.SetCurrentLevelTitle(title);
  const Level* level = z.GetLevelByTitle(title);
  if (!level) {
    engine::Log::Warning(u"[FlowLineStartSceneMono] 关卡没有记录，点击不做任何事：" + title);
    return;
  }
  switch (level->type) {
    case LevelType::words: {
      std::u16string joined;
      for (const auto& l : level->lines) joined += l;
      for (char16_t c : joined)
        if (CharClass::IsChinese(c)) {
          z.SetCurrentGrade(z.GetProgressIdxByWord(std::u16string_view(&c, 1)));
          break;
        }
      z.LoadScene_ShowingWords_02();
      return;
    }
    case LevelType::poetry:
      HPrefs::Me().SetCurrentPoetryTitle_Click(title);
      if (z.AllLevels().Contains(title)) {
        z.LoadScene_ShowingPoetry_02();
      } else {
        z.CreateBox_OneButton(u"该关卡仍在建设中", engine::TextAnchor::MiddleCenter, 80, false);
        z.SendErrorToMonitor(u"关卡找不到", u"level=" + title);
      }
      return;
    case LevelType::feature:
      OpenFeature(title);
      return;
  }
}

void FlowLineStartSceneMono::OpenFeature(std::u16string_view title) {
  HZuvo& z = HZuvo::Me();
  const auto action = ClassicalHomeRules::ActionOfFeatureTitle(title);
  switch (action.kind) {
    case ClassicalHomeRules::FeatureKind::HistoryPlayer:
      CreateAudioPlayerForChineseFiveThousandYears();
      return;
    case ClassicalHomeRules::FeatureKind::FeatureCard:
      z.SetPlayingLink(action.link);
      z.LoadScene_Features();
      return;
    case ClassicalHomeRules::FeatureKind::PinYinCourse:
      z.LoadScene_PinYinHome_zandor_20260529();
      return;
    case ClassicalHomeRules::FeatureKind::FeaturesAsTheyAre:
      z.LoadScene_Features();
      return;
    case ClassicalHomeRules::FeatureKind::Nothing:
      return;
  }
}

void FlowLineStartSceneMono::DestoryMiniPlayer() {
  if (engine::GameObject* p = _miniPlayer.Get()) engine::Destroy(p);
  _miniPlayer = nullptr;
  if (engine::GameObject* other = engine::GameObject::FindWithTag(MiniAudioPlayerMono::kTag))
    engine::Destroy(other);
}

void FlowLineStartSceneMono::CreateAudioPlayerForChineseFiveThousandYears() {
  HZuvo& z = HZuvo::Me();
  DestoryMiniPlayer();
  z.SetPlayingLink(u"上下五千年");
  auto tpl = z.MyLoad<engine::Template>(
      u"跨场景的资源/" + std::u16string(AToB::a_Prefab_MusicPlayer()), UserType::CurrentLink);
  if (!tpl || !tpl->Root()) {
    engine::Log::Warning("[FlowLineStartSceneMono] 播放器模板不存在");
    return;
  }
  engine::GameObject* root = gameObject()->Root();
  engine::GameObject* player =
      engine::Instantiate(tpl->Root(), z.GetCanvas() ? z.GetCanvas() : root);
  if (const engine::ComponentType* type =
          engine::ComponentType::Find("OnListenningFiveThousandYearsPlayer"))
    player->AddComponent(*type);
  player->SetName(u"上下五千年");
  _miniPlayer = player;
}

void FlowLineStartSceneMono::OpenParentsArea() {
  // Asked on every platform: behind the button are logout, account deletion and the store.
  DialogueBoxOnParentControl* gate = HZuvo::Me().CreateBox_ParentControl(
      u"这里需要家长来操作", true, 1, true,
      DialogueBoxOnParentControl::questionType::OneDigitmultiplyOperation);
  if (!gate) {
    engine::Log::Warning("[FlowLineStartSceneMono] 家长验证框没有打开，不进入家长界面");
    return;
  }
  gate->OnRight([] { HZuvo::Me().LoadScene_ParentsInterface_02(); });
}

void FlowLineStartSceneMono::OnClickModeSwitch() {
  HZuvo::Me().CheckModeSwitchAndDo(&FlowLineStartSceneMono::DoModeSwitch);
}

void FlowLineStartSceneMono::DoModeSwitch() {
  engine::Log::Info("[古典模式] 切换回新版首页");
  HPrefs::Me().SetIsClassicalMode(false);
  SceneTransition::PlayFade([] { HZuvo::Me().LoadScene_StartingPage_01(); }, 1.1f);
}

void FlowLineStartSceneMono::GoToJiaGuWenCard_zandor_20260603() {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(true);
  z.SetPlayingLink(u"甲骨文卡片");
  z.LoadScene_Features();
}

void FlowLineStartSceneMono::OnClikcPrintLog(bool isOn) {
  HZuvo& z = HZuvo::Me();
  if (isOn) {
    if (!IsLogin()) {
      engine::Log::Info("没有登录，不能开");
      return;
    }
    z.SendErrorToMonitor(u"打开日志权限了");
    if (HZuvo::seams.AskPHPCanOpenDebugNow)
      HZuvo::seams.AskPHPCanOpenDebugNow();
    else
      engine::Log::Info("[FlowLineStartSceneMono] isDebugPhone 未接入，不询问");
    _logOnScreen = true;
    return;
  }
  if (_logOnScreen) {
    engine::Log::Info("关闭日志了");
    z.ShowOrHideLog(false);
    _logOnScreen = false;
  }
}

void FlowLineStartSceneMono::ShowOnlineUsers() {
  const auto figures = OnlineUserGenerator::GenerateOnlineUsers(LocalClock::Now());
  for (size_t i = 0; i < onlineUserGeneratorTexts.size() && i < figures.size(); ++i)
    if (engine::Text* t = onlineUserGeneratorTexts[i].Get()) t->SetText(figures[i]);
}

}  // namespace zuvo
