/*
 * Drives the copy writing of a character step by step and builds the stroke images it is written
 * with. OnCall(EnumGameZZX) is the hub: ZZX_Init builds the strokes and schedules FillOneByOne,
 * and the last-stroke step plays the word, then schedules the end, whose move tween leads to the
 * finishing step. Delayed steps come back through Instance() and OnCall, and each handler reads
 * its component anew and returns if it is gone. Building goes from images to layout to group to
 * fillable copy, and stroke order is the shared index that ties images, names, places and medians
 * together.
 */
#include "study/03WriteWord/FlowLineGameWriting.h"

#include <algorithm>
#include <cmath>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"
#include "study/03WriteWord/GameWritingZZXOnEveryStroke.h"
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

constexpr char kLog[] = "[FlowLineGameWriting] ";
// The pack's character box is 200 canvas pixels (2 units); the grid "照着写字格" is 600 at 0.92.
// The board's frame takes the 0.66 of the middle of the screen at this factor, so the character
// covers the grid.
constexpr float kBoardOverBox = 4.2f;
// The copy writing's written character ends in the upper-left frame, about 150 pixels.
constexpr float kUpperLeftBox = 150.f;
constexpr float kBoxPixels = 200.f;

// The lesson scene's own camera comes first and the main camera is the fallback. The result can
// still be null, so both callers test it.
engine::Camera* StudyCamera() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (engine::GameObject* cam = scene->myCamera.Get())
      if (auto* c = cam->GetComponent<engine::Camera>()) return c;
  return engine::Camera::Main();
}

// A point of the screen in the world, where the orthographic camera sees it (z 0: the links'
// plane).
engine::Vec3 ScreenPoint(float fx, float fy) {
  // fx and fy are fractions of the camera's pixel size: 0.5 and 0.5 give the middle whatever the
  // resolution.
  engine::Camera* cam = StudyCamera();
  if (!cam) {
    engine::Log::Warning(std::string(kLog) + "no camera: the screen point is the origin");
    return {};
  }
  engine::Vec3 w =
      cam->ScreenToWorldPoint({fx * float(cam->PixelWidth()), fy * float(cam->PixelHeight()), 36});
  return {w.x, w.y, 0};
}

// Keeps the object's own depth, because the points from ScreenPoint all carry z 0.
void PlaceAtWorldXY(engine::GameObject* g, engine::Vec3 at) {
  engine::Vec3 p = g->Position();
  g->SetPosition({at.x, at.y, p.z});
}

bool InScene(std::u16string_view scene) {
  return HZuvo::Me().Dashboard().currentScene() == scene;
}

// Holds for a rotation about z alone, where z = sin(a/2) and w = cos(a/2): z = w = 0.707 gives 2 ×
// 45 = 90 degrees.
float QuatToDegreesZ(engine::Vec4 q) {
  return 2.f * std::atan2(q.z, q.w) * engine::kRad2Deg;
}

}  // namespace

// ---- registration ----

bool FlowLineGameWriting::RegisterZhaoZheXie(GameWritingZhaoZheXieMono* mono) {
  // The first component stays in charge; a second one gets false and is not registered, so the
  // running game's reference is not replaced.
  if (zhaoZheXie.Get()) return false;
  zhaoZheXie.Reset(mono);
  Register(mono);
  return true;
}

// Unlike the copy writing, a new match replaces the one held before.
void FlowLineGameWriting::RegisterXXL(GameWritingXiaoXiaoLeBase* mono) {
  xxl.Reset(mono);
  Register(mono);
}

void FlowLineGameWriting::RegisterPinBiHua(GameWritingPinBiHuaMono* mono) {
  pinBiHua.Reset(mono);
  Register(mono);
}

// ---- common ----

