/*
 * Turns a line of text into a set of tiles on the road and plays what follows when something hits
 * them. CreateObjects stores the line as the object's name and builds the tiles; the layouts and
 * the collider take their count from that name, so it must be set first. A hit passes once through
 * HitByOther, which pays the coins, starts the tile tweens and hands the column entries it made to
 * TriggerPlayer; an empty list there selects the upright display. Hide and Show follow the scene's
 * links, and Show may destroy the poem instead of showing it.
 */
#include "study/FeiHuaLingOnRoad.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/ClickObjForTip.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ObjectPool.h"
#include "study/Player.h"
#include "study/RoadSubscribe.h"
#include "study/SpawnManager.h"
#include "study/SwingObject.h"

namespace zuvo {

namespace {

constexpr engine::Color kMark{255 / 255.0f, 160 / 255.0f, 215 / 255.0f,
                              FeiHuaLingOnRoad::kMarkAlpha};

FlowLineStudySceneMono* Scene() {
  return FlowLineGeneral::Instance().studySceneMono.Get();
}

// The world size of the picture of a tile's image (1 x 1 without one).
engine::Vec2 TileSpriteSize(const engine::GameObject* tile) {
  // Pixels divided by pixels per unit: a 128 px wide picture at 100 pixels per unit is 1.28 units
  // wide. The 1 x 1 fallback also keeps a zero resolution out of the division.
  const engine::Image* image = tile ? tile->GetComponentInChildren<engine::Image>(true) : nullptr;
  if (!image || !image->sprite || image->sprite->PixelsPerUnit() <= 0) return {1, 1};
  const engine::Vec2 px = image->sprite->PixelSize();
  return {px.x / image->sprite->PixelsPerUnit(), px.y / image->sprite->PixelsPerUnit()};
}

// The world height of a text mesh's lines.
float TextMeshHeight(const engine::TextMesh& mesh, const engine::GameObject& at) {
  // Each line break adds a line, so a text without one still counts as one. With font size 40,
  // character size 0.5, line spacing 1 and scale 1, one line is 40 * 0.5 / 10 = 2 units high.
  const int lines = 1 + static_cast<int>(std::count(mesh.text.begin(), mesh.text.end(), u'\n'));
  return mesh.fontSize * mesh.characterSize / 10 * mesh.lineSpacing * lines *
         std::fabs(at.LossyScale().y);
}

// An empty text counts as blank too; only spaces and tabs are looked for.
bool Blank(std::u16string_view s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
}

// A pooled effect taken back from the ring while it still plays bursts again.
void Burst(engine::GameObject* effect) {
  if (!effect) return;
  for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
    ps->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->Play();
  }
}

// Stands in for a scale that is about to be a divisor: a value next to zero becomes 1, so
// positions and sizes stay finite. Other values pass unchanged, sign included.
float SafeScale(float s) {
  return std::fabs(s) < 1e-6f ? 1.0f : s;
}

}  // namespace

void FeiHuaLingOnRoad::Describe(engine::FieldList<FeiHuaLingOnRoad>& f) {
  using F = FeiHuaLingOnRoad;
  f.Field("gob", &F::gob)
      .Field("gobForCircle", &F::gobForCircle)
      .Field("poetryPrefab", &F::poetryPrefab)
      .Field("treeLayout", &F::treeLayout)
      .Field("sprites", &F::sprites)
      .Field("_layoutType", &F::_layoutType);
}

void FeiHuaLingOnRoad::Register() {
  using F = FeiHuaLingOnRoad;
  engine::ComponentType::Register<F>("FeiHuaLingOnRoad");
  engine::Methods::Register<F>("ChangeLayout", &F::ChangeLayout);
  engine::Methods::Register<F>("ReLayoutObjects", &F::ReLayoutObjects);
  engine::Methods::Register<F>("InitPos", &F::InitPos);
  engine::Methods::Register<F>("Show", &F::Show);
  engine::Methods::Register<F>("Hide", &F::Hide);
  engine::Methods::Register<F>("ShowOrHide", &F::ShowOrHide);
}

