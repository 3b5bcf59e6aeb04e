/*
 * Builds the answer options for a target: it picks distractors from a content pool, tries several
 * sets and orders, and keeps the one that least repeats recent rounds. SetContentPool turns texts
 * into pool places, and most of the work then runs on those integers. BuildChoices_zandor_20260611
 * marks what to avoid, picks, scores and arranges, and only then writes the winner into the
 * history that the next call scores against. Recent sets and orders are compared by packed integer
 * keys when possible and by joined text otherwise. The scratch vectors are members reused between
 * calls, so a call overwrites what the last one left in them.
 */
#include "pinyin/cards/SoundSlashOptionChooser.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// What AddRecentSignature_zandor_20260622 does once the value is known not to be empty.
template <class T>
void AddRecent(std::vector<T>& history, const T& value, int limit) {
  // Removing the value first means a repeat moves to the newest end instead of filling two slots.
  // With limit 3, adding x to x, y, z gives y, z, x, and adding w then drops y.
  std::erase(history, value);
  history.push_back(value);
  while (static_cast<int>(history.size()) > limit) history.erase(history.begin());
}

// Swaps from the back: each step draws a place among the first n items and fixes item n - 1. A
// list of fewer than two items uses no draw, so its length decides how far the random sequence
// advances.
template <class T>
void Shuffle(std::vector<T>& list) {
  T* items = list.data();  // held across the draws, which cannot reach the list
  for (int n = static_cast<int>(list.size()); n >= 2; --n) {
    int k = engine::Random::Range(0, n);
    std::swap(items[n - 1], items[k]);
  }
}

// Whether `signature` is the options in `order` joined by "|", without making the joined text.
bool IsJoined(std::u16string_view signature, const std::vector<std::u16string>& options,
              const std::vector<int>& order) {
  // Stays at or below the signature's length, so the unsigned subtraction below cannot wrap. For
  // options p, b, m in the order 1, 0, 2 the text "b|p|m" matches.
  size_t at = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i) {
      if (at >= signature.size() || signature[at] != u'|') return false;
      ++at;
    }
    const std::u16string& o = options[order[i]];
    if (signature.size() - at < o.size() || signature.substr(at, o.size()) != o) return false;
    at += o.size();
  }
  // A signature that merely begins with these options is longer than what was consumed and must
  // not match.
  return at == signature.size();
}

template <class Signature>
bool AnyJoined(const std::vector<Signature>& signatures, const std::vector<std::u16string>& options,
               const std::vector<int>& order) {
  return std::any_of(signatures.begin(), signatures.end(),
                     [&](const auto& s) { return IsJoined(s.text, options, order); });
}

}  // namespace

const std::vector<SoundSlashOptionChooser::Group>&
SoundSlashOptionChooser::SIMILAR_GROUPS_20260611() {
  static const std::vector<Group> groups = {
      {u"b", u"p", u"m", u"f"},
      {u"d", u"t", u"n", u"l"},
      {u"g", u"k", u"h"},
      {u"j", u"q", u"x"},
      {u"z", u"c", u"s"},
      {u"zh", u"ch", u"sh", u"r"},
      {u"y", u"w"},
      {u"a", u"o", u"e", u"i", u"u", u"ü"},
      {u"ai", u"ei", u"ui"},
      {u"ao", u"ou", u"iu"},
      {u"ie", u"üe", u"er"},
      {u"an", u"en", u"in", u"un", u"ün"},
      {u"ang", u"eng", u"ing", u"ong"},
  };
  return groups;
}

