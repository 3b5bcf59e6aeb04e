#pragma once
// The bridge review family: its components and its entry in the game registry (the
// after-lesson "桥上认字复习", played by FlowLineRecogWord; its sweep slot uninstalls it).
namespace zuvo {

void RegisterRecogWord();

}  // namespace zuvo
