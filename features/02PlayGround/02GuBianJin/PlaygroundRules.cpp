/*
 * Builds the card table once from the oracle-bone data, cuts it into titled rows, and steps
 * through pages and animation frames. The functions keep no position of their own: a caller passes
 * the current page or index in and stores what comes back.
 */
#include "features/02PlayGround/02GuBianJin/PlaygroundRules.h"

#include "core/HZuvoExtension.h"

namespace zuvo::PlaygroundRules {

const std::vector<Theme>& Themes() {
  // The same 285 characters as the oracle-bone cards, with the "$" places this game hides.
  static const std::vector<std::u16string> filled = OracleRules::FilledCharacters();
  // Each Theme only views its padded text, so `filled` has to be static as well or the views would
  // dangle.
  static const std::vector<Theme> themes = [] {
    std::vector<Theme> out;
    const auto& oracle = OracleRules::Themes();
    for (size_t i = 0; i < oracle.size() && i < filled.size(); ++i)
      out.push_back({oracle[i].title, filled[i]});
    return out;
  }();
  return themes;
}

Rows AllShowingWords(const std::vector<Theme>& themes) {
  Rows out;
  for (const Theme& theme : themes) {
    const auto pieces = HZuvoExtension::Zuvo_CutIntoPieces(theme.characters, kCardsPerRow);
    for (const std::u16string& piece : pieces)
      if (!piece.empty()) out.rows.push_back(std::u16string(theme.title) + piece);
    // Rounds up per theme: 36 characters give 6 pieces and 2 pages.
    out.pages += (int(pieces.size()) + kRowsPerPage - 1) / kRowsPerPage;
  }
  return out;
}

Page Previous(Page at, int pages) {
  if (pages <= 0) return {};
  // Of 4 pages, page 0 wraps to page 3, first row 9.
  if (at.clickTimes <= 0) return {pages - 1, kRowsPerPage * pages - kRowsPerPage};
  return {at.clickTimes - 1, at.currentScreen - kRowsPerPage};
}

Page Next(Page at, int pages) {
  if (pages <= 0 || at.clickTimes >= pages - 1) return {};
  return {at.clickTimes + 1, at.currentScreen + kRowsPerPage};
}

int NextFrame(int index, int count) {
  if (count <= 0) return 0;
  const int next = (index + 1) % count;
  return next < 0 ? next + count : next;
}

int FirstPlayFrame(int index, int count) {
  if (count <= 0) return 0;
  const int at = index % count;
  return at < 0 ? at + count : at;
}

}  // namespace zuvo::PlaygroundRules
