// The poem boss level's connecting line (LineControl) and closing scroll (GameBossScrollControl).
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/HZuvo.h"
#include "data/MyAudioType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/07FeiHuaLing/GameBoss.h"

namespace zuvo {

namespace {

// Serves two tests in CalcNewPointPos: a squared length at or under it counts as no direction, and
// a discriminant this close to zero, on either side, counts as a tangent.
constexpr float kBossNearZero = 1e-7f;

float BossLength2(engine::Vec3 v) {
  return v.x * v.x + v.y * v.y;
}

}  // namespace

// ---- the line ---------------------------------------------------------------------------------

void LineControl::Describe(engine::FieldList<LineControl>& f) {
  f.Field("PointObj", &LineControl::PointObj)
      .Field("TargetTraList", &LineControl::TargetTraList)
      .Field("lineRenderer", &LineControl::lineRenderer)
      .Field("SmoothSens", &LineControl::SmoothSens)
      .Field("currentTra", &LineControl::currentTra);
}

void LineControl::Awake() {
  if (!lineRenderer) lineRenderer.Reset(GetComponent<engine::LineRenderer>());
  TargetPosList.clear();
  // Empty references are skipped, so TargetPosList can start shorter than TargetTraList;
  // HandlePoint brings the two back to the same length before it draws.
  for (const auto& t : TargetTraList)
    if (engine::GameObject* g = t.Get()) TargetPosList.push_back(g->Position());
}

// Finds where the line through from and to leaves the circle, by solving |from + t * (to - from) -
// centre| = radius for t. The larger root is taken, so the result lies on the side towards to.
// With centre (0, 0), radius 5, from (0, 0) and to (10, 0): a = 100, b = 0, c = -25, the
// discriminant is 10000 and t = 0.5, which gives (5, 0). If the two points coincide or the line
// misses the circle, x and y come back as 0. The z is that of to.
engine::Vec3 LineControl::CalcNewPointPos(engine::Vec3 centre, float radius, engine::Vec3 from,
                                          engine::Vec3 to) {
  const engine::Vec3 origin{0, 0, to.z};
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float a = dx * dx + dy * dy;
  if (a <= kBossNearZero) return origin;
  const float fx = from.x - centre.x, fy = from.y - centre.y;
  const float b = 2 * (dx * fx + dy * fy);
  const float c = fx * fx + fy * fy - radius * radius;
  const float disc = b * b - 4 * a * c;
  if (disc < -kBossNearZero) return origin;
  // A discriminant just below zero gets past the check above, so the tangent branch has to take it
  // here: its square root would be NaN.
  const float t =
      std::fabs(disc) <= kBossNearZero ? -b / (2 * a) : (-b + std::sqrt(disc)) / (2 * a);
  return {from.x + t * dx, from.y + t * dy, to.z};
}

// Adds one extra control point at each end, because Interp only draws between the second and the
// second to last of its points. Each extra point mirrors its neighbour: a path (0, 0), (1, 0)
// becomes (-1, 0), (0, 0), (1, 0), (2, 0). A single point is returned three times, fewer than the
// four Interp needs for a curve, so Interp answers with that point.
std::vector<engine::Vec3> LineControl::PathControlPointGenerator(
    const std::vector<engine::Vec3>& path) {
  if (path.empty()) return {};
  if (path.size() == 1) return {path[0], path[0], path[0]};
  std::vector<engine::Vec3> v;
  v.reserve(path.size() + 2);
  v.push_back({});
  v.insert(v.end(), path.begin(), path.end());
  v.push_back({});
  const size_t n = v.size();
  v[0] = v[1] + (v[1] - v[2]);
  v[n - 1] = v[n - 2] + (v[n - 2] - v[n - 3]);
  // On a closed path, whose first and last points are equal, the extra points are borrowed from
  // the other end instead, so that the curve passes through the joint without a kink.
  if (v[1] == v[n - 2]) {
    v[0] = v[n - 3];
    v[n - 1] = v[2];
  }
  return v;
}

// Catmull-Rom interpolation over the whole path, with t from 0 to 1 shared evenly among the
// sections. Five points make two sections, so t = 0.75 gives 1.5: section 1, halfway along. A
// section runs from its second point b (u = 0) to its third point c (u = 1); a and d only shape
// the bend.
engine::Vec3 LineControl::Interp(const std::vector<engine::Vec3>& pts, float t) {
  if (pts.size() < 4) return pts.empty() ? engine::Vec3{} : pts[pts.size() / 2];
  const int sections = static_cast<int>(pts.size()) - 3;
  // At t = 1 the floor equals the number of sections, and the fourth point read below would lie
  // past the end; the limit keeps the last section, with u = 1.
  const int at = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
  const float u = t * sections - at;
  const engine::Vec3 a = pts[static_cast<size_t>(at)], b = pts[static_cast<size_t>(at + 1)],
                     c = pts[static_cast<size_t>(at + 2)], d = pts[static_cast<size_t>(at + 3)];
  return ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) +
          (c - a) * u + b * 2) *
         0.5f;
}

