#pragma once
// Beside the error reporter on "收集报错信息": when it wakes it sets the crash capture's
// before-send hook, which hands every captured report to ZuvoBacktraceReporter::Instance() and
// always answers "consumed", so the capture itself keeps and uploads nothing. With no reporter
// the hook does nothing; with no crash capture installed (tests, tools) it logs one line.
//
// The hook stays set when the initializer goes: it looks the reporter up on every report.
#include "engine/core/Component.h"

namespace zuvo {

class ZuvoBacktraceInitializer : public engine::Component {
 public:
  // Sets the hook on the installed capture; false (logged) when there is none.
  static bool InstallHook();

 protected:
  void Awake() override;
};

}  // namespace zuvo