// The collider reference doubles as the sign that Awake has run: CreateObjects tests it and places
// the display itself when it is not set yet.
void FeiHuaLingOnRoad::Awake() {
  _boxCollider2D.Reset(gameObject()->GetComponent<engine::BoxCollider2D>());
  _layoutType = HZuvoExtension::Zuvo_RandomOne(std::pair{0, 4});
  Subscribe();
  // The road spawner fills the poems it makes through this.
  SpawnManager::hooks().FillPoemStack = [](engine::GameObject* stack, std::u16string line,
                                           std::u16string key) {
    // The poem is found from the stack passed in, not from the instance that set the hook, so it
    // makes no difference which poem's Awake assigned it last. A stack without this component is
    // left alone.
    if (!stack) return;
    if (auto* poem = stack->GetComponent<FeiHuaLingOnRoad>())
      poem->CreateObjects(std::move(line), std::move(key));
  };
}

void FeiHuaLingOnRoad::OnEnable() {
  // Show activates the object again and so enables it again. The flag keeps the display and the
  // column at the heights they got the first time.
  if (_placed) return;
  _placed = true;
  InitPos();
}

void FeiHuaLingOnRoad::OnDestroy() {
  _links.DisconnectAll();
}

void FeiHuaLingOnRoad::Subscribe() {
  // A second call must not connect twice, or each signal would run its handler twice. Without a
  // scene component nothing is connected and the poem stays as it is.
  if (!_links.Empty()) return;
  FlowLineStudySceneMono* scene = Scene();
  if (!scene) return;
  engine::Ref<FeiHuaLingOnRoad> self(this);
  _links += SubscribeRoad(scene->StartLink, self, [self] {
    if (self) self->Hide();
  });
  _links += SubscribeRoad(scene->EndLink, self, [self] {
    if (self) self->Show();
  });
  _links += scene->OnClickMoveToggle.Connect(engine::Ref<engine::Object>(self), [self](bool on) {
    if (self) self->ShowOrHide(on);
  });
  // Placed while a link plays: hidden until it ends.
  if (scene->LinkStarted()) Hide();
}

// The name is the only store of the line. Its size is the n of all layouts, so renaming the object
// changes the spacing and decides which index sizes the collider.
std::u16string FeiHuaLingOnRoad::Line() const {
  return gameObject()->Name();
}

// Both limits belong to the outer classes. A 4:3 screen (1.33) gives 0.533 and 0.967, 16:9 (1.78)
// gives 0.4 and 0.85, and 2.17 gives 0.2 and 0.833.
engine::Vec2 FeiHuaLingOnRoad::HeightFractions(float aspect) {
  if (aspect <= 1.55f) return {0.5333333f, 0.9666667f};
  if (aspect >= 1.95f) return {0.2f, 0.8333333f};
  return {0.4f, 0.85f};
}

// Takes what lies between the first dash and the next "]": "[tag=角色射的箭-A]" gives "A". Without a
// dash the result is empty; without a bracket it runs to the end of the name.
std::u16string FeiHuaLingOnRoad::ArrowType(std::u16string_view arrowName) {
  const size_t dash = arrowName.find(u'-');
  if (dash == std::u16string_view::npos) return {};
  const size_t close = arrowName.find(u']', dash + 1);
  return std::u16string(arrowName.substr(
      dash + 1, close == std::u16string_view::npos ? std::u16string_view::npos : close - dash - 1));
}

void FeiHuaLingOnRoad::InitPos() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::Log::Warning("[FeiHuaLingOnRoad] no main camera: the display keeps its place");
    return;
  }
  const float height = static_cast<float>(engine::Screen::Height());
  // The facade's screen classes: tablet, wide phone, other.
  const engine::Vec2 f = HeightFractions(HZuvo::Me().GetRatioOfWidthAndHeight());
  // Only y changes; x and z stay as authored. On a screen 1000 pixels high with fractions 0.4 and
  // 0.85, the display goes to the world height of pixel 400 and the column to that of pixel 850.
  auto placeY = [&](engine::GameObject* g, float fraction) {
    if (!g) return;
    engine::Vec3 p = g->Position();
    p.y = camera->ScreenToWorldPoint({0, fraction * height, 0}).y;
    g->SetPosition(p);
  };
  placeY(poetryPrefab.Get(), f.x);
  placeY(treeLayout.Get(), f.y);
}

