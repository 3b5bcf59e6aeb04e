#pragma once
// Sticker, picture, sound and guide sound of each letter or syllable, with a default sticker and a
// default sound for letters without their own. A data asset (SO/字母资源). Resources are named by
// their content paths (empty: none); loading them is the caller's business. Letters match without
// regard to case, and the first set in list order wins.
#include <string>
#include <vector>

#include "pinyin/CourseDataAsset.h"

namespace zuvo::pinyin {

class CourseJsonReader;

struct LetterResourceSet {
  std::u16string letter;
  std::u16string sticker;
  std::u16string imageSprite;
  std::u16string audioClip;
  std::u16string guideAudioClip;

  // A letter and at least one of sticker, picture, sound.
  bool IsValid() const;
  void Read(CourseJsonReader& reader);
};

class LetterResourceCollection : public CourseDataAsset {
 public:
  std::vector<LetterResourceSet> letterResources;
  std::u16string defaultSticker;
  std::u16string defaultAudio;

  // The first set whose letter equals `letter` ignoring case; null for an empty letter or none.
  const LetterResourceSet* GetLetterResource(std::u16string_view letter) const;
  // The set's own, else the default.
  std::u16string GetSticker(std::u16string_view letter) const;
  std::u16string GetAudioClip(std::u16string_view letter) const;
  // The set's own or empty: these two have no default.
  std::u16string GetImageSprite(std::u16string_view letter) const;
  std::u16string GetGuideAudioClip(std::u16string_view letter) const;

  // Authoring.
  bool HasLetterResource(std::u16string_view letter) const;
  std::vector<std::u16string> GetAllLetters() const;
  // Replaces an existing set of that letter (with a warning) by appending the new one.
  void AddLetterResource(const LetterResourceSet& set);
  bool RemoveLetterResource(std::u16string_view letter);

  void Read(CourseJsonReader& reader) override;
};

}  // namespace zuvo::pinyin
