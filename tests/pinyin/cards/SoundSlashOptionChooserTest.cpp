/*
 * Checks the option chooser by feeding it pools of UTF-16 items and reading back what it offers. A
 * pool goes in through SetContentPool and comes back trimmed and distinct from ContentPool, and
 * each target is then asked with an attempt number, 1 for a first showing and 2 for a retry. The
 * chooser draws from the shared engine::Random and carries history between rounds, so a test that
 * depends on particular draws seeds the generator first, and one that needs unrelated rounds calls
 * ResetHistory. Two tests fold the options into a digest, which makes their order and the number
 * of draws part of what is checked.
 */
#include "pinyin/cards/SoundSlashOptionChooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../PinyinTestSupport.h"
#include "engine/core/Random.h"

namespace zuvo::pinyin {
namespace {

const std::vector<std::u16string> kInitials = {u"b", u"p",  u"m",  u"f",  u"d", u"t", u"n", u"l",
                                               u"g", u"k",  u"h",  u"j",  u"q", u"x", u"z", u"c",
                                               u"s", u"zh", u"ch", u"sh", u"r", u"y", u"w"};

// Gives 47 distinct items: 6 single vowels, the 23 initials and 18 further finals. The order
// matters, because the digest test asks the targets in pool order.
std::vector<std::u16string> Lesson21Pool() {
  std::vector<std::u16string> pool = {u"a", u"o", u"e", u"i", u"u", u"ü"};
  pool.insert(pool.end(), kInitials.begin(), kInitials.end());
  for (const char16_t* f : {u"ai", u"ei", u"ui", u"ao", u"ou", u"iu", u"ie", u"üe", u"er", u"an",
                            u"en", u"in", u"un", u"ün", u"ang", u"eng", u"ing", u"ong"}) {
    pool.push_back(f);
  }
  return pool;
}

// The set drops duplicates, so its size equals the vector's only when no option occurs twice. The
// count separately proves that the target is present, which distinctness alone would not.
void ExpectDistinctWithTargetOnce(const std::vector<std::u16string>& options,
                                  const std::u16string& target) {
  EXPECT_EQ(std::count(options.begin(), options.end(), target), 1);
  EXPECT_EQ(std::set<std::u16string>(options.begin(), options.end()).size(), options.size());
}

TEST(SoundSlashOptionChooserTest, OptionsNeverRepeatAnItem) {
  struct Row {
    const char* name;
    std::vector<std::u16string> pool;
    size_t options;
  };
  // The expected count is the number of distinct trimmed items, capped at four. In the last row
  // seven entries shrink to b, p and m, so three options are expected.
  const std::vector<Row> rows = {
      {"one item", {u"a"}, 1},
      {"two items", {u"a", u"o"}, 2},
      {"three items", {u"a", u"o", u"e"}, 3},
      {"lesson 13 initials", kInitials, 4},
      {"lesson 21 letters", Lesson21Pool(), 4},
      {"pool with repeats and blanks", {u"b", u" b ", u"p", u"", u"p", u"m", u"  "}, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Seeding inside the loop makes each row's draws independent of the rows before it, so a row
    // can be added or removed without changing the others.
    engine::Random::Seed(42);
    SoundSlashOptionChooser chooser;
    chooser.SetContentPool(row.pool);
    // Every item asked in order, each missed once and retried, as a review plays.
    for (const auto& target : chooser.ContentPool()) {
      for (int attempt = 1; attempt <= 2; ++attempt) {
        auto options = chooser.BuildChoices_zandor_20260611(target, attempt);
        EXPECT_EQ(options.size(), row.options);
        ExpectDistinctWithTargetOnce(options, target);
        for (const auto& o : options) {
          // Membership is tested against the chooser's own pool, not row.pool, since the raw row
          // still holds untrimmed and blank entries.
          EXPECT_NE(std::find(chooser.ContentPool().begin(), chooser.ContentPool().end(), o),
                    chooser.ContentPool().end());
        }
      }
    }
  }
}

TEST(SoundSlashOptionChooserTest, PoolIsTrimmedAndDistinct) {
  SoundSlashOptionChooser chooser;
  // Both padded forms of a collapse into one entry, the empty and tab-only items vanish, and A
  // survives because the comparison is case-sensitive. The rest keep the order of their first
  // appearance.
  chooser.SetContentPool({u" a", u"a ", u"", u"o", u"\t", u"A"});
  EXPECT_EQ(chooser.ContentPool(), (std::vector<std::u16string>{u"a", u"o", u"A"}));
}

TEST(SoundSlashOptionChooserTest, NearPoolOfBInLesson13) {
  SoundSlashOptionChooser chooser;
  chooser.SetContentPool(kInitials);
  // The comparison is ordered, so the sequence of the eight candidates is pinned as well as their
  // membership. The target itself is not among them.
  EXPECT_EQ(chooser.BuildNearDistractorPool_zandor_20260622(u"b"),
            (std::vector<std::u16string>{u"p", u"d", u"q", u"t", u"n", u"l", u"m", u"f"}));
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    chooser.ResetHistory();
    auto picked = chooser.PickDistractors_zandor_20260611(u"b", 3, nullptr);
    ASSERT_EQ(picked.size(), 3u);
    for (const auto& p : picked) {
      // Every near item is one letter, so finding the pick inside this string works as a
      // membership test. A two-letter initial such as zh would not be found.
      EXPECT_NE(std::u16string(u"pdqtnlmf").find(p), std::u16string::npos) << testing::U8(p);
    }
  }
}

TEST(SoundSlashOptionChooserTest, NewPoolReplacesTheTargetsKeptPools) {
  // The near and adjacent pools are kept per target: a new pool must not reuse them.
  SoundSlashOptionChooser chooser;
  chooser.SetContentPool(kInitials);
  engine::Random::Seed(5);
  ASSERT_EQ(chooser.PickDistractors_zandor_20260611(u"b", 3, nullptr).size(), 3u);
  // Only three items besides b remain, so three picks must be exactly these. A leftover pool from
  // the initials would show up as p, d or another letter absent here. Sorting removes the random
  // order before comparing.
  chooser.SetContentPool({u"b", u"zh", u"ch", u"sh"});
  auto picked = chooser.PickDistractors_zandor_20260611(u"b", 3, nullptr);
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (std::vector<std::u16string>{u"ch", u"sh", u"zh"}));
}

TEST(SoundSlashOptionChooserTest, ItemOutsideEveryGroupTakesItsNeighbours) {
  SoundSlashOptionChooser chooser;
  std::vector<std::u16string> pool;
  // Builds 词a to 词t, twenty items that differ only in their last letter.
  for (int i = 0; i < 20; ++i) pool.push_back(u"词" + std::u16string(1, char16_t(u'a' + i)));
  chooser.SetContentPool(pool);
  engine::Random::Seed(3);
  auto picked = chooser.PickDistractors_zandor_20260611(pool[10], 3, nullptr);
  ASSERT_EQ(picked.size(), 3u);
  for (const auto& p : picked) {
    auto at = std::find(pool.begin(), pool.end(), p) - pool.begin();
    // For index 10 the picks must lie at indexes 4 to 16, that is 词e to 词q. A pick missing from
    // the pool gives index 20, a distance of 10, and fails too.
    EXPECT_LE(std::abs(at - 10), 6);
  }
}

TEST(SoundSlashOptionChooserTest, RetryAvoidsThePreviousDistractors) {
  SoundSlashOptionChooser chooser;
  chooser.SetContentPool(Lesson21Pool());
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    // Without this, the sets remembered under the previous seed would influence the first round of
    // the next one.
    chooser.ResetHistory();
    auto first = chooser.BuildChoices_zandor_20260611(u"b", 1);
    auto retry = chooser.BuildChoices_zandor_20260611(u"b", 2);
    for (const auto& o : retry) {
      // The target has to appear in both rounds, so only the distractors are compared.
      if (o != u"b") {
        EXPECT_EQ(std::count(first.begin(), first.end(), o), 0) << testing::U8(o);
      }
    }
  }
}

