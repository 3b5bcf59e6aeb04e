#pragma once
// The challenge-together review "挑战赛复习": the child (left side, her boy's or girl's picture)
// races a grown-up (right side, its panel turned to face across the table) over the review
// characters. Both sides show the asked character's pinyin and the same three options; the first
// right tap on either side wins the point and the next character follows half a second later.
// When the characters are used up the winner is cheered and the game reports its finish value.
//
// Template: each option label's parent is a button holding the marks "right" and "wrong"; the
// button's parent is its side's panel, whose name holds "左" on the left. The buttons call
// OnClickOption with their label, the question (and its twin) OnClickQuestion with itself.
//
// Lifecycle: no link controller. Start reads the review characters and asks the first one after
// the intro; the end destroys the game's object and reports once. The driver's sweep may destroy
// it at any time: every delayed call runs on this component (HZuvoExtension::MyInvoke) and ends
// with it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLineChallengeTogetherMono : public engine::Component {
 public:
  static constexpr int kOptions = 3;
  static constexpr float kIntroSeconds = 3;
  static constexpr float kNextSeconds = 0.5f;
  static constexpr float kCheerVolume = 0.6f;
  static constexpr float kAfterCheer = 0.3f;
  static constexpr float kAfterChime = 1.2f;
  static constexpr std::u16string_view kLeftMark = u"左";

  // ---- set on the template ----
  // The option labels of each side, in the same order on both sides.
  std::vector<engine::Ref<engine::Text>> optionsInLeft;
  std::vector<engine::Ref<engine::Text>> optionsInRight;
  // The child's picture (its first child: her winner's crown) and the grown-up's (its first
  // child is shown at the end whatever the result).
  engine::Ref<engine::Image> thumbnailChild;
  engine::Ref<engine::Image> thumbnailParent;
  std::shared_ptr<engine::Sprite> boy;
  std::shared_ptr<engine::Sprite> girl;
  // "k / N"; its object name holds N.
  engine::Ref<engine::Text> progressText;
  // Each side's score, also held in the label's object name.
  engine::Ref<engine::Text> scoreLeft;
  engine::Ref<engine::Text> scoreRight;
  // The asked character's pinyin; its object name is the character. The twin is the grown-up's
  // copy on the turned panel (optional), named and filled alike.
  engine::Ref<engine::Text> questionText;
  engine::Ref<engine::Text> questionTextTwin;
  // ---- filled by the code ----
  // The characters still to ask, the first asked now.
  std::u16string _reviewWords;
  // The current question has been won.
  bool _questionAnswered = false;

  static void Describe(engine::FieldList<FlowLineChallengeTogetherMono>& f);
  static void Register();

  // Bound to every option button of both sides, with the button's label.
  void OnClickOption(engine::Text* label);
  // Bound to the question: plays the character it is named after.
  void OnClickQuestion(engine::GameObject* question);
  // After `wait` seconds the next character is heard (its options are up at once); with no
  // character left, the end.
  void CreateNext(float wait);
  void IsRight();
  void IsWrong();
  void GameOver();

  // The character asked last: the question's object name (the template's before the first).
  std::u16string Asked() const;
  // Questions asked so far.
  int QuestionsAsked() const { return _question; }
  bool Over() const { return _over; }
  static int ScoreOf(const engine::Text* label);

 protected:
  void Start() override;

 private:
  void PlayPrompt(int question, const std::u16string& character);
  void ShowOptions(const std::u16string& options);
  void EndOfGame();
  void SetScore(engine::Text* label, int score);
  static bool IsLeft(const engine::GameObject* button);
  static void Log(const std::u16string& line);

  int _question = 0;
  bool _over = false;
  bool _ended = false;
};

}  // namespace zuvo
