// The road HUD of the study scene component: coins flying into the score bar, the master mark,
// the rank-up show and the pet, the move button's hint, the weapons, the toggles, the current
// character's flash and the oracle pictures.
#include <algorithm>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/LevelResult.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "services/MyButton.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/LevelScoreBar.h"
#include "study/PetAnimalController.h"
#include "study/Player.h"
#include "study/PromotionAnimation.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kLoop = u"loop";
constexpr std::u16string_view kBowIcon = u"箭";
constexpr std::u16string_view kStickIcon = u"棍子";
constexpr float kCoinFlight = 0.4f;
// Height a coin gains above its starting y, reached halfway through the flight in JumpToTarget.
constexpr float kCoinArc = 2.5f;

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.Get()) o->SetActive(on);
}
// For references to components: it switches the object that carries the component. A Ref to a
// GameObject picks the plain overload above, since a non-template function wins on an equal match.
// An empty reference is ignored in both.
template <class C>
void SetActive(const engine::Ref<C>& c, bool on) {
  if (C* o = c.Get()) o->gameObject()->SetActive(on);
}

// A UI Text is preferred and a TextMesh is used only when there is none. The search includes
// inactive children, so a hidden label can be changed too.
void SetAnyText(engine::GameObject* g, std::u16string_view text) {
  if (!g) return;
  if (auto* t = g->GetComponentInChildren<engine::Text>(true))
    t->text = std::u16string(text);
  else if (auto* m = g->GetComponentInChildren<engine::TextMesh>(true))
    m->SetText(std::u16string(text));
}

// Erases each 主 in the name, not just one at the end; the '*' that BecomeMaster adds in front of
// it stays, so "A*主" becomes "A*".
std::u16string WithoutMasterMark(std::u16string name) {
  std::erase(name, u'主');
  return name;
}

}  // namespace

FlowLineStudySceneMono::HudHooks& FlowLineStudySceneMono::hudHooks() {
  // The hooks belong to the current engine and not to this component, so they are reached the same
  // way whichever scene component asks.
  return engine::Engine::Current().Local<HudHooks>();
}

// ---- Set-up ---------------------------------------------------------------------------------

void FlowLineStudySceneMono::AwakeHud() {
  if (LevelScoreBar* bar = scoreBar.Get()) {
    // The bar keeps these callbacks, so they hold a Ref and not `this`: if the bar calls after the
    // component is gone, nothing happens.
    engine::Ref<FlowLineStudySceneMono> self(this);
    bar->doLevelUp = [self] {
      if (FlowLineStudySceneMono* me = self.Get()) me->PlayLevelUpAnim();
    };
    bar->createNewPet = [self](const std::u16string& petName) {
      if (FlowLineStudySceneMono* me = self.Get()) me->CreateNewPetOnLevelUp(petName);
    };
  }
}

void FlowLineStudySceneMono::FirstRunHud() {
  // Read ahead of the review check, so OnButtonClick has a valid arrow state in a review scene
  // too; the button set-up below is skipped there.
  _stillHasArrow = HPrefs::Me().ArrowCount() > 0;
  if (IsReviewScene()) return;
  // The buttons follow the settings from the first frame on; no hint round a hidden button.
  ResetBtns();
  if (!HPrefs::Me().ShowBtnMove()) PauseAnimation();
  SetAttackCount(HPrefs::Me().ArrowCount());
}

// ---- Coins ----------------------------------------------------------------------------------

float FlowLineStudySceneMono::CoinRowX(float startX, float w, float gap, int i, int score) {
  // Gives the x of coin i in a row around startX. With w = 1, gap = 0.05, score = 3 and startX =
  // 0, the row's half width is (3 + 0.1) / 2 = 1.55, so the coins stand at 0.5 - 1.55 = -1.05,
  // then 0, then 1.05.
  return startX + w / 2 + static_cast<float>(i) * (w + gap) -
         (static_cast<float>(score) * w + static_cast<float>(score - 1) * 0.05f) / 2;
}

