/*
 * Opens and closes a Chinese history display made of the objects wired in through the described
 * fields. The first Update starts a delayed task that calls EnterChinaHistory; the same method is
 * registered by name, so either path may come first, and _entered lets only one through. Entering
 * places the wheel, switches the views on and hooks up the close button. Closing destroys the
 * whole object.
 */
#include "study/06WiKi/ChinaHistory.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "study/06WiKi/ChinaHistoryRotateRudder.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

namespace {

void ChinaHistoryShow(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

void ChinaHistory::Describe(engine::FieldList<ChinaHistory>& f) {
  f.Field("CenterText", &ChinaHistory::CenterText)
      .Field("EventText", &ChinaHistory::EventText)
      .Field("HistoryRotation", &ChinaHistory::HistoryRotation)
      .Field("TimeLine", &ChinaHistory::TimeLine)
      .Field("ChinaMap", &ChinaHistory::ChinaMap)
      .Field("ChaoDaiTextTemplete", &ChinaHistory::ChaoDaiTextTemplete)
      .Field("IdiomTextTemplate", &ChinaHistory::IdiomTextTemplate)
      .Field("PlaceTextTemplate", &ChinaHistory::PlaceTextTemplate)
      .Field("GuideLine", &ChinaHistory::GuideLine)
      .Field("LineByWay", &ChinaHistory::LineByWay)
      .Field("EventPoint", &ChinaHistory::EventPoint)
      .Field("WillDieAnimal", &ChinaHistory::WillDieAnimal)
      .Field("PopulationSprite", &ChinaHistory::PopulationSprite);
}

void ChinaHistory::Register() {
  engine::ComponentType::Register<ChinaHistory>("ChinaHistory");
  engine::Methods::Register<ChinaHistory>("EnterChinaHistory", &ChinaHistory::EnterChinaHistory);
  engine::Methods::Register<ChinaHistory>("CloseChinaHistory", &ChinaHistory::CloseChinaHistory);
  ChinaHistoryRotateRudder::Register();
}

void ChinaHistory::Update() {
  if (_started) return;
  _started = true;
  if (engine::GameObject* p = PopulationSprite.Get())
    if (engine::GameObject* label = p->Find(u"人口"))
      if (auto* t = label->GetComponent<engine::TextMesh>()) {
        t->SetSortingLayerName("Default");
        t->SetSortingOrder(12);
      }
  StartCoroutine(EnterLater(), "EnterChinaHistory");
}

engine::Task ChinaHistory::EnterLater() {
  co_await engine::Seconds(kEnterDelaySeconds);
  EnterChinaHistory();
}

void ChinaHistory::EnterChinaHistory() {
  // The delayed task may arrive after a call by name; a second run would add a second listener to
  // the close button.
  if (_entered) return;
  _entered = true;
  const bool inStudy = FlowLineGeneral::Instance().studySceneMono.Get() != nullptr;
  engine::GameObject* close = gameObject()->Find(u"CloseMap");
  if (!close) close = engine::GameObject::FindInScenes(u"CloseMap");
  // Outside the study scene the close button is hidden and the wheel keeps its own place.
  if (!inStudy) {
    if (close) close->SetActive(false);
  } else if (engine::GameObject* bridge = engine::GameObject::FindInScenes(u"桥2左地面1")) {
    if (engine::GameObject* wheel = HistoryRotation.Get()) {
      // The wheel is placed relative to the bridge: a bridge at (10, 1) puts it at (8.75, 3.9),
      // with z set to 0.
      engine::Vec3 p = bridge->Position();
      wheel->SetPosition({p.x - 1.25f, p.y + 2.9f, 0});
    }
  }
  ChinaHistoryShow(CenterText, false);
  // The text's parent is switched on, not the text itself, whose own active flag stays as it was.
  if (engine::GameObject* t = EventText.Get())
    if (engine::GameObject* back = t->Parent()) back->SetActive(true);
  ChinaHistoryShow(HistoryRotation, true);
  ChinaHistoryShow(TimeLine, true);
  ChinaHistoryShow(ChinaMap, true);
  ChinaHistoryShow(PopulationSprite, true);
  if (close)
    if (auto* b = close->GetComponent<engine::Button>()) {
      // The button may lie outside this object and outlive it, so the listener holds a Ref and
      // does nothing once the component is gone.
      engine::Ref<ChinaHistory> self(this);
      b->onClick.AddListener([self] {
        if (self) self->CloseChinaHistory();
      });
    }
  if (engine::GameObject* c = CenterText.Get()) {
    if (auto* t = c->GetComponent<engine::Text>()) t->color = HZuvo::GetColorByBg();
    if (auto* t = c->GetComponent<engine::TextMesh>()) t->color = HZuvo::GetColorByBg();
  }
  ChinaHistoryShow(WillDieAnimal, true);
  engine::Log::Info(u"[ChinaHistory] 进入中国历史");
}

// There is no way back in on this instance: _entered is not cleared, and the game object goes with
// everything under it.
void ChinaHistory::CloseChinaHistory() {
  engine::Log::Info(u"[ChinaHistory] 关闭中国历史");
  engine::Destroy(gameObject());
}

}  // namespace zuvo
