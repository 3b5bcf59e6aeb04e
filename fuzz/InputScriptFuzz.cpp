// Input scripts (zuvo --script FILE).
#include "engine/render/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = engine::InputScript::Parse(fuzzsupport::Bytes(data, size), error, "fuzz.script");
  // A script that failed to parse tests false here, so LastFrame is asked only of an accepted one.
  if (script) (void)script->LastFrame();
  return 0;
}
