#include "engine/core/LogicalFrame.h"

namespace engine {

std::string_view LogicalFrame::BaseName(std::string_view path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string LogicalFrame::QualifiedName(std::string_view name) {
  // The parameter list is the first "(" outside template brackets; "operator()" keeps its own.
  int angle = 0;
  size_t open = std::string_view::npos;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<') {
      if (name.substr(0, i).ends_with("operator")) continue;
      ++angle;
    } else if (c == '>' && angle > 0) {
      --angle;
    } else if (c == '(' && angle == 0) {
      if (name.substr(0, i).ends_with("operator") && name.substr(i).starts_with("()")) {
        ++i;
        continue;
      }
      open = i;
      break;
    }
  }
  std::string_view head = name.substr(0, open);
  // The return type ends at the last space outside template brackets.
  angle = 0;
  size_t start = 0;
  for (size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    if (c == '<')
      ++angle;
    else if (c == '>' && angle > 0)
      --angle;
    else if (c == ' ' && angle == 0)
      start = i + 1;
  }
  head = head.substr(start);
  std::string out;
  angle = 0;
  for (size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    if (c == '<') {
      ++angle;
    } else if (c == '>') {
      if (angle > 0) --angle;
    } else if (angle == 0) {
      if (c == ':' && i + 1 < head.size() && head[i + 1] == ':') {
        out += '.';
        ++i;
      } else if (c != '*' && c != '&') {
        out += c;
      }
    }
  }
  return out.empty() ? std::string("?") : out;
}

std::string LogicalFrame::Format(std::string_view functionName, std::string_view args,
                                 std::string_view file, int line) {
  std::string text = QualifiedName(functionName);
  text += " (";
  text += args;
  text += ") (";
  text += file.empty() ? std::string_view("?") : BaseName(file);
  text += ':';
  text += std::to_string(line);
  text += ')';
  return text;
}

std::string LogicalFrame::Format(const std::source_location& where, std::string_view args) {
  return Format(where.function_name(), args, where.file_name(), static_cast<int>(where.line()));
}

}  // namespace engine