const std::vector<SoundSlashOptionChooser::Group>&
SoundSlashOptionChooser::EXTRA_CONFUSION_GROUPS_20260622() {
  // These groups overlap, so one item can draw near places from several of them. They are walked
  // before the similar groups, and groupPlaces_ is filled in that same sequence.
  static const std::vector<Group> groups = {
      {u"b", u"p", u"d", u"q"},
      {u"m", u"n"},
      {u"f", u"t"},
      {u"d", u"t", u"b", u"p", u"n", u"l"},
      {u"g", u"k", u"j", u"q"},
      {u"j", u"q", u"x", u"zh", u"ch", u"sh"},
      {u"z", u"c", u"s", u"zh", u"ch", u"sh"},
      {u"a", u"o", u"e"},
      {u"i", u"u", u"ü"},
      {u"ie", u"üe", u"ei"},
      {u"an", u"en", u"ang", u"eng"},
      {u"in", u"ing", u"un", u"ün"},
  };
  return groups;
}

// Replaces the pool and everything derived from it. Items are trimmed, and empty ones and repeats
// are dropped; the first occurrence fixes an item's place. That place identifies the item in the
// picks, the marks and the keys, so all of them depend on the current pool.
void SoundSlashOptionChooser::SetContentPool(const std::vector<std::u16string>& items) {
  pool_.clear();
  poolIndex_.clear();
  // The cached near and adjacent places belong to the old pool and must be rebuilt, even for the
  // same target.
  pooled_ = false;
  for (const auto& item : items) {
    std::u16string trimmed = text::Trim(item);
    if (!trimmed.empty() && poolIndex_.try_emplace(trimmed, int(pool_.size())).second)
      pool_.push_back(trimmed);
  }
  // Keys are used only if places stay below 0xffff and no item contains the bar, since
  // KeySignature splits the text at bars and would cut such an item in two.
  keyed_ = pool_.size() < 0xffff && std::none_of(pool_.begin(), pool_.end(), [](const auto& item) {
             return item.find(u'|') != std::u16string::npos;
           });
  pooledWhole_.resize(pool_.size());
  for (size_t i = 0; i < pool_.size(); ++i) pooledWhole_[i] = static_cast<int>(i);
  groupPlaces_.clear();
  for (const auto* groups : {&EXTRA_CONFUSION_GROUPS_20260622(), &SIMILAR_GROUPS_20260611()})
    for (const auto& group : *groups) {
      auto& places = groupPlaces_.emplace_back();
      // Items missing from the pool are stored as -1, so each group keeps its length. With the
      // pool b, p, a, the group b, p, d, q becomes 0, 1, -1, -1.
      for (const auto& item : group) places.push_back(PoolIndex(item));
    }
  // The history outlives the pool: its keys are the new pool's places.
  for (auto* history :
       {&_recentChoiceSetSignatures_zandor_20260622, &_recentChoiceOrderSignatures_zandor_20260622})
    for (auto& signature : *history) KeySignature(signature);
}

// Forgets earlier rounds but keeps the pool and its caches. The index -1 stands for no earlier
// position, so no place is penalized in the next round.
void SoundSlashOptionChooser::ResetHistory() {
  _lastChoicesByTarget_zandor_20260615.clear();
  _recentChoiceSetSignatures_zandor_20260622.clear();
  _recentChoiceOrderSignatures_zandor_20260622.clear();
  _recentDistractors_zandor_20260622.clear();
  _lastCorrectChoiceIndex_zandor_20260622 = -1;
}

// Asks for at least two options even when the pool cannot supply them. With a pool of b alone and
// b as target, one distractor is wanted, none is found, and the choices come out as just b.
int SoundSlashOptionChooser::OptionCount() const {
  return std::min(DEFAULT_OPTION_COUNT_20260611, std::max(2, static_cast<int>(pool_.size())));
}

int SoundSlashOptionChooser::PoolIndex(std::u16string_view item) const {
  auto it = poolIndex_.find(item);
  return it == poolIndex_.end() ? -1 : it->second;
}

