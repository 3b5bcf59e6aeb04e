#include "engine/core/FunctionName.h"

namespace engine {

std::string QualifiedFunctionName(std::string_view signature) {
  std::string s(signature);
  // clang spells an unnamed namespace with a space and parentheses, which would read as the
  // parameter list.
  for (size_t at; (at = s.find("(anonymous namespace)")) != std::string::npos;)
    s.replace(at, 21, "{anonymous}");
  std::string_view head(s);
  // The parameter list is the first parenthesis outside template arguments.
  int angle = 0;
  for (size_t i = 0; i < head.size(); ++i) {
    char c = head[i];
    if (c == '<') ++angle;
    if (c == '>' && angle > 0) --angle;
    if (c == '(' && angle == 0 && i > 0) {
      head = head.substr(0, i);
      break;
    }
  }
  // The return type and specifiers end at the last space outside template arguments.
  angle = 0;
  for (size_t i = head.size(); i-- > 0;) {
    char c = head[i];
    if (c == '>') ++angle;
    if (c == '<' && angle > 0) --angle;
    if (c == ' ' && angle == 0) {
      head = head.substr(i + 1);
      break;
    }
  }
  return std::string(head);
}

}  // namespace engine
