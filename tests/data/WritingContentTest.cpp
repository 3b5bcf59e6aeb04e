// The writing games' content: every stroke of the 60 characters has its median, inside its own
// stroke picture, and every stroke name the records use has its stroke template and its voice;
// the match's screen groups take the pack's form.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/HZuvo.h"
#include "data/DataConfig.h"
#include "data/DataWordBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class WritingContentTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine::RegisterRenderTypes();  // the stroke templates' images
    HZuvo::InstallContentSeams();
    HZuvo::InstallPrefsHooks();
  }
  static std::u16string ExpectedGroup(size_t n) {
    if (n <= 5) return u"";
    auto text = [](size_t v) { return engine::ToUtf16(std::to_string(v)); };
    if (n <= 9) return text((n + 1) / 2);
    return text((n + 2) / 3) + u"、" + text((2 * n + 2) / 3);
  }
};

TEST_F(WritingContentTest, EveryStrokeHasItsMedianInsideItsPicture) {
  auto table = Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
  ASSERT_TRUE(table);
  // The 60 course characters, the stroke test screen's 卬 (the one record with strokes outside
  // the course) and the confusion pool's three top-up readings without strokes.
  ASSERT_EQ(table->allWordsDict.Size(), 64u);
  const std::u16string course = Facade().pureNewWordsInOrder();
  ASSERT_EQ(course.size(), 60u);
  std::vector<std::u16string> extra;
  int written = 0;
  for (const auto& [word, record] : table->allWordsDict) {
    SCOPED_TRACE(engine::ToUtf8(word));
    if (record.strokes.empty()) {
      EXPECT_NE(std::u16string_view(u"大中小").find(word), std::u16string_view::npos);
      continue;
    }
    ++written;
    if (course.find(word) == std::u16string::npos) extra.push_back(word);
    auto asset = Facade().GetSOByWord(word);
    ASSERT_TRUE(asset);
    auto sprites = Facade().GetAllSpritesByName_MaybeNull(asset->PathOfWhiteStrokeAtlas, word);
    ASSERT_TRUE(sprites);
    const size_t n = Facade().GetWordStrokes(word).size();
    ASSERT_EQ(asset->StrokeMedians.size(), n) << "one median per stroke";
    ASSERT_EQ(sprites->size(), n);
    ASSERT_EQ(asset->ConfigStrokeTran.size(), n);
    EXPECT_EQ(asset->WordGroup, ExpectedGroup(n));
    for (size_t i = 0; i < n; ++i) {
      const auto& median = asset->StrokeMedians[i];
      EXPECT_GE(median.size(), 2u);
      // The stroke's picture: its size in pixels around its place (100 pixels a unit).
      engine::Vec2 size = (*sprites)[i]->PixelSize();
      engine::Vec3 at = asset->ConfigStrokeTran[i].LocalPosition * 100;
      for (engine::Vec2 m : median) {
        EXPECT_LE(std::fabs(m.x * 100 - at.x), size.x / 2 + 2) << "stroke " << i;
        EXPECT_LE(std::fabs(m.y * 100 - at.y), size.y / 2 + 2) << "stroke " << i;
      }
    }
  }
  EXPECT_EQ(written, 61);
  EXPECT_EQ(extra, std::vector<std::u16string>{u"卬"});
}

TEST_F(WritingContentTest, EveryStrokeNameHasItsTemplateAndItsVoice) {
  auto table = Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
  ASSERT_TRUE(table);
  std::vector<std::u16string> names;
  for (const auto& [word, record] : table->allWordsDict)
    for (const auto& name : record.strokes.empty() ? std::vector<std::u16string>{}
                                                   : Facade().GetWordStrokes(word))
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  EXPECT_EQ(names.size(), 22u);
  for (const auto& name : names) {
    SCOPED_TRACE(engine::ToUtf8(name));
    auto stroke = Facade().MyLoad<engine::Template>(u"00水果笔画库/" + name, UserType::CurrentWord);
    ASSERT_TRUE(stroke && stroke->Root());
    auto* image = stroke->Root()->GetComponentInChildren<engine::Image>(true);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->type, engine::Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Path);
    EXPECT_EQ(image->fillOrigin, 0) << "from the median's start: writing direction";
    auto voice = Facade().GetAudioByType(name, u"音频/笔画配音/", UserType::CurrentWord);
    ASSERT_TRUE(voice);
    EXPECT_GT(voice->Length(), 0.1f);
  }
}

}  // namespace