void FeiHuaLingOnRoad::CreateObjects(std::u16string line, std::u16string clip) {
  if (!_boxCollider2D.IsSet()) {
    engine::Log::Info("[FeiHuaLingOnRoad] 路边飞花令没有awake，所以先初始化坐标");
    InitPos();
  }
  for (auto& tile : gobs)
    if (engine::GameObject* g = tile.Get()) engine::Destroy(g);
  // The list must be empty before new tiles join: the collider takes its tile size from the first
  // entry and, for round layouts, its spread from all of them.
  gobs.clear();

  const std::u16string pure = HZuvoExtension::Zuvo_ToPureChineses(line);
  // Has to come before the loop below, because the layouts read the line's length back from this
  // name.
  gameObject()->SetName(pure);
  if (engine::GameObject* display = poetryPrefab.Get())
    if (auto* tip = display->GetComponent<ClickObjForTip>())
      tip->AdjustCollider(static_cast<int>(pure.size()));
  _clipPath = std::move(clip);

  // Round layouts use the other template and show the mark by a tint instead of a second picture,
  // so the choice made here also steers the marking in the loop.
  const bool round = _layoutType == Circular || _layoutType == SCurve;
  engine::GameObject* original = round ? gobForCircle.Get() : gob.Get();
  if (!original) {
    engine::Log::Warning(u"[FeiHuaLingOnRoad] " + pure + u": no tile template");
    return;
  }
  const std::u16string current = HPrefs::Me().CurrentWord();
  for (size_t i = 0; i < pure.size(); ++i) {
    const std::u16string ch(1, pure[i]);
    engine::GameObject* tile = engine::Instantiate(original, gameObject());
    if (!tile) continue;
    // Compares a one-character string with the whole current word, so the mark appears only if
    // that word is a single character. Every occurrence in the line is marked.
    const bool marked = ch == current;
    if (auto* image = tile->GetComponentInChildren<engine::Image>(true)) {
      if (!round) {
        // With fewer pictures than needed, the tile keeps the one from its template.
        const size_t which = marked ? 1 : 0;
        if (which < sprites.size()) image->SetSprite(sprites[which]);
      } else if (marked) {
        image->color = kMark;
      }
    }
    // The tile joins before it is placed, so the last one counts in the collider.
    gobs.emplace_back(tile);
    RunLayout(tile, static_cast<int>(i));
    tile->SetActive(true);
    if (auto* text = tile->GetComponentInChildren<engine::Text>(true)) text->SetText(ch);
    tile->SetName(ch);
  }
}

// The value is a plain int, so anything outside the named layouts falls into the default and
// becomes a row.
void FeiHuaLingOnRoad::RunLayout(engine::GameObject* tile, int i) {
  switch (_layoutType) {
    case Circular:
      LayoutCircular(tile, i);
      break;
    case Vertical:
      LayoutVertical(tile, i);
      break;
    case SCurve:
      LayoutSCurve(tile, i);
      break;
    default:
      LayoutHorizontal(tile, i);
      break;
  }
}

void FeiHuaLingOnRoad::ReLayoutObjects() {
  const int n = static_cast<int>(gobs.size());
  for (int i = 0; i < n; ++i) {
    engine::GameObject* tile = gobs[static_cast<size_t>(i)].Get();
    if (tile) RunLayout(tile, i);
  }
  // The layouts size the collider only when they place the last tile. This call covers the case
  // where that tile is gone and was skipped; it still does nothing if the tile count differs from
  // the line's length.
  AdjustColliderSize(n - 1);
}

