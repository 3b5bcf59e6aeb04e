#pragma once
// The daily study record's rules, apart from its component: rows per page for the screen's
// shape, the entries (days newest first, the server's record in front), paging, the texts of a
// row and the server record split into its dated sections.
#include <string>
#include <string_view>
#include <vector>

#include "util/StringMap.h"

namespace zuvo {

class StudyReportRules {
 public:
  static constexpr std::u16string_view kCloudKey = u"云端数据";
  static constexpr std::u16string_view kCloudCaption = u"点击查看云端记录";
  static constexpr std::u16string_view kCloudTitle = u"云端记录";
  static constexpr std::u16string_view kSeparator = u"<color=#00a9a5>｜</color>";
  static constexpr std::u16string_view kEllipsis = u"……";
  // Longer values (counted in characters, not UTF-16 units) keep their first and last parts.
  static constexpr size_t kLongValue = 34;
  static constexpr size_t kHead = 15;
  static constexpr size_t kTail = 17;

  struct Entry {
    std::u16string key;
    std::u16string value;
    bool operator==(const Entry&) const = default;
  };

  // 4 from width/height 1.95 on, 8 at 1.55 and below, except 7 above 1.4 (up to 1.55); else 5.
  static int RowsPerPage(float aspect);
  // The device history's days with the server record (when not blank) in front under
  // kCloudKey, sorted by key descending (the server record first), one entry per key.
  static std::vector<Entry> Entries(const StringMap& days, std::u16string_view cloudRecord);
  // Entries divided by rows, rounded up (0 rows: 0).
  static int PageCount(size_t entries, int rowsPerPage);
  // The page after (or before) `current`, wrapping; `current` itself when there are no pages.
  static int NextPage(int current, int pages, bool forward);
  // "current / pages".
  static std::u16string PageInfo(int current, int pages);
  static bool IsCloudKey(std::u16string_view key);
  // The characters text of a day: ")(" removed, a long value shortened (whole characters),
  // every "｜" and "|" written as the coloured separator.
  static std::u16string DayCharacters(std::u16string_view value);
  // First kHead characters + "……" + last kTail characters when longer than kLongValue
  // characters; never splits a character written as two UTF-16 units.
  static std::u16string Shortened(std::u16string_view value);
  // The server record split at its dated headings ("2026：…|" or "【2026】|"), blank pieces
  // dropped, "|" removed, joined by "\n".
  static std::u16string FormatTextByDate(std::u16string_view record);
};

}  // namespace zuvo