void FlowLineStudySceneMono::CollectScoreForLevelUp(std::u16string_view type, int score,
                                                    engine::Vec3 start,
                                                    std::span<const engine::Vec3> path) {
  engine::GameObject* model = centerCoin.Get();
  float w = 0, gap = 0.05f, delay = 0.1f;
  auto width = [](engine::GameObject* g) {
    auto* r = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->WorldBounds().width : 0.f;
  };
  // The width comes from centerCoin for both kinds, and silver halves it below. Without that
  // template or its SpriteRenderer it is 0, and the coins of a row are then only `gap` apart.
  w = width(model);
  if (type == u"silver") {
    model = silverCoin.Get();
    gap = 0.15f;
    w *= 0.5f;
    delay = 2.4f;
  }
  if (!model) {
    engine::Log::Warning("[FlowLineStudySceneMono] no coin template for " + engine::ToUtf8(type));
    return;
  }
  // std::max keeps a negative score from turning into a huge unsigned number in the comparison. An
  // empty path is the normal case and gives no warning: the whole row is then laid out around
  // `start`.
  if (!path.empty() && path.size() < static_cast<size_t>(std::max(score, 0)))
    engine::Log::Warning("[FlowLineStudySceneMono] coin path of " + std::to_string(path.size()) +
                         " points for " + std::to_string(score) +
                         " coins: the rest start in the row");
  for (int i = 0; i < score; ++i) {
    engine::GameObject* coin = engine::Instantiate(model, gameObject(), false);
    // The name carries the coin's kind to JumpToTarget, which tells silver from the rest by the
    // prefix "silver"; changing the format here changes what a coin is worth there.
    coin->SetName(std::u16string(type) + u"." + engine::ToUtf16(std::to_string(i)));
    coin->SetLocalScale(model->LocalScale());
    coin->SetActive(true);
    if (static_cast<size_t>(i) < path.size())
      coin->SetPosition(path[static_cast<size_t>(i)]);
    else
      coin->SetPosition({CoinRowX(start.x, w, gap, i, score), start.y, start.z});
    // Coins leave one after another, 0.07 s apart. The third centre coin (i = 2) waits 0.1 + 0.14
    // = 0.24 s and flies 0.4 s, so it lands about 0.64 s after the call. Silver coins begin at 2.4
    // s instead of 0.1 s.
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this, JumpToTarget(i, engine::Ref<engine::GameObject>(coin), delay + 0.07f * i), __FILE__,
        __LINE__, "CollectScoreForLevelUp");
  }
  // One sound serves the whole batch, timed 0.1 s after the first coin sets off.
  HZuvoExtension::MyInvoke(
      this, [] { HZuvo::Me().PlayAudioBySO(13, 5, nullptr, 1); }, delay + 0.1f);
}

engine::Task FlowLineStudySceneMono::JumpToTarget(int /*index*/,
                                                  engine::Ref<engine::GameObject> coin,
                                                  float delay) {
  co_await engine::Seconds(delay);
  // Without a score bar the coins fly to this component's own position, so the flight still has an
  // end and the coins are still destroyed.
  auto handle = [this]() -> engine::Vec3 {
    LevelScoreBar* bar = scoreBar.Get();
    return bar ? bar->HandleWorldPoint() : gameObject()->Position();
  };
  // The coin can be destroyed while this task sleeps, so it is looked up again through the Ref
  // after each wait, and the task ends quietly when it is gone.
  if (!coin.Get()) co_return;
  const engine::Vec3 s = coin->Position();
  const engine::Vec3 e = handle();
  float elapsed = 0;
  while (elapsed < kCoinFlight) {
    engine::GameObject* c = coin.Get();
    if (!c) co_return;
    const float t = elapsed / kCoinFlight;
    const float k = std::clamp(t, 0.f, 1.f);
    // x and z move evenly towards the target, while y follows a parabola on top of the starting
    // height: the factor is 0 at t = 0, 0.75 at t = 0.25 (1.875 up) and 1 at t = 0.5 (2.5 up),
    // then falls back to 0 at t = 1.
    c->SetPosition({s.x + (e.x - s.x) * k, s.y + kCoinArc * (1 - 4 * (t - 0.5f) * (t - 0.5f)),
                    s.z + (e.z - s.z) * k});
    co_await engine::NextFrame();
    elapsed += engine::Engine::Current().Time().DeltaTime();
  }
  engine::GameObject* c = coin.Get();
  if (!c) co_return;
  // The target is asked for again instead of reusing `e`, because the bar's handle may have moved
  // during the flight. This also gives the coin the handle's height, which the arc does not aim
  // at.
  c->SetPosition(handle());
  const bool silver = c->Name().starts_with(u"silver");
  // Points are added per landed coin, so the bar grows with the arrivals: ten silver coins count
  // as much as one centre coin. A coin destroyed in flight adds nothing.
  if (LevelScoreBar* bar = scoreBar.Get()) bar->UpdateAndCheckForLevelUp(silver ? 0.1f : 1.f);
  engine::Destroy(c);
}

