#pragma once
// The certificate of the parents' area: one screen of text naming the course size, the current
// character's place in it and the child's rank title (with what the next title needs), and a
// 保存 button that saves the certificate as a picture.
//
// The parents' screen instantiates the certificate template once (under the canvas) and shows
// it again on later requests; ShowCertificate fills the text the first time it is enabled.
//
// Saving: the certificate's buttons are hidden, a frame is drawn at once (Display::RenderNow),
// the certificate's rectangle is cut out of it (Display::Capture) and the buttons come back; it
// is encoded and written off the main thread (engine::FileWorker) as
// <data>/证书/证书-yyyyMMdd-HHmmss.png (local time); when the write comes back, in a later frame,
// the log line and the toast "证书已保存". With no drawn frame (the null display), no data folder
// or a failed write (a full disk among them): an error line, the toast "证书保存失败" and no new
// file; the picture is written whole or not at all. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/LevelResult.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class CertificateGenerator : public engine::Component {
 public:
  static constexpr std::u16string_view kFolder = u"证书";
  static constexpr std::u16string_view kSaved = u"证书已保存";
  static constexpr std::u16string_view kSaveFailed = u"证书保存失败";

  engine::Ref<engine::Text> content;
  engine::Ref<engine::Button> btnSave;

  static void Describe(engine::FieldList<CertificateGenerator>& f);
  static void Register();

  // Where the pictures go (the app's data folder, set at boot); empty: saving fails.
  static void SetDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& DataFolder();

  // The certificate's text: the course size, the 1-based place of the current character (0
  // outside the course), its title and, below the top rank, the next title and what it needs.
  static std::u16string Content(int courseCount, int position, std::u16string_view currentWord,
                                const LevelResult& level);

  // Click sound; fills `content` from the stored current character and learning score; places
  // the certificate at (0, 0, 0) and shows it.
  void ShowCertificate();
  // Cuts the picture from a frame drawn now and queues its write; the file it goes to, or empty
  // on a failure seen at once (the write's own failure is reported when it comes back).
  std::filesystem::path OnClickSave();

 protected:
  void OnEnable() override;

 private:
  bool _shown = false;
  bool _wired = false;
};

}  // namespace zuvo
