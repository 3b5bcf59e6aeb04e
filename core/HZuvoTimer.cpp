/*
 * Runs the reminder as two cooperating loops that share howLongLeft and _parked. Update lowers the
 * count each frame, and the Countdown coroutine waits for it to reach zero, parks it, runs the
 * action and awaits PlayAudio, which re-arms the count through StartOnce. StopOnce breaks into
 * this cycle from outside, and the generation number tells a replaced count-down to leave. Once
 * _isEnd is set, Update and BeginRightNow do nothing.
 */
#include "core/HZuvoTimer.h"

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "core/DashboardMono.h"
#include "engine/audio/AudioClip.h"

namespace zuvo {

void HZuvoTimer::Awake() {
  if (DashboardMono::seams().TimerPlayer) _audioSource.Reset(DashboardMono::seams().TimerPlayer());
}

engine::AudioSource* HZuvoTimer::Channel() const {
  return _audioSource.Get();
}

bool HZuvoTimer::ChannelHasClip() const {
  engine::AudioSource* channel = _audioSource.Get();
  return channel && channel->Clip();
}

void HZuvoTimer::ClearClip() {
  if (ChannelHasClip()) _audioSource->SetClip(nullptr);
}

void HZuvoTimer::SetClip(std::shared_ptr<engine::AudioClip> clip) {
  engine::AudioSource* channel = _audioSource.Get();
  if (!channel) {
    if (clip) IDebug::Debug::LogWarning("[HZuvoTimer] no timer channel: the reminder runs silent");
    return;
  }
  channel->SetClip(std::move(clip));
}

bool HZuvoTimer::NeedDeleteClip(int total) const {
  // Called before leftTimes is lowered: with a total of 199, the third firing sees 199 - 197 = 2 >
  // 1 and drops the clip.
  return ChannelHasClip() && total - leftTimes > _noBreakingTimes - 1;
}

void HZuvoTimer::BeginRightNow() {
  if (_isEnd) return;
  howLongLeft = 0;
  _parked = false;
  StartCountdown();
}

void HZuvoTimer::StartCountdown() {
  // One count-down per timer: a replaced one must not fire again when the count runs out.
  if (_countdown.IsRunning()) StopCoroutine(_countdown);
  _countdown = StartCoroutine(Countdown(++_countdownGeneration), "HZuvoTimer.Countdown");
}

engine::Task HZuvoTimer::Countdown(int generation) {
  // Taken once per count-down, so a replacement counts its firings from zero again while leftTimes
  // carries on.
  const int total = leftTimes;
  for (int i = 0; i < total; ++i) {
    co_await engine::Until([this] { return howLongLeft <= 0; });
    if (HZuvoExtension::Zuvo_IsNull(MyUser) || leftTimes <= 0) {
      CancelThenDestroy();
      co_return;
    }
    if (NeedDeleteClip(total)) ClearClip();
    --leftTimes;
    // Parked before the action runs, so a StartOnce or BeginRightNow made inside the action isn't
    // overwritten.
    howLongLeft = _letTimerFail;
    _parked = true;  // until the playback re-arms it
    if (toDo) toDo();
    // The action may have cancelled the timer or replaced this count-down (StopOnce).
    if (_isEnd || generation != _countdownGeneration) co_return;
    _iEPlayAudio = StartCoroutine(PlayAudio(), "HZuvoTimer.PlayAudio");
    co_await _iEPlayAudio;
  }
}

engine::Task HZuvoTimer::PlayAudio() {
  engine::AudioSource* channel = _audioSource.Get();
  if (channel && channel->Clip()) {
    double length = channel->Clip()->LengthSeconds();
    channel->Play();
    co_await engine::Seconds(length);
  } else {
    co_await engine::Seconds(1);
  }
  // Reached only if the wait ran to its end; a playback stopped by StopOnce leaves the count
  // parked.
  StartOnce();
}

void HZuvoTimer::StopOnce() {
  howLongLeft = _letTimerFail;
  _parked = true;
  // Only the first call drops the clip, so one set afterwards survives later calls.
  if (!_isInterrupted) {
    _isInterrupted = true;
    ClearClip();
  }
  if (_iEPlayAudio.Valid()) {
    if (ChannelHasClip()) _audioSource->Stop();
    StopCoroutine(_iEPlayAudio);
    StartCountdown();
  }
}

void HZuvoTimer::CancelThenDestroy() {
  // Countdown calls this on itself and must return straight afterwards.
  StopAllCoroutines();
  ClearClip();
  _isEnd = true;
  engine::Destroy(this);
}

void HZuvoTimer::Update() {
  if (_isEnd) return;
  // Tested before _parked, so a parked timer ends with its owner too.
  if (HZuvoExtension::Zuvo_IsNull(MyUser)) {
    CancelThenDestroy();
    return;
  }
  if (_parked) return;
  howLongLeft -= engine::Engine::Current().Time().DeltaTime();
}

void HZuvoTimer::OnDestroy() {
  _isEnd = true;
  StopAllCoroutines();
}

}  // namespace zuvo
