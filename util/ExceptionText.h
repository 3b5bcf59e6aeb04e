#pragma once
// Names and messages of caught errors, for log lines and error reports. C++ keeps no type
// reflection or stack trace for an exception: the type name comes from the runtime's type
// information (demangled), the message from what() when it is a std::exception.
#include <exception>
#include <string>
#include <typeinfo>

namespace zuvo {

class ExceptionText {
 public:
  ExceptionText() = delete;

  // "std::runtime_error", or with withNamespace false "runtime_error"; "Exception" for an empty
  // pointer. Works for any thrown type, not only std::exception.
  static std::string TypeName(const std::exception_ptr& error, bool withNamespace = false);
  // what() of a std::exception; "unknown exception" for other types; "" for an empty pointer.
  static std::string Message(const std::exception_ptr& error);
  // The demangled name of a type ("zuvo::HZuvo").
  static std::string Demangle(const std::type_info& type);
  // `name` without its leading namespaces and classes (template arguments left alone).
  static std::string WithoutNamespace(const std::string& name);
};

}  // namespace zuvo
