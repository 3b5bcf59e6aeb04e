/*
 * Runs a map whose regions are direct children named like "12-name", where the number picks the
 * colour and the rest is the printed name. MapWiKiParent holds the regions still to draw, the one
 * drawn now and the one coloured last. MapWiKiChild turns a touch into colour, label and note
 * through a static method that the hit target also uses, so both share the one coloured region.
 * Awake collects the regions before it draws one. Closing, by button or at the end of the game,
 * destroys the map's parent object and the map with it.
 */
#include "study/06WiKi/MapWiKi.h"

#include <cstdlib>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Button.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kCloseButton = u"btn关闭";
constexpr float kEndSeconds = 1.5f;
constexpr const char* kLabelLayer = "古变今";
constexpr int kLabelOrder = 2;

void MapLog(std::u16string_view who, std::u16string_view line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Info(u"[" + std::u16string(who) + u"] " + std::u16string(line));
}

std::u16string Num(int n) {
  return engine::ToUtf16(std::to_string(n));
}

// Searches depth first, testing a child before its own children, and returns the first match. The
// starting object itself is not tested.
engine::GameObject* FindDeep(engine::GameObject* g, std::u16string_view name) {
  for (const auto& owned : g->Children()) {
    engine::GameObject* c = owned.get();
    if (!c) continue;
    if (c->Name() == name) return c;
    if (engine::GameObject* d = FindDeep(c, name)) return d;
  }
  return nullptr;
}

void Tint(engine::GameObject* region, engine::Color color) {
  // A null region or one without a sprite is passed over, so callers need not check.
  if (auto* r = region ? region->GetComponent<engine::SpriteRenderer>() : nullptr) r->color = color;
}

}  // namespace

// ---- MapWiKiParent ----------------------------------------------------------------------------

void MapWiKiParent::Register() {
  engine::ComponentType::Register<MapWiKiParent>("MapWiKiParent");
}

int MapWiKiParent::ColorIndexOf(std::u16string_view regionName) {
  const size_t dash = regionName.find(u'-');
  // Without a dash the position is npos and substr takes the whole name.
  const int n = HZuvoExtension::Zuvo_ToInt_Maybe_0(regionName.substr(0, dash));
  // The remainder keeps any number inside the palette: with ten colours, 23 would give index 3. A
  // negative number leaves a negative remainder, which abs turns into a valid index.
  return std::abs(n % static_cast<int>(AllConst::ALL_MAP_WIKI_COLORS.size()));
}

// Cuts at the first dash only and trims spaces and tabs: "12- 北京 " gives "北京", "3-a-b" gives
// "a-b", and a name without a dash is kept whole.
std::u16string MapWiKiParent::PrintedNameOf(std::u16string_view regionName) {
  const size_t dash = regionName.find(u'-');
  std::u16string_view rest = dash == std::u16string_view::npos ? regionName
                                                               : regionName.substr(dash + 1);
  while (!rest.empty() && (rest.front() == u' ' || rest.front() == u'\t')) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == u' ' || rest.back() == u'\t')) rest.remove_suffix(1);
  return std::u16string(rest);
}

void MapWiKiParent::CollectProvinces() {
  listOfProvinces.clear();
  // Only direct children with a dash in their name count as regions; deeper objects are not looked
  // at.
  for (const auto& owned : gameObject()->Children())
    if (engine::GameObject* c = owned.get(); c && c->Name().find(u'-') != std::u16string::npos)
      listOfProvinces.emplace_back(c);
}

// Leaves out regions destroyed or about to be. The pointers are plain ones, meant for use at once
// and not for keeping across a wait.
std::vector<engine::GameObject*> MapWiKiParent::Provinces() const {
  std::vector<engine::GameObject*> out;
  for (const auto& r : listOfProvinces)
    if (engine::GameObject* g = r.Get(); g && !g->IsDestroyPending()) out.push_back(g);
  return out;
}

void MapWiKiParent::Awake() {
  CollectProvinces();
  // Drawn this early because JerryHit::Start reads RandomProvince to find its first place.
  GetRandomChild();
}

