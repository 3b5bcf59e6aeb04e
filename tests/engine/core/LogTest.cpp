/*
 * Checks logging under threads and re-entry. Lines written at the same time reach listeners and
 * the recent-lines ring unbroken, and removing a listener waits for a call still running on
 * another thread, but not for one on the removing thread itself. The tests use atomics as gates to
 * hold a listener at a known point.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Log::ClearRecent();
  }
};

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
  std::atomic<int> heard{0};
  int id = Log::AddListener([&](const LogMessage& m) {
    // rfind with position 0 is a prefix test, so a line mixed with another at its start is not
    // counted.
    if (m.text.rfind("[LogTest] line ", 0) == 0) ++heard;
  });
  constexpr int kThreads = 4, kLines = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i)
        Log::Info("[LogTest] line " + std::to_string(t) + "." + std::to_string(i));
    });
  for (auto& t : threads) t.join();
  Log::RemoveListener(id);
  EXPECT_EQ(heard.load(), kThreads * kLines);
  auto recent = Log::Recent();
  // 4 * 100 lines are written; a ring smaller than that keeps only its capacity.
  ASSERT_EQ(recent.size(), Log::RingCapacity() < size_t(kThreads * kLines)
                               ? Log::RingCapacity()
                               : size_t(kThreads * kLines));
  for (auto& line : recent) EXPECT_EQ(line.rfind("[LogTest] line ", 0), 0u) << line;
}

TEST_F(LogTest, RemoveListenerWaitsForACallOnAnotherThread) {
  std::atomic<bool> entered{false}, release{false}, finished{false}, removed{false};
  int id = Log::AddListener([&](const LogMessage&) {
    entered = true;
    while (!release) std::this_thread::yield();
    finished = true;
  });
  std::thread writer([] { Log::Info("[LogTest] hello"); });
  while (!entered) std::this_thread::yield();
  bool finishedWhenRemoved = false;
  std::thread remover([&] {
    Log::RemoveListener(id);
    // Read straight after the removal returns, so it tells whether the listener had finished by
    // then.
    finishedWhenRemoved = finished;
    removed = true;
  });
  // Give a RemoveListener that does not wait the time to return early.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(removed) << "returned while the listener still ran";
  // Has to come before the joins: the listener spins until it is set, and the remover waits for
  // the listener.
  release = true;
  remover.join();
  writer.join();
  EXPECT_TRUE(finishedWhenRemoved);
}

TEST_F(LogTest, AListenerMayRemoveItselfAndLogFromInside) {
  int calls = 0;
  int id = 0;
  // `id` is captured by reference, since its value exists only after AddListener returns. The
  // nested line has another text, so the recursion stops after one level.
  id = Log::AddListener([&](const LogMessage& m) {
    ++calls;
    if (m.text == "[LogTest] first") {
      Log::Info("[LogTest] from inside");
      Log::RemoveListener(id);  // its own call is running on this thread: no wait
    }
  });
  Log::Info("[LogTest] first");
  Log::Info("[LogTest] after");
  EXPECT_EQ(calls, 2) << "the first line and the one logged from inside, nothing after";
}

}  // namespace