std::vector<std::u16string> SoundSlashOptionChooser::BuildChoices_zandor_20260611(
    const std::u16string& target, int attemptCount) {
  const std::vector<std::u16string>* previous = nullptr;
  // From the second attempt on, the options last shown for this target are avoided as well. The
  // pointer leads into the map entry that is overwritten near the end, so it is used before that.
  if (attemptCount >= 2) {
    auto it = _lastChoicesByTarget_zandor_20260615.find(target);
    if (it != _lastChoicesByTarget_zandor_20260615.end()) previous = &it->second;
  }
  // The history stays as it is across the attempts: what they avoid is marked once.
  MarkAvoided(target, previous, avoid_);
  const int t = PoolIndex(target);
  // An attempt's options are the target (option 0) and its picks, all distinct: the target's
  // place in an order is where 0 is. Only the best attempt's texts are made.
  const bool keyed = keyed_ && t >= 0;
  static_assert(DEFAULT_OPTION_COUNT_20260611 <= kKeyedOptions);
  int bestScore = 0;
  for (int attempt = 0; attempt < CHOICE_LAYOUT_ATTEMPTS_20260622; ++attempt) {
    PickDistractors(target, t, OptionCount() - 1, avoid_, picks_);
    int setScore;
    bool orderSetSeen = true;
    if (keyed) {
      // The target takes index 0 and pick i takes i + 1, the numbering that the orders and the
      // final text step rely on.
      places_.assign(1, t);
      places_.insert(places_.end(), picks_.begin(), picks_.end());
      // The set signature's order: by pool place.
      order_.resize(places_.size());
      for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
      // Sorting by place makes the key independent of the order of picking. Target place 7 with
      // picks 2 and 9 gives places 7, 2, 9 and the order 1, 0, 2, so the key is packed from 2, 7,
      // 9.
      std::sort(order_.begin(), order_.end(),
                [&](int a, int b) { return places_[a] < places_[b]; });
      const uint64_t setKey = Key(places_, order_);
      setScore = SetScore(AnyKey(_recentChoiceSetSignatures_zandor_20260622, setKey));
      // No recent order of this set: none of its orders needs matching.
      orderSetSeen =
          AnyKey(_recentChoiceOrderSignatures_zandor_20260622, setKey, &Signature::setKey);
    } else {
      Options(target, picks_, true, candidate_);
      setScore = ScoreChoiceSet(candidate_);
    }
    auto score = [&](const std::vector<int>& order) {
      const bool seen =
          keyed ? orderSetSeen &&
                      AnyKey(_recentChoiceOrderSignatures_zandor_20260622, Key(places_, order))
                : AnyJoined(_recentChoiceOrderSignatures_zandor_20260622, candidate_, order);
      // Each order is a permutation that contains 0, so the target is found in it.
      return OrderScore(seen,
                        static_cast<int>(std::find(order.begin(), order.end(), 0) - order.begin()));
    };
    // BestOrder reuses order_ as its scratch, which is possible because the set key has already
    // been taken from it.
    const int total =
        setScore + BestOrder(static_cast<int>(picks_.size()) + 1, score, order_, arranged_);
    // The first attempt is accepted whatever its score, since totals can be negative and the
    // initial 0 is no real result. Later ones must be strictly better, so the earliest wins a tie.
    if (attempt == 0 || total > bestScore) {
      bestPicks_ = picks_;
      bestOrder_ = arranged_;
      bestScore = total;
    }
  }
  std::vector<std::u16string> best;
  best.reserve(bestOrder_.size());
  for (int i : bestOrder_) best.push_back(i == 0 ? target : pool_[bestPicks_[i - 1]]);
  // Recorded once, for the winner only; rejected attempts leave no trace in the history.
  _lastChoicesByTarget_zandor_20260615[target] = best;
  RememberChoiceHistory_zandor_20260622(best, target);
  return best;
}

// Turns pool places back into texts. Each pick must be a valid place, so -1 has to be filtered out
// beforehand.
void SoundSlashOptionChooser::Options(const std::u16string& target, const std::vector<int>& picks,
                                      bool withTarget, std::vector<std::u16string>& options) const {
  options.clear();
  if (withTarget) options.push_back(target);
  for (int i : picks) options.push_back(pool_[i]);
}

