#pragma once
// The word-building game "03组词": the character's compound words ("天：天空，蓝天") as a row of
// bricks in which each occurrence of the character is an empty slot labelled with its pinyin;
// three bobbing options below, one of them the character. A pressed option shrinks, jumps to
// the sunflower (at the child's character's height) and is judged: right fills the next slot,
// wrong flies back and takes another character. When every slot is filled the options leave,
// the word clip plays while a sparkle hops over the bricks, and the link reports.
//
// Lifecycle: Awake registers with FlowLineGameZuCi and runs InitGame; every judgement and the
// closing task run on this component and every tween is linked to an object of the template, so
// the driver's sweep ends them. The circle mask is moved under the study canvas and destroyed
// with the game. Each option is judged once at a time (its own flag, cleared when its judgement
// ends, also when stopped). Main thread only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace zuvo {

class MarqueeEffectOneTime;

class FlowLineGameZuCiMono : public engine::Component {
 public:
  static constexpr int kOptions = 3;
  // The flight of an option to the sunflower: its time and the time back (seconds).
  struct Flight {
    float time;
    float tBack;
  };
  // By the distance d (canvas units) to the goal: up to 650 0.4 s; up to 1250 0.6 s (a
  // distance between 1000 and 1250 flies as one just under it); from 1250 0.8 s.
  static Flight FlightFor(float d);

  // ---- set on the template ----
  engine::Ref<engine::GameObject> titleGroup;
  engine::Ref<engine::GameObject> optionGroup;
  std::string pinyinFont;
  std::string wordFont;
  engine::Ref<engine::Animator> sunflower;
  std::shared_ptr<engine::Sprite> frame;
  engine::Ref<engine::GameObject> particles;
  engine::Ref<MarqueeEffectOneTime> sentenceMask;
  engine::Ref<engine::GameObject> circleMask;
  std::vector<engine::Ref<engine::GameObject>> allOptions;

  // ---- filled by the code ----
  std::vector<engine::Ref<engine::GameObject>> allBricks;
  std::vector<std::u16string> _zuCi;
  std::vector<std::u16string> _sentence;
  bool _gameOver = false;

  static void Describe(engine::FieldList<FlowLineGameZuCiMono>& f);
  static void Register();

  void Init();
  void CreateBricks();
  void MixOptions(std::u16string_view word);
  std::vector<std::u16string> GetSentences() const;
  void CreateSmartTip();
  void DestroySmartTip();
  // The press on an option (its button binds it).
  void OnKeyDown(engine::GameObject* pressed);
  void OnKey(engine::GameObject* pressed);
  void OnKeyUp() {}
  void OnClickBrick() {}
  void ContinueSmartTip();
  void DeleteMask();
  engine::Task RightOrWrong(engine::Ref<engine::GameObject> option);
  void RecoverAnim(engine::GameObject* option);
  void EnsureOptionsAvailable(engine::GameObject* option);
  engine::Task OnFinishQuestions();

  // The option index of a moving part (its holder's place in allOptions), or -1.
  int IndexOfOption(const engine::GameObject* movingPart) const;
  // Whether option i is being judged (a press is ignored meanwhile).
  bool IsJudging(int i) const { return i >= 0 && i < kOptions && judging_[i]; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bob(int i);
  void OpenMask();
  void CloseMask(float duration);
  void ToggleSunflower();
  void SetQuestionMark(engine::GameObject* option, bool shown);

  std::array<bool, kOptions> judging_{};
};

}  // namespace zuvo
