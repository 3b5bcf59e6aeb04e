/*
 * Steps the white board's glyph through a list of forms as the wheel is dragged, then winds wheel
 * and glyph back to the first entry once it is let go. The handlers installed on waking record
 * only a direction; whether a step happens depends on how far the wheel has turned since the last
 * one. Dragging and winding back share that step and its state, the list position and the last
 * angle. When the winding ends, the controller is sent White_StopGuBianJin.
 */
#include "study/02BlackBoard/GameBlackboardRotateRudder.h"

#include <cmath>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/GameWhiteBlackboardMono.h"
#include "study/02BlackBoard/OnRudderP.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

void GameBlackboardRotateRudder::Describe(engine::FieldList<GameBlackboardRotateRudder>& f) {
  DescribeRudder(f);
}

void GameBlackboardRotateRudder::Register() {
  engine::ComponentType::Register<GameBlackboardRotateRudder>("GameBlackboardRotateRudder");
}

int GameBlackboardRotateRudder::GetNextSpriteIndex(int index, int direction, int length) {
  return OnRudderP::GetNextSpriteIndex(index, direction, length);
}

GameWhiteBlackboardMono* GameBlackboardRotateRudder::Board() const {
  // The registered board comes first; the parent search covers the time before the board's first
  // update has filled whiteWord. HasInstance keeps this lookup from creating a controller.
  if (FlowLineBlackboard::HasInstance()) {
    if (auto* board =
            dynamic_cast<GameWhiteBlackboardMono*>(FlowLineBlackboard::Instance().whiteWord.Get()))
      return board;
  }
  return gameObject()->GetComponentInParent<GameWhiteBlackboardMono>(true);
}

int GameBlackboardRotateRudder::CurrentForm() const {
  if (_currentGameProgress < 0 || _currentGameProgress >= static_cast<int>(_jinBianGuLst.size()))
    return -1;
  return _jinBianGuLst[_currentGameProgress];
}

void GameBlackboardRotateRudder::InitRudder() {
  GameWhiteBlackboardMono* board = Board();
  _jinBianGuLst = OnRudderP::BuildGlyphList(board ? static_cast<int>(board->GBJSprites.size()) : 0);
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (Player* player = scene ? scene->player.Get() : nullptr)
    PutOnGround(player->gameObject()->Position().y);
  else
    engine::Log::Info("[GameBlackboardRotateRudder] no road character: the rudder stays put");
}

void GameBlackboardRotateRudder::Awake() {
  InitRudder();
  engine::Ref<GameBlackboardRotateRudder> me(this);
  onPickMe = [] { FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_RudderPick); };
  onDragMe = [me] {
    if (auto* r = me.Get()) r->ChangeSpriteOrPropAnimFollowRudderRotate(r->currentGameDir);
  };
  turnClockWise = [me] {
    if (auto* r = me.Get()) r->currentGameDir = 1;
  };
  turnAntiClockWise = [me] {
    if (auto* r = me.Get()) r->currentGameDir = -1;
  };
  onDropMe = [me] {
    if (auto* r = me.Get()) r->OnDropRudder();
  };
}

void GameBlackboardRotateRudder::OnDropRudder() {
  // Past the middle of the list the wheel winds back clockwise, otherwise the other way: with 9
  // entries the middle is 4, so position 5 goes clockwise. The forms step backwards in both cases.
  const bool clockWise =
      _currentGameProgress > static_cast<int>(_jinBianGuLst.size()) / 2;
  // Two windings at once would both turn the wheel and step the glyph, so a running one ends
  // first.
  if (_windBack.IsRunning()) StopCoroutine(_windBack);
  _windBack = StartCoroutine(RestRudderRotation(clockWise), "RestRudderRotation");
}

void GameBlackboardRotateRudder::ChangeSpriteOrPropAnimFollowRudderRotate(int direction) {
  const float z = gameObject()->LocalEulerAngles().z;
  // _preFrameAngle moves only with a step, so small turns add up: at an interval of 10, turns of 4
  // degrees step on the third, at 12.
  if (std::fabs(z - _preFrameAngle) <= intervalAngle) return;
  const int L = static_cast<int>(_jinBianGuLst.size());
  // Adding L keeps the remainder from going negative: with 5 entries, position 0 and direction -1
  // give 4.
  if (L > 0) _currentGameProgress = (_currentGameProgress + direction + L) % L;
  if (GameWhiteBlackboardMono* board = Board()) {
    const int form = CurrentForm();
    if (form >= 0) board->ShowForm(form);
  }
  _preFrameAngle = z;
}

void GameBlackboardRotateRudder::ShowOrHideSpriteWhenRudderRotate(bool show) {
  if (show) {
    if (engine::GameObject* fx =
            HZuvo::Me().CreateParticlesAtCanvasThenDestory(u"FX-星星爆炸黄"))
      fx->SetPosition(gameObject()->Position());
    FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_ShowPropAnimAndHideGBJ);
  } else {
    FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_HidePropAnimAndShowGBJ);
  }
}

engine::Task GameBlackboardRotateRudder::RestRudderRotation(bool clockWise) {
  const int L = static_cast<int>(_jinBianGuLst.size());
  _currentGameProgress = L > 0 ? _currentGameProgress % L : 0;
  engine::Vec3 e = gameObject()->LocalEulerAngles();
  gameObject()->SetLocalEulerAngles({e.x, e.y, std::fmod(e.z, 360.f)});
  while (true) {
    // Tested before the turn, so a wheel dropped at position 0, or one with an empty list,
    // finishes without waiting a frame.
    if (_currentGameProgress == 0) {
      gameObject()->SetLocalEulerAngles({0, 0, 0});
      FlowLineBlackboard::Instance().OnCall(EnumBb_White::White_StopGuBianJin);
      co_return;
    }
    e = gameObject()->LocalEulerAngles();
    gameObject()->SetLocalEulerAngles(
        {e.x, e.y, e.z + (clockWise ? -kWindBackPerFrame : kWindBackPerFrame)});
    ChangeSpriteOrPropAnimFollowRudderRotate(-1);
    co_await engine::NextFrame();
  }
}

}  // namespace zuvo
