/*
 * Parses the story list and answers questions about story names, the learned record and carousel
 * moves, all without stored state. The name functions share the convention that a hyphen separates
 * a story's base from its part, and IsLearned builds on NormalizeName and LearnedToken.
 */
#include "features/02Features/IdiomListRules.h"

#include "util/TextTrim.h"

namespace zuvo::IdiomListRules {

namespace {
constexpr std::u16string_view kIdiomGroupOpen = u"【";
constexpr std::u16string_view kIdiomGroupClose = u"】";
}  // namespace

std::vector<Entry> Parse(std::u16string_view text) {
  std::vector<Entry> out;
  std::u16string group;
  size_t start = 0;
  // The bound is inclusive so that `end` = size still ends the loop: for "a\nb" (size 3) the last
  // line sets `start` to 4. A text ending in a line feed gives one extra empty line, which is
  // skipped.
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view line = TextTrim::Both(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    if (line.starts_with(kIdiomGroupOpen) && line.ends_with(kIdiomGroupClose)) {
      std::u16string_view name = line;
      // Loops strip doubled brackets too; a line of brackets alone leaves an empty group name.
      while (name.starts_with(kIdiomGroupOpen) || name.starts_with(kIdiomGroupClose))
        name.remove_prefix(1);
      while (name.ends_with(kIdiomGroupOpen) || name.ends_with(kIdiomGroupClose))
        name.remove_suffix(1);
      group.assign(name);
      continue;
    }
    out.push_back({std::u16string(line), group});
  }
  return out;
}

std::u16string BaseName(std::u16string_view storyName) {
  return std::u16string(storyName.substr(0, storyName.find(u'-')));
}

int SequelCount(const std::vector<std::u16string>& names, std::u16string_view base) {
  // The hyphen belongs to the prefix so that base "画蛇" does not count "画蛇添足-1".
  const std::u16string prefix = std::u16string(base) + u"-";
  int n = 0;
  for (const std::u16string& name : names)
    if (name.starts_with(prefix)) ++n;
  return n;
}

std::u16string OriginalName(const std::vector<std::u16string>& names, std::u16string_view base) {
  const std::u16string prefix = std::u16string(base) + u"-";
  for (const std::u16string& name : names)
    if (name.starts_with(prefix)) return name;
  return std::u16string(base);
}

std::u16string PartName(std::u16string_view base, int part, int count) {
  std::u16string out(base);
  out += u"-";
  if (part == count) return out + u"完";
  // Decimal digits are ASCII, so widening them one by one is enough.
  for (char c : std::to_string(part)) out += char16_t(c);
  return out;
}

std::u16string NormalizeName(std::u16string_view name) {
  if (name.empty()) return {};
  return BaseName(TextTrim::Both(name));
}

std::u16string LearnedToken(std::u16string_view normalizedName) {
  return u"|" + std::u16string(normalizedName) + u"|";
}

bool IsLearned(std::u16string_view record, std::u16string_view name) {
  const std::u16string normalized = NormalizeName(name);
  // Bars on both sides make the match whole-name: the record "|画蛇添足|" does not contain "|画蛇|".
  return !normalized.empty() && record.find(LearnedToken(normalized)) != std::u16string_view::npos;
}

int Mod(int a, int n) {
  if (n <= 0) return 0;
  // In C++ the remainder takes the sign of `a`: -1 % 5 is -1, which becomes 4.
  const int r = a % n;
  return r < 0 ? r + n : r;
}

Step CarouselStep(int count, int centre, int tapped) {
  if (count <= 0 || centre == tapped) return Step::None;
  // Both distances run round the ring. With 5 cards, centre 4 and tapped 0, forward is 1 and
  // backward is 4, so the step is Forward.
  const int forward = Mod(tapped - centre, count);
  const int backward = Mod(centre - tapped, count);
  return forward < backward ? Step::Forward : Step::Backward;
}

}  // namespace zuvo::IdiomListRules
