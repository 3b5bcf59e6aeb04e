/*
 * Turns the placements stored in a word's asset into pieces under the blackboard, and writes the
 * pieces' placements back after they have been moved. Pieces come from MakePiece, which tags them
 * with the asset's name; the word, scene and background write-backs ask Writable, so pieces left
 * from another asset do not overwrite this one. The prop, word and scene builders end by calling
 * their apply method, so building can also save. The asset stores quaternions while scene objects
 * take Euler angles, and the helpers at the top convert between them.
 */
#include "tools/authoring/PulginForBlackboard.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/ConfigTran.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/UserType.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tools/authoring/Workbench.h"
#include "tools/authoring/WorkbenchPanel.h"

namespace zuvo::tools {

namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kBlackboardDeg = 180.0f / 3.14159265358979323846f;
// The prop's place when none is stored (as the blackboard's authors had it, not 6.8).
constexpr engine::Vec3 kBlackboardPropHome{6.799999f, 0.8f, 0};
// The word animation's end when none is stored.
constexpr engine::Vec3 kBlackboardWordEndHome{-5.05f, 3.92f, 0};
// Word animations under this folder are named their character + "2".
constexpr std::string_view kBlackboardWordAnimFolder = "黑板画/字动画/";

// The product a * b turns by b first and then by a, so the order of the arguments matters: a
// parent's rotation goes on the left.
engine::Vec4 BlackboardQuatMul(const engine::Vec4& a, const engine::Vec4& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The engine's Euler angles (degrees, applied z, then x, then y) as a quaternion (x, y, z, w).
engine::Vec4 BlackboardQuatOf(const engine::Vec3& e) {
  // A quaternion holds half angles. 90 degrees about z gives hz of 45 degrees and the result (0,
  // 0, 0.707, 0.707).
  const float hx = e.x / kBlackboardDeg / 2, hy = e.y / kBlackboardDeg / 2,
              hz = e.z / kBlackboardDeg / 2;
  const engine::Vec4 qx{std::sin(hx), 0, 0, std::cos(hx)};
  const engine::Vec4 qy{0, std::sin(hy), 0, std::cos(hy)};
  const engine::Vec4 qz{0, 0, std::sin(hz), std::cos(hz)};
  // Read from right to left: z first, then x, then y. BlackboardEulerOf undoes exactly this order,
  // so the two must change together.
  return BlackboardQuatMul(BlackboardQuatMul(qy, qx), qz);
}

// A stored rotation with all four parts 0 is no rotation.
engine::Vec4 BlackboardUsable(const engine::Vec4& q) {
  // Left at zero, its length would make BlackboardSameRotation divide by zero.
  if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0) return {0, 0, 0, 1};
  return q;
}

// The quaternion's engine Euler angles in degrees.
engine::Vec3 BlackboardEulerOf(const engine::Vec4& stored) {
  const engine::Vec4 q = BlackboardUsable(stored);
  // The sine of the x angle. Rounding can carry it just past 1, where asin would return NaN, hence
  // the clamp.
  const float sx = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sx), y = 0, z = 0;
  // For (0, 0, 0.707, 0.707) sx is 0, y comes out as 0 and z as 90 degrees.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  } else {
    // Within about 0.8 degrees of x = 90 or -90, the y and z turns share one axis and cannot be
    // told apart. z stays 0 and y takes the whole turn.
    y = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
  }
  return {x * kBlackboardDeg, y * kBlackboardDeg, z * kBlackboardDeg};
}

// Equal rotations, q and -q alike, within what a round trip through Euler angles loses. Stored
// rotations are written to three decimals, so they are not quite unit length: both are
// normalised first.
bool BlackboardSameRotation(const engine::Vec4& a, const engine::Vec4& b) {
  const engine::Vec4 p = BlackboardUsable(a), q = BlackboardUsable(b);
  const float np = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z + p.w * p.w);
  const float nq = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // The cosine of half the angle between the two rotations. Its absolute value is used because q
  // and -q are one rotation; the limit lets about 0.16 degrees pass as equal.
  const float dot = (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w) / (np * nq);
  return std::abs(dot) > 1 - 1e-6f;
}