TEST(SoundSlashOptionChooserTest, TargetMovesToAnotherPlaceEachRound) {
  engine::Random::Seed(9);
  SoundSlashOptionChooser chooser;
  chooser.SetContentPool(Lesson21Pool());
  // No real index equals -1, so the first round passes wherever its target lands.
  int lastPosition = -1;
  for (const auto& target : chooser.ContentPool()) {
    auto options = chooser.BuildChoices_zandor_20260611(target);
    int position =
        static_cast<int>(std::find(options.begin(), options.end(), target) - options.begin());
    EXPECT_NE(position, lastPosition) << testing::U8(target);
    lastPosition = position;
  }
}

// Items in no confusion group take their distractors from the neighbours and the whole review,
// where the history keeps the last five sets from coming back. (Confusable letters such as ie,
// üe, er deliberately keep meeting each other.)
TEST(SoundSlashOptionChooserTest, RoundsDoNotRepeatARecentSet) {
  engine::Random::Seed(9);
  SoundSlashOptionChooser chooser;
  std::vector<std::u16string> pool;
  for (const char16_t* w :
       {u"爸爸", u"妈妈", u"大米", u"土地", u"河马", u"火车", u"鸡蛋", u"汽车", u"西瓜", u"竹子",
        u"草地", u"松树", u"书包", u"日历", u"鱼儿", u"乌鸦"}) {
    pool.push_back(w);
  }
  chooser.SetContentPool(pool);
  // The test keeps its own window of the last five signatures, separate from the chooser's
  // history, and checks each new set before adding it. Sixteen items over three rounds give 48
  // sets, including comparisons across the boundary between rounds.
  std::vector<std::u16string> recent;
  for (int round = 0; round < 3; ++round) {
    for (const auto& target : chooser.ContentPool()) {
      auto set = chooser.BuildChoiceSetSignature_zandor_20260622(
          chooser.BuildChoices_zandor_20260611(target));
      EXPECT_EQ(std::find(recent.begin(), recent.end(), set), recent.end()) << testing::U8(set);
      recent.push_back(set);
      if (recent.size() > 5) recent.erase(recent.begin());
    }
  }
}

