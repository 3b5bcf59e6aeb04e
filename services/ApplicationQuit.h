#pragma once
// The back key outside the study and review screens: on a back press it sends the app to the
// background (SendToBackground on the state object), unless the back stack (BackEventManager)
// answers the press, so that one press never both runs a screen's back action and leaves the app.
//
// It lives on the state object and acts only while enabled: every facade scene change adds it
// when missing and enables it, then disables it for the four study and review scenes; the
// parents' gate enables it while shown. Update: the back key went down this frame. Main thread.
#include <array>
#include <string_view>

#include "data/AllConst.h"
#include "engine/core/Component.h"

namespace zuvo {

class DashboardMono;

class ApplicationQuit : public engine::Component {
 public:
  static constexpr std::array<std::u16string_view, 4> kStudyAndReviewScenes = {
      AllConst::Scene_GameCat_03, AllConst::Scene_GameXiaoFuXi_03, AllConst::Scene_GameIdiom_03,
      AllConst::Scene_StudyWord_03};

  static bool IsStudyOrReviewScene(std::u16string_view sceneName);
  // What a facade scene change does with the component for the scene it goes to.
  static ApplicationQuit& ApplyForScene(DashboardMono& dashboard, std::u16string_view sceneName);

 protected:
  void Update() override;
};

}  // namespace zuvo