// Decides only whether a change is logged. The apply methods save either way.
bool BlackboardSamePlace(const ConfigTran& a, const ConfigTran& b) {
  return a.LocalPosition == b.LocalPosition && a.LocalScale == b.LocalScale &&
         BlackboardSameRotation(a.LocalRotation, b.LocalRotation);
}

// The position alone decides: (0, 0, 0) means nothing is stored, whatever the rotation and scale
// hold. The builders then use a home position or leave the template's own placement.
bool BlackboardStored(const ConfigTran& t) { return !(t.LocalPosition == engine::Vec3{0, 0, 0}); }

// Reads the local placement, the same space BlackboardPlace sets, so a piece that has not been
// moved writes back what it was given, up to rounding.
ConfigTran BlackboardPlacementOf(const engine::GameObject& g) {
  ConfigTran t;
  t.LocalPosition = g.LocalPosition();
  t.LocalRotation = BlackboardQuatOf(g.LocalEulerAngles());
  t.LocalScale = g.LocalScale();
  return t;
}

void BlackboardPlace(engine::GameObject& g, const ConfigTran& t) {
  g.SetLocalPosition(t.LocalPosition);
  g.SetLocalScale(t.LocalScale);
  g.SetLocalEulerAngles(BlackboardEulerOf(t.LocalRotation));
}

// The rotation of `g` in the world, through its parents' local rotations.
engine::Vec4 BlackboardWorldQuat(const engine::GameObject* g) {
  engine::Vec4 q{0, 0, 0, 1};
  // Climbs from the object to the root and puts each parent on the left, so the object's own turn
  // is applied first. A null object gives no rotation.
  for (; g; g = g->Parent()) q = BlackboardQuatMul(BlackboardQuatOf(g->LocalEulerAngles()), q);
  return q;
}

// The parts of a word-animation instance: the parent objects of its sprite renderers (hidden
// ones included) below `copy`, each once, in hierarchy order.
std::vector<engine::GameObject*> BlackboardPartsOf(engine::GameObject& copy) {
  std::vector<engine::GameObject*> parts;
  for (auto* r : copy.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::GameObject* part = r->gameObject()->Parent();
    // A renderer on the copy itself has the board as its parent, which is not a part. A renderer
    // on a direct child makes the copy itself a part, so callers that destroy parts must skip it.
    if (!part || part == copy.Parent()) continue;
    if (part != &copy && !part->IsChildOf(&copy)) continue;
    // Several renderers can share one parent. The part keeps the place of its first appearance.
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
  }
  return parts;
}

std::u16string BlackboardCount(size_t n) { return engine::ToUtf16(std::to_string(n)); }

// The index of template names of one content root.
struct BlackboardTemplateIndex {
  std::filesystem::path root;
  bool made = false;
  std::map<std::u16string, std::string> paths;  // name -> content path without ending

  void Make(const std::filesystem::path& contentRoot) {
    root = contentRoot;
    made = true;
    paths.clear();
    std::error_code ec;
    std::vector<std::string> found;
    // The error_code forms keep an unreadable folder from throwing. A failed step ends the walk
    // with the names found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string file = it->path().lexically_relative(root).generic_string();
      static constexpr std::string_view kEnding = ".prefab.json";
      if (file.size() <= kEnding.size() || !file.ends_with(kEnding)) continue;
      // The ending is cut off because the path is later passed to Assets::Load without it.
      found.push_back(file.substr(0, file.size() - kEnding.size()));
    }
    // Path order, so the first of two templates of one name is always the same.
    std::sort(found.begin(), found.end());
    for (const std::string& path : found) {
      const size_t slash = path.rfind('/');
      std::u16string name = engine::ToUtf16(slash == std::string::npos ? path : path.substr(slash + 1));
      // 黑板画/字动画/山 is indexed as 山2 and keeps its real path. The plain name 山 stays free for the
      // prop, which is looked up under the asset's own name.
      if (path.starts_with(kBlackboardWordAnimFolder)) name += u"2";
      // emplace does not replace an existing name, so the first path in sorted order wins.
      paths.emplace(std::move(name), path);
    }
  }
};

}  // namespace

// ---- The frame ---------------------------------------------------------------------------------

std::u16string PulginForBlackboard::AssetName() const { return SO ? SO->Name() : std::u16string(); }

