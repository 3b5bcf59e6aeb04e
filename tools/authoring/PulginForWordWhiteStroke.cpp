/*
 * Lays out one UI image per white stroke sprite under the canvas and writes the arranged positions
 * and scales back to the asset. A build runs its checks first, then removes the old images,
 * creates the new ones and places them from the stored rows or on the arc. The list `whiteStroke`
 * ties the steps together: the build fills it in sprite order, so entry k belongs to sprite k,
 * name k and stored row k. The arc placement, the apply and the removal then walk that same list.
 */
#include "tools/authoring/PulginForWordWhiteStroke.h"

#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataWordBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "util/NumberText.h"

namespace zuvo::tools {

namespace {

constexpr int kWhiteStrokeLayer = 5;
// The tool's arc was laid out on a canvas at scale 5.3, 100 pixels a unit.
constexpr float kWhiteStrokeArcCanvasScale = 5.3f;
constexpr float kWhiteStrokeArcPixelsPerUnit = 100 * kWhiteStrokeArcCanvasScale;
constexpr double kWhiteStrokePi = 3.14159265358979323846;

void WhiteStrokeLog(const std::u16string& text) {
  engine::Log::Error(u"[PulginForWordWhiteStroke] " + text);
}

// The white stroke sprites of each character of the name, in order and in atlas order.
std::optional<std::vector<std::shared_ptr<engine::Sprite>>> WhiteStrokeSprites(
    const DataWordBase& asset) {
  std::vector<std::shared_ptr<engine::Sprite>> all;
  bool any = false;
  const std::u16string name = asset.Name();
  // Sprites and names are both gathered character by character in the order of the asset's name,
  // because the build pairs them by index alone.
  for (const auto& c : HZuvoExtension::Zuvo_ToArray(name)) {
    auto found = HZuvo::Me().GetAllSpritesByName_MaybeNull(asset.PathOfWhiteStrokeAtlas, c);
    if (!found) continue;
    for (auto& s : *found) {
      all.push_back(s);
      any = true;
    }
  }
  if (!any) return std::nullopt;
  return all;
}

std::vector<std::u16string> WhiteStrokeNames(const DataWordBase& asset) {
  std::vector<std::u16string> names;
  for (const auto& c : HZuvoExtension::Zuvo_ToArray(asset.Name()))
    for (auto& n : HZuvo::Me().GetWordStrokes(c)) names.push_back(std::move(n));
  return names;
}

}  // namespace

// The outer optional tells whether the text was acceptable, the inner one whether it gave a scale.
// Callers therefore test `typed` to refuse, `*typed` to see whether a scale was given, and read
// the number with `**typed`.
std::optional<std::optional<float>> PulginForWordWhiteStroke::ReadScale(
    const std::u16string& text) {
  if (text.empty()) return std::optional<float>{};
  std::optional<float> value = NumberText::ParseFloat(text);
  if (!value) {
    WhiteStrokeLog(u"缩放值不是数字：" + text);
    return std::nullopt;
  }
  return value;
}

// Spreads n strokes over about 150 degrees in whole-degree steps; n must not be 0, as it divides.
// For n = 4 the step is 150 / 4 = 37 and the first angle 37 / 2 + 15 = 33, so the strokes stand at
// 33, 70, 107 and 144.
float PulginForWordWhiteStroke::ArcAngle(int i, int n) {
  const int step = 150 / n;
  return float(step / 2 + 15 + i * step);
}

// The minus sign puts angles below 90 on the left, so the strokes run from left to right. At s =
// 1, 33 degrees gives about -2.34 and 90 degrees gives 0. Since s divides, halving it doubles the
// distance from the middle.
float PulginForWordWhiteStroke::ArcX(float angleDegrees, float s) {
  const double t = angleDegrees * kWhiteStrokePi / 180;
  const double scale = kWhiteStrokeArcCanvasScale * s;
  return float(-27 * std::cos(t) * 290 / scale / kWhiteStrokeArcPixelsPerUnit);
}

// The fixed offset is subtracted after the division by the scale, so s changes the height of the
// arc but not the offset. At s = 1 the top, 90 degrees, lies at 27 * (290 / 5.3 - 21.355629) /
// 530, about 1.70.
float PulginForWordWhiteStroke::ArcY(float angleDegrees, float s) {
  const double t = angleDegrees * kWhiteStrokePi / 180;
  const double scale = kWhiteStrokeArcCanvasScale * s;
  return float(27 * (std::sin(t) * 290 / scale - 21.355629) / kWhiteStrokeArcPixelsPerUnit);
}

void PulginForWordWhiteStroke::DelWhiteStroke() {
  for (auto& ref : whiteStroke)
    if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
  // The build appends to this list and then indexes it from 0, so entries left from an earlier
  // build would take the places of the new strokes.
  whiteStroke.clear();
}

void PulginForWordWhiteStroke::DelayFillStroke() {
  // Counts entries whose object is gone as well, so the remaining strokes keep the angles of their
  // own index.
  const int n = int(whiteStroke.size());
  if (n == 0) return;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* g = whiteStroke[size_t(i)].Get();
    if (!g) continue;
    const float angle = ArcAngle(i, n);
    // The position depends on the object's current scale, so the scale has to be set before this
    // runs.
    const float s = g->LocalScale().x;
    g->SetLocalPosition({ArcX(angle, s), ArcY(angle, s), 0});
  }
}

