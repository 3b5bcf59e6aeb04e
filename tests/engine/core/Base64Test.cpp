/*
 * Pins Encode to padded output in the standard alphabet and Decode to its strict inverse, which
 * gives a false result for malformed text.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>

using engine::Base64;

namespace {

TEST(Base64Test, TheTestVectorsOfRfc4648) {
  struct Row {
    const char* bytes;
    const char* text;
  };
  const Row rows[] = {{"", ""},
                      {"f", "Zg=="},
                      {"fo", "Zm8="},
                      {"foo", "Zm9v"},
                      {"foob", "Zm9vYg=="},
                      {"fooba", "Zm9vYmE="},
                      {"foobar", "Zm9vYmFy"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bytes);
    EXPECT_EQ(Base64::Encode(row.bytes), row.text);
    EXPECT_EQ(Base64::Decode(row.text), row.bytes);
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  // The bytes split into 111110, 111111 and 1111 padded with 00: 62, 63 and 60. The first two are
  // where the alphabets differ.
  EXPECT_EQ(Base64::Encode("\xFB\xFF"), "+/8=") << "the standard alphabet, not the URL one";
}

TEST(Base64Test, TextThatIsNotBase64DecodesToNothing) {
  // "Zm9v=Zm9" and "Zg==Zg==" have a valid length of eight, so the padding's position must be
  // checked too.
  const char* rows[] = {"Zg=",  "Zg",    "Z===", "Zm9v=Zm9", "Zm-v",
                        "Zm_v", "Zm9v ", "=Zg=", "Zg==Zg=="};
  for (const char* text : rows) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Base64::Decode(text));
  }
}

}  // namespace