void MapWiKiParent::Start() {
  // A region that already carries the component keeps it and does not get a second one.
  for (const auto& r : listOfProvinces)
    if (engine::GameObject* g = r.Get(); g && !g->GetComponent<MapWiKiChild>())
      g->AddComponent<MapWiKiChild>();
  engine::GameObject* close = FindDeep(gameObject(), kCloseButton);
  auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    engine::Log::Warning(u"[MapWiKiParent] " + gameObject()->Name() + u" 没有按钮 btn关闭");
    return;
  }
  engine::Ref<MapWiKiParent> self(this);
  // The listener holds the map by Ref, so a click that comes after the map is gone does nothing.
  button->onClick.AddListener([self] {
    if (MapWiKiParent* map = self.Get()) map->CloseMap();
  });
}

void MapWiKiParent::OnDisable() {
  // A map that is hidden and shown again comes back without the last touched region still
  // coloured.
  SetWhiteForLastColoredProvince();
  if (gameObject()->ChildCount() > 1)
    if (engine::GameObject* second = gameObject()->Child(1)) second->SetActive(false);
}

void MapWiKiParent::OpenOrCloaseProvincesCollider(bool on) {
  // Goes through Provinces(), so it reaches the regions still in the list.
  for (engine::GameObject* g : Provinces())
    if (auto* c = g->GetComponent<engine::PolygonCollider2D>()) c->SetEnabled(on);
}

void MapWiKiParent::StartEndOfGame() {
  // An inactive map starts no closing task.
  if (!gameObject()->ActiveInHierarchy()) return;
  StartCoroutine(EndOfGame(), "EndOfGame");
}

engine::Task MapWiKiParent::EndOfGame() {
  engine::Ref<MapWiKiParent> self(this);
  // Outside the study scene the map stays open, and the task ends before any wait.
  if (!FlowLineGeneral::Instance().studySceneMono) {
    MapLog(u"MapWiKiParent", u"游戏结束，地图留下");
    co_return;
  }
  co_await engine::Seconds(kEndSeconds);
  // The close button may have destroyed the map during the wait; then there is nothing left to
  // close.
  if (!self) co_return;
  engine::GameObject* parent = gameObject()->Parent();
  MapLog(u"MapWiKiParent", u"游戏结束，关闭地图[" + (parent ? parent->Name() : gameObject()->Name()) +
                               u"]");
  // The parent goes rather than the map alone, so what sits beside the map in it goes too. A map
  // without a parent destroys itself.
  engine::Destroy(parent ? parent : gameObject());
}

void MapWiKiParent::CloseMap() {
  engine::GameObject* parent = gameObject()->Parent();
  MapLog(u"MapWiKiParent",
         u"关闭地图[" + (parent ? parent->Name() : gameObject()->Name()) + u"]");
  engine::Destroy(parent ? parent : gameObject());
}

engine::GameObject* MapWiKiParent::GetRandomChild() {
  engine::GameObject* g = HZuvoExtension::Zuvo_GetRandomOne(Provinces());
  // Stored even when nothing was drawn, so RandomProvince and the returned pointer agree.
  RandomProvince.Reset(g);
  return g;
}

void MapWiKiParent::RemoveRandomChild() {
  engine::GameObject* g = RandomProvince.Get();
  // Takes the drawn region out of later draws, along with entries whose object is gone. The region
  // itself and RandomProvince are untouched, so it can still be coloured.
  std::erase_if(listOfProvinces, [g](const engine::Ref<engine::GameObject>& r) {
    return !r || r.Get() == g;
  });
}

void MapWiKiParent::SetWhiteForLastColoredProvince() {
  // Nothing coloured yet (or the region gone): nothing to whiten.
  Tint(LastColoredProvince.Get(), engine::Color::White());
}

int MapWiKiParent::GetClickTimes() {
  // Returns the value before the step, so the notes run from 0 to kNotes - 1 and then start over.
  const int k = _clickTimes;
  _clickTimes = (_clickTimes + 1) % kNotes;
  return k;
}

