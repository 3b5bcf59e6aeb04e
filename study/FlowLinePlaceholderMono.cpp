/*
 * Registers the component with its controller, fills the panel's labels and logs which link is
 * playing. Finish then ends the link in one of two ways, chosen by the sign of finishValue: a
 * negative value uninstalls without a result, and any other goes through the controller's Finish
 * as an EnumGeneral.
 */
#include "study/FlowLinePlaceholderMono.h"

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "study/FlowLinePlaceholder.h"

namespace zuvo {

void FlowLinePlaceholderMono::Register() {
  engine::ComponentType::Register<FlowLinePlaceholderMono>("FlowLinePlaceholderMono");
  engine::Methods::Register<FlowLinePlaceholderMono>("OnClickFinish",
                                                     &FlowLinePlaceholderMono::OnClickFinish);
}

void FlowLinePlaceholderMono::Awake() {
  FlowLinePlaceholder::Instance().Register(this);
  FillLabels();
  engine::Log::Info(u"[FlowLinePlaceholderMono] " + linkName + u" (" +
                    HZuvo::Me().GetPlayingLinkName() + u", " + HPrefs::Me().CurrentWord() + u")");
}

void FlowLinePlaceholderMono::FillLabels() {
  auto set = [this](std::u16string_view child, std::u16string text) {
    // A missing child, or one without a Text, is skipped, so a template may lack either label.
    if (engine::GameObject* g = gameObject()->Find(child))
      if (auto* t = g->GetComponent<engine::Text>()) t->SetText(std::move(text));
  };
  set(u"面板/环节", title);
  set(u"面板/当前字", HPrefs::Me().CurrentWord());
}

bool FlowLinePlaceholderMono::Finish() {
  if (finishValue < 0) {
    // Once another component or none is registered, a late press stops here and cannot uninstall a
    // link that is not its own.
    if (FlowLinePlaceholder::Instance().myMono.Get() != this) return false;
    FlowLinePlaceholder::Uninstall();
    return true;
  }
  return FlowLinePlaceholder::Instance().Finish(this, static_cast<EnumGeneral>(finishValue));
}

}  // namespace zuvo
