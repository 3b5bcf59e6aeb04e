/*
 * Plays the change of one character into the next with two parents of stroke sprites. InitGame
 * splits the scene's value, loads the assets and picks a path: with stroke sprites,
 * CreateStrokesForTwoSides and then MoveFromLeftToRight; without them, JumpWordToOtherSide. The
 * left strokes are the ones seen moving, while the right parent stays inactive and only supplies
 * places, scales and pictures. The paths meet in EndOfGame, which passes control to the
 * FlowLineWordExit controller. Objects can vanish during a wait, so the tasks check their Refs
 * again afterwards.
 */
#include "study/08WordExit/FlowLineWordExitMono.h"

#include <optional>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/08WordExit/FlowLineWordExit.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

// Numbers start at 1, so child index 0 is "第1笔". LeftIsLessThanRight finds strokes by this name,
// so creation and lookup must both use this function.
std::u16string StrokeName(size_t number) {
  return u"第" + engine::ToUtf16(std::to_string(number)) + u"笔";
}

// The two sides' height on the screen and the hops' height (world units). At two thirds of the
// screen's height, hopping 2 units, the upper strokes flew behind the link title and the
// progress bar on their way across; here the characters and their hops keep below the title, and
// the left one clear of the child's character on the road.
constexpr float kSideHeight = 0.54f;
constexpr float kHopPower = 1.f;

engine::SpriteRenderer* RendererOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Each stroke casts a soft dark shadow (its child "影"): the pale strokes stay readable on the
// light sky and over the sun.
constexpr std::u16string_view kShade = u"影";
const engine::Color kShadeColor{0.31f, 0.2f, 0.18f, 0.6f};
// In the stroke's own units (x 2.5 world units): about 6 reference pixels down and right.
constexpr float kShadeOffset = 0.024f;

engine::SpriteRenderer* ShadeOf(engine::GameObject* stroke) {
  return stroke ? RendererOf(stroke->Find(kShade)) : nullptr;
}

// The shade takes the same sprite as its stroke; otherwise a changed stroke would still cast the
// old outline.
void SetPicture(engine::GameObject* stroke, const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::SpriteRenderer* r = RendererOf(stroke)) r->sprite = sprite;
  if (engine::SpriteRenderer* r = ShadeOf(stroke)) r->sprite = sprite;
}

void FadeOut(engine::SpriteRenderer* renderer, float duration) {
  if (!renderer) return;
  // The tween's callbacks run in later frames, so they hold a Ref and test it, not the raw
  // pointer.
  engine::Ref<engine::SpriteRenderer> held(renderer);
  engine::TweenFade([held] { return held ? held->color : engine::Color{}; },
                    [held](engine::Color c) {
                      if (held) held->color = c;
                    },
                    0, duration)
      .SetTarget(held);
}

}  // namespace

void FlowLineWordExitMono::Register() {
  engine::ComponentType::Register<FlowLineWordExitMono>("FlowLineWordExitMono");
}

void FlowLineWordExitMono::Awake() {
  FlowLineWordExit::Instance().Register(this);
}

void FlowLineWordExitMono::Start() {
  gameObject()->SetPosition(HZuvo::GetScreenCenterPos());
  // Only the link that the controller currently holds may start the game; one replaced since its
  // Awake stays idle.
  if (FlowLineWordExit::Instance().myMono.Get() == this)
    FlowLineWordExit::Instance().OnCall(EnumWordExit::InitGame);
}

// The fractions are scaled to pixels first: on a 1920 x 1080 screen, (0.25, 0.54) is pixel (480,
// 583.2). Without a main camera the result is the world origin.
engine::Vec3 FlowLineWordExitMono::ScreenPoint(float fx, float fy, float depth) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  engine::Vec3 p = camera->ScreenToWorldPoint(
      {engine::Screen::Width() * fx, engine::Screen::Height() * fy, depth});
  // An orthographic camera: depth moves nothing on screen, and the strokes stay at z 0.
  return {p.x, p.y, 0};
}

engine::GameObject* FlowLineWordExitMono::StudyCanvas() const {
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  return scene ? scene->studyCanvas.Get() : nullptr;
}

void FlowLineWordExitMono::EndOfGame() {
  // HasInstance comes first so that a late task does not go through Instance() once the controller
  // is gone.
  if (FlowLineWordExit::HasInstance() && FlowLineWordExit::Instance().myMono.Get() == this)
    FlowLineWordExit::Instance().OnCall(EnumWordExit::EndOfGame);
}

