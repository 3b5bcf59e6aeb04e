#pragma once
// The error the state object raises, uncaught inside a delayed call, when the server asks this
// device for its details: the error reporter recognises it by its type name in the message and
// sends a device-details report instead of a crash report.
#include <exception>
#include <string>

namespace zuvo {

class DeviceReportException : public std::exception {
 public:
  explicit DeviceReportException(std::u16string triggerReason)
      : triggerReason_(std::move(triggerReason)) {}

  // The standard message of an error without its own, naming the type.
  const char* what() const noexcept override {
    return "Exception of type 'DeviceReportException' was thrown.";
  }
  std::u16string_view ReportType() const { return u"DeviceReport"; }
  const std::u16string& TriggerReason() const { return triggerReason_; }

 private:
  std::u16string triggerReason_;
};

}  // namespace zuvo
