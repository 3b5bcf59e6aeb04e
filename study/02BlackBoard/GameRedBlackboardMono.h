#pragma once
// The red board "黑板-红字黑板": a teaching animation for a character of word type 1. The asset's
// prop and scene animations play while the character, a large 3D text "WordRed", moves to its
// place; half a second in, the shared subtitle pass follows. Nothing to touch but the canvas's
// replay and exit.
//
// Lifecycle: the first update registers the board with FlowLineBlackboard (redWord, and the
// asset into _currentSO) and sends Red_InitGame. Its text move is a task on the board, so the
// controller's tear-down ends it with the board. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Text;
class Sprite;
}  // namespace engine

namespace zuvo {

class DataWordWhiteAndRed;

class GameRedBlackboardMono : public engine::Component {
 public:
  std::u16string R_WordRed = u"WordRed";
  engine::Ref<engine::GameObject> _propAnim;
  std::vector<engine::Ref<engine::GameObject>> _sceneAnim;
  std::shared_ptr<DataWordWhiteAndRed> _currentSO;
  engine::Ref<engine::Text> _titleText;

  static void Describe(engine::FieldList<GameRedBlackboardMono>& f) {
    f.Field("R_WordRed", &GameRedBlackboardMono::R_WordRed);
  }

  void CreatePropAndSceneAnim();
  void PlayAllAnim();
  engine::Task WordMoveToEndPos();
  void ReplayPropAnim();
  void EndGame();

 protected:
  void Start() override;
};

// A frame loop on a part of a scene animation: the frames of its sprite's set under "图集/", one
// every `speed` seconds, from frame 0 round again, until the object goes.
class PlaySenceAni : public engine::Component {
 public:
  float speed = 0.1f;

  static void Describe(engine::FieldList<PlaySenceAni>& f) {
    f.Field("speed", &PlaySenceAni::speed);
  }

  // The frame set of a sprite: every sprite of "图集/" + its texture's name whose name starts
  // with the sprite's name up to its first "-" (the whole name without one). Empty: none.
  static std::vector<std::shared_ptr<engine::Sprite>> FrameSetOf(const engine::Sprite& first);
  engine::Task PlayLoopSenceAnim(std::vector<std::shared_ptr<engine::Sprite>> frames);
  // The same loop, waiting before each frame (nothing calls it).
  engine::Task PlaySenceAnithis(std::vector<std::shared_ptr<engine::Sprite>> frames);

 protected:
  void Start() override;
};

// An animation switch no code calls: plays or stops the animations under an object.
class GameBlackBoardControlAnim {
 public:
  static void PlayAnim(engine::GameObject* go);
  static void StopAnim(engine::GameObject* go);
};

}  // namespace zuvo
