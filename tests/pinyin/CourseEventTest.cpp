#include "pinyin/CourseEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zuvo::pinyin {
namespace {

TEST(CourseEventTest, AConnectionListensUntilItGoesAndOutlivesItsEventSafely) {
  CourseEvent<int> event;
  int heard = 0;
  {
    engine::Connection c = event.Connect([&](int v) { heard += v; });
    event.Raise(1);
    EXPECT_TRUE(c.Connected());
  }
  event.Raise(10);
  EXPECT_EQ(heard, 1) << "gone with its connection";
  EXPECT_FALSE(event.HasListeners());

  // Moved into a member slot, disconnected by hand, replaced: each slot holds one listener.
  engine::Connection slot;
  slot = event.Connect([&](int v) { heard += 100 * v; });
  slot = event.Connect([&](int v) { heard += 1000 * v; });
  event.Raise(1);
  EXPECT_EQ(heard, 1001) << "assigning over a connection ends the old one";
  slot.Disconnect();
  slot.Disconnect();
  event.Raise(1);
  EXPECT_EQ(heard, 1001);

  // The event goes first (a view destroyed before its card): the connection has nothing left.
  auto owned = std::make_unique<CourseEvent<int>>();
  std::optional<engine::Connection> late(owned->Connect([&](int) { ++heard; }));
  owned.reset();
  late.reset();

  // A copy of an event has the same listeners, registered anew: disconnecting in one leaves the
  // other alone.
  CourseEvent<int> original;
  engine::Connection inOriginal = original.Connect([&](int) { ++heard; });
  CourseEvent<int> copy = original;
  inOriginal.Disconnect();
  heard = 0;
  copy.Raise(0);
  original.Raise(0);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace zuvo::pinyin
