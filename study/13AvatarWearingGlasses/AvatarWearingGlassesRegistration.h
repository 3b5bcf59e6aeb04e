#pragma once
// The glasses-show family: its two components, the option buttons' method (OnClickOption) and
// its entry in the game registry (the after-lesson "动物眼镜秀" and the daily "换装眼镜-开场复习";
// no controller: each game ends itself, the sweep's last step removes a live one).
namespace zuvo {

void RegisterAvatarWearingGlasses();

}  // namespace zuvo