void FlowLineGameWriting::OnCall(EnumWriting_Common step, std::u16string_view,
                                 engine::Image* stroke) {
  if (step != EnumWriting_Common::ShowStrokeName || !stroke) return;
  // The object's name is the key of the voice, so a stroke object has to keep the name
  // GetImageGOList gave it.
  const std::u16string& name = stroke->gameObject()->Name();
  engine::Log::Info(u"[FlowLineGameWriting] 笔画：" + name);
  HZuvo::Me().PlayLouderAudioByType(name, kStrokeVoices, UserType::CurrentWord);
}

void FlowLineGameWriting::CleanWritingStatus() {
  HZuvo::Me().Dashboard().xxlReplayCount = 0;
}

void FlowLineGameWriting::DestroySmartTip() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->HidePrintLink(false);
  if (HZuvoTimer* t = _pBH_Timer.Get()) t->CancelThenDestroy();
  _pBH_Timer.Reset();
}

// ---- teardown ----

void FlowLineGameWriting::Teardown() {
  // Qualified to run the base class's version; the one declared here belongs to the stroke puzzle
  // and is called by PBH_Uninstall.
  LinkController::DestroySmartTip();
  PBH_Uninstall();
  ZZX_Uninstall();
  XXL_Uninstall();
  myMono.Reset();
}

void FlowLineGameWriting::PBH_Uninstall() {
  engine::Component* mono = pinBiHua.Get();
  if (!mono) return;
  // The lightning is a top-level object, so destroying the puzzle's own object below would not
  // take it along.
  if (engine::GameObject* e = _efc.Get()) engine::Destroy(e);
  mono->StopAllCoroutines();
  DestroySmartTip();
  engine::Destroy(mono->gameObject());
  pinBiHua.Reset();
}

void FlowLineGameWriting::ZZX_Uninstall() {
  GameWritingZhaoZheXieMono* mono = zhaoZheXie.Get();
  if (!mono) return;
  mono->StopAllCoroutines();
  mono->StopSmartTip();
  engine::Destroy(mono->gameObject());
  // Cleared here so that RegisterZhaoZheXie accepts the next copy writing straight away.
  zhaoZheXie.Reset();
}

void FlowLineGameWriting::XXL_Uninstall() {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  if (!mono) return;
  mono->StopAllCoroutines();
  mono->DestroySmartTip();
  // Hidden at once: the next link (or the review's next match) is drawn in this very frame,
  // before the removal at the frame's end.
  mono->gameObject()->SetActive(false);
  engine::Destroy(mono->gameObject());
  xxl.Reset();
}

// ---- copy writing ----

void FlowLineGameWriting::OnCall(EnumGameZZX step) {
  // May be null when a late call arrives after the teardown; the cases below either test it or
  // fetch the component themselves.
  GameWritingZhaoZheXieMono* mono = zhaoZheXie.Get();
  switch (step) {
    case EnumGameZZX::ZZX_Init:
      ZZX_Init();
      return;
    case EnumGameZZX::FillOneByOne:
      if (mono) HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(mono, mono->FillOneByOne());
      return;
    case EnumGameZZX::ZZX_AfterTheLastStroke:
      ZZX_AfterTheLastStroke();
      return;
    case EnumGameZZX::ZZX_EndOfGame:
      ZZX_EndOfGame();
      return;
    case EnumGameZZX::ZZX_EndOfGame_Finish:
      // In the writing test scene the game is only removed and nothing is reported to the lesson.
      if (InScene(AllConst::Scene_TestWriting_04)) {
        ZZX_Uninstall();
        return;
      }
      // From this run's component only, and once.
      Finish(mono, EnumGeneral::GameWritingZhaoZheXie_Finish);
      return;
    case EnumGameZZX::CreateSmartTip:
      if (mono) mono->CreateSmartTip();
      return;
    case EnumGameZZX::ZZX_OnMouseDown:
      if (mono) mono->PauseSmartTip();
      return;
    case EnumGameZZX::ZZX_OnMouseUp:
      ZZX_OnMouseUp();
      return;
    case EnumGameZZX::ZZX_OpenCurrentStrokeAndTipCircle:
      return;
  }
}

