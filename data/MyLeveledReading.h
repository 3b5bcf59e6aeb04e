#pragma once
// One levelled reading: its lines (the first is the title; timed readings start each line with
// its timing), its category, its row number and its page, each as three digits.
#include <string>
#include <vector>

#include "data/ContentReader.h"

namespace zuvo {

struct MyLeveledReading {
  std::vector<std::u16string> contents;
  std::u16string sort;
  std::u16string index;
  std::u16string page;

  void Describe(ContentReader& r) {
    r.Field("contents", contents).Field("sort", sort).Field("index", index).Field("page", page);
  }
};

}  // namespace zuvo
