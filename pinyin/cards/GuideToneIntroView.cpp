/*
 * Plays the tone sequence as a coroutine: PlayTonesSequence shows a tone's bear, waits for its
 * recording and moves currentToneIndex on, while the scale-in runs in a coroutine of its own.
 * Initialize has to come first, since it stores the completion callback, wires the replay button
 * and provides an audio source. isPlaying guards the whole run: StartExplanation refuses while it
 * is set, and StopExplanation does nothing while it is clear.
 */
#include "pinyin/cards/GuideToneIntroView.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace zuvo::pinyin {

namespace {
constexpr std::u16string_view kTag = u"[GuideToneIntroView] ";
constexpr std::u16string_view kTitle = u"拼音四声调";
}  // namespace

void GuideToneIntroView::Describe(engine::FieldList<GuideToneIntroView>& f) {
  f.Field("toneAudioClips", &GuideToneIntroView::toneAudioClips)
      .Field("bearImages", &GuideToneIntroView::bearImages)
      .Field("audioSource", &GuideToneIntroView::audioSource)
      .Field("titleText", &GuideToneIntroView::titleText)
      .Field("replayButton", &GuideToneIntroView::replayButton)
      .Field("tonePathRoot_zandor_20260619", &GuideToneIntroView::tonePathRoot_zandor_20260619)
      .Field("waitTimeAfterAudio", &GuideToneIntroView::waitTimeAfterAudio)
      .Field("appearAnimationDuration", &GuideToneIntroView::appearAnimationDuration)
      .Field("toneNames", &GuideToneIntroView::toneNames);
}

