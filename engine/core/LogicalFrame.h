#pragma once
// One frame of a logical stack as error reports print it, innermost first, one a line:
//   ns.Type.Method (args) (file:line)
// There is no native stack trace to read (g++ 12 has no std::stacktrace), so the engine names
// the frames it knows: a task's launch point, the call that registered a callback. The file is
// the source file's base name.
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

class LogicalFrame {
 public:
  LogicalFrame() = delete;

  static std::string Format(const std::source_location& where, std::string_view args = {});
  static std::string Format(std::string_view functionName, std::string_view args,
                            std::string_view file, int line);
  // A compiler's function name as dotted type and method: "void zuvo::Foo::Bar(int) const"
  // gives "zuvo.Foo.Bar"; template arguments and the return type are dropped.
  static std::string QualifiedName(std::string_view functionName);
  // The same into `out` (always terminated, cut to fit); no allocation, so a fatal-signal handler
  // may call it. Returns the length written.
  static size_t QualifiedNameInto(std::string_view functionName, char* out, size_t capacity);
  // "a/b/c.cpp" gives "c.cpp".
  static std::string_view BaseName(std::string_view path);
};

}  // namespace engine
