/*
 * Plays a group of clips as one timeline and moves between groups by button, list choice or at a
 * group's end. The play toggle, a switch or a released slider runs the start hook: its loader
 * fills musicClips, then StartStep measures them and launches AutoPlayClips. Stopping removes the
 * clip from the audio source while pausing leaves it there, and that is how the task tells a fresh
 * start from a resume. The clock, the length and the slider share the position on the timeline; a
 * length of 0 means it is not yet measured.
 */
#include "poetry/MiniAudioPlayerMono.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "services/HEvent.h"

namespace zuvo {

namespace {

std::u16string MiniPlayerNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}

// Fractions are cut off and hours are dropped: 65.9 gives 1:05, and 3661 gives 1:01.
std::u16string MiniPlayerClockText(float seconds) {
  const int whole = static_cast<int>(std::trunc(seconds));
  const int minutes = (whole / 60) % 60;
  const int rest = whole % 60;
  std::u16string s = MiniPlayerNumber(minutes) + u":";
  if (rest < 10) s += u"0";
  return s + MiniPlayerNumber(rest);
}

// The cast yields null when the target graphic is absent or is not an Image; the Image on the
// control's own object is used then. Without a sprite the present picture stays.
void MiniPlayerShowSprite(engine::Selectable* control, const std::shared_ptr<engine::Sprite>& s) {
  if (!control || !s) return;
  engine::Image* image = dynamic_cast<engine::Image*>(control->targetGraphic.Get());
  if (!image) image = control->gameObject()->GetComponent<engine::Image>();
  if (image) image->SetSprite(s);
}

}  // namespace

void MiniAudioPlayerMono::Describe(engine::FieldList<MiniAudioPlayerMono>& f) {
  // The hooks, musicClips and currentEntry are left out of the described fields, since they are
  // filled while running.
  f.Field("maxIdx", &MiniAudioPlayerMono::maxIdx)
      .Field("needSkipIdx", &MiniAudioPlayerMono::needSkipIdx)
      .Field("currentGroup", &MiniAudioPlayerMono::currentGroup)
      .Field("intervalForEveryNode", &MiniAudioPlayerMono::intervalForEveryNode)
      .Field("togglePlay", &MiniAudioPlayerMono::togglePlay)
      .Field("toggleRepeat", &MiniAudioPlayerMono::toggleRepeat)
      .Field("btnPrevious", &MiniAudioPlayerMono::btnPrevious)
      .Field("btnNext", &MiniAudioPlayerMono::btnNext)
      .Field("btnClose", &MiniAudioPlayerMono::btnClose)
      .Field("btnPlayList", &MiniAudioPlayerMono::btnPlayList)
      .Field("clipTitleText", &MiniAudioPlayerMono::clipTitleText)
      .Field("clipAuthorText", &MiniAudioPlayerMono::clipAuthorText)
      .Field("clipPreviousText", &MiniAudioPlayerMono::clipPreviousText)
      .Field("clipNextText", &MiniAudioPlayerMono::clipNextText)
      .Field("clipTimeText", &MiniAudioPlayerMono::clipTimeText)
      .Field("slider", &MiniAudioPlayerMono::slider)
      .Field("imgPlay", &MiniAudioPlayerMono::imgPlay)
      .Field("imgStop", &MiniAudioPlayerMono::imgStop)
      .Field("imgRepeatOne", &MiniAudioPlayerMono::imgRepeatOne)
      .Field("imgRepeatAll", &MiniAudioPlayerMono::imgRepeatAll);
}

void MiniAudioPlayerMono::Register() {
  engine::ComponentType::Register<MiniAudioPlayerMono>("MiniAudioPlayerMono");
  engine::Methods::Register<MiniAudioPlayerMono, engine::Toggle*>(
      "OnToggleRepeat", &MiniAudioPlayerMono::OnToggleRepeat);
  engine::Methods::Register<MiniAudioPlayerMono, engine::Toggle*>(
      "OnTogglePlay", &MiniAudioPlayerMono::OnTogglePlay);
}

