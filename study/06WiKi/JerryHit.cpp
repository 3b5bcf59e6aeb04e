/*
 * Runs a target that moves between the regions its map draws and counts down the hits left. Update
 * moves it when its time runs out; a press takes the hit and locks the collider, and the release
 * colours the region and starts the wait that ends in ShowJerry. Both ways lead to
 * JumpToNewRegion, which draws a region and unlocks the collider. The map's RandomProvince is
 * shared state: it names the region under the target from one draw to the next.
 */
#include "study/06WiKi/JerryHit.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/06WiKi/MapWiKi.h"

namespace zuvo {

namespace {

constexpr float kEmptySeconds = 0.1f;

void JerryLog(std::u16string_view line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Info(u"[JerryHit] " + std::u16string(line));
}

std::u16string JerryNum(int n) {
  return engine::ToUtf16(std::to_string(n));
}

}  // namespace

void JerryHit::Describe(engine::FieldList<JerryHit>& f) {
  f.Field("defTime", &JerryHit::defTime).Field("timesToHitJerry", &JerryHit::timesToHitJerry);
}

void JerryHit::Register() {
  engine::ComponentType::Register<JerryHit>("JerryHit");
}

engine::Image* JerryHit::Fill() const {
  // Includes inactive children, so the image is found even while its object is hidden.
  return gameObject()->GetComponentInChildren<engine::Image>(true);
}

engine::TextMesh* JerryHit::Count() const {
  return gameObject()->GetComponentInChildren<engine::TextMesh>(true);
}

engine::Collider2D* JerryHit::Collider() const {
  return gameObject()->GetComponent<engine::Collider2D>();
}

void JerryHit::ShowCount(bool shown) {
  // Only the first child can be the count; without a text on it nothing changes. The number is
  // written when shown, so a hidden count may hold an old one.
  if (gameObject()->ChildCount() == 0) return;
  engine::GameObject* first = gameObject()->Child(0);
  auto* t = first ? first->GetComponent<engine::TextMesh>() : nullptr;
  if (!t) return;
  first->SetActive(shown);
  t->SetEnabled(shown);
  if (shown) t->SetText(JerryNum(timesToHitJerry));
}

void JerryHit::Awake() {
  targetTime = static_cast<float>(defTime);
  // The count is written to the text first and read back below, so the configured number comes
  // through when the first child is that text. With no text at all it becomes 0, and the first hit
  // is then the last.
  ShowCount(true);
  engine::TextMesh* t = Count();
  timesToHitJerry = t ? HZuvoExtension::Zuvo_ToInt_Maybe_0(t->text) : 0;
}

void JerryHit::Start() {
  // The map draws its first region in its Awake, so it is there to be read by now.
  myParent.Reset(gameObject()->GetComponentInParent<MapWiKiParent>(true));
  MapWiKiParent* map = myParent.Get();
  engine::GameObject* region = map ? map->RandomProvince.Get() : nullptr;
  if (!region) {
    engine::Log::Warning("[JerryHit] no region to sit on: hidden");
    gameObject()->SetActive(false);
    return;
  }
  const engine::Vec3 to = region->Position();
  gameObject()->SetPosition({to.x, to.y, gameObject()->Position().z});
}

void JerryHit::JumpToNewRegion() {
  MapWiKiParent* map = myParent.Get();
  // After a timeout the present region is still in the list and may be drawn again; after a hit it
  // has been removed.
  engine::GameObject* region = map ? map->GetRandomChild() : nullptr;
  if (!region) {
    // Every region has been hit: nowhere left to sit.
    JerryLog(u"没有地区了，隐藏");
    gameObject()->SetActive(false);
    return;
  }
  if (engine::Image* fill = Fill()) fill->SetFillAmount(1);
  // Renewed here as well as on completion, so that Update does not ask for another jump before the
  // tween completes.
  targetTime = static_cast<float>(defTime);
  const engine::Vec3 p = region->Position();
  engine::Ref<JerryHit> self(this);
  // The move takes no time; the tween serves to run the completion step, which makes the target
  // touchable again. The target keeps its own z.
  engine::TweenMove(gameObject(), {p.x, p.y, gameObject()->Position().z}, 0)
      .SetEase(engine::Ease::InBack)
      .SetLink(gameObject())
      .OnComplete([self] {
        JerryHit* me = self.Get();
        if (!me || me->_finished) return;
        if (engine::Collider2D* c = me->Collider()) c->SetEnabled(true);
        me->targetTime = static_cast<float>(me->defTime);
      });
  JerryLog(u"移到[" + region->Name() + u"]");
}

void JerryHit::Update() {
  if (_finished) return;
  targetTime -= engine::Engine::Current().Time().DeltaTime();
  if (targetTime <= 0) JumpToNewRegion();
}

void JerryHit::OnMouseDown() {
  engine::Collider2D* collider = Collider();
  // A disabled collider means this round's hit is already taken, so one round cannot count twice.
  if (_finished || (collider && !collider->Enabled())) return;
  _pressed = true;
  MapWiKiParent* map = myParent.Get();
  engine::GameObject* region = map ? map->RandomProvince.Get() : nullptr;
  // Taken before RemoveRandomChild. That call leaves RandomProvince set, and the release still
  // needs it to colour the region.
  const std::u16string name = region ? region->Name() : std::u16string();
  const engine::Color color =
      AllConst::ALL_MAP_WIKI_COLORS[static_cast<size_t>(MapWiKiParent::ColorIndexOf(name))];
  if (engine::Image* fill = Fill()) {
    engine::Ref<engine::Image> picture(fill);
    engine::TweenProperty(
        picture, [](engine::Image& i) { return i.fillAmount; },
        [](engine::Image& i, float v) { i.SetFillAmount(v); }, 0.f, kEmptySeconds)
        .SetLink(gameObject());
  }
  if (engine::GameObject* cloud = HZuvo::Me().CreateParticlesAtCanvasAtClickPosThenDestory(kCloud)) {
    cloud->SetLocalScale({kCloudScale, kCloudScale, kCloudScale});
    if (auto* ps = cloud->GetComponentInChildren<engine::ParticleSystem>(true))
      ps->main.startColor = engine::MinMaxColor::Constant(color);
  }
  if (collider) collider->SetEnabled(false);
  HZuvo::Me().PlayWrong();
  // Held at 0, so a count that starts at 0 ends the game instead of going negative.
  timesToHitJerry = std::max(0, timesToHitJerry - 1);
  ShowCount(true);
  JerryLog(u"打中[" + name + u"] 还剩[" + JerryNum(timesToHitJerry) + u"]");
  if (timesToHitJerry == 0) {
    _finished = true;
    // The closing task runs on the map, so it goes on after the release hides this target.
    if (map) map->StartEndOfGame();
  }
  if (map) map->RemoveRandomChild();
}

void JerryHit::OnMouseUp() {
  // Only a press that was accepted gets a release; one refused by the lock leaves the count and
  // the wait alone.
  if (!_pressed) return;
  _pressed = false;
  MapWiKiParent* map = myParent.Get();
  MapWiKiChild::ColorMyselfAndWhiteOther(map ? map->RandomProvince.Get() : nullptr, false);
  ShowCount(false);
  if (_finished) {
    // The last hit: the target goes and counts no more.
    JerryLog(u"全部打中，隐藏");
    gameObject()->SetActive(false);
    return;
  }
  targetTime = static_cast<float>(defTime);
  // Matters when defTime is shorter than the wait: with 2 s the countdown moves and unlocks the
  // target before the 3 s are over, and a second hit must replace the pending wait.
  if (_showLater.IsRunning()) StopCoroutine(_showLater);
  _showLater = StartCoroutine(ShowJerryLater(), "ShowJerry");
}

engine::Task JerryHit::ShowJerryLater() {
  engine::Ref<JerryHit> self(this);
  co_await engine::Seconds(kShowAgainSeconds);
  // The target may have been destroyed while waiting, hence the check through the Ref.
  if (self) self->ShowJerry();
}

void JerryHit::ShowJerry() {
  if (_finished) return;
  // The hit region's name goes with the round: left up, the target could come back under it.
  if (MapWiKiParent* map = myParent.Get())
    if (engine::GameObject* label = map->PrintName()) label->SetActive(false);
  JumpToNewRegion();
  // The jump hides the target when no region is left; the count then stays hidden too.
  if (gameObject()->ActiveSelf()) ShowCount(true);
}

}  // namespace zuvo
