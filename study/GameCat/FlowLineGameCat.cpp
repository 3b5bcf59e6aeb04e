/*
 * Routes the steps of the cat game: OnCall hands each reported step to the component, the cat or
 * the generator, and Teardown stops the ground before the base cleans up. A step that comes while
 * no component is registered is dropped.
 */
#include "study/GameCat/FlowLineGameCat.h"

#include "core/HZuvoExtension.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"
#include "study/GameCat/FlowLineGameCatOnCat.h"
#include "study/ReviewGround.h"

namespace zuvo {

void FlowLineGameCat::OnCall(EnumGameCat step) {
  FlowLineGameCatMono* mono = myMono.Get();
  if (!mono) return;
  switch (step) {
    case EnumGameCat::Init:
      mono->Init();
      return;
    case EnumGameCat::OnColliderPipe:
      if (FlowLineGameCatOnCat* cat = mono->cat.Get()) cat->ColliderWall();
      mono->CreateSmoke();
      return;
    case EnumGameCat::RecoverItself:
      if (FlowLineGameCatOnCat* cat = mono->cat.Get()) cat->Recovery();
      return;
    case EnumGameCat::OnTriggerWordCard:
      // Runs as a coroutine of the component, so OnCall returns at once and the catch goes on over
      // later frames.
      HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(mono, mono->OnTriggerWordCard());
      return;
    case EnumGameCat::FinishCollecting:
      if (FlowLineGameCatObstacleGenerator* g = mono->generator.Get())
        g->gameObject()->SetActive(false);
      Finish(mono, EnumGeneral::GameCat_Finish);
      return;
  }
}

void FlowLineGameCat::Teardown() {
  // The ground belongs to the review scene: it stays, stopped.
  if (FlowLineGameCatMono* mono = myMono.Get())
    if (GroundLoopOnParent* ground = mono->ground.Get()) ground->StopMoving();
  // The base comes last, as myMono is still read above.
  LinkController::Teardown();
}

}  // namespace zuvo