void SoundSlashOptionChooser::NearPlaces(const std::u16string& target, int t,
                                         std::vector<int>& near) const {
  near.clear();
  if (groupPlaces_.empty()) return;  // no pool set yet: nothing is near
  size_t g = 0;
  for (const auto* groups : {&EXTRA_CONFUSION_GROUPS_20260622(), &SIMILAR_GROUPS_20260611()})
    for (const auto& group : *groups) {
      // The counter moves on for skipped groups too. It must keep step with the two tables, in the
      // sequence SetContentPool used to fill groupPlaces_.
      const auto& places = groupPlaces_[g++];
      // A target off the pool is found in its groups by its text.
      if (t >= 0 ? !Contains(places, t) : !Contains(group, target)) continue;
      // Skips items that are not in the pool and those already found through another group. For a
      // target d outside the pool b, p, a, the group b, p, d, q still yields b and p.
      for (int p : places)
        if (p >= 0 && p != t && !Contains(near, p)) near.push_back(p);
    }
}

// Collects the places up to window steps before and after the target, cut off at the pool's ends.
// In a pool of five, place 1 with window 2 gives 0, 2, 3. A target outside the pool has no
// neighbours.
void SoundSlashOptionChooser::AdjacentPlaces(int t, int window, std::vector<int>& adjacent) const {
  adjacent.clear();
  if (t < 0) return;
  const int last = static_cast<int>(pool_.size()) - 1;
  for (int i = std::max(0, t - window); i <= std::min(last, t + window); ++i)
    if (i != t) adjacent.push_back(i);
}

std::vector<std::u16string> SoundSlashOptionChooser::BuildNearDistractorPool_zandor_20260622(
    const std::u16string& target) const {
  std::vector<int> places;
  NearPlaces(target, PoolIndex(target), places);
  std::vector<std::u16string> near;
  Options(target, places, false, near);
  return near;
}

std::vector<std::u16string> SoundSlashOptionChooser::BuildAdjacentDistractorPool_zandor_20260622(
    const std::u16string& target, int window) const {
  std::vector<int> places;
  AdjacentPlaces(PoolIndex(target), window, places);
  std::vector<std::u16string> adjacent;
  Options(target, places, false, adjacent);
  return adjacent;
}

// Appends to what is already in result until it reaches limit, so several calls can fill it from
// different sources. The avoid marks are indexed by place and must be as long as the pool; null
// lifts the avoidance.
void SoundSlashOptionChooser::AddDistractors(const std::vector<int>& source,
                                             std::vector<int>& result, int target, int limit,
                                             const std::vector<char>* avoid) {
  for (int item : source) {
    if (static_cast<int>(result.size()) >= limit) return;
    if (item == target || std::find(result.begin(), result.end(), item) != result.end()) continue;
    if (avoid && (*avoid)[item]) continue;
    result.push_back(item);
  }
}

// Makes two levels of marks: previous covers the options last shown for this target, and all adds
// the recent distractors of any round. Texts that are not in the pool have no place and are
// ignored.
void SoundSlashOptionChooser::MarkAvoided(const std::u16string& target,
                                          const std::vector<std::u16string>* previous,
                                          Avoid& avoid) const {
  avoid.previous.assign(pool_.size(), 0);
  if (previous)
    for (const auto& item : *previous)
      if (item != target)
        if (int i = PoolIndex(item); i >= 0) avoid.previous[i] = 1;
  avoid.all = avoid.previous;
  for (const auto& item : _recentDistractors_zandor_20260622)
    if (int i = PoolIndex(item); i >= 0) avoid.all[i] = 1;
}

