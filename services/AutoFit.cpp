/*
 * Reads the element's authored values once, in Awake, and writes them back adjusted for the device
 * class. Each step is switched on by its own flag, and later steps overwrite earlier ones on the
 * same axis, so the custom anchors have the last word.
 */
#include "services/AutoFit.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

void AutoFit::Describe(engine::FieldList<AutoFit>& f) {
  f.Field("wholeScale", &AutoFit::wholeScale)
      .Field("localPosY", &AutoFit::localPosY)
      .Field("startSceneButton", &AutoFit::startSceneButton)
      .Field("sizeDeltaY", &AutoFit::sizeDeltaY)
      .Field("bestFitMinSize", &AutoFit::bestFitMinSize)
      .Field("customAnchorPosX", &AutoFit::customAnchorPosX)
      .Field("customAnchorPosY", &AutoFit::customAnchorPosY)
      .Field("iPadx", &AutoFit::iPadx)
      .Field("widePhonex", &AutoFit::widePhonex)
      .Field("iPad", &AutoFit::iPad)
      .Field("widePhone", &AutoFit::widePhone);
}

// The wide-phone test comes first and wins if both tests hold. 100 becomes 80 on a wide phone, 100
// on a pad and 90 elsewhere.
float AutoFit::Adjust(float v) {
  HZuvo& z = HZuvo::Me();
  if (z.IsWidePhone()) return v * 0.8f;
  if (z.IsPad()) return v;
  return v * 0.9f;
}

void AutoFit::Awake() {
  engine::GameObject* g = gameObject();
  auto* rect = g->GetComponent<engine::RectTransform>();
  if (wholeScale) {
    // The x scale is applied to all three axes, so an uneven scale becomes uniform.
    float s = Adjust(g->LocalScale().x);
    g->SetLocalScale({s, s, s});
  }
  if (rect && localPosY) {
    engine::Vec2 p = rect->AnchoredPosition();
    rect->SetAnchoredPosition({p.x, Adjust(p.y)});
  }
  if (rect && startSceneButton) {
    engine::Vec2 p = rect->AnchoredPosition();
    // Replaces the y position outright, whatever localPosY did: -188.8 on a wide phone, -236 on a
    // pad, -212.4 elsewhere.
    rect->SetAnchoredPosition({p.x, Adjust(-236)});
  }
  if (rect && sizeDeltaY) {
    engine::Vec2 s = rect->SizeDelta();
    rect->SetSizeDelta({s.x, Adjust(s.y)});
  }
  if (bestFitMinSize) {
    auto* text = g->GetComponent<engine::Text>();
    if (!text) return;
    // The fraction is dropped to keep a whole font size: 24 becomes 19 on a wide phone.
    text->fontSize = static_cast<float>(static_cast<int>(Adjust(text->fontSize)));
  }
  HZuvo& z = HZuvo::Me();
  // Devices that are neither pad nor wide phone keep the position they have.
  if (rect && customAnchorPosX) {
    engine::Vec2 p = rect->AnchoredPosition();
    if (z.IsPad())
      rect->SetAnchoredPosition({iPadx, p.y});
    else if (z.IsWidePhone())
      rect->SetAnchoredPosition({widePhonex, p.y});
  }
  if (rect && customAnchorPosY) {
    engine::Vec2 p = rect->AnchoredPosition();
    if (z.IsPad())
      rect->SetAnchoredPosition({p.x, iPad});
    else if (z.IsWidePhone())
      rect->SetAnchoredPosition({p.x, widePhone});
  }
}

}  // namespace zuvo
