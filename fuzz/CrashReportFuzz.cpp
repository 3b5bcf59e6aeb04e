// The crash report a fatal signal left in the data folder, as the next run reads it.
#include "engine/crash/CrashCapture.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzzsupport::WriteScratch(engine::crash::CrashCapture::kPendingFile,
                                              fuzzsupport::Bytes(data, size));
  if (auto report = engine::crash::CrashCapture::ReadPending(file)) {
    (void)report->Attribute("error.message");
  }
  return 0;
}
