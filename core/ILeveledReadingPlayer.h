#pragma once
// Seam to the levelled-reading list (template "跨场景的资源/预制体-分级阅读-列表"): opens the
// named reading at `page` and stores the title as the last reading; with `autoPlay` it also plays
// the click sound and sets the playing link "预制体-分级阅读-儿歌". SwitchIntoListPage leaves the
// rhyme being played for the list of rhymes (the features screen's back action while a rhyme plays).
#include <string_view>

namespace zuvo {

class ILeveledReadingPlayer {
 public:
  virtual ~ILeveledReadingPlayer() = default;
  virtual void PlaySong(std::u16string_view name, std::u16string_view page, bool autoPlay) = 0;
  virtual void SwitchIntoListPage() = 0;
};

}  // namespace zuvo
