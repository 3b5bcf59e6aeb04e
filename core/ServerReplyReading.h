#pragma once
// The server transport reads a large reply on a worker thread before its handler runs
// (core/HZuvoServer.cpp). Main thread only.

namespace zuvo {

// Replies whose transfer ended and which a worker thread is still reading (tests wait for 0).
int ServerRepliesBeingRead();

}  // namespace zuvo
