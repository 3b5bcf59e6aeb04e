/*
 * Checks that the percentile helper copes with unsorted and empty input and picks a real sample by
 * nearest rank: 0.5 of four values is rank 2, giving 2, not 2.5.
 */
#include "boot/FrameStats.h"

#include <gtest/gtest.h>

using zuvo::FrameStats;

namespace {

TEST(FrameStatsTest, PercentilesByNearestRank) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  EXPECT_EQ(FrameStats::Percentile(hundred, 0.5), 50);
  EXPECT_EQ(FrameStats::Percentile(hundred, 0.99), 99);
  EXPECT_EQ(FrameStats::Percentile(hundred, 1.0), 100);
  EXPECT_EQ(FrameStats::Percentile({7}, 0.99), 7);
  EXPECT_EQ(FrameStats::Percentile({}, 0.5), 0);
  EXPECT_EQ(FrameStats::Percentile({1, 2, 3, 4}, 0.5), 2);
}

}  // namespace
