/*
 * Plays a narration and styles its text line by line in time with the sound. A narration task,
 * ControlCenter for one clip or ControlCenterClips for a clip list, sleeps through the gaps
 * between line starts and sets _whichLineShouldPlay. LateUpdate sees the change, stops the old
 * line task and starts the one for the current mode. Awake installs doWhenStartPlay and
 * doWhenPlayClips, which start the narration tasks, so contents, clips and text objects must be
 * set before either is called. In one-line mode without auto-play, the narration and line tasks
 * also meet through _canContinue.
 */
#include "services/AudioFollowLyrics.h"

#include <algorithm>
#include <cstdio>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "services/AudioSourceScheduleController.h"
#include "core/Note.h"

namespace zuvo {

namespace {
constexpr float kJumpY = 20;
// Seconds kept free between the end of a line's preview and the moment that line is due.
constexpr float kPreviewLead = 0.3f;
constexpr float kCellGrowth = 1.3f;

engine::Task WaitFor(float seconds) {
  if (seconds > 0) co_await engine::Seconds(seconds);
}
}  // namespace

void AudioFollowLyrics::Describe(engine::FieldList<AudioFollowLyrics>& f) {
  f.Field("togAutoPlay", &AudioFollowLyrics::togAutoPlay)
      .Field("togNext", &AudioFollowLyrics::togNext)
      .Field("togReplay", &AudioFollowLyrics::togReplay)
      .Field("isEnd", &AudioFollowLyrics::isEnd)
      .Field("_myContents", &AudioFollowLyrics::_myContents)
      .Field("_myTextComps", &AudioFollowLyrics::_myTextComps)
      .Field("_myTextParents", &AudioFollowLyrics::_myTextParents)
      .Field("_myClip", &AudioFollowLyrics::_myClip)
      .Field("_myClips", &AudioFollowLyrics::_myClips)
      .Field("_currentPlayingType", &AudioFollowLyrics::_currentPlayingType)
      .Field("_myColor", &AudioFollowLyrics::_myColor);
}

void AudioFollowLyrics::Awake() {
  auto* source = engine::GetOrAddComponent<engine::AudioSource>(*gameObject());
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(HZuvo::Me().GetMixerSubtitle());
  _myAudioSource.Reset(source);
  _replayController.Reset(gameObject()->AddComponent<AudioSourceScheduleController>());
  doWhenStartPlay = [this] {
    // The flag keeps a second start from adding the listener again, which would replay the line
    // twice per change.
    if (engine::Toggle* replay = togReplay.Get(); replay && !_replayListening) {
      _replayListening = true;
      // The listener holds a reference instead of this, because the toggle can outlive the
      // component.
      engine::Ref<AudioFollowLyrics> me(this);
      replay->onValueChanged.AddListener([me](bool) {
        if (AudioFollowLyrics* l = me.Get()) l->ReplayCurrentLine();
      });
    }
    _iEPlay = StartCoroutine(ControlCenter(), "ControlCenter");
  };
  doWhenPlayClips = [this] {
    _iEPlay = StartCoroutine(ControlCenterClips(), "ControlCenterClips");
  };
}

float AudioFollowLyrics::SourceTime() const {
  engine::AudioSource* s = _myAudioSource.Get();
  return s ? s->Time() : 0;
}

bool AudioFollowLyrics::AutoPlay() const {
  // Without the toggles nobody could move the narration on.
  engine::Toggle* t = togAutoPlay.Get();
  return !t || !togNext || t->IsOn();
}

bool AudioFollowLyrics::NextTaken() const {
  engine::Toggle* t = togNext.Get();
  // A missing toggle counts as taken, so the waits on it cannot hang.
  return !t || t->IsOn();
}

void AudioFollowLyrics::ShowToggles(bool show) {
  if (engine::Toggle* t = togNext.Get()) t->gameObject()->SetActive(show);
  if (engine::Toggle* t = togReplay.Get()) t->gameObject()->SetActive(show);
}

// Left on, the toggle would satisfy the next wait at once and skip that pause.
void AudioFollowLyrics::SwitchNextOff() {
  if (engine::Toggle* t = togNext.Get()) t->SetIsOn(false);
}

engine::Text* AudioFollowLyrics::Comp(size_t k) const {
  return k < _myTextComps.size() ? _myTextComps[k].Get() : nullptr;
}

void AudioFollowLyrics::GetAllLastingTime() {
  float clipLength = _myClip ? _myClip->Length() : 0;
  // With two or more clips the second is the narration, so its length is the one the parser gets.
  if (_myClips.size() >= 2 && _myClips[1]) clipLength = _myClips[1]->Length();
  _lines = LyricTiming::ParseAll(_myContents, clipLength);
  _allLastingTime.assign(_lines.size(), 0);
  // Starts of 0, 2.5 and 6 s give waits of 0, 2.5 and 3.5; entry 0 keeps the zero from assign.
  for (size_t i = 1; i < _lines.size(); ++i) {
    float prev = _lines[i - 1].timed ? _lines[i - 1].start : 0;
    float now = _lines[i].timed ? _lines[i].start : 0;
    _allLastingTime[i] = now - prev;
  }
  for (const auto& l : _lines)
    if (!l.timed) IDebug::Debug::Log(u"文本没有时间轴，原样返回了");
}

AudioFollowLyrics::UnitWeight AudioFollowLyrics::GetUnitWeight(int line) const {
  UnitWeight w;
  if (line < 0 || static_cast<size_t>(line) >= _lines.size()) return w;
  w.text = _lines[line].text;
  w.length = _lines[line].length;
  // Three seconds over six units is 0.5 s per unit, so a character of weight 2 lasts 1 s.
  float units = HZuvo::GetUnitsByContent(w.text);
  // No units: every character is styled at once.
  w.timePerUnit = units > 0 ? w.length / units : 0;
  return w;
}

// Only records the choice. LateUpdate makes the switch, so of several calls in one frame the last
// one counts.
void AudioFollowLyrics::MakeCurrent(int line) {
  _whichLineShouldPlay = line;
}

engine::Task AudioFollowLyrics::ControlCenter() {
  GetAllLastingTime();
  engine::AudioSource* source = _myAudioSource.Get();
  if (!source) co_return;
  source->SetClip(_myClip);
  _startTimeForReplay = SourceTime();
  source->Play();
  const bool row = _currentPlayingType == EnumAudioLyricsType::OneLine_DoJump;
  for (size_t i = 0; i < _lines.size(); ++i) {
    float entry = _allLastingTime[i];
    if (entry == 0) {
      MakeCurrent(static_cast<int>(i));
      continue;
    }
    co_await engine::Seconds(entry);
    // Without auto-play, one-line mode stops where the next line is due: the sound pauses there,
    // and that position closes the replay segment.
    if (row && !AutoPlay()) {
      if (engine::AudioSource* s = _myAudioSource.Get()) s->Pause();
      _endTimeForReplay = SourceTime();
      co_await engine::Until([this] { return AutoPlay() || NextTaken(); });
      // The replay stops before the narration goes on, so the two do not overlap, and the paused
      // position is stored as the start of the next segment before the source moves again.
      if (auto* r = _replayController.Get()) r->StopAudio();
      _startTimeForReplay = SourceTime();
      if (engine::AudioSource* s = _myAudioSource.Get()) s->UnPause();
      SwitchNextOff();
      ShowToggles(false);
      // Frees PlayOneLineWithDoJump from its own wait if it is still there.
      _canContinue = true;
    }
    MakeCurrent(static_cast<int>(i));
  }
  // The gaps run from start to start, so the last line's own length is still to be waited out.
  if (!_lines.empty()) co_await engine::Seconds(_lines.back().length + kTailSeconds);
  // Unlike the pause in the loop, this one does not test the mode, so the toggles are shown here
  // as well.
  if (!AutoPlay() && !isEnd) {
    _endTimeForReplay = SourceTime();
    if (engine::AudioSource* s = _myAudioSource.Get()) s->Pause();
    ShowToggles(true);
    co_await engine::Until([this] { return AutoPlay() || NextTaken(); });
    if (auto* r = _replayController.Get()) r->StopAudio();
    SwitchNextOff();
    ShowToggles(false);
    _canContinue = true;
  }
  co_await Finish();
}

engine::Task AudioFollowLyrics::Finish() {
  // Clearing comes before the callback, so a callback that sets up the next text does not lose it.
  if (_currentPlayingType == EnumAudioLyricsType::AllLine_DoColor) ClearData();
  IDebug::Debug::Log(u"[AudioFollowLyrics] 朗读结束");
  if (doWhenfinishPlay) doWhenfinishPlay();
  co_return;
}

// Treats the clips as introduction, narration and closing sound. The lines are timed against the
// second one, and there is no stop for the toggles.
engine::Task AudioFollowLyrics::ControlCenterClips() {
  GetAllLastingTime();
  engine::AudioSource* source = _myAudioSource.Get();
  if (!source) co_return;
  if (!_myClips.empty() && _myClips[0]) {
    source->SetClip(_myClips[0]);
    source->Play();
    co_await engine::Seconds(_myClips[0]->Length());
  }
  // With no narration clip the end is reported directly, without Finish, so the text objects stay.
  if (_myClips.size() < 2) {
    IDebug::Debug::Log(u"end");
    if (doWhenfinishPlay) doWhenfinishPlay();
    co_return;
  }
  if (engine::AudioSource* s = _myAudioSource.Get()) {
    s->SetClip(_myClips[1]);
    s->Play();
  }
  for (size_t i = 0; i < _lines.size(); ++i) {
    float entry = _allLastingTime[i];
    if (entry != 0) co_await engine::Seconds(entry);
    MakeCurrent(static_cast<int>(i));
  }
  if (!_lines.empty()) co_await engine::Seconds(_lines.back().length + kTailSeconds);
  if (_myClips.size() >= 3 && _myClips[2]) {
    // Looked up again after the waits, because the source may be gone by then.
    if (engine::AudioSource* s = _myAudioSource.Get()) {
      s->SetClip(_myClips[2]);
      s->Play();
    }
    co_await engine::Seconds(_myClips[2]->Length());
  }
  co_await Finish();
}

// After the frame's tasks: a line made current by the narration task switches in that frame.
void AudioFollowLyrics::LateUpdate() {
  if (_currentPlayingLine == _whichLineShouldPlay) return;
  // The old line task stops even if unfinished; in one-line mode both would write to the same
  // cells.
  if (_iECurrentLine.IsRunning()) StopCoroutine(_iECurrentLine);
  _iECurrentLine = {};
  int line = _whichLineShouldPlay;
  _currentPlayingLine = line;
  if (line < 0) return;
  char at[32];
  std::snprintf(at, sizeof at, " %.2fs ", SourceTime());
  IDebug::Debug::Log(u"[AudioFollowLyrics] 第" + engine::ToUtf16(std::to_string(line + 1)) + u"行" +
                     engine::ToUtf16(at) + GetUnitWeight(line).text);
  switch (_currentPlayingType) {
    case EnumAudioLyricsType::OneLine_DoJump:
      // One-line mode reuses the same cells for each line; the other modes have an object per
      // line, which keeps its look.
      CleanUpLine();
      _iECurrentLine = StartCoroutine(PlayOneLineWithDoJump(line), "PlayOneLineWithDoJump");
      break;
    case EnumAudioLyricsType::AllLine_DoColor:
      _iECurrentLine = StartCoroutine(PlayAllLineWithDoColor(line), "PlayAllLineWithDoColor");
      break;
    case EnumAudioLyricsType::AllLine_DoScale_ReadingErge:
      _iECurrentLine = StartCoroutine(PlayAllLineWithDoScale(line), "PlayAllLineWithDoScale");
      break;
  }
}

void AudioFollowLyrics::CleanUpLine() {
  for (size_t k = 0; k < _myTextComps.size(); ++k) {
    engine::Text* t = Comp(k);
    // Cells are filled from the front with one character each, so the first empty one ends the
    // line.
    if (!t || t->text.empty()) break;
    t->SetText({});
    t->fontStyle = engine::Text::FontStyle::Normal;
    t->color = engine::Color::White();
  }
}

engine::Task AudioFollowLyrics::PlayOneLineWithDoJump(int line) {
  UnitWeight w = GetUnitWeight(line);
  std::u16string text = w.text + u" ";
  // The whole line appears first and is then highlighted cell by cell; characters beyond the cells
  // are dropped.
  for (size_t k = 0; k < text.size() && k < _myTextComps.size(); ++k)
    if (engine::Text* t = Comp(k)) t->SetText(std::u16string(1, text[k]));
  engine::Color colour = HZuvoExtension::Zuvo_ToColor(_myColor);
  for (size_t k = 0; k < text.size() && k < _myTextComps.size(); ++k) {
    engine::Text* t = Comp(k);
    if (!t) continue;
    t->color = colour;
    t->fontStyle = engine::Text::FontStyle::Bold;
    float d = w.timePerUnit * HZuvo::GetWeightByWord(std::u16string_view(&text[k], 1));
    engine::TweenLocalMoveY(t->gameObject(), kJumpY, d);
    co_await WaitFor(d);
  }
  co_await engine::NextFrame();
  if (!AutoPlay()) {
    if (auto* r = _replayController.Get()) r->StopAudio();
    ShowToggles(true);
    // Lowered before the wait, since a release may have left it up when the previous line task was
    // stopped before seeing it.
    _canContinue = false;
    co_await engine::Until([this] { return AutoPlay() || _canContinue; });
    _canContinue = false;
  }
  if (static_cast<size_t>(line) + 1 >= _lines.size()) co_return;
  // If the next line starts 4 s after this one and this one lasts 2.5 s, the gap is 1.5 s.
  float gap = _allLastingTime[line + 1] - w.length;
  if (gap < kMinPreviewGap) co_return;
  std::u16string next = GetUnitWeight(line + 1).text;
  // An empty next line has nothing to preview (and no pace to divide by).
  if (next.empty()) co_return;
  CleanUpLine();
  // Four characters in a 1.5 s gap get (1.5 - 0.3) / 4 = 0.3 s each.
  float each = (gap - kPreviewLead) / static_cast<float>(next.size());
  for (size_t k = 0; k < next.size() && k < _myTextComps.size(); ++k) {
    if (engine::Text* t = Comp(k)) t->SetText(std::u16string(1, next[k]));
    co_await engine::Seconds(each);
  }
}

engine::Task AudioFollowLyrics::PlayAllLineWithDoColor(int line) {
  if (static_cast<size_t>(line) >= _myTextComps.size()) {
    engine::Log::Warning("[AudioFollowLyrics] line " + std::to_string(line + 1) +
                         " has no text component: skipped");
    co_return;
  }
  UnitWeight w = GetUnitWeight(line);
  // Each step rewrites the full line with its first j + 1 characters coloured and the rest plain:
  // for abc the coloured part is a, then ab, then abc.
  for (size_t j = 0; j < w.text.size(); ++j) {
    engine::Text* t = Comp(line);
    if (!t) co_return;
    t->SetText(HZuvoExtension::Zuvo_AddColor(w.text.substr(0, j + 1), _myColor, false) +
               w.text.substr(j + 1));
    co_await WaitFor(w.timePerUnit * HZuvo::GetWeightByWord(std::u16string_view(&w.text[j], 1)));
  }
}

engine::Task AudioFollowLyrics::PlayAllLineWithDoScale(int line) {
  if (static_cast<size_t>(line) >= _myTextParents.size() || !_myTextParents[line]) {
    engine::Log::Warning("[AudioFollowLyrics] line " + std::to_string(line + 1) +
                         " has no line object: skipped");
    co_return;
  }
  UnitWeight w = GetUnitWeight(line);
  engine::Color colour = HZuvoExtension::Zuvo_ToColor(_myColor);
  engine::Ref<engine::GameObject> parent = _myTextParents[line];
  size_t count = parent->ChildCount();
  for (size_t c = 0; c < count; ++c) {
    // The line object or its children can go away during a wait, so both are tested in each pass.
    if (!parent || c >= parent->ChildCount()) co_return;
    engine::GameObject* cell = parent->Child(c);
    if (!cell->ActiveInHierarchy()) continue;
    // The child's name, not its text, gives the weight.
    float d = w.timePerUnit * HZuvo::GetWeightByWord(cell->Name());
    if (Note* note = cell->GetComponent<Note>()) {
      for (const auto& sibling : note->mySiblings) {
        engine::GameObject* g = sibling.Get();
        if (!g) continue;
        // A weightless cell still takes the colour but gets no tween of zero length.
        if (d != 0)
          engine::TweenScale(g, g->LocalScale() * kCellGrowth, d)
              .SetEase(engine::Ease::InOutQuart)
              .SetLoops(2, engine::LoopType::Yoyo);
        if (auto* t = g->GetComponent<engine::Text>()) t->color = colour;
      }
    }
    co_await WaitFor(d);
  }
}

void AudioFollowLyrics::ReplayCurrentLine() {
  // An end of 0 goes out as -1, and the field keeps -1 until the next pause writes a position.
  if (_endTimeForReplay == 0) _endTimeForReplay = -1;
  if (auto* r = _replayController.Get())
    r->PlayAudio(_myClip, _startTimeForReplay, _endTimeForReplay);
}

engine::AudioSource* AudioFollowLyrics::GetOrPlayClipInSource(
    std::shared_ptr<engine::AudioClip> clip) {
  engine::AudioSource* s = _myAudioSource.Get();
  // Without a clip the source is returned untouched; without a source the result is null.
  if (clip && s) {
    s->SetClip(std::move(clip));
    s->Play();
  }
  return s;
}

void AudioFollowLyrics::ClearData() {
  // The line task must stop before its texts are destroyed. The narration task is left alone here,
  // as Finish calls this from inside it.
  if (_iECurrentLine.IsRunning()) StopCoroutine(_iECurrentLine);
  _iECurrentLine = {};
  if (auto* r = _replayController.Get()) r->StopAudio();
  if (engine::AudioSource* s = _myAudioSource.Get()) s->SetClip(nullptr);
  _myClips.clear();
  // Equal values keep LateUpdate from starting a line on the cleared lists.
  _currentPlayingLine = _whichLineShouldPlay = -1;
  for (auto& t : _myTextComps)
    if (engine::Text* text = t.Get()) engine::Destroy(text->gameObject());
  for (auto& p : _myTextParents)
    if (engine::GameObject* g = p.Get()) engine::Destroy(g);
  _myTextComps.clear();
  _myTextParents.clear();
}

// Disabling also destroys the text objects, so they must be supplied again before another
// narration.
void AudioFollowLyrics::OnDisable() {
  ClearData();
}

}  // namespace zuvo
