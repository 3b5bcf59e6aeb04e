/*
 * Turns touch and pointer events on one fruit into steps of the match that owns it. A pick stores
 * the fruit in the match's `clickedFruit` and then raises the mouse-down event; a drop raises the
 * mouse-up event, and a leaving pointer asks the match to shrink the fruit. These handlers stand
 * down once the fruit's name carries the ring mark, and a pick also yields to a nearer piece of
 * the same match. A separate water effect animates the fruit and then destroys it.
 */
#include "study/03WriteWord/GameWritingXXLOnEveryFruitNew.h"

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingXiaoXiaoLeMonoNew.h"
#include "study/03WriteWord/MatchChildren.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ReviewGround.h"

namespace zuvo {

void GameWritingXXLOnEveryFruitNew::OnEnable() {
  OnEverybody::OnEnable();
  // A held finger collects every fruit it slides over.
  Inclusive();
}

GameWritingXiaoXiaoLeMonoNew* GameWritingXXLOnEveryFruitNew::Game() const {
  return gameObject()->GetComponentInParent<GameWritingXiaoXiaoLeMonoNew>(true);
}

bool GameWritingXXLOnEveryFruitNew::Absorbed() const {
  // The name is the flag: absorbing a stroke turns "2-0_start" into "2-0_start*", and the fruit
  // ignores touch from then on.
  return gameObject()->Name().find(u'*') != std::u16string::npos;
}

bool GameWritingXXLOnEveryFruitNew::CoveredByNearer() const {
  // Only the match's own pieces count: the road's colliders (ground, doors, bricks) sit far
  // nearer the camera than a screen's strokes and would cover every fruit.
  GameWritingXiaoXiaoLeMonoNew* game = Game();
  if (!game) return false;
  engine::Vec3 at = gameObject()->Position();
  for (engine::Collider2D* c : engine::Physics2D::Current().OverlapPointAll({at.x, at.y})) {
    if (!c || c->gameObject() == gameObject()) continue;
    if (!c->gameObject()->IsChildOf(game->gameObject())) continue;
    // Strictly nearer: of two overlapping fruits at the same z, neither covers the other.
    if (c->gameObject()->Position().z < at.z) return true;
  }
  return false;
}

void GameWritingXXLOnEveryFruitNew::OnPickMe() {
  if (Absorbed() || CoveredByNearer()) return;
  GameWritingXiaoXiaoLeMonoNew* game = Game();
  if (!game) return;
  // Set before the event is raised, because OnFruitDown takes the fruit from `clickedFruit` and
  // returns when it is empty.
  game->clickedFruit.Reset(this);
  FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_OnMouseDown);
  // The first child is taken for the start or end marker. It is hidden once touched, and a wrong
  // attempt shows it again.
  if (gameObject()->ChildCount() > 0)
    if (engine::GameObject* marker = gameObject()->Child(0)) marker->SetActive(false);
}

void GameWritingXXLOnEveryFruitNew::OnDropMe() {
  if (Absorbed()) return;
  FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_OnMouseUp);
}

void GameWritingXXLOnEveryFruitNew::OnMouseExit() {
  if (Absorbed()) return;
  if (GameWritingXiaoXiaoLeMonoNew* game = Game())
    game->ShrinkFruitOnExit_zandor_20260901(gameObject());
}

void GameWritingXXLOnEveryFruitNew::JumpIntoWater() {
  GameWritingXiaoXiaoLeMonoNew* game = Game();
  engine::GameObject* self = gameObject();
  if (game) self->SetParent(game->gameObject(), true);
  float level = 0;
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get()) {
    std::u16string where = HZuvo::Me().Dashboard().currentScene();
    // The road's character stands on its ground: the ground's top is the water in both scenes.
    if (where == AllConst::Scene_StudyWord_03 || where == AllConst::Scene_XXLReview_03) {
      if (engine::GameObject* g = scene->ground.Get()) level = g->Position().y;
    } else if (GroundLoopOnParent* g = scene->catGround.Get()) {
      level = g->RoadHeight();
    }
  }
  // The callbacks look the fruit up again through this handle, since it may be destroyed before
  // the tween ends.
  engine::Ref<engine::GameObject> life(self);
  auto gone = [life] {
    if (engine::GameObject* g = life.Get()) engine::Destroy(g);
  };
  engine::Vec3 p = self->Position();
  // A fruit already under the surface gets no hop and no splash: it sinks 150 local units in 0.4 s
  // and is destroyed.
  if (p.y < level) {
    engine::Vec3 local = self->LocalPosition();
    engine::TweenLocalMoveY(self, local.y - 150, 0.4f).OnComplete(gone);
    return;
  }
  engine::Sequence seq = engine::Sequence::Create();
  bool vertical = self->Parent() && self->Parent()->Name().find(u"竖") != std::u16string::npos;
  if (vertical) {
    seq.Append(engine::TweenMoveX(self, p.x - 1, 0.15f).SetEase(engine::Ease::OutQuad));
  } else {
    seq.Append(engine::TweenMoveY(self, p.y + 1, 0.2f).SetEase(engine::Ease::OutQuad));
  }
  // The fall ends a little under the surface: with level 2 and depth 0.5 it stops at y 1.5, where
  // the splash is made.
  float depth = engine::Random::Range(0.3f, 0.8f);
  seq.Append(engine::TweenMoveY(self, level - depth, 0.4f).SetEase(engine::Ease::InQuad));
  engine::Ref<GameWritingXiaoXiaoLeMonoNew> owner(game);
  bool end = self->Name().find(u"_end") != std::u16string::npos;
  seq.AppendCallback([life, owner, end] {
    engine::GameObject* g = life.Get();
    GameWritingXiaoXiaoLeMonoNew* m = owner.Get();
    if (!g) return;
    if (m)
      if (engine::GameObject* splash = m->waterSplash.Get())
        if (engine::GameObject* s = engine::Instantiate(splash, m->gameObject())) {
          s->SetPosition(g->Position());
          engine::Destroy(s, 1);
        }
    // Tied to the stroke's last fruit, so a whole stroke jumping together makes this sound once.
    if (end) HZuvo::Me().PlayAudioBySO(0, 29, nullptr, 1);
    engine::Destroy(g);
  });
  seq.SetTarget(self);
}

}  // namespace zuvo
