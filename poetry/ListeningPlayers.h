#pragma once
// Creates a listening player: the mini player's template with the playlist adapter its name
// selects. Shared by the home pages and the classical home's fold-out menu.
//
// In order: the object tagged "系统迷你播放器" (an earlier player or search box) is destroyed; a
// copy of "跨场景的资源/预制体-播放器模板" (facade cache, study-link scope) is made under
// `parent`; `onClose`, when set, becomes the player's close action; the copy is named `name`; the
// adapter whose playlist is `name` ("听古诗", "听成语", "上下五千年") is added, none for any other
// name. Returns the player, or null (logged) without the template. Main thread only; the caller
// keeps the result as an engine::Ref.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace zuvo {

engine::GameObject* CreateListeningPlayer(engine::GameObject& parent, std::u16string_view name,
                                          std::function<void()> onClose);

}  // namespace zuvo