void FlowLineWordExitMono::InitGame() {
  HZuvo& facade = HZuvo::Me();
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  const std::u16string value = scene ? scene->currentAndNextWord : u"";
  std::u16string now;
  if (!FlowLineWordExit::SplitWords(value, now, next_)) {
    // Nothing to turn into: the link ends at once (and only once).
    engine::Log::Warning(u"[FlowLineWordExitMono] 字退场缺少下一个字: \"" + value + u"\"");
    EndOfGame();
    return;
  }
  // The name doubles as data: JumpWordToOtherSide reads the finished character back from it as the
  // label's first text.
  gameObject()->SetName(now);
  _currentSO = now.empty() ? nullptr : facade.GetSOByWord(now);
  if (!_currentSO) {
    engine::Log::Warning(u"[FlowLineWordExitMono] 字退场找不到字的资源: " + now);
    EndOfGame();
    return;
  }
  // Unlike a missing current asset, a missing next one does not end the link: Landed sees the null
  // and falls back to the text label.
  _nextSO = next_.empty() ? nullptr : facade.GetSOByWord(next_);
  // The next word's blackboard opens as this link ends.
  if (scene && !next_.empty()) scene->ReadWordAhead(next_);
  auto sprites = facade.GetAllSpritesByName_MaybeNull(_currentSO->PathOfWhiteStrokeAtlas, now);
  if (!sprites || sprites->empty()) {
    engine::Log::Info("[FlowLineWordExitMono] 加载不出白笔画，直接跳过该环节");
    // `next` is passed by value, so the task has its own copy, which stays valid after InitGame
    // returns.
    StartCoroutine(JumpWordToOtherSide(next_), "JumpWordToOtherSide");
    return;
  }
  CreateStrokesForTwoSides(*sprites, next_);
  StartCoroutine(MoveFromLeftToRight(), "MoveFromLeftToRight");
}

engine::GameObject* FlowLineWordExitMono::CreateStrokeByName(const DataWordBase& asset,
                                                             const Sprites& sprites) {
  engine::GameObject* parent = engine::GameObject::Create(asset.Name(), gameObject());
  const std::vector<ConfigTran>& places = asset.ConfigStrokeTran;
  // Too few placements only cause a warning: with 10 sprites and 8 places, strokes 9 and 10 go to
  // the origin at the plain unit scale.
  if (places.size() < sprites.size())
    engine::Log::Warning(u"[FlowLineWordExitMono] 笔画位置不足: " + asset.Name() + u" " +
                         engine::ToUtf16(std::to_string(places.size())) + u"/" +
                         engine::ToUtf16(std::to_string(sprites.size())) + u"，多出的笔画放在原点");
  const std::string layer = engine::ToUtf8(AllConst::SortingLayer_WordAnim);
  for (size_t i = 0; i < sprites.size(); ++i) {
    engine::GameObject* stroke = engine::GameObject::Create(StrokeName(i + 1), parent);
    auto* renderer = stroke->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprites[i];
    renderer->color = HZuvo::GetColorByBg();
    renderer->sortingLayerName = layer;
    engine::GameObject* shade = engine::GameObject::Create(std::u16string(kShade), stroke);
    auto* shadow = shade->AddComponent<engine::SpriteRenderer>();
    shadow->sprite = sprites[i];
    shadow->color = kShadeColor;
    shadow->sortingLayerName = layer;
    // Same sorting layer but a lower order, so shadows lie beneath the strokes, neighbouring ones
    // included.
    shadow->sortingOrder = -1;
    shade->SetLocalPosition({kShadeOffset, -kShadeOffset, 0});
    if (i < places.size()) {
      // A placement x of 0.4 becomes 40 here and, under the parent's 0.025, 1 world unit, as long
      // as the link itself is unscaled.
      stroke->SetLocalPosition(places[i].LocalPosition * kPlacementUnit);
      stroke->SetLocalScale(places[i].LocalScale * kPlacementUnit);
    } else {
      stroke->SetLocalPosition({});
      stroke->SetLocalScale(engine::Vec3::One() * kPlacementUnit);
    }
  }
  parent->SetLocalScale({kStrokeParentScale, kStrokeParentScale, kStrokeParentScale});
  return parent;
}

void FlowLineWordExitMono::CreateStrokesForTwoSides(const Sprites& sprites,
                                                    std::u16string_view next) {
  engine::GameObject* left = CreateStrokeByName(*_currentSO, sprites);
  _leftParent.Reset(left);
  const engine::Vec3 at = ScreenPoint(0.25f, kSideHeight);
  // From above the screen's top edge.
  left->SetPosition({at.x, ScreenPoint(0.25f, 1).y + 2.5f, 0});
  engine::Ref<FlowLineWordExitMono> self(this);
  // InBack first pulls the character slightly upwards, then drops it. The 0.8 s fit inside the 1.2
  // s that MoveFromLeftToRight waits before it needs the right side.
  engine::TweenMoveY(left, at.y, 0.8f)
      .SetEase(engine::Ease::InBack)
      .SetLink(gameObject())
      .OnComplete([self, n = std::u16string(next)] {
        if (self) self->Landed(n);
      });
}