void PulginForBlackboard::Update() {
  // oldname is kept while no asset is set, so a different asset assigned later is still noticed as
  // a change.
  if (!SO) return;
  const std::u16string name = AssetName();
  if (oldname.empty()) {
    oldname = name;
  } else if (oldname != name) {
    // Only the prop is removed when the asset changes. Clearing oldname lets the next Update take
    // up the new name.
    DelPropAni();
    oldname.clear();
  }
}

std::shared_ptr<DataWordWhiteAndRed> PulginForBlackboard::CheckedAsset() const {
  // The cast fails both for no asset and for one of another type, and both are reported with the
  // same message.
  auto asset = std::dynamic_pointer_cast<DataWordWhiteAndRed>(SO);
  if (!asset) engine::Log::Error(u"请重新拖拽对应的SO");
  return asset;
}

std::shared_ptr<engine::Template> PulginForBlackboard::GetPrefabByName(std::u16string_view name) {
  if (!engine::Engine::HasCurrent() || name.empty()) return nullptr;
  engine::Assets& assets = engine::Engine::Current().Assets();
  auto& index = engine::Engine::Current().Local<BlackboardTemplateIndex>();
  // The walk over the content folder is done once and repeated only when the content root changes,
  // so a template file added meanwhile is not found by name.
  if (!index.made || index.root != assets.Root()) index.Make(assets.Root());
  auto it = index.paths.find(std::u16string(name));
  if (it == index.paths.end()) return nullptr;
  return assets.Load<engine::Template>(std::string_view(it->second));
}

engine::GameObject* PulginForBlackboard::MakePiece(const engine::GameObject* model,
                                                   std::u16string name) {
  // Null for a missing model or a failed instance; callers must test the result before placing it.
  if (!model) return nullptr;
  engine::GameObject* piece = engine::Instantiate(model, gameObject());
  if (!piece) return nullptr;
  piece->SetName(std::move(name));
  // An instance can already carry the component if its model had one. It is reused and given the
  // current asset's name.
  auto* owner = piece->GetComponent<BlackboardPieceOwner>();
  if (!owner) owner = piece->AddComponent<BlackboardPieceOwner>();
  if (owner) owner->asset = AssetName();
  return piece;
}

bool PulginForBlackboard::Writable(const engine::GameObject* piece) const {
  if (!piece) return false;
  const auto* owner = piece->GetComponent<BlackboardPieceOwner>();
  // A piece without a tag, such as one added by hand, may be written. A piece tagged 山 is refused
  // with a warning while 水 is the asset.
  if (!owner || owner->asset == AssetName()) return true;
  engine::Log::Warning(piece->Name() + u"：属于" + owner->asset + u"，未写入");
  return false;
}

std::vector<engine::Ref<engine::GameObject>> PulginForBlackboard::ActiveNamed(
    std::u16string_view text) {
  std::vector<engine::Ref<engine::GameObject>> out;
  gameObject()->Walk([&](engine::GameObject& g) {
    if (!g.ActiveInHierarchy()) return false;
    // Matches part of a name, so a copy whose name has gained a suffix is still found. References
    // are gathered first and the walk is over before DelCopy destroys anything.
    if (g.Name().find(text) != std::u16string::npos) out.emplace_back(&g);
    return true;
  });
  return out;
}

