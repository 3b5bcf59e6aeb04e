#pragma once
// The gift-box family: its two components and its entry in the game registry (the after-lesson
// template "惊喜开盲盒" and the daily twin "开盲盒-开场复习"; no controller, no sweep slot: the
// sweep's removal of the last link ends it).
namespace zuvo {

void RegisterOpenGiftBox();

}  // namespace zuvo
