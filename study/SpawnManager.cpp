/*
 * Keeps doors, brick groups and poem stacks placed ahead of the player. Two maps keyed by group
 * name carry the state: activeGroups holds the placed objects in order, lastGroupPositions the
 * spot for the next one. SpawnThem seeds the positions and opens the gate _isBeginning; from then
 * on Update passes each group to CheckAndGenerate, which refills it through SpawnNextGroup and
 * SpawnMultipleObjects. Poem text takes a side path: UpdateFeiHuaLing stores the lines and
 * FillNextLine deals them out to the stacks one by one.
 */
#include "study/SpawnManager.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "services/HEvent.h"
#include "study/BrickResourcePool.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kFinishCurrentWord = u"FinishCurrentWord";

// Stored per engine, so Road() can find the spawner without a global pointer.
struct RoadSpawnerHolder {
  engine::Ref<SpawnManager> current;
};

// The parts between "@", empty ones dropped.
std::vector<std::u16string> SplitAt(std::u16string_view text) {
  std::vector<std::u16string> out;
  size_t from = 0;
  // "ab@@c" gives "ab" and "c". The last part has no "@" after it, so at becomes the length and
  // from ends one past it, which stops the loop.
  while (from <= text.size()) {
    size_t at = text.find(u'@', from);
    if (at == std::u16string_view::npos) at = text.size();
    if (at > from) out.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  return out;
}

// Decides when a whole group is used up; an object exactly at the player's x still counts as
// ahead.
bool Passed(const engine::Ref<engine::GameObject>& entry, float playerX) {
  engine::GameObject* g = entry.Get();
  return !g || g->IsDestroyPending() || g->Position().x < playerX;
}

// Ignores the position, unlike Passed: a door the player ran past without entering is not gone.
bool Gone(const engine::Ref<engine::GameObject>& entry) {
  return !entry || entry->IsDestroyPending();
}

}  // namespace

SpawnManager::Hooks& SpawnManager::hooks() { return engine::Engine::Current().Local<Hooks>(); }

void SpawnManager::Describe(engine::FieldList<SpawnManager>& f) {
  using S = SpawnManager;
  f.Field("player", &S::player)
      .Field("ground", &S::ground)
      .Field("brickGroups", &S::brickGroups)
      .Field("token", &S::token)
      .Field("feihualing", &S::feihualing)
      .Field("pianPangBrick", &S::pianPangBrick)
      .Field("brickResourcePool", &S::brickResourcePool);
}

void SpawnManager::Register() {
  using S = SpawnManager;
  engine::ComponentType::Register<S>("SpawnManager");
  engine::Methods::Register<S>("SpawnThem", &S::SpawnThem);
  engine::Methods::Register<S>("DeleteCurrentLink", &S::DeleteCurrentLink);
  engine::Methods::Register<S>("CreateFirstBrickForPianPang", &S::CreateFirstBrickForPianPang);
  engine::Methods::Register<S>("SpawnSingleEnemy", &S::SpawnSingleEnemy);
  engine::Methods::Register<S>("UpdateFeiHuaLing", &S::UpdateFeiHuaLing);
}

SpawnManager* SpawnManager::Road() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  RoadSpawnerHolder* holder = engine::Engine::Current().FindLocal<RoadSpawnerHolder>();
  return holder ? holder->current.Get() : nullptr;
}

void SpawnManager::Awake() {
  engine::Engine::Current().Local<RoadSpawnerHolder>().current.Reset(this);
  // The lambda captures nothing and asks Road() at call time, so it holds no pointer to a
  // destroyed spawner and follows whichever one woke last.
  FlowLineStudySceneMono::hudHooks().SpawnSingleEnemy = [] {
    if (SpawnManager* road = Road()) road->SpawnSingleEnemy();
  };
}

void SpawnManager::Start() {
  // Leaves _listening false, so OnDestroy has nothing to remove.
  if (HZuvo::Me().IsInEditorTestScene()) return;
  UpdateFeiHuaLing(HPrefs::Me().CurrentWord());
  _listening = HEvent::Me().Add(kFinishCurrentWord, this, &SpawnManager::UpdateFeiHuaLing);
}

void SpawnManager::OnDestroy() {
  if (_listening && engine::Engine::HasCurrent())
    HEvent::Me().Remove(kFinishCurrentWord, this, &SpawnManager::UpdateFeiHuaLing);
  // A newer spawner may have taken the holder in its Awake; clearing it unconditionally would make
  // Road() lose that one.
  if (engine::Engine::HasCurrent())
    if (auto* holder = engine::Engine::Current().FindLocal<RoadSpawnerHolder>();
        holder && holder->current.Get() == this)
      holder->current.Reset();
}

