/*
 * Runs one board that explains a character, from its first glyph form to the settled word
 * animations. Start hands the board to the FlowLineBlackboard singleton, and from there each step
 * is a separate method that does its work and, where it takes time, reports back through OnCall.
 * The steps share the prop, the list of glyph forms, the word animation copies and the lines'
 * parent. Objects that may vanish between steps are held as Refs and tested before use, so a
 * missing prop, glyph, canvas or asset drops that part and the rest goes on. Two flags keep the
 * stop of the glyph part and the creation of the word animations from running twice.
 */
#include "study/02BlackBoard/GameWhiteBlackboardMono.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/GameManager.h"
#include "services/PlaySequenceFrame.h"
#include "study/02BlackBoard/GameBlackboardRotateRudder.h"
#include "study/02BlackBoard/OnEveryPoint.h"
#include "study/02BlackBoard/OnPointParent.h"
#include "study/02BlackBoard/OnRudderP.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

namespace {

// The short side of a strip, in the study canvas's units. CreateMask measures only the long side.
constexpr float kLineThickness = 8;
// World units, taken off the ground height when GetPosABCDE places the rudder's base.
constexpr float kRudderBaseBelowGround = 0.65f;
// Half the opening left in the ground line under the glyph: the left strip ends 0.2 before the
// glyph's x and the right one starts 0.2 after it.
constexpr float kGroundGapHalf = 0.2f;
// The lines' own canvas: under the boards' animations and words.
constexpr const char* kLinesLayer = "Daoju";
constexpr int kLinesOrder = -110;
// The glyph's colour while it stands on the board; SetGBJPos replaces it with kGlyphInFrame.
const engine::Color kGlyphInk = engine::Color::FromBytes(0x6d, 0x18, 0x1d);
const engine::Color kGlyphInFrame = engine::Color::FromBytes(109, 24, 28, 255);
const engine::Color kTitleColour = engine::Color::FromBytes(0x00, 0x4B, 0x2C);

void Log(const std::string& line) { engine::Log::Info("[GameWhiteBlackboardMono] " + line); }
// The operation log's line, also in the engine log (the scripted runs wait for it there).
void OpLine(std::u16string_view line) {
  HZuvo::Me().AddOpList(line);
  Log(engine::ToUtf8(line));
}

// Fades by tweening the renderer's own colour through a getter and a setter. The renderer must not
// be null, and callers test for that first. The returned tween can still be given an ease, a delay
// or a completion call.
engine::Tween FadeSprite(engine::SpriteRenderer* r, float alpha, float duration) {
  engine::Ref<engine::SpriteRenderer> ref(r);
  return engine::TweenFade(
      ref, [](engine::SpriteRenderer& s) { return s.color; },
      [](engine::SpriteRenderer& s, engine::Color c) { s.color = c; }, alpha, duration);
}

void SetAlpha(engine::SpriteRenderer* r, float alpha) {
  if (r) r->color.a = alpha;
}

// The z angle (degrees) of a placement's rotation (a quaternion x, y, z, w).
float EulerZ(engine::Vec4 q) {
  // For a turn about z alone, x and y are 0, so these are 2wz = sin and 1 - 2zz = cos of the
  // angle. With z = w = 0.7071 they come to 1 and 0, and atan2 gives 90 degrees. A quaternion of
  // four zeros gives 0 and 1, hence 0 degrees.
  const float siny = 2 * (q.w * q.z + q.x * q.y);
  const float cosy = 1 - 2 * (q.y * q.y + q.z * q.z);
  return std::atan2(siny, cosy) * 180.f / 3.14159265358979f;
}

// Drops the depth, so that what is placed with it lies at z = 0.
engine::Vec3 Flat(engine::Vec3 p) { return {p.x, p.y, 0}; }

// Leaves z out, so a prop and a glyph at different depths are compared only by how far apart they
// look.
float Distance2D(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Ties names to the members that are filled from outside. State built at run time, such as
// _propAnim, _wordAnim or _lineParent, is not listed here.
void GameWhiteBlackboardMono::Describe(engine::FieldList<GameWhiteBlackboardMono>& f) {
  f.Field("GBJSpr", &GameWhiteBlackboardMono::GBJSpr)
      .Field("focusBg", &GameWhiteBlackboardMono::focusBg)
      .Field("focusView1", &GameWhiteBlackboardMono::focusView1)
      .Field("focusView2", &GameWhiteBlackboardMono::focusView2)
      .Field("rudder", &GameWhiteBlackboardMono::rudder)
      .Field("pot1", &GameWhiteBlackboardMono::pot1)
      .Field("pot2", &GameWhiteBlackboardMono::pot2)
      .Field("pot3", &GameWhiteBlackboardMono::pot3)
      .Field("pot4", &GameWhiteBlackboardMono::pot4)
      .Field("hmodel", &GameWhiteBlackboardMono::hmodel)
      .Field("vModel", &GameWhiteBlackboardMono::vModel);
}

// The string "OnButtonClick" is the name the method is looked up by, so it must change together
// with whatever refers to it. The line types are registered here too, since CreateMask adds them
// to its copies.
void GameWhiteBlackboardMono::Register() {
  engine::ComponentType::Register<GameWhiteBlackboardMono>("GameWhiteBlackboardMono");
  engine::Methods::Register<GameWhiteBlackboardMono>("OnButtonClick",
                                                     &GameWhiteBlackboardMono::OnButtonClick);
  OnRudderP::Register();
  GameBlackboardRotateRudder::Register();
  OnPointParent::Register();
  OnEveryPoint::Register();
}

// The board puts itself into the controller and takes the character asset before it reports
// White_InitGame, because InitGame reads the asset through Word(). A null asset is allowed: the
// later steps test _currentSO before reading it.
void GameWhiteBlackboardMono::Start() {
  FlowLineBlackboard& ctl = FlowLineBlackboard::Instance();
  ctl.whiteWord.Reset(this);
  _currentSO = ctl.whiteAndRedSO;
  if (!_currentSO)
    Log("no character asset handed over: the board explains " + engine::ToUtf8(Word()) +
        " without prop, word animations or placements");
  ctl.OnCall(EnumBb_White::White_InitGame);
}

// Takes what follows the last slash of the asset's path: "a/b/X" gives "X", and a path without a
// slash is returned whole. With no asset or an empty path the current word from HPrefs is used.
std::u16string GameWhiteBlackboardMono::Word() const {
  if (_currentSO && !_currentSO->Path().empty()) {
    const std::u16string path = engine::ToUtf16(_currentSO->Path());
    const size_t slash = path.find_last_of(u'/');
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
  }
  return std::u16string(HPrefs::Me().CurrentWord());
}

engine::SpriteRenderer* GameWhiteBlackboardMono::GlyphSprite() const { return GBJSpr.Get(); }

// ---- Init -------------------------------------------------------------------------------------

void GameWhiteBlackboardMono::CreatePropAndSceneAnim() {
  FlowLineBlackboard& ctl = FlowLineBlackboard::Instance();
  _propAnim.Reset(ctl.CreatePropAnim(gameObject()));
  _sceneAnim = ctl.CreateSceneAnim(gameObject());
  // Emptied first, so that without a prop no Animator from an earlier call stays behind.
  _propAor.Reset();
  if (engine::GameObject* prop = _propAnim.Get())
    _propAor.Reset(prop->GetComponentInChildren<engine::Animator>(true));
}

// The prop and the scene are made before the forms are looked up, so a word without forms still
// gets them. In that case the glyph's colour and sprite stay as they were.
void GameWhiteBlackboardMono::InitGame() {
  CreatePropAndSceneAnim();
  GBJSprites = HZuvo::Me().GetBGJSpritesByWord(Word());
  if (GBJSprites.empty()) {
    Log("no glyph forms under 01古变今图集/" + engine::ToUtf8(Word()) +
        ": the glyph part is left out");
    return;
  }
  if (engine::SpriteRenderer* glyph = GBJSpr.Get()) glyph->color = kGlyphInk;
  ShowForm(0);
}

// With an empty list every index fails the range test, so callers need not check for forms
// themselves. A missing glyph returns without a log line.
void GameWhiteBlackboardMono::ShowForm(int index) {
  engine::SpriteRenderer* glyph = GBJSpr.Get();
  if (!glyph) return;
  if (index < 0 || index >= static_cast<int>(GBJSprites.size())) {
    Log("glyph form " + std::to_string(index) + " of " + std::to_string(GBJSprites.size()) +
        " asked: nothing shown");
    return;
  }
  glyph->sprite = GBJSprites[index];
}

// Compares sprite pointers, not pictures. If the same sprite stands twice in the list, the lower
// index is returned.
int GameWhiteBlackboardMono::ShownForm() const {
  const engine::SpriteRenderer* glyph = GBJSpr.Get();
  if (!glyph || !glyph->sprite) return -1;
  for (size_t i = 0; i < GBJSprites.size(); ++i)
    if (GBJSprites[i] == glyph->sprite) return static_cast<int>(i);
  return -1;
}

// ---- Hint -------------------------------------------------------------------------------------

void GameWhiteBlackboardMono::BeginSmartTip() {
  // The title is kept in _titleText because GiveTitleItsColourBack needs it once the board goes
  // away. If no title comes back, an earlier one is kept.
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (engine::Text* title = scene->PrintLinkName()) _titleText.Reset(title);
  // A night asset turns the title white; kTitleColour is put back in OnDisable and OnDestroy.
  if (_currentSO && _currentSO->isNight) {
    if (engine::Text* title = _titleText.Get()) title->color = engine::Color::White();
  }
  // Ends any hint still running, so that calling this step twice leaves one timer and not two.
  DestroySmartTip();
  HZuvo& facade = HZuvo::Me();
  _myTimer = facade.CreateAndBeginTimer(nullptr, gameObject(), facade.GetAudioBySO(11, 1), 0, 6,
                                        199);
}

// Does nothing when no timer is alive, so it can be called at any point and more than once.
void GameWhiteBlackboardMono::DestroySmartTip() {
  if (HZuvoTimer* timer = _myTimer.Get()) timer->CancelThenDestroy();
  _myTimer.Reset();
}

// ---- Spotlights and lines ----------------------------------------------------------------------

void GameWhiteBlackboardMono::ShowPiYingXi() {
  // The fade's completion comes 0.3 s later, when the board may already be gone. The lambda
  // therefore holds a Ref and tests it instead of keeping a bare this.
  engine::Ref<GameWhiteBlackboardMono> me(this);
  if (engine::SpriteRenderer* bg = focusBg.Get()) {
    FadeSprite(bg, 0, 0.3f).OnComplete([me] {
      if (GameWhiteBlackboardMono* board = me.Get()) board->ShowFlowingLines();
    });
  } else {
    ShowFlowingLines();
  }
  engine::SpriteRenderer* spot = focusView1.Get();
  engine::SpriteRenderer* glyph = GBJSpr.Get();
  if (spot && glyph) {
    const engine::Vec3 g = glyph->gameObject()->Position();
    // Done before the spotlight is copied below, so the second spotlight has no sprite either.
    if (HZuvo::Me().MustHaveBbBg()) spot->sprite.reset();
    engine::GameObject* prop = _propAnim.Get();
    if (!prop) {
      // Nothing to light but the glyph.
      spot->gameObject()->SetPosition(Flat(g));
    } else {
      const engine::Vec3 p = prop->Position();
      // With the prop at (0, 0) and the glyph at (3, 2) the distance is about 3.61, which reaches
      // 3.5 and gives two spotlights. With the glyph at (3, 1) it is about 3.16, and one spotlight
      // stands between them at (1.5, 0.5).
      if (Distance2D(p, g) >= kTwoSpotlights) {
        spot->gameObject()->SetLocalScale({0.7f, 0.7f, 0.7f});
        spot->gameObject()->SetPosition(p);
        // The copy is taken after the first spotlight was shrunk to 0.7 and before its fade
        // starts, so the two share that scale and each needs a fade of its own: 1 s for the copy,
        // 2 s for the first.
        engine::GameObject* copy = engine::Instantiate(spot->gameObject(), gameObject());
        if (copy) {
          copy->SetPosition(g);
          auto* second = copy->GetComponent<engine::SpriteRenderer>();
          // Kept in the member so that StopGuBianJin can fade the second spotlight out along with
          // the first.
          focusView2.Reset(second);
          if (second) {
            second->SetSortingOrder(2);
            FadeSprite(second, 1, 1);
          }
        }
      } else {
        // One spotlight at the midpoint covers both, at z = 0 whatever their depths.
        spot->gameObject()->SetPosition({(p.x + g.x) / 2, (p.y + g.y) / 2, 0});
      }
    }
    FadeSprite(spot, 1, 2).SetEase(engine::Ease::InOutQuad);
  }
  _linesPos = GetPosABCDE();
}

// Returns five pairs of end points: 0-1 prop to ground, 2-3 glyph to ground, 4-5 rudder to ground,
// 6-7 along the ground from the prop to the glyph, 8-9 from the glyph to the rudder. With x values
// -2, 1 and 4 the ground strips run from -2 to 0.8 and from 1.2 to 4. It also moves the rudder's
// base, so it is more than a query.
std::array<engine::Vec3, 10> GameWhiteBlackboardMono::GetPosABCDE() {
  // The fallback ground height; the road character's own y replaces it when there is one.
  float y0 = gameObject()->Position().y - 3.8f;
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  Player* player = scene ? scene->player.Get() : nullptr;
  if (player)
    y0 = player->gameObject()->Position().y;
  else
    Log("no road character: the ground is taken 3.8 below the board");
  const engine::Vec3 g = GBJSpr ? GBJSpr->gameObject()->Position() : gameObject()->Position();
  // Without a prop its points fall on the glyph. ShowFlowingLines skips the strips that would use
  // them.
  const engine::Vec3 p = _propAnim ? _propAnim->Position() : g;
  const engine::Vec3 r = rudder ? rudder->gameObject()->Position() : gameObject()->Position();
  std::array<engine::Vec3, 10> pts = {
      p, engine::Vec3{p.x, y0, 0}, g, engine::Vec3{g.x, y0, 0}, r, engine::Vec3{r.x, y0, 0},
      engine::Vec3{p.x, y0, 0}, engine::Vec3{g.x - kGroundGapHalf, y0, 0},
      engine::Vec3{g.x + kGroundGapHalf, y0, 0}, engine::Vec3{r.x, y0, 0}};
  // Only the base's height changes, while x and z are kept. With the ground at -3 the base goes to
  // -3.65.
  if (OnRudderP* wheel = rudder.Get()) {
    if (engine::GameObject* base = wheel->parsForBottom.Get()) {
      engine::Vec3 b = base->Position();
      base->SetPosition({b.x, y0 - kRudderBaseBelowGround, b.z});
    }
  }
  return pts;
}

// Builds the lines under one parent object, so that destroying this parent removes them together.
// An existing _lineParent also ends the call, which keeps a second set from being laid over the
// first.
void GameWhiteBlackboardMono::ShowFlowingLines() {
  // Once the glyph part has stopped, a late fade's call makes no lines.
  if (_lineParent || _guBianJinStopped_zandor_20260902) return;
  engine::GameObject* canvas = nullptr;
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    canvas = scene->studyCanvas.Get();
  if (!canvas) {
    Log("no study canvas: the flowing lines are left out");
    return;
  }
  engine::GameObject* parent = engine::GameObject::Create(kLineParent);
  parent->SetParent(canvas, false);
  parent->AddComponent<engine::RectTransform>();
  auto* own = parent->AddComponent<engine::Canvas>();
  own->overrideSorting = true;
  own->sortingLayerName = kLinesLayer;
  own->sortingOrder = kLinesOrder;
  // Must be set before the first CreateMask call, which takes its parent from here and makes
  // nothing without it.
  _lineParent.Reset(parent);

  const auto& P = _linesPos;
  const bool hasProp = static_cast<bool>(_propAnim);
  lines_.clear();
  // Strips that could not be made are left out of lines_, so the list holds no empty entries from
  // here. The pointer is passed on to let the caller mark the strip.
  auto add = [this](OnPointParent* line) {
    if (line) lines_.emplace_back(line);
    return line;
  };
  // The order is the three vertical strips (prop, glyph, rudder), then the two ground strips.
  // Without a prop the first and the fourth are missing, leaving three.
  if (hasProp) add(CreateMask(P[0], P[1], false));
  add(CreateMask(P[2], P[3], false));
  if (OnPointParent* rudderLine = add(CreateMask(P[4], P[5], false))) rudderLine->isF = true;
  if (hasProp) add(CreateMask(P[6], P[7], true));
  add(CreateMask(P[8], P[9], true));

  const engine::Ref<engine::GameObject>* pots[] = {&pot1, &pot2, &pot3, &pot4};
  // Indexes into P: pot1 to pot3 go to the ground points under prop, glyph and rudder, and pot4 to
  // the rudder itself.
  const int at[] = {1, 3, 5, 4};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* pot = pots[i]->Get();
    if (!pot) continue;
    // From here the pots belong to the lines' parent and are destroyed with it, wherever
    // _lineParent is destroyed.
    pot->SetParent(parent, true);
    pot->SetPosition(P[at[i]]);
    if (i == 0 && !hasProp) pot->SetActive(false);
  }
  // Comes after the last add, so that the rudder gets the full list.
  if (OnRudderP* wheel = rudder.Get()) wheel->allParents = lines_;
}

// Copies the model for the direction, centres it between A and B and sizes it to their distance.
// Returns null when the model, the parent or the copy is missing, which the caller's add lambda
// accepts.
OnPointParent* GameWhiteBlackboardMono::CreateMask(engine::Vec3 A, engine::Vec3 B,
                                                   bool isHorizontal) {
  engine::RectTransform* model = isHorizontal ? hmodel.Get() : vModel.Get();
  engine::GameObject* parent = _lineParent.Get();
  if (!model || !parent) {
    Log(std::string("no ") + (isHorizontal ? "hmodel" : "vModel") + " or no lines' parent");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(model->gameObject(), parent);
  if (!copy) return nullptr;
  // The strip is placed by its middle: from x = 1.2 to x = 4 it stands at 2.6.
  copy->SetPosition({(A.x + B.x) / 2, (A.y + B.y) / 2, 0});
  // The length on the study canvas, in its units.
  const engine::Canvas* study =
      parent->Parent() ? parent->Parent()->GetComponentInParent<engine::Canvas>() : nullptr;
  // Measured on the canvas above the lines' parent. The search starts one level up because that
  // parent carries a Canvas of its own.
  const engine::Vec2 L = HZuvoExtension::Zuvo_ToScreenSpace(study, A, B);
  // Only the component along the strip is taken from L; the other side is the fixed thickness.
  const engine::Vec2 size =
      isHorizontal ? engine::Vec2{L.x, kLineThickness} : engine::Vec2{kLineThickness, L.y};
  auto* strip = copy->GetComponent<engine::RectTransform>();
  if (strip) strip->SetSizeDelta(size);
  engine::Image* dots = nullptr;
  // Looks below the copy's children and stops at the first Image, so an Image on the strip itself
  // is not mistaken for the dots.
  for (size_t i = 0; i < copy->ChildCount() && !dots; ++i)
    dots = copy->Child(i)->GetComponentInChildren<engine::Image>(true);
  if (dots) {
    // The dots are twice the strip in both directions: a strip of 200 by 8 gets dots of 400 by 16.
    if (auto* r = dots->gameObject()->GetComponent<engine::RectTransform>())
      r->SetSizeDelta(size * 2);
    dots->gameObject()->AddComponent<OnEveryPoint>();
  } else {
    Log("a flowing line without its dotted image");
  }
  auto* line = copy->AddComponent<OnPointParent>();
  // Set before the copy is activated, so that whatever runs on activation already finds the
  // direction.
  line->isHorizontal = isHorizontal;
  copy->SetActive(true);
  return line;
}

// ---- Stop ---------------------------------------------------------------------------------------

void GameWhiteBlackboardMono::StopGuBianJin() {
  // The glyph part stops once. A repeated call only writes to the operation log, and does not
  // restart the fades, swap the collider or vibrate again.
  if (_guBianJinStopped_zandor_20260902) {
    OpLine(u"黑板古变今重入");
    return;
  }
  // ShowFlowingLines reads this flag too, and makes no lines once it is set.
  _guBianJinStopped_zandor_20260902 = true;
  if (engine::GameObject* lines = _lineParent.Get()) engine::Destroy(lines);
  _lineParent.Reset();
  for (engine::SpriteRenderer* r : {focusBg.Get(), focusView1.Get(), focusView2.Get()})
    if (r) FadeSprite(r, 0, 1).SetEase(engine::Ease::InOutQuad);
  if (engine::SpriteRenderer* glyph = GBJSpr.Get()) FadeSprite(glyph, 0, 0.4f);
  DestroyColliderAndCreateNewOne();
  GameManager::Instance().Vibration();
}

// The old collider goes with DestroyImmediate, so it is already gone when the new box is added in
// the same call.
void GameWhiteBlackboardMono::DestroyColliderAndCreateNewOne() {
  if (auto* old = gameObject()->GetComponent<engine::Collider2D>()) engine::DestroyImmediate(old);
  auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
  // A trigger: the road character's mover must not stand on the board.
  box->isTrigger = true;
  // Measured from the board's origin, the box covers x from 8.35 to 11.65 and y from 3.35 to 7.65.
  box->size = {3.3f, 4.3f};
  box->offset = {10, 5.5f};
}

// ---- Word animations ---------------------------------------------------------------------------

void GameWhiteBlackboardMono::ClearWordAnim_zandor_20260902() {
  for (auto& anim : _wordAnim)
    if (engine::GameObject* g = anim.Get()) engine::Destroy(g);
  _wordAnim.clear();
}

// Holds both kinds of animation still: an Animator is slowed to 0 and switched off, a
// PlaySequenceFrame is closed. Either may be missing. CreateWordAnim does this to its copies so
// that they do not play before PlayWordAnim.
void GameWhiteBlackboardMono::StopAnim(engine::GameObject* anim) {
  if (!anim) return;
  if (auto* a = anim->GetComponentInChildren<engine::Animator>(true)) {
    a->speed = 0;
    a->SetEnabled(false);
  }
  if (auto* seq = anim->GetComponentInChildren<PlaySequenceFrame>(true)) seq->isOpen = false;
}

// Ends in one of three ways: an empty list without a model, one whole copy when the asset's table
// is empty, or one copy per table entry cut down to that entry's sprites. Copies from an earlier
// call are destroyed first.
void GameWhiteBlackboardMono::CreateWordAnim() {
  ClearWordAnim_zandor_20260902();
  if (!_currentSO || !_currentSO->WordAni || !_currentSO->WordAni->Root()) return;
  const engine::GameObject* model = _currentSO->WordAni->Root();
  if (_currentSO->WordAnim.empty()) {
    engine::GameObject* copy = engine::Instantiate(model, gameObject());
    if (!copy) return;
    StopAnim(copy);
    _wordAnim.emplace_back(copy);
    return;
  }
  for (const DelName& entry : _currentSO->WordAnim) {
    engine::GameObject* copy = engine::Instantiate(model, gameObject());
    if (!copy) continue;
    for (auto* r : copy->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      engine::GameObject* owner = r->gameObject();
      engine::GameObject* parent = owner->Parent();
      const std::u16string parentName = parent ? parent->Name() : std::u16string();
      // Despite the type's name, the listed names are the ones that stay. With "a" in entry.Name,
      // a sprite whose parent is called "a" is kept and one under "b" is removed. The copy's own
      // root is spared even when its parent is not listed, since removing it would take the whole
      // copy along.
      const bool keep = std::find(entry.Name.begin(), entry.Name.end(), parentName) !=
                        entry.Name.end();
      if (!keep && owner != copy) engine::DestroyImmediate(owner);
    }
    StopAnim(copy);
    _wordAnim.emplace_back(copy);
  }
}

// Brings the word animations in at the glyph's place, then spreads them to their starting poses.
// It takes about 1.1 s and then reports White_AllAniPlayTogether.
engine::Task GameWhiteBlackboardMono::CreateAndSetWordAnim() {
  if (_wordAnimCreated_zandor_20260902) {
    OpLine(u"黑板字动画重入");
    co_return;
  }
  // Set before the first wait, so a second call arriving during the waits is turned away as well.
  _wordAnimCreated_zandor_20260902 = true;
  CreateWordAnim();
  if (_wordAnim.empty()) {
    OpLine(u"黑板无字动画兜底");
    // With nothing to animate the next step is reported at once; otherwise the flow would stop
    // here.
    FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_AllAniPlayTogether);
    co_return;
  }
  const ConfigTran home = _currentSO ? _currentSO->wordAniEndPos : ConfigTran{};
  // The glyph's place as seen from the board's axes (its rotation and scale, not its offset).
  engine::Vec3 start{};
  if (engine::SpriteRenderer* glyph = GBJSpr.Get()) {
    const engine::Vec3 local = glyph->gameObject()->LocalPosition();
    const engine::Vec3 origin = gameObject()->TransformPoint({0, 0, 0});
    // Subtracting the origin takes the board's own position out again. With the board at (5, 0),
    // scale 2, and the glyph at local (1, 2), the point is (7, 4) and start becomes (2, 4).
    start = gameObject()->TransformPoint(local) - origin;
  }
  for (auto& anim : _wordAnim) {
    engine::GameObject* g = anim.Get();
    if (!g) continue;
    g->SetLocalPosition(home.LocalPosition);
    g->SetLocalEulerAngles({0, 0, EulerZ(home.LocalRotation)});
    g->SetLocalScale(home.LocalScale);
    g->SetLocalPosition(start);
    // Made fully transparent first, so the fade to 1 starts from nothing.
    for (auto* r : g->GetComponentsInChildren<engine::SpriteRenderer>(true)) SetAlpha(r, 0);
    FadeInOrFadeOutForAllChildren(g, 1, 0.5f);
  }
  co_await engine::Seconds(0.5);
  const size_t entries = _currentSO ? _currentSO->WordAnim.size() : 0;
  // Positions come from the asset's table, so no more copies are moved than it has entries. The
  // single whole copy made for an empty table gives n = 0: it is logged as 1/0 and stays at start.
  const size_t n = std::min(_wordAnim.size(), entries);
  if (n < _wordAnim.size()) {
    OpLine(u"黑板字动画表不齐[" + engine::ToUtf16(std::to_string(_wordAnim.size())) + u"/" +
           engine::ToUtf16(std::to_string(entries)) + u"]");
  }
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* g = _wordAnim[i].Get();
    if (!g) continue;
    // Reading _currentSO needs no test here, because n is above 0 only when the asset exists.
    const ConfigTran& to = _currentSO->WordAnim[i].wordAniBeginPos;
    engine::TweenLocalMove(g, to.LocalPosition, 0.6f);
    engine::TweenRotate(g, {0, 0, EulerZ(to.LocalRotation)}, 0.6f);
    engine::TweenScale(g, to.LocalScale, 0.6f);
  }
  // As long as the three tweens above, so the step is reported when the moves have run.
  co_await engine::Seconds(0.6);
  FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_AllAniPlayTogether);
}

