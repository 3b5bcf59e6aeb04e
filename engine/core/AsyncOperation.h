#pragma once
// Something that finishes over several frames (a scene load, a web request). Tasks can co_await
// it; completion callbacks run on the main thread in the frame it finishes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  // Scene loads hold at 0.9 until this is true, then activate at the end of that frame.
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // Runs at once when already done.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // Why the operation failed (it is done then), or empty.
  const std::string& Error() const { return error_; }

  // For the producer.
  void SetProgress(float p) { progress_ = p; }
  void Finish();
  // Finishes with `error` set.
  void Fail(std::string error) {
    error_ = std::move(error);
    Finish();
  }

 private:
  std::vector<std::function<void(AsyncOperation&)>> completed_;
  std::string error_;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
