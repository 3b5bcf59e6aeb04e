#pragma once
// One crash report: attributes (texts by name), a classifier, the logical stack and attachments.
// Attributes every report carries: "error.type" ("Exception", "Message" or "Crash"),
// "error.message", "scene.active", "device.model", "uname.sysname", "cpu.count",
// "application.version" and "os.version". The stack is logical frames, innermost first, one a line
// as "ns.Type.Method (args) (file:line)" (LogicalFrame). Attachments are named byte blobs the
// capture or the before-send hook adds (the capture adds the newest log lines as "log.txt").
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crash {

struct Attachment {
  std::string name;
  std::string contentType;
  std::string bytes;
};

class Report {
 public:
  std::map<std::string, std::string, std::less<>> attributes;
  std::string classifier;
  std::string stackTrace;
  std::vector<Attachment> attachments;

  // "" when absent.
  std::string Attribute(std::string_view name) const;
  // The first line of the stack ("" without one).
  std::string TopFrame() const;
  // Null when absent.
  const Attachment* FindAttachment(std::string_view name) const;
};

}  // namespace engine::crash
