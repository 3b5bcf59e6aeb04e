#pragma once
// Registers the course's component types under the names its content files use. The course's
// own dialog box and scene transition carry course names ("ZuvoPinYin.DialogueBox",
// "ZuvoPinYin.SceneTransition") so that they never meet the main app's types of the same class
// name. Called once at boot.

namespace zuvo::pinyin {

void RegisterComponents();

}  // namespace zuvo::pinyin
