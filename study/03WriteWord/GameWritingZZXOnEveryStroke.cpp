/*
 * Fills one stroke image, either in a timed run on request or by turning a dragged pointer into a
 * fill amount. Touch down records the start point and the stroke's world size; each drag step then
 * divides the pointer's constrained distance from that start by that size, so down has to come
 * before drag. Touch down, touch up and the move to the next stroke are reported to the writing
 * controller through OnCall. Which stroke comes next follows from the controller's stroke list and
 * the game component's currentProgress. An ink drop, kept in _dropInk, grows with the trace and
 * has its own fall, jump and particle effect.
 */
#include "study/03WriteWord/GameWritingZZXOnEveryStroke.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

namespace {

// Null while no game component is registered, so callers test the result.
GameWritingZhaoZheXieMono* Game() {
  return FlowLineGameWriting::Instance().zhaoZheXie.Get();
}

// The pointer in the world, on the links' plane.
engine::Vec3 PointerInWorld() {
  engine::Vec2 p = engine::Input::MousePosition();
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return {p.x, p.y, 0};
  // The depth passed is the camera's distance to the plane z = 0: a camera at z = -10 passes 10.
  engine::Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, -cam->gameObject()->Position().z});
  return {w.x, w.y, 0};
}

}  // namespace

void GameWritingZZXOnEveryStroke::DoRightAction() {
  // Off before the fill starts, so the stroke cannot be grabbed again while it writes itself.
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
  GameWritingZhaoZheXieMono* game = writing.zhaoZheXie.Get();
  if (game) game->currentStrokeOndrag.Reset();
  auto* image = GetComponent<engine::Image>();
  writing.OnCall(EnumWriting_Common::ShowStrokeName, u"", image);
  if (image) {
    engine::Ref<engine::Image> held(image);
    // The run starts from the present fill: a stroke traced to 0.6 only goes from 0.6 to 1. The
    // image is read through the Ref on each step because it can go before the 1.3 s are over.
    engine::TweenFloat([held] { return held ? held->fillAmount : 0.f; },
                       [held](float v) {
                         if (held) held->SetFillAmount(v);
                       },
                       1.f, 1.3f)
        .SetTarget(image)
        .SetLink(image);
  }
  if (!game) return;
  int last = int(writing.DragableStrokeGOList.size()) - 1;
  // With 5 strokes, last is 4: progress 3 becomes 4 and the next stroke opens, while progress 4
  // goes on to the ending below. The count moves before the call, so its handler already finds the
  // new stroke.
  if (game->currentProgress < last) {
    ++game->currentProgress;
    writing.OnCall(EnumGameZZX::ZZX_OpenCurrentStrokeAndTipCircle);
    return;
  }
  // 1.5 s is longer than the 1.3 s fill, so the last stroke is full before the ending starts.
  HZuvoExtension::MyInvoke(
      this, [] { FlowLineGameWriting::Instance().OnCall(EnumGameZZX::ZZX_AfterTheLastStroke); },
      1.5f);
}

// Takes two opposite corners of the sprite around the local position, brings them into the world
// through the parent and returns the longer side. A sprite of 200 x 50 at scale 1 under a parent
// scaled 0.01 gives 2. Without a sprite the result is 0, which TracedFill tests before dividing.
float GameWritingZZXOnEveryStroke::GetImgWidth() const {
  engine::Vec2 size{0, 0};
  if (auto* image = GetComponent<engine::Image>())
    if (image->sprite) size = image->sprite->PixelSize();
  engine::GameObject* g = gameObject();
  engine::Vec3 p = g->LocalPosition(), s = g->LocalScale();
  engine::Vec3 half{size.x / 2 * s.x, size.y / 2 * s.y, 0};
  engine::Vec3 a = p + half, b = p - half;
  if (engine::GameObject* parent = g->Parent()) {
    a = parent->TransformPoint(a);
    b = parent->TransformPoint(b);
  }
  return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
}

// The drop is a child of the stroke and starts at its origin. Null when the game component or its
// template is absent.
engine::GameObject* GameWritingZZXOnEveryStroke::CreateInk() {
  GameWritingZhaoZheXieMono* game = Game();
  engine::GameObject* model = game ? game->drop.Get() : nullptr;
  if (!model) return nullptr;
  engine::GameObject* ink = engine::Instantiate(model, gameObject(), false);
  if (!ink) return nullptr;
  ink->SetLocalPosition({0, 0, 0});
  ink->SetActive(true);
  return ink;
}

// Only shrinks the drop; the object stays in _dropInk, and a later drag step sizes the same one
// again.
void GameWritingZZXOnEveryStroke::ClearDropInk() {
  if (engine::GameObject* ink = _dropInk.Get()) engine::TweenScale(ink, 0.f, 0.2f).SetLink(ink);
}

