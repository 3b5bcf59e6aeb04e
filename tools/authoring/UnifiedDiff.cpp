/*
 * Compares two texts line by line and prints the differences as hunks. `SplitLines` cuts both
 * texts into views, `EditScript` turns them into one sequence of kept, removed and added lines,
 * and `UnifiedDiff` groups that sequence into hunks with context. The indexes stored with each
 * step supply both the line text and the numbers in the hunk headers.
 */
#include "tools/authoring/UnifiedDiff.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zuvo::tools {

namespace {

constexpr size_t kContext = 3;
// Past this many cells the middle's comparison table is not built: the changed middle is shown
// as removed and added whole.
constexpr size_t kMaxTable = 16u << 20;

struct DiffLine {
  std::string_view text;
  bool lastWithoutFeed = false;
};

// "a\nb" gives two lines, the second marked as lacking its feed; "a\n" gives one line and an empty
// text none.
std::vector<DiffLine> SplitLines(std::string_view text) {
  std::vector<DiffLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), true});
      break;
    }
    lines.push_back({text.substr(start, end - start), false});
    start = end + 1;
  }
  return lines;
}

// The missing feed counts as a difference. Otherwise "x" against "x\n" would yield the file
// headers without a hunk.
bool SameLine(const DiffLine& a, const DiffLine& b) {
  return a.text == b.text && a.lastWithoutFeed == b.lastWithoutFeed;
}

// One step of the edit script: ' ' kept, '-' removed, '+' added, with the line's index on its
// side.
struct DiffEdit {
  char op;
  // Both indexes are filled for each step. On the side a step doesn't touch, the index is the
  // position reached there, which the hunk header needs when a hunk starts with that step.
  size_t before, after;
};

std::vector<DiffEdit> EditScript(const std::vector<DiffLine>& a, const std::vector<DiffLine>& b) {
  size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && SameLine(a[prefix], b[prefix])) ++prefix;
  size_t suffix = 0;
  // Limited to what the prefix left over, so no line is counted twice. For "x", "x" against "x"
  // the prefix takes 1 and the suffix stays 0.
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         SameLine(a[a.size() - 1 - suffix], b[b.size() - 1 - suffix]))
    ++suffix;
  const size_t n = a.size() - prefix - suffix, m = b.size() - prefix - suffix;
  std::vector<DiffEdit> edits;
  for (size_t i = 0; i < prefix; ++i) edits.push_back({' ', i, i});
  if (n * m <= kMaxTable && n > 0 && m > 0) {
    // Longest common subsequence of the middles, from the end.
    std::vector<uint32_t> table((n + 1) * (m + 1), 0);
    // Cell (i, j) holds the length of the longest common subsequence of the lines from i and from
    // j on. The extra last row and column stay 0 and serve as the base.
    auto at = [&](size_t i, size_t j) -> uint32_t& { return table[i * (m + 1) + j]; };
    // Runs backwards because each cell reads its neighbours at i + 1 and j + 1.
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        at(i, j) = SameLine(a[prefix + i], b[prefix + j]) ? at(i + 1, j + 1) + 1
                                                          : std::max(at(i + 1, j), at(i, j + 1));
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && SameLine(a[prefix + i], b[prefix + j])) {
        edits.push_back({' ', prefix + i++, prefix + j++});
      } else if (j < m && (i == n || at(i, j + 1) > at(i + 1, j))) {
        edits.push_back({'+', prefix + i, prefix + j++});
      } else {
        // A tie ends up here, so a replaced line shows its removal before its addition.
        edits.push_back({'-', prefix + i++, prefix + j});
      }
    }
  } else {
    // Also the exact answer when one middle is empty: only removals or only additions remain.
    for (size_t i = 0; i < n; ++i) edits.push_back({'-', prefix + i, prefix});
    for (size_t j = 0; j < m; ++j) edits.push_back({'+', prefix + n, prefix + j});
  }
  for (size_t k = 0; k < suffix; ++k) edits.push_back({' ', prefix + n + k, prefix + m + k});
  return edits;
}

// `start` counts from 0 and the output from 1: (4, 3) gives "5,3", (4, 1) just "5", and (0, 0)
// gives "0,0".
std::string DiffRange(size_t start, size_t count) {
  // A hunk of no lines names the line before it.
  const size_t first = count == 0 ? start : start + 1;
  return count == 1 ? std::to_string(first) : std::to_string(first) + "," + std::to_string(count);
}

}  // namespace

std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view name) {
  if (before == after) return {};
  const std::vector<DiffLine> a = SplitLines(before), b = SplitLines(after);
  const std::vector<DiffEdit> edits = EditScript(a, b);
  std::string out = "--- a/" + std::string(name) + "\n+++ b/" + std::string(name) + "\n";
  size_t k = 0;
  while (k < edits.size()) {
    if (edits[k].op == ' ') {
      ++k;
      continue;
    }
    // A hunk: from kContext kept lines before the change to kContext after its last change,
    // joining changes closer than twice the context.
    size_t start = k >= kContext ? k - kContext : 0;
    size_t end = k;
    while (end < edits.size()) {
      if (edits[end].op != ' ') {
        ++end;
        continue;
      }
      size_t run = end;
      while (run < edits.size() && edits[run].op == ' ') ++run;
      // Six kept lines between two changes keep them in one hunk; seven split it, and the one line
      // beyond the three of context on each side is not printed. A run that reaches the end closes
      // the hunk too.
      if (run == edits.size() || run - end > 2 * kContext) {
        end = std::min(run, end + kContext);
        break;
      }
      end = run;
    }
    size_t beforeCount = 0, afterCount = 0;
    for (size_t i = start; i < end; ++i) {
      // A kept line counts on both sides, a removed one only before and an added one only after.
      if (edits[i].op != '+') ++beforeCount;
      if (edits[i].op != '-') ++afterCount;
    }
    out += "@@ -" + DiffRange(edits[start].before, beforeCount) + " +" +
           DiffRange(edits[start].after, afterCount) + " @@\n";
    for (size_t i = start; i < end; ++i) {
      const DiffLine& line = edits[i].op == '+' ? b[edits[i].after] : a[edits[i].before];
      out += edits[i].op;
      out += line.text;
      out += '\n';
      if (line.lastWithoutFeed) out += "\\ No newline at end of file\n";
    }
    // Goes on behind the printed context. After a split more than three kept lines remain there,
    // so the next hunk's leading context can't overlap this one.
    k = end;
  }
  return out;
}

}  // namespace zuvo::tools