// ---- Master mark ----------------------------------------------------------------------------

void FlowLineStudySceneMono::BecomeMaster(engine::GameObject* enemy) {
  if (!enemy) return;
  // The previous master may be gone already: only a live one is renamed.
  if (engine::GameObject* previous = _playerTrigger.Get())
    previous->SetName(WithoutMasterMark(previous->Name()));
  // Replaced only after the old master's name is restored. If the same enemy is chosen twice, its
  // mark is first removed and then added again, so the name never holds two 主 from here.
  _playerTrigger.Reset(enemy);
  if (engine::PositionConstraint* mark = _masterMark.Get()) {
    // The mark gets its new source before it is switched on, so it is already tied to this enemy
    // when it appears.
    HZuvoExtension::Zuvo_SetSource(mark, enemy);
    if (!mark->gameObject()->ActiveSelf()) mark->gameObject()->SetActive(true);
  }
  enemy->SetName(enemy->Name() + u"*主");
}

void FlowLineStudySceneMono::ShowMasterMark() {
  if (engine::PositionConstraint* mark = _masterMark.Get()) mark->gameObject()->SetActive(true);
}

void FlowLineStudySceneMono::HideMasterMark() {
  if (engine::PositionConstraint* mark = _masterMark.Get()) mark->gameObject()->SetActive(false);
}

// ---- Rank-up show and pet -------------------------------------------------------------------

