/*
 * Lookups on a report that turn a missing attribute or attachment into an empty result.
 */
#include "engine/crash/Report.h"

namespace engine::crash {

std::string Report::Attribute(std::string_view name) const {
  auto it = attributes.find(name);
  return it == attributes.end() ? std::string() : it->second;
}

std::string Report::TopFrame() const {
  return stackTrace.substr(0, stackTrace.find('\n'));
}

// The result points into attachments and dangles once that vector reallocates.
const Attachment* Report::FindAttachment(std::string_view name) const {
  for (const Attachment& a : attachments)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace engine::crash
