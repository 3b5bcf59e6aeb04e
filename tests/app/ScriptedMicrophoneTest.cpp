// The `--mic LIST` parser: "none", one entry per recording (a WAV path or "silence"), and the
// lists it refuses with their reason.
#include "app/ScriptedMicrophone.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

const std::string kClip = ZUVO_SOURCE_DIR "/tests/fixtures/audio/a1.wav";

TEST(ScriptedMicrophone, ListsAndTheirPlans) {
  struct Row {
    const char* name;
    std::string list;
    bool ok;
    bool noDevice;
    std::vector<std::string> recordings;
    const char* error;
  };
  const Row rows[] = {
      {"no device", "none", true, true, {}, ""},
      {"silence then a clip", "silence," + kClip, true, false, {"", kClip}, ""},
      {"one clip", kClip, true, false, {kClip}, ""},
      {"an empty entry", "silence,,silence", false, false, {}, "an empty entry"},
      {"a trailing comma", "silence,", false, false, {}, "an empty entry"},
      {"a missing file", "/nonexistent/x.wav", false, false, {}, "no such sound file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedMicrophone::Plan plan;
    std::string error;
    EXPECT_EQ(ScriptedMicrophone::Parse(row.list, plan, error), row.ok);
    if (!row.ok) {
      EXPECT_NE(error.find(row.error), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(plan.noDevice, row.noDevice);
    EXPECT_EQ(plan.recordings, row.recordings);
  }
}

}  // namespace
}  // namespace zuvo
