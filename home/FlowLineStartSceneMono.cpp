/*
 * Builds the classical home page from its template data and answers the page's events. Awake wires
 * the controls, registers the component with FlowLineStartScene and raises CheckDialogueQueue;
 * Prepare then creates lighthouses and titles, and Init, run by the finish event, restores the
 * scroll position and backgrounds. A lighthouse is matched to its level by child index at first,
 * and later by object name, which DecorateLighthouse sets to the level name. The selection travels
 * in currentClickedLightHouse from the click handlers through OnCall to LighthouseUp or OpenLevel.
 * The scroll position and the shown panel are kept in DashboardMono, not in this component.
 */
#include "home/FlowLineStartSceneMono.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "util/AToB.h"
#include "util/CharClass.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/LocalClock.h"
#include "data/DataImages.h"
#include "data/DataPrefabs.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/ScrollRect.h"
#include "engine/render/ui/UIShiny.h"
#include "poetry/ListeningPlayers.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "home/ClassicalHomeRules.h"
#include "home/FlowLineStartScene.h"
#include "home/OnlineUserGenerator.h"
#include "home/ReadAlongText.h"
#include "home/SceneTransition.h"
#include "home/StartSceneOnEveryLightHouse.h"
#include "home/StartSceneOnOracleWord.h"
#include "home/StartSceneOnScrollContent.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "core/DashboardMono.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prototype.h"
#include "data/ContentDict.h"
#include "services/DialogueBoxOnParentControl.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kFirstHomeVisit = u"本次打开App，第一次进入首页面";
constexpr std::u16string_view kGradeTagName = u"年级标签";
constexpr std::u16string_view kStartTitle = u"开始识字";

bool IsLogin() {
  return !HPrefs::Me().UserPhoneNumber().empty();
}

// Yields what follows the last slash: "a/b/c" gives "c", a path without a slash comes back whole,
// and one that ends in a slash gives an empty string.
std::u16string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return engine::ToUtf16(slash == std::string::npos ? path : path.substr(slash + 1));
}

void SetFirstText(engine::GameObject* go, std::u16string_view text) {
  if (!go) return;
  if (auto* t = go->GetComponentInChildren<engine::Text>(true)) t->SetText(std::u16string(text));
}

// Looks at direct children, not deeper ones; with duplicate names the first child wins.
engine::GameObject* ChildNamed(engine::GameObject* go, std::u16string_view name) {
  if (!go) return nullptr;
  for (size_t i = 0; i < go->ChildCount(); ++i)
    if (go->Child(i)->Name() == name) return go->Child(i);
  return nullptr;
}

// Channels are clamped to 0..1 and rounded, and alpha is dropped. A red of 0.5 becomes
// lround(127.5) = 128, written "80". Six digits and the terminator fit in the buffer of 8.
std::u16string HexOf(engine::Color c) {
  auto byte = [](float v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return engine::ToUtf16(buf);
}

engine::Image* LineOfPart(engine::GameObject* part) {
  engine::GameObject* line = part ? part->Find(u"实线") : nullptr;
  return line ? line->GetComponent<engine::Image>() : nullptr;
}

// Both lambdas hold a Ref, so a tween that outlives its image reads 0 and writes nothing instead
// of touching a dead object.
engine::Tween FillTo(engine::Image* image, float to, float duration) {
  return engine::TweenFloat(
             [ref = engine::Ref<engine::Image>(image)] { return ref ? ref->fillAmount : 0.f; },
             [ref = engine::Ref<engine::Image>(image)](float v) {
               if (ref) ref->SetFillAmount(v);
             },
             to, duration)
      .SetTarget(image);
}

// The factor applies to the present size, so it adds up: a second call on the same object would
// give 2.25 times the original collider.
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
      .Field("onlineUserGeneratorTexts", &FlowLineStartSceneMono::onlineUserGeneratorTexts)
      .Field("pauseSprite", &FlowLineStartSceneMono::pauseSprite)
      .Field("playSprite", &FlowLineStartSceneMono::playSprite)
      .Field("lightning", &FlowLineStartSceneMono::lightning)
      .Field("targetPos", &FlowLineStartSceneMono::targetPos)
      .Field("fourPartsParent", &FlowLineStartSceneMono::fourPartsParent);
}

void FlowLineStartSceneMono::Register() {
  engine::ComponentType::Register<FlowLineStartSceneMono>("FlowLineStartSceneMono");
}

// ---- set-up ---------------------------------------------------------------------------------

