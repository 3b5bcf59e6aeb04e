/*
 * Runs completion callbacks once, either when the operation finishes or at registration if it
 * already has.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/DispatchScope.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
void RunCallback(const std::function<void(AsyncOperation&)>& cb, AsyncOperation& op) {
  DispatchScope scope;
  // An exception stops here, so the remaining callbacks still run.
  try {
    cb(op);
  } catch (const std::exception& e) {
    Log::Exception(std::string("[AsyncOperation] completion callback threw: ") + e.what(),
                   "completion callback");
  } catch (...) {
    Log::Exception("[AsyncOperation] completion callback threw: unknown exception",
                   "completion callback");
  }
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    RunCallback(callback, *this);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  // done_ is already set and the list moved out, so a callback that registers another runs it at
  // once instead of growing the list being walked.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& cb : callbacks) RunCallback(cb, *this);
}

}  // namespace engine