void GameWhiteBlackboardMono::FadeInOrFadeOutForAllChildren(engine::GameObject* go, float alpha,
                                                            float duration) {
  if (!go) return;
  for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::TweenManager::Current().Kill(engine::TweenId(r));
    FadeSprite(r, alpha, duration).SetDelay(duration / 2);
  }
}

void GameWhiteBlackboardMono::PlayAllAnimTogether() {
  FlowLineBlackboard& ctl = FlowLineBlackboard::Instance();
  FlowLineBlackboard::PlayOrStopAnimOfAllTypes(_propAnim.Get(), true);
  // The scene animation plays only when MustHaveBbBg says so; the prop and word animations start
  // regardless.
  if (HZuvo::Me().MustHaveBbBg()) ctl.PlaySceneAnim(_sceneAnim);
  FlowLineBlackboard::PlayWordAnim(_wordAnim);
}

// Lets the animations play for 2 s, then brings them to the end position in 1.5 s. The finish is
// reported after 3.5 s even when there is nothing to move.
engine::Task GameWhiteBlackboardMono::WordAnimMoveToEndPos() {
  co_await engine::Seconds(2);
  const engine::Vec3 home = _currentSO ? _currentSO->wordAniEndPos.LocalPosition : engine::Vec3{};
  for (auto& anim : _wordAnim) {
    engine::GameObject* g = anim.Get();
    if (!g) continue;
    engine::TweenLocalMove(g, home, 1.5f);
    // Shortest turns the near way round: from 350 degrees it goes 10 degrees on instead of 350
    // back.
    engine::TweenRotate(g, {0, 0, 0}, 1.5f, engine::RotateMode::Shortest);
  }
  co_await engine::Seconds(1.5);
  FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_WordAnimMoveToEndPos_Finish);
}

