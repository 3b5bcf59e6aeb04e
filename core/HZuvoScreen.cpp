// HZuvo's layout, colour and screen helpers: the area of a group of options, objects by tag in
// screen order, sorting layers of animations, fixed colours, the time-of-day background, the
// blackboard-background set and the screen measures against the 2208 x 1242 reference.
#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo {

namespace {
constexpr float kReferenceWidth = AllConst::ReferenceResolutionX_2208;
constexpr float kReferenceHeight = AllConst::ReferenceResolutionY_1242;

// MustHaveBbBg searches this as one plain string. The labels and punctuation are part of the
// searched text, and a word of several characters is found only where they stand side by side.
constexpr std::u16string_view kBlackboardBackground =
    u"rì：日。wàn：万萤夕月夜乌也。zhōng：要墨泽正学静功。付：那谢真融柳别。nǐ：你毕等师。冰：雪死"
    u"。"
    u"前：臾蓑鹳凫。勿：雁。南：葡音紫瓜声。向：窗。吹：食自。回：五没乾。塞：惊。复：然倍句台是。"
    u"寒："
    u"。尚：县官。岸：杏降建原幽限泉朵石。州：苏横。巩：火熏无书。巷：卖便市。布：龌净分公取绝细不"
    u"少"
    u"多段双存酥颗杂乱几疏总。开：应叩姓。归：。德：走送徘街延德之。户：定所。春：呈留秀。望：昏名"
    u"星朗"
    u"。朝：暂明。每：旗规国。永：游。汉：水沙洒川。江：津巴。波：又昔浪。洛：使及追。海：际。田："
    u"周畦"
    u"亩工地干民。dēng：登先旧。绿：过次。行：御往疑歧道个辞泪莫。衣：外巾。西：占雀鸟寻。间：关闭"
    u"门。"
    u"fēng：风欲却岩。高：曾乔宫京。鱼：各龟萎潜。黄：张。龙：箬才潋蜻蜓芙渔会夏。chū：出穿候内去穷"
    u"。"
    u"阳：单辉路暮鸣思午未因阴止。lián：车";

// The screen in pixels; a screen without a size (headless start, minimised window) counts as the
// reference, so no ratio divides by zero.
engine::Vec2 ScreenPixels() {
  int w = engine::Screen::Width();
  int h = engine::Screen::Height();
  // One side without a usable size replaces both, so a real width is not paired with a reference
  // height.
  if (w <= 1 || h <= 1) return {kReferenceWidth, kReferenceHeight};
  return {static_cast<float>(w), static_cast<float>(h)};
}
}  // namespace

// The first of the pair is the size of the area and the second its centre. The size comes from
// local positions and the centre from world positions, so the options are expected to share one
// parent. Three options 100 wide at local x -150, 0 and 150 give a width of 100 + 300 = 400.
std::pair<engine::Vec2, engine::Vec2> HZuvo::PositionAndArea(
    const std::vector<engine::GameObject*>& options) {
  std::vector<engine::GameObject*> live;
  for (auto* o : options)
    if (!HZuvoExtension::Zuvo_IsNull(o)) live.push_back(o);
  if (live.empty()) return {{100, 100}, {10, 10}};
  // An option without a RectTransform has size 0 and adds only its position to the area.
  auto scaled = [](engine::GameObject* o) {
    engine::Vec2 size{0, 0};
    if (auto* rect = o->GetComponent<engine::RectTransform>()) {
      engine::Rect r = rect->LocalRect();
      size = {r.width, r.height};
    }
    return engine::Vec2{size.x * o->LocalScale().x, size.y * o->LocalScale().y};
  };
  engine::Vec3 world = live[0]->Position();
  engine::Vec3 local = live[0]->LocalPosition();
  float minWx = world.x, maxWx = world.x, minWy = world.y, maxWy = world.y;
  float minLx = local.x, maxLx = local.x, minLy = local.y, maxLy = local.y;
  // Width and height are maximised separately, so they may come from two different options.
  engine::Vec2 largest = scaled(live[0]);
  for (size_t i = 1; i < live.size(); ++i) {
    world = live[i]->Position();
    local = live[i]->LocalPosition();
    minWx = std::min(minWx, world.x);
    maxWx = std::max(maxWx, world.x);
    minWy = std::min(minWy, world.y);
    maxWy = std::max(maxWy, world.y);
    minLx = std::min(minLx, local.x);
    maxLx = std::max(maxLx, local.x);
    minLy = std::min(minLy, local.y);
    maxLy = std::max(maxLy, local.y);
    engine::Vec2 s = scaled(live[i]);
    largest = {std::max(largest.x, s.x), std::max(largest.y, s.y)};
  }
  return {{largest.x + (maxLx - minLx), largest.y + (maxLy - minLy)},
          {(minWx + maxWx) / 2, (minWy + maxWy) / 2}};
}

