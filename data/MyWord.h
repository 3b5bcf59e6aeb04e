#pragma once
// One character's entry of the all-words table: pinyin with tone marks, the blackboard
// narration, compound words, the yellow-blackboard set-up, stroke names joined by "-", the
// five-elements entry, the culture-wiki text (parts joined by "："), a translation.
#include <string>

#include "data/ContentReader.h"

namespace zuvo {

struct MyWord {
  std::u16string pinYin;
  std::u16string subtitle;
  std::u16string zuCi;
  std::u16string yellowCofig;
  std::u16string strokes;
  std::u16string fiveElements;
  std::u16string wiki;
  std::u16string translation;

  void Describe(ContentReader& r) {
    r.Field("pinYin", pinYin)
        .Field("subtitle", subtitle)
        .Field("zuCi", zuCi)
        .Field("yellowCofig", yellowCofig)
        .Field("strokes", strokes)
        .Field("fiveElements", fiveElements)
        .Field("wiki", wiki)
        .Field("translation", translation);
  }
};

}  // namespace zuvo