void FlowLineGameWriting::ZZX_Init() {
  GameWritingZhaoZheXieMono* mono = zhaoZheXie.Get();
  if (!mono) return;
  if (!CreateFrameAndStrokesInCenter(mono->gameObject(), true)) {
    // The builder said which character lacks its data: the link reports at once.
    OnCall(EnumGameZZX::ZZX_EndOfGame_Finish);
    return;
  }
  engine::GameObject* frame = StrokeFrameParentGO.Get();
  engine::GameObject* white = DragableStrokeParentGO.Get();
  // The builder puts both groups at 0.54 of the screen's width. Local x 0 centres them on the
  // link, while height and depth stay as built.
  for (engine::GameObject* g : {frame, white}) {
    engine::Vec3 p = g->LocalPosition();
    g->SetLocalPosition({0, p.y, p.z});
  }
  // The grid behind the strokes, at the strokes' place.
  auto* grid = engine::GameObject::Create(u"田字格", mono->gameObject());
  grid->AddComponent<engine::RectTransform>();
  auto* gridImage = grid->AddComponent<engine::Image>();
  gridImage->sprite = mono->framebox;
  gridImage->raycastTarget = false;
  gridImage->SetNativeSize();
  grid->SetLocalScale({0.92f, 0.92f, 0.92f});
  // Read after the loop above has moved the strokes to x 0; taken earlier, the grid would sit
  // beside them.
  grid->SetLocalPosition(white->LocalPosition());
  grid->SetAsFirstSibling();
  engine::Ref<engine::Image> gridRef(gridImage);
  engine::TweenFade(
      gridRef, [](engine::Image& i) { return i.color; },
      [](engine::Image& i, engine::Color c) { i.color = c; }, 0.5f, 0.2f);
  if (engine::GameObject* light = mono->spotlight.Get()) {
    light->SetActive(true);
    // Index 1 comes right after the grid, which has just been made the first sibling.
    light->SetSiblingIndex(1);
    if (engine::GameObject* ring = light->Find(u"外圈"))
      if (auto* ringImage = ring->GetComponent<engine::Graphic>()) {
        engine::Ref<engine::Graphic> held(ringImage);
        engine::TweenFade(
            held, [](engine::Graphic& g) { return g.color; },
            [](engine::Graphic& g, engine::Color c) { g.color = c; }, 0.5f, 2.f);
      }
  }
  // The returned time is the delay before the first stroke, so the character is heard before the
  // filling starts. The call is tied to the component and ends with it.
  float wait = HZuvo::Me().PlaySingleWordAudio(HPrefs::Me().CurrentWord());
  HZuvoExtension::MyInvoke(
      mono, [] { FlowLineGameWriting::Instance().OnCall(EnumGameZZX::FillOneByOne); }, wait);
}

void FlowLineGameWriting::ZZX_AfterTheLastStroke() {
  GameWritingZhaoZheXieMono* mono = zhaoZheXie.Get();
  if (!mono) return;
  engine::Log::Info(std::string(kLog) + "ZZX_AfterTheLastStroke");
  mono->StopSmartTip();
  HZuvo& facade = HZuvo::Me();
  auto clip = facade.GetAudioByType(HPrefs::Me().CurrentWord(), u"词", UserType::CurrentWord);
  // Without a clip the delay is 0 and the end of the game follows without the word being spoken.
  float length = clip ? clip->Length() : 0.f;
  if (clip) facade.PlayLouderAudioByType(clip);
  HZuvoExtension::MyInvoke(
      mono, [] { FlowLineGameWriting::Instance().OnCall(EnumGameZZX::ZZX_EndOfGame); }, length);
}