// ---- The glyph in the canvas's frame -------------------------------------------------------------

void GameWhiteBlackboardMono::SetGBJPos() {
  engine::SpriteRenderer* glyph = GBJSpr.Get();
  if (!glyph) return;
  if (GBJSprites.empty()) {
    // No forms: nothing to put back (the frame stays hidden, playback does nothing).
    Log("no glyph forms: the glyph stays empty");
    return;
  }
  ShowForm(0);
  // Matches form 0 being shown: OnButtonClick plays the opposite of this flag, so the first press
  // runs forward from the oldest form.
  _isPlayingReverse = true;
  FadeSprite(glyph, 1, 0.2f);
  glyph->color = kGlyphInFrame;
  engine::GameObject* g = glyph->gameObject();
  g->SetLocalScale({1, 1, 0});
  g->SetLocalPosition(_currentSO ? _currentSO->wordAniEndPos.LocalPosition : engine::Vec3{});
}

// Each press stops a running playback and starts the other direction. Pressed halfway through a
// forward run, it begins at the last form, not at the one on view.
void GameWhiteBlackboardMono::OnButtonClick() {
  if (_playGBJCoroutine.IsRunning()) StopCoroutine(_playGBJCoroutine);
  _playGBJCoroutine = StartCoroutine(PlayGuBianJinOnCountDown(!_isPlayingReverse),
                                     "PlayGuBianJinOnCountDown");
}

