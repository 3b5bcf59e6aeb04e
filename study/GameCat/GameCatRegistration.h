#pragma once
// The cat review family: its components, the methods its template binds, and its entry in the
// game registry (the link "小猫复习", the controller, its slot in the uninstall sweep).
namespace zuvo {

void RegisterGameCat();

}  // namespace zuvo
