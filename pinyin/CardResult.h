#pragma once
// What a card may hand over with its completion: its own completion record or a game's result
// (matches, collected targets). Readers ask for the kind they know with dynamic_cast.
namespace zuvo::pinyin {

struct CardResult {
  virtual ~CardResult() = default;
};

}  // namespace zuvo::pinyin
