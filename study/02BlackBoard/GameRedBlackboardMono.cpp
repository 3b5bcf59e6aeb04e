/*
 * Runs the red board's lesson: it registers with the controller, creates and plays the prop and
 * scene animations, moves the character's text to its place and hands over to the subtitle. The
 * animation references are filled at creation and reused later, so creation must come before
 * playing or replaying. A missing asset or text skips only the work that needs it, and the step
 * that ends the move is still sent. Alongside are a frame loop that swaps a sprite through its set
 * and a switch that starts or halts an object's animations.
 */
#include "study/02BlackBoard/GameRedBlackboardMono.h"

#include "core/HZuvo.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "services/PlaySequenceFrame.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

// The title's colour by day.
constexpr engine::Color kTitleInk{0x00 / 255.0f, 0x4B / 255.0f, 0x2C / 255.0f, 1};

}  // namespace

void GameRedBlackboardMono::Start() {
  FlowLineBlackboard& bb = FlowLineBlackboard::Instance();
  // The board and its asset are in place before the step goes out, so whatever answers it can
  // reach both.
  bb.redWord.Reset(this);
  _currentSO = bb.whiteAndRedSO;
  if (!_currentSO)
    engine::Log::Warning("[GameRedBlackboardMono] 红字黑板没有字的资源，只放字幕");
  bb.OnCall(EnumBb_Red::Red_InitGame);
}

void GameRedBlackboardMono::CreatePropAndSceneAnim() {
  FlowLineBlackboard& bb = FlowLineBlackboard::Instance();
  _propAnim.Reset(bb.CreatePropAnim(gameObject()));
  _sceneAnim = bb.CreateSceneAnim(gameObject());
}

void GameRedBlackboardMono::PlayAllAnim() {
  FlowLineBlackboard& bb = FlowLineBlackboard::Instance();
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    _titleText.Reset(scene->PrintLinkName());
  // At night the title turns white here and the character's text in WordMoveToEndPos; EndGame sets
  // the title to the day ink in either case.
  if (_currentSO && _currentSO->isNight)
    if (engine::Text* title = _titleText.Get()) title->color = engine::Color::White();
  FlowLineBlackboard::PlayOrStopAnimOfAllTypes(_propAnim.Get(), true);
  bb.PlaySceneAnim(_sceneAnim);
}

engine::Task GameRedBlackboardMono::WordMoveToEndPos() {
  engine::GameObject* wordObject = gameObject()->Find(R_WordRed);
  engine::TextMesh* word = wordObject ? wordObject->GetComponent<engine::TextMesh>() : nullptr;
  if (!word) engine::Log::Warning(u"[GameRedBlackboardMono] 红字黑板没有 " + R_WordRed);
  if (word && _currentSO) {
    // The position alone decides whether the move runs: at zero, the asset's scale and rotation
    // are not used either.
    const ConfigTran& end = _currentSO->wordAniEndPos;
    // A zero position keeps the template's place.
    if (!(end.LocalPosition == engine::Vec3{0, 0, 0})) {
      // The three tweens run together for 1 s and are not awaited, so the step at the end goes out
      // about halfway through them.
      engine::TweenLocalMove(wordObject, end.LocalPosition, 1);
      engine::TweenScale(wordObject, end.LocalScale, 1);
      engine::TweenLocalRotate(wordObject, FlowLineBlackboard::EulerOf(end.LocalRotation), 1);
    }
    if (_currentSO->isNight) word->color = engine::Color::White();
  }
  if (word) {
    const std::u16string current = HPrefs::Me().CurrentWord();
    word->SetText(current);
    // After the rename a search for R_WordRed no longer finds this object, so a second run on the
    // same board would take the path without a text.
    wordObject->SetName(current);
  }
  // The subtitle starts while the text still moves.
  co_await engine::Seconds(0.5);
  FlowLineBlackboard::Instance().OnCall(EnumBb_Red::Red_BeginTeaching_Finish);
}

