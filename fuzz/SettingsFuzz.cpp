// The data folder's settings.json, and the values read from it as numbers.
#include "engine/core/Settings.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TheEngine();
  fuzzsupport::WriteScratch(engine::Settings::kFileName, fuzzsupport::Bytes(data, size));
  // A new object for each input keeps values of an earlier file out. Load is given only the
  // folder, so the file has to be written under kFileName beforehand.
  engine::Settings settings;
  settings.Load(fuzzsupport::ScratchFolder());
  for (const char* key : {"server", "server_address", "report_message_url", "ca_file",
                          "http_request_max_bytes", "http_response_max_bytes", "low_memory_mb",
                          "report_outbox_max_bytes", "report_retry_seconds"}) {
    (void)settings.Get(key);
    (void)settings.GetInt(key, 7);
  }
  return 0;
}