void FeiHuaLingOnRoad::LayoutVertical(engine::GameObject* tile, int i) {
  if (!tile) return;
  const float n = static_cast<float>(Line().size());
  const float sy = SafeScale(gameObject()->LossyScale().y);
  const float h = TileSpriteSize(tile).y;
  // The first character is on top and the last at y 0. With tile height 1, scale 1 and five
  // characters, the heights are 4, 3, 2, 1, 0. Dividing by the scale turns world sizes into local
  // ones.
  tile->SetLocalPosition({0, h * (n - 1) / sy - h * static_cast<float>(i) / sy, 0});
  AdjustColliderSize(i);
}

void FeiHuaLingOnRoad::LayoutHorizontal(engine::GameObject* tile, int i) {
  if (!tile) return;
  const float n = static_cast<float>(Line().size());
  const float sx = SafeScale(gameObject()->LossyScale().x);
  const float w = TileSpriteSize(tile).x;
  // Starts half the row's width to the left: with tile width 1, scale 1 and five characters, x
  // runs -2.5, -1.5, -0.5, 0.5, 1.5.
  tile->SetLocalPosition({w * static_cast<float>(i) / sx - (w * n / sx) / 2, 0, 0});
  AdjustColliderSize(i);
}

void FeiHuaLingOnRoad::LayoutCircular(engine::GameObject* tile, int i) {
  if (!tile) return;
  const float n = static_cast<float>(Line().size());
  // The radius grows with the line, in local units. The first tile is at the top and the others
  // follow clockwise; the centre is at (0, r), so the circle's lowest point is y 0. For 20
  // characters r is 3, tile 0 is at (0, 6) and tile 5 at (3, 3).
  const float r = 1 + 0.1f * n;
  const float a = std::numbers::pi_v<float> / 2 -
                  2 * std::numbers::pi_v<float> * static_cast<float>(i) / std::max(n, 1.0f);
  tile->SetLocalPosition({r * std::cos(a), r + r * std::sin(a), 0});
  AdjustColliderSize(i);
}

void FeiHuaLingOnRoad::LayoutSCurve(engine::GameObject* tile, int i) {
  if (!tile) return;
  const float n = static_cast<float>(Line().size());
  // One local unit per tile, centred on x 0. Subtracting the wave's value at n / 2 makes the curve
  // pass through (0, 2.5) for any length: with five characters, tile 2 is exactly there. The phase
  // step is about 334 degrees, so each tile falls 26 degrees behind the last and the row reads as
  // one slow wave.
  const float x = static_cast<float>(i) + 0.5f;
  tile->SetLocalPosition(
      {x - n / 2, 3 * std::sin(x * kWaveStep) - 3 * std::sin((n / 2) * kWaveStep) + 2.5f, 0});
  AdjustColliderSize(i);
}

void FeiHuaLingOnRoad::AdjustColliderSize(int i) {
  const int n = static_cast<int>(Line().size());
  // Each layout calls this for each tile, but only the last index passes. By then all tiles have
  // positions, which the round case below depends on.
  if (i + 1 != n) return;
  engine::BoxCollider2D* box = _boxCollider2D.Get();
  if (!box || gobs.empty()) return;
  const engine::Vec3 scale = gameObject()->LossyScale();
  const float sx = SafeScale(scale.x), sy = SafeScale(scale.y);
  engine::GameObject* first = gobs.front().Get();
  const engine::Vec2 wh = TileSpriteSize(first);
  const float w = wh.x, h = wh.y;
  if (_layoutType == Circular || _layoutType == SCurve) {
    // A round layout has no fixed extent, so it is measured from the tiles' local positions. The
    // first living tile sets the limits; starting from zero would wrongly include the origin.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (auto& tile : gobs) {
      engine::GameObject* g = tile.Get();
      if (!g) continue;
      const engine::Vec3 p = g->LocalPosition();
      if (!any) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        any = true;
      }
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    // A spread under one tile (one character, or tiles in a line) still covers that tile.
    const float dx = std::max(maxX - minX, w / sx);
    const float dy = std::max(maxY - minY, h / sy);
    // The factors add a margin around the tile positions, and the offset lifts the box. The
    // 20-character circle spreads 6 by 6, which gives a box of 8.4 by 9 centred at y 4.
    box->size = {1.4f * dx, 1.5f * dy};
    box->offset = {0, dy / 1.5f};
  } else if (_layoutType == Vertical) {
    // Reaches from y 0 up to n tile heights.
    box->size = {w / sx, h * static_cast<float>(n) / sy};
    box->offset = {0, h * static_cast<float>(n) / (2 * sy)};
  } else {
    // With 1 x 1 tiles, scale 1 and five characters the box is 5 wide and centred at x -0.5, so it
    // spans -3 to 2: half a tile beyond the first and last positions.
    box->size = {w * static_cast<float>(n) / sx, h / sy};
    box->offset = {-h / (2 * sy), h / (2 * sy)};
  }
}

