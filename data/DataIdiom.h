#pragma once
// One idiom story ("成语SO/" + story name): its background, the title clip and its parts in
// order. A part is main-line narration, the narrator, or a choice whose texts map to clips.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentAssetRef.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"

namespace engine {
class AudioClip;
}

namespace zuvo {

class DataIdiom : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataIdiom)

  enum class CurrentType : int32_t { MainLine = 0, Narrator = 1, Choices = 2 };

  struct AllConfigData {
    std::u16string content;
    std::shared_ptr<engine::AudioClip> audioClip;
    std::u16string enterCondition;
    // Choice text to its clip (any asset: a value that is no clip plays as nothing).
    ContentDict<ContentAssetRef> strAndAudio;
    bool hasEffects = false;
    ContentAssetRef effects;
    float effectsStartTime = 0;
    int32_t effectsLastingTime = -1;
    CurrentType currentType = CurrentType::MainLine;

    void Describe(ContentReader& r) {
      r.Field("content", content)
          .Field("audioClip", audioClip)
          .Field("enterCondition", enterCondition)
          .Field("strAndAudio", strAndAudio)
          .Field("hasEffects", hasEffects)
          .Field("effects", effects)
          .Field("effectsStartTime", effectsStartTime)
          .Field("effectsLastingTime", effectsLastingTime)
          .Field("currentType", currentType);
    }
  };

  ContentAssetRef bg;
  std::shared_ptr<engine::AudioClip> idiomTitle;
  std::vector<AllConfigData> allData;

  void Describe(ContentReader& r) override {
    r.Field("bg", bg).Field("idiomTitle", idiomTitle).Field("allData", allData);
  }
};

template <>
struct ContentEnumNames<DataIdiom::CurrentType> {
  static std::optional<DataIdiom::CurrentType> Of(std::string_view name) {
    if (name == "MainLine") return DataIdiom::CurrentType::MainLine;
    if (name == "Narrator") return DataIdiom::CurrentType::Narrator;
    if (name == "Choices") return DataIdiom::CurrentType::Choices;
    return std::nullopt;
  }
};

}  // namespace zuvo