// Rises from 0 at t = 0 to 1 at t = 1 and overshoots between them: at t = 0.5, u is -0.5 and the
// result is 1 - 0.338 + 0.425, about 1.09.
float GuideToneIntroView::EaseOutBack(float t) {
  const float u = t - 1;
  return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

std::u16string GuideToneIntroView::ToneName(int index) const {
  return index >= 0 && index < static_cast<int>(toneNames.size()) ? toneNames[index]
                                                                  : std::u16string();
}

void GuideToneIntroView::Initialize(std::function<void()> onCompleted) {
  onAllTonesCompleted = std::move(onCompleted);
  InitializeUI();
  ValidateComponents();
  engine::Log::Info(std::u16string(kTag) + u"初始化完成");
}

void GuideToneIntroView::InitializeUI() {
  // Overrides both the field's default of 0.5 and a value set through Describe, so changing either
  // has no effect on the animation after Initialize.
  appearAnimationDuration = 0.3f;
  ApplyTabletTonePathOffset_zandor_20260619();
  SetBearsActive(false);
  if (engine::Text* title = titleText.Get()) title->SetText(std::u16string(kTitle));
  if (engine::Button* replay = replayButton.Get()) {
    replay->gameObject()->SetActive(false);
    // Clearing first keeps a second Initialize from leaving two listeners, which would handle one
    // press twice.
    replay->onClick.RemoveAllListeners();
    replay->onClick.AddListener(engine::WeakBind(engine::Ref<GuideToneIntroView>(this),
                                                 &GuideToneIntroView::OnReplayButtonClicked));
  }
  // Comes before ValidateComponents, so a source added here is not reported as missing.
  if (!audioSource) audioSource = engine::GetOrAddComponent<engine::AudioSource>(*gameObject());
}

void GuideToneIntroView::ApplyTabletTonePathOffset_zandor_20260619() {
  engine::RectTransform* path = tonePathRoot_zandor_20260619.Get();
  if (!path)
    if (engine::GameObject* bg = gameObject()->Find(u"背景"))
      path = bg->GetComponent<engine::RectTransform>();
  if (!path) return;
  // Remembered once, before the first move. Later calls start from this position, so the offset
  // cannot accumulate, and a screen that has become wide gets the original place back.
  if (!_hasTonePathInitialPosition_zandor_20260619) {
    _tonePathInitialPosition_zandor_20260619 = path->AnchoredPosition();
    _hasTonePathInitialPosition_zandor_20260619 = true;
  }
  const int height = engine::Screen::Height();
  // Avoids dividing by a zero height; the path then stays where it is.
  if (height < 1) return;
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
  engine::Vec2 p = _tonePathInitialPosition_zandor_20260619;
  // A 2048 x 1536 screen has an aspect of 1.33 and shifts the path by 120; 1920 x 1080 has 1.78
  // and leaves x unchanged.
  if (aspect <= TABLET_ASPECT_MAX_20260619) p.x += TABLET_TONE_PATH_OFFSET_X_20260619;
  path->SetAnchoredPosition(p);
}

// Only reports. Each gap is logged with a number counted from one, followed by a single summary,
// and the sequence can still be started.
void GuideToneIntroView::ValidateComponents() const {
  bool missing = false;
  for (int i = 0; i < kToneCount; ++i) {
    if (i >= static_cast<int>(toneAudioClips.size()) || !toneAudioClips[i]) {
      engine::Log::Error(std::u16string(kTag) + u"第" + engine::ToUtf16(std::to_string(i + 1)) +
                         u"个声调音频文件未设置");
      missing = true;
    }
  }
  for (int i = 0; i < kToneCount; ++i) {
    if (i >= static_cast<int>(bearImages.size()) || !bearImages[i]) {
      engine::Log::Error(std::u16string(kTag) + u"第" + engine::ToUtf16(std::to_string(i + 1)) +
                         u"个小熊图片未设置");
      missing = true;
    }
  }
  if (!audioSource) {
    engine::Log::Error(std::u16string(kTag) + u"AudioSource组件未找到");
    missing = true;
  }
  if (missing) engine::Log::Error(std::u16string(kTag) + u"组件配置不完整，请检查Inspector设置");
}

void GuideToneIntroView::SetBearsActive(bool active) {
  for (auto& bear : bearImages)
    if (engine::GameObject* g = bear.Get()) g->SetActive(active);
}

void GuideToneIntroView::ResetView() {
  currentToneIndex = 0;
  isPlaying = false;
  SetBearsActive(false);
  if (engine::Button* replay = replayButton.Get()) replay->gameObject()->SetActive(false);
}

void GuideToneIntroView::StartExplanation() {
  if (isPlaying) {
    engine::Log::Warning(std::u16string(kTag) + u"已经在播放中，忽略重复调用");
    return;
  }
  ResetView();
  StartCoroutine(PlayTonesSequence(), "PlayTonesSequence");
  engine::Log::Info(std::u16string(kTag) + u"开始四声调讲解");
}

// Stopping the coroutines also ends a running ScaleIn, and the sequence never reaches its
// completion callback. The source is stopped separately because it would otherwise play its clip
// on.
void GuideToneIntroView::StopExplanation() {
  if (!isPlaying) return;
  StopAllCoroutines();
  isPlaying = false;
  if (engine::AudioSource* source = audioSource.Get(); source && source->IsPlaying())
    source->Stop();
  engine::Log::Info(std::u16string(kTag) + u"停止播放");
}

void GuideToneIntroView::OnReplayButtonClicked() {
  engine::Log::Info(std::u16string(kTag) + u"重播按钮被点击，重新开始讲解");
  StartExplanation();
}

void GuideToneIntroView::OnContinueButtonClicked() {
  engine::Log::Info(std::u16string(kTag) + u"继续按钮被点击（已弃用）");
  if (onAllTonesCompleted) onAllTonesCompleted();
}

void GuideToneIntroView::OnDestroy() {
  StopExplanation();
  if (engine::Button* replay = replayButton.Get()) replay->onClick.RemoveAllListeners();
}

engine::Task GuideToneIntroView::PlayTonesSequence() {
  isPlaying = true;
  currentToneIndex = 0;
  while (true) {
    ShowToneElements(currentToneIndex);
    co_await PlayCurrentToneAudio();
    // Leaves before the pause, so four tones have three pauses between them and completion follows
    // the last recording directly.
    if (currentToneIndex >= kToneCount - 1) break;
    co_await engine::Seconds(waitTimeAfterAudio);
    ++currentToneIndex;
  }
  // Cleared before the replay button appears and before the callback runs, because
  // StartExplanation ignores calls while the flag is set.
  isPlaying = false;
  if (engine::Text* title = titleText.Get())
    title->SetText(std::u16string(kTitle) + u" - 全部完成");
  if (engine::Button* replay = replayButton.Get()) replay->gameObject()->SetActive(true);
  engine::Log::Info(std::u16string(kTag) + u"所有声调播放完成，直接调用完成回调");
  if (onAllTonesCompleted) onAllTonesCompleted();
}

void GuideToneIntroView::ShowToneElements(int index) {
  if (index < 0 || index >= kToneCount) return;
  if (index < static_cast<int>(bearImages.size()))
    if (engine::GameObject* bear = bearImages[index].Get()) {
      bear->SetActive(true);
      // Starts at zero size so that the bear does not flash at full size. ScaleIn is not awaited,
      // which lets the recording start alongside the animation.
      bear->SetLocalScale({0, 0, 0});
      StartCoroutine(ScaleIn(bear), "ScaleIn");
    }
  engine::Log::Info(std::u16string(kTag) + u"显示" + ToneName(index) + u"对应的UI元素");
}

engine::Task GuideToneIntroView::ScaleIn(engine::Ref<engine::GameObject> bear) {
  auto& time = engine::Engine::Current().Time();
  const float duration = appearAnimationDuration;
  float elapsed = 0;
  while (elapsed < duration) {
    // The clamp cuts off the overshoot, so the bear reaches full size at about 37% of the
    // duration, roughly 0.11 s of 0.3 s, and then holds it.
    const float s = std::clamp(EaseOutBack(elapsed / duration), 0.0f, 1.0f);
    // The bear may be destroyed between frames, so the reference is resolved again on each pass.
    if (engine::GameObject* g = bear.Get()) g->SetLocalScale({s, s, s});
    co_await engine::NextFrame();
    elapsed += time.DeltaTime();
  }
  // Sets the exact final size, also when the duration is zero and the loop never runs.
  if (engine::GameObject* g = bear.Get()) g->SetLocalScale({1, 1, 1});
}

engine::Task GuideToneIntroView::PlayCurrentToneAudio() {
  const int index = currentToneIndex;
  // An index beyond the array returns without waiting, whereas an unset clip inside it takes the
  // one-second pause below, which keeps that tone's bear on screen for a moment.
  if (index < 0 || index >= static_cast<int>(toneAudioClips.size())) co_return;
  const std::u16string name = ToneName(index);
  const auto& clip = toneAudioClips[index];
  engine::AudioSource* source = audioSource.Get();
  if (!clip || !source) {
    engine::Log::Warning(std::u16string(kTag) + name + u"音频文件或AudioSource为空");
    co_await engine::Seconds(1);
    co_return;
  }
  if (engine::Text* title = titleText.Get()) title->SetText(std::u16string(kTitle) + u" - " + name);
  source->SetClip(clip);
  source->Play();
  engine::Log::Info(std::u16string(kTag) + u"开始播放" + name + u"音频");
  engine::Ref<engine::AudioSource> ref(source);
  // Named, not a temporary in the co_await: g++ 12 destroys such a closure twice.
  auto playing = [ref] { return ref && ref->IsPlaying(); };
  // Ends when the recording stops or when the source is destroyed, so a lost source cannot hang
  // the sequence.
  co_await engine::While(playing);
  engine::Log::Info(std::u16string(kTag) + name + u"音频播放完成");
}

}  // namespace zuvo::pinyin