// A met poem keeps its form, since its tiles are already flying off. The draw repeats until it
// differs from both the stored and the visible layout: a stored 4 looks like a row, so both 4 and
// 2 are refused.
void FeiHuaLingOnRoad::ChangeLayout() {
  if (_isHit) return;
  int next = _layoutType;
  // A layout outside 0..3 lays out as a row: never redraw that one either.
  const int shown = (_layoutType >= 0 && _layoutType <= 3) ? _layoutType : Horizontal;
  while (next == _layoutType || next == shown)
    next = HZuvoExtension::Zuvo_RandomOne(std::pair{0, 4});
  _layoutType = next;
  // Both arguments are passed by value. CreateObjects can therefore rename the object and
  // overwrite _clipPath without losing what it was given.
  CreateObjects(Line(), _clipPath);
}

void FeiHuaLingOnRoad::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (g && (g->CompareTag(u"Player") || g->CompareTag(u"Arrow"))) HitByOther(g);
}

void FeiHuaLingOnRoad::HitByOther(engine::GameObject* other) {
  if (_isHit || !other) return;
  // Set before anything else, so a second contact during the effects finds the poem already met
  // and pays nothing.
  _isHit = true;
  const std::u16string line = Line();
  const int n = static_cast<int>(line.size());
  // Read now because an arrow is destroyed further down, while the choice of reveal still needs to
  // know what hit the poem.
  const bool arrow = other->CompareTag(u"Arrow");
  if (arrow) {
    const engine::Vec3 at = other->Position();
    if (engine::Ref<ObjectPool> pool = ObjectPool::Instance()) {
      Burst(pool->PullFromPool(std::u16string(kHitEffect) + ArrowType(other->Name()),
                               {at.x + 1.5f, gameObject()->Position().y, 0}));
      Burst(pool->PullFromPool(kFlashEffect, {at.x + 1, at.y, 0}));
    }
    engine::Destroy(other);
  }
  // With the collider off, nothing that passes later can trigger the poem again.
  if (engine::BoxCollider2D* box = _boxCollider2D.Get()) box->SetEnabled(false);

  // One start point per living tile, 0.65 above it, for the coins. The amount paid is the line's
  // length, not the number of points.
  std::vector<engine::Vec3> path;
  for (auto& tile : gobs)
    if (engine::GameObject* g = tile.Get()) {
      const engine::Vec3 p = g->Position();
      path.push_back({p.x, p.y + 0.65f, 0});
    }
  if (FlowLineStudySceneMono* scene = Scene())
    scene->CollectScoreForLevelUp(u"silver", n, gameObject()->Position(), path);

  std::vector<engine::Ref<engine::GameObject>> trees;
  // An arrow is tested first, so the name is read only from an object that has not been destroyed
  // above. If the holder or its template is missing, the hit falls through to the upright display.
  const bool column = arrow || other->Name() == kStickName;
  engine::GameObject* holder = treeLayout.Get();
  if (column && holder && holder->ChildCount() > 0) {
    const engine::GameObject* entry = holder->Child(0);
    const float sy = SafeScale(gameObject()->LossyScale().y);
    for (int i = 0; i < n; ++i) {
      engine::GameObject* made = engine::Instantiate(entry, holder);
      if (!made) continue;
      made->SetActive(true);
      made->SetName(std::u16string(1, line[static_cast<size_t>(i)]));
      float m = 0;
      if (auto* mesh = made->GetComponentInChildren<engine::TextMesh>(true))
        m = TextMeshHeight(*mesh, *made);
      // Entries hang downwards, one text height plus a gap of 0.2 apart: a height of 1 at scale 1
      // gives y 0, -1.2, -2.4. The entry's name holds its character until TriggerPlayer writes it
      // as text.
      made->SetLocalPosition({0, -static_cast<float>(i) * (m / sy + 0.2f), 0});
      trees.emplace_back(made);
    }
    for (size_t i = 0; i < gobs.size(); ++i) {
      engine::GameObject* tile = gobs[i].Get();
      if (!tile) continue;
      tile->SetName(u"*");
      // The tiles leave one after the other: the fifth starts at 0.4 s and arrives at 0.9 s.
      const float delay = 0.1f * static_cast<float>(i);
      engine::GameObject* target = i < trees.size() ? trees[i].Get() : nullptr;
      if (target) {
        engine::Ref<engine::GameObject> keep(tile);
        // The tile is a child of the poem, so the entry's world position is converted into the
        // poem's space first. The Ref lets the end of the tween find out whether the tile still
        // exists.
        engine::TweenLocalMove(tile, gameObject()->InverseTransformPoint(target->Position()), 0.5f)
            .SetDelay(delay)
            .SetEase(engine::Ease::InBack)
            .OnComplete([keep] {
              if (keep) keep->SetActive(false);
            });
      }
      // Relative: a tile at scale 1 shrinks to 0.2.
      engine::TweenScale(tile, -0.8f, 0.5f)
          .SetRelative()
          .SetDelay(delay)
          .SetEase(engine::Ease::InBack);
    }
  } else {
    engine::GameObject* display = poetryPrefab.Get();
    const engine::Vec3 d = display ? display->Position() : gameObject()->Position();
    for (size_t i = 0; i < gobs.size(); ++i) {
      engine::GameObject* tile = gobs[i].Get();
      if (!tile) continue;
      const float delay = 0.1f * static_cast<float>(i);
      if (auto* image = tile->GetComponentInChildren<engine::Image>(true)) {
        if (auto* dissolve = image->gameObject()->GetComponent<engine::UIDissolve>())
          dissolve->Play();
        engine::TweenScale(image->gameObject(), -0.01f, 0.5f)
            .SetRelative()
            .SetDelay(delay)
            .SetEase(engine::Ease::InBack);
      }
      if (auto* text = tile->GetComponentInChildren<engine::Text>(true)) {
        engine::Ref<engine::Text> t(text);
        engine::TweenColor(
            t, [t] { return t ? t->color : engine::Color::White(); },
            [t](engine::Color c) {
              if (t) t->color = c;
            },
            engine::Color::White(), 0.1f);
        engine::Ref<engine::GameObject> keep(tile);
        // The texts stack up from the display's position, one unit apart, and the whole tile is
        // hidden when its text arrives.
        engine::TweenMove(text->gameObject(), {d.x, d.y + static_cast<float>(i), d.z}, 0.5f)
            .SetDelay(delay)
            .SetEase(engine::Ease::InBack)
            .OnComplete([keep] {
              if (keep) keep->SetActive(false);
            });
      }
    }
  }
  // The list tells the task which reveal to play. If no entry could be made it is empty, and the
  // display is used.
  StartCoroutine(TriggerPlayer(std::move(trees)), "TriggerPlayer");
}

