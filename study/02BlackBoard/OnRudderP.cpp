/*
 * Turns rudder movement into glyph changes on the white board and flow in the attached lines.
 * Start builds the glyph sequence and fills the callbacks for picking, dragging, turning and
 * dropping; turns move _progress through that sequence, and ChangeGBJ shows the matching form. A
 * drop starts a coroutine that steps _progress back to zero, straightens the rudder and then
 * reports the stop to the controller.
 */
#include "study/02BlackBoard/OnRudderP.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/GameWhiteBlackboardMono.h"
#include "util/IDebug.h"

namespace zuvo {

void OnRudderP::Describe(engine::FieldList<OnRudderP>& f) {
  DescribeRudder(f);
  f.Field("parsForBottom", &OnRudderP::parsForBottom);
}

void OnRudderP::Register() { engine::ComponentType::Register<OnRudderP>("OnRudderP"); }

// Runs up and back down so that a full cycle ends on the form it began with: 3 forms give 0, 1, 2,
// 2, 1, 0. Zero forms give an empty list, which the callers handle.
std::vector<int> OnRudderP::BuildGlyphList(int forms) {
  std::vector<int> list;
  for (int i = 0; i < forms; ++i) list.push_back(i);
  for (int i = forms - 1; i >= 0; --i) list.push_back(i);
  return list;
}

int OnRudderP::GetNextSpriteIndex(int index, int direction, int length) {
  return length <= 0 ? 0 : (index + direction + length) % length;
}

GameWhiteBlackboardMono* OnRudderP::Board() const {
  if (FlowLineBlackboard::HasInstance()) {
    if (auto* board =
            dynamic_cast<GameWhiteBlackboardMono*>(FlowLineBlackboard::Instance().whiteWord.Get()))
      return board;
  }
  return gameObject()->GetComponentInParent<GameWhiteBlackboardMono>(true);
}

// Returns -1 when _progress lies outside the list, which includes every value while the list is
// empty.
int OnRudderP::CurrentForm() const {
  if (_progress < 0 || _progress >= static_cast<int>(_jinBianGuLst.size())) return -1;
  return _jinBianGuLst[_progress];
}

void OnRudderP::SetLines(bool running) {
  for (auto& line : allParents)
    if (OnPointParent* l = line.Get()) l->isRunning = running;
}

void OnRudderP::SetLinesClockWise(bool turnClockWise) {
  for (auto& line : allParents)
    if (OnPointParent* l = line.Get()) l->turnClockWise = turnClockWise;
}

void OnRudderP::Start() {
  OnRudderOnce::Start();
  GameWhiteBlackboardMono* board = Board();
  _jinBianGuLst = BuildGlyphList(board ? static_cast<int>(board->GBJSprites.size()) : 0);
  if (!board) engine::Log::Warning("[OnRudderP] no white board: the rudder turns no glyph");
  // The callbacks hold this reference instead of a bare pointer, and each one checks it before
  // touching the rudder.
  engine::Ref<OnRudderP> me(this);
  auto prop = [me] {
    if (OnRudderP* r = me.Get())
      if (GameWhiteBlackboardMono* b = r->Board()) b->ControlPropAnim(true);
  };
  onPickMe = [me] {
    OnRudderP* r = me.Get();
    if (!r) return;
    r->ChangeGBJ(+1);
    r->SetLines(true);
    FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_RudderPick);
  };
  onDragMe = [me] {
    if (OnRudderP* r = me.Get()) r->SetLines(true);
  };
  turnClockWise = [me] {
    if (OnRudderP* r = me.Get()) r->ChangeGBJ(+1);
  };
  turnAntiClockWise = [me] {
    if (OnRudderP* r = me.Get()) r->ChangeGBJ(-1);
  };
  propTurnWise = prop;
  propTurnAntiWise = prop;
  lineTurnWise = [me] {
    if (OnRudderP* r = me.Get()) r->SetLinesClockWise(false);
  };
  lineTurnAntiWise = [me] {
    if (OnRudderP* r = me.Get()) r->SetLinesClockWise(true);
  };
  callNowOnDrop = [me] {
    if (OnRudderP* r = me.Get()) r->SetLines(false);
  };
  onDropMe = [me] {
    OnRudderP* r = me.Get();
    if (!r) return;
    IDebug::Debug::Log(u"走了");
    // Taken before the wind-back starts, because that changes _progress. With 6 entries the half
    // is 3, so progress 4 winds with a falling z angle and progress 3 with a rising one.
    const bool clockWise = r->_progress > static_cast<int>(r->_jinBianGuLst.size()) / 2;
    // Two wind-backs at once would each step _progress and turn the rudder, so the earlier one is
    // stopped first.
    if (r->_windBack.IsRunning()) r->StopCoroutine(r->_windBack);
    r->_windBack = r->StartCoroutine(r->RestRudderRotation(clockWise), "RestRudderRotation");
  };
}

void OnRudderP::ChangeGBJ(int direction) {
  const int L = static_cast<int>(_jinBianGuLst.size());
  // Adding L keeps a step of -1 from going negative: with 6 entries, 0 goes to 5, and +1 from 5
  // goes to 0.
  if (L > 0) _progress = (_progress + direction + L) % L;
  else _progress += direction;
  if (GameWhiteBlackboardMono* board = Board()) {
    const int form = CurrentForm();
    if (form >= 0) board->ShowForm(form);
  }
}

engine::Task OnRudderP::RestRudderRotation(bool clockWise) {
  const int L = static_cast<int>(_jinBianGuLst.size());
  // An empty list resets to 0 so the loop ends on its first check; ChangeGBJ does not wrap then,
  // and counting down from a negative value would not reach 0.
  _progress = L > 0 ? _progress % L : 0;
  engine::Vec3 e = gameObject()->LocalEulerAngles();
  gameObject()->SetLocalEulerAngles({e.x, e.y, std::fmod(e.z, 360.f)});
  while (true) {
    if (_progress == 0) {
      gameObject()->SetLocalEulerAngles({0, 0, 0});
      FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_StopGuBianJin);
      co_return;
    }
    e = gameObject()->LocalEulerAngles();
    gameObject()->SetLocalEulerAngles(
        {e.x, e.y, e.z + (clockWise ? -kWindBackPerFrame : kWindBackPerFrame)});
    // Steps down whichever way the rudder rotates, so progress 4 takes four steps to reach zero,
    // showing the form at each.
    ChangeGBJ(-1);
    co_await engine::NextFrame();
  }
}

void OnRudderP::LateUpdate() {
  for (auto& line : allParents)
    if (OnPointParent* l = line.Get()) l->scrollSpeed = runningSpeed * 0.5f;
  // Withdraws the true that a turn callback passes, so each further turn has to ask again.
  if (GameWhiteBlackboardMono* board = Board()) board->ControlPropAnim(false);
}

}  // namespace zuvo