// Fixes the point at the front of currentTra at the given position and takes it off the queue. If
// it is the only one left, a successor is made and queued first, so the queue still holds one
// point afterwards. With an empty queue nothing changes.
void LineControl::AddLinePos(engine::Vec3 position) {
  engine::LineRenderer* r = lineRenderer.Get();
  if (!r) return;
  if (currentTra.size() == 1) {
    engine::GameObject* made = nullptr;
    if (engine::GameObject* model = PointObj.Get()) {
      made = engine::Instantiate(model, gameObject(), false);
    } else {
      made = engine::GameObject::Create(u"Pos", gameObject());
    }
    made->SetName(u"Pos");
    made->SetActive(true);
    TargetTraList.emplace_back(made);
    TargetPosList.push_back(made->Position());
    // DrawPathHelper drops vertices beyond the renderer's count, so the count has to grow along
    // with the number of targets.
    r->SetPositionCount(r->PositionCount() + 20);
    currentTra.emplace_back(made);
  }
  if (!currentTra.empty()) {
    if (engine::GameObject* first = currentTra.front().Get())
      first->SetPosition({position.x, position.y, position.z - 1});
    currentTra.erase(currentTra.begin());
  }
}

// Replaces the objects only; the positions follow at the next HandlePoint, which copies them from
// these objects.
void LineControl::SetTargetTransList(std::vector<engine::Ref<engine::GameObject>> list) {
  TargetTraList = std::move(list);
}

void LineControl::SetTaretPosList(std::vector<engine::Vec3> list) {
  TargetPosList = std::move(list);
}

// Joins the end of the queue. HandlePoint moves the front entry, so a point added behind another
// waits until AddLinePos has removed those before it.
void LineControl::SetCurrentTrans(engine::GameObject* point) {
  currentTra.emplace_back(point);
}

void LineControl::Update() {
  const engine::Vec2 mouse = engine::Input::MousePosition();
  const bool down = engine::Input::GetMouseButtonDown(0);
  // While the button is held, the line is redrawn only after the pointer has moved more than 0.1
  // on one axis since the last handled position. A new press is handled even without movement.
  const bool moved =
      engine::Input::GetMouseButton(0) && (std::fabs(mouse.x - lastMousePosition.x) > 0.1f ||
                                           std::fabs(mouse.y - lastMousePosition.y) > 0.1f);
  if (!down && !moved) return;
  lastMousePosition = {mouse.x, mouse.y, 0};
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Vec3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, kDepth});
  HandlePoint(p);
}

// Limits the pointer to the plate, moves the active point there, then copies the objects'
// positions into TargetPosList and redraws. The order matters: the drawing reads TargetPosList
// only.
void LineControl::HandlePoint(engine::Vec3 p) {
  GameBoss* boss = GameBoss::Instance();
  const engine::Vec3 centre = boss ? boss->PlateCentre() : engine::Vec3{};
  const float dx = p.x - centre.x, dy = p.y - centre.y;
  const float reach = GameBoss::kPlateReach;
  if (dx * dx + dy * dy > reach * reach) {
    // Outside the plate, the segment from the previous target is cut at the rim, so the line keeps
    // its direction. With fewer than two targets there is no segment, and the point is pulled
    // straight towards the centre: with a reach of 5, an offset of (6, 8) has length 10 and
    // becomes (3, 4).
    if (TargetTraList.size() >= 2) {
      engine::GameObject* before = TargetTraList[TargetTraList.size() - 2].Get();
      const engine::Vec3 from = before ? before->Position() : centre;
      p = CalcNewPointPos(centre, reach, from, p);
    } else {
      const float len = std::sqrt(dx * dx + dy * dy);
      p = {centre.x + reach * dx / len, centre.y + reach * dy / len, p.z};
    }
  } else if (_isFirstClick) {
    // Only a touch inside the plate uses up the first click; one that begins outside leaves the
    // timer sound and the boss animation running.
    _isFirstClick = false;
    if (engine::AudioSource* timer = HZuvo::Me().GetPlayerTimer(); timer && timer->IsPlaying())
      timer->Stop();
    if (boss) boss->StopAnimAndShowLine();
  }
  if (!currentTra.empty() && !TargetPosList.empty()) {
    if (engine::GameObject* moving = currentTra.front().Get()) moving->SetPosition(p);
    TargetPosList.back() = p;
  } else {
    AddLinePos(p);
  }
  // The objects are the authority for x and y, while z is taken from p for the whole line. A
  // target whose object is gone keeps its slot, so the indexes still match.
  TargetPosList.resize(TargetTraList.size());
  for (size_t i = 0; i < TargetTraList.size(); ++i)
    if (engine::GameObject* g = TargetTraList[i].Get()) {
      const engine::Vec3 at = g->Position();
      TargetPosList[i] = {at.x, at.y, p.z};
    }
  DrawPathHelper();
}

