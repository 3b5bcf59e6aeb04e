#pragma once
// A wait for tasks: `co_await WaitForUserClick(u"开始按钮");` stays suspended while the event
// system's selected UI object is missing or has another name, and goes on in the frame in which
// an object of that name is selected (a press selects what it presses). Making one logs
// "等待点击" + name + "...".
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace zuvo {

class WaitForUserClick {
 public:
  explicit WaitForUserClick(std::u16string_view uiName);

  // True once the selected object has the name.
  bool Done() const;
  engine::WaitAwaiter operator co_await() const;

 private:
  std::u16string _UIName;
};

}  // namespace zuvo
