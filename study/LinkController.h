#pragma once
// The base of every link controller: a lazily made singleton per link family that owns the
// link's flow while its template is on screen. The link's component registers itself as
// `myMono` when its template is copied; the link reports its one finish value through
// `Finish`, which uninstalls first and then calls the driver.
//
// What it does not do: it never creates a link (the driver does, by name, through the study
// scene component) and never decides what runs next.
//
// Lifetime: `Instance` makes a controller on first use; `Uninstall` drops it and destroys the
// live link (its tasks stop with its component, its hint timer is cancelled). `Uninstall` is
// harmless on a controller that never had a component and on none at all. A stale tap, task or
// delayed call of a removed link reaches the next run's controller through `Instance`: `Finish`
// reports only while `myMono` is the reporting component and only once, so such a call is
// logged and dropped. Main thread only.
#include <memory>
#include <string>

#include "data/EnumGeneral.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Utf.h"
#include "core/HZuvoTimer.h"

namespace zuvo {

// The driver's entry (FlowLineGeneral::CallBackToGeneral), for the links' reports.
void ReportToGeneral(EnumGeneral value);

template <class Self, class Mono>
class LinkController {
 public:
  virtual ~LinkController() = default;

  static Self& Instance() {
    std::unique_ptr<Self>& slot = Slot();
    if (!slot) slot = std::make_unique<Self>();
    return *slot;
  }
  static bool HasInstance() {
    if (!engine::Engine::HasCurrent()) return false;
    Holder* holder = engine::Engine::Current().FindLocal<Holder>();
    return holder && holder->instance;
  }
  // Drops the controller, then removes its live link.
  static void Uninstall() {
    if (!HasInstance()) return;
    std::unique_ptr<Self> old = std::move(Slot());
    if (old) old->Teardown();
  }

  // The live link's component; unset until it registers.
  engine::Ref<Mono> myMono;
  // The idle hint's timer, owned by the link's object.
  engine::Ref<HZuvoTimer> smartTip;

  // Registration by the link's component (inside the copy of its template).
  void Register(Mono* mono) {
    myMono.Reset(mono);
    reported_ = false;
  }
  // The link's one report: uninstall, then the driver. False (logged) when `from` is not this
  // run's component or the run has reported already.
  bool Finish(const Mono* from, EnumGeneral value);
  // The smart tip's operations on the timer (none: nothing).
  void PauseSmartTip() {
    if (HZuvoTimer* t = smartTip.Get()) t->StopOnce();
  }
  void ContinueSmartTip() {
    if (HZuvoTimer* t = smartTip.Get()) t->StartOnce();
  }
  void DestroySmartTip() {
    if (HZuvoTimer* t = smartTip.Get()) t->CancelThenDestroy();
    smartTip.Reset();
  }

 protected:
  // Stops what the link runs and destroys its object.
  virtual void Teardown() {
    DestroySmartTip();
    if (Mono* mono = myMono.Get()) {
      mono->StopAllCoroutines();
      engine::Destroy(mono->gameObject());
    }
    myMono.Reset();
  }

 private:
  // One controller per engine: a new engine starts without one.
  struct Holder {
    std::unique_ptr<Self> instance;
  };
  static std::unique_ptr<Self>& Slot() {
    return engine::Engine::Current().Local<Holder>().instance;
  }
  bool reported_ = false;
};

template <class Self, class Mono>
bool LinkController<Self, Mono>::Finish(const Mono* from, EnumGeneral value) {
  if (!from || myMono.Get() != from || reported_) {
    engine::Log::Warning("[LinkController] stale report dropped: " +
                         engine::ToUtf8(EnumGeneralName(value)));
    return false;
  }
  reported_ = true;
  // The report is a nested call that may make the next link: nothing of this controller is
  // touched after it.
  Uninstall();
  ReportToGeneral(value);
  return true;
}

}  // namespace zuvo