void FlowLineGameWriting::ZZX_EndOfGame() {
  GameWritingZhaoZheXieMono* mono = zhaoZheXie.Get();
  engine::GameObject* white = DragableStrokeParentGO.Get();
  if (!mono || !white) return;
  engine::Log::Info(std::string(kLog) + "ZZX_EndOfGame");
  if (engine::GameObject* words = mono->gameObject()->Find(u"组词")) words->SetActive(false);
  if (engine::GameObject* frame = StrokeFrameParentGO.Get()) frame->SetActive(false);
  if (engine::GameObject* light = mono->spotlight.Get())
    if (auto* rt = light->GetComponent<engine::RectTransform>()) {
      // The tween's functions hold the spotlight by Ref and test it on each use, and the link to
      // its object ends the tween with that object.
      engine::Ref<engine::RectTransform> held(rt);
      engine::TweenSizeDelta([held] { return held ? held->SizeDelta() : engine::Vec2{}; },
                             [held](engine::Vec2 v) {
                               if (held) held->SetSizeDelta(v);
                             },
                             {3500, 3500}, 0.8f)
          .SetLink(light);
    }
  // Becomes a child of the strokes, world placement kept, so that the tweens on `white` shrink and
  // move the grid together with the character.
  if (engine::GameObject* grid = mono->gameObject()->Find(u"田字格")) grid->SetParent(white, true);
  // The written character shrinks from the grid's size into the upper-left frame.
  float end = white->LocalScale().x * kUpperLeftBox / (kBoxPixels * 0.66f * kBoardOverBox);
  engine::TweenScale(white, end, 0.8f).SetLink(white);
  engine::Vec3 to = PlaceGOAtScreenLeftUp();
  // The target comes with z 0; the strokes keep their own depth during the move.
  to.z = white->Position().z;
  // Ties the completion to this run's component: if it is gone when the move ends, the finishing
  // step is not called and cannot touch a later link.
  engine::Ref<GameWritingZhaoZheXieMono> from(mono);
  engine::TweenMove(white, to, 0.8f)
      .SetEase(engine::Ease::OutQuad)
      .SetLink(white)
      .OnComplete([from] {
        if (!from) return;
        FlowLineGameWriting::Instance().OnCall(EnumGameZZX::ZZX_EndOfGame_Finish);
      });
}

void FlowLineGameWriting::ZZX_OnMouseUp() {
  GameWritingZhaoZheXieMono* mono = zhaoZheXie.Get();
  if (!mono) return;
  GameWritingZZXOnEveryStroke* stroke = mono->currentStrokeOndrag.Get();
  if (!stroke) return;
  auto* image = stroke->GetComponent<engine::Image>();
  if (!image) return;
  // More than half filled counts as written and DoRightAction takes over; exactly 0.5 does not
  // count and runs back to empty.
  if (image->fillAmount > 0.5f) {
    stroke->DoRightAction();
    return;
  }
  stroke->ClearDropInk();
  engine::Ref<engine::Image> held(image);
  engine::Ref<GameWritingZZXOnEveryStroke> by(stroke);
  // Runs the fill from where the finger left it down to 0 in half a second. The image may vanish
  // meanwhile, hence the test in both functions.
  engine::TweenFloat([held] { return held ? held->fillAmount : 0.f; },
                     [held](float v) {
                       if (held) held->SetFillAmount(v);
                     },
                     0.f, 0.5f)
      .SetTarget(image)
      .SetLink(image)
      .OnComplete([by] {
        if (GameWritingZZXOnEveryStroke* s = by.Get())
          HZuvoExtension::MyInvoke(
              s,
              [] {
                FlowLineGameWriting::Instance().OnCall(
                    EnumGameZZX::ZZX_OpenCurrentStrokeAndTipCircle);
              },
              1.f);
      });
}

// ---- stroke images ----

