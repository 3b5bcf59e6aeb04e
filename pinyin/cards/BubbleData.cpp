/*
 * Lists the bubble's two fields by name for the engine.
 */
#include "pinyin/cards/BubbleData.h"

namespace zuvo::pinyin {

void BubbleData::Describe(engine::FieldList<BubbleData>& f) {
  f.Field("pinyin", &BubbleData::pinyin).Field("isCorrect", &BubbleData::isCorrect);
}

}  // namespace zuvo::pinyin
