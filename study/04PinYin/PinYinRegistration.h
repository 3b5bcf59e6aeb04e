#pragma once
// The pinyin keyboard family: its components, the methods templates may bind, and its entry in
// the game registry (the link "03拼音", the controller, its slot in the uninstall sweep).
namespace zuvo {

void RegisterPinYin();

}  // namespace zuvo