void PulginForBlackboard::AddOperations(WorkbenchPanel& panel) {
  // The panel keeps these callbacks, so they hold a Ref and test it instead of keeping a bare
  // this.
  engine::Ref<PulginForBlackboard> self(this);
  using Op = void (PulginForBlackboard::*)();
  struct Row {
    const char16_t* name;
    Op op;
    bool builds;  // the camera frames the board and what it built
  };
  const Row rows[] = {
      {u"CreatPropAni", &PulginForBlackboard::CreatPropAni, true},
      {u"ApplyPropData", &PulginForBlackboard::ApplyPropData, false},
      {u"DelPropAni", &PulginForBlackboard::DelPropAni, false},
      {u"CreatBeginWordAni", &PulginForBlackboard::CreatBeginWordAni, true},
      {u"CreatEndWordAni", &PulginForBlackboard::CreatEndWordAni, true},
      {u"ApplyWordAniData", &PulginForBlackboard::ApplyWordAniData, false},
      {u"DelWordAni", &PulginForBlackboard::DelWordAni, false},
      {u"CreatScenesAni", &PulginForBlackboard::CreatScenesAni, true},
      {u"ScenesAniApply", &PulginForBlackboard::ScenesAniApply, false},
      {u"DelScenesAni", &PulginForBlackboard::DelScenesAni, false},
      {u"GetGameBG", &PulginForBlackboard::GetGameBG, true},
      {u"BGApply", &PulginForBlackboard::BGApply, false},
      {u"DelBlackBoardBG", &PulginForBlackboard::DelBlackBoardBG, false},
  };
  for (const Row& row : rows)
    panel.AddOperation(row.name, [self, op = row.op, builds = row.builds] {
      if (!self) return;
      (self.Get()->*op)();
      // Tested again because the operation has run in between.
      if (builds && self) FrameCameraOn(self->gameObject());
    });
  panel.AddOperation(u"DelCopy", [self] {
    if (self) self->DelCopy(self->AssetName());
  });
  panel.AddOperation(u"SetBlackBoardBG", [self] {
    if (!self) return;
    // With an asset of another type the empty list still goes through, so that SetBlackBoardBG
    // reports it by way of CheckedAsset.
    if (auto asset = std::dynamic_pointer_cast<DataWordWhiteAndRed>(self->SO))
      self->SetBlackBoardBG(asset->BlackboardBG);
    else
      self->SetBlackBoardBG({});
    if (self) FrameCameraOn(self->gameObject());
  });
  // The whole board in view beside the panel from the start.
  FrameCameraOn(gameObject());
}

// ---- Prop --------------------------------------------------------------------------------------

void PulginForBlackboard::CreatPropAni() {
  auto asset = CheckedAsset();
  if (!asset) return;
  // A missing template is looked up under the asset's name and kept in the asset, which
  // ApplyPropData saves at the end.
  if (!asset->PropAnim || !asset->PropAnim->Root()) asset->PropAnim = GetPrefabByName(AssetName());
  if (!asset->PropAnim || !asset->PropAnim->Root()) {
    engine::Log::Error(u"请重新拖拽对应的道具动画预制体");
    return;
  }
  // Done after the template checks, so a failed build leaves the present prop standing.
  DelPropAni();
  engine::GameObject* prop = MakePiece(asset->PropAnim->Root(), asset->PropAnim->Name());
  if (!prop) return;
  propAni = engine::Ref<engine::GameObject>(prop);
  const ConfigTran& at = asset->popAniEndPos;
  if (!BlackboardStored(at)) {
    // Only the position has a default; scale and rotation stay as the template has them.
    prop->SetLocalPosition(kBlackboardPropHome);
  } else {
    prop->SetLocalPosition(at.LocalPosition);
    prop->SetLocalScale(at.LocalScale);
    // The stored rotation is the prop's rotation in the world.
    engine::Vec4 parent = BlackboardWorldQuat(prop->Parent());
    // For a unit quaternion, flipping the sign of x, y and z gives the inverse. The local turn is
    // inverse(parent) * stored: with the parent at 30 degrees about z and 90 stored, the prop gets
    // 60.
    const engine::Vec4 inverse{-parent.x, -parent.y, -parent.z, parent.w};
    prop->SetLocalEulerAngles(
        BlackboardEulerOf(BlackboardQuatMul(inverse, BlackboardUsable(at.LocalRotation))));
  }
  // Stores the placement at once, so a prop put at its default place has a stored one from then
  // on.
  ApplyPropData();
}

void PulginForBlackboard::ApplyPropData() {
  engine::GameObject* prop = propAni.Get();
  if (!prop) return;
  auto asset = std::dynamic_pointer_cast<DataWordWhiteAndRed>(SO);
  if (!asset) return;
  oldPropLocalPosition = asset->popAniEndPos.LocalPosition;
  oldPropLocalScale = asset->popAniEndPos.LocalScale;
  oldPropRotation = asset->popAniEndPos.LocalRotation;
  // Copied before the overwrite, as the comparison below needs the former placement.
  const ConfigTran old = asset->popAniEndPos;
  asset->popAniEndPos = BlackboardPlacementOf(*prop);
  if (!BlackboardSamePlace(old, asset->popAniEndPos))
    engine::Log::Info(u"道具动画位置改变赋值成功");
  HZuvoExtension::Zuvo_Save(asset);
}

