/*
 * Four toggles are loaded from HPrefs in Awake, read back as one text and only then given
 * listeners that pass later changes to the study scene component. Confirm compares a fresh reading
 * with that first text: an equal one closes the box, a different one opens the parents' gate,
 * whose right answer leads to Save. Within this class HPrefs is written in Save alone, so the
 * other ways out leave the stored settings as they were. Every way out ends in DestroyBox.
 */
#include "study/ConfigGameElementsBox.h"

#include "core/HZuvo.h"
#include "core/ParentControlQuestion.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Toggle.h"
#include "services/DialogueBoxOnParentControl.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

namespace {

// A missing toggle reads as "False", the same as one that is off.
std::u16string BoolText(const engine::Ref<engine::Toggle>& t) {
  return t.Get() && t->IsOn() ? u"True" : u"False";
}

// Uses SetIsOn, not the silent setter Awake uses, so a change made by these helpers is meant to
// reach the listeners like a tap.
void Set(const engine::Ref<engine::Toggle>& t, bool on) {
  if (engine::Toggle* x = t.Get()) x->SetIsOn(on);
}

}  // namespace

void ConfigGameElementsBox::Describe(engine::FieldList<ConfigGameElementsBox>& f) {
  using C = ConfigGameElementsBox;
  f.Field("toggleShowMonster", &C::toggleShowMonster)
      .Field("toggleShowBtnAttack", &C::toggleShowBtnAttack)
      .Field("toggleShowBtnJump", &C::toggleShowBtnJump)
      .Field("toggleShowBtnMove", &C::toggleShowBtnMove)
      .Field("btnConfirm", &C::btnConfirm)
      .Field("btnCancel", &C::btnCancel);
}

void ConfigGameElementsBox::Register() {
  using C = ConfigGameElementsBox;
  engine::ComponentType::Register<C>("ConfigGameElementsBox");
  // These four can be called by name; confirm and cancel are attached in Awake instead.
  engine::Methods::Register<C>("OpenMoveToggle", &C::OpenMoveToggle);
  engine::Methods::Register<C>("OpenOtherThreeToggles", &C::OpenOtherThreeToggles);
  engine::Methods::Register<C>("CloseOtherThreeToggles", &C::CloseOtherThreeToggles);
  engine::Methods::Register<C>("DestroyBox", &C::DestroyBox);
}

void ConfigGameElementsBox::Awake() {
  HPrefs& prefs = HPrefs::Me();
  // The settings first, without the live actions, so that opening changes nothing.
  struct Row {
    engine::Ref<engine::Toggle>* toggle;
    bool on;
    void (FlowLineStudySceneMono::*apply)(bool);
  } rows[] = {
      {&toggleShowMonster, prefs.ShowMonster(), &FlowLineStudySceneMono::OnToggleShowMonster},
      {&toggleShowBtnAttack, prefs.ShowBtnAttack(), &FlowLineStudySceneMono::OnToggleShowBtnAttack},
      {&toggleShowBtnJump, prefs.ShowBtnJump(), &FlowLineStudySceneMono::OnToggleShowBtnJump},
      {&toggleShowBtnMove, prefs.ShowBtnMove(), &FlowLineStudySceneMono::OnToggleShowBtnMove},
  };
  for (const Row& row : rows)
    if (engine::Toggle* t = row.toggle->Get()) t->SetIsOnWithoutNotify(row.on);
  // Read back from the toggles rather than from HPrefs, so a missing toggle counts as "False" both
  // here and at confirm and cannot look like a change.
  _originValue = CurrentSelection();
  for (const Row& row : rows) {
    engine::Toggle* t = row.toggle->Get();
    if (!t) continue;
    // Copied out because `rows` ends with Awake while the listener lives on.
    auto apply = row.apply;
    t->onValueChanged.AddListener([apply](bool on) {
      HZuvo::Me().PlayClick(false);
      // Looked up at each change, so with no scene up the toggle still flips and clicks but
      // nothing else happens.
      if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
        (scene->*apply)(on);
    });
  }
  engine::Ref<ConfigGameElementsBox> self(this);
  if (engine::Button* b = btnConfirm.Get())
    b->onClick.AddListener([self] {
      if (ConfigGameElementsBox* me = self.Get()) me->OnClickConfirm();
    });
  if (engine::Button* b = btnCancel.Get())
    b->onClick.AddListener([self] {
      if (ConfigGameElementsBox* me = self.Get()) me->OnClickCancel();
    });
}

