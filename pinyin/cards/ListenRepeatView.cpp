/*
 * Plays the target letter, records the learner from the microphone and passes the recording to
 * PronunciationDetector. A recording runs two coroutines side by side: one moves the waveform
 * bars, the other waits for the set duration and then ends and judges the recording. Both depend
 * on isRecording, and a cancel stops both without a verdict. The result leaves through
 * onPronunciationChecked as two flags, passed and heard, where heard is false if there was no
 * recording to judge. Initialize comes first, and StartPractice opens the buttons again after
 * StopPractice.
 */
#include "pinyin/cards/ListenRepeatView.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permissions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/PronunciationDetector.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/SoundSamples.h"
#include "pinyin/TextUtil.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

namespace {
constexpr std::u16string_view kTag = u"[ListenRepeatView] ";
constexpr int kFrequency = 44100;
// Number of samples in one loudness reading; at 44100 Hz, 256 samples cover about 5.8 ms.
constexpr int kWindow = 256;

void Info(std::u16string_view text) {
  engine::Log::Info(std::u16string(kTag) + std::u16string(text));
}
const char16_t* Mark(bool pass) {
  return pass ? u"✅" : u"❌";
}
}  // namespace

void ListenRepeatView::Describe(engine::FieldList<ListenRepeatView>& f) {
  f.Field("letterText", &ListenRepeatView::letterText)
      .Field("playButton", &ListenRepeatView::playButton)
      .Field("recordButton", &ListenRepeatView::recordButton)
      .Field("recordIcon", &ListenRepeatView::recordIcon)
      .Field("beforeRecordingUI", &ListenRepeatView::beforeRecordingUI)
      .Field("waveformContainer", &ListenRepeatView::waveformContainer)
      .Field("audioSource", &ListenRepeatView::audioSource)
      .Field("recordingDuration", &ListenRepeatView::recordingDuration)
      .Field("volumeSensitivity", &ListenRepeatView::volumeSensitivity)
      .Field("enableVerboseLogging", &ListenRepeatView::enableVerboseLogging);
}

void ListenRepeatView::Initialize(std::u16string letter, Checked pronunciationCallback) {
  targetLetter = std::move(letter);
  onPronunciationChecked = std::move(pronunciationCallback);
  resourceManager = FindFirstInScenes<LessonResourceManager>();
  if (engine::GameObject* container = waveformContainer.Get()) {
    // Emptied first so that a second Initialize does not list the same bars twice.
    waveBars.clear();
    for (const auto& child : container->Children()) {
      auto* bar = child->GetComponent<engine::Image>();
      // A child without an Image is stored as an empty reference; SetBarHeight and BarRoutine both
      // skip it.
      waveBars.emplace_back(bar);
      SetBarHeight(bar, 5);
    }
    container->SetActive(false);
    // The icon is remembered here so that StartPractice and HideBars can put it back.
    if (engine::Image* icon = recordIcon.Get()) originalMicIcon = icon->sprite;
  }
  if (engine::Text* label = letterText.Get()) label->SetText(targetLetter);
  WireButtons();
}

// Called from both Initialize and StartPractice, so old listeners are removed first. With two
// listeners on the record button, one tap could start a recording and cancel it at once. The
// removal also drops listeners that other code put on these buttons.
void ListenRepeatView::WireButtons() {
  engine::Ref<ListenRepeatView> self(this);
  if (engine::Button* play = playButton.Get()) {
    play->onClick.RemoveAllListeners();
    play->onClick.AddListener(engine::WeakBind(self, &ListenRepeatView::OnPlayButton));
  }
  if (engine::Button* record = recordButton.Get()) {
    record->onClick.RemoveAllListeners();
    record->onClick.AddListener(engine::WeakBind(self, &ListenRepeatView::OnRecordButton));
  }
}