void LineControl::DrawPathHelper() {
  engine::LineRenderer* r = lineRenderer.Get();
  if (!r || TargetPosList.empty()) return;
  std::vector<engine::Vec3> pts = PathControlPointGenerator(TargetPosList);
  const int n = SmoothSens * static_cast<int>(TargetPosList.size());
  const int count = r->PositionCount();
  // A section of the path depends on four control points: one whose points are those of the last
  // drawing (the pinned part of the line while the finger moves) keeps its vertices.
  const int sections = static_cast<int>(pts.size()) - 3;
  // If any of these counts differs from the last drawing, the same vertex index stands for another
  // t or another section, so nothing may be kept.
  const bool same = n == _drawnVertices && count == _drawnCount && pts.size() == _drawnPts.size();
  std::vector<char> keep(static_cast<size_t>(std::max(sections, 0)), 0);
  // With five targets there are seven control points and four sections. Moving the last target
  // changes points 5 and 6, so on an open path sections 0 and 1 are kept and 2 and 3 are drawn
  // again.
  for (int j = 0; same && j < sections; ++j)
    keep[static_cast<size_t>(j)] =
        std::equal(pts.begin() + j, pts.begin() + j + 4, _drawnPts.begin() + j);
  for (int k = 1; k <= n; ++k) {
    const float t = static_cast<float>(k) / n;
    // Must pick the section exactly as Interp does; otherwise a vertex could be skipped although
    // its own section has changed.
    const int at =
        sections > 0 ? std::min(static_cast<int>(std::floor(t * sections)), sections - 1) : 0;
    if (sections > 0 && keep[static_cast<size_t>(at)]) continue;
    engine::Vec3 p = Interp(pts, t);
    p.z = 0;
    // Vertex k - 1 is the point at t = k / n and vertex k repeats it until the next step
    // writes its own: only the last one stays.
    if (k - 1 < count) r->SetPosition(k - 1, p);
    if (k == n && k < count) r->SetPosition(k, p);
  }
  _drawnPts = std::move(pts);
  _drawnVertices = n;
  _drawnCount = count;
}

// ---- the scroll -------------------------------------------------------------------------------

void GameBossScrollControl::Describe(engine::FieldList<GameBossScrollControl>& f) {
  f.Field("Mask", &GameBossScrollControl::Mask)
      .Field("_textDisplayLength", &GameBossScrollControl::_textDisplayLength);
}

