#pragma once
// The wiki side games' components (the box, the maps, the hit target, the event template). No
// lesson link plays them: the scene "百科小游戏" carries their template, so there is no entry in
// the game registry.
namespace zuvo {

void RegisterWikiSideGames();

}  // namespace zuvo
