/*
 * Names the fields of one level record to a ContentReader through a single chain of calls, and
 * turns the text names of LevelType into enum values. Describe names the same nine fields whatever
 * the type is.
 */
#pragma once
// A course unit: a grade's character lines, or a poem with its lines with punctuation, without
// punctuation and with pinyin.
#include <optional>
#include <string>
#include <vector>

#include "data/ContentReader.h"
#include "data/LevelType.h"

namespace zuvo {

template <>
struct ContentEnumNames<LevelType> {
  // The match is exact and case-sensitive: "poetry" gives LevelType::poetry, while "Poetry" or an
  // empty name gives nullopt.
  static std::optional<LevelType> Of(std::string_view name) {
    if (name == "words") return LevelType::words;
    if (name == "poetry") return LevelType::poetry;
    if (name == "feature") return LevelType::feature;
    return std::nullopt;
  }
};

struct Level {
  std::u16string title;
  // A new level starts as feature, value 2; a zero value would mean words.
  LevelType type = LevelType::feature;
  std::u16string titleWithPinyin;
  std::u16string dynasty;
  std::u16string author;
  std::vector<std::u16string> lines;
  std::vector<std::u16string> separateLines_WithPuncs;
  std::vector<std::u16string> separateLines_PureWords;
  std::vector<std::u16string> separateLines_WithPY;

  void Describe(ContentReader& r) {
    r.Field("title", title)
        .Field("type", type)
        .Field("titleWithPinyin", titleWithPinyin)
        .Field("dynasty", dynasty)
        .Field("author", author)
        .Field("lines", lines)
        .Field("separateLines_WithPuncs", separateLines_WithPuncs)
        .Field("separateLines_PureWords", separateLines_PureWords)
        .Field("separateLines_WithPY", separateLines_WithPY);
  }
};

}  // namespace zuvo
