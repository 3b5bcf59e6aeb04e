#pragma once
// The headless demo of the facade spine: a component placed in the demo scenes (fixture content)
// that, in its first scene, sets a run-time flag, starts a tracked task and a reminder timer on
// the state object, and then walks through the scenes by HZuvo::MyLoadScene, one second each. In
// every scene it logs what the state object carries, and in the last one the local operation
// log, so a run shows "仪表盘" surviving the loads with its flags, tasks and timers.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace zuvo {

class FacadeDemo : public engine::Component {
 public:
  int step = 1;              // 1 in the first scene: it starts the background work
  std::u16string nextScene;  // empty in the last scene

  static void Describe(engine::FieldList<FacadeDemo>& f);

 protected:
  void Start() override;

 private:
  engine::Task LoadNextLater();
  void Report();
};

}  // namespace zuvo
