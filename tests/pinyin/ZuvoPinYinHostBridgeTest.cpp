/*
 * Drives the static bridge between the pinyin course and its host app against a recording host,
 * and checks both what reaches the host and what the course gets back. The fixture installs the
 * host for one test; the test sets the host's fields, calls the bridge, then reads the recorded
 * calls and lists. Naming an operation in throwIn makes the host fail there, which shows the
 * default the bridge answers instead of letting the exception out. The call record keeps growing,
 * so tests clear it before they count or expect it empty. The last test runs with no host at all.
 */
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"
#include "RecordingPinYinHost.h"
#include "engine/core/Assets.h"

namespace zuvo::pinyin {
namespace {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using testing::RecordingPinYinHost;

class ZuvoPinYinHostBridgeTest : public ::testing::Test {
 protected:
  RecordingPinYinHost host;
  // Must be declared after host: members are built in order and destroyed in reverse, so the
  // bridge lets go of the host before the host is destroyed.
  Bridge::ScopedHost scoped{&host};
};

TEST_F(ZuvoPinYinHostBridgeTest, ReturnSceneFallsBackWhenNeverWrittenOrEmpty) {
  struct Row {
    const char* name;
    bool written;
    std::u16string stored;
    std::string loaded;
  };
  // The two course scenes fall back like an empty value: returning to them would lead into the
  // course again, not out of it.
  const Row rows[] = {
      {"never written", false, u"", "LoadScene 01首页面"},
      {"written empty", true, u"", "LoadScene 01首页面"},
      {"a main-app scene", true, u"03小猫场景", "LoadScene 03小猫场景"},
      {"the course's own home", true, u"00HomePage", "LoadScene 01首页面"},
      {"the course's lesson", true, u"01Lesson", "LoadScene 01首页面"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one host, so the record and the preferences are emptied for each; otherwise a
    // key from an earlier row would still be there.
    host.calls.clear();
    host.enginePrefs.clear();
    // A missing key and a key holding an empty text are different states of the preferences, and
    // both must lead to the fallback.
    if (row.written) host.enginePrefs[u"PinYinReturnScene_zandor_20260603"] = row.stored;
    Bridge::LoadPinYinReturnScene_zandor_20260608(u"01首页面");
    EXPECT_EQ(host.calls.back(), row.loaded);
    // One load in total: an unusable stored scene is never tried before the fallback.
    EXPECT_EQ(host.Count("LoadScene"), 1);
  }
}

TEST_F(ZuvoPinYinHostBridgeTest, AReturnSceneTheHostDoesNotKnowFallsBackOrSaysSo) {
  testing::LogCatcher log;
  struct Row {
    const char* name;
    std::set<std::u16string> unknown;
    bool loaded;
    std::vector<std::string> loads;
  };
  // A load the host refuses is still recorded, so loads shows each attempt in order while loaded
  // tells whether one of them worked.
  const Row rows[] = {
      {"unknown stored scene: the fallback",
       {u"旧场景"},
       true,
       {"LoadScene 旧场景", "LoadScene 01首页面"}},
      {"both unknown: nothing",
       {u"旧场景", u"01首页面"},
       false,
       {"LoadScene 旧场景", "LoadScene 01首页面"}},
      {"known stored scene", {}, true, {"LoadScene 旧场景"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.calls.clear();
    host.unknownScenes = row.unknown;
    host.enginePrefs[u"PinYinReturnScene_zandor_20260603"] = u"旧场景";
    EXPECT_EQ(Bridge::LoadPinYinReturnScene_zandor_20260608(u"01首页面"), row.loaded);
    std::vector<std::string> loads;
    // Comparing at position 0 is a starts-with test; it keeps the scene loads and leaves out
    // whatever else the host recorded.
    for (const auto& c : host.calls)
      if (c.rfind("LoadScene ", 0) == 0) loads.push_back(c);
    EXPECT_EQ(loads, row.loads);
  }
  // The catcher spans all rows: the first message comes from the rows with an unknown stored
  // scene, the second from the row where the fallback is unknown too.
  EXPECT_TRUE(log.Contains("return scene '旧场景' was not loaded; trying '01首页面'"));
  EXPECT_TRUE(log.Contains("no way back"));
  // An exception from the host counts as a scene that was not loaded.
  host.throwIn = "LoadScene";
  EXPECT_FALSE(Bridge::LoadScene_zandor_20260608(u"00HomePage"));
}

TEST_F(ZuvoPinYinHostBridgeTest, SaveWritesThenFlushesAndReportsFailures) {
  std::string error;
  EXPECT_TRUE(Bridge::SavePinYinUserDataJson_zandor_20260608(u"{\"a\":1}", &error));
  EXPECT_EQ(Bridge::GetPinYinUserDataJson_zandor_20260608(), u"{\"a\":1}");
  // The flush carries a label telling its cause, save here and clear further down, and one save
  // makes exactly one flush.
  EXPECT_TRUE(host.Called("FlushPreferences save"));
  EXPECT_EQ(host.flushes, 1);

  // The empty text is stored as such and read back.
  EXPECT_TRUE(Bridge::SavePinYinUserDataJson_zandor_20260608(u""));
  EXPECT_EQ(Bridge::GetPinYinUserDataJson_zandor_20260608(), u"");

  // Something is stored first, so that the clearing has a text to remove.
  EXPECT_TRUE(Bridge::SavePinYinUserDataJson_zandor_20260608(u"x"));
  EXPECT_TRUE(Bridge::ClearPinYinUserDataJson_zandor_20260608());
  EXPECT_EQ(host.userDataJson, u"");
  EXPECT_EQ(host.calls.back(), "FlushPreferences clear");

  // The write goes through and only the flush fails: that alone makes the save report false.
  host.failFlush = true;
  EXPECT_FALSE(Bridge::SavePinYinUserDataJson_zandor_20260608(u"y", &error));
  EXPECT_EQ(error, "the preference store was not written to disk");
  // Reset so that the next failure can come only from the exception.
  host.failFlush = false;

  host.throwIn = "SetPinYinUserDataJson";
  EXPECT_FALSE(Bridge::SavePinYinUserDataJson_zandor_20260608(u"z", &error));
  // The exception's own text is handed on as the error.
  EXPECT_EQ(error, "host broke");
}

TEST_F(ZuvoPinYinHostBridgeTest, CourseLinesNeverReachTheHostLogs) {
  struct Row {
    const char* name;
    std::u16string line;
    bool reaches;
  };
  // A line is held back by how it begins. The course's prefix must be complete and start at the
  // first character, so one leading blank, or 拼音 alone, lets the line through to both lists.
  const Row rows[] = {
      {"course line", u"拼音课首页Awake完成", false},
      {"empty line", u"", false},
      {"other line", u"LoadScene: 00HomePage", true},
      {"prefix not at the start", u" 拼音课首页", true},
      {"shorter prefix", u"拼音", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.opList.clear();
    host.cloudOpList.clear();
    Bridge::AddOpList_zandor_20260608(row.line);
    Bridge::AddOpListIntoCloud_zandor_20260608(row.line);
    EXPECT_EQ(host.opList.size(), row.reaches ? 1u : 0u);
    EXPECT_EQ(host.cloudOpList.size(), row.reaches ? 1u : 0u);
  }
}

TEST_F(ZuvoPinYinHostBridgeTest, HostFailuresAreLoggedNeverThrown) {
  testing::LogCatcher log;
  // Each assignment replaces the one before, so one host operation fails at a time. The log line
  // names the operation and ends with the exception's text.
  host.throwIn = "AddOpList";
  EXPECT_NO_THROW(Bridge::AddOpList_zandor_20260608(u"hello"));
  EXPECT_TRUE(log.Contains("[ZuvoPinYinHostBridge_zandor_20260608] AddOpList failed: host broke"));
  host.throwIn = "AddOpListIntoCloud";
  EXPECT_NO_THROW(Bridge::AddOpListIntoCloud_zandor_20260608(u"hello"));
  EXPECT_TRUE(
      log.Contains("[ZuvoPinYinHostBridge_zandor_20260608] AddOpListIntoCloud failed: host broke"));
  host.throwIn = "CreateShield";
  // An operation that returns an object answers null when the host fails, so callers have to
  // expect null.
  EXPECT_EQ(Bridge::CreateShield_zandor_20260608(nullptr), nullptr);
  host.throwIn = "LoadScene";
  EXPECT_NO_THROW(Bridge::LoadScene_zandor_20260608(u"00HomePage"));
  host.throwIn = "PinYinUserDataJson";
  EXPECT_EQ(Bridge::GetPinYinUserDataJson_zandor_20260608(), u"");
}

TEST_F(ZuvoPinYinHostBridgeTest, OnlyMaleCountsAsMale) {
  struct Row {
    const char* name;
    std::u16string gender;
    bool male;
  };
  // The host's text is compared as a whole with 男, without trimming or translating; whatever
  // differs counts as not male.
  const Row rows[] = {
      {"male", u"男", true},       {"female", u"女", false},        {"empty", u"", false},
      {"english", u"male", false}, {"with a blank", u"男 ", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.gender = row.gender;
    EXPECT_EQ(Bridge::IsMainUserMale_zandor_20260609(), row.male);
  }
}

TEST_F(ZuvoPinYinHostBridgeTest, SoundsUseTheHostTable) {
  Bridge::PlayClick_zandor_20260608(1);
  // Click and wrong sounds take two steps: the clip is fetched from the host's table, then played
  // on the effects source. A click asked for at 1 is played at 0.5, while the wrong sound keeps
  // its 0.8.
  EXPECT_TRUE(host.Called("SystemSound 2/4"));
  EXPECT_EQ(host.calls.back(), "PlayOnSfxSource 2/4 0.5");

  Bridge::PlayWrong_zandor_20260608(0.8f);
  EXPECT_TRUE(host.Called("SystemSound 0/5"));
  EXPECT_EQ(host.calls.back(), "PlayOnSfxSource 0/5 0.8");

  Bridge::PlayRight_zandor_20260608(0.7f);
  // The right-answer sounds take one step instead: the host plays the table entry itself, at the
  // volume asked for.
  EXPECT_EQ(host.calls.back(), "PlaySystemSound 14/6 0.7");
  Bridge::PlayPinYinCourseCorrectSound_zandor_20260618(1);
  EXPECT_EQ(host.calls.back(), "PlaySystemSound 14/6 1");

  // Cleared so that the empty record proves a null clip is dropped before the host is asked.
  host.calls.clear();
  Bridge::PlaySfxClip_zandor_20260608(nullptr, 1);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ZuvoPinYinHostBridgeTest, WordAudio) {
  testing::LogCatcher log;
  host.wordsWithAudio = {u"猫"};
  EXPECT_EQ(Bridge::PlayMainSingleWordAudio_zandor_20260609(u""), 0);
  EXPECT_FALSE(Bridge::HasMainSingleWordAudio_zandor_20260615(u""));
  // Both calls with an empty word are answered by the bridge itself; the host hears of neither.
  EXPECT_TRUE(host.calls.empty());

  EXPECT_TRUE(Bridge::HasMainSingleWordAudio_zandor_20260615(u"猫"));
  EXPECT_FALSE(Bridge::HasMainSingleWordAudio_zandor_20260615(u"狗"));
  // Playing answers 1 whether or not the host has a clip; only a host failure gives 0.
  EXPECT_EQ(Bridge::PlayMainSingleWordAudio_zandor_20260609(u"狗"), 1.0f);

  host.throwIn = "PlaySingleWordAudio";
  // 猫 has audio, so the 0 comes from the failure and not from a missing clip.
  EXPECT_EQ(Bridge::PlayMainSingleWordAudio_zandor_20260609(u"猫"), 0);
  EXPECT_TRUE(log.Contains(
      "[ZuvoPinYinHostBridge_zandor_20260608] PlayMainSingleWordAudio failed: word=猫, err=host "
      "broke"));
  host.throwIn = "SingleWordAudio";
  // Asking for a clip fails silently, unlike playing one: the number of log lines must be the same
  // before and after.
  const size_t lines = log.Lines().size();
  EXPECT_FALSE(Bridge::HasMainSingleWordAudio_zandor_20260615(u"猫"));
  EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(ZuvoPinYinHostBridgeTest, ScenesByBuildIndexAndAsyncLoadsHeldBack) {
  testing::LogCatcher log;
  // One entry is a full asset path and one a bare name. Folder and extension are cut off, so index
  // 0 loads 00HomePage, and 01Lesson passes unchanged.
  host.buildScenes = {u"Assets/Scenes/00HomePage.unity", u"01Lesson"};
  Bridge::LoadSceneByBuildIndex_zandor_20260608(0);
  EXPECT_EQ(host.calls.back(), "LoadScene 00HomePage");
  Bridge::LoadSceneByBuildIndex_zandor_20260608(1);
  EXPECT_EQ(host.calls.back(), "LoadScene 01Lesson");

  host.calls.clear();
  // Index 7 lies outside the two entries: the bridge logs it and asks the host for no load.
  Bridge::LoadSceneByBuildIndex_zandor_20260608(7);
  EXPECT_EQ(host.Count("LoadScene"), 0);
  EXPECT_TRUE(log.Contains("[ZuvoPinYinHostBridge_zandor_20260608] Unknown build scene index: 7"));
  EXPECT_TRUE(host.cloudOpList.empty());  // its course line is dropped

  auto op = Bridge::LoadSceneAsyncForTransition_zandor_20260608(u"01Lesson");
  ASSERT_NE(op, nullptr);
  // The operation comes back with activation held, so the new scene does not take over until the
  // caller allows it.
  EXPECT_FALSE(op->AllowSceneActivation());
  // Now the host gives no operation, and the bridge passes that on as null.
  host.sceneLoadsAsync = false;
  EXPECT_EQ(Bridge::LoadSceneAsyncForTransition_zandor_20260608(u"坏场景"), nullptr);
}

TEST_F(ZuvoPinYinHostBridgeTest, ResourcesComeTypedFromTheHost) {
  auto text = std::make_shared<engine::TextAsset>();
  text->SetBytes("hello");
  host.assets[u"ZuvoPinYin/SO/说明"] = text;
  EXPECT_EQ(Bridge::LoadResource_zandor_20260608<engine::TextAsset>(u"ZuvoPinYin/SO/说明"), text);
  // The asset exists but has another type: the answer is null, the same as for a path that is not
  // there.
  EXPECT_EQ(Bridge::LoadResource_zandor_20260608<engine::AudioClip>(u"ZuvoPinYin/SO/说明"),
            nullptr);
  EXPECT_EQ(Bridge::LoadResource_zandor_20260608<engine::TextAsset>(u"ZuvoPinYin/SO/没有"),
            nullptr);
  host.calls.clear();
  EXPECT_EQ(Bridge::LoadResource_zandor_20260608<engine::TextAsset>(u""), nullptr);
  // An empty path is answered without asking the host.
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ZuvoPinYinHostBridgeTest, DelayedCallsGoToTheHost) {
  int ran = 0;
  Bridge::DelayCall_zandor_20260608([&] { ++ran; }, 0.2f);
  Bridge::DelayCall_zandor_20260608(nullptr, 0.2f);
  // The recording host keeps delayed calls instead of running them. One entry after two requests
  // means the null callback was not passed on, and the assertion guards the index below.
  ASSERT_EQ(host.delayed.size(), 1u);
  EXPECT_FLOAT_EQ(host.delayed[0].second, 0.2f);
  // Run by hand, since no time passes in this test.
  host.delayed[0].first();
  EXPECT_EQ(ran, 1);
}

// Uses TEST rather than the fixture, which would install a recording host.
TEST(ZuvoPinYinHostBridgeNoHostTest, EveryOperationAnswersItsDefault) {
  Bridge::ScopedHost none(nullptr);
  testing::LogCatcher log;
  std::string error;
  EXPECT_EQ(Bridge::GetPinYinUserDataJson_zandor_20260608(), u"");
  EXPECT_FALSE(Bridge::SavePinYinUserDataJson_zandor_20260608(u"{}", &error));
  EXPECT_EQ(error, "no host installed");
  EXPECT_FALSE(Bridge::IsMainUserMale_zandor_20260609());
  EXPECT_EQ(Bridge::PlayMainSingleWordAudio_zandor_20260609(u"猫"), 0);
  EXPECT_EQ(Bridge::LoadSceneAsyncForTransition_zandor_20260608(u"01Lesson"), nullptr);
  EXPECT_EQ(Bridge::PersistentDataPath(), u"");
  Bridge::PlayClick_zandor_20260608(1);
  int warnings = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("no host installed") != std::string::npos) ++warnings;
  // Seven bridge calls ran without a host, yet the warning appears once and not once per call.
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace zuvo::pinyin
