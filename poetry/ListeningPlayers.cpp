/*
 * Copies the shared player template under a parent, stores the close action on the copy's player,
 * and adds the playlist component that matches the name. The close action goes in before the
 * player's Start runs, because Start wraps it with the destruction of the object.
 */
#include "poetry/ListeningPlayers.h"

#include <string>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/OnListenningFiveThousandYearsPlayer.h"
#include "poetry/PlaygroundListeningIdiomMono.h"
#include "poetry/PlaygroundListeningPoetryMono.h"

namespace zuvo {

engine::GameObject* CreateListeningPlayer(engine::GameObject& parent, std::u16string_view name,
                                          std::function<void()> onClose) {
  // Runs before the template is loaded, so an earlier player is gone even when the template is
  // missing and the result is null.
  if (engine::GameObject* other = engine::GameObject::FindWithTag(MiniAudioPlayerMono::kTag))
    engine::Destroy(other);
  auto made = HZuvo::Me().MyLoad<engine::Template>(
      std::u16string(HZuvo::kSharedFolder) + u"预制体-播放器模板", UserType::CurrentLink);
  if (!made || !made->Root()) {
    engine::Log::Warning(u"[ListeningPlayers] 播放器模板不存在：预制体-播放器模板");
    return nullptr;
  }
  engine::GameObject* player = engine::Instantiate(made->Root(), &parent);
  if (onClose)
    if (auto* mini = player->GetComponent<MiniAudioPlayerMono>())
      mini->onClickBtnClose = std::move(onClose);
  player->SetName(std::u16string(name));
  if (name == u"听古诗")
    player->AddComponent<PlaygroundListeningPoetryMono>();
  else if (name == u"听成语")
    player->AddComponent<PlaygroundListeningIdiomMono>();
  else if (name == u"上下五千年")
    player->AddComponent<OnListenningFiveThousandYearsPlayer>();
  return player;
}

}  // namespace zuvo