void PulginForBlackboard::DelPropAni() {
  if (engine::GameObject* prop = propAni.Get()) engine::DestroyImmediate(prop);
  propAni.Reset();
}

// ---- Word animation ----------------------------------------------------------------------------

void PulginForBlackboard::CreatBeginWordAni() {
  auto asset = CheckedAsset();
  if (!asset) return;
  const std::u16string n = AssetName();
  // The added 2 selects the word animation in the index; the name without it would find the prop.
  std::shared_ptr<engine::Template> word = GetPrefabByName(n + u"2");
  if (!word || !word->Root()) {
    // A word of type 1 without an animation is shown as red text. Its placement shares
    // wordAniEndPos with the animated word's end.
    if (asset->wordType == 1) {
      engine::Log::Info(u"字动画为空");
      auto model = HZuvo::Me().MyLoad<engine::Template>(u"WordRed", UserType::CurrentLink);
      if (!model || !model->Root()) {
        engine::Log::Error(u"缺少红字模板：WordRed");
        return;
      }
      engine::GameObject* red = MakePiece(model->Root(), u"WordRed");
      if (!red) return;
      redWord = engine::Ref<engine::GameObject>(red);
      if (auto* text = red->GetComponentInChildren<engine::TextMesh>(true))
        text->SetText(n);
      else
        engine::Log::Error(u"红字模板 WordRed 没有文字网格");
      if (BlackboardStored(asset->wordAniEndPos)) BlackboardPlace(*red, asset->wordAniEndPos);
      // Takes the red branch of ApplyWordAniData, because that method repeats the same lookup and
      // finds no template either.
      ApplyWordAniData();
      return;
    }
    engine::Log::Error(u"与当前字对应的道具动画为空，请创建道具动画");
    return;
  }
  // CreatEndWordAni reads the template from here and does nothing without it.
  asset->WordAni = word;
  const engine::GameObject* model = word->Root();
  // ApplyWordAniData and DelCopy find the starting copies by this 2-1 in the name. The end piece
  // carries 2-2 and so is not taken for one of them.
  const std::u16string copyName = n + u"2-1";
  if (!asset->WordAnim.empty()) {
    // One copy is made for each stored entry and reduced to the parts the entry names. With parts
    // a, b and c and an entry naming a and c, b is destroyed.
    for (const DelName& entry : asset->WordAnim) {
      engine::GameObject* copy = MakePiece(model, copyName);
      if (!copy) continue;
      for (engine::GameObject* part : BlackboardPartsOf(*copy)) {
        // Destroying the copy here would leave the pointer used below dangling.
        if (part == copy) continue;
        if (std::find(entry.Name.begin(), entry.Name.end(), part->Name()) == entry.Name.end())
          engine::DestroyImmediate(part);
      }
      BlackboardPlace(*copy, entry.wordAniBeginPos);
      wordAni.emplace_back(copy);
    }
  } else if (engine::GameObject* copy = MakePiece(model, copyName)) {
    // A word not yet split starts as one whole copy at the prop's end position.
    copy->SetLocalPosition(asset->popAniEndPos.LocalPosition);
    wordAni.emplace_back(copy);
  }
  // This stores nothing until an end piece exists, since ApplyWordAniData returns early without
  // one.
  ApplyWordAniData();
}

void PulginForBlackboard::CreatEndWordAni() {
  auto asset = CheckedAsset();
  if (!asset) return;
  if (!asset->WordAni || !asset->WordAni->Root()) return;
  engine::GameObject* end = MakePiece(asset->WordAni->Root(), AssetName() + u"2-2");
  if (!end) return;
  endWordAni = engine::Ref<engine::GameObject>(end);
  if (!BlackboardStored(asset->wordAniEndPos))
    end->SetLocalPosition(kBlackboardWordEndHome);
  else
    BlackboardPlace(*end, asset->wordAniEndPos);
  // With the end piece in place, this also stores the starting copies now on the board.
  ApplyWordAniData();
}

