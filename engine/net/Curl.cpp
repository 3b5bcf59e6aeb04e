/*
 * Loads libcurl with dlopen and fills a table of function pointers that the HTTP code calls
 * through. Load does the work once and hands out the table only when every symbol was found; Get
 * returns the same table unchecked, so a successful Load must come first.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace engine::curl {

namespace {
Api api;
bool loaded = false;
std::string failure;

void Fail(const char* format, const char* a, const char* b) {
  char text[512];
  std::snprintf(text, sizeof text, format, a, b);
  failure = text;
}
}  // namespace

const Api* Load(std::string& error) {
  static std::once_flag once;
  // A failed attempt also uses up the once flag, so later calls report the stored failure and do
  // not retry.
  std::call_once(once, [] {
    const char* name = "libcurl.so.4";
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      Fail("cannot load %s (%s)", name, why ? why : "?");
      return;
    }
#define ZUVO_CURL_RESOLVE(fn)                                              \
  api.fn = reinterpret_cast<decltype(api.fn)>(dlsym(handle, #fn));        \
  if (!api.fn) {                                                           \
    Fail("no %s in %s", #fn, name);                                        \
    return;                                                                \
  }
    ZUVO_CURL_FUNCTIONS(ZUVO_CURL_RESOLVE)
#undef ZUVO_CURL_RESOLVE
    api.curl_global_init(CURL_GLOBAL_DEFAULT);
    loaded = true;
  });
  if (!loaded) error = failure;
  return loaded ? &api : nullptr;
}

const Api& Get() {
  return api;
}

}  // namespace engine::curl
