#pragma once
// The contract both poem pages keep (the picture poem and the poem boss level): OnLeavePage is
// raised when the page is finished, and the page then forgets its listeners.
#include <functional>

#include "util/ListenerId.h"

namespace zuvo {

class IPoetryContent {
 public:
  virtual ~IPoetryContent() = default;
  virtual ListenerId AddOnLeavePage(std::function<void()> action) = 0;
  virtual void RemoveOnLeavePage(ListenerId id) = 0;
};

}  // namespace zuvo
