#pragma once
// The mini audio player on the template "跨场景的资源/预制体-播放器模板": a title, a play/pause
// button and a close button over a list of clips that a playlist component fills. A tap on the
// player raises "OnClickMiniPlayer" on the event bus (the classical home's glyphs pause on it);
// while it exists its object carries the tag "系统迷你播放器". The close button runs
// `onClickBtnClose`, which the page that opened the player sets.
//
// Stands in for the poetry screens' player until they are built: one clip plays at a time on
// the player's own audio source, the next follows after `gapSeconds`, the list repeats.
//
// Lifecycle: Awake tags the object and adds the audio source; the playing task belongs to this
// component and ends with it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"

namespace engine {
class AudioSource;
}

namespace zuvo {

class MiniAudioPlayerMono : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr std::u16string_view kTag = u"系统迷你播放器";
  static constexpr std::u16string_view kClickEvent = u"OnClickMiniPlayer";

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::Button> btnClose;
  float gapSeconds = 0.5f;
  std::function<void()> onClickBtnClose;

  static void Describe(engine::FieldList<MiniAudioPlayerMono>& f);
  static void Register();

  // Replaces the list and plays it from its first clip.
  void SetPlaylist(std::vector<std::u16string> titles,
                   std::vector<std::shared_ptr<engine::AudioClip>> clips);
  void TogglePlay();
  bool IsPlaying() const { return _playing; }
  int CurrentIndex() const { return _index; }
  size_t Count() const { return _clips.size(); }

  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Task PlayList();
  void ShowTitle();

  std::vector<std::u16string> _titles;
  std::vector<std::shared_ptr<engine::AudioClip>> _clips;
  engine::Ref<engine::AudioSource> _source;
  engine::TaskHandle _task;
  int _index = 0;
  bool _playing = false;
  bool _wired = false;
};

}  // namespace zuvo