void PulginForBlackboard::ApplyWordAniData() {
  auto asset = CheckedAsset();
  if (!asset) return;
  const std::u16string n = AssetName();
  std::shared_ptr<engine::Template> word = GetPrefabByName(n + u"2");
  if (!word || !word->Root()) {
    // Without a word template only the red text can be stored, and the starting copies are left
    // out.
    engine::GameObject* red = redWord.Get();
    if (red && Writable(red)) {
      asset->wordAniEndPos = BlackboardPlacementOf(*red);
      HZuvoExtension::Zuvo_Save(asset);
    }
    return;
  }
  engine::GameObject* end = endWordAni.Get();
  // The start entries and the end are stored together or not at all: without an end piece of this
  // asset, neither is touched.
  if (!end || !Writable(end)) return;
  const ConfigTran oldEnd = asset->wordAniEndPos;
  oldWordLocalPosition = oldEnd.LocalPosition;
  oldWordLocalScale = oldEnd.LocalScale;
  oldWordRotation = oldEnd.LocalRotation;
  asset->wordAniEndPos = BlackboardPlacementOf(*end);

  oldDelName = asset->WordAnim;
  // Both lists are rebuilt from the active copies on the board. A copy duplicated by hand gains an
  // entry, and a hidden or deleted one loses its own.
  wordAni.clear();
  asset->WordAnim.clear();
  for (const auto& ref : ActiveNamed(n + u"2-1")) {
    engine::GameObject* copy = ref.Get();
    if (!copy || !Writable(copy)) continue;
    wordAni.push_back(ref);
    DelName entry;
    // Records the parts still present in this copy. CreatBeginWordAni later keeps exactly these
    // names, which is how a split word survives being rebuilt.
    for (engine::GameObject* part : BlackboardPartsOf(*copy)) entry.Name.push_back(part->Name());
    entry.wordAniBeginPos = BlackboardPlacementOf(*copy);
    asset->WordAnim.push_back(std::move(entry));
  }
  // With equal counts, old and new entries are compared by index. A different count means the
  // split itself changed, so only the new number is logged.
  if (oldDelName.size() == asset->WordAnim.size()) {
    for (size_t i = 0; i < oldDelName.size(); ++i)
      if (!BlackboardSamePlace(oldDelName[i].wordAniBeginPos, asset->WordAnim[i].wordAniBeginPos))
        engine::Log::Info(u"字动画开始位置改变赋值成功");
  } else {
    engine::Log::Info(u"字动画拆分成功：" + BlackboardCount(asset->WordAnim.size()) + u"份");
  }
  if (!BlackboardSamePlace(oldEnd, asset->wordAniEndPos))
    engine::Log::Info(u"字动画结束位置改变赋值成功");
  HZuvoExtension::Zuvo_Save(asset);
}

// Removes scene objects only; the placements stored in the asset stay.
void PulginForBlackboard::DelWordAni() {
  if (engine::GameObject* red = redWord.Get()) engine::DestroyImmediate(red);
  redWord.Reset();
  if (engine::GameObject* end = endWordAni.Get()) engine::DestroyImmediate(end);
  endWordAni.Reset();
  for (auto& copy : wordAni)
    if (engine::GameObject* g = copy.Get()) engine::DestroyImmediate(g);
  wordAni.clear();
}

void PulginForBlackboard::DelCopy(std::u16string_view name) {
  std::u16string text(name);
  text += u"2-1";
  // Searches the board by name and not through wordAni, so copies duplicated by hand go too. For 山
  // it removes 山2-1 and leaves the end piece 山2-2.
  for (const auto& ref : ActiveNamed(text))
    if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
}

// ---- Scene animations --------------------------------------------------------------------------

void PulginForBlackboard::CreatScenesAni() {
  auto asset = CheckedAsset();
  if (!asset) return;
  // With no entries the method stops before deleting, so pieces already on the board stay.
  if (asset->SceneAin.empty()) return;
  DelScenesAni();
  // DelScenesAni destroys the objects but keeps the slots. Without clearing, new pieces would
  // start after the old ones and no longer match their entries.
  scenesBeginAni.clear();
  scenesEndAni.clear();
  for (size_t i = 0; i < asset->SceneAin.size(); ++i) {
    const ConfigSceneAnim& entry = asset->SceneAin[i];
    engine::GameObject* begin = nullptr;
    engine::GameObject* end = nullptr;
    if (entry.anim && entry.anim->Root()) {
      const std::u16string name = entry.anim->Name();
      begin = MakePiece(entry.anim->Root(), name + u"-1");
      end = MakePiece(entry.anim->Root(), name + u"-2");
      // An entry without a stored position leaves the piece where the template puts it, and
      // ScenesAniApply then stores that placement.
      if (begin && BlackboardStored(entry.sceneAniBeginPos))
        BlackboardPlace(*begin, entry.sceneAniBeginPos);
      if (end && BlackboardStored(entry.sceneAniEndPos)) BlackboardPlace(*end, entry.sceneAniEndPos);
    } else {
      engine::Log::Error(u"场景动画" + BlackboardCount(i) + u"没有模板");
    }
    // One slot per entry, so position i stays entry i.
    scenesBeginAni.emplace_back(begin);
    scenesEndAni.emplace_back(end);
  }
  ScenesAniApply();
}

