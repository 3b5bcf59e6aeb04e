/*
 * Ticker waits before it counts, so starting one adds nothing until its first period ends.
 */
#include "bench/core/BenchComponents.h"

namespace bench {

void Spinner::Update() { angle += speed; }

engine::Task Ticker(double period, int* counter) {
  for (;;) {
    co_await engine::Seconds(period);
    ++*counter;
  }
}

}  // namespace bench
