#include "core/Note.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "data/DataWordWhiteAndRed.h"
#include "study/02BlackBoard/GameRedBlackboardMono.h"
#include "study/02BlackBoard/GameWhiteBlackboardMono.h"
#include "study/02BlackBoard/GameYellowBlackboardMono.h"
#include "study/GameRegistry.h"
#include "study/StudyRoadSeams.h"

namespace zuvo {

void RegisterBlackboards() {
  // The red board and its scene loops.
  engine::ComponentType::Register<GameRedBlackboardMono>("GameRedBlackboardMono");
  engine::ComponentType::Register<PlaySenceAni>("PlaySenceAni");

  // The white board, its rudders and flowing lines.
  GameWhiteBlackboardMono::Register();

  // The yellow board and its touch handlers.
  GameYellowBlackboardMono::Register();

  GameFamily family;
  family.templates = {u"白字黑板", u"红字黑板", u"黄字黑板"};
  family.controller = [] { FlowLineBlackboard::Instance(); };
  family.sweepSlot = "FlowLineBlackboard";
  family.uninstall = [] { FlowLineBlackboard::Uninstall(); };
  family.handOvers = [](StudyRoadSeams& seams) {
    seams.BlackboardWhiteAndRed = [](std::shared_ptr<DataWordBase> so) {
      FlowLineBlackboard::Instance().whiteAndRedSO =
          std::dynamic_pointer_cast<DataWordWhiteAndRed>(std::move(so));
    };
    // The driver's countdown canvas: a fresh controller owns it (and removes it in its sweep).
    seams.BlackboardSubtitleCanvas = [](engine::GameObject* canvas) {
      FlowLineBlackboard::Instance().subtitleAtCanvas.Reset(canvas);
    };
    seams.BlackboardOnCall = [](int step) { FlowLineBlackboard::Instance().OnCallInt(step); };
  };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
