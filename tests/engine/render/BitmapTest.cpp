// A new bitmap is transparent; cropping a bitmap: the rectangle's pixels, cut to the bitmap,
// nothing for a rectangle outside; a loaded PNG is read where its pixels are first used, and a
// file loaded again while its bitmap lives shares it.
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

using engine::Bitmap;

namespace {

// Each pixel names its place: 0xFF000000 | y << 8 | x.
std::shared_ptr<Bitmap> Numbered(int w, int h) {
  auto b = Bitmap::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->SetPixel(x, y, 0xFF000000u | uint32_t(y) << 8 | uint32_t(x));
  return b;
}

TEST(BitmapTest, ANewBitmapIsTransparentEvenInMemoryUsedBefore) {
  // Small enough for the allocator to hand the freed block out again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto b = Bitmap::Create(16, 16);
    ASSERT_TRUE(b);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ASSERT_EQ(b->Pixel(x, y), 0u) << x << "," << y;
    b->Fill(0xFFFFFFFFu);
  }
}

TEST(BitmapTest, CroppedCopiesTheRectangleCutToTheBitmap) {
  auto source = Numbered(10, 8);
  struct Row {
    const char* name;
    int x, y, w, h;
    int outX, outY, outW, outH;  // the part of the source expected; outW 0: none
  };
  const Row rows[] = {
      {"inside", 2, 3, 4, 2, 2, 3, 4, 2},
      {"whole", 0, 0, 10, 8, 0, 0, 10, 8},
      {"over the right and bottom", 7, 6, 10, 10, 7, 6, 3, 2},
      {"over the left and top", -3, -2, 5, 4, 0, 0, 2, 2},
      {"outside", 10, 0, 4, 4, 0, 0, 0, 0},
      {"empty", 2, 2, 0, 3, 0, 0, 0, 0},
      {"negative size", 5, 5, -2, -2, 0, 0, 0, 0},
      {"huge offset does not wrap", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto out = source->Cropped(row.x, row.y, row.w, row.h);
    if (row.outW == 0) {
      EXPECT_EQ(out, nullptr);
      continue;
    }
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->Width(), row.outW);
    ASSERT_EQ(out->Height(), row.outH);
    for (int y = 0; y < row.outH; ++y)
      for (int x = 0; x < row.outW; ++x)
        ASSERT_EQ(out->Pixel(x, y), source->Pixel(row.outX + x, row.outY + y)) << x << "," << y;
  }
  auto copy = source->Cropped(0, 0, 2, 2);
  source->SetPixel(0, 0, 0);
  EXPECT_EQ(copy->Pixel(0, 0), 0xFF000000u) << "a copy, not a view";
}

// A picture saved on a disk that takes no more (a file size limit in a child, SIGXFSZ ignored)
// fails as a failure and leaves the old picture, or none: never one cut short.
TEST(BitmapTest, SavingOnAFullDiskFailsAndLeavesTheOldPicture) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("bitmap-save-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto small = Numbered(8, 8);
  auto noisy = Bitmap::Create(256, 256);  // hundreds of KB: noise does not compress
  uint32_t seed = 12345;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      noisy->SetPixel(x, y, 0xFF000000u | (seed = seed * 1103515245u + 12345u) >> 8);
  const fs::path old = dir / "old.png", none = dir / "none.png";
  std::string error;
  ASSERT_TRUE(small->SavePng(old, error)) << error;
  auto slurp = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = slurp(old);
  ASSERT_LT(before.size(), 4096u);
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit tight{};
    getrlimit(RLIMIT_FSIZE, &tight);
    tight.rlim_cur = 65536;
    if (setrlimit(RLIMIT_FSIZE, &tight) != 0) _exit(1);
    std::string why;
    if (noisy->SavePng(old, why) || why.empty()) _exit(2);
    if (noisy->SavePng(none, why)) _exit(3);
    if (noisy->SaveJpeg(none, 100, why)) _exit(4);
    _exit(small->SavePng(none, why) ? 0 : 5);  // what fits is still written
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status);
  EXPECT_EQ(slurp(old), before);
  std::string loadError;
  auto back = Bitmap::Load(none, loadError);
  ASSERT_TRUE(back) << loadError;
  EXPECT_EQ(back->Pixel(3, 5), small->Pixel(3, 5));
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  fs::remove_all(dir);
}

TEST(BitmapTest, ALoadedPngIsReadWhereItsPixelsAreFirstUsed) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("bitmap-lazy-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string error;
  ASSERT_TRUE(Numbered(6, 4)->SavePng(dir / "sound.png", error)) << error;
  std::string bytes;
  {
    std::ifstream in(dir / "sound.png", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The signature and the header kept, the pixel data spoilt.
  std::ofstream(dir / "spoilt.png", std::ios::binary) << bytes.substr(0, 33) << "not zlib at all";
  std::ofstream(dir / "text.png") << "this is not a PNG";
  std::vector<std::string> lines;
  int id = engine::Log::AddListener([&](const engine::LogMessage& m) { lines.push_back(m.text); });
  engine::Log::SetEchoToStdout(false);

  auto sound = Bitmap::Load(dir / "sound.png", error);
  ASSERT_TRUE(sound) << error;
  EXPECT_FALSE(sound->HasPixels());
  EXPECT_EQ(sound->Width(), 6);
  EXPECT_EQ(sound->Height(), 4);
  EXPECT_EQ(sound->Pixel(5, 3), 0xFF000305u);
  EXPECT_TRUE(sound->HasPixels());

  auto spoilt = Bitmap::Load(dir / "spoilt.png", error);
  ASSERT_TRUE(spoilt) << "its header is sound";
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(spoilt->Pixel(2, 2), 0u) << "drawn transparent";
  EXPECT_NE(spoilt->Surface(), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("spoilt.png"), std::string::npos) << lines[0];

  for (const char* refused : {"text.png", "none.png"}) {
    SCOPED_TRACE(refused);
    error.clear();
    EXPECT_FALSE(Bitmap::Load(dir / refused, error));
    EXPECT_NE(error.find(refused), std::string::npos) << error;
  }
  engine::Log::RemoveListener(id);
  fs::remove_all(dir);
}

TEST(BitmapTest, AFileLoadedAgainWhileItsBitmapLivesSharesIt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("bitmap-shared-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  std::string error;
  ASSERT_TRUE(Numbered(6, 4)->SavePng(dir / "a.png", error)) << error;

  auto first = Bitmap::Load(dir / "a.png", error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(Bitmap::Load(dir / "sub" / ".." / "a.png", error), first) << "one file, one bitmap";

  // Written since: read anew.
  ASSERT_TRUE(Numbered(3, 2)->SavePng(dir / "a.png", error)) << error;
  fs::last_write_time(dir / "a.png", fs::last_write_time(dir / "a.png") + std::chrono::seconds(2));
  auto rewritten = Bitmap::Load(dir / "a.png", error);
  ASSERT_TRUE(rewritten) << error;
  EXPECT_NE(rewritten, first);
  EXPECT_EQ(rewritten->Width(), 3);
  EXPECT_EQ(first->Width(), 6) << "the old bitmap keeps its pixels";

  // Once nothing holds it, a load reads the file again.
  std::weak_ptr<Bitmap> gone = rewritten;
  rewritten.reset();
  EXPECT_TRUE(gone.expired());
  auto again = Bitmap::Load(dir / "a.png", error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->Pixel(2, 1), 0xFF000102u);
  fs::remove_all(dir);
}

}  // namespace
