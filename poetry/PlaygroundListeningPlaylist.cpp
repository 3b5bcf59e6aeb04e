/*
 * Loads the clip of each playlist entry once, at Start, and hands titles and clips to the mini
 * player on the same object. Without that player no clip is loaded.
 */
#include "poetry/PlaygroundListeningPlaylist.h"

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "poetry/MiniAudioPlayerMono.h"

namespace zuvo {

void PlaygroundListeningPlaylist::Start() {
  MiniAudioPlayerMono* player = gameObject()->GetComponent<MiniAudioPlayerMono>();
  if (!player) {
    engine::Log::Warning("[PlaygroundListeningPlaylist] " + engine::ToUtf8(gameObject()->Name()) +
                         " 上没有迷你播放器");
    return;
  }
  std::vector<std::u16string> titles;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (const Entry& e : Entries()) {
    auto clip = HZuvo::Me().MyLoad<engine::AudioClip>(e.clip, UserType::CurrentLink);
    if (!clip) {
      engine::Log::Warning("[PlaygroundListeningPlaylist] 缺少音频: " + engine::ToUtf8(e.clip));
      // Skipping here, before either push, keeps titles and clips the same length, so an index
      // means the same entry in both.
      continue;
    }
    titles.push_back(e.title);
    clips.push_back(std::move(clip));
  }
  engine::Log::Info("[PlaygroundListeningPlaylist] " + engine::ToUtf8(gameObject()->Name()) +
                    " 播放列表: " + std::to_string(clips.size()) + " 个");
  player->SetPlaylist(std::move(titles), std::move(clips));
}

}  // namespace zuvo
