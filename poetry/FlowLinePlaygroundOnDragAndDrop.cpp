/*
 * Each picture polls the pointer itself, and a pick is recorded in two places: `draggedPicture` on
 * the singleton, which blocks further picks, and `draggingOne` on the page controller, which the
 * exchange spot watches. OnEndDrag clears both, whether the pointer was released or a spot's
 * trigger forced the drop. An exchange clears `draggingOne` at once, while `draggedPicture` is
 * freed by the release or by the old picture's destruction. Object names carry the data: a page's
 * name is its poem's title, a picture's name is matched with a spot's, and a line's name is its
 * clip number.
 */
#include "poetry/FlowLinePlaygroundOnDragAndDrop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "poetry/FitIntoParent.h"
#include "poetry/FlowLineShowingPoetry.h"

namespace zuvo {

namespace {

constexpr float kDragGameModernGap = 10;
constexpr float kDragGameModernRise = 10;
// Added to the current scale, not set as the target: a picture at scale 1 shrinks to 0.9 before it
// is replaced.
constexpr float kDragGameShrink = -0.1f;
constexpr float kDragGameShrinkSeconds = 0.25f;
constexpr float kDragGameJumpPower = 10;
constexpr float kDragGameJumpSeconds = 0.5f;
constexpr float kDragGamePunch = 0.3f;
constexpr float kDragGamePunchSeconds = 0.2f;

// Dropping z keeps distances to what is seen on screen; objects lying at different depths would
// otherwise seem further apart.
engine::Vec2 DragGameFlat(engine::Vec3 v) {
  return {v.x, v.y};
}

float DragGameDistance(engine::Vec2 a, engine::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A clip number from an object name ("4"); -1 when the name is no number.
int DragGameClipNumber(std::u16string_view name) {
  // At most four digits are read, so the number stays within 9999 and cannot overflow. The -1 is
  // turned down by PlayPoetryLine, so such a name plays nothing.
  if (name.empty() || name.size() > 4) return -1;
  int n = 0;
  for (char16_t c : name) {
    if (c < u'0' || c > u'9') return -1;
    // "12" gives 1, then 1 * 10 + 2 = 12.
    n = n * 10 + (c - u'0');
  }
  return n;
}

}  // namespace

// ---- the controller singleton --------------------------------------------------------------

FlowLinePlaygroundOnDragAndDrop& FlowLinePlaygroundOnDragAndDrop::Instance() {
  return engine::Engine::Current().Local<FlowLinePlaygroundOnDragAndDrop>();
}

void FlowLinePlaygroundOnDragAndDrop::OnCall(EnumSceneDragAndDrop e) {
  FlowLinePlaygroundOnPoetryElement* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning(u"[Poetry] 摆一摆: 无页面组件");
    return;
  }
  switch (e) {
    case EnumSceneDragAndDrop::OnChangingCenter:
      mono->ChooseNewAndReplace();
      return;
  }
}

bool FlowLinePlaygroundOnDragAndDrop::PointerWorld(engine::Vec2& out) {
  engine::Camera* camera = engine::Camera::Main();
  // `out` is left as it was when there is no camera, so callers must check the result before they
  // use it.
  if (!camera) return false;
  engine::Vec2 screen = engine::Input::MousePosition();
  // A touch takes precedence over the mouse position, matching the order in which
  // OnPoetryBgElement::Update reads its input.
  if (engine::Input::TouchCount() > 0) screen = engine::Input::GetTouch(0).position;
  out = DragGameFlat(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
  return true;
}

// ---- a poem page -------------------------------------------------------------------------------

void OnPlayingPageMono::Describe(engine::FieldList<OnPlayingPageMono>& f) {
  f.Field("titleGO", &OnPlayingPageMono::titleGO);
}

void OnPlayingPageMono::Awake() {
  engine::GameObject* self = gameObject();
  bool added = false;
  engine::AudioSource* source = self->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(HZuvo::Me().GetMixerSubtitle());
  audio_.Reset(source);
  HZuvoExtension::Zuvo_FitSizeByRectTrans(
      engine::GetOrAddComponent<engine::BoxCollider2D>(*self, &added), 1);
  engine::Vec3 p = self->LocalPosition();
  p.z = -10;
  self->SetLocalPosition(p);
  FitIntoParent();
}

void OnPlayingPageMono::FitIntoParent() {
  ScaleDownIntoParent(*gameObject());
}

engine::Task OnPlayingPageMono::FitAfterLayout() {
  co_await engine::NextFrame();
  FitIntoParent();  // the screen's layout has run by now
}

// Fits the page twice: at once, and again a frame later, because the parent's size may not be
// final while the page is being enabled. The title plate is optional, and without it only the
// fitting happens.
void OnPlayingPageMono::OnEnable() {
  FitIntoParent();
  StartCoroutine(FitAfterLayout(), "FitAfterLayout");
  engine::GameObject* plate = titleGO.Get();
  if (!plate) return;
  const std::u16string& title = gameObject()->Name();
  std::u16string heading = title;
  // The object's name is the key for the level. When no level has that title, the plate shows the
  // name alone.
  if (const Level* level = HZuvo::Me().GetLevelByTitle(title))
    heading += u"\u3000" + level->dynasty + level->author;
  if (auto* text = plate->GetComponentInChildren<engine::Text>(true)) text->SetText(heading);
  engine::TweenLocalMoveY(plate, -kTitleDrop, kTitleSeconds)
      .SetRelative()
      .SetDelay(kTitleDelay)
      .SetEase(engine::Ease::InOutQuad)
      .SetId(engine::ToUtf8(kTitleTweenId));
}

// ---- the page controller -------------------------------------------------------------------

void FlowLinePlaygroundOnPoetryElement::Describe(
    engine::FieldList<FlowLinePlaygroundOnPoetryElement>& f) {
  using S = FlowLinePlaygroundOnPoetryElement;
  f.Field("viewBg", &S::viewBg)
      .Field("changeToJin", &S::changeToJin)
      .Field("playSprite", &S::playSprite)
      .Field("pauseSprite", &S::pauseSprite)
      .Field("zuvoLogo", &S::zuvoLogo);
}

void FlowLinePlaygroundOnPoetryElement::Awake() {
  // Registered in Awake so that pictures can fetch their icons from here in Start.
  FlowLinePlaygroundOnDragAndDrop::Instance().myMono.Reset(this);
  bool added = false;
  engine::AudioSource* source =
      engine::GetOrAddComponent<engine::AudioSource>(*gameObject(), &added);
  // Only a source made here has its play-on-awake switched off; one already on the object keeps
  // its own setting.
  if (added) source->SetPlayOnAwake(false);
  audioSource.Reset(source);
  std::u16string title;
  if (FlowLineShowingPoetryMono* screen = FlowLineShowingPoetry::Instance().myMono.Get()) {
    title = screen->poetryTitle;
  } else {
    title = HPrefs::Me().CurrentPoetryTitle_Click();
    engine::Log::Info(u"[Poetry] 摆一摆: 无古诗场景，用上次点的诗: " + title);
  }
  OnClickCard(title);
  HZuvo::Me().SetPlayingLink(kLink);
}

// Switches pages by name and stops at the first match. When nothing matches, the page shown before
// stays active and current.
void FlowLinePlaygroundOnPoetryElement::OnClickCard(std::u16string_view title) {
  for (const auto& ref : viewBg) {
    OnPlayingPageMono* page = ref.Get();
    if (!page || page->gameObject()->Name() != title) continue;
    if (OnPlayingPageMono* shown = currentPlayingPage.Get(); shown && shown != page)
      shown->gameObject()->SetActive(false);
    // Must come before the current page is replaced, since it compares with the old one. Emptying
    // the clips makes PlayPoetryLine load those of the new poem; choosing the same page again
    // keeps them.
    if (currentPlayingPage.Get() != page) poetryClips.clear();
    currentPlayingPage.Reset(page);
    page->gameObject()->SetActive(true);
    if (engine::GameObject* logo = zuvoLogo.Get()) logo->SetActive(true);
    return;
  }
  engine::Log::Warning(u"[Poetry] 摆一摆环节未找到对应诗词页面: " + std::u16string(title));
}

float FlowLinePlaygroundOnPoetryElement::PlayPoetryLine(int index) {
  OnPlayingPageMono* page = currentPlayingPage.Get();
  // Loaded on the first request and kept until the page changes. An empty result is not
  // remembered, so the next call tries again.
  if (poetryClips.empty() && page)
    poetryClips = HZuvo::Me().GetAllPoetryClipsByTitle(page->gameObject()->Name(), false,
                                                       UserType::CurrentLink);
  // Also catches the -1 that DragGameClipNumber gives for a name that is no number.
  if (index < 0 || index >= static_cast<int>(poetryClips.size())) return 0;
  const std::shared_ptr<engine::AudioClip>& clip = poetryClips[static_cast<size_t>(index)];
  engine::AudioSource* source = audioSource.Get();
  if (!clip || !source) return 0;
  source->SetClip(clip);
  source->Play();
  return static_cast<float>(clip->LengthSeconds());
}

void FlowLinePlaygroundOnPoetryElement::HideModernCharacter() {
  engine::Text* text = changeToJin.Get();
  if (!text) return;
  text->SetText(u"");
  // During a drag the label is a child of the picture. It has to leave before the picture is
  // copied and destroyed, or it would be copied along and then lost with the old one.
  text->gameObject()->SetParent(gameObject(), false);
}

void FlowLinePlaygroundOnPoetryElement::ShowModernCharacter(OnPoetryBgElement& picture) {
  engine::Text* text = changeToJin.Get();
  // The label's place is worked out from the box's width, so a picture with another kind of
  // collider gets no label.
  auto* box = dynamic_cast<engine::BoxCollider2D*>(picture.Collider());
  if (!text || !box) return;
  engine::GameObject* label = text->gameObject();
  label->SetParent(picture.gameObject(), false);
  text->SetText(HZuvoExtension::Zuvo_ToPureChineses(picture.gameObject()->Name()));
  // Offsets are in the picture's own space. A box 200 wide puts the label at x = -(200 + 10) =
  // -210 and y = 10.
  label->SetLocalPosition({-(box->size.x + kDragGameModernGap), kDragGameModernRise, 0});
  label->SetLocalScale({1, 1, 1});
}

// Runs in three stages: the picture shrinks, a copy takes its place under the shown page, and the
// copy jumps to the centre. Each later stage starts from the completion of the tween before it.
// Without a dragged picture nothing happens beyond the log line.
void FlowLinePlaygroundOnPoetryElement::ChooseNewAndReplace() {
  engine::Log::Info(u"置换开始");
  OnPoetryBgElement* picture = draggingOne.Get();
  if (!picture) return;
  // Comes before the copy is made for another reason too: the check for a text below would find
  // the label and reset the scale of a textless picture.
  HideModernCharacter();
  // Ends the exchange spot's interest in this picture. Otherwise its next Update, with the pointer
  // still within reach, would start a second exchange.
  draggingOne = {};
  if (engine::Collider2D* c = picture->Collider()) c->SetEnabled(false);
  engine::GameObject* object = picture->gameObject();
  engine::Ref<engine::GameObject> pictureRef(object);
  // The callbacks run later, when the link may be gone, so they hold Refs and check them instead
  // of keeping plain pointers.
  engine::Ref<FlowLinePlaygroundOnPoetryElement> self(this);
  auto replace = [pictureRef, self] {
    engine::GameObject* old = pictureRef.Get();
    FlowLinePlaygroundOnPoetryElement* mono = self.Get();
    OnPlayingPageMono* page = mono ? mono->currentPlayingPage.Get() : nullptr;
    if (!old || !page) return;
    engine::GameObject* copy = engine::Instantiate(old, page->gameObject());
    engine::Destroy(old);
    if (!copy) return;
    // The spots compare this name and the modern character is made from it, so the copy must carry
    // it unchanged.
    copy->SetName(old->Name());
    auto* element = copy->GetComponent<OnPoetryBgElement>();
    engine::Ref<engine::Collider2D> collider(element ? element->Collider() : nullptr);
    // Kept off during the flight and switched on again when the jump completes, so that the copy
    // does not set off a spot on its way to the centre.
    if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    // A picture without a text keeps the scale it had, so it does not grow past its drawing.
    if (copy->GetComponentInChildren<engine::Text>(true)) copy->SetLocalScale({1, 1, 1});
    engine::TweenLocalJump(copy, {0, 0, 0}, kDragGameJumpPower, 1, kDragGameJumpSeconds)
        .OnComplete([collider] {
          engine::Collider2D* c = collider.Get();
          if (!c) return;
          c->SetEnabled(true);
          engine::Log::Info(u"[Poetry] 摆一摆: " + c->gameObject()->Name() + u" 换到中间");
        });
  };
  engine::TweenScale(object, {kDragGameShrink, kDragGameShrink, 0}, kDragGameShrinkSeconds)
      .SetRelative()
      .SetEase(engine::Ease::OutBack)
      .OnComplete(replace);
}

// ---- a picture -----------------------------------------------------------------------------

void OnPoetryBgElement::Describe(engine::FieldList<OnPoetryBgElement>& f) {
  f.Field("pointImg", &OnPoetryBgElement::pointImg)
      .Field("currentLine", &OnPoetryBgElement::currentLine);
}

void OnPoetryBgElement::Awake() {
  engine::GameObject* self = gameObject();
  engine::Collider2D* collider = self->GetComponent<engine::Collider2D>();
  // A collider set on the template is kept whatever its shape; a box fitted to the rectangle is
  // added only when there is none.
  if (!collider) {
    auto* box = self->AddComponent<engine::BoxCollider2D>();
    HZuvoExtension::Zuvo_FitSizeByRectTrans(box, 1);
    collider = box;
  }
  collider_.Reset(collider);
  // Kept in its parent's space, so a page fitted to the screen after the picture was made still
  // takes the picture back to where it lay.
  startPos_ = DragGameFlat(self->LocalPosition());
  if (engine::Image* icon = pointImg.Get())
    if (auto* canvas = icon->gameObject()->GetComponent<engine::Canvas>())
      canvas->sortingLayerName = "puzzle";
}

// Reads the icons in Start, not in Awake, because the page controller registers itself in its own
// Awake, and the order of Awake calls between objects is not something to rely on.
void OnPoetryBgElement::Start() {
  if (FlowLinePlaygroundOnPoetryElement* mono =
          FlowLinePlaygroundOnDragAndDrop::Instance().myMono.Get()) {
    playSprite_ = mono->playSprite;
    pauseSprite_ = mono->pauseSprite;
  }
  animator_.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
  audio_.Reset(gameObject()->GetComponentInChildren<engine::AudioSource>(true));
}

void OnPoetryBgElement::OnDestroy() {
  auto& game = FlowLinePlaygroundOnDragAndDrop::Instance();
  // Compared with this picture first, so that destroying an idle picture does not release one that
  // another finger movement is dragging.
  if (game.draggedPicture.Get() == this) game.draggedPicture = {};
}

// Refuses while any picture is held. Where pictures overlap, the one whose Update runs first takes
// the press, and the others then fail this test.
bool OnPoetryBgElement::Hit(engine::Vec2 world) const {
  engine::Collider2D* c = collider_.Get();
  return c && c->OverlapPoint(world) && !FlowLinePlaygroundOnDragAndDrop::Instance().draggedPicture;
}

void OnPoetryBgElement::Update() {
  using engine::Input;
  bool down = false, held = false, up = false;
  if (Input::TouchCount() > 0) {
    const engine::Touch t = Input::GetTouch(0);
    down = t.phase == engine::Touch::Phase::Began;
    // A finger resting in place sets none of the three flags, so the picture simply stays where it
    // is until the next movement.
    held = t.phase == engine::Touch::Phase::Moved;
    up = t.phase == engine::Touch::Phase::Ended;
  } else {
    down = Input::GetMouseButtonDown(0);
    held = Input::GetMouseButton(0);
    up = Input::GetMouseButtonUp(0);
  }
  if (!down && !held && !up) return;
  engine::Vec2 world;
  if (!FlowLinePlaygroundOnDragAndDrop::PointerWorld(world)) return;
  if (down) {
    if (Hit(world)) BeginDrag(world);
    if (up) OnEndDrag();  // pressed and released in one frame
  } else if (held) {
    // Once picked, the picture follows without another hit test, so a fast pointer that leaves the
    // collider between two frames does not lose it.
    if (pressed_) {
      const float z = gameObject()->Position().z;
      // Grabbed at (3.5, 2.2) while lying at (3, 2), the picture has the offset (0.5, 0.2); a
      // pointer at (5, 4) then puts it at (4.5, 3.8). Its depth is unchanged.
      gameObject()->SetPosition({world.x - offset_.x, world.y - offset_.y, z});
    } else if (Hit(world)) {
      BeginDrag(world);
    }
  } else {
    // Every picture that sees the release gets here, and those not being dragged return at once
    // from OnEndDrag.
    OnEndDrag();
  }
}

// Claims the drag on the singleton first, then tells the page controller, which makes the exchange
// spot start watching. The grab offset is taken from the position at this moment.
void OnPoetryBgElement::BeginDrag(engine::Vec2 world) {
  auto& game = FlowLinePlaygroundOnDragAndDrop::Instance();
  game.draggedPicture.Reset(this);
  FlowLinePlaygroundOnPoetryElement* mono = game.myMono.Get();
  if (mono) {
    mono->draggingOne.Reset(this);
    mono->ShowModernCharacter(*this);
  }
  pressed_ = true;
  engine::Log::Info(u"[Poetry] 摆一摆: 拿起 " + gameObject()->Name());
  offset_ = {world.x - gameObject()->Position().x, world.y - gameObject()->Position().y};
  ToggleAnimation();
}

void OnPoetryBgElement::ToggleAnimation() {
  engine::Animator* animator = animator_.Get();
  engine::Image* icon = pointImg.Get();
  engine::AudioSource* sound = audio_.Get();
  if (!animator || !icon || !sound) return;
  // The animator's enabled flag is the only record of the state, so a template that starts with it
  // enabled is stopped by the first pick.
  const bool on = !animator->Enabled();
  animator->SetEnabled(on);
  engine::Log::Info(u"[Poetry] 摆一摆: " + gameObject()->Name() + (on ? u" 动起来" : u" 停下"));
  if (on) {
    icon->SetSprite(playSprite_);
    // Resumes a paused sound where it stopped. If it is still silent after that, it was not paused
    // midway, and the next line starts it from the beginning.
    if (sound->Clip() && !sound->IsPlaying()) sound->UnPause();
    if (sound->Clip() && !sound->IsPlaying()) sound->Play();
  } else {
    icon->SetSprite(pauseSprite_);
    sound->Pause();
  }
}

void OnPoetryBgElement::OnEndDrag() {
  // Lets the method be called twice for one drag: after a spot has forced the drop, the real
  // release finds the flag cleared and does not read the line again.
  if (!pressed_) return;
  pressed_ = false;
  auto& game = FlowLinePlaygroundOnDragAndDrop::Instance();
  if (game.draggedPicture.Get() == this) game.draggedPicture = {};
  FlowLinePlaygroundOnPoetryElement* mono = game.myMono.Get();
  if (mono) {
    if (mono->draggingOne.Get() == this) mono->draggingOne = {};
    mono->HideModernCharacter();
  }
  engine::GameObject* line = currentLine.Get();
  if (!line) return;
  // Distances are taken between the two objects' positions, not from the pointer. At 1.5 units the
  // line is read; at exactly 2 it is not.
  if (DragGameDistance(DragGameFlat(line->Position()), DragGameFlat(gameObject()->Position())) >=
      kLineReach)
    return;
  // Ends a bounce still running on this line before starting another, so that quick repeated drops
  // do not pile their scalings on top of each other.
  engine::TweenManager::Current().Kill(engine::TweenId(line), true);
  engine::TweenPunchScale(line, {kDragGamePunch, kDragGamePunch, kDragGamePunch},
                          kDragGamePunchSeconds, 10, 1);
  if (mono) mono->PlayPoetryLine(DragGameClipNumber(line->Name()));
  HZuvo::Me().AddOpList(u"开始摆一摆:" + gameObject()->Name());
  engine::Log::Info(u"[Poetry] 摆一摆: " + gameObject()->Name() + u" 读诗句 " + line->Name());
}

void OnPoetryBgElement::ReturnToStartPos() {
  gameObject()->SetLocalPosition({startPos_.x, startPos_.y, 0});
}

// ---- a spot ----------------------------------------------------------------------------------

void DetectingTriggerArea::Describe(engine::FieldList<DetectingTriggerArea>& f) {
  f.Field("currentPoetryLine", &DetectingTriggerArea::currentPoetryLine);
}

std::u16string DetectingTriggerArea::Reddened(std::u16string_view text, std::u16string_view word) {
  // An empty word would be found at every position without moving `from` forward, and the loop
  // would not end.
  if (word.empty()) return std::u16string(text);
  const std::u16string red = u"<color=red>" + std::u16string(word) + u"</color>";
  std::u16string out;
  size_t from = 0;
  for (size_t at = text.find(word); at != std::u16string_view::npos; at = text.find(word, from)) {
    out.append(text.substr(from, at - from));
    out += red;
    // The search goes on in the source text after the match, so the added tags are not searched.
    // For "abca" and "a" the result is a red a, then "bc", then another red a.
    from = at + word.size();
  }
  out.append(text.substr(from));
  return out;
}

void DetectingTriggerArea::Start() {
  bool added = false;
  // As a trigger it reports pictures that enter, through OnTriggerEnter2D, without pushing them
  // away.
  engine::GetOrAddComponent<engine::CircleCollider2D>(*gameObject(), &added)->isTrigger = true;
}

void DetectingTriggerArea::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* object = other.gameObject();
  if (!object->CompareTag(OnPoetryBgElement::kTag)) return;
  auto* picture = object->GetComponent<OnPoetryBgElement>();
  if (!picture) return;
  // Must come before the picture is placed or sent back: while it counts as pressed, its next
  // Update would move it to the pointer again.
  picture->OnEndDrag();
  const std::u16string& word = gameObject()->Name();
  if (object->Name() != word) {
    picture->ReturnToStartPos();
    engine::Log::Info(u"[Poetry] 摆一摆: " + object->Name() + u" 放错了，回到原处");
    return;
  }
  // Without a collider the placed picture can no longer be picked, which fixes it on the spot.
  if (engine::Collider2D* c = picture->Collider()) c->SetEnabled(false);
  gameObject()->SetActive(false);
  const engine::Vec3 at = gameObject()->Position();
  // Takes the spot's x and y but keeps the picture's own depth, so its drawing order is not
  // disturbed.
  object->SetPosition({at.x, at.y, object->Position().z});
  engine::Text* line = currentPoetryLine.Get();
  if (!line) return;
  if (FlowLinePlaygroundOnPoetryElement* mono =
          FlowLinePlaygroundOnDragAndDrop::Instance().myMono.Get())
    mono->PlayPoetryLine(DragGameClipNumber(line->gameObject()->Name()));
  // Works on the line as it now reads, so characters already turned red by other spots stay red.
  line->SetText(Reddened(line->text, word));
  engine::Log::Info(u"[Poetry] 摆一摆: " + word + u" 放对了");
}

// ---- the exchange spot ---------------------------------------------------------------------

void OnExchangeArea::Describe(engine::FieldList<OnExchangeArea>& f) {
  f.Field("minEmission", &OnExchangeArea::minEmission)
      .Field("maxEmission", &OnExchangeArea::maxEmission)
      .Field("detectRange", &OnExchangeArea::detectRange)
      .Field("exchangeReach", &OnExchangeArea::exchangeReach);
}

void OnExchangeArea::Awake() {
  if (gameObject()->ChildCount() > 0)
    particles_.Reset(gameObject()->Child(0)->GetComponent<engine::ParticleSystem>());
}

void OnExchangeArea::Update() {
  auto& game = FlowLinePlaygroundOnDragAndDrop::Instance();
  FlowLinePlaygroundOnPoetryElement* mono = game.myMono.Get();
  engine::ParticleSystem* ps = particles_.Get();
  // Covers a drop, an exchange and a destroyed picture alike, since each of them leaves
  // `draggingOne` empty.
  if (!mono || !mono->draggingOne) {
    // A drop or an exchange inside the range lets the glow go down as leaving it does.
    if (inRange_ && ps) ps->emission.rateOverTime = leftEmission;
    inRange_ = false;
    return;
  }
  engine::Vec2 world;
  if (!FlowLinePlaygroundOnDragAndDrop::PointerWorld(world)) return;
  const float d = DragGameDistance(world, DragGameFlat(gameObject()->Position()));
  if (d < detectRange) {
    inRange_ = true;
    // Grows evenly towards the centre: with the defaults, a pointer 0.5 away gives 100 + 100 * (1
    // - 0.25) = 175. A range of 0 does not reach the division, as no distance is below it.
    if (ps)
      ps->emission.rateOverTime = minEmission + (maxEmission - minEmission) * (1 - d / detectRange);
  } else if (inRange_) {
    if (ps) ps->emission.rateOverTime = leftEmission;
    inRange_ = false;
  }
  // Measured from the pointer, not from the picture's centre, so where the child grabbed the
  // picture makes no difference. The call empties `draggingOne`, and the next Update then lowers
  // the glow.
  if (d < exchangeReach) game.OnCall(EnumSceneDragAndDrop::OnChangingCenter);
}

}  // namespace zuvo