void SpawnManager::SetTemplates(std::vector<engine::GameObject*> bricks, engine::GameObject* door,
                                engine::GameObject* poemStack, engine::GameObject* radicalBrick) {
  _bricks.clear();
  for (engine::GameObject* b : bricks) _bricks.emplace_back(b);
  _door.Reset(door);
  _poemStack.Reset(poemStack);
  _radicalBrick.Reset(radicalBrick);
}

// A live template given by code wins over the path. The raw pointer returned for a path stays
// valid because _loaded keeps the template alive.
const engine::GameObject* SpawnManager::Load(const std::u16string& path,
                                             const engine::Ref<engine::GameObject>& given) {
  if (engine::GameObject* g = given.Get()) return g;
  if (path.empty()) return nullptr;
  auto it = _loaded.find(path);
  if (it == _loaded.end()) {
    auto t = HZuvo::Me().MyLoad<engine::Template>(path, UserType::CurrentScene);
    if (!t || !t->Root()) engine::Log::Warning(u"[SpawnManager] no template \"" + path + u"\"");
    // A failed load is stored as well, so a bad path is tried and warned about once, not on every
    // refill.
    it = _loaded.emplace(path, std::move(t)).first;
  }
  return it->second ? it->second->Root() : nullptr;
}

// The two sources are not mixed: one live template from SetTemplates is enough to ignore
// brickGroups. A path listed twice is drawn twice as often.
std::vector<const engine::GameObject*> SpawnManager::BrickTemplates() {
  std::vector<const engine::GameObject*> out;
  for (const auto& b : _bricks)
    if (b) out.push_back(b.Get());
  if (!out.empty()) return out;
  for (const std::u16string& path : brickGroups)
    if (const engine::GameObject* t = Load(path, {})) out.push_back(t);
  return out;
}

bool SpawnManager::IsAutoMode() const { return HZuvo::Me().IsAutoModeOfPlayer(); }

engine::Vec3 SpawnManager::PlayerPosition() const {
  engine::GameObject* p = player.Get();
  return p ? p->Position() : engine::Vec3{};
}

// Uses find, so asking about an unknown group does not add an entry for it.
engine::Vec3 SpawnManager::NextPosition(std::u16string_view groupName) const {
  auto it = lastGroupPositions.find(groupName);
  return it == lastGroupPositions.end() ? engine::Vec3{} : it->second;
}

void SpawnManager::SpawnThem() {
  const float p = PlayerPosition().x;
  engine::GameObject* g = ground.Get();
  const float y = g ? g->Position().y : 0;
  // With the player at x 0 the doors land at 18.6 and 37.1 and the next door spot is 55.6; the
  // brick groups land at 25 and 43.5, 5 above the ground.
  lastGroupPositions[std::u16string(kEnemy)] = {p + 10, y, 0};
  lastGroupPositions[std::u16string(kBrick)] = {p + 25, y + 5, 100};
  lastGroupPositions[std::u16string(kToken)] = {p + 18.6f, y, 0};
  lastGroupPositions[std::u16string(kFeihualing)] = {p + 13.2f, y, 0};
  // Must be set before the loop, as SpawnNextGroup returns early while it is false.
  _isBeginning = true;
  for (std::u16string_view name : {kToken, kEnemy, kBrick, kFeihualing}) SpawnNextGroup(name);
}

void SpawnManager::SpawnNextGroup(std::u16string_view groupName) {
  HZuvo& facade = HZuvo::Me();
  if (facade.IsInEditorTestScene()) return;
  if (groupName == kEnemy && !HPrefs::Me().ShowMonster()) return;
  if (groupName == kFeihualing && (!PoemStackTemplate() || IsAutoMode() || _lines.empty()))
    return;
  // A poem asked for before the road started waits for SpawnThem, which asks again.
  if (!_isBeginning) return;
  std::u16string name(groupName);
  auto& queue = activeGroups[name];
  // Drops the Refs without destroying the objects they point to.
  queue.clear();
  const engine::Vec3 start = lastGroupPositions[name];
  std::vector<engine::GameObject*> made;
  if (groupName == kBrick) {
    // Equal minimum and maximum distances make the spacing fixed.
    made = SpawnMultipleObjects(2, start, BrickTemplates(), kTokenOffset, kTokenOffset);
  } else if (groupName == kToken) {
    if (const engine::GameObject* door = DoorTemplate())
      made = SpawnMultipleObjects(2, start, {door}, kTokenOffset, kTokenOffset);
  } else if (groupName == kFeihualing) {
    made = SpawnMultipleObjects(1, start, {PoemStackTemplate()}, kTokenOffset, kTokenOffset);
    for (engine::GameObject* stack : made) FillNextLine(stack);
  }
  for (engine::GameObject* g : made) {
    queue.emplace_back(g);
    // Taken from where the object really stands, so after the loop the position is one step past
    // the last one. When nothing was made it stays as it was, and a later try starts at the same
    // spot.
    lastGroupPositions[name] = g->Position() + engine::Vec3{kTokenOffset, 0, 0};
  }
}

