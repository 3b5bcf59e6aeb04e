#pragma once
// Seam to the idiom story reader. OnFinish is raised at most once per reader, when the story has
// been read to its end, after which the reader forgets its listeners. Uninstall destroys the
// reader's background and its own scene object and stops its tasks.
#include <functional>

#include "util/ListenerId.h"

namespace zuvo {

class IGameIdiom {
 public:
  virtual ~IGameIdiom() = default;
  virtual ListenerId AddOnFinish(std::function<void()> action) = 0;
  virtual void RemoveOnFinish(ListenerId id) = 0;
  virtual void Uninstall() = 0;
};

}  // namespace zuvo
