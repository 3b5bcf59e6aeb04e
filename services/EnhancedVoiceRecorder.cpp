/*
 * Takes a recording from button press to stored clip and on to playback. A start passes the
 * permission check, claims the microphone, puts the clip in the dashboard's store under the given
 * name and waits until samples arrive; stopping ends the microphone and logs a loudness verdict.
 * Playback finds the clip in that same store through the button's name, and Update polls the audio
 * source to tell listeners when it has ended. Awake has to run first, since playback uses the
 * source it sets.
 */
#include "services/EnhancedVoiceRecorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permissions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "core/DashboardMono.h"
#include "services/RecordingStartFailedException_zandor_20260822.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kPrefix = u"[EnhancedVoiceRecorder] ";
// Start, IsRecording, GetPosition and End get this same device name, so they act on one
// microphone.
constexpr const char* kDevice = "";

// Null while no engine is current, so each caller checks the result before using it.
engine::Permissions* PermissionsOrNull() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return &engine::AudioSystem::Current().Permissions();
}

size_t StoreBytes(const DashboardMono& d) {
  size_t n = 0;
  for (const auto& [name, clip] : d.recordings)
    if (clip) n += clip->MemoryBytes();
  return n;
}
}  // namespace

void EnhancedVoiceRecorder::Describe(engine::FieldList<EnhancedVoiceRecorder>& f) {
  f.Field("_threshold", &EnhancedVoiceRecorder::_threshold);
}

void EnhancedVoiceRecorder::Log(std::u16string_view message) {
  IDebug::Debug::Log(std::u16string(kPrefix) + std::u16string(message));
}
void EnhancedVoiceRecorder::LogError(std::u16string_view message) {
  IDebug::Debug::LogError(std::u16string(kPrefix) + std::u16string(message));
}

void EnhancedVoiceRecorder::Awake() {
  _audioSource.Reset(engine::GetOrAddComponent<engine::AudioSource>(*gameObject()));
}

IRecordControl::MicrophonePermissionStatus EnhancedVoiceRecorder::GetMicrophonePermissionStatus() {
  engine::Permissions* p = PermissionsOrNull();
  return p && p->Has(engine::Permissions::kMicrophone) ? MicrophonePermissionStatus::Granted
                                                       : MicrophonePermissionStatus::Denied;
}

void EnhancedVoiceRecorder::StartRecording(int clipLength, std::u16string_view recordingName) {
  // The platform's answer has not come yet: this press is not a new request.
  if (_permissionPending) {
    Log(u"权限请求尚未答复，本次点击忽略");
    return;
  }
  HandleAndroidPermission(clipLength, recordingName);
}

// Records at once when the permission is held. Otherwise this press does not record: the first one
// sends the system request, later ones open the app settings. After a grant the user has to press
// again, because the callback only clears the pending flag.
void EnhancedVoiceRecorder::HandleAndroidPermission(int clipLength, std::u16string_view name) {
  engine::Permissions* permissions = PermissionsOrNull();
  if (permissions && permissions->Has(engine::Permissions::kMicrophone)) {
    isRecording = true;
    DoStartRecording(clipLength, name);
    return;
  }
  isRecording = false;
  HPrefs& prefs = HPrefs::Me();
  if (prefs.HasRequestedMicPermission()) {
    Log(u"麦克风权限已被拒绝，需要在设置中开启");
    ShowAndroidGoToSettingsDialog();
    return;
  }
  Log(u"首次请求Android麦克风权限，本次录音已终止");
  // Set whatever the answer will be, so the next press handled without the permission goes to the
  // settings page instead of asking again.
  prefs.SetHasRequestedMicPermission(true);
  if (permissions) {
    _permissionPending = true;
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<EnhancedVoiceRecorder> me(this);
    permissions->Request(engine::Permissions::kMicrophone, [me](engine::PermissionState) {
      if (EnhancedVoiceRecorder* r = me.Get()) r->_permissionPending = false;
    });
  }
  Log(u"权限请求已发起，请重新点击录音按钮");
}

