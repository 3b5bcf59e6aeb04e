#pragma once
// What a runner bubble carries: its pinyin text and whether it is a target (blue) or a
// distractor (grey). Set by RunnerCollectView when it spawns the bubble.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo::pinyin {

class BubbleData : public engine::Component {
 public:
  std::u16string pinyin;
  bool isCorrect = false;

  static void Describe(engine::FieldList<BubbleData>& f);
};

}  // namespace zuvo::pinyin
