#pragma once
// The character table's rules as plain functions: lines per page by device class, the three
// syllable boxes of a line, the stored per-grade page text (pages counted from 0), the initial
// page of a grade, page turns, the page label, the title and the words of a character.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::WordTableRules {

// The pack's name of its course in every title.
inline constexpr std::u16string_view kTitlePrefix = u"《识字课》";
// The name a blank syllable box carries.
inline constexpr std::u16string_view kBlankBox = u"*";

// 7 on a tablet (tested first), 4 on a wide phone, 5 otherwise.
int LinesPerPage(bool tablet, bool widePhone);

// The three boxes for the syllable parts, right-aligned: with k parts the first max(0, 3 - k)
// boxes are blank ("*"); more than three parts keep the first three.
std::array<std::u16string, 3> SyllableBoxes(const std::vector<std::u16string>& parts);
// The first element a whole-line playback of `clipCount` clips pulses: the number of blank boxes.
int FirstPulsedElement(int clipCount);

// The stored page (from 0) per grade index 0..5; -1 where none is stored.
using GradePages = std::array<int, 6>;
// "1-0,3-2": entries of grade (1..6) "-" page (0 or more); anything else is skipped.
GradePages ParseGradePages(std::u16string_view text);
// The kept grades in ascending order, joined by ",".
std::u16string SerializeGradePages(const GradePages& pages);
// The text with `page` stored under `gradeIndex` (0..5), the other grades kept.
std::u16string StoreGradePage(std::u16string_view text, int gradeIndex, int page);

// The 0-based page that holds the first character U+4E00..U+9FA5 of `gradeText`; 0 when there
// are no pages, no such character or no page holds it.
int FirstPageOfGrade(const std::vector<std::u16string>& pages, std::u16string_view gradeText);
// The stored page of the grade when 0 <= page < pageCount, else `firstPageOfGrade`.
int InitialPage(const GradePages& stored, int gradeIndex, int pageCount, int firstPageOfGrade);
// (page + delta) with wrap-around over 0..pageCount-1; `page` as it is without pages.
int TurnPage(int page, int delta, int pageCount);
// "3 / 12", or "1 / 1" without pages.
std::u16string PageLabel(int page, int pageCount);

// The title: kTitlePrefix, the grade name of `gradeIndex` (0 outside 0..5) and "（下）" when
// `anchor` occurs in `course` and the page's last character does not come before it there, else
// "（上）"; "《识字课》一年级（上）" for an empty page.
std::u16string Title(std::u16string_view pageText, int gradeIndex, std::u16string_view anchor,
                     std::u16string_view course);

// The compound words of `character`: `zuCi` without `character` + "：" ("天：天空，蓝天" gives
// "天空，蓝天").
std::u16string WordsOf(std::u16string_view zuCi, std::u16string_view character);

}  // namespace zuvo::WordTableRules
