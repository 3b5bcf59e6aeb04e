/*
 * Looks up a letter's or syllable's resource names in a flat list, filling gaps in stickers and
 * sounds from two shared defaults. The getters and HasLetterResource go through GetLetterResource,
 * so they agree on which set a letter means. Read replaces the list with the one from the JSON,
 * while AddLetterResource and RemoveLetterResource edit it in place.
 */
#include "pinyin/LetterResourceCollection.h"

#include "engine/core/Log.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

bool LetterResourceSet::IsValid() const {
  // A guide sound alone does not count. Lookups do not ask for validity, so a set holding nothing
  // but its letter is still found.
  return !letter.empty() && (!sticker.empty() || !imageSprite.empty() || !audioClip.empty());
}

void LetterResourceSet::Read(CourseJsonReader& r) {
  r.Text("letter", letter, CourseJsonReader::Need::Required);
  r.Text("sticker", sticker);
  r.Text("imageSprite", imageSprite);
  r.Text("audioClip", audioClip);
  r.Text("guideAudioClip", guideAudioClip);
  r.WarnUnknownKeys();
}

const LetterResourceSet* LetterResourceCollection::GetLetterResource(
    std::u16string_view letter) const {
  if (letter.empty()) return nullptr;
  for (const auto& set : letterResources) {
    // The result points into the vector, so adding, removing or rereading sets can invalidate it.
    if (text::EqualsIgnoreCase(set.letter, letter)) return &set;
  }
  return nullptr;
}

std::u16string LetterResourceCollection::GetSticker(std::u16string_view letter) const {
  const auto* set = GetLetterResource(letter);
  // The default covers both a letter without a set and a set whose sticker is empty.
  return set && !set->sticker.empty() ? set->sticker : defaultSticker;
}

std::u16string LetterResourceCollection::GetAudioClip(std::u16string_view letter) const {
  const auto* set = GetLetterResource(letter);
  return set && !set->audioClip.empty() ? set->audioClip : defaultAudio;
}

std::u16string LetterResourceCollection::GetImageSprite(std::u16string_view letter) const {
  const auto* set = GetLetterResource(letter);
  // An empty result does not tell a missing set from a set without a picture.
  return set ? set->imageSprite : std::u16string();
}

std::u16string LetterResourceCollection::GetGuideAudioClip(std::u16string_view letter) const {
  const auto* set = GetLetterResource(letter);
  return set ? set->guideAudioClip : std::u16string();
}

bool LetterResourceCollection::HasLetterResource(std::u16string_view letter) const {
  return GetLetterResource(letter) != nullptr;
}

std::vector<std::u16string> LetterResourceCollection::GetAllLetters() const {
  std::vector<std::u16string> letters;
  for (const auto& set : letterResources) letters.push_back(set.letter);
  return letters;
}

void LetterResourceCollection::AddLetterResource(const LetterResourceSet& set) {
  if (set.letter.empty()) return;
  if (RemoveLetterResource(set.letter)) {
    engine::Log::Warning(u"字母 '" + set.letter + u"' 的资源已存在，将被替换");
  }
  letterResources.push_back(set);
}

bool LetterResourceCollection::RemoveLetterResource(std::u16string_view letter) {
  for (auto it = letterResources.begin(); it != letterResources.end(); ++it) {
    if (text::EqualsIgnoreCase(it->letter, letter)) {
      // Erasing invalidates the iterator, so the loop ends here. A second set of the same letter
      // stays and becomes the one lookups find.
      letterResources.erase(it);
      return true;
    }
  }
  return false;
}

void LetterResourceCollection::Read(CourseJsonReader& r) {
  letterResources.clear();
  // Each set is read in place, before the next one can move the vector's storage.
  r.Objects("letterResources",
            [this](CourseJsonReader& item, int) { letterResources.emplace_back().Read(item); });
  r.Text("defaultSticker", defaultSticker);
  r.Text("defaultAudio", defaultAudio);
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
