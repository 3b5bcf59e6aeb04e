#pragma once
// An answer button of the dog review: a touch down on its collider answers with its name. In
// part one the name is the character it shows; in part two the option whose pinyin it shows
// (a wrong one gets "wrong" appended and leaves the sound cycle). It marks its slot's
// "RightOrError" with the right or wrong picture of "SO/Data/小复习游戏" and reaches the game
// only through Game_dog::Instance.
//
// Lifecycle: part of the game's template; its one task (the right answer's sound before the next
// question) runs on it and ends with it. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class DataDogGame;
class Game_dog;

class DogButton : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr std::u16string_view RIGHT_OR_ERROR = u"RightOrError";
  static constexpr std::u16string_view GU_BIAN_JIN = u"gubianjin";
  static constexpr std::u16string_view kDataPath = u"SO/Data/小复习游戏";
  static constexpr std::u16string_view kWrong = u"wrong";
  static constexpr float kFade = 0.8f;
  static constexpr float kPictureStep = 0.03f;

  engine::Ref<engine::GameObject> RightOrError;
  std::shared_ptr<DataDogGame> res;

  static void Describe(engine::FieldList<DogButton>& f);
  static void Register();

  // The tap.
  void ClickOne();
  void OnMouseDown() override { ClickOne(); }
  // Shows the ancient-to-modern pictures of the asked character on the game's "gubianjin"
  // (not in the compressed package): the first fading in over 1 s, then one every 0.03 s. No
  // caller in the app.
  engine::Task GuBianJin();

 protected:
  void Awake() override;

 private:
  void RightAction(Game_dog& game);
  void ErrorAction(Game_dog& game, const std::u16string& tapped);
  void Mark(bool right);
  engine::Task OperatorVoiceAndNext();

  engine::TaskHandle _voiceAndNext;
};

}  // namespace zuvo
