// The stored uploads waiting for the server, as the outbox reads them back at launch.
#include "data/HPrefs.h"
#include "sync/ServerOutbox.h"
#include "engine/core/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TheEngine();
  engine::Preferences::App().DeleteAll();
  zuvo::HPrefs::Me().SetServerOutboxText(fuzzsupport::Text(data, size));
  for (const zuvo::ServerOutbox::Entry& e : zuvo::ServerOutbox::Entries()) {
    (void)zuvo::ServerOutbox::Keeps(e.action);
    (void)zuvo::ServerOutbox::Waiting(e.action, e.phone);
  }
  (void)zuvo::ServerOutbox::Count();
  return 0;
}
