/*
 * Builds a scene of tinted sprites and text labels under one canvas, then turns it into a draw
 * list on demand. The constructor sets up the engine, render types, fonts and screen size before
 * it creates objects, and ends with one frame build. Later builds work on the same scene, so a
 * changed label shows up in the next list.
 */
#include "BenchCanvas.h"

#include "BenchContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UiFrame.h"

namespace benchrender {

using namespace engine;

namespace {
// Places a top-left-anchored element at pixel (x, y) from the top-left (the canvas is 1:1).
RectTransform* Place(GameObject* g, float x, float y, float w, float h) {
  // Anchor and pivot both sit at the top-left corner, and y grows upwards, so a distance down is
  // negated: a label at y = 68 gets the anchored position -68.
  auto* rt = g->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, -y});
  return rt;
}
}  // namespace

BenchCanvas::BenchCanvas() : engine_(std::make_unique<engine::Engine>()) {
  Log::SetEchoToStdout(false);
  RegisterRenderTypes();
  FontLibrary::Shared().UseBuiltInTable();
  Screen::SetSize(kWidth, kHeight);
  auto px = SpritePixels();
  auto bitmap = Bitmap::Create(kSpriteSize, kSpriteSize);
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x) bitmap->Row(y)[x] = px[y * kSpriteSize + x];
  // The images share this one white picture; each gets its colour from the tint set below.
  auto sprite = Sprite::Create(bitmap);
  auto* canvas = GameObject::Create(u"Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  for (const auto& s : SpriteSpots()) {
    auto* g = GameObject::Create(u"sprite", canvas);
    Place(g, s.x, s.y, kSpriteSize, kSpriteSize);
    auto* img = g->AddComponent<Image>();
    img->sprite = sprite;
    img->color = Color::FromBytes(s.r, s.g, s.b, s.a);
  }
  for (const auto& l : LabelSpots()) {
    auto* g = GameObject::Create(u"label", canvas);
    Place(g, l.x, l.y, 260, 44);
    auto* t = g->AddComponent<Text>();
    t->text = ToUtf16(l.text);
    t->fontSize = kFontSize;
    t->color = Color::FromBytes(40, 40, 40);
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  }
  BuildFrame();  // rasterise the labels once
}

BenchCanvas::~BenchCanvas() = default;

void BenchCanvas::BuildFrame() {
  Canvas::ForceUpdateCanvases();
  UiFrame::Shared().Build();  // what the event system hit-tests against
  renderer_.Build(list_);
}

void BenchCanvas::ChangeLabel(int i, int64_t round) {
  int n = 0;
  for (auto& c : GameObject::FindInScenes(u"Canvas")->Children()) {
    auto* t = c->GetComponent<Text>();
    // Sprites have no Text and are passed over before n is raised, so i counts labels alone: i = 2
    // stops at the third Text child. An i past the last label changes nothing.
    if (!t || n++ != i) continue;
    // The number wraps, so round 1003 writes the same text as round 3.
    t->text = u"床前明月光，疑是地上霜。chuáng qián míng " + ToUtf16(std::to_string(round % 1000));
    return;
  }
}

}  // namespace benchrender
