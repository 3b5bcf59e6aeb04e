/*
 * Writes archives with ZipWriter and reads them back through ZipArchive, checking names, order and
 * bytes, then checks the inputs for which Finish gives an empty string and an error.
 */
#include "engine/archive/ZipWriter.h"

#include <gtest/gtest.h>

#include "engine/archive/ZipArchive.h"

using engine::ZipArchive;
using engine::ZipWriter;

namespace {

TEST(ZipWriterTest, EntriesComeBackInOrderWithTheirBytes) {
  ZipWriter zip;
  std::string binary;
  // 1000 bytes run through all 256 values more than three times, so zero bytes and those above 127
  // must survive too.
  for (int i = 0; i < 1000; ++i) binary += static_cast<char>(i % 256);
  zip.Add("报错详情.txt", "第一行\n第二行");
  zip.Add("blob.bin", binary);
  zip.Add("empty.txt", "");
  std::string error;
  std::string bytes = zip.Finish(error);
  ASSERT_FALSE(bytes.empty()) << error;
  EXPECT_EQ(bytes.substr(0, 2), "PK");
  auto archive = ZipArchive::FromBytes(bytes, error);
  ASSERT_TRUE(archive) << error;
  EXPECT_EQ(archive->Names(), (std::vector<std::string>{"报错详情.txt", "blob.bin", "empty.txt"}));
  EXPECT_EQ(archive->Read("报错详情.txt", 1 << 20, error), "第一行\n第二行");
  EXPECT_EQ(archive->Read("blob.bin", 1 << 20, error), binary);
  EXPECT_EQ(archive->Read("empty.txt", 1 << 20, error), "");
  // The blob holds 1000 bytes, one more than this bound allows.
  EXPECT_FALSE(archive->Read("blob.bin", 999, error)) << "past the bound";
  EXPECT_FALSE(archive->Read("missing", 1 << 20, error));
}

TEST(ZipWriterTest, RefusesWhatIsNoArchive) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  // Add reports nothing to the caller here; the refusal is read from Finish, after the entries are
  // in.
  const Row rows[] = {{"no entry", {}},
                      {"a name twice", {{"a.txt", "1"}, {"a.txt", "2"}}},
                      {"an empty name", {{"", "1"}}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZipWriter zip;
    for (const auto& [name, bytes] : row.entries) zip.Add(name, bytes);
    std::string error;
    EXPECT_EQ(zip.Finish(error), "");
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