std::vector<engine::Ref<engine::Image>> FlowLineGameWriting::GetImageGOList(
    engine::GameObject* parent, std::shared_ptr<DataWordBase> asset) {
  HZuvo& facade = HZuvo::Me();
  if (!asset) asset = facade.GetCurrentSO();
  std::u16string character = asset ? asset->Name() : HPrefs::Me().CurrentWord();
  std::optional<std::vector<std::shared_ptr<engine::Sprite>>> sprites;
  if (asset)
    sprites = facade.GetAllSpritesByName_MaybeNull(asset->PathOfWhiteStrokeAtlas, character);
  std::vector<std::u16string> names = facade.GetWordStrokes(character);
  // Empty names go before the count is compared: two sprites with two names and one empty entry
  // still match.
  names.erase(
      std::remove_if(names.begin(), names.end(), [](const std::u16string& n) { return n.empty(); }),
      names.end());
  // Sprites and names are paired by index alone, so unequal counts would put names on the wrong
  // strokes. The test comes before the first object is created, so a failure leaves nothing half
  // built under the parent.
  if (!sprites || sprites->empty() || names.empty() || sprites->size() != names.size()) {
    engine::Log::Error(u"Missing sprite or stroke data for character: " + character);
    return {};
  }
  std::vector<engine::Ref<engine::Image>> list;
  for (size_t i = 0; i < names.size(); ++i) {
    auto* g = engine::GameObject::Create(names[i]);
    g->AddComponent<engine::RectTransform>();
    g->SetParent(parent, true);
    auto* image = g->AddComponent<engine::Image>();
    image->sprite = (*sprites)[i];
    image->SetNativeSize();
    image->raycastTarget = false;
    image->color = HZuvo::GetWordFrameColor();
    list.emplace_back(image);
  }
  return list;
}

const std::vector<engine::Ref<engine::Image>>& FlowLineGameWriting::ArrangeGOListInOrder(
    const std::vector<engine::Ref<engine::Image>>& list, std::shared_ptr<DataWordBase> asset) {
  if (!asset) asset = HZuvo::Me().GetCurrentSO();
  // Without an asset the list comes back untouched, its depths included. The result is a reference
  // to the caller's own list, which has to outlive it.
  if (!asset) return list;
  const auto& places = asset->ConfigStrokeTran;
  for (size_t i = 0; i < places.size() && i < list.size(); ++i) {
    engine::Image* image = list[i].Get();
    if (!image) continue;
    engine::GameObject* g = image->gameObject();
    // The pack's places are in units of 100 canvas pixels.
    const ConfigTran& t = places[i];
    // A place of (0.5, −0.2) becomes (50, −20) canvas pixels. These are local values, so they mean
    // this only while the image hangs under the canvas parent.
    g->SetLocalPosition({t.LocalPosition.x * 100, t.LocalPosition.y * 100, 0});
    g->SetLocalEulerAngles({0, 0, QuatToDegreesZ(t.LocalRotation)});
    g->SetLocalScale(t.LocalScale);
  }
  // Runs over the whole list, beyond the configured places too: the first stroke gets z 10, the
  // second 11, so no two share a depth.
  for (size_t i = 0; i < list.size(); ++i)
    if (engine::Image* image = list[i].Get()) {
      engine::Vec3 p = image->gameObject()->LocalPosition();
      image->gameObject()->SetLocalPosition({p.x, p.y, float(i) + 10});
    }
  return list;
}

engine::GameObject* FlowLineGameWriting::SetParentForGOList(
    const std::vector<engine::Ref<engine::Image>>& list) {
  auto* group = engine::GameObject::Create(u"");
  // The group is put in place while still empty; moved after the images had joined, it would carry
  // them along. Without a camera it stays where it was created.
  if (engine::Camera* cam = StudyCamera()) {
    engine::Vec3 c = cam->gameObject()->Position();
    group->SetPosition({c.x, c.y, 0});
  }
  // Joining in list order makes the child order the stroke order, which
  // CreateFrameAndStrokesInCenter relies on when it walks the copy's children.
  for (const auto& ref : list)
    if (engine::Image* image = ref.Get()) image->gameObject()->SetParent(group, true);
  return group;
}

engine::GameObject* FlowLineGameWriting::CreateStrokeFrameGO(engine::GameObject* parent,
                                                             std::shared_ptr<DataWordBase> asset) {
  if (!asset) asset = HZuvo::Me().GetCurrentSO();
  // The images are laid out under the parent first, so their canvas places apply.
  std::vector<engine::Ref<engine::Image>> list = GetImageGOList(parent, asset);
  if (list.empty()) return nullptr;
  ArrangeGOListInOrder(list, asset);
  // Grouping follows the layout because it keeps world placement: from here on the strokes' local
  // values are relative to the group and no longer equal the configured places.
  engine::GameObject* group = SetParentForGOList(list);
  group->SetParent(parent, true);
  return group;
}