void GameRedBlackboardMono::ReplayPropAnim() {
  engine::GameObject* prop = _propAnim.Get();
  if (!prop) return;
  // Start time 0 rewinds the default state, so a replay begins at its first frame even when the
  // animation is midway.
  if (auto* animator = prop->GetComponentInChildren<engine::Animator>(true))
    animator->Play(animator->DefaultStateName(), -1, 0.0f);
}

void GameRedBlackboardMono::EndGame() {
  if (engine::Text* title = _titleText.Get()) title->color = kTitleInk;
}

// ---- Scene-animation frame loops ---------------------------------------------------------------

std::vector<std::shared_ptr<engine::Sprite>> PlaySenceAni::FrameSetOf(const engine::Sprite& first) {
  const std::u16string name = engine::ToUtf16(first.SpriteName());
  // Only the first dash counts: "cloud-03-b" and "cloud-1" both give "cloud".
  const size_t dash = name.find(u'-');
  const std::u16string prefix = dash == std::u16string::npos ? name : name.substr(0, dash);
  auto frames = HZuvo::Me().GetAllSpritesByName_MaybeNull(
      u"图集/" + engine::ToUtf16(first.TextureName()), prefix);
  return frames ? *frames : std::vector<std::shared_ptr<engine::Sprite>>{};
}

void PlaySenceAni::Start() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) {
    engine::Log::Warning(u"[PlaySenceAni] 场景动画没有图片：" + gameObject()->Name());
    return;
  }
  StartCoroutine(PlayLoopSenceAnim(FrameSetOf(*renderer->sprite)), "PlayLoopSenceAnim");
}

// The list is taken by value because the task outlives the call in Start; a reference to that
// temporary would dangle after the first wait. The speed is read once, so later changes do not
// reach a running loop.
engine::Task PlaySenceAni::PlayLoopSenceAnim(std::vector<std::shared_ptr<engine::Sprite>> frames) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (frames.empty() || !renderer) co_return;
  // A zero or negative speed would spin in one frame.
  const double step = speed > 0 ? speed : 0.1;
  for (size_t i = 0;; i = (i + 1) % frames.size()) {
    renderer->sprite = frames[i];
    co_await engine::Seconds(step);
  }
}

engine::Task PlaySenceAni::PlaySenceAnithis(std::vector<std::shared_ptr<engine::Sprite>> frames) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (frames.empty() || !renderer) co_return;
  const double step = speed > 0 ? speed : 0.1;
  for (size_t i = 0;; i = (i + 1) % frames.size()) {
    // Waiting first leaves the current sprite up for one step before frame 0 replaces it.
    co_await engine::Seconds(step);
    renderer->sprite = frames[i];
  }
}

// ---- The unused animation switch ---------------------------------------------------------------

void GameBlackBoardControlAnim::PlayAnim(engine::GameObject* go) {
  if (!go) return;
  if (auto* animator = go->GetComponentInChildren<engine::Animator>(true)) {
    // StopAnim sets the speed to 0 as well as disabling the animator, so enabling alone would
    // leave it frozen.
    animator->SetEnabled(true);
    animator->speed = 1;
  }
  if (go->GetComponentInChildren<PlaySequenceFrame>(true))
    for (PlaySequenceFrame* frames : go->GetComponentsInChildren<PlaySequenceFrame>(true)) {
      frames->SetEnabled(true);
      frames->isOpen = true;
    }
  if (auto* tween = go->GetComponentInChildren<engine::TweenAnimation>(true)) tween->Play();
  if (auto* loop = go->GetComponentInChildren<PlaySenceAni>(true)) loop->SetEnabled(true);
}

void GameBlackBoardControlAnim::StopAnim(engine::GameObject* go) {
  if (!go) return;
  if (auto* animator = go->GetComponentInChildren<engine::Animator>(true)) {
    animator->speed = 0;
    animator->SetEnabled(false);
  }
  if (auto* frames = go->GetComponentInChildren<PlaySequenceFrame>(true)) frames->isOpen = false;
}

}  // namespace zuvo