void FlowLineStudySceneMono::PlayLevelUpAnim() {
  // Stages the show in a fixed order: name the badges, hide them, blank the player's label,
  // prepare the shared show object, then activate it. The end callback brings the badges and the
  // label back.
  LevelScoreBar* bar = scoreBar.Get();
  if (!bar || !bar->leftText.Get() || !bar->rightText.Get()) {
    engine::Log::Warning("[FlowLineStudySceneMono] no score bar badges: no rank-up show");
    return;
  }
  engine::GameObject* l = bar->leftText->gameObject()->Parent();
  engine::GameObject* r = bar->rightText->gameObject()->Parent();
  if (!l || !r) return;
  // The badge objects take the rank titles as their names. This has to come before GetNextLevel
  // below, which reads the right badge's name to find the rank after it.
  l->SetName(bar->leftText->text);
  r->SetName(bar->rightText->text);
  engine::Ref<engine::GameObject> lRef(l), rRef(r);
  // Switches the parent of a badge, not the badge itself. The Refs let the end callback run later
  // even if the badges have been destroyed by then.
  auto parentActive = [](const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.Get())
      if (engine::GameObject* p = o->Parent()) p->SetActive(on);
  };
  parentActive(lRef, false);
  parentActive(rRef, false);
  const std::u16string next = LevelScoreBar::GetNextLevel(r->Name());
  // The show is given the place of the player's rank label, or this component's position when
  // there is no player or label. The label is emptied here and filled again by ShowLevel when the
  // show ends.
  engine::Vec3 labelAt = gameObject()->Position();
  if (Player* p = player.Get())
    if (engine::GameObject* label = p->showingLevel.Get()) {
      SetAnyText(label, u"");
      label->SetName(u"");
      labelAt = label->Position();
    }
  if (!_levelUpAnim.Get()) {
    auto model = HZuvo::Me().MyLoad<engine::Template>(
        std::u16string(HZuvo::kSharedFolder) + u"预制体-积分升官动画", UserType::CurrentScene);
    if (!model || !model->Root()) {
      engine::Log::Warning("[FlowLineStudySceneMono] no rank-up show template");
      parentActive(lRef, true);
      parentActive(rRef, true);
      return;
    }
    // Created once, kept in _levelUpAnim and reused by later rank-ups. It is switched off at once
    // so that it is not left running before SetupAndActivate has its data.
    engine::GameObject* show = engine::Instantiate(model->Root());
    show->SetActive(false);
    _levelUpAnim.Reset(show);
  }
  engine::GameObject* show = _levelUpAnim.Get();
  // A show still active from an earlier rank-up is switched off first, so that SetActive(true) at
  // the end is a real change of state and not a call without effect.
  if (show->ActiveSelf()) show->SetActive(false);
  auto* anim = show->GetComponent<PromotionAnimation>();
  if (!anim) {
    engine::Log::Warning("[FlowLineStudySceneMono] the rank-up show has no PromotionAnimation");
    parentActive(lRef, true);
    parentActive(rRef, true);
    return;
  }
  anim->SetupAndActivate(l, r, next, labelAt);
  engine::Ref<FlowLineStudySceneMono> self(this);
  // Added before the show is activated, so even a very short show finds it. The title is read
  // before the bar is reset. The badges are restored outside the check on the component, so they
  // return even if this component is gone.
  anim->onAnimationEnd.push_back([self, lRef, rRef, parentActive] {
    if (FlowLineStudySceneMono* me = self.Get()) {
      LevelScoreBar* b = me->scoreBar.Get();
      if (Player* p = me->player.Get(); p && b) p->ShowLevel(b->GetCurrentTitle());
      if (b) b->ResetAndUpdateProgressBar();
    }
    parentActive(lRef, true);
    parentActive(rRef, true);
  });
  show->SetActive(true);
}

void FlowLineStudySceneMono::CreateNewPetOnLevelUp(std::u16string_view petName) {
  engine::GameObject* holder = petParent.Get();
  if (!holder) return;
  // The template first: without one the pet the child has stays.
  const engine::GameObject* model = PetAnimalController::FindPetTemplate(petName);
  if (!model) {
    engine::Log::Warning(u"[FlowLineStudySceneMono] 没有宠物模板[" + std::u16string(petName) +
                         u"]，保留现在的宠物");
    return;
  }
  // A PetAnimalController on the holder does the exchange itself. Only without one is the first
  // child treated as the old pet, destroyed and replaced by a copy of the template.
  if (auto* controller = holder->GetComponent<PetAnimalController>()) {
    controller->ReplacePet(model, petName);
    return;
  }
  if (holder->ChildCount() > 0) engine::Destroy(holder->Child(0));
  engine::Instantiate(model, holder, false);
}

void FlowLineStudySceneMono::OnClickPet() {
  ShowAndPlayTip(kLoop);
  auto wall = HZuvo::Me().MyLoad<engine::Template>(
      std::u16string(HZuvo::kSharedFolder) + u"预制体-角色贴纸墙", UserType::CurrentScene);
  engine::GameObject* canvas = HZuvo::Me().GetCanvas();
  if (!wall || !wall->Root() || !canvas) {
    engine::Log::Warning("[FlowLineStudySceneMono] no sticker wall");
    return;
  }
  engine::Instantiate(wall->Root(), canvas, false);
}

void FlowLineStudySceneMono::OnClickPlayerFootText() {
  // While a link is being studied the tap is ignored; otherwise it acts like a tap on the score
  // bar.
  if (IsStudying()) return;
  if (LevelScoreBar* bar = scoreBar.Get()) bar->OnClickBar();
}

