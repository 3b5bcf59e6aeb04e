/*
 * Exercises Settings by writing a real file into a temporary folder, calling Load on that folder
 * and reading the values back with Get, Has and GetInt. The cases fix the order of precedence: a
 * value given to Set beats the environment, which beats the file. Bad input ends in a fallback or
 * an empty string, and the recent log lines are searched both for messages that must appear and
 * for values that must not.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder unique, so test processes running side by
    // side don't read each other's file.
    dir = fs::temp_directory_path() /
          ("zuvo-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    settings.Clear();
    // The recent log lines are shared by the whole process, so a line left by an earlier test
    // could satisfy LogMentions.
    engine::Log::ClearRecent();
  }
  // Environment variables outlive the fixture; one left set would override the file in the next
  // test.
  void TearDown() override {
    ::unsetenv("ZUVO_SERVER_ADDRESS");
    ::unsetenv("ZUVO_REPORT_BOT_TOKEN");
    fs::remove_all(dir);
  }
  void WriteSettings(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // runs.
    std::ofstream(dir / Settings::kFileName, std::ios::binary) << text;
  }
  bool LogMentions(const std::string& text) {
    for (const auto& line : engine::Log::Recent())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path dir;
  Settings settings;
};

TEST_F(SettingsTest, UnsetKeysReadEmptySoEverythingIsOffByDefault) {
  settings.Load(dir);  // no file at all
  EXPECT_EQ(settings.Get("server_address"), "");
  EXPECT_FALSE(settings.Has("server_address"));
  EXPECT_EQ(settings.GetInt("http_response_max_bytes", 16 << 20), 16 << 20);
}

TEST_F(SettingsTest, FileValuesAreReadAsTextAndNumbersKeepTheirDigits) {
  WriteSettings(R"({"server_address": "https://a.example", "http_request_max_bytes": 1024,
                    "flag": true, "nothing": null})");
  settings.Load(dir);
  EXPECT_EQ(settings.Get("server_address"), "https://a.example");
  EXPECT_EQ(settings.GetInt("http_request_max_bytes", 7), 1024);
  EXPECT_EQ(settings.Get("flag"), "true");
  EXPECT_EQ(settings.Get("nothing"), "");
}

TEST_F(SettingsTest, EnvironmentOverridesTheFileAndSetOverridesBoth) {
  WriteSettings(R"({"server_address": "https://file.example"})");
  ::setenv("ZUVO_SERVER_ADDRESS", "https://env.example", 1);
  settings.Load(dir);
  EXPECT_EQ(settings.Get("server_address"), "https://env.example");
  // An empty value still counts as set: Get must not fall back to the environment's address.
  settings.Set("server_address", "");
  EXPECT_EQ(settings.Get("server_address"), "") << "a set empty value turns the key off";
  settings.Set("server_address", "https://test.example");
  EXPECT_EQ(settings.Get("server_address"), "https://test.example");
}

TEST_F(SettingsTest, EnvironmentNamesUpperCaseTheKeyAndWriteOtherCharactersAsUnderscores) {
  EXPECT_EQ(Settings::EnvironmentName("server_address"), "ZUVO_SERVER_ADDRESS");
  EXPECT_EQ(Settings::EnvironmentName("a.b-c d9"), "ZUVO_A_B_C_D9");
}

TEST_F(SettingsTest, MalformedFileIsLoggedAndIgnored) {
  struct Row {
    const char* name;
    const char* text;
  };
  const Row rows[] = {{"not JSON", "{server_address"}, {"an array", R"(["a"])"}, {"empty", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row must log its own message; without this the first row's line would pass for the
    // later ones.
    engine::Log::ClearRecent();
    WriteSettings(row.text);
    settings.Load(dir);
    EXPECT_EQ(settings.Get("server_address"), "");
    EXPECT_TRUE(LogMentions("is not a JSON object"));
  }
}

TEST_F(SettingsTest, ValuesAreNeverLogged) {
  WriteSettings(R"({"report_bot_token": "secret-file-token", "low_memory_mb": "lots"})");
  ::setenv("ZUVO_REPORT_BOT_TOKEN", "secret-env-token", 1);
  settings.Load(dir);
  // "lots" is no number, so the caller's fallback of 5 comes back.
  EXPECT_EQ(settings.GetInt("low_memory_mb", 5), 5);
  EXPECT_EQ(settings.Get("report_bot_token"), "secret-env-token");
  EXPECT_FALSE(LogMentions("secret-file-token"));
  EXPECT_FALSE(LogMentions("secret-env-token"));
  EXPECT_FALSE(LogMentions("lots"));
}

TEST_F(SettingsTest, CurrentIsOneSharedInstance) {
  Settings::Current().Set("x_test_key", "1");
  EXPECT_EQ(Settings::Current().Get("x_test_key"), "1");
  // The instance outlives this test, so the key is cleared for those that run later in the
  // process.
  Settings::Current().Clear();
  EXPECT_EQ(Settings::Current().Get("x_test_key"), "");
}

}  // namespace
