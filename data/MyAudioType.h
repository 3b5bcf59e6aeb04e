#pragma once
// Audio folder prefixes and clip-kind words by which audio clips are found.
#include <string_view>

namespace zuvo {

struct MyAudioType {
  MyAudioType() = delete;

  // Clip kinds.
  static constexpr std::u16string_view ZuCi = u"词";
  static constexpr std::u16string_view Sentence = u"句";
  static constexpr std::u16string_view YinJie = u"音节";
  // Folders.
  static constexpr std::u16string_view Stroke = u"音频/笔画配音/";
  static constexpr std::u16string_view Poetry = u"音频/";
  static constexpr std::u16string_view PoetryInfo = u"音频/朝代和作者/";
  static constexpr std::u16string_view PoetryThought = u"音频/诗中心思想/";
  static constexpr std::u16string_view PianPang = u"音频/偏旁配音/";
  static constexpr std::u16string_view PinYinTitle = u"音频/拼音表/";
  static constexpr std::u16string_view Wiki = u"音频/古为今用/";
  static constexpr std::u16string_view LeveledReading = u"音频-儿歌字补充/";
  static constexpr std::u16string_view Congras = u"音频-恭喜/";
};

}  // namespace zuvo
