// The character table's recording side: the record button's state, the countdown, the play and
// pause toggle of the playback button, failures (tip strip, audio-output reset).
#include <exception>
#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/IRecordControl.h"
#include "core/Note.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/WordTable/WholeViewOfAllWordsInPinyinMeaningAndRecording.h"
#include "services/EnhancedVoiceRecorder.h"
#include "services/MobileAudioOutputRestarter.h"
#include "services/ToggleBesideMarker.h"
#include "util/IDebug.h"

namespace zuvo {

using VoiceTable = WholeViewOfAllWordsInPinyinMeaningAndRecording;

namespace {

// In a playback button's name this suffix means that the character has a recording. UpdatePerPage
// writes the same text as a literal, so the two must stay equal.
constexpr std::u16string_view kWordTableMark = u"_hasRecorded";

std::u16string WordTableVoiceWhat(const std::exception& e) {
  return engine::ToUtf16(e.what());
}

// The target graphic need not be an Image, hence the cast; the fallback is an Image on the
// button's own object.
engine::Image* WordTableButtonImage(engine::Button* button) {
  if (!button) return nullptr;
  if (auto* img = dynamic_cast<engine::Image*>(button->targetGraphic.Get())) return img;
  return button->GetComponent<engine::Image>();
}

// The sprite's name is the only record of whether a button is playing, so the pause sprite must
// keep this word in its name. A missing image or sprite counts as not playing.
bool WordTableShowsPause(engine::Button* button) {
  engine::Image* img = WordTableButtonImage(button);
  return img && img->sprite && img->sprite->SpriteName().find("暂停") != std::string::npos;
}

// The recording code expects the playback button as child 0 of the record button and the countdown
// fill as child 1. A missing child gives null.
engine::GameObject* WordTableChild(engine::Button* button, size_t index) {
  engine::GameObject* go = button ? button->gameObject() : nullptr;
  return go && go->ChildCount() > index ? go->Child(index) : nullptr;
}

}  // namespace

IRecordControl* VoiceTable::Recorder() const {
  engine::GameObject* go = soundWaveAnim.Get();
  return go ? go->GetComponent<IRecordControl>() : nullptr;
}

void VoiceTable::ShowSprite(engine::Button* button, int index) {
  engine::Image* img = WordTableButtonImage(button);
  // An index outside the list leaves the present sprite in place.
  if (img && index >= 0 && size_t(index) < sprites.size()) img->sprite = sprites[size_t(index)];
}

// Switches the event trigger along with the button, as each has its own state, and writes only
// where the state differs.
void VoiceTable::SetRecordButtonsIdle(bool idle) {
  for (const engine::Ref<engine::Button>& b : _allBtnsRecord)
    if (b && b->interactable != idle) b->SetInteractable(idle);
  for (const engine::Ref<engine::EventTrigger>& trigger : _allRecordTriggers)
    if (trigger && trigger->Enabled() != idle) trigger->SetEnabled(idle);
}

// ---- record -----------------------------------------------------------------------------------

void VoiceTable::Record(engine::Button* recordButton) {
  // Runs before the null test, so it also ends an earlier recording or reading when no button is
  // passed.
  StopPlaying();
  if (!recordButton) return;
  IRecordControl* recorder = Recorder();
  if (!recorder) {
    engine::Log::Warning(u"[WordTable] 没有录音组件");
    return;
  }
  try {
    recorder->StartRecording(_sampleLength, recordButton->gameObject()->Name());
    auto* standard = dynamic_cast<EnhancedVoiceRecorder*>(recorder);
    // The recording display appears only if the recorder says it is running. A start that fails
    // without throwing, or a recorder of another type, leaves the buttons as they were.
    if (standard && standard->isRecording) ShowRecordingUI(recordButton);
  } catch (const std::exception& e) {
    HZuvo::Me().RecordException(std::current_exception(), u"录音启动异常");
    IDebug::Debug::LogError(u"录音启动异常：" + WordTableVoiceWhat(e));
    ShowTipStrip(u"录音出现问题，请检查录音权限是否开启");
  }
}

void VoiceTable::ShowRecordingUI(engine::Button* recordButton) {
  IDebug::Debug::Log(u"开始录音UI更新");
  _countDownTask = StartCoroutine(StartCountDown(engine::Ref<engine::Button>(recordButton)),
                                  "StartCountDown");
  // Hides the playback buttons of all lines first, then brings back the one being recorded, which
  // shows the recording sprite.
  for (const engine::Ref<engine::Button>& b : _allBtnsPlayBack)
    if (b) b->gameObject()->SetActive(false);
  if (engine::GameObject* playback = WordTableChild(recordButton, 0)) {
    playback->SetActive(true);
    ShowSprite(playback->GetComponent<engine::Button>(), 0);
    // Recording a character again keeps one mark: the recorder strips exactly one.
    if (playback->Name().find(kWordTableMark) == std::u16string::npos)
      playback->SetName(playback->Name() + std::u16string(kWordTableMark));
  }
  // With the record buttons off no second recording can be started from them. The flag below is
  // what makes StopRecording end the microphone.
  SetRecordButtonsIdle(false);
  _isRecording = true;
}

engine::Task VoiceTable::StartCountDown(engine::Ref<engine::Button> recordButton) {
  engine::GameObject* fillObject = WordTableChild(recordButton.Get(), 1);
  engine::Ref<engine::Image> fill(fillObject ? fillObject->GetComponent<engine::Image>() : nullptr);
  // With 6 seconds the fill runs over 5.9 and stands at one half after 2.95; the wait after the
  // loop adds the last 0.1.
  const float total = float(_sampleLength) - 0.1f;
  float elapsed = 0;
  while (elapsed <= total) {
    if (engine::Image* f = fill.Get()) f->fillAmount = elapsed / total;
    co_await engine::EndOfFrame();
    elapsed += engine::Engine::Current().Time().DeltaTime();
  }
  co_await engine::Seconds(0.1f);
  // StopRecording also stops the handle of this very task, so the lines after it contain no
  // further wait.
  StopRecording();
  if (engine::Button* b = recordButton.Get()) {
    b->SetInteractable(true);
    if (auto* trigger = b->GetComponent<engine::EventTrigger>()) trigger->SetEnabled(true);
    if (engine::GameObject* playback = WordTableChild(b, 0))
      ShowSprite(playback->GetComponent<engine::Button>(), 1);
  }
}

void VoiceTable::StopRecording() {
  try {
    // The flag is copied and cleared before anything that can throw, so a failure below does not
    // leave the table marked as recording.
    const bool wasRecording = _isRecording;
    _isRecording = false;
    if (wasRecording && engine::Engine::HasCurrent())
      engine::AudioSystem::Current().Microphone().End("");
    // Undoes the hiding done by ShowRecordingUI: buttons with the mark come back, the others stay
    // hidden. The character just recorded already carries its mark.
    for (const engine::Ref<engine::Button>& b : _allBtnsPlayBack)
      if (b)
        b->gameObject()->SetActive(b->gameObject()->Name().find(kWordTableMark) !=
                                   std::u16string::npos);
    if (IRecordControl* recorder = Recorder()) recorder->StopRecording();
    SetRecordButtonsIdle(true);
    for (const engine::Ref<engine::Image>& f : _allFillImgs)
      if (f) f->fillAmount = 0;
    if (_countDownTask) StopCoroutine(_countDownTask);
    _countDownTask = {};
  } catch (const std::exception& e) {
    // The error ends here, so StopPlaying and the handlers that begin with it carry on.
    HZuvo::Me().RecordException(std::current_exception(), u"StopRecording error");
    IDebug::Debug::LogError(u"StopRecording error: " + WordTableVoiceWhat(e));
  }
}

// ---- playback ---------------------------------------------------------------------------------

void VoiceTable::PlayBackRecordClip(engine::Button* playbackButton) {
  // A tap during a recording is ignored and does not end it.
  if (_isRecording) {
    IDebug::Debug::Log(u"正在录音中，不允许回放");
    return;
  }
  if (!playbackButton) return;
  IRecordControl* recorder = Recorder();
  if (!recorder) {
    engine::Log::Warning(u"[WordTable] 没有录音组件");
    return;
  }
  try {
    // The pause sprite means the clip is playing, so this tap pauses it and shows the play sprite
    // again.
    if (WordTableShowsPause(playbackButton)) {
      recorder->PausePlayback();
      ShowSprite(playbackButton, 1);
      return;
    }
    engine::GameObject* go = playbackButton->gameObject();
    const std::u16string answer = recorder->PlaybackRecording(go->Name());
    // An empty answer means playback has started; any other text is the message for the tip strip.
    if (answer.empty()) {
      ShowSprite(playbackButton, 2);
      engine::Ref<VoiceTable> self(this);
      engine::Ref<engine::Button> button(playbackButton);
      // The callback restores the play sprite when the clip ends. Its id is kept for OnDestroy,
      // and both Refs are tested because table or button may be gone by then.
      _playbackSubscriptions.push_back(recorder->AddOnPlayebackFinished([self, button] {
        if (VoiceTable* table = self.Get()) table->ShowSprite(button.Get(), 1);
      }));
      return;
    }
    std::u16string name = go->Name();
    if (size_t at = name.find(kWordTableMark); at != std::u16string::npos)
      name.erase(at, kWordTableMark.size());
    // The name loses its mark and the entry leaves the store. Both are needed: StopRecording shows
    // buttons by name, and a page refill shows them by the store.
    go->SetName(name);
    go->SetActive(false);
    auto& store = HZuvo::Me().Dashboard().recordings;
    std::erase_if(store, [&](const auto& entry) { return entry.first == name; });
    ShowTipStrip(answer);
    RestoreAudioFocus(u"录音播放失败");
    ShowSprite(playbackButton, 1);
  } catch (const std::exception& e) {
    HZuvo::Me().RecordException(std::current_exception(), u"PlayBackRecordClip异常");
    IDebug::Debug::LogError(u"PlayBackRecordClip异常: " + WordTableVoiceWhat(e));
    ShowTipStrip(u"回放录音时出现问题");
    // Unlike the failed answer above, an exception leaves the recording and the button's name in
    // place, so the child can tap again.
    RestoreAudioFocus(u"录音播放异常");
    ShowSprite(playbackButton, 1);
  }
}

// ---- tip strip and audio output ---------------------------------------------------------------

void VoiceTable::ShowTipStrip(std::u16string_view text) {
  SlideInTipStrip(tipStrip.Get(), text, 200);
}

void VoiceTable::RestoreAudioFocus(std::u16string_view reason) {
  try {
    MobileAudioOutputRestarter* restarter = nullptr;
    for (engine::Scene* scene : engine::Engine::Current().World().LoadedScenes()) {
      for (engine::GameObject* root : scene->RootObjects())
        if ((restarter = root->GetComponentInChildren<MobileAudioOutputRestarter>())) break;
      // The inner break leaves only the loop over one scene's roots; this one ends the search. The
      // object found serves as a test of presence, since the restart is a static call.
      if (restarter) break;
    }
    if (!restarter) {
      IDebug::Debug::LogWarning(u"未找到MobileAudioOutputRestarter组件");
      return;
    }
    MobileAudioOutputRestarter::RestartNow(reason);
    IDebug::Debug::Log(u"[音频焦点恢复] " + std::u16string(reason));
  } catch (const std::exception& e) {
    // Errors stop here because PlayBackRecordClip also calls this from its catch block, where a
    // second exception would skip the reset of the sprite.
    IDebug::Debug::LogError(u"恢复音频焦点失败: " + WordTableVoiceWhat(e));
  }
}

}  // namespace zuvo