void PulginForBlackboard::ScenesAniApply() {
  auto asset = CheckedAsset();
  if (!asset) return;
  bool wrote = false;
  for (size_t i = 0; i < scenesBeginAni.size(); ++i) {
    engine::GameObject* g = scenesBeginAni[i].Get();
    // The index ties a slot to its entry. Empty slots are passed over, and so are slots past the
    // end if the asset's list has become shorter since the build.
    if (!g || !Writable(g) || i >= asset->SceneAin.size()) continue;
    asset->SceneAin[i].sceneAniBeginPos = BlackboardPlacementOf(*g);
    wrote = true;
  }
  for (size_t i = 0; i < scenesEndAni.size(); ++i) {
    engine::GameObject* g = scenesEndAni[i].Get();
    if (!g || !Writable(g) || i >= asset->SceneAin.size()) continue;
    asset->SceneAin[i].sceneAniEndPos = BlackboardPlacementOf(*g);
    wrote = true;
  }
  // One save covers both loops, and none happens when nothing was written.
  if (wrote) HZuvoExtension::Zuvo_Save(asset);
}

void PulginForBlackboard::DelScenesAni() {
  if (!CheckedAsset()) return;
  // The slots stay in the lists with dead references, which ScenesAniApply skips.
  for (auto* list : {&scenesBeginAni, &scenesEndAni})
    for (auto& ref : *list)
      if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
}

// ---- Background --------------------------------------------------------------------------------

void PulginForBlackboard::GetGameBG() {
  auto asset = CheckedAsset();
  if (!asset) return;
  // The old second layer goes first, since SetBlackBoardBG overwrites twoBG and the piece could
  // then no longer be reached through it.
  DelBlackBoardBG();
  SetBlackBoardBG(asset->BlackboardBG);
}

void PulginForBlackboard::SetBlackBoardBG(
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  auto asset = CheckedAsset();
  if (!asset) return;
  // An empty list leaves the background that is showing.
  if (sprites.empty()) return;
  engine::GameObject* bg = gameObject()->Find(u"BG");
  auto* shown = bg ? bg->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!shown) {
    engine::Log::Error(u"黑板没有背景 BG");
    return;
  }
  // The first sprite goes onto the board's own BG object. Only a second sprite needs a new piece.
  shown->sprite = sprites[0];
  if (sprites.size() < 2) return;
  engine::GameObject* second = MakePiece(bg, u"BG2");
  if (!second) return;
  if (auto* r = second->GetComponent<engine::SpriteRenderer>()) {
    r->sprite = sprites[1];
    // One step above BG, so the second layer does not compete with it for the same order.
    r->sortingOrder = shown->sortingOrder + 1;
  }
  // Used without the stored test: here (0, 0, 0) is a place like any other.
  second->SetLocalPosition(asset->blackBoardBGPos.LocalPosition);
  second->SetLocalScale(asset->blackBoardBGPos.LocalScale);
  twoBG = engine::Ref<engine::GameObject>(second);
}

void PulginForBlackboard::BGApply() {
  auto asset = CheckedAsset();
  if (!asset) return;
  engine::GameObject* second = twoBG.Get();
  // Only the second layer has a stored placement, so with a single background there is nothing to
  // write.
  if (!second || !Writable(second)) return;
  asset->blackBoardBGPos = BlackboardPlacementOf(*second);
  HZuvoExtension::Zuvo_Save(asset);
}

void PulginForBlackboard::DelBlackBoardBG() {
  // Only the added layer is removed; BG keeps the sprite it was last given.
  if (engine::GameObject* second = twoBG.Get()) engine::DestroyImmediate(second);
  twoBG.Reset();
}

}  // namespace zuvo::tools
