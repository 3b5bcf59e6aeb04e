#pragma once
// The dog review family: its components, the data asset it reads, and its entry in the game
// registry (the template "小复习", no controller: the driver's sweep calls Game_dog::Uninstall
// through the road seams while Game_dog::Instance lives).
namespace zuvo {

void RegisterXiaoFuXi();

}  // namespace zuvo
