#include "poetry/MiniAudioPlayerMono.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "services/HEvent.h"

namespace zuvo {

void MiniAudioPlayerMono::Describe(engine::FieldList<MiniAudioPlayerMono>& f) {
  f.Field("title", &MiniAudioPlayerMono::title)
      .Field("btnPlay", &MiniAudioPlayerMono::btnPlay)
      .Field("btnClose", &MiniAudioPlayerMono::btnClose)
      .Field("gapSeconds", &MiniAudioPlayerMono::gapSeconds);
}

void MiniAudioPlayerMono::Register() {
  engine::ComponentType::Register<MiniAudioPlayerMono>("MiniAudioPlayerMono");
}

void MiniAudioPlayerMono::Awake() {
  gameObject()->SetTag(std::u16string(kTag));
  _source = gameObject()->AddComponent<engine::AudioSource>();
}

void MiniAudioPlayerMono::OnEnable() {
  if (_wired) return;
  _wired = true;
  engine::Ref<MiniAudioPlayerMono> self(this);
  if (engine::Button* b = btnPlay.Get())
    b->onClick.AddListener([self] {
      if (self) self->TogglePlay();
    });
  if (engine::Button* b = btnClose.Get())
    b->onClick.AddListener([self] {
      if (!self) return;
      if (self->onClickBtnClose)
        self->onClickBtnClose();
      else
        engine::Destroy(self->gameObject());
    });
}

void MiniAudioPlayerMono::OnPointerClick(engine::PointerEventData&) {
  HEvent::Me().Trigger(kClickEvent);
}

void MiniAudioPlayerMono::SetPlaylist(std::vector<std::u16string> titles,
                                      std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  _titles = std::move(titles);
  _clips = std::move(clips);
  _index = 0;
  if (_task) StopCoroutine(_task);
  _playing = !_clips.empty();
  ShowTitle();
  if (_playing) _task = StartCoroutine(PlayList(), "MiniAudioPlayerMono.PlayList");
}

void MiniAudioPlayerMono::TogglePlay() {
  engine::AudioSource* source = _source.Get();
  if (!source || _clips.empty()) return;
  _playing = !_playing;
  if (_playing)
    source->UnPause();
  else
    source->Pause();
}

void MiniAudioPlayerMono::ShowTitle() {
  engine::Text* t = title.Get();
  if (!t) return;
  t->SetText(_index < static_cast<int>(_titles.size()) ? _titles[_index] : std::u16string());
}

engine::Task MiniAudioPlayerMono::PlayList() {
  while (!_clips.empty()) {
    engine::AudioSource* source = _source.Get();
    if (!source) co_return;
    const auto& clip = _clips[_index % _clips.size()];
    ShowTitle();
    if (clip) {
      source->SetClip(clip);
      source->Play();
      co_await engine::Until([this] {
        engine::AudioSource* s = _source.Get();
        return !s || (_playing && !s->IsPlaying() && !s->IsPaused());
      });
    }
    co_await engine::Seconds(gapSeconds);
    _index = (_index + 1) % static_cast<int>(_clips.size());
  }
}

}  // namespace zuvo
