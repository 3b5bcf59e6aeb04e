// The certificate: its text across the rank boundaries and for a character outside the course,
// and 保存: the certificate's rectangle of the drawn frame as a PNG in <data>/证书, written off the
// main thread and reported in the next frame, or an error line and the failure toast without a
// file (no drawn frame, no data folder, a failed write).
#include "home/CertificateGenerator.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/HZuvo.h"
#include "engine/render/Bitmap.h"
#include "home/HomeComponents.h"
#include "tests/core/DialogFixture.h"
#include "core/LevelResult.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

using zuvo::CertificateGenerator;

class CertificateGeneratorTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::HomeComponents::Register();
    fs::create_directories(root / "家长界面");
    fs::copy(fs::path(ZUVO_CONTENT_DIR) / "家长界面", root / "家长界面",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    data = root / "data";
    CertificateGenerator::SetDataFolder(data);
  }
  void TearDown() override {
    CertificateGenerator::SetDataFolder({});
    DialogTest::TearDown();
  }
  CertificateGenerator* Make() {
    engine::GameObject* g =
        Facade().CreateObjInCanvas(u"家长界面/预制体-证书", zuvo::UserType::CurrentScene);
    return g ? g->GetComponent<CertificateGenerator>() : nullptr;
  }
  std::vector<fs::path> Saved() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data / "证书", ec)) out.push_back(e.path());
    return out;
  }
  std::string LastToast() const { return device->LastDetail("ShowToast"); }
  fs::path data;
};

