#pragma once
// The history timeline's components ("ChinaHistory", "ChinaHistoryRotateRudder") and the view's
// methods by name. No link plays it: it sits in the wiki side-game box's container.
namespace zuvo {

void RegisterChinaHistory();

}  // namespace zuvo