// Shows every form for kFormSeconds with a sound each. With 5 forms, forward goes 0 to 4 and
// reverse 4 to 0, in about 0.65 s, and the last one shown stays. Without forms only the direction
// is recorded.
engine::Task GameWhiteBlackboardMono::PlayGuBianJinOnCountDown(bool isReverse) {
  _isPlayingReverse = isReverse;
  const int n = static_cast<int>(GBJSprites.size());
  for (int k = 0; k < n; ++k) {
    ShowForm(isReverse ? n - 1 - k : k);
    HZuvo::Me().PlayAudioBySO(14, 3, nullptr, 1);
    co_await engine::Seconds(kFormSeconds);
  }
}

void GameWhiteBlackboardMono::HideGuBianJinAndShowWordAnim() {
  if (engine::SpriteRenderer* glyph = GBJSpr.Get()) {
    // Ends a fade still running on the glyph before its sprite is taken away.
    engine::TweenManager::Current().Kill(engine::TweenId(glyph));
    glyph->sprite.reset();
    // Puts the glyph back under the board while keeping its place in the world.
    glyph->gameObject()->SetParent(gameObject(), true);
  }
  for (auto& anim : _wordAnim)
    if (engine::GameObject* g = anim.Get()) g->SetActive(true);
  FlowLineBlackboard::PlayWordAnim(_wordAnim);
}

