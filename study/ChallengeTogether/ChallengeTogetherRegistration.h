#pragma once
// The challenge-together family: its component (and the methods its template binds) and its
// entry in the game registry (the after-lesson template "挑战赛复习"; no controller, no sweep
// slot: the sweep's removal of the last link ends it).
namespace zuvo {

void RegisterChallengeTogether();

}  // namespace zuvo