bool FlowLineGameWriting::CreateFrameAndStrokesInCenter(engine::GameObject* parent,
                                                        bool addCollider) {
  // No asset means the current character, the same one the empty name stands for in the fill
  // set-up at the end of this method.
  engine::GameObject* frame = CreateStrokeFrameGO(parent, nullptr);
  if (!frame) return false;
  frame->SetName(u"底框");
  PlaceAtWorldXY(frame, GetScreenRightCenter());
  // 0.66 × 4.2 = 2.772 brings the 200-pixel character box to about 554, against the grid's 600 ×
  // 0.92 = 552.
  frame->SetLocalScale(frame->LocalScale() * (0.66f * kBoardOverBox));
  StrokeFrameParentGO.Reset(frame);
  // Copied only after the frame has its place and scale, so the strokes to be filled lie exactly
  // over the frame's strokes.
  engine::GameObject* white = engine::Instantiate(frame, parent, true);
  white->SetName(u"白笔画");
  DragableStrokeParentGO.Reset(white);
  // Drops the references of an earlier run; the loop refills the list in child order, so entry i
  // is stroke i for SetFillInfoForAllStrokes.
  DragableStrokeGOList.clear();
  for (const auto& owned : white->Children()) {
    engine::GameObject* child = owned.get();
    auto* image = child->GetComponent<engine::Image>();
    if (!image) continue;
    image->color = engine::Color::Black();
    image->type = engine::Image::Type::Filled;
    // At 0 nothing of the copy shows, and the frame beneath is what the learner sees until a
    // stroke is filled.
    image->SetFillAmount(0);
    if (addCollider) {
      image->color = HZuvo::GetColorByBg();
      auto* box = child->AddComponent<engine::BoxCollider2D>();
      // Starts switched off, so a stroke takes no touch through its box until other code enables
      // it.
      box->SetEnabled(false);
      HZuvoExtension::Zuvo_FitSizeByRectTrans(box, 2);
      child->AddComponent<GameWritingZZXOnEveryStroke>();
    }
    DragableStrokeGOList.emplace_back(image);
  }
  SetFillInfoForAllStrokes(DragableStrokeGOList, u"");
  return true;
}

std::vector<engine::Vec2> FlowLineGameWriting::MedianInStrokeSpace(
    const std::vector<engine::Vec2>& median, const ConfigTran& place, engine::Vec2 size) {
  std::vector<engine::Vec2> out;
  // A rectangle without width or height would divide by zero below; the caller then gets an empty
  // path.
  if (size.x <= 0 || size.y <= 0) return out;
  // The angle is negated because the placement is undone in reverse: shift back, turn back, then
  // divide by the scale.
  float a = -QuatToDegreesZ(place.LocalRotation) * engine::kDeg2Rad;
  // A scale of 0 counts as 1 to keep the division defined.
  float sx = place.LocalScale.x != 0 ? place.LocalScale.x : 1;
  float sy = place.LocalScale.y != 0 ? place.LocalScale.y : 1;
  for (engine::Vec2 m : median) {
    // Canvas pixels from the stroke's centre, undone of its rotation and scale.
    float dx = (m.x - place.LocalPosition.x) * 100, dy = (m.y - place.LocalPosition.y) * 100;
    float rx = dx * std::cos(a) - dy * std::sin(a), ry = dx * std::sin(a) + dy * std::cos(a);
    // The added 0.5 moves the origin from the centre to the corner. For a stroke of 100 × 50
    // placed at (0.5, 0), unturned and at scale 1, the median point (0.75, 0.1) lies (25, 10)
    // pixels from the centre and becomes (0.75, 0.7).
    out.push_back({rx / sx / size.x + 0.5f, ry / sy / size.y + 0.5f});
  }
  return out;
}

