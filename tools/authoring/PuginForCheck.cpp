/*
 * Builds a view that sets a word's fruit stroke templates beside its white-stroke sprites, row by
 * row in stroke order. CreatCheckGO clears the last view, gathers names and sprites, then measures
 * each template instance with GetSquareFourPonit to find how far down its row goes. Names and
 * sprites are paired by index alone, so their order and the filtering of extra sprites decide what
 * stands next to what. GoX and GoY are scratch lists refilled by each measurement, while fruit and
 * whiteStroke hold what Del must remove.
 */
#include "tools/authoring/PuginForCheck.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/UserType.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "tools/authoring/WordFruitParts.h"

namespace zuvo::tools {

namespace {

constexpr std::u16string_view kCheckToolLog = u"[PuginForCheck] ";
constexpr int kCheckUiLayer = 5;

// Matches the text anywhere in the name. A sprite wrongly kept would shift the pairing of the
// strokes after it.
bool CheckLeftOut(const engine::Sprite& sprite) {
  const std::string& name = sprite.SpriteName();
  return name.find("序列帧") != std::string::npos || name.find("补充") != std::string::npos;
}

void CheckRemove(PuginForCheck::Objects& list) {
  // An object that is already gone gives null here and is passed over.
  for (auto& ref : list)
    if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
  list.clear();
}

// Sets x and y in world space, then puts the object at local depth 0, in its parent's plane.
void CheckPlace(engine::GameObject& object, float x, float y) {
  object.SetPosition({x, y, 0});
  engine::Vec3 p = object.LocalPosition();
  object.SetLocalPosition({p.x, p.y, 0});
}

}  // namespace

void PuginForCheck::Init() {
  canvas = WordFruitCanvas();
}

void PuginForCheck::Del() {
  CheckRemove(whiteStroke);
  CheckRemove(fruit);
}

void PuginForCheck::GetOrderOfStroke(const DataWordBase& asset) {
  strokePrefab = WordFruitStrokeNames(asset);
}

void PuginForCheck::GetAllPointByImageArray(const std::vector<engine::SpriteRenderer*>& renderers) {
  for (engine::SpriteRenderer* r : renderers) {
    if (!r || !r->sprite) continue;
    const engine::GameObject* g = r->gameObject();
    // One scale, the x of the renderer's own object, serves both axes. A sprite 200 pixels high
    // with local scale 100 and its pivot in the middle gives s = 1 and h = 2, so top and bottom
    // lie 1 above and 1 below its position.
    const float s = g->LocalScale().x / 100;
    const engine::Rect rect = r->sprite->TextureRect();
    const float h = rect.height / 100;
    const float w = rect.width / 100;
    const engine::Vec2 pivot{r->sprite->Pivot().x * rect.width, r->sprite->Pivot().y * rect.height};
    const engine::Vec3 at = g->Position();
    const float top = at.y + s * h * (1 - pivot.y / rect.height);
    const float bottom = at.y - s * h * (pivot.y / rect.height);
    const float left = at.x - s * w * (pivot.x / rect.width);
    const float right = at.x + s * w * (1 - pivot.x / rect.width);
    GoX.insert(GoX.end(), {left, right, left, right});
    GoY.insert(GoY.end(), {top, top, bottom, bottom});
  }
}

std::optional<float> PuginForCheck::GetSquareFourPonit(engine::GameObject* object) {
  GoX.clear();
  GoY.clear();
  if (!object) return std::nullopt;
  GetAllPointByImageArray(object->GetComponentsInChildren<engine::SpriteRenderer>(true));
  if (GoY.empty()) return std::nullopt;
  // Sorted from large to small, so the front is the highest edge and the back the lowest.
  std::sort(GoX.begin(), GoX.end(), std::greater<float>());
  std::sort(GoY.begin(), GoY.end(), std::greater<float>());
  return GoY.front() - GoY.back();
}

void PuginForCheck::CreatCheckGO(const DataWordBase* asset) {
  Init();
  // Comes before the asset check, so a null asset still clears the old view.
  Del();
  if (!asset) return;
  auto found = WordFruitStrokeSprites(*asset);
  if (!found) {
    engine::Log::Error(std::u16string(kCheckToolLog) + u"找不到图集");
    return;
  }
  GetOrderOfStroke(*asset);
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (auto& s : *found)
    if (s && !CheckLeftOut(*s)) sprites.push_back(s);
  // A difference is reported but does not stop the build. Strokes past the last sprite get no
  // white picture, and sprites past the last stroke are not shown.
  if (sprites.size() != strokePrefab.size()) {
    engine::Log::Error(u"白笔画数量不对！笔顺表有：<color=yellow>" +
                       engine::ToUtf16(std::to_string(strokePrefab.size())) +
                       u"</color>；素材文件有：<color=greed>" +
                       engine::ToUtf16(std::to_string(sprites.size())) + u"</color>");
  }
  engine::GameObject* parent = canvas.Get();
  float y = 10;
  float previousHalf = 0;
  for (size_t i = 0; i < strokePrefab.size(); ++i) {
    const std::u16string& name = strokePrefab[i];
    auto stroke = HZuvo::Me().MyLoad<engine::Template>(
        std::u16string(AllConst::Path_FruitPrefab) + name, UserType::CurrentWord);
    engine::GameObject* made =
        stroke && stroke->Root() ? engine::Instantiate(stroke->Root(), parent) : nullptr;
    engine::GameObject* first = nullptr;
    if (made) {
      // The first bearer that is active sets the scale for the whole instance.
      for (engine::GameObject* g : WordFruitSpriteBearers(*made, true))
        if (g->ActiveInHierarchy()) {
          first = g;
          break;
        }
    }
    std::optional<float> height;
    // A zero scale would divide by zero below, so such a template counts as missing.
    if (first && first->LocalScale().x != 0) {
      for (auto* r : made->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->SetSortingLayerName("BG");
        r->SetSortingOrder(1000);
      }
      // Brings the chosen bearer to 25 together with its own scale: a local scale of 50 gives s =
      // 0.5.
      const float s = 25 / first->LocalScale().x;
      made->SetLocalScale({s, s, 0});
      height = GetSquareFourPonit(made);
    }
    if (!height) {
      // The column keeps a gap of 1 where the stroke's template would stand.
      engine::Log::Error(std::u16string(kCheckToolLog) + u"缺少水果笔画模板：" + name);
      if (made) engine::DestroyImmediate(made);
      made = nullptr;
    }
    // A row without a template is 1 high, or as high as its white stroke beside it.
    float rowHeight = 1;
    if (!height && i < sprites.size()) {
      // The white picture is drawn at scale 2, hence the doubling: 300 pixels at 100 per unit need
      // a row 6 high. A sprite without a usable density is taken as 100 pixels per unit.
      const float ppu = sprites[i]->PixelsPerUnit() > 0 ? sprites[i]->PixelsPerUnit() : 100;
      rowHeight = std::max(rowHeight, 2 * sprites[i]->TextureRect().height / ppu);
    }
    const float half = height ? *height / 2 : rowHeight / 2;
    // Moves from centre to centre. After a first row 4 high at y = 10, a row 2 high goes to 10 -
    // (2 + 1 + 0.5) = 6.5, which leaves 0.5 between 8 and 7.5.
    if (i > 0) y -= previousHalf + half + 0.5f;
    previousHalf = half;
    if (made) {
      fruit.emplace_back(made);
      CheckPlace(*made, 10, y);
    }
    // Made even when the template is missing, so the gap still shows which stroke it belongs to.
    if (i < sprites.size()) {
      const auto& sprite = sprites[i];
      engine::GameObject* white =
          engine::GameObject::Create(engine::ToUtf16(sprite->SpriteName()), parent);
      white->SetLayer(kCheckUiLayer);
      auto* rect = white->AddComponent<engine::RectTransform>();
      const float ppu = sprite->PixelsPerUnit() > 0 ? sprite->PixelsPerUnit() : 100;
      rect->SetSizeDelta({sprite->TextureRect().width / ppu, sprite->TextureRect().height / ppu});
      white->AddComponent<engine::Image>()->sprite = sprite;
      white->SetLocalScale({2, 2, 2});
      CheckPlace(*white, 13, y);
      whiteStroke.emplace_back(white);
    }
  }
}

}  // namespace zuvo::tools
