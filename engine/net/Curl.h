#pragma once
// libcurl for the HTTP client, loaded the first time a request starts rather than linked: with the
// TLS, Kerberos, LDAP and SSH libraries it brings it takes several megabytes resident from the
// moment it is mapped, and a run that sends nothing never needs it. Loaded once, kept.
#include <curl/curl.h>

#include <string>

// The calls go through the pointers below; curl's type-checking wrappers name the functions.
#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace engine::curl {

#define ZUVO_CURL_FUNCTIONS(X) \
  X(curl_global_init) \
  X(curl_easy_init) \
  X(curl_easy_cleanup) \
  X(curl_easy_setopt) \
  X(curl_easy_getinfo) \
  X(curl_easy_strerror) \
  X(curl_mime_init) \
  X(curl_mime_addpart) \
  X(curl_mime_data) \
  X(curl_mime_filename) \
  X(curl_mime_name) \
  X(curl_mime_type) \
  X(curl_mime_free) \
  X(curl_multi_init) \
  X(curl_multi_cleanup) \
  X(curl_multi_add_handle) \
  X(curl_multi_remove_handle) \
  X(curl_multi_perform) \
  X(curl_multi_wait) \
  X(curl_multi_info_read) \
  X(curl_slist_append) \
  X(curl_slist_free_all)

struct Api {
#define ZUVO_CURL_POINTER(name) decltype(&::name) name = nullptr;
  ZUVO_CURL_FUNCTIONS(ZUVO_CURL_POINTER)
#undef ZUVO_CURL_POINTER
};

// The functions, loaded and curl_global_init'ed at the first call; null with `error` when the
// library or one of them is missing.
const Api* Load(std::string& error);
// Only on a path that has loaded them (a handle exists).
const Api& Get();

}  // namespace engine::curl
