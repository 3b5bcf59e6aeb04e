#pragma once

namespace zuvo {

// The poem boss level "08大关卡": its component types and its family (the template, its slot in
// the uninstall sweep).
void RegisterGameBoss();

}  // namespace zuvo