std::vector<engine::GameObject*> SpawnManager::SpawnMultipleObjects(
    int count, engine::Vec3 start, const std::vector<const engine::GameObject*>& templates,
    float minDist, float maxDist) {
  std::vector<engine::GameObject*> out;
  if (templates.empty()) return out;
  engine::Vec3 at = start;
  for (int i = 0; i < count; ++i) {
    if (i > 0) at.x += engine::Random::Range(minDist, maxDist);
    const engine::GameObject* original =
        templates[engine::Random::Range(0, static_cast<int>(templates.size()))];
    // The slot stays empty, but at has already moved on, so later objects keep their places.
    if (!original) continue;
    engine::GameObject* placed = nullptr;
    BrickResourcePool* recycler = brickResourcePool.Get();
    // The template drawn decides just whether the recycler is asked; GetOne takes no argument, so
    // the brick that comes back need not match it.
    if (original->Name().find(u"砖块") != std::u16string::npos && recycler && recycler->HasOne()) {
      placed = recycler->GetOne();
      if (placed) {
        // Moved while still waiting to be activated, so it does not show up at its old place
        // first.
        placed->SetPosition(at);
        placed->SetActive(true);
      }
    }
    if (!placed) placed = engine::Instantiate(original, at);
    if (placed) out.push_back(placed);
  }
  return out;
}

void SpawnManager::Update() {
  if (!_isBeginning) return;
  // The names are copied because CheckAndGenerate can reach SpawnNextGroup, which writes to
  // activeGroups.
  std::vector<std::u16string> names;
  for (const auto& [name, _] : activeGroups) names.push_back(name);
  for (const std::u16string& name : names) CheckAndGenerate(name);
  // Without a live stack the poem spot travels 8 ahead of the player (player at 40, spot at 48),
  // so a poem requested later appears nearby and not at a place long passed. It runs after the
  // refill, which may just have placed a stack.
  auto poems = activeGroups.find(kFeihualing);
  if (poems == activeGroups.end() || std::all_of(poems->second.begin(), poems->second.end(), Gone))
    lastGroupPositions[std::u16string(kFeihualing)] =
        PlayerPosition() + engine::Vec3{8, 0, 0};
}

void SpawnManager::CheckAndGenerate(std::u16string_view groupName) {
  auto it = activeGroups.find(groupName);
  if (it == activeGroups.end()) return;
  auto& queue = it->second;
  const float x = PlayerPosition().x;
  // True for an empty queue too, so a group that placed nothing, such as Enemy, is asked again on
  // each Update.
  if (std::all_of(queue.begin(), queue.end(),
                  [x](const engine::Ref<engine::GameObject>& e) { return Passed(e, x); })) {
    queue.clear();
    SpawnNextGroup(groupName);
    return;
  }
  if (groupName != kToken) return;
  // An entered door is gone: the next one goes behind the last door.
  while (!queue.empty() && Gone(queue.front())) {
    // Doors are looked at from the front, so a gone door behind a live one waits until it reaches
    // the front. Each turn removes one entry and a new door is live, so the loop ends.
    queue.pop_front();
    const engine::GameObject* door = DoorTemplate();
    if (!door) continue;
    const engine::Vec3 at = lastGroupPositions[std::u16string(kToken)];
    if (engine::GameObject* made = engine::Instantiate(door, at)) {
      queue.emplace_back(made);
      // Doors at 18.6 and 37.1 with the next spot at 55.6: entering the first puts a new one at
      // 55.6 and moves the spot to 74.1.
      lastGroupPositions[std::u16string(kToken)] = at + engine::Vec3{kTokenOffset, 0, 0};
    }
  }
}

