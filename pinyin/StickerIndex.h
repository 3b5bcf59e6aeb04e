#pragma once
// A data asset mapping a letter to its sticker picture ({"entries": [{"letter": "b", "sticker":
// "ZuvoPinYin/Art/贴纸/b0"}]}, stickers by content path). A lookup trims the asked letter and takes
// the first entry whose letter equals it exactly (an entry's own letter is not trimmed). Letters
// given twice are warned about when the asset is loaded. Pictures are loaded when the asset is.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "pinyin/CourseDataAsset.h"

namespace zuvo::pinyin {

class StickerIndex : public CourseDataAsset {
 public:
  struct StickerEntry {
    std::u16string letter;
    std::u16string stickerPath;
    std::shared_ptr<engine::Sprite> sticker;
  };
  std::vector<StickerEntry> entries;

  // The sticker of `letter`, or null (a warning names the letter).
  std::shared_ptr<engine::Sprite> GetSticker(std::u16string_view letter) const;
  // Warns about letters given twice; runs when the asset is loaded.
  void WarnAboutDuplicates() const;

  void Read(CourseJsonReader& reader) override;
  std::vector<std::string> LinkReferences(Resource& resource) override;

 protected:
  void AfterRead() override { WarnAboutDuplicates(); }
};

}  // namespace zuvo::pinyin
