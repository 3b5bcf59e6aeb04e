/*
 * Runs the review game with two tasks side by side: a loop that raises and sinks groups of moles,
 * and a clock that ticks once a second. The first update copies the review words, sets the game up
 * and starts both. The front of `reviewString` is the character being asked, and removing the last
 * one ends the game, as does the clock reaching zero. Both endings go through GameOver, which
 * stops play and calls Finish after a delay.
 */
#include "study/WhackAMole/MoleController.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/EnumGeneral.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Text.h"
#include "study/FlowLineGeneral.h"
#include "study/WhackAMole/OnEveryMole.h"

namespace zuvo {

namespace {

using Moles = MoleController;

// Rounds to the nearest whole number, halves away from zero, so 2.5 reads as 3.
std::u16string MoleNumber(float n) {
  return engine::ToUtf16(std::to_string(static_cast<int>(std::lround(n))));
}

}  // namespace

void MoleController::Describe(engine::FieldList<MoleController>& f) {
  f.Field("moles", &Moles::moles)
      .Field("gameUI", &Moles::gameUI)
      .Field("outOfTimeText", &Moles::outOfTimeText)
      .Field("bombText", &Moles::bombText)
      .Field("timeText", &Moles::timeText)
      .Field("scoreText", &Moles::scoreText)
      .Field("specialMole", &Moles::specialMole)
      .Field("groupDuration", &Moles::groupDuration)
      .Field("groupWaitDuration", &Moles::groupWaitDuration);
}

void MoleController::Register() {
  engine::ComponentType::Register<MoleController>("MoleController");
  engine::ComponentType::Register<OnEveryMole>("OnEveryMole");
}

void MoleController::Log(const std::u16string& line) {
  engine::Log::Info(u"[MoleController] " + line);
}

// ---- the start --------------------------------------------------------------------------------

void MoleController::Update() {
  if (_started) return;
  _started = true;
  // The words must be in place before StartGame, which works out the time from their number.
  reviewString = HZuvo::Me().Dashboard().reviewWords();
  StartGame();
  _timer = StartCoroutine(Ticks(), "UpdateTimer");
}

engine::Task MoleController::Ticks() {
  // Every whole second from the start, whatever frame each tick lands on.
  auto now = [] { return engine::Engine::Current().Time().TimeSeconds(); };
  double next = now();
  for (;;) {
    // `next` moves by exact seconds, so lateness does not add up: a tick that lands at 1.02 s is
    // followed by a wait of 0.98 s.
    next += 1;
    co_await engine::Seconds(next - now());
    UpdateTimer();
  }
}

void MoleController::StartGame() {
  if (engine::GameObject* g = outOfTimeText.Get()) g->SetActive(false);
  if (engine::GameObject* g = bombText.Get()) g->SetActive(false);
  if (engine::GameObject* g = gameUI.Get()) g->SetActive(true);
  for (size_t i = 0; i < moles.size(); ++i) {
    OnEveryMole* m = moles[i].Get();
    if (!m) continue;
    m->StartHide();
    // The index is the position in `moles`, with empty entries counted.
    m->moleIndex = static_cast<int>(i);
  }
  currentMoleGroup.clear();
  // Three characters give 30 seconds.
  timeRemaining = kSecondsPerCharacter * static_cast<float>(reviewString.size());
  score = 0;
  if (engine::Text* t = scoreText.Get()) t->SetText(u"0");
  // Must be set before the group task starts, because its loop tests the flag first.
  playing = true;
  _startedAt = engine::Engine::Current().Time().TimeSeconds();
  if (engine::Text* t = timeText.Get()) t->SetText(MoleNumber(timeRemaining));
  Log(u"开始[" + reviewString + u"] 时间[" + MoleNumber(timeRemaining) + u"]");
  moleGroupCoroutine = StartCoroutine(MoleGroupCoroutine(), "MoleGroupCoroutine");
}

// ---- the groups -------------------------------------------------------------------------------

engine::Task MoleController::MoleGroupCoroutine() {
  engine::Ref<Moles> self(this);
  while (self && self->playing) {
    co_await self->ActivateNewMoleGroup();
    // Each wait may outlast the game or the component, so both are tested again before any member
    // is used.
    if (!self || !self->playing) co_return;
    co_await DeactivateCurrentMoleGroup(self);
    if (!self || !self->playing) co_return;
    co_await engine::Seconds(self->groupWaitDuration);
  }
}

engine::Task MoleController::ActivateNewMoleGroup() {
  engine::Ref<Moles> self(this);
  currentMoleGroup.clear();
  std::vector<engine::Ref<OnEveryMole>> field;
  for (const auto& m : moles)
    if (m) field.push_back(m);
  // The asked character and the distractor need a mole each. With fewer than two the game finishes
  // at once, without GameOver's notice or delay.
  if (field.size() < 2) {
    engine::Log::Error(u"[MoleController] 地鼠只有" + MoleNumber(static_cast<float>(field.size())) +
                       u"只，凑不成一组：结束");
    playing = false;
    Finish();
    co_return;
  }
  // Takes the drawn mole out of `field`, so no mole gets two roles in one group.
  auto take = [&field] {
    const int i = engine::Random::Range(0, static_cast<int>(field.size()));
    engine::Ref<OnEveryMole> m = field[i];
    field.erase(field.begin() + i);
    return m;
  };
  const std::u16string asked = GetContent();
  engine::Ref<OnEveryMole> right = take();
  currentMoleGroup.push_back(right);
  right->ActivateSpecial(asked, true);
  const std::u16string other = GetConfusionContent();
  engine::Ref<OnEveryMole> wrong = take();
  currentMoleGroup.push_back(wrong);
  wrong->ActivateSpecial(other, false);
  std::u16string third = u"无";
  if (!field.empty()) {
    engine::Ref<OnEveryMole> plain = take();
    currentMoleGroup.push_back(plain);
    plain->Activate(1);
    third = OnEveryMole::TypeName(plain->moleType);
  }
  Log(u"题目[" + asked + u"] 干扰[" + other + u"] 第三只[" + third + u"]");
  HZuvo::Me().PlaySingleWordAudio(asked);
  float elapsed = 0;
  // Ends when the time is up or when the group has been emptied, which DeactivateCurrentMoleGroup
  // does after a hit group has sunk. `self` is tested first because the component may have gone
  // during the frame wait.
  while (self && elapsed < self->groupDuration && !self->currentMoleGroup.empty()) {
    co_await engine::NextFrame();
    elapsed += engine::Engine::Current().Time().DeltaTime();
  }
}

engine::Task MoleController::DeactivateCurrentMoleGroup(engine::Ref<MoleController> game) {
  MoleController* g = game.Get();
  if (!g) co_return;
  std::vector<engine::TaskHandle> sinking;
  // All moles start sinking before any is waited for, so the wait lasts as long as the slowest
  // one, not the sum. A mole whose task is not running is not waited for.
  for (const auto& m : g->currentMoleGroup)
    if (OnEveryMole* mole = m.Get())
      if (engine::TaskHandle h = mole->StartHide(); h.IsRunning()) sinking.push_back(h);
  for (engine::TaskHandle& h : sinking) co_await h;
  // The game is looked up again because it may have been destroyed during the waits.
  if (MoleController* now = game.Get()) now->currentMoleGroup.clear();
}

// ---- scoring and the clock --------------------------------------------------------------------

std::u16string MoleController::GetContent() const {
  // On an empty string this gives an empty string and does not throw.
  return reviewString.substr(0, 1);
}

std::u16string MoleController::GetConfusionContent() const {
  return HZuvo::Me().GetConfusionOptionOnWrong(GetContent(), u"");
}

void MoleController::AddScore() {
  ++score;
  if (engine::Text* t = scoreText.Get()) t->SetText(MoleNumber(static_cast<float>(score)));
}

void MoleController::RemoveFirstReviweWord() {
  if (!reviewString.empty()) reviewString.erase(0, 1);
  if (reviewString.empty()) GameOver(kAllHit);
}

void MoleController::UpdateTimer() {
  // GameOver leaves the clock task running, and this test turns its later ticks into no-ops.
  if (!playing || timeRemaining <= 0) return;
  timeRemaining -= 1;
  if (engine::Text* t = timeText.Get()) t->SetText(MoleNumber(timeRemaining));
  if (timeRemaining <= 0) GameOver(kOutOfTime);
}

void MoleController::TriggerFireworks() {
  engine::Log::Info(u"烟花效果触发！");
}

void MoleController::HitBomb() {
  TriggerFireworks();
}

// ---- the end ----------------------------------------------------------------------------------

void MoleController::GameOver(int type) {
  // The first ending wins: a last hit and a timeout close together show one notice and schedule
  // one finish.
  if (_over) return;
  _over = true;
  // Despite its name, `bombText` is the notice for having hit every character; any other type
  // shows the timeout notice.
  engine::GameObject* notice = (type == kAllHit ? bombText : outOfTimeText).Get();
  if (notice) notice->SetActive(true);
  // Every mole stays where it is now.
  for (const auto& m : moles) {
    OnEveryMole* mole = m.Get();
    if (!mole) continue;
    mole->hittable = false;
    mole->isVisible = false;
    // This also ends a group sink that runs as a task on a tapped mole.
    mole->StopAllCoroutines();
  }
  playing = false;
  if (moleGroupCoroutine.IsRunning()) StopCoroutine(moleGroupCoroutine);
  char lasted[32];
  std::snprintf(lasted, sizeof lasted, "%.1f",
                engine::Engine::Current().Time().TimeSeconds() - _startedAt);
  Log(std::u16string(type == kAllHit ? u"全部答对" : u"时间到") + u" 得分[" +
      MoleNumber(static_cast<float>(score)) + u"] 历时[" + engine::ToUtf16(lasted) + u"秒]");
  engine::Ref<Moles> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (Moles* me = self.Get()) me->Finish();
      },
      kEndDelay);
}

void MoleController::Finish() {
  // Finish can be reached from GameOver's delayed call or straight from a group that lacks moles;
  // the flag keeps the report to one.
  if (_ended) return;
  _ended = true;
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::MainLine_WhackAMole_Finish);
}

}  // namespace zuvo
