/*
 * Connects the crash capture to the error reporter: Awake runs InstallHook, whose callback passes
 * each captured report on to OnIntercept.
 */
#include "diagnostics/ZuvoBacktraceInitializer.h"

#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/core/Log.h"
#include "engine/crash/CrashCapture.h"

namespace zuvo {

bool ZuvoBacktraceInitializer::InstallHook() {
  engine::crash::CrashCapture* capture = engine::crash::CrashCapture::Current();
  if (!capture) {
    engine::Log::Info(
        "[ZuvoBacktraceInitializer] no crash capture installed: errors are not reported");
    return false;
  }
  capture->SetBeforeSend([](engine::crash::Report& report) {
    // Looked up per report, so a reporter that wakes after the hook was set still gets the later
    // ones.
    if (ZuvoBacktraceReporter* reporter = ZuvoBacktraceReporter::Instance())
      reporter->OnIntercept(&report);
    return false;  // consumed: the capture never keeps or sends a report
  });
  return true;
}

void ZuvoBacktraceInitializer::Awake() {
  InstallHook();
}

}  // namespace zuvo