void FlowLineGameWriting::SetFillInfoForAllStrokes(
    const std::vector<engine::Ref<engine::Image>>& list, std::u16string_view character) {
  HZuvo& facade = HZuvo::Me();
  std::u16string word(character.empty() ? HPrefs::Me().CurrentWord() : std::u16string(character));
  std::vector<std::u16string> names = facade.GetWordStrokes(word);
  std::shared_ptr<DataWordBase> asset = facade.GetSOByWord(word);
  // The emptiness test is needed because searching for an empty string succeeds at position 0,
  // which would make an empty word special.
  bool special = _specialChangeFillInfo.find(word) != std::u16string_view::npos && !word.empty();
  for (size_t i = 0; i < names.size() && i < list.size(); ++i) {
    engine::Image* image = list[i].Get();
    if (!image) continue;
    image->type = engine::Image::Type::Filled;
    // Templates are looked up by stroke name, so strokes of the same name share one fill method,
    // origin and direction, in whatever character they occur.
    auto stroke = facade.MyLoad<engine::Template>(std::u16string(kStrokeTemplates) + names[i],
                                                  UserType::CurrentWord);
    const engine::Image* model = nullptr;
    if (stroke && stroke->Root())
      model = stroke->Root()->GetComponentInChildren<engine::Image>(true);
    if (model) {
      image->fillMethod = model->fillMethod;
      image->fillOrigin = model->fillOrigin;
      image->fillClockwise = model->fillClockwise;
    } else {
      // Without its template the stroke still draws in writing direction.
      engine::Log::Warning(u"[FlowLineGameWriting] 没有笔画模板：" +
                           std::u16string(kStrokeTemplates) + names[i] + u"，沿笔画中线填充");
      image->fillMethod = engine::Image::FillMethod::Path;
      image->fillOrigin = 0;
      image->fillClockwise = true;
    }
    // Has to follow the template's values, since it overrides the origin just copied from them.
    if (special && names[i] == u"横折钩") image->fillOrigin = 0;
    // The path: the character's median i in the image's own space.
    if (asset && i < asset->StrokeMedians.size() && i < asset->ConfigStrokeTran.size()) {
      // Stays 0 × 0 for an image without a rectangle, for which MedianInStrokeSpace returns an
      // empty path.
      engine::Vec2 size{0, 0};
      if (auto* rt = image->GetComponent<engine::RectTransform>()) size = rt->Size();
      image->SetFillPath(
          MedianInStrokeSpace(asset->StrokeMedians[i], asset->ConfigStrokeTran[i], size));
    } else if (image->fillMethod == engine::Image::FillMethod::Path) {
      // Only a path fill is reported, as the other methods can draw without a median. Strokes are
      // counted from 1 in the message.
      engine::Log::Warning(u"[FlowLineGameWriting] " + word + u"的第" +
                           engine::ToUtf16(std::to_string(i + 1)) + u"笔没有中线");
    }
  }
}

engine::Vec3 FlowLineGameWriting::GetScreenRightCenter() const {
  return ScreenPoint(0.54f, 0.5f);
}

engine::Vec3 FlowLineGameWriting::PlaceGOAtScreenLeftUp() const {
  // On a camera 2208 pixels wide this is 368 from the left; the height fraction counts from the
  // bottom, so 0.87 is near the top.
  return ScreenPoint(1.f / 6, 0.87f);
}

void FlowLineGameWriting::OpenOrCloseColliderForChildren(
    const std::vector<engine::Ref<engine::Image>>& list, bool isOpen) {
  // Looks one level below each listed image. A collider on the image itself, like the box
  // CreateFrameAndStrokesInCenter adds, is not switched here.
  for (const auto& ref : list)
    if (engine::Image* image = ref.Get())
      for (const auto& child : image->gameObject()->Children())
        if (auto* c = child->GetComponent<engine::Collider2D>()) c->SetEnabled(isOpen);
}

}  // namespace zuvo
