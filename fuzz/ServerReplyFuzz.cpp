// The server's replies as the reply record reads them, as bytes and as the transport's text.
#include "data/PHPReturnInfo.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zuvo::PHPReturnInfo;
  for (const PHPReturnInfo::Parsed& parsed :
       {PHPReturnInfo::Parse(fuzzsupport::Bytes(data, size)),
        PHPReturnInfo::Parse(fuzzsupport::Text(data, size))}) {
    (void)parsed.Describe();
    if (parsed.info) {
      (void)parsed.info->Accepted();
      (void)parsed.info->Present("status");
    }
  }
  return 0;
}
