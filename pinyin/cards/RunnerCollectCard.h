#pragma once
#include "engine/core/Connection.h"
// The runner question (a Question of type RunnerCollect): the view's game asks the targets one
// after another; a collected target plays its sound, a grey bubble touched is recorded in the
// mistake book (tag "RunnerCollect", the touched distractor, scope FullPinyin) and costs nothing
// else. When every target is collected the frame shows its correct state, whose press completes
// the card with success and a RunnerCollectResult. No bottom button while the game runs.
//
// Targets: the test lists (useTestData), else the lesson's primary display texts with up to four
// distractors drawn from eleven initials (none a target), else a o e i u ü against b p m f d t.
// Without a view the card logs an error and stays inert. Callbacks hold the card by Ref. Main
// thread only.
#include <string>
#include <vector>

#include "pinyin/BaseLessonCard.h"

namespace zuvo::pinyin {

class RunnerCollectView;

class RunnerCollectCard : public BaseLessonCard {
 public:
  engine::Ref<RunnerCollectView> view;
  bool useTestData = false;
  std::vector<std::u16string> testTargets{u"a", u"o", u"e", u"i", u"u", u"ü"};
  std::vector<std::u16string> testDistractors{u"b", u"p", u"m", u"f"};

  static void Describe(engine::FieldList<RunnerCollectCard>& f);

  void GenerateContent();
  const std::vector<std::u16string>& TargetPinyins() const { return targetPinyins; }
  const std::vector<std::u16string>& DistractorPinyins() const { return distractorPinyins; }
  int CorrectCount() const { return correctCount; }
  int WrongCount() const { return wrongCount; }
  // A stand-alone start with the test lists, not listening to the view.
  void TestStartGame();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  bool FindView();
  void GenerateDistractors();
  void OnCorrectCollected(const std::u16string& text);
  void OnWrongCollected(const std::u16string& text);
  void OnGameCompleted(bool success);

  std::vector<std::u16string> targetPinyins;
  std::vector<std::u16string> distractorPinyins;
  int correctCount = 0;
  int wrongCount = 0;
  engine::Connections viewEvents_;
};

}  // namespace zuvo::pinyin
