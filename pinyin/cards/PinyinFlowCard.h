#pragma once
#include "engine/core/Connection.h"
// The pinyin flow question (a Question of type PinyinFlow): the lesson's distinct display texts
// (else testPinyins, else the six vowels) are played as a challenge on the view; the pinyins the
// child let through are then played once more in the view's waiting stage, in order of their
// first miss. Misses and wrong taps of the challenge go to the mistake book ("PinyinFlowMiss",
// scope FullPinyin; "PinyinFlowWrongTap", scope AutoByAnswerDiff). The card finishes once: after
// the redo, or at once when nothing slipped through; the frame's celebration, then success. The
// view's game-over event only logs. No bottom button while the game runs; the frame's progress
// and page show the game's own. Listeners hold the card by Ref. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "pinyin/BaseLessonCard.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class PinyinFlowView;

class PinyinFlowCard : public BaseLessonCard {
 public:
  enum class GameState { Challenge = 0, Redo = 1, Finished = 2 };

  engine::Ref<PinyinFlowView> view;
  bool useTestData = false;
  std::vector<std::u16string> testPinyins{u"a", u"o", u"e", u"i", u"u", u"ü"};

  static void Describe(engine::FieldList<PinyinFlowCard>& f);

  GameState State() const { return currentState_; }
  const std::vector<std::u16string>& ContentList() const { return contentList; }
  const std::vector<std::u16string>& MistakeList() const { return mistakeList; }
  // There is no learning phase to skip: always false, nothing changes.
  bool TryDevSkipLearningPhase_zandor_20260610() { return false; }
  // A stand-alone run on the test list, without the game-over listener.
  void TestStartGame();
  void TestJumpToChallenge() { StartChallengePhase(); }

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  bool FindView();
  void PrepareContent();
  void PreloadClips();
  void Subscribe(bool withGameOver);
  void StartChallengePhase();
  void StartRedoPhase();
  void FinishGame();
  void OnMiss(const std::u16string& pinyin);
  void OnWrongChoice(const std::u16string& expected, const std::u16string& tapped);
  void OnPlayAudio(const std::u16string& pinyin);
  void OnAllCompleted();
  void OnGameOver(int missed);
  void OnProgressChange(float progress, const std::u16string& text);

  std::vector<std::u16string> contentList;
  std::vector<std::u16string> mistakeList;
  // The pinyins' clips, decoded when the card is laid out: a hit plays its pinyin, and decoding
  // it then (several milliseconds for a compressed clip) would stall that frame.
  std::vector<std::shared_ptr<engine::AudioClip>> clips_;
  GameState currentState_ = GameState::Challenge;
  engine::Connections viewEvents_;
};

}  // namespace zuvo::pinyin