void FlowLineStartSceneMono::Awake() {
  HZuvo& z = HZuvo::Me();
  z.Dashboard();
  // The path is a fallback for when no data manager has been set yet. Without one the page still
  // comes up, but the template lookups return null and their callers skip the objects they would
  // have made.
  if (!dataManager && !dataManagerPath.empty())
    dataManager = z.MyLoad<DataManager>(dataManagerPath, UserType::CurrentScene);
  if (!dataManager)
    engine::Log::Error(u"[FlowLineStartSceneMono] 首页数据不存在：" + dataManagerPath);
  if (!IsLogin())
    if (engine::Text* t = btnSwitchText.Get()) t->SetText(u"家长登录");
  // The listeners below capture this Ref rather than a raw pointer, because a control or scroll
  // view may still fire after the component has been destroyed.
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
  // These parents have to be found before CheckDialogueQueue is raised further down, because
  // Prepare runs inside that call and creates its objects under them.
  _horizontalTitle = engine::GameObject::FindWithTag(u"首页面-横向标题");
  _bgParent = engine::GameObject::FindWithTag(u"首页面-背景图");
  _lighthouseParent = engine::GameObject::FindWithTag(u"首页面-灯塔父物体");
  _animParent = engine::GameObject::FindWithTag(u"首页面-动画父物体");
  if (auto* rt =
          _lighthouseParent ? _lighthouseParent->GetComponent<engine::RectTransform>() : nullptr) {
    const engine::Vec2 p = rt->AnchoredPosition();
    const bool pad = z.IsPad() || z.IsNewiPadmini_Deprecated();
    // Only the height depends on the device: 600 on a pad, 620 on a wide phone, 580 otherwise. The
    // pad test comes first, so it wins if both apply.
    rt->SetAnchoredPosition({p.x, pad ? 600.0f : (z.IsWidePhone() ? 620.0f : 580.0f)});
  }
  if (z.IsWidePhone())
    if (engine::RectTransform* content = ContentInScrollView.Get())
      content->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, -185, 1242);
  // The scroll view is expected two levels above the content. Each scroll change tests the glyphs
  // again, which is how they learn that they entered or left the viewport.
  if (engine::GameObject* content =
          ContentInScrollView ? ContentInScrollView->gameObject() : nullptr)
    if (engine::GameObject* scroll = content->Parent() ? content->Parent()->Parent() : nullptr)
      if (auto* rect = scroll->GetComponent<engine::ScrollRect>())
        rect->onValueChanged.AddListener([self] {
          if (self) self->CheckOracleVisibility();
        });
  // Registration has to come before the call: OnCall finds the page through myMono, and would drop
  // the event and leave the page unbuilt if it were still empty.
  FlowLineStartScene::Instance().myMono = this;
  FlowLineStartScene::Instance().OnCall(EnumSceneOne::CheckDialogueQueue);
  if (engine::Toggle* t = toggleJiaGuWen_zandor_20260603.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (on && self) self->GoToJiaGuWenCard_zandor_20260603();
    });
  ShowOnlineUsers();
}

// Clears the registration only if it still points here. When the next page's Awake has already
// registered itself, wiping myMono would cut that new page off from its events.
void FlowLineStartSceneMono::OnDestroy() {
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  if (flow.myMono.Get() == this) flow.myMono = nullptr;
}

// Finds a template by the name of its root object; the first match wins. A miss is logged and
// returns null, so callers check both the template and its root.
std::shared_ptr<engine::Template> FlowLineStartSceneMono::GameObjectTemplate(
    std::u16string_view name) const {
  if (dataManager)
    for (const auto& t : dataManager->dataGameObject)
      if (t && t->Root() && t->Root()->Name() == name) return t;
  engine::Log::Warning(u"[FlowLineStartSceneMono] 数据里没有模板：" + std::u16string(name));
  return nullptr;
}

// Lookup by position, used for the groups of CreateGOBySO. It returns null without a log line; the
// caller reports the miss.
std::shared_ptr<engine::Template> FlowLineStartSceneMono::OtherTemplate(size_t index) const {
  if (!dataManager || index >= dataManager->dataOther.size()) return nullptr;
  return dataManager->dataOther[index].Get<engine::Template>();
}

std::shared_ptr<engine::Template> FlowLineStartSceneMono::OtherTemplate(
    std::u16string_view name) const {
  // Only the last path segment is compared, so an asset can move to another folder without
  // breaking the lookup, but two assets with the same last segment resolve to the first.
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
    // Calling Init directly would be too early: OnCall runs Prepare after this method returns, and
    // Init needs the lighthouse selected there.
    HZuvo::Me().MyInvoke(
        [self] {
          if (self) FlowLineStartScene::Instance().OnCall(EnumSceneOne::CheckDialogueQueue_Finish);
        },
        0);
    return nullptr;
  }
  return engine::Instantiate(queue->Root(), canvas);
}

// The group number selects both the records in dataTransGroup and the template in dataOther, so
// the two lists have to keep the same order. Group 0 makes lighthouses, any other group makes
// horizontal titles.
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
    // The name has to be set before ListenToHorizontalTitle, which copies it into its listener to
    // find the title's note later.
    go->SetName(d.name);
    if (group == 0) {
      // Lighthouses are labelled from 1, so record 0 shows "1"; elsewhere in this class they are
      // addressed from 0.
      SetFirstText(go, engine::ToUtf16(std::to_string(i + 1)));
      go->AddComponent<StartSceneOnEveryLightHouse>();
    } else {
      SetFirstText(go, d.name);
      ListenToHorizontalTitle(go);
    }
    go->SetLocalPosition(d.posOrLocalPos);
    go->SetRotationZ(d.rotation.z);  // the road is flat: only the turn about the screen axis
    go->SetLocalScale(d.scale);
  }
}

// The order matters: lighthouses must exist before the current one is looked up by index, and the
// current one must be known before the mark, the ring and the start title are attached to it. A
// second call would create a second set of all these objects, so it runs once per page.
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
  CreateContentPanel();
  engine::GameObject* current = GetCurrentLearningLightHouse();
  // Both selections start at the current lighthouse, so Init and ShowStartingTitle have one to
  // work with before the first touch.
  currentTriggerLightHouse = current;
  currentClickedLightHouse = current;
  MarkCurrentLighthouse(current);
  LetLightHouseCheckItself(FlowLineStartScene::TASK_ShowAll);
  CreateTwoCircleParticles(current);
  PrintCurrentLevelYellowHorizontalTitle(current);
  const auto& names = z.AllLevelNames();
  _titled = 0;
  // k indexes level names and lighthouses alike, so a skipped empty name still uses up its
  // lighthouse and the rest stay aligned. With 50 filled names and 48 lighthouses, k = 0 to 47 are
  // decorated, then k = 48 logs level 49 and the loop ends.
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
  // Runs as a coroutine because it waits between copies; the rest of the set-up does not depend on
  // it.
  StartCoroutine(CreateAndRandom(), "FlowLineStartSceneMono.CreateAndRandom");
}

