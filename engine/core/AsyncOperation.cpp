#include "engine/core/AsyncOperation.h"

#include "engine/core/Log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    callback(*this);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  auto callbacks = std::move(completed_);
  for (auto& cb : callbacks) {
    try {
      cb(*this);
    } catch (const std::exception& e) {
      Log::Exception(std::string("[AsyncOperation] completion callback threw: ") + e.what(), "");
    } catch (...) {
      Log::Exception("[AsyncOperation] completion callback threw", "");
    }
  }
}

}  // namespace engine