bool PulginForWordWhiteStroke::CreatWhiteStroke(const std::shared_ptr<DataWordBase>& asset,
                                                const std::u16string& scale,
                                                const std::u16string& defaultScale) {
  canvas.Reset(engine::GameObject::FindInScenes(u"Canvas2D"));
  if (!asset) return false;
  // Everything is checked before the old strokes go.
  auto sprites = WhiteStrokeSprites(*asset);
  if (!sprites || sprites->empty()) {
    WhiteStrokeLog(u"找不到图集");
    return false;
  }
  const std::vector<std::u16string> names = WhiteStrokeNames(*asset);
  const size_t n = sprites->size();
  const bool hasPlaces = !asset->ConfigStrokeTran.empty();
  // Extra names or rows are accepted and stay unused: with 5 sprites, 6 stored rows pass and 4 are
  // refused. No rows at all is a different case, which selects the arc.
  if (names.size() < n || (hasPlaces && asset->ConfigStrokeTran.size() < n)) {
    WhiteStrokeLog(u"笔画数与图集不符：图集" + engine::ToUtf16(std::to_string(n)) + u"笔，笔顺表" +
                   engine::ToUtf16(std::to_string(names.size())) + u"笔，位置" +
                   engine::ToUtf16(std::to_string(asset->ConfigStrokeTran.size())) + u"个");
    return false;
  }
  // An asset without slots counts as new. Only then does the default scale stand in for an empty
  // text; otherwise an empty text means that no scale was given and stored scales apply.
  const bool noTemplates = asset->GOSOForStroke.empty();
  std::u16string scaleText = scale;
  if (scaleText.empty() && noTemplates) {
    scaleText = defaultScale;
    if (scaleText.empty()) {
      WhiteStrokeLog(u"请输入缩放值");
      return false;
    }
  }
  const auto typed = ReadScale(scaleText);
  if (!typed) return false;
  // From here on nothing refuses the build, so the old strokes go only when new ones will replace
  // them.
  DelWhiteStroke();
  engine::GameObject* parent = canvas.Get();
  for (size_t k = 0; k < n; ++k) {
    const std::shared_ptr<engine::Sprite>& sprite = (*sprites)[k];
    engine::GameObject* g = engine::GameObject::Create(
        names[k] + u"-" + engine::ToUtf16(std::to_string(k + 1)), parent);
    g->SetLayer(kWhiteStrokeLayer);
    auto* rt = g->AddComponent<engine::RectTransform>();
    // Falls back to 100 for a missing sprite or a value that is not positive, which keeps the
    // divisor above zero. A sprite of 200 by 100 pixels at 100 pixels a unit becomes 2 by 1.
    const float ppu = sprite && sprite->PixelsPerUnit() > 0 ? sprite->PixelsPerUnit() : 100;
    if (sprite) rt->SetSizeDelta({sprite->PixelSize().x / ppu, sprite->PixelSize().y / ppu});
    auto* image = g->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    if (*typed) g->SetLocalScale({**typed, **typed, **typed});
    whiteStroke.emplace_back(g);
  }
  if (hasPlaces) {
    for (size_t k = 0; k < n; ++k) {
      engine::GameObject* g = whiteStroke[k].Get();
      const auto& place = asset->ConfigStrokeTran[k];
      g->SetLocalPosition(place.LocalPosition);
      // A typed scale, already set when the object was created, wins over the stored one.
      if (!*typed) g->SetLocalScale(place.LocalScale);
    }
  } else {
    DelayFillStroke();
  }
  if (noTemplates) {
    // Gives each stroke an empty slot. The next build then finds the list filled and no longer
    // treats the asset as new.
    asset->GOSOForStroke.assign(n, ContentAssetRef());
    // Fruit rows the asset already holds stay; only the missing ones are added.
    if (asset->ConfigFruitTran.size() < n) asset->ConfigFruitTran.resize(n);
    HZuvoExtension::Zuvo_Save(asset);
  }
  return true;
}

bool PulginForWordWhiteStroke::WhiteStrokeDataApply(const std::shared_ptr<DataWordBase>& asset,
                                                    const std::u16string& scale) {
  if (!asset) return false;
  const auto typed = ReadScale(scale);
  if (!typed) return false;
  // Returns before the stored rows are cleared, so an apply without a build can't wipe the
  // placements.
  if (whiteStroke.empty()) return false;
  asset->ConfigStrokeTran.clear();
  for (const auto& ref : whiteStroke) {
    engine::GameObject* g = ref.Get();
    if (!g) continue;
    ConfigTran t;
    t.LocalPosition = g->LocalPosition();
    // A typed scale is written for all three axes of each row, whatever the object shows; an empty
    // text keeps the scale the author gave the object.
    t.LocalScale = *typed ? engine::Vec3{**typed, **typed, **typed} : g->LocalScale();
    asset->ConfigStrokeTran.push_back(t);
  }
  HZuvoExtension::Zuvo_Save(asset);
  return true;
}

}  // namespace zuvo::tools
