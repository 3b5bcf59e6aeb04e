/*
 * Computes the chapter page's lists, page numbers, picture names and part labels from plain
 * strings and integers, keeping no state. Entries are cut at the full-width colon to get the story
 * name and at the first dash to get the card that parts share. Pages count from 0, picture pages
 * first and button pages after them, so the split in ChapterPages decides which page an index
 * falls on.
 */
#include "features/02Features/IdiomChapterRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"

namespace zuvo::IdiomListRules {

namespace {

constexpr std::u16string_view kChapterColon = u"：";
constexpr char16_t kChapterDash = u'-';

bool ChapterContains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// Rounds up, so 41 entries at 20 a page give 3 pages; a zero or negative count gives 0. `per` must
// be positive.
int ChapterCeil(int count, int per) {
  return count > 0 ? (count + per - 1) / per : 0;
}

}  // namespace

std::u16string ChapterStoryName(std::u16string_view entry) {
  return std::u16string(entry.substr(0, entry.find(kChapterColon)));
}

// The dash is kept, so 伯乐相马-上 becomes 伯乐相马- and cannot merge with a story named plainly 伯乐相马.
std::u16string ChapterCut(std::u16string_view entry) {
  const size_t dash = entry.find(kChapterDash);
  return std::u16string(dash == std::u16string_view::npos ? entry : entry.substr(0, dash + 1));
}

std::vector<std::u16string> ChapterUniqueCut(const std::vector<std::u16string>& entries) {
  std::vector<std::u16string> out;
  for (const std::u16string& entry : entries) {
    std::u16string cut = ChapterCut(entry);
    if (std::find(out.begin(), out.end(), cut) == out.end()) out.push_back(std::move(cut));
  }
  return out;
}

// `titles` must hold bare story names, since only the part of a line before the colon is compared;
// a kept line is returned whole.
std::vector<std::u16string> ChapterOtherStories(const std::vector<std::u16string>& lines,
                                                const std::vector<std::u16string>& titles) {
  std::vector<std::u16string> out;
  for (const std::u16string& line : lines)
    if (line.find(u'【') == std::u16string::npos &&
        std::find(titles.begin(), titles.end(), ChapterStoryName(line)) == titles.end())
      out.push_back(line);
  return out;
}

ChapterPages ChapterPageCounts(int cards, int others) {
  return {ChapterCeil(cards, kChapterCardsPerPage), ChapterCeil(others, kChapterButtonsPerPage)};
}

std::vector<int> ChapterStarts(int count, int perPage) {
  std::vector<int> starts;
  if (perPage <= 0) return starts;
  for (int s = 0; s < count; s += perPage) starts.push_back(s);
  return starts;
}

// Meant for button pages: with 5 picture pages, page 7 starts at 40, but page 4 would give -20.
int ChapterButtonStart(int page, const ChapterPages& pages) {
  return kChapterButtonsPerPage * (page - pages.picturePages);
}

ChapterInsets ChapterInsetsFor(float ratio) {
  if (ratio >= 1.95f) return {120, 200};
  if (ratio <= 1.55f) return {200, 400};
  return {150, 300};
}

// A title's page comes from its card and not its own index, as parts share a card: card 5 is on
// page 2. Another story at index 25 opens one page past the first button page.
int ChapterOpeningPage(std::u16string_view saved, const std::vector<std::u16string>& titles,
                       const std::vector<std::u16string>& others, const ChapterPages& pages) {
  if (std::find(titles.begin(), titles.end(), saved) != titles.end()) {
    const std::vector<std::u16string> cut = ChapterUniqueCut(titles);
    const auto at = std::find(cut.begin(), cut.end(), ChapterCut(saved));
    return static_cast<int>(at - cut.begin()) / kChapterCardsPerPage;
  }
  for (size_t i = 0; i < others.size(); ++i)
    if (ChapterStoryName(others[i]) == saved)
      return pages.picturePages + static_cast<int>(i) / kChapterButtonsPerPage;
  return pages.buttonPages > 0 ? pages.picturePages : 0;
}

std::u16string ChapterCounter(int page, int total) {
  return engine::ToUtf16(std::to_string(page + 1) + " / " + std::to_string(total));
}

int ChapterSheetHolding(std::u16string_view name, const std::vector<std::u16string>& sheets) {
  // An empty name would be found in every text and pick sheet 0.
  if (name.empty()) return -1;
  for (size_t i = 0; i < sheets.size(); ++i)
    if (ChapterContains(sheets[i], name)) return static_cast<int>(i);
  return -1;
}

// Tries the title first, then the subtitle of each entry containing it; the result is empty when
// no sheet holds either.
std::u16string ChapterPictureName(std::u16string_view title,
                                  const std::vector<std::u16string>& pictureEntries,
                                  const std::vector<std::u16string>& sheets) {
  if (ChapterSheetHolding(title, sheets) >= 0) return std::u16string(title);
  for (const std::u16string& entry : pictureEntries) {
    if (title.empty() || !ChapterContains(entry, title)) continue;
    const size_t first = entry.find(kChapterColon);
    if (first == std::u16string::npos) continue;
    const size_t from = first + kChapterColon.size();
    const size_t second = entry.find(kChapterColon, from);
    const std::u16string subtitle =
        entry.substr(from, second == std::u16string::npos ? std::u16string::npos : second - from);
    if (ChapterSheetHolding(subtitle, sheets) >= 0) return subtitle;
  }
  return {};
}

// Text that fails to parse gives a value that is not an object, so it falls back to the file stem,
// as does a sheet without a string `image`.
std::u16string ChapterSheetName(std::u16string_view sheetText, std::u16string_view fileStem) {
  const nlohmann::json sheet =
      nlohmann::json::parse(engine::ToUtf8(sheetText), nullptr, /*allow_exceptions=*/false);
  if (sheet.is_object()) {
    const auto image = sheet.find("image");
    if (image != sheet.end() && image->is_string()) {
      std::u16string name = engine::ToUtf16(image->get<std::string>());
      if (name.ends_with(u".png")) name.resize(name.size() - 4);
      return name;
    }
  }
  std::u16string stem(fileStem);
  if (stem.ends_with(u".sheet")) stem.resize(stem.size() - 6);
  return stem;
}

// The key ends in the dash, which leaves out a single story with the same base; it may match
// anywhere in the entry.
std::vector<std::u16string> ChapterParts(std::u16string_view base,
                                         const std::vector<std::u16string>& pictureEntries) {
  std::vector<std::u16string> parts;
  const std::u16string key = std::u16string(base) + kChapterDash;
  for (const std::u16string& entry : pictureEntries)
    if (ChapterContains(entry, key)) parts.push_back(ChapterStoryName(entry));
  return parts;
}

std::u16string ChapterPartLabel(int index) {
  return u"第" + engine::ToUtf16(std::to_string(index + 1)) + u"集";
}

// Both arrow pairs step alike and wrap: with 14 pages, forward from 13 gives 0 and back from 0
// gives 13. Without pages, `page` is returned unchanged.
int ChapterPageAfter(ChapterArrow arrow, int page, const ChapterPages& pages) {
  const int total = pages.Total();
  if (total <= 0) return page;
  const bool forward = arrow == ChapterArrow::Next || arrow == ChapterArrow::NextPage;
  const int to = page + (forward ? 1 : -1);
  if (to >= total) return 0;
  if (to < 0) return total - 1;
  return to;
}

}  // namespace zuvo::IdiomListRules
