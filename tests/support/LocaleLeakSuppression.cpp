// With LOCPATH set (the cases that prove numbers ignore a comma-decimal locale), glibc 2.36's
// newlocale keeps the search path it built with argz, and p11-kit calls newlocale while it loads:
// a few bytes of the C library's own, no leak of ours. The sanitizer's fast unwinder stops inside
// glibc, so the allocating function is what can be matched. LeakSanitizer reads this at start-up;
// in builds without it nothing calls it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}