TEST_F(CertificateGeneratorTest, TheTextNamesTheRankAndWhatTheNextNeeds) {
  const std::u16string warm = u"<b><color=#E57E5A>\u00A0";
  const std::u16string teal = u"<color=#349996>\u00A0";
  const std::u16string head =
      u"<b><color=#E57E5A><font=\"FangZheng_Heiti_SDF\">@波莫识字</font></color></b> 总计300字，\n"
      u"我正在学第" +
      warm + u"12\u00A0</color></b>个字：\"天\"，\n荣获" + teal;
  struct Row {
    float score;
    std::u16string tail;  // after the current title's colour tag opens
  };
  const Row rows[] = {
      {0, u"头名秀才\u00A0</color>头衔。\n再学" + warm + u"5\u00A0</color></b>个字，可以升到" +
              teal + u"解元举人\u00A0</color>。"},
      {4.9f, u"头名秀才\u00A0</color>头衔。\n再学" + warm + u"1\u00A0</color></b>个字，可以升到" +
                 teal + u"解元举人\u00A0</color>。"},
      {5, u"解元举人\u00A0</color>头衔。\n再学" + warm + u"5\u00A0</color></b>个字，可以升到" +
              teal + u"一甲进士\u00A0</color>。"},
      {199.9f, u"吏部尚书\u00A0</color>头衔。\n再学" + warm + u"1\u00A0</color></b>个字，可以升到" +
                   teal + u"内阁大学士\u00A0</color>。"},
      {200, u"内阁大学士\u00A0</color>头衔。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.score);
    const zuvo::LevelResult level = zuvo::HZuvo::CalculateLevel(row.score);
    const std::u16string text = CertificateGenerator::Content(300, 12, u"天", level);
    ASSERT_EQ(text.rfind(head, 0), 0u) << engine::ToUtf8(text);
    const std::u16string rest = text.substr(head.size());
    EXPECT_EQ(rest.rfind(level.CurrentLevel, 0), 0u);
    EXPECT_NE(text.find(row.tail), std::u16string::npos) << engine::ToUtf8(text);
    EXPECT_EQ(text.find(u"再学") == std::u16string::npos, level.IsMaxLevel);
  }
}

TEST_F(CertificateGeneratorTest, ShownOnFirstEnableAndACharacterOutsideTheCourseIsPlaceZero) {
  SetPref(u"当前字", u"鑫");
  zuvo::HPrefs::Me().EmptyCurrentWordAvailable();
  CertificateGenerator* c = Make();
  ASSERT_NE(c, nullptr);
  const std::u16string text = c->content->text;
  EXPECT_NE(text.find(u"我正在学第<b><color=#E57E5A>\u00A00\u00A0</color></b>个字：\"鑫\""),
            std::u16string::npos)
      << engine::ToUtf8(text);
  const std::u16string course =
      engine::ToUtf16(std::to_string(Facade().pureNewWordsInOrder().size()));
  EXPECT_NE(text.find(u"总计" + course + u"字"), std::u16string::npos);
  EXPECT_EQ(c->gameObject()->LocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(CertificateGeneratorTest, WithoutADrawnFrameNothingIsSaved) {
  CertificateGenerator* c = Make();
  Step();
  c->btnSave->Press();
  EXPECT_EQ(LastToast(), "证书保存失败");
  EXPECT_TRUE(Logged("[CertificateGenerator] certificate not saved: no drawn frame"));
  EXPECT_TRUE(Saved().empty());
}

TEST_F(CertificateGeneratorTest, SavesTheCertificatesRectangleOfTheFrame) {
  engine::DisplayOptions o;
  o.mode = engine::DisplayMode::Software;
  o.width = 1104;
  o.height = 621;
  engine::Display::Install(engine, o);
  CertificateGenerator* c = Make();
  Step(2);
  const std::string before = LastToast();
  c->btnSave->Press();
  EXPECT_EQ(LastToast(), before) << "the outcome comes back in a later frame";
  EXPECT_FALSE(Logged("[CertificateGenerator] saved"));
  Step();
  EXPECT_EQ(LastToast(), "证书已保存");
  EXPECT_TRUE(Logged("[CertificateGenerator] saved 证书-20260307-090507.png"));
  const auto saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].filename().string(), "证书-20260307-090507.png");
  std::string error;
  auto png = engine::Bitmap::Load(saved[0], error);
  ASSERT_NE(png, nullptr) << error;
  EXPECT_EQ(png->Width(), 720) << "1440 canvas units at half the reference width";
  EXPECT_EQ(png->Height(), 410);
  std::set<uint32_t> colours;
  for (int y = 0; y < png->Height(); y += 7)
    for (int x = 0; x < png->Width(); x += 7) colours.insert(png->Pixel(x, y));
  EXPECT_GT(colours.size(), 3u) << "the certificate, not one colour";
  // Where 保存 (green) and × (grey) stand on screen, the picture holds paper: no button.
  constexpr uint32_t kGreen = 0xFF43A047, kGrey = 0xFF90A4AE, kPaper = 0xFFFFFDF5;
  int buttonPixels = 0;
  for (int y = 0; y < png->Height(); ++y)
    for (int x = 0; x < png->Width(); ++x)
      buttonPixels += png->Pixel(x, y) == kGreen || png->Pixel(x, y) == kGrey;
  EXPECT_EQ(buttonPixels, 0);
  EXPECT_EQ(png->Pixel(360, 205 + 160), kPaper) << "under 保存";
  EXPECT_EQ(png->Pixel(360 + 325, 205 - 165), kPaper) << "under ×";
  EXPECT_TRUE(c->btnSave->gameObject()->ActiveSelf()) << "the buttons come back on screen";

  // A disk that takes no more (a file size limit, SIGXFSZ ignored while it holds): saving again
  // in the same second fails as a failure and the picture saved before stays whole.
  auto slurp = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string kept = slurp(saved[0]);
  {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit tight = limit;
    tight.rlim_cur = 1024;
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const fs::path file = c->OnClickSave();
    Step();  // the write comes back while the limit holds
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(file, saved[0]) << "queued under the same name";
  }
  EXPECT_EQ(LastToast(), "证书保存失败");
  EXPECT_TRUE(Logged("[CertificateGenerator] certificate not saved: "));
  EXPECT_EQ(Saved().size(), 1u);
  EXPECT_TRUE(slurp(saved[0]) == kept) << "the earlier picture was cut";

  // A data folder that is a file: the folder cannot be made.
  { std::ofstream(root / "a-file") << "x"; }
  CertificateGenerator::SetDataFolder(root / "a-file");
  EXPECT_TRUE(c->OnClickSave().empty());
  EXPECT_EQ(LastToast(), "证书保存失败");
  CertificateGenerator::SetDataFolder({});
  EXPECT_TRUE(c->OnClickSave().empty());
  EXPECT_TRUE(Logged("no data folder"));
}

}  // namespace
}  // namespace zuvotest
