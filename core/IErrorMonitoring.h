#pragma once
// Seam to the error reporter (the component on the object "收集报错信息"). The facade's
// SendErrorToMonitor finds the implementation on that object and passes both texts unchanged.
// Callers rely on the call returning at once and never throwing: the report is built and
// delivered later by the reporter. The reporter may drop kinds of messages that it only stashes.
#include <string_view>

namespace zuvo {

class IErrorMonitoring {
 public:
  virtual ~IErrorMonitoring() = default;
  virtual void SendErrorToMonitoring(std::u16string_view errorMessage,
                                     std::u16string_view detail) = 0;
};

}  // namespace zuvo