void ListenRepeatView::StartPractice() {
  // A passed reading locks recording through this flag and the button's interactable state, so
  // both are restored here.
  hasCorrectPronunciation = false;
  if (engine::Image* icon = recordIcon.Get(); icon && originalMicIcon)
    icon->SetSprite(originalMicIcon);
  if (engine::GameObject* container = waveformContainer.Get()) container->SetActive(false);
  if (engine::Button* record = recordButton.Get()) {
    record->interactable = true;
    Info(u"录音按钮已启用");
  }
  WireButtons();
  Info(u"开始朗读练习");
}

void ListenRepeatView::StopPractice() {
  // Stopping is not finishing: a recording cut short is ended, never judged.
  if (isRecording) CancelRecording();
  // From here on taps on either button do nothing until StartPractice wires them again.
  if (engine::Button* play = playButton.Get()) play->onClick.RemoveAllListeners();
  if (engine::Button* record = recordButton.Get()) record->onClick.RemoveAllListeners();
  Info(u"停止朗读练习");
}

void ListenRepeatView::OnPlayButton() {
  engine::AudioSource* source = audioSource.Get();
  LessonResourceManager* resources = resourceManager.Get();
  if (!source || !resources) {
    engine::Log::Error(std::u16string(kTag) + u"AudioSource或ResourceManager未配置");
    return;
  }
  auto clip = cards::LoadClip(resources->GetAudioClip(targetLetter));
  if (!clip) {
    engine::Log::Warning(std::u16string(kTag) + u"未找到字母 '" + targetLetter + u"' 的音频");
    return;
  }
  source->SetClip(clip);
  source->Play();
}

// Works as a toggle: a tap while recording cancels it without a verdict, and the next tap starts
// afresh.
void ListenRepeatView::OnRecordButton() {
  if (hasCorrectPronunciation) {
    Info(u"已完成正确发音，录音功能已禁用");
    return;
  }
  if (isRecording) {
    CancelRecording();
    Info(u"录音已取消");
    return;
  }
  // While a permission request is pending, further taps are ignored, so a second request is not
  // made on top of the first.
  if (awaitingPermission_ || !engine::Engine::HasCurrent()) return;
  engine::Permissions& permissions = engine::AudioSystem::Current().Permissions();
  if (permissions.Has(engine::Permissions::kMicrophone)) {
    BeginRecording();
    return;
  }
  awaitingPermission_ = true;
  engine::Ref<ListenRepeatView> self(this);
  // The answer may come much later, so the callback holds the view by reference and gives up if
  // the view is gone or going.
  permissions.Request(engine::Permissions::kMicrophone, [self](engine::PermissionState state) {
    ListenRepeatView* view = self.Get();
    if (!view || IsGoing(view)) return;
    // Cleared for either answer, so after a refusal the next tap can ask again.
    view->awaitingPermission_ = false;
    if (state == engine::PermissionState::Granted)
      view->BeginRecording();
    else
      view->Unavailable(u"麦克风权限被拒绝");
  });
}

// Reports failure with heard set to false, which lets the card tell a missing microphone or
// permission from a wrong reading.
void ListenRepeatView::Unavailable(const char16_t* why) {
  engine::Log::Error(std::u16string(kTag) + why);
  if (onPronunciationChecked) onPronunciationChecked(false, false);
}

void ListenRepeatView::BeginRecording() {
  // The permission answer can arrive after the view was hidden, and a hidden view must not start
  // recording.
  if (!gameObject()->ActiveInHierarchy()) return;
  engine::Microphone& mic = engine::Microphone::Current();
  const std::vector<std::string> devices = mic.Devices();
  if (devices.empty()) {
    Unavailable(u"未找到麦克风设备");
    return;
  }
  microphoneDevice = devices.front();
  // The duration is cut to whole seconds and raised to at least 1: 0.5 would otherwise become 0.
  const int seconds = std::max(1, static_cast<int>(recordingDuration));
  recordedClip = mic.Start(microphoneDevice, false, seconds, kFrequency);
  if (!recordedClip) {
    Unavailable(u"未找到麦克风设备");
    return;
  }
  // Set before the coroutines are started, because BarRoutine's loop ends as soon as it finds this
  // false.
  isRecording = true;
  if (engine::GameObject* before = beforeRecordingUI.Get()) before->SetActive(false);
  if (engine::GameObject* container = waveformContainer.Get()) container->SetActive(true);
  barTask_ = StartCoroutine(BarRoutine(), "ReadAloudBars");
  stopTask_ = StartCoroutine(StopRoutine(), "ReadAloudStop");
  Info(u"开始录音");
}

