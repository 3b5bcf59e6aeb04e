/*
 * Each coroutine leaves its next due time in its promise and suspends; the caller compares it with
 * the clock and resumes the handle.
 */
#include "bench/core/Baseline.h"

namespace baseline {

namespace {
struct Spinner : Behaviour {
  float angle = 0, speed = 1;
  void Update() override { angle += speed; }
};

struct Wait {
  double* now;
  double period;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Co::promise_type> h) noexcept {
    // With *now at 2.0 and period 0.5, due becomes 2.5.
    h.promise().due = *now + period;
  }
  void await_resume() const noexcept {}
};
}  // namespace

std::unique_ptr<Behaviour> MakeSpinner() { return std::make_unique<Spinner>(); }

// Starts suspended, so the first resume only sets due and the second counts. It never returns, so
// the holder must destroy the handle.
Co Ticker(double* now, double period, int* counter) {
  for (;;) {
    co_await Wait{now, period};
    ++*counter;
  }
}

void CopyTree(const std::vector<FlatNode>& from, std::vector<FlatNode>& to) { to = from; }

}  // namespace baseline
