// The lesson carousel's screen side: cards, their looks and stamps, the play button, taps and
// entering a lesson. The lesson-id rules of the same class are in FeatureShowcaseCarouselMono.cpp.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/AppSave.h"
#include "pinyin/Audio.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/HomeCardClickRelay_zandor_20260618.h"
#include "pinyin/LessonController.h"
#include "pinyin/PinYinScrollDragForwarder_zandor_20260818.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneTransition.h"
#include "pinyin/SnapScrollList.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

using Self = FeatureShowcaseCarouselMono;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// An empty optional means nothing is remembered, which differs from a remembered lesson 0.
std::optional<int> Self::_runtimeHomeCarouselFocusLessonIndex_zandor_20260609;

namespace {

std::u16string N(long long v) {
  return text::Number(v);
}

void PlayClick() {
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Click, 1);
}

// The closures hold a Ref and check it on each read and write, so a rect that goes away mid-tween
// is skipped. The target is the rect, the key that the Kill and IsTweening calls on the stamp use.
engine::Tween MoveTo(const Ref<RectTransform>& rect, Vec2 to, float duration) {
  return engine::TweenAnchorPos([rect] { return rect ? rect->AnchoredPosition() : Vec2(); },
                                [rect](Vec2 v) {
                                  if (rect) rect->SetAnchoredPosition(v);
                                },
                                to, duration)
      .SetTarget(rect);
}

engine::Tween FadeGroup(engine::CanvasGroup* group, float to, float duration) {
  return engine::TweenFade(Ref<engine::CanvasGroup>(group), &engine::CanvasGroup::Alpha,
                           &engine::CanvasGroup::SetAlpha, to, duration);
}

}  // namespace

// Each string is the key for its member; "syllabus" is the one that differs from the member's
// name, filling syllabusPath.
void Self::Describe(engine::FieldList<Self>& f) {
  f.Field("advancedScroller", &Self::advancedScroller)
      .Field("cardContainer", &Self::cardContainer)
      .Field("syllabus", &Self::syllabusPath)
      .Field("featurePrefabs", &Self::featurePrefabs)
      .Field("playButton", &Self::playButton)
      .Field("learnedSprite", &Self::learnedSprite)
      .Field("unlearnedSprite", &Self::unlearnedSprite)
      .Field("currentSprite", &Self::currentSprite)
      .Field("learnedStampSprite_zandor_20260608", &Self::learnedStampSprite_zandor_20260608)
      .Field("lockTip", &Self::lockTip)
      .Field("enableDebugLog", &Self::enableDebugLog);
}

void Self::Register() {
  engine::ComponentType::Register<Self>("ZuvoPinYin.FeatureShowcaseCarouselMono");
  engine::Methods::Register<Self, engine::Button*>("OnClickCenterBtnPlay",
                                                   &Self::OnClickCenterBtnPlay);
}

void Self::RememberRuntimeHomeCarouselFocusLessonIndex_zandor_20260609(int index) {
  _runtimeHomeCarouselFocusLessonIndex_zandor_20260609 = index;
}

void Self::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609() {
  _runtimeHomeCarouselFocusLessonIndex_zandor_20260609.reset();
}

void Self::Debug(const std::u16string& line) const {
  if (enableDebugLog) engine::Log::Info(line);
}