int FlowLineStudySceneMono::GetCurrentLevelInt() {
  // Worked out from the saved score and not from the bar, so it also answers when there is no
  // score bar.
  return HZuvo::CalculateLevel(HPrefs::Me().LevelScore()).CurrentLevelIdx;
}
std::u16string FlowLineStudySceneMono::GetLevelNameByIdx(int index) {
  return LevelScoreBar::GetLevelNameByIdx(index);
}
int FlowLineStudySceneMono::GetLevelThresholdByIdx(int index) {
  return LevelScoreBar::GetLevelThresholdByIdx(index);
}

// ---- Move-button hint -----------------------------------------------------------------------

void FlowLineStudySceneMono::ShowAndPlayTip(std::u16string_view tweenId) {
  if (!HPrefs::Me().ShowBtnMove()) return;
  engine::GameObject* tip = tipCircleBtnMove.Get();
  if (!tip) return;
  if (!tip->ActiveSelf()) {
    tip->SetActive(true);
    engine::TweenAnimation::RestartById(tip, tweenId);
  }
  // A "loop" animation that is already playing is left alone, so repeated calls do not throw it
  // back to its start. In any other case the asked animation is restarted, even if the hint was
  // visible already.
  bool looping = false;
  for (auto* a : tip->GetComponentsInChildren<engine::TweenAnimation>(true))
    if (a->id == kLoop && a->IsPlaying()) looping = true;
  if (!looping) engine::TweenAnimation::RestartById(tip, tweenId);
}

void FlowLineStudySceneMono::PauseAnimation() {
  engine::GameObject* tip = tipCircleBtnMove.Get();
  if (!tip || !tip->ActiveSelf()) return;
  // Paused before hiding, so the loop does not count as playing while the hint is off; the next
  // ShowAndPlayTip then finds it inactive and restarts it.
  engine::TweenAnimation::PauseById(tip, kLoop);
  tip->SetActive(false);
}

void FlowLineStudySceneMono::LetPlayerAutoMove() {
  if (Player* p = player.Get()) p->ToggleAutoMode(false);
  // A tap on a door while the word entry waits for its own tap: the walk has begun all the same.
  if (FlowLineNewWordEnter::HasInstance())
    if (FlowLineNewWordEnterMono* entry = FlowLineNewWordEnter::Instance().myMono.Get())
      entry->StopWaiting();
}

void FlowLineStudySceneMono::HideThreeBtns() {
  SetActive(btnJump, false);
  SetActive(btnMove, false);
  SetActive(btnPlayerAttack, false);
}

bool FlowLineStudySceneMono::IsStudying() const {
  // The state is read from the move button: missing, or hidden by itself or by a parent, means
  // studying. HideThreeBtns therefore changes this answer, and so does switching the move button
  // off in the settings.
  MyButton* move = btnMove.Get();
  return !move || !move->gameObject()->ActiveInHierarchy();
}

// ---- Weapons --------------------------------------------------------------------------------

engine::GameObject* FlowLineStudySceneMono::AttackIcon(std::u16string_view name) const {
  engine::GameObject* attack = btnPlayerAttack.Get();
  auto* note = attack ? attack->GetComponent<Note>() : nullptr;
  if (!note) return nullptr;
  // The button's Note lists the weapon icons as its siblings, and an icon is found by its object
  // name. The result is null without a button, a Note or a matching icon.
  for (const auto& s : note->mySiblings)
    if (engine::GameObject* g = s.Get(); g && g->Name() == name) return g;
  return nullptr;
}

void FlowLineStudySceneMono::SwitchButtonStatus(std::u16string_view buttonName) {
  engine::GameObject* attack = btnPlayerAttack.Get();
  if (!attack) return;
  // The button's own name records the weapon shown, and only the icon of the same name stays
  // active. A name that matches no icon hides them all.
  attack->SetName(std::u16string(buttonName));
  if (auto* note = attack->GetComponent<Note>())
    for (const auto& s : note->mySiblings)
      if (engine::GameObject* g = s.Get()) g->SetActive(g->Name() == buttonName);
}