engine::Text* GameBossScrollControl::Label() const {
  engine::Image* mask = Mask.Get();
  return mask ? mask->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// finish runs once the text has been typed out, or straight after the unrolling if there is no
// text. It does not run if StopScrollShow ends the coroutines first.
void GameBossScrollControl::Init(std::u16string title, std::function<void()> finish) {
  _title = std::move(title);
  _finish = std::move(finish);
  StartCoroutine(Unroll(), "Unroll");
}

engine::Task GameBossScrollControl::Unroll() {
  if (engine::Image* mask = Mask.Get()) {
    // The tween outlives this block, so its callbacks hold a Ref and test it each time in case the
    // image has gone.
    engine::Ref<engine::Image> m(mask);
    mask->SetFillAmount(0);
    engine::TweenFloat(
        m, [m] { return m ? m->fillAmount : 0.f; },
        [m](float v) {
          if (engine::Image* i = m.Get()) i->SetFillAmount(v);
        },
        1.f, 1.9f)
        .SetEase(engine::Ease::Linear);
  }
  const float y = gameObject()->LocalPosition().y;
  // The scroll moves down by 1000 in 2 seconds while the mask fills in 1.9, so the mask is fully
  // open when the text starts.
  engine::TweenLocalMoveY(gameObject(), y - 1000, 2).SetEase(engine::Ease::Linear);
  co_await engine::Seconds(2);
  StartCoroutine(TextPrintEffect(), "TextPrintEffect");
}

// Punctuation marks are dropped and each one starts a new part. A text that ends in a mark
// therefore has an empty last part, which still counts in OverflowAt.
std::vector<std::u16string> GameBossScrollControl::Parts(std::u16string_view text) const {
  std::vector<std::u16string> parts(1);
  for (char16_t c : text) {
    if (ChinesePunctuation.find(c) != std::u16string::npos)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::u16string GameBossScrollControl::Broken(std::u16string_view text) const {
  std::u16string out;
  for (char16_t c : text) {
    out += c;
    if (ChinesePunctuation.find(c) != std::u16string::npos) out += u'\n';
  }
  // A closing mark would leave an empty line at the bottom, so its line break is removed.
  if (!out.empty() && out.back() == u'\n') out.pop_back();
  return out;
}

// Estimates the second at which the first _textDisplayLength parts have been typed, or gives -1 if
// the text has fewer parts. With 20 characters over 10 seconds and 12 characters in those parts,
// the result is 10 / 20 * 12 + 0.5 = 6.5.
float GameBossScrollControl::OverflowAt(std::u16string_view text, float narration) const {
  const std::vector<std::u16string> parts = Parts(text);
  if (_textDisplayLength <= 0 || static_cast<int>(parts.size()) < _textDisplayLength ||
      text.empty())
    return -1;
  size_t chars = 0;
  for (int i = 0; i < _textDisplayLength; ++i) chars += parts[static_cast<size_t>(i)].size();
  return narration / static_cast<float>(text.size()) * static_cast<float>(chars) + 0.5f;
}

engine::Task GameBossScrollControl::TextPrintEffect() {
  HZuvo& z = HZuvo::Me();
  auto player = z.PlayLouderAudioByType(_title, MyAudioType::PoetryThought, UserType::CurrentWord);
  float length = 0;
  if (auto clip = z.GetAudioByType(_title, MyAudioType::PoetryThought, UserType::CurrentWord))
    length = clip->Length();
  const std::u16string text = z.GetPoetryThoughtText(_title);
  engine::Log::Info(u"[GameBossScrollControl] 中心思想[" + text + u"]");
  if (text.empty()) {
    if (_finish) _finish();
    co_return;
  }
  // Started before the typing and not awaited, so that its delay runs alongside the text tween.
  StartCoroutine(CalcLineOfText(text, length), "CalcLineOfText");
  const std::u16string shown = Broken(text);
  engine::Ref<engine::Text> label(Label());
  if (label) {
    label->SetText(u"");
    auto get = [label] { return label ? label->text : std::u16string(); };
    auto set = [label](const std::u16string& v) {
      if (engine::Text* t = label.Get()) t->SetText(v);
    };
    co_await engine::TweenText(label, get, set, shown, length, engine::RichText::On)
        .SetEase(engine::Ease::Linear)
        .WaitForCompletion();
  } else {
    // Without a label the wait still lasts as long as the narration, so _finish comes at the same
    // point.
    co_await engine::Seconds(length);
  }
  engine::Log::Info(u"[GameBossScrollControl] 打字完成");
  if (_finish) _finish();
}

engine::Task GameBossScrollControl::CalcLineOfText(std::u16string text, float narration) {
  const float at = OverflowAt(text, narration);
  if (at < 0) co_return;
  co_await engine::Seconds(at);
  if (engine::Text* label = Label()) {
    // From here on the text may grow past its box. Anchored at the bottom, it keeps the newest
    // line in place and pushes the older ones upwards.
    label->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
    label->alignment = engine::TextAnchor::LowerCenter;
  }
  engine::Log::Info(u"[GameBossScrollControl] 文字溢出显示");
}

void GameBossScrollControl::StopScrollShow() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  StopAllCoroutines();
}

// Counts each character as a square of the font size: 10 characters at size 30 give 300. That
// suits full-width characters; narrower ones take less room.
float GameBossScrollControl::CalculateLengthOfText(std::u16string_view message,
                                                   engine::Text* label) const {
  if (!label) return 0;
  return static_cast<float>(message.size()) * static_cast<float>(label->fontSize);
}

}  // namespace zuvo
