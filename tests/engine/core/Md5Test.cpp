/*
 * Compares the MD5 code with known digests, in hex and in Base64, over inputs chosen for their
 * length: empty, around the edge of a 64-byte block, and many blocks long.
 */
#include "engine/core/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Md5Test, TheTestSuiteOfRfc1321) {
  struct Row {
    const char* input;
    const char* hex;
  };
  const Row rows[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(engine::Md5::Hex(row.input), row.hex);
  }
}

TEST(Md5Test, KnownDigestsInBase64) {
  struct Row {
    const char* name;
    std::string input;
    const char* base64;
  };
  // Padding adds one marker byte and an 8-byte length. 55 + 1 + 8 = 64 just fills one block, while
  // 56 + 1 + 8 = 65 spills into a second. 64 bytes fill a block with data and leave the padding a
  // block of its own.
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
    EXPECT_EQ(engine::Md5::Base64Digest(row.input), row.base64);
  }
}

TEST(Md5Test, LongInputsAcrossManyBlocks) {
  // One million "a" (a well-known vector) and a binary input with NUL bytes.
  EXPECT_EQ(engine::Md5::Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
  // The explicit length is needed: built from the literal alone, the string would end at the first
  // NUL and be empty. The digest differs from that of the empty input, so NUL bytes count as data.
  EXPECT_EQ(engine::Md5::Hex(std::string("\0\0\0", 3)), "693e9af84d3dfcc71e640e005bdc5e2e");
}

}  // namespace