void FlowLineStudySceneMono::SetAttackCount(int total) {
  engine::GameObject* attack = btnPlayerAttack.Get();
  if (!attack) return;
  // The count is the child text that is not a weapon icon.
  auto* note = attack->GetComponent<Note>();
  // An icon may carry a Text of its own, so the Note's siblings are excluded by identity;
  // otherwise the number could overwrite an icon.
  auto isIcon = [note](const engine::GameObject* g) {
    if (note)
      for (const auto& s : note->mySiblings)
        if (s.Get() == g) return true;
    return false;
  };
  for (const auto& child : attack->Children())
    if (auto* t = child->GetComponent<engine::Text>(); t && !isIcon(child.get())) {
      t->text = engine::ToUtf16(std::to_string(total));
      return;
    }
}

bool FlowLineStudySceneMono::OnButtonClick(bool isDown) {
  // Returns true while the bow handles the press. With the stick it returns false and leaves the
  // press to the caller.
  if (_currentWeaponState == _weaponState::Stick) return false;
  if (_stillHasArrow) {
    // The bow shoots on release; the press down is only reported as handled.
    if (!isDown)
      if (Player* p = player.Get()) p->Shoot();
    return true;
  }
  // Arrows have run out but the state was not yet Stick: button, weapon and state change together,
  // and this same press already counts as one for the stick.
  SwitchButtonStatus(kStickIcon);
  hudHooks().SwitchAttackToStick();
  _currentWeaponState = _weaponState::Stick;
  return false;
}

void FlowLineStudySceneMono::UpdateArrowCount(int change, int total) {
  if (total <= 0) {
    _stillHasArrow = false;
    _currentWeaponState = _weaponState::Stick;
    SwitchButtonStatus(kStickIcon);
    hudHooks().SwitchAttackToStick();
    return;
  }
  _stillHasArrow = true;
  // During the stab the weapon is not changed. Only needChangeToBow is noted, and neither the
  // count nor the state is touched; ChangeToBow reads the count afresh, so `total` need not be
  // kept.
  if (isPlayingStabReady) {
    needChangeToBow = true;
    return;
  }
  // Only the first arrow after having none brings out the bow. With change = 1 and total = 1 the
  // switch is played; with change = 1 and total = 5 only the number is refreshed.
  if (change == 1 && total == 1) {
    hudHooks().PlaySwitchWeaponAnim(0, 1);
    hudHooks().SwitchBow();
    SwitchButtonStatus(kBowIcon);
  }
  SetAttackCount(total);
  _currentWeaponState = _weaponState::Bow;
}

void FlowLineStudySceneMono::ChangeToBow() {
  _currentWeaponState = _weaponState::Bow;
  SwitchButtonStatus(kBowIcon);
  hudHooks().SwitchBow();
  HudHooks& h = hudHooks();
  // The live count is used when its hook is wired, and the saved count otherwise.
  SetAttackCount(h.ArrowCount.Wired() ? h.ArrowCount() : HPrefs::Me().ArrowCount());
}

void FlowLineStudySceneMono::ReleaseBtnsDown() {
  if (IsReviewScene()) return;
  HZuvo::Me().PlayClick(false);
  // Raises the release event of both buttons from code, so that whatever listens for a release is
  // told even though no finger was lifted. The review scene is left out.
  if (engine::GameObject* attack = btnPlayerAttack.Get())
    if (auto* b = attack->GetComponent<MyButton>()) b->onPointUp.Invoke();
  if (MyButton* jump = btnJump.Get()) jump->onPointUp.Invoke();
}

// ---- Toggles --------------------------------------------------------------------------------

