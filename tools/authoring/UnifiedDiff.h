#pragma once
// A unified diff of two texts by lines (three lines of context, "--- a/NAME", "+++ b/NAME",
// "@@ -l,n +l,n @@" hunks); empty when the texts are equal. A last line without its line feed is
// marked "\ No newline at end of file".
#include <string>
#include <string_view>

namespace zuvo::tools {

std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view name);

}  // namespace zuvo::tools