// ---- Prop ----------------------------------------------------------------------------------------

void GameWhiteBlackboardMono::ControlPropAnim(bool on) {
  if (engine::Animator* a = _propAor.Get()) a->SetEnabled(on);
}

// The glyph fades out in any case; the prop is touched only when the asset has isAni set.
// Counterpart of HidePropAnimAndShowGBJ.
void GameWhiteBlackboardMono::ShowPropAnimAndHideGBJ() {
  if (engine::SpriteRenderer* glyph = GBJSpr.Get()) FadeSprite(glyph, 0, 0.25f);
  if (!_currentSO || !_currentSO->isAni) return;
  if (engine::GameObject* prop = _propAnim.Get()) {
    prop->SetActive(true);
    // The hiding step's fades take the sprites' alpha to 0, so activating the prop would not be
    // enough to make it visible.
    for (auto* r : prop->GetComponentsInChildren<engine::SpriteRenderer>(true)) SetAlpha(r, 1);
  }
}

void GameWhiteBlackboardMono::HidePropAnimAndShowGBJ() {
  if (engine::SpriteRenderer* glyph = GBJSpr.Get()) FadeSprite(glyph, 1, 0.25f);
  if (!_currentSO || !_currentSO->isAni) return;
  if (engine::GameObject* prop = _propAnim.Get()) {
    prop->SetActive(false);
    for (auto* r : prop->GetComponentsInChildren<engine::SpriteRenderer>(true))
      FadeSprite(r, 0, 0.4f).SetDelay(0.2f);
  }
}

