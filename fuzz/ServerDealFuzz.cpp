// The handlers of the server's replies, applied to an account stored on the device: the first
// byte picks the handler, the rest is the reply as the transport hands it. Each input starts
// from an empty store, and the frame after it runs what the handler started.
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "services/ServicesHooks.h"
#include "sync/ServerInteraction.h"
#include "sync/SyncHooks.h"
#include "engine/core/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = fuzzsupport::TheEngine();
  static const bool ready = [] {
    zuvo::HZuvo::InstallPrefsHooks();
    zuvo::ServerInteraction::InstallSeams();
    zuvo::InstallSyncHooks();
    zuvo::InstallServicesHooks();
    zuvo::InstallDiagnosticsHooks();
    zuvo::HZuvo::Me().Dashboard();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  engine::Preferences::App().DeleteAll();
  constexpr std::u16string_view kPhone = u"13800138000";
  zuvo::HPrefs::Me().SetUserPhoneNumber(kPhone);
  using zuvo::ServerInteraction;
  using Handler = ServerInteraction::Outcome (ServerInteraction::*)(std::u16string, std::u16string);
  static constexpr Handler kHandlers[] = {
      &ServerInteraction::DealGetBasicConfigAction,
      &ServerInteraction::DealGetMyData,
      &ServerInteraction::DealUploadLocalInfoToPHP,
      &ServerInteraction::DealReturnData,
      &ServerInteraction::DealFinishOnceStudy,
      &ServerInteraction::DealIsDebugPhoneAction,
      &ServerInteraction::DealNotRead,
  };
  constexpr size_t kCount = sizeof kHandlers / sizeof kHandlers[0];
  const Handler handler = kHandlers[data[0] % kCount];
  // Odd selectors hand the reply over as a failure's tip: the handlers meet both.
  const bool failed = (data[0] / kCount) % 2 == 1;
  ServerInteraction interaction;
  interaction.SetRequestPhone(kPhone);
  (interaction.*handler)(fuzzsupport::Text(data + 1, size - 1),
                         failed ? u"HTTP/1.1 503 Service Unavailable" : u"网络正常");
  engine.Step(0.02);
  return 0;
}
