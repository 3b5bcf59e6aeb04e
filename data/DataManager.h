#pragma once
// A scene's grab bag of content that its screens pick by index or name: placements, data assets,
// templates, sprites and other assets.
#include <memory>
#include <string>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentAssetRef.h"
#include "data/ContentReader.h"
#include "data/TransGroup.h"
#include "engine/core/Prototype.h"
#include "engine/render/Sprite.h"

namespace zuvo {

class DataManager : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataManager)

  std::u16string Note;
  std::vector<TransGroup> dataTransGroup;
  std::vector<ContentAssetRef> dataSO;
  std::vector<std::shared_ptr<engine::Template>> dataGameObject;
  std::vector<std::shared_ptr<engine::Sprite>> dataSprite;
  std::vector<ContentAssetRef> dataOther;

  void Describe(ContentReader& r) override {
    r.Field("Note", Note)
        .Field("dataTransGroup", dataTransGroup)
        .Field("dataSO", dataSO)
        .Field("dataGameObject", dataGameObject)
        .Field("dataSprite", dataSprite)
        .Field("dataOther", dataOther);
  }
};

}  // namespace zuvo
