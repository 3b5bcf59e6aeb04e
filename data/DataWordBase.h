#pragma once
// A character's data asset, at "00字典/" + first letter + "/" + character + "/" + character:
// its blackboard kind (wordType 0 white-character, 1 red-character, 2 yellow, 3 brief
// explanation), the stroke and fruit placements and stroke medians of the writing games and the
// path of the sheet of white stroke sprites. Files name the derived type that fits the word type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigFruit.h"
#include "data/ConfigTran.h"
#include "data/ContentAsset.h"
#include "data/ContentAssetRef.h"
#include "data/ContentReader.h"

namespace zuvo {

class DataWordBase : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataWordBase)

  int32_t wordType = 0;
  std::u16string congras;
  std::u16string WordGroup;
  std::vector<ContentAssetRef> GOSOForStroke;
  std::vector<ConfigTran> ConfigStrokeTran;
  std::vector<ConfigFruit> ConfigFruitTran;
  // Each stroke's median in ConfigFruitTran's frame (units from the character's centre, y up),
  // in writing direction: the path its picture fills along.
  std::vector<std::vector<engine::Vec2>> StrokeMedians;
  std::u16string PathOfWhiteStrokeAtlas;

  void Describe(ContentReader& r) override {
    r.Field("wordType", wordType)
        .Field("congras", congras)
        .Field("WordGroup", WordGroup)
        .Field("GOSOForStroke", GOSOForStroke)
        .Field("ConfigStrokeTran", ConfigStrokeTran)
        .Field("ConfigFruitTran", ConfigFruitTran)
        .Field("StrokeMedians", StrokeMedians)
        .Field("PathOfWhiteStrokeAtlas", PathOfWhiteStrokeAtlas);
  }
};

}  // namespace zuvo
