#pragma once
// The writing family: its component types, and its games (照着写, 消消乐, 写字消消乐复习) in the
// engine's game registry with the controller's sweep slot "FlowLineGameWriting" and the study
// screen's two hand-overs (the replay count's reset, the batch review's new fruit).
namespace zuvo {

void RegisterWritingGames();

}  // namespace zuvo
