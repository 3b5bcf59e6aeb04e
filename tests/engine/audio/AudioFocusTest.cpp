/*
 * Drives AudioFocus through requests, refusals, outside changes and abandons, and checks that
 * listeners hear a change of state and not each call.
 */
#include "engine/audio/AudioFocus.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AudioFocusTest, ListenersHearEachChangeOnce) {
  AudioFocus focus;
  std::vector<bool> heard;
  int id = focus.AddListener([&](bool has) { heard.push_back(has); });
  EXPECT_TRUE(focus.Request());
  EXPECT_TRUE(focus.Request());  // already held: no second change
  focus.NotifyChange(false);     // another app took it
  EXPECT_FALSE(focus.HasFocus());
  focus.SetGrantRequests(false);
  // A refused request changes nothing, so listeners stay quiet, yet it still counts towards the
  // four requests below.
  EXPECT_FALSE(focus.Request());
  EXPECT_FALSE(focus.HasFocus());
  focus.SetGrantRequests(true);
  focus.Request();
  focus.Abandon();
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(focus.RequestCount(), 4);
  EXPECT_EQ(focus.AbandonCount(), 1);
  focus.RemoveListener(id);
  focus.Request();
  EXPECT_EQ(heard.size(), 4u);
}

TEST(AudioFocusTest, AListenerMayRemoveItselfWhileCalled) {
  AudioFocus focus;
  int calls = 0;
  int id = 0;
  id = focus.AddListener([&](bool) {
    ++calls;
    // Removal happens inside the notification itself, so the list of listeners changes while it is
    // being called.
    focus.RemoveListener(id);
  });
  focus.Request();
  focus.Abandon();
  EXPECT_EQ(calls, 1);
}

}  // namespace
