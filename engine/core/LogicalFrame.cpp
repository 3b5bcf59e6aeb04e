/*
 * Builds the text of one logical stack frame from a function name, its arguments, a file path and
 * a line. The source_location overload of Format unpacks its fields into the other one, which
 * sends the name through QualifiedName and the path through BaseName. QualifiedNameInto does the
 * parsing, and QualifiedName wraps it with a stack buffer.
 */
#include "engine/core/LogicalFrame.h"

namespace engine {

std::string_view LogicalFrame::BaseName(std::string_view path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

size_t LogicalFrame::QualifiedNameInto(std::string_view name, char* out, size_t capacity) {
  if (capacity == 0) return 0;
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
        // Steps over both parentheses of the operator's name, so the next "(" is taken as the
        // parameter list.
        ++i;
        continue;
      }
      open = i;
      break;
    }
  }
  // With no parameter list, open is still npos and the whole name is kept.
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
  size_t n = 0;
  auto put = [&](char c) {
    // Keeps one place for the terminator: with capacity 1 nothing is stored and the length is 0.
    if (n + 1 < capacity) out[n++] = c;
  };
  angle = 0;
  // For "std::vector<int> a::B<int>::Run(int)" head is now "a::B<int>::Run", and this loop writes
  // "a.B.Run".
  for (size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    if (c == '<') {
      ++angle;
    } else if (c == '>') {
      if (angle > 0) --angle;
    } else if (angle == 0) {
      if (c == ':' && i + 1 < head.size() && head[i + 1] == ':') {
        put('.');
        ++i;
      } else if (c != '*' && c != '&') {
        put(c);
      }
    }
  }
  if (n == 0) put('?');
  out[n] = '\0';
  return n;
}

std::string LogicalFrame::QualifiedName(std::string_view name) {
  // Longer names are cut to 511 characters.
  char buffer[512];
  size_t n = QualifiedNameInto(name, buffer, sizeof buffer);
  return std::string(buffer, n);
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