void FlowLineWordExitMono::Landed(const std::u16string& next) {
  // Both the drop tween's completion and MoveFromLeftToRight can call this. The first call wins,
  // so the sound plays once and the right side is built once.
  if (landed_) return;
  landed_ = true;
  HZuvo& facade = HZuvo::Me();
  facade.PlayAudioBySO(2, 2, nullptr, 1);
  std::optional<Sprites> nextSprites;
  if (_nextSO)
    nextSprites = facade.GetAllSpritesByName_MaybeNull(_nextSO->PathOfWhiteStrokeAtlas, next);
  const engine::Vec3 right = ScreenPoint(2.f / 3, kSideHeight);
  // With no stroke sprites for the next character, the right side is an empty object and the label
  // is written with alpha 0; MoveFromLeftToRight fades it in once the strokes have gone over.
  engine::GameObject* side = nextSprites && !nextSprites->empty()
                                 ? CreateStrokeByName(*_nextSO, *nextSprites)
                                 : CreateGOForNoStrokeSprites(next, right, 0);
  side->SetPosition(right);
  // Hidden, because the left strokes turn into this side. Its children's positions, scales and
  // sprites can still be read while it is inactive.
  side->SetActive(false);
  _rightParent.Reset(side);
}

engine::GameObject* FlowLineWordExitMono::CreateGOForNoStrokeSprites(std::u16string_view word,
                                                                     engine::Vec3 position,
                                                                     float alpha) {
  // A word that is not purely Chinese leaves the label untouched, yet the caller still gets an
  // object to aim at. That object has no children, so the left strokes all take the vanishing
  // branch of LeftIsMoreThanRight.
  if (HZuvoExtension::Zuvo_IsPureChineseWord(word)) {
    if (engine::Text* label = noStrokesWord.Get()) {
      engine::GameObject* g = label->gameObject();
      // The label leaves the link's hierarchy here, so it no longer goes away together with the
      // link's object.
      if (engine::GameObject* canvas = StudyCanvas()) g->SetParent(canvas, true);
      g->SetPosition(position);
      engine::Color c = HZuvo::GetColorByBg();
      c.a = alpha;
      label->color = c;
      label->SetText(std::u16string(word));
    }
  }
  return engine::GameObject::Create(u"不需要处理的", gameObject());
}

void FlowLineWordExitMono::JumpOneByOne(size_t index) {
  engine::GameObject* left = _leftParent.Get();
  engine::GameObject* right = _rightParent.Get();
  // A pair needs a stroke on both sides; an index past either end is ignored.
  if (!left || !right || index >= left->ChildCount() || index >= right->ChildCount()) return;
  engine::GameObject* a = left->Child(index);
  engine::GameObject* b = right->Child(index);
  // Converts b's scale into a's parent space so both look equally large. With both parents at
  // 0.025 the ratio is 1: a b scale of 80 gives 80. Under a left parent of 0.05 it would give 40.
  const float scale = b->LocalScale().x * right->LocalScale().x / left->LocalScale().x;
  engine::TweenScale(a, scale, 0.5f).SetEase(engine::Ease::OutElastic);
  engine::Ref<engine::GameObject> from(a), to(b);
  // Two hops take 0.5 s, then a 0.125 s elastic move settles the stroke on its target. The target
  // is read again at that point, and both ends are tested because either may be gone.
  engine::TweenJump(a, b->Position(), kHopPower, 2, 0.5f).OnComplete([from, to] {
    if (from && to)
      engine::TweenMove(from.Get(), to->Position(), 0.125f).SetEase(engine::Ease::OutElastic);
  });
  HZuvo::Me().PlayAudioBySO(1, 0, gameObject(), 1);
  // The picture changes as the hop starts, not on landing, so the stroke flies over already in its
  // new shape.
  if (engine::SpriteRenderer* rb = RendererOf(b)) SetPicture(a, rb->sprite);
}

engine::Task FlowLineWordExitMono::MoveFromLeftToRight() {
  co_await engine::Seconds(1.2);
  // A drop that never finished still leaves the next character's side.
  if (!landed_) Landed(next_);
  engine::GameObject* left = _leftParent.Get();
  engine::GameObject* right = _rightParent.Get();
  if (left && right) {
    // Equal counts go to LeftIsMoreThanRight, which then only pairs strokes: 5 against 5 makes
    // five jumps and nothing vanishes.
    if (left->ChildCount() < right->ChildCount())
      co_await LeftIsLessThanRight();
    else
      co_await LeftIsMoreThanRight();
  }
  // Brings up the label that Landed wrote with alpha 0. A label without text is left alone.
  if (engine::Text* label = noStrokesWord.Get(); label && !label->text.empty()) {
    engine::Ref<engine::Text> held(label);
    engine::TweenFade([held] { return held ? held->color : engine::Color{}; },
                      [held](engine::Color c) {
                        if (held) held->color = c;
                      },
                      1, 0.1f)
        .SetTarget(held)
        .SetLink(gameObject());
  }
  // After a final paired jump, its own 0.2 s plus these 0.4 s cover the 0.5 s hop before the end
  // is reported.
  co_await engine::Seconds(0.4);
  EndOfGame();
}