std::u16string ConfigGameElementsBox::CurrentSelection() const {
  // Monster and move on with the other two off gives "TrueFalseFalseTrue". The order must stay
  // fixed, since the texts are compared whole.
  return BoolText(toggleShowMonster) + BoolText(toggleShowBtnAttack) +
         BoolText(toggleShowBtnJump) + BoolText(toggleShowBtnMove);
}

void ConfigGameElementsBox::OpenMoveToggle() { Set(toggleShowBtnMove, true); }

void ConfigGameElementsBox::OpenOtherThreeToggles() {
  // Monster is left alone here, whereas CloseOtherThreeToggles leaves move alone.
  Set(toggleShowBtnAttack, true);
  Set(toggleShowBtnJump, true);
  Set(toggleShowBtnMove, true);
}

void ConfigGameElementsBox::CloseOtherThreeToggles() {
  Set(toggleShowMonster, false);
  Set(toggleShowBtnAttack, false);
  Set(toggleShowBtnJump, false);
}

void ConfigGameElementsBox::OnClickConfirm() {
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(false);
  _currentValue = CurrentSelection();
  // States are compared, not taps: a toggle switched off and on again needs no gate.
  if (_currentValue == _originValue) {
    DestroyBox();
    return;
  }
  DialogueBoxOnParentControl* gate = facade.CreateBox_ParentControl(
      kGateText, true, 1, true, questionType::OneDigitmultiplyOperation);
  if (!gate) {
    engine::Log::Warning("[ConfigGameElementsBox] no parents' gate: nothing saved");
    DestroyBox();
    return;
  }
  engine::Ref<ConfigGameElementsBox> self(this);
  // The box may be gone by the time the gate answers, so each callback checks its Ref first.
  gate->OnRight([self] {
        if (ConfigGameElementsBox* me = self.Get()) me->Save();
      })
      ->OnCancel([self] {
        if (ConfigGameElementsBox* me = self.Get()) me->DestroyBox();
      })
      ->OnWrong([self] {
        if (ConfigGameElementsBox* me = self.Get()) me->DestroyBox();
      });
}

void ConfigGameElementsBox::OnClickCancel() {
  HZuvo::Me().PlayClick(false);
  DestroyBox();
}

void ConfigGameElementsBox::Save() {
  HPrefs& prefs = HPrefs::Me();
  auto on = [](const engine::Ref<engine::Toggle>& t) { return t.Get() && t->IsOn(); };
  prefs.SetShowMonster(on(toggleShowMonster));
  prefs.SetShowBtnAttack(on(toggleShowBtnAttack));
  prefs.SetShowBtnJump(on(toggleShowBtnJump));
  const bool move = on(toggleShowBtnMove);
  // Must run before SetShowBtnMove, or the old value is lost and the player is never told. With
  // true stored and the toggle off, ToggleAutoMode gets false.
  if (prefs.ShowBtnMove() != move) {
    engine::Log::Info(u"修改了角色控制的功能");
    if (Player* p = Player::Current()) p->ToggleAutoMode(move);
  }
  prefs.SetShowBtnMove(move);
  // Comes after all four writes, because closing puts the road back to what the settings now say.
  DestroyBox();
}

void ConfigGameElementsBox::DestroyBox() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->ResetBtns();
  engine::Destroy(gameObject());
}

}  // namespace zuvo
