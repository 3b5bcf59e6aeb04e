#pragma once
// The pumpkin-lamp family: its components, the methods its template binds (the hat's clip calls
// OnHatAnimPlay and OnHatFall), and its entry in the game registry (the daily review's
// template "南瓜灯", the controller, its slot in the uninstall sweep).
namespace zuvo {

void RegisterPumpkinLamp();

}  // namespace zuvo
