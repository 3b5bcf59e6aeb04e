#pragma once
// The idiom story list's rules as plain functions: the list text's parser, story base names and
// part names, the learned-story record's tokens, and the carousel's one-card step.
//
// List text: lines split at the line feed alone, each trimmed (a carriage return goes with the
// white space), empty lines skipped. A line that begins with "【" and ends with "】" opens the
// group named by the line with every leading and trailing bracket removed; any other line is a
// story of the current group (the empty text before the first group line).
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::IdiomListRules {

struct Entry {
  std::u16string name;   // the story name as written
  std::u16string group;  // its group's name
};

std::vector<Entry> Parse(std::u16string_view text);

// The text before the first "-" (the whole name when it has none).
std::u16string BaseName(std::u16string_view storyName);
// How many names begin with base + "-", and the first of them (base itself when none does).
int SequelCount(const std::vector<std::u16string>& names, std::u16string_view base);
std::u16string OriginalName(const std::vector<std::u16string>& names, std::u16string_view base);
// The name of part `part` (1-based) of `count`: base + "-" + part, the last one base + "-完".
std::u16string PartName(std::u16string_view base, int part, int count);

// ---- the learned-story record: tokens "|" + base name + "|" simply concatenated ----
// Empty stays empty; otherwise trimmed and cut before the first "-".
std::u16string NormalizeName(std::u16string_view name);
std::u16string LearnedToken(std::u16string_view normalizedName);
// The normalised name is not empty and its token is in `record`.
bool IsLearned(std::u16string_view record, std::u16string_view name);

// ---- the carousel ----
// The mathematical remainder: in 0 .. n - 1 for n > 0, also for a negative `a`.
int Mod(int a, int n);
enum class Step { None, Forward, Backward };
// With `count` cards, `centre` centred and `tapped` tapped: Forward when (b − a) mod n is less
// than (a − b) mod n, else Backward (a tie goes back); None for the centre itself or no cards.
Step CarouselStep(int count, int centre, int tapped);

}  // namespace zuvo::IdiomListRules
