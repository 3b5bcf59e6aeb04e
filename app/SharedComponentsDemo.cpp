/*
 * Drives one shared component per fixture and logs what it does. Start uses `mode` to set up the
 * wheel, the lyrics or the toast; recording runs from the two registered click methods, and Update
 * watches the card, both whatever the mode. An unset component reference makes its part do
 * nothing, so a fixture fills only the fields it needs.
 */
#include "app/SharedComponentsDemo.h"

#include "core/HZuvoExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "services/AndroidToast.h"
#include "services/AudioFollowLyrics.h"
#include "services/CardTurnOver.h"
#include "services/EnhancedVoiceRecorder.h"
#include "services/LyricTiming.h"
#include "services/OnRudderOnce.h"
#include "services/RecordingStartFailedException_zandor_20260822.h"

namespace zuvo {

namespace {
constexpr const char* kTag = "[SharedComponentsDemo] ";
// Recording and playback both build on this text, so the two must keep using the same one.
constexpr std::u16string_view kRecording = u"明";
}  // namespace

void SharedComponentsDemo::Describe(engine::FieldList<SharedComponentsDemo>& f) {
  f.Field("mode", &SharedComponentsDemo::mode)
      .Field("wheel", &SharedComponentsDemo::wheel)
      .Field("lyrics", &SharedComponentsDemo::lyrics)
      .Field("lyricPath", &SharedComponentsDemo::lyricPath)
      .Field("clip", &SharedComponentsDemo::clip)
      .Field("playingType", &SharedComponentsDemo::playingType)
      .Field("texts", &SharedComponentsDemo::texts)
      .Field("recorder", &SharedComponentsDemo::recorder)
      .Field("card", &SharedComponentsDemo::card)
      .Field("toastDelay", &SharedComponentsDemo::toastDelay)
      .Field("toastText", &SharedComponentsDemo::toastText);
}

// The click methods are registered by name beside the type; renaming one here breaks whatever
// refers to it by that string.
void SharedComponentsDemo::Register() {
  engine::ComponentType::Register<SharedComponentsDemo>("SharedComponentsDemo");
  engine::Methods::Register<SharedComponentsDemo>("OnClickRecord",
                                                  &SharedComponentsDemo::OnClickRecord);
  engine::Methods::Register<SharedComponentsDemo>("OnClickPlay",
                                                  &SharedComponentsDemo::OnClickPlay);
}

void SharedComponentsDemo::Start() {
  if (mode == u"船舵") StartWheel();
  if (mode == u"歌词") StartLyrics();
  if (mode == u"提示") {
    // Copied so that the delayed call reads nothing from this component when it runs.
    std::u16string text = toastText;
    HZuvoExtension::MyInvoke(
        this,
        [text] {
          engine::Log::Info(std::string(kTag) + "提示 " + engine::ToUtf8(text));
          AndroidToast::MakeToast(text);
        },
        toastDelay);
  }
}

void SharedComponentsDemo::StartWheel() {
  OnRudderOnce* w = wheel.Get();
  if (!w) return;
  // Both directions count in the same _steps: two clockwise steps and one anticlockwise step log
  // 1, 2 and 3.
  w->turnClockWise = [this] {
    engine::Log::Info(std::string(kTag) + "顺时针第" + std::to_string(++_steps) + "步");
  };
  w->turnAntiClockWise = [this] {
    engine::Log::Info(std::string(kTag) + "逆时针第" + std::to_string(++_steps) + "步");
  };
  w->onDropMe = [] { engine::Log::Info(std::string(kTag) + "船舵结束"); };
}

void SharedComponentsDemo::StartLyrics() {
  AudioFollowLyrics* l = lyrics.Get();
  if (!l) return;
  auto text = engine::Engine::Current().Assets().Load<engine::TextAsset>(lyricPath);
  if (!text) return;
  // Timings, texts, clip, type and the finish handler are all in place before doWhenStartPlay is
  // called last, so the narration starts fully configured.
  l->SetContents(LyricTiming::FromAuthored(text->Text()));
  l->SetTextComps(texts);
  l->SetClip(clip);
  l->SetPlayingType(static_cast<EnumAudioLyricsType>(playingType));
  l->doWhenfinishPlay = [] { engine::Log::Info(std::string(kTag) + "朗读完成"); };
  l->doWhenStartPlay();
}

void SharedComponentsDemo::OnClickRecord() {
  EnhancedVoiceRecorder* r = recorder.Get();
  if (!r) return;
  // A recorder that can't start reports it by throwing; caught here, the press ends in a log line
  // and no stop is scheduled.
  try {
    r->StartRecording(3, kRecording);
  } catch (const RecordingStartFailedException_zandor_20260822&) {
    engine::Log::Info(std::string(kTag) + "提示：话筒没有打开");
    return;
  }
  // StartRecording can return without a recording running, as when the permission is still being
  // asked for; then there is nothing to stop.
  if (r->isRecording) StartCoroutine(StopAfter(3), "StopAfter");
}

engine::Task SharedComponentsDemo::StopAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Looked up again after the wait, because the recorder may have been destroyed meanwhile.
  if (EnhancedVoiceRecorder* r = recorder.Get()) r->StopRecording();
}

void SharedComponentsDemo::OnClickPlay() {
  EnhancedVoiceRecorder* r = recorder.Get();
  if (!r) return;
  // The playback key is the recorded text plus a suffix, here "明_hasRecorded". A non-empty result
  // is a message for the learner, which is logged.
  std::u16string tip = r->PlaybackRecording(std::u16string(kRecording) + u"_hasRecorded");
  if (!tip.empty()) engine::Log::Info(std::string(kTag) + engine::ToUtf8(tip));
}

void SharedComponentsDemo::Update() {
  if (CardTurnOver* c = card.Get()) {
    // 0 is the front, 1 the back, and -1 means not seen yet. A card that starts on its front goes
    // from -1 to 0 silently; turning it gives 1 and logs the back once, not every frame.
    int face = c->IsFront() ? 0 : 1;
    if (face != _lastFace) {
      if (_lastFace >= 0)
        engine::Log::Info(std::string(kTag) + (face == 0 ? "卡片正面" : "卡片背面"));
      _lastFace = face;
    }
  }
}

}  // namespace zuvo