void FlowLineStudySceneMono::OnToggleShowMonster(bool isShow) {
  // With listeners, both on and off are passed to them and the master mark follows. Without any,
  // switching on spawns one enemy and switching off does nothing.
  if (OnClickMonsterToggle.HasHandlers()) {
    OnClickMonsterToggle.Raise(isShow);
    if (engine::PositionConstraint* mark = _masterMark.Get()) mark->gameObject()->SetActive(isShow);
  } else if (isShow) {
    hudHooks().SpawnSingleEnemy();
  }
}

void FlowLineStudySceneMono::OnToggleShowBtnAttack(bool on) {
  SetActive(btnPlayerAttack, on);
}

void FlowLineStudySceneMono::OnToggleShowBtnJump(bool on) {
  SetActive(btnJump, on);
  if (OnClickJumpToggle.HasHandlers()) OnClickJumpToggle.Raise(on);
}

void FlowLineStudySceneMono::OnToggleShowBtnMove(bool on) {
  SetActive(btnMove, on);
  if (OnClickMoveToggle.HasHandlers()) OnClickMoveToggle.Raise(on);
}

void FlowLineStudySceneMono::ResetBtns() {
  HPrefs& prefs = HPrefs::Me();
  // In auto mode everything is switched off without looking at the settings. Both branches go
  // through the toggle methods, so listeners hear of the state as they do after a tap.
  if (HZuvo::Me().IsAutoModeOfPlayer()) {
    OnToggleShowMonster(false);
    OnToggleShowBtnAttack(false);
    OnToggleShowBtnJump(false);
    OnToggleShowBtnMove(false);
    return;
  }
  OnToggleShowMonster(prefs.ShowMonster());
  OnToggleShowBtnAttack(prefs.ShowBtnAttack());
  OnToggleShowBtnJump(prefs.ShowBtnJump());
  OnToggleShowBtnMove(prefs.ShowBtnMove());
}

// ---- Current character and oracle pictures --------------------------------------------------

void FlowLineStudySceneMono::ShowCurrentWord(engine::Vec3 /*position*/) {
  engine::GameObject* show = currentWordShow.Get();
  if (!show) return;
  auto* text = show->GetComponent<engine::Text>();
  if (!text) return;
  // A fade left from an earlier call is killed first; it would otherwise go on lowering the alpha
  // that is set back to 1 below.
  engine::TweenManager::Current().Kill(engine::TweenId(text));
  const std::u16string word = HPrefs::Me().CurrentWord();
  text->text = word;
  if (engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vec3 at = camera->gameObject()->Position();
    // Centred on the camera in x and y, but with its own z kept, so its depth in the scene does
    // not change.
    show->SetPosition({at.x, at.y, show->Position().z});
  }
  engine::Color c = text->color;
  c.a = 1;
  text->color = c;
  // The character stays fully visible for 1 s and then fades within 0.3 s. The link to `show` ends
  // the tween together with the object.
  engine::TweenFade(
      engine::Ref<engine::Graphic>(text), [](engine::Graphic& x) { return x.color; },
      [](engine::Graphic& x, engine::Color v) { x.color = v; }, 0.f, 0.3f)
      .SetDelay(1)
      .SetLink(show);
  HZuvo::Me().PlaySingleWordAudio(word);
}

const std::vector<std::shared_ptr<engine::Sprite>>& FlowLineStudySceneMono::OracleSprs() {
  if (_oracleSprs.empty() && !_oracleRead) {
    // Set before loading, so a folder that yields nothing is read once and not again on each call.
    _oracleRead = true;
    // The folder's other sheet holds the oracle-bone cards' ancient faces ("…0001"), which are
    // not the doors' cards: the road reads (and decodes) only its own sheet.
    _oracleSprs = HZuvo::Me().MyLoadAll<engine::Sprite>(
        std::u16string(HZuvo::kSharedFolder) + u"图片-古变今的缩略图/门卡", UserType::CurrentScene);
    // Null entries are dropped before the list is handed out. Callers get a reference to this
    // component's own list, so it must not be used after the component is gone.
    std::erase_if(_oracleSprs, [](const std::shared_ptr<engine::Sprite>& s) { return !s; });
  }
  return _oracleSprs;
}

}  // namespace zuvo
