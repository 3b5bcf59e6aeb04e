#pragma once
// Chooses the bubbles of each round of the sound-slash review: the target and up to three
// distractors, first from letters that sound or look like it, then from its neighbours in the
// lesson, then from the whole review; among twelve candidates the one that repeats least of what
// the child saw in the last rounds (the same set, the same order, the target in the same place).
// A retry avoids the distractors of the item's previous showing. Every option is an item of the
// review's pool, and no round holds an item twice. Keeps the history between rounds; the review
// card owns one and resets it with its run state. Shuffles draw from the engine's random source.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuvo::pinyin {

class SoundSlashOptionChooser {
 public:
  static constexpr int DEFAULT_OPTION_COUNT_20260611 = 4;
  static constexpr int CHOICE_LAYOUT_ATTEMPTS_20260622 = 12;
  static constexpr int RECENT_CHOICE_HISTORY_LIMIT_20260622 = 5;
  static constexpr int kRecentDistractorLimit = 20;
  static constexpr int kNeighbourWindow = 6;
  static constexpr int kNearCap = 2;

  using Group = std::vector<std::u16string>;
  static const std::vector<Group>& SIMILAR_GROUPS_20260611();
  static const std::vector<Group>& EXTRA_CONFUSION_GROUPS_20260622();

  // The review's items: trimmed, blanks dropped, each once in order of first appearance.
  void SetContentPool(const std::vector<std::u16string>& items);
  const std::vector<std::u16string>& ContentPool() const { return pool_; }
  // Forgets every earlier round.
  void ResetHistory();

  // 2 for pools of one or two items, 3 for three, else 4.
  int OptionCount() const;

  // The round's options in display order, target included, recorded in the history.
  // `attemptCount` is the showing of the target: 2 and up is a retry.
  std::vector<std::u16string> BuildChoices_zandor_20260611(const std::u16string& target,
                                                           int attemptCount = 1);
  std::vector<std::u16string> PickDistractors_zandor_20260611(
      const std::u16string& target, int count, const std::vector<std::u16string>* previous);
  void ArrangeChoices_zandor_20260622(std::vector<std::u16string>& options,
                                      const std::u16string& target);
  int ScoreChoiceLayout_zandor_20260622(const std::vector<std::u16string>& options,
                                        const std::u16string& target) const;
  void RememberChoiceHistory_zandor_20260622(const std::vector<std::u16string>& options,
                                             const std::u16string& target);

  std::vector<std::u16string> BuildNearDistractorPool_zandor_20260622(
      const std::u16string& target) const;
  std::vector<std::u16string> BuildAdjacentDistractorPool_zandor_20260622(
      const std::u16string& target, int window) const;
  std::u16string BuildChoiceOrderSignature_zandor_20260622(
      const std::vector<std::u16string>& options) const;
  std::u16string BuildChoiceSetSignature_zandor_20260622(
      const std::vector<std::u16string>& options) const;
  static void AddRecentSignature_zandor_20260622(std::vector<std::u16string>& history,
                                                 const std::u16string& value, int limit);
  static void ShuffleList_zandor_20260611(std::vector<std::u16string>& list);

  int LastCorrectChoiceIndex() const { return _lastCorrectChoiceIndex_zandor_20260622; }

