#pragma once
// Registers the course's component types under the names its content files use. The course's
// own dialog box, scene transition and lesson carousel carry course names
// ("ZuvoPinYin.DialogueBox", "ZuvoPinYin.SceneTransition",
// "ZuvoPinYin.FeatureShowcaseCarouselMono") so that they never meet the main app's types of the
// same class name. Called once at boot.

namespace zuvo::pinyin {

void RegisterComponents();

}  // namespace zuvo::pinyin
