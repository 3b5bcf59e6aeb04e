#pragma once
// The handle that an event of a shared interface gives back for a listener it added, so that the
// owner removes exactly that listener. 0 is never a valid handle.
namespace zuvo {

using ListenerId = int;

}  // namespace zuvo