// Gives the root mean square of the newest 256 samples. At position 1000 it reads samples 744 to
// 999. Before 256 samples exist the start would be negative, and the result is 0, as it is when
// there is no clip or the read fails.
float ListenRepeatView::CurrentLoudness() const {
  if (!recordedClip || !engine::Engine::HasCurrent()) return 0;
  const int p = engine::Microphone::Current().GetPosition(microphoneDevice) - kWindow;
  if (p < 0) return 0;
  float samples[kWindow];
  if (!recordedClip->GetData(samples, p)) return 0;
  double sum = 0;
  // Squares are summed so that positive and negative samples do not cancel out.
  for (float s : samples) sum += double(s) * s;
  return static_cast<float>(std::sqrt(sum / kWindow));
}

void ListenRepeatView::SetBarHeight(engine::Image* bar, float height) {
  if (auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr)
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

engine::Task ListenRepeatView::BarRoutine() {
  // Ends by itself once recording stops, or at once when the container had no children.
  while (isRecording && !waveBars.empty()) {
    const float v = CurrentLoudness();
    const float dt = engine::Engine::Current().Time().DeltaTime();
    for (const auto& ref : waveBars) {
      engine::Image* bar = ref.Get();
      auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
      if (!rect) continue;
      // A separate random factor for each bar, so that bars fed by the same loudness differ in
      // height.
      const float r = engine::Random::Range(0.8f, 1.5f);
      // Any sound above 0.001 lifts a bar to at least 20, silence leaves it at 5, and 120 is the
      // ceiling. With r = 1 and volumeSensitivity = 500, loudness 0.1 gives 50, 0.01 gives 5 and
      // is raised to 20, and 0.5 gives 250 and is cut to 120.
      const float target =
          std::clamp(std::max(r * v * volumeSensitivity, v > 0.001f ? 20.0f : 5.0f), 5.0f, 120.0f);
      const float height = rect->Size().y;
      // Moves part of the way to the target. With dt = 0.02 the step is 20% of the gap, so a bar
      // at 20 with target 70 goes to 30. The clamp keeps a frame longer than 0.1 s from
      // overshooting.
      SetBarHeight(bar, height + (target - height) * std::clamp(dt * 10, 0.0f, 1.0f));
    }
    co_await engine::Seconds(0.05);
  }
}

engine::Task ListenRepeatView::StopRoutine() {
  co_await engine::Seconds(recordingDuration);
  if (!isRecording) co_return;
  FinishRecording();
}

void ListenRepeatView::EndDevice() {
  // Cleared before the early return, so the view counts as stopped even when the engine is already
  // gone or no device was ever chosen.
  isRecording = false;
  if (!engine::Engine::HasCurrent() || microphoneDevice.empty()) return;
  engine::Microphone& mic = engine::Microphone::Current();
  if (mic.IsRecording(microphoneDevice)) mic.End(microphoneDevice);
}

// Undoes the swap made by BeginRecording; shared by the cancelled and the finished path.
void ListenRepeatView::HideBars() {
  if (engine::GameObject* container = waveformContainer.Get()) container->SetActive(false);
  if (engine::GameObject* before = beforeRecordingUI.Get()) before->SetActive(true);
  if (engine::Image* icon = recordIcon.Get(); icon && originalMicIcon)
    icon->SetSprite(originalMicIcon);
}

void ListenRepeatView::CancelRecording() {
  EndDevice();
  HideBars();
  StopCoroutine(barTask_);
  // The timer has to go as well. If a 3 s recording were cancelled after 1 s and a new one started
  // at once, the old timer would find isRecording true and end the new one after 2 s.
  StopCoroutine(stopTask_);
}

// Reached from inside StopRoutine, so only the bar coroutine is stopped here; the timer is the
// caller and ends on its own. The device is ended before Judge reads the clip.
void ListenRepeatView::FinishRecording() {
  EndDevice();
  HideBars();
  StopCoroutine(barTask_);
  Judge();
  Info(u"录音结束");
}

void ListenRepeatView::OnDisable() {
  // A hidden view must not leave the device recording (the next start would get the old clip).
  if (isRecording) CancelRecording();
  // Lets the record button ask again once the view is shown, even if the earlier request has not
  // been answered.
  awaitingPermission_ = false;
}

void ListenRepeatView::OnDestroy() {
  // Ends only the device and leaves the icon and containers alone, as the view is going away.
  if (isRecording) EndDevice();
}

void ListenRepeatView::Judge() {
  // Without a clip nothing was heard, so this failure is reported like a missing microphone.
  if (!recordedClip) {
    engine::Log::Warning(std::u16string(kTag) + u"录音片段为空，无法进行发音检测");
    if (onPronunciationChecked) onPronunciationChecked(false, false);
    return;
  }
  Info(u"开始检测发音，目标字母: " + targetLetter);
  SoundSamples samples;
  samples.name = recordedClip->Name();
  samples.sampleRate = recordedClip->Frequency();
  samples.samples = recordedClip->Data();
  const auto [passed, details] =
      PronunciationDetector::CheckPronunciation(&samples, targetLetter, enableVerboseLogging);
  // The details are only logged; the verdict is already fixed in passed.
  if (enableVerboseLogging) {
    std::vector<std::u16string> bins;
    for (float f : details.detectedFrequencies) bins.push_back(text::Fixed(f, 0));
    Info(u"检测详情:");
    Info(u"  识别内容: " + details.recognizedContent);
    Info(u"  音量: " + text::Fixed(details.volume, 4) + u" " + Mark(details.volumePass));
    Info(u"  语音时长: " + text::Fixed(details.speechDuration, 2) + u"s " +
         Mark(details.durationPass));
    Info(u"  主导频率: " + text::Fixed(details.dominantFrequency, 0) + u"Hz " +
         Mark(details.frequencyPass));
    Info(u"  内容匹配: " + std::u16string(Mark(details.contentPass)));
    Info(u"  检测到的频率: " + text::Join(bins, u", "));
    Info(u"  结果: " + std::u16string(passed ? u"通过" : u"未通过"));
    if (!details.errorMessage.empty())
      engine::Log::Error(std::u16string(kTag) + u"  错误: " + details.errorMessage);
    Info(u"  目标: " + targetLetter + u", 识别: " + details.recognizedContent);
  }
  if (!passed) {
    Info(u"🔄 发音需要改进，可以继续练习");
    // A recording existed, so heard is true and the card counts this as a wrong reading. The
    // record button stays usable for another try.
    if (onPronunciationChecked) onPronunciationChecked(false, true);
    return;
  }
  // Makes OnRecordButton refuse further recordings until StartPractice clears it.
  hasCorrectPronunciation = true;
  if (engine::Button* record = recordButton.Get()) {
    record->interactable = false;
    record->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
  }
  Info(u"🎉 发音正确！录音按钮已禁用");
  // Volume only chooses the words of praise here: 0.06 gets the first text, while exactly 0.05
  // gets the second.
  const std::u16string praise =
      details.volume > 0.05f ? u"很棒，大声读才能记得牢" : u"加油，下次可以更大声哦";
  // With a frame on screen the pass is shown first, and the callback runs only when the frame
  // calls back. Without one the pass is reported at once, so the card still receives it.
  if (LessonUIView* frame = FindFirstInScenes<LessonUIView>()) {
    engine::Ref<ListenRepeatView> self(this);
    frame->ShowCorrectState(
        [self] {
          // The view may be gone by the time the frame calls back, so it is looked up again
          // through the reference.
          if (ListenRepeatView* view = self.Get(); view && view->onPronunciationChecked)
            view->onPronunciationChecked(true, true);
        },
        praise);
  } else if (onPronunciationChecked) {
    onPronunciationChecked(true, true);
  }
}

}  // namespace zuvo::pinyin
