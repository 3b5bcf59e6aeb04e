#pragma once
// The pumpkin-lamp daily review "南瓜灯": the review characters asked one after another. A hat
// above the lamps carries the answer as its name and shows how many questions are left; four
// lamps roll in along the review ground, each with one option, and the child presses the one
// with the answer. A first-try right answer removes the question; a missed one comes back,
// labelled "易错题", until it is answered right at the first try. In the daily review with the
// pinyin link in the plan the first character's pinyin is asked first, part by part, then whole.
//
// Lifecycle: Start (the daily review shows the link after the count-in) takes the ground, stops
// it, registers with FlowLinePumpkinLamp and runs InitGame. The question task, the judgements'
// tweens and the delayed sounds run on this component or are linked to its objects, so the
// driver's sweep ends them all. The lamps are held as Refs and tested after every wait. When the
// component goes the timer channel and the ground are stopped. Main thread only.
#include <functional>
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
class AudioSource;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLinePumpkinLampOnEveryLamp;
class GroundLoopOnParent;

class FlowLinePumpkinLampMono : public engine::Component {
 public:
  static constexpr int kLamps = 4;
  // The place of the first new lamp above the ground's surface (world units).
  static constexpr float kLampHeight = 1.2f;
  // The spacing of the row: this share of the screen's width.
  static constexpr float kSpacing = 0.2f;
  static constexpr float kPinyinFontSize = 120;
  static constexpr float kPartGap = 0.6f;
  // Half the height of the words subtitle (its template's rectangle, canvas units).
  static constexpr float kSubtitleHalfHeight = 70;

  // ---- set on the template ----
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::shared_ptr<engine::Sprite> blankSprite;
  std::string wordFont;
  std::string pinyinFont;
  // ---- taken from the study scene when the game starts ----
  engine::Ref<GroundLoopOnParent> ground;
  // ---- set on the template ----
  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::GameObject> hat;
  engine::Ref<engine::GameObject> startPos;
  engine::Ref<engine::GameObject> pool;
  std::vector<std::shared_ptr<engine::Sprite>> fruitCans;
  // ---- filled by the code ----
  std::u16string reviewWords;
  engine::Ref<engine::GameObject> lamp;
  // ---- set on the template ----
  engine::Ref<engine::GameObject> wrongClick;
  engine::Ref<engine::GameObject> wrongGo;
  engine::Ref<engine::GameObject> tipCircle;
  engine::Ref<engine::Text> wrongCount;
  // ---- filled by the code ----
  std::vector<engine::Ref<FlowLinePumpkinLampOnEveryLamp>> bricks;
  engine::Ref<engine::AudioSource> _audioSoure;
  float _hatPosY = 0;
  engine::Ref<engine::Animator> _hatAnimator;
  engine::Ref<engine::Text> _pinyinSubtitle;
  std::vector<std::u16string> _firstReviewPinyin;
  bool _firstTry = true;
  bool _isLastCompletePinyin = false;

  static void Describe(engine::FieldList<FlowLinePumpkinLampMono>& f);
  static void Register();

  void Init();
  engine::Task CreateNext();
  void CreateFourOptions(const std::vector<std::u16string>& optionsPY, std::u16string_view options);
  void OnReleaseLamp();
  void OtherLampsChangeSpriteOnRight();
  engine::Task IsRight(engine::Ref<engine::Image> image, float wait);
  float OnClickHat(bool userClick);
  float PlayLastCompletePinyinAudio(std::u16string_view pinyin);
  engine::Task WaitAndPlayNext(float delay, std::function<void()> action);
  void ShowAndPlayTip();
  void PauseAnimation();
  void OnHatAnimPlay() { OnClickHat(false); }
  void OnHatFall();

  // A lamp's press (its own component calls it while it can be clicked).
  void OnPressLamp(FlowLinePumpkinLampOnEveryLamp* pressed);
  // Every lamp of the row stops (the first reached the stop line).
  void StopRow();
  // The questions left: pinyin questions plus characters.
  int QuestionsLeft() const;
  // The lamp's picture (its child "南瓜"), or null.
  static engine::Image* LampImage(engine::GameObject* lampObject);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void WriteCount();
  void RemoveQuestion();
  std::u16string HatName() const;
  void Wrong(engine::GameObject* pressed);
  void Right(engine::GameObject* pressed);
};

}  // namespace zuvo
