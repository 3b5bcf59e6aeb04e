/*
 * Feeds texts to LocalClock::ParseIso and, for those it accepts, checks the formatted time, the
 * weekday and the day of the year.
 */
#include "util/LocalClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zuvo {
namespace {

TEST(LocalClockTest, ParsesALocalTimeAndRefusesAnythingElse) {
  struct Row {
    const char* text;
    const char16_t* shown;  // nullptr: refused
    int weekday;            // 0 Sunday
    int dayOfYear;          // 0 the first of January
  };
  // Days count from 0, so 2024-02-29 is 31 + 28 = 59. Seconds may be left out and then read as 00,
  // but hour 24, second 60, a space in place of the T and a zone letter are all refused.
  const Row rows[] = {
      {"2026-12-21T09:00", u"2026-12-21 09:00:00", 1, 354},
      {"2026-12-26T09:00:30", u"2026-12-26 09:00:30", 6, 359},
      {"2024-02-29T23:59:59", u"2024-02-29 23:59:59", 4, 59},
      {"2026-01-01T00:00", u"2026-01-01 00:00:00", 4, 0},
      {"2026-02-29T09:00", nullptr, 0, 0},  // no such day
      {"2026-13-01T09:00", nullptr, 0, 0},
      {"2026-12-00T09:00", nullptr, 0, 0},
      {"2026-12-21T24:00", nullptr, 0, 0},
      {"2026-12-21T09:60", nullptr, 0, 0},
      {"2026-12-21T09:00:60", nullptr, 0, 0},
      {"1899-12-31T09:00", nullptr, 0, 0},
      {"2026-12-21 09:00", nullptr, 0, 0},
      {"2026-12-21", nullptr, 0, 0},
      {"2026-12-2NT09:00", nullptr, 0, 0},
      {"2026-12-21T09:00Z", nullptr, 0, 0},
      {"+026-12-21T09:00", nullptr, 0, 0},
      {"", nullptr, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<std::tm> t = LocalClock::ParseIso(row.text);
    // A refused row stops here; its weekday and day numbers are fillers that nothing compares.
    if (!row.shown) {
      EXPECT_FALSE(t);
      continue;
    }
    ASSERT_TRUE(t);
    EXPECT_EQ(LocalClock::Format(*t, u"yyyy-MM-dd HH:mm:ss"), row.shown);
    EXPECT_EQ(t->tm_wday, row.weekday);
    EXPECT_EQ(t->tm_yday, row.dayOfYear);
  }
}

}  // namespace
}  // namespace zuvo
