#pragma once
// Remembers where the child is in the flow, for error reports: the playing link and when it last
// changed, the last link that was not blank, how many presses the child made since the change,
// when the lesson driver was last called, and how many shields and dialog boxes cover the
// canvas. Static, main-thread only, near-free to feed; every operation swallows its own failures.
#include <string>
#include <string_view>

namespace zuvo {

class ZuvoFlowProbe_zandor_20260818 {
 public:
  ZuvoFlowProbe_zandor_20260818() = delete;

  // Name prefix of the full-screen touch blockers made by the facade's shields.
  static constexpr std::u16string_view SHIELD_NAME_20260818 = u"shield屏蔽挡板";

  // The facade's SetPlayingLink calls it after storing the link. A change (ordinal) restarts the
  // change time and the press count; a non-blank link becomes the last non-empty link.
  static void OnPlayingLinkSet_zandor_20260818(std::u16string_view link);
  // Called first thing in every call of the lesson driver.
  static void OnFlowCall_zandor_20260818();
  // Called once per frame by the error reporter: counts a press of the primary pointer (button 0
  // or the first finger went down in this frame).
  static void TickInput_zandor_20260818();

  // Direct children of the canvas (HZuvo::GetCanvas): names beginning with the shield prefix
  // count as shields, others carrying a "DialogueBox" component as dialog boxes. Both -1 when
  // there is no canvas or the walk fails.
  static void ScanCanvasOverlays_zandor_20260818(int& shieldCount, int& dialogCount);
  static int CountShields_zandor_20260818();

  // "-" when blank.
  static std::u16string LastNonEmptyLink_zandor_20260818();
  // Now minus the recorded time, or -1 while nothing was recorded.
  static double SecSinceLastNonEmptyLink_zandor_20260818();
  static double SecSinceLastLinkChange_zandor_20260818();
  static double SecSinceLastFlowCall_zandor_20260818();
  static int ClicksSinceLastLinkChange_zandor_20260818() { return S().clicks; }
  static const std::u16string& CurrentLink_zandor_20260818() { return S().currentLink; }


 private:
  struct State {
    std::u16string currentLink;
    std::u16string lastNonEmptyLink;
    double lastNonEmptyLinkTime = -999;
    double lastLinkChangeTime = -999;
    int clicks = 0;
    double lastFlowCallTime = -999;
  };
  static State& S();
};

}  // namespace zuvo
