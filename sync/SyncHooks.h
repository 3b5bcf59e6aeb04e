#pragma once
// Fills the facade's hooks (core/FacadeHooks.h) that sync/ answers, on the current engine. The
// app's start-up calls it once per engine; so do the tests that exercise those calls.

namespace zuvo {

void InstallSyncHooks();

}  // namespace zuvo