// A digest of the options of many rounds (FNV-1a over the texts, each closed by 0xffff).
constexpr uint64_t kDigestStart = 1469598103934665603ull;
// The closing value keeps item boundaries visible: without it, the items a and b would hash the
// same as the single item ab. The arithmetic is unsigned 64-bit, so overflow wraps by definition,
// and each step depends on the previous one, so order counts.
void AddToDigest(uint64_t& digest, const std::u16string& text) {
  for (char16_t c : text) digest = (digest ^ c) * 1099511628211ull;
  digest = (digest ^ 0xffff) * 1099511628211ull;
}

// The rounds a review plays (every item, then every item missed and retried, then a new pool) and
// the random draws they take are those of the chooser's first version: a digest of every option
// of every round and the next draw after them.
TEST(SoundSlashOptionChooserTest, ChoicesAndDrawsAreThoseOfTheFirstVersion) {
  engine::Random::Seed(7);
  SoundSlashOptionChooser chooser;
  uint64_t digest = kDigestStart;
  auto add = [&](const std::u16string& text) { AddToDigest(digest, text); };
  // A pass of 1 asks each item once; a pass of 2 asks it as attempt 1 and then attempt 2 before
  // moving to the next item.
  auto play = [&](int pass) {
    for (const auto& target : chooser.ContentPool())
      for (int attempt = 1; attempt <= pass; ++attempt)
        for (const auto& o : chooser.BuildChoices_zandor_20260611(target, attempt)) add(o);
  };
  chooser.SetContentPool(Lesson21Pool());
  play(1);
  play(2);
  chooser.SetContentPool(kInitials);
  play(2);
  // Adds the generator's next value, so a change in how many draws the chooser takes can show even
  // when every option stays the same. The upper bound of 60000 fits in one char16_t.
  add(std::u16string(1, char16_t(engine::Random::Range(0, 60000))));
  EXPECT_EQ(digest, 3724065657144014950ull);
}