// The earlier value moves into the new function, so repeated appends nest: A, then B, then C
// appended run in that order. An empty hook takes the new function as it is, without a wrapper.
void MiniAudioPlayerMono::Append(std::function<void()>& hook, std::function<void()> then) {
  if (!hook) {
    hook = std::move(then);
    return;
  }
  hook = [first = std::move(hook), then = std::move(then)] {
    first();
    if (then) then();
  };
}

void MiniAudioPlayerMono::Awake() {
  // CreateListeningPlayer looks for this tag to remove the earlier player before it makes another.
  gameObject()->SetTag(std::u16string(kTag));
  _audioSource = gameObject()->GetComponent<engine::AudioSource>();
  if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void MiniAudioPlayerMono::Start() {
  // A second pass would wrap the hooks again and add every listener twice.
  if (_setUp) return;
  _setUp = true;
  engine::Ref<MiniAudioPlayerMono> self(this);
  // 1. The audio source (Awake took it; a copy made without one gets one).
  if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
  // The repeat mode, its picture and its text follow the toggle as it stands now: a stored
  // choice equal to the toggle's first state changed nothing and ran no handler.
  if (engine::Toggle* t = toggleRepeat.Get()) ApplyRepeat(t->isOn);
  // 2.
  ShowCurrentTitle();
  // 3.
  // A loader that passes over its entry by switching (which starts the next entry through this
  // hook) has started playback already: the outer start step then stands down.
  onClickBtnPlay = [self, loader = std::move(onClickBtnPlay)] {
    if (!self) return;
    // If the outer call takes number 7 and its loader switches group, the nested call takes 8 and
    // starts playback. Back outside, 8 differs from 7 and the step is skipped. The second test of
    // self covers a loader that destroys the player.
    const int start = ++self->_startCalls;
    if (loader) loader();
    if (self && self->_startCalls == start) self->StartStep();
  };
  // 4.
  if (engine::Slider* s = slider.Get()) {
    // Shared by press and drag, so sound stays off while the slider moves and playback starts
    // again on release.
    auto begin = [self] {
      if (self) self->BeginChangeValue();
    };
    HZuvoExtension::Zuvo_AddEventTrigger(s->gameObject(), begin,
                                         engine::EventTrigger::EventType::PointerDown);
    HZuvoExtension::Zuvo_AddEventTrigger(s->gameObject(), begin,
                                         engine::EventTrigger::EventType::Drag);
    HZuvoExtension::Zuvo_AddEventTrigger(
        s->gameObject(),
        [self] {
          if (self) self->EndChangeValue();
        },
        engine::EventTrigger::EventType::PointerUp);
  }
  // 5.
  if (engine::Toggle* t = togglePlay.Get()) {
    MiniPlayerShowSprite(t, t->isOn ? imgStop : imgPlay);
    t->onValueChanged.AddListener([self](bool) {
      if (!self) return;
      HZuvo::Me().PlayClick(false);
      self->OnTogglePlay(self->togglePlay.Get());
    });
  }
  // 6.
  if (engine::Button* b = btnPrevious.Get())
    HZuvoExtension::Zuvo_AddListener(b, [self] {
      if (self) self->SwitchPreviousGroup();
    });
  if (engine::Button* b = btnNext.Get())
    HZuvoExtension::Zuvo_AddListener(b, [self] {
      if (self) self->SwitchNextGroup();
    });
  // 7.
  Append(onClickBtnClose, [self] {
    // Runs after the creator's close action, which can therefore still use the player.
    if (self) engine::Destroy(self->gameObject());
  });
  if (engine::Button* b = btnClose.Get())
    HZuvoExtension::Zuvo_AddListener(b, [self] {
      if (!self || !self->onClickBtnClose) return;
      // A copy is called because the action ends by destroying the object that holds the hook.
      std::function<void()> close = self->onClickBtnClose;
      close();
    });
  // 8.
  if (engine::Button* b = btnPlayList.Get())
    b->onClick.AddListener([self] {
      if (!self) return;
      HZuvo::Me().PlayClick(true);
      // Playback pauses before the list page opens. Handlers run inside this call, which is why
      // self is tested again below.
      if (engine::Toggle* t = self->togglePlay.Get()) t->SetIsOn(false);
      if (!self || !self->createSchedule) return;
      std::function<void()> open = self->createSchedule;
      open();
    });
  // 9.
  HEvent::Me().Trigger(kClickEvent);
}

void MiniAudioPlayerMono::Log(const std::u16string& line) const {
  engine::Log::Info(u"[MiniAudioPlayer] " + gameObject()->Name() + u" 组 " +
                    MiniPlayerNumber(currentGroup) + u" " + line);
}

engine::AudioSource* MiniAudioPlayerMono::Source() const {
  return _audioSource.Get();
}

bool MiniAudioPlayerMono::SourcePlaying() const {
  engine::AudioSource* s = _audioSource.Get();
  return s && s->IsPlaying();
}

bool MiniAudioPlayerMono::HasTask() const {
  return _iEPlayer.IsRunning();
}

void MiniAudioPlayerMono::StopTask() {
  if (_iEPlayer.IsRunning()) StopCoroutine(_iEPlayer);
  _iEPlayer = {};
}

// ---- toggles ----

void MiniAudioPlayerMono::OnTogglePlay(engine::Toggle* toggle) {
  if (!toggle) return;
  // Set before the start hook runs: a loader that switches group relies on it, since the switch
  // starts the next entry only when it is true.
  _canPlay = toggle->isOn;
  if (_canPlay) {
    MiniPlayerShowSprite(toggle, imgStop);
    if (onClickBtnPlay) {
      std::function<void()> start = onClickBtnPlay;
      start();
    }
    return;
  }
  MiniPlayerShowSprite(toggle, imgPlay);
  // Pausing keeps the clip, currentEntry and the clock, so the next start can go on from the same
  // place.
  if (engine::AudioSource* s = _audioSource.Get()) s->Pause();
  StopTask();
  _clockRunning = false;
}

void MiniAudioPlayerMono::ApplyRepeat(bool on) {
  // Read by AutoPlayClips at the end of a group, so a change made during playback takes effect
  // there without a restart.
  _needRepeatOne = on;
  engine::Toggle* t = toggleRepeat.Get();
  if (!t) return;
  MiniPlayerShowSprite(t, on ? imgRepeatOne : imgRepeatAll);
  if (engine::Text* label = t->gameObject()->GetComponentInChildren<engine::Text>(true))
    label->SetText(on ? u"单曲循环" : u"连续播放");
}

void MiniAudioPlayerMono::OnToggleRepeat(engine::Toggle* toggle) {
  if (!toggle) return;
  ApplyRepeat(toggle->isOn);
  if (!toggle->isOn) ShowCurrentTitle();
}

// ---- navigation ----

int MiniAudioPlayerMono::GetNextOne(int i) const {
  if (maxIdx < _minIdx) return i;
  int j = i;
  // The bound lets each index in the range be tried once, with i itself last, so the loop ends
  // even when all are skipped. With maxIdx 4 and skips 0 and 3, a step from 2 passes 3 and lands
  // on 4; from 4 it wraps to 0, passes it and lands on 1.
  for (int steps = 0; steps <= maxIdx - _minIdx; ++steps) {
    j = j >= maxIdx ? _minIdx : j + 1;
    if (std::find(needSkipIdx.begin(), needSkipIdx.end(), j) == needSkipIdx.end()) return j;
  }
  engine::Log::Warning("[MiniAudioPlayer] 每个序号都被跳过，停在 " + std::to_string(i));
  return i;
}

int MiniAudioPlayerMono::GetPreviousOne(int i) const {
  if (maxIdx < _minIdx) return i;
  int j = i;
  // The same walk backwards: with maxIdx 4 and skips 0 and 3, a step from 1 passes 0 and wraps to
  // 4.
  for (int steps = 0; steps <= maxIdx - _minIdx; ++steps) {
    j = j <= _minIdx ? maxIdx : j - 1;
    if (std::find(needSkipIdx.begin(), needSkipIdx.end(), j) == needSkipIdx.end()) return j;
  }
  engine::Log::Warning("[MiniAudioPlayer] 每个序号都被跳过，停在 " + std::to_string(i));
  return i;
}

void MiniAudioPlayerMono::SwitchNextGroup() {
  currentGroup = GetNextOne(currentGroup);
  ClearDataOnSwitchIdx();
}

void MiniAudioPlayerMono::SwitchPreviousGroup() {
  currentGroup = GetPreviousOne(currentGroup);
  ClearDataOnSwitchIdx();
}

// The index is taken as given, without a check against maxIdx or the skip list. With -1 the group
// stays and only the toggle goes on.
void MiniAudioPlayerMono::SwitchCertainSong(int idx) {
  engine::Toggle* t = togglePlay.Get();
  if (idx != -1 && t && !t->isOn) {
    // The chosen group is set before the toggle starts playback, so only it starts.
    currentGroup = idx;
    ClearDataOnSwitchIdx();
    t->SetIsOn(true);
    return;
  }
  // When the toggle is on already, this call leaves it on, and the restart comes from
  // ClearDataOnSwitchIdx below.
  if (t) t->SetIsOn(true);
  if (idx == -1) return;
  currentGroup = idx;
  ClearDataOnSwitchIdx();
}

void MiniAudioPlayerMono::ShowCurrentTitle() {
  if (!updateShowingText) return;
  std::function<void(int, int, int)> show = updateShowingText;
  show(GetPreviousOne(currentGroup), GetNextOne(currentGroup), currentGroup);
}

// Expects currentGroup to hold the new index already. The length is zeroed so that the next start
// measures the new group, and the old clip is removed before the start hook runs; otherwise the
// task would resume the old clip.
void MiniAudioPlayerMono::ClearDataOnSwitchIdx() {
  _clock = 0;
  _length = 0;
  if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(0);
  StopMusicAndUpdatShowingTxt();
  ShowCurrentTitle();
  if (_canPlay && onClickBtnPlay) {
    std::function<void()> start = onClickBtnPlay;
    start();
  }
}

void MiniAudioPlayerMono::StopMusicAndUpdatShowingTxt() {
  if (engine::AudioSource* s = _audioSource.Get()) {
    s->Stop();
    StopTask();
    // The empty clip is the mark by which AutoPlayClips takes its position from the slider.
    s->SetClip(nullptr);
    s->SetTime(0);
  } else {
    StopTask();
  }
  currentEntry = 0;
  ShowPlayProgress();
}

// ---- seeking ----

void MiniAudioPlayerMono::BeginChangeValue() {
  _clockRunning = false;
  // The length is kept, so the slider maps straight to time: 0.25 on an 80 s group puts the clock
  // at 20 s. Before the first measurement the length is 0 and the text shows a percentage.
  _clock = (slider ? slider->Value() : 0.0f) * _length;
  StopMusicAndUpdatShowingTxt();
}

void MiniAudioPlayerMono::EndChangeValue() {
  // While paused, a release starts nothing; the slider keeps its place, and the next start reads
  // it because the clip has been removed.
  if (_canPlay && onClickBtnPlay) {
    std::function<void()> start = onClickBtnPlay;
    start();
  }
}

// Clips of 2, 3 and 4 s with a gap of 0.5 s give 9 + 1 = 10 s. A missing clip adds no length but
// still counts for a gap, so StartStep drops such clips first. The test for an empty list also
// keeps the unsigned size minus one from wrapping around.
float MiniAudioPlayerMono::TimelineLength(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float gap) {
  float sum = 0;
  for (const auto& c : clips)
    if (c) sum += c->Length();
  if (!clips.empty()) sum += gap * static_cast<float>(clips.size() - 1);
  return sum;
}

// Walks the timeline and counts each gap with the clip before it. With clips of 2, 3 and 4 s, gaps
// of 0.5 s and the slider at 0.5, p starts at 5, is 2.5 after the first clip and -1 after the
// second, so the index is 1. The small tolerance absorbs rounding at the far end of the slider.
int MiniAudioPlayerMono::GetAudioIdx() const {
  float p = (slider ? slider->Value() : 0.0f) * _length;
  const int n = static_cast<int>(musicClips.size());
  for (int i = 0; i < n; ++i) {
    p -= musicClips[i] ? musicClips[i]->Length() : 0.0f;
    if (i < n - 1) p -= intervalForEveryNode;
    if (p < 0.001f) return i;
  }
  return 0;
}

// Relies on currentEntry already holding the clip that GetAudioIdx found. For the same 10 s group
// at 0.5, 2.5 s lie before clip 1, so the offset is 5 - 2.5 = 2.5 s. A position inside a gap gives
// an offset past the clip's end, which PlayClip clamps.
float MiniAudioPlayerMono::GetAudioStartTime() const {
  const float v = slider ? slider->Value() : 0.0f;
  if (v == 0.0f) return 0;
  if (v == 1.0f) {
    engine::AudioSource* s = _audioSource.Get();
    const auto& clip = s && s->Clip() ? s->Clip()
                       : currentEntry >= 0 && currentEntry < static_cast<int>(musicClips.size())
                           ? musicClips[currentEntry]
                           : nullptr;
    // Can be negative for a clip shorter than 0.1 s; PlayClip raises it to 0.
    return clip ? clip->Length() - 0.1f : 0.0f;
  }
  float before = 0;
  for (int i = 0; i < currentEntry && i < static_cast<int>(musicClips.size()); ++i)
    before += (musicClips[i] ? musicClips[i]->Length() : 0.0f) + intervalForEveryNode;
  return v * _length - before;
}

// ---- time ----

std::u16string MiniAudioPlayerMono::FormatProgress(float clock, float length, float sliderValue) {
  // A clock of 65 over a length of 130 reads 1:05 / 2:10. With length 0 and the slider at 0.256
  // the text is 26%.
  if (length != 0) return MiniPlayerClockText(clock) + u" / " + MiniPlayerClockText(length);
  return MiniPlayerNumber(static_cast<int>(std::lround(sliderValue * 100))) + u"%";
}

void MiniAudioPlayerMono::ShowPlayProgress() {
  engine::Text* t = clipTimeText.Get();
  if (!t) return;
  std::u16string shown = FormatProgress(_clock, _length, slider ? slider->Value() : 0.0f);
  // Laid out only when it reads differently (once a second while playing).
  if (shown != t->text) t->SetText(std::move(shown));
}

void MiniAudioPlayerMono::FixedUpdate() {
  // The flag stays on through the gaps between clips, so the clock counts them as part of the
  // timeline. A pause, a press on the slider and the group's end turn it off.
  if (!_clockRunning) return;
  _clock += engine::Engine::Current().Time().FixedDeltaTime();
  // A length of 0 is left out to avoid dividing by it, and the cap holds the slider at its end
  // when the clock runs past the length.
  if (engine::Slider* s = slider.Get(); s && _length > 0)
    s->SetValueWithoutNotify(std::min(_clock / _length, 1.0f));
  ShowPlayProgress();
}

// ---- playback ----

void MiniAudioPlayerMono::DropMissingClips() {
  const size_t before = musicClips.size();
  // PlayClip uses its clip without a null test, so the gaps in the list are closed before the task
  // starts. If the second of three is missing, the third takes index 1.
  std::erase(musicClips, nullptr);
  if (musicClips.size() != before)
    Log(u"缺少音频 " + MiniPlayerNumber(static_cast<int>(before - musicClips.size())) +
        u" 段，跳过");
}

// Runs behind the loader and expects musicClips to belong to currentGroup. Empty groups in a row
// are counted across nested calls: with maxIdx 2 there are three groups, so the fourth empty one
// in a row stops the player.
void MiniAudioPlayerMono::StartStep() {
  DropMissingClips();
  if (musicClips.empty()) {
    StopMusicAndUpdatShowingTxt();
    // A group without clips is passed over; after one round of the list nothing is left to try.
    if (++_emptyPassed > maxIdx - _minIdx + 1 || GetNextOne(currentGroup) == currentGroup) {
      Log(u"没有可播放的音频，停止");
      _emptyPassed = 0;
      if (engine::Toggle* t = togglePlay.Get()) t->SetIsOn(false);
      return;
    }
    Log(u"没有音频，跳到下一组");
    // While playing, this re-enters the start hook for the next group, so nothing may follow it
    // here but the return.
    SwitchNextGroup();
    return;
  }
  _emptyPassed = 0;
  // A length from an earlier start of the same group is kept across a pause or a seek; a switch
  // has zeroed it.
  if (_length == 0) _length = TimelineLength(musicClips, intervalForEveryNode);
  // Two tasks side by side would both advance currentEntry and both set clips on the one source.
  StopTask();
  _iEPlayer = StartCoroutine(AutoPlayClips(), "MiniAudioPlayerMono.AutoPlayClips");
}

bool MiniAudioPlayerMono::PlayClip(int index, float at) {
  engine::AudioSource* s = _audioSource.Get();
  if (!s || index < 0 || index >= static_cast<int>(musicClips.size())) return false;
  const std::shared_ptr<engine::AudioClip>& clip = musicClips[index];
  s->SetClip(clip);
  // A seek into the gap after a clip, or 0.1 s before the end of a shorter clip, starts inside.
  const float last = std::max(0.0f, clip->Length() - 1.0f / std::max(1, clip->Frequency()));
  // The upper limit lies one sample before the end: with a 2 s clip at 44100 Hz, an offset of 2.25
  // starts at about 1.99998 s. A negative offset starts at 0.
  s->SetTime(std::clamp(at, 0.0f, last));
  s->Play();
  Log(u"段 " + MiniPlayerNumber(index + 1) + u"/" +
      MiniPlayerNumber(static_cast<int>(musicClips.size())));
  return true;
}

// One task plays one group, its repeats included. The clip count is taken once at entry, and a
// pause, a seek or a switch ends the task from outside through StopTask.
engine::Task MiniAudioPlayerMono::AutoPlayClips() {
  const int count = static_cast<int>(musicClips.size());
  engine::AudioSource* source = _audioSource.Get();
  if (!source || count == 0) co_return;
  if (!source->Clip()) {
    // The index comes first because GetAudioStartTime counts the clips before currentEntry.
    currentEntry = std::clamp(GetAudioIdx(), 0, count - 1);
    _clock = (slider ? slider->Value() : 0.0f) * _length;
    source->SetClip(musicClips[currentEntry]);
    PlayClip(currentEntry, GetAudioStartTime());
  } else {
    source->UnPause();
  }
  for (;;) {
    while (SourcePlaying()) {
      _clockRunning = true;
      co_await engine::NextFrame();
    }
    // Also entered with -1 after a repeat, which leads to clip 0 after one gap. With 3 clips, a
    // value of 3 left by a pause during the closing wait passes this test but fails the inner one,
    // so the end part runs again.
    if (currentEntry != count - 1) {
      co_await engine::Seconds(intervalForEveryNode);
      if (currentEntry + 1 < count) {
        ++currentEntry;
        PlayClip(currentEntry, 0);
        continue;
      }
    }
    // The group's end: the chime under the player, then its wait.
    currentEntry = count;
    // Stopped before the chime, so that the closing wait does not count on the group's timeline.
    _clockRunning = false;
    Log(u"结束");
    const float chime = HZuvo::Me().PlayAudioBySO(1, 2, gameObject(), 1.0f);
    co_await engine::Seconds(chime + 0.33 + 0.33);
    // A repeat stays in this task: neither the loader nor StartStep runs again, and the clips and
    // the length are kept.
    if (_needRepeatOne) {
      _clock = 0;
      currentEntry = -1;
      _clockRunning = true;
      continue;
    }
    // The switch starts the next group's task; this one ends here without being stopped.
    _iEPlayer = {};
    // StopTask runs inside this call and finds the cleared handle, so it does not stop the very
    // task that is making the call.
    SwitchNextGroup();
    co_return;
  }
}

}  // namespace zuvo
