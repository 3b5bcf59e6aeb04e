// The pack writer: the content scripts' layout, byte for byte.
#include "tools/authoring/PackWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/ToolsTestSupport.h"
#include "tools/authoring/PackRecords.h"

namespace {

using zuvo::tools::CompactJson;
using zuvo::tools::JavaScriptNumber;
using zuvo::tools::PackJson;
using Json = nlohmann::ordered_json;

// The files the content scripts write in the pack layout: the character assets, the ancient
// forms, the idiom stories and their backgrounds, the tables.
std::vector<std::filesystem::path> PackWriterLayoutFiles() {
  // Walks the real content folder and not a scratch copy, so these files are for reading only. The
  // folder and table names are UTF-8, hence u8path.
  const std::filesystem::path content = ZUVO_CONTENT_DIR;
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"00字典", "01古变今图集", "成语SO", "成语图"})
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(content / std::filesystem::u8path(folder)))
      if (entry.is_regular_file() && entry.path().extension() == ".json")
        files.push_back(entry.path());
  for (const char* table : {"跨场景的资源/Table文件多合一.json", "SO/分级阅读.json",
                            "SO/所有关卡.json", "SO/成语故事列表.json"})
    files.push_back(content / std::filesystem::u8path(table));
  return files;
}

// Json is the ordered variant, which keeps keys in the order they were read; a sorting one would
// move them and the bytes would differ.
TEST(PackWriter, EveryPackFileReadAndWrittenBackGivesItsBytes) {
  const auto files = PackWriterLayoutFiles();
  // Guards against a nearly empty list, with which the loop would pass while comparing next to
  // nothing.
  ASSERT_GT(files.size(), 150u);
  for (const auto& file : files) {
    const std::string bytes = zuvo::tools_test::FileBytes(file);
    EXPECT_EQ(PackJson(Json::parse(bytes)), bytes) << file;
  }
}

TEST(PackWriter, AValueStaysOnOneLineUpTo96Utf16Units) {
  // ["","",...] of one CJK text: the compact form is 2 + 2 + n units for n characters.
  const std::string ninetyTwo = [] {
    std::string s;
    for (int i = 0; i < 92; ++i) s += "天";
    return s;
  }();
  const Json at96 = Json::array({ninetyTwo});        // ["…"]: 96 units
  const Json at97 = Json::array({ninetyTwo + "a"});  // 97 units
  EXPECT_EQ(PackJson(at96), "[\"" + ninetyTwo + "\"]\n");
  EXPECT_EQ(PackJson(at97), "[\n \"" + ninetyTwo + "a\"\n]\n");
  // A character outside the basic plane counts two units.
  std::string ninetyOneAndWide = ninetyTwo.substr(3) + "𠀀";  // 91 + 2 units
  // substr(3) removed one 天, which is three bytes in UTF-8. The text is again 92 characters but 93
  // units, 97 with quotes and brackets, so it breaks where 92 plain 天 did not.
  EXPECT_EQ(PackJson(Json::array({ninetyOneAndWide})), "[\n \"" + ninetyOneAndWide + "\"\n]\n");
  const Json nested = Json::parse(R"({"a": [1, 2], "b": {"c": "x"}})");
  EXPECT_EQ(PackJson(nested), "{\"a\":[1,2],\"b\":{\"c\":\"x\"}}\n");
  Json longer = nested;
  // Ninety more letters push the whole object over the limit, so the outer level breaks into lines
  // indented by one space, with a space after the colon. The inner values are measured by
  // themselves, still fit, and stay compact.
  longer["d"] = std::string(90, 'y');
  EXPECT_EQ(PackJson(longer), "{\n \"a\": [1,2],\n \"b\": {\"c\":\"x\"},\n \"d\": \"" +
                                  std::string(90, 'y') + "\"\n}\n");
}

TEST(PackWriter, NumbersAndTextsAsJavaScriptPrintsThem) {
  struct Row {
    double number;
    const char* text;
  };
  // The pairs sit on both sides of the points where the notation changes: 1e20 is written out and
  // 1e21 is not, 0.000001 is written out and 1e-7 is not. Negative zero loses its sign.
  const Row rows[] = {{0.0, "0"},
                      {-0.0, "0"},
                      {1.0, "1"},
                      {-2.5, "-2.5"},
                      {0.1 + 0.2, "0.30000000000000004"},
                      {1e21, "1e+21"},
                      {1e20, "100000000000000000000"},
                      {0.000001, "0.000001"},
                      {1e-7, "1e-7"},
                      {123.456, "123.456"},
                      {-1.5e-10, "-1.5e-10"}};
  for (const Row& row : rows) EXPECT_EQ(JavaScriptNumber(row.number), row.text) << row.text;
  // Whether the source wrote an integer, a fraction or an exponent leaves no trace: 3.0 prints as
  // 3 and 1e2 as 100.
  EXPECT_EQ(CompactJson(Json::parse(R"([-0, -0.0, 0.0, 3.0, 1e2])")), "[0,0,0,3,100]");
  EXPECT_EQ(CompactJson(Json("a\"b\\c\n\t\x01é")), "\"a\\\"b\\\\c\\n\\t\\u0001é\"");
  EXPECT_EQ(PackJson(Json::parse(R"({"empty": [], "none": {}})")), "{\"empty\":[],\"none\":{}}\n");
}

// The table writers are checked against the general writer: parsing their text and laying it out
// again has to give the same text. The sizes run from empty tables to ones far over 96 units.
TEST(PackWriter, TheTablesAreLaidOutAsAnyValueIs) {
  // Tables small enough for one line, a list on one line, pairs on one line, and long ones.
  for (size_t entries : {0, 1, 2, 5, 12}) {
    for (size_t length : {1, 8, 40}) {
      SCOPED_TRACE(std::to_string(entries) + " entries of " + std::to_string(length));
      zuvo::DataConfig words;
      zuvo::DataLeveledReading readings;
      for (size_t i = 0; i < entries; ++i) {
        zuvo::MyWord word;
        word.pinYin = std::u16string(length, u'a');
        // Odd entries get a quote that needs escaping; even ones leave the translation at its
        // default.
        if (i % 2) word.translation = u"x\"y";
        words.allWordsDict.Add(std::u16string(1, char16_t(u'天' + i)), word);
        zuvo::MyLeveledReading reading;
        // Gives lists of none, one and two lines in turn.
        reading.contents.assign(i % 3, std::u16string(length, u'天'));
        reading.page = u"001";
        readings.leveledReadingDict.Add(std::u16string(1, char16_t(u'地' + i)), reading);
      }
      for (const std::string& text :
           {zuvo::tools::PackTableJson(words), zuvo::tools::PackTableJson(readings)})
        EXPECT_EQ(text, PackJson(Json::parse(text)));
    }
  }
}

TEST(PackWriter, AFileIsReplacedWholeAndNoTemporaryStays) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("zuvo-pack-writer-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  // Folder "a" does not exist yet, so the first write has to create it.
  const auto file = folder / "a" / "b.json";
  std::string error;
  ASSERT_TRUE(zuvo::tools::WritePackFile(file, "{}\n", error)) << error;
  ASSERT_TRUE(zuvo::tools::WritePackFile(file, "[]\n", error)) << error;
  EXPECT_EQ(zuvo::tools_test::FileBytes(file), "[]\n");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(file.parent_path()))
    ++entries;
  // A temporary left beside the target would make this 2.
  EXPECT_EQ(entries, 1u);
  // A folder where the file should be: the write fails and says why.
  EXPECT_FALSE(zuvo::tools::WritePackFile(folder / "a", "x", error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