// The text form of the pick. It makes its own marks but shares the cached pools and scratch lists,
// and it advances the random draws like a pick made inside BuildChoices_zandor_20260611.
std::vector<std::u16string> SoundSlashOptionChooser::PickDistractors_zandor_20260611(
    const std::u16string& target, int count, const std::vector<std::u16string>* previous) {
  Avoid avoid;
  MarkAvoided(target, previous, avoid);
  std::vector<int> picks;
  PickDistractors(target, PoolIndex(target), count, avoid, picks);
  std::vector<std::u16string> options;
  Options(target, picks, false, options);
  return options;
}

void SoundSlashOptionChooser::PickDistractors(const std::u16string& target, int t, int count,
                                              const Avoid& avoid, std::vector<int>& result) {
  // Near and adjacent places depend only on the pool and the target, so they are worked out once
  // and reused by the following attempts.
  if (!pooled_ || pooledTarget_ != target) {
    NearPlaces(target, t, pooledNear_);
    AdjacentPlaces(t, kNeighbourWindow, pooledAdjacent_);
    pooledTarget_ = target;
    pooled_ = true;
  }
  // Pool places shuffled as the items themselves were (the same draws, the same swaps): the
  // near pool, the adjacent pool, then the whole pool in its order.
  near_ = pooledNear_;
  adjacent_ = pooledAdjacent_;
  // The shuffles work on copies, so the cached lists keep their order and each pick starts from
  // the same arrangement.
  whole_ = pooledWhole_;
  Shuffle(near_);
  Shuffle(adjacent_);
  Shuffle(whole_);
  const int nearCap = std::min({count, kNearCap, static_cast<int>(near_.size())});
  // t: pool items are distinct, so the same place is the same text
  const std::vector<char>* all = &avoid.all;
  const std::vector<char>* previous = &avoid.previous;
  result.clear();
  // Each group of passes loosens the avoidance step by step: first nothing recent or previous,
  // then recent ones allowed, then anything. With three wanted and near places p (recent), m and
  // f, m and f are taken before p.
  AddDistractors(near_, result, t, nearCap, all);
  AddDistractors(near_, result, t, nearCap, previous);
  AddDistractors(near_, result, t, nearCap, nullptr);
  AddDistractors(near_, result, t, count, all);
  AddDistractors(near_, result, t, count, previous);
  AddDistractors(near_, result, t, count, nullptr);
  // Near places are exhausted by now, so the wider sources only fill what is missing, neighbours
  // ahead of the rest at each level of avoidance.
  AddDistractors(adjacent_, result, t, count, all);
  AddDistractors(whole_, result, t, count, all);
  AddDistractors(adjacent_, result, t, count, previous);
  AddDistractors(whole_, result, t, count, previous);
  // The whole pool includes the neighbours, so they need no unrestricted pass of their own. The
  // result falls short of count only when the pool has no other item left.
  AddDistractors(whole_, result, t, count, nullptr);
}

// Tries several shuffles of 0 to n - 1, leaves the best scoring one in best and returns its score.
// The order is reset before each shuffle, so a try does not build on the one before. With n of 0
// or 1 there is nothing to shuffle, and it is scored once without a draw.
template <class Score>
int SoundSlashOptionChooser::BestOrder(int n, const Score& score, std::vector<int>& order,
                                       std::vector<int>& best) {
  // Places shuffled as the options themselves were (the same draws and swaps); only the best
  // order is applied.
  order.resize(n);
  int bestScore = 0;
  for (int attempt = 0; attempt < CHOICE_LAYOUT_ATTEMPTS_20260622; ++attempt) {
    for (int i = 0; i < n; ++i) order[i] = i;
    if (n <= 1) {
      best = order;
      return score(order);
    }
    Shuffle(order);
    const int s = score(order);
    // Scores may be below zero, so the first try is taken unconditionally.
    if (attempt == 0 || s > bestScore) {
      best = order;
      bestScore = s;
    }
  }
  return bestScore;
}