engine::Task FeiHuaLingOnRoad::TriggerPlayer(std::vector<engine::Ref<engine::GameObject>> trees) {
  if (!_clipPath.empty() && !Blank(_clipPath)) {
    // "A=2" splits into title "A" and index 2. Without "=", or with anything but a whole number
    // after it, the index stays -1 and nothing is read aloud; a negative number is refused as
    // well.
    const size_t eq = _clipPath.find(u'=');
    const std::u16string title = _clipPath.substr(0, eq);
    int index = -1;
    if (eq != std::u16string::npos) {
      const std::string digits = engine::ToUtf8(std::u16string_view(_clipPath).substr(eq + 1));
      int v = 0;
      auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
      if (err == std::errc() && end == digits.data() + digits.size()) index = v;
    }
    auto clips = index >= 0 ? HZuvo::Me().GetPoetryLineClips(title, index)
                            : std::vector<std::shared_ptr<engine::AudioClip>>{};
    // Started as a task of its own, so the reveal below runs alongside the reading and does not
    // wait for its end.
    if (!clips.empty()) StartCoroutine(ReadLine(std::move(clips)), "ReadLine");
  }
  if (trees.empty()) {
    co_await engine::Seconds(1);
    // Looked up only after the wait, since the display may have been destroyed in the meantime.
    engine::GameObject* display = poetryPrefab.Get();
    if (!display) co_return;
    display->SetActive(true);
    if (auto* mesh = display->GetComponentInChildren<engine::TextMesh>(true)) {
      std::u16string text;
      const std::u16string line = Line();
      for (size_t i = 0; i < line.size(); ++i) {
        // A break goes between characters, not after the last, so the text stands upright: "AB"
        // becomes A above B.
        if (i) text += u'\n';
        text += line[i];
      }
      mesh->SetText(std::move(text));
      // Made transparent before the tween starts, so the text does not flash up at full strength.
      mesh->SetAlpha(0);
      engine::Ref<engine::TextMesh> m(mesh);
      engine::TweenFloat(
          m, [m] { return m ? m->color.a : 1.0f; },
          [m](float a) {
            if (m) m->SetAlpha(a);
          },
          1.0f, 0.8f);
    }
  } else {
    co_await engine::Seconds(0.8f);
    for (auto& entry : trees) {
      engine::GameObject* g = entry.Get();
      if (!g) continue;
      if (auto* mesh = g->GetComponentInChildren<engine::TextMesh>(true)) mesh->SetText(g->Name());
      if (g->ChildCount() > 0) g->Child(0)->SetActive(true);
    }
    // Added once the entries are filled. As a poem is met only once, the holder gets this
    // component a single time from here.
    if (engine::GameObject* holder = treeLayout.Get()) holder->AddComponent<SwingObject>();
  }
}

