/*
 * Rethrows the held exception and inspects it inside a handler, since an exception_ptr gives no
 * direct access to its object. An empty pointer is answered before that.
 */
#include "util/ExceptionText.h"

#include "engine/crash/CrashCapture.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zuvo {

std::string ExceptionText::Demangle(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; on failure the raw
  // mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ExceptionText::WithoutNamespace(const std::string& name) {
  return engine::crash::CrashCapture::WithoutNamespace(name);
}

std::string ExceptionText::TypeName(const std::exception_ptr& error, bool withNamespace) {
  if (!error) return "Exception";
  std::string name;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    // The runtime reports this type only while a handler is active, so the call must stay inside
    // the catch block.
    const std::type_info* type = abi::__cxa_current_exception_type();
    name = type ? Demangle(*type) : "Exception";
  }
  return withNamespace ? name : WithoutNamespace(name);
}

std::string ExceptionText::Message(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace zuvo
