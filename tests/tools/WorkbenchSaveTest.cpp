// The workbenches' save step patching a character file: only the tools' fields change, in place;
// a missing key comes where the record lists it; numbers get three decimals; no rotation (identity
// or all zero) is written, nor a scale of one the entry did not spell out.
#include <gtest/gtest.h>

#include "data/DataWordWhiteAndRed.h"
#include "tools/authoring/WorkbenchSave.h"

namespace {

using zuvo::ConfigTran;
using zuvo::DataWordWhiteAndRed;
using zuvo::tools::WorkbenchSave;

// A file as the pack lays it out, with a key the tools never touch.
const char* const kWorkbenchSaveFile =
    "{\n"
    " \"type\": \"DataWordWhiteAndRed\",\n"
    " \"wordType\": 0,\n"
    " \"WordGroup\": \"\",\n"
    " \"ConfigStrokeTran\": "
    "[{\"LocalPosition\":[0.03,0.65,0]},{\"LocalPosition\":[0.4,-0.29,0]}],\n"
    " \"StrokeMedians\": [[[0,0]]],\n"
    " \"popAniEndPos\": {\"LocalPosition\":[-5.5,0.6,0],\"LocalScale\":[1,1,1]}\n"
    "}\n";

DataWordWhiteAndRed WorkbenchSaveAsset() {
  DataWordWhiteAndRed a;
  a.ConfigStrokeTran.resize(2);
  a.ConfigStrokeTran[0].LocalPosition = {0.03f, 0.65f, 0};
  a.ConfigStrokeTran[1].LocalPosition = {0.4f, -0.29f, 0};
  a.popAniEndPos.LocalPosition = {-5.5f, 0.6f, 0};
  return a;
}

std::string WorkbenchSavePatch(const DataWordWhiteAndRed& asset) {
  std::string error;
  std::string text = WorkbenchSave::PatchedText(kWorkbenchSaveFile, asset, error);
  EXPECT_TRUE(error.empty()) << error;
  return text;
}

TEST(WorkbenchSave, AnUnchangedAssetGivesTheSameBytes) {
  EXPECT_EQ(WorkbenchSavePatch(WorkbenchSaveAsset()), kWorkbenchSaveFile);
}

TEST(WorkbenchSave, APlacementIsWrittenToThreeDecimalsWithoutItsDefaultRotation) {
  struct Case {
    engine::Vec4 rotation;
    engine::Vec3 scale;
    std::string line;
  };
  const Case cases[] = {
      {{0, 0, 0, 1}, {1, 1, 1}, "{\"LocalPosition\":[0.123,-0.988,0]}"},
      {{0, 0, 0, 0}, {1, 1, 1}, "{\"LocalPosition\":[0.123,-0.988,0]}"},
      {{0, 0, 0.0436f, 0.99905f},
       {1, 1, 1},
       "{\"LocalPosition\":[0.123,-0.988,0],\"LocalRotation\":[0,0,0.044,0.999]}"},
      {{0, 0, 0, 1}, {4, 4, 4}, "{\"LocalPosition\":[0.123,-0.988,0],\"LocalScale\":[4,4,4]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DataWordWhiteAndRed a = WorkbenchSaveAsset();
    a.ConfigStrokeTran[1].LocalPosition = {0.12345f, -0.98765f, -0.0001f};
    a.ConfigStrokeTran[1].LocalRotation = c.rotation;
    a.ConfigStrokeTran[1].LocalScale = c.scale;
    const std::string text = WorkbenchSavePatch(a);
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
    // The first placement and every other key stay as they were.
    EXPECT_NE(text.find("{\"LocalPosition\":[0.03,0.65,0]}"), std::string::npos) << text;
    EXPECT_NE(text.find(" \"StrokeMedians\": [[[0,0]]],\n"), std::string::npos) << text;
  }
}

TEST(WorkbenchSave, AMissingFieldComesWhereTheRecordListsIt) {
  DataWordWhiteAndRed a = WorkbenchSaveAsset();
  a.GOSOForStroke = {zuvo::ContentAssetRef("00水果笔画库/横"), zuvo::ContentAssetRef()};
  a.ConfigFruitTran.resize(2);
  a.ConfigFruitTran[0].fruitConfigTrans.resize(1);
  a.blackBoardBGPos.LocalPosition = {1, 2, 0};
  const std::string text = WorkbenchSavePatch(a);
  const size_t group = text.find("\"WordGroup\""), slots = text.find("\"GOSOForStroke\"");
  const size_t places = text.find("\"ConfigStrokeTran\""), rows = text.find("\"ConfigFruitTran\"");
  const size_t medians = text.find("\"StrokeMedians\""), prop = text.find("\"popAniEndPos\"");
  const size_t bg = text.find("\"blackBoardBGPos\"");
  EXPECT_TRUE(group < slots && slots < places && places < rows && rows < medians &&
              medians < prop && prop < bg)
      << text;
  EXPECT_NE(text.find("\"GOSOForStroke\": [\"00水果笔画库/横\",\"\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("[{\"fruitConfigTrans\":[{\"LocalPosition\":[0,0,0]}]},{}]"),
            std::string::npos)
      << text;
  // A field still at its default is not added.
  EXPECT_EQ(text.find("\"WordAnim\""), std::string::npos) << text;
}

TEST(WorkbenchSave, AFileThatIsNoObjectIsRefused) {
  std::string error;
  EXPECT_EQ(WorkbenchSave::PatchedText("[1,2]", WorkbenchSaveAsset(), error), "");
  EXPECT_FALSE(error.empty());
}

}  // namespace
