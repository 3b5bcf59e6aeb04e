/*
 * Shows one game container at a time and moves to the next on a tap on the box. Start picks the
 * first game, registers the containers and calls ChangeGame; after that Update drops destroyed
 * containers and hands a press to TapAt, which advances the index and calls ChangeGame again.
 * GameSwitch changes the containers over at once and the label, picture and collider after a short
 * wait. The box's collider is the lock between the two: TapAt turns it off and GameSwitch turns it
 * on again.
 */
#include "study/06WiKi/HanZiWikiOtherGameControl.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "study/06WiKi/MapWiKi.h"

namespace zuvo {

namespace {

using Box = HanZiWikiOtherGameControl;
constexpr std::u16string_view kBoxName = u"TBox";
constexpr std::u16string_view kHalo = u"Aperture";
constexpr std::u16string_view kLabel = u"百科知识标签";
constexpr float kHaloTurnSeconds = 3.5f;
constexpr float kSwitchSeconds = 0.2f;

void BoxLog(std::u16string_view line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Info(u"[HanZiWikiOtherGameControl] " + std::u16string(line));
}

// An empty part is found in every string, so callers must rule out an empty game name themselves.
bool Contains(std::u16string_view s, std::u16string_view part) {
  return s.find(part) != std::u16string_view::npos;
}

// A name that splits at "-" into exactly two parts.
bool IsGameContainer(std::u16string_view name) {
  // "小百科-中国历史" has one dash and counts; "TBox" has none, so the box is never registered as a game.
  return std::count(name.begin(), name.end(), u'-') == 1;
}

}  // namespace

void HanZiWikiOtherGameControl::Describe(engine::FieldList<Box>& f) {
  f.Field("_gameIndex", &Box::_gameIndex)
      .Field("TBoxSprites", &Box::TBoxSprites)
      .Field("TBox", &Box::TBox);
}

void HanZiWikiOtherGameControl::Register() {
  engine::ComponentType::Register<Box>("HanZiWikiOtherGameControl");
}

// The results index AllWiKiGameName, so the two must keep the same order: 永 gives 1, which is
// 世界地理.
int HanZiWikiOtherGameControl::GameIndexFor(std::u16string_view word) {
  if (word == u"爱") return 0;
  if (word == u"永") return 1;
  if (word == u"咏") return 2;
  return 0;
}

std::u16string HanZiWikiOtherGameControl::CurrentGame() const {
  // An index outside the list gives an empty name, which GameSwitch and the log lines accept.
  if (_gameIndex < 0 || _gameIndex >= static_cast<int>(_wikiGames.size())) return {};
  return _wikiGames[static_cast<size_t>(_gameIndex)];
}

void HanZiWikiOtherGameControl::Start() {
  const std::u16string word = HPrefs::Me().CurrentWord();
  _gameIndex = GameIndexFor(word);
  _wikiGames.assign(AllWiKiGameName.begin(), AllWiKiGameName.end());
  TBox.Reset(gameObject()->Find(kBoxName));
  if (engine::GameObject* box = TBox.Get()) {
    // On a 1920 x 1080 screen this is the point (1792, 972).
    HZuvoExtension::Zuvo_ScreenToWorldPoint(box, engine::Screen::Width() * 14.f / 15.f,
                                            engine::Screen::Height() * 0.9f);
    if (engine::GameObject* halo = box->Find(kHalo))
      engine::TweenLocalRotate(halo, {0, 0, -360}, kHaloTurnSeconds, engine::RotateMode::Beyond360)
          .SetEase(engine::Ease::Linear)
          .SetRelative()
          .SetLoops(-1)
          .SetLink(halo);
  } else {
    engine::Log::Warning("[HanZiWikiOtherGameControl] no child \"TBox\": the games do not switch");
  }
  _showWikiGame.clear();
  for (const auto& owned : gameObject()->Children()) {
    engine::GameObject* c = owned.get();
    if (!c || !IsGameContainer(c->Name())) continue;
    const engine::Vec3 s = c->LocalScale();
    _showWikiGame.emplace_back(engine::Ref<engine::GameObject>(c), engine::Vec2{s.x, s.y});
  }
  // Set before the first switch; until then Update neither drops games nor takes taps.
  _setUp = true;
  BoxLog(u"当前字[" + word + u"] 打开[" + CurrentGame() + u"]");
  ChangeGame(_gameIndex);
}

void HanZiWikiOtherGameControl::ChangeGame(int index) {
  // One switch at a time: an older one still waiting would otherwise write its own game's name on
  // the label after the newer one had changed the containers.
  if (_switch.IsRunning()) StopCoroutine(_switch);
  _switch = StartCoroutine(GameSwitch(index), "GameSwitch");
}

engine::Task HanZiWikiOtherGameControl::GameSwitch(int index) {
  engine::Ref<Box> self(this);
  // The name is looked up before the wait, since DropGoneGames may shorten the list meanwhile and
  // the index would then mean another game.
  const std::u16string game = index >= 0 && index < static_cast<int>(_wikiGames.size())
                                  ? _wikiGames[static_cast<size_t>(index)]
                                  : std::u16string();
  for (auto& [ref, scale] : _showWikiGame) {
    engine::GameObject* c = ref.Get();
    if (!c || c->IsDestroyPending()) continue;
    // With no game every container is hidden; without the empty check Contains would match them
    // all.
    const bool shown = !game.empty() && Contains(c->Name(), game);
    if (shown) c->SetActive(true);
    // Matches both geography games and not the history one. The search includes inactive objects,
    // so a hidden map's colliders can be set too.
    if (Contains(c->Name(), u"地理"))
      if (auto* map = c->GetComponentInChildren<MapWiKiParent>(true))
        map->OpenOrCloaseProvincesCollider(shown);
    if (!shown) c->SetActive(false);
  }
  co_await engine::Seconds(kSwitchSeconds);
  // The component may have been destroyed during the wait; nothing of it may be touched before
  // this check.
  if (!self) co_return;
  if (engine::GameObject* box = TBox.Get())
    if (engine::GameObject* label = box->Find(kLabel))
      if (auto* t = label->GetComponent<engine::TextMesh>()) t->SetText(game);
  SetBoxPicture(0);
  SetBoxCollider(true);
  BoxLog(u"切换到[" + game + u"]");
}

void HanZiWikiOtherGameControl::SetBoxPicture(int which) {
  engine::GameObject* box = TBox.Get();
  auto* r = box ? box->GetComponent<engine::SpriteRenderer>() : nullptr;
  // A picture missing from the template leaves the present one in place. `which` must not be
  // negative, as only the upper bound is tested.
  if (r && which < static_cast<int>(TBoxSprites.size()) && TBoxSprites[static_cast<size_t>(which)])
    r->sprite = TBoxSprites[static_cast<size_t>(which)];
}

void HanZiWikiOtherGameControl::SetBoxCollider(bool on) {
  engine::GameObject* box = TBox.Get();
  if (auto* c = box ? box->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

void HanZiWikiOtherGameControl::DropGoneGames() {
  bool gone = false;
  // An object marked for destruction counts as gone already, so its game leaves the cycle without
  // waiting for the actual removal. In the usual frame nothing is gone and the method ends here.
  for (auto& entry : _showWikiGame)
    if (!entry.first || entry.first->IsDestroyPending()) gone = true;
  if (!gone) return;
  std::erase_if(_showWikiGame, [](const auto& e) { return !e.first || e.first->IsDestroyPending(); });
  // Read before the list is replaced, because the index refers to the old list.
  const std::u16string current = CurrentGame();
  std::vector<std::u16string> live;
  for (const std::u16string& g : _wikiGames) {
    bool has = false;
    // One live container whose name holds the game's name is enough to keep the game.
    for (auto& [ref, scale] : _showWikiGame)
      if (Contains(ref->Name(), g)) has = true;
    if (has)
      live.push_back(g);
    else
      BoxLog(u"游戏已关闭[" + g + u"]");
  }
  _wikiGames = std::move(live);
  // The index follows the game it showed; a gone one leaves it on the game that took its place.
  auto at = std::find(_wikiGames.begin(), _wikiGames.end(), current);
  if (at != _wikiGames.end())
    _gameIndex = static_cast<int>(at - _wikiGames.begin());
  else if (!_wikiGames.empty())
    _gameIndex = std::min(_gameIndex, static_cast<int>(_wikiGames.size())) - 1;
  if (_wikiGames.empty()) {
    _gameIndex = 0;
    if (engine::GameObject* box = TBox.Get(); box && box->ActiveSelf()) {
      box->SetActive(false);
      BoxLog(u"没有游戏了，隐藏盒子");
    }
  }
}

bool HanZiWikiOtherGameControl::TapAt(engine::Vec2 world) {
  engine::GameObject* box = TBox.Get();
  // The empty check also protects the remainder below from a division by zero.
  if (!box || !box->ActiveInHierarchy() || _wikiGames.empty()) return false;
  for (engine::Collider2D* c : engine::Physics2D::Current().OverlapPointAll(world)) {
    if (!c || c->gameObject()->Name() != kBoxName) continue;
    // Off until GameSwitch ends, so a quick second tap cannot skip a game.
    c->SetEnabled(false);
    SetBoxPicture(1);
    // Wraps at the end: with three games index 2 goes to 0. With a single game it stays at 0 and
    // the same game is shown again.
    _gameIndex = (_gameIndex + 1) % static_cast<int>(_wikiGames.size());
    ChangeGame(_gameIndex);
    return true;
  }
  return false;
}

void HanZiWikiOtherGameControl::Update() {
  if (!_setUp) return;
  // Runs before the input is read, so a tap in this frame moves through live games only.
  DropGoneGames();
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec2 p = engine::Input::MousePosition();
  const engine::Vec3 w = camera->ScreenToWorldPoint({p.x, p.y, 0});
  TapAt({w.x, w.y});
}

}  // namespace zuvo