 private:
  // The two parts of a layout's score: the set's (the same for every order of the same
  // options) and the order's with the target's place.
  int ScoreChoiceSet(const std::vector<std::u16string>& options) const;
  static int SetScore(bool seen) { return seen ? -8 : 8; }
  int ScoreChoiceOrder(const std::vector<std::u16string>& options,
                       const std::u16string& target) const;
  int PoolIndex(std::u16string_view item) const;
  // The places of `options` in the set signature's order.
  std::vector<int> SetOrder(const std::vector<std::u16string>& options) const;
  // The near and adjacent pools as pool places. `t` is the target's place (-1 off the pool).
  void NearPlaces(const std::u16string& target, int t, std::vector<int>& near) const;
  void AdjacentPlaces(int t, int window, std::vector<int>& adjacent) const;
  // What a round's distractors avoid, marked by pool place (every candidate is a pool item):
  // the item's previous distractors, and those with the recent rounds' distractors.
  struct Avoid {
    std::vector<char> previous, all;
  };
  void MarkAvoided(const std::u16string& target, const std::vector<std::u16string>* previous,
                   Avoid& avoid) const;
  // PickDistractors_zandor_20260611 over pool places: the same draws, the same picks.
  void PickDistractors(const std::u16string& target, int t, int count, const Avoid& avoid,
                       std::vector<int>& result);
  static void AddDistractors(const std::vector<int>& source, std::vector<int>& result, int target,
                             int limit, const std::vector<char>* avoid);
  // The twelve shuffles of a round's layout attempt over `n` places (none for one place: its
  // own order), each scored by `score`; keeps the first best in `best` and gives its score.
  template <class Score>
  static int BestOrder(int n, const Score& score, std::vector<int>& order, std::vector<int>& best);
  // A layout's order score from whether the order was seen recently and the target's place.
  int OrderScore(bool seen, int position) const;
  void Options(const std::u16string& target, const std::vector<int>& picks, bool withTarget,
               std::vector<std::u16string>& options) const;

  // Signatures matched as numbers: the pool places of a signature's items packed 16 bits each,
  // 0 when it is no run of up to four pool items. Used only when no pool item holds the "|"
  // that joins a signature, so equal texts are equal places (and an unkeyed one matches no
  // options all from the pool). Kept beside each text and made again when the pool changes;
  // `setKey` packs the same places in pool order (the set of an order signature).
  struct Signature {
    std::u16string text;
    uint64_t key = 0, setKey = 0;
    bool operator==(const Signature& other) const { return text == other.text; }
  };
  static constexpr int kKeyedOptions = 4;
  static uint64_t Packed(uint64_t key, int place) {
    return key << 16 | static_cast<uint64_t>(place + 1);
  }
  uint64_t Key(const std::vector<int>& places, const std::vector<int>& order) const;
  void KeySignature(Signature& signature) const;
  void RememberSignature(std::vector<Signature>& history, std::u16string text) const;
  static bool AnyKey(const std::vector<Signature>& history, uint64_t key,
                     uint64_t Signature::*which = &Signature::key);

  std::vector<std::u16string> pool_;
  // Each pool item's place (the pool has no repeats), so lookups need no scan.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
  };
  std::unordered_map<std::u16string, int, TextHash, std::equal_to<>> poolIndex_;
  bool keyed_ = true;  // no pool item holds "|" and places fit 16 bits
  // The confusion groups (the extra ones, then the similar ones) as pool places, -1 off it.
  std::vector<std::vector<int>> groupPlaces_;
  // The near and adjacent pools of the last target: a round's layout attempts all ask for them.
  std::u16string pooledTarget_;
  bool pooled_ = false;
  std::vector<int> pooledNear_, pooledAdjacent_;      // pool places
  std::vector<int> pooledWhole_;                      // every pool place in order
  std::vector<int> near_, adjacent_, whole_, picks_;  // a layout attempt's shuffles and picks
  // A round's buffers: what it avoids, an attempt's options (places, or texts when not keyed),
  // its orders, and the best attempt's picks and order.
  Avoid avoid_;
  std::vector<int> places_, order_, arranged_, bestPicks_, bestOrder_;
  std::vector<std::u16string> candidate_;
  std::map<std::u16string, std::vector<std::u16string>> _lastChoicesByTarget_zandor_20260615;
  std::vector<Signature> _recentChoiceSetSignatures_zandor_20260622;
  std::vector<Signature> _recentChoiceOrderSignatures_zandor_20260622;
  std::vector<std::u16string> _recentDistractors_zandor_20260622;
  int _lastCorrectChoiceIndex_zandor_20260622 = -1;
};

}  // namespace zuvo::pinyin