// Reorders the given options in place without recording anything. The score finds the target by
// text, because here it may stand at any index or be missing, which leaves the position at -1.
void SoundSlashOptionChooser::ArrangeChoices_zandor_20260622(std::vector<std::u16string>& options,
                                                             const std::u16string& target) {
  auto score = [&](const std::vector<int>& order) {
    int position = -1;
    for (int i = 0; i < static_cast<int>(order.size()) && position < 0; ++i)
      if (options[order[i]] == target) position = i;
    return OrderScore(AnyJoined(_recentChoiceOrderSignatures_zandor_20260622, options, order),
                      position);
  };
  BestOrder(static_cast<int>(options.size()), score, order_, arranged_);
  std::vector<std::u16string> arranged;
  arranged.reserve(options.size());
  // Moving is possible only now that scoring is over, and each option is moved once because the
  // order is a permutation.
  for (int i : arranged_) arranged.push_back(std::move(options[i]));
  options = std::move(arranged);
}

// Weighs two kinds of repetition. A new order with the target in a new position gives 5 + 4 = 9,
// and a repeated order with the target where it last was gives -5 - 6 = -11. Having just one of
// the two repeated gives -1 either way.
int SoundSlashOptionChooser::OrderScore(bool seen, int position) const {
  return (seen ? -5 : 5) + (position == _lastCorrectChoiceIndex_zandor_20260622 ? -6 : 4);
}

int SoundSlashOptionChooser::ScoreChoiceLayout_zandor_20260622(
    const std::vector<std::u16string>& options, const std::u16string& target) const {
  return ScoreChoiceSet(options) + ScoreChoiceOrder(options, target);
}

int SoundSlashOptionChooser::ScoreChoiceSet(const std::vector<std::u16string>& options) const {
  return SetScore(
      AnyJoined(_recentChoiceSetSignatures_zandor_20260622, options, SetOrder(options)));
}

// Scores the options in the order they are given, through an identity order, so the same matcher
// serves for shuffled and finished lists.
int SoundSlashOptionChooser::ScoreChoiceOrder(const std::vector<std::u16string>& options,
                                              const std::u16string& target) const {
  std::vector<int> order(options.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  auto at = std::find(options.begin(), options.end(), target);
  return OrderScore(AnyJoined(_recentChoiceOrderSignatures_zandor_20260622, options, order),
                    at == options.end() ? -1 : static_cast<int>(at - options.begin()));
}

// Feeds the values the next round is scored against: set, order, the target's position and the
// distractors. The position is shared by all targets, so the next target is steered away from the
// same spot too.
void SoundSlashOptionChooser::RememberChoiceHistory_zandor_20260622(
    const std::vector<std::u16string>& options, const std::u16string& target) {
  RememberSignature(_recentChoiceSetSignatures_zandor_20260622,
                    BuildChoiceSetSignature_zandor_20260622(options));
  RememberSignature(_recentChoiceOrderSignatures_zandor_20260622,
                    BuildChoiceOrderSignature_zandor_20260622(options));
  auto at = std::find(options.begin(), options.end(), target);
  _lastCorrectChoiceIndex_zandor_20260622 =
      at == options.end() ? -1 : static_cast<int>(at - options.begin());
  for (const auto& option : options) {
    if (option != target) {
      // Added one at a time in display order, so the later options count as newer and the oldest
      // entries drop out first.
      AddRecentSignature_zandor_20260622(_recentDistractors_zandor_20260622, option,
                                         kRecentDistractorLimit);
    }
  }
}

void SoundSlashOptionChooser::RememberSignature(std::vector<Signature>& history,
                                                std::u16string text) const {
  if (text.empty()) return;
  Signature signature{std::move(text)};
  // Keyed against the current pool as it is stored; SetContentPool computes the keys again when
  // the places change.
  KeySignature(signature);
  AddRecent(history, signature, RECENT_CHOICE_HISTORY_LIMIT_20260622);
}

// The member pointer selects which of a signature's two keys is compared, so one search serves for
// exact orders and for sets.
bool SoundSlashOptionChooser::AnyKey(const std::vector<Signature>& history, uint64_t key,
                                     uint64_t Signature::*which) {
  return std::any_of(history.begin(), history.end(),
                     [&](const Signature& s) { return s.*which == key; });
}

std::u16string SoundSlashOptionChooser::BuildChoiceOrderSignature_zandor_20260622(
    const std::vector<std::u16string>& options) const {
  return text::Join(options, u"|");
}

// Puts the options into a fixed order before joining, so the same set gives the same text however
// it was shown. With the pool b, p, m, the options p, b, m give "b|p|m" here and "p|b|m" as their
// order signature.
std::u16string SoundSlashOptionChooser::BuildChoiceSetSignature_zandor_20260622(
    const std::vector<std::u16string>& options) const {
  std::vector<std::u16string> sorted;
  sorted.reserve(options.size());
  for (int i : SetOrder(options)) sorted.push_back(options[i]);
  return text::Join(sorted, u"|");
}

std::vector<int> SoundSlashOptionChooser::SetOrder(
    const std::vector<std::u16string>& options) const {
  // By pool place (each looked up once), items off the pool last and by text.
  const int outside = static_cast<int>(pool_.size());
  std::vector<int> place(options.size()), order(options.size());
  for (size_t i = 0; i < options.size(); ++i) {
    const int p = PoolIndex(options[i]);
    place[i] = p < 0 ? outside : p;
    order[i] = static_cast<int>(i);
  }
  // With the pool b, p, m, the options zh, m, ch, b get places 3, 2, 3, 0 and come out as b, m,
  // ch, zh. The text comparison applies only to items off the pool, which share one place.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return place[a] != place[b] ? place[a] < place[b]
                                : (place[a] == outside && options[a] < options[b]);
  });
  return order;
}