// Makes the lighthouse's own image transparent and enlarges its touch area by half. Null arrives
// here when no lighthouse was created, and is ignored.
void FlowLineStartSceneMono::MarkCurrentLighthouse(engine::GameObject* lighthouse) {
  if (!lighthouse) return;
  if (auto* img = lighthouse->GetComponent<engine::Image>()) img->color.a = 0;
  GrowCollider(lighthouse);
}

void FlowLineStartSceneMono::DecorateLighthouse(int k, std::u16string_view levelName) {
  engine::GameObject* lighthouse = _lighthouseParent->Child(k);
  // From here on the object name is the level title; LighthouseUp and OpenLevel read it back, so
  // renaming the object later would break the click.
  lighthouse->SetName(std::u16string(levelName));
  engine::Ref<engine::GameObject> ref(lighthouse);
  if (auto tpl = GameObjectTemplate(u"模板-竖版标题"); tpl && tpl->Root()) {
    engine::GameObject* title = engine::Instantiate(tpl->Root(), lighthouse);
    if (auto* button = title->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener([ref] {
        // The page is looked up at click time. The clicked lighthouse has to be stored before
        // OnCall, because OpenLevel takes no argument and reads it from the field.
        FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
        if (!page || !ref) return;
        page->currentClickedLightHouse = ref;
        FlowLineStartScene::Instance().OnCall(EnumSceneOne::OnClickVerticalPoetryTitle);
      });
    // Zero-based range: the lighthouses labelled 7 to 12 get the pink title. The image's object is
    // renamed as well.
    if (k >= 6 && k <= 11)
      if (auto* img = title->GetComponentInChildren<engine::Image>(true)) {
        img->gameObject()->SetName(u"高亮");
        img->color = {255 / 255.f, 199 / 255.f, 232 / 255.f, 1};
      }
    SetFirstText(title, ClassicalHomeRules::VerticalTitleText(k, levelName));
  }
  PrintGradeTag(lighthouse, k);
  // The stored title is the one OpenLevel saved when a poem was last opened. There is a single
  // mark object, moved here and not copied. The grade tag gives way to it, which works only after
  // PrintGradeTag has created the tag.
  if (!levelName.empty() && levelName == HPrefs::Me().CurrentPoetryTitle_Click()) {
    if (engine::GameObject* mark = currentPoetryMark.Get()) {
      mark->SetParent(lighthouse, false);
      mark->SetActive(true);
    }
    if (engine::GameObject* tag = ChildNamed(lighthouse, kGradeTagName)) tag->SetActive(false);
  }
}

// An empty text from the rules means this lighthouse carries no tag, and null is returned. The
// fixed name given to the tag lets DecorateLighthouse and ShowStartingTitle find and hide it.
engine::GameObject* FlowLineStartSceneMono::PrintGradeTag(engine::GameObject* lighthouse, int k) {
  const std::u16string text = ClassicalHomeRules::GradeTagText(k);
  if (text.empty()) return nullptr;
  auto tpl = GameObjectTemplate(u"模版-年级标签");
  if (!tpl || !tpl->Root()) return nullptr;
  engine::GameObject* tag = engine::Instantiate(tpl->Root(), lighthouse);
  tag->SetName(std::u16string(kGradeTagName));
  SetFirstText(tag, text);
  if (auto* rt = tag->GetComponent<engine::RectTransform>()) {
    // The width grows with the text: 100 units per UTF-16 unit plus 50 of margin, so a
    // three-character tag is 350 wide.
    rt->SetSizeDelta({static_cast<float>(text.size()) * 100 + 50, 150});
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, -250});
  }
  engine::Ref<engine::GameObject> ref(lighthouse);
  if (auto* button = tag->GetComponentInChildren<engine::Button>(true))
    button->onClick.AddListener([ref] {
      FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
      if (!page || !ref) return;
      page->currentClickedLightHouse = ref;
      // Unlike the vertical title, the tag raises LighthouseUp, so on the current level it leads
      // straight to study instead of opening the level.
      FlowLineStartScene::Instance().OnCall(EnumSceneOne::LighthouseUp);
    });
  return tag;
}

// Creates the start title on the current lighthouse but leaves it inactive; Init reveals it
// through ShowStartingTitle once the dialog queue has finished. Clicking it goes the same way as a
// grade tag, through LighthouseUp.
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

// The ring is not a child of the lighthouse but follows it through a position constraint, so
// SmallParticleFollow can send the same ring to another lighthouse. Its name is the key by which
// it is found again.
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

// Replaces source 0 of the constraint instead of adding one; a second source would hold the ring
// between two lighthouses. It relies on CreateTwoCircleParticles having added that first source,
// and does nothing if no ring was made.
void FlowLineStartSceneMono::SmallParticleFollow(engine::GameObject* lighthouse) {
  if (!lighthouse) return;
  engine::GameObject* parent = _animParent ? _animParent.Get() : gameObject();
  engine::GameObject* ring = ChildNamed(parent, R_Particle_Small);
  if (!ring) return;
  ring->SetActive(true);
  if (auto* c = ring->GetComponent<engine::PositionConstraint>())
    c->SetSource(0, {engine::Ref<engine::GameObject>(lighthouse), 1});
}

