#pragma once
// A reminder timer for a study game that waits for the child: it fires once when it begins, then
// again each time the child has been idle for `interval` seconds, at most `leftTimes` times, and
// ends by itself when its owner object is gone. A firing runs the hint action and plays the
// timer channel's clip (or waits 1 s without one) before the idle count restarts, so two firings
// are clip length (or 1 s) plus interval apart. The clip plays on the first two firings of a
// count-down only. The game parks the count while the child touches the screen (StopOnce) and
// re-arms it when the touch ends (StartOnce). Made only by HZuvo::CreateAndBeginTimer; lives on
// the state object.
//
// Phases: Update (every frame) cancels the timer when its owner is gone and, unless the count is
// parked, counts howLongLeft down by the frame's game time; the count-down task resumes in the task
// phase of the frame after howLongLeft reached 0. A timer keeps one count-down task: StopOnce
// replaces it.
//
// All timers share the one timer channel: the clip set last is the one that plays, and
// cancelling one timer clears the channel's clip for all.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class HZuvoTimer : public engine::Component {
 public:
  static constexpr float _letTimerFail = 999;  // howLongLeft while parked
  static constexpr int _noBreakingTimes = 2;   // firings of one count-down that keep the clip

  engine::Ref<engine::GameObject> MyUser;  // the owner; the timer ends when it is gone
  std::u16string classNameOfUser;          // diagnostics only
  int interval = 6;
  int leftTimes = 199;
  float howLongLeft = _letTimerFail;
  std::function<void()> toDo;

  // Unless ended: time left 0 and a new count-down over the firings left.
  void BeginRightNow();
  // Parks the count; the first call drops the clip (stopping a reminder that plays); after a
  // firing it also stops the playback and starts a new count-down over the firings left.
  void StopOnce();
  // Re-arms the count: the next firing comes after a full idle interval.
  void StartOnce() {
    howLongLeft = static_cast<float>(interval);
    _parked = false;
  }
  // Sets the timer channel's clip (null clears it).
  void SetClip(std::shared_ptr<engine::AudioClip> clip);
  // Stops the timer's tasks, clears the channel's clip and destroys the component.
  void CancelThenDestroy();
  // The channel has a clip and more than one firing of this count-down has happened.
  bool NeedDeleteClip(int total) const;

  bool IsEnded() const { return _isEnd; }
  // Parked (from creation, while a firing plays, after StopOnce): the count stands still until
  // BeginRightNow or StartOnce.
  bool IsParked() const { return _parked; }
  engine::AudioSource* Channel() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Task Countdown(int generation);
  engine::Task PlayAudio();
  void StartCountdown();
  bool ChannelHasClip() const;
  void ClearClip();

  engine::Ref<engine::AudioSource> _audioSource;
  engine::TaskHandle _iEPlayAudio;
  engine::TaskHandle _countdown;
  int _countdownGeneration = 0;
  bool _isEnd = false;
  bool _parked = true;
  bool _isInterrupted = false;
};

}  // namespace zuvo
