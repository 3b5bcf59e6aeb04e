#pragma once
// Stands in for the main app's home screen "01首页面" until that screen is built: the scene's
// buttons call it by name. "OnClickPinYinCourse" enters the pinyin course through the facade
// (HZuvo::LoadScene_PinYinHome_zandor_20260529), which remembers this scene as the way back.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class StartPageStandIn : public engine::Component {
 public:
  static void Describe(engine::FieldList<StartPageStandIn>& f);
  // The type and its scene-callable methods.
  static void Register();

  void OnClickPinYinCourse();

 protected:
  void Start() override;
};

}  // namespace zuvo