// Sibling indexes compare meaningfully under one parent. Objects with equal indexes, as under
// different parents, keep the order in which the search found them, because the sort is stable.
std::vector<engine::GameObject*> HZuvo::FindObjectsWithTagInOrder(std::u16string_view tagName) {
  std::vector<engine::GameObject*> found = engine::GameObject::FindGameObjectsWithTag(tagName);
  std::stable_sort(found.begin(), found.end(), [](engine::GameObject* a, engine::GameObject* b) {
    return a->SiblingIndex() < b->SiblingIndex();
  });
  return found;
}

void HZuvo::SetLayerForAniGO(engine::GameObject* go, std::u16string_view layername) {
  if (HZuvoExtension::Zuvo_IsNull(go)) return;
  const std::string layer = engine::ToUtf8(layername);
  for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetSortingLayerName(layer);
}

engine::Color HZuvo::GetColorByBg() {
  return HZuvoExtension::Zuvo_ToColor(u"#EFFB7C");
}

// Whole hours of the local clock: 6:00 to 17:59 is Daytime, 18:00 to 20:59 is Night, and 21:00 to
// 5:59 is Midnight.
HZuvo::BackgroundType HZuvo::GetCurrentBackground() {
  const int hour = LocalClock::Now().tm_hour;
  if (hour >= 6 && hour <= 17) return BackgroundType::Daytime;
  if (hour >= 18 && hour <= 20) return BackgroundType::Night;
  return BackgroundType::Midnight;
}

bool HZuvo::MustHaveBbBg() {
  return MustHaveBbBg(HPrefs::Me().CurrentWord());
}

// An empty word is found at position 0 and so yields true.
bool HZuvo::MustHaveBbBg(std::u16string_view word) {
  return kBlackboardBackground.find(word) != std::u16string_view::npos;
}

// The depth is set to 0, so the result lies in the z = 0 plane whatever the camera's own depth.
// Without a main camera it is the origin.
engine::Vec3 HZuvo::GetScreenCenterPos() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {0, 0, 0};
  engine::Vec3 p = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  return {p.x, p.y, 0};
}

// Prefers the main camera's pixel size, which can differ from the window's, and falls back to the
// screen. Both sources yield sides above 1, so callers may divide by either.
engine::Vec2 HZuvo::GetCurrentScreenResolution() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera && camera->PixelWidth() > 1 && camera->PixelHeight() > 1)
    return {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
  return ScreenPixels();
}

// The size in reference units: the width is fixed at 2208 and the height follows the screen's
// shape. 1920 x 1080 gives 1242, and 2400 x 1080 gives 993.6.
engine::Vec2 HZuvo::GetCurrentScreenSize() {
  engine::Vec2 screen = ScreenPixels();
  return {kReferenceWidth, screen.y / (screen.x / kReferenceWidth)};
}

float HZuvo::GetRatioOfWidthAndHeight() {
  // Kept while the screen keeps its size: a resized window (or a rotated device) gets its own.
  engine::Vec2 r = GetCurrentScreenResolution();
  const int w = static_cast<int>(r.x);
  const int h = static_cast<int>(r.y);
  // A ratio of 0 means that none has been worked out yet.
  if (_ratio == 0 || w != _ratioWidth || h != _ratioHeight) {
    _ratio = r.x / r.y;
    _ratioWidth = w;
    _ratioHeight = h;
  }
  return _ratio;
}

// Scales the size by the reference ratio over the current one, which keeps the visible width as
// authored. An authored 5 stays 5 on 1920 x 1080 and becomes about 6.67 on 2048 x 1536, where the
// extra height shows more above and below.
void HZuvo::SetCameraSizeByScreenWidthAndHeight() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    IDebug::Debug::LogWarning("[HZuvo] SetCameraSizeByScreenWidthAndHeight: no main camera");
    return;
  }
  // Scaled from the size as authored: a second call for the same camera does not compound.
  std::erase_if(_authoredCameraSizes, [](const auto& e) { return !e.first.Get(); });
  float authored = camera->OrthographicSize();
  bool known = false;
  for (const auto& [ref, size] : _authoredCameraSizes)
    if (ref.Get() == camera) {
      authored = size;
      known = true;
    }
  // A camera met for the first time is recorded before its size is changed below; afterwards the
  // authored value could no longer be read from it.
  if (!known) _authoredCameraSizes.emplace_back(engine::Ref<engine::Component>(camera), authored);
  engine::Vec2 screen = GetCurrentScreenResolution();
  float size = authored * kReferenceWidth;
  size /= kReferenceHeight;
  size *= screen.y;
  size /= screen.x;
  camera->SetOrthographicSize(size);
}

}  // namespace zuvo