// Packs the places in the sequence of order, so a different sequence is meant to give a different
// key; for a set key the caller passes a sorted order. More options than kKeyedOptions yield 0.
uint64_t SoundSlashOptionChooser::Key(const std::vector<int>& places,
                                      const std::vector<int>& order) const {
  if (order.size() > kKeyedOptions) return 0;
  uint64_t key = 0;
  for (int i : order) key = Packed(key, places[i]);
  return key;
}

void SoundSlashOptionChooser::KeySignature(Signature& signature) const {
  // Both keys are cleared first and written only after the whole text has been read. A text with
  // an unknown item or too many items therefore ends with 0 in both, not with a partial key.
  signature.key = signature.setKey = 0;
  int places[kKeyedOptions];
  int count = 0;
  const std::u16string_view text = signature.text;
  for (size_t at = 0;;) {
    const size_t bar = text.find(u'|', at);
    const int p = PoolIndex(text.substr(at, bar == text.npos ? bar : bar - at));
    // Tested before the store, so the fixed array is not overrun. An empty text also ends here, as
    // the pool holds no empty item.
    if (p < 0 || count == kKeyedOptions) return;
    places[count++] = p;
    if (bar == text.npos) break;
    at = bar + 1;
  }
  for (int i = 0; i < count; ++i) signature.key = Packed(signature.key, places[i]);
  // The exact key must be packed before this sort, which destroys the shown order. For "p|b|m" in
  // the pool b, p, m, key takes 1, 0, 2 and setKey takes 0, 1, 2.
  std::sort(places, places + count);
  for (int i = 0; i < count; ++i) signature.setKey = Packed(signature.setKey, places[i]);
}

// An empty value is ignored, so it neither takes a slot nor pushes out an older entry.
void SoundSlashOptionChooser::AddRecentSignature_zandor_20260622(
    std::vector<std::u16string>& history, const std::u16string& value, int limit) {
  if (!value.empty()) AddRecent(history, value, limit);
}

void SoundSlashOptionChooser::ShuffleList_zandor_20260611(std::vector<std::u16string>& list) {
  Shuffle(list);
}

}  // namespace zuvo::pinyin
