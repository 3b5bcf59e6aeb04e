#pragma once
// The qualified name in a compiler's function signature (std::source_location::function_name()),
// alike for g++ and clang: "virtual void (anonymous namespace)::Foo::Bar(int) const" and g++'s
// "virtual void {anonymous}::Foo::Bar(int) const" both give "{anonymous}::Foo::Bar".
#include <string>
#include <string_view>

namespace engine {

std::string QualifiedFunctionName(std::string_view signature);

}  // namespace engine