// Leaves the road alone while the lighthouse is within the middle 80 percent of the screen width,
// and otherwise shifts the content so that it lands at a quarter of the width. On a screen 1000
// pixels wide, x from 100 to 900 counts as in view.
void FlowLineStartSceneMono::KeepCurrentLighthouseInView(engine::GameObject* content) {
  engine::GameObject* lighthouse = currentClickedLightHouse.Get();
  engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!content || !lighthouse || !canvas || engine::Screen::Width() <= 0) return;
  const float width = static_cast<float>(engine::Screen::Width());
  const engine::Vec3 at = lighthouse->Position();
  const float x = canvas->WorldToScreen(at).x;
  // A road left far along would reopen without 开始识字 on screen: the child could not start.
  if (x >= width * 0.1f && x <= width * 0.9f) return;
  // Measures how many pixels one world unit covers by projecting a point one unit to the right.
  // Zero would make the division below meaningless, so the road then stays where it is.
  const float perUnit = canvas->WorldToScreen({at.x + 1, at.y, at.z}).x - x;
  if (perUnit == 0) return;
  engine::Vec3 p = content->Position();
  // Example with width 1000, x = 50 and 100 pixels per unit: (250 - 50) / 100 moves the content 2
  // units to the right.
  p.x += (width * 0.25f - x) / perUnit;
  content->SetPosition(p);
  DashboardMono& dashboard = HZuvo::Me().Dashboard();
  // Stored so that the next visit restores the corrected position and not the one that had lost
  // the lighthouse.
  dashboard.currentScrollViewX = p.x;
  // The backgrounds follow the road's middle line, which this jump did not pass: load the
  // panels around the one the lighthouse stands on.
  if (auto* rect = content->GetComponent<engine::RectTransform>(); rect && rect->SizeDelta().x > 0) {
    // The road is divided into ten equal panels. With a width of 10000 a panel is 1000, so a local
    // x of 3500 gives panel 3; values beyond either end are clamped to 0 or 9.
    const float panel = rect->SizeDelta().x / 10;
    const float local = lighthouse->Parent() ? lighthouse->Parent()->LocalPosition().x +
                                                   lighthouse->LocalPosition().x
                                             : lighthouse->LocalPosition().x;
    const int index = std::clamp(static_cast<int>(local / panel), 0, 9);
    dashboard.currentShowingImg = index;
    LoadBgOfLeft_Middle_Right(index);
  }
  engine::Log::Info("[古典模式] 当前灯塔不在屏幕上，路面回到它");
}

// Swaps the grade tag for the start title. The title hangs on the current lighthouse while the tag
// is sought on the clicked one; Prepare sets both to the same object.
void FlowLineStartSceneMono::ShowStartingTitle() {
  if (engine::GameObject* t = _currentPTitle.Get()) t->SetActive(true);
  if (engine::GameObject* tag = ChildNamed(currentClickedLightHouse.Get(), kGradeTagName))
    tag->SetActive(false);
}

// Second half of the set-up, run when the dialog queue reports that it has finished. It expects
// Prepare to have chosen a lighthouse, but tolerates a page without one.
void FlowLineStartSceneMono::Init() {
  HZuvo& z = HZuvo::Me();
  DashboardMono& dashboard = z.Dashboard();
  if (engine::Text* t = currentWordOnLighthouse.Get()) {
    t->SetText(HPrefs::Me().CurrentWord());
    if (engine::GameObject* lighthouse = currentClickedLightHouse.Get())
      t->gameObject()->SetParent(lighthouse, false);
  }
  engine::GameObject* content = ContentInScrollView ? ContentInScrollView->gameObject() : nullptr;
  // Under this flag the stored scroll values are taken from the content as the scene placed it. On
  // other visits the values left in the dashboard are kept and applied below.
  if (z.GetFlagFromDict(kFirstHomeVisit)) {
    _isFirstEnterForThisOpen = true;
    if (HZuvo::seams().DoWhenFirstOpenAppThisTime)
      HZuvo::seams().DoWhenFirstOpenAppThisTime();
    else
      engine::Log::Info("[FlowLineStartSceneMono] 首次进入首页的钩子未接入");
    if (content) {
      dashboard.scrollViewX_InitValue = content->Position().x;
      dashboard.currentScrollViewX = content->Position().x;
    }
  }
  LoadBgOfLeft_Middle_Right(dashboard.currentShowingImg);
  // Zero stands for "no stored position": the content then stays where it is and the check for the
  // lighthouse being in view is skipped as well.
  if (content && dashboard.currentScrollViewX != 0) {
    engine::Vec3 p = content->Position();
    p.x = dashboard.currentScrollViewX;
    content->SetPosition(p);
    KeepCurrentLighthouseInView(content);
  }
  ShowStartingTitle();
  // On the first visit the lines are drawn at one second per step; later visits show them complete
  // at once.
  ShowFourParts(_isFirstEnterForThisOpen ? 1.0f : 0.0f);
  // The scroll listener reports changes only, so glyphs already in the opening view need this one
  // explicit check.
  CheckOracleVisibility();
  engine::Log::Info("[古典模式] 首页初始化完成");
}

// ---- lighthouses, panels, scroll bar ------------------------------------------------------

engine::GameObject* FlowLineStartSceneMono::GetCurrentLearningLightHouse() const {
  engine::GameObject* parent = _lighthouseParent.Get();
  if (!parent || parent->ChildCount() == 0) return nullptr;
  HZuvo& z = HZuvo::Me();
  int idx = z.GetProgressIdxByWord(HPrefs::Me().CurrentWord());
  // The raw index is stored before the fallback, so an unknown word leaves its out-of-range value
  // here even though the first lighthouse is returned below.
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
  // Neighbours are loaded along with the panel, so a picture is already there when the road
  // scrolls on.
  for (int n : ClassicalHomeRules::PanelsAround(panel)) SetCurrentBgSprite(n);
}

// Fills in a background the first time it is needed. The sign is dropped, so -1 would address
// panel 1. A panel that already has a sprite is left alone, which keeps repeated triggers cheap,
// and nothing here releases a sprite again.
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
  // Entry 1 of dataSO holds the panel pictures and entry 0 the glyph prefabs, hence the size check
  // of 2 above. Sprites are matched to panels by index.
  auto images = dataManager->dataSO[1].Get<DataImages>();
  if (!images || static_cast<size_t>(n) >= images->sprites.size()) return;
  img->sprite = images->sprites[n];
  img->color.a = 1;
}