void GameWhiteBlackboardMono::PropAniMoveIntoBG() {
  engine::GameObject* prop = _propAnim.Get();
  if (!prop) return;
  // The prop is put on its first frame and made opaque before it moves, so it travels as a still
  // picture.
  SetFrameForPropAnim(prop, true);
  for (auto* r : prop->GetComponentsInChildren<engine::SpriteRenderer>(true)) SetAlpha(r, 1);
  const ConfigTran to = _currentSO ? _currentSO->popAniEndPos : ConfigTran{};
  engine::TweenLocalMove(prop, to.LocalPosition, 0.5f);
  engine::TweenScale(prop, to.LocalScale, 0.5f);
}

// Freezes the Animator on one pose: the start when reset is true, otherwise the place given by the
// asset's aniSeq.
void GameWhiteBlackboardMono::SetFrameForPropAnim(engine::GameObject* go, bool reset) {
  if (!go) return;
  auto* a = go->GetComponentInChildren<engine::Animator>(true);
  if (!a) return;
  // Has to be on while Play and Update set the pose; it is switched off again at the end, so the
  // pose then stands still.
  a->SetEnabled(true);
  a->speed = 0;
  const std::string state = a->DefaultStateName();
  float t = 0;
  // An aniSeq of 15 gives t = 0.5. The divisor is a float, so the fraction is not cut off.
  if (!reset && _currentSO) t = _currentSO->aniSeq / 30.f;
  a->Play(state, -1, reset ? 0.f : t);
  // A step of zero time applies the pose chosen by Play without moving past it.
  a->Update(0);
  a->SetEnabled(false);
}

// ---- End -----------------------------------------------------------------------------------------

void GameWhiteBlackboardMono::GiveTitleItsColourBack() {
  if (engine::Text* title = _titleText.Get()) title->color = kTitleColour;
}

// The lines hang under the study canvas and not under this board, so switching the board off would
// leave them on screen. They are removed here by hand.
void GameWhiteBlackboardMono::OnDisable() {
  if (engine::GameObject* lines = _lineParent.Get()) engine::Destroy(lines);
  _lineParent.Reset();
  GiveTitleItsColourBack();
}

// Repeats the clean-up of OnDisable. If that has already run, _lineParent is empty and only the
// title's colour is set again.
void GameWhiteBlackboardMono::OnDestroy() {
  if (engine::GameObject* lines = _lineParent.Get()) engine::Destroy(lines);
  _lineParent.Reset();
  GiveTitleItsColourBack();
}

}  // namespace zuvo
