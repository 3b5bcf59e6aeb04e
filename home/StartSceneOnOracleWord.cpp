/*
 * Plays and pauses one glyph as its visibility changes and as it is pressed. PlayAll and PauseAll
 * are the common end of these paths and move the glyph's own animator, its icon and its extra
 * decorations together. No playing flag is kept: IsPlaying reads the animator's enabled state, and
 * IsClickable reads the object's name, so renaming the object changes its behaviour.
 * OnBecameVisible has to run first, because it alone fills _animator; until then IsPlaying is
 * false.
 */
#include "home/StartSceneOnOracleWord.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "services/HEvent.h"
#include "services/PlayStartMenuAnimator.h"

namespace zuvo {

namespace {

bool Contains(std::u16string_view s, std::u16string_view part) {
  return s.find(part) != std::u16string_view::npos;
}

// Searches from the start again after each erase, so a match formed by the joined ends goes too.
// `part` must not be empty: an empty string is found at 0 every time and the loop would not end.
void RemoveAll(std::u16string& s, std::u16string_view part) {
  for (size_t at; (at = s.find(part)) != std::u16string::npos;) s.erase(at, part.size());
}

// Pausing an animator: it stops where it is, its sound holds, and its name loses "_enable".
void PauseAnimator(engine::Animator* a) {
  if (!a) return;
  a->SetEnabled(false);
  if (auto* audio = a->gameObject()->GetComponent<engine::AudioSource>()) audio->Pause();
  std::u16string name = a->gameObject()->Name();
  RemoveAll(name, StartSceneOnOracleWord::kEnable);
  a->gameObject()->SetName(name);
}

void PlayAnimator(engine::Animator* a) {
  if (!a) return;
  a->SetEnabled(true);
  if (auto* audio = a->gameObject()->GetComponent<engine::AudioSource>()) audio->UnPause();
  // The check keeps the suffix single when an animator that is already running is played again.
  if (!Contains(a->gameObject()->Name(), StartSceneOnOracleWord::kEnable))
    a->gameObject()->SetName(a->gameObject()->Name() +
                             std::u16string(StartSceneOnOracleWord::kEnable));
}

}  // namespace

void StartSceneOnOracleWord::Describe(engine::FieldList<StartSceneOnOracleWord>& f) {
  f.Field("extraAnimators", &StartSceneOnOracleWord::extraAnimators);
}

void StartSceneOnOracleWord::Register() {
  engine::ComponentType::Register<StartSceneOnOracleWord>("StartSceneOnOracleWord");
}

void StartSceneOnOracleWord::Awake() {
  // A renderer of its own, so that the engine can tell when the glyph comes on screen.
  if (!gameObject()->GetComponent<engine::SpriteRenderer>())
    gameObject()->AddComponent<engine::SpriteRenderer>();
}

// Without a "_" find gives npos and substr returns the whole name: "日_enable_clickable" and "日"
// both give "日".
std::u16string StartSceneOnOracleWord::ModernCharacter() const {
  const std::u16string& name = gameObject()->Name();
  return name.substr(0, name.find(u'_'));
}

bool StartSceneOnOracleWord::IsClickable() const {
  return Contains(gameObject()->Name(), kClickable);
}

bool StartSceneOnOracleWord::IsPlaying() const {
  engine::Animator* a = _animator.Get();
  return a && a->Enabled();
}

void StartSceneOnOracleWord::OnBecameVisible() {
  if (_isInCamera) return;
  _isInCamera = true;
  // Subscribes once per glyph; a false result leaves the flag clear, so the next appearance tries
  // again.
  if (!_listening)
    _listening =
        HEvent::Me().Add(MiniAudioPlayerMono::kClickEvent, this, &StartSceneOnOracleWord::Pause);
  // On the first visit _animator is still empty and this is skipped. On a return visit leaving the
  // screen has paused a clickable glyph, so Toggle starts it again.
  if (_animator) Toggle();
  if (_hasBeenInCamera) return;
  _hasBeenInCamera = true;
  // Must come before the animator lookup, which searches the children this call puts under the
  // glyph. The flag above is already set, so creation and lookup are tried once.
  if (FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get())
    page->CreateOracleWords(gameObject());
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->color = {1, 1, 1, 0.3f};
  PlayAll();
}

void StartSceneOnOracleWord::OnBecameInvisible() {
  if (!_isInCamera) return;
  _isInCamera = false;
  // Toggle would start a glyph that the child had already paused, hence the check. For a plain
  // glyph Toggle returns at once and the animation runs on.
  if (IsPlaying()) Toggle();
}

void StartSceneOnOracleWord::Toggle() {
  if (!IsClickable()) return;
  if (IsPlaying())
    PauseAll();
  else
    PlayAll();
}

void StartSceneOnOracleWord::Pause() {
  if (IsClickable()) PauseAll();
}

void StartSceneOnOracleWord::ShowIcon(bool playing) {
  FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
  // The icon is the Image on the first child; a glyph without a page, a child or an Image there is
  // left as it is.
  if (!page || gameObject()->ChildCount() == 0) return;
  if (auto* img = gameObject()->Child(0)->GetComponent<engine::Image>())
    img->sprite = playing ? page->playSprite : page->pauseSprite;
}

void StartSceneOnOracleWord::PauseAll() {
  PauseAnimator(_animator.Get());
  ShowIcon(false);
  for (const auto& extra : extraAnimators) {
    engine::GameObject* go = extra.Get();
    if (!go) continue;
    // A decoration with its own PlayStartMenuAnimator is paused through that component; its bare
    // animator is touched only when there is none.
    if (auto* menu = go->GetComponentInChildren<PlayStartMenuAnimator>(true))
      menu->PauseEvent();
    else
      PauseAnimator(go->GetComponentInChildren<engine::Animator>(true));
  }
}

void StartSceneOnOracleWord::PlayAll() {
  // A clickable glyph stays quiet while a mini player is on screen.
  if (IsClickable() && engine::GameObject::FindWithTag(MiniAudioPlayerMono::kTag)) {
    // Pausing instead of just returning also stops an animator that is already enabled and sets
    // the icon to match.
    PauseAll();
    return;
  }
  PlayAnimator(_animator.Get());
  ShowIcon(true);
  for (const auto& extra : extraAnimators) {
    engine::GameObject* go = extra.Get();
    if (!go) continue;
    if (auto* menu = go->GetComponentInChildren<PlayStartMenuAnimator>(true))
      menu->PlayEvent();
    else
      PlayAnimator(go->GetComponentInChildren<engine::Animator>(true));
  }
}

void StartSceneOnOracleWord::OnPointerDown(engine::PointerEventData&) {
  Toggle();
  engine::GameObject* parent = gameObject()->Parent();
  engine::GameObject* modern = parent ? parent->Find(kModernText) : nullptr;
  if (!modern) return;
  const engine::Vec3 p = gameObject()->LocalPosition();
  // The text is a sibling, so both positions are in the same parent's space: a glyph at (400, 20)
  // puts it at (250, 20, 0).
  modern->SetLocalPosition({p.x - 150, p.y, 0});
  modern->SetRotationZ(gameObject()->RotationZ());
  if (auto* t = modern->GetComponentInChildren<engine::Text>(true)) {
    // The glyphs under one parent share this text, so a fade begun by an earlier release may still
    // be running and would go on lowering the alpha set below.
    engine::TweenManager::Current().Kill(engine::TweenId(t));
    t->SetText(ModernCharacter());
    t->color = {1, 1, 1, 1};
  }
}

void StartSceneOnOracleWord::OnPointerUp(engine::PointerEventData&) {
  engine::GameObject* parent = gameObject()->Parent();
  engine::GameObject* modern = parent ? parent->Find(kModernText) : nullptr;
  engine::Text* t = modern ? modern->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (!t) return;
  engine::Ref<engine::Text> ref(t);
  // Tagged with the same text pointer that OnPointerDown kills by; without the tag a new press
  // could not stop the fade.
  engine::TweenFade(
      ref, [](engine::Text& x) { return x.color; },
      [](engine::Text& x, engine::Color c) { x.color = c; }, 0, 2)
      .SetTarget(t);
}

}  // namespace zuvo
