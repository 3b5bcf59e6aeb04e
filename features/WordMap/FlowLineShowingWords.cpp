/*
 * Turns the screen's steps into actions, above all a tap on a cell into study at once, a question
 * first, or the parents' gate. Steps enter through OnCall, which needs a living screen component
 * in MyMonoInSecondScene; a tap then goes on to JudgeNewWordEnterOrNot, which reads the character
 * and its markers out of the clicked cell's name. The paths into study meet in GoToStudy, called
 * directly or from a dialog's callback, and it stores the new current character before study
 * starts.
 */
#include "features/WordMap/FlowLineShowingWords.h"

#include <string>

#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ParentControlQuestion.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"
#include "features/WordMap/WordMapRules.h"
#include "services/DialogueBoxOnParentControl.h"

namespace zuvo {

namespace {

std::u16string_view WordMapStepName(EnumShowingWords e) {
  switch (e) {
    case EnumShowingWords::InitScene:
      return u"InitScene";
    case EnumShowingWords::InitScene_Finish:
      return u"InitScene_Finish";
    case EnumShowingWords::OnClickBtnBack:
      return u"OnClickBtnBack";
    case EnumShowingWords::OnClickWord:
      return u"OnClickWord";
  }
  // Reached only by a value outside the four steps; the log line in OnCall then ends without a
  // step name.
  return {};
}

std::u16string WordMapRed(std::u16string_view s) {
  return HZuvoExtension::Zuvo_AddColor(s, u"red");
}

std::u16string WordMapQuoted(std::u16string_view word) {
  return WordMapRed(u"“" + std::u16string(word) + u"”");
}

// std::to_string yields only ASCII digits and a possible minus sign, so widening char by char
// gives correct UTF-16, for example -1 as u"-1".
std::u16string WordMapNumber(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

bool WordMapHas(std::u16string_view name, std::u16string_view marker) {
  return name.find(marker) != std::u16string_view::npos;
}

}  // namespace

FlowLineShowingWords& FlowLineShowingWords::Instance() {
  return engine::Engine::Current().Local<FlowLineShowingWords>();
}

void FlowLineShowingWords::OnCall(EnumShowingWords e) {
  FlowLineShowingWordsMonoInSecondScene* mono = MyMonoInSecondScene.Get();
  if (!mono) {
    engine::Log::Warning(std::u16string(kGoneLog) + std::u16string(WordMapStepName(e)));
    return;
  }
  switch (e) {
    case EnumShowingWords::InitScene:
      mono->InitScene();
      OnCall(EnumShowingWords::InitScene_Finish);
      break;
    case EnumShowingWords::InitScene_Finish:
      break;
    case EnumShowingWords::OnClickBtnBack:
      mono->OnClickBtnBack();
      break;
    case EnumShowingWords::OnClickWord:
      JudgeNewWordEnterOrNot();
      break;
  }
}

std::u16string FlowLineShowingWords::SkippedDialogText(std::u16string_view word) {
  return WordMapQuoted(word) + u"这个字，你已设置为跳字。真的要" + WordMapRed(u"学习") +
         u"这个字吗？";
}

std::u16string FlowLineShowingWords::LearnedDialogText(std::u16string_view word) {
  return WordMapQuoted(word) + u"这个字，你已经学过了。想要" + WordMapRed(u"重学") +
         u"这个字吗？";
}

// Both grades come in as zero-based indexes and are shown plus one: currentGrade 4 reads 第5关.
std::u16string FlowLineShowingWords::EarlierDialogText(std::u16string_view current,
                                                       int currentGrade,
                                                       std::u16string_view word,
                                                       int fingerGrade) {
  return HZuvoExtension::Zuvo_ReplaceSpace(
      u"按照学习进度，\n你应该学习第" + WordMapRed(WordMapNumber(currentGrade + 1)) + u"关的" +
      WordMapRed(current) + u"，\n现在想学习第" + WordMapRed(WordMapNumber(fingerGrade + 1)) +
      u"关的" + WordMapRed(word) + u"吗？");
}

void FlowLineShowingWords::GoToStudy(std::u16string_view word, bool isCurrent) {
  HZuvo& facade = HZuvo::Me();
  const int byWord = facade.CurrentProgressIdx_FollowingWord;
  // These are zero-based indexes and go into the log as they are, unlike the numbers in
  // EarlierDialogText.
  const int byFinger = facade.CurrentProgressIdx_FollowingFinger();
  if (byWord != byFinger)
    facade.AddOpList(u"从关卡" + WordMapNumber(byWord) + u"跳到关卡" + WordMapNumber(byFinger));
  if (!isCurrent) {
    // Must be read before SetCurrentWord, or the cloud entry would name the new character on both
    // sides of the jump.
    const std::u16string current = HPrefs::Me().CurrentWord();
    facade.AddOpListIntoCloud(u"从" + current + u"跳到" + std::u16string(word));
    HPrefs::Me().SetCurrentWord(word);
  }
  facade.GoToStudyNow();
}

void FlowLineShowingWords::AskThenStudy(std::u16string_view text, std::u16string_view word) {
  DialogueBox* box = HZuvo::Me().CreateBox_OneButtonWithBtnClose(
      text, engine::TextAnchor::MiddleCenter, 80);
  if (!box) return;
  // The callback runs after this function has returned, when the caller's string behind the view
  // may be gone, so it captures its own copy.
  const std::u16string target(word);
  box->OnClickRight([target] { GoToStudy(target, false); });
}

void FlowLineShowingWords::JudgeNewWordEnterOrNot() {
  FlowLineShowingWordsMonoInSecondScene* mono = MyMonoInSecondScene.Get();
  if (!mono) return;
  HZuvo& facade = HZuvo::Me();
  const std::u16string name = mono->currentClickedWord;
  const std::u16string word = WordMapRules::ChineseOnly(name);
  if (word.empty()) {
    engine::Log::Info(name + u"不是一个中文字符");
    return;
  }
  const std::u16string current = HPrefs::Me().CurrentWord();
  // Markers are looked for as substrings, so the order of these tests decides when a name carries
  // more than one.
  if (WordMapHas(name, u"black")) {
    if (word == current) {
      const std::u16string next = facade.GetNextNewWord(u"");
      const auto& levels = facade.AllLevels();
      const int idx = facade.CurrentProgressIdx_FollowingWord;
      // The sign is tested before the cast, since -1 as size_t would become a huge number. Out of
      // range, the title stays as it was and study still starts.
      if (idx >= 0 && static_cast<size_t>(idx) < levels.Size())
        facade.SetCurrentLevelTitle(levels.At(idx).second.title);
      // If the search hands back the same character, isCurrent is true and no jump is recorded.
      GoToStudy(next, next == current);
      return;
    }
    AskThenStudy(SkippedDialogText(word), word);
    return;
  }
  if (WordMapHas(name, u"red")) {
    if (engine::GameObject* shield = facade.SetShield(nullptr)) shield->SetAsLastSibling();
    GoToStudy(word, true);
    return;
  }
  if (WordMapHas(name, u"yellow")) {
    AskThenStudy(LearnedDialogText(word), word);
    return;
  }
  if (WordMapHas(name, u"blue")) {
    const std::u16string order = facade.pureNewWordsInOrder();
    // Searching for an empty string would succeed at 0 and pass for the course's first character.
    // With the guard, no current character gives -1, so the first character (b = 0) has b - a == 1
    // and starts at once.
    const size_t fa = current.empty() ? std::u16string::npos : order.find(current);
    const size_t fb = order.find(word);
    const int a = fa == std::u16string::npos ? -1 : static_cast<int>(fa);
    const int b = fb == std::u16string::npos ? -1 : static_cast<int>(fb);
    engine::Log::Info(u"currentIdx:" + WordMapNumber(a) + u"; newIdx:" + WordMapNumber(b));
    // With a = 11, a tap on 5 asks, 12 goes straight to study and 15 needs the gate. A tapped
    // character absent from the course order has b = -1 and so counts as earlier whenever a is 0
    // or more.
    if (b < a) {
      AskThenStudy(EarlierDialogText(current, facade.CurrentProgressIdx_FollowingWord, word,
                                     facade.CurrentProgressIdx_FollowingFinger()),
                   word);
      return;
    }
    if (b - a == 1) {
      GoToStudy(word, false);
      return;
    }
    DialogueBoxOnParentControl* gate = facade.CreateBox_ParentControl(
        kAheadGateText, true, 1, true, questionType::OneDigitmultiplyOperation);
    if (!gate) return;
    const std::u16string target = word;
    gate->OnRight([target] { GoToStudy(target, false); });
  }
}

}  // namespace zuvo