// Reads a card's lesson index back from its object name: "12" gives 12, while "", "Card1" and "-1"
// give -1. The limit of six characters keeps the value at 999999 or less, so the int cannot
// overflow.
int Self::NumberName(const GameObject* g) {
  if (!g) return -1;
  const std::u16string& name = g->Name();
  if (name.empty() || name.size() > 6) return -1;
  int v = 0;
  for (char16_t c : name) {
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

// ---- lifecycle ----

void Self::Start() {
  // Initialize may have set the button up already; the call then does nothing, so the two can come
  // in either order.
  SetupPlayButtonOnce();
  HideLockTip();
  startedOnce_ = true;
  StartCoroutine(BuildDragHotZoneLater(), "Carousel.DragHotZone");
}

void Self::OnEnable() {
  // A drag cut short by disabling the carousel would otherwise leave the flag set, and refreshes
  // would keep the play button hidden.
  _isDragging = false;
  // Later enablings build the drag surface again (the first waits for Start).
  if (startedOnce_) StartCoroutine(BuildDragHotZoneLater(), "Carousel.DragHotZone");
}

void Self::OnDestroy() {
  scrollListener_.Disconnect();
  listened_.Reset();
  // The pulse loops without end, so it has to be stopped explicitly.
  playButtonPulse_.Kill();
}

void Self::Update() {
  // A developer aid: S replays the centred card's impact when that lesson is learned.
  if (!engine::Input::GetKeyDown(engine::Key::S)) return;
  GameObject* card = GetCurrentCard();
  if (!card || !IsLessonLearnedByIndex_zandor_20260608(AppSave::Data(), NumberName(card))) return;
  if (GameObject* stamp = card->Find(kLearnedStampName)) PlayLearnedStampImpact(card, stamp);
}

// ---- set-up ----

void Self::CacheSyllabusResourcePathsFromScene() {
  // The scene's own syllabus path has priority, then the default one. The loaded asset is kept in
  // syllabus_, so later calls skip loading and just refill the static caches.
  if (!syllabus_ && !syllabusPath.empty())
    syllabus_ = Resource::LoadSO<CourseSyllabus>(syllabusPath);
  if (!syllabus_) {
    syllabus_ = Resource::LoadSO<CourseSyllabus>(COURSE_SYLLABUS_RESOURCE_PATH_20260608);
    if (syllabus_) {
      engine::Log::Info(u"[Carousel] 课程大纲运行时补载成功: path=" +
                        std::u16string(COURSE_SYLLABUS_RESOURCE_PATH_20260608) + u", count=" +
                        N(static_cast<long long>(syllabus_->resourcePaths.size())));
    }
  }
  // Kept by this carousel; the static cache is refilled from it (or from the fixed paths).
  if (syllabus_) {
    CacheSyllabusResourcePaths_zandor_20260604(syllabus_.get());
  } else {
    FillFixedPaths();
    RebuildIds();
  }
}

void Self::PrimeSyllabusCache_zandor_20260608() {
  CacheSyllabusResourcePathsFromScene();
}

// Clamping keeps the result a usable card index: with 21 templates a remembered 25 becomes 20. The
// inner max matters when there are no templates, as std::clamp needs an upper bound no lower than
// 0.
int Self::GetHomeCarouselInitialFocusLessonIndex_zandor_20260609() const {
  const int templates = static_cast<int>(featurePrefabs.size());
  if (_runtimeHomeCarouselFocusLessonIndex_zandor_20260609) {
    return std::clamp(*_runtimeHomeCarouselFocusLessonIndex_zandor_20260609, 0,
                      std::max(0, templates - 1));
  }
  if (templates == 0) return 0;
  return std::clamp(ResolveCurrentProgressLessonIndex_zandor_20260608(AppSave::Data()), 0,
                    templates - 1);
}

// The order matters: the caches come first because card state is worked out from lesson ids, and
// the refresh comes last because it reads the cards and the centre index that SetupCards leaves
// behind.
void Self::Initialize(int centerIndex) {
  defaultCenterIndex = centerIndex;
  SnapScrollList* list = advancedScroller.Get();
  if (!list) {
    engine::Log::Warning("[Carousel] 没有滚动列表，轮播器未初始化");
    return;
  }
  CacheSyllabusResourcePathsFromScene();
  SetupPlayButtonOnce();
  SetupCards();
  Ref<Self> self(this);
  // Connects once per list, so initialising again with the same list does not make each scroll
  // change arrive twice.
  if (listened_.Get() != list) {
    listened_ = list;
    scrollListener_ = list->onScrollChanged.Connect(engine::WeakBind(self, &Self::OnScrollChanged));
  }
  // Clearing before adding leaves one handler after repeated calls, but it also drops whatever
  // else was listening to these two drag events.
  list->onDragBegan.RemoveAllListeners();
  list->onDragBegan.AddListener(engine::WeakBind(self, [](Self& c) {
    c._isDragging = true;
    c.SetPlayButtonShown(false);
    c.HideLockTip();
  }));
  list->onDragEnded.RemoveAllListeners();
  // OnScrollChanged skips the refresh while a drag lasts, so this one brings the looks and the
  // play button up to date with the new centre.
  list->onDragEnded.AddListener(engine::WeakBind(self, [](Self& c) {
    c._isDragging = false;
    c.RefreshCenterUIStatus();
  }));
  RefreshCenterUIStatus();
}

// Collects the container's children as cards, creating them from featurePrefabs only when the
// container is empty. A second call therefore reuses the existing cards, numbering them again and
// rebuilding the list's elements.
void Self::SetupCards() {
  _allCards.clear();
  SnapScrollList* list = advancedScroller.Get();
  RectTransform* container = cardContainer.Get();
  if (!list || !container) return;
  if (!list->DragSurface()) {
    if (auto* surface = container->gameObject()->GetComponent<engine::CarouselScroller>())
      list->SetDragSurface(surface);
  }
  GameObject* containerObject = container->gameObject();
  if (containerObject->ChildCount() == 0) {
    // Lays the cards out around the container's centre: with a pitch of 100 and four cards the x
    // positions are -150, -50, 50 and 150.
    const float pitch = list->ElementWidth() + list->Spacing();
    const int n = static_cast<int>(featurePrefabs.size());
    for (int i = 0; i < n; ++i) {
      const CarouselCardSource& source = featurePrefabs[i];
      GameObject* card = nullptr;
      if (GameObject* object = source.object.Get()) {
        // An object reference is moved into the container itself, whereas a prefab path yields a
        // new instance. The object wins if both are set.
        object->SetParent(containerObject, false);
        card = object;
      } else if (!source.prefab.empty()) {
        if (auto prefab = Resource::LoadSO<engine::Template>(source.prefab))
          card = engine::Instantiate(prefab->Root(), containerObject);
      }
      if (!card) continue;
      if (auto* rect = card->GetComponent<RectTransform>()) {
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({pitch * i - pitch * (n - 1) * 0.5f, 0});
      }
    }
  }
  const int count = static_cast<int>(containerObject->ChildCount());
  if (count == 0) return;
  // The early return above guarantees at least one card, so the upper bound cannot fall below 0.
  defaultCenterIndex = std::clamp(defaultCenterIndex, 0, count - 1);
  GameObject* start = nullptr;
  for (int i = 0; i < count; ++i) {
    GameObject* card = containerObject->Child(i);
    // The name is the card's lesson index from here on. Taps, scroll changes and the play button
    // read it back through NumberName, so renaming a card breaks them. Numbering follows child
    // order, not the position in featurePrefabs.
    card->SetName(N(i));
    if (!card->GetComponent<engine::CanvasGroup>()) card->AddComponent<engine::CanvasGroup>();
    MakeCardFullyTappable(card);
    card->SetActive(true);
    _allCards.emplace_back(card);
    if (i == defaultCenterIndex) start = card;
  }
  if (list->DragSurface()) {
    // The elements are rebuilt once the cards exist, and the groups are then filled from them in
    // the same order. An element without a rect still adds a null group, so both lists keep
    // matching indices.
    list->RebuildElementList();
    if (auto* groups = list->ElementGroups()) {
      groups->clear();
      for (const auto& element : list->Elements()) {
        RectTransform* rect = element.Get();
        groups->emplace_back(rect ? rect->gameObject()->GetComponent<engine::CanvasGroup>()
                                  : nullptr);
      }
    }
  }
  // The start element and centre index are set at once, so the refresh at the end of Initialize
  // already sees the right centre; the scroll itself waits for the next frame.
  if (start) {
    auto* startRect = start->GetComponent<RectTransform>();
    list->SetStartElement(startRect);
    _currentCenterIndex = defaultCenterIndex;
    StartCoroutine(ScrollToStartLater(Ref<RectTransform>(startRect)), "Carousel.ScrollToStart");
  }
}

engine::Task Self::ScrollToStartLater(Ref<RectTransform> start) {
  co_await engine::NextFrame();
  // The list and the card are looked up again after the wait, as either may have gone during that
  // frame.
  SnapScrollList* list = advancedScroller.Get();
  if (list && start) list->ScrollToElement(start.Get(), 0);
}

// Gives the whole card a single tap receiver, the relay. Buttons on the card are switched off so
// that they cannot take the press or tint a graphic, and a root image without a sprite is hidden
// so that it does not show as a plain block.
void Self::MakeCardFullyTappable(GameObject* card) {
  if (auto* image = card->GetComponent<engine::Image>(); image && !image->sprite) {
    image->color.a = 0;
    image->raycastTarget = false;
    image->SetEnabled(false);
  }
  for (engine::Button* button : card->GetComponentsInChildren<engine::Button>(true)) {
    button->targetGraphic.Reset();
    button->transition = engine::Selectable::Transition::None;
    button->interactable = false;
    button->SetEnabled(false);
  }
  // An existing relay is reused and pointed at this carousel again, so repeated set-up does not
  // stack relays on a card.
  auto* relay = card->GetComponent<HomeCardClickRelay_zandor_20260618>();
  if (!relay) relay = card->AddComponent<HomeCardClickRelay_zandor_20260618>();
  relay->Init_zandor_20260618(this, card->GetComponent<RectTransform>());
}

// Forgets the cards without destroying their objects. The centre index keeps its value, which is
// why GetCurrentCard checks the range.
void Self::ClearAllCards() {
  _allCards.clear();
  if (SnapScrollList* list = advancedScroller.Get()) {
    if (auto* groups = list->ElementGroups()) groups->clear();
  }
}

GameObject* Self::GetCurrentCard() const {
  if (_currentCenterIndex < 0 || _currentCenterIndex >= static_cast<int>(_allCards.size()))
    return nullptr;
  return _allCards[_currentCenterIndex].Get();
}

// With 5 cards and a learner at lesson index 7 the result is -1, so no card is marked current and
// no play button shows.
int Self::ResolveCurrentProgressLessonIndexForCards() const {
  if (_allCards.empty()) return -1;
  const int p = ResolveCurrentProgressLessonIndex_zandor_20260608(AppSave::Data());
  return p < static_cast<int>(_allCards.size()) ? p : -1;
}

// ---- the play button and the lock hint ----

void Self::HideLockTip() {
  if (GameObject* tip = lockTip.Get()) tip->SetActive(false);
}

void Self::SetupPlayButtonOnce() {
  if (playButtonSetUp_) return;
  // The flag is set before the button is looked up, so playButton has to be assigned before the
  // first call.
  playButtonSetUp_ = true;
  GameObject* button = playButton.Get();
  if (!button) return;
  button->SetActive(false);
  if (auto* b = button->GetComponent<engine::Button>()) {
    b->onClick.RemoveAllListeners();
    Ref<Self> self(this);
    b->onClick.AddListener([self] {
      if (Self* c = self.Get()) c->OnPlayButtonClicked();
    });
  }
  // Keeps the height set in the scene, which each refresh uses when it places the button under the
  // centred card.
  if (auto* rect = button->GetComponent<RectTransform>())
    _playButtonInitialAnchoredY = rect->AnchoredPosition().y;
}

// Asking for the state the button is already in changes nothing, so a refresh does not restart a
// running pulse.
void Self::SetPlayButtonShown(bool shown) {
  GameObject* button = playButton.Get();
  if (!button) return;
  if (!shown) {
    if (button->ActiveSelf()) {
      playButtonPulse_.Kill();
      button->SetActive(false);
    }
    return;
  }
  if (button->ActiveSelf()) return;
  playButtonPulse_.Kill();
  // A pulse killed midway leaves the scale somewhere between 1 and 1.1; starting from 1 keeps each
  // new pulse at its full swing.
  button->SetLocalScale(Vec3::One());
  button->SetActive(true);
  // Grows for 0.8 s and shrinks back for 0.8 s, repeating until killed.
  playButtonPulse_ = engine::TweenScale(button, 1.1f, 0.8f)
                         .SetEase(engine::Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

// Picks the lesson from the list's selected card, else the last known centre, else the learner's
// current lesson. If none gives an index, the press just clicks.
void Self::OnPlayButtonClicked() {
  PlayClick();
  int index = -1;
  if (SnapScrollList* list = advancedScroller.Get()) {
    if (RectTransform* selected = list->SelectedElement())
      index = NumberName(selected->gameObject());
  }
  if (index < 0) index = _currentCenterIndex;
  if (index < 0) index = ResolveCurrentProgressLessonIndexForCards();
  if (index >= 0) EnterLesson(index);
}

// ---- refresh ----

void Self::RefreshCenterUIStatus() {
  // Brings the card looks, the stamps and the play button in line with the centre and the save.
  // The button needs a centred card that is the current lesson and not yet learned, so once the
  // whole course is finished it stays hidden even on the last card.
  if (!advancedScroller.Get()) return;
  ++refreshCount_;
  UserData* data = AppSave::Data();
  const int p = ResolveCurrentProgressLessonIndexForCards();
  const bool wanted =
      p >= 0 && !IsLessonLearnedByIndex_zandor_20260608(data, p) && p == _currentCenterIndex;
  UpdateCardVisuals(p, data);
  bool moved = false;
  GameObject* button = playButton.Get();
  // The button shows only if it could also be placed: a missing rect or card leaves `moved` false
  // and hides it. During a drag it stays hidden too.
  if (wanted && !_isDragging && button && p < static_cast<int>(_allCards.size()) &&
      _allCards[p].Get()) {
    if (auto* rect = button->GetComponent<RectTransform>()) {
      const float y = _playButtonInitialAnchoredY.value_or(rect->AnchoredPosition().y);
      rect->SetAnchoredPosition({0, y});
      moved = true;
    }
  }
  SetPlayButtonShown(moved);
  Debug(u"[Carousel] 居中卡片: " + N(_currentCenterIndex) + u", 当前课时: " + N(p) +
        u", 播放按钮: " + (moved ? u"显示" : u"隐藏"));
}

// Works card by card from the save, where `pending` names the lesson whose stamp still has to drop
// in, or -1 for none.
void Self::UpdateCardVisuals(int currentLesson, UserData* data) {
  const int pending = data ? data->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 : -1;
  const int count = static_cast<int>(_allCards.size());
  for (int i = 0; i < count; ++i) {
    GameObject* card = _allCards[i].Get();
    if (!card) continue;
    const bool learned = IsLessonLearnedByIndex_zandor_20260608(data, i);
    if (GameObject* background = card->Find(u"Background")) {
      if (auto* image = background->GetComponent<engine::Image>()) {
        // With lessons 0 and 1 learned, card 2 gets the current look and later cards the unlearned
        // one. The test on `learned` matters for the last lesson, which stays current after it is
        // finished and must then look learned. An unset sprite leaves the image as it is.
        const std::shared_ptr<engine::Sprite>& sprite =
            i == currentLesson && currentLesson >= 0 && !learned ? currentSprite
            : learned                                            ? learnedSprite
                                                                 : unlearnedSprite;
        if (sprite) image->sprite = sprite;
      }
    }
    ApplyLearnedStamp(card, learned, learned && i == pending);
    if (auto* group = card->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
  }
  // The mark is cleared when its card exists or when it lies past the last card, where it could
  // never play. If the slot is there but its object is gone, the mark stays for a later refresh.
  if (data && pending >= 0 && (pending >= count || (pending < count && _allCards[pending].Get()))) {
    // The impact plays once: the first visit home after the lesson.
    data->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = -1;
    // Saved right away so that the next run does not replay the drop. Without a save instance the
    // change lives in memory only.
    if (AppSave* save = AppSave::Instance()) save->Save();
  }
}

// ---- the learned stamp ----

void Self::RemoveLearnedStampPulses(GameObject* card) {
  if (!card) return;
  // Goes from the last child to the first, so a removal cannot shift the children still to be
  // visited. Testing before the decrement ends the loop at 0 without wrapping the unsigned index.
  for (size_t i = card->ChildCount(); i-- > 0;) {
    GameObject* child = card->Child(i);
    if (child->Name() != LEARNED_STAMP_IMPACT_PULSE_NAME_20260618 || child->IsDestroyPending())
      continue;
    auto& tweens = engine::TweenManager::Current();
    // Tweens are stopped on both the object and its group before the object is destroyed.
    tweens.Kill(child);
    if (auto* group = child->GetComponent<engine::CanvasGroup>()) tweens.Kill(group);
    engine::Destroy(child);
  }
}

// Brings the card's stamp to one of three states: hidden, dropping in, or at rest. The stamp is
// created the first time it is needed, found again by name later, and hidden instead of destroyed.
void Self::ApplyLearnedStamp(GameObject* card, bool show, bool animate) {
  GameObject* stamp = card->Find(kLearnedStampName);
  if (!stamp && !show) return;
  if (!stamp) {
    stamp = GameObject::Create(std::u16string(kLearnedStampName), card);
    auto* rect = stamp->AddComponent<RectTransform>();
    stamp->AddComponent<engine::CanvasGroup>();
    auto* image = stamp->AddComponent<engine::Image>();
    // Anchor and pivot are both the bottom right corner, so the position offsets corner from
    // corner: the stamp ends 175 to the right of the card's corner and 185 below it.
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({1, 0});
    image->sprite = learnedStampSprite_zandor_20260608;
    image->color = engine::Color::White();
    image->preserveAspect = true;
    image->raycastTarget = false;
    rect->SetSizeDelta(LearnedStampSize_zandor_20260618);
    rect->SetAnchoredPosition(LearnedStampAnchoredPosition_zandor_20260618);
    stamp->SetLocalScale(Vec3::One());
  }
  stamp->SetActive(show);
  if (!show) {
    RemoveLearnedStampPulses(card);
    return;
  }
  auto& tweens = engine::TweenManager::Current();
  auto* rect = stamp->GetComponent<RectTransform>();
  if (animate) {
    RemoveLearnedStampPulses(card);
    PlayLearnedStampImpact(card, stamp);
    return;
  }
  // The refresh that starts the drop also clears the pending mark, so the next refresh arrives
  // here with `animate` false. Without this return it would snap the falling stamp to its resting
  // place.
  if (rect && tweens.IsTweening(rect)) return;  // its impact is playing
  RemoveLearnedStampPulses(card);
  // Past this point the stamp is put fully at rest, whatever an earlier animation left behind in
  // alpha, position, scale or angle.
  auto* group = stamp->GetComponent<engine::CanvasGroup>();
  if (group) {
    tweens.Kill(group);
    group->SetAlpha(1);
  }
  if (rect) {
    tweens.Kill(rect);
    rect->SetAnchoredPosition(LearnedStampAnchoredPosition_zandor_20260618);
  }
  tweens.Kill(stamp);
  stamp->SetLocalScale(Vec3::One());
  stamp->SetLocalEulerAngles({0, 0, 0});
}

// Plays the drop in about half a second: 0.17 s of falling, the hit with pulse and sound, three
// damped squash steps of 0.21 s together, then 0.12 s to settle.
void Self::PlayLearnedStampImpact(GameObject* card, GameObject* stamp) {
  auto* rect = stamp->GetComponent<RectTransform>();
  if (!rect) return;
  auto* group = stamp->GetComponent<engine::CanvasGroup>();
  auto& tweens = engine::TweenManager::Current();
  // The kills come before the start pose: ending an earlier impact runs its OnKill, which writes
  // the resting pose and would undo the values set below.
  tweens.Kill(rect);
  tweens.Kill(stamp);
  if (group) tweens.Kill(group);
  const Vec2 f = LearnedStampAnchoredPosition_zandor_20260618;
  // Starts at (165, -35), which is 150 above and 10 to the left of the resting place, enlarged,
  // tilted and transparent.
  rect->SetAnchoredPosition(f + Vec2{-10, 150});
  stamp->SetLocalScale({1.28f, 1.28f, 1});
  stamp->SetLocalEulerAngles({0, 0, -7});
  if (group) group->SetAlpha(0);
  Debug(u"[Carousel] 已学印章落下: index=" + card->Name());

  Ref<RectTransform> stampRect(rect);
  Ref<GameObject> stampRef(stamp), cardRef(card);
  Ref<Self> self(this);
  engine::Sequence seq = engine::Sequence::Create();
  // The fade runs alongside the first step.
  if (group) seq.Append(FadeGroup(group, 1, 0.055f).SetEase(engine::Ease::OutQuad));
  engine::Tween drop = MoveTo(stampRect, f, 0.17f).SetEase(engine::Ease::InCubic);
  // Without a group there is no fade to run alongside, so the drop itself has to open the sequence
  // and the scale and rotation join it.
  if (group)
    seq.Join(drop);
  else
    seq.Append(drop);
  seq.Join(engine::TweenScale(stamp, Vec3{1.04f, 1.04f, 1}, 0.17f).SetEase(engine::Ease::InQuad));
  seq.Join(engine::TweenLocalRotate(stamp, {0, 0, 0}, 0.17f).SetEase(engine::Ease::OutQuad));
  // Runs at the moment of landing. The Refs are checked because the card may have gone by then;
  // the sound does not depend on them.
  seq.AppendCallback([self, cardRef, stampRef] {
    Self* c = self.Get();
    GameObject* card = cardRef.Get();
    GameObject* stamp = stampRef.Get();
    if (c && card && stamp) c->SpawnLearnedStampPulse(card, stamp);
    if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
  });
  // One bounce step. The offset is measured from the resting place, not from the step before, so
  // steps can be changed on their own.
  struct Step {
    float duration;
    Vec3 scale;
    Vec2 offset;
    engine::Ease ease;
  };
  // Wide and flat at 1.17 by 0.84, then narrow and tall at 0.95 by 1.06, then almost normal, with
  // the position swinging -5, 3 and -1 around the resting height.
  const Step steps[] = {{0.055f, {1.17f, 0.84f, 1}, {0, -5}, engine::Ease::OutQuad},
                        {0.075f, {0.95f, 1.06f, 1}, {0, 3}, engine::Ease::OutQuad},
                        {0.08f, {1.025f, 0.99f, 1}, {0, -1}, engine::Ease::InOutSine}};
  for (const Step& step : steps) {
    seq.Append(engine::TweenScale(stamp, step.scale, step.duration).SetEase(step.ease));
    seq.Join(MoveTo(stampRect, f + step.offset, step.duration).SetEase(step.ease));
  }
  seq.Append(engine::TweenScale(stamp, Vec3::One(), 0.12f).SetEase(engine::Ease::OutBack));
  seq.Join(MoveTo(stampRect, f, 0.12f).SetEase(engine::Ease::OutQuad));
  // Makes the rect the target of the whole sequence, so killing by the rect ends every part of it
  // and IsTweening(rect) in ApplyLearnedStamp can tell that an impact is playing.
  seq.SetTarget(stampRect);
  seq.OnKill([stampRect, stampRef] {
    // However it ends, the stamp rests where it belongs.
    if (RectTransform* r = stampRect.Get())
      r->SetAnchoredPosition(LearnedStampAnchoredPosition_zandor_20260618);
    if (GameObject* s = stampRef.Get()) {
      s->SetLocalScale(Vec3::One());
      s->SetLocalEulerAngles({0, 0, 0});
      if (auto* g = s->GetComponent<engine::CanvasGroup>()) g->SetAlpha(1);
    }
  });
}

// Adds a faint copy of the stamp that swells and fades out behind it. Nothing is made when the
// stamp has no sprite or no longer sits directly on this card.
void Self::SpawnLearnedStampPulse(GameObject* card, GameObject* stamp) {
  auto* stampImage = stamp->GetComponent<engine::Image>();
  auto* stampRect = stamp->GetComponent<RectTransform>();
  if (!stampImage || !stampImage->sprite || !stampRect || stamp->Parent() != card) return;
  // Keeps the card to one pulse when impacts follow each other quickly.
  RemoveLearnedStampPulses(card);
  GameObject* pulse =
      GameObject::Create(std::u16string(LEARNED_STAMP_IMPACT_PULSE_NAME_20260618), card);
  auto* rect = pulse->AddComponent<RectTransform>();
  auto* group = pulse->AddComponent<engine::CanvasGroup>();
  auto* image = pulse->AddComponent<engine::Image>();
  // Anchors, pivot and size are copied from the stamp, so the pulse lines up with it even if the
  // stamp's layout is changed.
  rect->SetAnchorMin(stampRect->AnchorMin());
  rect->SetAnchorMax(stampRect->AnchorMax());
  rect->SetPivot(stampRect->Pivot());
  rect->SetSizeDelta(stampRect->SizeDelta());
  rect->SetAnchoredPosition(LearnedStampAnchoredPosition_zandor_20260618);
  pulse->SetLocalEulerAngles({0, 0, 0});
  pulse->SetLocalScale({0.86f, 0.70f, 1});
  // Just under the stamp.
  pulse->SetSiblingIndex(stamp->SiblingIndex());
  // Placing the pulse at the stamp's index pushes the stamp up by one: a stamp at 3 ends at 4 with
  // the pulse at 3. Setting it explicitly keeps the two adjacent.
  stamp->SetSiblingIndex(pulse->SiblingIndex() + 1);
  image->sprite = stampImage->sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  // The image's alpha multiplies with the group's, so as the group fades from 1 to 0 the visible
  // strength falls from 0.42 to 0.
  image->color = {1, 1, 1, 0.42f};
  group->SetAlpha(1);
  Ref<GameObject> pulseRef(pulse);
  engine::Sequence seq = engine::Sequence::Create();
  seq.Append(
      engine::TweenScale(pulse, Vec3{1.24f, 1.08f, 1}, 0.22f).SetEase(engine::Ease::OutQuad));
  seq.Join(FadeGroup(group, 0, 0.22f).SetEase(engine::Ease::OutQuad));
  // Lets RemoveLearnedStampPulses stop this sequence by the pulse object. A pulse that plays to
  // its end destroys itself below.
  seq.SetTarget(pulseRef);
  seq.OnComplete([pulseRef] {
    if (GameObject* p = pulseRef.Get()) engine::Destroy(p);
  });
}

// ---- taps ----

void Self::OnHomeCardPointerClicked_zandor_20260618(RectTransform* cardRect) {
  // The click sounds even if the decision then leads nowhere, for example when the list has no
  // selected element.
  PlayClick();
  CardDecision(cardRect);
}

void Self::OnClickCenterBtnPlay(engine::Button* button) {
  PlayClick();
  SnapScrollList* list = advancedScroller.Get();
  if (!list || !button) return;
  GameObject* object = button->gameObject();
  // Finds the card that is the button's own object or one of its ancestors. A button outside the
  // list's cards does nothing beyond the click.
  for (const auto& element : list->Elements()) {
    RectTransform* rect = element.Get();
    if (rect && (rect->gameObject() == object || object->IsChildOf(rect->gameObject()))) {
      CardDecision(rect);
      return;
    }
  }
}

// The selected card enters its lesson; another card moves the list one step along the shorter way
// round, however far away it is, so a distant card takes several taps.
void Self::CardDecision(RectTransform* cardRect) {
  SnapScrollList* list = advancedScroller.Get();
  if (!list || !cardRect) return;
  const int lesson = NumberName(cardRect->gameObject());
  if (lesson < 0) return;
  RectTransform* selected = list->SelectedElement();
  if (!selected) return;
  if (cardRect == selected) {
    EnterLesson(lesson);
    return;
  }
  const auto elements = list->Elements();
  const int n = static_cast<int>(elements.size());
  int a = -1, b = -1;
  for (int i = 0; i < n; ++i) {
    if (elements[i].Get() == selected) a = i;
    if (elements[i].Get() == cardRect) b = i;
  }
  // Finding both positions also proves that n is above 0, so the remainders below are defined.
  if (a < 0 || b < 0) return;
  // Adding n keeps the remainder from going negative. With 21 cards, selected 20 and tapped 0,
  // forward is 1 and backward 20, so the list goes on to the next card. A tie, such as 2 and 2
  // among four cards, goes to the previous one.
  const int forward = (b - a + n) % n;
  const int backward = (a - b + n) % n;
  if (forward < backward)
    list->ScrollToNextElement();
  else
    list->ScrollToPreviousElement();
}

void Self::OnScrollChanged() {
  SnapScrollList* list = advancedScroller.Get();
  if (!list) return;
  RectTransform* selected = list->SelectedElement();
  const int index = selected ? NumberName(selected->gameObject()) : -1;
  // The list may report many changes while the same card stays centred; leaving early keeps the
  // refresh to real changes of centre. A selection without a numeric name keeps the last centre.
  if (index < 0 || index == _currentCenterIndex) return;
  _currentCenterIndex = index;
  RememberRuntimeHomeCarouselFocusLessonIndex_zandor_20260609(index);
  // During a drag the new centre is recorded but the looks wait for the drag-end handler.
  if (!_isDragging) RefreshCenterUIStatus();
}

// ---- entering a lesson ----

void Self::EnterLesson(int index) {
  // Checks everything that can fail before any state changes, so a refused entry leaves the
  // carousel ready for another tap.
  if (_isEnteringLesson_zandor_20260619) {
    engine::Log::Warning(u"[Carousel] 已经在进入课时，忽略重复点击: index=" + N(index));
    return;
  }
  std::shared_ptr<LessonFlow> flow;
  std::u16string path;
  if (!TryLoadLessonFlowByIndex_zandor_20260619(index, flow, path) || !flow) {
    engine::Log::Error(u"[Carousel] 课时加载失败，无法进入课程: index=" + N(index) + u", path=" +
                       path);
    HideLockTip();
    return;
  }
  const int resolved = ResolveLessonIndexByFlow_zandor_20260609(flow.get());
  // Stops a syllabus entry that points to another lesson's flow, such as a tap on index 4 loading
  // a flow that resolves to 6. A flow that matches no lesson (-1) is let through under the tapped
  // index.
  if (resolved != -1 && resolved != index) {
    engine::Log::Error(u"[Carousel] 课时资源与点击索引不一致，已阻止进课: clickIndex=" + N(index) +
                       u", resolvedIndex=" + N(resolved) + u", id=" + flow->AssetName() +
                       u", path=" + path);
    HideLockTip();
    return;
  }
  // On success the flag stays set, which blocks further taps until the scene changes; `rearm` is
  // what takes it back.
  _isEnteringLesson_zandor_20260619 = true;
  engine::Log::Info(u"[Carousel] 开始课时: selectedIndex=" + N(index) + u", id=" +
                    flow->AssetName() + u", lessonId=" + flow->lessonId + u", path=" + path);
  RememberRuntimeHomeCarouselFocusLessonIndex_zandor_20260609(index);
  // The lesson is handed over before the transition is asked for, so it is in place by the time
  // the lesson scene loads.
  LessonController::PreparePendingLesson_zandor_20260619(index, flow);
  Ref<Self> self(this);
  // Shared by both failure paths: called directly when there is no transition object, and
  // otherwise passed to LoadScene. The pending lesson is dropped even if the carousel has gone;
  // the flag is reset only if it still exists.
  auto rearm = [self, index] {
    // The host gave no load: the learner stays here and may tap again.
    LessonController::ClearPendingLesson_zandor_20260619();
    if (Self* c = self.Get()) c->_isEnteringLesson_zandor_20260619 = false;
    engine::Log::Warning(u"[Carousel] 场景过渡未能开始，已恢复选课: index=" + N(index));
  };
  SceneTransition* transition = SceneTransition::Instance();
  if (!transition) {
    rearm();
    return;
  }
  transition->LoadScene(kLessonScene, rearm);
}

// ---- the drag surface behind the cards ----

engine::Task Self::BuildDragHotZoneLater() {
  // Waits one frame longer than ScrollToStartLater. BuildDragHotZone gives up without a drag
  // surface, which SetupCards may be the one to supply.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  BuildDragHotZone();
  RefreshCenterUIStatus();
}

// Adds an invisible area behind the cards whose drags go to the list's drag surface, so that a
// drag can also start beside a card.
void Self::BuildDragHotZone() {
  SnapScrollList* list = advancedScroller.Get();
  if (!list) return;
  engine::CarouselScroller* surface = list->DragSurface();
  GameObject* listObject = list->gameObject();
  if (!surface || !listObject->GetComponent<RectTransform>()) return;
  // Each later enabling comes through here again; an area already on the list is kept.
  if (listObject->Find(DRAG_HOT_ZONE_NAME_20260818)) return;
  GameObject* zone = GameObject::Create(std::u16string(DRAG_HOT_ZONE_NAME_20260818), listObject);
  // As the first sibling it lies beneath the others, so the cards get their taps before it does.
  zone->SetAsFirstSibling();
  auto* rect = zone->AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  float surfaceHeight = 0;
  if (auto* surfaceRect = surface->gameObject()->GetComponent<RectTransform>())
    surfaceHeight = surfaceRect->Size().y * surface->gameObject()->LocalScale().y;
  // Reaches from the list's bottom edge to half the surface's scaled height above the list's
  // middle. With a list 1000 high and a surface of 600 the top is at 500 + 300 = 800. Without a
  // surface rect the area ends at the middle.
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, surfaceHeight * 0.5f});
  zone->SetLocalScale(Vec3::One());
  auto* image = zone->AddComponent<engine::Image>();
  // Fully transparent yet still a raycast target: the image is there to receive pointer input, not
  // to be seen.
  image->color = {1, 1, 1, 0};
  image->raycastTarget = true;
  zone->AddComponent<PinYinScrollDragForwarder_zandor_20260818>()->target = surface;
}

}  // namespace zuvo::pinyin
