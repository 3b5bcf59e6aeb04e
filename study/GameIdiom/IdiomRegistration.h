#pragma once
// The idiom story reader's family: its components (the page and the stand-in list of the idiom
// scene) and its entry in the game registry (the page "成语故事", the sweep slot
// "FlowLineGameIdiom" that uninstalls a page still open).
namespace zuvo {

void RegisterGameIdiom();

}  // namespace zuvo