void SpawnManager::FillNextLine(engine::GameObject* stack) {
  if (!stack || _lines.empty()) return;
  _poetryLineIdx = (_poetryLineIdx + 1) % static_cast<int>(_lines.size());
  const size_t i = static_cast<size_t>(_poetryLineIdx);
  // Lines and clips are paired by index; a line beyond the last clip is passed with an empty key.
  hooks().FillPoemStack(stack, _lines[i], i < _clips.size() ? _clips[i] : std::u16string());
}

void SpawnManager::UpdateFeiHuaLing(std::u16string character) {
  // Returns before touching _lines, so the earlier character's lines stay in place.
  if (!PoemStackTemplate() || IsAutoMode()) return;
  auto [lines, keys] = HZuvo::Me().GetPoetryLineByWord(character, 2);
  _lines = SplitAt(lines);
  _clips = SplitAt(keys);
  _poetryLineIdx = -1;
  // A stack already on the road keeps its place and gets new text, or is destroyed when the
  // character has no lines. With no stack, SpawnNextGroup places one, or returns if the road has
  // not started.
  auto it = activeGroups.find(kFeihualing);
  if (it != activeGroups.end() && !it->second.empty()) {
    if (_lines.empty()) {
      for (auto& entry : it->second)
        if (engine::GameObject* g = entry.Get()) engine::Destroy(g);
      it->second.clear();
    } else {
      for (auto& entry : it->second)
        if (!Gone(entry)) FillNextLine(entry.Get());
    }
    return;
  }
  if (!_lines.empty()) SpawnNextGroup(kFeihualing);
}

void SpawnManager::CreateFirstBrickForPianPang(std::u16string radical) {
  HZuvo& facade = HZuvo::Me();
  const engine::GameObject* original = Load(pianPangBrick, _radicalBrick);
  if (!original) return;
  const std::string spriteName = engine::ToUtf8(facade.GetPianPangSpriteIndexByName(radical));
  // An empty list doubles as the "not loaded" mark: the pictures load on first use, and a load
  // that found none is repeated on the next call.
  if (_allPianPangSpr.empty())
    _allPianPangSpr = facade.MyLoadAll<engine::Sprite>(kPianPangSprites, UserType::CurrentWord);
  engine::GameObject* g = ground.Get();
  const engine::Vec3 at{PlayerPosition().x + 4, (g ? g->Position().y : 0) + 5, 0};
  // The brick is not entered in activeGroups, so refills and GetAllCurrentObjects do not know it.
  // The early returns below leave it on the road with its template's picture.
  engine::GameObject* brick = engine::Instantiate(original, at);
  if (!brick) return;
  engine::GameObject* link = brick->Find(u"00");
  if (!link) {
    engine::Log::Warning("[SpawnManager] the radical brick has no child \"00\"");
    return;
  }
  std::shared_ptr<engine::Sprite> picture;
  // The loop runs to the end, so among sprites of the same name the last one is used.
  for (const auto& s : _allPianPangSpr)
    if (s && s->SpriteName() == spriteName) picture = s;
  if (!picture) {
    engine::Log::Warning(u"[SpawnManager] no radical picture for " + radical);
    return;
  }
  if (auto* image = link->GetComponentInChildren<engine::Image>(true)) {
    image->SetSprite(picture);
    // Has to follow SetSprite, as the native size comes from the sprite.
    image->SetNativeSize();
  } else if (auto* r = link->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    r->sprite = picture;
  }
}

void SpawnManager::DeleteCurrentLink() {
  auto it = activeGroups.find(kToken);
  if (it == activeGroups.end() || it->second.empty()) return;
  // Copied before the pop, which would leave a reference to the front dangling. A door removed
  // here has left the queue, so CheckAndGenerate does not treat it as an entered one and the next
  // doors come once the remaining ones are passed.
  engine::Ref<engine::GameObject> oldest = it->second.front();
  it->second.pop_front();
  if (engine::GameObject* g = oldest.Get()) engine::Destroy(g);
}

// Objects already behind the player are included as long as their group has not been refilled. The
// pointers are raw, so they should not be kept beyond the objects' destruction.
std::vector<engine::GameObject*> SpawnManager::GetAllCurrentObjects(
    std::u16string_view groupName) const {
  std::vector<engine::GameObject*> out;
  auto it = activeGroups.find(groupName);
  if (it == activeGroups.end()) return out;
  for (const auto& entry : it->second)
    if (!Gone(entry)) out.push_back(entry.Get());
  return out;
}

}  // namespace zuvo