void EnhancedVoiceRecorder::DoStartRecording(int clipLength, std::u16string_view name) {
  engine::Microphone& mic = engine::AudioSystem::Current().Microphone();
  if (mic.IsRecording(kDevice)) {
    Log(u"已经在录音中");
    return;
  }
  DashboardMono& dashboard = HZuvo::Me().Dashboard();
  // A failed start puts the store back as it was.
  auto before = dashboard.recordings;
  if (clipLength < kMinSeconds || clipLength > kMaxSeconds) {
    // A request for 3600 s becomes 60 s, and one for 0 s becomes 1 s.
    int clamped = std::clamp(clipLength, kMinSeconds, kMaxSeconds);
    engine::Log::Warning("[EnhancedVoiceRecorder] clip length " + std::to_string(clipLength) +
                         " s is outside 1..60 s: " + std::to_string(clamped) + " s");
    clipLength = clamped;
  }
  try {
    if (dashboard.recordings.size() >= kMaxRecordings) {
      std::u16string oldest = dashboard.recordings.front().first;
      dashboard.recordings.erase(dashboard.recordings.begin());
      Log(u"录音数量达到上限，删除最旧的录音: " + oldest);
    }
    Log(u"开始录音 - 名称: " + std::u16string(name));
    isRecording = true;
    std::shared_ptr<engine::AudioClip> clip = mic.Start(kDevice, false, clipLength, kFrequency);
    if (!clip)
      throw RecordingStartFailedException_zandor_20260822(
          u"Microphone.Start 返回 null（权限或设备不可用）");
    clip->SetName(std::u16string(name));
    _currentClip = clip;
    auto& store = dashboard.recordings;
    // A name has one entry: recording it again swaps the clip there, so the lookup in
    // PlaybackRecording finds the new one and not an earlier take.
    auto it =
        std::find_if(store.begin(), store.end(), [&](const auto& e) { return e.first == name; });
    if (it != store.end())
      it->second = clip;
    else
      store.emplace_back(std::u16string(name), clip);
    // Bytes, too: the oldest clips go while the store is above its bound (the new one stays).
    while (store.size() > 1 && StoreBytes(dashboard) > kMaxStoreBytes) {
      // At four bytes a sample, a 60 s mono clip takes 10,584,000 bytes: six fit under the
      // 67,108,864 byte bound, a seventh pushes out the front entry.
      Log(u"录音占用内存超过上限，删除最旧的录音: " + store.front().first);
      store.erase(store.begin());
    }
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(MIC_START_TIMEOUT_MS_20260822);
    // A returned clip does not yet prove that sound is captured, so the start counts only once the
    // position passes 0. This blocks the calling thread, in 2 ms sleeps, for up to about a second.
    while (mic.GetPosition(kDevice) <= 0) {
      if (std::chrono::steady_clock::now() >= deadline)
        throw RecordingStartFailedException_zandor_20260822(
            u"麦克风 " + engine::ToUtf16(std::to_string(MIC_START_TIMEOUT_MS_20260822)) +
            u"ms 内没有开始采集");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Log(u"录音已开始");
  } catch (const RecordingStartFailedException_zandor_20260822& e) {
    isRecording = false;
    CleanUpFailedRecording_zandor_20260822(name);
    // The copy shares ownership of the clips, so those evicted during this start are still alive
    // and come back with the old list.
    dashboard.recordings = std::move(before);
    LogError(u"录音启动失败：" + e.Message());
    throw;
  } catch (const std::exception& e) {
    // Other standard exceptions end here: they are recorded and logged, and the caller sees a
    // normal return.
    isRecording = false;
    HZuvo::Me().RecordException(std::current_exception(), u"录音异常");
    LogError(u"录音异常：" + engine::ToUtf16(e.what()));
  }
}

// A standard exception from the microphone is only logged, so the current clip is dropped in that
// case too.
void EnhancedVoiceRecorder::CleanUpFailedRecording_zandor_20260822(std::u16string_view name) {
  engine::Microphone& mic = engine::AudioSystem::Current().Microphone();
  try {
    if (mic.IsRecording(kDevice)) mic.End(kDevice);
  } catch (const std::exception& e) {
    IDebug::Debug::LogWarning(std::u16string(kPrefix) + u"停止半启动的录音失败：" +
                              engine::ToUtf16(e.what()));
  }
  _currentClip.reset();
  (void)name;  // the caller restores the store as it was before the start
}

// Also stops playback: listeners are told and the source is stopped even when nothing is being
// recorded. The microphone is ended before the loudness check reads the clip.
void EnhancedVoiceRecorder::StopRecording() {
  RaisePlaybackFinished();
  if (engine::AudioSource* s = _audioSource.Get()) s->Stop();
  if (!isRecording) return;
  if (engine::Engine::HasCurrent()) engine::AudioSystem::Current().Microphone().End(kDevice);
  isRecording = false;
  Log(u"录音已停止");
  CheckVoiceActivity();
}

void EnhancedVoiceRecorder::CheckVoiceActivity() {
  if (!_currentClip) {
    LogError(u"没有可检测的录音");
    return;
  }
  Log(u"开始检测是否跟读了");
  const std::vector<float>& data = _currentClip->Data();
  // Absolute values, because positive and negative samples would cancel out: 0.03 and -0.01
  // average 0.02, above the default threshold of 0.01. An average equal to the threshold counts as
  // too quiet.
  double sum = 0;
  for (float v : data) sum += std::fabs(v);
  float average = data.empty() ? 0.f : static_cast<float>(sum / data.size());
  Log(u"平均音量: " + engine::ToUtf16(std::to_string(average)));
  if (average > _threshold)
    Log(u"很好！大声朗读有助于更好地记忆。");
  else
    Log(u"下次试试大声朗读，这样能帮助你更好地记忆。");
}

// The clip's name is the button's name with the mark cut out, so "cat_hasRecorded" looks up "cat".
// Listeners hear that the earlier playback is over before the new one begins. The result is empty
// when the clip was found or the name has no mark; the kGone text means the entry or its clip no
// longer exists.
std::u16string EnhancedVoiceRecorder::PlaybackRecording(std::u16string_view btnName) {
  RaisePlaybackFinished();
  _isPlaying = true;
  size_t at = btnName.find(kRecordedMark);
  if (at == std::u16string_view::npos) return {};
  std::u16string name(btnName);
  name.erase(at, kRecordedMark.size());
  DashboardMono& dashboard = HZuvo::Me().Dashboard();
  auto it = std::find_if(dashboard.recordings.begin(), dashboard.recordings.end(),
                         [&](const auto& e) { return e.first == name; });
  if (it != dashboard.recordings.end() && it->second) {
    if (engine::AudioSource* s = _audioSource.Get()) {
      s->SetClip(it->second);
      s->Play();
    }
    Log(u"重播录音");
    return {};
  }
  Log(std::u16string(btnName) +
      (it == dashboard.recordings.end() ? u"键值对已被删除" : u"录音已被删除"));
  return std::u16string(kGone);
}

void EnhancedVoiceRecorder::PausePlayback() {
  engine::AudioSource* s = _audioSource.Get();
  if (!s || !s->Clip()) return;
  s->Pause();
  // Without this, Update could take the paused source for one that has played to its end and
  // notify the listeners.
  _isPlaying = false;
  Log(u"暂停播放");
}

ListenerId EnhancedVoiceRecorder::AddOnPlayebackFinished(std::function<void()> action) {
  ListenerId id = _nextListener++;
  _onPlayebackFinished[id] = std::move(action);
  return id;
}

void EnhancedVoiceRecorder::RemoveOnPlayebackFinished(ListenerId id) {
  _onPlayebackFinished.erase(id);
}

void EnhancedVoiceRecorder::RaisePlaybackFinished() {
  // Listeners may remove themselves or others.
  auto copy = _onPlayebackFinished;
  // The second lookup skips a listener that an earlier one removed during this round; one added
  // during the round waits for the next.
  for (auto& [id, action] : copy)
    if (_onPlayebackFinished.count(id) && action) action();
}

// Peak of the latest 128 frames, first channel only. At position 500 in a stereo clip it reads
// indexes 746 to 1000 in steps of 2. Below position 127 the window would start before the clip, so
// the result is 0.
float EnhancedVoiceRecorder::GetMaxVolume() const {
  if (!isRecording || !_currentClip || !engine::Engine::HasCurrent()) return 0;
  int pos = engine::AudioSystem::Current().Microphone().GetPosition(kDevice);
  if (pos < 127) return 0;
  const std::vector<float>& data = _currentClip->Data();
  int channels = std::max(1, _currentClip->Channels());
  float peak = 0;
  for (int i = pos - 127; i <= pos; ++i) {
    size_t at = static_cast<size_t>(i) * channels;
    if (at < data.size()) peak = std::max(peak, std::fabs(data[at]));
  }
  return peak;
}

void EnhancedVoiceRecorder::Update() {
  engine::AudioSource* s = _audioSource.Get();
  if (!isRecording && _isPlaying && (!s || !s->IsPlaying())) {
    // Cleared before the listeners run, so the next frame does not report the same ending again.
    _isPlaying = false;
    Log(u"播放结束");
    RaisePlaybackFinished();
  }
}

void EnhancedVoiceRecorder::ShowAndroidGoToSettingsDialog() {
  Log(u"请在应用设置中开启麦克风权限");
  try {
    engine::Permissions* p = PermissionsOrNull();
    // Thrown so that a missing audio system takes the same path as a failed call: recorded and
    // logged below, without reaching the caller.
    if (!p) throw std::runtime_error("no audio system");
    p->OpenAppSettings();
    Log(u"已打开应用设置页");
  } catch (const std::exception& e) {
    HZuvo::Me().RecordException(std::current_exception(), u"无法打开Android系统设置里的应用详情页");
    LogError(u"无法打开Android设置里的应用详情页: " + engine::ToUtf16(e.what()));
  }
}

void EnhancedVoiceRecorder::OnDestroy() {
  StopRecording();
  // The recordings are read only while the dashboard is not done; the microphone has already been
  // stopped by then.
  if (HZuvo::Me().IsDashboardDone()) return;
  std::u16string names;
  for (const auto& [name, clip] : HZuvo::Me().Dashboard().recordings) names += name;
  Log(u"用户录音了[" + names + u"]这些字");
}

}  // namespace zuvo
