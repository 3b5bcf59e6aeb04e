// HZuvo's web-text task: the user agreement or the privacy policy from the server's host, shown
// in the super link box over the built-in copy.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/net/Address.h"
#include "engine/net/WebRequest.h"
#include "core/DialogueBox.h"

namespace zuvo {

namespace {
constexpr double kPageTimeoutSeconds = 2;
constexpr int kDroppedHead = 13;  // the page's own heading, which the box shows as its title

std::string PagePath(std::u16string_view title) {
  if (title == HZuvo::kAgreementTitle) return "/useragreement";
  if (title == HZuvo::kPrivacyTitle) return "/privacy";
  return {};
}
}  // namespace

engine::Task HZuvo::GetContentByNameFromOurWeb(std::u16string title, std::u16string content) {
  const std::string path = PagePath(title);
  // The built-in copy shows while the page loads, and stays when it does not come.
  engine::Ref<DialogueBox> box(CreateBox_SuperLink(title, content));
  const std::string server = engine::http::AddressSetting("server_address");
  if (!box.Get() || path.empty() || server.empty()) co_return;
  auto request = engine::http::WebRequest::Get(server + path);
  request->SetTimeout(kPageTimeoutSeconds);
  co_await request->Send();
  if (!request->Succeeded()) {
    engine::Log::Warning("[HZuvo] web page " + path + " not fetched (" + request->Error() +
                         "): the built-in copy stays");
    co_return;
  }
  const std::u16string page = ParsingWebPageText(engine::ToUtf16(request->Body()));
  std::u16string text =
      HZuvoExtension::Zuvo_SubstringFromAToB(page, kDroppedHead, static_cast<int>(page.size()) - 1);
  co_await engine::NextFrame();
  // The box may have been closed while the page was on its way.
  if (DialogueBox* shown = box.Get()) FillSuperLinkContent(*shown, text);
}

}  // namespace zuvo