// Pools the rounds above never meet, pinned the same way: items holding the signatures' "|" (whose
// joined texts can coincide), a target outside the pool, pools too small for four options, and the
// same items set again in another order with the history kept.
TEST(SoundSlashOptionChooserTest, UnusualPoolsKeepTheFirstVersionsChoicesAndDraws) {
  struct Row {
    const char* name;
    std::vector<std::u16string> pool;
    std::vector<std::u16string> outside = {};  // targets asked that the pool lacks
    std::vector<std::u16string> next = {};     // the pool set after the first one's rounds
    uint64_t digest = 0;
  };
  // In the first row, a|b with c and a with b|c both join to a|b|c, which is also an item by
  // itself, so joined text alone cannot tell these sets apart.
  const std::vector<Row> rows = {
      {.name = "items holding the separator",
       .pool = {u"a|b", u"c", u"a", u"b|c", u"b", u"a|b|c", u"p"},
       .digest = 10468748851408330279ull},
      {.name = "targets outside the pool",
       .pool = {u"p", u"m", u"f", u"d", u"t", u"n"},
       .outside = {u"b", u"词"},
       .digest = 2312927012969204004ull},
      {.name = "one item", .pool = {u"a"}, .outside = {u"o"}, .digest = 4902948258723673177ull},
      {.name = "two items", .pool = {u"a", u"o"}, .digest = 7848480837962914563ull},
      {.name = "the same items in another order",
       .pool = {u"a", u"o", u"e", u"i", u"u"},
       .next = {u"u", u"i", u"e", u"o", u"a"},
       .digest = 7068313441518076462ull},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Random::Seed(11);
    SoundSlashOptionChooser chooser;
    uint64_t digest = kDigestStart;
    auto add = [&](const std::u16string& text) { AddToDigest(digest, text); };
    for (const auto* pool : {&row.pool, &row.next}) {
      // Rows without a second pool leave next empty and play only their first.
      if (pool->empty()) continue;
      chooser.SetContentPool(*pool);
      // A copy, because the outside targets are appended to the list of questions without entering
      // the chooser's pool.
      std::vector<std::u16string> targets = chooser.ContentPool();
      targets.insert(targets.end(), row.outside.begin(), row.outside.end());
      for (int pass = 0; pass < 3; ++pass)
        for (const auto& target : targets)
          for (int attempt = 1; attempt <= 2; ++attempt)
            for (const auto& o : chooser.BuildChoices_zandor_20260611(target, attempt)) add(o);
    }
    add(std::u16string(1, char16_t(engine::Random::Range(0, 60000))));
    EXPECT_EQ(digest, row.digest);
  }
}

TEST(SoundSlashOptionChooserTest, ScoresAndHistory) {
  SoundSlashOptionChooser chooser;
  chooser.SetContentPool({u"a", u"o", u"e", u"i"});
  std::vector<std::u16string> options = {u"o", u"a", u"e"};
  EXPECT_EQ(chooser.ScoreChoiceLayout_zandor_20260622(options, u"a"), 17);
  chooser.RememberChoiceHistory_zandor_20260622(options, u"a");
  EXPECT_EQ(chooser.LastCorrectChoiceIndex(), 1);
  // Remembering the layout lowers the score of that same layout from 17 to -19.
  EXPECT_EQ(chooser.ScoreChoiceLayout_zandor_20260622(options, u"a"), -19);
  std::vector<std::u16string> reordered = {u"e", u"a", u"o"};  // same set, same target place
  // The total is -9: the same set with the target still at index 1 scores low, yet above the exact
  // repeat at -19.
  EXPECT_EQ(chooser.ScoreChoiceLayout_zandor_20260622(reordered, u"a"), -8 + 5 - 6);
  // The signature does not follow the layout: e, a, o comes out as a|o|e, which is the order of
  // the pool.
  EXPECT_EQ(chooser.BuildChoiceSetSignature_zandor_20260622(reordered), u"a|o|e");

  std::vector<std::u16string> history;
  // With a limit of 3, the second 2 moves to the end, giving 1, 3, 2. The empty text is ignored,
  // and 4 then pushes out the oldest entry, leaving 3, 2, 4.
  for (const char16_t* v : {u"1", u"2", u"3", u"2", u"", u"4"}) {
    SoundSlashOptionChooser::AddRecentSignature_zandor_20260622(history, v, 3);
  }
  EXPECT_EQ(history, (std::vector<std::u16string>{u"3", u"2", u"4"}));
}

}  // namespace
}  // namespace zuvo::pinyin
