/*
 * Keeps the flow facts of the current engine in one shared state and answers from it when a report
 * is built. Link changes, driver calls and presses write to the state as they happen, while the
 * overlay counts are not stored but walked afresh on each request. Elapsed times are worked out on
 * reading, so they grow without any update.
 */
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/LocalOrScratch.h"
#include "engine/render/input/Input.h"

namespace zuvo {

namespace {
double RealTime() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0;
}

double Since(double recorded) {
  return recorded < 0 ? -1 : RealTime() - recorded;
}

// A dialog box by its type name: registered ("DialogueBox") or as C++ names it (the engine names
// a type added from code after its C++ name, "zuvo::DialogueBox").
bool HasDialogueBox(const engine::GameObject& g) {
  for (const auto& c : g.Components()) {
    // A component about to be destroyed no longer makes its object a dialog box.
    if (c->IsDestroyPending()) continue;
    const std::string& name = c->TypeName();
    if (name == "DialogueBox" || name.ends_with("::DialogueBox")) return true;
  }
  return false;
}
}  // namespace

// Per engine, so a new engine starts with nothing noted.
ZuvoFlowProbe_zandor_20260818::State& ZuvoFlowProbe_zandor_20260818::S() {
  return engine::LocalOrScratch<State>();
}

void ZuvoFlowProbe_zandor_20260818::OnPlayingLinkSet_zandor_20260818(std::u16string_view link) {
  try {
    State& s = S();
    double now = RealTime();
    // Compared before the new link is stored, or no change would ever show. Setting the same link
    // again keeps the time and the presses. A blank first link equals the initial empty one and is
    // no change either.
    if (link != s.currentLink) {
      s.lastLinkChangeTime = now;
      s.clicks = 0;
    }
    s.currentLink.assign(link);
    if (!HZuvoExtension::Zuvo_IsNull(link)) {
      s.lastNonEmptyLink.assign(link);
      s.lastNonEmptyLinkTime = now;
    }
  } catch (...) {
  }
}

void ZuvoFlowProbe_zandor_20260818::OnFlowCall_zandor_20260818() {
  S().lastFlowCallTime = RealTime();
}

void ZuvoFlowProbe_zandor_20260818::TickInput_zandor_20260818() {
  try {
    if (engine::Input::GetMouseButtonDown(0)) ++S().clicks;
  } catch (...) {
  }
}

void ZuvoFlowProbe_zandor_20260818::ScanCanvasOverlays_zandor_20260818(int& shieldCount,
                                                                       int& dialogCount) {
  // Set first, so the early return without a canvas already reports unknown.
  shieldCount = -1;
  dialogCount = -1;
  try {
    engine::GameObject* canvas = HZuvo::Me().GetCanvas();
    if (!canvas) return;
    // Counted in locals and handed over after the walk, so a walk that throws leaves no partial
    // count.
    int shields = 0;
    int dialogs = 0;
    for (const auto& child : canvas->Children()) {
      // The name is tested first, so a shield that also carries a dialog box counts once, as a
      // shield.
      if (child->Name().starts_with(SHIELD_NAME_20260818)) {
        ++shields;
      } else if (HasDialogueBox(*child)) {
        ++dialogs;
      }
    }
    shieldCount = shields;
    dialogCount = dialogs;
  } catch (...) {
    shieldCount = -1;
    dialogCount = -1;
  }
}

// The zeros are overwritten by the scan, so a caller may get -1 and must not take it for no
// shields.
int ZuvoFlowProbe_zandor_20260818::CountShields_zandor_20260818() {
  int shields = 0;
  int dialogs = 0;
  ScanCanvasOverlays_zandor_20260818(shields, dialogs);
  return shields;
}

std::u16string ZuvoFlowProbe_zandor_20260818::LastNonEmptyLink_zandor_20260818() {
  const std::u16string& link = S().lastNonEmptyLink;
  return HZuvoExtension::Zuvo_IsNull(link) ? std::u16string(u"-") : link;
}

double ZuvoFlowProbe_zandor_20260818::SecSinceLastNonEmptyLink_zandor_20260818() {
  return Since(S().lastNonEmptyLinkTime);
}

double ZuvoFlowProbe_zandor_20260818::SecSinceLastLinkChange_zandor_20260818() {
  return Since(S().lastLinkChangeTime);
}

double ZuvoFlowProbe_zandor_20260818::SecSinceLastFlowCall_zandor_20260818() {
  return Since(S().lastFlowCallTime);
}

}  // namespace zuvo
