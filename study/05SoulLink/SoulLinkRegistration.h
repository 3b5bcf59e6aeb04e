#pragma once
// The radical ring family: its components and its entry in the game registry (the link
// "偏旁魂环", played by FlowLineSoulLink; its sweep slot uninstalls it). No lesson step makes
// it: a scene or template that carries its game plays it.
namespace zuvo {

void RegisterSoulLink();

}  // namespace zuvo