engine::Task FeiHuaLingOnRoad::ReadLine(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle();
  if (!narration) co_return;
  engine::Ref<engine::AudioSource> source(narration);
  for (auto& clip : clips) {
    // Checked for each clip, because the source can disappear while the task waits for the one
    // before. The wait watches the source, so a clip starts only when the source has gone quiet.
    if (!source) co_return;
    source->SetClip(clip);
    source->Play();
    std::function<bool()> playing = [source] { return source && source->IsPlaying(); };
    co_await engine::While(playing);
  }
}

void FeiHuaLingOnRoad::Hide() {
  if (!gameObject()->IsDestroyPending()) gameObject()->SetActive(false);
}

void FeiHuaLingOnRoad::Show() {
  if (gameObject()->IsDestroyPending()) return;
  Player* player = nullptr;
  if (FlowLineStudySceneMono* scene = Scene()) player = scene->player.Get();
  // A poem to the left of the player has been passed and is destroyed; in auto mode that happens
  // wherever it stands. Without a player, and outside auto mode, it is simply shown.
  if (HZuvo::Me().IsAutoModeOfPlayer() ||
      (player && gameObject()->Position().x < player->gameObject()->Position().x)) {
    engine::Destroy(gameObject());
    return;
  }
  gameObject()->SetActive(true);
}

void FeiHuaLingOnRoad::ShowOrHide(bool on) {
  if (on)
    Show();
  else
    Hide();
}

}  // namespace zuvo