// Works only while the bar is visible in the hierarchy. In that case it also hides the parent of
// the first online-user text, so counters and bar do not show together.
void FlowLineStartSceneMono::CalculatePercentage() {
  engine::Slider* slider = bar.Get();
  if (!slider || !slider->gameObject()->ActiveInHierarchy()) return;
  if (!onlineUserGeneratorTexts.empty() && onlineUserGeneratorTexts[0])
    if (engine::GameObject* panel = onlineUserGeneratorTexts[0]->gameObject()->Parent())
      if (panel->ActiveSelf()) panel->SetActive(false);
  engine::RectTransform* content = ContentInScrollView.Get();
  if (!content) return;
  // Setting the value without notifying keeps the slider's listeners from taking this update for a
  // drag by the user.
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

// Closes the read-along text first, which also stops its narration. Title sliders are reset only
// when the titles were hidden, so titles already on screen keep their state.
void FlowLineStartSceneMono::ShowGuider() {
  HideContentForModel();
  LetLightHouseCheckItself(FlowLineStartScene::TASK_ShowAll);
  if (engine::GameObject* titles = _horizontalTitle.Get(); titles && !titles->ActiveSelf()) {
    for (auto* s : titles->GetComponentsInChildren<engine::Slider>(true))
      s->SetValueWithoutNotify(0);
    titles->SetActive(true);
  }
}

// Works out the lighthouse from the stored word again, so a word changed in the meantime is
// honoured. It moves the selection and the ring but does not scroll the road.
void FlowLineStartSceneMono::ReturnToCurrentLighthouse() {
  engine::GameObject* current = GetCurrentLearningLightHouse();
  currentTriggerLightHouse = current;
  currentClickedLightHouse = current;
  SmallParticleFollow(current);
  LetLightHouseCheckItself(FlowLineStartScene::TASK_ShowAll);
}

// ---- dispatch -------------------------------------------------------------------------------

void FlowLineStartSceneMono::LighthouseUp() {
  // Decides between two ways on: the level that holds the current word goes straight to study, any
  // other level goes through OpenLevel.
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
  // Both indices may be -1, for an unlisted title and an unknown word. Without the idx >= 0 test
  // those two would count as equal and start the study scene.
  if (idx >= 0 && idx == current) {
    HPrefs& prefs = HPrefs::Me();
    const std::u16string word = prefs.CurrentWord();
    // The ignore list is one string searched for the word. A word found in it is replaced before
    // the study scene loads, so the child does not land on a word marked to be skipped.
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
  // A lighthouse can carry a title with no level record; the click then ends here, though the
  // current level title has already been set.
  if (!level) {
    engine::Log::Warning(u"[FlowLineStartSceneMono] 关卡没有记录，点击不做任何事：" + title);
    return;
  }
  switch (level->type) {
    case LevelType::words: {
      std::u16string joined;
      for (const auto& l : level->lines) joined += l;
      // The grade comes from the first Chinese character in the level's lines: in "1. 天地" the
      // digit, dot and space are passed over and 天 is looked up. If there is none, the grade stays
      // as it was and the scene still loads.
      for (char16_t c : joined)
        if (CharClass::IsChinese(c)) {
          z.SetCurrentGrade(z.GetProgressIdxByWord(std::u16string_view(&c, 1)));
          break;
        }
      z.LoadScene_ShowingWords_02();
      return;
    }
    case LevelType::poetry:
      // Saved before the check below, so a level that is still under construction is also
      // remembered as the one last clicked, and DecorateLighthouse will put the mark on it.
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
      // The link has to be set before the scene loads. The FeaturesAsTheyAre case loads the same
      // scene but leaves the previous link in place.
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

// Removes the player this page holds and then one found by tag, since a player made elsewhere is
// not known to _miniPlayer. Called before a new player is created, so that two do not sound
// together.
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
  engine::GameObject* parent = z.GetCanvas() ? z.GetCanvas() : gameObject()->Root();
  _miniPlayer = parent ? CreateListeningPlayer(*parent, u"上下五千年", {}) : nullptr;
}

// The parents' scene is loaded from the gate's OnRight callback and nowhere else in this method.
// If the box cannot be created the scene stays closed; it does not open without the question.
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
  // Cleared before the fade starts, so the preference is already false when the callback loads the
  // other home page.
  HPrefs::Me().SetIsClassicalMode(false);
  SceneTransition::PlayFade([] { HZuvo::Me().LoadScene_StartingPage_01(); }, 1.1f);
}

void FlowLineStartSceneMono::GoToJiaGuWenCard_zandor_20260603() {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(true);
  z.SetPlayingLink(u"甲骨文卡片");
  z.LoadScene_Features();
}

// _logOnScreen records that switching on was accepted. Without a login the method returns before
// setting it, so the later "off" does nothing and does not call ShowOrHideLog.
void FlowLineStartSceneMono::OnClikcPrintLog(bool isOn) {
  HZuvo& z = HZuvo::Me();
  if (isOn) {
    if (!IsLogin()) {
      engine::Log::Info("没有登录，不能开");
      return;
    }
    z.SendErrorToMonitor(u"打开日志权限了");
    if (HZuvo::seams().AskPHPCanOpenDebugNow)
      HZuvo::seams().AskPHPCanOpenDebugNow();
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
  // Texts, figures and ranks are paired by index. The loop ends at the shorter of texts and
  // figures, and kRanks needs at least as many entries as there are figures.
  for (size_t i = 0; i < onlineUserGeneratorTexts.size() && i < figures.size(); ++i)
    if (engine::Text* t = onlineUserGeneratorTexts[i].Get())
      t->SetText(OnlineUserGenerator::CounterLine(OnlineUserGenerator::kRanks[i], figures[i]));
}

// ---- glyphs, animation spots, content panel, decorations ----------------------------------

void FlowLineStartSceneMono::CreateOracleWords(engine::GameObject* glyph) {
  if (!glyph) return;
  // Strips the enable marker from the name to get the key for the animation: a glyph named 日 plus
  // the marker gives 日, and the prefab looked for is "日2".
  std::u16string base = glyph->Name();
  for (size_t at; (at = base.find(StartSceneOnOracleWord::kEnable)) != std::u16string::npos;)
    base.erase(at, StartSceneOnOracleWord::kEnable.size());
  const bool clickable =
      glyph->Name().find(StartSceneOnOracleWord::kEnable) != std::u16string::npos;
  // The new name is also the key ChooseParticleAndPlay uses, and the suffix is added on each call,
  // so this must run once per glyph. The base name was taken before the rename.
  if (clickable) {
    glyph->SetName(glyph->Name() + std::u16string(StartSceneOnOracleWord::kClickable));
    if (glyph->ChildCount() > 0) {
      glyph->Child(0)->SetRotationZ(0);
      glyph->Child(0)->SetActive(true);
    }
  }
  std::shared_ptr<DataPrefabs> prefabs = dataManager && !dataManager->dataSO.empty()
                                             ? dataManager->dataSO[0].Get<DataPrefabs>()
                                             : nullptr;
  std::shared_ptr<engine::Template> anim;
  // The loop does not stop at a match, so with duplicate names the last prefab is used.
  if (prefabs)
    for (const auto& t : prefabs->prefabs)
      if (t && t->Root() && t->Root()->Name() == base + u"2") anim = t;
  if (anim) {
    engine::GameObject* go = engine::Instantiate(anim->Root(), glyph);
    go->SetLocalScale({1, 1, 1});
  } else {
    engine::Log::Warning(u"[FlowLineStartSceneMono] 甲骨文没有动画：" + base + u"2");
  }
  if (clickable)
    if (auto tpl = GameObjectTemplate(u"甲骨文出现粒子"); tpl && tpl->Root())
      engine::Instantiate(tpl->Root(), glyph);
}

// Keeps one effect per glyph name and replays it; glyphs that share a name share the effect. If
// the remembered effect has been destroyed its Ref is empty, a new one is created and appended,
// and later calls pick that entry.
void FlowLineStartSceneMono::ChooseParticleAndPlay(engine::GameObject* glyph) {
  if (!glyph) return;
  const std::u16string name = glyph->Name();
  engine::GameObject* effect = nullptr;
  for (const auto& [n, ref] : _particleSystems)
    if (n == name && ref) effect = ref.Get();
  if (!effect) {
    const bool clickable = name.find(StartSceneOnOracleWord::kEnable) != std::u16string::npos;
    auto tpl = GameObjectTemplate(clickable ? u"甲骨文出现粒子" : u"甲骨文粒子");
    if (!tpl || !tpl->Root()) return;
    if (clickable) {
      // On an enabled glyph the effect becomes its child and moves with it. Otherwise it goes
      // under the glyph's parent, half a unit below the glyph and at depth 0.
      effect = engine::Instantiate(tpl->Root(), glyph);
    } else {
      effect = engine::Instantiate(tpl->Root(), glyph->Parent());
      const engine::Vec3 p = glyph->Position();
      effect->SetPosition({p.x, p.y - 0.5f, 0});
    }
    _particleSystems.emplace_back(name, engine::Ref<engine::GameObject>(effect));
  }
  if (auto* ps = effect->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
}

// The first entry creates the animation; later ones just switch child 0 on again, as ExitAnim only
// switches it off. A spot that already has a child in the scene never creates one.
void FlowLineStartSceneMono::EnterAnim(engine::GameObject* spot) {
  if (!spot) return;
  if (spot->ChildCount() > 0)
    spot->Child(0)->SetActive(true);
  else
    CreateAnimByName(spot);
}

void FlowLineStartSceneMono::ExitAnim(engine::GameObject* spot) {
  if (spot && spot->ChildCount() > 0) spot->Child(0)->SetActive(false);
}

// The spot's own name is the template name, so renaming a spot in the scene also changes which
// animation it gets. The caller has to pass a spot that is not null.
void FlowLineStartSceneMono::CreateAnimByName(engine::GameObject* spot) {
  auto tpl = GameObjectTemplate(spot->Name());
  if (!tpl || !tpl->Root()) return;
  engine::GameObject* go = engine::Instantiate(tpl->Root(), spot);
  // Fish and birds swim and fly on by themselves: their spot need not trigger again.
  const std::u16string& n = go->Name();
  // Destroying the collider, not the spot, leaves the animation alive while ending further enter
  // and exit triggers from it.
  if (n.find(u"鱼") != std::u16string::npos || n.find(u"鸟") != std::u16string::npos)
    if (auto* c = spot->GetComponent<engine::Collider2D>()) engine::Destroy(c);
  go->SetActive(true);
}

void FlowLineStartSceneMono::ListenToHorizontalTitle(engine::GameObject* title) {
  // The toggle sits on the object that carries the shine; the first toggle otherwise.
  engine::Toggle* toggle = nullptr;
  for (auto* shiny : title->GetComponentsInChildren<engine::UIShiny>(true))
    if ((toggle = shiny->gameObject()->GetComponent<engine::Toggle>())) break;
  if (!toggle) toggle = title->GetComponentInChildren<engine::Toggle>(true);
  if (!toggle) return;
  engine::Ref<FlowLineStartSceneMono> self(this);
  const std::u16string name = title->Name();
  // The toggle's value is ignored: each change either opens the text or closes it. Since the panel
  // is shared, pressing a second title while a text is open closes that text, and another press is
  // needed to open the new one.
  toggle->onValueChanged.AddListener([self, name](bool) {
    if (!self) return;
    if (self->IsContentShowing()) {
      self->HideContentForModel();
      return;
    }
    auto [content, folder] = self->GetContentAndPathByHorizontalTitle(name);
    self->ShowContentForModel(content, folder);
  });
}

std::pair<std::u16string, std::u16string>
FlowLineStartSceneMono::GetContentAndPathByHorizontalTitle(std::u16string_view title) const {
  std::u16string note;
  // Group 1 is the group from which CreateGOBySO made the titles. An unknown title leaves the note
  // empty, and with duplicate names the last record's note is used.
  if (dataManager && dataManager->dataTransGroup.size() > 1)
    for (const DataTrans& d : dataManager->dataTransGroup[1].dataTrans)
      if (d.name == title) note = d.note;
  if (!note.empty() && note.find(ReadAlongText::kAudioMarker) == std::u16string::npos)
    engine::Log::Warning(u"[FlowLineStartSceneMono] 标题内容没有音频路径，只显示文字：" +
                         std::u16string(title));
  return ReadAlongText::SplitNote(note);
}

// Reuses the template of the start title as a large centred text panel: translucent black, 1900 by
// 1900 units scaled to 0.75, so 1425 on screen in canvas units. It stays inactive until a title is
// pressed, and IsContentShowing takes its active state as the answer.
void FlowLineStartSceneMono::CreateContentPanel() {
  auto tpl = GameObjectTemplate(u"模版-诗标题");
  if (!tpl || !tpl->Root()) return;
  engine::GameObject* panel = engine::Instantiate(tpl->Root(), gameObject()->Root());
  panel->SetName(std::u16string(kContentPanel));
  if (auto* rt = panel->GetComponent<engine::RectTransform>()) {
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({1900, 1900});
    rt->SetAnchoredPosition({0, 0});
  }
  if (panel->ChildCount() > 0)
    if (auto* layout = panel->Child(0)->GetComponent<engine::VerticalLayoutGroup>())
      layout->padding = {50, 0, 40, 40};
  panel->SetLocalScale({0.75f, 0.75f, 1});
  if (auto* img = panel->GetComponent<engine::Image>()) img->color = {0, 0, 0, 150 / 255.f};
  // PlayAudios reads this colour back from the text and passes it to the read-along marking, so
  // changing it here changes the marking too.
  if (auto* t = panel->GetComponentInChildren<engine::Text>(true))
    t->color = {0x60 / 255.f, 0xE4 / 255.f, 0xF1 / 255.f, 1};
  panel->SetActive(false);
  _showContentOnClick = panel;
}

bool FlowLineStartSceneMono::IsContentShowing() const {
  engine::GameObject* p = _showContentOnClick.Get();
  return p && p->ActiveSelf();
}

// Stops the previous reading first, so two coroutines cannot write to the one text. An empty
// folder means there is no narration, and the text is shown on its own.
void FlowLineStartSceneMono::ShowContentForModel(const std::u16string& content,
                                                 const std::u16string& folder) {
  StopAudioCoroutine();
  engine::GameObject* panel = _showContentOnClick.Get();
  if (!panel) return;
  panel->SetActive(true);
  SetFirstText(panel, content);
  if (!folder.empty())
    _iEPlayAudios =
        StartCoroutine(PlayAudios(content, folder), "FlowLineStartSceneMono.PlayAudios");
}

// Also hides the four-part decoration, which nothing in this method brings back; ShowFourParts
// does that when Init runs.
void FlowLineStartSceneMono::HideContentForModel() {
  StopAudioCoroutine();
  if (engine::GameObject* p = _showContentOnClick.Get()) p->SetActive(false);
  if (engine::GameObject* parts = fourPartsParent.Get()) parts->SetActive(false);
}

// Both have to be stopped: ending the coroutine alone would let the current clip play on, and
// stopping the sound alone would let the marking advance and start the next clip.
void FlowLineStartSceneMono::StopAudioCoroutine() {
  if (engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle()) narration->Stop();
  if (_iEPlayAudios.IsRunning()) StopCoroutine(_iEPlayAudios);
  _iEPlayAudios = {};
}

// The strings are taken by value because the coroutine goes on after the caller's locals are gone;
// references would dangle at the first wait.
engine::Task FlowLineStartSceneMono::PlayAudios(std::u16string content, std::u16string folder) {
  HZuvo& z = HZuvo::Me();
  const auto clips = z.MyLoadAll<engine::AudioClip>(folder, UserType::CurrentWord);
  engine::GameObject* panel = _showContentOnClick.Get();
  engine::Text* found = panel ? panel->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (!found) co_return;
  engine::Ref<engine::Text> text(found);
  // Read once, before the first marked text is set, and used for all the steps.
  const std::u16string head = HexOf(found->color);
  const auto lines = ReadAlongText::Lines(content);
  // Start of the first line that is read aloud. A content too short to have one gives
  // content.size(), which leaves no text after that point.
  const size_t readFrom = lines.size() > ReadAlongText::kFirstReadLine
                              ? lines[ReadAlongText::kFirstReadLine].start
                              : content.size();
  // Clip 0 reads the heading and is not played here.
  for (size_t i = 1; i < clips.size(); ++i) {
    // A negative result means there are more clips than lines, and reading ends there. A clip that
    // failed to load is skipped together with its line.
    const int line = ReadAlongText::LineOfClip(i, lines.size());
    if (line < 0) {
      engine::Log::Warning(u"[FlowLineStartSceneMono] 音频比内容的行多，读到最后一行为止：" +
                           folder);
      co_return;
    }
    if (!clips[i]) continue;
    z.PlayLouderAudioByType(clips[i]);
    // Starting a clip does not wait for it. The steps are worked out from the clip's length, and
    // their waits hold the loop back until the next clip is due.
    for (const auto& step : ReadAlongText::StepsOfLine(content, lines[line], clips[i]->Length())) {
      // The page may have closed during the last wait, so the text is checked again before each
      // write.
      if (!text) co_return;
      text->SetText(ReadAlongText::Marked(content, readFrom, step.readEnd, head));
      if (step.wait > 0) co_await engine::Seconds(step.wait);
    }
  }
}

// Resets the four lines to empty and then either fills them at once, for zero or negative seconds,
// or draws them in sequence. Both ways end with the group at 0.7 opacity.
void FlowLineStartSceneMono::ShowFourParts(float seconds) {
  engine::GameObject* group = fourPartsParent.Get();
  if (!group) return;
  group->SetActive(false);
  std::vector<engine::Image*> lines;
  for (size_t i = 0; i < group->ChildCount() && i < 4; ++i)
    if (engine::Image* line = LineOfPart(group->Child(i))) {
      line->SetFillAmount(0);
      lines.push_back(line);
    }
  group->SetActive(true);
  auto* canvasGroup = group->GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = group->AddComponent<engine::CanvasGroup>();
  canvasGroup->SetAlpha(1);
  engine::Ref<engine::CanvasGroup> cg(canvasGroup);
  if (seconds <= 0) {
    for (engine::Image* line : lines) line->SetFillAmount(1);
    canvasGroup->SetAlpha(0.7f);
    return;
  }
  engine::Sequence seq = engine::Sequence::Create();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i <= 1)
      seq.Append(FillTo(lines[i], 1, seconds));
    else
      seq.Join(FillTo(lines[i], 1, seconds));
  }
  seq.AppendCallback([cg] {
    if (cg) cg->SetAlpha(0.7f);
  });
  seq.SetTarget(group);
}

engine::Task FlowLineStartSceneMono::CreateAndRandom() {
  // A copy, because chosen positions are erased to keep two lights off the same spot; targetPos
  // itself stays complete. The count is taken beforehand, since the list shrinks as the loop runs.
  std::vector<engine::Vec3> positions = targetPos;
  const size_t count = positions.size();
  for (size_t n = 0; n < count; ++n) {
    // Fetched anew in each round, because the original may have been destroyed during the wait.
    engine::GameObject* original = lightning.Get();
    if (!original) co_return;
    engine::GameObject* light = engine::Instantiate(original, original->Parent());
    // The upper bound has to be exclusive, as positions.size() is one past the last valid index.
    const int at = engine::Random::Range(0, static_cast<int>(positions.size()));
    const engine::Vec3 start = positions[at];
    positions.erase(positions.begin() + at);
    light->SetLocalPosition(start);
    engine::Vec3 euler = light->LocalEulerAngles();
    euler.z = static_cast<float>(engine::Random::Range(0, 50));
    light->SetLocalEulerAngles(euler);
    light->SetActive(true);
    const float a = static_cast<float>(engine::Random::Range(-70, 90));
    const float b = static_cast<float>(engine::Random::Range(20, 150));
    // One cycle lasts 21 s: the light grows until 3 s, drifts from 0.4 to 20.4 s and shrinks from
    // 3 to 21 s, then restarts at its first position without end. The drift is up and to the left,
    // about 110 to 270 units in x and 520 to 650 in y.
    engine::Sequence::Create()
        .Insert(0, engine::TweenScale(light, 1.0f, 3))
        .Insert(0.4f, engine::TweenLocalMove(light, start + engine::Vec3{a - 200, b + 500, 0}, 20))
        .Insert(3, engine::TweenScale(light, 0.0f, 18))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(light);
    // The random pause staggers the lights, so their equal cycles do not run in step.
    co_await engine::Seconds(engine::Random::Range(0.8f, 2.5f));
  }
}

// Tells each glyph whether it overlaps the viewport, which is taken to be the content's parent. It
// runs once from Init and then on each scroll change.
void FlowLineStartSceneMono::CheckOracleVisibility() {
  engine::RectTransform* content = ContentInScrollView.Get();
  engine::GameObject* viewportGo = content ? content->gameObject()->Parent() : nullptr;
  auto* viewport = viewportGo ? viewportGo->GetComponent<engine::RectTransform>() : nullptr;
  if (!viewport) return;
  engine::Vec3 v[4];
  viewport->GetWorldCorners(v);
  // Coming alive creates objects and may run scene code: hold the glyphs as Refs meanwhile.
  std::vector<engine::Ref<StartSceneOnOracleWord>> glyphs;
  for (auto* g : content->gameObject()->GetComponentsInChildren<StartSceneOnOracleWord>(true))
    glyphs.emplace_back(g);
  for (const auto& glyph : glyphs) {
    if (!glyph) continue;
    auto* rt = glyph->gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) continue;
    engine::Vec3 g[4];
    rt->GetWorldCorners(g);
    // Corner 0 is the lower left and corner 2 the upper right, so this is an overlap test in which
    // touching edges count. With a viewport from x 0 to 10, a glyph from 9 to 12 is inside and one
    // from 11 to 14 is not. Inactive glyphs count as outside.
    const bool inside = glyph->gameObject()->ActiveInHierarchy() && g[2].x >= v[0].x &&
                        g[0].x <= v[2].x && g[2].y >= v[0].y && g[0].y <= v[2].y;
    // The callbacks are sent on each check, not just on a change, so a glyph has to cope with
    // hearing the same state many times over.
    if (inside)
      glyph->OnBecameVisible();
    else
      glyph->OnBecameInvisible();
  }
}

}  // namespace zuvo
