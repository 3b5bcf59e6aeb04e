/*
 * Fills a certificate's text from stored progress and saves its on-screen rectangle as a PNG. The
 * first OnEnable hooks up the save button and runs ShowCertificate, which gathers the values and
 * leaves the wording to Content. OnClickSave goes from captured frame to canvas corners to pixel
 * rectangle to cropped bitmap, then leaves encoding and writing to the file worker. The target
 * folder is shared by all instances and has to be set through SetDataFolder before a save can
 * succeed.
 */
#include "home/CertificateGenerator.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "core/HZuvo.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/FileWorker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "services/AndroidToast.h"
#include "core/LevelResult.h"

namespace zuvo {

namespace {

// A function-local static is built on first use, so the folder can be set or read whatever the
// order of static initialisation. It starts empty, which OnClickSave treats as a failure.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

std::u16string Decimal(int value) {
  return engine::ToUtf16(std::to_string(value));
}

// A no-break space on each side, as the certificate's highlighted words are set.
std::u16string Spaced(std::u16string_view s) {
  return u"\u00A0" + std::u16string(s) + u"\u00A0";
}

// The text goes in unescaped, so markup already inside it stays live. Content relies on this to
// nest font, colour and bold around one word.
std::u16string Coloured(std::u16string_view colour, std::u16string_view s) {
  return u"<color=" + std::u16string(colour) + u">" + std::u16string(s) + u"</color>";
}

std::u16string Bold(std::u16string_view s) {
  return u"<b>" + std::u16string(s) + u"</b>";
}

constexpr std::u16string_view kWarm = u"#E57E5A";
constexpr std::u16string_view kTeal = u"#349996";

}  // namespace

void CertificateGenerator::Describe(engine::FieldList<CertificateGenerator>& f) {
  f.Field("content", &CertificateGenerator::content)
      .Field("btnSave", &CertificateGenerator::btnSave);
}

void CertificateGenerator::Register() {
  engine::ComponentType::Register<CertificateGenerator>("CertificateGenerator");
  engine::Methods::Register<CertificateGenerator>("ShowCertificate",
                                                  &CertificateGenerator::ShowCertificate);
}

void CertificateGenerator::SetDataFolder(std::filesystem::path folder) {
  Folder() = std::move(folder);
}

const std::filesystem::path& CertificateGenerator::DataFolder() {
  return Folder();
}

std::u16string CertificateGenerator::Content(int courseCount, int position,
                                             std::u16string_view currentWord,
                                             const LevelResult& level) {
  const std::u16string signature =
      Bold(Coloured(kWarm, u"<font=\"FangZheng_Heiti_SDF\">@波莫识字</font>"));
  std::u16string out = signature + u" 总计" + Decimal(courseCount) + u"字，\n";
  out += u"我正在学第" + Bold(Coloured(kWarm, Spaced(Decimal(position)))) + u"个字：\"" +
         std::u16string(currentWord) + u"\"，\n";
  out += u"荣获" + Coloured(kTeal, Spaced(level.CurrentLevel)) + u"头衔。";
  // At the top rank the text ends with the title line. Below it, a missing NextLevel becomes an
  // empty title between its two no-break spaces instead of an access to an empty optional.
  if (!level.IsMaxLevel) {
    out += u"\n再学" + Bold(Coloured(kWarm, Spaced(Decimal(level.RequiredScore)))) +
           u"个字，可以升到" + Coloured(kTeal, Spaced(level.NextLevel.value_or(u""))) + u"。";
  }
  return out;
}

void CertificateGenerator::OnEnable() {
  // An object can be enabled many times. Without this flag each enabling would add another
  // listener, and one click would then save several times.
  if (!_wired) {
    _wired = true;
    if (engine::Button* save = btnSave.Get()) {
      // The listener holds a Ref and looks the component up at each click, so it does not depend
      // on a raw pointer staying valid.
      engine::Ref<CertificateGenerator> self(this);
      save->onClick.AddListener([self] {
        if (CertificateGenerator* c = self.Get()) {
          HZuvo::Me().PlayClick(true);
          (void)c->OnClickSave();
        }
      });
    }
  }
  if (!_shown) {
    // Set before the call, because ShowCertificate may activate the object; an OnEnable nested in
    // it then does not start it again.
    _shown = true;
    ShowCertificate();
  }
}

void CertificateGenerator::ShowCertificate() {
  HZuvo& zuvo = HZuvo::Me();
  zuvo.PlayClick(true);
  HPrefs& prefs = HPrefs::Me();
  const std::u16string word = prefs.CurrentWord();
  const LevelResult level = HZuvo::CalculateLevel(prefs.LevelScore());
  const int index = zuvo.GetWordIdxInWholeContent(word);
  const int courseCount = static_cast<int>(zuvo.pureNewWordsInOrder().size());
  // The index is 0-based and negative when the word is not in the course: 34 is shown as 35, 0 as
  // 1 and -1 as 0.
  if (engine::Text* text = content.Get())
    text->text = Content(courseCount, index < 0 ? 0 : index + 1, word, level);
  gameObject()->SetLocalPosition({0, 0, 0});
  if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
}

std::filesystem::path CertificateGenerator::OnClickSave() {
  // Gives each early exit the same three effects: a log line with the reason, the failure toast
  // and an empty path for the caller.
  auto fail = [](const std::string& why) {
    engine::Log::Error("[CertificateGenerator] certificate not saved: " + why);
    AndroidToast::MakeToast(kSaveFailed);
    return std::filesystem::path();
  };
  engine::Display* display = engine::Display::Current();
  // This first capture proves that there is a frame before any button is hidden. It is also the
  // picture used when there are no buttons to hide.
  std::shared_ptr<engine::Bitmap> frame = display ? display->Capture() : nullptr;
  if (!frame) return fail("no drawn frame");
  // The picture is the certificate alone: its own × and 保存 are hidden for one frame drawn
  // now, then shown again.
  std::vector<engine::Ref<engine::GameObject>> hidden;
  for (engine::Button* b : gameObject()->GetComponentsInChildren<engine::Button>(false)) {
    hidden.emplace_back(b->gameObject());
    b->gameObject()->SetActive(false);
  }
  if (!hidden.empty()) {
    display->RenderNow();
    frame = display->Capture();
    // The buttons come back before the new capture is checked, so neither that failure nor a later
    // one leaves the certificate without them.
    for (const auto& h : hidden)
      if (engine::GameObject* g = h.Get()) g->SetActive(true);
    if (!frame) return fail("no drawn frame");
  }
  if (Folder().empty()) return fail("no data folder");
  auto* rect = GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!rect || !canvas) return fail("the certificate is not on a canvas");
  engine::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  // The extremes start reversed, so the first corner replaces all four. Taking the minimum and
  // maximum over every corner makes the box independent of corner order and rotation.
  float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
  for (const engine::Vec3& c : corners) {
    const engine::Vec2 s = canvas->WorldToScreen(c);
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  // Screen pixels have their origin bottom-left; the frame's rows start at the top, and the
  // frame may be drawn at another size than the screen's.
  const float sx =
      engine::Screen::Width() > 0 ? float(frame->Width()) / engine::Screen::Width() : 1;
  // A screen size of 0 gives the factor 1 instead of a division by zero.
  const float sy =
      engine::Screen::Height() > 0 ? float(frame->Height()) / engine::Screen::Height() : 1;
  // With a 1920x1080 screen and a 960x540 frame both factors are 0.5. A box from (200, 100) to
  // (1720, 980) then gives left 100, top (1080 - 980) * 0.5 = 50, width 760 and height 440. The
  // top comes from y1, the upper edge, because the rows count downwards.
  const int left = int(std::lround(x0 * sx));
  const int top = int(std::lround((engine::Screen::Height() - y1) * sy));
  const int width = int(std::lround((x1 - x0) * sx));
  const int height = int(std::lround((y1 - y0) * sy));
  std::shared_ptr<engine::Bitmap> picture = frame->Cropped(left, top, width, height);
  if (!picture) return fail("the certificate lies outside the frame");
  const std::filesystem::path dir = Folder() / std::filesystem::path(engine::ToUtf8(kFolder));
  std::error_code ec;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // not an error.
  std::filesystem::create_directories(dir, ec);
  if (ec) return fail("cannot make the folder: " + ec.message());
  const std::filesystem::path file =
      dir / std::filesystem::path(
                engine::ToUtf8(u"证书-" + LocalClock::NowText(u"yyyyMMdd-HHmmss") + u".png"));
  // Encoded and written on the file worker; the outcome comes back in a later frame. The
  // cropped picture is this save's own copy.
  std::shared_ptr<const engine::Bitmap> bytesOf = std::move(picture);
  engine::Ref<CertificateGenerator> self(this);
  // The encoding lambda shares ownership of the picture, so it outlives this call. The outcome is
  // logged even if the component has gone by then; only the toast depends on self.
  engine::FileWorker::For(engine::Engine::Current())
      .Write(
          file, [bytesOf](std::string& error) { return bytesOf->EncodePng(error); },
          [self](const engine::FileWorker::Outcome& outcome) {
            if (!outcome.ok) {
              engine::Log::Error("[CertificateGenerator] certificate not saved: " +
                                 outcome.error);
              if (self.Get()) AndroidToast::MakeToast(kSaveFailed);
              return;
            }
            engine::Log::Info("[CertificateGenerator] saved " + outcome.file.filename().string());
            if (self.Get()) AndroidToast::MakeToast(kSaved);
          });
  return file;
}

}  // namespace zuvo
