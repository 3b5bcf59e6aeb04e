#pragma once
#include "engine/core/Connection.h"
// The drag-match question (a Question of type DragMatch): the view asks the items one after
// another and the learner drags the heard letter's tile into the slot. Wrong drops are counted
// and recorded in the mistake book (tag "DragMatch": the item asked and the tile dropped) but
// never fail the card; when every item is found the frame shows its correct state and its press
// completes the card with success and a DragMatchResult. No bottom button while it runs.
//
// Items: the template's test list (useTestData, the default), else the lesson's primary display
// texts, else a, o, e, i, u, ü. Without a view the card logs an error and asks nothing.
// Callbacks hold the card by Ref. Main thread only.
#include <string>
#include <vector>

#include "pinyin/BaseLessonCard.h"

namespace zuvo::pinyin {

class DragMatchView;

class DragMatchCard : public BaseLessonCard {
 public:
  engine::Ref<DragMatchView> view;
  bool useTestData = true;
  std::vector<std::u16string> testOptions{u"a", u"o", u"e", u"i", u"u", u"ü"};

  static void Describe(engine::FieldList<DragMatchCard>& f);

  void GenerateOptions();
  const std::vector<std::u16string>& Options() const { return options; }
  int CorrectCount() const { return correctCount; }
  int WrongCount() const { return wrongCount; }
  void PlayPinyinAudio(const std::u16string& item);
  void TestStartGame();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  bool FindView();
  void OnCorrectMatch(const std::u16string& item);
  void OnWrongMatch(const std::u16string& item);
  void OnAllCompleted();

  std::vector<std::u16string> options;
  int correctCount = 0;
  int wrongCount = 0;
  engine::Connections viewEvents_;
};

}  // namespace zuvo::pinyin
