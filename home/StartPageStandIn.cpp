/*
 * Logs when the page starts and, when a button calls it by name, loads the pinyin home scene
 * through HZuvo.
 */
#include "home/StartPageStandIn.h"

#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void StartPageStandIn::Describe(engine::FieldList<StartPageStandIn>&) {}

void StartPageStandIn::Register() {
  engine::ComponentType::Register<StartPageStandIn>("StartPageStandIn");
  // Scene buttons find the method by this string, so it must keep matching the name stored in the
  // scene.
  engine::Methods::Register<StartPageStandIn>("OnClickPinYinCourse",
                                              &StartPageStandIn::OnClickPinYinCourse);
}

void StartPageStandIn::Start() {
  engine::Log::Info("[StartPageStandIn] 主页（代用）就绪");
}

void StartPageStandIn::OnClickPinYinCourse() {
  engine::Log::Info("[StartPageStandIn] 进入拼音课");
  HZuvo::Me().LoadScene_PinYinHome_zandor_20260529();
}

}  // namespace zuvo