engine::Task FlowLineWordExitMono::LeftIsMoreThanRight() {
  engine::GameObject* left = _leftParent.Get();
  const size_t count = left ? left->ChildCount() : 0;
  for (size_t i = 0; i < count; ++i) {
    // Both parents are fetched anew in every round, since the wait before it may have outlived
    // them.
    left = _leftParent.Get();
    engine::GameObject* right = _rightParent.Get();
    if (!left || !right || i >= left->ChildCount()) co_return;
    if (i < right->ChildCount()) {
      JumpOneByOne(i);
      co_await engine::Seconds(0.2);
      continue;
    }
    // A stroke the next character lacks vanishes into its place.
    engine::GameObject* stroke = left->Child(i);
    // The fade lasts as long as the hop, so the stroke is invisible on arrival. The shade has its
    // own renderer and colour and must be faded separately.
    FadeOut(RendererOf(stroke), 0.25f);
    FadeOut(ShadeOf(stroke), 0.25f);
    engine::TweenJump(stroke, right->Position(), kHopPower, 2, 0.25f);
    co_await engine::Seconds(0.1);
  }
}

// With 3 strokes against 5, the three pairs jump first, then "第4笔" and "第5笔" appear. Both counts
// are taken up front because the second loop moves children from right to left.
engine::Task FlowLineWordExitMono::LeftIsLessThanRight() {
  engine::GameObject* left = _leftParent.Get();
  engine::GameObject* right = _rightParent.Get();
  if (!left || !right) co_return;
  const size_t l = left->ChildCount();
  const size_t r = right->ChildCount();
  if (l == 0) co_return;
  for (size_t i = 0; i < l; ++i) {
    JumpOneByOne(i);
    co_await engine::Seconds(0.2);
  }
  for (size_t n = l + 1; n <= r; ++n) {
    left = _leftParent.Get();
    right = _rightParent.Get();
    if (!left || !right) co_return;
    // Looked up by name, not by index: each stroke moved out shifts the indices of those left
    // behind.
    if (engine::GameObject* stroke = right->Find(StrokeName(n))) {
      // The right parent is inactive, so a stroke shows only after it changes parents. Keeping the
      // world pose leaves it in its place in the next character.
      stroke->SetParent(left, true);
      stroke->SetActive(true);
      HZuvo::Me().PlayAudioBySO(1, 0, gameObject(), 1);
    }
    co_await engine::Seconds(0.1);
  }
}

engine::Task FlowLineWordExitMono::JumpWordToOtherSide(std::u16string next) {
  // Here the whole link moves onto the canvas, whereas CreateGOForNoStrokeSprites moves just the
  // label.
  if (engine::GameObject* canvas = StudyCanvas()) gameObject()->SetParent(canvas, true);
  engine::Ref<engine::Text> label(noStrokesWord.Get());
  if (engine::Text* t = label.Get()) {
    t->SetText(gameObject()->Name());
    t->color = HZuvo::GetColorByBg();
    engine::TweenLocalMoveY(t->gameObject(), 35, 0.8f).SetEase(engine::Ease::InOutQuad);
  }
  // Matches the 0.8 s rise above, so the sound comes when the label has arrived.
  co_await engine::Seconds(0.8);
  HZuvo::Me().PlayAudioBySO(2, 2, nullptr, 1);
  co_await engine::Seconds(0.6);
  if (engine::Text* t = label.Get()) {
    // The text changes from 0.3 s to 0.6 s while the hop runs from 0 to 0.5 s, so the new
    // character appears late in the flight. Both are done within the 1 s wait below.
    engine::TweenText([label] { return label ? label->text : std::u16string(); },
                      [label](const std::u16string& s) {
                        if (label) label->SetText(s);
                      },
                      next, 0.3f)
        .SetDelay(0.3f)
        .SetTarget(label);
    engine::Vec3 to = ScreenPoint(2.f / 3, kSideHeight, 36);
    // ScreenPoint returns z 0, so the label's own depth is put back to keep the jump in its plane.
    to.z = t->gameObject()->Position().z;
    engine::TweenJump(t->gameObject(), to, kHopPower, 1, 0.5f);
  }
  co_await engine::Seconds(1);
  EndOfGame();
}

}  // namespace zuvo
