// The error reports' outbox file, as a new run reads it back.
#include "diagnostics/ReportOutbox.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TheEngine();
  fuzzsupport::WriteScratch(zuvo::ReportOutbox::kFileName, fuzzsupport::Bytes(data, size));
  zuvo::ReportOutbox outbox(fuzzsupport::ScratchFolder(), zuvo::ReportOutbox::Limits{});
  outbox.Load();
  (void)outbox.Bytes();
  if (const auto* due = outbox.Due(1e9)) (void)outbox.IsQueuedDocument(due->document);
  return 0;
}