void GameWritingZZXOnEveryStroke::InkEffect() {
  if (engine::Engine::Current().Scenes().ActiveSceneName().find(u"测试场景") !=
      std::u16string::npos)
    return;
  if (!_dropInk.Get()) {
    _dropInk.Reset(CreateInk());
    if (engine::GameObject* ink = _dropInk.Get()) ink->SetLocalScale({10, 10, 10});
  }
  engine::GameObject* ink = _dropInk.Get();
  if (!ink) return;
  // Without a scene or player the target stays the drop's own position.
  engine::Vec3 target = ink->Position();
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (Player* player = scene->player.Get()) target = player->gameObject()->Position();
  // The tween works in the parent's space, so the world target's height is converted first.
  float localY = ink->Parent() ? ink->Parent()->InverseTransformPoint(target).y : target.y;
  engine::Ref<engine::GameObject> held(ink);
  engine::TweenLocalMoveY(ink, localY, 1.f)
      .SetEase(engine::Ease::InExpo)
      .SetLink(ink)
      .OnComplete([held, target] {
        engine::GameObject* g = held.Get();
        if (!g) return;
        // Child(1) is the second child, hence the test for more than one.
        if (g->ChildCount() > 1) g->Child(1)->SetActive(true);
        engine::TweenJump(g, target, 3, 2, 1.8f)
            .SetEase(engine::Ease::OutQuint)
            .SetLink(g)
            .OnComplete([held] {
              engine::GameObject* d = held.Get();
              if (!d) return;
              if (auto* sprite = d->GetComponent<engine::SpriteRenderer>())
                sprite->SetEnabled(false);
              float life = 0;
              if (auto* fx = d->GetComponent<engine::ParticleSystem>()) {
                fx->Play();
                life = fx->main.duration;
              }
              // The sprite is already hidden; the object stays for the particle system's duration
              // so that the burst can play out. Without particles the delay is 0.
              engine::Destroy(d, life);
            });
      });
}

// Holds back movement against the writing direction by stopping each axis at the start S. For 横
// with S = (0, 0), P = (3, 1) gives (3, 0), and P = (-2, 1) gives S itself, a distance of 0. Names
// not listed run to the right and down.
engine::Vec3 GameWritingZZXOnEveryStroke::ConstrainedPoint(std::u16string_view name, engine::Vec3 P,
                                                           engine::Vec3 S) {
  if (name == u"横") return {std::max(P.x, S.x), S.y, S.z};
  if (name == u"竖") return {S.x, std::min(P.y, S.y), S.z};
  if (name == u"提") return {std::max(P.x, S.x), std::max(P.y, S.y), S.z};
  if (name == u"撇") return {std::min(P.x, S.x), std::min(P.y, S.y), S.z};
  return {std::max(P.x, S.x), std::min(P.y, S.y), S.z};
}

float GameWritingZZXOnEveryStroke::FillOffset(std::u16string_view name) {
  if (name == u"横折折撇" || name == u"竖折撇") return 0.15f;
  if (name == u"横撇") return 0.18f;
  if (name == u"竖提" || name == u"竖钩") return 0.16f;
  return 0;
}

// For 横 with imgWidth 2, a pointer 1 to the right of the start gives 0 + 1 / 2 = 0.5; for 竖提 the
// same distance downwards gives 0.16 + 0.5 = 0.66. A width of 0 leaves just the offset.
float GameWritingZZXOnEveryStroke::TracedFill(engine::Vec3 pointer) const {
  const std::u16string& name = gameObject()->Name();
  engine::Vec3 c = ConstrainedPoint(name, pointer, writeStartWordPos);
  float distance = (c - writeStartWordPos).Length();
  return FillOffset(name) + (imgWidth > 0 ? distance / imgWidth : 0);
}

void GameWritingZZXOnEveryStroke::OnMouseDown() {
  GameWritingZhaoZheXieMono* game = Game();
  if (game) {
    // Ends the hint before the trace begins; otherwise its loop and tween would go on changing the
    // fill that the drag sets.
    game->StopTipFill();
    game->currentStrokeOndrag.Reset(this);
  }
  writeStartWordPos = PointerInWorld();
  imgWidth = GetImgWidth();
  FlowLineGameWriting::Instance().OnCall(EnumGameZZX::ZZX_OnMouseDown);
  StopAllCoroutines();
}

void GameWritingZZXOnEveryStroke::OnMouseDrag() {
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  const std::u16string& name = gameObject()->Name();
  // The whole name is looked up inside these four characters, so 横 or 提 matches and 横折 does not.
  // Only matching strokes show the drop while traced.
  if (std::u16string_view(u"横竖点提").find(name) != std::u16string_view::npos) {
    if (!_dropInk.Get()) _dropInk.Reset(CreateInk());
    if (engine::GameObject* ink = _dropInk.Get()) {
      // Uses the fill left by the previous step, as the new one is set below: 0.4 gives a scale of
      // 6.
      float s = 15 * image->fillAmount;
      ink->SetLocalScale({s, s, s});
    }
  }
  image->SetFillAmount(TracedFill(PointerInWorld()));
}

void GameWritingZZXOnEveryStroke::OnMouseUp() {
  FlowLineGameWriting::Instance().OnCall(EnumGameZZX::ZZX_OnMouseUp);
}

}  // namespace zuvo