// Writes one line per region that has a polygon collider, in the form "region: child,child," with
// a comma after the last child as well.
std::u16string MapWiKiParent::GetNameArrayOfAllChildren() const {
  std::u16string out;
  for (engine::GameObject* g : Provinces()) {
    if (!g->GetComponent<engine::PolygonCollider2D>()) continue;
    out += g->Name() + u": ";
    for (const auto& owned : g->Children())
      if (owned) out += owned->Name() + u",";
    out += u"\n";
  }
  return out;
}

engine::GameObject* MapWiKiParent::PrintName() const {
  return gameObject()->Find(MapWiKiChild::printNameOnScene);
}

// ---- MapWiKiChild -----------------------------------------------------------------------------

void MapWiKiChild::Register() {
  engine::ComponentType::Register<MapWiKiChild>("MapWiKiChild");
}

void MapWiKiChild::Awake() {
  Inclusive();
  myParent.Reset(gameObject()->GetComponentInParent<MapWiKiParent>(true));
  // A region's own children start hidden.
  for (const auto& owned : gameObject()->Children())
    if (owned) owned->SetActive(false);
}

float MapWiKiChild::LabelWidthFor(std::u16string_view name) {
  // Longer names get less width per character: three characters give 2.1, four give 2.24. An empty
  // name gives 0.
  const float w = name.size() < 4 ? 0.7f : 0.56f;
  return w * static_cast<float>(name.size());
}

void MapWiKiChild::ColorMyselfAndWhiteOther(engine::GameObject* region, bool withNote) {
  if (!region) return;
  auto* me = region->GetComponent<MapWiKiChild>();
  // A region without the component, or one touched by the hit target, still finds its map through
  // its parents.
  MapWiKiParent* map = me ? me->myParent.Get() : region->GetComponentInParent<MapWiKiParent>(true);
  if (!map) return;
  // Whitening comes before the tint: when the same region is touched twice, the reverse order
  // would leave it white.
  map->SetWhiteForLastColoredProvince();
  const std::u16string name = region->Name();
  Tint(region, AllConst::ALL_MAP_WIKI_COLORS[static_cast<size_t>(MapWiKiParent::ColorIndexOf(name))]);
  if (engine::GameObject* label = map->PrintName()) {
    const std::u16string printed = MapWiKiParent::PrintedNameOf(name);
    label->SetActive(true);
    if (auto* t = label->GetComponent<engine::TextMesh>()) {
      t->SetSortingLayerName(kLabelLayer);
      t->sortingOrder = kLabelOrder;
      t->SetText(printed);
    }
    HZuvoExtension::Zuvo_FollowMeAtLeftUpCorner(label);
    if (auto* back = label->GetComponentInChildren<engine::SpriteRenderer>(true)) {
      back->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
      // Only the width follows the text; the height stays as the template set it.
      back->size = {LabelWidthFor(printed), back->size.y};
    }
  }
  // Recorded even without a note, so the next touch or OnDisable knows which region to whiten.
  map->LastColoredProvince.Reset(region);
  // The hit target colours without a note; leaving here also keeps the note counter where it was.
  if (!withNote) return;
  const int note = map->GetClickTimes();
  HZuvo::Me().PlayAudioBySO(MapWiKiParent::kNoteGroup, note, nullptr, 1);
  // A finger slid over the map touches a region every few frames: the app log only, not the
  // stored operation list.
  engine::Log::Info(u"[MapWiKiChild] 触摸[" + name + u"] 音[" + Num(note) + u"]");
}

void MapWiKiChild::OnPickMe() {
  ColorMyselfAndWhiteOther(gameObject(), true);
}

// ---- EventTemplate ----------------------------------------------------------------------------

void EventTemplate::Describe(engine::FieldList<EventTemplate>& f) {
  f.Field("_year", &EventTemplate::_year).Field("_currentPos", &EventTemplate::_currentPos);
}

void EventTemplate::Register() {
  engine::ComponentType::Register<EventTemplate>("EventTemplate");
}

}  // namespace zuvo
