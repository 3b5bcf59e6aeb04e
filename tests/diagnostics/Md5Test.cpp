/*
 * Compares the MD5 helper's Base64 output with fixed digests, for lengths on both sides of a
 * padding boundary and for non-ASCII text.
 */
#include "diagnostics/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Md5Test, KnownDigestsInBase64) {
  struct Row {
    const char* name;
    std::string input;
    const char* base64;
  };
  // Padding adds one marker byte and an 8-byte length: 55 + 1 + 8 = 64 fills one block, while 56
  // bytes give 65 and spill over.
  const Row rows[] = {
      {"empty", "", "1B2M2Y8AsgTpgAmY7PhCfg=="},
      {"abc", "abc", "kAFQmDzST7DWlj99KOF/cg=="},
      {"sentence", "The quick brown fox jumps over the lazy dog", "nhB9nTcrtoJr2B01QqQZ1g=="},
      {"55 bytes: length fits the first block", std::string(55, 'a'), "7xdytt/5oSI1hVKVStDfZQ=="},
      {"56 bytes: length needs a second block", std::string(56, 'a'), "OwyKxwP4KLBMbBlwBtFyGA=="},
      {"64 bytes", std::string(64, 'a'), "AUhC1IC1cUlaSgNjeT9zZw=="},
      {"UTF-8 key", "仪表盘|task Task#2 started at x:1 (f)|Unhandled exception",
       "orMA+L2nm0MmFq8eYxp2mQ=="},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(zuvo::Md5::Base64Digest(row.input), row.base64);
  }
}

}  // namespace
