/*
 * Checks a string map that keeps its entries in order: how edits keep or move a key's place, and
 * how the map is read from and written to text. Order is part of the expected result, so the tests
 * mostly compare whole entry lists. In the written form a full-width comma follows every pair, the
 * last one included.
 */
#include "util/StringMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf.h"

namespace zuvo {
namespace {

using Entries = std::vector<StringMap::Entry>;

// Copies the entries in iteration order, so a comparison fails on a wrong order as well as on a
// wrong value.
Entries EntriesOf(const StringMap& map) {
  return Entries(map.begin(), map.end());
}

TEST(StringMapTest, SetReplacesInPlaceAndRemoveMovesReaddedKeyToEnd) {
  StringMap map;
  map.Set(u"a", u"1");
  map.Set(u"b", u"2");
  map.Set(u"a", u"3");
  EXPECT_EQ(EntriesOf(map), (Entries{{u"a", u"3"}, {u"b", u"2"}}));
  // TryAdd leaves a key that is present alone, so b still holds 2 on the next line.
  EXPECT_FALSE(map.TryAdd(u"b", u"9"));
  EXPECT_EQ(map.Get(u"b"), u"2");

  EXPECT_TRUE(map.Remove(u"a"));
  EXPECT_FALSE(map.Remove(u"a"));
  map.Set(u"c", u"4");
  map.Set(u"a", u"5");
  EXPECT_EQ(EntriesOf(map), (Entries{{u"b", u"2"}, {u"c", u"4"}, {u"a", u"5"}}));
  EXPECT_EQ(map.IndexOf(u"c"), 1);
  EXPECT_EQ(map.IndexOf(u"x"), -1);
  EXPECT_EQ(map.Find(u"x"), nullptr);
  EXPECT_EQ(map.Get(u"x", u"def"), u"def");
}

struct ReadRow {
  const char* name;
  std::u16string text;
  Entries first;  // FromText
  Entries last;   // FromTextLastWins
};

TEST(StringMapTest, ReadsMapText) {
  // For a=1，b=2，a=3 the forward reader puts the later value 3 in a's first place. The last-wins
  // reader goes from the end: it takes a=3, then b=2, and skips a=1. The two lists agree here, but
  // without a repeat they mirror each other.
  const ReadRow rows[] = {
      {"alternative separators, white space, repeat keeps first place",
       u"a:1；b=2 ，a=3",
       {{u"a", u"3"}, {u"b", u"2"}},
       {{u"a", u"3"}, {u"b", u"2"}}},
      {"last wins enumerates in reverse",
       u"a=1，b=2，c=3，",
       {{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}},
       {{u"c", u"3"}, {u"b", u"2"}, {u"a", u"1"}}},
      {"last wins skips earlier repeat",
       u"a=1，b=2，a=3",
       {{u"a", u"3"}, {u"b", u"2"}},
       {{u"a", u"3"}, {u"b", u"2"}}},
      {"piece without = skipped, rest after second = dropped",
       u"x，y=1=2",
       {{u"y", u"1"}},
       {{u"y", u"1"}}},
      {"trailing entry without closing comma",
       u"k=v，m=n",
       {{u"k", u"v"}, {u"m", u"n"}},
       {{u"m", u"n"}, {u"k", u"v"}}},
      {"empty key and empty value",
       u"=5，k=",
       {{u"", u"5"}, {u"k", u""}},
       {{u"k", u""}, {u"", u"5"}}},
      {"ascii comma is not a separator", u"a=1,b=2", {{u"a", u"1,b"}}, {{u"a", u"1,b"}}},
      {"ideographic spaces only", u"\u3000\u3000", {}, {}},
      {"blank", u" ", {}, {}},
      {"day history",
       u"2024.03.07=12，2024.03.08=3，",
       {{u"2024.03.07", u"12"}, {u"2024.03.08", u"3"}},
       {{u"2024.03.08", u"3"}, {u"2024.03.07", u"12"}}},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EntriesOf(StringMap::FromText(row.text)), row.first);
    EXPECT_EQ(EntriesOf(StringMap::FromTextLastWins(row.text)), row.last);
  }
}

TEST(StringMapTest, WritesMapTextAndReadsItBack) {
  StringMap map{{u"a", u"1"}, {u"b", u"2"}};
  EXPECT_EQ(map.ToText(), u"a=1，b=2，");
  EXPECT_EQ(map.ToText(u":", u";"), u"a:1;b:2;");
  // Separators of nothing but white space, the ideographic space included, fall back to the
  // defaults.
  EXPECT_EQ(map.ToText(u" ", u"\u3000"), u"a=1，b=2，");
  EXPECT_EQ(StringMap().ToText(), u"");

  StringMap words{{u"天", u"tiān"}, {u"地", u"dì"}, {u"人", u"rén"}};
  // The closing separator that ToText writes must not turn into an extra entry when read back.
  EXPECT_EQ(StringMap::FromText(words.ToText()), words);
}

}  // namespace
}  // namespace zuvo
