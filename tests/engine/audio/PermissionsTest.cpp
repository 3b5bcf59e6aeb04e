/*
 * Checks a permission store that answers requests without an engine or a real dialog: a request
 * takes the prepared answer, or Granted if none was set, updates the state and runs the callback
 * before it returns.
 */
#include "engine/audio/Permissions.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(PermissionsTest, ARequestIsAnsweredAtOnceAndCounted) {
  Permissions p;
  const char* mic = Permissions::kMicrophone;
  EXPECT_EQ(p.State(mic), PermissionState::NotAsked);
  EXPECT_FALSE(p.Has(mic));
  std::vector<PermissionState> answers;
  p.Request(mic, [&](PermissionState s) { answers.push_back(s); });
  EXPECT_TRUE(p.Has(mic));
  p.SetAnswer(mic, PermissionState::Denied);
  p.Request(mic, [&](PermissionState s) { answers.push_back(s); });
  EXPECT_EQ(p.State(mic), PermissionState::Denied);
  EXPECT_EQ(answers,
            (std::vector<PermissionState>{PermissionState::Granted, PermissionState::Denied}));
  EXPECT_EQ(p.RequestCount(mic), 2);
  EXPECT_EQ(p.RequestCount("android.permission.CAMERA"), 0);
}

TEST(PermissionsTest, ADismissedDialogLeavesTheStateAndTheSettingsPageIsCounted) {
  Permissions p;
  p.SetState("x", PermissionState::Denied);
  // NotAsked as the answer stands for a dialog closed without a choice, so the earlier Denied has
  // to survive the request.
  p.SetAnswer("x", PermissionState::NotAsked);
  p.Request("x");
  EXPECT_EQ(p.State("x"), PermissionState::Denied);
  p.OpenAppSettings();
  EXPECT_EQ(p.SettingsOpenedCount(), 1);
  Log::SetEchoToStdout(false);
  p.Request("");  // logged, nothing recorded
  EXPECT_EQ(p.RequestCount(""), 0);
}

}  // namespace
