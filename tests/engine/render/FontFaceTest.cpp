#include "engine/render/text/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

#include "engine/render/SdlLibrary.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

const char* kKai = "/usr/share/fonts/truetype/arphic/ukai.ttc";
const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void ExpectSameGlyph(const FontFace::Glyph& a, const FontFace::Glyph& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.advance, b.advance);
  EXPECT_EQ(a.usable, b.usable);
  EXPECT_EQ(a.alpha, b.alpha);
}

// Faces of one file share it; each size measures and draws as a file opened for it alone.
TEST(FontFaceTest, SizesOfOneFileDrawAsIfOpenedAlone) {
  for (const char* file : {kKai, kSans})
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " not installed";
  SdlLibrary::EnsureTtf();
  struct Row {
    const char* name;
    const char* file;
    int size;
    bool bold;
    char32_t ch;
  };
  const Row rows[] = {
      {"Kaiti small", kKai, 9, false, U'你'},  {"Kaiti label", kKai, 37, false, U'好'},
      {"Kaiti large", kKai, 104, false, U'ǎ'}, {"Kaiti bold", kKai, 40, true, U'字'},
      {"sans label", kSans, 24, false, U'ü'},  {"sans odd size", kSans, 61, false, U'g'},
  };
  std::string error;
  // Another size of each file stays open throughout, so every face below shares its file.
  auto kaiHolder = FontFace::Open(kKai, 0, 50, false, error);
  auto sansHolder = FontFace::Open(kSans, 0, 50, false, error);
  ASSERT_TRUE(kaiHolder && sansHolder) << error;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t filesBefore = FontFace::OpenFileCount();
    auto face = FontFace::Open(row.file, 0, row.size, row.bold, error);
    ASSERT_TRUE(face) << error;
    EXPECT_EQ(FontFace::OpenFileCount(), filesBefore) << "the open file is shared";
    TTF_Font* alone = TTF_OpenFontIndex(row.file, row.size, 0);
    ASSERT_TRUE(alone);
    EXPECT_EQ(face->Ascent(), TTF_FontAscent(alone));
    EXPECT_EQ(face->Descent(), TTF_FontDescent(alone));
    EXPECT_EQ(face->LineSkip(), TTF_FontLineSkip(alone));
    TTF_CloseFont(alone);
    // Interleaved with another size of the same file.
    const FontFace::Glyph shared = face->GetGlyph(row.ch);
    (row.file == kKai ? kaiHolder : sansHolder)->GetGlyph(U'a');
    const FontFace::Glyph sharedAgain = face->GetGlyph(U'口');
    face.reset();
    // The same glyphs from the file opened for this size only.
    auto holder = std::move(row.file == kKai ? kaiHolder : sansHolder);
    holder.reset();
    auto lone = FontFace::Open(row.file, 0, row.size, row.bold, error);
    ASSERT_TRUE(lone) << error;
    ExpectSameGlyph(lone->GetGlyph(row.ch), shared);
    ExpectSameGlyph(lone->GetGlyph(U'口'), sharedAgain);
    lone.reset();
    (row.file == kKai ? kaiHolder : sansHolder) = FontFace::Open(row.file, 0, 50, false, error);
  }
}

}  // namespace
