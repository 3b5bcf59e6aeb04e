#pragma once
// The classical home page's flow controller: the single entry OnCall through which the page's
// pieces (dialog queue, lighthouses, titles, detectors, scroll view, buttons) report, and the
// dispatch of every event to the screen component. Every call first adds "Main Menu: " + the
// event's name to the local operation log; values outside the enumeration only log.
//
// Lifecycle: a lazily made singleton that outlives the scene; each visit registers its screen
// component as `myMono` (a Ref: events after the page is gone find none and stop). Main thread.
#include <string_view>

#include "engine/core/Object.h"
#include "home/EnumSceneOne.h"

namespace zuvo {

class FlowLineStartSceneMono;

class FlowLineStartScene {
 public:
  static constexpr std::u16string_view TASK_ShowAll = u"全部可见，部分是点亮";
  static constexpr std::u16string_view TASK_OnOrOff = u"滑动时，判断自己是否需要点亮或熄灭";

  static FlowLineStartScene& Instance();

  engine::Ref<FlowLineStartSceneMono> myMono;

  void OnCall(EnumSceneOne e);
  // The drag flag of the scroll view two levels above the road's content; false without one.
  bool IsScrollMoving() const;
  void ClearData() {}
};

}  // namespace zuvo
