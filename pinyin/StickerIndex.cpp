/*
 * Loads a table of letters and picture paths from course JSON, resolves the paths to sprites and
 * answers lookups by scanning the table from the front. Read stores texts alone, so sprites stay
 * null until LinkReferences runs; a lookup before that finds its entry but returns null. The order
 * of the entries matters, since the first match wins.
 */
#include "pinyin/StickerIndex.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

void StickerIndex::Read(CourseJsonReader& reader) {
  reader.Objects("entries", [this](CourseJsonReader& r, int) {
    StickerEntry entry;
    r.Text("letter", entry.letter);
    r.Text("sticker", entry.stickerPath);
    r.WarnUnknownKeys();
    entries.push_back(std::move(entry));
  });
  reader.WarnUnknownKeys();
}

std::vector<std::string> StickerIndex::LinkReferences(Resource& resource) {
  std::vector<std::string> missing;
  for (size_t i = 0; i < entries.size(); ++i) {
    StickerEntry& entry = entries[i];
    // An entry without a path keeps its null sprite and isn't reported; a path that was given but
    // not found is.
    if (entry.stickerPath.empty()) continue;
    entry.sticker = engine::Sprite::Find(resource.Assets(), engine::ToUtf8(entry.stickerPath));
    if (!entry.sticker)
      missing.push_back("entries[" + std::to_string(i) +
                        "].sticker: " + engine::ToUtf8(entry.stickerPath) + " not found");
  }
  return missing;
}

void StickerIndex::WarnAboutDuplicates() const {
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::u16string& letter = entries[i].letter;
    if (letter.empty()) continue;
    // Looking at earlier entries alone, and stopping at the first match, gives one warning per
    // repeat: b, p, b, b warns twice.
    for (size_t j = 0; j < i; ++j) {
      if (entries[j].letter == letter) {
        engine::Log::Warning(u"StickerIndex Warning: Duplicate letter entry found for '" + letter +
                             u"'. This can cause incorrect sticker lookups.");
        break;
      }
    }
  }
}

std::shared_ptr<engine::Sprite> StickerIndex::GetSticker(std::u16string_view letter) const {
  if (letter.empty()) {
    engine::Log::Warning("GetSticker was called with an empty or null letter.");
    return nullptr;
  }
  const std::u16string trimmed = text::Trim(letter);
  for (const StickerEntry& entry : entries) {
    if (entry.letter != trimmed) continue;
    const std::u16string name =
        entry.sticker ? engine::ToUtf16(entry.sticker->SpriteName()) : u"null";
    engine::Log::Info(u"StickerIndex Lookup: Request for '" + std::u16string(letter) +
                      u"' (trimmed to '" + trimmed + u"'), found sticker '" + name + u"'.");
    // The first matching letter ends the search even if its sprite is null; a later duplicate
    // isn't tried.
    return entry.sticker;
  }
  engine::Log::Warning(u"StickerIndex Lookup: Sticker for '" + std::u16string(letter) +
                       u"' (trimmed to '" + trimmed + u"') not found.");
  return nullptr;
}

}  // namespace zuvo::pinyin
